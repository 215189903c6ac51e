// The officer image lists on the gl backend, drawn through the display as the game shows them, over
// the sample content's faces and the widget groups: a lapped officer list beside where its data list
// would stand and an officer image-list control, both moved by a scripted scroll (right presses on
// the pad, played frame by frame through the window system's pad step) and left to rest. The
// presented TV frame, at half size, is compared with its golden (QUOR_UPDATE_GOLDEN=1 rewrites it).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content_builder/sample_portraits.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "platform/kernel/os_time.h"
#include "platform/vpad/vpad.h"
#include "support/screen/input_script.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/sel_data.h"

namespace image_list_gl_test {

using widget_gl_fixture::kScreenHeight;
using widget_gl_fixture::kScreenWidth;

constexpr uint32_t kOfficers = 12;
constexpr uint32_t kFaces = content_builder::kSamplePlainFaces;

class ImageListGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The mask, the frames and the cursor frames of the pictures.
        StartScreenWithFaces({22, 23, 24, 26, 53, 295}, {});
        vpad_script::Clear();
        vpad_script::SetConnected(true);
        ASSERT_TRUE(CCafePadManager::bInitInstance());
        m_Root.Create(1, 10, CREGION(0, 0, kScreenWidth, kScreenHeight), nullptr, &m_Heap);
        // Officers 0 to 11 with the sample's faces in turn.
        CPersonElement* people = g_GameData.cGetPersonElement();
        people->Bind();
        for (uint32_t p = 0; p < kOfficers; ++p) {
            SPersonSaveData* r = people->pGetRecord(p);
            r->Set<SPersonSaveData::kNumber>(static_cast<int32_t>(p));
            r->Set<SPersonSaveData::kFace>(static_cast<int32_t>(p % kFaces));
            m_Rows.emplace_back(people->pcGetPerson(static_cast<EPerson>(p)), p != 3);
        }
        m_bUp = true;
    }
    void TearDown() override
    {
        if (m_bUp) {
            g_WindowSystem.SetFocusView(nullptr, 1);
            CCafePadManager::TermInstance();
            vpad_script::Clear();
            g_GameData.cGetPersonElement()->Bind();
        }
        WidgetGlFixture::TearDown();
    }

    // One frame of the script: its pad sample through the window system's pad step to the focus view,
    // then the windows' update and the timers.
    static void PlayFrame(screen_test::CInputScript& script)
    {
        vpad_script::PushSample(script.NextSample());
        plat::SteppedClockAdvance(OSMillisecondsToTicks(screen_test::kFrameMs));
        CWindowSystem::set_pad_systemevent(1);
        g_WindowSystem.update_padinfo(g_WindowSystem.pGetFocusView());
        g_WindowSystem.UpdateView();
        g_WindowSystem.TimerEventCheck();
    }
    void Play(const std::string& lines)
    {
        screen_test::CInputScript script;
        std::string error;
        ASSERT_TRUE(script.bParse(lines, &error)) << error;
        for (int32_t frame = 0; frame < 200 && !script.bDone(); ++frame) {
            PlayFrame(script);
        }
        EXPECT_TRUE(script.bDone());
    }

    CView m_Root;
    std::vector<CSelData> m_Rows;
    bool m_bUp = false;
};

TEST_F(ImageListGl, ALappedOfficerListAndAnOfficerControlAfterAScriptedScroll)
{
    CLappedImagePersonList lapped(0x100, CREGION(1080, 60, 150, 600), kOfficers, kOfficers, m_Rows.data(), 1,
                                  &m_Root, &m_Heap);
    m_Root.AddView(&lapped);
    lapped.bAddToManager();
    const int32_t columnsA[2] = {0, -1};
    const int32_t columnsB[2] = {-1, -1};
    CPersonImageListCtrl control(0x100, CREGION(40, 440, 0, 0), kOfficers, kOfficers, m_Rows.data(), 10, columnsA,
                                 columnsB, 5, CImageListPersonBtn::MARKER_NONE, &m_Root, &m_Heap, 1);
    m_Root.AddView(&control);
    control.bAddToManager();
    control.SetSelect(1u, 1);

    // The carousel: three rows on, by the pad.
    lapped.SetDisplayTopIndex(0, 1, 0);
    Play("press RIGHT\nwait 3\npress RIGHT\nwait 3\npress RIGHT\nwait 30\n");
    EXPECT_EQ(lapped.uiGetFocusImageIndex(), 3u);
    // The strip: six rows on, the last steps scrolling it.
    control.SetDisplayTopIndex(0, 1, 0);
    Play("hold RIGHT 30\nwait 30\n");
    EXPECT_GT(control.uiGetFocusImageIndex(), 3u);
    EXPECT_EQ(control.nGetPosition(), control.nGetTarget());

    const plat::SGx2Frame frame = Frame();
    plat::SGx2Frame picture = {kScreenWidth / 2, kScreenHeight / 2,
                               std::vector<uint8_t>(static_cast<size_t>(kScreenWidth / 2) * (kScreenHeight / 2) * 4)};
    CopyHalfSize(frame, picture, 0);
    EXPECT_TRUE(picture_golden::MatchesGolden("image_list_officers", picture));

    g_WindowSystem.SetFocusView(nullptr, 1);
    control.bRemoveFromManager();
    lapped.bRemoveFromManager();
    m_Root.DelView(&control);
    m_Root.DelView(&lapped);
}

}  // namespace image_list_gl_test
