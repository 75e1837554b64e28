#include "platform/key_record.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/cp850.hpp"
#include "platform/files.hpp"
#include "platform/key_script.hpp"

namespace bolanova {

namespace {

bool IsText(int k) { return k >= ' ' && k < 256 && k != 127; }

}  // namespace

Result<std::unique_ptr<KeyRecord>> KeyRecord::Create(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Result<std::unique_ptr<KeyRecord>>::Failed(FileError(path, SystemError(errno)));
  return Result<std::unique_ptr<KeyRecord>>::Done(std::make_unique<KeyRecord>(fd));
}

KeyRecord::~KeyRecord() {
  // A game that ended before its seed (on the title screen) leaves its
  // keys all the same.
  if (!seeded_) {
    seeded_ = true;
    Write();
  }
  close(fd_);
}

void KeyRecord::Seed(std::uint64_t seed) {
  if (seeded_) return;
  seeded_ = true;
  waiting_ = "seed " + std::to_string(seed) + "\n" + waiting_;
  Write();
}

void KeyRecord::Key(int k, bool inLine) {
  if (!inLine) {
    if (inLine_) EndLine();
    Commit(KeyScriptEntry(k) + "\n");
    return;
  }
  inLine_ = true;
  if (IsText(k)) {
    lineText_ += static_cast<char>(k);
    SetTail("text " + Cp850ToUtf8(lineText_) + "\n");
  } else if (k == key::kEnter && !lineEdited_) {
    tail_.clear();
    Commit(lineText_.empty() ? std::string("line\n") : "line " + Cp850ToUtf8(lineText_) + "\n");
    lineText_.clear();
    inLine_ = false;
  } else {
    // An editing key (or the Enter of an edited line): what was typed
    // before it stands as it is, and the key follows.
    Commit(KeyScriptEntry(k) + "\n");
    lineText_.clear();
    lineEdited_ = k != key::kEnter;
    inLine_ = k != key::kEnter;
  }
}

void KeyRecord::EndLine() {
  // A line left without its Enter (the program stopped reading it): what
  // was typed stands.
  Commit("");
  lineText_.clear();
  inLine_ = false;
  lineEdited_ = false;
}

void KeyRecord::SetTail(const std::string& entry) {
  tail_ = entry;
  Write();
}

// The tail (a line being typed) becomes part of what stays, then the entry.
void KeyRecord::Commit(const std::string& entry) {
  waiting_ += tail_ + entry;
  tail_.clear();
  Write();
}

void KeyRecord::Write() {
  if (!seeded_ || !error_.empty()) return;
  // What was committed and not yet written goes after what is in the
  // file; the tail after it is written again each time it changes.
  const std::string bytes = waiting_ + tail_;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(committed_ + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = SystemError(n < 0 ? errno : EIO);
      return;
    }
    done += static_cast<std::size_t>(n);
  }
  if (ftruncate(fd_, static_cast<off_t>(committed_ + bytes.size())) != 0) {
    error_ = SystemError(errno);
    return;
  }
  committed_ += waiting_.size();
  waiting_.clear();
}

}  // namespace bolanova
