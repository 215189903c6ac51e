// The game data's flags and counters: strategy-explanation flags, secret-plan numbers, the union of
// forces and the foreign-tribe visit counter.
#include "gamedata/game_data.h"

void CGameData::SetSenryakuKaisetsu2(int32_t index, int32_t on) {
    // A negative index becomes a large unsigned value, so this one test rejects both ends. It must
    // come before the shift, which is undefined for counts of 32 or more.
    if (static_cast<uint32_t>(index) >= 32) {
        return;
    }
    const uint32_t bit = 1u << index;
    const uint32_t flags = m_GameBlock.uiGet<SGameBlock::kSenryakuKaisetsu2>();
    // With flags 5 and index 3 the bit is 8: switching on gives 13, switching off again gives 5.
    // Any nonzero argument counts as on.
    m_GameBlock.Set<SGameBlock::kSenryakuKaisetsu2>(static_cast<int32_t>(on != 0 ? flags | bit : flags & ~bit));
}

int32_t CGameData::IsSenryakuKaisetsu2(int32_t index) const {
    if (static_cast<uint32_t>(index) >= 32) {
        // An index out of range reads the same as a flag that is off.
        return 0;
    }
    return static_cast<int32_t>((m_GameBlock.uiGet<SGameBlock::kSenryakuKaisetsu2>() >> index) & 1u);
}

bool CGameData::IsGetSenryakuKaisetsuFlag(uint32_t index) const {
    // These flags take one array element each, unlike the set above, which packs 32 into one word.
    return m_GameBlock.nGetAt<SGameBlock::kSenryakuKaisetsu>(index) != 0;
}

int32_t CGameData::nGetHisakuNumber(int32_t index) const {
    return m_GameBlock.nGetAt<SGameBlock::kHisakuNumber>(static_cast<uint32_t>(index));
}

void CGameData::SetHisakuNumber(int32_t index, int32_t value) {
    m_GameBlock.SetMinMaxAt<SGameBlock::kHisakuNumber, 0, 100>(static_cast<uint32_t>(index), value);
}

int32_t CGameData::nGetUnionCounter() const { return m_GameBlock.nGet<SGameBlock::kUnionCounter>(); }

void CGameData::SetUnionCounter(int32_t value) { m_GameBlock.SetMinMax<SGameBlock::kUnionCounter, 0, 100>(value); }

int32_t CGameData::nGetForeignerAttackCounter() const {
    return m_GameBlock.nGet<SGameBlock::kForeignerAttackCounter>();
}

void CGameData::SetForeignerAttackCounter(int32_t value) {
    m_GameBlock.SetMinMax<SGameBlock::kForeignerAttackCounter, 0, 32767>(value);
}
