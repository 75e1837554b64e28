#include "match/commentary.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "core/console.hpp"
#include "lineup/formations.hpp"
#include "match/commentary_file.hpp"
#include "match/match_test_support.hpp"
#include "platform/cp850.hpp"

namespace bolanova {
namespace {

using test::RowOf;
using test::SnapshotGame;
using test::ToneEvent;

constexpr int kShooting = 1;
constexpr int kDefending = 2;
// A formation's number, not its shape: 2 is 4-4-2, 8 is 5-4-1 and 10 is 5-5-0.
constexpr int k442 = 2;
constexpr int k541 = 8;
constexpr int k550 = 10;

// A CommentaryFile of n goal and n miss blocks; line l of block k reads
// "Bk Ll".
std::vector<std::string> NumberedFile(int n, std::vector<std::string> head = {"/ relato", "", "/ mais", "Relato"}) {
  // The default head puts comment lines starting with '/' and a blank line before the title, all
  // of which the reader must pass over to find the count.
  std::vector<std::string> lines = std::move(head);
  // The leading blanks and the word after the number are part of the test: the count must be read
  // from the number alone.
  lines.push_back("  " + std::to_string(n) + " blocos");
  // The count covers goals only, and as many misses follow, so the file holds twice that number of
  // blocks. A block is a heading and five lines.
  for (int k = 1; k <= 2 * n; ++k) {
    lines.push_back("Bloco " + std::to_string(k));
    for (int l = 1; l <= 5; ++l) lines.push_back("B" + std::to_string(k) + " L" + std::to_string(l));
  }
  return lines;
}

// One goal block whose five lines are given.
std::vector<std::string> OneBlock(const std::vector<std::string>& five) {
  // The draw of the block always has the range 1 here, so a test scripts Expect(1, 0) for it
  // before the draws of the placeholders.
  std::vector<std::string> lines = {"Relato", "1", "Golo"};
  for (const auto& l : five) lines.push_back(l);
  // Fills the block up to five lines. Without this the heading "Falhado" and the miss lines would
  // be told as part of the goal.
  for (std::size_t i = five.size(); i < 5; ++i) lines.push_back("");
  lines.insert(lines.end(), {"Falhado", "m1", "m2", "m3", "m4", "m5"});
  return lines;
}

struct CommentaryFixture {
  explicit CommentaryFixture(int shootingFormation = k442, int defendingFormation = k550) {
    g.game.settings.noWait = true;
    ApplyFormation(g.game, kShooting, shootingFormation);
    ApplyFormation(g.game, kDefending, defendingFormation);
    SetNormalColour(g.game);
  }
  bool Show(int goal, int shooter = 10, int homeSide = 1) {
    const Result<> shown = ShowCommentary(g.game, goal, shooter, kShooting, kDefending, homeSide);
    error = shown.error;
    return shown.ok;
  }
  // The screen as it stood at the last pause, with all five lines shown.
  const Screen& Told() const { return g.snaps.shots.back(); }
  std::string ToldRow(int row) const { return RowOf(Told(), row); }
  SnapshotGame g;
  Cp850String error;
};

// ---------------------------------------------------------------------------
// The file and the choice of block.

struct BlockCase {
  const char* name;
  int goal;
  int draw;  // random(3)
  // With N goal blocks a goal tells block draw + 1 and a miss block N + draw + 1. For N = 3 and
  // draw 2 that is 3 or 6.
  int block;
};

class BlockChoiceTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockChoiceTest, GoalsFromTheFirstHalfMissesFromTheSecond) {
  const BlockCase& c = GetParam();
  CommentaryFixture f;
  f.g.t.files.AddLines("comments.bnv", NumberedFile(3));
  // Scripts both the range that must be asked for and the value returned.
  f.g.t.random.Expect(3, c.draw);
  ASSERT_TRUE(f.Show(c.goal));
  for (int l = 1; l <= 5; ++l)
    EXPECT_EQ(f.ToldRow(l + 8), "B" + std::to_string(c.block) + " L" + std::to_string(l)) << "line " << l;
  // Proves that the draw was really made and the block not chosen some other way.
  EXPECT_EQ(f.g.t.random.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockChoiceTest,
                         ::testing::Values(BlockCase{"GoalFirst", 1, 0, 1}, BlockCase{"GoalLast", 1, 2, 3},
                                           BlockCase{"MissFirst", 0, 0, 4}, BlockCase{"MissLast", 0, 2, 6}),
                         [](const auto& c) { return std::string(c.param.name); });

// The file is read once, and again only when it changes: a matchday's shots
// cost one read, and a file with megabytes after its blocks costs no more
// than the blocks.
TEST(ShowCommentary, TheFileIsReadOnceUntilItChanges) {
  CommentaryFixture f;
  std::string file;
  for (const std::string& l : NumberedFile(3)) file += l + "\r\n";
  // Eight megabytes after the last block. They make a reader that loads the whole file exceed the
  // byte limit checked below.
  f.g.t.files.Add("comments.bnv", file + std::string(8 << 20, 'x'));
  for (int shot = 0; shot < 3; ++shot) {
    // The draws 0, 1 and 2 tell blocks 1, 2 and 3, so the text kept from the first read must hold
    // them all.
    f.g.t.random.Expect(3, shot);
    ASSERT_TRUE(f.Show(1)) << f.error;
    EXPECT_EQ(f.ToldRow(9), "B" + std::to_string(shot + 1) + " L1");
  }
  EXPECT_EQ(f.g.t.files.reads, 1);
  EXPECT_LE(f.g.t.files.bytesRead, 65536u);

  // Edited between two shots: the next shot tells the new text.
  f.g.t.files.AddLines("comments.bnv", NumberedFile(1, {"Relato novo"}));
  // The new file has one goal block, so the range drops from 3 to 1. A count remembered from the
  // old file would ask for the wrong range.
  f.g.t.random.Expect(1, 0);
  ASSERT_TRUE(f.Show(1)) << f.error;
  EXPECT_EQ(f.ToldRow(9), "B1 L1");
  EXPECT_EQ(f.g.t.files.reads, 2);
}

// A count larger than the first read holds: the second read takes the
// blocks the count uses, and a block past the file's end is empty.
TEST(ShowCommentary, ALongFileIsReadAsFarAsItsCount) {
  CommentaryFixture f;
  f.g.t.files.AddLines("comments.bnv", NumberedFile(800));
  // A miss with the highest draw reaches block 800 + 799 + 1 = 1600, the very last one in the
  // file.
  f.g.t.random.Expect(800, 799);
  ASSERT_TRUE(f.Show(0)) << f.error;
  EXPECT_EQ(f.ToldRow(9), "B1600 L1");
  EXPECT_EQ(f.g.t.files.reads, 2);
}

struct CountCase {
  const char* name;
  std::vector<std::string> lines;
  int goal;
  // The range expected in the draw. It equals the count, also when that is 0, and the draw then
  // returns 0.
  int drawRange;
  std::string firstRow;  // row 9 as told
};

class CountTest : public ::testing::TestWithParam<CountCase> {};

// `comments` comment lines, then the title.
std::vector<std::string> CommentedHead(std::size_t comments, std::size_t width = 6) {
  std::vector<std::string> head(comments, "/ nota" + std::string(width > 6 ? width - 6 : 0, '.'));
  head.push_back("Relato");
  return head;
}

TEST_P(CountTest, TellsTheBlockItReaches) {
  const CountCase& c = GetParam();
  CommentaryFixture f;
  f.g.t.files.AddLines("comments.bnv", c.lines);
  f.g.t.random.Expect(c.drawRange, 0);
  ASSERT_TRUE(f.Show(c.goal)) << f.error;
  EXPECT_EQ(f.ToldRow(9), c.firstRow);
  EXPECT_EQ(f.g.t.random.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountTest,
    ::testing::Values(
        CountCase{"TitleOnTheFirstLine", NumberedFile(2, {"Relato"}), 1, 2, "B1 L1"},
        CountCase{"NoBlocksGoalUsesBlockOne", {"Relato", "0", "Bloco", "Unico L1"}, 1, 0, "Unico L1"},
        CountCase{"NoBlocksMissUsesBlockOne", {"Relato", "0", "Bloco", "Unico L1"}, 0, 0, "Unico L1"},
        CountCase{"NegativeCountIsZero", {"Relato", " -4", "Bloco", "Unico L1"}, 0, 0, "Unico L1"},
        CountCase{"BlankCountIsZero", {"Relato", "   ", "Bloco", "Unico L1"}, 1, 0, "Unico L1"},
        CountCase{"MissingCountIsZero", {"/ so comentarios", "Relato"}, 1, 0, ""},
        // N = 3 but the file stops inside the first block: a miss reaches
        // block 4, past the end, and tells five empty lines.
        CountCase{"FileEndsBeforeTheBlock", {"Relato", "3", "Bloco 1", "B1 L1"}, 0, 3, ""},
        // The heading is looked for in the first 4096 lines: a count line
        // after them is not read, and counts 0.
        CountCase{"CountOnTheLastLineLookedAt", NumberedFile(2, CommentedHead(4094)), 1, 2, "B1 L1"},
        CountCase{"CountPastTheLinesLookedAtIsZero", NumberedFile(2, CommentedHead(4095)), 1, 0, "B1 L1"},
        // Comment lines longer than a line is read: their bytes use up the
        // first read before its lines, which is no end of the file.
        CountCase{"CountAfterLongCommentLines", NumberedFile(2, CommentedHead(100, 3000)), 1, 2, "B1 L1"},
        CountCase{"HugeCountStaysInRange", {"Relato", "99999999999999999999", "Bloco", "L1"}, 1, 1000000000, "L1"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(ShowCommentary, CountThatIsNoNumberIsReported) {
  CommentaryFixture f;
  // Text where the number belongs is an error, unlike a blank or absent count, which is taken as
  // 0.
  f.g.t.files.AddLines("comments.bnv", {"Relato", "tres", "Bloco", "L1"});
  EXPECT_FALSE(f.Show(1));
  EXPECT_EQ(f.error, "comments.bnv: a contagem não é um número"_cp);
  // The file is judged before anything is drawn or shown, so a failed call leaves the random
  // sequence and the screen alone.
  EXPECT_TRUE(f.g.t.random.draws.empty());
  EXPECT_TRUE(f.g.snaps.shots.empty());
}

TEST(ShowCommentary, MissingOrUnreadableFileShowsNothing) {
  {
    CommentaryFixture f;
    f.g.t.screen.GotoXY(1, 9);
    // Text on the first commentary row. It must survive, because a failed call neither writes nor
    // clears.
    f.g.t.screen.Write("antes");
    EXPECT_FALSE(f.Show(1));
    EXPECT_EQ(f.error, "comments.bnv: ficheiro ou directório inexistente"_cp);
    EXPECT_EQ(f.g.Row(9), "antes");
    EXPECT_TRUE(f.g.t.random.draws.empty());
    EXPECT_TRUE(f.g.t.tone.events.empty());
    EXPECT_EQ(f.g.t.screen.Colour(), 15);
  }
  {
    CommentaryFixture f;
    f.g.t.files.AddLines("comments.bnv", NumberedFile(1));
    // The file exists but reading it fails, which gives a message different from that of a missing
    // file.
    f.g.t.files.failReads["comments.bnv"] = EIO;
    // Uses the away side, whose text would be yellow, to check that the colour is white after a
    // failure too.
    EXPECT_FALSE(f.Show(0, 10, 0));
    EXPECT_EQ(f.error, "comments.bnv: erro de entrada/saída"_cp);
    EXPECT_EQ(f.g.t.screen.Colour(), 15);
  }
}

TEST(ShowCommentary, FileIsFoundInTheGameDataDirectory) {
  CommentaryFixture f;
  f.g.game.settings.dataDir = "/usr/share/bolanova";
  // The file exists only under the data directory, while the message and the other tests use the
  // bare name.
  f.g.t.files.AddLines("/usr/share/bolanova/comments.bnv", NumberedFile(1));
  f.g.t.random.Expect(1, 0);
  ASSERT_TRUE(f.Show(1)) << f.error;
  EXPECT_EQ(f.ToldRow(9), "B1 L1");
}

TEST(ShowCommentary, FileIsReadAnewForEveryShot) {
  CommentaryFixture f;
  f.g.t.files.AddLines("comments.bnv", OneBlock({"primeira versao"}));
  f.g.t.random.Expect(1, 0).Expect(1, 0);
  ASSERT_TRUE(f.Show(1));
  EXPECT_EQ(f.ToldRow(9), "primeira versao");
  // Replacing the file is enough for the next shot to tell the new text; no call is needed to
  // discard the old one.
  f.g.t.files.AddLines("comments.bnv", OneBlock({"segunda versao"}));
  ASSERT_TRUE(f.Show(1));
  EXPECT_EQ(f.ToldRow(9), "segunda versao");
}

TEST(ShowCommentary, OnlyTheFirst80CharactersOfALineAreUsed) {
  CommentaryFixture f;
  // The 20 characters beyond the limit are dropped, not wrapped: row 10 must hold the second line.
  f.g.t.files.AddLines("comments.bnv", OneBlock({std::string(80, 'x') + std::string(20, 'y'), "segunda"}));
  f.g.t.random.Expect(1, 0);
  ASSERT_TRUE(f.Show(1));
  EXPECT_EQ(f.ToldRow(9), std::string(80, 'x'));
  EXPECT_EQ(f.ToldRow(10), "segunda");
}

// A CommentaryFile written in UTF-8: its placeholder "¨" and its accents
// read as code page 850, and 80 characters are 80 letters, not bytes.
TEST(ShowCommentary, AFileInUtf8IsReadAsCodePage850) {
  CommentaryFixture f;
  // The second line has 79 x, an é of two bytes and a z, that is 81 letters in 82 bytes. The cut
  // after 80 letters keeps the é whole and drops the z; a cut after 80 bytes would split the é.
  std::string file = "Relato\n1\nGolo\nGolo do \xC2\xA8!\n" + std::string(79, 'x') + "\xC3\xA9z\n\n\n\nF\n";
  f.g.t.files.Add("comments.bnv", file);
  f.g.t.random.Expect(1, 0);
  ASSERT_TRUE(f.Show(1)) << f.error;
  // The placeholder ¨ takes two bytes in UTF-8 and must still be recognised as the defending
  // club's name.
  EXPECT_EQ(f.ToldRow(9), "Golo do " + Cp850ToUtf8(f.g.game.state.teams[kDefending].name.view()) + "!");
  EXPECT_EQ(f.ToldRow(10), std::string(79, 'x') + "é");
  EXPECT_EQ(f.ToldRow(11), "");
  EXPECT_EQ(f.ToldRow(16), "") << "nothing to tell";
}

// Characters code page 850 lacks show as '?'; the first commentary of the
// run says which file held them, on row 16 while the lines are shown, and
// the later ones say nothing more.
TEST(ShowCommentary, CharactersCodePage850LacksAreSaidOnce) {
  CommentaryFixture f;
  // The three bytes are the euro sign, which code page 850 does not have. It becomes a single '?'.
  f.g.t.files.Add("comments.bnv", "Relato\n1\nGolo\nGolo \xE2\x82\xAC\nb\nc\nd\ne\nF\n");
  f.g.t.random.Expect(1, 0).Expect(1, 0);
  ASSERT_TRUE(f.Show(1)) << f.error;
  EXPECT_EQ(f.ToldRow(9), "Golo ?");
  EXPECT_EQ(f.ToldRow(16), "comments.bnv: caracteres fora do código 850 trocados por ?");
  // Row 16 belongs to the rows 7 to 16 that are cleared at the end, so the notice needs no
  // clearing of its own.
  EXPECT_EQ(f.g.Row(16), "") << "cleared with the commentary";
  ASSERT_TRUE(f.Show(1));
  EXPECT_EQ(f.ToldRow(9), "Golo ?");
  EXPECT_EQ(f.ToldRow(16), "");
}

// Whether the file is UTF-8 is judged from the lines the game reads, its
// heading and the blocks its count uses: what follows the last block (notes,
// another editor's lines) changes neither the letters shown nor the notice.
struct JudgedCase {
  const char* name;
  std::string lastLine;  // of the last block
  std::string after;     // the lines after it
  std::string row9;
  std::string row16;
};

class JudgedFromTheBlocksTest : public ::testing::TestWithParam<JudgedCase> {};

TEST_P(JudgedFromTheBlocksTest, ByTheLinesRead) {
  const JudgedCase& c = GetParam();
  CommentaryFixture f;
  f.g.t.files.Add("comments.bnv",
                  "Relato\n1\nGolo\nGol\xC3\xA9\n\n\n\n\nFalhado\nm1\nm2\nm3\nm4\n" + c.lastLine + "\n" + c.after);
  f.g.t.random.Expect(1, 0);
  ASSERT_TRUE(f.Show(1)) << f.error;
  EXPECT_EQ(f.ToldRow(9), c.row9);
  EXPECT_EQ(f.ToldRow(16), c.row16);
}

const std::string kLackingNotice = "comments.bnv: caracteres fora do código 850 trocados por ?";

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgedFromTheBlocksTest,
    ::testing::Values(JudgedCase{"ABrokenByteAfterTheBlocks", "m5", "notas \xFF\n", "Golé", ""},
                      JudgedCase{"ALackingCharacterAfterTheBlocks", "m5", "notas \xE2\x82\xAC\n", "Golé", ""},
                      JudgedCase{"ABrokenByteFarAfterTheBlocks", "m5", std::string(100, '\n') + "\xFF\n", "Golé", ""},
                      JudgedCase{"ABrokenByteInTheLastBlock", "m5 \xFF", "", "Gol├®", ""},
                      JudgedCase{"ALackingCharacterInTheLastBlock", "m5 \xE2\x82\xAC", "", "Golé", kLackingNotice}),
    [](const auto& c) { return std::string(c.param.name); });

// ---------------------------------------------------------------------------
// Placeholders. The shooting club plays 4-4-2 (list 1, 3-6, 8-11, 13-14)
// unless said otherwise, the defending club 5-5-0 (list 1, 3-7, 8-12).

struct PlaceholderCase {
  const char* name;
  std::string line;
  int shooter;
  // Range and value of each draw after the one for the block, in the order the placeholders stand
  // in the line.
  std::vector<std::pair<int, int>> draws;
  std::string shown;
  int shootingFormation = k442;
  int defendingFormation = k550;
};

class PlaceholderTest : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(PlaceholderTest, NamesThePlayer) {
  const PlaceholderCase& c = GetParam();
  CommentaryFixture f(c.shootingFormation, c.defendingFormation);
  f.g.t.files.AddLines("comments.bnv", OneBlock({c.line}));
  f.g.t.random.Expect(1, 0);
  // Queued behind the block's draw, because the block is chosen before its placeholders are
  // replaced.
  for (auto [n, v] : c.draws) f.g.t.random.Expect(n, v);
  ASSERT_TRUE(f.Show(1, c.shooter));
  EXPECT_EQ(f.ToldRow(9), c.shown);
  EXPECT_EQ(f.g.t.random.Remaining(), 0u);
  // A repeated draw counts as well, so a case with a redraw must list both. The added 1 is the
  // block's draw.
  EXPECT_EQ(f.g.t.random.draws.size(), 1 + c.draws.size()) << "no draw beyond those scripted";
}

// A draw picks an entry of the group's starters. MidfielderRedrawnOffTheShooter: shooter 6 of the
// 4-4-2 list is slot 8, the midfielders are 8 to 11, so draw 0 hits the shooter himself and is
// repeated, and draw 3 gives slot 11. With a single forward there is nobody else to name, so '&'
// turns to the midfielders and accepts the shooter as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceholderTest,
    ::testing::Values(
        PlaceholderCase{"OwnGoalkeeper", "# repoe", 10, {}, "Jogador 1-1 repoe"},
        PlaceholderCase{"OwnDefender", "$", 10, {{4, 2}}, "Jogador 1-5"},
        PlaceholderCase{"TwoDefendersDrawnApart", "$ e $", 10, {{4, 0}, {4, 0}}, "Jogador 1-3 e Jogador 1-3"},
        PlaceholderCase{"MidfielderRedrawnOffTheShooter", "%", 6, {{4, 0}, {4, 3}}, "Jogador 1-11"},
        PlaceholderCase{"MidfielderWhenAForwardShoots", "%", 10, {{4, 0}}, "Jogador 1-8"},
        PlaceholderCase{"ForwardRedrawnOffTheShooter", "&", 10, {{2, 0}, {2, 1}}, "Jogador 1-14"},
        PlaceholderCase{"ForwardOtherThanTheShooter", "&", 11, {{2, 0}}, "Jogador 1-13"},
        // 5-4-1: list 1, 3-7, 8-11, 13. One forward: a midfielder, maybe
        // the shooter himself.
        PlaceholderCase{"OneForwardGivesAMidfielderEvenTheShooter", "&", 7, {{4, 0}}, "Jogador 1-8", k541},
        PlaceholderCase{"Shooter", "remata *!", 7, {}, "remata Jogador 1-9!"},
        PlaceholderCase{"OwnClub", "golo do +", 10, {}, "golo do Clube 1"},
        PlaceholderCase{"OtherGoalkeeper", "/", 10, {}, "Jogador 2-1"},
        PlaceholderCase{"OtherDefender", "(", 10, {{5, 4}}, "Jogador 2-7"},
        PlaceholderCase{"OtherMidfielder", ")", 10, {{5, 0}}, "Jogador 2-8"},
        PlaceholderCase{"OtherWithoutForwardsGivesAMidfielder", "=", 10, {{5, 1}}, "Jogador 2-9"},
        PlaceholderCase{"OtherForward", "=", 10, {{2, 1}}, "Jogador 2-14", k442, k442},
        PlaceholderCase{"OtherClub", "contra o ¨", 10, {}, "contra o Clube 2"},
        PlaceholderCase{"DrawsInTheOrderOfTheLine",
                        "( tira a * e passa a $",
                        10,
                        {{5, 0}, {4, 1}},
                        "Jogador 2-3 tira a Jogador 1-13 e passa a Jogador 1-4"}),
    [](const auto& c) { return std::string(c.param.name); });

// If all candidates bear the shooter's name, drawing again until another name comes up would never
// end.
TEST(ShowCommentary, NamesakesOfTheShooterNeverHang) {
  struct Case {
    const char* line;
    int shooter;
    std::vector<int> slots;  // given the shooter's name
    int drawRange;
  };
  for (const Case& c : {Case{"%", 6, {8, 9, 10, 11}, 4}, Case{"&", 10, {13, 14}, 2}}) {
    CommentaryFixture f;
    for (int slot : c.slots) f.g.game.state.teams[kShooting].players[slot].name = Utf8ToCp850("Zé");
    f.g.t.files.AddLines("comments.bnv", OneBlock({c.line}));
    // No draw is scripted here, so the number of draws made is counted instead.
    ASSERT_TRUE(f.Show(1, c.shooter));
    EXPECT_EQ(f.ToldRow(9), "Zé") << c.line;
    int draws = 0;
    // The block's draw has range 1 and is not counted. Exactly one draw with the group's range
    // shows that no redraw was tried.
    for (auto [n, v] : f.g.t.random.draws) draws += n == c.drawRange;
    EXPECT_EQ(draws, 1) << c.line;
  }
}

// Names are compared, not slots. The shooter is slot 8, and slots 9 and 10 share his name, so slot
// 11 is the only one left; twenty seeds vary how many draws it takes to reach him.
TEST(ShowCommentary, NamesakesAreSkippedWhileAnotherNameIsLeft) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    CommentaryFixture f;
    f.g.t.random.Seed(seed);
    for (int slot : {8, 9, 10}) f.g.game.state.teams[kShooting].players[slot].name = Utf8ToCp850("Zé");
    f.g.t.files.AddLines("comments.bnv", OneBlock({"%"}));
    ASSERT_TRUE(f.Show(1, 6));
    EXPECT_EQ(f.ToldRow(9), "Jogador 1-11") << seed;
  }
}

// Long names wrap as they come, but never below row 16, where the
// commentary's own clearing ends: the match screen never scrolls.
TEST(ShowCommentary, LongNamesWrapWithinTheCommentaryRows) {
  CommentaryFixture f;
  // Slot 13 is the shooter, number 10 in the list. Thirty times his 40 letters make 1200
  // characters, or 15 rows of 80, but from row 13 only four rows are available.
  f.g.game.state.teams[kShooting].players[13].name = std::string(40, 'N');
  f.g.t.screen.GotoXY(1, 1);
  f.g.t.screen.Write("cabecalho");
  f.g.t.screen.GotoXY(1, 17);
  f.g.t.screen.Write("linha 17");
  f.g.t.files.AddLines("comments.bnv", OneBlock({"", "", "", "", std::string(30, '*')}));
  f.g.t.random.Expect(1, 0);
  ASSERT_TRUE(f.Show(1, 10));
  EXPECT_EQ(f.ToldRow(13), std::string(80, 'N'));
  EXPECT_EQ(f.ToldRow(16), std::string(80, 'N'));
  EXPECT_EQ(f.ToldRow(17), "linha 17");
  EXPECT_EQ(f.g.Row(1), "cabecalho");
  EXPECT_EQ(f.g.Row(17), "linha 17");
}

// ---------------------------------------------------------------------------
// Pace, colour and sound.

TEST(ShowCommentary, LinesComeOneByOneThenRows7To16AreCleared) {
  CommentaryFixture f;
  // Marks rows 6 and 17 too, the neighbours on either side of the cleared area.
  for (int row = 6; row <= 17; ++row) {
    f.g.t.screen.GotoXY(1, row);
    f.g.t.screen.Write("marca " + std::to_string(row));
  }
  f.g.t.files.AddLines("comments.bnv", NumberedFile(1));
  f.g.t.random.Expect(1, 0);
  ASSERT_TRUE(f.Show(1));
  // A pause before each line, one after it, and one at the end.
  const auto& shots = f.g.snaps.shots;
  // Two snapshots for each of the five lines and a final one: 5 * 2 + 1. Line l has its snapshots
  // at 2l - 2 and 2l - 1.
  ASSERT_EQ(shots.size(), 11u);
  for (int l = 1; l <= 5; ++l) {
    const Screen& before = shots[static_cast<std::size_t>(2 * l - 2)];
    const Screen& after = shots[static_cast<std::size_t>(2 * l - 1)];
    EXPECT_EQ(RowOf(before, 8 + l), "marca " + std::to_string(8 + l)) << "line " << l;
    // A line is written over what stood there, without clearing the rest.
    EXPECT_EQ(RowOf(after, 8 + l), "B1 L" + std::to_string(l) + " " + std::to_string(8 + l)) << "line " << l;
  }
  EXPECT_EQ(f.g.Row(6), "marca 6");
  for (int row = 7; row <= 16; ++row) EXPECT_EQ(f.g.Row(row), "") << row;
  EXPECT_EQ(f.g.Row(17), "marca 17");
  EXPECT_TRUE(f.g.t.tone.events.empty()) << "no tones with the sound off";
}

TEST(ShowCommentary, AwaySideIsYellowAndTheColourIsWhiteAfterwards) {
  for (int homeSide : {0, 1}) {
    CommentaryFixture f;
    f.g.t.files.AddLines("comments.bnv", NumberedFile(1));
    f.g.t.random.Expect(1, 0);
    ASSERT_TRUE(f.Show(1, 10, homeSide));
    EXPECT_EQ(f.Told().At(1, 9).colour, homeSide == 0 ? 14 : 15);
    // The last character of the last line, so the colour holds through all five lines.
    EXPECT_EQ(f.Told().At(5, 13).colour, homeSide == 0 ? 14 : 15);
    EXPECT_EQ(f.g.t.screen.Colour(), 15);
  }
}

TEST(ShowCommentary, TonesAfterTheFirstAndLastLines) {
  using E = ToneEvent;
  struct Case {
    int goal;
    // A Stop has no pitch and is expected with frequency 0.
    std::vector<std::pair<E::Kind, int>> events;
  };
  for (const Case& c : {Case{1, {{E::Start, 20}, {E::Stop, 0}, {E::Start, 500}, {E::Switch, 800}, {E::Stop, 0}}},
                        Case{0, {{E::Start, 20}, {E::Stop, 0}, {E::Start, 100}, {E::Stop, 0}}}}) {
    CommentaryFixture f;
    // The pauses must run for the elapsed time below to mean anything; the fixture had switched
    // them off.
    f.g.game.settings.noWait = false;
    f.g.game.state.soundOn = 1;
    f.g.t.files.AddLines("comments.bnv", NumberedFile(1));
    f.g.t.random.Expect(1, 0);
    // Taken after the set-up, so that only the commentary itself is timed.
    const std::int64_t start = f.g.t.clock.now;
    ASSERT_TRUE(f.Show(c.goal));
    // An assertion, because the loop below indexes the recorded events by the length of the
    // expected list.
    ASSERT_EQ(f.g.t.tone.events.size(), c.events.size());
    for (std::size_t i = 0; i < c.events.size(); ++i) {
      EXPECT_EQ(f.g.t.tone.events[i].kind, c.events[i].first) << i;
      EXPECT_EQ(f.g.t.tone.events[i].frequency, c.events[i].second) << i;
    }
    // The first tone sounds after line 1 is written, the last after line 5.
    const auto& shots = f.g.snaps.shots;
    // With one goal block a miss tells block 1 + 0 + 1 = 2.
    EXPECT_EQ(RowOf(shots[1], 9), "B" + std::to_string(c.goal == 1 ? 1 : 2) + " L1");
    EXPECT_EQ(RowOf(shots[1], 10), "");
    // About 4.9 seconds of pauses and 0.2 of tones (each wait of the console
    // may end up to 5 hundredths early).
    const std::int64_t elapsed = f.g.t.clock.now - start;
    // The clock counts hundredths of a second: about 510 are expected, and the bounds leave room
    // for waits that end early.
    EXPECT_GE(elapsed, 400);
    EXPECT_LE(elapsed, 530);
  }
}

}  // namespace
}  // namespace bolanova
