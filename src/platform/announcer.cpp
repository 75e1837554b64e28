#include "platform/announcer.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/cp850.hpp"
#include "platform/keyboard.hpp"
#include "platform/spoken.hpp"

namespace bolanova {

namespace {

// Blanks between two columns of a row: one blank is a space between
// words, two or more part columns.
constexpr int kColumnGap = 2;
// A run of this many of one separator character is a line, not text.
constexpr std::size_t kSeparatorRun = 3;
constexpr std::string_view kSeparators = "-=_*~+#";
// The match's parts that run as it goes on: never said as they run, but
// whole when the match starts, and with each message that stops the clock.
bool Runs(ScreenRole role) {
  return role == ScreenRole::Clock || role == ScreenRole::HomeShots || role == ScreenRole::AwayShots;
}
// The score's parts, said with each goal, the pause and the end.
bool OfScore(ScreenRole role) {
  switch (role) {
    case ScreenRole::HomeClub:
    case ScreenRole::AwayClub:
    case ScreenRole::HomeGoals:
    case ScreenRole::AwayGoals:
    case ScreenRole::Score:
    case ScreenRole::HalfTimeScore: return true;
    default: return false;
  }
}
bool OfMessage(ScreenRole role) {
  return role == ScreenRole::Goal || role == ScreenRole::HalfTime || role == ScreenRole::FullTime;
}
bool IsScorer(ScreenRole role) { return role == ScreenRole::HomeScorer || role == ScreenRole::AwayScorer; }
bool IsCommentary(ScreenRole role) { return role == ScreenRole::HomeCommentary || role == ScreenRole::AwayCommentary; }

bool IsFrame(unsigned char ch) {
  if (ch < ' ') return true;  // control pictures: arrows, bullets, faces
  const char32_t cp = Cp850ToUnicode(ch);
  return cp >= 0x2500 && cp <= 0x25FF;  // box drawing, blocks, shades, squares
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

// The number a field holds: its first digits ("Remates: 3", "18 min."),
// at most nine of them (no number of the game's screens has more; a field
// of any bytes may).
constexpr int kMostDigits = 9;
int NumberIn(std::string_view text) {
  int n = 0;
  std::size_t c = 0;
  while (c < text.size() && !std::isdigit(static_cast<unsigned char>(text[c]))) ++c;
  for (int digits = 0; c < text.size() && std::isdigit(static_cast<unsigned char>(text[c])) && digits < kMostDigits;
       ++c, ++digits)
    n = n * 10 + (text[c] - '0');
  return n;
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

// The cells of a role within a span of a row (a club's name, which may
// hold any byte its file held), as they are said: their words as the row
// says them, one blank apart.
std::string FieldIn(const Screen& screen, ScreenRole role, int row, int column = 1, int length = kScreenColumns) {
  const int first = std::max(column, 1);
  const int end = std::min(column + length, kScreenColumns + 1);
  bool held = false;
  for (int c = first; c < end && !held; ++c) held = screen.RoleAt(c, row) == role;
  if (!held) return {};
  const auto cells = SaidCells(screen, row);
  std::string text;
  for (int c = std::max(column, 1); c < column + length && c <= kScreenColumns; ++c) {
    if (screen.RoleAt(c, row) != role) continue;
    const char ch = static_cast<char>(cells[static_cast<std::size_t>(c - 1)]);
    if (ch != ' ' || (!text.empty() && text.back() != ' ')) text += ch;
  }
  return Trimmed(text);
}

// The same, on the first row that holds the role.
std::string Field(const Screen& screen, ScreenRole role) {
  for (int r = 1; r <= kScreenRows; ++r)
    if (std::string text = FieldIn(screen, role, r); !text.empty()) return text;
  return {};
}

// Whether the screen shows anything of the roles `of` takes.
bool Shows(const Screen& screen, bool (*of)(ScreenRole)) {
  for (int r = 1; r <= kScreenRows; ++r)
    for (int c = 1; c <= kScreenColumns; ++c)
      if (of(screen.RoleAt(c, r)) && screen.At(c, r).ch != ' ') return true;
  return false;
}

// Which roles each row holds, looked at once for the several fields read
// from one screen: Field's rows, without a look at every row for each.
class RolesByRow {
 public:
  explicit RolesByRow(const Screen& screen) : screen_(screen) {
    static_assert(kScreenRoleCount <= 32, "a row's roles are the bits of 32");
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenColumns; ++c)
        rows_[static_cast<std::size_t>(r - 1)] |= std::uint32_t{1} << static_cast<int>(screen.RoleAt(c, r));
  }
  std::string Field(ScreenRole role) const {
    const std::uint32_t bit = std::uint32_t{1} << static_cast<int>(role);
    for (int r = 1; r <= kScreenRows; ++r)
      if ((rows_[static_cast<std::size_t>(r - 1)] & bit) != 0)
        if (std::string text = FieldIn(screen_, role, r); !text.empty()) return text;
    return {};
  }

 private:
  const Screen& screen_;
  std::array<std::uint32_t, kScreenRows> rows_{};
};

MatchView ReadMatch(const Screen& screen) {
  const RolesByRow roles(screen);
  MatchView m;
  m.minute = NumberIn(roles.Field(ScreenRole::Clock));
  m.home = roles.Field(ScreenRole::HomeClub);
  m.away = roles.Field(ScreenRole::AwayClub);
  m.homeGoals = NumberIn(roles.Field(ScreenRole::HomeGoals));
  m.awayGoals = NumberIn(roles.Field(ScreenRole::AwayGoals));
  m.homeShots = NumberIn(roles.Field(ScreenRole::HomeShots));
  m.awayShots = NumberIn(roles.Field(ScreenRole::AwayShots));
  return m;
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

void Announcer::SayRows(const Screen& screen, const Rows& rows, int first, int last) {
  for (int r = first; r <= last; ++r)
    Say(spoken::Line(Join(Unprompted(screen, r, rows[static_cast<std::size_t>(r - 1)]))));
}

ScreenRole Announcer::RoleOf(const Screen& screen, int row, const Part& part) {
  return screen.RoleAt(part.column, row);
}

// A row without the Enter prompt, which what the wait awaits says better.
Announcer::Row Announcer::Unprompted(const Screen& screen, int row, const Row& parts) {
  Row kept;
  for (const Part& p : parts)
    if (RoleOf(screen, row, p) != ScreenRole::Prompt) kept.push_back(p);
  return kept;
}

// A scorer's line ("Rui Abreu 18´") as it is said, with his club; and his
// minute, which orders the scorers.
std::string Announcer::ScorerSaid(const Screen& screen, int row, const Part& part, const std::string& club) {
  const int length = static_cast<int>(part.text.size());
  const std::string name = FieldIn(screen, RoleOf(screen, row, part), row, part.column, length);
  return spoken::Scorer(name, club, ScorerMinuteOf(screen, row, part));
}

int Announcer::ScorerMinuteOf(const Screen& screen, int row, const Part& part) {
  return NumberIn(FieldIn(screen, ScreenRole::ScorerMinute, row, part.column, static_cast<int>(part.text.size())));
}

void Announcer::Present(const Screen& screen) {
  Rows now;
  for (int r = 1; r <= kScreenRows; ++r) now[static_cast<std::size_t>(r - 1)] = PartsOf(screen, r);
  const bool fresh = !seen_ || screen.Clears() != clears_;
  if (detail_ == Detail::Short && screen.Kind() == ScreenKind::Promotion) {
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
    const std::string text = Join(Unprompted(screen, r, now[static_cast<std::size_t>(r - 1)]));
    if (!text.empty()) p.lines.push_back(spoken::Line(text));
  }
  p.club = Field(screen, ScreenRole::PromotedClub);
  p.player = Field(screen, ScreenRole::PromotedPlayer);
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
  const bool brief = detail_ == Detail::Short;
  switch (screen.Kind()) {
    case ScreenKind::Match: SayMatchOpening(screen, now); return;
    case ScreenKind::MainMenu:
      if (brief && menuHeard_) {
        // On a return: the menu, and what its next round line plays.
        Say(TitleOf(screen));
        for (int r = 1; r <= kScreenRows; ++r) {
          const Row& row = now[static_cast<std::size_t>(r - 1)];
          if (!row.empty() && RoleOf(screen, r, row.front()) == ScreenRole::NextRound) Say(spoken::Line(Join(row)));
        }
        saidShort_ = true;
        return;
      }
      menuHeard_ = true;
      break;
    case ScreenKind::Fixture: SayFixture(screen, now); return;
    case ScreenKind::TodaysMatches:
      for (int r = 1; r <= kScreenRows; ++r) {
        const std::string home = FieldIn(screen, ScreenRole::HomeClub, r);
        const std::string away = FieldIn(screen, ScreenRole::AwayClub, r);
        if (!home.empty() && !away.empty())
          Say(spoken::Line(home + " contra " + away));
        else
          Say(spoken::Line(Join(Unprompted(screen, r, now[static_cast<std::size_t>(r - 1)]))));
      }
      return;
    default: break;
  }
  SayRows(screen, now, 1, kScreenRows);
}

// A fixture: its clubs and the question first, the line-ups after (or on
// request).
void Announcer::SayFixture(const Screen& screen, const Rows& now) {
  Say(spoken::NextMatch(Field(screen, ScreenRole::HomeClub), Field(screen, ScreenRole::AwayClub)));
  std::vector<int> lineUps;
  for (int r = 1; r <= kScreenRows; ++r) {
    const Row& row = now[static_cast<std::size_t>(r - 1)];
    if (row.empty()) continue;
    const ScreenRole role = RoleOf(screen, r, row.front());
    if (role == ScreenRole::Title || role == ScreenRole::HomeClub || role == ScreenRole::AwayClub) continue;
    if (role == ScreenRole::Question) {
      // The keys it takes come next, as at every wait.
      Say(FieldIn(screen, ScreenRole::Question, r));
    } else if (role == ScreenRole::LineUp) {
      lineUps.push_back(r);
    } else {
      Say(spoken::Line(Join(row)));
    }
  }
  if (detail_ == Detail::Short) {
    saidShort_ = true;
  } else {
    for (const int r : lineUps) Say(spoken::Line(Join(now[static_cast<std::size_t>(r - 1)])));
  }
}

// A match screen said whole: the kick-off of a watched match, or the final
// screen of one that was not watched.
void Announcer::SayMatchOpening(const Screen& screen, const Rows& now) {
  const MatchView m = ReadMatch(screen);
  const std::string fullTime = Field(screen, ScreenRole::FullTime);
  // An unwatched match's result is said short: the score and the scorers.
  const bool full = detail_ == Detail::Full;
  // A match that starts on view is watched: its kick-off opens a relato.
  if (!fullTime.empty())
    Say(full ? m.At(fullTime, true) : fullTime + ": " + m.Score());
  else
    SayOfMatch(MatchLine::Kind::KickOff, spoken::Minutes(m.minute) + ": " + m.Score());
  // The scorers in the order of their minutes.
  std::vector<std::pair<int, std::string>> scorers;
  for (int r = 1; r <= kScreenRows; ++r) {
    Row other;
    for (const Part& p : now[static_cast<std::size_t>(r - 1)]) {
      const ScreenRole role = RoleOf(screen, r, p);
      if (IsScorer(role)) {
        scorers.emplace_back(ScorerMinuteOf(screen, r, p),
                             ScorerSaid(screen, r, p, role == ScreenRole::HomeScorer ? m.home : m.away));
      } else if (!Runs(role) && !OfScore(role) && !OfMessage(role) && role != ScreenRole::Prompt) {
        if (role == ScreenRole::Pace) pace_ = NumberIn(p.text);
        other.push_back(p);
      }
    }
    Say(spoken::Line(Join(other)));
  }
  std::stable_sort(scorers.begin(), scorers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& s : scorers) Say(s.second);
}

// The title: the title's words that open the first row that holds
// anything, or that row itself without a running clock; it follows the
// screen (a match's score).
std::string Announcer::TitleOf(const Screen& screen) {
  for (int r = 1; r <= kScreenRows; ++r) {
    const Row parts = PartsOf(screen, r);
    if (parts.empty()) continue;
    // The first part's cells are its columns, one by one.
    const Part& opening = parts.front();
    std::size_t titled = 0;
    while (titled < opening.text.size() &&
           (opening.text[titled] == ' ' ||
            screen.RoleAt(opening.column + static_cast<int>(titled), r) == ScreenRole::Title))
      ++titled;
    Row rest;
    for (const Part& p : parts)
      if (RoleOf(screen, r, p) != ScreenRole::Clock) rest.push_back(p);
    std::string title = titled > 0 ? opening.text.substr(0, titled) : Join(rest);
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
    for (const Part& p : Unprompted(screen, r, row))
      if (std::find(old.begin(), old.end(), p) == old.end()) fresh[i].push_back(p);
  }
  if (screen.Kind() == ScreenKind::Match) {
    SayMatchChanges(screen, now, fresh);
    return;
  }
  for (const Row& row : fresh) Say(spoken::Line(Join(row)));
}

// A watched match as it goes: what happened, not the clock.
void Announcer::SayMatchChanges(const Screen& screen, const Rows& now, const Rows& fresh) {
  const MatchView m = ReadMatch(screen);
  std::string goalBy;
  std::string halfTime;
  std::string fullTime;
  for (int r = 1; r <= kScreenRows; ++r) {
    Row other;
    for (const Part& p : fresh[static_cast<std::size_t>(r - 1)]) {
      const ScreenRole role = RoleOf(screen, r, p);
      const int length = static_cast<int>(p.text.size());
      if (role == ScreenRole::Goal) {
        goalBy = FieldIn(screen, role, r, p.column, length);
      } else if (role == ScreenRole::HalfTime) {
        halfTime = FieldIn(screen, role, r, p.column, length);
      } else if (role == ScreenRole::FullTime) {
        fullTime = FieldIn(screen, role, r, p.column, length);
      } else if (IsScorer(role) || role == ScreenRole::ScorerMinute || Runs(role) || OfScore(role)) {
        // Said with the goal, the pause and the end.
      } else if (IsCommentary(role)) {
        if (!shotOpen_) shotByHome_ = role == ScreenRole::HomeCommentary;
        shotOpen_ = true;
        // Only its own cells: a scorer's line it ran over is not its words.
        if (detail_ == Detail::Full) Say(spoken::Line(FieldIn(screen, role, r, p.column, length)));
      } else {
        if (role == ScreenRole::Pace) pace_ = NumberIn(p.text);
        other.push_back(p);
      }
    }
    Say(spoken::Line(Join(other)));
  }
  const bool commentary = Shows(screen, IsCommentary);
  if (!goalBy.empty()) {
    // The scorer: the last one listed on his club's side.
    const ScreenRole side = goalBy == m.home ? ScreenRole::HomeScorer : ScreenRole::AwayScorer;
    std::string scorer;
    for (int r = 1; r <= kScreenRows; ++r)
      for (const Part& p : now[static_cast<std::size_t>(r - 1)])
        if (RoleOf(screen, r, p) == side) scorer = ScorerSaid(screen, r, p, goalBy);
    SayOfMatch(MatchLine::Kind::Goal, spoken::Goal(scorer, m.Score()));
    shotOpen_ = false;
  } else if (shotOpen_ && !commentary) {
    // At a faster pace only the goals keep up.
    if (pace_ <= 1) SayOfMatch(MatchLine::Kind::Shot, spoken::Miss(shotByHome_ ? m.home : m.away));
    shotOpen_ = false;
  }
  if (!halfTime.empty()) SayOfMatch(MatchLine::Kind::HalfTime, m.At(halfTime, true));
  if (!fullTime.empty()) SayOfMatch(MatchLine::Kind::FullTime, m.At(fullTime, true));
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
    SayRows(screen_, rows_, 1, kScreenRows);
  }
  awaited_ = words;
  // The menu said short offers its Enter to say it whole, at a wait that
  // leaves the Enter free.
  if (saidShort_ && screen_.Kind() == ScreenKind::MainMenu && !awaited.Takes(key::kEnter))
    words = spoken::ChooseOrHear();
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
    const std::string row = Join(Unprompted(screen_, r, PartsOf(screen_, r)));
    if (row.empty()) continue;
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
  if (awaited_.empty() && screen_.Kind() == ScreenKind::Match) {
    const MatchView m = ReadMatch(screen_);
    return spoken::Minutes(m.minute) + ": " + m.Score();
  }
  return last_;
}

}  // namespace bolanova
