// The game configuration as the display shows it on the gl backend, with id-coded UI parts and the
// synthetic font: mode 0 on its second page ("ゲーム設定２", reached by R1 and its slide), and mode 2
// (the option menu's) on its first page. Each settled frame at half size is compared with its golden
// under tests/startup/golden/ (QUOR_UPDATE_GOLDEN=1 rewrites them). Then the battle-operation row's
// explanation pictures over the whole screen, from the player's content through the explanation
// cache, one golden for each controller and scheme.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "content_builder/control_scheme_pictures.h"
#include "gamedata/game_system_data.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/startup_panel_groups.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "shell/game_system.h"
#include "startup/config/startup_configuration_dlg.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/control_explanation.h"
#include "ui/widgets/inp_event.h"

namespace startup_config_gl_test {

class StartupConfigGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The panel (44), the information boxes (68), the screen border (275) and the tab bar's icons
        // (249) as groups of the test's own.
        std::vector<widget_gl_fixture::SOwnGroup> own = startup_panel_groups::PanelGroups();
        own.push_back({275, 1843, 4668, 4676, {}});
        own.push_back({249, 1844, 4516, 4519, {}});
        StartScreen({82, 79, 86, 289, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 269, 270, 241, 291},
                    own);
        pGetGame()->pGetSystemData()->Reset();
        g_WindowSystem.SetOutputRatio(100);
        m_bUp = true;
    }
    void TearDown() override
    {
        if (m_bUp) {
            CInpEvent::SetFrame(nullptr);
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        WidgetGlFixture::TearDown();
    }

    // Runs the configuration in mode with frames stepped on the clock; at frame 2 before() runs, at
    // frame kPictureFrame the display's frame is kept at half size and the configuration cancelled.
    static plat::SGx2Frame Picture(int32_t mode, const std::function<void()>& before = {})
    {
        static constexpr int32_t kPictureFrame = 30;
        return SteppedPicture(
            kPictureFrame, 2,
            [mode] {
                EXPECT_EQ(ChangeConfig(STARTUP_STATUS_NONE, static_cast<E_CONFIG_MODE>(mode)), kConfigCancelled);
            },
            before);
    }

    bool m_bUp = false;
};

TEST_F(StartupConfigGl, ModeZeroOnItsSecondPage)
{
    const plat::SGx2Frame picture = Picture(0, [] {
        auto* dialog = dynamic_cast<CStartupConfigurationDlg*>(g_WindowSystem.pGetModalView());
        if (dialog != nullptr && dialog->GetConfigView() != nullptr) {
            dialog->GetConfigView()->on_r1_rdown(nullptr);
        }
    });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "config_mode0_page1", picture));
}

TEST_F(StartupConfigGl, ModeTwo)
{
    const plat::SGx2Frame picture = Picture(2);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, "config_mode2", picture));
}

// The explanation pictures as the configuration's Y and the battle's function menu show them: each
// read from its resource into the cache, made a texture and laid over the whole screen.
class ControlExplanationGl : public StartupConfigGl {
protected:
    // The pictures' resources, and no groups: the picture covers the whole screen.
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        for (const content_builder::SContentResource& r : content_builder::ControlSchemePictureResources()) {
            m_Resources[r.uiId] = r.data;
        }
        StartScreen({}, {});
        m_bUp = true;
    }
};

TEST_F(ControlExplanationGl, EachControllersSchemesFillTheScreen)
{
    const struct {
        int32_t nPad;
        int32_t nScheme;
        const char* pcGolden;
    } cases[] = {
        {0, 0, "controls_gamepad_standard1"}, {0, 1, "controls_gamepad_standard2"},
        {0, 2, "controls_gamepad_expert"},    {1, 0, "controls_pro_standard1"},
        {1, 1, "controls_pro_standard2"},     {1, 2, "controls_pro_expert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pcGolden);
        CInpEvent::s_bCancel = 0;  // the last picture's wait ended cancelled
        const plat::SGx2Frame picture = SteppedPicture(4, 0, [&c, this] {
            control_explanation::Show(&m_Heap, control_explanation::uiPicture(c.nPad, c.nScheme));
        });
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_STARTUP_GOLDEN_DIR, c.pcGolden, picture));
    }
}

}  // namespace startup_config_gl_test
