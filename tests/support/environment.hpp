#pragma once
// An environment for the tests of the command line: the variables given,
// and no other.

#include <map>
#include <string>

#include "terminal/options.hpp"

namespace bolanova::test {

inline Environment EnvOf(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

}  // namespace bolanova::test
