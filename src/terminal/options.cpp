/*
 * Turns the program's arguments and environment into an Options value, works out where the data
 * directory may be, and builds the Portuguese help, error and version texts. Nothing here prints,
 * exits or touches the file system: the environment and the directory test come in as callables,
 * and texts and results go back to the caller. DataDirCandidates lists the places in order of
 * preference, ChooseDataDir picks one, and UsageText can then show the choice. The functions share
 * no changing state, so the only order that matters is the one in which their results feed each
 * other.
 */
#include "terminal/options.hpp"

#include <charconv>

#include "core/version.hpp"

#if __has_include("build_version.hpp")
#include "build_version.hpp"
#endif

#ifndef BOLANOVA_BUILD_VERSION
// Stands in when the optional generated header is absent or leaves the macro undefined, so that
// BuildVersion compiles either way.
#define BOLANOVA_BUILD_VERSION ""
#endif

namespace bolanova {

namespace {

// Makes an unset variable and one set to nothing the same empty string, so that callers need only
// one test and never hold a null pointer.
std::string Get(const Environment& environment, const char* name) {
  const char* v = environment(name);
  return v == nullptr ? std::string() : std::string(v);
}
}  // namespace

// Arguments come first, then the environment. A malformed seed is a Failed result, but an unknown
// argument is a Done result with unknownArgument filled in, so the caller has to look at that
// field as well.
Result<Options> ReadOptions(const std::vector<std::string>& arguments, const Environment& environment) {
  Options o;
  // Every argument must be one the game knows, spelled exactly so; the
  // first of --help and --version decides what is shown instead of a game.
  for (const std::string& a : arguments) {
    if (a == "-sound" || a == "--sound") {
      o.soundOn = true;
    } else if (a == "--extras") {
      o.extras = true;
    } else if (a == "--relato") {
      o.relato = true;
    } else if (a == "--desktop") {
      o.desktop = true;
    } else if (a == "--screen-reader") {
      o.screenReader = true;
    } else if (a == "--screen-reader=completo") {
      o.screenReader = true;
      // Sets both flags, so code that asks only for screenReader also covers the full form. A
      // plain --screen-reader before or after it does not clear the second flag.
      o.screenReaderFull = true;
    } else if (a == "-h" || a == "--help") {
      // Only Play may be replaced, which is how the first one wins: "--version --help" stays at
      // Version.
      if (o.mode == Options::Mode::Play) o.mode = Options::Mode::Help;
    } else if (a == "--version") {
      if (o.mode == Options::Mode::Play) o.mode = Options::Mode::Version;
    } else {
      o.unknownArgument = a;
      // Returns before the environment is read, so a bad BOLANOVA_SEED cannot hide the message
      // about the argument. Options after the unknown one are not looked at.
      return Result<Options>::Done(std::move(o));
    }
  }

  const std::string seed = Get(environment, "BOLANOVA_SEED");
  if (!seed.empty()) {
    std::uint64_t value = 0;
    const char* end = seed.data() + seed.size();
    const auto [stop, status] = std::from_chars(seed.data(), end, value);
    // Both tests are needed. "12abc" parses as 12 with a good status but stops before the end;
    // 18446744073709551616 uses up every digit but is out of range. A sign or a leading blank
    // fails too, since from_chars skips neither for an unsigned value.
    if (status != std::errc() || stop != end)
      return Result<Options>::Failed(Cp850String::FromUtf8(
          "BOLANOVA_SEED tem de ser um número inteiro de 0 a 18446744073709551615, não \"" + seed + "\""));
    o.seed = value;
  }
  const std::string noWait = Get(environment, "BOLANOVA_NO_WAIT");
  // Any text but "0" turns the waits off, even "no" or "00".
  o.noWait = !noWait.empty() && noWait != "0";
  // These are taken as they stand, with no check that a path exists or can be written; empty means
  // not asked for.
  o.toneLog = Get(environment, "BOLANOVA_TONE_LOG");
  o.toneWav = Get(environment, "BOLANOVA_TONE_WAV");
  o.speechWav = Get(environment, "BOLANOVA_SPEECH_WAV");
  o.dataDir = Get(environment, "BOLANOVA_DATADIR");
  o.keys = Get(environment, "BOLANOVA_KEYS");
  o.keyWaitLog = Get(environment, "BOLANOVA_KEY_WAIT_LOG");
  o.record = Get(environment, "BOLANOVA_RECORD");
  return Result<Options>::Done(std::move(o));
}

// The first existing directory wins, so the order of the candidates is their priority. An empty
// result means none exists, which UsageText shows as "nenhum".
std::string ChooseDataDir(const std::vector<std::string>& candidates,
                          const std::function<bool(const std::string&)>& isDirectory) {
  for (const auto& c : candidates)
    if (!c.empty() && isDirectory(c)) return c;
  return {};
}

std::vector<std::string> DataDirCandidates(const std::string& fromEnvironment, const std::string& installed,
                                           const std::string& executableDir, const std::string& sourceTree) {
  // The executable's directory's parent, as a prefix: "/usr/games" gives
  // "/usr", "/bin" gives "".
  std::string games;
  std::string plain;
  // With no known executable directory both paths stay empty, and the loop below drops them.
  if (!executableDir.empty()) {
    const auto slash = executableDir.rfind('/');
    // Cuts only the last component, so the path must come without a trailing slash: "/opt/x/bin"
    // gives "/opt/x", while "/opt/x/bin/" would give "/opt/x/bin". A bare name such as "bin" has
    // its parent in the current directory, hence ".".
    const std::string prefix = slash == std::string::npos ? "." : executableDir.substr(0, slash);
    games = prefix + "/share/games/bolanova";
    plain = prefix + "/share/bolanova";
  }
  std::vector<std::string> out;
  // This order is the order of preference, and the help text in UsageText spells it out; change
  // both together.
  for (const std::string& c : {fromEnvironment, games, plain, installed, sourceTree})
    if (!c.empty()) out.push_back(c);
  return out;
}

// The part shared by the full help and the unknown-argument error. It is written by hand, so an
// option added to ReadOptions has to be added here too.
std::string SynopsisText(const std::string& programName) {
  return "Utilização: " + programName +
         " [-sound] [--extras] [--screen-reader[=completo]]\n"
         "                    [--relato] [--desktop]\n"
         "       " +
         programName +
         " --help | --version\n"
         "\n"
         "  -sound, --sound  liga o som\n"
         "  --extras         os extras: só o jogo da sua equipa pergunta se o quer ver,\n"
         "                   o ritmo do jogo (1, 2, 4, ENTER até ao fim), J joga até ao\n"
         "                   fim da época, Esc volta atrás, as lesões e as promoções\n"
         "                   esperam por ENTER, K mostra a carreira (também em\n"
         "                   carreira.txt e, ao gravar, em NOME.car)\n"
         "  --screen-reader  joga linha a linha, para um leitor de ecrã: sem cores nem\n"
         "                   ecrã inteiro, e o que o jogo espera sempre no fim\n"
         "  --screen-reader=completo  o mesmo, sem resumos: todo o comentário dos jogos\n"
         "  --relato         relata em voz alta os jogos que vê, como na rádio (com a\n"
         "                   biblioteca do espeak-ng), com o som ligado; S desliga-o\n"
         "  --desktop        para o menu do ambiente de trabalho: joga no directório\n"
         "                   $XDG_DATA_HOME/bolanova, por omissão ~/.local/share/bolanova\n"
         "                   (criado se faltar)\n"
         "  -h, --help       mostra a ajuda\n"
         "  --version        mostra a versão\n";
}

// Quotes the argument as typed, then repeats the synopsis so that the player sees the valid
// spellings at once.
std::string UnknownArgumentText(const std::string& programName, const std::string& argument) {
  return programName + ": argumento desconhecido: \"" + argument + "\"\n" + SynopsisText(programName);
}

// Every line fits 80 columns, but for a data directory too long to.
std::string UsageText(const std::string& programName, const std::string& dataDir) {
  return SynopsisText(programName) +
         "\n"
         "Bolanova: treine as camadas jovens de um clube de futebol, num terminal de\n"
         "80 x 24 ou maior.\n"
         "\n"
         "Menu principal: 1 plantel, 2 tácticas, 3 outras equipas, 4 classificação,\n"
         "5 estatísticas, 6 jornada seguinte (ou fim do campeonato), 7 histórico,\n"
         "8 selecção nacional, 9 captações, P próxima jornada, A acerca do jogo,\n"
         "G gravar, C carregar, S som, * sair; com --extras, J joga até ao fim da época\n"
         "e Esc volta atrás (tácticas, equipas, selecções, captações, nomes de jogos),\n"
         "K mostra a carreira.\n"
         "\n"
         "Ficheiros de dados (equipas.XXX, nomes.XXX, comments.bnv) e jogos gravados\n"
         "são procurados no directório actual, depois em cada directório do PATH e\n"
         "por fim no directório de dados do jogo, o primeiro que existir de: o de\n"
         "BOLANOVA_DATADIR, share/games/bolanova ou share/bolanova ao lado do\n"
         "directório do programa, o da instalação, o data/ das fontes\n"
         "(agora: " +
         (dataDir.empty() ? std::string("nenhum") : dataDir) +
         ").\n"
         "Os jogos são gravados no directório actual como NOME.sav, onde o fim de cada\n"
         "época também escreve e apaga temp.bnv; com --desktop, esse directório é\n"
         "$XDG_DATA_HOME/bolanova.\n"
         "\n"
         "Variáveis de ambiente:\n"
         "  BOLANOVA_DATADIR=DIR        directório de dados (antes do instalado)\n"
         "  BOLANOVA_SEED=N             semente fixa do gerador de números aleatórios\n"
         "  BOLANOVA_NO_WAIT=1          as pausas do jogo terminam logo\n"
         "  BOLANOVA_TONE_LOG=FICHEIRO  regista cada som no ficheiro\n"
         "  BOLANOVA_TONE_WAV=FICHEIRO  grava os sons num ficheiro WAV\n"
         "  BOLANOVA_SPEECH_WAV=FICHEIRO\n"
         "                              com --relato, grava o relato num ficheiro WAV\n"
         "  BOLANOVA_KEYS=FICHEIRO      lê as teclas do ficheiro antes das do teclado,\n"
         "                              uma por linha: key X, line TEXTO, text TEXTO,\n"
         "                              seed N\n"
         "  BOLANOVA_RECORD=FICHEIRO    grava a semente e as teclas do jogo no\n"
         "                              ficheiro, para BOLANOVA_KEYS\n"
         "  XDG_DATA_HOME=DIR           com --desktop, onde fica o directório bolanova\n"
         "  NO_COLOR                    sem cores\n";
}

// Starts from a std::string because + cannot join two C strings. The build version goes in
// parentheses after the game's own, and they are left out when it is empty.
std::string VersionText(const std::string& buildVersion) {
  std::string text = std::string("Bolanova ") + kGameVersion;
  if (!buildVersion.empty()) text += " (" + buildVersion + ")";
  return text + "\n";
}

// Keeps the macro inside this file, so VersionText takes the build version as a plain parameter
// and works with any value.
std::string BuildVersion() { return BOLANOVA_BUILD_VERSION; }

}  // namespace bolanova
