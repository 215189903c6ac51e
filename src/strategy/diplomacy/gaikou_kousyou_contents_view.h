// The negotiation contents view: the panel that details one content of a negotiation inside the
// negotiation dialog: for goods the giving force's stock before and after, for an item its picture and
// properties, for a prisoner the officer's portrait and abilities, for a technique or a secret plan
// its explanation.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou
#include "ui/framework/view.h"

class CFontSprite;
class CForce;
class CImageSprite;
class CParamView2;

class CGaikouKousyouContentsView : public CView {
public:
    static constexpr int32_t kWidth = 480;
    static constexpr int32_t kHeight = 108;
    // Rows 0-5 the prisoner's abilities, 6-8 the item's properties, 9-10 the goods' stock.
    static constexpr int32_t kRowNum = 11;
    static constexpr int32_t kRowStock = 9;
    static constexpr int32_t kRowStockInfo = 10;
    // Image sprites: the prisoner's portrait, the item's picture, the plan's and the technique's frames.
    enum EImage : int32_t { IMAGE_FACE = 0, IMAGE_ITEM, IMAGE_HISAKU_FRAME, IMAGE_TECH_FRAME, IMAGE_NUM };
    // Text sprites: the plan's explanation, the technique's.
    enum EText : int32_t { TEXT_HISAKU = 0, TEXT_TECH, TEXT_NUM };

    CGaikouKousyouContentsView() = default;
    ~CGaikouKousyouContentsView() override;

    // The 480 x 108 view at pos under parent, its rows (hidden, with their captions), image sprites and
    // text sprites, all from alloc.
    void Create(uint32_t id, CNPOINT pos, CField* parent, ovra::IMemoryAllocator* alloc);
    // The force that gives (receives non-zero: that receives) the content; a new kind or value is
    // filled in at once.
    void SetParam(EGaikouNaiyou kind, int32_t value, CForce* force, int32_t receives);
    // Fills the parts of the current kind (nothing without a force or for a kind above 7), then shows
    // exactly them.
    void Update();
    using CView::Update;
    void UpdateVisible();

    void Destroy() override;
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < kRowNum ? m_apcRow[row] : nullptr; }
    CImageSprite* pcGetImage(int32_t i) const { return i >= 0 && i < IMAGE_NUM ? m_apcImage[i] : nullptr; }
    CFontSprite* pcGetText(int32_t i) const { return i >= 0 && i < TEXT_NUM ? m_apcText[i] : nullptr; }
    // How often the parts were filled since the view was made.
    uint32_t uiGetUpdateCount() const { return m_uiUpdates; }

private:
    void UpdateStock();
    void UpdateItem();
    void UpdatePrisoner();
    void UpdateExplanation(CFontSprite* text, const char* explanation);

    EGaikouNaiyou m_eKind = GAIKOU_NAIYOU_NONE;
    int32_t m_nValue = 0;
    CForce* m_pcForce = nullptr;
    int32_t m_nReceives = 0;
    CParamView2* m_apcRow[kRowNum] = {};
    CImageSprite* m_apcImage[IMAGE_NUM] = {};
    CFontSprite* m_apcText[TEXT_NUM] = {};
    uint32_t m_uiUpdates = 0;
};
