// The configuration's spare widgets: the slider that previews a sound (on the press, and on a release
// only when the value moved; sound effects and voices by number; silent with preview off), and the
// sub-command dialog over a parent that is not a configuration dialog, which only shows it again.
#include "startup/config/config_spare_widgets.h"

#include <gtest/gtest.h>

#include "gamedata/stand_in_journal.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/dialogs/modal_script_fixture.h"

namespace config_spare_widgets_test {

class ConfigSpareWidgetsTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_Parent.Create(1, 10, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
    }
    void TearDown() override
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        m_Parent.Destroy();
        ModalScriptFixture::TearDown();
    }
    // The recorded calls of a name since the journal was cleared.
    static uint32_t uiCalls(const char* name) { return g_StandInJournal.uiCountOf(name); }
    static int32_t nLastArg(const char* name)
    {
        const int32_t at = g_StandInJournal.nFind(name);
        return at >= 0 ? g_StandInJournal.pGetCall(static_cast<uint32_t>(at))->anArg[0] : -1;
    }

    CView m_Parent;
};

TEST_F(ConfigSpareWidgetsTest, ThePreviewPlaysOnThePressAndOnAReleaseAtAnotherValue)
{
    const struct {
        int32_t nSound;       // -1: preview off
        int32_t nReleaseDot;  // the dot of the release (the press is at dot 257)
        uint32_t uiPlays;
        const char* pszStop;
        const char* pszVolume;
    } cases[] = {
        {-1, 257, 0, "sndmgrStopAllSE", "sndmgrSetVolumeSE"},
        {10, 257, 1, "sndmgrStopAllSE", "sndmgrSetVolumeSE"},
        {10, 100, 2, "sndmgrStopAllSE", "sndmgrSetVolumeSE"},
        {884, 257, 1, "sndmgrStopAllVoiceSE", "sndmgrSetVolumeVoiceSE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nSound);
        CConfigSliderView slider;
        slider.Create(5, 20, CREGION(40, 76, 524, 36), &m_Parent, &m_Heap);
        slider.SetValue(0, 0, 100);
        slider.bAddToManager();
        if (c.nSound >= 0) {
            slider.ChangePushSE(static_cast<eSE_ID>(c.nSound));
        }
        g_StandInJournal.Clear();
        EVENT_DATA event{};
        event.ptPos = CNPOINT(40 + 15 + 257, 90);
        slider.OnMouseLeftDown(&event);
        event.ptPos.x = 40 + 15 + c.nReleaseDot;
        slider.OnMouseMove(&event);
        slider.OnMouseLeftUp(&event);
        EXPECT_EQ(uiCalls("sndmgrPlaySE"), c.uiPlays);
        EXPECT_EQ(uiCalls(c.pszStop), c.uiPlays);
        if (c.uiPlays != 0) {
            EXPECT_EQ(nLastArg("sndmgrPlaySE"), c.nSound);
            EXPECT_EQ(nLastArg(c.pszVolume), 50) << "the value at the press";
        }
        slider.Destroy();
    }
}

TEST_F(ConfigSpareWidgetsTest, TheSubCommandDialogShowsAnyOtherParentAgain)
{
    CStratupSubCommandDialog dialog;
    SQuorDialogParam param;
    param.pAllocator = &m_Heap;
    dialog.Initialize(param);
    m_Parent.SetVisible(0);
    EXPECT_EQ(Run("wait 4\n", [&] { return dialog.DoModal(&m_Parent); }, {{2, [] { CInpEvent::s_bCancel = 1; }}}), 0);
    EXPECT_TRUE(m_Parent.isVisible());
    EXPECT_EQ(dialog.GetPrevBottomDeco().width, 0);
}

}  // namespace config_spare_widgets_test
