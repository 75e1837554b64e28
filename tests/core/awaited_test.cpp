// Every wait says what it takes, and takes exactly that: for each key code a
// helper is given, the key ends the wait exactly when the awaited says the
// screen takes it.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "core/console.hpp"
#include "core/new_game.hpp"
#include "core/title.hpp"
#include "support/test_game.hpp"

namespace bolanova {
namespace {

using test::TestGame;

struct WaitCase {
  const char* name;
  std::function<void(Game&)> wait;
  int taken;  // a key the wait surely takes, sent after the one tried
  const char* words;
};

class AwaitedWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(AwaitedWait, EndsOnExactlyTheKeysItSaysItTakes) {
  const WaitCase& c = GetParam();
  for (int k = 1; k <= key::kOther; ++k) {
    TestGame t;
    t.keys.Keys({k, c.taken});
    t.Run(c.wait);
    ASSERT_FALSE(t.keys.awaits.empty());
    EXPECT_EQ(t.keys.awaits[0].Words(), c.words);
    const bool endedOnFirst = t.keys.Remaining() == 1;
    EXPECT_EQ(t.keys.awaits[0].View().Takes(k), endedOnFirst) << "key " << k;
    // A key ignored leaves the same wait.
    if (!endedOnFirst) {
      EXPECT_EQ(t.keys.awaits[1].Words(), c.words) << "key " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Helpers, AwaitedWait,
                         ::testing::Values(WaitCase{"WaitForEnter", WaitForEnter, key::kEnter, "enter"},
                                           WaitCase{"AskYesNo", [](Game& g) { AskYesNo(g); }, 's', "keys sSnN"},
                                           WaitCase{"Menu", [](Game& g) { ReadMenuKey(g, "123*"); }, '1', "keys 123*"},
                                           WaitCase{"FoldedChoice",
                                                    [](Game& g) { ReadChoice(g, "AB0", {.foldCase = true}); }, 'A',
                                                    "keys AB0 fold"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The screens that read raw keys themselves: a key moves the screen on
// exactly when their awaited takes it; any other key brings the same wait
// back.
struct ScreenCase {
  const char* name;
  std::function<void(Game&)> screen;
  const char* words;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class AwaitedScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(AwaitedScreen, MovesOnExactlyOnTheKeysItSaysItTakes) {
  const ScreenCase& c = GetParam();
  for (int k = 1; k <= key::kOther; ++k) {
    TestGame t;
    test::FillLeague(t.game.state);
    t.game.settings.noWait = true;
    t.keys.exhaustionFails = false;
    t.keys.Keys({k});
    try {
      c.screen(t.game);
    } catch (const GameExit&) {
    } catch (const test::ScriptExhausted&) {
    }
    ASSERT_FALSE(t.keys.awaits.empty());
    EXPECT_EQ(t.keys.awaits[0].Words(), c.words);
    const bool same = t.keys.awaits.size() > 1 && t.keys.awaits[1].Words() == c.words;
    EXPECT_EQ(t.keys.awaits[0].View().Takes(k), !same) << "key " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, AwaitedScreen,
                         ::testing::Values(ScreenCase{"GameMode", ChooseGameMode, "keys 12"},
                                           ScreenCase{"Quit", [](Game& g) { QuitGame(g, false); }, "keys sSnN"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(AwaitedLine, EveryKeyOfALineSaysTheLineAndItsLimit) {
  TestGame t;
  t.keys.Type("Zé").Keys({key::kBackspace}).Enter();
  t.Run([](Game& g) { ReadLine(g, 8); });
  ASSERT_EQ(t.keys.awaits.size(), 4u);
  for (const auto& a : t.keys.awaits) EXPECT_EQ(a.Words(), "line 8");
}

TEST(AwaitedWords, KeysOutsidePlainAsciiAreEscaped) {
  EXPECT_EQ(Describe(Awaited::OneOf("a b\x87")), "keys a\\x20b\\x87");
  EXPECT_EQ(Describe(Awaited::EnterAlone()), "enter");
}

}  // namespace
}  // namespace bolanova
