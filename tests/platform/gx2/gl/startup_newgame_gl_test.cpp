// The new game's step screens as the display shows them on the gl backend, over the sample content's
// scenarios and realm, with id-coded UI parts (the country map's and the middle map's shapes at their
// sizes) and the synthetic font: the scenario selection previewing its second scenario, the sovereign
// selection with force 0 selected and its figures, the confirmation of scenario 2 with force 1, and the
// new-force registry and new-officer management with a new force founded by a registered officer.
// Each settled frame at half size is compared with its golden under tests/startup/golden/
// (QUOR_UPDATE_GOLDEN=1 rewrites them).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "content_builder/sample_content.h"
#include "core/fs/core_fs_fixture.h"
#include "core/lowlib/core_hooks.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/sample_realm_files.h"
#include "platform/gx2/gl/startup_panel_groups.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "support/screen/meeting_areas.h"
#include "startup/newgame/newgame_parts.h"
#include "startup/newgame/new_bushou_manage.h"
#include "startup/newgame/new_force_manage.h"
#include "startup/newgame/new_game_confirm.h"
#include "startup/newgame/registered_realm.h"
#include "startup/newgame/scenario_select.h"
#include "startup/newgame/sovereign_select.h"
#include "startup/sovereign_map_select.h"
#include "strategy/screen/middle_map.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"

namespace startup_newgame_gl_test {

class StartupNewGameGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        if (bPlayers()) {
            m_eLook = content_builder::EPartLook::PLAYER;
        }
        // Besides the maps' groups, the panels' frames (44) and the shuffle strip's bar (68).
        // The registries' besides: the general buttons, the cursor frames, the face panel (65) and the
        // name plates (52).
        std::vector<widget_gl_fixture::SOwnGroup> own = startup_panel_groups::PanelGroups();
        own.push_back({65, 1839, 640, 648, {}});
        own.push_back({52, 1840, 583, 591, {}});
        StartScreenWithFaces({82, 79, 86, 289, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 269, 270, 6, 7,
                              8, 271, 9, 265, 95, 53, 276},
                             own);
        newgame_parts::LoadPictureGroup(m_PictureArchive);
        sample_realm_files::Start(m_Folders.Content(), &m_Heap);
        m_bUp = true;
    }
    void TearDown() override
    {
        if (m_bUp) {
            CInpEvent::SetFrame(nullptr);
            g_WindowSystem.SetFocusView(nullptr, 1);
            sample_realm_files::End();
        }
        WidgetGlFixture::TearDown();
    }
    void LoadRealm()
    {
        ASSERT_TRUE(g_GameData.LoadScenario(static_cast<EScenario>(content_builder::kSampleScenario2)));
        g_GameData.Initialize();
    }

    // Runs run() with frames stepped on the clock; at frame kPictureFrame the display's frame is kept
    // at half size (before() runs the frame before it) and every wait is cancelled.
    static plat::SGx2Frame Picture(const std::function<void()>& run, const std::function<void()>& before = {})
    {
        static constexpr int32_t kPictureFrame = 16;
        return SteppedPicture(kPictureFrame, kPictureFrame - 1, run, before);
    }

    // Whether the screen shows the player's set.
    virtual bool bPlayers() const { return false; }

    content_builder::Bytes m_PictureArchive;
    bool m_bUp = false;
};

class StartupNewGamePlayerGl : public StartupNewGameGl {
protected:
    bool bPlayers() const override { return true; }
};

// The realm loaded is the one the start-up loads before the menus: the country map's cities are
// buttons only while their records exist.
TEST_F(StartupNewGameGl, TheScenarioSelection)
{
    LoadRealm();
    const plat::SGx2Frame picture = Picture([&] {
        CDavrOpeningScenarioSelectionDialog dialog;
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.rgRequest = CREGION(0, 0, 1280, 720);
        param.uiPriority = 16;
        param.uiDialogId = 4096;
        dialog.Initialize(param, 250u);
        dialog.m_dwFrameFlags |= CStartupBaseDialog::kFlagCancel;
        EXPECT_EQ(dialog.DoModal(), 0);
    }, [] {
        // The right key: the second scenario, with its countries' start colours, previewed.
        auto* dialog = dynamic_cast<CDavrOpeningScenarioSelectionDialog*>(g_WindowSystem.pGetModalView());
        if (dialog != nullptr && dialog->pcGetView() != nullptr) {
            dialog->pcGetView()->on_lr_rdown(nullptr);
        }
    });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "scenario_select", picture));
}

TEST_F(StartupNewGameGl, TheSovereignSelectionWithAForceSelected)
{
    LoadRealm();
    std::vector<CSelData> rows;
    for (int32_t f = 0; f < 40; ++f) {
        if (CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f))) {
            rows.emplace_back(force, 1, f == 0 ? 1 : 0);
        }
    }
    const plat::SGx2Frame picture = Picture(
        [&] {
            nSelectSovereignMiddleMapBase(rows.data(), static_cast<uint32_t>(rows.size()), 1, 1, LBMODE_NORMAL, nullptr,
                                          0, static_cast<ECancel>(2), &m_Heap, &m_Heap);
        },
        [] {
            auto* dialog = dynamic_cast<CDavrOpeningMiddleMapSelectDialog*>(g_WindowSystem.pGetModalView());
            if (dialog != nullptr && dialog->pcGetMap() != nullptr && dialog->pcGetView() != nullptr) {
                for (const int32_t city : {0, 1, 4}) {
                    dialog->pcGetMap()->SetAreaButtonOn(city);
                }
                dialog->pcGetView()->UpdateParam(0);
            }
        });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "sovereign_select", picture));
}

TEST_F(StartupNewGameGl, TheConfirmation)
{
    LoadRealm();
    const plat::SGx2Frame picture =
        Picture([&] { EXPECT_EQ(CheckConfirm(STARTUP_STATUS_CONFIRM, content_builder::kSampleScenario2, 1),
                                STARTUP_STATUS_REOPEN); });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "new_game_confirm", picture));
}

// Slot 0 founded by registered officer 1030 in a city set free; a second registered officer waits.
void FoundSlotZero(ovra::IMemoryAllocator* heap)
{
    registered_realm::AnswerLists();
    registered_realm::MakeRegistered(1030);
    registered_realm::MakeRegistered(1031);
    registered_realm::FreeCities({37, 38});
    registered_realm::Found(0, 1030, 37, heap);
    registered_realm::StopAnswering();
}

TEST_F(StartupNewGameGl, TheNewForceRegistry)
{
    LoadRealm();
    FoundSlotZero(&m_Heap);
    const plat::SGx2Frame picture = Picture([&] {
        CNewForceManageDlg dialog;
        SQuorDialogParam param = STARTUP_UTIL::RegistryDialogParam(&m_Heap);
        dialog.Initialize(param);
        dialog.DoModal(nullptr);
    });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "new_force_registry", picture));
}

TEST_F(StartupNewGameGl, TheNewOfficerManagement)
{
    LoadRealm();
    FoundSlotZero(&m_Heap);
    const plat::SGx2Frame picture = Picture([&] {
        CNewBushouManageDlg dialog;
        SQuorDialogParam param = STARTUP_UTIL::RegistryDialogParam(&m_Heap);
        dialog.Initialize(param);
        dialog.DoModal(nullptr);
    });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "new_officer_manage", picture));
}

// The player's set on the 720-high screen: the country map and the command buttons under it each hold a
// place of their own, so that no button lies over the map's foot or over its neighbour's caption.
TEST_F(StartupNewGamePlayerGl, TheNewOfficerManagementsMapAndCommandsStandApart)
{
    LoadRealm();
    FoundSlotZero(&m_Heap);
    std::vector<std::string> meetings;
    bool seen = false;
    const plat::SGx2Frame picture = Picture(
        [&] {
            CNewBushouManageDlg dialog;
            SQuorDialogParam param = STARTUP_UTIL::RegistryDialogParam(&m_Heap);
            dialog.Initialize(param);
            dialog.DoModal(nullptr);
        },
        [&] {
            const auto* dialog = dynamic_cast<const CNewBushouManageDlg*>(g_WindowSystem.pGetModalView());
            if (dialog == nullptr || dialog->pcGetMap() == nullptr) {
                return;
            }
            seen = true;
            std::vector<meeting_areas::SNamedArea> areas = {{"map", meeting_areas::rgOnScreen(*dialog->pcGetMap())}};
            for (int32_t k = 0; k < CNewBushouManageDlg::kButtonNum; ++k) {
                if (const CView* button = dialog->pcGetButton(k); button != nullptr) {
                    areas.push_back({"button " + std::to_string(k), meeting_areas::rgOnScreen(*button)});
                }
            }
            meetings = meeting_areas::MeetingPairs(areas);
        });
    EXPECT_TRUE(seen);
    EXPECT_EQ(meetings, std::vector<std::string>{});
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "new_officer_manage_player", picture));
}

}  // namespace startup_newgame_gl_test
