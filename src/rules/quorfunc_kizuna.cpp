// The officers named by the campaign mode's bonds.
#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "rules/quorfunc.h"

namespace quorfunc {

// Appends the available officers bond by bond. An officer in two bonds appears twice, so out needs
// room for kKizunaNum times SKizunaSaveData::kPersonNum entries. A null out leaves count
// unchanged; otherwise it restarts at 0.
void GetKizunaPersonArray(EPerson* out, int32_t& count) {
    if (out == nullptr) {
        return;
    }
    count = 0;
    const CKizunaElement* bonds = cGetKizunaElement();
    for (int32_t k = 0; k < CKizuna::kKizunaNum; ++k) {
        const CKizuna* bond = bonds->pcGetKizuna(static_cast<EKizuna>(k));
        if (bond == nullptr || !bond->IsDataValid()) {
            continue;
        }
        for (uint32_t i = 0; i < SKizunaSaveData::kPersonNum; ++i) {
            const EPerson p = bond->eGetAvailablePerson(i);
            if (p != -1) {
                out[count++] = p;
            }
        }
    }
}

}  // namespace quorfunc
