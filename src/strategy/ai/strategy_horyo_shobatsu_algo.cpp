// The treatment-of-captives decision: the prisoners a computer force holds are executed when they
// must or when the player's officers have been held long enough to be dangerous, released when they
// are of no use or cannot be won over, and otherwise kept for later recruitment or exchange.
#include "strategy/ai/strategy_horyo_shobatsu_algo.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_cities.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_horyo_shobatsu {

// Months in captivity after which several verdicts open up; bLoopPerson uses it whole, or divided
// by the game level for the player's officers.
constexpr int32_t kParamHeldMonths = 138;
// Officers kept out of the verdicts while the scripted surrender runs.
constexpr int32_t kSurrenderOfficers[] = {67, 807, 826};
// A CalcBloodRelation result of 2 or more counts as close kin.
constexpr int32_t kCloseKin = 2;

int32_t nTurn() { return g_GameData.nGetCurrentTurn(); }
int32_t nLevel() { return g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameLevel>(); }

// The month counter has reached the capture month plus months.
bool bHeldFor(const CPerson& person, int32_t months) { return nTurn() >= person.nGetHihobaku() + months; }

bool bIsSurrenderOfficer(EPerson person) {
    return std::find(std::begin(kSurrenderOfficers), std::end(kSurrenderOfficers), person) !=
           std::end(kSurrenderOfficers);
}

}  // namespace ai_horyo_shobatsu

// Runs gate, verdicts and commit in that order. The three lists are local to one run, so a
// prisoner left without a verdict is judged afresh next time.
void CStrategyHoryoShobatsuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    if (m_pDistrict == nullptr) {
        return;
    }
    CForce* force = m_pDistrict->pGetForce();
    if (force == nullptr) {
        return;
    }
    EPerson candidates[kListMax];
    EPerson executeList[kListMax];
    EPerson releaseList[kListMax];
    std::fill(std::begin(candidates), std::end(candidates), static_cast<EPerson>(-1));
    std::fill(std::begin(executeList), std::end(executeList), static_cast<EPerson>(-1));
    std::fill(std::begin(releaseList), std::end(releaseList), static_cast<EPerson>(-1));
    int32_t count = 0;
    int32_t executeCount = 0;
    int32_t releaseCount = 0;
    // The order matters: bCheckExecute fills the candidates and the count that bLoopPerson reads.
    // When either returns false nothing is committed, even if a verdict list already holds
    // officers.
    if (bCheckExecute(candidates, count, force) &&
        bLoopPerson(candidates, count, executeList, executeCount, releaseList, releaseCount, force)) {
        ExecuteShobatsu(executeList, executeCount, releaseList, releaseCount, force);
    }
}

bool CStrategyHoryoShobatsuAlgo::bCheckExecute(EPerson* candidates, int32_t& count, CForce* force) {
    using namespace ai_horyo_shobatsu;
    // Reset before the gates, so a refused run leaves an empty list.
    count = 0;
    // The null test must stay first, as the ruler is read from force below.
    if (force == nullptr || m_pDistrict->IsPlayers() || !bCheckDifficulty() || !bCheckNaturalRank()) {
        return false;
    }
    const CPerson* ruler = realm_lookup::pcValidPerson(force->eGetSovereign());
    if (ruler == nullptr) {
        return false;
    }
    // Read once before the walk, so the same answer holds for the whole candidate list.
    const bool bSurrender = CStrategyAlgoUtil::bIsTolvuKoufukuchuu();
    ForEachManagingStayer(*force, CCity::STAYERS_HORYO, [&](const CPerson& prisoner) {
        const EPerson p = prisoner.eGetNumber();
        // An officer left out here can be neither executed nor released by this run. A blood
        // relation of 2 to the ruler excludes him, 1 does not.
        if (!ruler->IsFavorite(p) && quorfunc::CalcBloodRelation(ruler->eGetNumber(), p, 1) < kCloseKin &&
            !(bSurrender && bIsSurrenderOfficer(p))) {
            bAppendPerson(candidates, count, kListMax, p);
        }
    });
    return count > 0;
}

bool CStrategyHoryoShobatsuAlgo::bLoopPerson(EPerson* candidates, int32_t count, EPerson* executeList,
                                             int32_t& executeCount, EPerson* releaseList, int32_t& releaseCount,
                                             CForce* force) {
    using namespace ai_horyo_shobatsu;
    executeCount = 0;
    releaseCount = 0;
    if (force == nullptr || count <= 0) {
        return false;
    }
    // Callers may pass a larger count; the lists hold kListMax entries.
    count = std::min(count, kListMax);
    // Ascending order on both keys, so the officer with the lowest best ability is judged first.
    // The verdict lists, and thus the commits, keep this order.
    const E_PERSONSORT keys[2] = {PERSONSORT_4PARAM_BG_MAX, PERSONSORT_NUMBER};
    const int32_t ascending[2] = {1, 1};
    sort_func::bPersonSort(candidates, static_cast<uint32_t>(count), keys, ascending, 2, static_cast<EPerson>(-1),
                           nullptr, nullptr);

    const EForce self = force->eGetNumber();
    const EPerson ruler = force->eGetSovereign();
    const int32_t level = nLevel();
    const int32_t held = nAdjustParam(kParamHeldMonths);
    const auto release = [&](EPerson p) { bAppendPerson(releaseList, releaseCount, kListMax, p); };
    const auto execute = [&](EPerson p) { bAppendPerson(executeList, executeCount, kListMax, p); };
    for (int32_t i = 0; i < count; ++i) {
        // A missing record ends the run with false, which also discards the verdicts reached so
        // far.
        const CPerson* person = realm_lookup::pcValidPerson(candidates[i]);
        if (person == nullptr) {
            return false;
        }
        const EPerson p = person->eGetNumber();
        const EForce his = person->eGetForce();
        // Comes before the execution tests, so an officer of no use who serves a force is released
        // even if he would be executed further down. One without a force waits for the full
        // holding time: captured in month 100 with a parameter of 12, he goes from month 112.
        if (!m_pDistrict->IsUsefullBushou(p) && (his != -1 || bHeldFor(*person, held))) {
            release(p);
            continue;
        }
        // Best ability scaled by game level in integer arithmetic: ability 90 at level 2 gives 180
        // / 4 = 45, and level 0 gives 0.
        const int32_t chance = person->nGet4ParamBGMax() * level / 4;
        const int32_t draw = quorfunc::RandI(99, p, 0, 0, 0);
        // Needs neither holding time nor draw.
        if (person->IsAbsoluteExecution(self)) {
            execute(p);
            continue;
        }
        // A higher level shortens the wait: a parameter of 12 at level 3 leaves 4 months. The max
        // avoids a division by zero at level 0. The chance must exceed the draw, so equality
        // spares him.
        if (person->IsUserForce() && bHeldFor(*person, held / std::max(1, level)) && chance > draw) {
            execute(p);
            continue;
        }
        const EPerson sovereign = person->eGetSovereign();
        // Signs that he cannot be won over; one is enough. The sovereign may be -1, hence the test
        // before IsFavorite.
        const bool bHopeless = person->eGetRefusalForce() == self || person->IsHate(ruler) ||
                               (sovereign != -1 && person->IsFavorite(sovereign)) ||
                               quorfunc::CalcBloodRelation(sovereign, p, 0) >= kCloseKin;
        // The unit lookup runs after the full holding time has passed, and an existing envoy unit
        // for the two forces holds the release back.
        const bool bNoEnvoy =
            bHeldFor(*person, held) && !bExistShishaUnit(force, realm_lookup::pcValidForce(his), nullptr, 0);
        // Without a force of his own a hopeless prisoner goes at once; otherwise bNoEnvoy must
        // hold too. Whoever passes none of the tests enters neither list and stays captive.
        if (bHopeless && (his == -1 || bNoEnvoy)) {
            release(p);
        }
    }
    return executeCount > 0 || releaseCount > 0;
}

void CStrategyHoryoShobatsuAlgo::ExecuteShobatsu(const EPerson* executeList, int32_t executeCount,
                                                 const EPerson* releaseList, int32_t releaseCount, CForce* force) {
    // The ruler's whereabouts supply the city of the records, so without a valid ruler neither
    // list is committed.
    const CPerson* ruler = force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
    if (ruler == nullptr) {
        return;
    }
    const ECity city = ruler->eGetLocationCity();
    // Every execution record goes before any release record.
    CommitShobatsu(executeList, executeCount, SStrategyShobatsuCmdParam::kVerdictExecute, city);
    CommitShobatsu(releaseList, releaseCount, SStrategyShobatsuCmdParam::kVerdictRelease, city);
}
