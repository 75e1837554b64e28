// Writes the page with the game's title screen already in it: the title as
// the game itself draws it (RunGame up to its first key read), as the rows
// the web presenter writes, put into the page's <pre id="screen"> in place
// of the marker, and as the announcer says it, into the reading view. The
// page then shows the title before the game has loaded, and the game's
// first Present rewrites the same cells and lines.
//
//   bolanova_title_page TEMPLATE OUTPUT   (run by node at build time)

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/run_game.hpp"
#include "platform/announcer.hpp"
#include "platform/cp850.hpp"
#include "platform/files.hpp"
#include "platform/presenter.hpp"
#include "platform/random.hpp"
#include "platform/screen.hpp"
#include "platform/tone.hpp"
#include "web/web_presenter.hpp"

namespace bolanova {
namespace {

constexpr std::string_view kMarker = "<!--title-screen-->";
constexpr std::string_view kReadingMarker = "<!--title-reading-->";

std::string Escaped(const std::string& utf8) {
  std::string out;
  for (const char c : utf8) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// The reading view's paragraphs as the page draws them (bolanova-reading.js).
std::string ReadingHtml(const Screen& screen, const Awaited& awaited) {
  Announcer announcer;
  announcer.Present(screen);
  announcer.Await(awaited);
  std::string html;
  bool first = true;
  for (const Announcer::ShownLine& line : announcer.ShownLines()) {
    html += first ? "<p class=\"title\">" : "<p>";
    html += Escaped(Cp850ToUtf8(line.text)) + "</p>";
    first = false;
  }
  return html + "<p class=\"awaits\">" + Escaped(Cp850ToUtf8(announcer.AwaitedNow())) + "</p>";
}

// The title waits for Enter: its read ends the run, with the title on the
// screen. Any other first read means the game no longer starts on it.
class FirstRead final : public Keyboard {
 public:
  int ReadKey(const Awaited& awaited) override {
    awaitedEnter = awaited.kind == Awaited::Kind::Enter;
    ++reads;
    throw Interrupted{};
  }
  bool awaitedEnter = false;
  int reads = 0;
};

// The title reads no clock; one that stands still will do.
class StoppedClock final : public Clock {
 public:
  TimeOfDay Now() override { return {}; }
  Date Today() override { return {2000, 1, 1}; }
  void SleepUntil(TimeInMinute) override {}
  std::int64_t MonotonicHundredths() override { return 0; }
};

int Fail(const std::string& why) {
  std::fprintf(stderr, "bolanova_title_page: %s\n", why.c_str());
  return 1;
}

int Write(const char* templatePath, const char* outputPath) {
  std::ifstream in(templatePath, std::ios::binary);
  if (!in) return Fail(std::string("cannot read ") + templatePath);
  std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = page.find(kMarker);
  if (at == std::string::npos) return Fail(std::string(templatePath) + " has no " + std::string(kMarker));

  Screen screen;
  NullPresenter presenter;
  FirstRead keyboard;
  StoppedClock clock;
  SilentTone tone;
  SeededRandom random;
  PosixFileSystem files;
  const GameOutcome outcome =
      RunGame(Services{screen, presenter, keyboard, clock, tone, random, files}, DefaultSettings(), RunOptions{});
  if (outcome.end != GameOutcome::End::Interrupted || keyboard.reads != 1 || !keyboard.awaitedEnter)
    return Fail("the game did not start on a screen that waits for Enter");

  std::string rows;
  for (int row = 1; row <= kScreenRows; ++row) {
    rows += "<span class=\"row\">" + WebPresenter::RowHtml(screen, row) + "</span>";
    if (row < kScreenRows) rows += '\n';
  }
  page.replace(at, kMarker.size(), rows);
  const std::size_t readingAt = page.find(kReadingMarker);
  if (readingAt == std::string::npos) return Fail(std::string(templatePath) + " has no " + std::string(kReadingMarker));
  page.replace(readingAt, kReadingMarker.size(), ReadingHtml(screen, Awaited::EnterAlone()));

  std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
  out << page;
  out.close();
  if (!out) return Fail(std::string("cannot write ") + outputPath);
  return 0;
}

}  // namespace
}  // namespace bolanova

int main(int argc, char** argv) {
  if (argc != 3) return bolanova::Fail("usage: bolanova_title_page TEMPLATE OUTPUT");
  return bolanova::Write(argv[1], argv[2]);
}
