// The error-viewer manager (least body): an instance the shell installs, updated once per frame;
// it shows no error yet and counts its updates.
#pragma once
#include <cstdint>

class CCafeErrorManager {
public:
    // The installed instance, or null when none was created.
    static CCafeErrorManager* pGetInstance();
    // Installs an instance (null removes it); the start-up and tests call it.
    static void SetInstance(CCafeErrorManager* instance);

    // The per-frame update.
    void Update() { ++m_uiUpdateCount; }
    uint32_t uiGetUpdateCount() const { return m_uiUpdateCount; }

private:
    uint32_t m_uiUpdateCount = 0;
};
