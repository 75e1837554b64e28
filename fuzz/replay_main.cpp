// Runs a fuzz target's LLVMFuzzerTestOneInput over every file of the
// directories (or the files) named on the command line, in name order, so
// that a build without libFuzzer replays the corpus and the regression
// inputs, under the sanitizers when the build has them. Hidden files are
// skipped. Exits non-zero when a path is missing or nothing was replayed;
// a broken promise aborts inside the target.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

bool Hidden(const fs::path& p) { return p.filename().string().rfind('.', 0) == 0; }

int Replay(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
    return 1;
  }
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::fprintf(stderr, "replaying %s (%zu bytes)\n", file.c_str(), bytes.size());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  for (int a = 1; a < argc; ++a) {
    const fs::path path(argv[a]);
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
      if (Replay(path) != 0) return 1;
      ++replayed;
      continue;
    }
    if (!fs::is_directory(path, ec)) {
      std::fprintf(stderr, "%s: no such file or directory\n", argv[a]);
      return 1;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(path))
      if (entry.is_regular_file() && !Hidden(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      if (Replay(file) != 0) return 1;
      ++replayed;
    }
  }
  std::printf("%d inputs replayed\n", replayed);
  return replayed > 0 ? 0 : 1;
}
