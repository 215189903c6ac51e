// The panel of what a training or an expedition event brought the promoted officer, revealed by a
// short timed animation: after a training one row per entry with its gain or skill, its rate and the
// verdict coming out from behind a sweeping bar; after an expedition event the event's name flashing
// in, then bars extending across the rows and fading into them. It only shows.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/framework/font_color.h"
#include "ui/framework/text_area_base.h"

class CParamView2;
class CQuorSurface;
struct SBattekiExpeditionGrowth;

struct SBattekiTrainingResultParam {
    uint32_t uiPriority = 0;
    uint32_t uiId = 0;
    ovra::IMemoryAllocator* pAllocator = nullptr;
    CView* pParent = nullptr;
    int32_t eTraining = -1;
    int32_t eExpedition = -1;
    // Nonzero: the training entry succeeded, in the training's sorted entry order.
    int32_t anSuccess[4] = {};
};

class CBattekiTrainingResultView : public CView {
public:
    static constexpr int32_t kWidth = 226;
    static constexpr int32_t kHeight = 316;
    static constexpr int32_t kTrainingRowNum = 4;
    static constexpr int32_t kRowMax = 6;
    static constexpr int32_t kPhaseDone = 6;

    CBattekiTrainingResultView() = default;
    ~CBattekiTrainingResultView() override;
    CBattekiTrainingResultView(const CBattekiTrainingResultView&) = delete;
    CBattekiTrainingResultView& operator=(const CBattekiTrainingResultView&) = delete;

    // Set before Create: an expedition's growth (null for a training).
    void SetGrowth(const SBattekiExpeditionGrowth* growth) { m_pGrowth = growth; }
    void Create(const SBattekiTrainingResultParam& param);
    void Destroy() override;
    void Update(float seconds) override;

    int32_t nGetPhase() const { return m_nPhase; }
    uint32_t uiGetTime() const { return m_uiTime; }
    // The rows shown: a training's rows, or an expedition's drawn rows (at most six).
    int32_t nGetRowNum() const { return m_nRowNum; }
    const CImageSprite& rGetBar(int32_t i) const { return m_aBar[i]; }
    const CFontSprite* pcGetVerdict(int32_t r) const { return r >= 0 && r < kTrainingRowNum ? m_apVerdict[r] : nullptr; }
    const CFontSprite* pcGetRowText(int32_t r) const { return r >= 0 && r < kRowMax ? m_apRowText[r] : nullptr; }
    const CFontSprite* pcGetTitle() const { return m_pcTitle; }
    // The texts the panel shows, in drawing order (title first), for transcripts.
    uint32_t uiGetTextNum() const { return m_uiTextNum; }
    const char* strGetText(uint32_t i) const { return i < m_uiTextNum ? m_aszText[i] : ""; }

private:
    static constexpr uint32_t kTextMax = 48;
    static constexpr uint32_t kTextBytes = 48;

    void CreateSpriteForTraining(const int32_t* success);
    void CreateSpriteForExpedition();
    void CreateParam(uint32_t id);
    void CreateEffectSprite();
    void DrawParamUp(int32_t row, int32_t kind, int32_t value);
    void DrawGetSkill(int32_t row, int32_t item, int32_t skill, const CREGION& plate, const CREGION& mark);
    void DrawExpeditionResult(int32_t row, int32_t ability, int32_t growth);
    void DrawGetHeika(int32_t row, int32_t item, int32_t heika);
    void DrawGetHisaku(int32_t row, int32_t item, int32_t plan);
    void DrawGetTactics(int32_t row, int32_t item, int32_t tactic);
    void DrawLine(int32_t y);
    CFontSprite* pNewText(const CREGION& region, const char* text, ETextLocate locate, EFontColor colour);
    CImageSprite* pNewPlate(const CREGION& region, int32_t first, int32_t last, const char* name, int32_t item);
    void NoteText(const char* text);
    void DestroyEffectSprite();
    void DestroyParam();
    void DestroySprite();

    bool bUpdateWait();
    bool bUpdateSpriteMove();
    bool bUpdateBlink();
    bool bUpdateTitleBlink();
    bool bUpdateExtend();
    bool bUpdateFadeOut();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_eTraining = -1;
    int32_t m_eExpedition = -1;
    CParamView2* m_pcParam = nullptr;
    CFontSprite* m_apVerdict[kTrainingRowNum] = {};
    CImageSprite* m_apFrame[kTrainingRowNum] = {};
    CFontSprite* m_apRate[kTrainingRowNum] = {};
    CImageSprite* m_apPlate[kRowMax] = {};
    CFontSprite* m_apMark[kRowMax] = {};
    CFontSprite* m_apGain[kTrainingRowNum] = {};
    CFontSprite* m_pcTitle = nullptr;
    const SBattekiExpeditionGrowth* m_pGrowth = nullptr;
    CImageSprite m_aBar[kRowMax];
    int32_t m_nBarNum = 0;
    CFontSprite* m_apRowText[kRowMax] = {};
    CREGION m_rcBar;
    CQuorSurface* m_pcPanel = nullptr;
    int32_t m_nPhase = 0;
    bool m_bStarted = false;
    uint32_t m_uiTime = 0;
    // Rows taken (an expedition may take more than it draws) and rows drawn.
    int32_t m_nRowTaken = 0;
    int32_t m_nRowNum = 0;
    int32_t m_nItem = 0;
    bool m_abSound[kTrainingRowNum] = {};
    // The success flag of each row's own entry.
    int32_t m_anRowSuccess[kTrainingRowNum] = {};
    char m_aszText[kTextMax][kTextBytes] = {};
    uint32_t m_uiTextNum = 0;
};
