// The presentation of a newly obtained card: the card fades in with a bright flash, a banner zooms in
// over it and four lights fly onto its edges, under a darkened screen and with a sound effect. It runs
// on a fixed timeline of elapsed milliseconds (30 frames a second) and can be cut short by the decide
// or cancel button once its first part has been seen.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"

enum ENetCard : int32_t;
enum ENetUserCard : int32_t;
class CImageSprite;
namespace ovra {
class IMemoryAllocator;
}

class COnlineGetCardAnime : public CView {
public:
    // The image sprites.
    enum SPR_ID : int32_t {
        SPR_CARD = 0,
        SPR_CARD_FLASH = 1,
        SPR_BANNER = 2,
        SPR_BANNER_FLASH = 3,
        SPR_LIGHT_0 = 4,  // 4-7
        SPR_NUM = 8,
    };
    static constexpr int32_t kLightCount = 4;
    // The view's id, the card's size on the screen and the UI parts it draws from.
    static constexpr uint32_t kViewId = 4096;
    static constexpr int32_t kCardWidth = 256;
    static constexpr int32_t kCardHeight = 360;
    static constexpr int32_t kPartsGroup = 149;
    static constexpr int32_t kBannerPart = 3004;
    static constexpr int32_t kLightPart = 3001;
    // The timeline: its length, the moment from which it can be cut short (ms), and its frame rate.
    static constexpr int32_t kLengthMs = 7833;
    static constexpr int32_t kSkippableMs = 2833;
    static constexpr int32_t kFramesPerSecond = 30;
    // The sound played once at its start, and the darkening behind it.
    static constexpr int32_t kSeGet = 9;
    static constexpr int32_t kDarkLevel = 178;
    static constexpr uint32_t kDarkMs = 1000;

    COnlineGetCardAnime() = default;
    ~COnlineGetCardAnime() override;
    COnlineGetCardAnime(const COnlineGetCardAnime&) = delete;
    COnlineGetCardAnime& operator=(const COnlineGetCardAnime&) = delete;

    // Keeps what the presentation shows and where: origin is the screen position of the card's
    // top-left corner; effect 1 darkens the screen behind it; option is kept and not read.
    void Initialize(ENetCard card, uint32_t priority, const CNPOINT& origin, ovra::IMemoryAllocator* allocator,
                    int32_t effect, int32_t option);
    // Makes the view over the whole screen and its sprites, darkens the screen (with the effect flag),
    // starts the clock and takes the focus.
    virtual void Open();
    // One frame of the timeline: false once it has ended or was cut short.
    bool bUpdate();
    // Gives the screen back (with the effect flag) and takes everything away again.
    virtual void Close();
    // Starts the timeline again from its first frame (an owner that showed the view hidden first).
    void RestartClock();

    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // The screen origin of a card centred on the screen.
    static CNPOINT ptCenteredOrigin();

    // ---- what tests and owners read ----
    CImageSprite* pcGetSprite(int32_t sprite) const
    {
        return sprite >= 0 && sprite < SPR_NUM ? m_apcSprite[sprite] : nullptr;
    }
    ENetCard eGetCard() const { return m_eCard; }
    const CNPOINT& ptGetOrigin() const { return m_ptOrigin; }
    int32_t nGetElapsed() const { return m_nTime; }
    int32_t nGetFrame() const { return m_nTime * kFramesPerSecond / 1000; }
    int32_t nGetOption() const { return m_nOption; }
    bool isClosed() const { return m_bClosed; }
    bool isOpen() const { return m_bOpen; }

private:
    void CreateSprites();
    // The banner redrawn at scale percent about its area's centre; each light at scale percent.
    void DrawBanner(int32_t scale);
    void DrawLight(int32_t light, int32_t scale, const CNPOINT& at);
    // Every sprite at frame f of the timeline.
    void ApplyFrame(int32_t frame);

    uint32_t m_uiPriority = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    ENetCard m_eCard{};
    CNPOINT m_ptOrigin{};
    int32_t m_nEffect = 0;
    int32_t m_nOption = 0;
    CImageSprite* m_apcSprite[SPR_NUM] = {};
    uint32_t m_uiStart = 0;
    int32_t m_nTime = 0;
    int32_t m_nPrevious = 0;
    bool m_bClosed = false;
    bool m_bOpen = false;
    bool m_bPartsLoaded = false;
    // The scales (percent) the banner and the lights were last drawn at (-1: not yet drawn).
    int32_t m_nBannerScale = -1;
    int32_t m_anLightScale[kLightCount] = {-1, -1, -1, -1};
};

// Runs the whole presentation of card and returns when it has ended: the origin is position, or the
// card centred on the screen without one; the screen is darkened behind it.
void doCardGetAnime(ENetCard card, uint32_t priority, ovra::IMemoryAllocator* allocator, const CNPOINT* position,
                    int32_t option);
// The same for the card in an owned-card slot; nothing when the slot has no record.
void doCardGetAnime(ENetUserCard slot, uint32_t priority, ovra::IMemoryAllocator* allocator, const CNPOINT* position,
                    int32_t option);
