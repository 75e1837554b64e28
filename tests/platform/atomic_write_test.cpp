// The save's atomic write, step by step: each system call it is made of
// fails in turn, and the file, its temporary and the error are what a
// player would want: the old save whole until the new one is complete and
// on disk, no temporary left behind, the system's error reported.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "support/encoded_printing.hpp"
#include "support/temp_dir.hpp"

namespace bolanova {
namespace {

using Lines = std::vector<std::string>;

// The real calls, with one of them failing, and a log of every call.
class FaultyCalls final : public WriteCalls {
 public:
  // The nth call (from 1) of `step` fails with `error`.
  FaultyCalls(std::string step = "", int error = 0, int nth = 1) : step_(std::move(step)), error_(error), nth_(nth) {}
  int Create(const char* path, int mode) override {
    created.push_back(path);
    return Fails("create") ? -1 : WriteCalls::Create(path, mode);
  }
  int OpenToLock(const char* path) override { return Fails("openToLock") ? -1 : WriteCalls::OpenToLock(path); }
  int OpenDirectory(const char* path) override { return Fails("openDirectory") ? -1 : WriteCalls::OpenDirectory(path); }
  int Lock(int fd, bool wait) override { return Fails(wait ? "lock" : "tryLock") ? -1 : WriteCalls::Lock(fd, wait); }
  long Write(int fd, const void* data, unsigned long size) override {
    // One byte at a time: a short write is taken up again.
    return Fails("write") ? -1 : WriteCalls::Write(fd, data, size > 0 ? 1 : 0);
  }
  int Sync(int fd) override { return Fails("sync") ? -1 : WriteCalls::Sync(fd); }
  int Close(int fd) override {
    const int real = WriteCalls::Close(fd);
    return Fails("close") ? -1 : real;
  }
  int Rename(const char* from, const char* to) override {
    if (killAtRename) ::kill(::getpid(), SIGKILL);
    return Fails("rename") ? -1 : WriteCalls::Rename(from, to);
  }
  int Unlink(const char* path) override { return Fails("unlink") ? -1 : WriteCalls::Unlink(path); }

  std::vector<std::string> log;  // the steps, in order (writes once)
  std::vector<std::string> created;
  bool killAtRename = false;

 private:
  bool Fails(const std::string& step) {
    if (step != "write" || log.empty() || log.back() != "write") log.push_back(step);
    if (step != step_ || ++count_ != nth_) return false;
    errno = error_;
    return true;
  }
  std::string step_;
  int error_;
  int nth_;
  int count_ = 0;
};

class AtomicWrite : public test::TempDirTest {};

struct Fault {
  const char* name;
  const char* step;
  int nth;
  int error;
  bool ok;             // the write is reported done
  bool newInPlace;     // jogo.sav holds the new lines (else the old ones)
  const char* reason;  // as the player reads it (UTF-8)
};

class AtomicWriteFaults : public AtomicWrite, public ::testing::WithParamInterface<Fault> {};

TEST_P(AtomicWriteFaults, EachStepThatFailsIsReportedAndLosesNothing) {
  const Fault& f = GetParam();
  Put("jogo.sav", "velho\r\n");
  FaultyCalls calls(f.step, f.error, f.nth);
  PosixFileSystem files(calls);
  const WriteResult w = files.WriteLines(Path("jogo.sav"), {"novo", "jogo"});
  EXPECT_EQ(w.ok, f.ok);
  EXPECT_EQ(w.error, Cp850String::FromUtf8(f.reason));
  EXPECT_EQ(Bytes("jogo.sav"), f.newInPlace ? "novo\r\njogo\r\n" : "velho\r\n");
  EXPECT_EQ(Entries(), Lines{"jogo.sav"}) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AtomicWriteFaults,
    ::testing::Values(
        // Before the rename: the old file stays.
        Fault{"createRefused", "create", 1, EACCES, false, false, "permissão negada"},
        Fault{"createOnAFullDisk", "create", 1, ENOSPC, false, false, "não há espaço livre no disco"},
        // Errors the game has no words of its own for: the system's.
        Fault{"lockInterrupted", "lock", 1, EINTR, false, false, "Interrupted system call"},
        Fault{"writeOnAFullDisk", "write", 1, ENOSPC, false, false, "não há espaço livre no disco"},
        Fault{"writeHalfWay", "write", 7, EIO, false, false, "erro de entrada/saída"},
        Fault{"syncOfTheFile", "sync", 1, EDQUOT, false, false, "quota do disco esgotada"},
        Fault{"renameRefused", "rename", 1, EXDEV, false, false, "Invalid cross-device link"},
        // After it: the new file is in place, but not known to be on disk.
        Fault{"closeAfterTheRename", "close", 1, EIO, false, true, "erro de entrada/saída"},
        Fault{"openingTheDirectory", "openDirectory", 1, EACCES, false, true, "permissão negada"},
        Fault{"syncOfTheDirectory", "sync", 2, EIO, false, true, "erro de entrada/saída"},
        // A file system that cannot sync a directory has done all it can.
        Fault{"directorySyncUnsupported", "sync", 2, EINVAL, true, true, ""},
        Fault{"nothingFails", "", 1, 0, true, true, ""}),
    [](const ::testing::TestParamInfo<Fault>& p) { return std::string(p.param.name); });

TEST_F(AtomicWrite, TheDirectoryIsSyncedAfterTheRenameAndTheLockHeldUntilThen) {
  FaultyCalls calls;
  PosixFileSystem files(calls);
  ASSERT_TRUE(files.WriteLines(Path("jogo.sav"), {"x"}).ok);
  EXPECT_EQ(calls.log, (std::vector<std::string>{"create", "lock", "write", "sync", "rename", "close", "openDirectory",
                                                 "sync", "close"}));
}

TEST_F(AtomicWrite, ATakenTemporaryNameIsReplacedByAnother) {
  Put("jogo.sav", "velho\r\n");
  FaultyCalls calls("create", EEXIST, 1);
  PosixFileSystem files(calls);
  ASSERT_TRUE(files.WriteLines(Path("jogo.sav"), {"novo"}).ok);
  ASSERT_EQ(calls.created.size(), 2u);
  EXPECT_NE(calls.created[0], calls.created[1]);
  for (const std::string& name : calls.created) {
    EXPECT_EQ(name.rfind(Path("jogo.sav.tmp-"), 0), 0u) << name;
    EXPECT_EQ(name.size(), Path("jogo.sav.tmp-").size() + 6) << name;
  }
  EXPECT_EQ(Bytes("jogo.sav"), "novo\r\n");
}

TEST_F(AtomicWrite, TheNewFileHasTheModeTheUmaskLeaves) {
  for (const auto& [mask, mode] : std::map<mode_t, mode_t>{{022, 0644}, {077, 0600}, {0, 0666}, {027, 0640}}) {
    const mode_t old = ::umask(mask);
    PosixFileSystem files;
    const WriteResult w = files.WriteLines(Path("jogo.sav"), {"x"});
    ::umask(old);
    ASSERT_TRUE(w.ok) << w.error;
    struct stat st {};
    ASSERT_EQ(::stat(Path("jogo.sav").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, mode) << "umask " << std::oct << mask;
  }
}

TEST_F(AtomicWrite, StaleTemporariesOfTheNameAreRemovedAndNothingElse) {
  Put("jogo.sav", "velho\r\n");
  Put("jogo.sav.tmp-abc123", "meio jogo");      // left by a killed save
  Put("jogo.sav.tmp-Zz9", "outro");             // any suffix
  Put("jogo.sav.tmp-live01", "a ser escrito");  // a live save holds it
  Put("liga.sav.tmp-abc123", "outro nome");
  Put("jogo.sav.tmpabc123", "outro padrão");
  Put("jogo.sav.tmp-", "sem sufixo");
  std::filesystem::create_directory(Path("jogo.sav.tmp-pasta"));
  Put("alvo", "não tocar");
  std::filesystem::create_symlink(Path("alvo"), Path("jogo.sav.tmp-ligacao"));
  const int held = ::open(Path("jogo.sav.tmp-live01").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  PosixFileSystem files;
  ASSERT_TRUE(files.WriteLines(Path("jogo.sav"), {"novo"}).ok);
  ::close(held);
  EXPECT_EQ(Entries(), (Lines{"alvo", "jogo.sav", "jogo.sav.tmp-", "jogo.sav.tmp-ligacao", "jogo.sav.tmp-live01",
                              "jogo.sav.tmp-pasta", "jogo.sav.tmpabc123", "liga.sav.tmp-abc123"}));
  EXPECT_EQ(Bytes("alvo"), "não tocar");
  EXPECT_EQ(Bytes("jogo.sav"), "novo\r\n");
}

TEST_F(AtomicWrite, AStaleTemporaryThatCannotBeRemovedDoesNotStopTheWrite) {
  Put("jogo.sav.tmp-abc123", "meio jogo");
  for (const char* step : {"openToLock", "tryLock", "unlink"}) {
    FaultyCalls calls(step, EACCES, 1);
    PosixFileSystem files(calls);
    const WriteResult w = files.WriteLines(Path("jogo.sav"), {"novo"});
    EXPECT_TRUE(w.ok) << step << ": " << w.error;
    EXPECT_EQ(Bytes("jogo.sav"), "novo\r\n") << step;
    EXPECT_EQ(Entries(), (Lines{"jogo.sav", "jogo.sav.tmp-abc123"})) << step;
  }
}

TEST_F(AtomicWrite, ASaveKilledBeforeItsRenameLeavesATemporaryThatTheNextSaveRemoves) {
  Put("jogo.sav", "velho\r\n");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FaultyCalls calls;
    calls.killAtRename = true;
    PosixFileSystem files(calls);
    files.WriteLines(Path("jogo.sav"), {"perdido"});
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  Lines left = Entries();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[1].rfind("jogo.sav.tmp-", 0), 0u) << left[1];
  EXPECT_EQ(Bytes(left[1]), "perdido\r\n");
  EXPECT_EQ(Bytes("jogo.sav"), "velho\r\n");

  PosixFileSystem files;
  ASSERT_TRUE(files.WriteLines(Path("jogo.sav"), {"novo"}).ok);
  EXPECT_EQ(Entries(), Lines{"jogo.sav"});
  EXPECT_EQ(Bytes("jogo.sav"), "novo\r\n");
}

}  // namespace
}  // namespace bolanova
