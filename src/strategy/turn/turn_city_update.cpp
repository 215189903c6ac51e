// The cities' step of the month (cut-off losses, recovery of the wounded, repair of the defences, the
// twice-yearly cut-off report) and the monthly effect of secret plan 20 on a force.
#include "strategy/turn/turn_city_update.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/skill.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/quorfunc_resource_move.h"
#include "rules/realm_lookup.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using realm_lookup::pcValidForce;

// Plan 20 (Dokusen): the target's wounded soldiers dwindle and do not recover.
constexpr int32_t kCityUpdateDokusen = 20;
// Read as a percentage by nDokusenLoss, which divides by 100.
constexpr int32_t kCityUpdateParamDokusenRate = 791;
constexpr int32_t kCityUpdateParamBundanLoss = 19;
constexpr int32_t kCityUpdateParamRepair = 10;
constexpr int32_t kCityUpdateParamRepairPerShrine = 325;
constexpr int32_t kCityUpdateShrineKind = 7;
constexpr int32_t kCityUpdateRepairSkill = 8;
constexpr uint32_t kCityUpdateColourUntouched = CTacMainBase::kNoColour;
constexpr uint32_t kCityUpdateColourDecreased = 0x40301810;
constexpr int32_t kCityUpdateSePlan = 25;
constexpr int32_t kCityUpdateSeOther = 21;
constexpr int32_t kCityUpdateBlinkKind = 3;
constexpr uint32_t kCityUpdateMsgDokusen = 10022;
constexpr uint32_t kCityUpdateMsgBundan = 10048;
constexpr int32_t kCityUpdateReportMonthA = 2;
constexpr int32_t kCityUpdateReportMonthB = 8;

// The qualifying appliers of plan 20 on the force: existing forces of its list, not itself, that it
// counts as enemies and that border it. Calls visit(CForce&) for each in list order; returns their
// number.
template <class TVisit>
int32_t nForEachDokusenApplier(const CForce& force, TVisit visit) {
    int32_t count = 0;
    EForce appliers[CForce::kForceNum];
    // The array holds kForceNum entries, and the count that comes back is clamped to that size
    // before it bounds the loop over the list.
    if (!force.bHisakuTarget(static_cast<EHisaku>(kCityUpdateDokusen), nullptr, &count, appliers)) {
        return 0;
    }
    count = std::clamp(count, 0, CForce::kForceNum);
    int32_t qualifying = 0;
    for (int32_t i = 0; i < count; ++i) {
        CForce* applier = pcValidForce(appliers[i]);
        if (applier == nullptr || applier->eGetNumber() == force.eGetNumber() || !force.IsEnemy(appliers[i]) ||
            !force.IsNearByForce(appliers[i])) {
            continue;
        }
        // Counted before the visit, so a caller that needs just the number can pass an empty
        // visitor, as TurnUpdateCityData does.
        ++qualifying;
        visit(*applier);
    }
    return qualifying;
}

int32_t nManagedCityCount(const CForce& force) {
    // The list is a buffer for the call to fill; the count is what the callers compare.
    ECity cities[CCity::kCityNum];
    return quorfunc::GatherForceManagingCity(force.eGetNumber(), cities);
}

// The wounded of one percent rate taken, at least one: W x rate / 100 computed wide.
int32_t nDokusenLoss(int32_t wounded, int32_t rate) {
    // With a rate of 10, 250 wounded give 25, while 5 wounded give 0 after the division and are
    // raised to 1. Zero wounded also give 1, so the caller has to floor its subtraction at zero.
    const int64_t share = static_cast<int64_t>(wounded) * rate / 100;
    return static_cast<int32_t>(std::clamp<int64_t>(share, 1, CCity::kSoldierMax));
}

}  // namespace

void ExecuteDokusenShouheiGenshou(CForce* force) {
    force = pcBound(force);
    if (force == nullptr || !force->bHisakuTarget(static_cast<EHisaku>(kCityUpdateDokusen))) {
        return;
    }
    // The force's cities with their wounded now.
    CCity* cities[CCity::kCityNum];
    // Kept beside the city at the same index, so the loss loop can tell which cities really
    // changed.
    int32_t woundedBefore[CCity::kCityNum];
    int32_t cityNum = 0;
    int32_t districtNum = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtNum);
    // The walk ends at the first null district, and the inner bound on cityNum keeps both arrays
    // within kCityNum entries.
    for (int32_t d = 0; d < districtNum && districts[d] != nullptr; ++d) {
        for (int32_t c = 0; c < districts[d]->nGetManagingCityNum() && cityNum < CCity::kCityNum; ++c) {
            if (CCity* city = pcBound(districts[d]->pcGetManagingCity(c))) {
                cities[cityNum] = city;
                woundedBefore[cityNum] = city->nGetWoundSoldier();
                ++cityNum;
            }
        }
    }

    // The beneficiary: the player's force whenever it is among the appliers, else the first of those
    // holding the most cities.
    CForce* beneficiary = nullptr;
    // Once the player's force is chosen, no other force's city count can displace it. Among the
    // others a later applier needs strictly more cities: with 3, 5 and 5 cities the second one is
    // kept.
    const int32_t appliers = nForEachDokusenApplier(*force, [&beneficiary](CForce& applier) {
        if (beneficiary == nullptr || applier.IsPlayers() ||
            (!beneficiary->IsPlayers() && nManagedCityCount(applier) > nManagedCityCount(*beneficiary))) {
            beneficiary = &applier;
        }
    });
    // The force can be a target while none of the listed appliers qualifies, for instance because
    // none borders it; its wounded are then left alone.
    if (beneficiary == nullptr) {
        return;
    }

    const int32_t rate = nAdjustParam(kCityUpdateParamDokusenRate);
    // Indexed by city number, unlike cities and woundedBefore, which follow the order of
    // gathering; hence the range check before a colour is stored.
    uint32_t colours[CCity::kCityNum];
    std::fill(std::begin(colours), std::end(colours), kCityUpdateColourUntouched);
    const CCity* reported = nullptr;
    for (int32_t i = 0; i < cityNum; ++i) {
        CCity* city = cities[i];
        const int32_t wounded = city->nGetWoundSoldier();
        city->SetWoundSoldier(std::max(0, wounded - nDokusenLoss(wounded, rate)));
        // A city without wounded stays at zero here, so it gets no colour and cannot be the city
        // named in the message.
        if (city->nGetWoundSoldier() == woundedBefore[i]) {
            continue;
        }
        const uint32_t number = static_cast<uint32_t>(city->eGetNumber());
        if (number < static_cast<uint32_t>(CCity::kCityNum)) {
            colours[number] = kCityUpdateColourDecreased;
        }
        // The message names one city: the first that lost wounded, unless a sovereign city lost
        // some too and takes its place.
        if (reported == nullptr || city->IsSovereignCity()) {
            reported = city;
        }
    }
    if (reported == nullptr) {
        return;
    }
    // The losses are already applied at this point; what is skipped is the map effect, the sound
    // and the narration.
    if (!force->IsPlayers() && !beneficiary->IsPlayers()) {
        return;
    }
    CForceMap* map = pGetForceMap();
    // A missing map drops the effect and the redraw, but the sound and the narration still follow.
    if (map != nullptr) {
        map->DoHisakuBeginingEffectSub(colours, 1);
    }
    turn_realm::PlaySE(kCityUpdateSePlan);
    CMsgArgs args(kCityUpdateMsgDokusen);
    args.SetBase(0, realm_lookup::pcValidPerson(force->eGetSovereign()));
    args.SetBase(1, realm_lookup::pcValidPerson(beneficiary->eGetSovereign()));
    args.SetBase(0, reported);
    args.SetBase(0, pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(kCityUpdateDokusen))));
    args.SetNum(0, appliers);
    // The number of cities gathered, including those whose wounded did not change.
    args.SetNum(1, cityNum);
    turn_realm::Narrate(args);
    if (map != nullptr) {
        map->RedrawMap(force->eGetNumber());
    }
}

void TurnUpdateCityData() {
    // The tuning values, the month and the skill record are read once and apply to the whole pass
    // over the cities.
    const int32_t bundanLoss = nAdjustParam(kCityUpdateParamBundanLoss);
    const int32_t repair = nAdjustParam(kCityUpdateParamRepair);
    const int32_t repairPerShrine = nAdjustParam(kCityUpdateParamRepairPerShrine);
    const int32_t month = g_GameData.eGetCurrentMonth();
    const CSkill* repairSkill = pcBound(cGetSkillElement()->pcGetSkill(static_cast<ESkill>(kCityUpdateRepairSkill)));

    int32_t bundan[CCity::kCityNum] = {};
    bool anyBundan = false;
    bool playerBundan = false;
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        const CForce* force = city != nullptr ? pcValidForce(city->eGetForce()) : nullptr;
        // A city without a valid force is passed over entirely: no losses, no recovery, no repair.
        if (force == nullptr) {
            continue;
        }
        if (city->nGetBundanFlag() != 0) {
            // At a loss of 10 percent, 999 soldiers become 999 x 90 / 100 = 899, rounded down. The
            // product is taken in 64 bits, and a loss above 100 percent would turn negative, which
            // the clamp holds at zero.
            const int64_t kept =
                static_cast<int64_t>(city->nGetSoldier()) * (100 - static_cast<int64_t>(bundanLoss)) / 100;
            city->SetSoldier(static_cast<int32_t>(std::clamp<int64_t>(kept, 0, CCity::kSoldierMax)));
            bundan[c] = 1;
            anyBundan = true;
            playerBundan = playerBundan || city->IsPlayers();
        }
        // Uses the same filter as ExecuteDokusenShouheiGenshou, so a plan whose appliers all fail
        // it does not stop recovery either.
        const bool blocked = nForEachDokusenApplier(*force, [](CForce&) {}) > 0;
        const int32_t recovered = blocked ? 0 : quorfunc::CalcRecoverSoldierNum(city);
        // Recovery moves men from the wounded to the soldiers, after the cut-off loss, so men who
        // recover this month are not cut by it. The wounded fall by the full amount even when the
        // soldiers stop at kSoldierMax.
        city->SetWoundSoldier(std::max(0, city->nGetWoundSoldier() - recovered));
        city->SetSoldier(std::min(CCity::kSoldierMax, city->nGetSoldier() + recovered));
        // Without the skill's record nobody holds it (a null skill would count every shrine).
        const int32_t shrines =
            repairSkill == nullptr
                ? 0
                : city->nGetHouseDesignKindNum(static_cast<EHouseDesignKind>(kCityUpdateShrineKind), 0, 0, repairSkill);
        // With a base repair of 20 and 15 for each shrine, a city with two counted shrines is
        // given 20 + 2 x 15 = 50.
        city->AddDefense(repair + shrines * repairPerShrine);
    }

    // The month gates the report alone; the losses above happen in any month.
    if (!anyBundan || (month != kCityUpdateReportMonthA && month != kCityUpdateReportMonthB)) {
        return;
    }
    turn_realm::BlinkCities(bundan, kCityUpdateBlinkKind);
    // One cut-off city of the player is enough to change the sound for the whole report.
    turn_realm::PlaySE(playerBundan ? kCityUpdateSePlan : kCityUpdateSeOther);
    turn_realm::Narrate(CMsgArgs(kCityUpdateMsgBundan));
}
