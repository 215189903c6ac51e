// The force handle's choice of officers for secret plans (who carries a plan out, who guards against
// one, and the resulting rates), its need for defence and its lead in research.
#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"

namespace {

constexpr uint32_t kOfficerNum = 1500;
constexpr int32_t kCandidateMax = 1500;
constexpr int32_t kNoChoiceCost = 2000;
constexpr ESkill kSkillStrategist = static_cast<ESkill>(18);
constexpr int32_t kTechnologyKindUnpioneered = 4;

const CPerson* pcOfficer(EPerson p) { return cGetPersonElement()->pcGetPerson(p); }

const CHisaku* pcValidHisaku(EHisaku h) {
    const CHisaku* plan = cGetHisakuElement()->pcGetHisaku(h);
    return plan != nullptr && plan->IsDataValid() ? plan : nullptr;
}

// The affinity distance of officer p to the sovereign.
int32_t nAffinityToSovereign(const CPerson& p, const CPerson& sovereign) {
    return quorfunc::CalcAffinityDefference(p.nGetAffinity(), sovereign.nGetAffinity());
}

// Whether the officer may handle plans for the force of the sovereign: the sovereign himself or a
// strategist.
bool bMayHandlePlans(const CPerson& p, EPerson sovereign) {
    return p.eGetNumber() == sovereign || p.IsGetSkills(kSkillStrategist);
}

// Whether he may handle plan h: one who may handle plans, knowing it.
bool bMayHandlePlan(const CPerson& p, EPerson sovereign, EHisaku h) {
    return bMayHandlePlans(p, sovereign) && p.IsHisaku(h);
}

// The plans 0..63 the officer knows, bit h for plan h: IsHisaku(h) for each of them, read from his
// slots once.
uint64_t uiKnownPlans(const CPerson& p) {
    uint64_t known = 0;
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        const auto h = static_cast<uint32_t>(p.eGetHisaku(i));
        known |= h < 64u ? uint64_t{1} << h : 0u;
    }
    return known;
}
static_assert(CForce::kHisakuNum <= 64, "a plan set of 64 bits holds every plan");

// Calls f(const CPerson&) for every serving officer of every managed city of the force.
template <class TFunc>
void ForEachCityOfficer(const CForce& force, TFunc f) {
    int32_t count = 0;
    CDistrict* const* districts = force.pGetManagingDistrictsArray(&count);
    for (int32_t i = 0; i < count; ++i) {
        for (int32_t c = 0; districts[i] != nullptr && c < districts[i]->nGetManagingCityNum(); ++c) {
            const CCity* city = districts[i]->pcGetManagingCity(c);
            for (int32_t k = 0; city != nullptr && k < city->nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
                if (const CPerson* p = city->pcGetStayer(CCity::STAYERS_GENEKI, k)) {
                    f(*p);
                }
            }
        }
    }
}

// What the choice of a plan's executor reads of a candidate: his cost of the plan, his intelligence
// and his affinity distance to the sovereign.
struct SExecKey {
    int32_t nCost;
    int32_t nChiryoku;
    int32_t nAffinity;
};

SExecKey ExecKey(const CPerson& p, const CPerson& sovereign, EHisaku h) {
    return SExecKey{p.nCalcHisakuPoint(h), p.nGetChiryoku(), nAffinityToSovereign(p, sovereign)};
}

// Whether candidate b goes before the choice a: the cheaper, then the wiser, then the closer to the
// sovereign, then the smaller number.
bool bExecBefore(const SExecKey& ka, EPerson a, const SExecKey& kb, EPerson b) {
    if (ka.nCost != kb.nCost) {
        return kb.nCost < ka.nCost;
    }
    if (ka.nChiryoku != kb.nChiryoku) {
        return kb.nChiryoku > ka.nChiryoku;
    }
    if (ka.nAffinity != kb.nAffinity) {
        return kb.nAffinity < ka.nAffinity;
    }
    return b < a;
}

// The records a comparison of candidates a and b reads: the sovereign's, a's and b's. Where one is
// missing the answer is settled: without a sovereign b does not go before a; without a he does;
// without b he does not.
struct SCompared {
    const CPerson* pTop;
    const CPerson* pA;
    const CPerson* pB;
    bool bSettled;
    bool bAnswer;
};

SCompared Compared(EPerson a, EPerson b, EPerson sovereign) {
    const CPerson* top = static_cast<uint32_t>(sovereign) < kOfficerNum ? pcOfficer(sovereign) : nullptr;
    if (top == nullptr) {
        return SCompared{nullptr, nullptr, nullptr, true, false};
    }
    const CPerson* pa = pcOfficer(a);
    const CPerson* pb = pcOfficer(b);
    return SCompared{top, pa, pb, pa == nullptr || pb == nullptr, pa == nullptr};
}

}  // namespace

bool Compare_for_ExecHisaku(EPerson a, EPerson b, EPerson sovereign, EHisaku h) {
    const SCompared c = Compared(a, b, sovereign);
    return c.bSettled ? c.bAnswer : bExecBefore(ExecKey(*c.pA, *c.pTop, h), a, ExecKey(*c.pB, *c.pTop, h), b);
}

bool Compare_for_GuardHisaku(EPerson a, EPerson b, EPerson sovereign) {
    const SCompared c = Compared(a, b, sovereign);
    if (c.bSettled) {
        return c.bAnswer;
    }
    const CPerson* top = c.pTop;
    const CPerson* pa = c.pA;
    const CPerson* pb = c.pB;
    if (pa->nGetChiryoku() != pb->nGetChiryoku()) {
        return pb->nGetChiryoku() > pa->nGetChiryoku();
    }
    const int32_t affA = nAffinityToSovereign(*pa, *top);
    const int32_t affB = nAffinityToSovereign(*pb, *top);
    if (affA != affB) {
        return affB < affA;
    }
    if (pa->nGetShikanNen() != pb->nGetShikanNen()) {
        return pb->nGetShikanNen() > pa->nGetShikanNen();
    }
    return b < a;
}

int32_t CForce::nCalcExecHisaku(EPerson* who, int32_t* cost, int32_t anyCost, int32_t kind0, int32_t kind1,
                                int32_t kind2, int32_t kind3, const EPerson* candidates,
                                int32_t* candidateCount) const {
    for (int32_t h = 0; h < kHisakuNum; ++h) {
        who[h] = static_cast<EPerson>(-1);
        cost[h] = 0;
    }
    EPerson own[kCandidateMax];
    const EPerson* list = candidates;
    int32_t listCount = 0;
    if (candidates != nullptr && candidateCount != nullptr) {
        listCount = FuncMinMax(0, *candidateCount, kCandidateMax);
    } else {
        ForEachCityOfficer(*this, [&](const CPerson& p) {
            if (listCount < kCandidateMax) {
                own[listCount++] = p.eGetNumber();
            }
        });
        list = own;
    }
    const int32_t kinds[4] = {kind0, kind1, kind2, kind3};
    const EPerson sovereign = eGetSovereign();
    // The officers who may handle plans at all, in the list's order, with the plans they know: whether
    // one of them may handle a given plan is then only whether its bit is set.
    const CPerson* able[kCandidateMax];
    EPerson ableNumber[kCandidateMax];
    uint64_t ableKnown[kCandidateMax];
    int32_t ableCount = 0;
    for (int32_t i = 0; i < listCount; ++i) {
        const CPerson* p = pcOfficer(list[i]);
        if (p != nullptr && bMayHandlePlans(*p, sovereign)) {
            able[ableCount] = p;
            ableKnown[ableCount] = uiKnownPlans(*p);
            ableNumber[ableCount++] = list[i];
        }
    }
    // Without a sovereign officer the comparison keeps nobody.
    const CPerson* top = static_cast<uint32_t>(sovereign) < kOfficerNum ? pcOfficer(sovereign) : nullptr;
    if (top == nullptr) {
        ableCount = 0;
    }
    int32_t found = 0;
    for (int32_t h = 0; h < kHisakuNum; ++h) {
        const EHisaku plan = static_cast<EHisaku>(h);
        const CHisaku* record = pcValidHisaku(plan);
        if (record == nullptr) {
            continue;
        }
        const int32_t type = record->eGetType();
        if (static_cast<uint32_t>(type) >= 4u || kinds[type] == 0) {
            continue;
        }
        EPerson best = static_cast<EPerson>(-1);
        SExecKey bestKey{kNoChoiceCost, 0, 0};
        const uint64_t bit = uint64_t{1} << static_cast<uint32_t>(h);
        for (int32_t i = 0; i < ableCount; ++i) {
            if ((ableKnown[i] & bit) == 0) {
                continue;
            }
            // The comparison with the best so far, his key kept: the first is kept, then each who
            // goes before him.
            const SExecKey key = ExecKey(*able[i], *top, plan);
            if (best == -1 || bExecBefore(bestKey, best, key, ableNumber[i])) {
                best = ableNumber[i];
                bestKey = key;
            }
        }
        if (best == -1 || (anyCost == 0 && bestKey.nCost > nGetHisakuPoint())) {
            continue;
        }
        who[h] = best;
        cost[h] = bestKey.nCost;
        ++found;
    }
    return found;
}

EPerson CForce::eCalcGuardHisaku(EHisaku h) const {
    const CHisaku* plan = cGetHisakuElement()->pcGetHisaku(h);
    if (plan == nullptr) {
        return static_cast<EPerson>(-1);
    }
    const EHisaku guard = plan->eGetGuardHisaku();
    if (static_cast<uint32_t>(guard) >= static_cast<uint32_t>(kHisakuNum)) {
        return static_cast<EPerson>(-1);
    }
    const EPerson sovereign = eGetSovereign();
    EPerson best = static_cast<EPerson>(-1);
    ForEachCityOfficer(*this, [&](const CPerson& p) {
        if (bMayHandlePlan(p, sovereign, guard) && Compare_for_GuardHisaku(best, p.eGetNumber(), sovereign)) {
            best = p.eGetNumber();
        }
    });
    return best;
}

int32_t CForce::nCalcGuardHisakuRate(EHisaku h, EPerson attacker) const {
    const CHisaku* plan = cGetHisakuElement()->pcGetHisaku(h);
    if (plan == nullptr || plan->nCalcGuardHisakuPoint() > nGetHisakuPoint()) {
        return 0;
    }
    const EPerson guard = eCalcGuardHisaku(h);
    const CPerson* p = static_cast<uint32_t>(guard) < kOfficerNum ? pcOfficer(guard) : nullptr;
    return p != nullptr ? p->nCalcGuardHisakuRate(h, attacker) : 0;
}

int32_t CForce::nCalcExecHisakuRate(EHisaku h, EPerson attacker) const {
    return FuncMax(100 - nCalcGuardHisakuRate(h, attacker), 0);
}

bool CForce::bIsDefense() const {
    const int32_t own = CalcTotalAllSoldier();
    for (int32_t n = 0; n < kForceNum; ++n) {
        const CForce* other = cGetForceElement()->pcGetForce(static_cast<EForce>(n));
        if (other == this || !other->IsPlayers() || !IsNearByForce(static_cast<EForce>(n))) {
            continue;
        }
        if (IsJissitsuEnemy(static_cast<EForce>(n)) && other->CalcTotalAllSoldier() > own) {
            return true;
        }
    }
    return false;
}

bool CForce::bSakigakeTechnology(const CTechnology* t) const {
    if (t == nullptr) {
        return false;
    }
    const ETechnology tech = t->eGetIndex();
    const int32_t level = nGetTechnologyLevel(tech);
    const int32_t reachable = nGetMaxTechnologyLevel(tech);
    const int32_t next = level + 1;
    const int32_t pioneer = t->nGetMaxLevel();
    if (pioneer >= next || t->nGetKind() == kTechnologyKindUnpioneered || reachable <= level) {
        return false;
    }
    int32_t examined = 0;
    for (int32_t n = 0; n < kForceNum; ++n) {
        const CForce* other = cGetForceElement()->pcGetForce(static_cast<EForce>(n));
        if (other == this || !other->IsDataValid()) {
            continue;
        }
        const int32_t otherLevel = other->nGetTechnologyLevel(tech);
        if (otherLevel >= next) {
            return false;
        }
        if (other->eGetTechnologyGaining() == tech && (otherLevel >= level || otherLevel >= pioneer)) {
            return false;
        }
        ++examined;
    }
    return examined > 0;
}
