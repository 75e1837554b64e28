// A career played through the real game with the extras, on the screen
// buffer: every season's facts are read from the screens the game showed
// (the final table, the squad and the national sides at the season's end,
// the contract, the promotions, every round's results) and the career must
// hold exactly those; the 21st season and the ones after are kept; a saved
// game brings its career back; the report and the screen show them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/actions.hpp"
#include "career/career_file.hpp"
#include "career/career_report.hpp"
#include "career/career_text.hpp"
#include "core/main_menu.hpp"
#include "platform/cp850.hpp"
#include "support/fakes.hpp"

namespace bolanova {
namespace {

const std::string kData = std::string(BOLANOVA_SOURCE_DIR) + "/tests/app/recordings/data/";
constexpr int kYellow = 14;

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// What the screens showed of one season.
struct SeenSeason {
  int year = 0;
  std::string club;
  int place = 0, points = 0, wins = 0, draws = 0, losses = 0, goalsFor = 0, goalsAgainst = 0;
  std::string topScorer;  // as the squad screen shows it (25 cells)
  int topScorerGoals = 0;
  std::string decision;  // "Renovado", "Aceitou", "Recusou", "Dispensado"
  std::string otherClub;
  std::vector<std::pair<std::string, int>> promoted;  // name (as shown), total goals
  std::vector<std::pair<std::string, int>> called;    // name (as shown), side
};

// The records, worked out from the results screens.
struct SeenRecords {
  int run = 0, longest = 0;
  int winFor = -1, winAgainst = 0;
  std::string winLine;  // the results screen's line of the biggest win
  std::string bestScorer;
  int bestScorerGoals = 0;
};

struct Done {};

// Plays the game from its screens: what a player would press, and what he
// would note down.
class CareerPlayer final : public Keyboard {
 public:
  CareerPlayer(const Screen& screen, int seasons) : screen_(screen), seasons_(seasons) {}

  int ReadKey(const Awaited& awaited) override {
    Note(awaited);
    if (keys_.empty()) Decide(awaited);
    const int k = keys_.front();
    keys_.pop_front();
    // BOLANOVA_CAREER_TRACE=1 shows each screen that waits and the key given.
    if (std::getenv("BOLANOVA_CAREER_TRACE") != nullptr)
      std::cerr << Row(1) << " | " << Describe(awaited) << " -> " << k << "\n";
    return k;
  }

  std::vector<SeenSeason> seen;
  SeenRecords records;
  // Kept at the save, given back at the load.
  std::vector<SeenSeason> seenAtSave;
  SeenRecords recordsAtSave;
  std::string shownAtCareer;  // the career screen's first page, as a dump

 private:
  std::string Row(int r) const { return Trim(Cp850ToUtf8(screen_.RowText(r))); }
  std::string Cells(int c, int r, int n) const { return Trim(Cp850ToUtf8(screen_.TextAt(c, r, n))); }
  void Type(std::string_view utf8) {
    for (char c : Utf8ToCp850(utf8)) keys_.push_back(static_cast<unsigned char>(c));
    keys_.push_back(key::kEnter);
  }
  void Press(std::initializer_list<int> ks) { keys_.insert(keys_.end(), ks); }
  // The next key of the menus' plan, one for each menu.
  void Next() {
    keys_.push_back(plan_.front());
    plan_.pop_front();
  }

  SeenSeason& Current() {
    if (seen.empty() || seen.back().year != year_) {
      seen.emplace_back();
      seen.back().year = year_;
      seen.back().club = club_;
    }
    return seen.back();
  }

  // Reads what the screen in view shows.
  void Note(const Awaited& awaited) {
    const std::string title = Row(1);
    static const std::regex kTable(R"(Classificação Geral - 26ª Jornada - Época (-?\d+)/.*)");
    static const std::regex kResult(R"((.*) (\d+)-(\d+) (.*))");
    std::smatch m;
    if (title == "MENU PRINCIPAL") {
      const std::string heading = Row(3);
      club_ = heading.substr(heading.rfind(" - ") + 3);
    } else if (std::regex_match(title, m, kTable) && awaited.kind == Awaited::Kind::Enter) {
      year_ = std::stoi(m[1]);
      for (int r = 6; r <= 19; ++r) {
        if (screen_.At(5, r).colour != kYellow) continue;
        SeenSeason& s = Current();
        s.place = r - 5;
        s.points = std::stoi(Cells(20, r, 5));
        s.wins = std::stoi(Cells(25, r, 5));
        s.draws = std::stoi(Cells(30, r, 5));
        s.losses = std::stoi(Cells(35, r, 5));
        s.goalsFor = std::stoi(Cells(40, r, 5));
        s.goalsAgainst = std::stoi(Cells(45, r, 5));
        // The points' column covers a 16th letter.
        ASSERT_EQ(Cells(5, r, 15), Trim(s.club.substr(0, 15)));
      }
    } else if (title.size() > 20 && title.ends_with("Jornada - Resultados")) {
      for (int r = 3; r <= 9; ++r) {
        const std::string line = Row(r);
        ASSERT_TRUE(std::regex_match(line, m, kResult)) << line;
        const bool home = m[1] == club_;
        if (!home && m[4] != club_) continue;
        const int own = std::stoi(m[home ? 2 : 3]);
        const int other = std::stoi(m[home ? 3 : 2]);
        records.run = own < other ? 0 : records.run + 1;
        if (records.run > records.longest) records.longest = records.run;
        const int margin = own - other;
        const int best = records.winFor - records.winAgainst;
        if (own > other && (records.winFor < 0 || margin > best || (margin == best && own > records.winFor))) {
          records.winFor = own;
          records.winAgainst = other;
          records.winLine = line;
        }
      }
    } else if (title == "Fim de época - Promoções e Despromoções" && awaited.kind == Awaited::Kind::Enter) {
      SeenSeason& s = Current();
      const std::string second = Row(2);
      const std::string third = Row(3);
      if (second.starts_with("Parabéns")) {
        s.otherClub =
            third.substr(std::string("a direcção do ").size(), third.size() - std::string("a direcção do ").size() -
                                                                   std::string(" ofereceu-lhe um contrato").size());
        s.decision = answer_ == 's' ? "Aceitou" : "Recusou";
      } else if (second.starts_with("A direccção")) {
        s.otherClub = s.club;
        s.decision = "Renovado";
      } else {
        // The dismissal's first line may wrap onto the next row.
        static const std::regex kHired(R"(O (.*) decidiu contratá-lo para a próxima época\.)");
        for (int r = 3; r <= 5; ++r) {
          const std::string line = Row(r);
          if (std::regex_match(line, m, kHired)) s.otherClub = m[1];
        }
        s.decision = "Dispensado";
      }
    } else if (title == "Promoções para os séniores" && awaited.kind == Awaited::Kind::Enter) {
      static const std::regex kLeaver(R"(Novo jogador no (.*): (.*) passa a sénior,)");
      static const std::regex kGoals(R"(ele marcou \d+ golos esta época, (\d+) golos no total)");
      const std::string third = Row(3);
      const std::string fourth = Row(4);
      std::smatch g;
      ASSERT_TRUE(std::regex_match(third, m, kLeaver)) << third;
      ASSERT_TRUE(std::regex_match(fourth, g, kGoals)) << fourth;
      if (!seen.empty() && m[1] == seen.back().club) seen.back().promoted.emplace_back(m[2], std::stoi(g[1]));
    } else if (title.starts_with("Promoções para os séniores nas outras equipas") &&
               awaited.kind == Awaited::Kind::Enter) {
      for (int r = 4; r <= 22; ++r)
        if (!seen.empty() && Cells(1, r, 16) == seen.back().club)
          seen.back().promoted.emplace_back(Cells(18, r, 22), std::stoi(Cells(45, r, 5)));
    } else if (title.starts_with("Selecção Nacional de Sub-") && awaited.kind == Awaited::Kind::Enter) {
      const int side = std::stoi(title.substr(title.size() - 2));
      for (int r = 5; r <= 20; ++r)
        if (screen_.At(30, r).colour == kYellow && Cells(50, r, 3) != "")
          Current().called.emplace_back(Cells(4, r, 26), side);
    } else if (squadNext_ && awaited.kind == Awaited::Kind::Enter && title == club_) {
      squadNext_ = false;
      ASSERT_EQ(title, club_);
      SeenSeason& s = Current();
      for (int r = 5; r <= 20; ++r) {
        const int goals = std::stoi(Cells(40, r, 5));
        if (goals > s.topScorerGoals) {
          s.topScorerGoals = goals;
          s.topScorer = Cells(4, r, 25);
        }
        const int total = std::stoi(Cells(45, r, 5));
        if (total > records.bestScorerGoals) {
          records.bestScorerGoals = total;
          records.bestScorer = Cells(4, r, 25);
        }
      }
    } else if (careerNext_ && title.starts_with("Carreira de")) {
      careerNext_ = false;
      shownAtCareer = screen_.Dump();
    }
  }

  void Decide(const Awaited& awaited) {
    const std::string title = Row(1);
    if (awaited.kind == Awaited::Kind::Enter) return Press({key::kEnter});
    if (title == "Bolanova") return Press({key::kEnter});
    if (Row(3).starts_with("Quer carregar um jogo gravado")) return Press({loading_ ? 's' : 'n'});
    if (loading_ && awaited.kind == Awaited::Kind::Line) {
      loading_ = false;
      return Type("jogo1");
    }
    if (title.starts_with("Nacionalidade") || Row(18).starts_with("Nacionalidade") ||
        (awaited.kind == Awaited::Kind::Line && !started_)) {
      if (!nationality_) {
        nationality_ = true;
        return Type("br");
      }
      started_ = true;
      return Type("Rui Época");
    }
    if (title == "Tácticas de jogo") return Press({'1'});
    if (title == "Selecções Nacionais" && !plan_.empty()) return Next();
    if (Row(24).starts_with("Quer ver este jogo")) return Press({'n'});
    if (title == "Fim de época - Promoções e Despromoções") {
      answer_ = seen.size() % 2 == 0 ? 's' : 'n';
      return Press({answer_});
    }
    if (title == "Gravar o jogo") return Press({'s'});
    if (awaited.kind == Awaited::Kind::Line && saving_) {
      saving_ = false;
      return Type("jogo1");
    }
    if (title == "MENU PRINCIPAL") return plan_.empty() ? Menu() : Next();
    if (!started_) return Press({'1'});  // the game mode: a club of the league
    ADD_FAILURE() << "no answer for this screen:\n" << screen_.Dump();
    throw Done{};
  }

  void Menu() {
    const bool over = Row(10) == "6 - Fim do Campeonato";
    const int ended = static_cast<int>(seen.size());
    if (over && !noted_) {
      // At the season's end: the table, the squad, the three sides, then
      // the end.
      noted_ = true;
      squadNext_ = true;
      plan_ = {'4', '1', '8', '1', '8', '2', '8', '3'};
      return Next();
    }
    if (over) {
      noted_ = false;
      return Press({'6'});
    }
    if (Row(10) == "6 - 1ª Jornada" && ended > 0 && handled_ != ended) {
      handled_ = ended;
      if (ended == seasons_) {
        careerNext_ = true;
        Press({'K'});
        return;
      }
      // The second season is saved at its start and reloaded once the
      // third has ended: the third is played again.
      if (ended == 1) {
        saving_ = true;
        seenAtSave = seen;
        recordsAtSave = records;
        yearAtSave_ = year_;
        Press({'G'});
        return;
      }
      if (ended == 3 && !reloaded_) {
        reloaded_ = true;
        loading_ = true;
        seen = seenAtSave;
        records = recordsAtSave;
        year_ = yearAtSave_;
        handled_ = 1;
        Press({'C'});
        return;
      }
    }
    if (handled_ == seasons_ && !careerNext_) throw Done{};
    // A cheat in the second season before its first round, which the load
    // takes back (the season is played again without it), and one in the
    // fifth, which stays.
    const int cheatAt = ended == 1 && !reloaded_ ? 1 : ended == 4 ? 4 : 0;
    if (Row(10) == "6 - 1ª Jornada" && cheatAt != 0 && cheat_ != cheatAt) {
      cheat_ = cheatAt;
      if (cheatAt == 4) cheatSeasons.push_back(year_ + 1);
      Press({key::kCtrlR});
      Type("goldfish");
      return;
    }
    Press({'6'});
  }

 public:
  std::vector<int> cheatSeasons;  // the seasons (by year) in which a cheat was used

 private:
  const Screen& screen_;
  const int seasons_;
  std::deque<int> keys_;
  std::deque<int> plan_;
  std::string club_;
  int year_ = 0;
  char answer_ = 'n';
  bool nationality_ = false, started_ = false, noted_ = false, squadNext_ = false, careerNext_ = false;
  bool saving_ = false, loading_ = false, reloaded_ = false;
  int handled_ = 0;
  int cheat_ = 0;
  int yearAtSave_ = 0;
};

struct PlayedCareer {
  Screen screen;
  test::RecordingPresenter presenter;
  test::FakeClock clock;
  test::RecordedTone tone{clock};
  SeededRandom random;
  test::MemoryFileSystem files;
  std::optional<CareerPlayer> player;
  std::optional<Game> game;

  explicit PlayedCareer(int seasons) {
    for (const char* name : {"equipas.br", "nomes.br", "comments.bnv"})
      files.Add(std::string("data/") + name, ReadWhole(kData + name));
    player.emplace(screen, seasons);
    Settings settings = DefaultSettings();
    settings.dataDir = "data";
    settings.noWait = true;
    settings.seed = 7;
    settings.extras = true;
    game.emplace(Services{screen, presenter, *player, clock, tone, random, files}, settings, AllActions());
    try {
      StartUp(*game);
    } catch (const Done&) {
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << " at the screen:\n" << screen.Dump();
    }
  }
};

const PlayedCareer& Career25() {
  static PlayedCareer played(25);
  return played;
}

std::string Shown(const Text<kPlayerNameLength>& name, std::size_t cells) {
  return Trim(Cp850ToUtf8(name.view().substr(0, cells)));
}

TEST(CareerGame, EverySeasonHoldsWhatItsScreensShowed) {
  const PlayedCareer& p = Career25();
  const Career& career = p.game->career;
  const std::vector<SeenSeason>& seen = p.player->seen;
  ASSERT_EQ(seen.size(), 25u);
  ASSERT_EQ(career.seasons.size(), 25u);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("season " + std::to_string(seen[i].year));
    const CareerSeason& c = career.seasons[i];
    const SeenSeason& s = seen[i];
    EXPECT_EQ(c.year, s.year);
    EXPECT_EQ(Cp850ToUtf8(c.club), s.club);
    EXPECT_EQ(c.place, s.place);
    EXPECT_EQ(3 * c.wins + c.draws, s.points);
    EXPECT_EQ(c.wins, s.wins);
    EXPECT_EQ(c.draws, s.draws);
    EXPECT_EQ(c.losses, s.losses);
    EXPECT_EQ(c.goalsFor, s.goalsFor);
    EXPECT_EQ(c.goalsAgainst, s.goalsAgainst);
    EXPECT_EQ(c.topScorerGoals, s.topScorerGoals);
    EXPECT_EQ(Shown(c.topScorer, 25), s.topScorer);
    EXPECT_EQ(Cp850ToUtf8(DecisionWord(c.decision)), s.decision);
    EXPECT_EQ(Cp850ToUtf8(c.otherClub), s.otherClub);
    ASSERT_EQ(c.promotedCount, s.promoted.size());
    for (std::size_t k = 0; k < s.promoted.size(); ++k) {
      EXPECT_EQ(Shown(c.promoted[k].name, 22), Trim(s.promoted[k].first.substr(0, 22)));
      EXPECT_EQ(c.promoted[k].totalGoals, s.promoted[k].second);
    }
    ASSERT_EQ(c.calledCount, s.called.size());
    for (std::size_t k = 0; k < s.called.size(); ++k) {
      EXPECT_EQ(Shown(c.called[k].name, 26), s.called[k].first);
      EXPECT_EQ(c.called[k].side, s.called[k].second);
    }
    const bool cheated =
        std::find(p.player->cheatSeasons.begin(), p.player->cheatSeasons.end(), s.year) != p.player->cheatSeasons.end();
    EXPECT_EQ(c.cheats, cheated);
    // Each season's club is the one the board's decision led to.
    if (i > 0) {
      EXPECT_EQ(c.club, career.seasons[i - 1].NextClub());
    }
  }
  // The game's own history keeps 20; the career keeps the 21st and on.
  EXPECT_EQ(career.seasons[20].year, career.seasons[0].year + 20);
  EXPECT_EQ(p.game->state.managerPlaces[1], career.seasons[20].place);
  EXPECT_EQ(p.game->state.managerPlaces[5], career.seasons[24].place);
  // The cheat of the second season's first playing went with the load.
  ASSERT_EQ(p.player->cheatSeasons.size(), 1u);
  EXPECT_EQ(p.player->cheatSeasons[0], career.seasons[4].year);
  EXPECT_FALSE(career.seasons[1].cheats);
}

TEST(CareerGame, TheRecordsAreThoseOfTheResultsAndTheSquads) {
  const PlayedCareer& p = Career25();
  const Career& career = p.game->career;
  const SeenRecords& r = p.player->records;
  EXPECT_EQ(career.longest.length, static_cast<unsigned>(r.longest));
  EXPECT_EQ(career.current.length, static_cast<unsigned>(r.run));
  ASSERT_TRUE(career.biggestWin.found);
  EXPECT_EQ(career.biggestWin.goalsFor, r.winFor);
  EXPECT_EQ(career.biggestWin.goalsAgainst, r.winAgainst);
  const std::string home = Cp850ToUtf8(career.biggestWin.home ? career.biggestWin.club : career.biggestWin.opponent);
  const std::string away = Cp850ToUtf8(career.biggestWin.home ? career.biggestWin.opponent : career.biggestWin.club);
  const int h = career.biggestWin.home ? r.winFor : r.winAgainst;
  const int a = career.biggestWin.home ? r.winAgainst : r.winFor;
  EXPECT_EQ(home + " " + std::to_string(h) + "-" + std::to_string(a) + " " + away, r.winLine);
  ASSERT_TRUE(career.bestScorer.found);
  EXPECT_EQ(career.bestScorer.totalGoals, r.bestScorerGoals);
  EXPECT_EQ(Shown(career.bestScorer.name, 25), r.bestScorer);
}

TEST(CareerGame, TheSavedGameBringsItsCareerBack) {
  const PlayedCareer& p = Career25();
  // The career file beside the saved game holds the career as it was then:
  // one season, the second under way.
  const std::string car = p.files.files.at("jogo1.car");
  std::vector<std::string> lines = SplitLines(car);
  Career kept;
  const Result<> parsed = ParseCareerFile(lines, p.game->career.seasons[1].year, kept);
  ASSERT_TRUE(parsed.ok) << parsed.error;
  ASSERT_EQ(kept.seasons.size(), 1u);
  EXPECT_EQ(kept.seasons[0], p.game->career.seasons[0]);
  EXPECT_FALSE(kept.cheats);
  // The third season was played twice: the career holds the second playing
  // only (the first was left behind by the load), which the screens showed.
  EXPECT_EQ(p.player->seen[2].year, p.game->career.seasons[2].year);
  EXPECT_TRUE(p.files.files.count("jogo1.sav"));
}

TEST(CareerGame, TheReportHoldsEverySeasonsRow) {
  const PlayedCareer& p = Career25();
  const std::string report = p.files.files.at("carreira.txt");
  EXPECT_EQ(report.rfind("Bolanova - carreira de Rui Época\r\n", 0), 0u);
  for (const SeenSeason& s : p.player->seen) {
    // The seasons' table, by its columns: season, club, place, points, wins,
    // draws, losses, goals.
    const auto& cheats = p.player->cheatSeasons;
    const bool cheated = std::find(cheats.begin(), cheats.end(), s.year) != cheats.end();
    std::string row = std::to_string(s.year) + "/" + std::to_string(s.year + 1) + (cheated ? "*" : "");
    auto at = [&row](std::size_t column, const std::string& text) {
      row.resize(column - 1, ' ');
      row += text;
    };
    at(11, s.club);
    // The club name's accents are one cell each on screen, two bytes here.
    std::size_t extra = 0;
    for (unsigned char c : s.club) extra += (c & 0xC0) == 0x80 ? 1 : 0;
    auto col = [extra](std::size_t c) { return c + extra; };
    at(col(28), std::to_string(s.place) + "º");
    at(col(28) + 5, std::to_string(s.points));
    at(col(28) + 9, std::to_string(s.wins));
    at(col(28) + 12, std::to_string(s.draws));
    at(col(28) + 15, std::to_string(s.losses));
    at(col(28) + 18, std::to_string(s.goalsFor));
    at(col(28) + 22, std::to_string(s.goalsAgainst));
    EXPECT_NE(report.find("\r\n" + row + " "), std::string::npos) << row;
  }
}

TEST(CareerGame, TheCareerScreenAfter25Seasons) {
  const PlayedCareer& p = Career25();
  const std::string& dump = p.player->shownAtCareer;
  ASSERT_FALSE(dump.empty());
  std::vector<std::string> rows;
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  ASSERT_GE(rows.size(), 24u);
  const Career& career = p.game->career;
  EXPECT_EQ(Trim(rows[0]), "Carreira de Rui Época");
  EXPECT_EQ(Trim(rows[2]).rfind("Épocas: 25   Títulos: ", 0), 0u);
  EXPECT_EQ(Trim(rows[8]), "Lugar final por época, de " + std::to_string(career.seasons[0].year) + "/" +
                               std::to_string(career.seasons[0].year + 1) + " a " +
                               std::to_string(career.seasons[24].year) + "/" +
                               std::to_string(career.seasons[24].year + 1) + ":");
  // A bar a season, two columns each, from the bottom up to its place.
  for (int place = 1; place <= 14; ++place) {
    const std::u32string row = [&] {
      std::u32string out;
      const std::string& s = rows[static_cast<std::size_t>(8 + place)];
      for (std::size_t i = 0; i < s.size();) out += DecodeUtf8(s, i);
      return out;
    }();
    for (std::size_t k = 0; k < 25; ++k) {
      const CareerSeason& season = career.seasons[k];
      const char32_t want = place < season.place ? U'░' : season.cheats ? U'▓' : U'█';
      EXPECT_EQ(row[4 + 2 * k], want) << "place " << place << ", season " << k + 1;
      EXPECT_EQ(row[5 + 2 * k], want) << "place " << place << ", season " << k + 1;
    }
  }
  EXPECT_EQ(Trim(rows[23]), "ENTER -> continuar");
  std::cout << "The career screen after 25 seasons:\n" << dump;
}

}  // namespace
}  // namespace bolanova
