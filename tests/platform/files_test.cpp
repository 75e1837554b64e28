/*
 * Tests the file layer in two halves: the pure functions that split text, match patterns and build
 * or search paths, and the POSIX file system working on real files in a temporary directory. The
 * pure functions are driven by tables of cases, and the search by an in-memory file system, so
 * they touch no disk. The fixture gives each POSIX test its own directory, in which files,
 * directories, FIFOs and links are laid out before the call. Results are then compared with the
 * raw bytes and the directory's entries, and failures with the Portuguese message in code page
 * 850. Bounded reads are tested both through the splitter and through real files, including
 * whether the read admits that it stopped early.
 */
#include "platform/files.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/encoded_printing.hpp"
#include "support/fakes.hpp"
#include "support/temp_dir.hpp"

namespace bolanova {
namespace {

using Lines = std::vector<std::string>;

// A line end closes a line and does not open another, so a final CR LF adds no empty line. A CR is
// dropped only just before an LF or at the very end of the contents; anywhere else it belongs to
// the line.
TEST(SplitLines, HandlesEveryLineEnd) {
  const struct {
    const char* name;
    std::string contents;
    Lines lines;
  } cases[] = {
      {"empty file", "", {}},
      {"CR LF", "um\r\ndois\r\n", {"um", "dois"}},
      {"LF", "um\ndois\n", {"um", "dois"}},
      {"no final line end", "um\r\ndois", {"um", "dois"}},
      {"no line end at all", "um", {"um"}},
      {"empty lines", "um\r\n\r\n\r\ndois\r\n", {"um", "", "", "dois"}},
      {"only line ends", "\r\n\n", {"", ""}},
      {"lone trailing CR", "um\r\ndois\r", {"um", "dois"}},
      {"CR inside a line is kept", "a\rb\r\n", {"a\rb"}},
      {"mixed line ends", "a\r\nb\nc", {"a", "b", "c"}},
      {"code page 850 bytes kept", "Jo\xC6o\r\n", {"Jo\xC6o"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.contents), c.lines) << c.name;
}

// The whole name has to match, and a star may stand for nothing. The dot is an ordinary character,
// which is why "equipas" without one fails against "equipas.*".
TEST(MatchesPattern, WildcardsMatchAsOnTheCommandLine) {
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"equipas.pt", "equipas.*", true},
      {"equipas.", "equipas.*", true},
      {"equipas.abcd", "equipas.*", true},
      {"equipas", "equipas.*", false},
      {"xequipas.pt", "equipas.*", false},
      {"nomes.pt", "equipas.*", false},
      {"jogo.sav", "*.sav", true},
      {".sav", "*.sav", true},
      {"jogo.sav.bak", "*.sav", false},
      {"jogo.sa", "*.sav", false},
      {"a.sav", "?.sav", true},
      {"ab.sav", "?.sav", false},
      {".sav", "?.sav", false},
      {"abcbc", "a*bc", true},
      {"abcb", "a*bc", false},
      {"aXbYc", "a*b*c", true},
      {"", "*", true},
      {"", "?", false},
      {"abc", "abc", true},
      {"abc", "ab", false},
      // '*' and '?' in a name are characters like any other.
      {"*liga.sav", "*.sav", true},
      {"*.sav", "*.sav", true},
      {"**.sav", "*.sav", true},
      {"*", "*.sav", false},
      {"?.sav", "*.sav", true},
      {"*.sav", "?.sav", true},
      {"a*b", "a?b", true},
      {"a*", "a*b", false},
      {"equipas.*x", "equipas.*", true},
      {"*quipas.pt", "equipas.*", false},
      {"ab*", "ab", false},
      // Going back to the last '*' as often as it takes.
      {"a.sav.sav", "*.sav", true},
      {"x.sa.sav", "*.sav", true},
      {"mississippi", "m*iss*pi", true},
      {"mississippi", "m*iss*ppx", false},
  };
  // In "abcbc" against "a*bc" the first "bc" matches but leaves two characters over, so the
  // matcher has to return to the star and let it take "bc" as well.
  for (const auto& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

// An empty list names no directory at all, whereas a lone colon separates two empty entries and so
// names the current directory twice.
TEST(SplitSearchPath, EmptyEntriesMeanTheCurrentDirectory) {
  const struct {
    const char* list;
    Lines dirs;
  } cases[] = {
      {"", {}},
      {"/bin", {"/bin"}},
      {"/bin:/usr/bin", {"/bin", "/usr/bin"}},
      {":/bin", {".", "/bin"}},
      {"/bin:", {"/bin", "."}},
      {"/a::/b", {"/a", ".", "/b"}},
      {":", {".", "."}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitSearchPath(c.list), c.dirs) << '"' << c.list << '"';
}

// The current directory adds no prefix, so a file found there is reported by its bare name, as the
// FindFile test below expects of nomes.br.
TEST(JoinPath, JoinsWithOneSeparator) {
  EXPECT_EQ(JoinPath("", "x"), "x");
  EXPECT_EQ(JoinPath(".", "x"), "x");
  EXPECT_EQ(JoinPath("/d", "x"), "/d/x");
  EXPECT_EQ(JoinPath("/d/", "x"), "/d/x");
}

// The order of the directories is the order of preference: the same two copies give b or c
// depending on which is listed first. An empty result means the file was not found.
TEST(FindFile, TakesTheFirstDirectoryThatHoldsTheFile) {
  test::MemoryFileSystem files;
  files.Add("b/nomes.pt", "");
  files.Add("c/nomes.pt", "");
  files.Add("nomes.br", "");
  EXPECT_EQ(FindFile(files, "nomes.pt", {".", "a", "b", "c"}), "b/nomes.pt");
  EXPECT_EQ(FindFile(files, "nomes.pt", {"c", "b"}), "c/nomes.pt");
  EXPECT_EQ(FindFile(files, "nomes.br", {".", "b"}), "nomes.br");
  EXPECT_EQ(FindFile(files, "nomes.es", {".", "a", "b", "c"}), "");
  EXPECT_EQ(FindFile(files, "nomes.pt", {}), "");
}

// Both files exist in the fake, so "b/nomes.pt" and "./nomes.pt" are refused for their form and
// not because nothing is there. This keeps a search inside the listed directories.
TEST(FindFile, ANameWithAPathIsNeverFound) {
  test::MemoryFileSystem files;
  files.Add("b/nomes.pt", "");
  files.Add("nomes.pt", "");
  for (const char* name : {"b/nomes.pt", "./nomes.pt", "../nomes.pt", "/nomes.pt", "", ".", ".."})
    EXPECT_EQ(FindFile(files, name, {".", "b"}), "") << name;
}

// A fresh directory under the system's temporary directory, removed again.
class PosixFiles : public test::TempDirTest {
 protected:
  PosixFileSystem files_;
};

TEST_F(PosixFiles, WriteLinesEndsEveryLineWithCrLf) {
  Result<Written> w = files_.WriteLines(Path("jogo.sav"), {"Jo\xC6o", "", "14"});
  ASSERT_TRUE(w.ok) << w.error;
  // The raw bytes are checked before reading back, because ReadLines accepts several line ends and
  // would hide a wrong one. The empty middle line must survive as a CR LF of its own.
  EXPECT_EQ(Bytes("jogo.sav"), "Jo\xC6o\r\n\r\n14\r\n");
  Result<FileLines> r = files_.ReadLines(Path("jogo.sav"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value.lines, (Lines{"Jo\xC6o", "", "14"}));
}

TEST_F(PosixFiles, WriteLinesOfNothingGivesAnEmptyFile) {
  ASSERT_TRUE(files_.WriteLines(Path("vazio.sav"), {}).ok);
  EXPECT_TRUE(files_.IsRegularFile(Path("vazio.sav")));
  EXPECT_EQ(Bytes("vazio.sav"), "");
}

TEST_F(PosixFiles, WriteLinesReplacesTheFileAndLeavesNoTemporaryBehind) {
  // The old contents are longer than the new, so any remainder of them would show up in the
  // comparison.
  Put("jogo.sav", "velho\r\nconteudo\r\nmais longo\r\n");
  ASSERT_TRUE(files_.WriteLines(Path("jogo.sav"), {"novo"}).ok);
  EXPECT_EQ(Bytes("jogo.sav"), "novo\r\n");
  EXPECT_EQ(Entries(), Lines{"jogo.sav"});
}

TEST_F(PosixFiles, AFailedWriteReportsTheErrorAndLeavesNoTemporaryBehind) {
  // A directory in the way: the new file is complete but cannot take its place.
  std::filesystem::create_directory(Path("jogo.sav"));
  // The file inside shows that the directory in the way is neither emptied nor replaced by the
  // failed write.
  Put("jogo.sav/dentro", "fica");
  Result<Written> w = files_.WriteLines(Path("jogo.sav"), {"novo"});
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.error, "é um directório"_cp);
  EXPECT_EQ(Entries(), Lines{"jogo.sav"});
  EXPECT_EQ(Bytes("jogo.sav/dentro"), "fica");
}

// Runs the probe with the current directory in `dir`, and comes back.
DirectoryProbe ProbeIn(const std::string& dir, bool removeFirst) {
  // The current directory belongs to the whole process, so it is remembered and restored before
  // returning; otherwise later tests would run inside a directory that the fixture removes.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  // The removal has to follow the change of directory, since a missing directory cannot be
  // entered. It works only on an empty one.
  if (removeFirst) std::filesystem::remove(dir);
  PosixFileSystem files;
  DirectoryProbe probe = files.ProbeCurrentDirectory();
  std::filesystem::current_path(before);
  return probe;
}

TEST_F(PosixFiles, TheProbeWritesInTheCurrentDirectoryAndLeavesNothing) {
  const DirectoryProbe probe = ProbeIn(dir_, false);
  EXPECT_TRUE(probe.writable) << probe.error;
  // The temporary directory may be reached through a symbolic link, while the system reports the
  // current directory with links resolved, so the expected path is resolved too.
  EXPECT_EQ(probe.path, std::filesystem::canonical(dir_).string());
  EXPECT_EQ(probe.error, Cp850String());
  EXPECT_EQ(Entries(), Lines{});
}

TEST_F(PosixFiles, AProbeLeftByAKilledGameOfTheSameProcessIdIsNoHindrance) {
  // A game killed during its start-up probe leaves the file; a later game
  // that gets the same process id finds it in its way.
  Put(StartupProbeName(), "\n");
  const DirectoryProbe probe = ProbeIn(dir_, false);
  EXPECT_TRUE(probe.writable) << probe.error;
  EXPECT_EQ(Entries(), Lines{});
  // Anything else of that name is not the game's to remove.
  std::filesystem::create_directory(Path(StartupProbeName()));
  // With a directory holding the probe's name, the probe must fail and leave it there, where the
  // leftover file above was simply cleared away.
  const DirectoryProbe blocked = ProbeIn(dir_, false);
  EXPECT_FALSE(blocked.writable);
  EXPECT_EQ(Entries(), Lines{StartupProbeName()});
}

TEST_F(PosixFiles, TheProbeReportsTheSystemsErrorWhereNothingCanBeMade) {
  // A current directory that was removed takes no file, even for root.
  const std::string gone = Path("apagado");
  std::filesystem::create_directory(gone);
  const DirectoryProbe probe = ProbeIn(gone, true);
  EXPECT_FALSE(probe.writable);
  EXPECT_EQ(probe.error, "ficheiro ou directório inexistente"_cp);
  // The path is still filled in although the directory no longer exists, so there is something to
  // show beside the error.
  EXPECT_FALSE(probe.path.empty());
}

TEST_F(PosixFiles, WriteIntoAMissingDirectoryFails) {
  Result<Written> w = files_.WriteLines(Path("nao-existe/jogo.sav"), {"x"});
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.error, "ficheiro ou directório inexistente"_cp);
  // The missing parent directory is not created on the way to the failure.
  EXPECT_TRUE(Entries().empty());
}

TEST_F(PosixFiles, ReadLinesOfAMissingFileReportsTheError) {
  Result<FileLines> r = files_.ReadLines(Path("nomes.xx"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "ficheiro ou directório inexistente"_cp);
  EXPECT_TRUE(r.value.lines.empty());
}

// A directory gets the system's own message, unlike a FIFO or a device, for which
// NotRegularFileError is expected further down.
TEST_F(PosixFiles, ReadLinesOfADirectoryReportsTheError) {
  std::filesystem::create_directory(Path("equipas.pt"));
  Result<FileLines> r = files_.ReadLines(Path("equipas.pt"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "é um directório"_cp);
}

TEST_F(PosixFiles, ReadLinesKeepsEveryByteOfALongFile) {
  std::string contents;
  Lines expected;
  for (int i = 0; i < 20000; ++i) {
    expected.push_back("linha " + std::to_string(i) + " \x87\xC6");
    // Odd lines end in CR LF and even ones in LF, so both kinds fall at many different offsets of
    // a file of nearly 300 KB, wherever the reads happen to divide it.
    contents += expected.back() + (i % 2 ? "\r\n" : "\n");
  }
  Put("grande", contents);
  Result<FileLines> r = files_.ReadLines(Path("grande"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.value.lines, expected);
}

TEST_F(PosixFiles, RemoveErasesAndReportsAMissingFile) {
  Put("temp.bnv", "x\r\n");
  EXPECT_TRUE(files_.Remove(Path("temp.bnv")).ok);
  EXPECT_FALSE(files_.IsRegularFile(Path("temp.bnv")));
  // Removing a file that is already gone counts as a failure with the system's message, so a
  // caller that does not mind has to ignore it.
  Result<> again = files_.Remove(Path("temp.bnv"));
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.error, "ficheiro ou directório inexistente"_cp);
}

TEST_F(PosixFiles, IsRegularFileIsFalseForDirectoriesAndMissingFiles) {
  Put("nomes.pt", "");
  std::filesystem::create_directory(Path("nomes.br"));
  EXPECT_TRUE(files_.IsRegularFile(Path("nomes.pt")));
  EXPECT_FALSE(files_.IsRegularFile(Path("nomes.br")));
  EXPECT_FALSE(files_.IsRegularFile(Path("nomes.es")));
}

TEST_F(PosixFiles, ListSkipsDirectoriesHiddenFilesAndOtherNames) {
  Put("equipas.pt", "");
  Put("equipas.br", "");
  Put(".equipas.xx", "");
  Put("nomes.pt", "");
  std::filesystem::create_directory(Path("equipas.dir"));
  Lines listed = files_.List(dir_, "equipas.*");
  // A directory is read in no particular order, so the names are sorted before they are compared.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (Lines{"equipas.br", "equipas.pt"}));
  // A directory that cannot be opened gives an empty list, the same as one without a match; List
  // reports no error.
  EXPECT_TRUE(files_.List(Path("nao-existe"), "*").empty());
}

// Only a regular file is read, and opening anything else never waits: a
// FIFO without a writer would hold a blocking open (and the game) for good.
TEST_F(PosixFiles, ReadLinesRefusesAFifoOrADeviceAtOnce) {
  // Nothing ever opens this FIFO for writing, so a blocking open would hang the test instead of
  // failing it.
  ASSERT_EQ(::mkfifo(Path("comments.bnv").c_str(), 0600), 0);
  const Result<FileLines> fifo = files_.ReadLines(Path("comments.bnv"));
  EXPECT_FALSE(fifo.ok);
  EXPECT_EQ(fifo.error, NotRegularFileError());
  const Result<FileLines> device = files_.ReadLines("/dev/null");
  EXPECT_FALSE(device.ok);
  EXPECT_EQ(device.error, NotRegularFileError());
  EXPECT_FALSE(files_.Stamp(Path("comments.bnv")).found);
}

// A bounded read keeps what its limit asks for and stops reading there.
TEST(SplitLines, KeepsWithinTheLimit) {
  struct Case {
    const char* name;
    std::string contents;
    // The three numbers are the lines kept, the bytes kept of each line and the bytes read in all.
    // With 9 bytes in all, "abcdef" and its LF use 7, leaving "gh" as the second line. With 4, the
    // read of "abc" ends on its CR, which is dropped as at the end of any contents.
    ReadLimit limit;
    Lines lines;
  };
  const Case cases[] = {
      {"firstLines", "a\r\nb\r\nc\r\nd", ReadLimit{2, 100, 100}, {"a", "b"}},
      {"longLineCut", "abcdef\r\ngh\r\n", ReadLimit{5, 3, 100}, {"abc", "gh"}},
      {"cutBeforeItsCr", "abc\r\n", ReadLimit{5, 3, 100}, {"abc"}},
      {"aCutLineKeepsACrOfItsMiddle", "ab\rcd\r\n", ReadLimit{5, 3, 100}, {"ab\r"}},
      {"bytesEndingBetweenCrAndLf", "abc\r\ndef", ReadLimit{5, 100, 4}, {"abc"}},
      {"bytesEndTheRead", "abcdef\nghij\n", ReadLimit{5, 100, 9}, {"abcdef", "gh"}},
      {"noLimit", "x\ny", ReadLimit{}, {"x", "y"}},
      {"noLines", "x\ny", ReadLimit{0, 100, 100}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.contents, c.limit), c.lines) << c.name;
}

TEST_F(PosixFiles, ABoundedReadOfAHugeFileKeepsOnlyItsFirstLines) {
  // The middle line is 3 MiB long, so the read's total bound falls inside it, far from the line
  // that follows.
  std::string contents = "linha 1\r\n" + std::string(3 << 20, 'x') + "\r\nlinha 3\r\n";
  Put("grande", contents);
  const Result<FileLines> r = files_.ReadLines(Path("grande"), TextFileLimit(3));
  ASSERT_TRUE(r.ok) << r.error;
  // The second line is cut to its bound, and the 48 KiB the read allows end
  // before the third.
  ASSERT_EQ(r.value.lines.size(), 2u);
  EXPECT_EQ(r.value.lines[0], "linha 1");
  EXPECT_EQ(r.value.lines[1], std::string(kTextLineBytes, 'x'));
  // The third line was never reached: the read says so, it is not a line
  // the file lacks.
  EXPECT_TRUE(r.value.cut);
}

// Lines longer than a line's bound but within the file's are cut and all
// read; a file that ends before its lines is whole, not cut.
TEST_F(PosixFiles, ABoundedReadSaysWhetherItStoppedShortOfItsLines) {
  std::string wide;
  // The lines are filled with the letters b to q, so the sixteenth can be recognised as the last
  // one by its q. At 5002 bytes each with the line end, they come to 80032 bytes.
  for (int k = 1; k <= 16; ++k) wide += std::string(5000, static_cast<char>('a' + k)) + "\r\n";
  Put("largo", wide);
  const Result<FileLines> r = files_.ReadLines(Path("largo"), TextFileLimit(16));
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.value.lines.size(), 16u);
  EXPECT_EQ(r.value.lines[15], std::string(kTextLineBytes, 'q'));
  // Shortening a line is not the same as stopping short: cut stays false as long as every line
  // asked for was reached.
  EXPECT_FALSE(r.value.cut);
  Put("curto", "um\r\ndois\r\n");
  const Result<FileLines> shortFile = files_.ReadLines(Path("curto"), TextFileLimit(16));
  EXPECT_EQ(shortFile.value.lines, (Lines{"um", "dois"}));
  EXPECT_FALSE(shortFile.value.cut);
}

// Cut is about lines that were wanted and not reached in full. "ab" and "cd" with their line ends
// fill a bound of 6 exactly, so nothing is missing. Reading 9 bytes of the three-line case ends
// inside "ghij", so the third line is never seen. Contents that run out before the bound are
// complete, however few lines they hold.
TEST(LineCollector, TellsWhenTheByteBoundCameBeforeTheLinesWanted) {
  struct Case {
    const char* name;
    std::string contents;
    ReadLimit limit;
    bool cut;
  };
  const Case cases[] = {
      {"allLinesWithinTheBound", "a\r\nb\r\nc\r\n", ReadLimit{2, 100, 100}, false},
      {"theLastLineEndsAtTheBound", "ab\ncd\n", ReadLimit{2, 100, 6}, false},
      {"aShortFile", "a\n", ReadLimit{5, 100, 100}, false},
      {"aLongLineCutWithinTheBound", "abcdef\ngh\n", ReadLimit{2, 3, 100}, false},
      {"theBoundInTheOnlyLine", "abcdef", ReadLimit{1, 100, 3}, true},
      {"theBoundBeforeTheThirdLine", "abcdef\nghij\nkl\n", ReadLimit{3, 100, 9}, true},
      {"theBoundBetweenCrAndLf", "abc\r\ndef", ReadLimit{5, 100, 4}, true},
  };
  for (const Case& c : cases) {
    // The collector carries its counts from one Feed to the next, so each case needs a fresh one.
    LineCollector lines(c.limit);
    lines.Feed(c.contents.data(), c.contents.size());
    EXPECT_EQ(lines.Cut(), c.cut) << c.name;
  }
}

// Letters are compared without their case first, and case decides only between equal names:
// "Beta.sav" comes before "beta.sav", but "b.sav" before both, as a dot sorts below an e. Digits
// are compared as characters, so 10 comes before 2. The byte 0x82 sorts after z, which requires
// comparing bytes as unsigned.
TEST(ListedBefore, SortsByLettersWhateverTheirCaseThenCapitalsFirst) {
  Lines names{"zeta.sav", "Beta.sav",     "alfa.sav",
              "beta.sav", "*estrela.sav", "Alfa2.sav",
              "10.sav",   "2.sav",        "\x82poca.sav" /* "época" */,
              "Zulu.sav", "b.sav"};
  std::sort(names.begin(), names.end(), ListedBefore);
  EXPECT_EQ(names, (Lines{"*estrela.sav", "10.sav", "2.sav", "alfa.sav", "Alfa2.sav", "b.sav", "Beta.sav", "beta.sav",
                          "zeta.sav", "Zulu.sav", "\x82poca.sav"}));
}

// A name that the search passes over because it is not a regular file is
// told apart from one that is nowhere, without opening it.
TEST_F(PosixFiles, AStampTellsSomethingElseOfTheNameFromNothing) {
  ASSERT_EQ(::mkfifo(Path("nomes.ff").c_str(), 0600), 0);
  std::filesystem::create_directory(Path("nomes.dd"));
  // A stamp follows links: this one leads to a device, so it counts as something that is not a
  // regular file, while the next leads nowhere and counts as nothing.
  std::filesystem::create_symlink("/dev/null", Path("nomes.nn"));
  std::filesystem::create_symlink(Path("nada"), Path("nomes.ll"));
  Put("nomes.pt", "");
  const struct {
    const char* name;
    bool found;
    bool notRegular;
  } cases[] = {
      {"nomes.ff", false, true},  {"nomes.dd", false, true},  {"nomes.nn", false, true},
      {"nomes.ll", false, false}, {"nomes.xx", false, false}, {"nomes.pt", true, false},
  };
  for (const auto& c : cases) {
    const FileStamp stamp = files_.Stamp(Path(c.name));
    EXPECT_EQ(stamp.found, c.found) << c.name;
    EXPECT_EQ(stamp.notRegular, c.notRegular) << c.name;
    // The first directory does not exist, which must not end the search before the second is
    // looked at.
    EXPECT_EQ(HasNotRegularFile(files_, c.name, {"/nao-existe", dir_}), c.notRegular) << c.name;
  }
  EXPECT_FALSE(HasNotRegularFile(files_, "nomes.ff", {"/nao-existe"}));
  // A name with a path in it is never looked at.
  EXPECT_FALSE(HasNotRegularFile(files_, ".", {dir_}));
  std::filesystem::create_directory(Path("sub"));
  ASSERT_EQ(::mkfifo(Path("sub/nomes.ff").c_str(), 0600), 0);
  // The stamp proves that the FIFO is there, so the false result on the next line comes from the
  // path in the name.
  EXPECT_TRUE(files_.Stamp(Path("sub/nomes.ff")).notRegular);
  EXPECT_FALSE(HasNotRegularFile(files_, "sub/nomes.ff", {dir_}));
}

TEST_F(PosixFiles, AStampChangesWithTheFile) {
  Put("comments.bnv", "um\r\n");
  const FileStamp first = files_.Stamp(Path("comments.bnv"));
  EXPECT_TRUE(first.found);
  // Two stamps of an untouched file must be equal, or a caller comparing them would see changes
  // that never happened.
  EXPECT_EQ(files_.Stamp(Path("comments.bnv")), first);
  // The new file has six bytes against the old one's four, so the two differ in more than the time
  // they were written.
  ASSERT_TRUE(files_.WriteLines(Path("comments.bnv"), {"dois"}).ok);
  EXPECT_NE(files_.Stamp(Path("comments.bnv")), first);
}

TEST_F(PosixFiles, FindFileSkipsADirectoryOfTheSameName) {
  std::filesystem::create_directory(Path("a"));
  std::filesystem::create_directory(Path("b"));
  // The directory listed first holds the name, but as a directory, so taking it on existence alone
  // would hide the real file in the second.
  std::filesystem::create_directory(Path("a/nomes.pt"));
  Put("b/nomes.pt", "");
  EXPECT_EQ(FindFile(files_, "nomes.pt", {Path("a"), Path("b")}), JoinPath(Path("b"), "nomes.pt"));
}

}  // namespace
}  // namespace bolanova
