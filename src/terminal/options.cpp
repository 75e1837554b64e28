#include "terminal/options.hpp"

#include <charconv>

#ifndef BOLANOVA_VERSION
#define BOLANOVA_VERSION "1.1"
#endif

namespace bolanova {

namespace {
constexpr const char* kSoundSwitch = "-sound";

std::string Get(const Environment& environment, const char* name) {
  const char* v = environment(name);
  return v == nullptr ? std::string() : std::string(v);
}
}  // namespace

Options ReadOptions(const std::vector<std::string>& arguments, const Environment& environment, std::string& error) {
  Options o;
  error.clear();
  const std::string first = arguments.empty() ? std::string() : arguments.front();
  if (first == "--help") o.mode = Options::Mode::Help;
  if (first == "--version") o.mode = Options::Mode::Version;
  // Only the first argument counts, and only spelled exactly so.
  o.soundOn = first == kSoundSwitch;

  const std::string seed = Get(environment, "BOLANOVA_SEED");
  if (!seed.empty()) {
    std::uint64_t value = 0;
    const char* end = seed.data() + seed.size();
    const auto [stop, status] = std::from_chars(seed.data(), end, value);
    if (status != std::errc() || stop != end) {
      error = "BOLANOVA_SEED tem de ser um número inteiro de 0 a 18446744073709551615, não \"" + seed + "\"";
      return o;
    }
    o.seed = value;
  }
  const std::string noWait = Get(environment, "BOLANOVA_NO_WAIT");
  o.noWait = !noWait.empty() && noWait != "0";
  o.toneLog = Get(environment, "BOLANOVA_TONE_LOG");
  o.toneWav = Get(environment, "BOLANOVA_TONE_WAV");
  o.dataDir = Get(environment, "BOLANOVA_DATADIR");
  o.keys = Get(environment, "BOLANOVA_KEYS");
  o.record = Get(environment, "BOLANOVA_RECORD");
  return o;
}

std::string ChooseDataDir(const std::vector<std::string>& candidates,
                          const std::function<bool(const std::string&)>& isDirectory) {
  for (const auto& c : candidates)
    if (!c.empty() && isDirectory(c)) return c;
  return {};
}

std::vector<std::string> DataDirCandidates(const std::string& fromEnvironment, const std::string& installed,
                                           const std::string& executableDir, const std::string& sourceTree) {
  std::vector<std::string> out;
  for (const std::string& c :
       {fromEnvironment, installed, executableDir.empty() ? std::string() : executableDir + "/../share/bolanova",
        sourceTree})
    if (!c.empty()) out.push_back(c);
  return out;
}

std::string UsageText(const std::string& programName, const std::string& dataDir) {
  return "Utilização: " + programName +
         " [-sound]\n"
         "       " +
         programName +
         " --help | --version\n"
         "\n"
         "Bolanova: treine as camadas jovens de um clube de futebol, num terminal de\n"
         "80 x 25.\n"
         "\n"
         "  -sound     liga o som (tem de ser o primeiro argumento, escrito assim)\n"
         "  --help     mostra este texto\n"
         "  --version  mostra a versão\n"
         "\n"
         "Menu principal: 1 plantel, 2 tácticas, 3 outras equipas, 4 classificação,\n"
         "5 estatísticas, 6 jornada seguinte (ou fim do campeonato), 7 histórico,\n"
         "8 selecção nacional, 9 captações, P próxima jornada, A acerca do jogo,\n"
         "G gravar, C carregar, S som, * sair.\n"
         "\n"
         "Ficheiros de dados (equipas.XXX, nomes.XXX, comments.bnv) e jogos gravados\n"
         "são procurados no directório actual, depois em cada directório do PATH e\n"
         "por fim no directório de dados do jogo: o de BOLANOVA_DATADIR, o da\n"
         "instalação, ../share/bolanova ao lado do programa ou o data/ das fontes,\n"
         "o primeiro que existir (agora: " +
         (dataDir.empty() ? std::string("nenhum") : dataDir) +
         ").\n"
         "Os jogos são gravados no directório actual como NOME.sav.\n"
         "\n"
         "Variáveis de ambiente:\n"
         "  BOLANOVA_DATADIR   directório de dados (antes do instalado)\n"
         "  BOLANOVA_SEED=N    semente fixa do gerador de números aleatórios\n"
         "  BOLANOVA_NO_WAIT=1 as pausas do jogo terminam logo\n"
         "  BOLANOVA_TONE_LOG=FICHEIRO  regista cada som no ficheiro\n"
         "  BOLANOVA_TONE_WAV=FICHEIRO  grava os sons num ficheiro WAV\n"
         "  BOLANOVA_KEYS=FICHEIRO      lê as teclas e as linhas do ficheiro (uma por\n"
         "                     linha: key X, line TEXTO, text TEXTO, seed N), depois do teclado\n"
         "  BOLANOVA_RECORD=FICHEIRO    grava a semente e as teclas do jogo no ficheiro,\n"
         "                     para BOLANOVA_KEYS\n"
         "  NO_COLOR           sem cores\n";
}

std::string VersionText() { return std::string("Bolanova ") + BOLANOVA_VERSION + "\n"; }

}  // namespace bolanova
