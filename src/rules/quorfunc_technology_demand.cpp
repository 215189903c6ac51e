// The ability a force's next level of a technology demands of the officers who study it.
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"

namespace quorfunc {

// The force's next level is its base level + 1; levels 1..5 add tuning parameters 315..319 to the
// technology's first requirement, which is what the level-raised requirement at the base level gives.
int32_t nGetNecessaryParam(const CTechnology* t, const CForce* f) {
    if (t == nullptr || f == nullptr) {
        return 0;
    }
    return t->nGetLeveledParam(0, f->nGetTechnologyLevelBase(t->eGetIndex()));
}

}  // namespace quorfunc
