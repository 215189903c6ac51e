// The new-item dialog's main page: every value of the keeper's edited item with its picture, its owner's
// face, name, abilities and skills, the nine buttons that open the single editors, the keyboard entry
// of name and reading (the reading stored in half-width katakana), the owner candidates and the rule
// that decides whether the item may be decided.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"

class CFontSprite;
class CImageSprite;
class CItem;
class CKeyGuideHelper;
class CMarkerView;
class CParamView2;
class CQuorStrNarButton;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

class CItemEditView : public CView {
public:
    enum E_BUTTON : int32_t {
        BUTTON_PICTURE = 0,
        BUTTON_NAME = 1,
        BUTTON_READING = 2,
        BUTTON_KIND = 3,
        BUTTON_EFFECT = 4,
        BUTTON_RANK = 5,
        BUTTON_SKILL = 6,
        BUTTON_OWNER = 7,
        BUTTON_DECIDE = 8,
        BUTTON_NUM = 9,
    };
    enum E_SEL_DATA : int32_t { SEL_OWNER = 0 };
    static constexpr int32_t kRowNum = 10;
    static constexpr int32_t kSkillNum = 20;
    static constexpr int32_t kFrameNum = 3;
    static constexpr int32_t kGuideNum = 2;
    static constexpr int32_t kOwnerRowMax = 1500;
    static constexpr int32_t kOwnerCandidateLast = 1299;
    // Ids after the view's: the rows at 1 + r, the skill markers at 0x1100 + s, the buttons at 0x1200 + b.
    static constexpr uint32_t kMarkerIdOffset = 0x1100;
    static constexpr uint32_t kButtonIdOffset = 0x1200;
    static constexpr int32_t kWidth = 1000;
    static constexpr int32_t kHeight = 480;
    // The decide rule's messages.
    static constexpr uint32_t kMsgEmpty = 5297;
    static constexpr uint32_t kMsgBadText = 5298;
    // The keyboard's limits: full-width characters of the name, of the reading.
    static constexpr int32_t kNameChars = 6;
    static constexpr int32_t kReadingChars = 14;

    CItemEditView() = default;
    ~CItemEditView() override;
    CItemEditView(const CItemEditView&) = delete;
    CItemEditView& operator=(const CItemEditView&) = delete;

    // The view with its frame, rows, sprites, markers, buttons, key guides and owner rows, drawn.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    // Every value redrawn from the edited item (nothing drawn without one).
    void UpdateUI();
    // The decide rule: decide is pushable exactly when name and reading are filled, the name is of
    // full-width characters only (no full-width space) and the reading all half-width katakana; else
    // not, with message 5297 (empty) or 5298 as its disabled narration.
    bool UpdateDecideButton();
    // The owner rows: every existing owner candidate of 0..1,299, selected when he owns the item.
    void UpdatePersonSelData();
    CSelData* pcGetSelData(E_SEL_DATA /*which*/) { return m_aOwnerRows; }
    int32_t nGetSelDataNum(E_SEL_DATA /*which*/) const { return m_nOwnerRows; }
    // The nine buttons into the host dialog's focus list, in one column wrapping at both ends.
    void AddFocus();
    // The keyboard entry of the name (button 1) or the reading (button 2), then a redraw.
    void InputString(E_BUTTON button);
    // The reading conversions of the made names.
    static const char* Hankaku2Zenkaku(const char* text);
    static const char* Zenkaku2Hankaku(const char* text);
    static const char* Hiragana2Katakana(const char* text);
    // The item's granted skill none / its owner none (the owner field only), then a redraw.
    void ClearSkill();
    void ClearPerson();

    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    bool bAddToManager() override;

    CQuorStrNarButton* pcGetButton(int32_t b) const { return b >= 0 && b < BUTTON_NUM ? m_apcButton[b] : nullptr; }
    CParamView2* pcGetRow(int32_t r) const { return r >= 0 && r < kRowNum ? m_apcRow[r] : nullptr; }
    CMarkerView* pcGetMarker(int32_t s) const { return s >= 0 && s < kSkillNum ? m_apcMarker[s] : nullptr; }
    // The texts the rows show now (for checks).
    const char* pszGetRowText(int32_t r) const { return r >= 0 && r < kRowNum ? m_aszRow[r] : ""; }
    // The message the decide rule last locked decide with; 0 when it let it be pushed.
    uint32_t uiGetDecideMessage() const { return m_uiDecideMsg; }
    // The edited item, looked up afresh; null when there is none.
    static CItem* pcGetItem();

private:
    void CreateRows();
    void CreateSprites();
    void CreateMarkers();
    void CreateButtons();
    void CreateGuides();
    void SetRow(int32_t row, const char* text);
    void DrawOwner(const CItem* item);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcBase = nullptr;
    CParamView2* m_apcRow[kRowNum] = {};
    CImageSprite* m_pcPicture = nullptr;
    CImageSprite* m_pcFace = nullptr;
    CImageSprite* m_pcNamePlate = nullptr;
    CFontSprite* m_pcOwnerName = nullptr;
    CImageSprite* m_apcFrame[kFrameNum] = {};
    CMarkerView* m_apcMarker[kSkillNum] = {};
    CQuorStrNarButton* m_apcButton[BUTTON_NUM] = {};
    LayoutHelper::SLayout m_aFocus[BUTTON_NUM] = {};
    CSelData m_aOwnerRows[kOwnerRowMax];
    int32_t m_nOwnerRows = 0;
    CKeyGuideHelper* m_apcGuide[kGuideNum] = {};
    char m_aszRow[kRowNum][64] = {};
    uint32_t m_uiDecideMsg = 0;
};
