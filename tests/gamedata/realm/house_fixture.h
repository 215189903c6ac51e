// Test support for houses, designs and districts: a small realm of two forces (the first the
// player's), one district and one city each (the other cities belong to no district), a full design table and numbered house records.
#pragma once

#include <cstdint>

#include "force_fixture.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_boost.h"

namespace house_test {

class CHouseTest : public force_test::CForceTest {
protected:
    void SetUp() override {
        force_test::CForceTest::SetUp();
        // Bind the handles of the tables these tests use.
        for (CElement* table : {static_cast<CElement*>(g_GameData.cGetForceElement()),
                                static_cast<CElement*>(g_GameData.cGetDistrictElement()),
                                static_cast<CElement*>(g_GameData.cGetCityElement()),
                                static_cast<CElement*>(g_GameData.cGetCityTypeElement()),
                                static_cast<CElement*>(g_GameData.cGetHouseElement()),
                                static_cast<CElement*>(g_GameData.cGetHouseDesignElement()),
                                static_cast<CElement*>(g_GameData.cGetResultElement()),
                                static_cast<CElement*>(g_GameData.cGetPersonElement()),
                                static_cast<CElement*>(g_GameData.cGetActionUnitElement())}) {
            table->Initialize();
        }
        for (int32_t n = 0; n < CHouse::kHouseNum; ++n) {
            SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(n));
            r->Set<SHouseSaveData::kNumber>(n);
            r->Set<SHouseSaveData::kDesign>(-1);
            r->Set<SHouseSaveData::kStatus>(1);
        }
        // Design kind x 5 + level - 1: cost 100 x level, product value 200 x level, type by kind.
        for (int32_t kind = 0; kind < 8; ++kind) {
            for (int32_t level = 1; level <= 5; ++level) {
                const int32_t type = kind <= 2 ? kind : (kind == 7 ? 3 : 4);
                MakeDesign(kind * 5 + level - 1, kind, level, 100 * level, type, 200 * level);
            }
        }
        MakeForce(0, true);
        MakeForce(1, false);
        // Cities 2..39 belong to no district.
        for (int32_t c = 2; c < 40; ++c) {
            gd_test::SetCity(g_GameData, c, -1);
        }
        for (int32_t i = 0; i < 2; ++i) {
            gd_test::SetDistrict(g_GameData, i, i);
            gd_test::SetCity(g_GameData, i, i);
            City(i)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(12);
            City(i)->pGetRecord()->Set<SCitySaveData::kType>(0);
        }
    }

    static void MakeDesign(int32_t n, int32_t kind, int32_t level, int32_t cost, int32_t type, int32_t value) {
        SHouseDesignSaveData* r = g_GameData.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SHouseDesignSaveData::kNumber>(n);
        r->Set<SHouseDesignSaveData::kKind>(kind);
        r->Set<SHouseDesignSaveData::kLevel>(level);
        r->Set<SHouseDesignSaveData::kKensetsuCost>(cost);
        r->Set<SHouseDesignSaveData::kProductionType>(type);
        r->Set<SHouseDesignSaveData::kProductValue>(value);
    }
    static CHouseDesign* Design(int32_t n) {
        return g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(n));
    }
    static CHouse* House(int32_t n) { return g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(n)); }
    static CCity* City(int32_t c) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)); }
    static CDistrict* District(int32_t d) {
        return g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
    }
    // House slot k of city c holds design (kind, level) with the given status.
    static CHouse* Build(int32_t c, int32_t k, int32_t kind, int32_t level, int32_t status = 1) {
        CHouse* house = House(c * CHouse::kHousePerCity + k);
        house->SetDesign(static_cast<EHouseDesign>(kind * 5 + level - 1));
        house->SetStatus(static_cast<EHouseStatus>(status));
        return house;
    }
    // The production-boost setting of the game block for type (0 gold, 1 food, 2 soldiers).
    static void SetBoost(int32_t type, int32_t setting) {
        SGameBlock* block = g_GameData.pGetGameBlock();
        if (type == 0) {
            block->Set<kProductBoostGold>(setting);
        } else if (type == 1) {
            block->Set<kProductBoostFood>(setting);
        } else {
            block->Set<kProductBoostSoldier>(setting);
        }
    }
    static void SetCityTypeEffect(int32_t cityType, int32_t n, int32_t value) {
        g_GameData.cGetCityTypeElement()->pGetRecord(static_cast<uint32_t>(cityType))
            ->SetAt<SCityTypeSaveData::kEffect>(static_cast<uint32_t>(n), value);
    }
};

}  // namespace house_test
