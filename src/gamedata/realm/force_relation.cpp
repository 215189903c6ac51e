// The force handle's relations toward the other forces: friendship, alliances, truces and the
// enemy tests.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"

namespace {

constexpr int32_t kHisakuFriendship = 7;  // any force's friendship toward the running force reads 100

}  // namespace

int32_t CForce::nGetFriendship(int32_t n) const {
    const CForce* other = cGetForceElement()->pcGetForce(static_cast<EForce>(n));
    if (other == nullptr) {
        return 0;
    }
    if (other->IsDataValid() && other->eGetHisakuActive() == kHisakuFriendship) {
        return 100;
    }
    return m_pRecord->nGetAt<SForceSaveData::kFriendship>(static_cast<uint32_t>(n));
}

void CForce::SubFriendship(int32_t n, int32_t d) {
    const int32_t current = m_pRecord->nGetAt<SForceSaveData::kFriendship>(static_cast<uint32_t>(n));
    SetFriendship(n, FuncMax(current - d, 0));
}

bool CForce::IsJissitsuEnemy(EForce n) const {
    if (IsEnemy(n)) {
        return true;
    }
    if (n == eGetNumber()) {
        return false;
    }
    const int32_t months = FuncMax(nGetAliance(n), nGetNoWarfare(n));
    return 1 <= months && months <= nGetAdjustParam(static_cast<EAdjustParam>(489));
}
