#include "platform/encoded_string.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace bolanova {
namespace {

// A message of one kind never passes for the other, nor for untyped bytes:
// each crossing is a conversion written out.
static_assert(!std::is_convertible_v<Cp850String, Utf8String>);
static_assert(!std::is_convertible_v<Utf8String, Cp850String>);
static_assert(!std::is_convertible_v<std::string, Cp850String>);
static_assert(!std::is_convertible_v<std::string, Utf8String>);
static_assert(!std::is_convertible_v<Cp850String, std::string>);
static_assert(!std::is_convertible_v<Cp850String, std::string_view>);
static_assert(!std::is_convertible_v<Utf8String, std::string_view>);
static_assert(!std::is_convertible_v<const char*, Cp850String>);
// What is one kind by construction needs no conversion.
static_assert(std::is_convertible_v<decltype("não"_cp), Cp850String>);
static_assert(std::is_convertible_v<decltype("não"), Utf8String>);

TEST(EncodedString, EachConversionKeepsTheLetters) {
  const Cp850String shown = Cp850String::FromUtf8("ação: ficheiro");
  EXPECT_EQ(shown.cp850(), "a\x87\xC6o: ficheiro");
  EXPECT_EQ(Utf8String::FromCp850(shown).utf8(), "ação: ficheiro");
  EXPECT_EQ(Cp850String::FromUtf8("€ 5").cp850(), "? 5");  // no code page 850 byte
}

TEST(EncodedString, TextsOfOneKindJoin) {
  EXPECT_EQ(("Sem comentários: "_cp + Cp850String("x"_cp)).cp850(), "Sem coment\xA0rios: x");
  EXPECT_EQ(("bolanova: " + Utf8String(std::string("não"))).utf8(), "bolanova: não");
}

}  // namespace
}  // namespace bolanova
