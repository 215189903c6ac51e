// Test support for what a shown battle makes of its units: the units' field (CUnitFieldTest) with an
// effect manager in the program's place, a map drawn a pixel a metre, the sample formations, the
// tutorial steps fired, and the effects started, the sounds played and the cries heard read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"

#include "battle/field/unit_field_fixture.h"
#include "battle/formation_tables.h"
#include "content_builder/btl_formation_content.h"
#include "support/battle_effects.h"
#include "support/battle_field_world.h"

namespace battle_test {

class CUnitShownTest : public CUnitFieldTest {
protected:
    void SetUp() override
    {
        CUnitFieldTest::SetUp();
        ASSERT_TRUE(m_Effects.bStart());
        // A map drawn a pixel a metre: an effect's centre on the screen is its battle position in metres.
        m_pSavedMap = g_pBtlMapManager;
        g_pBtlMapManager = &m_Map;
        battle_field_world::CBattleFieldWorld::SetRenderdPixelPerMetre();
        battle_test::LoadFormations(content_builder::MakeSampleFormations());
        g_StandInJournal.Clear();
        Scene().SetTutorialObserver([](void* context, int32_t step) { static_cast<std::vector<int32_t>*>(context)->push_back(step); },
                                    &m_Steps);
    }
    void TearDown() override
    {
        Scene().SetTutorialObserver(nullptr, nullptr);
        Scene().SetTutorial(0, 0, 0);
        Scene().SetMapWar(0);
        battle_field_world::CBattleFieldWorld::ClearRenderd();
        g_pBtlMapManager = m_pSavedMap;
        // The units let go of their effects before the effects go.
        CUnitFieldTest::TearDown();
        m_Effects.Stop();
    }
    CBtlSceneManager& Scene() { return m_pWorld->Scene(); }
    // Argument arg of every recorded call of name, in order.
    static std::vector<int32_t> Args(const char* name, int32_t arg)
    {
        std::vector<int32_t> out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == name) {
                out.push_back(call->anArg[arg]);
            }
        }
        return out;
    }
    // The kinds of the effects started since the last look.
    std::vector<int32_t> Effects()
    {
        std::vector<int32_t> kinds;
        for (const std::string& started : m_Effects.Started()) {
            kinds.push_back(std::stoi(started));
        }
        return kinds;
    }
    // Where an effect at a battle position shows on the screen: the position in metres here.
    static CNPOINT ptScreen(const CNPOINT& position)
    {
        CNPOINT screen;
        int32_t depth = 0;
        CUnitManager::MilliMeterToScreenWithZAlpha(&screen, &depth, position, static_cast<EGridType>(3));
        return screen;
    }
    // The sounds played at a battle position, in order.
    static std::vector<int32_t> Sounds() { return Args("BtlSound::Play3D", 0); }
    // The officers whose battle cry of kind 10 sounded.
    static std::vector<int32_t> Cries()
    {
        std::vector<int32_t> out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrPlaySentouVoice" && call->anArg[2] == 10) {
                out.push_back(call->anArg[0]);
            }
        }
        return out;
    }

    std::vector<int32_t> m_Steps;
    battle_effects::CBattleEffects m_Effects;
    CBtlMapManager m_Map;
    CBtlMapManager* m_pSavedMap = nullptr;
};

}  // namespace battle_test
