#include "core/console.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::FakeClock;
using test::TestGame;
using test::ToneEvent;

struct HundredthsCase {
  int startHundredths;
  int n;
  int expectedEnd;  // the hundredths shown when the wait returns
};

class WaitHundredthsWindow : public ::testing::TestWithParam<HundredthsCase> {};

// The clock advances one hundredth per reading, so the wait ends at the first
// hundredth inside its window.
TEST_P(WaitHundredthsWindow, EndsAtFirstReadingInsideTheWindow) {
  const auto c = GetParam();
  TestGame t;
  t.clock.SetTime(10, 0, 0, c.startHundredths - 1);  // the first reading is h0
  WaitHundredths(t.game, c.n);
  EXPECT_EQ(t.clock.now % 100, c.expectedEnd);
}

INSTANTIATE_TEST_SUITE_P(Windows, WaitHundredthsWindow,
                         ::testing::Values(
                             // n <= 5 with h0 + n below 100: the first reading is inside.
                             HundredthsCase{10, 5, 11}, HundredthsCase{10, 0, 11},
                             // T = 50: the window 45..65 is reached at 45.
                             HundredthsCase{30, 20, 45},
                             // Started at 95, n = 8: U = 3, window -11..9, reached after the wrap at 0.
                             HundredthsCase{95, 8, 0},
                             // T = 99: window 94..114, so 94.
                             HundredthsCase{50, 49, 94}),
                         [](const ::testing::TestParamInfo<HundredthsCase>& p) {
                           return "from" + std::to_string(p.param.startHundredths) + "n" + std::to_string(p.param.n);
                         });

// The waits as they were written first: reading the clock again and again,
// without pause, so that every hundredth is seen. The waits that sleep must
// end on the same hundredth.
void PollingWaitHundredths(Clock& clock, int n) {
  const int h0 = clock.Now().hundredths;
  const int t = h0 + n;
  const int low = t < 100 ? t - 5 : t - 100 - 14;
  const int high = t < 100 ? t + 15 : t - 100 + 6;
  for (;;) {
    const int h = clock.Now().hundredths;
    if (low <= h && h <= high) return;
  }
}

void PollingWaitSeconds(Clock& clock, int n) {
  const int s0 = clock.Now().seconds;
  const int target = s0 + n < 60 ? s0 + n : s0 + n - 60;
  if (n == 0) return;
  while (clock.Now().seconds != target) {
  }
}

struct Start {
  const char* name;
  int hours, minutes, seconds;
};

// Mid-minute, the last second of a minute, and the last second of the day.
constexpr Start kStarts[] = {{"mid", 10, 20, 30}, {"endOfMinute", 10, 20, 59}, {"endOfDay", 23, 59, 59}};

TEST(WaitHundredths, EndsOnTheSameHundredthAsThePollingWaitFromEveryStartAndLength) {
  for (const Start& start : kStarts) {
    for (int h0 = 0; h0 < 100; ++h0) {
      for (int n = 0; n < 100; ++n) {
        TestGame polled;
        polled.clock.SetTime(start.hours, start.minutes, start.seconds, h0);
        PollingWaitHundredths(polled.clock, n);

        TestGame slept;
        slept.clock.SetTime(start.hours, start.minutes, start.seconds, h0);
        WaitHundredths(slept.game, n);
        ASSERT_EQ(slept.clock.now, polled.clock.now) << start.name << " h0 " << h0 + 1 << " n " << n;
        // One sleep at most, a reading before and after it.
        ASSERT_LE(slept.clock.sleeps, 1) << start.name << " h0 " << h0 + 1 << " n " << n;
        ASSERT_LE(slept.clock.readings, 3) << start.name << " h0 " << h0 + 1 << " n " << n;
      }
    }
  }
}

TEST(WaitSeconds, EndsOnTheSameHundredthAsThePollingWaitFromEveryStartAndLength) {
  for (const Start& start : kStarts) {
    for (int h0 : {0, 1, 50, 98, 99}) {
      for (int n = 0; n < 60; ++n) {
        TestGame polled;
        polled.clock.SetTime(start.hours, start.minutes, start.seconds, h0);
        PollingWaitSeconds(polled.clock, n);

        TestGame slept;
        slept.clock.SetTime(start.hours, start.minutes, start.seconds, h0);
        WaitSeconds(slept.game, n);
        ASSERT_EQ(slept.clock.now, polled.clock.now) << start.name << " h0 " << h0 + 1 << " n " << n;
        ASSERT_LE(slept.clock.sleeps, 1) << start.name << " h0 " << h0 + 1 << " n " << n;
      }
    }
  }
}

struct EndCase {
  const char* name;
  int startSecond, startHundredths, n;
  int endMinute, endSecond, endHundredths;  // what the clock shows when the wait returns
};

class WaitHundredthsEnd : public ::testing::TestWithParam<EndCase> {};

// Started at 10:20:s.h (the first reading shows h0).
TEST_P(WaitHundredthsEnd, EndsWhereItsWindowFirstHolds) {
  const auto c = GetParam();
  TestGame t;
  t.clock.SetTime(10, 20, c.startSecond, c.startHundredths - 1);
  WaitHundredths(t.game, c.n);
  const TimeOfDay shown{10, static_cast<int>(t.clock.now / 6000 % 60), static_cast<int>(t.clock.now / 100 % 60),
                        static_cast<int>(t.clock.now % 100)};
  EXPECT_EQ(shown.minutes, c.endMinute);
  EXPECT_EQ(shown.seconds, c.endSecond);
  EXPECT_EQ(shown.hundredths, c.endHundredths);
}

INSTANTIATE_TEST_SUITE_P(Windows, WaitHundredthsEnd,
                         ::testing::Values(
                             // Window 35..55 holds at once.
                             EndCase{"holdsAtOnce", 30, 40, 0, 20, 30, 41},
                             // T = 60: window 55..75, slept until 55.
                             EndCase{"sleepsToTheWindow", 30, 20, 40, 20, 30, 55},
                             // T = 99: window 94..114 is cut to 94..99.
                             EndCase{"windowCutAtTheTop", 30, 50, 49, 20, 30, 94},
                             // T = 100: U = 0, window -14..6 is cut to 0..6: across the wrap at 100.
                             EndCase{"acrossTheWrap", 30, 60, 40, 20, 31, 0},
                             // T = 110: U = 10, window -4..16 holds at 0 of the next second.
                             EndCase{"acrossTheWrapFromLate", 30, 70, 40, 20, 31, 0},
                             // T = 198: U = 98, window 84..104, reached in the next second.
                             EndCase{"longestFromTheTop", 30, 99, 99, 20, 31, 84},
                             // From 59.95, n = 8: the window is met after the end of the minute.
                             EndCase{"acrossTheEndOfAMinute", 59, 95, 8, 21, 0, 0},
                             // From 59.60, n = 40: the matchday's minute pause across the end of a minute.
                             EndCase{"minutePauseAcrossTheMinute", 59, 60, 40, 21, 0, 0},
                             // A length above 99 counts as 99.
                             EndCase{"lengthAbove99", 30, 99, 500, 20, 31, 84}),
                         [](const ::testing::TestParamInfo<EndCase>& p) { return std::string(p.param.name); });

TEST(WaitHundredths, ASleepCutShortSleepsAgainAndEndsOnTheSameHundredth) {
  TestGame t;
  t.clock.SetTime(10, 0, 0, 9);  // h0 = 10, n = 40: the window opens at 45
  // The first sleep is woken by a signal after ten hundredths.
  t.clock.onSleep = [](FakeClock& c, TimeInMinute) {
    c.now += 10;
    c.onSleep = nullptr;
  };
  WaitHundredths(t.game, 40);
  EXPECT_EQ(t.clock.now % 100, 45);
  EXPECT_EQ(t.clock.sleeps, 2);
}

TEST(WaitHundredths, AClockSetDuringTheSleepIsFollowedToTheNextWindow) {
  TestGame t;
  t.clock.SetTime(10, 0, 0, 9);  // window 45..65
  // The clock is set 3.70 s ahead during the sleep, from 0.11: on waking it
  // shows 3.82, past the window; the wait ends when 45 comes round in the
  // next second, as the polling wait would.
  t.clock.onSleep = [](FakeClock& c, TimeInMinute) {
    c.now += 370;
    c.onSleep = nullptr;
  };
  WaitHundredths(t.game, 40);
  EXPECT_EQ(t.clock.now, (((10 * 60) * 60 + 4) * 100) + 45);
  EXPECT_EQ(t.clock.sleeps, 2);
}

TEST(WaitSeconds, ATargetSecondMissedInASuspendEndsTheWaitAtOnce) {
  TestGame t;
  t.clock.SetTime(10, 0, 30, 49);  // s0 = 30, n = 3: target 33
  // The machine sleeps through the target: the clock shows 40 on waking.
  t.clock.onSleep = [](FakeClock& c, TimeInMinute) { c.now += 1000; };
  WaitSeconds(t.game, 3);
  EXPECT_EQ(t.clock.sleeps, 1);
  EXPECT_EQ(t.clock.now / 100 % 60, 40);
}

TEST(WaitSeconds, AClockSetBackDuringTheSleepEndsTheWait) {
  TestGame t;
  t.clock.SetTime(10, 0, 30, 49);  // target 33
  // Set back 20 s: the clock shows 10.52 and 33 will not come for 23 s.
  t.clock.onSleep = [](FakeClock& c, TimeInMinute) { c.now -= 2000; };
  WaitSeconds(t.game, 3);
  EXPECT_EQ(t.clock.sleeps, 1);
  EXPECT_EQ(t.clock.now % 6000, 1052);
}

TEST(WaitSeconds, ASleepCutShortSleepsAgainUntilTheSecondShows) {
  TestGame t;
  t.clock.SetTime(10, 0, 30, 49);
  t.clock.onSleep = [](FakeClock& c, TimeInMinute) {
    c.now += 120;
    c.onSleep = nullptr;
  };
  WaitSeconds(t.game, 3);
  EXPECT_EQ(t.clock.sleeps, 2);
  EXPECT_EQ(t.clock.now % 6000, 3300);
}

TEST(WaitHundredths, NoWaitSettingReturnsWithoutReadingTheClock) {
  Settings s;
  s.noWait = true;
  TestGame t(s);
  WaitHundredths(t.game, 99);
  WaitSeconds(t.game, 59);
  EXPECT_EQ(t.clock.readings, 0);
  EXPECT_EQ(t.presenter.count, 2);  // the screen is still shown
}

TEST(WaitSeconds, EndsAtTheNthChangeOfTheSeconds) {
  struct Case {
    int startSecond, startHundredths, n, endSecond;
  } cases[] = {{10, 50, 2, 12}, {59, 0, 2, 1}, {58, 99, 1, 59}, {30, 0, 0, 30}};
  for (const auto& c : cases) {
    TestGame t;
    t.clock.step = 1;
    t.clock.SetTime(0, 0, c.startSecond, c.startHundredths - 1);
    WaitSeconds(t.game, c.n);
    const auto shown = (t.clock.now / 100) % 60;
    EXPECT_EQ(shown, c.endSecond) << "from second " << c.startSecond << " n " << c.n;
    if (c.n > 0) {
      EXPECT_EQ(t.clock.now % 100, 0) << "ends as the seconds change";
    }
  }
}

TEST(Tones, PlayTwoTonesSoundsEachHalfForDurationDivTwo) {
  TestGame t;
  t.clock.SetTime(0, 0, 0, 9);  // h0 = 10: each half waits for the window of 10 + 7
  PlayTwoTones(t.game, 500, 800, 15);
  ASSERT_EQ(t.tone.events.size(), 3u);
  EXPECT_EQ(t.tone.events[0].kind, ToneEvent::Start);
  EXPECT_EQ(t.tone.events[0].frequency, 500);
  EXPECT_EQ(t.tone.events[1].kind, ToneEvent::Switch);
  EXPECT_EQ(t.tone.events[1].frequency, 800);
  EXPECT_EQ(t.tone.events[2].kind, ToneEvent::Stop);
  // Half of 15 is 7: the window of 7 opens 5 early, at 2 hundredths after the first reading.
  EXPECT_EQ(t.tone.events[1].at - t.tone.events[0].at, 3);
}

TEST(Tones, PlayToneStartsWaitsAndStops) {
  TestGame t;
  t.clock.SetTime(0, 0, 0, 19);
  PlayTone(t.game, 20, 30);
  ASSERT_EQ(t.tone.events.size(), 2u);
  EXPECT_EQ(t.tone.events[0], (ToneEvent{ToneEvent::Start, 20, 19}));
  EXPECT_EQ(t.tone.events[1].kind, ToneEvent::Stop);
  EXPECT_EQ(t.tone.events[1].at, 45);  // h0 = 20, T = 50, window opens at 45
}

TEST(WaitForEnter, IgnoresOtherKeysAndRewritesThePrompt) {
  TestGame t;
  SetForeground(t.game, 4);
  t.keys.Keys({'a', 27, key::kUp, ' ', 13});
  t.Run(WaitForEnter);
  EXPECT_EQ(t.keys.Remaining(), 0u);
  EXPECT_EQ(t.Row(24), "ENTER -> continuar");
  EXPECT_EQ(t.ColourAt(1, 24), 4);  // in the colour in force
  EXPECT_EQ(t.screen.CursorRow(), 25);
  EXPECT_EQ(t.Row(25), "");  // written again at the same place, never scrolled down
}

TEST(ToggleSound, FlipsAndTwiceRestores) {
  TestGame t;
  ToggleSound(t.game);
  EXPECT_EQ(t.game.state.soundOn, 1);
  ToggleSound(t.game);
  EXPECT_EQ(t.game.state.soundOn, 0);
}

TEST(ToggleSound, TellsWhoFollowsTheSwitch) {
  TestGame t;
  std::vector<bool> told;
  t.game.soundSwitched = [&told](bool on) { told.push_back(on); };
  ToggleSound(t.game);
  ToggleSound(t.game);
  ToggleSound(t.game);
  EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(t.game.state.soundOn, 1);
}

TEST(Colours, NormalHighlightAndForeground) {
  TestGame t;
  SetHighlightColour(t.game);
  Write(t.game, "a");
  SetNormalColour(t.game);
  Write(t.game, "b");
  SetForeground(t.game, 12);
  Write(t.game, "c");
  EXPECT_EQ(t.ColourAt(1, 1), 14);
  EXPECT_EQ(t.ColourAt(2, 1), 15);
  EXPECT_EQ(t.ColourAt(3, 1), 12);
}

TEST(StartScreen, ClearsAndWritesTheTitleHighlightedThenGoesOnInNormalOnRowTwo) {
  TestGame t;
  WriteAt(t.game, 5, 1, "the screen before");
  WriteAt(t.game, 1, 7, "and its row 7");
  SetForeground(t.game, 12);
  const std::uint32_t clears = t.screen.Clears();
  StartScreen(t.game, "Tácticas de jogo"_cp);
  Write(t.game, "x");
  EXPECT_EQ(t.screen.Clears(), clears + 1);
  EXPECT_EQ(t.Row(1), "Tácticas de jogo");
  EXPECT_EQ(t.ColourAt(1, 1), 14);
  EXPECT_EQ(t.ColourAt(16, 1), 14);
  EXPECT_EQ(t.Row(2), "x");
  EXPECT_EQ(t.ColourAt(1, 2), 15);
  EXPECT_EQ(t.Row(7), "");
  EXPECT_EQ(t.screen.CursorColumn(), 2);
  EXPECT_EQ(t.screen.CursorRow(), 2);
}

TEST(ReadLine, EchoesEditsAndCapsAtTheFieldLength) {
  TestGame t;
  WriteAt(t.game, 1, 3, "Nome: ");
  t.keys.Type("Joãx").Keys({key::kBackspace}).Type("o Silva e mais").Enter();
  std::string line;
  t.Run([&](Game& g) { line = ReadLine(g, 12); });
  EXPECT_EQ(Cp850ToUtf8(line), "João Silva e");
  EXPECT_EQ(t.Row(3), "Nome: João Silva e");
  EXPECT_EQ(t.screen.CursorRow(), 4);
  EXPECT_FALSE(t.screen.CursorVisible());
}

TEST(ReadLine, ALongLineStaysOnItsRow) {
  TestGame t;
  WriteAt(t.game, 70, 5, "");
  t.keys.Type(std::string(30, 'x')).Enter();
  std::string line;
  t.Run([&](Game& g) { line = ReadLine(g, 255); });
  EXPECT_EQ(line.size(), 30u);
  EXPECT_EQ(t.Row(6), "");
  EXPECT_EQ(t.TextAt(70, 5, 10), "xxxxxxxxxx");
}

TEST(AskYesNo, AcceptsOnlyTheFourAnswers) {
  TestGame t;
  t.keys.Keys({'x', 'Y', 13, 'N'});
  bool yes = true;
  t.Run([&](Game& g) { yes = AskYesNo(g); });
  EXPECT_FALSE(yes);
  EXPECT_EQ(t.game.state.menuKey, 'N');
}

}  // namespace
}  // namespace bolanova
