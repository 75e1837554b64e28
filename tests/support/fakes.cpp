#include "support/fakes.hpp"

#include <gtest/gtest.h>

namespace bolanova::test {

namespace {
// Running out of keys fails the test that expected more; a draw that does
// not fit its script fails the test that scripted it.
const bool kMisfitsFailTests = [] {
  ScriptedKeyboard::onExhausted = [] { ADD_FAILURE() << "the game waits for a key the script does not hold"; };
  ScriptedRandom::onMisdraw = [](const std::string& what) { ADD_FAILURE() << what; };
  return true;
}();
}  // namespace

}  // namespace bolanova::test
