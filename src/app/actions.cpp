#include "app/actions.hpp"

#include "career/bind.hpp"
#include "lineup/bind.hpp"
#include "match/bind.hpp"
#include "savegame/bind.hpp"
#include "season/bind.hpp"
#include "squad/bind.hpp"

namespace bolanova {

Actions AllActions() {
  Actions a;
  BindLineup(a);
  BindMatch(a);
  BindSeason(a);
  BindSquad(a);
  BindSavegame(a);
  BindCareer(a);
  return a;
}

}  // namespace bolanova
