// The officer assignment's memo of its cycle steps' officer scores and skill tests over one run.
#include "strategy/ai/strategy_haizoku_algo_memo.h"

#include <new>

namespace haizoku_algo {

std::unique_ptr<CHaizokuScoreMemo> CHaizokuScoreMemo::pCreate() {
    return std::unique_ptr<CHaizokuScoreMemo>(new (std::nothrow) CHaizokuScoreMemo());
}

void CHaizokuScoreMemo::Begin() {
    ++m_uiRun;
    if (m_uiRun == 0) {
        // The run numbers went round: an entry's old number could come back, so all are emptied.
        for (SEntry& entry : m_aEntry) {
            entry.uiRun = 0;
        }
        m_uiRun = 1;
    }
}

const CHaizokuScoreMemo::SEntry* CHaizokuScoreMemo::pcEntry(EPerson person) const {
    if (m_uiRun == 0 || static_cast<uint32_t>(person) >= static_cast<uint32_t>(kPersonNum)) {
        return nullptr;
    }
    const SEntry& entry = m_aEntry[person];
    return entry.uiRun == m_uiRun ? &entry : nullptr;
}

CHaizokuScoreMemo::SEntry* CHaizokuScoreMemo::pEntry(EPerson person) {
    if (m_uiRun == 0 || static_cast<uint32_t>(person) >= static_cast<uint32_t>(kPersonNum)) {
        return nullptr;
    }
    SEntry& entry = m_aEntry[person];
    if (entry.uiRun != m_uiRun) {
        entry.uiRun = m_uiRun;
        entry.uiSkillKnown = 0;
        entry.uiSkillHeld = 0;
        entry.bAbilitiesKnown = false;
        for (int32_t s = 0; s < HAIZOKU_STEP_NUM; ++s) {
            entry.anKey[s] = -1;
            entry.anScore[s] = 0;
            entry.anPartKey[s] = -1;
            entry.anPart[s] = 0;
        }
    }
    return &entry;
}

CPerson::SAbilities CHaizokuScoreMemo::Abilities(EPerson number, const CPerson& person) {
    SEntry* entry = pEntry(number);
    if (entry == nullptr) {
        return person.GetAbilities();
    }
    if (!entry->bAbilitiesKnown) {
        entry->abilities = person.GetAbilities();
        entry->bAbilitiesKnown = true;
    }
    return entry->abilities;
}

bool CHaizokuScoreMemo::bFindScore(EPerson person, EHaizokuStep step, int32_t key, int32_t& score) const {
    const SEntry* entry = pcEntry(person);
    if (entry == nullptr || static_cast<uint32_t>(step) >= static_cast<uint32_t>(HAIZOKU_STEP_NUM) || key < 0 ||
        entry->anKey[step] != key) {
        return false;
    }
    score = entry->anScore[step];
    return true;
}

void CHaizokuScoreMemo::KeepScore(EPerson person, EHaizokuStep step, int32_t key, int32_t score) {
    if (static_cast<uint32_t>(step) >= static_cast<uint32_t>(HAIZOKU_STEP_NUM) || key < 0) {
        return;
    }
    if (SEntry* entry = pEntry(person); entry != nullptr) {
        entry->anKey[step] = key;
        entry->anScore[step] = score;
    }
}

}  // namespace haizoku_algo
