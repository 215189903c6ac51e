// The end of the union of forces.
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"

// Winds up the no-warfare terms between union members, then resets the union's state. Pairs whose
// term does not outlast the union counter go through UnlockWar; longer terms are shortened.
// Counter, union field and membership are cleared only after the pair loop, which depends on them.
void CGameData::DissolveUnion(int32_t reason) {
    const int32_t counter = nGetUnionCounter();
    // Evaluated afresh for each pair, because membership can change while the loop runs.
    auto isMember = [this](int32_t f) {
        const CForce* force = m_ForceElement.pcGetForce(static_cast<EForce>(f));
        return force->IsDataValid() && force->IsUnionMember();
    };
    for (int32_t a = 0; a < CForce::kForceNum; ++a) {
        for (int32_t b = 0; b < CForce::kForceNum; ++b) {
            if (a == b || !isMember(a) || !isMember(b)) {
                continue;
            }
            CForce* forceA = m_ForceElement.pcGetForce(static_cast<EForce>(a));
            CForce* forceB = m_ForceElement.pcGetForce(static_cast<EForce>(b));
            // With a counter of 6, a term of 6 or less is unlocked and 7 or more is not.
            if (forceA->nGetNoWarfare(b) <= counter) {
                quorfunc::UnlockWar(static_cast<EForce>(a), static_cast<EForce>(b), reason);
                if (!forceA->IsUnionMember() || !forceB->IsUnionMember()) {
                    continue;
                }
            }
            // Read again because UnlockWar may have changed the term.
            const int32_t months = forceA->nGetNoWarfare(b);
            if (months > counter) {
                const int32_t shortened = FuncMax(0, months - counter);
                forceA->SetNoWarfare(b, shortened);
                forceB->SetNoWarfare(a, shortened);
            }
        }
    }
    m_GameBlock.Set<SGameBlock::kUnionCounter>(0);
    m_GameBlock.Set<SGameBlock::kUnionField>(-1);
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        m_ForceElement.pcGetForce(static_cast<EForce>(f))->SetUnionMember(false);
    }
}
