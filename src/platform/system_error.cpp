/*
 * Gives an error number its text in code page 850. A fixed table is searched first; a number it
 * lacks goes through strerror, whose bytes are converted to UTF-8 and from there to code page 850.
 * When no conversion works, the ASCII part still comes through.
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

// Lower case: the reason always follows a file's name and a colon.
constexpr OwnWords kOwnWords[] = {
    {ENOENT, "ficheiro ou directório inexistente"_cp},
    {EACCES, "permissão negada"_cp},
    {EPERM, "permissão negada"_cp},
    {EROFS, "sistema de ficheiros só de leitura"_cp},
    {ENOSPC, "não há espaço livre no disco"_cp},
    {EDQUOT, "quota do disco esgotada"_cp},
    {EISDIR, "é um directório"_cp},
    {ENOTDIR, "não é um directório"_cp},
    {ENAMETOOLONG, "nome demasiado comprido"_cp},
    {EMLINK, "demasiadas ligações"_cp},
    {ELOOP, "demasiadas ligações simbólicas"_cp},
    {EIO, "erro de entrada/saída"_cp},
    {EEXIST, "o ficheiro já existe"_cp},
};

bool IsUtf8Name(std::string_view set) { return set == "UTF-8" || set == "utf-8" || set == "UTF8" || set == "utf8"; }

}  // namespace

Cp850String FromCharacterSet(std::string_view text, const char* characterSet) {
  const std::string_view set = characterSet != nullptr ? characterSet : "";
  if (IsUtf8Name(set)) return Cp850String::FromUtf8(text);
  // A null or empty name skips iconv_open and takes the ASCII fallback, as an unknown set does.
  iconv_t converter = set.empty() ? reinterpret_cast<iconv_t>(-1) : ::iconv_open("UTF-8", characterSet);
  if (converter != reinterpret_cast<iconv_t>(-1)) {
    std::string in(text);
    // Four output bytes per input byte, the longest UTF-8 form of a character, plus four: 10 bytes
    // in get 44. If that were too few, iconv would return -1 and the fallback would run.
    std::string out(in.size() * 4 + 4, '\0');
    char* from = in.data();
    std::size_t left = in.size();
    char* to = out.data();
    std::size_t room = out.size();
    const std::size_t done = ::iconv(converter, &from, &left, &to, &room);
    ::iconv_close(converter);
    // Output is kept only when the whole input was converted; room then holds the unused bytes,
    // which are trimmed off.
    if (done != static_cast<std::size_t>(-1) && left == 0) {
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
  for (const OwnWords& own : kOwnWords)
    if (own.errorNumber == errorNumber) return Cp850String(std::string(own.words));
  // strerror speaks the language of LC_MESSAGES in the character set of
  // LC_CTYPE.
  return FromCharacterSet(std::strerror(errorNumber), ::nl_langinfo(CODESET));
}

}  // namespace bolanova
