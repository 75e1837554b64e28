#include "lineup/bind.hpp"

namespace bolanova {
void BindLineup(Actions& actions) { (void)actions; }
}  // namespace bolanova
