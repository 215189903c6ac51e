// The officer data list on the gl backend, opened as the game opens it (the officers' entry function
// with the officer tab set) and drawn through the display: the band with the list's frame, the tab
// buttons, the header and the lines of twelve officers with the picture carousel of their faces beside
// them. The presented TV frame at half size, after the list has settled, is compared with its golden
// (QUOR_UPDATE_GOLDEN=1 rewrites it); then the list is cancelled.
#include <gtest/gtest.h>

#include <vector>

#include "content_builder/sample_portraits.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "params/param_person.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_select.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/list_window.h"

namespace data_list_gl_test {

using widget_gl_fixture::kScreenHeight;
using widget_gl_fixture::kScreenWidth;

constexpr uint32_t kOfficers = 12;
constexpr uint32_t kFaces = content_builder::kSamplePlainFaces;
// The frame whose picture is taken, once the carousel and the tabs have settled.
constexpr int32_t kPictureFrame = 20;

class DataListGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        StartScreenWithFaces({22, 23, 24, 26, 53, 79, 82, 83, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 240,
                              295},
                             ListBoxGroups());
        ResetListManagerForTests();
        // The tables the officer columns read, bound to their (empty) records.
        CGameData& gd = g_GameData;
        gd.cGetDistrictElement()->Bind();
        gd.cGetForceElement()->Bind();
        gd.cGetCityElement()->Bind();
        gd.cGetKingdomElement()->Bind();
        gd.cGetRankElement()->Bind();
        gd.cGetItemElement()->Bind();
        gd.cGetHisakuElement()->Bind();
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
            CInpEvent::SetFrame(nullptr);
            g_WindowSystem.SetFocusView(nullptr, 1);
            ResetListManagerForTests();
            CListWindow::SetMouseOverList(0);
            g_GameData.cGetPersonElement()->Bind();
        }
        WidgetGlFixture::TearDown();
    }

    // One frame of the wait: the clock on, the windows and timers; at the picture's frame the display
    // draws and the picture is kept, and the list is cancelled.
    static int32_t WaitFrame()
    {
        ++s_nFrame;
        if (s_nFrame == kPictureFrame) {
            s_Picture = HalfSize(Frame());
            CInpEvent::s_bCancel = 1;
            return 0;
        }
        plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
        g_WindowSystem.UpdateView();
        g_WindowSystem.TimerEventCheck();
        return 0;
    }

    std::vector<CSelData> m_Rows;
    bool m_bUp = false;
    static inline int32_t s_nFrame = 0;
    static inline plat::SGx2Frame s_Picture;
};

TEST_F(DataListGl, TheOfficerDataListWithItsCarousel)
{
    s_nFrame = 0;
    CInpEvent::SetFrame(&WaitFrame);
    const int32_t result = nSelectPersonList(m_Rows.data(), kOfficers, 0, 1, LBMODE_NORMAL, nullptr,
                                             SParamPerson::pGetTabSet(1), 0x1000, CANCEL_CLOSE, &m_Heap, nullptr);
    EXPECT_EQ(result, -1);
    ASSERT_EQ(s_nFrame, kPictureFrame);
    EXPECT_TRUE(picture_golden::MatchesGolden("data_list_officers", s_Picture));
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

}  // namespace data_list_gl_test
