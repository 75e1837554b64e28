/*
 * Pins down the command line and the environment variables, the search for the data directory, and
 * the texts of the help and the version. The tables run ReadOptions on argument lists with an
 * environment made by EnvOf, so the variables of the machine running the tests do not reach it.
 * The result has two separate channels: an unknown argument is reported in the options with the
 * result still ok, while a bad seed makes the result itself fail. The data directory tests work on
 * lists of paths and a set of names that stands for the disk. The texts are mostly searched for
 * the parts they must hold, and the help is also measured line by line.
 */
#include "terminal/options.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/environment.hpp"

namespace bolanova {
namespace {

using test::EnvOf;

TEST(Options, TheArgumentsTheGameKnows) {
  using Mode = Options::Mode;
  // The rows are filled by position, and the fields from screenReader on have defaults, so a row
  // may stop at the last flag it sets. {"--extras"} ends with false, true: screenReader off,
  // extras on. A new flag belongs at the end with a default, or the existing values would move to
  // other fields.
  struct Case {
    std::vector<std::string> args;
    bool soundOn;
    bool desktop;
    Mode mode;
    bool screenReader = false;
    bool extras = false;
    bool relato = false;
    bool screenReaderFull = false;
  } cases[] = {
      {{}, false, false, Mode::Play},
      {{"-sound"}, true, false, Mode::Play},
      {{"--sound"}, true, false, Mode::Play},
      {{"-sound", "--sound"}, true, false, Mode::Play},
      {{"--desktop"}, false, true, Mode::Play},
      {{"--desktop", "-sound"}, true, true, Mode::Play},
      {{"-sound", "--desktop"}, true, true, Mode::Play},
      {{"-h"}, false, false, Mode::Help},
      {{"--help"}, false, false, Mode::Help},
      {{"--version"}, false, false, Mode::Version},
      {{"-sound", "--help"}, true, false, Mode::Help},
      {{"--desktop", "--help"}, false, true, Mode::Help},
      // The first of the two decides.
      {{"--version", "-h"}, false, false, Mode::Version},
      {{"--help", "--version"}, false, false, Mode::Help},
      {{"--screen-reader"}, false, false, Mode::Play, true},
      {{"--screen-reader", "-sound"}, true, false, Mode::Play, true},
      {{"--screen-reader", "--desktop"}, false, true, Mode::Play, true},
      {{"--extras"}, false, false, Mode::Play, false, true},
      {{"-sound", "--extras"}, true, false, Mode::Play, false, true},
      {{"--extras", "--screen-reader", "--desktop"}, false, true, Mode::Play, true, true},
      {{"--relato"}, false, false, Mode::Play, false, false, true},
      {{"--screen-reader", "--relato", "-sound"}, true, false, Mode::Play, true, false, true},
      // "=completo" is the line mode too, with nothing summed up.
      {{"--screen-reader=completo"}, false, false, Mode::Play, true, false, false, true},
      {{"--screen-reader", "--screen-reader=completo"}, false, false, Mode::Play, true, false, false, true},
      {{"--relato", "--screen-reader=completo", "--extras"}, false, false, Mode::Play, true, true, true, true},
  };
  for (const auto& c : cases) {
    const Result<Options> read = ReadOptions(c.args, EnvOf({}));
    const Options& o = read.value;
    std::string name;
    // The joined arguments name the row in a failure message, as the loop gives no other sign of
    // which case it is in.
    for (const auto& a : c.args) name += a + " ";
    EXPECT_EQ(o.soundOn, c.soundOn) << name;
    EXPECT_EQ(o.desktop, c.desktop) << name;
    EXPECT_EQ(o.mode, c.mode) << name;
    EXPECT_EQ(o.screenReader, c.screenReader) << name;
    EXPECT_EQ(o.extras, c.extras) << name;
    EXPECT_EQ(o.relato, c.relato) << name;
    EXPECT_EQ(o.screenReaderFull, c.screenReaderFull) << name;
    EXPECT_EQ(o.unknownArgument, std::nullopt) << name;
    EXPECT_TRUE(read.ok) << name << ": " << read.error;
  }
}

// The match is exact: another case, a leading blank, one dash for two or an added "=1" makes an
// argument unknown. With several unknown ones the first is kept, so "-sound -y -z" gives "-y", and
// a --help before it does not hide it.
TEST(Options, AnyOtherArgumentIsUnknownWhereverItStands) {
  struct Case {
    std::vector<std::string> args;
    std::string unknown;
  } cases[] = {
      {{"--som"}, "--som"},
      {{"-x"}, "-x"},
      {{"x"}, "x"},
      {{"-SOUND"}, "-SOUND"},
      {{"-Sound"}, "-Sound"},
      {{"-soundx"}, "-soundx"},
      {{"sound"}, "sound"},
      {{" -sound"}, " -sound"},
      {{""}, ""},
      {{"--HELP"}, "--HELP"},
      {{"-help"}, "-help"},
      {{"-v"}, "-v"},
      {{"--"}, "--"},
      {{"-sound", "x"}, "x"},
      {{"x", "-sound"}, "x"},
      {{"--help", "--som"}, "--som"},
      {{"-sound", "-y", "-z"}, "-y"},
      {{"-desktop"}, "-desktop"},
      {{"--Desktop"}, "--Desktop"},
      {{"--desktop=1"}, "--desktop=1"},
      {{"--screen-reader=1"}, "--screen-reader=1"},
      {{"--screen-reader=Completo"}, "--screen-reader=Completo"},
      {{"--screen-reader="}, "--screen-reader="},
      {{"-screen-reader"}, "-screen-reader"},
      {{"-extras"}, "-extras"},
      {{"--extras=1"}, "--extras=1"},
      {{"--Extras"}, "--Extras"},
  };
  for (const auto& c : cases) {
    // The environment is not looked at: a bad seed would be a second fault.
    const Result<Options> read = ReadOptions(c.args, EnvOf({{"BOLANOVA_SEED", "abc"}}));
    // The expected text is wrapped in an optional so that the empty argument is compared as a
    // present, empty string, which is not the same as no unknown argument.
    EXPECT_EQ(read.value.unknownArgument, std::optional<std::string>(c.unknown)) << c.unknown;
    // The seed "abc" is an error when read without arguments, as the seed test shows; ok here
    // means the unknown argument was settled first.
    EXPECT_TRUE(read.ok) << c.unknown << ": " << read.error;
  }
}

TEST(Options, AnUnknownArgumentIsAnsweredWithItselfAndTheSynopsis) {
  const std::string text = UnknownArgumentText("bolanova", "--som");
  // rfind with position 0 can match only at the start, so a result of 0 means that the text begins
  // with this line.
  EXPECT_EQ(text.rfind("bolanova: argumento desconhecido: \"--som\"\n", 0), 0u) << text;
  EXPECT_NE(text.find(SynopsisText("bolanova")), std::string::npos) << text;
  // "--screen-reader=completo" is looked for on its own because the bracketed form before it does
  // not contain that spelling.
  for (const char* part : {"-sound, --sound", "--extras", "--screen-reader[=completo]", "--screen-reader=completo",
                           "--relato", "--desktop", "-h, --help", "--version"})
    EXPECT_NE(SynopsisText("bolanova").find(part), std::string::npos) << part;
  // --help starts with the same synopsis.
  EXPECT_EQ(UsageText("bolanova", "/d").rfind(SynopsisText("bolanova"), 0), 0u);
}

TEST(Options, TheVersionIsTheOneOnTheScreensThenTheBuildsOwn) {
  EXPECT_EQ(VersionText(""), "Bolanova 1.1\n");
  EXPECT_EQ(VersionText("v1.1-3-g01a9053"), "Bolanova 1.1 (v1.1-3-g01a9053)\n");
  // The build's own version differs from build to build, so only the fixed beginning is compared:
  // the plain line when it is empty, the opening bracket when it is not.
  EXPECT_EQ(VersionText(BuildVersion()).rfind(BuildVersion().empty() ? "Bolanova 1.1\n" : "Bolanova 1.1 (", 0), 0u);
}

// 18446744073709551615 is the largest value of 64 unsigned bits, and one more must be refused, not
// wrapped round to 0. "-1" and " 7" are cases that strtoull would accept, so a parser built on it
// needs its own checks. An empty value counts as no seed and is no error.
TEST(Options, TheSeedIsAWholeNumberOrAnError) {
  struct Case {
    const char* value;
    std::optional<std::uint64_t> seed;
    bool error;
  } cases[] = {
      {"42", 42, false},
      {"0", 0, false},
      {"18446744073709551615", 18446744073709551615ull, false},
      {"18446744073709551616", std::nullopt, true},
      {"-1", std::nullopt, true},
      {"12abc", std::nullopt, true},
      {"abc", std::nullopt, true},
      {" 7", std::nullopt, true},
      {"", std::nullopt, false},
  };
  for (const auto& c : cases) {
    const Result<Options> read = ReadOptions({}, EnvOf({{"BOLANOVA_SEED", c.value}}));
    EXPECT_EQ(!read.ok, c.error) << c.value << ": " << read.error;
    // The seed is compared only for values that are accepted; a failed result promises nothing
    // about it here.
    if (!c.error) {
      EXPECT_EQ(read.value.seed, c.seed) << c.value;
    }
    if (c.error) {
      // The message must quote the refused value. The values are plain ASCII, which has the same
      // bytes in code page 850, so they can be searched for without conversion.
      EXPECT_NE(read.error.cp850().find(c.value), std::string::npos) << read.error;
    }
  }
  // A variable that is not set at all gives the same as the empty one in the table.
  EXPECT_EQ(ReadOptions({}, EnvOf({})).value.seed, std::nullopt);
}

TEST(Options, NoWaitToneLogAndDataDirComeFromTheEnvironment) {
  Options o = ReadOptions({}, EnvOf({})).value;
  EXPECT_FALSE(o.noWait);
  EXPECT_EQ(o.toneLog, "");
  EXPECT_EQ(o.toneWav, "");
  EXPECT_EQ(o.speechWav, "");
  EXPECT_EQ(o.dataDir, "");
  EXPECT_EQ(o.keyWaitLog, "");
  EXPECT_EQ(o.record, "");

  // The whole of o is replaced, so nothing from the first reading can satisfy the checks below.
  // Each path is different, which would expose two variables read into each other's fields.
  o = ReadOptions({}, EnvOf({{"BOLANOVA_NO_WAIT", "1"},
                             {"BOLANOVA_TONE_LOG", "/tmp/tons.log"},
                             {"BOLANOVA_TONE_WAV", "/tmp/tons.wav"},
                             {"BOLANOVA_SPEECH_WAV", "/tmp/relato.wav"},
                             {"BOLANOVA_DATADIR", "/opt/dados"},
                             {"BOLANOVA_KEY_WAIT_LOG", "/tmp/esperas.log"},
                             {"BOLANOVA_RECORD", "/tmp/jogo.keys"}}))
          .value;
  EXPECT_EQ(o.record, "/tmp/jogo.keys");
  EXPECT_TRUE(o.noWait);
  EXPECT_EQ(o.toneLog, "/tmp/tons.log");
  EXPECT_EQ(o.toneWav, "/tmp/tons.wav");
  EXPECT_EQ(o.speechWav, "/tmp/relato.wav");
  EXPECT_EQ(o.dataDir, "/opt/dados");
  EXPECT_EQ(o.keyWaitLog, "/tmp/esperas.log");

  // Being set is not enough: "0" and the empty value leave the waits on.
  EXPECT_FALSE(ReadOptions({}, EnvOf({{"BOLANOVA_NO_WAIT", "0"}})).value.noWait);
  EXPECT_FALSE(ReadOptions({}, EnvOf({{"BOLANOVA_NO_WAIT", ""}})).value.noWait);
}

TEST(Options, TheDataDirIsTheFirstCandidateThatExists) {
  const std::vector<std::string> candidates =
      DataDirCandidates("/env/dados", "/usr/local/share/bolanova", "/usr/games", "/src/data");
  // The order is the priority: the environment's directory, two made from the program's own
  // directory, the configured one, the source tree's. /usr/games gives the middle pair through its
  // parent /usr: /usr/share/games/bolanova, then /usr/share/bolanova.
  EXPECT_EQ(candidates, (std::vector<std::string>{"/env/dados", "/usr/share/games/bolanova", "/usr/share/bolanova",
                                                  "/usr/local/share/bolanova", "/src/data"}));
  struct Case {
    // Stands for the disk: the predicate handed to ChooseDataDir answers from this set, so no real
    // directory on the machine matters.
    std::set<std::string> existing;
    std::string chosen;
  } cases[] = {
      {{"/env/dados", "/usr/share/games/bolanova", "/src/data"}, "/env/dados"},
      // An installation's own data come before the configured one's.
      {{"/usr/share/games/bolanova", "/usr/share/bolanova", "/usr/local/share/bolanova"}, "/usr/share/games/bolanova"},
      {{"/usr/share/bolanova", "/usr/local/share/bolanova", "/src/data"}, "/usr/share/bolanova"},
      {{"/usr/local/share/bolanova", "/src/data"}, "/usr/local/share/bolanova"},
      {{"/src/data"}, "/src/data"},
      {{}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChooseDataDir(candidates, [&](const std::string& d) { return c.existing.count(d) > 0; }), c.chosen);
}

// The other three sources are empty and must add no candidates, which leaves the pair from the
// program's directory. The parent of /bin is the root, and the expected /share/bolanova has a
// single slash at the front. An empty program directory gives no candidates.
TEST(Options, TheDataBesideTheProgramAreInItsParentDirectory) {
  struct Case {
    std::string executableDir;
    std::vector<std::string> candidates;
  } cases[] = {
      {"/home/ana/.local/bin", {"/home/ana/.local/share/games/bolanova", "/home/ana/.local/share/bolanova"}},
      {"/opt/bolanova/usr/games", {"/opt/bolanova/usr/share/games/bolanova", "/opt/bolanova/usr/share/bolanova"}},
      {"/bin", {"/share/games/bolanova", "/share/bolanova"}},
      {"", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DataDirCandidates("", "", c.executableDir, ""), c.candidates) << c.executableDir;
}

TEST(Options, TheUsageNamesTheKeysTheSwitchTheFilesAndTheVariables) {
  const std::string usage = UsageText("bolanova", "/usr/share/bolanova");
  // Each part is searched for anywhere in the text, so the help may be reordered or reworded
  // around them.
  for (const char* part : {"-sound",
                           "--help",
                           "--version",
                           "* sair",
                           "S som",
                           "equipas.XXX",
                           "nomes.XXX",
                           "comments.bnv",
                           "PATH",
                           ".sav",
                           "BOLANOVA_DATADIR",
                           "BOLANOVA_SEED",
                           "BOLANOVA_NO_WAIT",
                           "BOLANOVA_TONE_LOG",
                           "BOLANOVA_TONE_WAV",
                           "BOLANOVA_SPEECH_WAV",
                           "--relato",
                           "BOLANOVA_RECORD",
                           "NO_COLOR",
                           "/usr/share/bolanova",
                           "--desktop",
                           "XDG_DATA_HOME",
                           "~/.local/share/bolanova"})
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  EXPECT_NE(UsageText("bolanova", "").find("nenhum"), std::string::npos);
}

// Columns as a terminal counts them: one per character of the UTF-8 text
// (every character of the help is one column wide).
std::size_t Columns(const std::string& utf8) {
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are left out; each other byte begins
  // one and adds 1. "não" has four bytes, the third of them a continuation, and counts as 3.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(Options, TheHelpFits80Columns) {
  // The data directory found is the only part of the help that is not
  // fixed: an installed one, none, and one in a build tree.
  for (const char* dataDir : {"/usr/share/games/bolanova", "", "/home/ana/projectos/jogos/bolanova/data"}) {
    const std::string usage = UsageText("bolanova", dataDir);
    std::size_t start = 0;
    // The condition finds the next line end and stores it in end; the step then moves start just
    // past it. A last piece without a line end would leave the loop unmeasured.
    for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = usage.substr(start, end - start);
      // EXPECT lets the loop go on, so one run lists all the lines that are too long. The quotes
      // make blanks at the end of a line visible.
      EXPECT_LE(Columns(line), 80u) << "\"" << line << "\"";
    }
    // After the last line end, start equals the size only when nothing follows it, which also
    // proves that the loop measured the whole text.
    EXPECT_EQ(start, usage.size()) << "the help does not end with a line end";
  }
}

}  // namespace
}  // namespace bolanova
