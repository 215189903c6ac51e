// The widget tests' screen: the id-coded UI parts of the sample content (as the parts fixture gives
// them), the window system, the per-frame callbacks and an active sprite screen, on the stepped clock;
// the journals of the stand-ins and of the surface draws cleared. Widgets made by a test take their
// memory from the fixture's heap and give it back before the fixture ends.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/system/cafe_system.h"
#include "gamedata/stand_in_journal.h"
#include "support/screen/screen_test_harness.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "widget_parts_fixture.h"

namespace widget_screen_fixture {

// The texts drawn since the draw journal was last cleared that hold word, on any surface, in order.
inline std::vector<std::string> TextsHolding(const std::string& word)
{
    std::vector<std::string> texts;
    for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
        const SDrawCall* call = pGetDrawCall(i);
        if (call != nullptr && call->eCall == EDrawCall::TEXT && std::string(call->szText).find(word) != std::string::npos) {
            texts.emplace_back(call->szText);
        }
    }
    return texts;
}

class WidgetScreenFixture : public widget_parts_fixture::WidgetPartsFixture {
protected:
    // The groups' archives written and the screen started.
    void StartScreen(std::initializer_list<int32_t> groups)
    {
        WriteGroups(groups);
        StartParts();
        ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
        ASSERT_NE(InitCallbackManager(), nullptr);
        ASSERT_TRUE(m_Screen.bCreate());
        g_StandInJournal.Clear();
        ClearDrawCalls();
    }

    void TearDown() override
    {
        g_WindowSystem.SetPointerCursor(0, CNPOINT());
        m_Screen.Destroy();
        TermCallbackManager();
        g_SystemManager.Term();
        g_StandInJournal.Clear();
        ClearDrawCalls();
        WidgetPartsFixture::TearDown();
    }

    // The sound effects played since the journal was last cleared.
    static std::vector<int32_t> Sounds()
    {
        std::vector<int32_t> sounds;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            if (call != nullptr && std::string(call->pszName) == "sndmgrPlaySE") {
                sounds.push_back(call->anArg[0]);
            }
        }
        return sounds;
    }

    // Texts drawn into surface since the draw journal was last cleared.
    static std::vector<const SDrawCall*> TextsOn(const CQuorSurface* surface)
    {
        std::vector<const SDrawCall*> texts;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->eCall == EDrawCall::TEXT && call->pTarget == surface) {
                texts.push_back(call);
            }
        }
        return texts;
    }
    // The first text drawn into surface since the draw journal was last cleared ("" when none).
    static std::string strFirstTextOn(const CQuorSurface* surface)
    {
        const std::vector<const SDrawCall*> texts = TextsOn(surface);
        return texts.empty() ? std::string() : std::string(texts.front()->szText);
    }
    // Whole-surface fills of surface since the draw journal was last cleared.
    static int32_t nFillsOf(const CQuorSurface* surface)
    {
        int32_t fills = 0;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            fills += call != nullptr && call->eCall == EDrawCall::FILL && call->pTarget == surface ? 1 : 0;
        }
        return fills;
    }

    static ESurfaceParts P(int32_t part) { return static_cast<ESurfaceParts>(part); }
    static int32_t nRefs(int32_t group) { return pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(group)); }

    screen_test::CSteppedClock m_Clock;
    CQuorSpriteScreen m_Screen;
};

}  // namespace widget_screen_fixture
