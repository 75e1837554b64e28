#include "support/fuzz_game.hpp"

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
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

int ScriptKeyboard::ReadKey() {
  if (keys_.empty()) throw KeysExhausted{};
  const int k = keys_.front();
  keys_.pop_front();
  return k;
}

void ScriptKeyboard::Type(std::string_view cp850) {
  for (char c : cp850) keys_.push_back(static_cast<unsigned char>(c));
  keys_.push_back(key::kEnter);
}

TimeOfDay StepClock::Now() {
  ++now;
  const std::int64_t t = now % (24 * 60 * 60 * 100);
  TimeOfDay out;
  out.hundredths = static_cast<int>(t % 100);
  out.seconds = static_cast<int>((t / 100) % 60);
  out.minutes = static_cast<int>((t / 6000) % 60);
  out.hours = static_cast<int>(t / 360000);
  return out;
}

int RecordingRandom::Draw(int n) {
  const int v = inner_.Draw(n);
  draws.emplace_back(n, v);
  return v;
}

std::string MemoryFiles::Normal(const std::string& path) {
  std::string p = path;
  while (p.rfind("./", 0) == 0) p = p.substr(2);
  return p;
}

ReadResult MemoryFiles::ReadLines(const std::string& path) {
  ReadResult r;
  const std::string p = Normal(path);
  if (auto f = failReads.find(p); f != failReads.end()) {
    r.error = f->second;
    return r;
  }
  auto it = files.find(p);
  if (it == files.end()) {
    r.error = "No such file or directory";
    return r;
  }
  auto replaced = replaceReads.find(p);
  r.lines = SplitLines(replaced != replaceReads.end() ? replaced->second : it->second);
  r.ok = true;
  return r;
}

WriteResult MemoryFiles::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string data;
  for (const auto& l : lines) data += l + "\r\n";
  files[Normal(path)] = std::move(data);
  return WriteResult{true, {}};
}

WriteResult MemoryFiles::Remove(const std::string& path) {
  if (files.erase(Normal(path)) == 0) return WriteResult{false, "No such file or directory"};
  return WriteResult{true, {}};
}

bool MemoryFiles::IsRegularFile(const std::string& path) { return files.count(Normal(path)) != 0; }

std::vector<std::string> MemoryFiles::List(const std::string& directory, const std::string& pattern) {
  std::string dir = Normal(directory);
  if (dir == ".") dir.clear();
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::vector<std::string> out;
  for (const auto& entry : files) {
    const std::string& p = entry.first;
    if (p.rfind(dir, 0) != 0) continue;
    const std::string rest = p.substr(dir.size());
    if (rest.empty() || rest.find('/') != std::string::npos || rest[0] == '.') continue;
    if (MatchesPattern(rest, pattern)) out.push_back(rest);
  }
  return out;
}

bool SameCells(const Screen& a, const Screen& b, int firstRow, int lastRow) {
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = 1; c <= kScreenColumns; ++c) {
      const Cell& x = a.At(c, r);
      const Cell& y = b.At(c, r);
      if (x.ch != y.ch) return false;
      if (x.ch != ' ' && x.colour != y.colour) return false;
    }
  return true;
}

bool BlankRows(const Screen& s, int firstRow, int lastRow) {
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = 1; c <= kScreenColumns; ++c)
      if (s.At(c, r).ch != ' ') return false;
  return true;
}

}  // namespace bolanova::fuzz
