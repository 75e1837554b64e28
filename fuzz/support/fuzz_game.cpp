/*
 * Helpers that keep no state between calls: they report a failed check, hash input into a seed,
 * take text apart and compare screens for the fuzz targets.
 */
#include "support/fuzz_game.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace bolanova::fuzz {

void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, condition);
  std::abort();
}

std::uint64_t SeedOf(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ULL;  // FNV-1a
  for (char c : bytes) {
    // Without the cast, bytes from 0x80 up would sign-extend where char is signed and change the
    // seed.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  // A separator that ends the text also leaves the second part empty, just as a missing one does.
  return {text.substr(0, at), text.substr(at + separator.size())};
}

std::size_t RefusedLine(std::string_view error) {
  constexpr std::string_view kLine = "linha ";
  if (error.substr(0, kLine.size()) != kLine) return 0;
  const auto [number, why] = SplitAt(error.substr(kLine.size()), ": ");
  std::size_t line = 0;
  const auto [end, status] = std::from_chars(number.data(), number.data() + number.size(), line);
  // "linha 12: why" gives 12; "linha 12x: why" stops at the x, "linha 12" has no why, and both
  // give 0, as does a number that overflows.
  if (status != std::errc() || end != number.data() + number.size() || why.empty()) return 0;
  return line;
}

bool SameCells(const Screen& a, const Screen& b, int firstRow, int lastRow) {
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = 1; c <= kScreenColumns; ++c) {
      const Cell& x = a.At(c, r);
      const Cell& y = b.At(c, r);
      if (x.ch != y.ch) return false;
      // The characters are equal by now, so testing x alone covers both cells.
      if (x.ch != ' ' && x.colour != y.colour) return false;
    }
  return true;
}

bool BlankRows(const Screen& s, int firstRow, int lastRow) {
  // Both end rows count; an empty range is blank.
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = 1; c <= kScreenColumns; ++c)
      if (s.At(c, r).ch != ' ') return false;
  return true;
}

}  // namespace bolanova::fuzz
