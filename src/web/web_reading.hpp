#pragma once
#include <string>
#include <vector>

#include "platform/announcer.hpp"
#include "platform/presenter.hpp"

namespace bolanova {

// The page's reading view: the screen on view as the announcer says it,
// line by line, with what is awaited last, handed to the page each time it
// changes (every presented screen and every key read), so that it follows
// a running screen (a watched match) as the 80 x 25 screen does.
class WebReading {
 public:
  // Hands over the announcer's lines when they differ from the last ones.
  void Show(const Announcer& announcer);

  // A presenter that shows the screen, then the reading view: put in front
  // of the announcing presenter, whose announcer has then seen the screen.
  class Screens final : public Presenter {
   public:
    Screens(Presenter& inner, const Announcer& announcer, WebReading& reading)
        : inner_(inner), announcer_(announcer), reading_(reading) {}
    void Present(const Screen& screen) override {
      inner_.Present(screen);
      reading_.Show(announcer_);
    }

   private:
    Presenter& inner_;
    const Announcer& announcer_;
    WebReading& reading_;
  };

 private:
  std::vector<Announcer::ShownLine> lines_;
  std::string awaited_;
  bool shown_ = false;
};

}  // namespace bolanova
