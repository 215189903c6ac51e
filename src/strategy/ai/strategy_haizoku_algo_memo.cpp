// The officer assignment's memo of its cycle steps' officer scores and skill tests over one run.
#include "strategy/ai/strategy_haizoku_algo_memo.h"

#include <new>

namespace haizoku_algo {

std::unique_ptr<CHaizokuScoreMemo> CHaizokuScoreMemo::pCreate() {
    return std::unique_ptr<CHaizokuScoreMemo>(new (std::nothrow) CHaizokuScoreMemo());
}

void CHaizokuScoreMemo::Begin() {
    m_eAtHand = static_cast<EPerson>(-1);
    m_pAtHand = nullptr;
    ++m_uiRun;
    if (m_uiRun == 0) {
        // The run numbers went round: an entry's old number could come back, so all are emptied.
        for (SEntry& entry : m_aEntry) {
            entry.uiRun = 0;
        }
        m_uiRun = 1;
    }
}

void CHaizokuScoreMemo::Empty(SEntry& entry) {
    entry.uiRun = m_uiRun;
    entry.uiSkillKnown = 0;
    entry.uiSkillHeld = 0;
    entry.bAbilitiesKnown = false;
    entry.bSortable = false;
    // A score or part is read only under the key kept with it: the keys alone are emptied.
    for (int32_t s = 0; s < HAIZOKU_STEP_NUM; ++s) {
        entry.anKey[s] = -1;
        entry.anPartKey[s] = -1;
    }
}

}  // namespace haizoku_algo
