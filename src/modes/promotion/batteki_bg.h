// The full-screen backgrounds of the promotion screens: the candidate background (stills 1463 and
// 1464) and the event background of the expedition's farewell (still 1446), each one sprite at the
// back of the screen, put up and taken down behind a black fade.
#pragma once

#include <cstdint>

class CImageSprite;
namespace ovra {
class IMemoryAllocator;
}

namespace batteki {

class CBattekiBg {
public:
    static constexpr uint32_t kPriority = 0x50000;

    CBattekiBg() = default;
    ~CBattekiBg();
    CBattekiBg(const CBattekiBg&) = delete;
    CBattekiBg& operator=(const CBattekiBg&) = delete;

    // Puts the background up (recorded "CBattekiBg::Put": still): a sprite with its own surface of the
    // screen's size from allocator (null: the promotion screens'), still drawn over it (nothing drawn
    // without the picture); a background already up is replaced. False, with nothing up, when the
    // sprite or its surface cannot be had.
    bool bPut(uint32_t still, ovra::IMemoryAllocator* allocator = nullptr);
    // Takes the background down (recorded "CBattekiBg::Take"); nothing while it is off.
    void Take();
    bool IsOn() const { return m_bOn; }
    uint32_t uiGetStill() const { return m_uiStill; }
    // The sprite while the background is up.
    const CImageSprite* pcGetSprite() const { return m_pSprite; }
    // Takes down every background still up. The backgrounds are static objects: one left up when the
    // program ends (inside a promotion screen) must go while the sprites' manager and the memory its
    // sprite came from still exist, not in its destructor at the process's end (which called into
    // the gone sprite: "pure virtual method called").
    static void TakeDownAll();

private:
    // The backgrounds up, a list through m_pNextUp.
    static CBattekiBg* s_pFirstUp;
    CBattekiBg* m_pNextUp = nullptr;
    CImageSprite* m_pSprite = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    bool m_bOn = false;
    uint32_t m_uiStill = 0;
};

// Fades the screen to black over ms milliseconds and waits until it is black; nothing is faded (and
// no frame pumped) without a sprite screen.
void FadeToBlack(int32_t ms);
// Lifts the black over ms milliseconds and waits until it is gone.
void FadeFromBlack(int32_t ms);
// Darkens what is drawn below priority to level over ms milliseconds and waits until it stands there;
// LiftDarkening lifts it. Under a darkening already running it only nests (no wait).
void DarkenBelow(uint32_t priority, int32_t level, int32_t ms);
// Ends one DarkenBelow: the last one held fades out over ms milliseconds, waited for; one nested in
// a darkening already running (an open dialog's fog) leaves that darkening as it stands.
void LiftDarkening(int32_t ms);

// The expedition's event background: black, still 1446 up, the black lifted over 500 ms; and the
// same fade around taking it down.
void SetEventBG();
void ClearEventBG();
CBattekiBg& rGetEventBg();

}  // namespace batteki
