#pragma once
// Fixed-capacity text of code page 850 bytes: every assignment cuts to the
// capacity, so a 20-character club name stored in Text<16> keeps 16.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bolanova {

template <std::size_t N>
class Text {
 public:
  static constexpr std::size_t kCapacity = N;
  constexpr Text() = default;
  constexpr Text(std::string_view s) { Assign(s); }  // NOLINT: implicit on purpose
  constexpr Text& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }
  constexpr void Assign(std::string_view s) {
    length_ = static_cast<std::uint16_t>(std::min(s.size(), N));
    std::copy_n(s.data(), length_, chars_.data());
  }
  constexpr std::string_view view() const { return {chars_.data(), length_}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }
  constexpr std::size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr void clear() { length_ = 0; }
  friend constexpr bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }
  friend constexpr bool operator==(const Text& a, std::string_view b) { return a.view() == b; }

 private:
  std::array<char, N> chars_{};
  std::uint16_t length_ = 0;
};

}  // namespace bolanova
