// Test support for the diplomacy terms and wish lists: the domestic fixture plus item and secret-plan
// records, the lifespan setting, the food eaten per soldier, and a small realm of three forces.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "domestic_fixture.h"
#include "gamedata/game_block.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "support/record_or_fail.h"

namespace wish_test {

using realm_test::kNone;

// One item as a test lays it out; the defaults make a held item of nobody's without skill or effect.
struct SItemLayout {
    int32_t force = kNone;
    int32_t skill = kNone;
    int32_t title = 0;
    int32_t value = 0;
    int32_t rank = 0;
    int32_t status = ITEM_STATUS_HELD;
};

class CWishTest : public domestic_test::CDomesticTest {
protected:
    static constexpr int32_t kParamEatPerSoldier = 290;  // food per 100 soldiers a month, in hundredths

    void SetUp() override {
        CDomesticTest::SetUp();
        // The economy tables the districts' incomes read.
        g_GameData.cGetCityTypeElement()->Bind();
        g_GameData.cGetCityTechElement()->Bind();
        g_GameData.cGetCityTechEntityElement()->Bind();
        g_GameData.cGetSkillElement()->Bind();
        // 100 soldiers eat 100 food a month: a month's food equals the soldier count.
        SetParam(kParamEatPerSoldier, 1);
    }

    // The realm most tests share: force 0 (sovereign 10) holds district 0 with city 0; force 1
    // (sovereign 11) holds district 1 with cities 1 (its seat) and 2; force 2 (sovereign 12) holds
    // district 2 with cities 3 and 4. Cities 0-2, 1-3 and 2-4 are neighbours. Call Rebuild after more
    // officers are added.
    void SetUpThreeForces() {
        AddRealm(0, 0, 0, 10);
        AddRealm(1, 1, 1, 11);
        AddCity(2, 1, 11);
        AddRealm(2, 2, 3, 12);
        AddCity(4, 2, 12);
        Link(0, 2);
        Link(1, 3);
        Link(2, 4);
        Rebuild();
    }

    static void Lifespan(int32_t setting) { g_GameData.pGetGameBlock()->Set<SGameBlock::kLifespan>(setting); }

    // Item i, named and numbered, laid out as s gives it.
    static CItem* PutItem(int32_t i, const SItemLayout& s) {
        SItemSaveData* r = testsupport::pRecordOrFail(g_GameData.cGetItemElement(), i);
        if (r == nullptr) {
            return nullptr;
        }
        r->Set<SItemSaveData::kNumber>(i);
        r->pbyGet<SItemSaveData::kName>()[0] = 'I';
        r->Set<SItemSaveData::kForce>(s.force);
        r->Set<SItemSaveData::kSkill>(s.skill);
        r->Set<SItemSaveData::kEffectTitle>(s.title);
        r->Set<SItemSaveData::kEffectValue>(s.value);
        r->Set<SItemSaveData::kRank>(s.rank);
        r->Set<SItemSaveData::kStatus>(s.status);
        r->Set<SItemSaveData::kOwner>(kNone);
        r->Set<SItemSaveData::kCity>(kNone);
        return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
    }
    static void ClearItem(int32_t i) {
        if (SItemSaveData* r = testsupport::pRecordOrFail(g_GameData.cGetItemElement(), i)) {
            std::memset(r->pbyGet<SItemSaveData::kName>(), 0, SItemSaveData::kName.uiLength);
        }
    }

    // Plan h named, with the computer's use on the first and the other side and its display order.
    static void PutHisaku(int32_t h, int32_t useFirst, int32_t useOther, int32_t dispOrder) {
        SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
        r->Set<SHisakuSaveData::kNumber>(h);
        r->pbyGet<SHisakuSaveData::kName>()[0] = 'H';
        r->Set<SHisakuSaveData::kBattleUseFirst>(useFirst);
        r->Set<SHisakuSaveData::kBattleUseOther>(useOther);
        r->Set<SHisakuSaveData::kDispOrder>(dispOrder);
    }

    // Force f's base and maximum level of technology t.
    static void Tech(int32_t f, int32_t t, int32_t base, int32_t max) {
        pcForce(f)->SetMaxTechnologyLevel(t, max);
        pcForce(f)->SetTechnologyLevel(t, base);
    }
    // Force f researches technology t in action unit u (standing in city c, officer p).
    static void Researching(int32_t f, int32_t t, int32_t u, int32_t c, int32_t p) {
        Unit(u, 6, c, {p});
        g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u))->Set<SActionUnitSaveData::kTarget>(t);
        pcForce(f)->SetTechnologyUnit(static_cast<EActionUnit>(u));
    }

    template <typename E>
    static std::vector<int32_t> Ints(const E* list, int32_t n) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < n; ++i) {
            out.push_back(static_cast<int32_t>(list[i]));
        }
        return out;
    }
};

}  // namespace wish_test
