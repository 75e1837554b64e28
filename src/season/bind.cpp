#include "season/bind.hpp"

namespace bolanova {
void BindSeason(Actions& actions) { (void)actions; }
}  // namespace bolanova
