// The event manager of the historical-event system (for now: the restart the game data asks for,
// recorded).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CEventManager {
public:
    constexpr CEventManager() = default;
    virtual ~CEventManager();
    CEventManager(const CEventManager&) = delete;
    CEventManager& operator=(const CEventManager&) = delete;

    // Restarts the event log, the event scenes, a running event script and the event data of the
    // current scenario (after every new game and every load). Stand-in: records the call.
    virtual void Initialize(EPerson person, int32_t arg);
};

// The one event manager.
CEventManager* Event();
