#pragma once
// A fixed array indexed from 1, as the game's rules count: teams[1..16],
// players[1..16], history[1..20]. Bounds are checked in debug and sanitizer
// builds.

#include <array>
#include <cstddef>
#include <cstdlib>

namespace bolanova {

#if !defined(NDEBUG) || defined(BOLANOVA_CHECKED)
inline constexpr bool kCheckedIndices = true;
#else
inline constexpr bool kCheckedIndices = false;
#endif

template <typename T, std::size_t N>
class OneBased {
 public:
  static constexpr std::size_t kSize = N;
  constexpr T& operator[](std::size_t i) {
    Check(i);
    return items_[i - 1];
  }
  constexpr const T& operator[](std::size_t i) const {
    Check(i);
    return items_[i - 1];
  }
  constexpr auto begin() { return items_.begin(); }
  constexpr auto end() { return items_.end(); }
  constexpr auto begin() const { return items_.begin(); }
  constexpr auto end() const { return items_.end(); }
  constexpr void fill(const T& value) { items_.fill(value); }
  static constexpr std::size_t size() { return N; }
  bool operator==(const OneBased&) const = default;

 private:
  static constexpr void Check(std::size_t i) {
    if constexpr (kCheckedIndices) {
      if (i < 1 || i > N) std::abort();
    }
  }
  std::array<T, N> items_{};
};

}  // namespace bolanova
