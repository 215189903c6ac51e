// Test support for the diplomacy evaluation: four forces on a small map with round tuning parameters.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "realm_fixture.h"
#include "rules/quorfunc_gaikou_eval.h"

namespace gaikou_test {

// The map:
//   force 0 (A, ruler 10): district 0, cities 0 and 1
//   force 1 (B, ruler 20): district 1, cities 2 and 3
//   force 2 (C, ruler 30): district 2, city 4
//   force 3 (D, ruler 40): district 3, city 5
// Roads: 0-1 and 2-3 inside A and B, 1-2 (A meets B), 3-4 (B meets C), 0-5 (A meets D): a chain
// 5-0-1-2-3-4. No pact anywhere, so every pair is
// hostile until a test makes an alliance or a truce. Each city holds 8,000 soldiers and two serving
// officers (the district's ruler and a second one, 11, 21, 31, 41); each district holds 40,000 gold
// and 40,000 food. Fame: A 500, B 300, C 200, D 100.
class CGaikouEvalTest : public realm_test::CRealmTest {
protected:
    static constexpr EForce A = static_cast<EForce>(0);
    static constexpr EForce B = static_cast<EForce>(1);
    static constexpr EForce C = static_cast<EForce>(2);
    static constexpr EForce D = static_cast<EForce>(3);

    void SetUp() override {
        CRealmTest::SetUp();
        CTechnologyElement* tech = g_GameData.cGetTechnologyElement();
        tech->Bind();
        for (uint32_t t = 0; t < 22; ++t) {
            tech->pGetRecord(t)->Set<STechnologySaveData::kNumber>(static_cast<int32_t>(t));
        }
        for (uint32_t i = 0; i < CItemElement::kCapacity; ++i) {
            SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(i);
            r->Set<SItemSaveData::kOwner>(-1);
            r->Set<SItemSaveData::kForce>(-1);
        }
        const int32_t params[][2] = {
            {347, 5},   {348, 10},  {349, 2},   {350, 100}, {351, 3},   {352, 1},   {353, 400},
            {354, 10},  {355, 300}, {357, 200}, {358, 20},  {359, 100}, {360, 50},  {486, 30},
            {361, 5},   {362, 7},   {363, 9},   {383, 50},  {384, 50},  {385, 200}, {386, 50},
            {387, 100}, {388, 10},  {445, 40},  {536, 50},  {537, 60},  {543, 150}, {544, 3},
            {546, 6},   {547, 4},   {631, 100}, {642, 2},   {1024, 1},  {1025, 2},
        };
        for (const auto& p : params) {
            SetParam(p[0], p[1]);
        }
        const int32_t cities[4][2] = {{0, 1}, {2, 3}, {4, -1}, {5, -1}};
        const int32_t fame[4] = {500, 300, 200, 100};
        for (int32_t f = 0; f < 4; ++f) {
            const int32_t ruler = 10 * (f + 1);
            AddForce(f, ruler);
            CDistrict* d = AddDistrict(f, f, ruler);
            d->SetGold(40'000);
            d->SetFood(40'000);
            for (int32_t c : cities[f]) {
                if (c < 0) {
                    continue;
                }
                AddCity(c, f, ruler)->SetSoldier(8'000);
            }
            Officer(ruler, f, cities[f][0]).Abilities(60, 60, 60, 60);
            Officer(ruler + 1, f, cities[f][0]).Abilities(50, 50, 50, 50);
            pcForce(f)->SetFaith(fame[f]);
            for (int32_t g = 0; g < 40; ++g) {
                pcForce(f)->SetFriendship(g, 50);
            }
        }
        Link(0, 1);
        Link(2, 3);
        Link(1, 2);
        Link(3, 4);
        Link(0, 5);
        Rebuild();
        g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(-1);
    }

    // Both directions of a pact between x and y.
    static void Ally(EForce x, EForce y, int32_t months) {
        pcForce(x)->SetAliance(y, months);
        pcForce(y)->SetAliance(x, months);
    }
    static void Truce(EForce x, EForce y, int32_t months) {
        pcForce(x)->SetNoWarfare(y, months);
        pcForce(y)->SetNoWarfare(x, months);
    }
    // A named item i of rank r held by force f, granting no skill.
    static void MakeItem(int32_t i, int32_t rank, int32_t f) {
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(i));
        r->Set<SItemSaveData::kNumber>(i);
        r->pbyGet<SItemSaveData::kName>()[0] = 'x';
        r->Set<SItemSaveData::kSkill>(-1);
        r->Set<SItemSaveData::kRank>(rank);
        r->Set<SItemSaveData::kForce>(f);
    }
};

}  // namespace gaikou_test
