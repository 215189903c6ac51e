// The online explanations' seen-flags of the system data for one test: none seen while the scope
// lives, each given back as it was when the scope ends, so a test that shows an explanation leaves
// the next test (or the next repeat) the same first visit.
#pragma once

#include <cstdint>

#include "online/scenes/online_tutorial.h"
#include "shell/game_system.h"

namespace online_support {

class CTutorialFlagsScope {
public:
    CTutorialFlagsScope()
    {
        for (int32_t kind = 0; kind < ONLINE_TUTORIAL_NUM; ++kind) {
            m_abSeen[kind] = pGetGame()->IsOnlineTutorialFlag(kind);
            pGetGame()->SetOnlineTutorialFlag(kind, 0);
        }
    }
    ~CTutorialFlagsScope()
    {
        for (int32_t kind = 0; kind < ONLINE_TUTORIAL_NUM; ++kind) {
            pGetGame()->SetOnlineTutorialFlag(kind, m_abSeen[kind] ? 1 : 0);
        }
    }
    CTutorialFlagsScope(const CTutorialFlagsScope&) = delete;
    CTutorialFlagsScope& operator=(const CTutorialFlagsScope&) = delete;

private:
    bool m_abSeen[ONLINE_TUTORIAL_NUM] = {};
};

}  // namespace online_support
