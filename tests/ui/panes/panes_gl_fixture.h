// The pane picture tests' fixture: the gl screen with the officers' faces and the sample content's part
// groups the panes draw from (and any of the test's own) over a small realm of the pane tests, and the picture of a modal pane once it has settled;
// torn down, the input frame, the focus, the balloons and the realm let go.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/gx2/gl/widget_gl_fixture.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/inp_event.h"

namespace panes_gl_fixture {

// The sample content's groups the panes draw their frames, plates and lines from, each in the
// program's row (its archive and parts as the program's table lays them): the balloon frame (78:
// 715-723), the rule under the balloon's headings (97: 616-618), the unit window's boxes with the field
// plate (85: 1189-1206), the text box (52: 583-591), the list frame (45: 546-554), the upright divider
// lines (57: 610-612), the line under a row (71: 688-690), the column separators (72: 691-693), the
// title plate (73: 694-696), the biography frame (68: 667-675), the separator strip (50: 577-579), the
// three-piece name plate (70: 685-687), the card shapes (53: 592-600) and the key-guide pictures with
// the shoulder icons (249: 4509-4528).
inline constexpr int32_t kPaneFrameGroups[] = {78, 97, 85, 52, 45, 57, 71, 72, 73, 68, 50, 70, 53, 249};

// Those groups and more of the sample's, as groups the screen starts with.
inline std::vector<widget_gl_fixture::SOwnGroup> SampleGroups(std::initializer_list<int32_t> more = {})
{
    std::vector<widget_gl_fixture::SOwnGroup> groups;
    for (int32_t g : kPaneFrameGroups) {
        groups.push_back(widget_parts_fixture::SampleGroupInProgramRow(g));
    }
    for (int32_t g : more) {
        groups.push_back(widget_parts_fixture::SampleGroupInProgramRow(g));
    }
    return groups;
}

template <class TRealm>
class TPanesGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    // The screen started with the faces and groups, and the realm up.
    void StartPanes(const std::vector<widget_gl_fixture::SOwnGroup>& groups)
    {
        WidgetGlFixture::SetUp();
        StartScreenWithFaces({34, 35, 37, 38, 41, 42, 43, 82, 79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235},
                             groups);
        m_Realm.Up();
        m_bUp = true;
    }
    void TearDown() override
    {
        if (m_bUp) {
            CInpEvent::SetFrame(nullptr);
            g_WindowSystem.SetFocusView(nullptr, 1);
            CBalloonInfoManager::Destroy();
            m_Realm.Down();
        }
        WidgetGlFixture::TearDown();
    }

    static constexpr int32_t kPictureFrame = 12;
    // The picture of the modal pane run opens, once it has settled (frame kPictureFrame); the pane is
    // then cancelled. atPicture, when given, runs once the picture is taken, the pane still open.
    static plat::SGx2Frame Picture(const std::function<void()>& run, const std::function<void()>& atPicture = {})
    {
        static plat::SGx2Frame s_Picture;
        static std::function<void()> s_AtPicture;
        s_nPictureFrames = 0;
        s_Picture = plat::SGx2Frame{};
        s_AtPicture = atPicture;
        CInpEvent::SetFrame([]() -> int32_t {
            ++s_nPictureFrames;
            if (s_nPictureFrames == kPictureFrame) {
                s_Picture = HalfSize(Frame());
                if (s_AtPicture) {
                    s_AtPicture();
                }
                CInpEvent::s_bCancel = 1;
                return 0;
            }
            plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
            g_WindowSystem.UpdateView();
            g_WindowSystem.TimerEventCheck();
            return 0;
        });
        run();
        CInpEvent::SetFrame(nullptr);
        s_AtPicture = nullptr;
        return s_Picture;
    }
    // The frames the last Picture ran.
    static int32_t nPictureFrames() { return s_nPictureFrames; }

    TRealm m_Realm;
    bool m_bUp = false;

private:
    static inline int32_t s_nPictureFrames = 0;
};

}  // namespace panes_gl_fixture
