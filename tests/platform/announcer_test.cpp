/*
 * Draws screens by hand, gives them to an Announcer and compares the Portuguese text it returns
 * for a player who listens. The helpers write texts with the colour and role the announcer goes
 * by. Present hands over a screen; then Await returns what is new together with the keys wanted,
 * or Take returns what is new during a pause, and Pressed reports the key. An announcer remembers
 * what it has said, so this order and the sequence of screens matter. The last test runs the same
 * flow through Announcing, which wraps a presenter, a keyboard and a clock.
 */
#include "platform/announcer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/announcing.hpp"
#include "platform/cp850.hpp"
#include "platform/spoken.hpp"
#include "support/doubles.hpp"

namespace bolanova {
namespace {

constexpr std::uint8_t kYellow = 14;
constexpr std::uint8_t kWhite = 15;

// The screens below are drawn as the game draws them: each text with its
// colour and with what it is.
void At(Screen& s, int column, int row, std::string_view utf8, std::uint8_t colour = kWhite,
        ScreenRole role = ScreenRole::Text) {
  // Colour and role stay set on the screen for whatever is written next, so both are put back at
  // the end; a role left over would make the next text be said as something it is not.
  s.SetColour(colour);
  s.SetRole(role);
  s.GotoXY(column, row);
  s.Write(Utf8ToCp850(utf8));
  s.SetColour(kWhite);
  s.SetRole(ScreenRole::Text);
}
void At(Screen& s, int column, int row, std::string_view utf8, ScreenRole role) {
  At(s, column, row, utf8, kWhite, role);
}
void Title(Screen& s, std::string_view utf8, ScreenKind kind = ScreenKind::Plain) {
  At(s, 1, 1, utf8, kYellow, ScreenRole::Title);
  // The kind is set with every title, Plain included, so that a screen drawn after a menu does not
  // keep the menu's kind.
  s.SetKind(kind);
}
void Menu(Screen& s) { Title(s, "MENU PRINCIPAL", ScreenKind::MainMenu); }
void Prompt(Screen& s) { At(s, 1, 24, "ENTER -> continuar", ScreenRole::Prompt); }
void WatchQuestion(Screen& s) {
  // The question alone carries the role; its 18 characters end just before the keys at column 19.
  // A fixture can so be said with the bare question, while a reading of the whole row gives "(s ou
  // n) :".
  At(s, 1, 24, "Quer ver este jogo", ScreenRole::Question);
  At(s, 19, 24, " (s/n) : ");
}
void Shots(Screen& s, bool home, int shots) {
  At(s, home ? 1 : 69, 5, "Remates: " + std::to_string(shots), home ? ScreenRole::HomeShots : ScreenRole::AwayShots);
}
void ShowMinute(Screen& s, int minute) { At(s, 1, 1, std::to_string(minute) + " min.", ScreenRole::Clock); }
void Goals(Screen& s, bool home, int goals) {
  At(s, home ? 38 : 42, 1, std::to_string(goals), home ? ScreenRole::HomeGoals : ScreenRole::AwayGoals);
}
// "Rui 2´", the home side's left of the score.
void Scorer(Screen& s, int column, int row, std::string_view name, int minute) {
  // The side follows from the column: the score's dash stands at 40, so a name that starts left of
  // it belongs to the home side.
  At(s, column, row, name, column < 40 ? ScreenRole::HomeScorer : ScreenRole::AwayScorer);
  // The width is counted in CP850 cells, not UTF-8 bytes: "Zé Sá" at column 44 takes 5 cells, so
  // its minute goes to 44 + 5 + 1 = 50.
  At(s, column + static_cast<int>(Utf8ToCp850(name).size()) + 1, row, std::to_string(minute) + "´",
     ScreenRole::ScorerMinute);
}
void GoalBy(Screen& s, int column, std::string_view club) {
  // The role covers the club's name and not the arrow after it, so the announcer can take the
  // scoring club from these cells.
  At(s, column, 13, club, ScreenRole::Goal);
  At(s, column + static_cast<int>(Utf8ToCp850(club).size()), 13, " --> GOLO");
}
void HalfTime(Screen& s) { At(s, 1, 13, "Intervalo", ScreenRole::HalfTime); }
void FullTime(Screen& s) { At(s, 35, 13, "Fim do Jogo", ScreenRole::FullTime); }
void Pace(Screen& s, int pace) {
  At(s, 1, 24, "Ritmo x" + std::to_string(pace), ScreenRole::Pace);
  At(s, 9, 24, "  (1, 2, 4: ritmo; ENTER: até ao fim)");
}

// One step of a sequence: the game draws on the screen and presents it,
// then either reads a key (`awaited`; the key it gets is `key`) or sleeps
// on the clock (no `awaited`). `said` is what the player hears then.
struct Step {
  // Draws on the screen as the step before left it, so a step needs to write just what changes.
  std::function<void(Screen&)> draw;
  std::optional<Awaited> awaited;
  std::string said;
  int key = key::kEnter;
};

// The steps share one screen and one announcer: what a step is expected to say depends on those
// before it, and moving or removing one can change the rest.
struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

const Awaited kEnterWait = Awaited::EnterAlone();
const Awaited kYesNo = Awaited::OneOf("sSnN");
const Awaited kWatch = Awaited::OneOf("sn");
const Awaited kName = Awaited::Line(20);

// For a step after a key the game ignored: the same screen is presented again and the wait is
// repeated.
void Nothing(Screen&) {}

// "Linha first" .. "Linha last", a line each.
std::string ScreenLines(int first, int last) {
  std::string text;
  for (int i = first; i <= last; ++i) text += (i > first ? "\n" : "") + ("Linha " + std::to_string(i));
  return text;
}

// The match screen at kick-off: the clock, the clubs and the score on row
// 1, the shots on row 5.
void KickOff(Screen& s) {
  s.Clear();
  s.SetKind(ScreenKind::Match);
  ShowMinute(s, 0);
  At(s, 30, 1, "Benfica", ScreenRole::HomeClub);
  Goals(s, true, 0);
  At(s, 40, 1, "-", ScreenRole::Score);
  Goals(s, false, 0);
  At(s, 44, 1, "Porto", ScreenRole::AwayClub);
  Shots(s, true, 0);
  Shots(s, false, 0);
}
std::function<void(Screen&)> Minute(int m) {
  return [m](Screen& s) { ShowMinute(s, m); };
}
// A line of a shot's commentary; the away side's in yellow.
std::function<void(Screen&)> Commentary(int row, std::string_view line, std::uint8_t colour = kWhite) {
  // The line is kept as a view, not a copy, and the function runs long after this call, so callers
  // must pass text that lives on, such as a literal.
  return [row, line, colour](Screen& s) {
    At(s, 1, row, line, colour, colour == kYellow ? ScreenRole::AwayCommentary : ScreenRole::HomeCommentary);
  };
}
void ClearCommentary(Screen& s) {
  // Rows 7 to 16 include row 13, so this also removes a goal or half-time message. The score, the
  // scorers and the shots on rows 1, 2 and 5 stay.
  for (int r = 7; r <= 16; ++r) {
    s.GotoXY(1, r);
    s.ClearToEndOfLine();
  }
}

// Two tests run over this table. One of them finds the watched match and the club without a name
// by the start of their names, so a change to those names must be made there too.
const std::vector<Sequence> kSequences = {
    {"a new screen is said whole, without frames or lines, then what it awaits",
     {{[](Screen& s) {
         // The rows made up of frame characters are dropped whole, and those around the total are
         // taken off. "1 - " becomes "1, ". On the last row the gaps of 8 and 3 blanks both shrink
         // to 2, while a single blank stays. "Aa" is offered once, as "a".
         s.Clear();
         Menu(s);
         At(s, 1, 2, "══════════════");
         At(s, 1, 3, "1 - Ver plantel");
         At(s, 1, 5, "┌────┐");
         At(s, 1, 6, "│ Total ------- 12 │");
         At(s, 1, 7, "Não brinque com os jogos gravados...");
         At(s, 1, 8, "A        B   C D");
       },
       Awaited::OneOf("1Aa"),
       "MENU PRINCIPAL\n1, Ver plantel\nTotal  12\nNão brinque com os jogos gravados...\nA  B  C D\n1 ou a"}}},
    {"the Enter prompt is said once, in the player's words",
     {{[](Screen& s) {
         s.Clear();
         Title(s, "Jogos de hoje", ScreenKind::TodaysMatches);
         Prompt(s);
       },
       kEnterWait, "Jogos de hoje\nENTER para continuar"}}},
    {"a changed screen says only its new rows; nothing new says nothing",
     {{[](Screen& s) {
         // The first step says the row and the wait. Its key "x" is ignored, so the second has
         // nothing new to say. The third brings a new row and a new kind of wait, and row 3 is not
         // repeated.
         s.Clear();
         Title(s, "Gravar o jogo");
         At(s, 1, 3, "Quer gravar o jogo (s/n) : ");
       },
       kYesNo, "Gravar o jogo\nQuer gravar o jogo (s ou n) :\ns ou n", 'x'},
      // A key the question ignores: the same screen, the same wait.
      {Nothing, kYesNo, "", 's'},
      {[](Screen& s) { At(s, 1, 5, "Nome do ficheiro : "); }, kName,
       "Nome do ficheiro :\nescreva e termine com ENTER, até 20 caracteres", 'a'}}},
    {"typed characters are not said one by one, and the screen after the line is",
     {{[](Screen& s) {
         s.Clear();
         At(s, 1, 3, "Escreva o seu nome : ");
         s.ShowCursor(true);
       },
       kName, "Escreva o seu nome :\nescreva e termine com ENTER, até 20 caracteres", 'Z'},
      {[](Screen& s) { At(s, 22, 3, "Z"); }, kName, "", 0xE9},
      {[](Screen& s) { At(s, 23, 3, "é"); }, kName, "", key::kEnter},
      {[](Screen& s) {
         // Row 3 now holds the typed name and so differs from what was first said, but it is not
         // read back; the new row 5 is.
         s.ShowCursor(false);
         At(s, 1, 5, "Boa sorte!");
       },
       kEnterWait, "Boa sorte!\nENTER para continuar"}}},
    {"a line asked again after its Enter is said again",
     {{[](Screen& s) {
         // In the third step the blank wipes out the "x" and the same wait returns. Because an
         // Enter came between, this counts as a new question and is said again, unlike the wait
         // after an ignored key.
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
           if (i < 25) s.NewLine();
         }
       },
       kEnterWait, ScreenLines(1, 25) + "\nENTER para continuar"},
      {[](Screen& s) {
         // The line break on row 25 moves every row up by one, so each row number now holds
         // another text. Those texts were said before, and the one line brought in is all that is
         // heard.
         s.NewLine();
         s.Write("Linha 26");
       },
       kEnterWait, "Linha 26\nENTER para continuar"}}},
    {"a watched match: the minute and the score at kick-off, half time and the end; each shot in one line, a goal "
     "with its scorer, his club, his minute and the score; the commentary and the clock not said",
     {{KickOff, std::nullopt, "0 minutos: Benfica 0 a 0 Porto"},
      {Minute(1), std::nullopt, ""},
      {Minute(2), std::nullopt, ""},
      {Commentary(9, "Rui avança pela esquerda"), std::nullopt, ""},
      {Commentary(10, "e remata!"), std::nullopt, ""},
      {[](Screen& s) {
         // The name and minute come from the scorer's cells, the club from the goal message and
         // the score from the goals. The shot that led here is not also said as a miss.
         ClearCommentary(s);
         Scorer(s, 20, 2, "Rui", 2);
         GoalBy(s, 25, "Benfica");
         Goals(s, true, 1);
       },
       std::nullopt, "Golo! Rui, do Benfica, aos 2 minutos: Benfica 1 a 0 Porto"},
      {[](Screen& s) {
         ClearCommentary(s);
         Shots(s, true, 1);
         Minute(3)(s);
       },
       std::nullopt, ""},
      // The away side's commentary is yellow: a shot of the away club.
      {Commentary(9, "Zé tenta de longe", kYellow), std::nullopt, ""},
      {Commentary(10, "e o guarda-redes defende.", kYellow), std::nullopt, ""},
      {ClearCommentary, std::nullopt, "Remate do Porto, sem golo"},
      {[](Screen& s) {
         // The away side's count of shots rises here, one step after its miss was announced. The
         // miss therefore takes its club from the commentary's side, and is told when the
         // commentary goes without a goal.
         Minute(46)(s);
         Shots(s, false, 1);
         HalfTime(s);
       },
       std::nullopt, "Intervalo, 46 minutos: Benfica 1 a 0 Porto. Remates: Benfica 1, Porto 1"},
      {[](Screen& s) {
         At(s, 72, 1, "Int:1-0", ScreenRole::HalfTimeScore);
         ClearCommentary(s);
       },
       std::nullopt, ""},
      {Minute(45), std::nullopt, ""},
      {Minute(60), std::nullopt, ""},
      {[](Screen& s) {
         // The clock stands at 92 but the scorer's mark says 91, and the goal is told with 91: the
         // scorer's own minute counts.
         Minute(92)(s);
         Scorer(s, 44, 2, "Zé Sá", 91);
         Goals(s, false, 1);
         GoalBy(s, 25, "Porto");
       },
       std::nullopt, "Golo! Zé Sá, do Porto, aos 91 minutos: Benfica 1 a 1 Porto"},
      {[](Screen& s) {
         ClearCommentary(s);
         FullTime(s);
         Prompt(s);
       },
       kEnterWait, "Fim do Jogo, 92 minutos: Benfica 1 a 1 Porto. Remates: Benfica 1, Porto 1\nENTER para continuar"}}},
    {"a club without a name (its file held only symbols) is left out of what is said of the match",
     {{[](Screen& s) {
         // The name is two control bytes, a frame character and five blanks, 8 cells that cover
         // the "Porto" drawn before. None of them can be said, so the score, the miss and the
         // shots each go without the club and without the word that ties it in.
         KickOff(s);
         At(s, 44, 1, "\x01\x02─     ");
       },
       std::nullopt, "0 minutos: Benfica 0 a 0"},
      {Commentary(9, "Zé tenta de longe", kYellow), std::nullopt, ""},
      {ClearCommentary, std::nullopt, "Remate, sem golo"},
      {[](Screen& s) {
         Minute(46)(s);
         Shots(s, false, 1);
         HalfTime(s);
       },
       std::nullopt, "Intervalo, 46 minutos: Benfica 0 a 0. Remates: Benfica 0, 1"}}},
    {"an unwatched match says its result short: the score, then the scorers by their minutes",
     {{[](Screen& s) {
         s.Clear();
         WatchQuestion(s);
       },
       kWatch, "Quer ver este jogo (s ou n) :\ns ou n", 'n'},
      {[](Screen& s) {
         // The first match screen presented already stands at full time, so there was no kick-off
         // or goal to tell in passing. The scorers are sorted by minute across both sides: 26 of
         // the away side comes before 62 of the home side. The shots are left out.
         KickOff(s);
         Minute(93)(s);
         Goals(s, true, 1);
         Goals(s, false, 1);
         Scorer(s, 27, 2, "Rui Abreu", 62);
         Scorer(s, 44, 2, "Guilherme Santos", 26);
         Shots(s, true, 9);
         FullTime(s);
         Prompt(s);
       },
       kEnterWait,
       "Fim do Jogo: Benfica 1 a 1 Porto\nGuilherme Santos, do Porto, aos 26 minutos\nRui Abreu, do Benfica, aos 62 "
       "minutos\nENTER para continuar"}}},
    {"a fixture says its clubs and its question first; a key it ignores says the line-ups, and the keys again",
     {{[](Screen& s) {
         s.Clear();
         // The line-ups are drawn before the title, yet the spoken order follows roles and rows.
         // Their role keeps them out of the first announcement, so the question is heard soon; a
         // refused key then brings the whole screen from row 1 to row 24.
         for (int i = 1; i <= 11; ++i) {
           At(s, 1, 7 + i, std::to_string(i) + " - (M) Casa " + std::to_string(i), ScreenRole::LineUp);
           At(s, 30, 7 + i, std::to_string(i) + " - (M) Fora " + std::to_string(i), ScreenRole::LineUp);
         }
         Title(s, "Próximo jogo:", ScreenKind::Fixture);
         At(s, 5, 5, "Benfica", ScreenRole::HomeClub);
         At(s, 35, 5, "Porto", ScreenRole::AwayClub);
         At(s, 1, 3, "Jogo da sua equipa - (Porto)", kYellow);
         WatchQuestion(s);
       },
       kWatch, "Próximo jogo: Benfica contra Porto\nJogo da sua equipa, (Porto)\nQuer ver este jogo\ns ou n",
       key::kEnter},
      {Nothing, kWatch,
       "Próximo jogo:\nJogo da sua equipa, (Porto)\nBenfica  Porto\n1, (M) Casa 1  1, (M) Fora 1\n2, (M) Casa 2  2, "
       "(M) Fora 2\n3, (M) Casa 3  3, (M) Fora 3\n4, (M) Casa 4  4, (M) Fora 4\n5, (M) Casa 5  5, (M) Fora 5\n6, "
       "(M) Casa 6  6, (M) Fora 6\n7, (M) Casa 7  7, (M) Fora 7\n8, (M) Casa 8  8, (M) Fora 8\n9, (M) Casa 9  9, "
       "(M) Fora 9\n10, (M) Casa 10  10, (M) Fora 10\n11, (M) Casa 11  11, (M) Fora 11\nQuer ver este jogo (s ou "
       "n) :\ns ou n",
       'x'},
      // Asked once: a further key the question ignores says nothing.
      {Nothing, kWatch, ""}}},
    {"the main menu whole the first time; on a return its title and the next round, and a key it ignores says it "
     "whole",
     {{[](Screen& s) {
         s.Clear();
         Menu(s);
         At(s, 1, 3, "1 - Ver plantel");
         At(s, 1, 4, "6 - 3ª Jornada", ScreenRole::NextRound);
       },
       Awaited::OneOf("16"), "MENU PRINCIPAL\n1, Ver plantel\n6, 3ª Jornada\n1 ou 6", '1'},
      {[](Screen& s) {
         s.Clear();
         Title(s, "Plantel");
       },
       kEnterWait, "Plantel\nENTER para continuar"},
      {[](Screen& s) {
         // The same menu after another screen: option 1 was heard before and is left out, while
         // the row of the next round is kept because of its role. Enter is not among the awaited
         // keys, so it is free to ask for the rest.
         s.Clear();
         Menu(s);
         At(s, 1, 3, "1 - Ver plantel");
         At(s, 1, 4, "6 - 3ª Jornada", ScreenRole::NextRound);
       },
       Awaited::OneOf("16"), "MENU PRINCIPAL\n6, 3ª Jornada\nescolha; ENTER diz as opções", key::kEnter},
      {Nothing, Awaited::OneOf("16"), "MENU PRINCIPAL\n1, Ver plantel\n6, 3ª Jornada\n1 ou 6"}}},
};

class AnnouncerSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(AnnouncerSequence, SaysWhatAPlayerShouldHear) {
  Screen screen;
  Announcer announcer;
  int n = 0;
  for (const Step& step : GetParam().steps) {
    ++n;
    step.draw(screen);
    // The announcer needs the new screen before it is asked for text. A step with a wait uses
    // Await, which adds the keys wanted; one without uses Take, as during a sleep. Pressed comes
    // last, since the next announcement depends on whether this key was accepted.
    announcer.Present(screen);
    const std::string said = step.awaited ? announcer.Await(*step.awaited) : announcer.Take();
    EXPECT_EQ(Cp850ToUtf8(said), step.said) << "step " << n << ", screen:\n" << screen.Dump();
    if (step.awaited) announcer.Pressed(*step.awaited, step.key);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, AnnouncerSequence, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& param) {
                           // The sequences' names hold blanks and punctuation, which GoogleTest
                           // does not allow in a test's name, so the index stands in for them.
                           return "Sequence" + std::to_string(param.index);
                         });

// What a relato hears of each sequence: the watched match's lines, each
// with its kind, as they are announced, and nothing of any other screen
// (an unwatched result, a fixture, a menu).
TEST(Announcer, MatchLinesAreTheWatchedMatchsOwn) {
  using Kind = MatchLine::Kind;
  for (const Sequence& sequence : kSequences) {
    Screen screen;
    Announcer announcer;
    std::vector<std::pair<Kind, std::string>> heard;
    for (const Step& step : sequence.steps) {
      step.draw(screen);
      announcer.Present(screen);
      const std::string said = step.awaited ? announcer.Await(*step.awaited) : announcer.Take();
      // Read after Await or Take, because these lines belong to the announcement just made; each
      // must be found inside its text.
      for (const MatchLine& line : announcer.MatchLines()) {
        EXPECT_NE(said.find(line.text), std::string::npos) << "a match line is a line of its announcement";
        heard.emplace_back(line.kind, Cp850ToUtf8(line.text));
      }
      if (step.awaited) announcer.Pressed(*step.awaited, step.key);
    }
    if (std::string_view(sequence.name).rfind("a watched match", 0) == 0) {
      EXPECT_EQ(heard,
                (std::vector<std::pair<Kind, std::string>>{
                    {Kind::KickOff, "0 minutos: Benfica 0 a 0 Porto"},
                    {Kind::Goal, "Golo! Rui, do Benfica, aos 2 minutos: Benfica 1 a 0 Porto"},
                    {Kind::Shot, "Remate do Porto, sem golo"},
                    {Kind::HalfTime, "Intervalo, 46 minutos: Benfica 1 a 0 Porto. Remates: Benfica 1, Porto 1"},
                    {Kind::Goal, "Golo! Zé Sá, do Porto, aos 91 minutos: Benfica 1 a 1 Porto"},
                    {Kind::FullTime, "Fim do Jogo, 92 minutos: Benfica 1 a 1 Porto. Remates: Benfica 1, Porto 1"},
                }));
    } else if (std::string_view(sequence.name).rfind("a club without a name", 0) == 0) {
      EXPECT_EQ(heard, (std::vector<std::pair<Kind, std::string>>{
                           {Kind::KickOff, "0 minutos: Benfica 0 a 0"},
                           {Kind::Shot, "Remate, sem golo"},
                           {Kind::HalfTime, "Intervalo, 46 minutos: Benfica 0 a 0. Remates: Benfica 0, 1"},
                       }));
    } else {
      // The message is built when the check fails, and then the list is not empty, so front() has
      // an element to give.
      EXPECT_TRUE(heard.empty()) << sequence.name << ": " << heard.front().second;
    }
  }
}

TEST(AwaitedWords, SayWhatTheGameWaitsFor) {
  // Passed below with its size, as it has no closing zero. A letter in both cases is offered once,
  // in lower case, and keys come in the order given: "P", "p" becomes "p". Among the other cases,
  // a single key gets the word "tecla", and a limit of 255 characters is not mentioned.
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
  // A text with the title role wins wherever it stands, without the white text after it on the row
  // or a colon at its end. A match gives its clubs and score, with a written dash and not the
  // spoken "a". Without either, the first line serves.
  const struct {
    std::function<void(Screen&)> draw;
    const char* title;
  } cases[] = {
      {[](Screen& s) {
         Title(s, "Classificação Geral");
         At(s, 20, 1, " - Época 1 - Início de Campeonato");
       },
       "Classificação Geral"},
      {[](Screen& s) { Title(s, "Próximo jogo:", ScreenKind::Fixture); }, "Próximo jogo"},
      {[](Screen& s) { At(s, 36, 10, "Bolanova", kYellow, ScreenRole::Title); }, "Bolanova"},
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
  Announcer announcer;
  KickOff(match);
  announcer.Present(match);
  ShowMinute(match, 7);
  Goals(match, false, 1);
  announcer.Present(match);
  EXPECT_EQ(Cp850ToUtf8(announcer.Title()), "Benfica 0 - 1 Porto");
}

TEST(Announcer, RepeatsTheLastAndReadsTheWholeScreen) {
  Screen screen;
  Announcer announcer;
  Menu(screen);
  At(screen, 1, 3, "1 - Ver plantel");
  announcer.Present(screen);
  // Marks the two rows as said, so that the next Await has just row 5 and the changed choice of
  // keys to tell.
  announcer.Await(Awaited::OneOf("1"));
  At(screen, 1, 5, "S - Ligar Som");
  announcer.Present(screen);
  EXPECT_EQ(Cp850ToUtf8(announcer.Await(Awaited::OneOf("1S"))), "S, Ligar Som\n1 ou S");
  // Nothing new: the last announcement stays what it was.
  EXPECT_EQ(announcer.Await(Awaited::OneOf("1S")), "");
  EXPECT_EQ(Cp850ToUtf8(announcer.Last()), "S, Ligar Som\n1 ou S");
  EXPECT_EQ(Cp850ToUtf8(announcer.Repeat()), "S, Ligar Som\n1 ou S");
  // The whole screen is read from its rows and not from the last announcement, so the title and
  // option 1 return, followed by the keys awaited now.
  EXPECT_EQ(Cp850ToUtf8(announcer.WholeScreen()), "MENU PRINCIPAL\n1, Ver plantel\nS, Ligar Som\n1 ou S");
}

TEST(Announcer, ShowsTheScreenLineByLineWithItsRows) {
  Screen screen;
  Announcer announcer;
  Menu(screen);
  At(screen, 1, 3, "4 - Classificação");
  At(screen, 1, 4, "-----------");
  At(screen, 1, 22, "Nome do jogo a gravar: toq");
  Prompt(screen);
  announcer.Present(screen);
  // The wait must be made known before AwaitedNow has something to tell; ShownLines itself goes by
  // the presented screen.
  announcer.Await(Awaited::Line(8));
  std::vector<std::string> lines;
  for (const Announcer::ShownLine& line : announcer.ShownLines())
    lines.push_back(std::to_string(line.row) + " " + Cp850ToUtf8(line.text));
  // Blank rows, lines and the Enter prompt are not shown; the typed name is,
  // on its row.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"1 MENU PRINCIPAL", "3 4, Classificação", "22 Nome do jogo a gravar: toq"}));
  EXPECT_EQ(Cp850ToUtf8(announcer.AwaitedNow()), "escreva e termine com ENTER, até 8 caracteres");
  announcer.Pressed(Awaited::Line(8), key::kEnter);
  EXPECT_EQ(announcer.AwaitedNow(), "") << "the Enter that ends the line leaves nothing awaited";
}

TEST(Spoken, LinesAreSaidWithoutSymbols) {
  // One sign is read by what surrounds it: a dash between two numbers is a score ("0-1" gives "0 a
  // 1"), between three a formation ("4-3-3" gives "4 3 3"), and between blanks after a word or a
  // number on its own a comma. A minute mark needs a name before it to become "aos 2 minutos".
  const struct {
    const char* shown;
    const char* said;
  } cases[] = {
      {"Atl. Ribeira 0-1 SC Alvarim", "Atl. Ribeira 0 a 1 SC Alvarim"},
      {"90 min.  Benfica 2 - 1 Porto  Int:1-1", "90 minutos  Benfica 2 a 1 Porto  Intervalo: 1 a 1"},
      {"1 min.", "1 minuto"},
      {"1 - 4-3-3", "1, 4 3 3"},
      {"A - 5-5-0", "A, 5 5 0"},
      {"Rui Abreu 2´  Guilherme Santos 26´", "Rui Abreu, aos 2 minutos  Guilherme Santos, aos 26 minutos"},
      {"Quer gravar o jogo (s/n) : ", "Quer gravar o jogo (s ou n) :"},
      {"Benfica --> GOLO", "Benfica: GOLO"},
      {"Classificação Geral - Época 2026/2027", "Classificação Geral, Época 2026 a 2027"},
      {"Joana - Recreio Cabana", "Joana, Recreio Cabana"},
      {"Ritmo x4  (1, 2, 4: ritmo; ENTER: até ao fim)", "Ritmo 4 vezes  (1, 2, 4: ritmo; ENTER: até ao fim)"},
      // Words are left as they are.
      {"O jogador Rui (Benfica) lesionou-se.", "O jogador Rui (Benfica) lesionou-se."},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp850ToUtf8(spoken::Line(Utf8ToCp850(c.shown))), c.said) << c.shown;
  EXPECT_EQ(Cp850ToUtf8(spoken::Promotions("Benfica", {"Rui"})), "Promoções no Benfica: Rui passa a sénior");
  EXPECT_EQ(Cp850ToUtf8(spoken::Promotions("Benfica", {"Rui", Utf8ToCp850("Zé"), Utf8ToCp850("Tó")})),
            "Promoções no Benfica: Rui, Zé e Tó passam a séniores");
}

TEST(Announcer, ASymbolLeftOutOfALineLeavesNoBlankAtItsEndsAndJoinsNothing) {
  // The first four rows lose a symbol at an end or altogether. In "==´=" a mark simply dropped
  // would leave three signs in a row, as many as the line taken out of "Ben---ca"; a blank in its
  // place keeps them apart.
  const struct {
    const char* shown;
    const char* said;
  } cases[] = {
      {"´  ½", "½\nENTER para continuar"},
      {"Benfica  ´", "Benfica\nENTER para continuar"},
      {"´", "ENTER para continuar"},
      {"Benfica -->", "Benfica:\nENTER para continuar"},
      // A minute mark that is no scorer's keeps what stood either side of
      // it apart: two short runs of one separator are not a line.
      {"==´=", "== =\nENTER para continuar"},
      {"*´*´*", "* * *\nENTER para continuar"},
      {"Rui´Sá", "Rui Sá\nENTER para continuar"},
  };
  for (const auto& c : cases) {
    Screen screen;
    Announcer announcer;
    At(screen, 1, 3, c.shown);
    announcer.Present(screen);
    EXPECT_EQ(Cp850ToUtf8(announcer.Await(kEnterWait)), c.said) << c.shown;
    EXPECT_EQ(Cp850ToUtf8(announcer.WholeScreen()), c.said) << c.shown;
  }
}

TEST(Announcer, AMenuSaidShortOffersItsEnterOnlyWhenTheEnterIsFree) {
  const auto menu = [](Screen& s) {
    s.Clear();
    Menu(s);
    At(s, 1, 3, "1 - Ver plantel");
    At(s, 1, 4, "6 - 3ª Jornada", ScreenRole::NextRound);
  };
  // The same short menu with three waits. With "16" an Enter is refused by the game and can ask
  // for the options; with "16\r" or a wait for Enter it does something in the game, so the hint
  // must not offer it.
  const struct {
    Awaited awaited;
    const char* said;
  } cases[] = {
      {Awaited::OneOf("16"), "MENU PRINCIPAL\n6, 3ª Jornada\nescolha; ENTER diz as opções"},
      {Awaited::OneOf("16\r"), "MENU PRINCIPAL\n6, 3ª Jornada\n1, 6 ou ENTER"},
      {kEnterWait, "MENU PRINCIPAL\n6, 3ª Jornada\nENTER para continuar"},
  };
  for (const auto& c : cases) {
    Screen screen;
    Announcer announcer;
    menu(screen);
    announcer.Present(screen);
    announcer.Await(c.awaited);
    // The key has to be one the wait takes, "1" if possible and otherwise Enter. After a refused
    // key the menu would be said whole again and not short.
    announcer.Pressed(c.awaited, c.awaited.Takes('1') ? '1' : key::kEnter);
    menu(screen);
    announcer.Present(screen);
    EXPECT_EQ(Cp850ToUtf8(announcer.Await(c.awaited)), c.said) << Describe(c.awaited);
  }
}

TEST(Spoken, ABlankNameIsLeftOutWithTheWordsThatTieItIn) {
  const std::vector<std::string> none = {"", " "};
  // Names that are empty or blank count as absent, and so does their link word: "do", "contra" or
  // "no" goes with them. In a list they are skipped before the verb is chosen, so "Rui", "", "Zé"
  // is two names and plural, and a list of blanks loses its colon as well.
  const struct {
    std::string said;
    const char* expected;
  } cases[] = {
      {spoken::Score("Benfica", 1, 0, ""), "Benfica 1 a 0"},
      {spoken::Score(" ", 1, 0, "Porto"), "1 a 0 Porto"},
      {spoken::Scorer("Rui", "", 18), "Rui, aos 18 minutos"},
      {spoken::Shots("", 9, "Porto", 15), "Remates: 9, Porto 15"},
      {spoken::Goal("", spoken::Score("Benfica", 1, 0, "")), "Golo! Benfica 1 a 0"},
      {spoken::Miss(""), "Remate, sem golo"},
      {spoken::NextMatch("Benfica", ""), "Próximo jogo: Benfica"},
      {spoken::Promotions("", {"Rui"}), "Promoções: Rui passa a sénior"},
      {spoken::Promotions("Benfica", {"Rui", "", "Zé"_cp}), "Promoções no Benfica: Rui e Zé passam a séniores"},
      {spoken::Promotions("Benfica", none), "Promoções no Benfica"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp850ToUtf8(c.said), c.expected);
}

// A promotion screen of the season end.
std::function<void(Screen&)> Promotion(std::string_view club, std::string_view player) {
  return [club, player](Screen& s) {
    s.Clear();
    Title(s, "Promoções para os séniores", ScreenKind::Promotion);
    At(s, 1, 3, "Novo jogador no ");
    // Column 17 follows the 16 characters before it, and the rest moves with the club's width.
    // "Vitória" takes 7 cells, so the colon goes to 17 + 7 = 24 and the player to 19 + 7 = 26.
    At(s, 17, 3, club, ScreenRole::PromotedClub);
    At(s, 17 + static_cast<int>(Utf8ToCp850(club).size()), 3, ": ");
    At(s, 19 + static_cast<int>(Utf8ToCp850(club).size()), 3, player, ScreenRole::PromotedPlayer);
    At(s, 19 + static_cast<int>(Utf8ToCp850(club).size() + Utf8ToCp850(player).size()), 3, " passa a sénior,");
    At(s, 1, 4, "ele marcou 2 golos esta época, 5 golos no total");
    At(s, 1, 5, "Entra para seu lugar Novo " + std::string(player) + " de 14 anos");
  };
}

TEST(Announcer, OtherClubsPromotionsInOneLineEachTheUsersWhole) {
  Screen screen;
  Announcer announcer;
  std::vector<std::string> said;
  // Shows a promotion that passes without a key. Its text is held back, since the same club may
  // promote another player: both takes of the first Benfica screen give nothing, and the line with
  // Rui and Zé is told when Porto's screen arrives.
  const auto goesBy = [&](std::string_view club, std::string_view player) {
    Promotion(club, player)(screen);
    announcer.Present(screen);
    // Its second of pause, over two sleeps.
    for (int i = 0; i < 2; ++i)
      if (const std::string text = announcer.Take(); !text.empty()) said.push_back(Cp850ToUtf8(text));
  };
  goesBy("Benfica", "Rui");
  goesBy("Benfica", "Zé");
  goesBy("Porto", "Tó");
  // This screen waits for Enter, which is what makes it be read whole. Porto's line was still held
  // and has to come out before it.
  Promotion("Sporting", "Ana")(screen);
  announcer.Present(screen);
  said.push_back(Cp850ToUtf8(announcer.Await(kEnterWait)));
  announcer.Pressed(kEnterWait, key::kEnter);
  goesBy("Vitória", "Luís");
  // Leaving the promotions also releases the line still held, ahead of the menu's own text.
  screen.Clear();
  Menu(screen);
  announcer.Present(screen);
  said.push_back(Cp850ToUtf8(announcer.Await(Awaited::OneOf("6"))));
  EXPECT_EQ(said, (std::vector<std::string>{
                      "Promoções no Benfica: Rui e Zé passam a séniores",
                      "Promoções no Porto: Tó passa a sénior\nPromoções para os séniores\nNovo jogador no Sporting: "
                      "Ana passa a sénior,\nele marcou 2 golos esta época, 5 golos no total\nEntra para seu lugar Novo "
                      "Ana de 14 anos\nENTER para continuar",
                      "Promoções no Vitória: Luís passa a sénior\nMENU PRINCIPAL\ntecla 6"}));
}

TEST(Announcer, DuringAMatchRepeatGivesTheMinuteAndTheScoreAndTheScreenAwaitsNothing) {
  Screen screen;
  Announcer announcer;
  screen.Clear();
  WatchQuestion(screen);
  announcer.Present(screen);
  announcer.Await(kWatch);
  announcer.Pressed(kWatch, 's');
  KickOff(screen);
  announcer.Present(screen);
  announcer.Take();
  // Changes the match after its last announcement, which said 0 minutes and 0 a 0. Repeat must
  // then tell the state on the screen, as old news is of no use to a listener in a running match.
  ShowMinute(screen, 37);
  Goals(screen, false, 1);
  Commentary(9, "Zé remata", kYellow)(screen);
  announcer.Present(screen);
  EXPECT_EQ(Cp850ToUtf8(announcer.Repeat()), "37 minutos: Benfica 0 a 1 Porto");
  EXPECT_EQ(Cp850ToUtf8(announcer.WholeScreen()), "37 minutos  Benfica 0 a 1 Porto\nRemates: 0  Remates: 0\nZé remata")
      << "nothing is awaited during the match";
  // At its end the Enter is awaited again.
  FullTime(screen);
  announcer.Present(screen);
  announcer.Await(kEnterWait);
  EXPECT_EQ(Cp850ToUtf8(announcer.WholeScreen()),
            "37 minutos  Benfica 0 a 1 Porto\nRemates: 0  Remates: 0\nZé remata\nFim do Jogo\nENTER para continuar");
  // With a key awaited again, Repeat goes back to giving the last announcement.
  EXPECT_EQ(announcer.Repeat(), announcer.Last());
}

TEST(Announcer, ANumberOfTheMatchIsReadToItsFirstNineDigits) {
  // The goals' cells hold whatever was written there last: a run of digits
  // longer than any number of the game is read to its first nine.
  Screen screen;
  Announcer announcer;
  KickOff(screen);
  // The digits run over the away side's goals at column 42 and its club at 44, so the club is
  // drawn again at 60 and the away score is said as 0. Nine digits give at most 999999999, which
  // fits in a 32-bit number.
  At(screen, 38, 1, "44444444444444444444", ScreenRole::HomeGoals);
  At(screen, 60, 1, "Porto", ScreenRole::AwayClub);
  announcer.Present(screen);
  EXPECT_EQ(Cp850ToUtf8(announcer.Take()), "0 minutos: Benfica 444444444 a 0 Porto");
}

TEST(Announcer, ClubNamesOfTheMatchAreSaidWithoutFramesOrControlPictures) {
  // A club's name holds what its file held: a box-drawing character and a
  // control byte (drawn as a picture) are blanks when the score is said.
  Screen screen;
  Announcer announcer;
  KickOff(screen);
  // Seven cells, just enough to cover "Benfica". The frame character inside becomes one blank, and
  // the blank at the end is dropped.
  At(screen, 30, 1, "Ben─ca ", ScreenRole::HomeClub);
  At(screen, 44, 1, "Por\x07to", ScreenRole::AwayClub);
  announcer.Present(screen);
  EXPECT_EQ(Cp850ToUtf8(announcer.Take()), "0 minutos: Ben ca 0 a 0 Por to");
  EXPECT_EQ(Cp850ToUtf8(announcer.Repeat()), "0 minutos: Ben ca 0 a 0 Por to");
}

TEST(Announcer, ClubNamesAreSaidWithoutLinesAsEveryRowIs) {
  // A run of one separator character in a club's name is a line, at the
  // match's score and shots as at a fixture's clubs.
  Screen screen;
  Announcer announcer;
  KickOff(screen);
  // Starts one column early so that its 8 cells end at column 36, where "Benfica" ended, and no
  // letter of the old name is left.
  At(screen, 29, 1, "Ben---ca", ScreenRole::HomeClub);
  At(screen, 44, 1, "Porto=====", ScreenRole::AwayClub);
  announcer.Present(screen);
  EXPECT_EQ(Cp850ToUtf8(announcer.Take()), "0 minutos: Ben ca 0 a 0 Porto");
  ShowMinute(screen, 46);
  HalfTime(screen);
  announcer.Present(screen);
  EXPECT_EQ(Cp850ToUtf8(announcer.Take()), "Intervalo, 46 minutos: Ben ca 0 a 0 Porto. Remates: Ben ca 0, Porto 0");
  screen.Clear();
  Title(screen, "Próximo jogo:", ScreenKind::Fixture);
  At(screen, 5, 5, "Ben***ca\x01", ScreenRole::HomeClub);
  // A name made of a line alone leaves nothing to say, so the fixture is told without "contra" and
  // a second club.
  At(screen, 35, 5, "#####", ScreenRole::AwayClub);
  announcer.Present(screen);
  EXPECT_EQ(Cp850ToUtf8(announcer.Take()), "Próximo jogo: Ben ca");
}

TEST(Announcer, AtAFasterPaceOnlyTheGoalsAreToldAndInFullDetailTheCommentaryIs) {
  // Plays one short match on its own screen: kick-off, a shot that misses and a shot that scores.
  // The same steps go to three announcers, so the differences come from the pace and the detail.
  // Steps that say nothing are not listed.
  const auto play = [](Announcer& announcer, bool faster) {
    Screen screen;
    std::vector<std::string> said;
    const auto step = [&](const std::function<void(Screen&)>& draw) {
      draw(screen);
      announcer.Present(screen);
      if (const std::string text = announcer.Take(); !text.empty()) said.push_back(Cp850ToUtf8(text));
    };
    step(KickOff);
    // Comes before the first shot, so that its miss already falls under the faster pace and must
    // go untold.
    if (faster) step([](Screen& s) { Pace(s, 2); });
    step(Commentary(9, "Rui remata"));
    step(ClearCommentary);
    step(Commentary(9, "Rui remata outra vez"));
    step([](Screen& s) {
      ClearCommentary(s);
      Scorer(s, 26, 2, "Rui", 9);
      Goals(s, true, 1);
      GoalBy(s, 25, "Benfica");
    });
    return said;
  };
  Announcer normal;
  EXPECT_EQ(play(normal, false),
            (std::vector<std::string>{"0 minutos: Benfica 0 a 0 Porto", "Remate do Benfica, sem golo",
                                      "Golo! Rui, do Benfica, aos 9 minutos: Benfica 1 a 0 Porto"}));
  Announcer faster;
  EXPECT_EQ(
      play(faster, true),
      (std::vector<std::string>{"0 minutos: Benfica 0 a 0 Porto", "Ritmo 2 vezes  (1, 2, 4: ritmo; ENTER: até ao fim)",
                                "Golo! Rui, do Benfica, aos 9 minutos: Benfica 1 a 0 Porto"}));
  // Full detail adds each line of commentary as it appears; the misses and goals are told as well.
  Announcer full(Announcer::Detail::Full);
  EXPECT_EQ(play(full, false), (std::vector<std::string>{"0 minutos: Benfica 0 a 0 Porto", "Rui remata",
                                                         "Remate do Benfica, sem golo", "Rui remata outra vez",
                                                         "Golo! Rui, do Benfica, aos 9 minutos: Benfica 1 a 0 Porto"}));
}

// What the editions receive: live text before each sleep, the awaited at
// each key read, and the keys passed on unchanged.
class Collected final : public AnnouncementSink {
 public:
  // The prefix records whether the text came at a key read or at a sleep. Empty texts are dropped,
  // so the list shows what a listener would get.
  void Announce(const std::string& text, bool awaits, const Announcer&) override {
    if (!text.empty()) said.push_back((awaits ? "key: " : "live: ") + Cp850ToUtf8(text));
  }
  std::vector<std::string> said;
};

TEST(Announcing, DeliversRunningScreensAtEachSleepAndEndsAtTheKeyRead) {
  Screen screen;
  test::RecordingPresenter shown;
  test::ScriptedKeyboard keys;
  keys.Keys({'s', key::kEnter});
  test::FakeClock clock;
  Collected sink;
  // Stands between the game and its three devices: the game must use the presenter, keyboard and
  // clock this object offers for anything to be announced. A key read or a sleep is the moment the
  // sink gets its text; Present alone sends none.
  Announcing announcing(shown, keys, clock, sink);

  screen.Clear();
  WatchQuestion(screen);
  announcing.presenter().Present(screen);
  EXPECT_EQ(announcing.keyboard().ReadKey(kWatch), 's');
  KickOff(screen);
  announcing.presenter().Present(screen);
  announcing.clock().SleepUntil({0, 40});
  Commentary(9, "Rui remata")(screen);
  announcing.presenter().Present(screen);
  announcing.clock().SleepUntil({0, 60});
  // A sleep with nothing new says nothing.
  announcing.clock().SleepUntil({0, 70});
  ClearCommentary(screen);
  announcing.presenter().Present(screen);
  announcing.clock().SleepUntil({0, 80});
  FullTime(screen);
  announcing.presenter().Present(screen);
  EXPECT_EQ(announcing.keyboard().ReadKey(kEnterWait), key::kEnter);

  EXPECT_EQ(sink.said,
            (std::vector<std::string>{"key: Quer ver este jogo (s ou n) :\ns ou n",
                                      "live: 0 minutos: Benfica 0 a 0 Porto", "live: Remate do Benfica, sem golo",
                                      "key: Fim do Jogo, 0 minutos: Benfica 0 a 0 Porto. Remates: Benfica 0, Porto 0\n"
                                      "ENTER para continuar"}));
  // Five calls to Present and five pictures: the key reads and sleeps announce without presenting
  // the screen again. All four sleeps reach the real clock too, the silent ones included.
  EXPECT_EQ(shown.shots.size(), 5u) << "every screen still reaches the edition's presenter";
  EXPECT_EQ(clock.sleeps, 4);
}

}  // namespace
}  // namespace bolanova
