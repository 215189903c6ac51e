// The HOME-button manager (least body): an instance the shell installs, updated once per frame;
// it handles no HOME menu or foreground change yet and counts its updates.
#pragma once
#include <cstdint>

class CCafeHomeManager {
public:
    // The installed instance, or null when none was created.
    static CCafeHomeManager* pGetInstance();
    // Installs an instance (null removes it); the start-up and tests call it.
    static void SetInstance(CCafeHomeManager* instance);

    // The per-frame update.
    void Update() { ++m_uiUpdateCount; }
    uint32_t uiGetUpdateCount() const { return m_uiUpdateCount; }

private:
    uint32_t m_uiUpdateCount = 0;
};
