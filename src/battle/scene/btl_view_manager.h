// The battle view manager: the views of the battle screen (least form until the subsystem exists:
// made at start-up, its construction recorded).
#pragma once

#include <cstdint>

class CBtlViewManager {
public:
    // Recorded: "CBtlViewManager::CBtlViewManager".
    CBtlViewManager();

    // The zoom-mode record of the view pass: a new mode marks it changed until the pass takes it.
    void SetZoomMode(int32_t mode)
    {
        m_nZoomChanged = m_nZoomChanged == 0 && mode == m_nZoomMode ? 0 : 1;
        m_nZoomMode = mode;
    }
    int32_t nGetZoomMode() const { return m_nZoomMode; }
    int32_t isZoomChanged() const { return m_nZoomChanged; }

private:
    int32_t m_nZoomMode = 0;
    int32_t m_nZoomChanged = 0;
};

// The one battle view manager of the program, made by start-up; null until then.
extern CBtlViewManager* g_pBtlViewManager;
