#pragma once
// How the game's texts are said aloud: the one place that turns what a
// screen shows into words a speech synthesiser reads as a player would
// (scores "1 a 0", formations "4 3 3", "(s ou n)", a scorer's minute "aos 18
// minutos"), with no arrows, dashes or minute marks left to be spelt out.
// The announcer says every line through it; speech of its own can too.
//
// Every text here is code page 850.

#include <string>
#include <string_view>
#include <vector>

namespace bolanova::spoken {

// A line of a screen as it is said.
std::string Line(std::string_view shown);

// "18 minutos", "1 minuto".
std::string Minutes(int minute);
// "Ginásio Fontes 1 a 0 Recreio Cabana".
std::string Score(std::string_view home, int homeGoals, int awayGoals, std::string_view away);
// "Artur Pereira, do Ginásio Fontes, aos 18 minutos".
std::string Scorer(std::string_view player, std::string_view club, int minute);
// "Remates: Ginásio Fontes 9, Recreio Cabana 15".
std::string Shots(std::string_view home, int homeShots, std::string_view away, int awayShots);
// "Golo! " the scorer, ": " the score.
std::string Goal(std::string_view scorer, std::string_view score);
// "Remate do Recreio Cabana, sem golo".
std::string Miss(std::string_view club);
// "Próximo jogo: Ginásio Fontes contra Recreio Cabana".
std::string NextMatch(std::string_view home, std::string_view away);
// "Promoções no Lusitano FC: Rui Abreu passa a sénior", or "... : Rui
// Abreu e Tiago Sá passam a séniores".
std::string Promotions(std::string_view club, const std::vector<std::string>& players);
// What a menu said short awaits: a choice, and the key that says it whole.
std::string ChooseOrHear();

}  // namespace bolanova::spoken
