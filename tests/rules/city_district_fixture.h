// Test support for city technologies and cities changing hands: the death fixture's realm services
// with the city-technology catalogue and entities, house designs, buildings and their result records
// laid out, and a two-force realm with officers, units, an army, prisoners and buildings in place.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "city_tech_records.h"
#include "death_fixture.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/result.h"
#include "gamedata/stand_in_journal.h"

namespace city_test {

using realm_test::kNone;

// The city-technology catalogue needs nothing; every slot of every city is empty and its entity
// numbered; house designs 0..39 exist with no kind; the 480 buildings are numbered empty plots and
// their result records numbered and empty.
class CCityTest : public death_test::CDeathTest {
protected:
    void SetUp() override {
        CDeathTest::SetUp();
        CGameData& gd = g_GameData;
        city_tech_records::LayOut();
        for (uint32_t h = 0; h < CHouseElement::kCapacity; ++h) {
            gd.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(h))->SetWorker(static_cast<EPerson>(-1));
        }
        city_tech_records::LayOutResults();
        // A map distance of 4 takes one turn.
        SetParam(48, 4);
        g_StandInJournal.Clear();
    }

    static void Design(int32_t d, int32_t kind, int32_t level) { city_tech_records::Design(d, kind, level); }
    // City c has n building slots (stored as given: the field holds -16..15).
    static void Slots(int32_t c, int32_t n) {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kHouseSlotNum>(n);
    }
    static CHouse* Build(int32_t c, int32_t k, int32_t design, int32_t status = HOUSE_STATUS_COMPLETED) {
        return city_tech_records::Build(c, k, design, status);
    }
    // Officer p works in building h.
    static void Work(int32_t p, int32_t h) {
        pcPerson(p)->pGetRecord()->Set<SPersonSaveData::kHouse>(h);
        g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(h))->SetWorker(static_cast<EPerson>(p));
    }
    static CResult* Result(int32_t h) { return g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(h)); }
    // Technology t needs the facility kinds at the levels (up to three pairs).
    static void Needs(int32_t t, const std::vector<std::pair<int32_t, int32_t>>& needs) {
        city_tech_records::Needs(t, needs);
    }
    static void Alert(int32_t t) {
        g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(t))->Set<SCityTechSaveData::kAlert>(1);
    }
    static void Offer(int32_t c, int32_t s, int32_t t) { city_tech_records::Offer(c, s, t); }
    static CCityTechEntity* Entity(int32_t e) { return city_tech_records::Entity(e); }
    // Every gate and formation defence of both sets of city c at v, the barrier (whose maximum runs
    // higher) at 4 x v up to what its field holds (stage fields set).
    static void Defences(int32_t c, int32_t v) {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        r->Set<SCitySaveData::kStage>(0);
        r->Set<SCitySaveData::kStage2>(0);
        for (uint32_t i = 0; i < 3; ++i) {
            r->SetAt<SCitySaveData::kGate>(i, v);
            r->SetAt<SCitySaveData::kGate2>(i, v);
        }
        const int32_t barrier = v * 4 < 4095 ? v * 4 : 4095;
        r->Set<SCitySaveData::kBarrier>(barrier);
        r->Set<SCitySaveData::kBarrier2>(barrier);
        r->Set<SCitySaveData::kHeihouJin>(v);
        r->Set<SCitySaveData::kHeihouJin2>(v);
        for (uint32_t i = 0; i < 5; ++i) {
            r->SetAt<SCitySaveData::kKyoukaJin>(i, v);
            r->SetAt<SCitySaveData::kKyoukaJin2>(i, v);
        }
    }
    // The movement cost from city a to city b.
    static void Cost(int32_t a, int32_t b, int32_t cost) { pcCity(a)->GetCityCostData().anCost[b] = cost; }
    // Army g of district d from home city c, led by the officer (located in it).
    static CGunzei* Army(int32_t g, int32_t d, int32_t c, int32_t leader) {
        SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<SGunzeiSaveData::kLeader>(leader);
        r->Set<SGunzeiSaveData::kDistrict>(d);
        r->Set<SGunzeiSaveData::kCity>(c);
        pcPerson(leader)->SetLocationGunzei(static_cast<EGunzei>(g));
        return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g));
    }
    static CActionUnit* UnitAt(int32_t u) {
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
    }
    // How often the stand-in journal holds the name.
    static uint32_t Calls(const char* name) { return g_StandInJournal.uiCountOf(name); }
};

}  // namespace city_test
