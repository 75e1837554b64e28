#include "match/bind.hpp"

namespace bolanova {
void BindMatch(Actions& actions) { (void)actions; }
}  // namespace bolanova
