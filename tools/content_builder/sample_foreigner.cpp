// The sample realms' foreign tribe: tribe 0 at home in foreign city 0, which its district 0 manages
// for its force 0; its two local officers rule the district and the city, and the mayor leads the
// tribe's army 0 on the tribe's lands. The other tribe records the counted table carries hold
// nothing; the other foreign army slots are free.
#include <cstdint>

#include "content_builder/sample_content.h"
#include "content_builder/sample_records.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_city.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/realm/butai.h"

namespace content_builder {

namespace {

// The small sample's tribe: its officers follow the realm's, the mayor leads its army.
constexpr int32_t kForeignSovereign = static_cast<int32_t>(kSampleRealmOfficerNum);
// With fourteen realm officers numbered 0..13, the sovereign is 14 and the mayor 15.
constexpr int32_t kForeignMayor = kForeignSovereign + 1;
// The header states the army's leader as a plain 15, so changing the realm's officer count stops
// the build here until both agree.
static_assert(kForeignMayor == kSampleForeignArmyOfficer);
// The tribe's friendship with the realm's forces, its force's colour and its treasury.
constexpr int32_t kForeignFriendship = 50;
// Written to the force record, while the 50 above goes to the tribe record; the two are separate
// fields.
constexpr int32_t kForeignForceFriendship = 40;
constexpr int32_t kForeignForceColor = 7;
constexpr int32_t kForeignGold = 5000;
constexpr int32_t kForeignFood = 10000;

// One test serves the tribe, city, district and force tables alike, because the tribe holds number
// 0 in each of them.
bool isTribeSlot(uint32_t slot) { return static_cast<int32_t>(slot) == kSampleForeigner; }

void FillTribes(CScenarioBuilder& builder, const SForeignTribePlan& plan)
{
    using S = SForeignerSaveData;
    // Links are emptied in every slot before the tribe's are set, because 0 is a real number here
    // (officer 0, foreign city 0) and a link left at 0 would name it.
    builder.EditAllRecords<S>(DATA_KIND_FOREIGNER, [&plan](S& r, uint32_t slot) {
        FillArray<S::kLocalPerson>(r, kNone);
        r.Set<S::kGunzei>(kNone);
        r.Set<S::kForeignerCity>(kNone);
        if (!isTribeSlot(slot)) {
            return;
        }
        r.Set<S::kGunzei>(kSampleForeigner);
        r.Set<S::kForeignerCity>(kSampleForeigner);
        // The territory array is indexed by realm city: for the small sample entry 5 becomes 1.
        // The cast turns a negative city into a huge index, so the plan must name a real one.
        r.SetAt<S::kTerritory>(static_cast<uint32_t>(plan.nTerritoryCity), 1);
        // Only the entries of forces the realm has are written, 0..2 for the small sample; later
        // ones stay as they were.
        for (uint32_t f = 0; f < plan.uiRealmForces; ++f) {
            r.SetAt<S::kFriendship>(f, kForeignFriendship);
        }
        r.SetAt<S::kLocalPerson>(0, plan.nSovereign);
        r.SetAt<S::kLocalPerson>(1, plan.nMayor);
    });
}

void FillForeignCities(CScenarioBuilder& builder, const SForeignTribePlan& plan)
{
    using S = SForeignerCitySaveData;
    builder.EditAllRecords<S>(DATA_KIND_FOREIGNER_CITY, [&plan](S& r, uint32_t slot) {
        const bool used = isTribeSlot(slot);
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        r.Set<S::kForeignerDistrict>(used ? kSampleForeigner : kNone);
        r.Set<S::kTaishu>(used ? plan.nMayor : kNone);
    });
}

void FillForeignDistricts(CScenarioBuilder& builder, const SForeignTribePlan& plan)
{
    using S = SForeignerDistrictSaveData;
    builder.EditAllRecords<S>(DATA_KIND_FOREIGNER_DISTRICT, [&plan](S& r, uint32_t slot) {
        const bool used = isTribeSlot(slot);
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        r.Set<S::kForeignerForce>(used ? kSampleForeigner : kNone);
        r.Set<S::kRuler>(used ? plan.nSovereign : kNone);
        // The treasury lies with the district; the city and force records get no gold or food
        // here.
        r.Set<S::kGold>(used ? kForeignGold : 0);
        r.Set<S::kFood>(used ? kForeignFood : 0);
    });
}

void FillForeignForces(CScenarioBuilder& builder, const SForeignTribePlan& plan)
{
    using S = SForeignerForceSaveData;
    builder.EditAllRecords<S>(DATA_KIND_FOREIGNER_FORCE, [&plan](S& r, uint32_t slot) {
        const bool used = isTribeSlot(slot);
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        r.Set<S::kSovereign>(used ? plan.nSovereign : kNone);
        // Free slots keep just their number and an empty sovereign; colour, kingdom and friendship
        // are left untouched.
        if (!used) {
            return;
        }
        r.Set<S::kColor>(kForeignForceColor);
        r.Set<S::kKingdom>(0);
        for (uint32_t f = 0; f < plan.uiRealmForces; ++f) {
            r.SetAt<S::kFriendship>(f, kForeignForceFriendship);
        }
    });
    using S2 = SForeignerForceSaveData2;
    // The second force record links back to the tribe, closing the chain tribe, city, district,
    // force. No slot starts with a mission, the tribe's included.
    builder.EditAllRecords<S2>(DATA_KIND_FOREIGNER_FORCE2, [](S2& r, uint32_t slot) {
        r.Set<S2::kMissionClient>(kNone);
        r.Set<S2::kMissionCity>(kNone);
        r.Set<S2::kForeigner>(isTribeSlot(slot) ? kSampleForeigner : kNone);
    });
}

void FillForeignArmies(CScenarioBuilder& builder, const SForeignTribePlan& plan)
{
    using S = SForeignerGunzeiSaveData;
    // This sweep must come before the single-record edit below, as it would wipe the tribe's army
    // too. That edit relies on it for the army's number and for the unit slots and state city it
    // leaves empty.
    builder.EditAllRecords<S>(DATA_KIND_FOREIGNER_GUNZEI, [](S& r, uint32_t slot) {
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        r.Set<S::kLeader>(kNone);
        FillArray<S::kButai>(r, kNone);
        r.Set<S::kForeignerDistrict>(kNone);
        r.Set<S::kCity>(kNone);
        r.Set<S::kTargetCity>(kNone);
        r.Set<S::kStateCity>(kNone);
    });
    // The tribe's army: its leader's troop unit (unit n belongs to officer n) is its one unit.
    builder.EditRecord<S>(DATA_KIND_FOREIGNER_GUNZEI, static_cast<uint32_t>(kSampleForeigner), [&plan](S& r) {
        r.Set<S::kLeader>(plan.nMayor);
        // The mayor's officer number doubles as the unit number, so this must name the same record
        // as the troop unit edited below (15 in the small sample).
        r.SetAt<S::kButai>(0, plan.nMayor);
        r.Set<S::kForeignerDistrict>(kSampleForeigner);
        r.Set<S::kCity>(plan.nTerritoryCity);
        r.Set<S::kTargetCity>(plan.nTerritoryCity);
        r.Set<S::kFormationSoldier>(plan.nArmySoldiers);
        // The army has one unit, so its totals equal that unit's: 1,800 in both places.
        r.Set<S::kSoldier>(plan.nArmySoldiers);
    });
    using B = SButaiSaveData;
    builder.EditRecord<B>(DATA_KIND_BUTAI, static_cast<uint32_t>(plan.nMayor), [&plan](B& r) {
        r.Set<B::kHeika>(1);
        r.Set<B::kSoldier>(plan.nArmySoldiers);
        // The wounded are stored beside the soldiers and not taken off them: 1,800 and 150, not
        // 1,650.
        r.Set<B::kWounded>(plan.nArmyWounded);
        r.Set<B::kPercent>(100);
        r.Set<B::kStatus>(0);
        r.Set<B::kEquipment>(plan.nArmySoldiers);
        r.Set<B::kFormationSoldier>(plan.nArmySoldiers);
    });
}

}  // namespace

void FillForeignTribe(CScenarioBuilder& builder, const SForeignTribePlan& plan)
{
    // No step reads what another wrote; the records agree because all take their officers, city
    // and troop numbers from the same plan.
    FillTribes(builder, plan);
    FillForeignCities(builder, plan);
    FillForeignDistricts(builder, plan);
    FillForeignForces(builder, plan);
    FillForeignArmies(builder, plan);
}

void FillForeignTribe(CScenarioBuilder& builder)
{
    // The values are matched to the plan's fields by position, and several are plain integers, so
    // a swapped pair would still compile.
    FillForeignTribe(builder, SForeignTribePlan{kForeignSovereign, kForeignMayor, kSampleForeignArmyCity, kSampleForceNum,
                                                kSampleForeignArmySoldiers, kSampleForeignArmyWounded});
}

}  // namespace content_builder
