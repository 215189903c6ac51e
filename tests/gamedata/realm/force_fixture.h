// Test support for the force records: the game-data fixture plus tuning parameters set by number
// and a loaded secret-plan catalogue.
#pragma once

#include <memory>

#include "../game_data_fixture.h"
#include "gamedata/adjust_param.h"

namespace force_test {

class CForceTest : public gd_test::CGameDataTest {
protected:
    void SetUp() override {
        gd_test::CGameDataTest::SetUp();
        ResetParams();
        g_GameData.cGetForceElement()->Bind();
        g_GameData.cGetDistrictElement()->Bind();
        g_GameData.cGetCityElement()->Bind();
        g_GameData.cGetPersonElement()->Bind();
        g_GameData.cGetActionUnitElement()->Bind();
        g_GameData.cGetHisakuElement()->Bind();
        g_GameData.cGetKingdomElement()->Bind();
        // The catalogue knows plans 0..59.
        g_GameData.cGetHisakuElement()->SetLoadedCount(60);
    }
    void TearDown() override {
        ResetParams();
        gd_test::CGameDataTest::TearDown();
    }

    // Parameter id reads value until the test ends.
    void SetParam(int32_t id, int32_t value) {
        m_anParam[id] = value;
        g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(id))->Initialize(SAdjustParamInit{&m_anParam[id]});
    }

    CForce* Force(int32_t f) { return g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f)); }

    // Force f exists, ruled by officer 100 + f, with no relations, plans or units.
    CForce* MakeForce(int32_t f, bool player = false) {
        gd_test::SetForce(g_GameData, f, 100 + f, player);
        CForce* force = Force(f);
        force->SetTechnologyUnit(static_cast<EActionUnit>(-1));
        force->SetHisakuUnit(static_cast<EActionUnit>(-1));
        for (uint32_t i = 0; i < 3; ++i) {
            force->SetHisaku(i, static_cast<EHisaku>(-1));
        }
        force->SetHisakuActive(static_cast<EHisaku>(-1));
        force->SetHisakuTargetForce(static_cast<EForce>(-1));
        return force;
    }

    // Force a runs plan h against force t for the given months.
    void RunPlan(int32_t a, int32_t h, int32_t t, int32_t months, bool boost = false) {
        CForce* force = Force(a);
        force->SetHisakuActive(static_cast<EHisaku>(h));
        force->SetHisakuTargetForce(static_cast<EForce>(t));
        force->SetHisakuCounter(months);
        force->SetHisakuBoost(boost);
        Force(t)->AddAttackHisaku(static_cast<EForce>(a));
    }

private:
    static void ResetParams() {
        std::destroy_at(&g_AdjustParamElement);
        std::construct_at(&g_AdjustParamElement);
    }

    int32_t m_anParam[CAdjustParamElement::kParamNum] = {};
};

}  // namespace force_test
