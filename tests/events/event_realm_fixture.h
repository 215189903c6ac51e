// Test support of the environment and descriptor tests: the rules library's realm in memory with the
// kingdom, rank and event save tables bound, and a small realm: the player's force 2 ruled by officer
// 12 from district 1 and city 3, a computer force 5 with district 6 and city 7, item 5 held by 12.
#pragma once

#include "events/event_manager.h"
#include "gamedata/event_save_data.h"
#include "gamedata/item.h"
#include "gamedata/rank.h"
#include "gamedata/realm/kingdom.h"
#include "rules/realm_fixture.h"

namespace event_test {

class EventRealmTest : public realm_test::CRealmTest {
protected:
    static constexpr int32_t kPlayerForce = 2;
    static constexpr int32_t kSovereign = 12;
    static constexpr int32_t kDistrict = 1;
    static constexpr int32_t kCity = 3;

    void SetUp() override {
        CRealmTest::SetUp();
        g_GameData.cGetRankElement()->Bind();
        g_GameData.cGetEventSaveDataElement()->Bind();
        SetYear(200);
        AddForce(kPlayerForce, kSovereign, true);
        AddDistrict(kDistrict, kPlayerForce, kSovereign);
        AddCity(kCity, kDistrict, kSovereign, {4, 7});
        Officer(kSovereign, kDistrict, kCity);
        AddForce(5, 30);
        AddDistrict(6, 5, 30);
        AddCity(7, 6, 30);
        Officer(30, 6, 7);
        Rebuild();
        Event()->SetSituation(CEventSituation());
        for (int32_t n = 0; n < EV_VAR_NUM; ++n) {
            Event()->SetVariable(static_cast<EEventScriptVariable>(n), 0);
        }
        // The environment outlives a test: each starts as a pull does, both containers empty.
        Event()->ResetVariable();
        Event()->GetBackupContainer().Reset();
    }
    void TearDown() override {
        Event()->SetSituation(CEventSituation());
        CRealmTest::TearDown();
    }
};

}  // namespace event_test
