// The battle's end on screen: the end-reason picture and the win, lose, draw and death cut-ins played
// through the cut-in manager on the gl backend over the sample content's battle pictures (its
// id-coded UI-part archives and its stills), each compared with its golden at a named millisecond.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "content_builder/sample_battle_parts.h"
#include "platform/gx2/gl/display_gl_fixture.h"
#include "support/test_heap.h"
#include "core/resource/archives_mgr.h"
#include "ui/framework/parts_mgr.h"

#include "battle/parts_support.h"

namespace btl_direction_gl_test {

// The groups the end's cut-ins load, and the resident group of the fifth end reason's picture.
constexpr int32_t kGroups[] = {125, 126, 128, 129, 131, 132, 133, 135, 261, 279};
constexpr int32_t kSlot = 4;

class BtlDirectionGl : public display_gl_fixture::CDisplayShaderGl {
protected:
    std::vector<content_builder::SContentResource> ExtraResources() override
    {
        std::vector<content_builder::SContentResource> resources = battle_test::SampleGroupResources(kGroups);
        for (content_builder::SContentResource& r : content_builder::SampleBattleStillResources(content_builder::EPartLook::ID_CODED)) {
            resources.push_back(std::move(r));
        }
        return resources;
    }
    void SetUp() override
    {
        CDisplayShaderGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(InitArchivesMgr(m_Archives.pGet()));
        ASSERT_TRUE(InitPartsMgr(m_Surfaces.pGet()));
        m_pSavedScene = g_pBtlSceneManager;
        m_pSavedUnits = g_pUnitManager;
        m_pSavedCutins = g_pBtlDirectionManager;
        g_pBtlSceneManager = &m_Scene;
        g_pUnitManager = &m_Units;
        g_pBtlDirectionManager = &m_Cutins;
        m_Units.SetUnit(kSlot, &m_Unit);
        ASSERT_TRUE(m_Cutins.bCreate(m_Cutin.pGet()));
    }
    void TearDown() override
    {
        m_Cutins.Destroy();
        m_Units.SetUnit(kSlot, nullptr);
        g_pBtlSceneManager = m_pSavedScene;
        g_pUnitManager = m_pSavedUnits;
        g_pBtlDirectionManager = m_pSavedCutins;
        TermPartsMgr();
        TermArchivesMgr();
        CDisplayShaderGl::TearDown();
    }

    // Plays the request in frames of 10 ms, pictures the screen (at half size) once the cut-in has
    // run ms milliseconds and plays it to its end; false when it ended before the picture or never.
    bool bPlay(E_DIRECTION kind, int32_t p1, uint32_t ms, plat::SGx2Frame* picture)
    {
        m_Cutins.Initialize();
        m_Scene.SetStateFlags(0);
        m_Cutins.SetDirectionData(kind, p1);
        const CBtlDirectionBase* cutin = m_Cutins.pcGetDirection(kind);
        bool pictured = false;
        for (int32_t frame = 0; frame < 2'000; ++frame) {
            m_Cutins.Update(frame == 0 ? 0u : 10u);
            if (!m_Cutins.isActive()) {
                return pictured;
            }
            if (!pictured && cutin->uiGetElapsed() >= ms) {
                *picture = picture_golden::HalfSize(Frame());
                pictured = true;
            }
        }
        return false;
    }

    CTestHeap m_Archives{16u << 20};
    CTestHeap m_Surfaces{48u << 20};
    CTestHeap m_Cutin{16u << 20};
    CBtlSceneManager m_Scene;
    CUnitManager m_Units;
    CUnitFormation m_Unit;
    CBtlDirectionManager m_Cutins;

private:
    CBtlSceneManager* m_pSavedScene = nullptr;
    CUnitManager* m_pSavedUnits = nullptr;
    CBtlDirectionManager* m_pSavedCutins = nullptr;
};

// Each end at a moment a person recognises it by: the end reason's picture of the troops exhausted,
// the win with its caption's 24 strokes all drawn over the gold still, the lose
// caption in place over the blue still, the draw's caption over the grey still, the death's whole
// still shrunk into its frame before it scrolls, and its spear, smoke and caption over its red still.
TEST_F(BtlDirectionGl, TheEndReasonTheResultsAndADeath)
{
    struct SCase {
        const char* pszGolden;
        E_DIRECTION eKind;
        int32_t nParam;
        uint32_t uiMs;
    };
    const SCase cases[] = {
        {"cutin_end_reason", DIRECTION_END_REASON, 0, 1000},
        {"cutin_win", DIRECTION_WIN, -1, 5000},
        {"cutin_lose", DIRECTION_LOSE, 0, 1500},
        {"cutin_draw", DIRECTION_DRAW, 0, 1500},
        {"cutin_death_whole", DIRECTION_DEATH, kSlot, 1000},
        {"cutin_death", DIRECTION_DEATH, kSlot, 3650},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszGolden);
        m_Unit.SetState(0);
        plat::SGx2Frame picture = {};
        ASSERT_TRUE(bPlay(c.eKind, c.nParam, c.uiMs, &picture));
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PRESENTATION_GOLDEN_DIR, c.pszGolden, picture));
    }
}

}  // namespace btl_direction_gl_test
