#include "match/match.hpp"

#include <charconv>
#include <string>

#include "core/console.hpp"
#include "core/rules.hpp"
#include "match/commentary.hpp"
#include "match/starting_list.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
constexpr int kShotBase = 70;
constexpr int kAwayHandicap = 5;
constexpr int kShotThreshold = 4;
constexpr int kGoalBase = 80;
constexpr int kGoalThreshold = 6;
constexpr int kAttemptsPerSide = 2;
constexpr int kHalfTimeBase = 45;
constexpr int kFullTimeBase = 90;
constexpr int kExtraMinutes = 5;
// The pass in which half time falls counts as minute 44; the next is 45.
constexpr int kHalfTimeMinute = 44;
constexpr int kOutfieldStarters = 10;
// One past the last starter's number, so it can mark the draw that picked no forward directly.
constexpr int kShooterFallback = 12;
constexpr int kBonusChance = 5;
constexpr int kBonusDraw = 4;
constexpr std::uint16_t kMaxTotalGoals = 65535;

constexpr int kHomeNameEnd = 36;
constexpr int kHomeScoreColumn = 38;
constexpr int kDashColumn = 40;
constexpr int kAwayScoreColumn = 42;
constexpr int kAwayNameColumn = 44;
constexpr int kHalfTimeScoreColumn = 72;
constexpr int kShotsRow = 5;
constexpr int kAwayShotsColumn = 69;
constexpr int kMessageRow = 13;
constexpr int kHomeScorerEnd = 32;
constexpr int kAwayScorerColumn = 44;
constexpr int kLastScorerRow = 23;
constexpr int kFullTimeColumn = 35;
constexpr int kNoticeRow = 9;

constexpr int kWhistle = 1000;
constexpr int kWhistleLength = 20;
constexpr int kHalfTimePause = 2;
constexpr int kGoalPause = 3;
constexpr int kMinutePause = 40;

constexpr unsigned char kMinuteMark = 0xEF;  // ´

// A number as text without touching the heap: the header is redrawn every
// minute.
struct Number {
  // Twelve characters hold any 32-bit int, the longest being -2147483648 with eleven, so the
  // conversion cannot run out of room.
  explicit Number(int n) {
    size = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
  }
  // The view points into this object. A temporary Number passed to a write call lives until that
  // call is over, but a view must not be kept longer.
  operator std::string_view() const { return {digits, size}; }
  char digits[12];
  std::size_t size;
};

// One club's part in the match. The list points into the same team's players, so a change made
// through it lands in the game state.
struct Side {
  Team& team;
  StartingList list;
  int club;
  int startersAverage = 0;   // S
  int forwardsAverage = 0;   // A
  int defendersAverage = 0;  // D
  int shots = 0;
};

void WriteLineAt(Game& game, int column, int row, std::string_view text, ScreenRole role = ScreenRole::Text) {
  GotoXY(game, column, row);
  WriteLineAs(game, role, text);
}

class Match {
 public:
  Match(Game& game, int home, int away, bool watched, bool stopAtEnd)
      : game_(game),
        state_(game.state),
        watched_(watched),
        stopAtEnd_(stopAtEnd),
        home_{state_.teams[static_cast<std::size_t>(home)], StartingList(state_.teams[static_cast<std::size_t>(home)]),
              home},
        away_{state_.teams[static_cast<std::size_t>(away)], StartingList(state_.teams[static_cast<std::size_t>(away)]),
              away} {}

  void Play() {
    // With the extras a watched match takes the pace keys in its waits.
    MatchPacing pacing;
    struct Guard {
      Game& game;
      ~Guard() { game.pacing = nullptr; }
    } guard{game_};
    paced_ = game_.settings.extras && watched_;
    if (paced_) game_.pacing = &pacing;
    KickOff();
    if (paced_) StartPacing(game_);
    for (minute_ = 0;; ++minute_) {
      DrawHeader();
      // Half time comes once: after it the clock restarts at 45 and passes
      // the half-time minute again.
      if (minute_ == halfTime_ && !halfTimePlayed_) HalfTime();
      for (int i = 0; i < kAttemptsPerSide; ++i) {
        Attempt(home_, away_, true);
        Attempt(away_, home_, false);
      }
      if (watched_) WaitHundredths(game_, kMinutePause);
      if (minute_ == fullTime_) break;
    }
    FullTime();
  }

 private:
  void KickOff() {
    ClearScreen(game_);
    SetScreenKind(game_, ScreenKind::Match);
    for (Side* s : {&home_, &away_}) {
      s->shots = 0;
      s->forwardsAverage = s->list.Forwards() != 0 ? s->list.ForwardSum() / s->list.Forwards() : 0;
      s->defendersAverage = s->list.Defenders() != 0 ? s->list.DefenderSum() / s->list.Defenders() : 0;
    }
    halfTime_ = kHalfTimeBase + game_.random.Draw(kExtraMinutes);
    fullTime_ = kFullTimeBase + game_.random.Draw(kExtraMinutes);
    state_.homeScore = 0;
    state_.awayScore = 0;
    for (Side* s : {&home_, &away_}) {
      int sum = 0;
      for (int n = 1; n <= kStarters; ++n) sum += s->list[n].strength;
      s->startersAverage = sum / kStarters;
    }
  }

  void DrawScore() {
    WriteLineAt(game_, kHomeScoreColumn, 1, Number(state_.homeScore), ScreenRole::HomeGoals);
    WriteLineAt(game_, kDashColumn, 1, "-", ScreenRole::Score);
    WriteLineAt(game_, kAwayScoreColumn, 1, Number(state_.awayScore), ScreenRole::AwayGoals);
  }

  void DrawShots() {
    for (const Side* side : {&home_, &away_}) {
      const bool home = side == &home_;
      const ScreenRole role = home ? ScreenRole::HomeShots : ScreenRole::AwayShots;
      GotoXY(game_, home ? 1 : kAwayShotsColumn, kShotsRow);
      WriteAs(game_, role, "Remates: ");
      WriteLineAs(game_, role, Number(side->shots));
    }
  }

  // The header is the same from pass to pass but for the minute: nothing
  // else writes on row 1 (the score is written again at every goal), and
  // the shot counts on row 5 change, or may lie under a scorer line, only
  // after a shot. So the rest is written in the first pass and the counts
  // after a shot: the same screen, for a fraction of the writing.
  void DrawHeader() {
    if (firstPass_) {
      const std::string_view homeName = home_.team.name;
      WriteLineAt(game_, kHomeNameEnd + 1 - static_cast<int>(homeName.size()), 1, homeName, ScreenRole::HomeClub);
      WriteLineAt(game_, kAwayNameColumn, 1, away_.team.name, ScreenRole::AwayClub);
      DrawScore();
    }
    const Number minute(minute_);
    GotoXY(game_, 1, 1);
    WriteAs(game_, ScreenRole::Clock, minute);
    // " min." stays where it was while the minute keeps its width.
    if (firstPass_ || minute.size != minuteWidth_) WriteLineAs(game_, ScreenRole::Clock, " min.");
    minuteWidth_ = minute.size;
    if (firstPass_ || shotTaken_) DrawShots();
    firstPass_ = false;
    shotTaken_ = false;
  }

  void ClearMessageRow() {
    GotoXY(game_, 1, kMessageRow);
    ClearToEndOfLine(game_);
  }

  void HalfTime() {
    WriteLineAt(game_, 1, kMessageRow, "Intervalo", ScreenRole::HalfTime);
    if (watched_ && state_.soundOn == 1) PlayTone(game_, kWhistle, kWhistleLength);
    if (watched_) WaitSeconds(game_, kHalfTimePause);
    halfTimePlayed_ = true;
    minute_ = kHalfTimeMinute;
    GotoXY(game_, kHalfTimeScoreColumn, 1);
    WriteAs(game_, ScreenRole::HalfTimeScore, "Int:");
    WriteAs(game_, ScreenRole::HalfTimeScore, Number(state_.homeScore));
    WriteAs(game_, ScreenRole::HalfTimeScore, "-");
    WriteLineAs(game_, ScreenRole::HalfTimeScore, Number(state_.awayScore));
    ClearMessageRow();
  }

  void Attempt(Side& x, Side& y, bool homeSide) {
    const int base = homeSide ? kShotBase : kShotBase + kAwayHandicap;
    const int range = base + (y.startersAverage + y.defendersAverage) / 2 - (x.startersAverage + x.forwardsAverage) / 2;
    // A range of 0 or less draws 0, a shot.
    if (game_.random.Draw(range) >= kShotThreshold) return;
    ++x.shots;
    shotTaken_ = true;
    const int p = DrawShooter(x.team.forwards);
    Player& shooter = x.list[p];
    const int goalRange = kGoalBase + y.list[1].strength - shooter.strength;
    const bool goal = game_.random.Draw(goalRange) < kGoalThreshold;
    if (!goal) {
      if (watched_) Commentary(false, p, x, y, homeSide);
      return;
    }
    std::uint8_t& score = homeSide ? state_.homeScore : state_.awayScore;
    score = WrapAdd(score, 1);
    if (watched_) Commentary(true, p, x, y, homeSide);
    WriteScorer(shooter, score, homeSide);
    const std::string_view name = x.team.name;
    GotoXY(game_, kDashColumn - (static_cast<int>(name.size()) + 9) / 2, kMessageRow);
    WriteAs(game_, ScreenRole::Goal, name);
    WriteLine(game_, " --> GOLO");
    DrawScore();
    if (watched_) WaitSeconds(game_, kGoalPause);
    ClearMessageRow();
    // A scorer's counts stop at their top instead of wrapping round to 0.
    shooter.seasonGoals = SaturatingAdd(shooter.seasonGoals, 1);
    if (shooter.totalGoals < kMaxTotalGoals) ++shooter.totalGoals;
    int strength = shooter.strength;
    if (game_.random.Draw(kBonusChance) == kBonusDraw) strength += game_.random.Draw(2);
    shooter.strength = static_cast<std::uint8_t>(strength > kMaxStrength ? kMaxStrength : strength);
  }

  // A starting forward directly with chance 1/(f + 1) each, otherwise any
  // outfield starter; the goalkeeper never shoots.
  int DrawShooter(int forwards) {
    const int f = forwards > kOutfieldStarters ? kOutfieldStarters : forwards;
    // With two forwards this gives 10, 11 or 12: the first two are the forwards at the end of the
    // list, and 12 leads to a second draw over 2 to 11. That draw can still name a forward.
    int p = kShooterFallback - f + game_.random.Draw(f + 1);
    if (p == kShooterFallback) p = 2 + game_.random.Draw(kOutfieldStarters);
    return p;
  }

  void WriteScorer(const Player& scorer, int goals, bool homeSide) {
    const int row = goals + 1;
    if (row > kLastScorerRow) return;
    const std::string_view name = scorer.name;
    const int nameColumn = kHomeScorerEnd + 1 - static_cast<int>(name.size());
    GotoXY(game_, homeSide ? (nameColumn < 1 ? 1 : nameColumn) : kAwayScorerColumn, row);
    WriteAs(game_, homeSide ? ScreenRole::HomeScorer : ScreenRole::AwayScorer, name);
    Write(game_, " ");
    WriteAs(game_, ScreenRole::ScorerMinute, Number(minute_));
    const char mark = static_cast<char>(kMinuteMark);
    WriteLineAs(game_, ScreenRole::ScorerMinute, std::string_view(&mark, 1));
  }

  void Commentary(bool goal, int shooter, Side& x, Side& y, bool homeSide) {
    const Result<> shown = ShowCommentary(game_, goal, shooter, x.club, y.club, homeSide);
    if (shown.ok) return;
    if (commentaryNoticeShown_) return;
    commentaryNoticeShown_ = true;
    // Built in two steps: clang 14 crashes on the literal's conversion inside
    // the sum.
    std::string notice("Sem comentários: "_cp);
    notice += shown.error.cp850();
    if (notice.size() >= kScreenColumns) notice.resize(kScreenColumns - 1);
    SetNormalColour(game_);
    WriteLineAt(game_, 1, kNoticeRow, notice);
  }

  void FullTime() {
    WriteLineAt(game_, kFullTimeColumn, kMessageRow, "Fim do Jogo", ScreenRole::FullTime);
    DrawScore();
    DrawShots();
    if (watched_ && state_.soundOn == 1) PlayTone(game_, kWhistle, kWhistleLength);
    if (paced_) {
      game_.pacing = nullptr;
      GotoXY(game_, 1, kPromptRow);
      ClearToEndOfLine(game_);
    }
    // Keys pressed during the match never answer what comes after it.
    if (game_.settings.extras) game_.keyboard.DropTypeahead();
    if (stopAtEnd_) WaitForEnter(game_);
  }

  Game& game_;
  GameState& state_;
  bool watched_;
  bool stopAtEnd_;
  bool paced_ = false;
  Side home_;
  Side away_;
  int halfTime_ = 0;
  int fullTime_ = 0;
  int minute_ = 0;
  bool halfTimePlayed_ = false;
  bool firstPass_ = true;
  bool shotTaken_ = false;
  std::size_t minuteWidth_ = 0;
  bool commentaryNoticeShown_ = false;
};
}  // namespace

void PlayMatch(Game& game, int home, int away, bool watched, bool stopAtEnd) {
  Match(game, home, away, watched, stopAtEnd).Play();
}

}  // namespace bolanova
