// The fusion presentation the compose scene plays: the scene fades out, the base card and the
// material card move together, swell and turn white, two lights burst from where they meet, and the
// new card's presentation then shows the resulting card there. It runs synchronously on the elapsed
// milliseconds of the platform clock.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "online/scenes/online_get_card_anime.h"
#include "ui/framework/view.h"

enum ENetCard : int32_t;
class CImageSprite;
class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

struct SOnlineCardFusionAnimeInitParam {
    SOnlineCardFusionAnimeInitParam();

    ovra::IMemoryAllocator* pAllocator;
    uint32_t uiPriority;
    ENetCard eBaseCard;
    CNPOINT ptBase;
    ENetCard eMaterialCard;
    CNPOINT ptMaterial;
    ENetCard eResultCard;
    CView* pOwner;
};

class COnlineCardFusionAnime : public CView {
public:
    enum SPR_ID : int32_t {
        SPR_BASE_CARD = 0,
        SPR_MATERIAL_CARD = 1,
        SPR_LIGHT_A = 2,
        SPR_LIGHT_B = 3,
        SPR_NUM = 4,
    };
    static constexpr uint32_t kViewId = 4096;
    static constexpr int32_t kPartsGroup = 149;
    static constexpr int32_t kLightPart = 3000;
    static constexpr int32_t kResultMs = 1300;
    static constexpr int32_t kMoveSoundMs = 666;
    static constexpr int32_t kSeMove = 10;
    static constexpr CNPOINT kCardSize{144, 220};

    COnlineCardFusionAnime() = default;
    ~COnlineCardFusionAnime() override;
    COnlineCardFusionAnime(const COnlineCardFusionAnime&) = delete;
    COnlineCardFusionAnime& operator=(const COnlineCardFusionAnime&) = delete;

    // Takes a copy of the param, places the cards and the meeting point, and readies the result card's
    // presentation centred on that point.
    void Initialize(const SOnlineCardFusionAnimeInitParam& param);
    // The view over the whole display, its sprites and card copies, the result's presentation opened
    // hidden, the clock started.
    void Open();
    // One frame; false once the result card's presentation has ended.
    bool bUpdate();
    void Close();

    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // Halfway between the base card's left edge and the material card's right edge, level with the
    // base card's centre.
    static CNPOINT ptMeetingPoint(const CNPOINT& base, const CNPOINT& material);

    // ---- what tests read ----
    const CNPOINT& ptGetMeeting() const { return m_ptMeeting; }
    int32_t nGetElapsed() const { return m_nElapsed; }
    CImageSprite* pcGetSprite(int32_t sprite) const { return m_apcSprite[sprite]; }
    const COnlineGetCardAnime& rGetResultAnime() const { return m_GetCard; }
    bool isResultShown() const { return m_bResultShown; }
    // The white level and scale (percent) each card copy was last drawn at.
    int32_t nGetWhite(int32_t card) const { return m_anWhite[card]; }
    int32_t nGetScale(int32_t card) const { return m_anScale[card]; }

private:
    bool isPassed(int32_t ms) const { return m_nElapsed > ms && m_nPrevious <= ms; }
    void DrawCard(int32_t card, int32_t white, int32_t scale);
    void DrawLight(int32_t light, const CNPOINT& size);

    SOnlineCardFusionAnimeInitParam m_Param{};
    CREGION m_argArea[SPR_NUM] = {};
    CNPOINT m_ptMeeting;
    CImageSprite* m_apcSprite[SPR_NUM] = {};
    CQuorSurface* m_apcCard[2] = {};
    COnlineGetCardAnime m_GetCard;
    uint32_t m_uiStart = 0;
    int32_t m_nElapsed = 0;
    int32_t m_nPrevious = 0;
    int32_t m_anWhite[2] = {-1, -1};
    int32_t m_anScale[2] = {-1, -1};
    CNPOINT m_aptLight[2];
    bool m_bResultShown = false;
    bool m_bResultOpen = false;
    bool m_bPartsLoaded = false;
    bool m_bOpen = false;
};

// Runs the fusion presentation to its end.
void doCardFusionAnime(const SOnlineCardFusionAnimeInitParam& param);
