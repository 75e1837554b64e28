#pragma once
// The platform doubles (doubles.hpp) as the unit tests use them: linked
// with this support, a script of keys that runs out or a draw that does not
// fit its script fails the test (fakes.cpp).

#include "support/doubles.hpp"
