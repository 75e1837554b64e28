#include "core/console.hpp"

#include <gtest/gtest.h>

#include "support/test_game.hpp"

namespace bolanova {
namespace {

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

TEST(WaitHundredths, PausesBetweenReadingsInsteadOfSpinning) {
  TestGame t;
  t.clock.SetTime(10, 0, 0, 0);
  WaitHundredths(t.game, 50);
  EXPECT_GT(t.clock.pauses, 0);
  EXPECT_EQ(t.clock.pauses, t.clock.readings - 2);  // one pause between two readings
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
