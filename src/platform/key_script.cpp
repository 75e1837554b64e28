/*
 * Turns script lines into a queue of key codes and turns key codes back into script entries, with
 * one name table serving both directions. ParseKeyScript stops at the first bad line and then
 * returns no keys at all; ScriptedKeys hands out a queue from its front, one code per read.
 */
#include "platform/key_script.hpp"

#include <array>
#include <charconv>
#include <utility>

#include "platform/cp850.hpp"

namespace bolanova {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 11> kKeyNames{{
    {"enter", key::kEnter},
    {"esc", key::kEscape},
    {"ctrl-r", key::kCtrlR},
    {"backspace", key::kBackspace},
    {"delete", key::kDelete},
    {"left", key::kLeft},
    {"right", key::kRight},
    {"up", key::kUp},
    {"down", key::kDown},
    {"home", key::kHome},
    {"end", key::kEnd},
}};

void AppendText(std::deque<int>& keys, std::string_view utf8) {
  // The cast keeps codes above 127 positive: byte 0x82 becomes 130 even where char is signed.
  for (char c : Utf8ToCp850(utf8)) keys.push_back(static_cast<unsigned char>(c));
}

std::optional<int> ParseKey(std::string_view arg) {
  for (const auto& [name, code] : kKeyNames)
    if (arg == name) return code;
  // A lone "#" is too short for a code and falls through to the single character, so "key #" means
  // the sign itself.
  if (arg.size() >= 2 && arg[0] == '#') {
    int code = 0;
    for (char c : arg.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      code = code * 10 + (c - '0');
      // Checked after each digit, so the sum stays below 10000 and cannot overflow however long
      // the entry is.
      if (code > 999) return std::nullopt;
    }
    return code;
  }
  std::string cp = Utf8ToCp850(arg);
  // A "?" made by the conversion counts only if the script wrote "?" itself; another character
  // that turns into one is refused.
  if (cp.size() == 1 && (cp != "?" || arg == "?")) return static_cast<unsigned char>(cp[0]);
  return std::nullopt;
}

std::optional<std::uint64_t> ParseSeed(std::string_view arg) {
  std::uint64_t value = 0;
  const char* end = arg.data() + arg.size();
  const auto [stop, status] = std::from_chars(arg.data(), end, value);
  // Reading stops at the first non-digit, so "12a" fails by ending early, and a number above 64
  // bits fails by its status.
  if (arg.empty() || status != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::deque<int>> ParseKeyScript(const std::vector<std::string>& lines, KeyScriptError& error,
                                              std::optional<std::uint64_t>* seed) {
  std::deque<int> keys;
  bool seeded = false;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string_view line = lines[n];
    if (line.empty() || line[0] == '#') continue;
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    // Only the first space separates: further spaces belong to the text, and a bare "line" is just
    // Enter.
    const std::string_view arg = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    if (word == "key") {
      auto k = ParseKey(arg);
      if (!k) {
        error = {static_cast<int>(n + 1), "unknown key \"" + std::string(arg) + "\""};
        return std::nullopt;
      }
      keys.push_back(*k);
    } else if (word == "line") {
      AppendText(keys, arg);
      keys.push_back(key::kEnter);
    } else if (word == "text") {
      AppendText(keys, arg);
    } else if (word == "seed") {
      const auto value = ParseSeed(arg);
      if (!value) {
        error = {static_cast<int>(n + 1), "the seed must be a whole number from 0 to 18446744073709551615"};
        return std::nullopt;
      }
      if (seeded) {
        error = {static_cast<int>(n + 1), "a second seed line"};
        return std::nullopt;
      }
      seeded = true;
      if (seed != nullptr) *seed = *value;
    } else {
      error = {static_cast<int>(n + 1), "expected key, line, text or seed"};
      return std::nullopt;
    }
  }
  return keys;
}

std::string KeyScriptEntry(int k) {
  for (const auto& [name, code] : kKeyNames)
    if (code == k) return "key " + std::string(name);
  // A space (32) is left out here and written as "key #32", which ParseKey reads back as a number.
  if (k > 32 && k < 256 && k != 127) return "key " + Cp850ToUtf8(std::string(1, static_cast<char>(k)));
  return "key #" + std::to_string(k);
}

int ScriptedKeys::ReadKey(const Awaited& awaited) {
  if (!keys_.empty()) {
    int k = keys_.front();
    keys_.pop_front();
    return k;
  }
  if (then_ != nullptr) return then_->ReadKey(awaited);
  throw Interrupted{0};
}

}  // namespace bolanova
