// The one-line narration bar: a strip across the bottom of the screen with one line of explanation on
// its left and the key guide on its right. The bar shows itself when a text arrives and leaves the
// screen when both texts are empty; the message window takes it off the screen while it is open. One
// global manager owns the bar's view and the per-frame callback that updates it.
#pragma once

#include <cstdint>

#include "ui/framework/callback_manager.h"
#include "ui/framework/view.h"

class CImageSprite;
class CFontSprite;

namespace ovra {
class IMemoryAllocator;
}

// The bar's view: a background sprite and two text sprites (0 the narration, 1 the key guide).
class COneNarrationView : public CView {
public:
    static constexpr int32_t kTextSprites = 2;
    // Frames a delayed change of visibility waits.
    static constexpr int32_t kVisibleDelay = 10;

    COneNarrationView() = default;
    ~COneNarrationView() override;

    // Stores the allocator (null: the engine system's default), creates the view and its sprites.
    bool Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator);
    void CreateSprite();
    void DeleteSprite();
    void Destroy() override;

    // Draws the text into text sprite 0 or 1 (null: only clears it); nothing without the sprite.
    void SetOneNarration(const char* text);
    void SetKeyGuide(const char* text);

    // Cancels a pending delayed change, then sets the view and its three sprites.
    void SetVisible(int32_t visible) override;
    void SetAlpha(uint8_t alpha) override;
    // Applies visible after the delay (at least kVisibleDelay frames from now).
    void SetVisibleDelay(int32_t visible);
    // Counts a pending delay down by one frame, then the view's own update.
    void Update(float seconds) override;
    // The view, its back sprite and (one above) its text sprites move to the priority together, so
    // that a bar raised over a screen is raised whole.
    void ChangePriority(uint32_t priority) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    CImageSprite* pcGetBackSprite() const { return m_pcBack; }
    CFontSprite* pcGetTextSprite(int32_t index) const
    {
        return index >= 0 && index < kTextSprites ? m_apcText[index] : nullptr;
    }
    int32_t nGetVisibleDelay() const { return m_nVisibleDelay; }

private:
    void DrawText(int32_t index, const char* text);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CImageSprite* m_pcBack = nullptr;
    CFontSprite* m_apcText[kTextSprites] = {};
    int32_t m_nSpritesCreated = 0;
    int32_t m_nVisibleDelay = 0;
    int32_t m_nDelayedVisible = 0;
};

// Updates the global bar's view once a frame.
class COneNarrationCallback : public CCallbackBase {
public:
    ~COneNarrationCallback() override = default;
    void Update() override;
};

class COneNarrationViewManager {
public:
    // The stored texts hold at most this many bytes; a longer text is cut at a character boundary.
    static constexpr uint32_t kTextMax = 127;
    static constexpr uint32_t kDefaultPriority = 0xFFFFE;
    // The bar's region on the 1,280 x 720 layout, 20 pixels wider than the screen on each side.
    static constexpr CREGION kRegion{-20, 670, 1320, 28};

    COneNarrationViewManager() = default;

    // Makes the view (disabled, not on the screen) and the callback; false when the view cannot be
    // made or the bar exists already.
    bool Create(ovra::IMemoryAllocator* allocator);
    // Takes the bar off the screen and frees the view and the callback.
    void Destroy();
    bool isCreated() const { return m_pcView != nullptr; }

    // Puts the bar on the screen at priority, at once or (delayed set) after the view's delay; false
    // without a view or when it is on the screen already (nothing changes then).
    bool bAddToManager(uint32_t priority, int32_t delayed);
    // Takes the bar off the screen; false without a view or when it is not on it.
    bool bRemoveFromManager();
    bool isInManager() const { return m_nShown != 0; }
    // The view's priority; kDefaultPriority without a view.
    uint32_t GetPriority() const;
    void ChangePriority(uint32_t priority);

    // Sets the narration or the key guide (null: empty). A first non-empty text shows the bar at the
    // standard priority; the bar leaves the screen when both texts are empty.
    void SetOneNarration(const char* text);
    void SetKeyGuide(const char* text);
    bool IsEmpty() const { return m_szNarration[0] == '\0' && m_szKeyGuide[0] == '\0'; }
    const char* pszGetOneNarration() const { return m_szNarration; }
    const char* pszGetKeyGuide() const { return m_szKeyGuide; }

    COneNarrationView* pcGetView() const { return m_pcView; }

private:
    void SetText(char* stored, int32_t index, const char* text);
    // bRemoveFromManager without its journal line (the bar's own Destroy).
    bool bTakeOff();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    COneNarrationView* m_pcView = nullptr;
    COneNarrationCallback* m_pcCallback = nullptr;
    int32_t m_nShown = 0;
    char m_szNarration[kTextMax + 1] = {};
    char m_szKeyGuide[kTextMax + 1] = {};
};

// The one narration bar.
COneNarrationViewManager* pGetOneNarrationViewManager();
