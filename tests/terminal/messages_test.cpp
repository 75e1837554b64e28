#include "terminal/messages.hpp"

#include <gtest/gtest.h>

namespace bolanova {
namespace {

TEST(Messages, AUtf8LocaleGetsTheTextAsItIs) {
  // The stray byte FF must pass through unrepaired.
  for (const char* text : {"Utilização: bolanova [-sound]\n", "já \xff não", ""})
    EXPECT_EQ(ForLocale(text, true), text);
}

TEST(Messages, AnyOtherLocaleGetsTheScreensAsciiStandIns) {
  struct Case {
    const char* utf8;
    const char* ascii;
  } cases[] = {
      {"Utilização: bolanova [-sound]\n", "Utilizacao: bolanova [-sound]\n"},
      {"a entrada e a saída padrão têm de ser um terminal", "a entrada e a saida padrao tem de ser um terminal"},
      {"ÇÃÕ ÉÍÓÚ «x» ½", "CAO EIOU <x> ?"},
      // Not in code page 850, and bytes that are no UTF-8.
      {"€ \xc3 \xff!", "? ? ?!"},
      {"plain ASCII, tabs\tand\nlines", "plain ASCII, tabs\tand\nlines"},
  };
  // A lone C3 becomes one question mark and the space after it survives.
  for (const auto& c : cases) EXPECT_EQ(ForLocale(c.utf8, false), c.ascii) << c.utf8;
}

}  // namespace
}  // namespace bolanova
