#include "platform/announcer.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/cp850.hpp"
#include "platform/keyboard.hpp"
#include "platform/palette.hpp"
#include "platform/spoken.hpp"

namespace bolanova {

namespace {

// Blanks between two columns of a row: one blank is a space between
// words, two or more part columns.
constexpr int kColumnGap = 2;
// A run of this many of one separator character is a line, not text.
constexpr std::size_t kSeparatorRun = 3;
constexpr std::string_view kSeparators = "-=_*~+#";
// A screen's title is written in the title colour.
constexpr std::uint8_t kTitle = PaletteNumber(kTitleColour);
// The match screen: its clock opens row 1 ("12 min.") and runs every game
// minute, and row 5 keeps the shot counts ("Remates: 3"). Neither is said
// as it runs: the screen is said whole when the match starts, and so are
// their rows whenever one of the messages that stop the clock comes.
constexpr int kClockRow = 1;
constexpr std::string_view kClockUnit = " min.";
constexpr int kShotsRow = 5;
constexpr std::string_view kShotsWord = "Remates: ";
// The game's Enter prompt says what the awaited Enter says better.
constexpr auto kEnterPrompt = "ENTER -> continuar"_cp;
// The match screen: the score on row 1 (home name ending at column 36, the
// goals at 38 and 42, the away name from 44), the shots on row 5 (the
// away side's from column 69), the commentary on rows 9..13 (the away
// side's in yellow), the match's messages on row 13, the scorers from row
// 2 on ("Rui Abreu 18´"), the home side's left of the score.
constexpr int kScoreDash = 40;
constexpr int kHomeNameFrom = 8;
constexpr int kHomeNameTo = 36;
constexpr int kHomeGoals = 38;
constexpr int kAwayGoals = 42;
constexpr int kAwayName = 44;
constexpr int kAwayNameTo = 71;
constexpr int kAwayShots = 69;
constexpr int kCommentaryFirst = 9;
constexpr int kCommentaryLast = 13;
constexpr int kMessageRow = 13;
constexpr unsigned char kMinuteMark = 0xEF;  // ´
constexpr std::uint8_t kAwayColour = PaletteNumber(Colour::Yellow);
constexpr std::string_view kGoalMark = " --> GOLO";
constexpr std::string_view kHalfTime = "Intervalo";
constexpr std::string_view kFullTime = "Fim do Jogo";
// The pace of a watched match (extras), on the prompt's row.
constexpr int kPaceRow = 24;
constexpr std::string_view kPaceWord = "Ritmo x";
// Screens said short.
constexpr std::string_view kMainMenu = "MENU PRINCIPAL";
constexpr std::string_view kNextRound = "6 - ";
constexpr auto kNextMatch = "Próximo jogo:"_cp;
// A fixture's screen: the clubs on row 5 (the away one from column 35),
// the line-ups on rows 8..18.
constexpr int kClubsRow = 5;
constexpr int kAwayClub = 31;
constexpr int kLineUpFirst = 8;
constexpr int kLineUpLast = 18;
constexpr std::string_view kWatchQuestion = "Quer ver este jogo";
constexpr auto kPromotions = "Promoções para os séniores"_cp;
constexpr std::string_view kNewPlayerAt = "Novo jogador no ";
constexpr auto kBecomesSenior = " passa a sénior"_cp;
constexpr std::string_view kTodaysMatches = "Jogos de hoje";

bool IsFrame(unsigned char ch) {
  if (ch < ' ') return true;  // control pictures: arrows, bullets, faces
  const char32_t cp = Cp850ToUnicode(ch);
  return cp >= 0x2500 && cp <= 0x25FF;  // box drawing, blocks, shades, squares
}

bool IsClock(const std::string& text) {
  std::size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  return digits > 0 && std::string_view(text).substr(digits) == kClockUnit;
}

// A part of a match screen that runs as the match goes on.
bool Runs(int row, const std::string& text) {
  return row == kClockRow ? IsClock(text) : row == kShotsRow && text.rfind(kShotsWord, 0) == 0;
}

// A key as the player says it.
std::string KeyName(int key) {
  if (key == ' ') return "espaço"_cp;
  if (key == key::kEnter) return "ENTER";
  if (key == key::kEscape) return "Esc";
  if (key == key::kBackspace) return "Backspace";
  return std::string(1, static_cast<char>(key));
}

void AppendLine(std::string& text, const std::string& line) {
  if (line.empty()) return;
  if (!text.empty()) text += '\n';
  text += line;
}

std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  text.erase(0, first);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

int Number(const std::string& text) {
  int n = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsScorer(const std::string& text) {
  return !text.empty() && static_cast<unsigned char>(text.back()) == kMinuteMark;
}

// What the match screen shows of the match, read from its cells.
struct MatchView {
  int minute = 0;
  std::string home;
  std::string away;
  int homeGoals = 0;
  int awayGoals = 0;
  int homeShots = 0;
  int awayShots = 0;
  std::string Score() const { return spoken::Score(home, homeGoals, awayGoals, away); }
  std::string Shots() const { return spoken::Shots(home, homeShots, away, awayShots); }
  // "Fim do Jogo, 90 minutos: " the score, ". " the shots.
  std::string At(std::string_view what, bool shots) const {
    return std::string(what) + ", " + spoken::Minutes(minute) + ": " + Score() + (shots ? ". " + Shots() : "");
  }
};

bool IsMatch(const Screen& screen) {
  return IsClock(Trimmed(screen.TextAt(1, kClockRow, kHomeNameFrom - 1))) && screen.At(kScoreDash, kClockRow).ch == '-';
}

// A row's cells as they are said: frame characters and control pictures
// are blanks, and so are runs of one separator character ("-----",
// "=====", lines).
std::array<unsigned char, kScreenColumns> SaidCells(const Screen& screen, int row) {
  std::array<unsigned char, kScreenColumns> cells{};
  for (int c = 1; c <= kScreenColumns; ++c) {
    const unsigned char ch = screen.At(c, row).ch;
    cells[static_cast<std::size_t>(c - 1)] = IsFrame(ch) ? ' ' : ch;
  }
  for (std::size_t c = 0; c < cells.size();) {
    std::size_t end = c + 1;
    while (end < cells.size() && cells[end] == cells[c]) ++end;
    if (end - c >= kSeparatorRun && kSeparators.find(static_cast<char>(cells[c])) != std::string_view::npos)
      std::fill(cells.begin() + static_cast<long>(c), cells.begin() + static_cast<long>(end), ' ');
    c = end;
  }
  return cells;
}

// A field of a screen (a club's name, which may hold any byte its file
// held) as it is said: its words as its row says them, one blank apart.
std::string FieldAt(const Screen& screen, int column, int row, int length) {
  const auto cells = SaidCells(screen, row);
  std::string text;
  for (int c = std::max(column, 1); c < column + length && c <= kScreenColumns; ++c) {
    const char ch = static_cast<char>(cells[static_cast<std::size_t>(c - 1)]);
    if (ch != ' ' || (!text.empty() && text.back() != ' ')) text += ch;
  }
  return Trimmed(text);
}

MatchView ReadMatch(const Screen& screen) {
  MatchView m;
  m.minute = Number(screen.TextAt(1, kClockRow, kHomeNameFrom - 1));
  m.home = FieldAt(screen, kHomeNameFrom, kClockRow, kHomeNameTo - kHomeNameFrom + 1);
  m.homeGoals = Number(Trimmed(screen.TextAt(kHomeGoals, kClockRow, 2)));
  m.awayGoals = Number(Trimmed(screen.TextAt(kAwayGoals, kClockRow, 2)));
  m.away = FieldAt(screen, kAwayName, kClockRow, kAwayNameTo - kAwayName + 1);
  const std::size_t word = kShotsWord.size();
  m.homeShots = Number(screen.TextAt(1 + static_cast<int>(word), kShotsRow, 5));
  m.awayShots = Number(screen.TextAt(kAwayShots + static_cast<int>(word), kShotsRow, 5));
  return m;
}

// "Rui Abreu 18´" as it is said, with his club.
std::string ScorerSaid(const std::string& text, const std::string& club) {
  const std::size_t blank = text.rfind(' ');
  if (blank == std::string::npos) return spoken::Line(text);
  return spoken::Scorer(text.substr(0, blank), club, Number(text.substr(blank + 1)));
}

}  // namespace

std::string AwaitedWords(const Awaited& awaited) {
  switch (awaited.kind) {
    case Awaited::Kind::Enter: return "ENTER para continuar";
    case Awaited::Kind::Line: {
      std::string words = "escreva e termine com ENTER";
      // A limit longer than a screen row would only be noise.
      if (awaited.maxLength < static_cast<std::size_t>(kScreenColumns))
        words += std::string(", até "_cp) + std::to_string(awaited.maxLength) +
                 std::string(awaited.maxLength == 1 ? " carácter"_cp.view() : " caracteres"_cp.view());
      return words;
    }
    case Awaited::Kind::Keys: break;
  }
  // A letter taken in either case is said once, small, as it is typed;
  // control keys nobody is told of (Ctrl+R's hidden screen) are not
  // offered.
  std::vector<std::string> names;
  std::string said;
  for (const char c : awaited.keys) {
    int key = static_cast<unsigned char>(c);
    if (key < ' ' && key != key::kEnter && key != key::kEscape && key != key::kBackspace) continue;
    // Nor are frame characters, which no keyboard has.
    if (key >= ' ' && IsFrame(static_cast<unsigned char>(key))) continue;
    const bool letter = key < 128 && std::isalpha(key);
    if (letter && (awaited.foldCase || (awaited.Takes(std::toupper(key)) && awaited.Takes(std::tolower(key)))))
      key = std::tolower(key);
    if (said.find(static_cast<char>(key)) != std::string::npos) continue;
    said += static_cast<char>(key);
    names.push_back(KeyName(key));
  }
  if (names.empty()) return "";
  if (names.size() == 1) return "tecla " + names.front();
  std::string words;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) words += i + 1 == names.size() ? " ou " : ", ";
    words += names[i];
  }
  return words;
}

Announcer::Row Announcer::PartsOf(const Screen& screen, int row) {
  const auto cells = SaidCells(screen, row);
  Row parts;
  int blanks = kColumnGap;
  for (int c = 0; c < kScreenColumns; ++c) {
    const unsigned char ch = cells[static_cast<std::size_t>(c)];
    if (ch == ' ') {
      ++blanks;
      continue;
    }
    if (blanks >= kColumnGap) {
      parts.push_back({c + 1, {}});
    } else if (blanks > 0) {
      parts.back().text += ' ';
    }
    parts.back().text += static_cast<char>(ch);
    blanks = 0;
  }
  return parts;
}

std::string Announcer::Join(const Row& parts) {
  std::string text;
  for (const Part& p : parts) {
    if (!text.empty()) text += std::string(kColumnGap, ' ');
    text += p.text;
  }
  return text;
}

std::string Announcer::RowWords(const Screen& screen, int row) { return Join(PartsOf(screen, row)); }

void Announcer::Say(const std::string& line) { AppendLine(pending_, line); }

void Announcer::SayOfMatch(MatchLine::Kind kind, const std::string& line) {
  Say(line);
  matchPending_.push_back({kind, line});
}

void Announcer::SayRows(const Rows& rows, int first, int last) {
  for (int r = first; r <= last; ++r) {
    const std::string text = Join(rows[static_cast<std::size_t>(r - 1)]);
    if (text != kEnterPrompt.view()) Say(spoken::Line(text));
  }
}

void Announcer::Present(const Screen& screen) {
  Rows now;
  for (int r = 1; r <= kScreenRows; ++r) now[static_cast<std::size_t>(r - 1)] = PartsOf(screen, r);
  const bool fresh = !seen_ || screen.Clears() != clears_;
  if (detail_ == Detail::Short && Join(now[0]) == kPromotions.view()) {
    SeePromotion(screen, now);
  } else if (fresh) {
    HoldShownPromotion();
    SayHeldPromotions();
    SayNew(screen, now);
  } else {
    SayChanged(screen, now);
  }
  seen_ = true;
  clears_ = screen.Clears();
  title_ = TitleOf(screen);
  rows_ = std::move(now);
  screen_ = screen;
}

void Announcer::SeePromotion(const Screen& screen, const Rows& now) {
  if (screen.Clears() == promotionClears_) {
    // The screen on view drawn further: it is still the one promotion,
    // unless it went by already.
    if (shownPromotion_.empty()) return;
    shownPromotion_.clear();
  } else {
    // The one before went by without a key.
    HoldShownPromotion();
  }
  promotionClears_ = screen.Clears();
  Promotion p;
  for (int r = 1; r <= kScreenRows; ++r) {
    const std::string text = Join(now[static_cast<std::size_t>(r - 1)]);
    if (text.empty() || text == kEnterPrompt.view()) continue;
    p.lines.push_back(spoken::Line(text));
    const std::size_t at = text.find(kNewPlayerAt);
    const std::size_t colon = text.find(": ");
    const std::size_t senior = text.find(kBecomesSenior.view());
    if (at == 0 && colon != std::string::npos && senior != std::string::npos && senior > colon) {
      p.club = text.substr(kNewPlayerAt.size(), colon - kNewPlayerAt.size());
      p.player = text.substr(colon + 2, senior - colon - 2);
    }
  }
  shownPromotion_.push_back(std::move(p));
}

// A promotion that went by without a key: summed up with its club's.
void Announcer::HoldShownPromotion() {
  for (Promotion& p : shownPromotion_) {
    if (p.club != heldClub_) SayHeldPromotions();
    heldClub_ = p.club;
    heldPlayers_.push_back(p.player);
  }
  shownPromotion_.clear();
}

void Announcer::SayHeldPromotions() {
  if (!heldPlayers_.empty()) Say(spoken::Promotions(heldClub_, heldPlayers_));
  heldPlayers_.clear();
  heldClub_.clear();
}

void Announcer::SayNew(const Screen& screen, const Rows& now) {
  saidShort_ = false;
  shotOpen_ = false;
  if (IsMatch(screen)) {
    SayMatchOpening(screen, now);
    return;
  }
  const std::string first = Join(now[0]);
  const bool brief = detail_ == Detail::Short;
  if (first == kMainMenu) {
    if (brief && menuHeard_) {
      // On a return: the menu, and what "6" plays next.
      Say(first);
      for (const Row& row : now)
        if (Join(row).rfind(kNextRound, 0) == 0) Say(spoken::Line(Join(row)));
      saidShort_ = true;
      return;
    }
    menuHeard_ = true;
  }
  if (first == kNextMatch.view()) {
    // A fixture: its clubs and the question first, the line-ups after
    // (or on request).
    Say(spoken::NextMatch(FieldAt(screen, 1, kClubsRow, kAwayClub - 1),
                          FieldAt(screen, kAwayClub, kClubsRow, kScreenColumns - kAwayClub + 1)));
    for (int r = 2; r <= kScreenRows; ++r) {
      const std::string text = Join(now[static_cast<std::size_t>(r - 1)]);
      if (r == kClubsRow || text.empty()) continue;
      const bool question = text.rfind(kWatchQuestion, 0) == 0;
      const bool lineUp = r >= kLineUpFirst && r <= kLineUpLast;
      // The keys it takes come next, as at every wait.
      if (question)
        Say(text.substr(0, kWatchQuestion.size()));
      else if (!lineUp)
        Say(spoken::Line(text));
    }
    if (brief) {
      saidShort_ = true;
    } else {
      SayRows(now, kLineUpFirst, kLineUpLast);
    }
    return;
  }
  if (first == kTodaysMatches) {
    for (const Row& row : now) {
      std::string text = Join(row);
      if (const std::size_t dash = text.find(" - "); dash != std::string::npos && row.size() == 1)
        text.replace(dash, 3, " contra ");
      if (text != kEnterPrompt.view()) Say(spoken::Line(text));
    }
    return;
  }
  SayRows(now, 1, kScreenRows);
}

// A match screen said whole: the kick-off of a watched match, or the final
// screen of one that was not watched.
void Announcer::SayMatchOpening(const Screen& screen, const Rows& now) {
  const MatchView m = ReadMatch(screen);
  const bool ended = Join(now[kMessageRow - 1]).find(kFullTime) != std::string::npos;
  // An unwatched match's result is said short: the score and the scorers.
  const bool full = detail_ == Detail::Full;
  // A match that starts on view is watched: its kick-off opens a relato.
  if (ended)
    Say(full ? m.At(kFullTime, true) : std::string(kFullTime) + ": " + m.Score());
  else
    SayOfMatch(MatchLine::Kind::KickOff, spoken::Minutes(m.minute) + ": " + m.Score());
  // The scorers in the order of their minutes.
  std::vector<std::pair<int, std::string>> scorers;
  for (int r = 2; r <= kScreenRows; ++r) {
    Row other;
    for (const Part& p : now[static_cast<std::size_t>(r - 1)]) {
      if (IsScorer(p.text)) {
        const std::size_t blank = p.text.rfind(' ');
        scorers.emplace_back(Number(blank == std::string::npos ? "" : p.text.substr(blank + 1)),
                             ScorerSaid(p.text, p.column < kScoreDash ? m.home : m.away));
      } else if (r != kShotsRow && r != kMessageRow && p.text != kEnterPrompt.view()) {
        if (r == kPaceRow && p.text.rfind(kPaceWord, 0) == 0) pace_ = Number(p.text.substr(kPaceWord.size()));
        other.push_back(p);
      }
    }
    Say(spoken::Line(Join(other)));
  }
  std::stable_sort(scorers.begin(), scorers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& s : scorers) Say(s.second);
}

// The title: the highlighted words that open the first row that holds
// anything, or that row itself without a running clock; it follows the
// screen (a match's score).
std::string Announcer::TitleOf(const Screen& screen) {
  for (int r = 1; r <= kScreenRows; ++r) {
    const Row parts = PartsOf(screen, r);
    if (parts.empty()) continue;
    // The first part's cells are its columns, one by one.
    const Part& opening = parts.front();
    std::size_t highlighted = 0;
    while (highlighted < opening.text.size() &&
           (opening.text[highlighted] == ' ' ||
            screen.At(opening.column + static_cast<int>(highlighted), r).colour == kTitle))
      ++highlighted;
    Row rest;
    for (const Part& p : parts)
      if (!(r == kClockRow && p.column == 1 && IsClock(p.text))) rest.push_back(p);
    std::string title = highlighted > 0 ? opening.text.substr(0, highlighted) : Join(rest);
    while (!title.empty() && (title.back() == ' ' || title.back() == ':')) title.pop_back();
    return title;
  }
  return {};
}

void Announcer::SayChanged(const Screen& screen, const Rows& now) {
  // A screen that scrolled: its rows are the old ones, some rows up.
  int shift = 0;
  int bestMatches = 0;
  for (int k = 0; k < kScreenRows; ++k) {
    int matches = 0;
    for (int r = 1; r + k <= kScreenRows; ++r) {
      const Row& old = rows_[static_cast<std::size_t>(r + k - 1)];
      if (!old.empty() && old == now[static_cast<std::size_t>(r - 1)]) ++matches;
    }
    if (matches > bestMatches) {
      bestMatches = matches;
      shift = k;
    }
  }
  const Row nothing;
  Rows fresh{};
  for (int r = 1; r <= kScreenRows; ++r) {
    const std::size_t i = static_cast<std::size_t>(r - 1);
    // What is typed into a line is not said character by character.
    if (lineOpen_ && screen.CursorVisible() && r == screen.CursorRow()) continue;
    const Row& row = now[i];
    const Row& old = r + shift <= kScreenRows ? rows_[static_cast<std::size_t>(r + shift - 1)] : nothing;
    if (row == old) continue;
    // A part is new unless the old row had it, in the same column.
    for (const Part& p : row)
      if (std::find(old.begin(), old.end(), p) == old.end() && p.text != kEnterPrompt.view()) fresh[i].push_back(p);
  }
  if (IsMatch(screen)) {
    SayMatchChanges(screen, now, fresh);
    return;
  }
  for (const Row& row : fresh) Say(spoken::Line(Join(row)));
}

// A watched match as it goes: what happened, not the clock.
void Announcer::SayMatchChanges(const Screen& screen, const Rows& now, const Rows& fresh) {
  const MatchView m = ReadMatch(screen);
  std::string goalBy;
  bool halfTime = false;
  bool fullTime = false;
  for (int r = 2; r <= kScreenRows; ++r) {
    Row other;
    for (const Part& p : fresh[static_cast<std::size_t>(r - 1)]) {
      if (r == kMessageRow && EndsWith(p.text, kGoalMark)) {
        goalBy = p.text.substr(0, p.text.size() - kGoalMark.size());
      } else if (r == kMessageRow && p.text == kHalfTime) {
        halfTime = true;
      } else if (r == kMessageRow && p.text == kFullTime) {
        fullTime = true;
      } else if (IsScorer(p.text) || Runs(r, p.text)) {
        // Said with the goal, the pause and the end.
      } else if (r >= kCommentaryFirst && r <= kCommentaryLast) {
        if (!shotOpen_) shotByHome_ = screen.At(p.column, r).colour != kAwayColour;
        shotOpen_ = true;
        if (detail_ == Detail::Full) Say(spoken::Line(p.text));
      } else {
        if (r == kPaceRow && p.text.rfind(kPaceWord, 0) == 0) pace_ = Number(p.text.substr(kPaceWord.size()));
        other.push_back(p);
      }
    }
    Say(spoken::Line(Join(other)));
  }
  bool commentary = false;
  for (int r = kCommentaryFirst; r < kCommentaryLast; ++r)
    for (const Part& p : now[static_cast<std::size_t>(r - 1)]) commentary = commentary || !IsScorer(p.text);
  if (!goalBy.empty()) {
    // The scorer: the last one listed on his club's side.
    const bool home = goalBy == m.home;
    std::string scorer;
    for (int r = 2; r <= kScreenRows; ++r)
      for (const Part& p : now[static_cast<std::size_t>(r - 1)])
        if (IsScorer(p.text) && (p.column < kScoreDash) == home) scorer = p.text;
    SayOfMatch(MatchLine::Kind::Goal, spoken::Goal(scorer.empty() ? "" : ScorerSaid(scorer, goalBy), m.Score()));
    shotOpen_ = false;
  } else if (shotOpen_ && !commentary) {
    // At a faster pace only the goals keep up.
    if (pace_ <= 1) SayOfMatch(MatchLine::Kind::Shot, spoken::Miss(shotByHome_ ? m.home : m.away));
    shotOpen_ = false;
  }
  if (halfTime) SayOfMatch(MatchLine::Kind::HalfTime, m.At(kHalfTime, true));
  if (fullTime) SayOfMatch(MatchLine::Kind::FullTime, m.At(kFullTime, true));
}

std::string Announcer::Take() {
  HoldShownPromotion();
  std::string text;
  text.swap(pending_);
  matchTaken_.swap(matchPending_);
  matchPending_.clear();
  return text;
}

std::string Announcer::Await(const Awaited& awaited) {
  std::string words = AwaitedWords(awaited);
  if (!shownPromotion_.empty()) {
    // The user's own promotions, each said whole.
    SayHeldPromotions();
    for (const Promotion& p : shownPromotion_)
      for (const std::string& line : p.lines) Say(line);
    shownPromotion_.clear();
  }
  if (wholeAsked_) {
    wholeAsked_ = false;
    saidShort_ = false;
    SayRows(rows_, 1, kScreenRows);
  }
  awaited_ = words;
  // The menu said short offers its Enter to say it whole, at a wait that
  // leaves the Enter free.
  if (saidShort_ && Join(rows_[0]) == kMainMenu && !awaited.Takes(key::kEnter)) words = spoken::ChooseOrHear();
  lineOpen_ = awaited.kind == Awaited::Kind::Line;
  if (pending_.empty() && words == lastAwaited_) {
    matchTaken_.clear();
    return "";
  }
  std::string text = Take();
  AppendLine(text, words);
  lastAwaited_ = words;
  last_ = text;
  return text;
}

void Announcer::Pressed(const Awaited& awaited, int key) {
  // A key the screen took moves the game on: what it awaits next is said
  // even when it is the same, and until then nothing is awaited. A key it
  // ignored changes nothing, but asks for a screen said short whole.
  const bool taken = awaited.kind == Awaited::Kind::Line ? key == key::kEnter : awaited.Takes(key);
  if (!taken) {
    if (saidShort_) {
      wholeAsked_ = true;
      lastAwaited_.clear();
    }
    return;
  }
  lineOpen_ = false;
  saidShort_ = false;
  lastAwaited_.clear();
  awaited_.clear();
}

std::vector<Announcer::ShownLine> Announcer::ShownLines() const {
  std::vector<ShownLine> lines;
  for (int r = 1; r <= kScreenRows; ++r) {
    const std::string row = RowWords(screen_, r);
    if (row.empty() || row == kEnterPrompt.view()) continue;
    std::string said = spoken::Line(row);
    if (!said.empty()) lines.push_back({r, std::move(said)});
  }
  return lines;
}

std::string Announcer::WholeScreen() const {
  std::string text;
  for (const ShownLine& line : ShownLines()) AppendLine(text, line.text);
  AppendLine(text, awaited_);
  return text;
}

std::string Announcer::Repeat() const {
  if (awaited_.empty() && IsMatch(screen_)) {
    const MatchView m = ReadMatch(screen_);
    return spoken::Minutes(m.minute) + ": " + m.Score();
  }
  return last_;
}

}  // namespace bolanova
