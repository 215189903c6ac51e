// The connecting indicator: a small turning picture in the middle of the screen while the card mode
// waits for its data. Opens nest: the first open makes the indicator and the matching last close
// removes it; the frame pump turns it every frame, by the clock, so it turns while a caller waits in
// a loop that renders frames.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// Where and from what the indicator is made. The constructor: no allocator, priority 0, a 200 x 200
// square centred on the display (halves rounded toward zero).
struct SOnlineConnectAnimeInitParam {
    ovra::IMemoryAllocator* pAllocator;
    uint32_t uiPriority;
    int32_t nX;
    int32_t nY;

    SOnlineConnectAnimeInitParam();
};

class COnlineConnectAnime : public CView {
public:
    static constexpr int32_t kSize = 200;
    static constexpr uint32_t kViewId = 4096;
    static constexpr uint32_t kDefaultPriority = 0x100000;
    static constexpr int32_t kPartGroup = 107;
    // Twelve pictures from this part, each for 100 milliseconds: a turn takes 1.2 seconds.
    static constexpr int32_t kFirstPart = 1787;
    static constexpr int32_t kPictures = 12;

    COnlineConnectAnime() = default;
    ~COnlineConnectAnime() override;
    COnlineConnectAnime(const COnlineConnectAnime&) = delete;
    COnlineConnectAnime& operator=(const COnlineConnectAnime&) = delete;

    // Takes the parameter's four words.
    void Initialize(const SOnlineConnectAnimeInitParam& param);
    // Loads the part group, makes the view, its base sprite and its empty 200 x 200 surface, puts
    // itself on screen and notes the open time.
    virtual void Open();
    // Hides itself, leaves the screen, frees the surface and the base sprite, gives the group back.
    virtual void Close();
    // Takes the time and draws the picture of that time.
    virtual void Update();
    using CView::Update;

    // The picture shown at a time of the platform clock in milliseconds: 1787 + (t x 30 / 1000 mod
    // 36) / 3.
    static int32_t nPartAt(uint32_t ms);

    // What the indicator holds (tests).
    CQuorSurface* pGetSurface() const { return m_pSurface; }
    uint32_t uiGetOpenMs() const { return m_uiOpenMs; }
    uint32_t uiGetNowMs() const { return m_uiNowMs; }
    int32_t nGetShownPart() const { return m_nShownPart; }
    const SOnlineConnectAnimeInitParam& rGetParam() const { return m_Param; }

private:
    void UpdateAnimation();

    SOnlineConnectAnimeInitParam m_Param;
    CQuorSurface* m_pSurface = nullptr;
    uint32_t m_uiOpenMs = 0;
    uint32_t m_uiNowMs = 0;
    int32_t m_nShownPart = -1;
    bool m_bGroupLoaded = false;
};

// Opens the indicator with the default parameter: centred, priority 0x100000, the program's general
// work heap (the UI's default allocator when there is none).
void OpenConnectAnime();
// One open more; the first (the count then below 2, no indicator yet) makes the indicator from the
// parameter's allocator and shows it.
void OpenConnectAnime(const SOnlineConnectAnimeInitParam& param);
// One open less; below 1 the indicator is hidden, closed and given back.
void CloseConnectAnime();
// Whether the indicator is shown (scenes ignore Select meanwhile; file reads count it as a read in
// progress and wait by rendering frames).
bool bOpenConnectAnime();
// While shown: the indicator's update and, when render is non-zero, one rendered frame. The pump
// calls it with 0 every frame; waiting loops may call it with 1.
void UpdateConnectAnime(int32_t render);

// The calls of UpdateConnectAnime so far, shown or not, the open count and the indicator (tests).
uint32_t uiGetConnectAnimeUpdateCount();
int32_t nGetConnectAnimeOpenCount();
const COnlineConnectAnime* pGetConnectAnime();
