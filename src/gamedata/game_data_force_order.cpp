// The game data's force order: the force acting in each of the 40 turn positions.
#include "gamedata/game_data.h"

namespace {

constexpr uint32_t kPositions = SGameBlock::kForceOrderNum;

}  // namespace

EForce CGameData::eGetForceOrder(uint32_t position) const {
    return static_cast<EForce>(m_GameBlock.nGetAt<SGameBlock::kForceOrder>(position));
}

void CGameData::SetForceOrder(uint32_t position, EForce force) {
    m_GameBlock.SetMinMaxKeepNoneAt<SGameBlock::kForceOrder, 0, 39>(position, force);
}

void CGameData::AddToForceOrder(EForce force) {
    // Searches all positions before looking for a free one, because SetForceOrder can leave a gap
    // ahead of the force, and stopping at that gap would enter it twice. With no free position
    // nothing is added.
    for (uint32_t i = 0; i < kPositions; ++i) {
        if (eGetForceOrder(i) == force) {
            return;
        }
    }
    for (uint32_t i = 0; i < kPositions; ++i) {
        if (eGetForceOrder(i) == kNoIndex) {
            m_GameBlock.SetAt<SGameBlock::kForceOrder>(i, force);
            return;
        }
    }
}

void CGameData::RemoveFromForceOrder(EForce force) {
    uint32_t found = 0;
    while (found < kPositions && eGetForceOrder(found) != force) {
        ++found;
    }
    if (found == kPositions) {
        return;
    }
    // Moves later entries forward one place, keeping their order: A, B, C without B becomes A, C.
    // The bound keeps i + 1 inside the array.
    for (uint32_t i = found; i + 1 < kPositions; ++i) {
        m_GameBlock.SetAt<SGameBlock::kForceOrder>(i, eGetForceOrder(i + 1));
    }
    // The shift leaves the last position unchanged, so in a full order its force would otherwise
    // appear twice.
    m_GameBlock.SetAt<SGameBlock::kForceOrder>(kPositions - 1, kNoIndex);
}
