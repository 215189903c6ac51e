// The part groups of the test's own that the start-up screens' pictures share: the new game's groups
// with the panels' frames (44) and the information boxes and strip bar (68).
#pragma once

#include <vector>

#include "platform/gx2/gl/widget_gl_fixture.h"
#include "startup/newgame/newgame_parts.h"

namespace startup_panel_groups {

inline std::vector<widget_gl_fixture::SOwnGroup> PanelGroups()
{
    std::vector<widget_gl_fixture::SOwnGroup> own = newgame_parts::OwnGroups();
    own.push_back({44, 1841, 537, 545, {}});
    own.push_back({68, 1842, 667, 675, {}});
    return own;
}

}  // namespace startup_panel_groups
