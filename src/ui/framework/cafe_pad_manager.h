// The pad manager (least body): one instance from the engine system's allocator that records its
// creation, termination and per-frame updates; no controller is read yet, so the raw pad data is
// always that of no input.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>

#include "core/system/cafe_system.h"
#include "gamedata/stand_in_journal.h"

// The GamePad's state of one frame: buttons held, pressed and released this frame, and the touch.
struct SCafeDrcStatus {
    uint32_t uiHold;
    uint32_t uiTrigger;
    uint32_t uiRelease;
    int32_t nTouchValid;  // 1 while the screen is touched
    uint16_t usTouchX;
    uint16_t usTouchY;
};

// Another controller's state of one frame.
struct SCafeControllerStatus {
    int32_t nConnected;
    uint32_t uiHold;
    uint32_t uiTrigger;
    uint32_t uiRelease;
};

// The other controllers read besides the GamePad.
constexpr int32_t kCafeControllerCount = 4;

class CCafePadManager {
public:
    // False when the instance exists or the engine allocator cannot supply it (tag 40).
    static bool bInitInstance()
    {
        ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
        if (s_pInstance != nullptr || system == nullptr) {
            return false;
        }
        void* block = system->pGetAllocator()->Alloc(sizeof(CCafePadManager),
                                                     ovra::MakeAllocInfo(ovra::kAllocTagGame));
        if (block == nullptr) {
            return false;
        }
        s_pInstance = new (block) CCafePadManager();
        s_pInstance->Init();
        return true;
    }

    // Terminates the instance and returns it to the allocator it came from.
    static void TermInstance()
    {
        CCafePadManager* instance = s_pInstance;
        if (instance == nullptr) {
            return;
        }
        instance->Term();
        s_pInstance = nullptr;
        ovra::IMemoryAllocator* allocator = instance->m_pAllocator;
        instance->~CCafePadManager();
        allocator->Free(instance);
    }

    static CCafePadManager* pGetInstance() { return s_pInstance; }

    void Init() { ++s_uiInitCount; }
    void Term() { ++s_uiTermCount; }
    void Update() { ++m_uiUpdateCount; }

    // The raw state of this frame: the GamePad into drc, kCafeControllerCount controllers into
    // controllers (either may be null). No pad is read: nothing held, touched or connected.
    void GetCafePadRawData(SCafeDrcStatus* drc, SCafeControllerStatus* controllers) const
    {
        g_StandInJournal.Record("CCafePadManager::GetCafePadRawData");
        if (drc != nullptr) {
            std::memset(drc, 0, sizeof(*drc));
        }
        if (controllers != nullptr) {
            std::memset(controllers, 0, sizeof(*controllers) * kCafeControllerCount);
        }
    }

    // The call journal.
    uint32_t uiGetUpdateCount() const { return m_uiUpdateCount; }
    static uint32_t uiGetInitCount() { return s_uiInitCount; }
    static uint32_t uiGetTermCount() { return s_uiTermCount; }

private:
    CCafePadManager() : m_pAllocator(ovra::CCafeSystem::pGetSystem()->pGetAllocator()) {}
    ~CCafePadManager() = default;

    ovra::IMemoryAllocator* m_pAllocator;
    uint32_t m_uiUpdateCount = 0;

    static inline CCafePadManager* s_pInstance = nullptr;
    static inline uint32_t s_uiInitCount = 0;
    static inline uint32_t s_uiTermCount = 0;
};
