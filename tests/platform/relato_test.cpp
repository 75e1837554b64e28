/*
 * Checks when spoken match lines are heard, which are left unsaid and which are kept, against a
 * fake clock counting hundredths of a second. The stub voice returns one sample per hundredth, so
 * a line's text sets its length and start times can be worked out by hand. Lines pass from Hear
 * through the voice to a recording output, and History holds what was decided. The last test feeds
 * the same path from drawn screens, through the announcer and RelatoSink, switching the sound on
 * and off between lines.
 */
#include "platform/relato.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/doubles.hpp"

namespace bolanova {
namespace {

// A voice of 100 samples a second whose lines last what they say: "120"
// is 120 hundredths of speech.
class TimedVoice final : public Voice {
 public:
  int SampleRate() const override { return 100; }
  std::vector<std::int16_t> Say(const std::string& line) override {
    // stoi reads the leading number and drops the rest, so "0 minutos: ..." gives no samples at
    // all, while a line that does not begin with a number throws std::invalid_argument.
    return std::vector<std::int16_t>(static_cast<std::size_t>(std::stoi(line)), 1);
  }
};

// Where each line is heard from, and for how long.
class HeardAt final : public SpeechOutput {
 public:
  void Play(const std::vector<std::int16_t>& samples, int rate, std::int64_t start, std::int64_t now) override {
    EXPECT_EQ(rate, 100);
    EXPECT_GE(start, now);
    heard.push_back({start, static_cast<std::int64_t>(samples.size())});
  }
  struct Heard {
    std::int64_t start;
    std::int64_t length;
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> heard;
};

using Kind = MatchLine::Kind;

struct Told {
  std::int64_t at;  // hundredths
  Kind kind;
  int length;  // hundredths of speech
};

// starts is read at each index of told, so the two need the same length.
struct RelatoCase {
  const char* name;
  bool keepAll;
  std::vector<Told> told;
  // When each line is heard from, in order: -1 for a line left unsaid.
  std::vector<std::int64_t> starts;
};

// A line starts at its own time or 50 hundredths after the last said line ends, whichever is
// later: 0 + 300 + 50 gives 350 for a shot told at 100. An unsaid line takes no time, so in the
// third case the shot told at 250 still gets 650, the start refused to the one at 50.
const RelatoCase kRelatoCases[] = {
    {"lines far apart are each heard as they come",
     false,
     {{0, Kind::KickOff, 150}, {1000, Kind::Shot, 150}, {2000, Kind::Goal, 300}},
     {0, 1000, 2000}},
    {"a line told while another is heard follows it after a breath",
     false,
     {{0, Kind::KickOff, 300}, {100, Kind::Shot, 150}, {200, Kind::HalfTime, 200}},
     {0, 350, 550}},
    {"a shot that would be heard more than 4 seconds late is left unsaid; a goal, half time and the end never are",
     false,
     {{0, Kind::Goal, 600},
      {50, Kind::Shot, 100},        // from 650: 6 s late, unsaid
      {250, Kind::Shot, 100},       // from 650: exactly 4 s late, said
      {260, Kind::Shot, 100},       // from 800: 5.4 s late, unsaid
      {270, Kind::Goal, 200},       // from 800, however late
      {300, Kind::HalfTime, 100},   // from 1050
      {310, Kind::FullTime, 100}},  // from 1200
     {0, -1, 650, -1, 800, 1050, 1200}},
    {"a game that does not wait says every line, one after another",
     true,
     {{0, Kind::KickOff, 600}, {0, Kind::Shot, 600}, {0, Kind::Shot, 600}, {0, Kind::FullTime, 100}},
     {0, 650, 1300, 1950}},
};

class RelatoQueue : public ::testing::TestWithParam<RelatoCase> {};

TEST_P(RelatoQueue, KeepsUpWithTheMatch) {
  const RelatoCase& c = GetParam();
  TimedVoice voice;
  HeardAt out;
  test::FakeClock clock;
  Relato relato(voice, {&out}, clock, c.keepAll);
  relato.SetSoundOn(true);
  std::vector<HeardAt::Heard> expected;
  for (std::size_t i = 0; i < c.told.size(); ++i) {
    // The clock moves before the line is told, because lateness counts from this moment: 650 - 250
    // is 400, just within the limit.
    clock.now = c.told[i].at;
    relato.Hear({c.told[i].kind, std::to_string(c.told[i].length)});
    if (c.starts[i] >= 0) expected.push_back({c.starts[i], c.told[i].length});
  }
  EXPECT_EQ(out.heard, expected);
  ASSERT_EQ(relato.History().size(), c.told.size());
  // An unsaid line stays in the history with start -1, so told and History keep the same indexes.
  for (std::size_t i = 0; i < c.told.size(); ++i) EXPECT_EQ(relato.History()[i].start, c.starts[i]) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(Lines, RelatoQueue, ::testing::ValuesIn(kRelatoCases),
                         [](const ::testing::TestParamInfo<RelatoCase>& param) {
                           // GoogleTest takes only letters, digits and underscores in a parameter
                           // name, so the index stands in for the sentence in name.
                           return "Case" + std::to_string(param.index);
                         });

TEST(Relato, TheSoundKeySilencesItAndItSaysOnlyTheMatch) {
  TimedVoice voice;
  HeardAt out;
  test::FakeClock clock;
  Relato relato(voice, {&out}, clock);
  relato.Hear({Kind::KickOff, "100"});
  EXPECT_TRUE(out.heard.empty()) << "the sound is off until the game says it is on";
  relato.SetSoundOn(true);
  clock.now = 1000;
  relato.Hear({Kind::Goal, "100"});
  relato.SetSoundOn(false);
  clock.now = 2000;
  relato.Hear({Kind::FullTime, "100"});
  EXPECT_EQ(out.heard, (std::vector<HeardAt::Heard>{{1000, 100}}));

  // Through the announcements: the screen reader's lines go on whole, the
  // relato hears the match's lines only.
  class ReaderLines final : public AnnouncementSink {
   public:
    void Announce(const std::string& text, bool, const Announcer&) override { said.push_back(text); }
    std::vector<std::string> said;
  } lines;
  relato.SetSoundOn(true);
  RelatoSink sink(relato, &lines);
  Announcer announcer;
  Screen screen;
  screen.Clear();
  screen.GotoXY(1, 1);
  screen.Write("MENU PRINCIPAL");
  announcer.Present(screen);
  sink.Announce(announcer.Await(Awaited::OneOf("6")), true, announcer);
  announcer.Pressed(Awaited::OneOf("6"), '6');
  // The match screen, as the match draws it: each part with what it is.
  screen.Clear();
  // Clear puts the kind back to Plain, so the kind has to be set after it.
  screen.SetKind(ScreenKind::Match);
  const struct {
    int column;
    const char* text;
    ScreenRole role;
  } parts[] = {{1, "0 min.", ScreenRole::Clock}, {30, "Porto", ScreenRole::HomeClub},
               {38, "0", ScreenRole::HomeGoals}, {40, "-", ScreenRole::Score},
               {42, "0", ScreenRole::AwayGoals}, {44, "Braga", ScreenRole::AwayClub}};
  for (const auto& part : parts) {
    screen.GotoXY(part.column, 1);
    screen.SetRole(part.role);
    screen.Write(part.text);
  }
  screen.SetRole(ScreenRole::Text);
  announcer.Present(screen);
  clock.now = 3000;
  sink.Announce(announcer.Take(), false, announcer);
  EXPECT_EQ(lines.said, (std::vector<std::string>{"MENU PRINCIPAL\ntecla 6", "0 minutos: Porto 0 a 0 Braga"}));
  // The two kept are the goal told at 1000 and the match line at 3000. The kick-off and the full
  // time came with the sound off, and the menu text is left out although the sound was on.
  ASSERT_EQ(relato.History().size(), 2u) << "what is told with the sound off is neither said nor kept";
  EXPECT_EQ(relato.History().back().line.text, "0 minutos: Porto 0 a 0 Braga");
}

}  // namespace
}  // namespace bolanova
