// The matched-opponent presentation: between a successful matching and the online battle, twelve
// seconds that set the two players against each other: each side's record card, six cards, brave
// points, what a win and a loss would do to them, its winning streak and a badge when the battle can
// move the player up or down a title; the own side left, the opponent's right, a versus emblem between.
// It runs on a fixed timeline of elapsed milliseconds and takes no decisions.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"

struct _SNetEntryHistory;
struct _SNetRecordCardData;
class CImageSprite;
class CFontSprite;
class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

struct SOnlineMatchingAnimeParam {
    static constexpr uint32_t kDefaultId = 4096;
    static constexpr uint32_t kDefaultPriority = 0x50000;
    static constexpr int32_t kDeckCards = 6;

    // Everything zero, the view's id and priority, every card kind -1 (empty).
    SOnlineMatchingAnimeParam();

    ovra::IMemoryAllocator* pAllocator;
    uint32_t uiId;
    uint32_t uiPriority;
    const _SNetRecordCardData* pOwnCard;
    int32_t anOwnCards[kDeckCards];
    int32_t nOwnStreak;
    const _SNetRecordCardData* pRivalCard;
    int32_t anRivalCards[kDeckCards];
    int32_t nRivalStreak;
    // The brave points each side gains (or loses) by a win and by a loss.
    int32_t nOwnWinChange;
    int32_t nRivalWinChange;
    int32_t nOwnLossChange;
    int32_t nRivalLossChange;
};

class COnlineMatchingAnime : public CView {
public:
    // The image sprites.
    enum SPR_ID : int32_t {
        SPR_OWN_CARD_0 = 0,       // 0-5
        SPR_RIVAL_CARD_0 = 6,     // 6-11
        SPR_OWN_RECORD = 12,
        SPR_RIVAL_RECORD = 13,
        SPR_BRAVE_PANEL = 14,
        SPR_WIN_PANEL = 15,
        SPR_LOSS_PANEL = 16,
        SPR_OWN_STREAK = 17,
        SPR_RIVAL_STREAK = 18,
        SPR_OWN_BADGE = 19,
        SPR_RIVAL_BADGE = 20,
        SPR_VERSUS_RIGHT = 21,    // the after-image moving right
        SPR_VERSUS_LEFT = 22,     // the one moving left
        SPR_VERSUS = 23,
        SPR_NUM = 24,
    };
    // The text sprites.
    enum FONT_SPR_ID : int32_t {
        FONT_BRAVE_CAPTION = 0,
        FONT_OWN_BRAVE = 1,
        FONT_RIVAL_BRAVE = 2,
        FONT_WIN_CAPTION = 3,
        FONT_OWN_WIN = 4,
        FONT_RIVAL_WIN = 5,
        FONT_LOSS_CAPTION = 6,
        FONT_OWN_LOSS = 7,
        FONT_RIVAL_LOSS = 8,
        FONT_OWN_STREAK = 9,
        FONT_RIVAL_STREAK = 10,
        FONT_SPR_NUM = 11,
    };
    // The presentation's length and the moments of its timed events (ms).
    static constexpr int32_t kLengthMs = 12000;
    static constexpr int32_t kFadeInMs = 33;
    static constexpr int32_t kFadeOutMs = 11000;
    static constexpr int32_t kRivalSlideMs = 333;
    static constexpr int32_t kVersusSoundMs = 2166;
    static constexpr int32_t kBadgeSoundMs = 5500;
    // The UI parts and groups it shows.
    static constexpr int32_t kPartsGroup = 149;
    static constexpr int32_t kBackgroundGroup = 158;
    static constexpr int32_t kBackgroundPart = 3049;
    static constexpr int32_t kRankUpPart = 3002;
    static constexpr int32_t kRankDownPart = 3003;
    static constexpr int32_t kVersusPart = 3005;

    COnlineMatchingAnime() = default;
    ~COnlineMatchingAnime() override;

    // Takes a copy of the param.
    void Initialize(const SOnlineMatchingAnimeParam& param);
    // Makes the view over the whole display, its background, sprites and texts, darkens the screen,
    // starts the clock and the music and takes the focus.
    void Open();
    // One frame of the timeline; 0 once its twelve seconds have passed (nothing then changes).
    int32_t bUpdate();
    // Takes everything away again.
    void Close();

    void SetVisible(int32_t visible) override;
    int32_t on_l3_up(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // Whether the display takes the large layout (at least 1,280 x 720).
    static bool isLargeLayout();
    // The region of an image or text sprite on the display.
    static CREGION rgGetSpriteRegion(int32_t sprite);
    static CREGION rgGetFontRegion(int32_t sprite);
    // A brave change as shown: clamped to -9,999..9,999, "+n", "-n" or "±0".
    static void FormatChange(int32_t change, char* out, uint32_t size);
    // Whether the coming battle can move a side of brave up (a win or a loss above its title) or down.
    static bool hasRankUpBattle(int32_t brave, int32_t winChange, int32_t lossChange);
    static bool hasRankDownBattle(int32_t brave, int32_t winChange, int32_t lossChange);

    // ---- what tests read ----
    CImageSprite* pcGetSprite(int32_t sprite) const { return m_apcSprite[sprite]; }
    CFontSprite* pcGetFontSprite(int32_t sprite) const { return m_apcFont[sprite]; }
    int32_t nGetElapsed() const { return m_nTime; }
    bool isL3Toggled() const { return m_nL3 != 0; }
    const SOnlineMatchingAnimeParam& rGetParam() const { return m_Param; }

private:
    // The side's brave points (0 without its record card), and whether its badge shows.
    int32_t nBrave(int32_t side) const;
    bool hasBadge(int32_t side) const;
    bool hasRankUp(int32_t side) const;
    // The image sprite's own surface (null without the sprite or its surface).
    CQuorSurface* pOwnSurface(int32_t sprite) const;
    void CreateSprites();
    void CreateTexts();
    void DrawRecordCard(int32_t side);
    // The badge of a side redrawn at scale percent, its region scaled about its layout region's centre.
    void DrawBadge(int32_t side, int32_t scale);
    void FadeOut(uint32_t ms);
    void FadeIn(uint32_t ms);
    bool isPassed(int32_t moment) const { return m_nTime > moment && m_nPrevious <= moment; }

    SOnlineMatchingAnimeParam m_Param;
    CQuorSurface* m_pBackground = nullptr;
    CImageSprite* m_apcSprite[SPR_NUM] = {};
    CFontSprite* m_apcFont[FONT_SPR_NUM] = {};
    uint32_t m_uiStart = 0;
    int32_t m_nTime = 0;
    int32_t m_nPrevious = 0;
    int32_t m_nL3 = 0;
    // The scale (percent) each side's badge was last drawn at.
    int32_t m_anBadgeScale[2] = {};
    bool m_bPartsLoaded = false;
};

// The own current winning streak from the own user details; 0 when they cannot be had.
int32_t nGetMyConcecutive();

// Runs the whole presentation from the make-user-match result and the player's own data, and returns
// when it has ended; nothing without a valid own account id or the card-mode data. The history entry
// is not read.
void doMatchingAnime(_SNetEntryHistory& history, ovra::IMemoryAllocator* allocator);
