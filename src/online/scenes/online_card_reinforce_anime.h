// The reinforcement and level-up presentations the compose scene plays over itself: the material
// card slides onto the base card and fades, then the base card's gauge in the compose scene fills
// level by level with a banner at each new level; and the level-up banner alone at a point. Both run
// synchronously on the elapsed milliseconds of the platform clock and cannot be skipped.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"

enum ENetCard : int32_t;
class CImageSprite;
class COnlineSceneComposeView;
namespace ovra {
class IMemoryAllocator;
}

struct SOnlineCardReinforceAnimeInitParam {
    static constexpr int32_t kMaterials = 3;
    SOnlineCardReinforceAnimeInitParam();

    ovra::IMemoryAllocator* pAllocator;
    uint32_t uiPriority;
    ENetCard eBaseCard;
    CNPOINT ptBase;
    ENetCard aeMaterial[kMaterials];
    CNPOINT ptMaterial;
    COnlineSceneComposeView* pOwner;
    int32_t nExpBefore;
    int32_t nExpAfter;
    int32_t nMaxExp;

    // The material entries of a card kind (below 808).
    int32_t nGetMatCardNum() const;
};

class COnlineCardReinforceAnime : public CView {
public:
    enum SPR_ID : int32_t {
        SPR_BASE_CARD = 0,
        SPR_EMPTY_FRAME = 1,
        SPR_MATERIAL_CARD = 2,
        SPR_BASE_FLARE = 3,
        SPR_MATERIAL_FLARE = 4,
        SPR_LEVEL_UP = 5,
        SPR_NUM = 6,
    };
    enum STATE : int32_t {
        STATE_FIRST_RUN = 0,
        STATE_RUN = 1,
        STATE_LEVEL_UP = 2,
        STATE_END = 3,
    };
    static constexpr uint32_t kViewId = 4096;
    static constexpr int32_t kPartsGroup = 149;
    static constexpr int32_t kGaugeStartMs = 900;
    static constexpr int32_t kLevelFillMs = 2000;
    static constexpr int32_t kMoveSoundMs = 533;
    static constexpr int32_t kFlarePulseMs = 500;
    static constexpr int32_t kBannerFrames = 21;
    static constexpr int32_t kSeMove = 10;
    static constexpr int32_t kSeGauge = 149;
    static constexpr int32_t kSeLevelUp = 22;
    static constexpr int32_t kSeEnd = 9;

    COnlineCardReinforceAnime() = default;
    ~COnlineCardReinforceAnime() override;

    // Takes a copy of the param; the gauge starts at the experience before, within its level.
    void Initialize(const SOnlineCardReinforceAnimeInitParam& param);
    // The view over the whole display, its sprites drawn and registered, the clock started.
    void Open();
    // One frame; false once the presentation is over.
    bool bUpdate();
    void Close();
    // The timeline from its start: the clock read, no gauge run or banner yet.
    void RestartClock();

    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // The experience at which the level of exp ends, and the one at which it began.
    static int32_t nGetNextLevelExpFromNowExp(int32_t exp);
    static int32_t nGetNowLevelExpFromNowExp(int32_t exp);

    // ---- what tests read ----
    int32_t nGetState() const { return m_nState; }
    int32_t nGetElapsed() const { return m_nElapsed; }
    int32_t nGetCurrentExp() const { return m_nCurrent; }
    int32_t nGetLevelStart() const { return m_nLevelStart; }
    int32_t nGetLevelEnd() const { return m_nLevelEnd; }
    // The level-up banners shown so far.
    int32_t nGetLevelUps() const { return m_nLevelUps; }
    CImageSprite* pcGetSprite(int32_t sprite) const { return m_apcSprite[sprite]; }
    const CREGION& rgGetArea(int32_t sprite) const { return m_argArea[sprite]; }

private:
    bool isPassed(int32_t ms) const { return m_nElapsed > ms && m_nPrevious <= ms; }
    void CreateSprites();
    void ApplyVisibility();

    SOnlineCardReinforceAnimeInitParam m_Param{};
    CImageSprite* m_apcSprite[SPR_NUM] = {};
    CREGION m_argArea[SPR_NUM] = {};
    uint32_t m_uiStart = 0;
    int32_t m_nElapsed = 0;
    int32_t m_nPrevious = 0;
    int32_t m_nState = STATE_FIRST_RUN;
    int32_t m_nRequest = -1;
    int32_t m_nGaugeStart = -1;
    int32_t m_nFlareStart = 0;
    int32_t m_nLevelUpStart = -1;
    int32_t m_nCurrent = 0;
    int32_t m_nLevelEnd = 0;
    int32_t m_nLevelStart = 0;
    int32_t m_nLevelUps = 0;
    int32_t m_nLevelUpSound = 0;
    bool m_bPartsLoaded = false;
    bool m_bViewVisible = false;
};

class COnlineCardLevelUpAnime : public CView {
public:
    static constexpr uint32_t kViewId = 4096;
    static constexpr CNPOINT kSize{168, 52};
    static constexpr int32_t kSeLevelUp = 15;

    COnlineCardLevelUpAnime() = default;
    ~COnlineCardLevelUpAnime() override;

    void Initialize(const CNPOINT& point, uint32_t priority, ovra::IMemoryAllocator* allocator);
    void Open();
    // One frame; false at the first frame after the start whose opacity is 0 (frame 17).
    bool bUpdate();
    void Close();

    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    int32_t nGetElapsed() const { return m_nElapsed; }
    CImageSprite* pcGetSprite() const { return m_pcSprite; }

private:
    CNPOINT m_ptPoint;
    uint32_t m_uiPriority = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CImageSprite* m_pcSprite = nullptr;
    uint32_t m_uiStart = 0;
    int32_t m_nElapsed = 0;
    int32_t m_nPrevious = 0;
    int32_t m_nSounded = 0;
};

// Runs the reinforcement presentation to its end.
void doCardReinforceAnime(const SOnlineCardReinforceAnimeInitParam& param);
// Runs the level-up banner at point to its end, the focus kept aside meanwhile.
void doLevelUpAnime(CNPOINT& point, uint32_t priority, ovra::IMemoryAllocator* allocator);
