// The title backdrop the main menu runs over: the shared start-up background picture over the
// standard start-up region, and the touch wait the start-up screens may use.
#pragma once
#include <cstdint>

class CQuorSprite;
class CQuorSurface;

class CShowTitle {
public:
    // The backdrop's UI-part groups (loaded by Open and left loaded), its start-up picture, its sprite
    // priority and the sound effect of a touch that ends bInpWait.
    static constexpr int32_t kPartGroups[2] = {82, 86};
    static constexpr uint32_t kBackgroundPicture = 33;
    static constexpr uint32_t kSpritePriority = 1;
    static constexpr int32_t kTouchSe = 0;

    // Clears the display's picture, loads the two part groups and shows the backdrop.
    static void Open();
    // Takes the backdrop away and clears the display's picture (the part groups stay loaded).
    static void Close();
    // Builds the backdrop into sprite and surface: the surface as large as the standard start-up
    // region, the background picture drawn where its 1280 x 720 layout item falls (left empty when the
    // picture does not load), the sprite visible over the standard region and registered. Nothing when
    // either is null.
    static void CreateBackground(CQuorSprite* sprite, CQuorSurface* surface);
    // While the backdrop is open, closes and reopens it (for a changed standard region).
    static void RemakeBackground();
    // Hides the backdrop's sprite.
    static void Hide();
    // Pumps a frame and waits for any touch held to be released, then waits up to seconds for a
    // touch of the screen: true (with sound effect 0, after the touch is released) when one came,
    // false when the time ran out.
    static bool bInpWait(int32_t seconds);

    // 1 between Open and Close.
    static int32_t nGetOpenFlag();

    // ---- for tests ----
    // The backdrop.
    static const CQuorSprite& GetSprite();
    static const CQuorSurface& GetSurface();
    // Opens since the last reset of the count.
    static uint32_t uiGetOpenCount();
    static void ResetOpenCount();
};
