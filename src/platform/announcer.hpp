#pragma once
// What a screen-reader user hears: from the succession of presented screens
// and what each key read awaits, the text to say. A new screen (one that was
// cleared) is said whole, row by row; a changed one only for what is new;
// each announcement made at a key read ends with what the game awaits. Lines
// and frames are left out, and every line is said in its spoken form
// (spoken.hpp). A watched match is told as it happens, in no more time than
// it is shown: the minute and the score at kick-off, half time and the end,
// and each shot in one line, a goal with its scorer, his club and the
// score; the commentary itself is said only in full detail, or read from
// the screen. Where the eye skims, the ear gets a summary: a fixture's
// question before its line-ups, the main menu on a return, the other clubs'
// promotions one line a club; a key the screen ignores then says it whole.
// Editions deliver the text: the page to its live region, the terminal's
// line mode as plain lines.
//
// What a part of a screen is (a title, the clock, a scorer, the Enter
// prompt) it reads from the roles the screens give their cells and the kind
// they give the screen (screen_role.hpp), never from where a screen puts
// what.
//
// Every text here is code page 850, lines joined by '\n'.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/awaited.hpp"
#include "platform/screen.hpp"

namespace bolanova {

// A line of a watched match, as a relato says it: the kick-off, each shot
// (a goal with its scorer and the score), half time and the end.
struct MatchLine {
  enum class Kind { KickOff, Shot, Goal, HalfTime, FullTime };
  Kind kind = Kind::Shot;
  std::string text;
  // Said however late it comes: all but a shot that was no goal.
  bool Kept() const { return kind != Kind::Shot; }
  bool operator==(const MatchLine&) const = default;
};

// What the game waits for, in the player's words: "ENTER para continuar",
// "s ou n", "escreva e termine com ENTER", or the keys of a menu.
std::string AwaitedWords(const Awaited& awaited);

class Announcer {
 public:
  // Short: what is said is summed up as above. Full: the match's commentary
  // line by line, the line-ups after the watch question, every promotion
  // and menu whole, for a listener who lets the game wait.
  enum class Detail { Short, Full };
  explicit Announcer(Detail detail = Detail::Short) : detail_(detail) {}

  // A screen as it is presented: what it shows that was not said yet waits
  // for the next Take or Await.
  void Present(const Screen& screen);
  // What was shown since the last announcement, for a screen that runs on
  // without a key (a watched match, said as it goes); "" when nothing.
  std::string Take();
  // The game waits for a key: what is new, then what the game waits for.
  // "" when nothing is new and the wait is the one just announced (a key
  // the screen ignored, a character typed into a line).
  std::string Await(const Awaited& awaited);
  // The key that read returned: one the screen takes (the Enter of a line)
  // moves the game on.
  void Pressed(const Awaited& awaited, int key);

  // The lines of a watched match in the announcement just made (by Take,
  // or by Await), in order; each is also a line of that announcement.
  const std::vector<MatchLine>& MatchLines() const { return matchTaken_; }

  // The last announcement made at a key read, to say again.
  const std::string& Last() const { return last_; }
  // What a key to repeat says: during a match the minute and the score,
  // otherwise the last announcement.
  std::string Repeat() const;
  // The screen on view said whole, as a new screen is, then what is awaited.
  std::string WholeScreen() const;
  // The same, line by line, each with the screen row it comes from; what
  // is awaited is not among them (AwaitedNow).
  struct ShownLine {
    int row = 0;
    std::string text;
    bool operator==(const ShownLine&) const = default;
  };
  std::vector<ShownLine> ShownLines() const;
  // What the key read on view awaits, in the player's words; "" while the
  // game runs on without a key.
  const std::string& AwaitedNow() const { return awaited_; }
  // The screen's title: its highlighted opening words, or its first line.
  const std::string& Title() const { return title_; }

  // A screen's row as it is said: trimmed, frames and separator runs left
  // out, the gaps between its columns cut to two blanks.
  static std::string RowWords(const Screen& screen, int row);

 private:
  struct Part {
    int column = 0;
    std::string text;
    bool operator==(const Part&) const = default;
  };
  using Row = std::vector<Part>;
  using Rows = std::array<Row, kScreenRows>;
  static Row PartsOf(const Screen& screen, int row);
  static std::string Join(const Row& parts);
  static std::string TitleOf(const Screen& screen);
  // What a part is: the role of its first cell.
  static ScreenRole RoleOf(const Screen& screen, int row, const Part& part);
  static Row Unprompted(const Screen& screen, int row, const Row& parts);
  static std::string ScorerSaid(const Screen& screen, int row, const Part& part, const std::string& club);
  static int ScorerMinuteOf(const Screen& screen, int row, const Part& part);
  void SayNew(const Screen& screen, const Rows& now);
  void SayFixture(const Screen& screen, const Rows& now);
  void SayMatchOpening(const Screen& screen, const Rows& now);
  void SayChanged(const Screen& screen, const Rows& now);
  void SayMatchChanges(const Screen& screen, const Rows& now, const Rows& fresh);
  void SayRows(const Screen& screen, const Rows& rows, int first, int last);
  void Say(const std::string& line);
  void SayOfMatch(MatchLine::Kind kind, const std::string& line);
  // A promotion screen: kept until it is known whether it waits for Enter
  // (the user's club, said whole) or goes by (summed up with its club's).
  void SeePromotion(const Screen& screen, const Rows& now);
  void HoldShownPromotion();
  void SayHeldPromotions();

  Detail detail_;
  bool seen_ = false;
  std::uint32_t clears_ = 0;
  Rows rows_{};
  Screen screen_;
  std::string pending_;
  std::vector<MatchLine> matchPending_;
  std::vector<MatchLine> matchTaken_;
  std::string last_;
  std::string title_;
  // What the last key read awaited, and what the last announcement said
  // of it.
  std::string awaited_;
  std::string lastAwaited_;
  // A line is being typed: changes on its row are its echo.
  bool lineOpen_ = false;
  // The screen was said short (a menu on a return, a fixture's question):
  // a key it ignores asks for it whole.
  bool saidShort_ = false;
  bool wholeAsked_ = false;
  bool menuHeard_ = false;
  // A watched match: a shot is being told, by the home (or the away) club;
  // the pace (extras) at which it runs.
  bool shotOpen_ = false;
  bool shotByHome_ = true;
  int pace_ = 1;
  // The promotion on view, not said yet, and the clubs' that went by.
  struct Promotion {
    std::string club;
    std::string player;
    std::vector<std::string> lines;
  };
  std::vector<Promotion> shownPromotion_;
  std::uint32_t promotionClears_ = 0;
  std::string heldClub_;
  std::vector<std::string> heldPlayers_;
};

}  // namespace bolanova
