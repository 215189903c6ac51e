// The message window (one global): opened in a region with a style, it shows narrations beside an
// officer's portrait. Least form until the window can be drawn: it keeps its open flag and records
// what it was asked to show, so that callers can be checked.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

struct CNPOINT;
struct CREGION;
class CPerson;
class CView;

namespace ovra {
class IMemoryAllocator;
}

// Where an officer's bust-up portrait stands over the window: the large portraits centred, at the left
// and at the right of the window, the small ones likewise, or none (the name plate only).
enum E_BUSTUP_POS : int32_t {
    BUSTUP_POS_CENTRE = 0,
    BUSTUP_POS_LEFT = 1,
    BUSTUP_POS_RIGHT = 2,
    BUSTUP_POS_SMALL_CENTRE = 3,
    BUSTUP_POS_SMALL_LEFT = 4,
    BUSTUP_POS_SMALL_RIGHT = 5,
    BUSTUP_POS_NONE = 6,
};

class CMesWin {
public:
    // The window style of event messages.
    static constexpr uint32_t kStyleEvent = 1;
    // The priority the window opens at for the advice, the tutorials and at start-up: just in front
    // of a tutorial still.
    static constexpr uint32_t kPriorityFront = 0x10001000;

    constexpr CMesWin() = default;

    // Makes the window's parts from heap (the start-up's message-window heap) in mode (1); false when
    // the window is made already.
    bool Create(ovra::IMemoryAllocator* heap, int32_t mode);
    // Closes the window and releases its parts.
    void Destroy();
    bool isCreated() const { return m_bCreated; }

    // ---- the window's geometry on the window system's screen ----
    // The window: 972 x 212, centred across, its top 456 below the 720 lines of the screen's middle
    // (332 below the middle 576 lines of a screen lower than 720).
    static void CalcMsgWinRegion(CREGION& region);
    // The region of event messages: the window's.
    static void CalcEvMsgWinRegion(CREGION& region);
    // The window centred on the screen.
    static void CalcMsgWinRegionCentering(CREGION& region);
    // The portrait region of a placement (0 to 5), relative to the window's left edge and to the
    // screen's middle 567 lines; a placement out of range gives placement 0's.
    static void CalcPersonRegion(CREGION& region, E_BUSTUP_POS position);
    // Opens the window (sets the open flag); returns whether it is open.
    bool Open(uint32_t style, CView* parent);
    bool IsOpen() const { return m_bOpen; }
    // The drawing priority the window stands at (kPriorityFront until another is given); the boxes
    // that answer it stand just in front.
    void SetPriority(uint32_t priority) { m_uiPriority = priority; }
    uint32_t uiGetPriority() const { return m_uiPriority; }
    // Shows text beside officer person's portrait at position and waits for the player.
    void NarrationWithPersonStill(EPerson person, const char* text, int32_t mode, uint32_t option, int32_t wait,
                                  E_BUSTUP_POS position);
    // Shows speaker's message with his bust-up at position (callers pass 1, 0, position, 1, -1).
    void PersonMes(const CPerson* speaker, const char* text, int32_t mode, uint32_t option, E_BUSTUP_POS position,
                   int32_t wait, int32_t face);
    // Shows a narration text and waits for the player (callers pass null, 1, 0, 1).
    void Narration(const char* text, const CNPOINT* position, int32_t mode, uint32_t option, int32_t wait);
    void Close();

    // ---- what the least form recorded, for tests ----
    struct SShown {
        static constexpr uint32_t kTextMax = 255;
        EPerson ePerson;
        E_BUSTUP_POS ePosition;
        char szText[kTextMax + 1];
    };
    uint32_t uiGetOpenCount() const { return m_uiOpenCount; }
    uint32_t uiGetCloseCount() const { return m_uiCloseCount; }
    uint32_t uiGetShownCount() const { return m_uiShownCount; }
    // The last text shown, or null when none was.
    const SShown* pGetLastShown() const { return m_uiShownCount != 0 ? &m_LastShown : nullptr; }
    // Back to a closed window with nothing recorded (a created window stays created).
    void ResetRecord();

private:
    bool m_bCreated = false;
    bool m_bOpen = false;
    uint32_t m_uiPriority = kPriorityFront;
    uint32_t m_uiOpenCount = 0;
    uint32_t m_uiCloseCount = 0;
    uint32_t m_uiShownCount = 0;
    SShown m_LastShown{};
};

// The one message window.
CMesWin* pGetMesWin();
