// The screen of the officer edit view tests: the widget screen with the button groups, the system
// keyboard, a frame hook that runs the keyboard and the windows, fresh game data with made officers,
// the yes/no script and the editors' current officer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "edit/creation/person_edit_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/game_data_fixture.h"
#include "platform/swkbd/swkbd.h"
#include "support/blank_person.h"
#include "text/yes_no_narration.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace edit_views {

class EditViewsFixture : public widget_screen_fixture::WidgetScreenFixture {
protected:
    static constexpr int32_t kBudget = 200;
    static constexpr int32_t kMade = 1000;

    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({82, 79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 269, 270});
        plat::SwkbdReset();
        ASSERT_EQ(CCafeSwkbdManager::bInitInstance(), 1);
        CCafeSwkbdManager::pGetInstance()->ClearString();
        s_nFrames = 0;
        CInpEvent::SetFrame(&Frame);
        g_GameData.Initialize();
        yes_no_script::Clear();
        yes_no_script::SetUnscriptedAnswer(false);
        g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(kMade));
    }
    void TearDown() override
    {
        CInpEvent::SetFrame(nullptr);
        s_OnFrame = nullptr;
        g_WindowSystem.SetFocusView(nullptr, 1);
        CCafeSwkbdManager::TermInstance();
        plat::SwkbdReset();
        yes_no_script::Clear();
        g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(-1));
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
        WidgetScreenFixture::TearDown();
    }

    static int32_t Frame()
    {
        if (++s_nFrames > kBudget) {
            CInpEvent::s_bCancel = 1;
        }
        if (s_OnFrame) {
            s_OnFrame();
        }
        CCafeSwkbdManager::pGetInstance()->Update();
        g_WindowSystem.UpdateView();
        return 0;
    }

    // A valid officer n with no ties, of the sex and years, heading his own line, named family/given.
    static CPerson* Made(int32_t n, int32_t sex, int32_t birth, int32_t death, const char* family = "\x92\xa3",
                         const char* given = "\x8e\x9c")
    {
        using S = SPersonSaveData;
        SPersonSaveData* r = gd_test::SetPerson(g_GameData, n, 3, -1, -1, family, given);
        blank_person::BlankPersonLinks(r, n);
        r->Set<S::kSex>(sex);
        r->Set<S::kBirthYear>(birth);
        r->Set<S::kDebutYear>(birth + 14);
        r->Set<S::kDeathYear>(death);
        r->Set<S::kBloodRelation>(n);
        return Person(n);
    }
    static CPerson* Person(int32_t n) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)); }

    static inline int32_t s_nFrames = 0;
    // Runs at each frame before the keyboard and the windows, when set.
    static inline std::function<void()> s_OnFrame;
};

}  // namespace edit_views
