// The force handle's secret plans: the three plan slots, the active plan and its monthly count-down,
// and the table of plans run against the force.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_notify.h"
#include "rules/force_util.h"
#include "rules/quorfunc.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"

namespace {
constexpr int32_t kHisakuFuuin = 8;         // seals the target's own plan
constexpr int32_t kHisakuFuuto = 24;        // its end resets the target's city-technique effects
constexpr int32_t kSkillTouyou = 6;         // the recruiter's skill the offer depends on

// Whether the recruiter has the skill that widens the offer. The officer record's skills are not
// read yet, so no recruiter has it.
bool bHasTouyouSkill(const CPerson* recruiter) {
    static_cast<void>(recruiter);
    static_cast<void>(kSkillTouyou);
    return false;
}

// The test for -1 comes first, so the catalogue is not asked for "no plan". A hit does not prove h
// fits m_aAttackHisaku; code that indexes that table also checks against kHisakuNum.
bool isHisakuInCatalogue(EHisaku h) { return h != -1 && cGetHisakuElement()->pcGetHisaku(h) != nullptr; }

}  // namespace

// Plan slots.

void CForce::SortHisaku() {
    // Sorts the slots in ascending order by swapping neighbours. Slots 9, 4, 7 become 4, 9, 7,
    // then 4, 7, 9. An empty slot (-1) is not moved: it is not swapped forward as the next value,
    // nor is it greater than what follows.
    int32_t p = 0;
    while (p < kHisakuSlots - 1) {
        const int32_t here = eGetHisaku(static_cast<uint32_t>(p));
        const int32_t next = eGetHisaku(static_cast<uint32_t>(p + 1));
        if (here > next && next != -1) {
            SetHisaku(static_cast<uint32_t>(p), static_cast<EHisaku>(next));
            SetHisaku(static_cast<uint32_t>(p + 1), static_cast<EHisaku>(here));
            // The smaller plan just moved down may also belong before its new left neighbour, so
            // step back one pair, but not below slot 0.
            p = FuncMax(p - 1, 0);
        } else {
            ++p;
        }
    }
}

// Takes the first empty slot and returns false when all are occupied. There is no check for a plan
// already held, so a caller that wants no duplicates must ask IsHaveHisaku first.
bool CForce::bAddHisaku(EHisaku h) {
    bool added = false;
    for (uint32_t i = 0; i < kHisakuSlots; ++i) {
        if (eGetHisaku(i) == -1) {
            SetHisaku(i, h);
            added = true;
            break;
        }
    }
    SortHisaku();
    return added;
}

// Empties only the first slot holding h, so a second copy would stay.
bool CForce::bRemoveHisaku(EHisaku h) {
    for (uint32_t i = 0; i < kHisakuSlots; ++i) {
        if (eGetHisaku(i) == h) {
            SetHisaku(i, static_cast<EHisaku>(-1));
            SortHisaku();
            return true;
        }
    }
    return false;
}

bool CForce::IsHaveHisaku(EHisaku h) const {
    for (uint32_t i = 0; i < kHisakuSlots; ++i) {
        if (eGetHisaku(i) == h) {
            return true;
        }
    }
    return false;
}

int32_t CForce::GetNumHisaku() const {
    int32_t count = 0;
    for (uint32_t i = 0; i < kHisakuSlots; ++i) {
        count += eGetHisaku(i) != -1 ? 1 : 0;
    }
    return count;
}

// The held plans are looked up, but no plan counts as strategic.
int32_t CForce::GetNumSenryakuHisaku() const { return 0; }

// The held plans are looked up, but no cost is ever taken from them.
int32_t CForce::GetMostExpensiveHisakuCost() const { return -1; }

// The active plan.

EHisaku CForce::eGetHisakuActive() const {
    // While this force's attack table lists plan 8 against it, its own plan reads as none. The
    // stored plan is untouched and still readable through eGetHisakuActiveRaw, so it shows again
    // once the table entry is gone.
    if (bHisakuTarget(static_cast<EHisaku>(kHisakuFuuin))) {
        return static_cast<EHisaku>(-1);
    }
    return eGetHisakuActiveRaw();
}

// Parameter 705 caps only the part that grows with n, not the base. If 703, 704 and 705 held 10, 2
// and 6, n = 5 would give 10 + min(10, 6) = 16.
int32_t CForce::nGetRecoveryHisakuPoint(int32_t n) { return nAdjustParam(703) + FuncMin(n * nAdjustParam(704), nAdjustParam(705)); }

void CForce::ClearTemplateHisaku() {
    m_anTemplateHisaku[0] = -1;
    m_anTemplateHisaku[1] = -1;
    m_anTemplateHisaku[4] = 0;
    m_anTemplateHisaku[5] = 0;
}

void CForce::ReduceHisakuCounter() {
    // A sealed force reads -1 here and returns early, so its count-down stands still while the
    // seal lasts. The value is also kept in h because the stored plan may be cleared below while
    // later steps still need to know which plan it was.
    const EHisaku h = eGetHisakuActive();
    if (!isHisakuInCatalogue(h) || nGetHisakuCounter() < 1) {
        return;
    }
    const int32_t remaining = FuncMax(nGetHisakuCounter() - 1, 0);
    SetHisakuCounter(remaining);
    const bool ended = remaining == 0;
    if (ended) {
        if (IsPlayers()) {
            force_notify::PlaySE(force_notify::kSeForce);
            force_notify::Narration(force_notify::kMsgHisakuEnd, eGetNumber(), h, 0);
        }
        // Ending clears the plan and two flags but not the target force, which the last step of
        // this method still reads.
        SetHisakuActive(static_cast<EHisaku>(-1));
        SetHisakuSearched(false);
        SetHisakuBoost(false);
        // Recruiters of this force whose target is no longer offered lose the target.
        CActionUnitElement* units = cGetActionUnitElement();
        for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
            CActionUnit* unit = units->pcGetActionUnit(static_cast<EActionUnit>(u));
            SActionUnitSaveData* record = unit->pGetRecord();
            const int32_t target = record->nGet<SActionUnitSaveData::kTarget>();
            // Only units with the recruiting command and a chosen target can be affected.
            if (unit->eGetCommand() != kQuorCmdTouyou || target == -1) {
                continue;
            }
            const CPerson* recruiter = cGetPersonElement()->pcGetPerson(unit->eGetPerson(0));
            if (recruiter == nullptr || recruiter->eGetForce() != eGetNumber()) {
                continue;
            }
            EPerson offered[1500];
            const int32_t count = quorfunc::nGetTouyouTargetArray(offered, unit->eGetCity(), eGetNumber(),
                                                                 bHasTouyouSkill(recruiter), 0, 0);
            bool stillOffered = false;
            for (int32_t i = 0; i < count && i < 1500; ++i) {
                // The count is tested against the buffer size too, so a larger result could not
                // read past offered. An empty offer leaves stillOffered false and the target is
                // dropped.
                stillOffered = stillOffered || offered[i] == target;
            }
            if (!stillOffered) {
                record->Set<SActionUnitSaveData::kTarget>(-1);
            }
        }
    }
    // A counter going from 2 to 1 gives this notice; going from 1 to 0 gives the end message
    // above. One call cannot give both.
    if (remaining == 1 && IsPlayers()) {
        force_notify::Narration(force_notify::kMsgHisakuLastMonth, eGetNumber(), h, 0);
    }
    // Done on every count-down, not just at the end, because the attack tables carry months taken
    // from the attackers' counters.
    force_util::MakeAllAttackHisakuData();
    if (ended && h == kHisakuFuuto) {
        const CForce* target = cGetForceElement()->pcGetForce(eGetHisakuTargetForce());
        if (target != nullptr && target->IsDataValid()) {
            CStrategyHisakuCmdCtrl::ResetFuutoEffectCityTech(target);
        }
    }
}

// The table of plans run against the force.

bool CForce::bHisakuTarget(EHisaku h, int32_t* months, int32_t* count, EForce* forces, int32_t* boost) const {
    // For a plan that fails this test the out parameters are left unwritten, so callers must
    // initialise them. The unsigned comparison rejects negative values as well as those past the
    // table.
    if (!isHisakuInCatalogue(h) || static_cast<uint32_t>(h) >= static_cast<uint32_t>(kHisakuNum)) {
        return false;
    }
    const SAttackHisaku& entry = m_aAttackHisaku[h];
    if (months != nullptr) {
        *months = entry.nMonths;
    }
    if (count != nullptr) {
        *count = entry.nCount;
    }
    // All kForceNum entries are copied, so forces needs that much room; only the first nCount of
    // them are meaningful.
    if (forces != nullptr) {
        for (int32_t i = 0; i < kForceNum; ++i) {
            forces[i] = entry.aeForce[i];
        }
    }
    if (boost != nullptr) {
        *boost = static_cast<int32_t>(entry.uiBoost);
    }
    // The outputs are filled even when nobody runs the plan and the result is false.
    return entry.nCount > 0;
}

bool CForce::bBoostHisakuTarget(EHisaku h) const {
    int32_t count = 0;
    int32_t boost = 0;
    return bHisakuTarget(h, nullptr, &count, nullptr, &boost) && count >= 1 && boost != 0;
}

void CForce::SetAttackHisaku(EHisaku h, const SAttackHisaku& s) {
    if (static_cast<uint32_t>(h) < static_cast<uint32_t>(kHisakuNum)) {
        m_aAttackHisaku[h] = s;
    }
}

void CForce::ClearAttackHisaku() {
    for (SAttackHisaku& entry : m_aAttackHisaku) {
        entry = SAttackHisaku{};
    }
}

// Merges one attacker into the entry for its plan. Two attackers with counters 3 and 5, the second
// boosted, give nCount 2, nMonths 5 and a set boost flag.
void CForce::AddAttackHisaku(EForce a) {
    const CForce* attacker = cGetForceElement()->pcGetForce(a);
    if (attacker == nullptr || !attacker->IsDataValid() || attacker->eGetHisakuTargetForce() != eGetNumber()) {
        return;
    }
    // The raw plan is used because eGetHisakuActive depends on the attacker's own attack table,
    // which would make the result depend on the order in which tables are filled. A sealed
    // attacker is therefore still listed.
    const EHisaku h = attacker->eGetHisakuActiveRaw();
    if (!isHisakuInCatalogue(h) || static_cast<uint32_t>(h) >= static_cast<uint32_t>(kHisakuNum)) {
        return;
    }
    SAttackHisaku& entry = m_aAttackHisaku[h];
    bool listed = false;
    // Adding the same force twice does not list it twice, though its boost and months are merged
    // again.
    for (int32_t i = 0; i < entry.nCount; ++i) {
        listed = listed || entry.aeForce[i] == a;
    }
    if (!listed && entry.nCount < kForceNum) {
        entry.aeForce[entry.nCount++] = a;
    }
    entry.uiBoost |= attacker->IsHisakuBoost() ? 1u : 0u;
    // Months only rise here, so the entry must be cleared before adding again if a lower counter
    // is to show.
    entry.nMonths = FuncMax(entry.nMonths, attacker->nGetHisakuCounter());
}

bool CForce::bFuuinKouka(const CForce* by) const {
    // A force running plan 8 itself is not affected. If its table already lists plan 8 against it,
    // eGetHisakuActive reads -1 and the search goes on.
    if (eGetHisakuActive() == kHisakuFuuin) {
        return false;
    }
    // Looks at the forces' current plans instead of the attack table. With by given, only that
    // force counts; with null, any valid force does.
    for (int32_t f = 0; f < kForceNum; ++f) {
        const CForce* other = cGetForceElement()->pcGetForce(static_cast<EForce>(f));
        if ((by != nullptr && other != by) || !other->IsDataValid()) {
            continue;
        }
        // A force whose own plan is sealed reads -1 here and so seals nobody.
        if (other->eGetHisakuActive() == kHisakuFuuin && other->eGetHisakuTargetForce() == eGetNumber()) {
            return true;
        }
    }
    return false;
}
