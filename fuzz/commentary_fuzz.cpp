// The commentary of one shot against any CommentaryFile, with two clubs
// lined up by any of the ten formations (0 or 1 forward included) and
// players who may share names or carry placeholder characters in theirs.
// After the call: the state is unchanged, rows outside 7..16 are as they
// were, rows 7..16 are blank, the colour is white, the tones are the shot's,
// and what rows 9..13 showed is the chosen block with every placeholder
// replaced by a player the rules allow, in the order of the draws.
//
// Input: flags, the two formations, the shooter, the naming, the clubs, two
// bytes of namesake marks, then the file.
//   flags bit 0: a goal; bit 1: the home club shoots; bit 2: sound on;
//   bit 3: no waits; bit 4: there is no CommentaryFile.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_files.hpp"
#include "lineup/formations.hpp"
#include "match/commentary.hpp"
#include "platform/cp850.hpp"
#include "platform/text_file.hpp"
#include "support/fuzz_game.hpp"

namespace {

using namespace bolanova;
using namespace bolanova::fuzz;

constexpr int kFirstRow = 9;
constexpr int kLastWrittenRow = 16;
constexpr int kClearedFirst = 7;
constexpr int kClearedLast = 16;
constexpr int kHomeColour = 15;
constexpr int kAwayColour = 14;
constexpr std::size_t kBlockLines = 6;
constexpr std::size_t kLineWidth = 80;
constexpr long long kCountCap = 1'000'000'000;  // the reader's documented cap
constexpr long long kBlocksRead = 10'000;       // blocks read: twice the count, up to twice this
constexpr std::size_t kHeadingLines = 4096;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kMaxRedraws = 1000;
// Names made of the placeholder characters themselves, and a carriage return.
constexpr std::string_view kAwkwardName = "#$%&*+/()=\xF9\r";

// A club's Starter players in slot order and the counts of their groups.
struct Lineup {
  std::vector<const Player*> players;  // index 0 is number 1
  int d = 0, m = 0, a = 0;
  explicit Lineup(const Team& team) {
    for (const Player& p : team.players) {
      if (p.status != SelectionStatus::Starter) continue;
      players.push_back(&p);
      d += p.position == 'D';
      m += p.position == 'M';
      a += p.position == 'A';
    }
  }
  std::string_view Name(int number) const {
    FUZZ_CHECK(number >= 1 && number <= static_cast<int>(players.size()));
    return players[static_cast<std::size_t>(number - 1)]->name.view();
  }
};

// Replays the draws of the game in order and checks each against the rule
// of its placeholder.
class Draws {
 public:
  explicit Draws(const std::vector<std::pair<int, int>>& draws) : draws_(draws) {}
  int Next(int n) {
    FUZZ_CHECK(next_ < draws_.size());
    const auto [drawnN, value] = draws_[next_++];
    FUZZ_CHECK(drawnN == n);
    FUZZ_CHECK(n <= 0 ? value == 0 : value >= 0 && value < n);
    return value;
  }
  bool AllUsed() const { return next_ == draws_.size(); }

 private:
  const std::vector<std::pair<int, int>>& draws_;
  std::size_t next_ = 0;
};

std::string_view Pick(const Lineup& l, int first, int count, std::string_view shooter, bool notShooter, Draws& d) {
  bool another = false;
  for (int n = first; notShooter && n < first + count; ++n) another = another || l.Name(n) != shooter;
  std::string_view name = l.Name(first + d.Next(count));
  for (int tries = 0; another && name == shooter && tries < kMaxRedraws; ++tries) name = l.Name(first + d.Next(count));
  return name;
}

std::string Resolve(std::string_view line, const Team& sTeam, const Team& dTeam, const Lineup& s, const Lineup& dl,
                    int shooter, Draws& d) {
  const std::string_view shooterName = s.Name(shooter);
  std::string out;
  for (char c : line) {
    switch (static_cast<unsigned char>(c)) {
      case '#': out += s.Name(1); break;
      case '$': out += s.Name(2 + d.Next(s.d)); break;
      case '%': out += Pick(s, 2 + s.d, s.m, shooterName, true, d); break;
      case '&':
        out +=
            s.a <= 1 ? Pick(s, 2 + s.d, s.m, shooterName, false, d) : Pick(s, 2 + s.d + s.m, s.a, shooterName, true, d);
        break;
      case '*': out += shooterName; break;
      case '+': out += sTeam.name.view(); break;
      case '/': out += dl.Name(1); break;
      case '(': out += dl.Name(2 + d.Next(dl.d)); break;
      case ')': out += dl.Name(2 + dl.d + d.Next(dl.m)); break;
      case '=': out += dl.a == 0 ? dl.Name(2 + dl.d + d.Next(dl.m)) : dl.Name(2 + dl.d + dl.m + d.Next(dl.a)); break;
      case 0xF9: out += dTeam.name.view(); break;
      default: out += c;
    }
  }
  return out;
}

// The count line as documented: blanks, an optional sign, digits; blank or
// missing counts 0, a negative number 0, no digits at all is refused.
bool ParseCount(std::string_view line, long long& n) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  n = 0;
  if (i == line.size()) return true;
  bool negative = line[i] == '-';
  if (line[i] == '-' || line[i] == '+') ++i;
  if (i == line.size() || line[i] < '0' || line[i] > '9') return false;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) n = std::min(n * 10 + (line[i] - '0'), kCountCap);
  if (negative) n = 0;
  return true;
}

void NameClubs(GameState& s, int sClub, int dClub, std::uint8_t naming, std::uint16_t marks) {
  for (int c = 1; c <= kLeagueClubs; ++c) {
    Team& t = s.teams[c];
    t.name = "Clube " + std::to_string(c);
    for (int j = 1; j <= kSquadSize; ++j) {
      Player& p = t.players[j];
      p.name = "Jogador " + std::to_string(c) + "-" + std::to_string(j);
      p.position = PositionOfSlot(j);
      p.age = 15;
      p.strength = static_cast<std::uint8_t>(40 + (c * 7 + j * 13) % 60);
    }
  }
  Team& shooting = s.teams[sClub];
  switch (naming % 4) {
    case 1:  // every player of the shooting club has one name
      for (Player& p : shooting.players) p.name = "Xico";
      break;
    case 2:  // some of them share a name
      for (int j = 1; j <= kSquadSize; ++j)
        if (marks >> (j - 1) & 1) shooting.players[j].name = "Zé"_cp;
      break;
    case 3: {  // long names made of placeholders, long club names
      std::string awkward;
      while (awkward.size() < kPlayerNameLength) awkward += kAwkwardName;
      for (int c : {sClub, dClub}) {
        s.teams[c].name = std::string(kClubNameLength, static_cast<char>('A' + c));
        for (int j = 1; j <= kSquadSize; ++j)
          if (marks >> (j - 1) & 1) s.teams[c].players[j].name = awkward;
      }
      break;
    }
    default: break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::uint8_t flags = in.Byte();
  const int sFormation = 1 + in.Byte() % kFormations;
  const int dFormation = 1 + in.Byte() % kFormations;
  const int shooter = 1 + in.Byte() % 11;
  const std::uint8_t naming = in.Byte();
  const std::uint8_t clubs = in.Byte();
  const std::uint16_t marks = static_cast<std::uint16_t>(in.Byte() | in.Byte() << 8);
  const std::string_view file = in.Rest();

  const int goal = flags & 1;
  const int homeSide = (flags >> 1) & 1;
  const bool soundOn = flags & 4;
  const bool noFile = flags & 16;
  const int sClub = 1 + (clubs & 15) % kLeagueClubs;
  int dClub = 1 + (clubs >> 4) % kLeagueClubs;
  if (dClub == sClub) dClub = sClub % kLeagueClubs + 1;

  Settings settings;
  settings.noWait = flags & 8;
  FuzzGame f(settings);
  f.random.Seed(SeedOf(in.All()));
  GameState& s = f.game.state;
  NameClubs(s, sClub, dClub, naming, marks);
  ApplyFormation(f.game, sClub, sFormation);
  ApplyFormation(f.game, dClub, dFormation);
  s.soundOn = soundOn ? 1 : 0;
  if (!noFile) f.files.Add("comments.bnv", file);
  f.random.draws.clear();

  // A match screen in every row, in green.
  f.screen.SetColour(2);
  for (int r = 1; r <= kScreenRows; ++r) {
    f.screen.GotoXY(1, r);
    f.screen.Write(std::string(r == kScreenRows ? kScreenColumns - 1 : kScreenColumns, static_cast<char>('a' + r)));
  }
  f.screen.SetColour(kHomeColour);
  const Screen before = f.screen;
  const GameState stateBefore = s;

  const Result<> result = ShowCommentary(f.game, goal, shooter, sClub, dClub, homeSide);
  const bool shown = result.ok;
  const std::string& error = result.error.cp850();
  FUZZ_CHECK(s == stateBefore);

  // The file's lines as read: each up to its first 1024 bytes, a UTF-8
  // character cut there dropped.
  std::vector<std::string> lines = SplitLines(std::string(file), ReadLimit{SIZE_MAX, kTextLineBytes, SIZE_MAX});
  DropCutSequences(lines, kTextLineBytes);
  // The heading is ASCII, so it reads alike in either encoding once a byte
  // order mark is set aside; it is looked for in the first 4096 lines.
  std::vector<std::string> heading(lines.begin(), lines.begin() + std::min(lines.size(), kHeadingLines));
  if (!heading.empty() && heading[0].starts_with(kByteOrderMark)) heading[0].erase(0, kByteOrderMark.size());
  std::size_t i = 0;
  while (i < heading.size() && (heading[i].empty() || heading[i][0] == '/')) ++i;
  ++i;
  long long n = 0;
  const bool countOk = i >= heading.size() || ParseCount(heading[i], n);
  if (noFile || !countOk) {
    // Nothing shown, nothing drawn, nothing sounded, and a reason given.
    FUZZ_CHECK(!shown && !error.empty());
    FUZZ_CHECK(error.find("comments.bnv") != std::string::npos);
    FUZZ_CHECK(f.screen == before);
    FUZZ_CHECK(f.random.draws.empty() && f.tone.events.empty());
    return 0;
  }
  FUZZ_CHECK(shown);
  ++i;
  // Only the heading and the blocks the count uses (the first 20,000) are
  // read, and whether they are UTF-8 is judged from them alone: a file in
  // UTF-8 is read in code page 850.
  const long long blocks = std::max(2 * std::min(n, kBlocksRead), 1LL);
  lines.resize(std::min(lines.size(), i + static_cast<std::size_t>(blocks) * kBlockLines));
  const Conversion conversion = ToCodePage850(lines);

  Draws draws(f.random.draws);
  const int count = static_cast<int>(n);
  const int drawn = draws.Next(count);
  const long long k = goal ? 1 + drawn : count + 1LL + drawn;
  const Lineup sl(s.teams[sClub]);
  const Lineup dl(s.teams[dClub]);
  FUZZ_CHECK(sl.players.size() == 11 && dl.players.size() == 11);
  FUZZ_CHECK(sl.a == ShapeOf(sFormation).starters[3] && dl.a == ShapeOf(dFormation).starters[3]);

  // The last screen presented is the whole commentary, before rows 7..16
  // are cleared.
  Screen expected = before;
  // Characters the game cannot show are said once, on the last cleared row.
  if (conversion.lacking) {
    expected.GotoXY(1, kLastWrittenRow);
    expected.Write(LackingNotice("comments.bnv"));
  }
  FUZZ_CHECK(f.game.commentaryLackingTold == conversion.lacking);
  expected.SetColour(homeSide == 0 ? kAwayColour : kHomeColour);
  for (int l = 1; l <= 5; ++l) {
    const std::size_t at = i + static_cast<std::size_t>(k - 1) * kBlockLines + static_cast<std::size_t>(l);
    const std::string line = at < lines.size() ? lines[at].substr(0, kLineWidth) : std::string();
    const std::string text = Resolve(line, s.teams[sClub], s.teams[dClub], sl, dl, shooter, draws);
    expected.GotoXY(1, kFirstRow + l - 1);
    for (char c : text) {
      if (expected.CursorRow() > kLastWrittenRow || (expected.CursorRow() == kLastWrittenRow && expected.WrapPending()))
        break;
      expected.WriteChar(static_cast<unsigned char>(c));
    }
  }
  FUZZ_CHECK(draws.AllUsed());
  FUZZ_CHECK(!f.presenter.shots.empty());
  FUZZ_CHECK(f.presenter.shots.back() == expected || SameCells(f.presenter.shots.back(), expected));
  // Rows above 9 and below 16 are never written while the lines are shown.
  for (const Screen& shot : f.presenter.shots) {
    FUZZ_CHECK(SameCells(shot, before, 1, kFirstRow - 1));
    FUZZ_CHECK(SameCells(shot, before, kLastWrittenRow + 1, kScreenRows));
  }

  FUZZ_CHECK(SameCells(f.screen, before, 1, kClearedFirst - 1));
  FUZZ_CHECK(SameCells(f.screen, before, kClearedLast + 1, kScreenRows));
  FUZZ_CHECK(BlankRows(f.screen, kClearedFirst, kClearedLast));
  FUZZ_CHECK(f.screen.Colour() == 15);

  using enum test::ToneEvent::Kind;
  Notes tones;
  if (soundOn) {
    tones = {{Start, 20}, {Stop, 0}};
    if (goal)
      tones.insert(tones.end(), {{Start, 500}, {Switch, 800}, {Stop, 0}});
    else
      tones.insert(tones.end(), {{Start, 100}, {Stop, 0}});
  }
  FUZZ_CHECK(f.tone.Notes() == tones);
  return 0;
}
