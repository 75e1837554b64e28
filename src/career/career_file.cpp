/*
 * Converts a career to lines of text and back, one value a line, with no field names: position
 * alone tells what a line means. Writing and reading therefore have to go through the fields in
 * the same order, and a change on one side needs the same change on the other. The reader keeps
 * the first fault and from then on hands out harmless minimum values, so the parser can run on
 * without a check after each field. The parsed career is built apart and replaces the caller's
 * only when no fault was found.
 */
#include "career/career_file.hpp"

#include <limits>

#include "platform/cp850.hpp"
#include "platform/files.hpp"

namespace bolanova {

namespace {

// Closes the file, so that one cut off at the end of a complete season is still noticed.
constexpr std::string_view kEnd = "fim";
constexpr long long kYearMin = std::numeric_limits<std::int32_t>::min();
constexpr long long kYearMax = std::numeric_limits<std::int32_t>::max();
constexpr long long kRunMax = std::numeric_limits<std::uint32_t>::max();
constexpr long long kByteMax = 255;
constexpr long long kGoalsMax = std::numeric_limits<std::uint16_t>::max();

class Writer {
 public:
  void Number(long long n) { lines_.push_back(std::to_string(n)); }
  void Flag(bool b) { Number(b ? 1 : 0); }
  void Text(std::string_view t) { lines_.emplace_back(t); }
  // Two lines, year then matchday; a run takes five, its length and two such moments.
  void Moment(const CareerMoment& m) {
    Number(m.year);
    Number(m.matchday);
  }
  void Run(const UnbeatenRun& r) {
    Number(r.length);
    Moment(r.from);
    Moment(r.to);
  }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

// A reader of the lines one after the other; the first fault stops it and
// is kept.
class Reader {
 public:
  explicit Reader(const std::vector<std::string>& lines) : lines_(lines) {}
  bool ok() const { return ok_; }
  const Cp850String& error() const { return error_; }
  // next_ is the index of the line to come, which equals the 1-based number of the line just read.
  // Faults in a value just read are reported with it; a fault in the line to come uses line() + 1.
  std::size_t line() const { return next_; }

  void Fail(std::size_t line, std::string reason) {
    // Later faults are often consequences of the first, so they do not replace it.
    if (!ok_) return;
    ok_ = false;
    error_ = LineError(line, Cp850String(std::move(reason)));
  }

  // The next line; a file that ends before it is refused.
  const std::string* Next() {
    // Once a fault is recorded nothing more is consumed, which also keeps line() where it was.
    if (!ok_) return nullptr;
    if (next_ >= lines_.size()) {
      Fail(next_ + 1, std::string("o ficheiro acaba antes do fim da carreira"_cp));
      return nullptr;
    }
    return &lines_[next_++];
  }

  // Accepts an optional minus and decimal digits, nothing else: "-12" and "007" pass, while an
  // empty line, "-", "+5" and "5 " are refused. On a fault it returns min, so a caller's cast to a
  // narrower type still gets a value inside the limits it asked for.
  long long Number(long long min, long long max) {
    const std::string* line = Next();
    if (line == nullptr) return min;
    std::size_t i = 0;
    const bool negative = !line->empty() && (*line)[0] == '-';
    if (negative) i = 1;
    long long value = 0;
    bool digits = i < line->size();
    bool huge = false;
    for (; i < line->size(); ++i) {
      const char c = (*line)[i];
      if (c < '0' || c > '9') digits = false;
      // Scanning goes on after the value is huge, so that a late letter is still reported as not a
      // number instead of out of range.
      if (!digits || huge) continue;
      value = value * 10 + (c - '0');
      // The ceiling is 21474836470, above the largest limit used here, 4294967295. Stopping there
      // keeps the next multiplication by ten far from overflowing a long long.
      huge = value > kYearMax * 10;  // beyond every bound: no need for more
    }
    if (!digits) {
      Fail(next_, std::string("não é um número"_cp));
      return min;
    }
    if (huge) value = kYearMax * 10;
    if (negative) value = -value;
    // A huge value was brought down to the ceiling or its negative, so it still falls outside the
    // limits and is refused here.
    if (value < min || value > max) {
      Fail(next_, std::string("fora dos limites ("_cp) + std::to_string(min) + " a " + std::to_string(max) + ")");
      return min;
    }
    return value;
  }
  bool Flag() { return Number(0, 1) == 1; }
  std::string Text(std::size_t most) {
    const std::string* line = Next();
    if (line == nullptr) return {};
    if (line->size() > most) Fail(next_, "um nome tem mais de " + std::to_string(most) + " letras");
    return *line;
  }
  CareerMoment Moment() {
    CareerMoment m;
    m.year = static_cast<std::int32_t>(Number(kYearMin, kYearMax));
    m.matchday = static_cast<std::uint8_t>(Number(0, kMatchdays));
    return m;
  }
  UnbeatenRun Run() {
    UnbeatenRun r;
    r.length = static_cast<std::uint32_t>(Number(0, kRunMax));
    r.from = Moment();
    r.to = Moment();
    return r;
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
  bool ok_ = true;
  Cp850String error_;
};

// Writes 15 lines plus two for each listed player: two promoted and one called give 15 + 4 + 2 =
// 21. kCareerSeasonLines must follow when a field is added.
void WriteSeason(Writer& w, const CareerSeason& s) {
  w.Number(s.year);
  w.Text(s.club);
  w.Number(s.place);
  w.Number(s.wins);
  w.Number(s.draws);
  w.Number(s.losses);
  w.Number(s.goalsFor);
  w.Number(s.goalsAgainst);
  w.Text(s.topScorer);
  w.Number(s.topScorerGoals);
  w.Number(static_cast<int>(s.decision));
  w.Text(s.otherClub);
  w.Flag(s.cheats);
  w.Number(s.promotedCount);
  for (std::size_t i = 0; i < s.promotedCount; ++i) {
    w.Text(s.promoted[i].name);
    w.Number(s.promoted[i].totalGoals);
  }
  w.Number(s.calledCount);
  for (std::size_t i = 0; i < s.calledCount; ++i) {
    w.Text(s.called[i].name);
    w.Number(s.called[i].side);
  }
}

// Mirrors WriteSeason line for line. After a fault the returned season is partly filled, and the
// caller must look at the reader's state before relying on it.
CareerSeason ReadSeason(Reader& r) {
  CareerSeason s;
  s.year = static_cast<std::int32_t>(r.Number(kYearMin, kYearMax));
  s.club = r.Text(kClubNameLength);
  s.place = static_cast<std::uint8_t>(r.Number(1, kLeagueClubs));
  s.wins = static_cast<std::uint8_t>(r.Number(0, kByteMax));
  s.draws = static_cast<std::uint8_t>(r.Number(0, kByteMax));
  s.losses = static_cast<std::uint8_t>(r.Number(0, kByteMax));
  s.goalsFor = static_cast<std::uint8_t>(r.Number(0, kByteMax));
  s.goalsAgainst = static_cast<std::uint8_t>(r.Number(0, kByteMax));
  s.topScorer = r.Text(kPlayerNameLength);
  s.topScorerGoals = static_cast<std::uint8_t>(r.Number(0, kByteMax));
  s.decision = static_cast<BoardDecision>(r.Number(0, kBoardDecisions - 1));
  s.otherClub = r.Text(kClubNameLength);
  s.cheats = r.Flag();
  s.promotedCount = static_cast<std::uint8_t>(r.Number(0, kSquadSize));
  // The count was limited to kSquadSize when read, before it is used to index the list; a faulty
  // count comes back as 0.
  for (std::size_t i = 0; i < s.promotedCount && r.ok(); ++i) {
    s.promoted[i].name = r.Text(kPlayerNameLength);
    s.promoted[i].totalGoals = static_cast<std::uint16_t>(r.Number(0, kGoalsMax));
  }
  s.calledCount = static_cast<std::uint8_t>(r.Number(0, kSquadSize));
  for (std::size_t i = 0; i < s.calledCount && r.ok(); ++i) {
    s.called[i].name = r.Text(kPlayerNameLength);
    const long long side = r.Number(14, 17);
    // The range 14 to 17 lets 15 through, so it needs its own refusal. If the number itself was
    // faulty, side is 14 and no second fault arises.
    if (side == 15) r.Fail(r.line(), std::string("não é uma selecção (14, 16 ou 17)"_cp));
    s.called[i].side = static_cast<std::uint8_t>(side);
  }
  return s;
}

}  // namespace

// The win and the scorer are written in full even when their found flag is 0. The part before the
// first season thus has a fixed length: 3 lines, two runs of 5, 8 for the win, 5 for the scorer
// and the season count make kCareerHeaderLines, 27.
std::vector<std::string> CareerFileLines(const Career& career, std::int32_t year) {
  Writer w;
  w.Text(kCareerHeading);
  w.Number(year);
  w.Flag(career.cheats);
  w.Run(career.current);
  w.Run(career.longest);
  const CareerWin& win = career.biggestWin;
  w.Flag(win.found);
  w.Moment(win.when);
  w.Text(win.club);
  w.Text(win.opponent);
  w.Flag(win.home);
  w.Number(win.goalsFor);
  w.Number(win.goalsAgainst);
  const CareerScorer& scorer = career.bestScorer;
  w.Flag(scorer.found);
  w.Text(scorer.name);
  w.Text(scorer.club);
  w.Number(scorer.totalGoals);
  w.Number(scorer.year);
  w.Number(static_cast<long long>(career.seasons.size()));
  for (const CareerSeason& s : career.seasons) WriteSeason(w, s);
  w.Text(kEnd);
  return w.Take();
}

Result<> ParseCareerFile(const std::vector<std::string>& lines, std::int32_t year, Career& career) {
  Reader r(lines);
  Career read;
  if (const std::string* heading = r.Next(); heading != nullptr && *heading != kCareerHeading)
    r.Fail(1, std::string("não é uma carreira do Bolanova"_cp));
  const long long fileYear = r.Number(kYearMin, kYearMax);
  // A career belongs to one point of its game, so a file left from another season is refused. The
  // ok test matters because a faulty number comes back as kYearMin.
  if (r.ok() && fileYear != year)
    r.Fail(r.line(), std::string("a carreira vai na época "_cp) + std::to_string(fileYear) + ", o jogo na de " +
                         std::to_string(year));
  read.cheats = r.Flag();
  read.current = r.Run();
  read.longest = r.Run();
  // The run under way counts towards the longest, so it may equal it but not exceed it.
  if (r.ok() && read.current.length > read.longest.length)
    r.Fail(r.line(), std::string("a série sem perder em curso é maior do que a maior"_cp));
  CareerWin& win = read.biggestWin;
  win.found = r.Flag();
  win.when = r.Moment();
  win.club = r.Text(kClubNameLength);
  win.opponent = r.Text(kClubNameLength);
  win.home = r.Flag();
  win.goalsFor = static_cast<std::uint8_t>(r.Number(0, kByteMax));
  win.goalsAgainst = static_cast<std::uint8_t>(r.Number(0, kByteMax));
  if (r.ok() && win.found && win.goalsFor <= win.goalsAgainst)
    r.Fail(r.line(), std::string("a maior vitória não é uma vitória"_cp));
  CareerScorer& scorer = read.bestScorer;
  scorer.found = r.Flag();
  scorer.name = r.Text(kPlayerNameLength);
  scorer.club = r.Text(kClubNameLength);
  scorer.totalGoals = static_cast<std::uint16_t>(r.Number(0, kGoalsMax));
  scorer.year = static_cast<std::int32_t>(r.Number(kYearMin, kYearMax));
  const auto count = static_cast<std::size_t>(r.Number(0, static_cast<long long>(kCareerSeasons)));
  for (std::size_t i = 0; i < count && r.ok(); ++i) {
    const std::size_t first = r.line() + 1;
    const CareerSeason s = ReadSeason(r);
    // Each season after the one before, and all before the season under way.
    const long long previous = read.seasons.empty() ? kYearMin - 1LL : read.seasons.back().year;
    if (r.ok() && s.year <= previous) r.Fail(first, std::string("as épocas não estão por ordem"_cp));
    if (r.ok() && s.year >= year) r.Fail(first, std::string("uma época acabada não é anterior à época em curso"_cp));
    // After a fault this may store an incomplete season, which is dropped with read below.
    read.seasons.push_back(s);
  }
  if (const std::string* end = r.Next(); end != nullptr && *end != kEnd) r.Fail(r.line(), "falta o fim da carreira");
  if (r.ok() && r.line() < lines.size()) r.Fail(r.line() + 1, "o ficheiro continua depois do fim da carreira");
  if (!r.ok()) return Result<>::Failed(r.error());
  // The caller's career is touched only here, after the whole file has passed.
  career = std::move(read);
  return Result<>::Done();
}

}  // namespace bolanova
