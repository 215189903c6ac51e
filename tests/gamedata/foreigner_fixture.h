// Test support for the foreign-tribe records: the force fixture (tuning parameters, realm tables
// bound) plus the five foreign tables bound and emptied, and fillers for their raw records.
#pragma once

#include <cstdint>

#include "gamedata/foreigner.h"
#include "gamedata/foreigner_city.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/realm/butai.h"
#include "realm/force_fixture.h"

namespace foreigner_test {

class CForeignerTest : public force_test::CForceTest {
protected:
    void SetUp() override {
        force_test::CForceTest::SetUp();
        CGameData& g = g_GameData;
        g.cGetForeignerElement()->Bind();
        g.cGetForeignerCityElement()->Bind();
        g.cGetForeignerDistrictElement()->Bind();
        g.cGetForeignerForceElement()->Bind();
        g.cGetForeignerGunzeiElement()->Bind();
        g.cGetButaiElement()->Bind();
        g.cGetForeignerElement()->SetLoadedCount(6);
        // Every foreign slot empty, as a scenario leaves its unused slots.
        for (uint32_t n = 0; n < 6; ++n) {
            Tribe(n)->ClearLocalPerson();
            g.cGetForeignerCityElement()->pGetRecord(n)->Set<SForeignerCitySaveData::kForeignerDistrict>(-1);
            g.cGetForeignerCityElement()->pGetRecord(n)->Set<SForeignerCitySaveData::kTaishu>(-1);
            g.cGetForeignerDistrictElement()->pGetRecord(n)->Set<SForeignerDistrictSaveData::kForeignerForce>(-1);
            g.cGetForeignerForceElement()->pGetRecord(n)->Set<SForeignerForceSaveData::kSovereign>(-1);
            g.cGetForeignerForceElement()->pGetRecord2(n)->Set<SForeignerForceSaveData2::kForeigner>(-1);
            SForeignerGunzeiSaveData* army = g.cGetForeignerGunzeiElement()->pGetRecord(n);
            army->Set<SForeignerGunzeiSaveData::kNumber>(static_cast<int32_t>(n));
            army->Set<SForeignerGunzeiSaveData::kLeader>(-1);
            army->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(-1);
            for (uint32_t i = 0; i < SForeignerGunzeiSaveData::kButaiSlots; ++i) {
                army->SetAt<SForeignerGunzeiSaveData::kButai>(i, -1);
            }
        }
    }

    static CForeigner* Tribe(uint32_t n) { return g_GameData.cGetForeignerElement()->pcGet(n); }
    static CForeignerCity* FCity(uint32_t n) { return g_GameData.cGetForeignerCityElement()->pcGet(n); }
    static CForeignerDistrict* FDistrict(uint32_t n) { return g_GameData.cGetForeignerDistrictElement()->pcGet(n); }
    static CForeignerForce* FForce(uint32_t n) { return g_GameData.cGetForeignerForceElement()->pcGet(n); }
    static CForeignerGunzei* Army(uint32_t n) { return g_GameData.cGetForeignerGunzeiElement()->pcGet(n); }
    static CButai* Unit(uint32_t n) { return g_GameData.cGetButaiElement()->pcGet(n); }

    // Foreign city c, managed by foreign district d.
    static void MakeCity(int32_t c, int32_t d) {
        SForeignerCitySaveData* r = g_GameData.cGetForeignerCityElement()->pGetRecord(static_cast<uint32_t>(c));
        r->Set<SForeignerCitySaveData::kNumber>(c);
        r->Set<SForeignerCitySaveData::kForeignerDistrict>(d);
    }
    // Foreign district d of foreign force ff, ruled by officer ruler.
    static void MakeDistrict(int32_t d, int32_t ff, int32_t ruler, int32_t gold = 0, int32_t food = 0) {
        SForeignerDistrictSaveData* r = g_GameData.cGetForeignerDistrictElement()->pGetRecord(static_cast<uint32_t>(d));
        r->Set<SForeignerDistrictSaveData::kNumber>(d);
        r->Set<SForeignerDistrictSaveData::kForeignerForce>(ff);
        r->Set<SForeignerDistrictSaveData::kRuler>(ruler);
        r->Set<SForeignerDistrictSaveData::kGold>(gold);
        r->Set<SForeignerDistrictSaveData::kFood>(food);
    }
    // Foreign force ff led by sovereign, of tribe t.
    static void MakeForeignForce(int32_t ff, int32_t sovereign, int32_t tribe = -1) {
        CForeignerForceElement* forces = g_GameData.cGetForeignerForceElement();
        forces->pGetRecord(static_cast<uint32_t>(ff))->Set<SForeignerForceSaveData::kNumber>(ff);
        forces->pGetRecord(static_cast<uint32_t>(ff))->Set<SForeignerForceSaveData::kSovereign>(sovereign);
        forces->pGetRecord2(static_cast<uint32_t>(ff))->Set<SForeignerForceSaveData2::kForeigner>(tribe);
    }
    // Foreign army g in use under leader, of foreign district d, standing in city.
    static void MakeArmy(int32_t g, int32_t leader, int32_t d, int32_t city) {
        SForeignerGunzeiSaveData* r = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<SForeignerGunzeiSaveData::kLeader>(leader);
        r->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(d);
        r->Set<SForeignerGunzeiSaveData::kCity>(city);
    }
    // Troop unit u led by leader, of troop kind `kind`, with soldiers and wounded.
    static void MakeUnit(int32_t u, int32_t leader, int32_t kind, int32_t soldiers, int32_t wounded) {
        SButaiSaveData* r = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(u));
        r->Set<SButaiSaveData::kCommander>(leader);
        r->Set<SButaiSaveData::kHeika>(kind);
        r->Set<SButaiSaveData::kSoldier>(soldiers);
        r->Set<SButaiSaveData::kWounded>(wounded);
    }
};

}  // namespace foreigner_test
