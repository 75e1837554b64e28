/*
 * Checks the words spoken for a screen: drawn screens are presented to an Announcer, and the text
 * it returns is compared with what a player should hear. The announcer remembers what it has said,
 * so the order of draws, presents, waits and keys within a test decides what counts as new. Await
 * gives the text for a key read, including the keys expected, and Take gives the text before a
 * sleep. The last test puts Announcing around a presenter, a keyboard and a clock and checks what
 * reaches its sink.
 */
#include "platform/announcer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/announcing.hpp"
#include "platform/cp850.hpp"
#include "support/doubles.hpp"

namespace bolanova {
namespace {

// The colour of headings. The title depends on it: highlighted text at the opening is taken as the
// title, without the white text after it.
constexpr std::uint8_t kYellow = 14;
constexpr std::uint8_t kWhite = 15;

// Write expects CP850, so the UTF-8 literals are converted here. The colour is part of the
// screen's state and is set back to white, so that a highlighted heading does not tint text
// written later without a colour.
void At(Screen& s, int column, int row, std::string_view utf8, std::uint8_t colour = kWhite) {
  s.SetColour(colour);
  s.GotoXY(column, row);
  s.Write(Utf8ToCp850(utf8));
  s.SetColour(kWhite);
}

// One step of a sequence: the game draws on the screen and presents it,
// then either reads a key (`awaited`; the key it gets is `key`) or sleeps
// on the clock (no `awaited`). `said` is what the player hears then.
struct Step {
  // Draws over what the earlier steps left; a step that wants an empty screen clears it itself.
  std::function<void(Screen&)> draw;
  // Left empty, the step is a sleep and its text comes from Take; with a value it comes from
  // Await.
  std::optional<Awaited> awaited;
  // Held in UTF-8, with a line break between rows. Empty means that the step must say nothing.
  std::string said;
  // Passed to the announcer after the wait, so it affects what the next step says and not this
  // one. A sleep ignores it.
  int key = key::kEnter;
};

// The steps share one screen and one announcer and cannot be reordered. The name describes the
// case for readers, as the test's own name uses the index.
struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

// These waits are shared by the sequences. kYesNo and kWatch differ in taking capitals or not, yet
// both are spoken as "s ou n".
const Awaited kEnterWait = Awaited::EnterAlone();
const Awaited kYesNo = Awaited::OneOf("sSnN");
const Awaited kWatch = Awaited::OneOf("sn");
const Awaited kName = Awaited::Line(20);

// For a step that presents the same screen again, as after a key the game ignored.
void Nothing(Screen&) {}

// "Linha first" .. "Linha last", a line each.
std::string ScreenLines(int first, int last) {
  // Puts the break before each line but the first, so the text has no trailing one and the caller
  // can append its own.
  std::string text;
  for (int i = first; i <= last; ++i) text += (i > first ? "\n" : "") + ("Linha " + std::to_string(i));
  return text;
}

// The match screen at kick-off: the clock, the clubs and the score on row
// 1, the shots on row 5.
void KickOff(Screen& s) {
  // Clearing first makes this a new screen. The digits of the score are written apart, at columns
  // 38 and 42, so a later step can change one by overwriting a single cell.
  s.Clear();
  At(s, 1, 1, "0 min.");
  At(s, 30, 1, "Benfica");
  At(s, 38, 1, "0");
  At(s, 40, 1, "-");
  At(s, 42, 1, "0");
  At(s, 44, 1, "Porto");
  At(s, 1, 5, "Remates: 0");
  At(s, 69, 5, "Remates: 0");
}
// Overwrites without clearing, so a shorter text would leave the tail of a longer one: "3 min."
// over "46 min." would read "3 min..". The sequences never go from two digits back to one on the
// same screen.
std::function<void(Screen&)> Minute(int m) {
  return [m](Screen& s) { At(s, 1, 1, std::to_string(m) + " min."); };
}
// The lambda keeps a view and runs later, so the text must outlive it. String literals do; a
// temporary string would not.
std::function<void(Screen&)> Commentary(int row, std::string_view line) {
  return [row, line](Screen& s) { At(s, 1, row, line); };
}
// Rows 7 to 16 hold the commentary, the goal line and "Intervalo". The score, scorers and shots
// above them stay.
void ClearCommentary(Screen& s) {
  for (int r = 7; r <= 16; ++r) {
    s.GotoXY(1, r);
    s.ClearToEndOfLine();
  }
}

// Built from the waits and helpers above, which have to be defined first because objects in one
// file are initialised in order.
const std::vector<Sequence> kSequences = {
    {"a new screen is said whole, without frames or lines, then what it awaits",
     {{[](Screen& s) {
         s.Clear();
         At(s, 1, 1, "MENU PRINCIPAL", kYellow);
         // A row of nothing but line-drawing characters is not spoken at all, and neither is the
         // box top on row 5.
         At(s, 1, 2, "══════════════");
         At(s, 1, 3, "1 - Ver plantel");
         At(s, 1, 5, "┌────┐");
         // The side bars and the dashes drop out, and the gap they leave is spoken as two blanks:
         // "Total  12". The dots on the next row are punctuation and stay.
         At(s, 1, 6, "│ Total ------- 12 │");
         At(s, 1, 7, "Não brinque com os jogos gravados...");
         // Runs of two or more blanks shrink to two, which keeps columns apart, while a single
         // blank stays: "A  B  C D".
         At(s, 1, 8, "A        B   C D");
       },
       Awaited::OneOf("1Aa"),
       "MENU PRINCIPAL\n1 - Ver plantel\nTotal  12\nNão brinque com os jogos gravados...\nA  B  C D\n1 ou a"}}},
    {"the Enter prompt is said once, in the player's words",
     {{[](Screen& s) {
         s.Clear();
         At(s, 1, 1, "Jogos de hoje", kYellow);
         // The prompt on the screen and the wait for Enter mean the same, so just the wording of
         // the wait is heard.
         At(s, 1, 24, "ENTER -> continuar");
       },
       kEnterWait, "Jogos de hoje\nENTER para continuar"}}},
    {"a changed screen says only its new rows; nothing new says nothing",
     {{[](Screen& s) {
         s.Clear();
         At(s, 1, 1, "Gravar o jogo", kYellow);
         At(s, 1, 3, "Quer gravar o jogo (s/n) : ");
       },
       kYesNo, "Gravar o jogo\nQuer gravar o jogo (s/n) :\ns ou n", 'x'},
      // A key the question ignores: the same screen, the same wait.
      {Nothing, kYesNo, "", 's'},
      {[](Screen& s) { At(s, 1, 5, "Nome do ficheiro : "); }, kName,
       "Nome do ficheiro :\nescreva e termine com ENTER, até 20 caracteres", 'a'}}},
    {"typed characters are not said one by one, and the screen after the line is",
     {{[](Screen& s) {
         // The prompt is 21 characters long, so the typed text starts at column 22. The next two
         // steps echo "Z" and "é" there and must stay silent, although row 3 changes each time.
         s.Clear();
         At(s, 1, 3, "Escreva o seu nome : ");
         s.ShowCursor(true);
       },
       kName, "Escreva o seu nome :\nescreva e termine com ENTER, até 20 caracteres", 'Z'},
      {[](Screen& s) { At(s, 22, 3, "Z"); }, kName, "", 0xE9},
      {[](Screen& s) { At(s, 23, 3, "é"); }, kName, "", key::kEnter},
      {[](Screen& s) {
         // After Enter only the new row is spoken; the name on row 3, now complete, is not read
         // back.
         s.ShowCursor(false);
         At(s, 1, 5, "Boa sorte!");
       },
       kEnterWait, "Boa sorte!\nENTER para continuar"}}},
    {"a line asked again after its Enter is said again",
     {{[](Screen& s) {
         // Enter ends the line and the game blanks the input and asks once more. The prompt row is
         // then as it was, yet it must be said again, or the player would not know that the entry
         // was refused.
         s.Clear();
         At(s, 1, 3, "Código : ");
         s.ShowCursor(true);
       },
       Awaited::Line(3), "Código :\nescreva e termine com ENTER, até 3 caracteres", 'x'},
      {[](Screen& s) { At(s, 10, 3, "x"); }, Awaited::Line(3), "", key::kEnter},
      {[](Screen& s) { At(s, 10, 3, " "); }, Awaited::Line(3),
       "Código :\nescreva e termine com ENTER, até 3 caracteres"}}},
    {"a screen that scrolls says only the rows it brings",
     {{[](Screen& s) {
         s.Clear();
         for (int i = 1; i <= 25; ++i) {
           s.Write(Utf8ToCp850("Linha " + std::to_string(i)));
           // No new line after row 25, since that would scroll the first line away before it is
           // presented.
           if (i < 25) s.NewLine();
         }
       },
       kEnterWait, ScreenLines(1, 25) + "\nENTER para continuar"},
      {[](Screen& s) {
         // At the bottom row this moves each line up by one. Every row now differs from the one
         // presented before, so the announcer has to recognise the shift to say "Linha 26" alone.
         s.NewLine();
         s.Write("Linha 26");
       },
       kEnterWait, "Linha 26\nENTER para continuar"}}},
    {"a watched match: the minute and the shots at the start, at half time and at the end; each commentary line "
     "once; a goal with its score",
     {{KickOff, std::nullopt, "0 min.  Benfica 0 - 0 Porto\nRemates: 0  Remates: 0"},
      {Minute(1), std::nullopt, ""},
      {Minute(2), std::nullopt, ""},
      {Commentary(9, "Rui avança pela esquerda"), std::nullopt, "Rui avança pela esquerda"},
      {Commentary(10, "e remata!"), std::nullopt, "e remata!"},
      {[](Screen& s) {
         // The goal is heard from the top row down: the clubs with the new score but without the
         // minute, then the scorer, then the goal line. Clearing the commentary is silent.
         ClearCommentary(s);
         At(s, 20, 2, "Rui 2´");
         At(s, 25, 13, "Benfica --> GOLO");
         At(s, 38, 1, "1");
       },
       std::nullopt, "Benfica 1 - 0 Porto\nRui 2´\nBenfica --> GOLO"},
      {[](Screen& s) {
         // The shots and the minute change here, but on their own they are not worth an
         // interruption; the new count is first heard at half time.
         ClearCommentary(s);
         At(s, 1, 5, "Remates: 1");
         Minute(3)(s);
       },
       std::nullopt, ""},
      {[](Screen& s) {
         // Half time brings the minute and the shots back, before the word that announces it.
         Minute(46)(s);
         At(s, 1, 13, "Intervalo");
       },
       std::nullopt, "46 min.  Benfica 1 - 0 Porto\nRemates: 1  Remates: 0\nIntervalo"},
      {[](Screen& s) {
         // Of row 1 only the added half-time score is heard. The clock then steps back from 46 to
         // 45, which stays silent like any other running minute.
         At(s, 72, 1, "Int:1-0");
         ClearCommentary(s);
       },
       std::nullopt, "Int:1-0"},
      {Minute(45), std::nullopt, ""},
      {Minute(60), std::nullopt, ""},
      {[](Screen& s) {
         // At the end the top row is said in full, with the half-time score, although most of it
         // was heard before.
         Minute(92)(s);
         At(s, 35, 13, "Fim do Jogo");
         At(s, 1, 24, "ENTER -> continuar");
       },
       kEnterWait,
       "92 min.  Benfica 1 - 0 Porto  Int:1-0\nRemates: 1  Remates: 0\nFim do Jogo\nENTER para continuar"}}},
    {"an unwatched match says its final screen whole",
     {{[](Screen& s) {
         s.Clear();
         At(s, 1, 24, "Quer ver este jogo (s/n) : ");
       },
       kWatch, "Quer ver este jogo (s/n) :\ns ou n", 'n'},
      {[](Screen& s) {
         // The minute is overwritten before the step presents anything, so minute 0 is never
         // heard. The clearing in KickOff makes the screen new, and it is said whole.
         KickOff(s);
         Minute(93)(s);
         At(s, 35, 13, "Fim do Jogo");
         At(s, 1, 24, "ENTER -> continuar");
       },
       kEnterWait, "93 min.  Benfica 0 - 0 Porto\nRemates: 0  Remates: 0\nFim do Jogo\nENTER para continuar"}}},
};

// Holds nothing of its own; the screen and the announcer are created in the test body, so each
// sequence starts with nothing said.
class AnnouncerSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(AnnouncerSequence, SaysWhatAPlayerShouldHear) {
  Screen screen;
  Announcer announcer;
  int n = 0;
  for (const Step& step : GetParam().steps) {
    ++n;
    step.draw(screen);
    announcer.Present(screen);
    // Await also adds the words for the keys expected, while Take returns just the news on the
    // screen.
    const std::string said = step.awaited ? announcer.Await(*step.awaited) : announcer.Take();
    EXPECT_EQ(Cp850ToUtf8(said), step.said) << "step " << n << ", screen:\n" << screen.Dump();
    // Reported after the wait it answers and before the next screen is presented, so the announcer
    // can judge that screen knowing the key.
    if (step.awaited) announcer.Pressed(*step.awaited, step.key);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, AnnouncerSequence, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& param) {
                           // Test names may hold only letters, digits and underscores, so the
                           // index stands in for the sentences used as sequence names.
                           return "Sequence" + std::to_string(param.index);
                         });

// A capital is spoken small when its small letter is taken too, or when the flag is set as in the
// "SN" case; "AB" alone keeps its capitals. A limit of 255 is left unsaid, and a limit of 1 takes
// the singular.
TEST(AwaitedWords, SayWhatTheGameWaitsFor) {
  // A plain array without a closing zero, which is why the view below is given its size.
  const char menu[] = {'1', '2', 'P', 'p', 'S', 's', '*', key::kCtrlR};
  const struct {
    Awaited awaited;
    const char* words;
  } cases[] = {
      {Awaited::EnterAlone(), "ENTER para continuar"},
      {Awaited::OneOf("sSnN"), "s ou n"},
      {Awaited::OneOf("sn"), "s ou n"},
      {Awaited::OneOf("SN", true), "s ou n"},
      // The hidden key of the cheat screen is never offered.
      {Awaited::OneOf(std::string_view(menu, sizeof menu)), "1, 2, p, s ou *"},
      {Awaited::OneOf("4"), "tecla 4"},
      {Awaited::OneOf("AB\r "), "A, B, ENTER ou espaço"},
      {Awaited::Line(8), "escreva e termine com ENTER, até 8 caracteres"},
      {Awaited::Line(1), "escreva e termine com ENTER, até 1 carácter"},
      {Awaited::Line(255), "escreva e termine com ENTER"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp850ToUtf8(AwaitedWords(c.awaited)), c.words) << Describe(c.awaited);
}

TEST(Announcer, TitleIsTheHighlightedOpeningOrTheFirstLine) {
  const struct {
    std::function<void(Screen&)> draw;
    const char* title;
  } cases[] = {
      {[](Screen& s) {
         At(s, 1, 1, "Classificação Geral", kYellow);
         // The heading is 19 characters long, so this text follows it without a gap. The change of
         // colour alone marks where the title ends.
         At(s, 20, 1, " - Época 1 - Início de Campeonato");
       },
       "Classificação Geral"},
      {[](Screen& s) { At(s, 1, 1, "Próximo jogo:", kYellow); }, "Próximo jogo"},
      {[](Screen& s) { At(s, 36, 10, "Bolanova", kYellow); }, "Bolanova"},
      {KickOff, "Benfica 0 - 0 Porto"},
      {[](Screen& s) { At(s, 1, 3, "7ª Jornada - Resultados"); }, "7ª Jornada - Resultados"},
  };
  for (const auto& c : cases) {
    Screen screen;
    c.draw(screen);
    Announcer announcer;
    announcer.Present(screen);
    EXPECT_EQ(Cp850ToUtf8(announcer.Title()), c.title) << screen.Dump();
  }
  // It follows the screen, not only a new one: the match's score.
  Screen match;
  // One announcer sees both presents, with no clearing in between, so a title fixed at the first
  // screen would still say 0 - 0.
  Announcer announcer;
  KickOff(match);
  announcer.Present(match);
  At(match, 1, 1, "7 min.");
  At(match, 42, 1, "1");
  announcer.Present(match);
  EXPECT_EQ(Cp850ToUtf8(announcer.Title()), "Benfica 0 - 1 Porto");
}

TEST(Announcer, RepeatsTheLastAndReadsTheWholeScreen) {
  Screen screen;
  Announcer announcer;
  At(screen, 1, 1, "MENU PRINCIPAL", kYellow);
  At(screen, 1, 3, "1 - Ver plantel");
  announcer.Present(screen);
  // The result is not needed, but the call marks the first two rows as said; without it the next
  // wait would read them as well.
  announcer.Await(Awaited::OneOf("1"));
  At(screen, 1, 5, "S - Ligar Som");
  announcer.Present(screen);
  EXPECT_EQ(Cp850ToUtf8(announcer.Await(Awaited::OneOf("1S"))), "S - Ligar Som\n1 ou S");
  // Nothing new: the last announcement stays what it was.
  EXPECT_EQ(announcer.Await(Awaited::OneOf("1S")), "");
  EXPECT_EQ(Cp850ToUtf8(announcer.Last()), "S - Ligar Som\n1 ou S");
  // Reading the whole screen includes rows already said and the latest wait, whatever the last
  // announcement was.
  EXPECT_EQ(Cp850ToUtf8(announcer.WholeScreen()), "MENU PRINCIPAL\n1 - Ver plantel\nS - Ligar Som\n1 ou S");
}

// What the editions receive: live text before each sleep, the awaited at
// each key read, and the keys passed on unchanged.
class Collected final : public AnnouncementSink {
 public:
  // Empty texts are dropped, so the list shows what was heard and not how often the sink was
  // called. The prefix keeps text for a key read apart from text before a sleep.
  void Announce(const std::string& text, bool awaits, const Announcer&) override {
    if (!text.empty()) said.push_back((awaits ? "key: " : "live: ") + Cp850ToUtf8(text));
  }
  std::vector<std::string> said;
};

TEST(Announcing, DeliversRunningScreensAtEachSleepAndEndsAtTheKeyRead) {
  Screen screen;
  test::RecordingPresenter shown;
  test::ScriptedKeyboard keys;
  // One key for each ReadKey below; the returned values show that the wrapper hands them on
  // unchanged.
  keys.Keys({'s', key::kEnter});
  test::FakeClock clock;
  Collected sink;
  // Screens, reads and sleeps must go through the wrapper's own presenter, keyboard and clock from
  // here on. Using the doubles directly would bypass the sink; they are looked at only afterwards,
  // for what got through.
  Announcing announcing(shown, keys, clock, sink);

  screen.Clear();
  At(screen, 1, 24, "Quer ver este jogo (s/n) : ");
  announcing.presenter().Present(screen);
  EXPECT_EQ(announcing.keyboard().ReadKey(kWatch), 's');
  KickOff(screen);
  announcing.presenter().Present(screen);
  announcing.clock().SleepUntil({0, 40});
  Commentary(9, "Rui remata")(screen);
  announcing.presenter().Present(screen);
  announcing.clock().SleepUntil({0, 60});
  // A sleep with nothing new says nothing.
  announcing.clock().SleepUntil({0, 80});
  At(screen, 35, 13, "Fim do Jogo");
  announcing.presenter().Present(screen);
  EXPECT_EQ(announcing.keyboard().ReadKey(kEnterWait), key::kEnter);

  EXPECT_EQ(sink.said,
            (std::vector<std::string>{"key: Quer ver este jogo (s/n) :\ns ou n",
                                      "live: 0 min.  Benfica 0 - 0 Porto\nRemates: 0  Remates: 0", "live: Rui remata",
                                      "key: 0 min.  Benfica 0 - 0 Porto\nRemates: 0  Remates: 0\nFim do Jogo\nENTER "
                                      "para continuar"}));
  EXPECT_EQ(shown.shots.size(), 4u) << "every screen still reaches the edition's presenter";
  // The silent sleep counts too: having nothing to say must not swallow the wait.
  EXPECT_EQ(clock.sleeps, 3);
}

}  // namespace
}  // namespace bolanova
