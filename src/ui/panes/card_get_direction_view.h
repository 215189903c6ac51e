// The card acquisition presentation: up to eleven new cards fly from a stack to their places, reveal
// their rarity one after another, wait for a confirm, flip together to show face and name and wait
// for a second confirm; rare cards shine, bond officers show their bond plate, and Start toggles
// officer balloons beside the focused card. Also the integer interpolation of values, points and
// regions between two times its motion uses.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/panes/card_get_parts.h"
#include "ui/widgets/quor_button.h"

namespace ovra {
class IMemoryAllocator;
}
class CImageSprite;
class CQuorStrNarButton;

// The value at t on the line through (t0, a) and (t1, b), truncated; 0 when t0 = t1; t not clamped.
int32_t nGetProportionValue(int32_t t0, int32_t a, int32_t t1, int32_t b, int32_t t);
CNPOINT ptGetProportionValue(int32_t t0, const CNPOINT& a, int32_t t1, const CNPOINT& b, int32_t t);
// A region's centre and size interpolated apart, then the region about that centre.
CREGION rgGetProportionValue(int32_t t0, const CREGION& a, int32_t t1, const CREGION& b, int32_t t);

struct SCardGetDirectionViewParam {
    static constexpr int32_t kCardMax = 11;
    int32_t nCount = 0;
    int32_t nOnline = 0;
    int32_t anCard[kCardMax] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    uint32_t uiId = 0;
    CREGION rgRegion{0, 0, 0, 0};
    uint32_t uiPriority = 0;
    CField* pcParent = nullptr;
    CREGION rgDecide{0, 0, 0, 0};
    int32_t nDecide = 1;
    ovra::IMemoryAllocator* pAllocator = nullptr;
};

struct SCardGetDirectionUnitViewParam {
    int32_t nOnline = 0;
    int32_t nCard = -1;
    uint32_t uiId = 0;
    CREGION rgRegion{0, 0, 0, 0};
    uint32_t uiPriority = 0;
    CField* pcParent = nullptr;
    ovra::IMemoryAllocator* pAllocator = nullptr;
};

// One card of the presentation: back, white silhouette, rarity frame, glow, face, name plate and shine.
class CCardGetDirectionUnitView : public CQuorButton {
public:
    static constexpr int32_t kWidth = card_get_parts::kCardWidth;
    static constexpr int32_t kHeight = card_get_parts::kCardHeight;
    static constexpr CNPOINT kInset{card_get_parts::kInsetX, card_get_parts::kInsetY};
    static constexpr int32_t kSpriteNum = 7;
    enum ESprite : int32_t { BACK = 0, SILHOUETTE = 1, FRAME = 2, GLOW = 3, FACE = 4, NAME = 5, SHINE = 6 };
    // The end times of its steps (milliseconds).
    static constexpr int32_t kMoveEnd = 231;
    static constexpr int32_t kGlowEnd = 198;
    static constexpr int32_t kFrameEnd = 363;
    static constexpr int32_t kRarityEnd = 495;
    static constexpr int32_t kFlipHalf = 264;
    static constexpr int32_t kFlipEnd = 528;
    static constexpr int32_t kShineHalf = 165;
    static constexpr int32_t kShineEnd = 330;
    static constexpr uint32_t kShinePeriod = 1980;

    CCardGetDirectionUnitView() = default;
    ~CCardGetDirectionUnitView() override;

    using CQuorButton::Create;
    void Create(const SCardGetDirectionUnitViewParam& param);
    void Destroy() override;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    void SetArea(const CREGION& area) override;
    using CQuorButton::SetArea;
    // The officer balloon beside the card while it holds the focus and balloons are on.
    void UpdateBalloon(bool balloonsOn);

    bool bUpdateCardMove(int32_t t);
    bool bUpdateCardRarelityOpen(int32_t t);
    bool bUpdateCardFullOpen(int32_t t);
    bool bUpdateCardShine(int32_t t);
    // The card's rarity (0 for a missing record); bond set for a bond officer when given.
    int32_t eGetRarity(int32_t* bond) const;
    // A bond officer's bond plate on the card picture: lit when the player holds the bond, else dim;
    // nothing without the campaign data, its save image or the bond record.
    void RenderKizunaParts(CQuorSurface* surface) const;

    // ---- what tests read ----
    CImageSprite* pcGetSprite(int32_t n) const { return m_apcSprite[n]; }
    int32_t isShining() const { return m_nShine; }
    int32_t isOnline() const { return m_Param.nOnline; }
    int32_t nGetCard() const { return m_Param.nCard; }

private:
    void SetSpriteAlpha(int32_t sprite, int32_t alpha);
    void SetSpriteArea(int32_t sprite, const CREGION& area);

    CImageSprite* m_apcSprite[kSpriteNum] = {};
    SCardGetDirectionUnitViewParam m_Param;
    int32_t m_nAnimating = 0;
    int32_t m_nShine = 0;
    uint32_t m_uiShineStart = 0;
};

class CCardGetDirectionView : public CView {
public:
    static constexpr int32_t kSetPause = 330;
    static constexpr CREGION kStartRegion{482, 220, 60, 84};
    static constexpr uint32_t kDecideIdOffset = 0x10000;

    CCardGetDirectionView() = default;
    ~CCardGetDirectionView() override;

    using CView::Create;
    void Create(const SCardGetDirectionViewParam& param);
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;

    bool bUpdateCardSet();
    bool bUpdateCardOpen();
    void EnterDecideButton();

    // The card's place for a count of cards (1-11) and card i (row by row, left to right); (0, 0, 0,
    // 0) outside them.
    static CREGION rcLayout(int32_t count, int32_t i);
    // The pad neighbours of card i (up, down) for a count; -1 is the decide button, and whether the
    // move up wraps.
    static void PadNeighbours(int32_t count, int32_t i, int32_t* up, int32_t* down, int32_t* upWraps);

    // ---- what tests read ----
    int32_t nGetState() const { return m_nState; }
    int32_t nGetCurrent() const { return m_nCurrent; }
    int32_t isBalloonOn() const { return m_nBalloon; }
    CCardGetDirectionUnitView* pcGetCard(int32_t i) const
    {
        return i >= 0 && i < SCardGetDirectionViewParam::kCardMax ? m_apcCard[i] : nullptr;
    }
    CQuorStrNarButton* pcGetDecide() const { return m_pcDecide; }

private:
    void StartState(int32_t state);
    uint32_t uiElapsed() const;
    bool bMoveStep(int32_t t);
    bool bRarityStep();
    void PlayRaritySound(int32_t card) const;
    void UpdatePadInfo();
    int32_t nCardCount() const;

    CView* m_pcScene = nullptr;
    CCardGetDirectionUnitView* m_apcCard[SCardGetDirectionViewParam::kCardMax] = {};
    int32_t m_nState = 0;
    uint32_t m_uiStateStart = 0;
    int32_t m_nCurrent = 0;
    int32_t m_nBalloon = 0;
    CQuorStrNarButton* m_pcDecide = nullptr;
    SCardGetDirectionViewParam m_Param;
    bool m_bCreated = false;
};
