#include "savegame/bind.hpp"

namespace bolanova {
void BindSavegame(Actions& actions) { (void)actions; }
}  // namespace bolanova
