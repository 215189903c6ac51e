// The process and HOME-button service: registers the process callbacks at start, and once per frame
// handles the process's life: leaving the foreground (sound suspended, an open movie closed, the
// graphics device's foreground memory released), coming back (memory taken again, sound resumed) and
// the exit (the program ends). It keeps the HOME-button menu disabled while any user holds a lock or
// the HOME-button-not-available sign is shown.
#pragma once
#include <atomic>
#include <cstdint>

class CCafeHomeManager {
public:
    // The callbacks' registration priority.
    static constexpr uint32_t kCallbackPriority = 200;
    // The core id before bInit: no core, so an update before it only watches for the exit.
    static constexpr uint32_t kNoCore = 0xFFFFFFFFu;

    CCafeHomeManager() = default;
    CCafeHomeManager(const CCafeHomeManager&) = delete;
    CCafeHomeManager& operator=(const CCafeHomeManager&) = delete;

    // Makes the static instance current and initialises it; 0 when an instance is already current.
    static int32_t bInitInstance();
    // Ends the current instance (Term) and forgets it.
    static void TermInstance();
    // The current instance, or null.
    static CCafeHomeManager* pGetInstance();
    // Makes instance current (null: none) without initialising it; for tests and callers that own one.
    static void SetInstance(CCafeHomeManager* instance);

    // Records the calling core, starts the process service with the save callback, hands it the
    // MEM1 storage and registers the four process callbacks; always 1.
    int32_t bInit();
    // Gives the MEM1 storage back, ends the process service and sets the exit request.
    void Term();
    // Once per frame (from any thread; only the recorded core acts on the foreground changes).
    void Update();

    // The HOME-button menu lock; the menu follows the count at once.
    void IncRefLock();
    void DecRefLock();
    // Enables the menu exactly when no lock is held.
    void UpdateHomeButtonMenu();
    int32_t IsEnableHomeButtonMenu() const;

    uint32_t uiGetCoreId() const { return m_uiCoreId; }
    // 1 once the platform asked the process to exit, or after Term; the mode loop ends on it.
    int32_t isExitRequested() const { return m_nExitRequested.load(); }
    uint32_t uiGetLockCount() const { return m_uiLockCount; }
    int32_t nGetLastStatus() const { return m_nLastStatus; }
    // Updates since construction.
    uint32_t uiGetUpdateCount() const { return m_uiUpdateCount.load(); }

private:
    uint32_t m_uiCoreId = kNoCore;
    std::atomic<int32_t> m_nExitRequested{0};
    uint32_t m_uiLockCount = 0;
    int32_t m_nLastStatus = 3;
    std::atomic<uint32_t> m_uiUpdateCount{0};
};

// Holds one lock on the HOME-button menu of the current HOME service from construction to
// destruction, so that every path out of a long operation gives it back (nothing without a service).
class CHomeMenuLockScope {
public:
    CHomeMenuLockScope() : m_pHome(CCafeHomeManager::pGetInstance()) {
        if (m_pHome != nullptr) {
            m_pHome->IncRefLock();
        }
    }
    ~CHomeMenuLockScope() {
        if (m_pHome != nullptr) {
            m_pHome->DecRefLock();
        }
    }
    CHomeMenuLockScope(const CHomeMenuLockScope&) = delete;
    CHomeMenuLockScope& operator=(const CHomeMenuLockScope&) = delete;

private:
    CCafeHomeManager* m_pHome;
};
