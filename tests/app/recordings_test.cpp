// Recorded games replayed on the screen buffer: each recording is a seed and
// the keys of a whole game (tests/app/recordings/NAME.keys, in the format of
// BOLANOVA_KEYS), and beside it what that game showed and kept: a digest of
// every screen presented, in order (NAME.screens), every league table
// shown, as text (NAME.table), every tone (NAME.tones) and every file the game
// wrote (NAME.files, NAME.file.X).
// The game must show and write exactly that again. The recordings play the
// data set of their own folder (recordings/data/), kept as it was when they
// were made, so that a change of the bundled data/ leaves them as they are.
//
// BOLANOVA_RECORDINGS_WRITE=1 writes those expectations from the game as it
// plays now instead of checking them: for a new recording, or a change that
// is meant to change a screen (and is then checked by reading the diff).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/actions.hpp"
#include "core/main_menu.hpp"
#include "platform/cp850.hpp"
#include "platform/key_script.hpp"
#include "support/fakes.hpp"

namespace bolanova {
namespace {

const std::string kDir = std::string(BOLANOVA_SOURCE_DIR) + "/tests/app/recordings/";

struct Recording {
  const char* name;
  bool extras;
  // The recording whose tables and files this one must give too (its
  // screens are its own): the same game played another way.
  const char* sameAs = nullptr;
};

void PrintTo(const Recording& r, std::ostream* os) { *os << r.name << (r.extras ? " (extras)" : ""); }

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The files only the extras write (the career's report and the career kept
// beside a saved game): a recording played with the extras checks them
// against its own expectations, and the others against the recording it
// must give the same as.
bool ExtrasOwnFile(const std::string& path) {
  return path == "carreira.txt" || (path.size() > 4 && path.compare(path.size() - 4, 4, ".car") == 0);
}

// The keys of the script, then the end of the recording.
struct RecordingEnded {};
class ReplayKeys final : public Keyboard {
 public:
  ReplayKeys(std::deque<int> keys, const Screen& screen) : keys_(std::move(keys)), screen_(screen) {}
  int ReadKey(const Awaited& awaited) override {
    // BOLANOVA_RECORDINGS_TRACE=1 shows each screen that waits, for writing
    // a recording by hand.
    if (std::getenv("BOLANOVA_RECORDINGS_TRACE") != nullptr)
      std::cerr << Cp850ToUtf8(screen_.RowText(1)) << " | " << Cp850ToUtf8(screen_.RowText(24)) << " -- waits for "
                << Describe(awaited) << ", " << (keys_.empty() ? std::string("end") : KeyScriptEntry(keys_.front()))
                << "\n";
    if (keys_.empty()) throw RecordingEnded{};
    const int k = keys_.front();
    keys_.pop_front();
    return k;
  }

 private:
  std::deque<int> keys_;
  const Screen& screen_;
};

std::string Hex(std::uint64_t v) {
  std::ostringstream out;
  out << std::hex << std::setw(16) << std::setfill('0') << v;
  return out.str();
}

// Every screen presented that differs from the one before: its digest (the
// characters, colours and cursor), and the text of every league table.
class DigestPresenter final : public Presenter {
 public:
  void Present(const Screen& screen) override {
    std::uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](unsigned v) {
      h ^= v;
      h *= 1099511628211ULL;
    };
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenColumns; ++c) {
        mix(screen.At(c, r).ch);
        mix(screen.At(c, r).colour);
      }
    mix(static_cast<unsigned>(screen.CursorColumn()));
    mix(static_cast<unsigned>(screen.CursorRow()));
    const std::string digest = Hex(h);
    if (digests.empty() || digests.back() != digest) {
      digests.push_back(digest);
    }
    if (screen.RowText(1).rfind(Utf8ToCp850("Classificação"), 0) == 0 && screen.Dump() != lastTable) {
      lastTable = screen.Dump();
      tables += lastTable + "\n";
    }
  }
  std::vector<std::string> digests;
  std::string tables;  // every league table shown, one after the other

 private:
  std::string lastTable;
};

class Replay : public ::testing::TestWithParam<Recording> {};

TEST_P(Replay, ShowsAndKeepsWhatTheRecordedGameDid) {
  const Recording r = GetParam();
  const std::string base = kDir + r.name;
  const std::string kept = kDir + (r.sameAs != nullptr ? r.sameAs : r.name);
  KeyScriptError error;
  std::optional<std::uint64_t> seed;
  auto keys = ParseKeyScript(Lines(ReadWhole(base + ".keys")), error, &seed);
  ASSERT_TRUE(keys) << base << ".keys:" << error.line << ": " << error.message;
  ASSERT_TRUE(seed) << "the recording has no seed";

  Screen screen;
  DigestPresenter presenter;
  test::FakeClock clock;
  test::RecordedTone tone(clock);
  SeededRandom random;
  test::MemoryFileSystem files;
  for (const char* name : {"equipas.pt", "nomes.pt", "equipas.br", "nomes.br", "comments.bnv"})
    files.Add(std::string("data/") + name, ReadWhole(kDir + "data/" + name));
  const auto dataFiles = files.files;
  ReplayKeys keyboard(std::move(*keys), screen);
  // The credits these games were recorded with, whatever credits a build
  // is given (the about screen and the farewell show them).
  Settings settings = DefaultSettings();
  settings.author = "Equipa Bolanova";
  settings.website = "bolanova.example.org";
  settings.email = "bolanova@example.org";
  settings.dataDir = "data";
  settings.noWait = true;
  settings.seed = seed;
  settings.extras = r.extras;
  Game game(Services{screen, presenter, keyboard, clock, tone, random, files}, settings, AllActions());
  bool quit = false;
  try {
    StartUp(game);
  } catch (const GameExit&) {
    quit = true;
  } catch (const RecordingEnded&) {
  }
  ASSERT_TRUE(quit) << "the recording ran out before the quit screen:\n" << screen.Dump();

  std::map<std::string, std::string> written;
  std::map<std::string, std::string> extrasOwn;
  for (const auto& [path, contents] : files.files) {
    if (dataFiles.count(path) != 0) continue;
    if (r.sameAs != nullptr && ExtrasOwnFile(path))
      extrasOwn[path] = contents;
    else
      written[path] = contents;
  }
  // Without the extras the game writes none of them.
  if (!r.extras) {
    for (const auto& entry : written) EXPECT_FALSE(ExtrasOwnFile(entry.first)) << entry.first;
  }
  std::string tones;
  for (const auto& [kind, frequency] : tone.Notes())
    tones += std::to_string(kind) + " " + std::to_string(frequency) + "\n";
  std::string screens;
  for (const std::string& d : presenter.digests) screens += d + "\n";

  if (const char* w = std::getenv("BOLANOVA_RECORDINGS_WRITE"); w != nullptr && std::string(w) == "1") {
    WriteWhole(base + ".screens", screens);
    if (r.sameAs != nullptr) {
      std::string own;
      for (const auto& [path, contents] : extrasOwn) {
        own += path + "\n";
        WriteWhole(base + ".file." + path, contents);
      }
      WriteWhole(base + ".files", own);
      GTEST_SKIP() << "screens and the extras' own files written for " << r.name;
    }
    WriteWhole(base + ".table", presenter.tables);
    WriteWhole(base + ".tones", tones);
    std::string list;
    for (const auto& [path, contents] : written) {
      list += path + "\n";
      WriteWhole(base + ".file." + path, contents);
    }
    WriteWhole(base + ".files", list);
    GTEST_SKIP() << "expectations written for " << r.name;
  }

  const std::vector<std::string> expected = Lines(ReadWhole(base + ".screens"));
  ASSERT_FALSE(expected.empty()) << "no expectations for " << r.name;
  for (std::size_t i = 0; i < expected.size() && i < presenter.digests.size(); ++i)
    ASSERT_EQ(presenter.digests[i], expected[i]) << "screen " << i + 1 << " of " << expected.size() << " differs";
  EXPECT_EQ(presenter.digests.size(), expected.size()) << "the game showed another number of screens";
  EXPECT_EQ(presenter.tables, ReadWhole(kept + ".table"));
  EXPECT_EQ(tones, ReadWhole(kept + ".tones"));
  std::string list;
  for (const auto& [path, contents] : written) {
    list += path + "\n";
    EXPECT_EQ(contents, ReadWhole(kept + ".file." + path)) << path;
  }
  EXPECT_EQ(list, ReadWhole(kept + ".files"));
  if (r.sameAs == nullptr) return;
  std::string own;
  for (const auto& [path, contents] : extrasOwn) {
    own += path + "\n";
    EXPECT_EQ(contents, ReadWhole(base + ".file." + path)) << path;
  }
  EXPECT_EQ(own, ReadWhole(base + ".files"));
}

INSTANTIATE_TEST_SUITE_P(Recordings, Replay,
                         ::testing::Values(Recording{"round_watched", false}, Recording{"menu_tour", false},
                                           Recording{"season_unwatched", false},
                                           Recording{"season_extras", true, "season_unwatched"},
                                           Recording{"season_to_end", true, "season_unwatched"}),
                         [](const ::testing::TestParamInfo<Recording>& p) {
                           return std::string(p.param.name) + (p.param.extras ? "_extras" : "");
                         });

}  // namespace
}  // namespace bolanova
