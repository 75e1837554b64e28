#include "platform/spoken.hpp"

#include <regex>

#include "platform/cp850.hpp"

namespace bolanova::spoken {

namespace {

struct Rewrite {
  std::regex pattern;
  const char* replacement;
};

// In order: each rewrite sees what the ones before it made.
const std::vector<Rewrite>& Rewrites() {
  static const std::vector<Rewrite> rewrites = [] {
    std::vector<Rewrite> r;
    const auto add = [&r](const std::string& pattern, const char* replacement) {
      r.push_back({std::regex(pattern), replacement});
    };
    // Arrows: "Benfica --> GOLO".
    add(" *-+> *", ": ");
    // A menu's item: "1 - 4-3-3" (before the scores see "1 - 4").
    add("^([^ ]{1,2}) +- +", "$1, ");
    // The half-time score of a match: "Int:1-1".
    add("Int: *([0-9]+) *- *([0-9]+)", "Intervalo: $1 a $2");
    // Formations: "4-3-3".
    add("([0-9]+)-([0-9]+)-([0-9]+)", "$1 $2 $3");
    // Scores: "1-0", "1 - 0".
    add("([0-9]+) *- *([0-9]+)", "$1 a $2");
    // A scorer's minute: "Artur Pereira 18´".
    add("([^ ]) +([0-9]+)\xEF", "$1, aos $2 minutos");
    add("\xEF", "");
    // A match's clock: "18 min.".
    add("\\b1 min\\.", "1 minuto");
    add("\\b([0-9]+) min\\.", "$1 minutos");
    // The pace of a watched match: "Ritmo x2".
    add("Ritmo x1\\b", "Ritmo 1 vez");
    add("Ritmo x([0-9]+)", "Ritmo $1 vezes");
    // Alternatives and seasons: "(s/n)", "2026/2027".
    add("([A-Za-z])/([A-Za-z])", "$1 ou $2");
    add("([0-9])/([0-9])", "$1 a $2");
    // A dash between words: "1 - Ver plantel", "Joana - Recreio Cabana".
    add(" +- +", ", ");
    add("^- +", "");
    return r;
  }();
  return rewrites;
}

}  // namespace

std::string Line(std::string_view shown) {
  std::string text(shown);
  for (const Rewrite& r : Rewrites()) text = std::regex_replace(text, r.pattern, r.replacement);
  return text;
}

std::string Minutes(int minute) { return std::to_string(minute) + (minute == 1 ? " minuto" : " minutos"); }

std::string Score(std::string_view home, int homeGoals, int awayGoals, std::string_view away) {
  return std::string(home) + " " + std::to_string(homeGoals) + " a " + std::to_string(awayGoals) + " " +
         std::string(away);
}

std::string Scorer(std::string_view player, std::string_view club, int minute) {
  return std::string(player) + ", do " + std::string(club) + ", aos " + Minutes(minute);
}

std::string Shots(std::string_view home, int homeShots, std::string_view away, int awayShots) {
  return "Remates: " + std::string(home) + " " + std::to_string(homeShots) + ", " + std::string(away) + " " +
         std::to_string(awayShots);
}

std::string Goal(std::string_view scorer, std::string_view score) {
  return "Golo! " + std::string(scorer) + (scorer.empty() ? "" : ": ") + std::string(score);
}

std::string Miss(std::string_view club) { return "Remate do " + std::string(club) + ", sem golo"; }

std::string NextMatch(std::string_view home, std::string_view away) {
  return std::string("Próximo jogo: "_cp) + std::string(home) + " contra " + std::string(away);
}

std::string Promotions(std::string_view club, const std::vector<std::string>& players) {
  std::string names;
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (i > 0) names += i + 1 == players.size() ? " e " : ", ";
    names += players[i];
  }
  return std::string("Promoções no "_cp) + std::string(club) + ": " + names +
         std::string(players.size() == 1 ? " passa a sénior"_cp.view() : " passam a séniores"_cp.view());
}

std::string ChooseOrHear() { return std::string("escolha; ENTER diz as opções"_cp); }

}  // namespace bolanova::spoken
