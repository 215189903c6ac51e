// The battle map manager: the battle map over the screen extent (least form until the subsystem
// exists: made at start-up, its construction and the calls start-up and shutdown make recorded).
#pragma once

#include <cstdint>

class CBtlMapManager {
public:
    // Recorded: "CBtlMapManager::CBtlMapManager".
    CBtlMapManager();

    // Prepares the map for a screen of width x height (recorded: "CBtlMapManager::Init": width,
    // height); the extent is kept.
    void Init(int32_t width, int32_t height);
    // Ends what Init prepared (recorded: "CBtlMapManager::Term"); the extent becomes 0 x 0.
    void Term();
    int32_t nGetScreenWidth() const { return m_nScreenWidth; }
    int32_t nGetScreenHeight() const { return m_nScreenHeight; }

private:
    int32_t m_nScreenWidth = 0;
    int32_t m_nScreenHeight = 0;
};

// The one battle map manager of the program, made by start-up; null until then.
extern CBtlMapManager* g_pBtlMapManager;
