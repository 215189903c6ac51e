// Least form of the force rating until the rules library rates forces by their officers: records the
// call and rates every existing force 1.
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc.h"

namespace quorfunc {

int32_t HanteiSeiryokuKakudsuke(EForce f) {
    g_StandInJournal.Record("quorfunc::HanteiSeiryokuKakudsuke", f);
    const CForce* force = cGetForceElement()->pcGetForce(f);
    return force != nullptr && force->IsDataValid() ? 1 : 0;
}

}  // namespace quorfunc
