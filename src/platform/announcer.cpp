#include "platform/announcer.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/cp850.hpp"
#include "platform/keyboard.hpp"

namespace bolanova {

namespace {

// Blanks between two columns of a row: one blank is a space between
// words, two or more part columns.
constexpr int kColumnGap = 2;
// A run of this many of one separator character is a line, not text.
constexpr std::size_t kSeparatorRun = 3;
constexpr std::string_view kSeparators = "-=_*~+#";
// A screen's title is written in the highlight colour (yellow).
constexpr std::uint8_t kTitleColour = 14;
// The match screen: its clock opens row 1 ("12 min.") and runs every game
// minute, and row 5 keeps the shot counts ("Remates: 3"). Neither is said
// as it runs: the screen is said whole when the match starts, and so are
// their rows whenever one of the messages that stop the clock comes.
constexpr int kClockRow = 1;
constexpr std::string_view kClockUnit = " min.";
constexpr int kShotsRow = 5;
constexpr std::string_view kShotsWord = "Remates: ";
constexpr auto kClockStoppedBy = std::to_array<std::string_view>({"Intervalo", "Fim do Jogo"});
// The game's Enter prompt says what the awaited Enter says better.
constexpr auto kEnterPrompt = "ENTER -> continuar"_cp;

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

bool StopsClock(const std::string& text) {
  return std::find(kClockStoppedBy.begin(), kClockStoppedBy.end(), text) != kClockStoppedBy.end();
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
  std::array<unsigned char, kScreenColumns> cells{};
  for (int c = 1; c <= kScreenColumns; ++c) {
    const unsigned char ch = screen.At(c, row).ch;
    cells[static_cast<std::size_t>(c - 1)] = IsFrame(ch) ? ' ' : ch;
  }
  // Runs of one separator character ("-----", "=====") are lines.
  for (std::size_t c = 0; c < cells.size();) {
    std::size_t end = c + 1;
    while (end < cells.size() && cells[end] == cells[c]) ++end;
    if (end - c >= kSeparatorRun && kSeparators.find(static_cast<char>(cells[c])) != std::string_view::npos)
      std::fill(cells.begin() + static_cast<long>(c), cells.begin() + static_cast<long>(end), ' ');
    c = end;
  }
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

void Announcer::Present(const Screen& screen) {
  Rows now;
  for (int r = 1; r <= kScreenRows; ++r) now[static_cast<std::size_t>(r - 1)] = PartsOf(screen, r);
  if (!seen_ || screen.Clears() != clears_)
    SayNew(now);
  else
    SayChanged(screen, now);
  seen_ = true;
  clears_ = screen.Clears();
  title_ = TitleOf(screen);
  rows_ = std::move(now);
  screen_ = screen;
}

void Announcer::SayNew(const Rows& now) {
  for (const Row& row : now) Say(Join(row));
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
            screen.At(opening.column + static_cast<int>(highlighted), r).colour == kTitleColour))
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
  const Row& clock = now[kClockRow - 1];
  const bool match = !clock.empty() && clock.front().column == 1 && IsClock(clock.front().text);
  const Row nothing;
  std::array<Row, kScreenRows> fresh{};
  std::array<bool, kScreenRows> running{};
  bool clockStopped = false;
  for (int r = 1; r <= kScreenRows; ++r) {
    const std::size_t i = static_cast<std::size_t>(r - 1);
    // What is typed into a line is not said character by character.
    if (lineOpen_ && screen.CursorVisible() && r == screen.CursorRow()) continue;
    const Row& row = now[i];
    for (const Part& p : row) running[i] = running[i] || (match && Runs(r, p.text));
    const Row& old = r + shift <= kScreenRows ? rows_[static_cast<std::size_t>(r + shift - 1)] : nothing;
    if (row == old) continue;
    // A part is new unless the old row had it, in the same column.
    for (const Part& p : row)
      if (std::find(old.begin(), old.end(), p) == old.end()) fresh[i].push_back(p);
    for (const Part& p : fresh[i]) clockStopped = clockStopped || StopsClock(p.text);
  }
  for (int r = 1; r <= kScreenRows; ++r) {
    const std::size_t i = static_cast<std::size_t>(r - 1);
    // When the clock stops, its rows are said whole: the minute, the score
    // and the shots of the pause or of the end.
    if (running[i] && clockStopped) {
      Say(Join(now[i]));
      continue;
    }
    Row said;
    for (const Part& p : fresh[i])
      if (!running[i] || !Runs(r, p.text)) said.push_back(p);
    Say(Join(said));
  }
}

std::string Announcer::Take() {
  std::string text;
  text.swap(pending_);
  return text;
}

std::string Announcer::Await(const Awaited& awaited) {
  const std::string words = AwaitedWords(awaited);
  // The Enter prompt as the last line said, not the end of a longer one.
  const std::size_t prompt = pending_.size() - std::min(pending_.size(), kEnterPrompt.size());
  if (awaited.kind == Awaited::Kind::Enter && std::string_view(pending_).substr(prompt) == kEnterPrompt.view() &&
      (prompt == 0 || pending_[prompt - 1] == '\n'))
    pending_.resize(prompt == 0 ? 0 : prompt - 1);
  awaited_ = words;
  lineOpen_ = awaited.kind == Awaited::Kind::Line;
  if (pending_.empty() && words == lastAwaited_) return "";
  std::string text = Take();
  AppendLine(text, words);
  lastAwaited_ = words;
  last_ = text;
  return text;
}

void Announcer::Pressed(const Awaited& awaited, int key) {
  // A key the screen took moves the game on: what it awaits next is said
  // even when it is the same. A key it ignored changes nothing.
  const bool taken = awaited.kind == Awaited::Kind::Line ? key == key::kEnter : awaited.Takes(key);
  if (!taken) return;
  lineOpen_ = false;
  lastAwaited_.clear();
}

std::string Announcer::WholeScreen() const {
  std::string text;
  for (int r = 1; r <= kScreenRows; ++r) AppendLine(text, RowWords(screen_, r));
  AppendLine(text, awaited_);
  return text;
}

}  // namespace bolanova
