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

class AtomicWrite : public test::TempDirTest {
 protected:
  // Sets a file's (or a link's own) modification time this many seconds back.
  void Age(const std::string& name, int seconds = 3600) const {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const struct timespec times[2] = {{now.tv_sec - seconds, 0}, {now.tv_sec - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Path(name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << name;
  }
};

struct Fault {
  const char* name;
  const char* step;
  int nth;
  int error;
  bool ok;             // the write is reported done
  bool newInPlace;     // jogo.sav holds the new lines (else the old ones)
  bool synced;         // and known to be on the disk
  const char* reason;  // as the player reads it (UTF-8): why not done, or why not synced
};

class AtomicWriteFaults : public AtomicWrite, public ::testing::WithParamInterface<Fault> {};

TEST_P(AtomicWriteFaults, EachStepThatFailsIsReportedAndLosesNothing) {
  const Fault& f = GetParam();
  Put("jogo.sav", "velho\r\n");
  FaultyCalls calls(f.step, f.error, f.nth);
  PosixFileSystem files(calls);
  const Result<Written> w = files.WriteLines(Path("jogo.sav"), {"novo", "jogo"});
  EXPECT_EQ(w.ok, f.ok);
  EXPECT_EQ(w.value.synced, f.synced);
  // Done means the new file is in place: never a failure about a file
  // that is there, never done while the old file is.
  EXPECT_EQ(w.ok, f.newInPlace);
  // The reason is the failure's, or for a write done the confirmation's.
  const Cp850String reason = Cp850String::FromUtf8(f.reason);
  EXPECT_EQ(w.error, w.ok ? Cp850String() : reason);
  EXPECT_EQ(w.value.syncError, w.ok ? reason : Cp850String());
  EXPECT_EQ(Bytes("jogo.sav"), f.newInPlace ? "novo\r\njogo\r\n" : "velho\r\n");
  EXPECT_EQ(Entries(), Lines{"jogo.sav"}) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AtomicWriteFaults,
    ::testing::Values(
        // Before the rename: the old file stays.
        Fault{"createRefused", "create", 1, EACCES, false, false, true, "permissão negada"},
        Fault{"createOnAFullDisk", "create", 1, ENOSPC, false, false, true, "não há espaço livre no disco"},
        Fault{"lockInterrupted", "lock", 1, EINTR, false, false, true, "chamada interrompida"},
        Fault{"lockOfAFileSystemWithoutLocks", "lock", 1, ENOLCK, false, false, true, "não há bloqueios disponíveis"},
        Fault{"writeOnAFullDisk", "write", 1, ENOSPC, false, false, true, "não há espaço livre no disco"},
        Fault{"writeHalfWay", "write", 7, EIO, false, false, true, "erro de entrada/saída"},
        Fault{"writeOverTheSizeLimit", "write", 3, EFBIG, false, false, true, "ficheiro demasiado grande"},
        Fault{"syncOfTheFile", "sync", 1, EDQUOT, false, false, true, "quota do disco esgotada"},
        Fault{"syncOfAStaleNetworkFile", "sync", 1, ESTALE, false, false, true, "referência de ficheiro obsoleta"},
        Fault{"renameRefused", "rename", 1, EXDEV, false, false, true, "ligação inválida entre dispositivos"},
        // After it: the new file is in place, done, but not known to be on disk.
        Fault{"closeAfterTheRename", "close", 1, EIO, true, true, false, "erro de entrada/saída"},
        Fault{"openingTheDirectory", "openDirectory", 1, EACCES, true, true, false, "permissão negada"},
        Fault{"syncOfTheDirectory", "sync", 2, EIO, true, true, false, "erro de entrada/saída"},
        // A file system that cannot sync a directory has done all it can.
        Fault{"directorySyncUnsupported", "sync", 2, EINVAL, true, true, true, ""},
        Fault{"nothingFails", "", 1, 0, true, true, true, ""}),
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
    const Result<Written> w = files.WriteLines(Path("jogo.sav"), {"x"});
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
  Put("jogo.sav.tmp-Zz9", "outro");             // not a suffix the game makes
  Put("jogo.sav.tmp-live01", "a ser escrito");  // a live save holds it
  Put("liga.sav.tmp-abc123", "outro nome");
  Put("jogo.sav.tmpabc123", "outro padrão");
  Put("jogo.sav.tmp-", "sem sufixo");
  std::filesystem::create_directory(Path("jogo.sav.tmp-past01"));
  Put("alvo", "não tocar");
  std::filesystem::create_symlink(Path("alvo"), Path("jogo.sav.tmp-liga01"));
  // A FIFO of the pattern: never opened (an open would wait for a writer).
  ASSERT_EQ(::mkfifo(Path("jogo.sav.tmp-fifo01").c_str(), 0600), 0);
  for (const char* name :
       {"jogo.sav.tmp-abc123", "jogo.sav.tmp-Zz9", "jogo.sav.tmp-live01", "liga.sav.tmp-abc123", "jogo.sav.tmpabc123",
        "jogo.sav.tmp-", "jogo.sav.tmp-past01", "alvo", "jogo.sav.tmp-liga01", "jogo.sav.tmp-fifo01"})
    Age(name);
  const int held = ::open(Path("jogo.sav.tmp-live01").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  PosixFileSystem files;
  ASSERT_TRUE(files.WriteLines(Path("jogo.sav"), {"novo"}).ok);
  ::close(held);
  EXPECT_EQ(Entries(), (Lines{"alvo", "jogo.sav", "jogo.sav.tmp-", "jogo.sav.tmp-Zz9", "jogo.sav.tmp-fifo01",
                              "jogo.sav.tmp-liga01", "jogo.sav.tmp-live01", "jogo.sav.tmp-past01", "jogo.sav.tmpabc123",
                              "liga.sav.tmp-abc123"}));
  EXPECT_EQ(Bytes("alvo"), "não tocar");
  EXPECT_EQ(Bytes("jogo.sav"), "novo\r\n");
}

// Only the names a save makes for its temporary file, the name, ".tmp-" and
// six letters or digits, are taken for one: a player's own file whose name
// merely begins so is never touched, however old and unlocked.
TEST_F(AtomicWrite, OnlyTheGamesOwnTemporaryNamesAreRemoved) {
  const struct {
    const char* name;
    bool removed;
  } cases[] = {
      {"liga.sav.tmp-abc123", true},
      {"liga.sav.tmp-ABCxyz", true},
      {"liga.sav.tmp-000000", true},
      {"liga.sav.tmp-Zz9Zz9", true},
      {"liga.sav.tmp-minhas-notas.txt", false},
      {"liga.sav.tmp-backup_2026.sav", false},
      {"liga.sav.tmp-abc12", false},    // five
      {"liga.sav.tmp-abc1234", false},  // seven
      {"liga.sav.tmp-abc-12", false},
      {"liga.sav.tmp-abc 12", false},
      {"liga.sav.tmp-abc.12", false},
      {"liga.sav.tmp-ab\xC3\xA7\xC3\xA3", false},  // "abçã": letters, but not the six the game uses
      {"liga.sav.tmp-abc123.sav", false},
      {"liga.sav.tmp-", false},
      {"liga.sav.tmp", false},
      {"xliga.sav.tmp-abc123", false},
      {"LIGA.sav.tmp-abc123", false},
      {"liga.sav.TMP-abc123", false},
  };
  Put("liga.sav", "velho\r\n");
  for (const auto& c : cases) {
    Put(c.name, "de outro");
    Age(c.name);
  }
  PosixFileSystem files;
  ASSERT_TRUE(files.WriteLines(Path("liga.sav"), {"novo"}).ok);
  for (const auto& c : cases) {
    const bool there = std::filesystem::exists(Path(c.name));
    EXPECT_EQ(!there, c.removed) << c.name;
    if (there) {
      EXPECT_EQ(Bytes(c.name), "de outro") << c.name;
    }
  }
  EXPECT_EQ(Bytes("liga.sav"), "novo\r\n");
}

// A writer creates its temporary file and then locks it: in between, the
// file is there unlocked. A cleanup in that moment must not take it for a
// stale one, so a temporary file that is only seconds old is left alone,
// locked or not; once older, an unlocked one goes.
TEST_F(AtomicWrite, AYoungTemporaryIsLeftToItsWriter) {
  Put("jogo.sav", "velho\r\n");
  Put("jogo.sav.tmp-novo01", "acabado de criar");
  Put("jogo.sav.tmp-velho1", "de ontem");
  Age("jogo.sav.tmp-novo01", PosixFileSystem::kStaleAfterSeconds - 3);
  Age("jogo.sav.tmp-velho1", PosixFileSystem::kStaleAfterSeconds + 1);
  FaultyCalls calls;
  PosixFileSystem files(calls);
  ASSERT_TRUE(files.WriteLines(Path("jogo.sav"), {"novo"}).ok);
  EXPECT_EQ(Entries(), (Lines{"jogo.sav", "jogo.sav.tmp-novo01"}));
  EXPECT_EQ(Bytes("jogo.sav.tmp-novo01"), "acabado de criar");
  // The young one was not even opened.
  EXPECT_EQ(std::count(calls.log.begin(), calls.log.end(), "openToLock"), 1);
}

// The writer's side of the same moment, in two processes: one save is held
// between its create and its lock while another save of the name runs its
// cleanup; the first save then finishes, and nothing of it was lost.
TEST_F(AtomicWrite, ASaveBetweenItsCreateAndItsLockKeepsItsTemporary) {
  int toChild[2];
  int toParent[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(toParent), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Stops right after creating, before locking, until told to go on.
    class Paused final : public WriteCalls {
     public:
      Paused(int go, int ready) : go_(go), ready_(ready) {}
      int Create(const char* path, int mode) override {
        const int fd = WriteCalls::Create(path, mode);
        char c = 'c';
        if (::write(ready_, &c, 1) != 1 || ::read(go_, &c, 1) != 1) ::_exit(3);
        return fd;
      }

     private:
      int go_;
      int ready_;
    } calls(toChild[0], toParent[1]);
    PosixFileSystem files(calls);
    ::_exit(files.WriteLines(Path("jogo.sav"), {"primeiro"}).ok ? 0 : 1);
  }
  char c = 0;
  ASSERT_EQ(::read(toParent[0], &c, 1), 1);
  PosixFileSystem other;
  ASSERT_TRUE(other.WriteLines(Path("outro.sav"), {"x"}).ok);
  ASSERT_TRUE(other.WriteLines(Path("jogo.sav"), {"segundo"}).ok);
  ASSERT_EQ(::write(toChild[1], &c, 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) ::close(fd);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the first save lost its temporary file";
  EXPECT_EQ(Bytes("jogo.sav"), "primeiro\r\n");
  EXPECT_EQ(Entries(), (Lines{"jogo.sav", "outro.sav"}));
}

TEST_F(AtomicWrite, AStaleTemporaryThatCannotBeRemovedDoesNotStopTheWrite) {
  Put("jogo.sav.tmp-abc123", "meio jogo");
  Age("jogo.sav.tmp-abc123");
  for (const char* step : {"openToLock", "tryLock", "unlink"}) {
    FaultyCalls calls(step, EACCES, 1);
    PosixFileSystem files(calls);
    const Result<Written> w = files.WriteLines(Path("jogo.sav"), {"novo"});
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
    // Killed at the rename: the write never comes back.
    static_cast<void>(files.WriteLines(Path("jogo.sav"), {"perdido"}));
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

  // Found by a save a while later.
  Age(left[1]);
  PosixFileSystem files;
  ASSERT_TRUE(files.WriteLines(Path("jogo.sav"), {"novo"}).ok);
  EXPECT_EQ(Entries(), Lines{"jogo.sav"});
  EXPECT_EQ(Bytes("jogo.sav"), "novo\r\n");
}

}  // namespace
}  // namespace bolanova
