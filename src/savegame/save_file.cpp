#include "savegame/save_file.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/files.hpp"

namespace bolanova {

namespace {

// What a loaded game may hold. Strengths outside 31..104 and ages outside
// 13..17 mean a tampered file, with one exception: once a matchday has been
// played, training injuries may have taken a player to 30 or less (the
// season end lifts him to 35 again), so a strength below 31 is refused only
// in a file saved before the season's first matchday. The other limits keep every index the game
// takes from the file inside its array: a place indexes the table, userTeam
// the clubs, status the line-up marks, and seasonCount and matchday the
// history window and the fixture table.
constexpr std::int64_t kMinStrength = 31;
constexpr std::int64_t kMaxStrength = 104;
constexpr std::int64_t kMinAge = 13;
constexpr std::int64_t kMaxAge = 17;
constexpr std::int64_t kMaxPlace = kLeagueClubs;  // 0 = no season in that slot
constexpr std::int64_t kMaxByte = 255;
constexpr std::int64_t kMaxWord = 65535;
constexpr std::int64_t kMaxMatchday = kMatchdays + 1;  // 27: the season end is due
constexpr std::int64_t kMaxStatus = static_cast<std::int64_t>(SelectionStatus::Substitute);
constexpr std::int64_t kMinYear = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMaxYear = std::numeric_limits<std::int32_t>::max();
constexpr std::string_view kPositionLetters = "GDMA";
// Enough digits for any field; longer numbers are refused without overflow.
constexpr std::int64_t kNumberCap = 1'000'000'000'000LL;

// The layout, once, for both directions: the writer and the reader walk the
// same fields in the same order, so they cannot drift apart. State is
// GameState for reading and const GameState for writing.
template <typename State, typename Visitor>
void VisitLayout(State& s, Visitor& v) {
  v.Text(s.dataSet);
  v.Text(s.topScorerName);
  v.Number(s.topScorerGoals, 0, kMaxWord);
  v.Text(s.managerName);
  for (auto& place : s.managerPlaces) v.Number(place, 0, kMaxPlace);
  v.Number(s.userTeam, 1, kLeagueClubs);
  v.Number(s.seasonYear, kMinYear, kMaxYear);
  v.Number(s.seasonCount, 1, kMaxWord);
  v.Number(s.matchday, 1, kMaxMatchday);

  for (int c = 1; c <= kLeagueClubs; ++c) {
    auto& team = s.teams[static_cast<std::size_t>(c)];
    v.Text(team.name);
    v.Number(team.wins, 0, kMaxByte);
    v.Number(team.draws, 0, kMaxByte);
    v.Number(team.losses, 0, kMaxByte);
    v.Number(team.goalsFor, 0, kMaxByte);
    v.Number(team.goalsAgainst, 0, kMaxByte);
    for (auto& place : team.history) v.Number(place, 0, kMaxPlace);
    for (auto& p : team.players) v.Text(p.name);
    const std::int64_t minStrength = s.matchday > 1 ? 0 : kMinStrength;
    for (auto& p : team.players) v.Number(p.strength, minStrength, kMaxStrength);
    for (auto& p : team.players) v.Number(p.age, kMinAge, kMaxAge);
    for (auto& p : team.players) v.Number(p.seasonGoals, 0, kMaxByte);
    for (auto& p : team.players) v.Number(p.totalGoals, 0, kMaxWord);
    for (auto& p : team.players) v.Status(p.status);
    for (auto& p : team.players) v.Position(p.position);
  }
}

class Writer {
 public:
  explicit Writer(std::vector<std::string>& lines) : lines_(lines) {}
  template <std::size_t N>
  void Text(const bolanova::Text<N>& field) {
    lines_.push_back(field.str());
  }
  // A value the reader would refuse is written as the nearest one it takes,
  // so that every game saved can be loaded again (no reachable game holds
  // one; this only keeps a broken state from making an unloadable file).
  template <typename T>
  void Number(const T& field, std::int64_t min, std::int64_t max) {
    lines_.push_back(std::to_string(std::clamp(static_cast<std::int64_t>(field), min, max)));
  }
  void Status(const SelectionStatus& field) { lines_.push_back(std::to_string(static_cast<int>(field))); }
  void Position(const char& field) { lines_.push_back(std::string(1, field)); }

 private:
  std::vector<std::string>& lines_;
};

// A decimal number, as any writer of the layout puts it: optional blanks
// around it, an optional sign, at least one digit and nothing else.
bool ParseDecimal(std::string_view s, std::int64_t& value) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  std::int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    if (v < kNumberCap) v = v * 10 + (c - '0');
  }
  value = negative ? -v : v;
  return true;
}

class Reader {
 public:
  explicit Reader(const std::vector<std::string>& lines) : lines_(lines) {}

  template <std::size_t N>
  void Text(bolanova::Text<N>& field) {
    if (failed_) return;
    field = Next();  // cut to the field's length
  }
  template <typename T>
  void Number(T& field, std::int64_t min, std::int64_t max) {
    std::int64_t v = 0;
    if (ReadNumber(min, max, v)) field = static_cast<T>(v);
  }
  void Status(SelectionStatus& field) {
    std::int64_t v = 0;
    if (ReadNumber(0, kMaxStatus, v)) field = static_cast<SelectionStatus>(v);
  }
  void Position(char& field) {
    if (failed_) return;
    const std::string& line = Next();
    // The letter is the line's first character, as the layout was always read.
    if (line.empty() || kPositionLetters.find(line.front()) == std::string_view::npos)
      return Fail("não é uma letra de posição (G, D, M ou A)");
    field = line.front();
  }

  bool Failed() const { return failed_; }
  const Cp850String& Error() const { return error_; }

 private:
  const std::string& Next() { return lines_[static_cast<std::size_t>(line_++)]; }

  bool ReadNumber(std::int64_t min, std::int64_t max, std::int64_t& v) {
    if (failed_) return false;
    if (!ParseDecimal(Next(), v)) {
      Fail("não é um número");
      return false;
    }
    if (v < min || v > max) {
      Fail("o valor " + std::to_string(v) + " está fora de " + std::to_string(min) + ".." + std::to_string(max));
      return false;
    }
    return true;
  }

  void Fail(const std::string& reason) {
    failed_ = true;
    // line_ has moved past the line: it is its number from 1.
    error_ = LineError(static_cast<std::size_t>(line_), Cp850String::FromUtf8(reason));
  }

  const std::vector<std::string>& lines_;
  int line_ = 0;
  bool failed_ = false;
  Cp850String error_;
};

}  // namespace

std::vector<std::string> SaveFileLines(const GameState& state) {
  std::vector<std::string> lines;
  lines.reserve(kSaveFileLines);
  Writer writer(lines);
  VisitLayout(state, writer);
  return lines;
}

Result<> ParseSaveFile(const std::vector<std::string>& lines, GameState& state) {
  if (lines.size() < static_cast<std::size_t>(kSaveFileLines))
    return Result<>::Failed(
        LineError(lines.size() + 1, Cp850String::FromUtf8("o ficheiro acaba antes, e um jogo gravado tem " +
                                                          std::to_string(kSaveFileLines) + " linhas")));
  // Read into a copy: the game in play is replaced only by a file that is
  // valid from its first line to its last.
  GameState loaded = state;
  Reader reader(lines);
  VisitLayout(loaded, reader);
  if (reader.Failed()) return Result<>::Failed(reader.Error());
  state = loaded;
  return Result<>::Done();
}

}  // namespace bolanova
