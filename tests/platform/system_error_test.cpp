#include "platform/system_error.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "support/encoded_printing.hpp"

namespace bolanova {
namespace {

// The errors a player meets with his files, its directories and the
// terminal are told in the game's own words, whatever the system's
// language; the test runs in the C locale, where the system's are English.
TEST(SystemError, TheErrorsOfAPlayersFilesAreInTheGamesOwnWords) {
  struct Case {
    int error;
    const char* words;
  } const cases[] = {
      {ENOENT, "ficheiro ou directório inexistente"},
      {EACCES, "permissão negada"},
      {EPERM, "permissão negada"},
      {EROFS, "sistema de ficheiros só de leitura"},
      {ENOSPC, "não há espaço livre no disco"},
      {EDQUOT, "quota do disco esgotada"},
      {EISDIR, "é um directório"},
      {ENOTDIR, "não é um directório"},
      {ENAMETOOLONG, "nome demasiado comprido"},
      {EMLINK, "demasiadas ligações"},
      {ELOOP, "demasiadas ligações simbólicas"},
      {EIO, "erro de entrada/saída"},
      {EEXIST, "o ficheiro já existe"},
      {EFBIG, "ficheiro demasiado grande"},
      {ENOLCK, "não há bloqueios disponíveis"},
      {EXDEV, "ligação inválida entre dispositivos"},
      {ENOTEMPTY, "directório não vazio"},
      {EMFILE, "demasiados ficheiros abertos"},
      {ENFILE, "demasiados ficheiros abertos no sistema"},
      {EBUSY, "dispositivo ou recurso ocupado"},
      {ETXTBSY, "ficheiro ocupado"},
      {EAGAIN, "recurso temporariamente indisponível"},
      {EWOULDBLOCK, "recurso temporariamente indisponível"},
      {EINTR, "chamada interrompida"},
      {ENXIO, "dispositivo ou endereço inexistente"},
      {ENODEV, "dispositivo inexistente"},
      {EOVERFLOW, "valor demasiado grande para o tipo de dados"},
      {ESTALE, "referência de ficheiro obsoleta"},
      {ENOMEM, "memória insuficiente"},
      {EINVAL, "argumento inválido"},
      {EBADF, "descritor de ficheiro inválido"},
      {ENOTSUP, "operação não suportada"},
      {EOPNOTSUPP, "operação não suportada"},
      {ENOSYS, "função não implementada"},
      {ETIMEDOUT, "o tempo de espera esgotou-se"},
      {ENOTCONN, "a ligação não está estabelecida"},
      {EILSEQ, "sequência de bytes inválida"},
      {EBADMSG, "dados danificados"},
      {ENOTTY, "não é um terminal"},
      {EPIPE, "canal interrompido"},
      {ERANGE, "resultado fora dos limites"},
      {EUCLEAN, "o sistema de ficheiros precisa de reparação"},
      {ENOMEDIUM, "não há nenhum disco na unidade"},
      {EREMOTEIO, "erro de entrada/saída remoto"},
  };
  for (const Case& c : cases) EXPECT_EQ(test::Utf8(SystemError(c.error)), c.words) << std::strerror(c.error);
}

// An error the game has no words for is told by its number (and the C
// library's name for it), never in the system's English.
TEST(SystemError, AnyOtherIsToldByItsNumberInPortuguese) {
  EXPECT_EQ(test::Utf8(SystemError(EREMCHG)), "erro do sistema " + std::to_string(EREMCHG) + " (EREMCHG)");
  EXPECT_EQ(test::Utf8(SystemError(ENOKEY)), "erro do sistema " + std::to_string(ENOKEY) + " (ENOKEY)");
  EXPECT_EQ(test::Utf8(SystemError(99999)), "erro do sistema 99999");
  EXPECT_EQ(test::Utf8(SystemError(-1)), "erro do sistema -1");
}

// strerror speaks in the locale's character set: a Portuguese Latin-1
// locale's "não" is one byte E3, a UTF-8 one's two.
TEST(SystemError, TheSystemsTextIsReadInTheLocalesCharacterSet) {
  struct Case {
    const char* name;
    std::string text;
    const char* set;
    const char* expected;  // UTF-8
  } const cases[] = {
      {"UTF-8", "Dispositivo ou recurso est\xC3\xA1 ocupado", "UTF-8", "Dispositivo ou recurso está ocupado"},
      {"Latin-1", "Liga\xE7\xE3o entre dispositivos inv\xE1lida", "ISO-8859-1", "Ligação entre dispositivos inválida"},
      {"Latin-9", "\xA4 ocupado", "ISO-8859-15", "? ocupado"},  // the euro sign: no code page 850 byte
      {"ASCII", "Device or resource busy", "ANSI_X3.4-1968", "Device or resource busy"},
      {"an unknown set", "n\xE3o h\xE1", "NO-SUCH-SET", "n?o h?"},
      {"no set at all", "n\xE3o", "", "n?o"},
      {"bytes the set does not have", "n\xE3o", "ANSI_X3.4-1968", "n?o"},
      {"broken UTF-8", "n\xC3o", "UTF-8", "n?o"},
  };
  for (const Case& c : cases) EXPECT_EQ(test::Utf8(FromCharacterSet(c.text, c.set)), c.expected) << c.name;
}

}  // namespace
}  // namespace bolanova
