/*
 * Reports script mismatches through GoogleTest: an initialiser installs the handler for exhausted
 * keys, and each scripted draw is checked with EXPECT macros. Those do not stop the test, so a
 * draw that fails its check is still recorded and returned.
 */
#include "support/fakes.hpp"

#include <gtest/gtest.h>

#include "platform/cp850.hpp"

namespace bolanova::test {

namespace {
// Running out of keys fails the test that expected more.
const bool kExhaustionFailsTests = [] {
  ScriptedKeyboard::onExhausted = [] { ADD_FAILURE() << "the game waits for a key the script does not hold"; };
  return true;
}();
}  // namespace

int ScriptedRandom::Draw(int n) {
  int v;
  if (!script_.empty()) {
    auto [expected, value] = script_.front();
    script_.pop_front();
    if (expected >= 0) {
      EXPECT_EQ(expected, n) << "draw number " << draws.size() + 1 << " has another range";
    }
    EXPECT_TRUE(n <= 0 ? value == 0 : (value >= 0 && value < n))
        << "scripted value " << value << " is out of range for random(" << n << ")";
    v = value;
  } else {
    v = fallback_.Draw(n);
  }
  draws.emplace_back(n, v);
  return v;
}

}  // namespace bolanova::test
