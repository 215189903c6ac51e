// The pane tests' small realm with what the district, foreign force, item, card and result panes show.
#pragma once

#include <utility>
#include <vector>

#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/butai.h"
#include "panes_realm.h"

namespace info_panes_realm {

using namespace panes_realm;

// The small realm with what these panes show: district 5 of force A under officer 13 (not the
// sovereign's) and foreign force 2 of tribe 1 under officer 40.
class CRealm : public CPanesRealm {
public:
    static constexpr int32_t kDistrict = 5;
    static constexpr int32_t kTribe = 2;
    static constexpr int32_t kTribeChief = 40;

    void UpMore()
    {
        AddDistrict(kDistrict, kForceA, kOfficerB);
        Person(kOfficerB).Serve(kDistrict, kCityA);
        Named(kTribeChief, "Mo", "Ka", "moka");
        AddForeignerForce(kTribe, 1, 1, kTribeChief);
        g_GameData.cGetForceElement()->pGetRecord(kForceA)->Set<SForceSaveData::kColor>(5);
        Rebuild();
    }
    // The tribe's army in foreign army slot 0 with units (each a commander and soldiers).
    static void TribeArmy(const std::vector<std::pair<int32_t, int32_t>>& units)
    {
        g_GameData.cGetForeignerGunzeiElement()->Bind();
        SForeignerGunzeiSaveData* army = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(0);
        army->Set<SForeignerGunzeiSaveData::kLeader>(kTribeChief);
        army->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(1);
        for (uint32_t s = 0; s < SForeignerGunzeiSaveData::kButaiSlots; ++s) {
            army->SetAt<SForeignerGunzeiSaveData::kButai>(s, -1);
        }
        uint32_t slot = 0;
        for (const auto& [commander, soldiers] : units) {
            const int32_t unit = 100 + static_cast<int32_t>(slot);
            army->SetAt<SForeignerGunzeiSaveData::kButai>(slot++, unit);
            SButaiSaveData* b = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(unit));
            b->Set<SButaiSaveData::kCommander>(commander);
            b->Set<SButaiSaveData::kSoldier>(soldiers);
        }
    }
    realm_test::CPersonBuilder Someone(int32_t p) { return Person(p); }
    static void Give(int32_t item, int32_t owner) { GiveItem(item, owner); }
    void Tactic(int32_t t, const char* name, const char* explanation) { Tactics(t, name, explanation); }
};

}  // namespace info_panes_realm
