// The game data's petitions: which of the catalogue's petitions occurred, in six slots, and whether
// each was solved.
#include "gamedata/game_data.h"

namespace {

// Petitions live in the game block as two parallel six-slot arrays, one holding the petition and
// the other its solved flag, paired only by slot index. The lookups scan from slot 0 and stop at
// the first match, while the counts skip free slots. Occurrence and solved state are written and
// cleared by separate methods.
constexpr uint32_t kSlots = SGameBlock::kPetitionSlots;
constexpr int32_t kFree = -1;

}  // namespace

// Takes the lowest free slot and returns false when all six are taken. A petition already present
// is not looked for, and the slot's solved flag is left as it stands.
bool CGameData::AddPetitionOccured(EPetition petition) {
    for (uint32_t i = 0; i < kSlots; ++i) {
        if (eGetOccurPetition(i) == kFree) {
            m_GameBlock.SetAt<SGameBlock::kPetition>(i, petition);
            return true;
        }
    }
    return false;
}

bool CGameData::IsPetitionOccured(EPetition petition) const {
    for (uint32_t i = 0; i < kSlots; ++i) {
        if (eGetOccurPetition(i) == petition) {
            return true;
        }
    }
    return false;
}

// False covers both a petition that never occurred and one still unsolved; IsPetitionOccured tells
// them apart.
bool CGameData::IsPetitionSolved(EPetition petition) const {
    for (uint32_t i = 0; i < kSlots; ++i) {
        if (eGetOccurPetition(i) == petition) {
            return IsGetSolveFlag(i) != 0;
        }
    }
    return false;
}

void CGameData::SetPetitionSolved(EPetition petition) {
    for (uint32_t i = 0; i < kSlots; ++i) {
        if (eGetOccurPetition(i) == petition) {
            m_GameBlock.SetAt<SGameBlock::kPetitionSolved>(i, 1);
            return;
        }
    }
}

int32_t CGameData::GetOccuredPetitionNum(int32_t solved) const {
    int32_t count = 0;
    for (uint32_t i = 0; i < kSlots; ++i) {
        // Both sides are reduced to true or false, so any nonzero argument selects solved
        // petitions. With two occupied slots flagged 1 and 0, solved = 5 counts one and solved = 0
        // counts the other.
        if (eGetOccurPetition(i) != kFree && (IsGetSolveFlag(i) != 0) == (solved != 0)) {
            ++count;
        }
    }
    return count;
}

int32_t CGameData::GetSolvedPetitionNum() const {
    int32_t count = 0;
    for (uint32_t i = 0; i < kSlots; ++i) {
        if (eGetOccurPetition(i) != kFree && IsGetSolveFlag(i) != 0) {
            ++count;
        }
    }
    return count;
}

void CGameData::ClearPetitionOccuredAll() {
    for (uint32_t i = 0; i < kSlots; ++i) {
        m_GameBlock.SetAt<SGameBlock::kPetition>(i, kFree);
    }
}

void CGameData::ClearPetitionSolvedAll() {
    for (uint32_t i = 0; i < kSlots; ++i) {
        m_GameBlock.SetAt<SGameBlock::kPetitionSolved>(i, 0);
    }
}

EPetition CGameData::eGetOccurPetition(uint32_t slot) const {
    return static_cast<EPetition>(m_GameBlock.nGetAt<SGameBlock::kPetition>(slot));
}

int32_t CGameData::IsGetSolveFlag(uint32_t slot) const { return m_GameBlock.nGetAt<SGameBlock::kPetitionSolved>(slot); }
