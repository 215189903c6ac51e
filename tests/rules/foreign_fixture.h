// Test support for the foreign-tribe and army-policy rules: a realm test whose foreign armies start
// free, with setters for the tribes' lands, friendships and missions, foreign armies and the realm's
// own armies, and a tuning-parameter helper that makes each parameter read its own number.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "gamedata/foreigner.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "rules/realm_fixture.h"

namespace foreign_test {

// Binds the foreign armies and frees every slot: its own number, no leader, district, city or target.
inline void FreeForeignArmies() {
    CForeignerGunzeiElement* armies = g_GameData.cGetForeignerGunzeiElement();
    armies->Bind();
    for (uint32_t g = 0; g < CForeignerGunzeiElement::kCapacity; ++g) {
        SForeignerGunzeiSaveData* r = armies->pGetRecord(g);
        r->Set<SForeignerGunzeiSaveData::kNumber>(static_cast<int32_t>(g));
        r->Set<SForeignerGunzeiSaveData::kLeader>(-1);
        r->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(-1);
        r->Set<SForeignerGunzeiSaveData::kCity>(-1);
        r->Set<SForeignerGunzeiSaveData::kTargetCity>(-1);
    }
}

class CForeignTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        FreeForeignArmies();
    }

    // Every listed parameter reads its own number (so a result shows which parameter was read).
    void ParamsReadOwnNumber(int32_t first, int32_t last) {
        for (int32_t id = first; id <= last; ++id) {
            SetParam(id, id);
        }
    }

    static SForeignerSaveData* pTribeRecord(int32_t t) {
        return g_GameData.cGetForeignerElement()->pGetRecord(static_cast<uint32_t>(t));
    }
    // Cities of tribe t's lands.
    static void Territory(int32_t t, std::initializer_list<int32_t> cities) {
        for (int32_t c : cities) {
            pTribeRecord(t)->SetAt<SForeignerSaveData::kTerritory>(static_cast<uint32_t>(c), 1);
        }
    }
    static void Friendship(int32_t t, int32_t f, int32_t v) {
        pTribeRecord(t)->SetAt<SForeignerSaveData::kFriendship>(static_cast<uint32_t>(f), v);
    }
    static void Mission(int32_t t, bool on) { pTribeRecord(t)->Set<SForeignerSaveData::kMission>(on ? 1 : 0); }
    // The force that hired foreign force ff.
    static void MissionClient(int32_t ff, int32_t f) {
        g_GameData.cGetForeignerForceElement()
            ->pGetRecord2(static_cast<uint32_t>(ff))
            ->Set<SForeignerForceSaveData2::kMissionClient>(f);
    }

    // Foreign army g of foreign district fd standing in city c, led by leader (-1: the slot is free).
    static void ForeignArmy(int32_t g, int32_t fd, int32_t c, int32_t leader = 1400) {
        SForeignerGunzeiSaveData* r = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<SForeignerGunzeiSaveData::kLeader>(leader);
        r->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(fd);
        r->Set<SForeignerGunzeiSaveData::kCity>(c);
    }
    // Army g of district d heading for target with the standing (0, 1 main; 2, 3 reinforcement).
    static void Army(int32_t g, int32_t d, int32_t target, int32_t standing = 0, int32_t leader = 1450) {
        SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<SGunzeiSaveData::kLeader>(leader);
        r->Set<SGunzeiSaveData::kDistrict>(d);
        r->Set<SGunzeiSaveData::kTargetCity>(target);
        r->Set<SGunzeiSaveData::kState>(standing);
    }
};

}  // namespace foreign_test
