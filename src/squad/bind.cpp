#include "squad/bind.hpp"

namespace bolanova {
void BindSquad(Actions& actions) { (void)actions; }
}  // namespace bolanova
