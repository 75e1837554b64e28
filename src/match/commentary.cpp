#include "match/commentary.hpp"

#include <array>

#include "core/console.hpp"
#include "core/data_files.hpp"
#include "match/commentary_file.hpp"
#include "match/starting_list.hpp"

namespace bolanova {

namespace {
constexpr int kFirstCommentaryRow = 9;
constexpr int kClearedFirstRow = 7;
constexpr int kClearedLastRow = 16;
constexpr Colour kAwayColour = Colour::Yellow;
// Where the commentary says, once a run, that its file held characters the
// game cannot show; the row is cleared with the others.
constexpr int kNoticeRow = kClearedLastRow;
constexpr int kBeforeLine = 20;
constexpr int kAfterLine = 60;
constexpr int kAfterCommentary = 90;
constexpr int kFirstLineTone = 20;
constexpr int kShortTone = 5;
constexpr int kGoalToneLow = 500;
constexpr int kGoalToneHigh = 800;
constexpr int kGoalToneLength = 15;
constexpr int kMissTone = 100;
// A redraw that keeps meeting the shooter's namesakes gives up and names the
// last drawn player.
constexpr int kMaxRedraws = 1000;

enum class Role { Goalkeeper, Defender, Midfielder, Forward, Shooter, ClubName };

struct Placeholder {
  unsigned char ch;
  bool defending;  // D rather than S
  Role role;
  bool notShooter;  // redrawn while the name is the shooter's
  int minForwards;  // with fewer starting forwards a forward is a midfielder
};

constexpr std::array<Placeholder, 11> kPlaceholders = {{
    {'#', false, Role::Goalkeeper, false, 0},
    {'$', false, Role::Defender, false, 0},
    {'%', false, Role::Midfielder, true, 0},
    {'&', false, Role::Forward, true, 2},
    {'*', false, Role::Shooter, false, 0},
    {'+', false, Role::ClubName, false, 0},
    {'/', true, Role::Goalkeeper, false, 0},
    {'(', true, Role::Defender, false, 0},
    {')', true, Role::Midfielder, false, 0},
    {'=', true, Role::Forward, false, 1},
    {0xF9, true, Role::ClubName, false, 0},
}};

const Placeholder* FindPlaceholder(unsigned char ch) {
  for (const Placeholder& p : kPlaceholders)
    if (p.ch == ch) return &p;
  return nullptr;
}

struct Side {
  Team& team;
  StartingList list;
};

class Commentator {
 public:
  Commentator(Game& game, int shooter, Team& shooting, Team& defending)
      : game_(game), shooter_(shooter), s_{shooting, StartingList(shooting)}, d_{defending, StartingList(defending)} {}

  // Writes one line, resolving each placeholder as it comes. Text that
  // would run past row 16 is drawn for but not written, so a line full of
  // long names never scrolls the match screen.
  void WriteCommentaryLine(std::string_view line) {
    for (char c : line) {
      const auto ch = static_cast<unsigned char>(c);
      const Placeholder* p = FindPlaceholder(ch);
      if (p == nullptr)
        Put(std::string_view(&c, 1));
      else
        Put(Resolve(*p));
    }
  }

 private:
  void Put(std::string_view text) {
    for (char c : text) {
      const Screen& screen = game_.screen;
      if (screen.CursorRow() > kClearedLastRow || (screen.CursorRow() == kClearedLastRow && screen.WrapPending()))
        return;
      game_.screen.WriteChar(static_cast<unsigned char>(c));
    }
  }

  std::string_view Resolve(const Placeholder& p) {
    Side& side = p.defending ? d_ : s_;
    StartingList& list = side.list;
    const int d = list.Defenders();
    const int m = list.Midfielders();
    const int a = list.Forwards();
    switch (p.role) {
      case Role::Goalkeeper: return list[1].name;
      case Role::Defender: return list[2 + game_.random.Draw(d)].name;
      case Role::Midfielder: return Draw(list, 2 + d, m, p.notShooter);
      case Role::Forward:
        if (a < p.minForwards) return Draw(list, 2 + d, m, false);
        return Draw(list, 2 + d + m, a, p.notShooter);
      case Role::Shooter: return s_.list[shooter_].name;
      case Role::ClubName: return side.team.name;
    }
    return {};
  }

  // Number first + random(count); with notShooter, drawn again while the
  // name is the shooter's, unless no candidate has another name.
  std::string_view Draw(StartingList& list, int first, int count, bool notShooter) {
    const std::string_view shooterName = s_.list[shooter_].name;
    bool anotherName = false;
    if (notShooter)
      for (int n = first; n < first + count; ++n) anotherName = anotherName || list[n].name.view() != shooterName;
    int drawn = first + game_.random.Draw(count);
    for (int tries = 0; anotherName && list[drawn].name.view() == shooterName && tries < kMaxRedraws; ++tries)
      drawn = first + game_.random.Draw(count);
    return list[drawn].name;
  }

  Game& game_;
  int shooter_;
  Side s_;
  Side d_;
};
}  // namespace

Result<> ShowCommentary(Game& game, bool goal, int shooter, int shootingClub, int defendingClub, bool homeSide) {
  GameState& state = game.state;
  CommentaryLines lines;
  Commentator commentator(game, shooter, state.teams[static_cast<std::size_t>(shootingClub)],
                          state.teams[static_cast<std::size_t>(defendingClub)]);
  bool lacking = false;
  if (Result<> read = ReadCommentary(game, goal, lines, &lacking); !read.ok) return read;
  if (lacking && !game.commentaryLackingTold) {
    game.commentaryLackingTold = true;
    std::string notice = LackingNotice(kCommentaryFileName);
    if (notice.size() >= kScreenColumns) notice.resize(kScreenColumns - 1);
    WriteAt(game, 1, kNoticeRow, notice);
  }
  if (!homeSide) SetForeground(game, kAwayColour);
  game.screen.SetRole(homeSide ? ScreenRole::HomeCommentary : ScreenRole::AwayCommentary);
  for (int l = 1; l <= kCommentaryLines; ++l) {
    WaitHundredths(game, kBeforeLine);
    GotoXY(game, 1, l + kFirstCommentaryRow - 1);
    commentator.WriteCommentaryLine(lines[static_cast<std::size_t>(l - 1)]);
    if (state.soundOn == 1) {
      if (l == 1) PlayTone(game, kFirstLineTone, kShortTone);
      if (l == kCommentaryLines) {
        if (goal)
          PlayTwoTones(game, kGoalToneLow, kGoalToneHigh, kGoalToneLength);
        else
          PlayTone(game, kMissTone, kShortTone);
      }
    }
    WaitHundredths(game, kAfterLine);
  }
  game.screen.SetRole(ScreenRole::Text);
  WaitHundredths(game, kAfterCommentary);
  for (int row = kClearedFirstRow; row <= kClearedLastRow; ++row) {
    GotoXY(game, 1, row);
    ClearToEndOfLine(game);
  }
  SetNormalColour(game);
  return Result<>::Done();
}

}  // namespace bolanova
