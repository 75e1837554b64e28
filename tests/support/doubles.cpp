/*
 * Test code loads these doubles beforehand with queued draws and keys, file contents and error
 * numbers; the program then uses them through the platform interfaces, and the test reads back
 * counters and recordings. Tone and presenter stamp their records with MonotonicHundredths, which
 * on FakeClock does not advance the time, so recording never disturbs it. Text enters as UTF-8, is
 * held as code page 850, and RowOf turns it back for searching.
 */
#include "support/doubles.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/cp850.hpp"

namespace bolanova::test {

std::vector<std::pair<ToneEvent::Kind, int>> RecordedTone::Notes() const {
  std::vector<std::pair<ToneEvent::Kind, int>> out;
  for (const ToneEvent& e : events) out.emplace_back(e.kind, e.frequency);
  return out;
}

namespace {
// A handler that returns lets Draw carry on, so the misfit value is still recorded and handed out.
// Without a handler the process ends here.
void Misdraw(const std::string& what) {
  if (ScriptedRandom::onMisdraw != nullptr) {
    ScriptedRandom::onMisdraw(what);
    return;
  }
  std::fprintf(stderr, "scripted random: %s\n", what.c_str());
  std::abort();
}
}  // namespace

int ScriptedRandom::Draw(int n) {
  int v;
  if (!script_.empty()) {
    auto [expected, value] = script_.front();
    // The entry is used up before it is checked, so a misfit does not shift the answers that
    // follow. An expected n of -1, as queued by Values, skips the range comparison.
    script_.pop_front();
    if (expected >= 0 && expected != n) {
      Misdraw("draw number " + std::to_string(draws.size() + 1) + " has another range: expected random(" +
              std::to_string(expected) + "), drawn random(" + std::to_string(n) + ")");
    }
    // random(6) takes 0 to 5; for n of zero or less only 0 fits.
    if (!(n <= 0 ? value == 0 : (value >= 0 && value < n))) {
      Misdraw("scripted value " + std::to_string(value) + " is out of range for random(" + std::to_string(n) + ")");
    }
    v = value;
  } else {
    v = fallback_.Draw(n);
  }
  draws.emplace_back(n, v);
  return v;
}

TimeOfDay FakeClock::Now() {
  ++readings;
  // Advancing comes first: from 0 with step 1, the first reading is 00:00:00.01. `now` itself is
  // never wrapped, so it keeps rising past midnight while the time of day starts over.
  now += step;
  std::int64_t t = now % (24 * 60 * 60 * 100);
  TimeOfDay out;
  out.hundredths = static_cast<int>(t % 100);
  out.seconds = static_cast<int>((t / 100) % 60);
  out.minutes = static_cast<int>((t / 6000) % 60);
  out.hours = static_cast<int>(t / 360000);
  return out;
}

void FakeClock::SleepUntil(TimeInMinute moment) {
  constexpr std::int64_t kMinute = 60 * 100;
  ++sleeps;
  if (onSleep) {
    onSleep(*this, moment);
    return;
  }
  const std::int64_t wanted = moment.seconds * 100 + moment.hundredths;
  if (now % kMinute == wanted) return;  // shown now: at once
  // The next reading is taken at now + step: the clock moves on so that it
  // falls on the next coming of the moment.
  const std::int64_t next = now + step;
  // The inner remainder can be negative, hence the added minute. With now 5990, step 1 and 500
  // wanted, next is 5991, the distance is 509 and now becomes 6499, so the next reading gives
  // 6500, five seconds into the minute.
  now = next + ((wanted - next % kMinute) % kMinute + kMinute) % kMinute - step;
}

// Strips only leading "./", repeated or not; "." and "a/./b" stay as they are. The public maps and
// `others` are looked up by this form, so a key written there as "./x" is never found.
std::string MemoryFileSystem::Normal(const std::string& path) {
  std::string p = path;
  while (p.rfind("./", 0) == 0) p = p.substr(2);
  return p;
}

Result<FileLines> MemoryFileSystem::ReadLines(const std::string& path, const ReadLimit& limit) {
  using Read = Result<FileLines>;
  ++reads;
  std::string p = Normal(path);
  // A planned failure wins even when the file does not exist, whereas replacement bytes only count
  // for a path present in `files`.
  if (auto f = failReads.find(p); f != failReads.end()) return Read::Failed(SystemError(f->second));
  if (others.count(p) != 0) return Read::Failed(NotRegularFileError());
  auto it = files.find(p);
  if (it == files.end()) return Read::Failed(NotFoundError());
  auto replaced = replaceReads.find(p);
  const std::string& bytes = replaced != replaceReads.end() ? replaced->second : it->second;
  // Fed as a disk gives them, a block at a time, until the reader has what
  // it wants.
  constexpr std::size_t kBlock = 65536;
  LineCollector collector(limit);
  for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
    const std::size_t n = std::min(kBlock, bytes.size() - at);
    // A block counts whole even if the collector stops inside it: a 100000-byte file adds 65536
    // when the first block is enough.
    bytesRead += n;
    if (!collector.Feed(bytes.data() + at, n)) break;
  }
  // Asked before Finish, because the braces below evaluate in order and would otherwise call
  // Finish first.
  const bool cut = collector.Cut();
  return Read::Done({collector.Finish(), cut});
}

Result<Written> MemoryFileSystem::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string p = Normal(path);
  // The old contents stay whole, as with the real atomic write.
  if (auto f = failWrites.find(p); f != failWrites.end()) return Result<Written>::Failed(SystemError(f->second));
  std::string data;
  for (const auto& l : lines) data += l + "\r\n";
  files[p] = data;
  // An unsynced write counts too, since its contents are in place; a failed one returned earlier
  // and does not.
  ++writes;
  if (auto u = unsyncedWrites.find(p); u != unsyncedWrites.end())
    return Result<Written>::Done({false, SystemError(u->second)});
  return Result<Written>::Done({});
}

Result<> MemoryFileSystem::Remove(const std::string& path) {
  std::string p = Normal(path);
  if (auto f = failRemoves.find(p); f != failRemoves.end()) return Result<>::Failed(SystemError(f->second));
  if (files.erase(p) == 0) return Result<>::Failed(NotFoundError());
  return Result<>::Done();
}

bool MemoryFileSystem::IsRegularFile(const std::string& path) { return files.count(Normal(path)) != 0; }

FileStamp MemoryFileSystem::Stamp(const std::string& path) {
  FileStamp stamp;
  auto it = files.find(Normal(path));
  if (it == files.end()) {
    stamp.notRegular = others.count(Normal(path)) != 0;
    return stamp;
  }
  stamp.found = true;
  stamp.size = it->second.size();
  // A hash of the contents stands in for the time, so rewriting the same bytes leaves the stamp
  // unchanged.
  stamp.modified = static_cast<std::int64_t>(std::hash<std::string>{}(it->second));
  return stamp;
}

std::vector<std::string> MemoryFileSystem::List(const std::string& directory, const std::string& pattern) {
  std::string dir = Normal(directory);
  // Only the current directory is affected, and the caller just sees an empty list; the error
  // itself comes from ProbeCurrentDirectory.
  if ((dir == "." || dir.empty()) && listError != 0) return {};
  if (dir == ".") dir.clear();
  // The slash keeps "sub" from matching "subway/x".
  if (!dir.empty() && dir.back() != '/') dir += '/';
  std::vector<std::string> out;
  for (const auto& [p, contents] : files) {
    if (p.rfind(dir, 0) != 0) continue;
    std::string rest = p.substr(dir.size());
    // Direct children only: under "saves", "saves/a.txt" gives "a.txt" and "saves/old/b.txt" is
    // skipped. Names starting with a dot are left out whatever the pattern.
    if (rest.empty() || rest.find('/') != std::string::npos || rest[0] == '.') continue;
    if (MatchesPattern(rest, pattern)) out.push_back(rest);
  }
  if (listInReverse) std::reverse(out.begin(), out.end());
  return out;
}

// Stores directly, so neither `writes` nor failWrites plays a part.
void MemoryFileSystem::AddLines(const std::string& path, const std::vector<std::string>& utf8Lines) {
  std::string data;
  for (const auto& l : utf8Lines) data += Utf8ToCp850(l) + "\r\n";
  files[Normal(path)] = data;
}

int ScriptedKeyboard::ReadKey(const Awaited& awaited) {
  ++reads;
  // Noted before the queue is checked, so after ScriptExhausted the last entry tells what the
  // unanswered read waited for.
  awaits.push_back({awaited.kind, std::string(awaited.keys), awaited.foldCase, awaited.maxLength});
  if (keys_.empty()) {
    if (exhaustionFails && onExhausted != nullptr) onExhausted();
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

ScriptedKeyboard& ScriptedKeyboard::Type(std::string_view utf8) { return Bytes(Utf8ToCp850(utf8)); }

ScriptedKeyboard& ScriptedKeyboard::Line(std::string_view utf8) { return Type(utf8).Enter(); }

ScriptedKeyboard& ScriptedKeyboard::Bytes(std::string_view cp850) {
  // Without the cast, a byte such as 130 (é) would become a negative key where char is signed.
  for (char c : cp850) keys_.push_back(static_cast<unsigned char>(c));
  return *this;
}

void RecordingPresenter::Present(const Screen& screen) {
  ++count;
  shots.push_back(screen);
  times.push_back(clock_ != nullptr ? clock_->MonotonicHundredths() : 0);
}

// The pointer leads into `shots`, so a later Present or Clear can invalidate it; the same goes for
// LastWith.
const Screen* RecordingPresenter::FirstWith(int row, std::string_view utf8) const {
  for (const Screen& shot : shots)
    if (RowOf(shot, row).find(utf8) != std::string::npos) return &shot;
  return nullptr;
}

const Screen* RecordingPresenter::LastWith(int row, std::string_view utf8) const {
  for (auto it = shots.rbegin(); it != shots.rend(); ++it)
    if (RowOf(*it, row).find(utf8) != std::string::npos) return &*it;
  return nullptr;
}

// Each shot is compared only with the last one kept: A, A, B, A gives A, B, A.
std::vector<Screen> RecordingPresenter::Distinct() const {
  std::vector<Screen> distinct;
  for (const Screen& shot : shots)
    if (distinct.empty() || !(distinct.back() == shot)) distinct.push_back(shot);
  return distinct;
}

// Both lists go together to keep their indexes paired; `count` runs on.
void RecordingPresenter::Clear() {
  shots.clear();
  times.clear();
}

std::string RowOf(const Screen& screen, int row) { return Cp850ToUtf8(screen.RowText(row)); }

}  // namespace bolanova::test
