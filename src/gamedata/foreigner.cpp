// Foreign tribes: the local-officer slots of a tribe.
#include "gamedata/foreigner.h"

namespace {
constexpr uint32_t kPersonNum = 1500;
}  // namespace

void CForeigner::AddLocalPerson(EPerson p) {
    // The unsigned cast turns -1 into 4,294,967,295, so the free-slot marker is turned away
    // together with numbers of 1500 and up.
    if (static_cast<uint32_t>(p) >= kPersonNum) {
        return;
    }
    for (uint32_t i = 0; i < S::kLocalPersonNum; ++i) {
        // The first free slot ends the search without a look at later slots, so an officer added
        // twice takes two slots.
        if (m_pRecord->nGetAt<S::kLocalPerson>(i) == -1) {
            m_pRecord->SetAt<S::kLocalPerson>(i, p);
            return;
        }
    }
}

bool CForeigner::IsIncludeLocalPerson(EPerson p) const {
    if (static_cast<uint32_t>(p) >= kPersonNum) {
        return false;
    }
    for (uint32_t i = 0; i < S::kLocalPersonNum; ++i) {
        if (m_pRecord->nGetAt<S::kLocalPerson>(i) == p) {
            return true;
        }
    }
    return false;
}

void CForeigner::ClearLocalPerson() {
    for (uint32_t i = 0; i < S::kLocalPersonNum; ++i) {
        m_pRecord->SetAt<S::kLocalPerson>(i, -1);
    }
}
