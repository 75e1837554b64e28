// The announcer against any succession of screens and waits (the screens
// hold what the files held: club and player names, commentary): whatever
// they show, nothing it says holds a frame or a line, a blank at either
// end of a line or an empty line; an announcement at a key read ends with
// what is awaited (a menu said short: with the choice and the Enter that
// says it whole, at a wait that leaves the Enter free); a wait asked again
// with nothing new says nothing, or, once, the screen whole (a screen said
// short asked for whole by a key it ignored); the whole screen ends with
// what is awaited too.
//
// Input: a run of operations, each a byte and its arguments: 0 clear;
// 1 move (column, row); 2 write (n, then n bytes); 3 colour; 4 line end;
// 5 present; 6 await (kind, then the keys or the limit) and the key it
// gets; 7 the clock sleeps (what a running screen showed); 8 what the
// characters written next are (a role); 9 what the screen is (a kind).
// The roles and kinds are the screens' own words to the announcer, but
// any of them on any cells must be said as soundly.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/announcer.hpp"
#include "platform/cp850.hpp"
#include "platform/spoken.hpp"
#include "support/fuzz_game.hpp"

namespace {

using namespace bolanova;

constexpr std::size_t kMostOperations = 4000;
constexpr std::size_t kMostKeys = 8;

void CheckLines(const std::string& text) {
  if (text.empty()) return;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = std::string_view(text).substr(start, end - start);
    FUZZ_CHECK(!line.empty() && line.front() != ' ' && line.back() != ' ');
    std::size_t run = 1;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto byte = static_cast<unsigned char>(line[i]);
      const char32_t cp = Cp850ToUnicode(byte);
      FUZZ_CHECK(byte >= ' ' && !(cp >= 0x2500 && cp <= 0x25FF));
      run = i > 0 && line[i] == line[i - 1] ? run + 1 : 1;
      FUZZ_CHECK(run < 3 || std::string_view("-=_*~+#").find(line[i]) == std::string_view::npos);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0 &&
         (text.size() == end.size() || text[text.size() - end.size() - 1] == '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  Screen screen;
  Announcer announcer;
  bool presented = true;
  bool wholeSaid = false;
  std::string lastWords;
  for (std::size_t n = 0; n < kMostOperations && !in.Rest().empty(); ++n) {
    switch (in.Byte() % 10) {
      case 0: screen.Clear(); break;
      case 1: {
        const int column = in.Byte() % (kScreenColumns + 2);
        screen.GotoXY(column, in.Byte() % (kScreenRows + 2));
        break;
      }
      case 2: {
        const std::size_t length = in.Byte();
        std::string text;
        for (std::size_t i = 0; i < length && !in.Rest().empty(); ++i) text += static_cast<char>(in.Byte());
        screen.Write(text);
        break;
      }
      case 3: screen.SetColour(in.Byte()); break;
      case 4: screen.NewLine(); break;
      case 5:
        announcer.Present(screen);
        presented = true;
        wholeSaid = false;
        break;
      case 6: {
        const std::uint8_t kind = in.Byte();
        std::string keys;
        Awaited awaited = Awaited::EnterAlone();
        if (kind % 3 == 1) {
          const std::size_t count = in.Byte() % kMostKeys;
          for (std::size_t i = 0; i < count; ++i) keys += static_cast<char>(in.Byte());
          awaited = Awaited::OneOf(keys, (kind & 4) != 0);
        } else if (kind % 3 == 2) {
          awaited = Awaited::Line(in.Byte());
        }
        const std::string words = AwaitedWords(awaited);
        const std::string said = announcer.Await(awaited);
        CheckLines(said);
        const bool enterFree = awaited.kind == Awaited::Kind::Keys && !awaited.Takes(key::kEnter);
        if (!said.empty() && !words.empty())
          FUZZ_CHECK(EndsWith(said, words) || (enterFree && EndsWith(said, spoken::ChooseOrHear())));
        if (!presented && words == lastWords) {
          FUZZ_CHECK(said.empty() || (!wholeSaid && said == announcer.WholeScreen()));
          wholeSaid = wholeSaid || !said.empty();
        }
        if (!words.empty()) FUZZ_CHECK(EndsWith(announcer.WholeScreen(), words));
        CheckLines(announcer.WholeScreen());
        CheckLines(announcer.Title());
        const int key = in.Byte();
        announcer.Pressed(awaited, key == 0 ? key::kEnter : key);
        presented = false;
        // A key the screen took moves the game on: its next wait is said.
        lastWords = awaited.Takes(key == 0 ? key::kEnter : key) ? std::string("\x01") : words;
        if (lastWords != words) wholeSaid = false;
        break;
      }
      case 8: screen.SetRole(static_cast<ScreenRole>(in.Byte() % kScreenRoleCount)); break;
      case 9: screen.SetKind(static_cast<ScreenKind>(in.Byte() % kScreenKindCount)); break;
      default: CheckLines(announcer.Take()); break;
    }
  }
  return 0;
}
