/*
 * Gives an errno value its words in Portuguese, and brings text from a named character set into
 * code page 850. SystemError searches a fixed table and builds a numbered message when nothing
 * matches. FromCharacterSet goes by way of UTF-8, through iconv where needed, and leaves the last
 * step to Cp850String. Neither reports a failure of its own: the caller gets a text to show in
 * every case.
 */
#include "platform/system_error.hpp"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace bolanova {

namespace {

struct OwnWords {
  int errorNumber;
  std::string_view words;  // code page 850
};

// Lower case: the reason always follows a file's name and a colon. Every
// error a file, a directory or a terminal operation of the game can meet
// is here; the system's own texts are English in the C locale.
constexpr OwnWords kOwnWords[] = {
    {ENOENT, "ficheiro ou directório inexistente"_cp},
    {EACCES, "permissão negada"_cp},
    {EPERM, "permissão negada"_cp},
    {EROFS, "sistema de ficheiros só de leitura"_cp},
    {ENOSPC, "não há espaço livre no disco"_cp},
    {EDQUOT, "quota do disco esgotada"_cp},
    {EFBIG, "ficheiro demasiado grande"_cp},
    {EISDIR, "é um directório"_cp},
    {ENOTDIR, "não é um directório"_cp},
    {ENOTEMPTY, "directório não vazio"_cp},
    {ENAMETOOLONG, "nome demasiado comprido"_cp},
    {EMLINK, "demasiadas ligações"_cp},
    {ELOOP, "demasiadas ligações simbólicas"_cp},
    {EXDEV, "ligação inválida entre dispositivos"_cp},
    {EIO, "erro de entrada/saída"_cp},
    {EEXIST, "o ficheiro já existe"_cp},
    {ENOLCK, "não há bloqueios disponíveis"_cp},
    {EMFILE, "demasiados ficheiros abertos"_cp},
    {ENFILE, "demasiados ficheiros abertos no sistema"_cp},
    {EBUSY, "dispositivo ou recurso ocupado"_cp},
    {ETXTBSY, "ficheiro ocupado"_cp},
    {EAGAIN, "recurso temporariamente indisponível"_cp},
#if EWOULDBLOCK != EAGAIN
    {EWOULDBLOCK, "recurso temporariamente indisponível"_cp},
#endif
    {EINTR, "chamada interrompida"_cp},
    {ENXIO, "dispositivo ou endereço inexistente"_cp},
    {ENODEV, "dispositivo inexistente"_cp},
    {EOVERFLOW, "valor demasiado grande para o tipo de dados"_cp},
    {ESTALE, "referência de ficheiro obsoleta"_cp},
    {ENOMEM, "memória insuficiente"_cp},
    {EINVAL, "argumento inválido"_cp},
    {EBADF, "descritor de ficheiro inválido"_cp},
    {ENOTSUP, "operação não suportada"_cp},
#if EOPNOTSUPP != ENOTSUP
    {EOPNOTSUPP, "operação não suportada"_cp},
#endif
    {ENOSYS, "função não implementada"_cp},
    {ETIMEDOUT, "o tempo de espera esgotou-se"_cp},
    {ENOTCONN, "a ligação não está estabelecida"_cp},
    {EILSEQ, "sequência de bytes inválida"_cp},
    {EBADMSG, "dados danificados"_cp},
    {ENOTTY, "não é um terminal"_cp},
    {EPIPE, "canal interrompido"_cp},
    {ERANGE, "resultado fora dos limites"_cp},
#ifdef EUCLEAN
    {EUCLEAN, "o sistema de ficheiros precisa de reparação"_cp},
#endif
#ifdef ENOMEDIUM
    {ENOMEDIUM, "não há nenhum disco na unidade"_cp},
#endif
#ifdef EREMOTEIO
    {EREMOTEIO, "erro de entrada/saída remoto"_cp},
#endif
};

// Only these four spellings match; another one, such as "Utf-8", goes through iconv instead.
bool IsUtf8Name(std::string_view set) { return set == "UTF-8" || set == "utf-8" || set == "UTF8" || set == "utf8"; }

}  // namespace

Cp850String FromCharacterSet(std::string_view text, const char* characterSet) {
  // A null name counts as an empty one: it opens no converter and ends in the ASCII fallback.
  const std::string_view set = characterSet != nullptr ? characterSet : "";
  if (IsUtf8Name(set)) return Cp850String::FromUtf8(text);
  // The value -1 is how iconv_open itself reports failure, so an empty name and an unknown one
  // take the same path below.
  iconv_t converter = set.empty() ? reinterpret_cast<iconv_t>(-1) : ::iconv_open("UTF-8", characterSet);
  if (converter != reinterpret_cast<iconv_t>(-1)) {
    std::string in(text);
    // Four bytes of room for each input byte, the longest UTF-8 character, and four more so that
    // empty text still has a buffer: 10 bytes in give 44 bytes of room.
    std::string out(in.size() * 4 + 4, '\0');
    char* from = in.data();
    std::size_t left = in.size();
    char* to = out.data();
    std::size_t room = out.size();
    const std::size_t done = ::iconv(converter, &from, &left, &to, &room);
    ::iconv_close(converter);
    // A result of -1 means an invalid or incomplete sequence, or no room left. What was converted
    // up to then is dropped, and the whole text takes the ASCII fallback.
    if (done != static_cast<std::size_t>(-1) && left == 0) {
      // iconv has counted `room` down to the bytes left unused: with 44 at first and 32 left, the
      // text is the first 12.
      out.resize(out.size() - room);
      return Cp850String::FromUtf8(out);
    }
  }
  std::string ascii(text);
  for (char& c : ascii)
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  return Cp850String(ascii);
}

Cp850String SystemError(int errorNumber) {
  // The first entry with the number wins.
  for (const OwnWords& own : kOwnWords)
    if (own.errorNumber == errorNumber) return Cp850String(std::string(own.words));
  // Any other: its number, and the C library's name for it where it has one
  // (never the system's text, which may be in another language).
  std::string words = "erro do sistema " + std::to_string(errorNumber);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 32))
  // The name is null for a number the library does not know, and then the number stands alone. On
  // Linux, 10 gives "erro do sistema 10 (ECHILD)".
  if (const char* name = ::strerrorname_np(errorNumber); name != nullptr) words += std::string(" (") + name + ")";
#endif
  return Cp850String(words);
}

}  // namespace bolanova
