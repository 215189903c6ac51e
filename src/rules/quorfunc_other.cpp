// Assorted rule functions: rank appointments, a reward's loyalty gain, the destruction and
// troop-attack target cities, plan targets, unused kingdoms, the reserve-soldier limit and the
// ability sort keys and names.
#include "rules/quorfunc_other.h"

#include <algorithm>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func_value.h"
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"

namespace quorfunc {

namespace {
using realm_lookup::pcBoundForce;

// Candidates for the ranks: the officers without rank, then (reassigning) the rank holders.
constexpr int32_t kCandidateMax = 2 * CPerson::kSearchPersonNum;

// The leadership, resp. intelligence plus politics, a reassigned military, resp. civil, rank needs.
constexpr int32_t kMilitaryTousotsuMin = 75;
constexpr int32_t kCivilChiryokuSeijiMin = 150;

// A candidate for the ranks with what the choices read of him, read once: the values of the three
// rank keys (the sort keys' values) and whether he clears the bars a reassigned rank sets. Nothing a
// choice reads changes while the ranks are decided.
struct SKanshakuCandidate {
    EPerson eNumber;     // as listed
    bool bFound;         // his record is there; a candidate without one is never chosen
    int32_t nNumber;     // PERSONSORT_NUMBER
    int32_t anValue[3];  // by EKanshakuKey
    bool bMilitaryBar;   // leadership at least kMilitaryTousotsuMin
    bool bCivilBar;      // intelligence plus politics at least kCivilChiryokuSeijiMin
};

enum EKanshakuKey : int32_t {
    KANSHAKU_KEY_BOTH = 0,      // PERSONSORT_TOUSOTSU_CHIRYOKU_BG
    KANSHAKU_KEY_MILITARY = 1,  // PERSONSORT_TOUSOTSU_BG
    KANSHAKU_KEY_CIVIL = 2,     // PERSONSORT_CHIRYOKU_SEIJI_BASE
};
constexpr E_PERSONSORT kKanshakuSortKeys[3] = {PERSONSORT_TOUSOTSU_CHIRYOKU_BG, PERSONSORT_TOUSOTSU_BG,
                                               PERSONSORT_CHIRYOKU_SEIJI_BASE};

SKanshakuCandidate KanshakuCandidate(EPerson number) {
    SKanshakuCandidate c{number, false, 0, {}, false, false};
    const CPerson* p = pcBound(cGetPersonElement()->pcGetPerson(number));
    if (p == nullptr) {
        return c;
    }
    c.bFound = true;
    c.nNumber = sort_func::nPersonValue(p, PERSONSORT_NUMBER, 1);
    for (int32_t k = 0; k < 3; ++k) {
        c.anValue[k] = sort_func::nPersonValue(p, kKanshakuSortKeys[k], 0);
    }
    c.bMilitaryBar = p->nGetTousotsuBG() >= kMilitaryTousotsuMin;
    c.bCivilBar = p->nGetChiryokuBG() + p->nGetSeijiBG() >= kCivilChiryokuSeijiMin;
    return c;
}

// The first candidate by the key (descending) and the number (ascending) among those that pass the
// filter, as a sort by the two keys would place him; -1 when none passes. Among entries equal by
// both keys the sort, being stable, would keep the later one last.
template <class Filter>
EPerson eChooseForRank(const SKanshakuCandidate* candidates, int32_t count, EKanshakuKey key, Filter pass) {
    const SKanshakuCandidate* best = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        const SKanshakuCandidate& c = candidates[i];
        if (!c.bFound || !pass(c)) {
            continue;
        }
        if (best == nullptr || c.anValue[key] > best->anValue[key] ||
            (c.anValue[key] == best->anValue[key] && c.nNumber <= best->nNumber)) {
            best = &c;
        }
    }
    return best != nullptr ? best->eNumber : static_cast<EPerson>(-1);
}

// The chosen officer for a rank of the kind among the candidates; -1 for no choice.
EPerson eChooseKanshaku(int32_t kind, int32_t reassign, const SKanshakuCandidate* candidates, int32_t count) {
    const auto all = [](const SKanshakuCandidate&) { return true; };
    switch (kind) {
    case CRank::kKindBoth:
        return eChooseForRank(candidates, count, KANSHAKU_KEY_BOTH, all);
    case CRank::kKindMilitary:
        if (reassign != 0) {
            return eChooseForRank(candidates, count, KANSHAKU_KEY_MILITARY,
                                  [](const SKanshakuCandidate& c) { return c.bMilitaryBar; });
        }
        return eChooseForRank(candidates, count, KANSHAKU_KEY_MILITARY, all);
    case CRank::kKindCivil:
        if (reassign != 0) {
            return eChooseForRank(candidates, count, KANSHAKU_KEY_CIVIL,
                                  [](const SKanshakuCandidate& c) { return c.bCivilBar; });
        }
        return eChooseForRank(candidates, count, KANSHAKU_KEY_CIVIL, all);
    default:
        return static_cast<EPerson>(-1);
    }
}

// Some defence of the city is still standing: the barrier, any gate, or their second values.
bool IsDefenseLeft(const CCity& city) {
    if (city.nGetBarrierDefense() > 0 || city.nGetBarrierDefense2() > 0) {
        return true;
    }
    for (uint32_t g = 0; g < CCity::kGateNum; ++g) {
        if (city.nGetGateDefense(g) > 0 || city.nGetGateDefense2(g) > 0) {
            return true;
        }
    }
    return false;
}

// The cities of f's plan target that are enemies of f, border f and pass the test.
template <class Test>
int32_t nGatherPlanTargetCities(ECity* out, EForce f, Test test) {
    const CForce* force = pcBoundForce(f);
    if (force == nullptr) {
        return -1;
    }
    const EForce target = force->eGetHisakuTargetForce();
    int32_t count = 0;
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (city == nullptr) {
            continue;
        }
        const EForce owner = city->eGetForce();
        if (owner == -1 || owner != target || !force->IsEnemy(owner) || !test(*city) || !city->IsNearByForce(f)) {
            continue;
        }
        out[count++] = static_cast<ECity>(c);
    }
    return count;
}

}  // namespace

int32_t CalcKanshakuShinnin(EDistrict d, int32_t reassign, EPerson* out) {
    const CDistrict* district = pcBound(cGetDistrictElement()->pcGetDistrict(d));
    if (district == nullptr) {
        return 0;
    }
    CForce* force = cGetForceElement()->pcGetForce(district->eGetForce());
    if (pcBound(force) == nullptr) {
        return 0;
    }
    std::fill(out, out + kKanshakuRankNum, static_cast<EPerson>(-1));

    int32_t grantable[kKanshakuRankNum] = {};
    int32_t grantableCount = force->nCalcJuyoRank(grantable, 0);
    EPerson candidates[kCandidateMax];
    int32_t count = CStrategyKanshakuCmdCtrl::nCalcJuyoBoshuKouhoPerson(force, 1, candidates, 1);
    count = std::clamp(count, 0, static_cast<int32_t>(CPerson::kSearchPersonNum));
    if (reassign != 0) {
        EPerson holders[CPerson::kSearchPersonNum];
        const int32_t held = std::clamp(CStrategyKanshakuCmdCtrl::nCalcJuyoBoshuKouhoPerson(force, 0, holders, 0), 0,
                                        static_cast<int32_t>(CPerson::kSearchPersonNum));
        for (int32_t i = 0; i < held; ++i) {
            candidates[count++] = holders[i];
            const CPerson* p = pcBound(cGetPersonElement()->pcGetPerson(holders[i]));
            const ERank rank = p != nullptr ? p->eGetRank() : static_cast<ERank>(-1);
            if (static_cast<uint32_t>(rank) < static_cast<uint32_t>(kKanshakuRankNum)) {
                grantable[rank] = 1;
                ++grantableCount;
            }
        }
    }
    if (grantableCount < 1) {
        return 0;
    }

    SKanshakuCandidate read[kCandidateMax];
    for (int32_t i = 0; i < count; ++i) {
        read[i] = KanshakuCandidate(candidates[i]);
    }
    int32_t appointed = 0;
    for (int32_t r = 0; r < kKanshakuRankNum && count > 0; ++r) {
        const CRank* rank = pcBound(cGetRankElement()->pcGetRank(static_cast<ERank>(r)));
        if (grantable[r] == 0 || rank == nullptr) {
            continue;
        }
        const EPerson chosen = eChooseKanshaku(rank->nGetKind(), reassign, read, count);
        if (chosen == -1) {
            continue;
        }
        SKanshakuCandidate* end =
            std::remove_if(read, read + count, [&](const SKanshakuCandidate& c) { return c.eNumber == chosen; });
        count = static_cast<int32_t>(end - read);
        out[r] = chosen;
        ++appointed;
    }
    return appointed;
}

bool bGetChuuseiUp(CPerson* officer, int32_t a, int32_t b, int32_t c, int32_t& gain, int32_t ignoreWish) {
    if (officer == nullptr || officer->pGetRecord() == nullptr) {
        return false;
    }
    int32_t wish = 0;
    if (ignoreWish == 0 && !officer->CalcKibouHouroku(wish, static_cast<EForce>(-1), 0)) {
        gain = 0;
        return false;
    }
    gain = a - (b + 5 * c);
    return true;
}

int32_t nGetHakaiTargetCityArray(ECity* out, EForce f) {
    return nGatherPlanTargetCities(out, f, [](const CCity& city) { return IsDefenseLeft(city); });
}

int32_t nGetHeiKougekiTargetCityArray(ECity* out, EForce f) {
    return nGatherPlanTargetCities(out, f, [](const CCity& city) { return city.nGetSoldier() > 0; });
}

bool IsTargetedHisaku(CForce* f, EHisaku h) {
    if (f == nullptr || f->pGetRecord() == nullptr) {
        return false;
    }
    const EForce target = f->eGetNumber();
    for (int32_t n = 0; n < CForce::kForceNum; ++n) {
        const CForce* other = pcBoundForce(static_cast<EForce>(n));
        if (other != nullptr && other->eGetHisakuTargetForce() == target && other->eGetHisakuActive() == h) {
            return true;
        }
    }
    return false;
}

void CalcMishiyouKingdom(EKingdom* out, int32_t& count, int32_t skipFrom35, int32_t skipBelow5) {
    bool used[kKingdomNum] = {};
    for (int32_t n = 0; n < CForce::kForceNum; ++n) {
        const CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(n));
        if (force == nullptr) {
            continue;
        }
        const EKingdom kingdom = force->eGetKingdom();
        if (static_cast<uint32_t>(kingdom) < static_cast<uint32_t>(kKingdomNum)) {
            used[kingdom] = true;
        }
    }
    count = 0;
    for (int32_t k = 0; k < kKingdomNum; ++k) {
        if (used[k] || (skipBelow5 != 0 && k < 5) || (skipFrom35 != 0 && k >= 35)) {
            continue;
        }
        out[count++] = static_cast<EKingdom>(k);
    }
}

int32_t nCalcYobiheiMax(int32_t newSortie, const CCity* armyCity, const CCity* city) {
    const ECityTech tech35 = static_cast<ECityTech>(35);
    const ECityTech tech36 = static_cast<ECityTech>(36);
    if (newSortie == 0 && armyCity != nullptr && armyCity->pGetRecord() != nullptr) {
        if (armyCity->IsCityTechEnabled(tech36)) {
            return nAdjustParam(898);
        }
        return armyCity->IsCityTechEnabled(tech35) ? nAdjustParam(899) : kYobiheiMaxDefault;
    }
    if (city == nullptr || city->pGetRecord() == nullptr || city->eGetForce() == -1) {
        return kYobiheiMaxDefault;
    }
    if (city->IsCityTechEnabled(tech36)) {
        return nAdjustParam(900);
    }
    return city->IsCityTechEnabled(tech35) ? nAdjustParam(901) : kYobiheiMaxDefault;
}

E_PERSONSORT eGetPersonSort(EParamPerson ability) {
    switch (static_cast<int32_t>(ability)) {
    case 0:
        return PERSONSORT_TOUSOTSU;
    case 1:
        return PERSONSORT_BURYOKU;
    case 2:
        return PERSONSORT_CHIRYOKU;
    case 3:
        return PERSONSORT_SEIJI;
    default:
        return static_cast<E_PERSONSORT>(-1);
    }
}

const char* strGetNouryokuName(EParamPerson ability) {
    switch (static_cast<int32_t>(ability)) {
    case 0:
        return "\x93\x9d\x97\xa6";  // leadership
    case 1:
        return "\x95\x90\x97\xcd";  // war ability
    case 2:
        return "\x92\x6d\x97\xcd";  // intelligence
    case 3:
        return "\x90\xad\x8e\xa1";  // politics
    default:
        return "";
    }
}

}  // namespace quorfunc
