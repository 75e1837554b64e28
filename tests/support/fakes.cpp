#include "support/fakes.hpp"

#include <gtest/gtest.h>

#include "platform/cp850.hpp"

namespace bolanova::test {

int ScriptedKeyboard::ReadKey() {
  ++reads;
  if (keys_.empty()) {
    if (exhaustionFails) ADD_FAILURE() << "the game waits for a key the script does not hold";
    throw ScriptExhausted{};
  }
  int k = keys_.front();
  keys_.pop_front();
  return k;
}

ScriptedKeyboard& ScriptedKeyboard::Keys(std::initializer_list<int> keys) {
  for (int k : keys) keys_.push_back(k);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Type(std::string_view utf8) {
  for (char c : Utf8ToCp850(utf8)) keys_.push_back(static_cast<unsigned char>(c));
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Line(std::string_view utf8) {
  Type(utf8);
  keys_.push_back(13);
  return *this;
}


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
