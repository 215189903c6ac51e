// The city view's officer assignment window: the officers offered for one house, with the yield
// before and after, and its result fields the city view reads once it closes.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CHouse;
class CView;

namespace ovra {
class IMemoryAllocator;
}

// Least form until the window is built: every operation is recorded ("CTacHaizokuWin::<name>") and the
// window closes at its first update with the result it holds (not changed, no officer), which a test
// may set before (SetResult).
class CTacHaizokuWin {
public:
    // Recorded (house, city).
    bool Create(int32_t kind, uint32_t priority, CHouse* house, CCity* city, CView* parent,
                ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2);
    // False: the window asks to close. Recorded.
    bool bUpdate();
    void KeepOpen();
    void ResetOpen(CHouse* house);
    void Destroy();

    int32_t isOpen() const { return m_bOpen; }
    int32_t isChanged() const { return m_bChanged; }
    EPerson eGetSelected() const { return m_eSelected; }
    void ClearOpenAndChanged() { m_bOpen = 0; m_bChanged = 0; }
    // A scripted result: the changed flag and the chosen officer.
    static void SetResult(int32_t changed, EPerson selected);

private:
    int32_t m_bOpen = 0;
    int32_t m_bChanged = 0;
    EPerson m_eSelected = static_cast<EPerson>(-1);
};
