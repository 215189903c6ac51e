// The city view's house selection window: the houses of the city offered for an assignment, a
// construction or an extension, and its result fields the city view reads once it asks to close.
#pragma once

#include <cstdint>

class CCity;
class CHouse;
class CView;

namespace ovra {
class IMemoryAllocator;
}

// What the house selection is for.
enum E_HOUSE_SELECT_TYPE : int32_t { HOUSE_SELECT_HAIZOKU = 0, HOUSE_SELECT_KENSETSU = 1, HOUSE_SELECT_ZOUCHIKU = 2 };

// Least form until the window is built: every operation is recorded ("CTacHouseSelectWin::<name>")
// and the window closes at its first update without a decision, or with the decision a test scripted
// (SetResult).
class CTacHouseSelectWin {
public:
    // Recorded (type, slot, house count).
    bool Create(int32_t kind, uint32_t priority, int32_t type, int32_t slot, int32_t houseNum, CHouse* const* houses,
                CCity* city, CView* parent, ovra::IMemoryAllocator* allocator);
    // False: the window asks to close (or to hand a decision over). Recorded.
    bool bUpdate();
    void KeepOpen();
    void ResetOpen(CHouse* house);
    void Destroy();

    int32_t isDecided() const { return m_bDecided; }
    int32_t isClose() const { return m_bClose; }
    int32_t nGetType() const { return m_nType; }
    int32_t nGetChosenSlot() const { return m_nChosen; }
    // A scripted result for the next windows: decided with a slot (the close flag with it), or not.
    static void SetResult(int32_t decided, int32_t slot, int32_t close);

private:
    int32_t m_bDecided = 0;
    int32_t m_bClose = 0;
    int32_t m_nType = 0;
    int32_t m_nChosen = -1;
};
