#include "platform/spoken.hpp"

#include <initializer_list>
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
    // Any other minute mark is left out, as a blank: what stood on either
    // side of it stays apart (two short dashes do not become a line).
    add("\xEF", " ");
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

// A piece of a spoken form, and the words that tie it to what is said
// before it.
struct Piece {
  std::string_view tie;
  std::string_view text;
};

// A spoken form said from its pieces. A name a screen shows may be blank
// (its file held one, or only symbols): a piece without words is not said,
// nor its tie, the first piece said needs none, and no piece brings blanks
// at its ends.
std::string Phrase(std::initializer_list<Piece> pieces) {
  std::string said;
  for (const Piece& p : pieces) {
    std::string_view text = p.text;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) continue;
    if (!said.empty()) said += p.tie;
    said += text;
  }
  return said;
}

}  // namespace

std::string Line(std::string_view shown) {
  std::string text(shown);
  for (const Rewrite& r : Rewrites()) text = std::regex_replace(text, r.pattern, r.replacement);
  // A symbol left out, or an arrow that ends the line, leaves no blank at
  // either end.
  return Phrase({{"", text}});
}

std::string Minutes(int minute) { return std::to_string(minute) + (minute == 1 ? " minuto" : " minutos"); }

std::string Score(std::string_view home, int homeGoals, int awayGoals, std::string_view away) {
  return Phrase({{"", home}, {" ", std::to_string(homeGoals)}, {" a ", std::to_string(awayGoals)}, {" ", away}});
}

std::string Scorer(std::string_view player, std::string_view club, int minute) {
  return Phrase({{"", player}, {", do ", club}, {", aos ", Minutes(minute)}});
}

std::string Shots(std::string_view home, int homeShots, std::string_view away, int awayShots) {
  return Phrase({{"", "Remates:"},
                 {" ", Phrase({{"", home}, {" ", std::to_string(homeShots)}})},
                 {", ", Phrase({{"", away}, {" ", std::to_string(awayShots)}})}});
}

std::string Goal(std::string_view scorer, std::string_view score) {
  return Phrase({{"", "Golo!"}, {" ", Phrase({{"", scorer}, {": ", score}})}});
}

std::string Miss(std::string_view club) { return Phrase({{"", "Remate"}, {" do ", club}, {", ", "sem golo"}}); }

std::string NextMatch(std::string_view home, std::string_view away) {
  return Phrase({{"", "Próximo jogo:"_cp.view()}, {" ", home}, {" contra ", away}});
}

std::string Promotions(std::string_view club, const std::vector<std::string>& players) {
  std::vector<std::string_view> named;
  for (const std::string& player : players)
    if (!Phrase({{"", player}}).empty()) named.push_back(player);
  std::string names;
  for (std::size_t i = 0; i < named.size(); ++i)
    names = Phrase({{"", names}, {i + 1 == named.size() ? " e " : ", ", named[i]}});
  if (!names.empty())
    names += std::string(named.size() == 1 ? " passa a sénior"_cp.view() : " passam a séniores"_cp.view());
  return Phrase({{"", "Promoções"_cp.view()}, {" no ", club}, {": ", names}});
}

std::string ChooseOrHear() { return std::string("escolha; ENTER diz as opções"_cp); }

}  // namespace bolanova::spoken
