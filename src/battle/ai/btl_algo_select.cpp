// The battle AI's choice of each side's strategy at battle start (weighted draws keyed by the sides'
// troops and powers, with the fixed answers of versus, tutorial and campaign battles), its power
// measures and its two tests of battles against foreign tribes.
#include <algorithm>
#include <cstdint>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/campaign_config.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/tactics.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"

using btl_algo::SUnitArray;
using btl_algo::sUnitsOf;

namespace {

// These are strategy indices, the same numbers that index the weight arrays below: a draw that
// lands on w[4] gives kAlgoBesieged.
constexpr uint32_t kAlgoConverged = 11;
constexpr uint32_t kAlgoAllRound = 3;
constexpr uint32_t kAlgoBesieged = 4;
constexpr uint32_t kAlgoBarrier = 5;

// The floor of 1 keeps a unit without troops in the count, and the 64-bit argument lets a large
// product be cut to 255 before it is narrowed.
int32_t nClampPower(int64_t power) { return static_cast<int32_t>(std::clamp<int64_t>(power, 1, 255)); }

// The grade of the unit's tactic (its cost / 10); -1 without a tactic record.
int32_t nTacticGrade(const CUnitFormation& unit)
{
    const CTactics* tactic = pcBound(cGetTacticsElement()->pcGetTactics(unit.eGetTactics()));
    // Integer division puts costs 60 to 69 in grade 6, where SelectAlgoOffence starts to count a
    // unit as strong. Costs 0 to 9 give grade 0, which still counts there, while -1 makes it skip
    // the unit.
    return tactic != nullptr ? tactic->nGetCost() / 10 : -1;
}

SUnitArray sAll()
{
    CUnitManager* units = g_pUnitManager;
    return sUnitsOf(units != nullptr ? units->pcGetListAll() : nullptr);
}

// A missing manager or list reads as an empty side, so a caller that divides by this count must
// test it for 0 first.
int32_t nSideCount(int32_t side)
{
    CUnitManager* units = g_pUnitManager;
    const CFocusableObjList* list = units != nullptr ? units->pcGetListSides(side) : nullptr;
    return list != nullptr ? list->nGetCount() : 0;
}

}  // namespace

int32_t CBtlAlgoManager::nGetPowerRate(const CUnitFormation* unit)
{
    if (unit == nullptr) {
        return 1;
    }
    // Base power counts twice, so values of 80, 60 and 40 give (160 + 60 + 40) / 4 = 65. The
    // troops then scale this mean.
    const int64_t q = (2 * int64_t{unit->nGetBattleValue(CUnitFormation::BATTLE_VALUE_BASE_POWER)} +
                       unit->nGetBattleValue(CUnitFormation::BATTLE_VALUE_OFFENCE) +
                       unit->nGetBattleValue(CUnitFormation::BATTLE_VALUE_DEFENCE)) /
                      4;
    return nClampPower(int64_t{unit->nGetHeiryoku()} * q / kPowerDivisor);
}

// Puts a bare troop count on the same 1 to 255 scale. SelectAlgoDefence uses it for the Yobihei
// troops, which therefore add at most 255 to a side however many there are.
int32_t CBtlAlgoManager::nGetPowerRate(int32_t troops, int32_t factor)
{
    return nClampPower(int64_t{troops} * factor / kPowerDivisor);
}

// The limits hold per unit, not for the sum: ten units give 10 to 2550, and an empty list gives 0
// where a single null unit gives 1.
int32_t CBtlAlgoManager::nGetPowerRateFromList(const CFocusableObjList* list)
{
    int32_t sum = 0;
    const SUnitArray units = sUnitsOf(list);
    for (int32_t i = 0; i < units.n; ++i) {
        sum += nGetPowerRate(units.ap[i]);
    }
    return sum;
}

// The result is subtracted from w[12] in the offence and from the limit of w[0] to w[2] in the
// defence, so a larger parameter makes those strategies rarer. Level 0 and a scene whose first
// user army is -1 share one parameter; levels above 1 share another.
int32_t CBtlAlgoManager::nGetGameLevelParam(int32_t level) const
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (level == 0 || scene == nullptr || scene->nGetUserArmy(0) == -1) {
        return nAdjustParam(237);
    }
    return nAdjustParam(level == 1 ? 238 : 239);
}

// Adds up the weights until the sum passes r, so an index is hit in proportion to its weight: with
// 0, 10, 5 an r of 9 gives 1 and an r of 10 gives 2. Callers must pass an r from 0 to the total
// minus 1; a larger one gives -1, and a negative one gives index 0 even if its weight is 0.
int32_t CBtlAlgoManager::nWalkWeights(const int32_t* weights, int32_t count, int32_t r)
{
    int32_t sum = 0;
    for (int32_t i = 0; i < count; ++i) {
        sum += weights[i];
        if (sum > r) {
            return i;
        }
    }
    return -1;
}

void CBtlAlgoManager::SelectAlgo(int32_t side, int32_t atStart)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (!btl::bSide(side) || scene == nullptr) {
        return;
    }
    const uint32_t stage = scene->uiGetStageID();
    // The offline tutorial is let through on a versus stage so that SelectAlgoDefence can give its
    // own fixed answer.
    if (bVersusStage(stage) && !scene->isTutorialOffline()) {
        m_auiAlgo[side] = kAlgoConverged;
        return;
    }
    if (side == 0) {
        SelectAlgoOffence(side, atStart);
    } else {
        SelectAlgoDefence(side, atStart);
    }
}

void CBtlAlgoManager::SelectAlgoOffence(int32_t side, int32_t atStart)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CCampaignConfig* campaign = pcGetCampaignConfig();
    if (scene == nullptr || !btl::bSide(side)) {
        return;
    }
    // A negative campaign value means no fixed strategy, and the choice falls through to the draw.
    if (scene->isCampaign() != 0 && campaign->nGetAttackAlgo() >= 0) {
        m_auiAlgo[side] = static_cast<uint32_t>(campaign->nGetAttackAlgo());
        return;
    }
    // Only the attacker's best grade (top[0]) and the defender's number of strong tactics
    // (strong[1]) enter the weights.
    int32_t top[2] = {};
    int32_t strong[2] = {};
    const SUnitArray all = sAll();
    for (int32_t i = 0; i < all.n; ++i) {
        const int32_t grade = nTacticGrade(*all.ap[i]);
        const int32_t s = all.ap[i]->eGetBattleSide();
        if (grade < 0 || !btl::bSide(s)) {
            continue;
        }
        top[s] = std::max(top[s], grade);
        strong[s] += grade >= 6 ? 1 : 0;
    }
    const int32_t lp = nGetGameLevelParam(m_anLevel[side]);
    const bool foreign = scene->nGetForeignTribe() != 0;
    const CBtlAlgoMapInfo* map = m_pMapInfo;
    const bool blocked = map != nullptr && ((map->dwGetMapFlags() & 0x4) != 0 ||
                                            (map->isRouteGate() && map->nGetSpecialFort() != CBtlAlgoMapInfo::kNoFort));
    // Slots left at 0 cannot be drawn, so this side ends up with 9, 10, 11 or 12.
    int32_t w[kAlgoNum] = {};
    // Strong defending tactics push the draw away from 9: none gives 10, one gives 4, five or more
    // give 0. They raise 10 and 11 instead, with one giving 7 and 6. With top[0] = 6 and lp = 3,
    // w[12] is 8 - 3 = 5, so the total is 22 and an r of 12 passes 4 and 11 and stops at index 11.
    w[9] = atStart == 0 || blocked || foreign ? 0 : strong[1] == 0 ? 10 : std::max(5 - strong[1], 0);
    w[10] = std::min(2 * strong[1] + 5, 10);
    w[11] = foreign ? 0 : std::min(strong[1] + 5, 10);
    w[12] = atStart == 0 ? 0 : std::max(std::min(top[0] + 2, 10) - lp, 0);
    int32_t total = 0;
    for (const int32_t weight : w) {
        total += weight;
    }
    const int32_t k0 = std::max(scene->nGetSideTotal(0), 1);
    const int32_t k1 = std::max(scene->nGetSideTotal(1), 1);
    // The total needs no test for 0 here, because w[10] is at least 5.
    const int32_t r = quorfunc::RandI(total - 1, k0, k1, 0, 0);
    // The offset is in thousands, so a draw of 30 stores 30,000; bIsForeignerKill moves both of
    // its time limits by it.
    m_nForeignOffset = quorfunc::RandI(100, k1, k0, 0, 0) * 1'000;
    const int32_t chosen = nWalkWeights(w, kAlgoNum, r);
    if (chosen >= 0) {
        m_auiAlgo[side] = static_cast<uint32_t>(chosen);
    }
}

// Fixed answers come first: the tutorial, then the campaign, then a standing barrier that blocks
// the attacker's routes. The rest is a draw in which side 1 is taken as the defender.
void CBtlAlgoManager::SelectAlgoDefence(int32_t side, int32_t atStart)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CCampaignConfig* campaign = pcGetCampaignConfig();
    if (scene == nullptr || !btl::bSide(side)) {
        return;
    }
    if (scene->isTutorialOffline()) {
        m_auiAlgo[side] = kAlgoAllRound;
        return;
    }
    if (scene->isCampaign() != 0 && campaign->nGetDefenceAlgo() >= 0) {
        m_auiAlgo[side] = static_cast<uint32_t>(campaign->nGetDefenceAlgo());
        return;
    }
    CBtlAlgoMapInfo* map = m_pMapInfo;
    const bool gated = map != nullptr && map->isRouteGate();
    const bool barrier = map != nullptr && map->isBarrierMap() && !map->isBarrierFallen();
    const bool fortStands = map != nullptr && map->nGetSpecialFort() != CBtlAlgoMapInfo::kNoFort;
    // One enemy route that has points and avoids the barrier is enough to go on to the draw. Route
    // slots without points are ignored, so they cannot count as a way round.
    if (barrier) {
        bool counts = false;
        for (int32_t r = 0; r < CBtlAlgoMapInfo::kRoutesPerSide; ++r) {
            const SAlgoRoute* route = map->psGetRoute(1 - side, r);
            counts = counts || (route->nPointNum > 0 && !route->bBarrier);
        }
        if (!counts) {
            m_auiAlgo[side] = kAlgoBarrier;
            return;
        }
    }
    int64_t barrierEndurance = 0;
    int64_t gateEndurance = 0;
    int64_t fortEndurance = 0;
    const CBtlObjManager* objects = g_pBtlObjManager;
    for (int32_t g = 0; g < CBtlObjManager::kGateNum && objects != nullptr; ++g) {
        if (const CBtlObjDoor* gate = objects->pcGetGate(g)) {
            (gate->isBarrier() ? barrierEndurance : gateEndurance) += gate->nGetEndurance();
        }
    }
    for (int32_t f = 0; f < CBtlObjManager::kFortNum && objects != nullptr && fortStands; ++f) {
        const CBtlObjFort* fort = objects->pcGetFort(f);
        if (fort != nullptr && fort->nGetEffectKind() >= 0 && fort->nGetEffectKind() < 6) {
            fortEndurance += fort->nGetEndurance();
        }
    }
    int64_t cat[2][4] = {};
    int64_t power[2] = {};
    int64_t lead[2] = {};
    const SUnitArray all = sAll();
    for (int32_t i = 0; i < all.n; ++i) {
        const CUnitFormation& unit = *all.ap[i];
        const int32_t s = unit.eGetBattleSide();
        if (!btl::bSide(s)) {
            continue;
        }
        const int32_t p = nGetPowerRate(&unit);
        // The clamp keeps an unexpected category inside the array by counting it with the nearest
        // end.
        cat[s][std::clamp(unit.nGetHeikaCategory(), 0, 3)] += p;
        power[s] += p;
        lead[s] += unit.nGetTousotsu();
    }
    for (int32_t s = 0; s < 2; ++s) {
        const int32_t n = nSideCount(s);
        if (n > 0) {
            // The mean nGetTousotsu of the side stands in as the factor for its Yobihei troops; a
            // side without units gets no such share.
            power[s] += nGetPowerRate(scene->nGetYobihei(s), static_cast<int32_t>(lead[s] / n));
        }
        // Both powers become divisors in the ratios below, so neither may be 0.
        power[s] = std::max<int64_t>(power[s], 1);
    }
    const int32_t lvl = m_anLevel[side];
    const int32_t lp = nGetGameLevelParam(lvl);
    // A rating of 3 is neutral, since the weights are multiplied by rating / 3. These defaults
    // stay for online battles and for a commander without a force.
    int32_t rating = 3;
    int32_t boldness = 3;
    int32_t rash = 0;
    const int32_t divisor = scene->nGetUserArmy(0) == -1 ? 4 : 1;
    const CBtlSceneManager::SInitParam* param = scene->pcGetInitParam();
    if (!scene->isOnline(0) && param != nullptr) {
        const CPerson* commander = realm_lookup::pcValidPerson(param->aeCommander[side]);
        const EForce force = commander != nullptr ? commander->eGetForce() : static_cast<EForce>(-1);
        if (force != static_cast<EForce>(-1) && force >= 0) {
            rating = quorfunc::HanteiSeiryokuKakudsuke(force);
            if (!commander->IsUserForce()) {
                // Ratings below 3 raise the boldness and ratings above 3 make it negative: with
                // rating 1, a parameter of 5 and level 1 it is 2 * 5 * 2 = 20. At level 3 it is 0.
                boldness = (3 - rating) * nAdjustParam(241) * (3 - lvl);
            }
        }
    }
    rating = std::max(rating, 1);
    CUnitManager* units = g_pUnitManager;
    const CUnitFormation* first = units != nullptr ? units->pcGetUnit(side * btl::kUnitSlotsPerSide) : nullptr;
    const CUnitSrc* source = first != nullptr ? first->pcGetSource() : nullptr;
    // The bonus depends on the unit in the side's first slot alone, and it lifts only the upper
    // limit of w[0] to w[2], not the ratio under that limit.
    if (source != nullptr && source->nBravery == 3 && source->nChiryoku <= 50) {
        rash = nAdjustParam(240);
    }
    const int64_t cap = nAdjustParam(236);
    const int64_t base = cap / 2 - lp + 2 * int64_t{rash} * (3 - lvl);
    const int64_t own = nSideCount(side);
    // With a parameter of 20 and powers of 150 against 300, ratio10 is 40 and ratio01 is 10. A
    // strong defender thus favours strategies 0 to 3, a strong attacker the walled ones, 4 to 6.
    const int64_t ratio10 = nAdjustParam(235) * power[1] / power[0];
    const int64_t ratio01 = nAdjustParam(235) * power[0] / power[1];
    // Category 2 adds twice its whole power, while category 0 counts only relative to category 1:
    // powers of 120, 50 and 10 give 2 + 20 = 22.
    const int64_t equip = cat[side][0] / std::max<int64_t>(cat[side][1], 1) + 2 * cat[side][2];
    const bool bit0 = map != nullptr && (map->dwGetMapFlags() & 0x1) != 0;
    int64_t w[kAlgoNum] = {};
    if (bit0) {
        // With base 60, ratio10 40, rating 2 and divisor 4 this gives 40 * 2 / 3 / 4 = 6, rounded
        // down at each division.
        w[0] = w[2] = std::max<int64_t>(std::min(base, ratio10), 0) * rating / 3 / divisor;
        w[1] = std::max<int64_t>(std::min(base, ratio10 + own + boldness), 0) * rating / 3 / divisor;
    }
    w[3] = gated && barrier ? 0 : std::max<int64_t>(std::min(cap / 2 * nAdjustParam(1139) / 100, ratio10 + own + boldness), 0);
    // At most one of w[4] to w[6] is above 0: a standing barrier selects 5, otherwise a special
    // fort selects 6, otherwise 4, and without a route gate none applies. The floor of 1 keeps the
    // one that applies in the draw.
    w[4] = gated && !barrier && !fortStands ? std::max<int64_t>(std::min(cap, ratio01 + gateEndurance / 200 + equip), 1) : 0;
    w[5] = gated && barrier ? std::max<int64_t>(std::min(cap / 2, ratio01 + barrierEndurance / 200 + equip), 1) : 0;
    w[6] = gated && fortStands && !barrier ? std::max<int64_t>(std::min(cap, ratio01 + fortEndurance / 100 + equip), 1) : 0;
    int32_t weights[kAlgoNum] = {};
    int32_t total = 0;
    for (uint32_t i = 0; i < kAlgoNum; ++i) {
        // The upper limit keeps the 32-bit total from overflowing.
        weights[i] = static_cast<int32_t>(std::clamp<int64_t>(w[i], 0, 1'000'000));
        total += weights[i];
    }
    const int32_t r = quorfunc::RandI(total - 1, static_cast<int32_t>(std::min<int64_t>(power[0], INT32_MAX)),
                                      static_cast<int32_t>(std::min<int64_t>(power[1], INT32_MAX)), 0, 0);
    // With a total of 0 there is nothing to draw, and the side keeps the index it had.
    const int32_t chosen = total > 0 ? nWalkWeights(weights, kAlgoNum, r) : -1;
    if (chosen >= 0) {
        m_auiAlgo[side] = static_cast<uint32_t>(chosen);
        // Only a drawn siege sets this flag; a campaign's fixed strategy has returned before this
        // point.
        if (atStart != 0 && chosen == static_cast<int32_t>(kAlgoBesieged)) {
            m_bInitialSiege = true;
        }
    }
}

// Answers by the remaining time: with an offset of 30,000 it is true below 230,000 and false from
// 670,000 up. In between it is true only while the low 16 bits of side 1's seen mask are clear.
bool CBtlAlgoManager::bIsForeignerKill() const
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->nGetForeignTribe() == 0) {
        return false;
    }
    const int32_t t = scene->nGetRemainingTime();
    const int32_t o = m_nForeignOffset;
    if (t < o + 200'000) {
        return true;
    }
    if (t >= 700'000 - o) {
        return false;
    }
    const CUnitManager* units = g_pUnitManager;
    return units == nullptr || (units->dwGetSeenMask(1) & 0xFFFFu) == 0;
}

bool CBtlAlgoManager::bIsForeignerAttack(int32_t side) const
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    CUnitManager* units = g_pUnitManager;
    if (scene == nullptr || units == nullptr || scene->nGetForeignTribe() == 0) {
        return false;
    }
    // Sides 0 and 1 look at each other, and side 2 looks at its own list.
    const int32_t other = side == 0 ? 1 : side == 2 ? 2 : 0;
    const SUnitArray list = sUnitsOf(units->pcGetListSides(other));
    if (list.n < 1) {
        return false;
    }
    int32_t seen = 0;
    for (int32_t i = 0; i < list.n; ++i) {
        const uint32_t state = list.ap[i]->dwGetState();
        if ((state & CUnitFormation::kStateGone) == 0 && (state & CUnitFormation::kUnitSpotted) != 0) {
            ++seen;
        }
    }
    // Needs a strict majority of the whole list, so 3 of 4 or 3 of 5. Units that are gone cannot
    // count as seen but still add to list.n, which raises the bar.
    return seen > list.n / 2;
}
