#pragma once
// The announcer put in front of an edition's services: every presented
// screen goes to it, every key read ends an announcement with what it
// awaits, and every sleep of the clock first hands over what a running
// screen (a watched match) showed meanwhile, so that it is heard as it
// happens. The screens themselves change nothing for it.

#include <string>

#include "platform/announcer.hpp"
#include "platform/clock.hpp"
#include "platform/keyboard.hpp"
#include "platform/presenter.hpp"

namespace bolanova {

// Where an edition delivers the announcements.
class AnnouncementSink {
 public:
  virtual ~AnnouncementSink() = default;
  // `text` (code page 850, lines joined by '\n') is what to say now: at a
  // key read (`awaits`) it ends with what is awaited; otherwise it is what
  // a running screen showed. At a key read it may be "" (nothing new): the
  // announcer's title and whole screen may still have changed.
  virtual void Announce(const std::string& text, bool awaits, const Announcer& announcer) = 0;
};

class Announcing {
 public:
  Announcing(Presenter& presenter, Keyboard& keyboard, Clock& clock, AnnouncementSink& sink,
             Announcer::Detail detail = Announcer::Detail::Short)
      : announcer_(detail),
        presenter_(presenter, *this),
        keyboard_(keyboard, *this),
        clock_(clock, *this),
        sink_(sink) {}
  Announcing(const Announcing&) = delete;
  Announcing& operator=(const Announcing&) = delete;

  Presenter& presenter() { return presenter_; }
  Keyboard& keyboard() { return keyboard_; }
  Clock& clock() { return clock_; }
  const Announcer& announcer() const { return announcer_; }
  // The game has ended: what its last screens showed (the farewell) is
  // handed over.
  void Flush() {
    const std::string text = announcer_.Take();
    if (!text.empty()) sink_.Announce(text, false, announcer_);
  }

 private:
  class Screens final : public Presenter {
   public:
    Screens(Presenter& inner, Announcing& owner) : inner_(inner), owner_(owner) {}
    void Present(const Screen& screen) override {
      inner_.Present(screen);
      owner_.announcer_.Present(screen);
    }

   private:
    Presenter& inner_;
    Announcing& owner_;
  };
  class Keys final : public Keyboard {
   public:
    Keys(Keyboard& inner, Announcing& owner) : inner_(inner), owner_(owner) {}
    int ReadKey(const Awaited& awaited) override {
      owner_.sink_.Announce(owner_.announcer_.Await(awaited), true, owner_.announcer_);
      const int key = inner_.ReadKey(awaited);
      owner_.announcer_.Pressed(awaited, key);
      return key;
    }
    int PollKey(const Awaited& offered) override { return inner_.PollKey(offered); }
    void DropTypeahead() override { inner_.DropTypeahead(); }

   private:
    Keyboard& inner_;
    Announcing& owner_;
  };
  class Time final : public Clock {
   public:
    Time(Clock& inner, Announcing& owner) : inner_(inner), owner_(owner) {}
    TimeOfDay Now() override { return inner_.Now(); }
    Date Today() override { return inner_.Today(); }
    void SleepUntil(TimeInMinute moment) override {
      const std::string text = owner_.announcer_.Take();
      if (!text.empty()) owner_.sink_.Announce(text, false, owner_.announcer_);
      inner_.SleepUntil(moment);
    }
    std::int64_t MonotonicHundredths() override { return inner_.MonotonicHundredths(); }

   private:
    Clock& inner_;
    Announcing& owner_;
  };

  Announcer announcer_;
  Screens presenter_;
  Keys keyboard_;
  Time clock_;
  AnnouncementSink& sink_;
};

}  // namespace bolanova
