// Reading a people's text file: the commentary is read anew for every
// commented shot, so its decoding is on the match's path. The same file of
// 130 lines of 60 characters with accents, in code page 850 and in UTF-8.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/cp850.hpp"
#include "platform/text_file.hpp"
#include "support/doubles.hpp"

namespace {

using namespace bolanova;

std::string Cp850File() {
  std::string line = std::string("* foge a ( e entra na área do ¨, remata e a bola não entra!"_cp);
  std::string file;
  for (int k = 0; k < 130; ++k) file += line + "\r\n";
  return file;
}

void Read(benchmark::State& bench, const std::string& bytes) {
  bolanova::test::MemoryFileSystem files;
  files.Add("comments.bnv", bytes);
  for (auto _ : bench) benchmark::DoNotOptimize(bolanova::ReadTextLines(files, "comments.bnv"));
  bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void BM_ReadCommentaryCp850(benchmark::State& bench) { Read(bench, Cp850File()); }
BENCHMARK(BM_ReadCommentaryCp850);

void BM_ReadCommentaryUtf8(benchmark::State& bench) { Read(bench, bolanova::Cp850ToUtf8(Cp850File())); }
BENCHMARK(BM_ReadCommentaryUtf8);

}  // namespace

BENCHMARK_MAIN();
