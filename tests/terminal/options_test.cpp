#include "terminal/options.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace bolanova {
namespace {

Environment EnvOf(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

TEST(Options, TheArgumentsTheGameKnows) {
  using Mode = Options::Mode;
  struct Case {
    std::vector<std::string> args;
    bool soundOn;
    Mode mode;
    bool screenReader = false;
  } cases[] = {
      {{}, false, Mode::Play},
      {{"-sound"}, true, Mode::Play},
      {{"--sound"}, true, Mode::Play},
      {{"-sound", "--sound"}, true, Mode::Play},
      {{"-h"}, false, Mode::Help},
      {{"--help"}, false, Mode::Help},
      {{"--version"}, false, Mode::Version},
      {{"-sound", "--help"}, true, Mode::Help},
      // The first of the two decides.
      {{"--version", "-h"}, false, Mode::Version},
      {{"--help", "--version"}, false, Mode::Help},
      {{"--screen-reader"}, false, Mode::Play, true},
      {{"--screen-reader", "-sound"}, true, Mode::Play, true},
  };
  for (const auto& c : cases) {
    std::string error;
    const Options o = ReadOptions(c.args, EnvOf({}), error);
    const std::string name = c.args.empty() ? "(none)" : c.args.back();
    EXPECT_EQ(o.soundOn, c.soundOn) << name;
    EXPECT_EQ(o.mode, c.mode) << name;
    EXPECT_EQ(o.screenReader, c.screenReader) << name;
    EXPECT_EQ(o.unknownArgument, std::nullopt) << name;
    EXPECT_EQ(error, "");
  }
}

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
      {{"--screen-reader=1"}, "--screen-reader=1"},
      {{"-screen-reader"}, "-screen-reader"},
  };
  for (const auto& c : cases) {
    std::string error;
    // The environment is not looked at: a bad seed would be a second fault.
    const Options o = ReadOptions(c.args, EnvOf({{"BOLANOVA_SEED", "abc"}}), error);
    EXPECT_EQ(o.unknownArgument, std::optional<std::string>(c.unknown)) << c.unknown;
    EXPECT_EQ(error, "") << c.unknown;
  }
}

TEST(Options, AnUnknownArgumentIsAnsweredWithItselfAndTheSynopsis) {
  const std::string text = UnknownArgumentText("bolanova", "--som");
  EXPECT_EQ(text.rfind("bolanova: argumento desconhecido: \"--som\"\n", 0), 0u) << text;
  EXPECT_NE(text.find(SynopsisText("bolanova")), std::string::npos) << text;
  for (const char* part : {"-sound, --sound", "--screen-reader", "-h, --help", "--version"})
    EXPECT_NE(SynopsisText("bolanova").find(part), std::string::npos) << part;
  // --help starts with the same synopsis.
  EXPECT_EQ(UsageText("bolanova", "/d").rfind(SynopsisText("bolanova"), 0), 0u);
}

TEST(Options, TheVersionIsTheOneOnTheScreensThenTheBuildsOwn) {
  EXPECT_EQ(VersionText(""), "Bolanova 1.1\n");
  EXPECT_EQ(VersionText("v1.1-3-g01a9053"), "Bolanova 1.1 (v1.1-3-g01a9053)\n");
  EXPECT_EQ(VersionText(BuildVersion()).rfind(BuildVersion().empty() ? "Bolanova 1.1\n" : "Bolanova 1.1 (", 0), 0u);
}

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
    std::string error;
    const Options o = ReadOptions({}, EnvOf({{"BOLANOVA_SEED", c.value}}), error);
    EXPECT_EQ(!error.empty(), c.error) << c.value << ": " << error;
    if (!c.error) {
      EXPECT_EQ(o.seed, c.seed) << c.value;
    }
    if (c.error) {
      EXPECT_NE(error.find(c.value), std::string::npos) << error;
    }
  }
  std::string error;
  EXPECT_EQ(ReadOptions({}, EnvOf({}), error).seed, std::nullopt);
}

TEST(Options, NoWaitToneLogAndDataDirComeFromTheEnvironment) {
  std::string error;
  Options o = ReadOptions({}, EnvOf({}), error);
  EXPECT_FALSE(o.noWait);
  EXPECT_EQ(o.toneLog, "");
  EXPECT_EQ(o.toneWav, "");
  EXPECT_EQ(o.dataDir, "");
  EXPECT_EQ(o.keyWaitLog, "");
  EXPECT_EQ(o.record, "");

  o = ReadOptions({},
                  EnvOf({{"BOLANOVA_NO_WAIT", "1"},
                         {"BOLANOVA_TONE_LOG", "/tmp/tons.log"},
                         {"BOLANOVA_TONE_WAV", "/tmp/tons.wav"},
                         {"BOLANOVA_DATADIR", "/opt/dados"},
                         {"BOLANOVA_KEY_WAIT_LOG", "/tmp/esperas.log"},
                         {"BOLANOVA_RECORD", "/tmp/jogo.keys"}}),
                  error);
  EXPECT_EQ(o.record, "/tmp/jogo.keys");
  EXPECT_TRUE(o.noWait);
  EXPECT_EQ(o.toneLog, "/tmp/tons.log");
  EXPECT_EQ(o.toneWav, "/tmp/tons.wav");
  EXPECT_EQ(o.dataDir, "/opt/dados");
  EXPECT_EQ(o.keyWaitLog, "/tmp/esperas.log");

  EXPECT_FALSE(ReadOptions({}, EnvOf({{"BOLANOVA_NO_WAIT", "0"}}), error).noWait);
  EXPECT_FALSE(ReadOptions({}, EnvOf({{"BOLANOVA_NO_WAIT", ""}}), error).noWait);
}

TEST(Options, TheDataDirIsTheFirstCandidateThatExists) {
  const std::vector<std::string> candidates =
      DataDirCandidates("/env/dados", "/usr/local/share/bolanova", "/usr/games", "/src/data");
  EXPECT_EQ(candidates, (std::vector<std::string>{"/env/dados", "/usr/share/games/bolanova", "/usr/share/bolanova",
                                                  "/usr/local/share/bolanova", "/src/data"}));
  struct Case {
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
  for (const char* part :
       {"-sound", "--help", "--version", "* sair", "S som", "equipas.XXX", "nomes.XXX", "comments.bnv", "PATH", ".sav",
        "BOLANOVA_DATADIR", "BOLANOVA_SEED", "BOLANOVA_NO_WAIT", "BOLANOVA_TONE_LOG", "BOLANOVA_TONE_WAV",
        "BOLANOVA_RECORD", "NO_COLOR", "/usr/share/bolanova"})
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  EXPECT_NE(UsageText("bolanova", "").find("nenhum"), std::string::npos);
}

}  // namespace
}  // namespace bolanova
