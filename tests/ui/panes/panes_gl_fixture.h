// The pane picture tests' fixture: the gl screen with the officers' faces and the test's own part
// groups over a small realm of the pane tests; torn down, the input frame, the focus, the balloons
// and the realm let go.
#pragma once

#include <vector>

#include "platform/gx2/gl/widget_gl_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/inp_event.h"

namespace panes_gl_fixture {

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

    TRealm m_Realm;
    bool m_bUp = false;
};

}  // namespace panes_gl_fixture
