/*
 * Turns the career's records into lines of code page 850 text, without touching a screen or a
 * file. HonoursOf sums up the kept seasons and HonourLines words the result together with the
 * running records. The table's heading and rows are laid out by Put over one set of columns, so
 * they line up, while the youngsters' lists are built as words and broken into lines by Wrap.
 * Nothing is stored between calls: each text is worked out anew from what is passed in.
 */
#include "career/career_text.hpp"

#include <array>

#include "platform/cp850.hpp"

namespace bolanova {

namespace {

// Indexed by the value of BoardDecision, so the words must stand in the enum's order.
constexpr std::array<std::string_view, kBoardDecisions> kDecisionWords = {"Renovado"_cp, "Aceitou"_cp, "Recusou"_cp,
                                                                          "Dispensado"_cp};

// The columns of the seasons' table (from 1).
constexpr std::size_t kSeasonColumn = 1;
// A season's name takes 9 characters and the cheat mark a tenth, which fills columns 1 to 10
// exactly.
constexpr std::size_t kClubColumn = 11;
constexpr std::size_t kPlaceColumn = 28;
constexpr std::size_t kPointsColumn = 32;
constexpr std::size_t kWinsColumn = 36;
constexpr std::size_t kDrawsColumn = 39;
constexpr std::size_t kLossesColumn = 42;
constexpr std::size_t kGoalsForColumn = 45;
constexpr std::size_t kGoalsAgainstColumn = 49;
constexpr std::size_t kScorerColumn = 53;
constexpr std::size_t kScorerGoalsColumn = 67;
// The longest word, "Dispensado", has 10 letters and ends at column 80.
constexpr std::size_t kDecisionColumn = 71;
// 67 - 53 - 1 = 13 letters, which keeps a blank between the name and his goals.
constexpr std::size_t kScorerWidth = kScorerGoalsColumn - kScorerColumn - 1;

// `text` from `column` on, over what the line holds (blanks fill the gap).
void Put(std::string& line, std::size_t column, std::string_view text) {
  // Cells must be put from left to right: whatever stands at `column` or beyond is dropped. This
  // is also what cuts a text too long for its cell, when the next cell is put.
  if (line.size() < column - 1) line.resize(column - 1, ' ');
  line.resize(column - 1);
  line += text;
}

std::string Plural(long long n, std::string_view one, std::string_view many) {
  // Only 1 takes the singular; 0 is worded as "0 golos".
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string GoalsText(long long n) { return Plural(n, "golo", "golos"); }

std::string_view SideName(int side) {
  return side == 17 ? std::string_view("Sub-17") : side == 16 ? std::string_view("Sub-16") : std::string_view("Sub-14");
}

}  // namespace

std::string SeasonName(std::int32_t year) {
  // Widened before adding 1, so that the largest 32-bit year does not overflow.
  return std::to_string(year) + "/" + std::to_string(static_cast<long long>(year) + 1);
}

std::string PlaceText(int place) { return std::to_string(place) + std::string("º"_cp); }

std::string_view DecisionWord(BoardDecision decision) { return kDecisionWords[static_cast<std::size_t>(decision)]; }

std::string DecisionSentence(const CareerSeason& season) {
  const std::string other = season.otherClub.str();
  switch (season.decision) {
    case BoardDecision::Renewed: return std::string("a direcção renovou-lhe o contrato"_cp);
    case BoardDecision::OfferTaken: return "aceitou a proposta do " + other;
    case BoardDecision::OfferRefused: return "recusou a proposta do " + other;
    case BoardDecision::Dismissed: return std::string("foi dispensado e contratado pelo "_cp) + other;
  }
  // Reached only by a value outside the enum, which gives an empty text.
  return {};
}

std::string MomentText(const CareerMoment& moment) {
  return SeasonName(moment.year) + ", " + std::to_string(moment.matchday) + std::string("ª Jornada"_cp);
}

CareerHonours HonoursOf(const Career& career) {
  CareerHonours h;
  for (const CareerSeason& s : career.seasons) {
    ++h.seasons;
    if (s.place == 1) ++h.titles;
    // Place 0 stands for "none yet", so the first season always sets the best place. The worst
    // needs no such test, as any real place is above 0. Places 5, 2, 9 give best 5, 2, 2 and worst
    // 5, 5, 9.
    if (h.bestPlace == 0 || s.place < h.bestPlace) h.bestPlace = s.place;
    if (s.place > h.worstPlace) h.worstPlace = s.place;
    if (s.cheats) ++h.cheatSeasons;
  }
  return h;
}

namespace {

std::string RunLine(const UnbeatenRun& run) {
  std::string line("Maior série sem perder: "_cp);
  if (run.length == 0) return line + "nenhuma";
  line += Plural(run.length, "jogo", "jogos") + " (";
  const std::string from = std::to_string(run.from.matchday) + std::string("ª"_cp);
  // Within one season its name is given once, as in "2026/2027, 3ª a 12ª Jornada"; a run across
  // seasons names both, as in "2026/2027, 20ª a 2027/2028, 4ª Jornada".
  if (run.from.year == run.to.year)
    return line + SeasonName(run.from.year) + ", " + from + " a " + std::to_string(run.to.matchday) +
           std::string("ª Jornada)"_cp);
  return line + SeasonName(run.from.year) + ", " + from + " a " + MomentText(run.to) + ")";
}

std::string WinLine(const CareerWin& win) {
  std::string line("Maior vitória: "_cp);
  if (!win.found) return line + "nenhuma";
  const std::string own = std::to_string(win.goalsFor);
  const std::string other = std::to_string(win.goalsAgainst);
  // The home side is written first, as in a result: a 4-1 win away appears as "opponent 1-4 club".
  if (win.home)
    line += win.club.str() + " " + own + "-" + other + " " + win.opponent.str();
  else
    line += win.opponent.str() + " " + other + "-" + own + " " + win.club.str();
  return line + " (" + MomentText(win.when) + ")";
}

std::string ScorerLine(const CareerScorer& scorer) {
  std::string line("Melhor goleador que treinou: "_cp);
  if (!scorer.found) return line + "nenhum";
  // The goals before the club and season, which a narrow row may cut.
  return line + scorer.name.str() + ", " + GoalsText(scorer.totalGoals) + " (" + scorer.club.str() + ", " +
         SeasonName(scorer.year) + ")";
}

}  // namespace

std::vector<std::string> HonourLines(const Career& career, bool titleYears) {
  const CareerHonours h = HonoursOf(career);
  std::vector<std::string> lines;
  std::string counts = std::string("Épocas: "_cp) + std::to_string(h.seasons) + std::string("   Títulos: "_cp) +
                       std::to_string(h.titles);
  // A long list of years can make this line wider than a screen row; the career screen asks for it
  // without them.
  if (titleYears && h.titles > 0) {
    std::string years;
    for (const CareerSeason& s : career.seasons)
      if (s.place == 1) years += (years.empty() ? "" : ", ") + SeasonName(s.year);
    counts += " (" + years + ")";
  }
  if (h.seasons > 0)
    counts += "   Melhor lugar: " + PlaceText(h.bestPlace) + "   Pior lugar: " + PlaceText(h.worstPlace);
  lines.push_back(counts);
  lines.push_back(RunLine(career.longest));
  lines.push_back(WinLine(career.biggestWin));
  lines.push_back(ScorerLine(career.bestScorer));
  std::string cheats("Épocas com truques: "_cp);
  // The asterisk named here is the one SeasonTableRow puts after a season's name; change both
  // together.
  lines.push_back(h.cheatSeasons == 0 ? cheats + "nenhuma"
                                      : cheats + std::to_string(h.cheatSeasons) + " (marcadas com *)");
  return lines;
}

std::string SeasonTableHeading() {
  std::string line;
  Put(line, kSeasonColumn, "Época"_cp);
  Put(line, kClubColumn, "Equipa");
  Put(line, kPlaceColumn, "L");
  Put(line, kPointsColumn, "P");
  Put(line, kWinsColumn, "V");
  Put(line, kDrawsColumn, "E");
  Put(line, kLossesColumn, "D");
  Put(line, kGoalsForColumn, "GM");
  Put(line, kGoalsAgainstColumn, "GS");
  Put(line, kScorerColumn, "Marcador");
  Put(line, kDecisionColumn, "Direcção"_cp);
  return line;
}

std::string SeasonTableRow(const CareerSeason& s) {
  std::string line;
  Put(line, kSeasonColumn, SeasonName(s.year) + (s.cheats ? "*" : ""));
  Put(line, kClubColumn, s.club.view());
  Put(line, kPlaceColumn, PlaceText(s.place));
  // Points are not kept with the season but worked out, 3 a win and 1 a draw: 16 wins and 6 draws
  // make 54.
  Put(line, kPointsColumn, std::to_string(3 * s.wins + s.draws));
  Put(line, kWinsColumn, std::to_string(s.wins));
  Put(line, kDrawsColumn, std::to_string(s.draws));
  Put(line, kLossesColumn, std::to_string(s.losses));
  Put(line, kGoalsForColumn, std::to_string(s.goalsFor));
  Put(line, kGoalsAgainstColumn, std::to_string(s.goalsAgainst));
  // Without goals there is no scorer's name to show, so a dash fills the cell and the goals'
  // column stays blank.
  if (s.topScorerGoals > 0) {
    Put(line, kScorerColumn, s.topScorer.view().substr(0, kScorerWidth));
    Put(line, kScorerGoalsColumn, std::to_string(s.topScorerGoals));
  } else {
    Put(line, kScorerColumn, "-");
  }
  Put(line, kDecisionColumn, DecisionWord(s.decision));
  return line;
}

std::vector<std::string> Wrap(const std::vector<std::string>& words, std::size_t width, std::size_t indent) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : words) {
    // The 1 is the blank between words. With width 10 and indent 2, "abcd" and "efgh" join (4 + 1
    // + 4 = 9), but "ij" would make 12, so it starts a new line as "  ij".
    if (!line.empty() && line.size() + 1 + word.size() <= width) {
      line += " " + word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    // The finished line was pushed just before, so `lines` is empty only for the very first line,
    // which gets no indent.
    line = (lines.empty() ? std::string() : std::string(indent, ' ')) + word;
    if (line.size() > width) line.resize(width);
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> YouthLines(const CareerSeason& s, std::size_t width) {
  const std::string name = SeasonName(s.year);
  // The name and the two blanks after it, 11 characters for "2026/2027", so that later lines start
  // under "Séniores:".
  const std::size_t indent = name.size() + 2;
  // Each entry is one word to Wrap, blanks included, so a line never breaks inside a player's name
  // or between him and his goals.
  std::vector<std::string> seniors{name + std::string("  Séniores:"_cp)};
  if (s.promotedCount == 0) seniors.push_back("nenhum");
  for (std::size_t i = 0; i < s.promotedCount; ++i)
    seniors.push_back(s.promoted[i].name.str() + " (" + GoalsText(s.promoted[i].totalGoals) + ")" +
                      (i + 1 < s.promotedCount ? "," : ""));
  std::vector<std::string> lines = Wrap(seniors, width, indent);

  // Wrap leaves its first line without indent, so this list carries the blanks in its first word.
  std::vector<std::string> called{std::string(indent, ' ') + std::string("Selecções:"_cp)};
  if (s.calledCount == 0) called.push_back("nenhum");
  // Groups the names by side, the eldest first, whatever their order in the season; a side with no
  // one called is left out. The result reads "Selecções: Sub-17: A, B; Sub-14: C".
  for (int side : {17, 16, 14}) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < s.calledCount; ++i)
      if (s.called[i].side == side) names.push_back(s.called[i].name.str());
    if (names.empty()) continue;
    // A side after another ends the one before with ';'.
    if (called.size() > 1) called.back() += ";";
    called.push_back(std::string(SideName(side)) + ":");
    for (std::size_t i = 0; i < names.size(); ++i) called.push_back(names[i] + (i + 1 < names.size() ? "," : ""));
  }
  for (std::string& line : Wrap(called, width, indent)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace bolanova
