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

TEST(Options, OnlyAnExactFirstArgumentSwitchesTheSoundOn) {
  struct Case {
    std::vector<std::string> args;
    bool soundOn;
  } cases[] = {
      {{}, false},          {{"-sound"}, true}, {{"-SOUND"}, false},      {{"-Sound"}, false},     {{"-soundx"}, false},
      {{"--sound"}, false}, {{"sound"}, false}, {{"x", "-sound"}, false}, {{"-sound", "x"}, true}, {{" -sound"}, false},
      {{""}, false},
  };
  for (const auto& c : cases) {
    std::string error;
    const Options o = ReadOptions(c.args, EnvOf({}), error);
    EXPECT_EQ(o.soundOn, c.soundOn) << (c.args.empty() ? "(none)" : c.args.front());
    EXPECT_EQ(o.mode, Options::Mode::Play);
    EXPECT_EQ(error, "");
  }
}

TEST(Options, HelpAndVersionCountOnlyAsTheFirstArgument) {
  struct Case {
    std::vector<std::string> args;
    Options::Mode mode;
  } cases[] = {
      {{"--help"}, Options::Mode::Help},
      {{"--version"}, Options::Mode::Version},
      {{"-sound", "--help"}, Options::Mode::Play},
      {{"--HELP"}, Options::Mode::Play},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(ReadOptions(c.args, EnvOf({}), error).mode, c.mode) << c.args.front();
  }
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

  o = ReadOptions({},
                  EnvOf({{"BOLANOVA_NO_WAIT", "1"},
                         {"BOLANOVA_TONE_LOG", "/tmp/tons.log"},
                         {"BOLANOVA_TONE_WAV", "/tmp/tons.wav"},
                         {"BOLANOVA_DATADIR", "/opt/dados"},
                         {"BOLANOVA_KEY_WAIT_LOG", "/tmp/esperas.log"}}),
                  error);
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
      DataDirCandidates("/env/dados", "/usr/share/bolanova", "/opt/bolanova/bin", "/src/data");
  EXPECT_EQ(candidates, (std::vector<std::string>{"/env/dados", "/usr/share/bolanova",
                                                  "/opt/bolanova/bin/../share/bolanova", "/src/data"}));
  struct Case {
    std::set<std::string> existing;
    std::string chosen;
  } cases[] = {
      {{"/env/dados", "/usr/share/bolanova", "/src/data"}, "/env/dados"},
      {{"/usr/share/bolanova", "/src/data"}, "/usr/share/bolanova"},
      {{"/opt/bolanova/bin/../share/bolanova", "/src/data"}, "/opt/bolanova/bin/../share/bolanova"},
      {{"/src/data"}, "/src/data"},
      {{}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChooseDataDir(candidates, [&](const std::string& d) { return c.existing.count(d) > 0; }), c.chosen);
}

TEST(Options, MissingCandidatesAreLeftOut) {
  EXPECT_EQ(DataDirCandidates("", "/usr/share/bolanova", "", ""), (std::vector<std::string>{"/usr/share/bolanova"}));
  EXPECT_EQ(ChooseDataDir({"", "/x"}, [](const std::string& d) { return d.empty() || d == "/x"; }), "/x");
}

TEST(Options, TheUsageNamesTheKeysTheSwitchTheFilesAndTheVariables) {
  const std::string usage = UsageText("bolanova", "/usr/share/bolanova");
  for (const char* part : {"-sound", "--help", "--version", "* sair", "S som", "equipas.XXX", "nomes.XXX",
                           "comments.bnv", "PATH", ".sav", "BOLANOVA_DATADIR", "BOLANOVA_SEED", "BOLANOVA_NO_WAIT",
                           "BOLANOVA_TONE_LOG", "BOLANOVA_TONE_WAV", "NO_COLOR", "/usr/share/bolanova"})
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  EXPECT_NE(UsageText("bolanova", "").find("nenhum"), std::string::npos);
  EXPECT_EQ(VersionText().rfind("Bolanova 1.1", 0), 0u) << VersionText();
}

}  // namespace
}  // namespace bolanova
