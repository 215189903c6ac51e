// The decisions' diplomacy helpers: envoy candidates and choice, alliance proposals and extensions,
// and the order of foreign tribes and their envoys.
#include <cstdint>
#include <vector>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/ai/strategy_base_algo.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_gaikou {

constexpr int32_t kParamWakeTurn = 124;           // month from which proposals start
constexpr int32_t kParamEnvoySeijiMargin = 912;   // how far below the reference an envoy's politics may be
constexpr int32_t kParamEnchouFriendship = 524;   // friendship under which an extension's envoy is chosen
constexpr int32_t kParamDoumeiFriendship = 525;   // the same for a proposal
constexpr int32_t kParamEnchouTerm = 546;         // an alliance longer than this needs no extension yet
constexpr int32_t kCityLimit = 20;                // a force this large proposes nothing
constexpr int32_t kTopRating = 3;
constexpr ESkill kSkillBenzetsu = static_cast<ESkill>(9);
constexpr int32_t kBenzetsuSeijiBonus = 10;

// This and pcRuler can yield null, so their results are tested before use.
CForce* pcForce(EForce f) { return realm_lookup::pcValidForce(f); }
CPerson* pcRuler(const CForce& force) { return realm_lookup::pcValidPerson(force.eGetSovereign()); }

// Whether one of the force's neighbours (any force) is a player's force.
bool bHasPlayerNeighbour(const CForce& force) {
    EForce nearby[CStrategyBaseAlgo::kGaikouForceMax];
    int32_t n = 0;
    CStrategyAlgoUtil::GatherNearbyForce(&force, nearby, n, 0);
    for (int32_t i = 0; i < n; ++i) {
        const CForce* g = pcForce(nearby[i]);
        if (g != nullptr && g->IsPlayers()) {
            return true;
        }
    }
    return false;
}

// Keeps list[0..n) entries that pass, in order; returns the new count.
template <class TKeep>
int32_t nKeepForces(EForce* list, int32_t n, TKeep keep) {
    // The list is compacted in place. The write position never passes the read position, so no
    // entry is overwritten before it has been tested. Entries beyond the returned count keep old
    // values and must not be read.
    int32_t kept = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (keep(list[i])) {
            list[kept++] = list[i];
        }
    }
    return kept;
}

}  // namespace ai_gaikou

// Collects the officers who can take orders from the force's cities, district by district. The
// output needs room for kGaikouPersonMax entries, and n is 0 whenever an argument is unusable.
void CStrategyBaseAlgo::GetGaikouPerson(EPerson* out, int32_t& n, const CForce* force) const {
    n = 0;
    if (out == nullptr || pcBound(force) == nullptr) {
        return;
    }
    // One city's officers first go to a buffer of its own, then as many as the list has room for.
    std::vector<EPerson> cityPersons(static_cast<size_t>(CCity::kStayerMax) + 1);
    int32_t districtNum = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtNum);
    for (int32_t d = 0; d < districtNum; ++d) {
        const CDistrict* district = districts[d];
        for (int32_t k = 0; district != nullptr && k < district->nGetManagingCityNum(); ++k) {
            CCity* city = pcBound(district->pcGetManagingCity(k));
            // A city contributes only if the algorithm may act for it and someone stays there.
            if (city == nullptr || !bIsAlgoPermitted(city) || !city->bIsStay()) {
                continue;
            }
            int32_t m = 0;
            quorfunc::GetEnableOrderPersonArray(city, cityPersons.data(), m, 0, 0, 0);
            // Limits the copy to the city buffer and to the room left in the output. If 10 places
            // are left and a city offers 25 officers, the first 10 are taken; once the list is
            // full the limit is 0 and later cities add nothing.
            m = FuncMinMax(0, m, FuncMin(CCity::kStayerMax, kGaikouPersonMax - n));
            for (int32_t i = 0; i < m; ++i) {
                out[n++] = cityPersons[static_cast<size_t>(i)];
            }
        }
    }
}

// Picks the best politician and leaves the list sorted with him at the end. The number key runs
// downwards, so of officers 5 and 9 with equal politics, 5 comes last and is returned.
// UpdateDoumeiKanren relies on the order this leaves behind.
CPerson* CStrategyBaseAlgo::pcDecideGaikouTempPerson(EPerson* list, int32_t n) const {
    if (list == nullptr || n <= 0) {
        return nullptr;
    }
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_SEIJI, PERSONSORT_NUMBER};
    static constexpr int32_t kAscending[] = {1, 0};
    sort_func::bPersonSort(list, static_cast<uint32_t>(n), kKeys, kAscending, 2, kNoPerson, nullptr, nullptr);
    return realm_lookup::pcValidPerson(list[n - 1]);
}

// Takes envoys from the end of the list until one is acceptable to the target. The count n is an
// in-out value: it shrinks by the officers turned down, so after a success the chosen one is at
// list[n - 1]. If neither sort flag applies, the order in which the list arrived decides.
CPerson* CStrategyBaseAlgo::pcGetGaikouPerson(EPerson* list, int32_t& n, CForce* target, int32_t sortForPlayer,
                                              int32_t sortAlways, const CPerson* reference) const {
    target = pcBound(target);
    if (target == nullptr || list == nullptr) {
        return nullptr;
    }
    reference = pcBound(reference);
    // With a reference of 80 and a margin of 10, an officer with politics 70 is still rated by
    // travel time, and one with 69 is not.
    const int32_t bound =
        reference != nullptr ? reference->nGetSeiji() - nAdjustParam(ai_gaikou::kParamEnvoySeijiMargin) : 0;
    for (int32_t i = 0; i < n; ++i) {
        const CPerson* person = realm_lookup::pcBoundPerson(list[i]);
        // Officers who are too weak, or all of them when there is no reference, keep the no-value
        // mark. Without a reference this key is therefore equal for everyone, and politics decides
        // after the skill.
        int32_t value = sort_func::kNoValue;
        if (reference != nullptr && person != nullptr && person->nGetSeiji() >= bound) {
            value = nGetIdouNeedTurn(realm_lookup::pcBoundCity(person->eGetLocationCity()), target);
        }
        sort_func::SetPersonTmpData(list[i], value);
    }
    if (sortAlways != 0 || (sortForPlayer != 0 && target->IsPlayers())) {
        // The preferred envoy ends last: eloquent, then near (among those close enough in politics),
        // then the better politician, then the lower number.
        static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_HAS_SKILL_9,
                                                            PERSONSORT_TMP_DATA, PERSONSORT_SEIJI,
                                                            PERSONSORT_NUMBER};
        // The travel key runs downwards because the best envoy has to end last, which puts the
        // shortest journey behind the longer ones.
        static constexpr int32_t kAscending[] = {1, 0, 1, 0};
        sort_func::bPersonSort(list, static_cast<uint32_t>(FuncMax(n, 0)), kKeys, kAscending, 4, kNoPerson, nullptr,
                               nullptr);
    }
    const CPerson* targetRuler = ai_gaikou::pcRuler(*target);
    while (n > 0) {
        // An invalid officer at the end stops the search at once; the entries before him are not
        // tried.
        CPerson* candidate = realm_lookup::pcValidPerson(list[n - 1]);
        if (candidate == nullptr) {
            return nullptr;
        }
        // For a player's force the dislikes of its ruler are not consulted, so the last valid
        // officer is taken as he is.
        if (target->IsPlayers()) {
            return candidate;
        }
        if (targetRuler == nullptr) {
            return nullptr;
        }
        // What counts is the target ruler's hatred of the envoy, not the envoy's own feelings.
        if (!targetRuler->IsHate(candidate->eGetNumber())) {
            return candidate;
        }
        --n;
    }
    return nullptr;
}

// Chooses the envoy who is actually sent. Below the friendship threshold the list is sorted anew,
// so that eloquence comes first; from the threshold on, the incoming order stands. With a
// threshold of 50, a friendship of 49 sorts and 50 does not. No reference is passed, so travel
// time plays no part.
CPerson* CStrategyBaseAlgo::pcDecideDoumeiKanrenPerson(EPerson* list, int32_t& n, CForce* target,
                                                       int32_t extension) const {
    const CForce* force = pGetForce();
    target = pcBound(target);
    if (target == nullptr || force == nullptr) {
        return nullptr;
    }
    // This is the target's friendship towards the own force, not the other way round.
    const int32_t friendship = target->nGetFriendship(force->eGetNumber());
    const int32_t threshold = nAdjustParam(extension != 0 ? ai_gaikou::kParamEnchouFriendship
                                                          : ai_gaikou::kParamDoumeiFriendship);
    return pcGetGaikouPerson(list, n, target, 0, friendship < threshold ? 1 : 0, nullptr);
}

// One suitable force in the list is enough: a player's force for a new alliance only, or one whose
// sovereign is a favourite of the own ruler. If none is found, also with a null or empty list, the
// own force needs exactly the top rating.
bool CStrategyBaseAlgo::bCheckDoumeiKanrenBaseConditionCheckExecute(const EForce* list, int32_t n,
                                                                    const CForce* force, int32_t extension) const {
    force = pcBound(force);
    const CPerson* ruler = force != nullptr ? ai_gaikou::pcRuler(*force) : nullptr;
    if (ruler == nullptr) {
        return false;
    }
    for (int32_t i = 0; list != nullptr && i < n; ++i) {
        const CForce* g = ai_gaikou::pcForce(list[i]);
        if (g == nullptr) {
            continue;
        }
        if ((extension == 0 && g->IsPlayers()) || ruler->IsFavorite(g->eGetSovereign())) {
            return true;
        }
    }
    return quorfunc::HanteiSeiryokuKakudsuke(force->eGetNumber()) == ai_gaikou::kTopRating;
}

// Decides whether the force negotiates at all and fills the lists the later steps work on. The
// force lists need kGaikouForceMax entries and the envoy list kGaikouPersonMax. Counts may already
// be filled when a late test fails, so only the return value tells whether they can be used.
bool CStrategyBaseAlgo::bCheckDoumeiKanrenExecute(EForce* nearList, int32_t& nNear, EForce* targets, int32_t& nTargets,
                                                  EPerson* envoys, int32_t& nEnvoys, CForce* force,
                                                  int32_t extension) const {
    using namespace ai_gaikou;
    nNear = 0;
    nTargets = 0;
    nEnvoys = 0;
    force = pcValid(force);
    // A district run by a player makes its own diplomacy, so nothing is decided for it.
    if (force == nullptr || nearList == nullptr || targets == nullptr || envoys == nullptr || m_pDistrict == nullptr ||
        m_pDistrict->IsPlayers()) {
        return false;
    }
    // The starting month holds back new proposals only; extensions are not bound to it.
    if (extension == 0 && !bCheckWakeTurn(nAdjustParam(kParamWakeTurn))) {
        return false;
    }
    // All of these apply to proposals and extensions alike. An existing unit reported by
    // bExistShishaUnit also ends the attempt.
    if (!bCheckDifficulty() || !bCheckNaturalRank() || bExistShishaUnit(force, nullptr, nullptr, 0)) {
        return false;
    }
    EForce allies[kGaikouForceMax];
    int32_t nAllies = 0;
    for (int32_t f = 0; f < kGaikouForceMax; ++f) {
        const CForce* g = pcForce(static_cast<EForce>(f));
        // An alliance counts while its term is above 0. The force itself is left out.
        if (g != nullptr && g != force && force->nGetAliance(f) > 0) {
            allies[nAllies++] = static_cast<EForce>(f);
        }
    }
    // A force allied with anyone proposes no new alliance; an extension needs an ally.
    if ((extension == 0) != (nAllies == 0)) {
        return false;
    }
    if (force->CalcTotalCityNum() >= kCityLimit) {
        return false;
    }
    CStrategyAlgoUtil::GatherNearbyForce(force, nearList, nNear, 1);
    // A new alliance needs two neighbours, so a force with a single neighbour does not propose to
    // it; for an extension one is enough. bCheckIF is called only if the number suffices.
    if (nNear < (extension == 0 ? 2 : 1) || !CStrategyAlgoUtil::bCheckIF(0)) {
        return false;
    }
    // Extensions go through the allies, who need not be neighbours, and proposals through the
    // neighbours.
    const EForce* asked = extension != 0 ? allies : nearList;
    const int32_t nAsked = extension != 0 ? nAllies : nNear;
    if (!bCheckDoumeiKanrenBaseConditionCheckExecute(asked, nAsked, force, extension)) {
        return false;
    }
    const CPerson* ruler = pcRuler(*force);
    for (int32_t i = 0; i < nAsked; ++i) {
        CForce* g = pcForce(asked[i]);
        if (g == nullptr || ruler == nullptr) {
            continue;
        }
        const int32_t term = force->nGetAliance(g->eGetNumber());
        // For an extension the limit is the parameter: with 3, a remaining term of 3 may be
        // extended and 4 is too early. For a proposal the limit is 0, so any running alliance
        // rules the force out.
        if (term > (extension != 0 ? nAdjustParam(kParamEnchouTerm) : 0)) {
            continue;
        }
        EGaikouDenyReason reason = GAIKOU_DENY_NONE;
        // The own ruler stands in as the visitor, since the envoys are not gathered until targets
        // have been found.
        if (quorfunc::HanteiMenkai(force, g, ruler->eGetNumber(), reason) == 0) {
            continue;
        }
        // This waiting time blocks talks with players' forces only; the others are still
        // considered.
        if (g->IsPlayers() && force->nGetDiplomaPermissionTurn() > 0) {
            continue;
        }
        if (ruler->IsHate(g->eGetSovereign())) {
            continue;
        }
        // Forces that are not a player's must already agree in principle here. A player's force
        // skips this test and may stay on the list whatever it would have said.
        if (!g->IsPlayers() && quorfunc::HanteiDoumei(force->eGetNumber(), g->eGetNumber(), reason, extension) == 0) {
            continue;
        }
        // Each force asked adds at most one entry, so targets cannot outgrow the list it was drawn
        // from.
        targets[nTargets++] = g->eGetNumber();
    }
    // Tested before the envoys, so the walk over all cities is made only when there is somebody to
    // visit.
    if (nTargets < 1) {
        return false;
    }
    GetGaikouPerson(envoys, nEnvoys, force);
    return nEnvoys >= 1;
}

// Tells pcDecideDoumeiKanren how to treat players among the targets: 2 keeps only players, 3 drops
// them, and 0 or 1 leaves the list as it is. 0 means that no player is among the targets or that
// an argument was null.
int32_t CStrategyBaseAlgo::nDecideUserListupTargetForceDecideDoumei(const EForce* targets, int32_t n,
                                                                    const CForce* force) const {
    force = pcBound(force);
    if (force == nullptr || targets == nullptr) {
        return 0;
    }
    const int32_t own = force->CalcTotalAllSoldier();
    bool anyPlayer = false;
    for (int32_t i = 0; i < n; ++i) {
        const CForce* g = ai_gaikou::pcForce(targets[i]);
        if (g == nullptr || !g->IsPlayers()) {
            continue;
        }
        anyPlayer = true;
        // A player no stronger than the own force cannot lead to the answer 2, but he still counts
        // for the choice by game level at the end.
        if (own >= g->CalcTotalAllSoldier()) {
            continue;
        }
        // The player is stronger and every other enemy of his is stronger still: only he is worth it.
        EForce nearby[kGaikouForceMax];
        int32_t m = 0;
        CStrategyAlgoUtil::GatherNearbyForce(g, nearby, m, 1);
        bool allStronger = true;
        for (int32_t k = 0; k < m && allStronger; ++k) {
            const CForce* h = ai_gaikou::pcForce(nearby[k]);
            // The neighbours are measured against the own force, not against the player. With
            // 30000 own soldiers and a player at 50000, neighbours of 40000 and 60000 give 2,
            // while one at exactly 30000 prevents it. A player with no other neighbour also gives
            // 2.
            if (h != nullptr && h != force && h->CalcTotalAllSoldier() <= own) {
                allStronger = false;
            }
        }
        if (allStronger) {
            return 2;
        }
    }
    if (!anyPlayer) {
        return 0;
    }
    // On game level 0 players stay among the targets, and on the other levels they are removed.
    return g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameLevel>() == 0 ? 1 : 3;
}

// Sorts the targets and tries them from the end until one would settle on the wanted agreement.
// The envoy passed in serves only for this trial; the one who travels is chosen afterwards. As
// with the envoys, nTargets shrinks by the forces tried in vain.
CForce* CStrategyBaseAlgo::pcDecideDoumeiKanren(EForce* nearList, int32_t& nNear, EForce* targets, int32_t& nTargets,
                                                CForce* force, CPerson* envoy, int32_t extension) const {
    using namespace ai_gaikou;
    force = pcBound(force);
    envoy = pcBound(envoy);
    if (force == nullptr || envoy == nullptr || targets == nullptr) {
        return nullptr;
    }
    if (extension == 0) {
        const int32_t filter = nDecideUserListupTargetForceDecideDoumei(targets, nTargets, force);
        // Dropping the players can empty the list, which is why the count is tested after this
        // step.
        if (filter == 2 || filter == 3) {
            const bool players = filter == 2;
            nTargets = nKeepForces(targets, nTargets, [players](EForce f) {
                const CForce* g = pcForce(f);
                return g != nullptr && g->IsPlayers() == players;
            });
        }
    }
    if (nTargets <= 0) {
        return nullptr;
    }
    bool playerNear = false;
    for (int32_t i = 0; nearList != nullptr && i < nNear; ++i) {
        const CForce* g = pcForce(nearList[i]);
        playerNear = playerNear || (g != nullptr && g->IsPlayers());
    }
    for (int32_t i = 0; i < nTargets; ++i) {
        const CForce* g = pcForce(targets[i]);
        // Marks targets that share the situation of having a player next to them. If no player
        // borders the own force, all get 0 and the key decides nothing. The marks must be in place
        // before the sort.
        sort_func::SetForceTmpData(targets[i], playerNear && g != nullptr && bHasPlayerNeighbour(*g) ? 1 : 0);
    }
    // The favourite and affinity keys are read against the force's own ruler: set here rather than
    // left to whichever officer the last sort anywhere referred to, which a saved game would not
    // keep, so a resumed game decides as the continuous one.
    sort_func::SetTmpPerson(pcRuler(*force));
    static constexpr E_FORCESORT kKeys[] = {FORCESORT_TMP_DATA, FORCESORT_FAVORITE,
                                                       FORCESORT_AISHOU, FORCESORT_NUMBER};
    // The best target has to end last: a marked one, then a favourite, then the lower affinity
    // value, then the lower number.
    static constexpr int32_t kAscending[] = {1, 1, 0, 0};
    sort_func::bForceSort(targets, static_cast<uint32_t>(nTargets), kKeys, kAscending, 4,
                          static_cast<EForce>(kNoIndex));
    const EGaikouNaiyou wanted = extension != 0 ? GAIKOU_NAIYOU_DOUMEI_ENCHOU : GAIKOU_NAIYOU_DOUMEI;
    while (nTargets > 0) {
        CForce* target = pcForce(targets[nTargets - 1]);
        // Reset for each target, so the result of one trial cannot be mistaken for that of the
        // next.
        EGaikouNaiyou demandKind = GAIKOU_NAIYOU_NONE;
        EGaikouNaiyou offerKind = GAIKOU_NAIYOU_NONE;
        int32_t demandAmount = 0;
        int32_t offerAmount = 0;
        // The null test has to come first, and demandKind may be read only after the call has
        // filled it. Success alone is not enough: the demand must be the wanted alliance or
        // extension. The amounts and the offer are not used further.
        if (target != nullptr &&
            CStrategyAlgoUtil::bDecideAlgoKoushouCondition(force, envoy, wanted, nullptr, 0, target, nullptr, nullptr, 0,
                                                           demandKind, demandAmount, offerKind, offerAmount, -1, 0, 0) &&
            demandKind == wanted) {
            return target;
        }
        --nTargets;
    }
    return nullptr;
}

// Orders foreign forces for a visit, the best one first, and can record travel times on the way.
// In the table the first index is the foreign force and the second the city number, although its
// size is named after forces. SortPersonFGaikou reads the same table, so this has to run before
// it.
void CStrategyBaseAlgo::SortFForceFGaikou(const CForce* force, EForeignerForce* list, int32_t n,
                                          int32_t (*term)[kGaikouForceMax]) const {
    // Cleared ahead of the argument checks, so the table is defined even when there is nothing to
    // sort. A 0 also remains for cities that do not belong to the force.
    if (term != nullptr) {
        for (int32_t f = 0; f < kGaikouForeignerMax; ++f) {
            for (int32_t c = 0; c < kGaikouForceMax; ++c) {
                term[f][c] = 0;
            }
        }
    }
    force = pcBound(force);
    if (list == nullptr || n <= 0) {
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        const CForeignerForce* foreign = pcValid(cGetForeignerForceElement()->pcGetForeignerForce(list[i]));
        const CForeigner* tribe =
            foreign != nullptr ? pcBound(cGetForeignerElement()->pcGetForeigner(foreign->eGetForeigner())) : nullptr;
        if (tribe == nullptr) {
            continue;
        }
        const int32_t slot = static_cast<int32_t>(list[i]);
        // A foreign force outside the table still takes part in the sort; only its travel times
        // are not recorded.
        const bool inTable = term != nullptr && slot >= 0 && slot < kGaikouForeignerMax;
        // Serves as the starting value for the minimum and remains if no city qualifies.
        int32_t nearest = sort_func::kNoValue;
        int32_t districtNum = 0;
        CDistrict* const* districts = force != nullptr ? force->pGetManagingDistrictsArray(&districtNum) : nullptr;
        for (int32_t d = 0; d < districtNum; ++d) {
            const CDistrict* district = districts[d];
            for (int32_t k = 0; district != nullptr && k < district->nGetManagingCityNum(); ++k) {
                const CCity* city = pcBound(district->pcGetManagingCity(k));
                const int32_t c = city != nullptr ? static_cast<int32_t>(city->eGetNumber()) : kNoIndex;
                if (c < 0 || c >= kGaikouForceMax) {
                    continue;
                }
                const int32_t turns = foreign->nCalcGaikouMoveTerm(city->eGetNumber());
                if (inTable) {
                    term[slot][c] = turns;
                }
                // The distance of a foreign force is that from the nearest city: 5, 3 and 4 turns
                // give 3.
                nearest = FuncMin(nearest, turns);
            }
        }
        sort_func::SetForeignerForceTmpData(list[i], nearest);
        sort_func::SetForeignerForceTmpData2(list[i], force != nullptr ? tribe->nGetFriendship(force->eGetNumber()) : 0);
    }
    static constexpr E_FOREIGNERFORCESORT kKeys[] = {
        FOREIGNERFORCESORT_TMP_DATA, FOREIGNERFORCESORT_TMP_DATA2,
        FOREIGNERFORCESORT_NUMBER};
    // Nearest first, then the greater friendship, then the lower number. The best entry is at the
    // front here, unlike in the envoy lists that are consumed from the end.
    static constexpr int32_t kAscending[] = {1, 0, 1};
    sort_func::bForeignerForceSort(list, static_cast<uint32_t>(n), kKeys, kAscending, 3,
                                   static_cast<EForeignerForce>(kNoIndex));
}

// Orders the officers for a visit to one foreign force, the best one first. It computes no travel
// times itself, so without the table nothing is sorted and the list keeps its order.
void CStrategyBaseAlgo::SortPersonFGaikou(const CForeignerForce* foreign, EPerson* list, int32_t n,
                                          int32_t (*term)[kGaikouForceMax]) const {
    foreign = pcBound(foreign);
    if (foreign == nullptr || list == nullptr || term == nullptr || n <= 0) {
        return;
    }
    const int32_t slot = static_cast<int32_t>(foreign->eGetNumber());
    // The number selects a row of the table, so one outside it ends the method before any access.
    if (slot < 0 || slot >= kGaikouForeignerMax) {
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        const CPerson* person = realm_lookup::pcBoundPerson(list[i]);
        const CCity* city = person != nullptr ? realm_lookup::pcBoundCity(person->eGetLocationCity()) : nullptr;
        const int32_t c = city != nullptr ? static_cast<int32_t>(city->eGetNumber()) : kNoIndex;
        if (c < 0 || c >= kGaikouForceMax) {
            continue;
        }
        const bool eloquent = person->IsGetSkills(ai_gaikou::kSkillBenzetsu);
        // The time is looked up by the officer's present city, which makes officers in the same
        // city equal on this key.
        sort_func::SetPersonTmpData(list[i], term[slot][c]);
        // The bonus affects the ranking only. With equal travel time an eloquent officer with
        // politics 75 counts as 85 and goes ahead of one with 80.
        sort_func::SetPersonTmpData2(list[i], person->nGetSeiji() + (eloquent ? ai_gaikou::kBenzetsuSeijiBonus : 0));
    }
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_TMP_DATA, PERSONSORT_TMP_DATA2,
                                                        PERSONSORT_NUMBER};
    static constexpr int32_t kAscending[] = {1, 0, 1};
    sort_func::bPersonSort(list, static_cast<uint32_t>(n), kKeys, kAscending, 3, kNoPerson, nullptr, nullptr);
}

// Fills the command from the envoy's present city and hands it over. Whether the mission makes
// sense must have been settled before, since only the envoy, his city and the target are checked.
// True means that the command was passed on, not that the talks succeeded.
bool CStrategyBaseAlgo::bExecuteGaikou(CPerson* envoy, CForce* target, int32_t purpose, int32_t supplyKind,
                                       int32_t requestCity) {
    envoy = pcBound(envoy);
    target = pcBound(target);
    CCity* city = envoy != nullptr ? realm_lookup::pcBoundCity(envoy->eGetLocationCity()) : nullptr;
    if (city == nullptr || target == nullptr) {
        return false;
    }
    SStrategyGaikouCmdParam param;
    param.pPerson = envoy;
    param.pCity = city;
    param.pForce = target;
    // The travel time is counted from the city the envoy is in now, which need not be in the
    // deciding district.
    param.nTurn = nGetIdouNeedTurn(city, target);
    param.ePurpose = purpose;
    param.nSupplyKind = supplyKind;
    param.nTarget = requestCity;
    CStrategyGaikouCmdCtrl::PostProcess(param);
    return true;
}

// Runs one round of alliance talks: preconditions, provisional envoy, target, final envoy,
// command. Each step uses the lists left by the one before, so the order is fixed, and a step
// without a result ends the round with nothing sent. The choice follows extension while purpose
// goes into the command unchanged, so the caller must pass a matching pair.
void CStrategyBaseAlgo::UpdateDoumeiKanren(int32_t extension, int32_t purpose) {
    CForce* force = pcValid(pGetForce());
    if (m_pDistrict == nullptr || force == nullptr) {
        return;
    }
    EForce nearList[kGaikouForceMax];
    EForce targets[kGaikouForceMax];
    std::vector<EPerson> envoys(static_cast<size_t>(kGaikouPersonMax), kNoPerson);
    int32_t nNear = 0;
    int32_t nTargets = 0;
    int32_t nEnvoys = 0;
    if (!bCheckDoumeiKanrenExecute(nearList, nNear, targets, nTargets, envoys.data(), nEnvoys, force, extension)) {
        return;
    }
    // A target can be tried only with an envoy, and the final envoy depends on the target, so the
    // best politician fills in. The call also leaves the list sorted by politics.
    CPerson* provisional = pcDecideGaikouTempPerson(envoys.data(), nEnvoys);
    if (provisional == nullptr) {
        return;
    }
    CForce* target = pcDecideDoumeiKanren(nearList, nNear, targets, nTargets, force, provisional, extension);
    if (target == nullptr) {
        return;
    }
    // If friendship is high enough the list is not sorted again, and the best politician the
    // target's ruler does not hate is sent. It may therefore be a different officer from the
    // provisional one.
    CPerson* envoy = pcDecideDoumeiKanrenPerson(envoys.data(), nEnvoys, target, extension);
    if (envoy != nullptr) {
        bExecuteGaikou(envoy, target, purpose, kNoIndex);
    }
}
