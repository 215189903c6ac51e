// The collaboration pages: one partner work each (picture, introduction text, character button), and
// the character dialog that lists the collaboration's portraits with ticks and, on X, writes the
// ticked portraits as faces into the officers' edit records or takes them out again.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/view.h"
#include "ui/lists/sel_data.h"

class CCollaboImageListCtrl;
class CFontSprite;
class CImageSprite;
class CKeyGuideHelper;
class CQuorStrNarButton;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// One page's description.
struct SCollaboParam {
    int32_t nGroup;               // UI-part group of the page's pictures
    int32_t nMainPart;            // the main picture
    int32_t nFirstPortraitPart;   // portrait k is part nFirstPortraitPart + k
    const char* pszLinkLabel;     // not shown
    const char* pszButtonLabel;   // the character button's label
    uint32_t uiIntroMessage;      // the introduction text
    uint32_t uiIntroMessage2;     // not shown
    uint32_t uiCharaMessage;      // the character dialog's text
    const char* pszAddress;       // not shown
    const int32_t* pnPortrait;    // the portrait number of each character
    int32_t nCount;
    int32_t nCaption;
    const int32_t* pnSelectable;  // null: every character selectable
    const EPerson* peOfficer;     // who receives the portrait (all below 1,300)
    const int32_t* pnFace;        // the portrait's face id
};

// The page's view: base frame, main picture, text frame, introduction text and the character button.
class CStartupCollaboBaseView : public CView {
public:
    static constexpr uint32_t kButtonIdOffset = 2;

    CStartupCollaboBaseView() = default;
    ~CStartupCollaboBaseView() override;
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator, const SCollaboParam& param);
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    // The character button's push runs the character dialog; other events are ignored.
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;

    bool IsEnableCharacterPage() const { return m_Param.nCount > 0; }
    bool IsCharacterButton(uint32_t id) const;
    static bool IsWebButton(uint32_t /*id*/) { return false; }
    CQuorStrNarButton* pcGetButton() const { return m_pcButton; }
    // The character dialog's answer the page last saw (-1 before any).
    int32_t nGetLastCharaResult() const { return m_nLastCharaResult; }

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    // The base sprite's panel surface.
    CQuorSurface* m_pcPanel = nullptr;
    CImageSprite* m_apcPicture[2] = {};
    CFontSprite* m_pcText = nullptr;
    CQuorStrNarButton* m_pcButton = nullptr;
    SCollaboParam m_Param{};
    int32_t m_nLastCharaResult = -1;
};

// The character dialog's view: frame, text, the portrait list and the select-all key guide.
class CStartupCollaboBaseCharaView : public CView {
public:
    static constexpr uint32_t kRowMax = 1500;

    CStartupCollaboBaseCharaView() = default;
    ~CStartupCollaboBaseCharaView() override;
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator, const SCollaboParam& param);
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    // A push in the list refreshes its buttons and the key guide.
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    // All rows ticked, or none when all were.
    void SwitchAllSelect();
    // The edit records changed after the ticks: the count of changes.
    int32_t nApply();

    CSelData* pcGetRows() { return m_aRows; }
    CCollaboImageListCtrl* pcGetList() const { return m_pcList; }
    // Whether the key guide reads "全解除" (every row ticked).
    bool IsGuideAllClear() const { return m_nGuideAllClear != 0; }

private:
    void UpdateKeyGuide();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CImageSprite* m_pcFrame = nullptr;
    CFontSprite* m_pcText = nullptr;
    SCollaboParam m_Param{};
    CCollaboImageListCtrl* m_pcList = nullptr;
    CSelData m_aRows[kRowMax];
    CKeyGuideHelper* m_pcKeyGuide = nullptr;
    int32_t m_nGuideAllClear = 0;
};

class CStartupCollaboBaseDialog : public CStartupBaseDialog {
public:
    // The page's keys: A opens its characters, B goes back.
    static constexpr uint32_t kKeyGuideMessage = 7116;

    CStartupCollaboBaseDialog() { m_dwFrameFlags &= ~kFlagHelp; }
    ~CStartupCollaboBaseDialog() override;
    void Initialize(SQuorDialogParam& param) override { CStartupBaseDialog::Initialize(param); }
    virtual int32_t DoModal() { return CStartupBaseDialog::DoModal(nullptr); }
    int32_t DoModal(CWindow* parent) override { return CStartupBaseDialog::DoModal(parent); }
    void SetParam(const SCollaboParam& param) { m_Param = param; }
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    CStartupCollaboBaseView* pcGetView() const { return m_pcView; }

private:
    CStartupCollaboBaseView* m_pcView = nullptr;
    SCollaboParam m_Param{};
};

class CStartupCollaboBaseCharaDialog : public CStartupBaseDialog {
public:
    static constexpr uint32_t kKeyGuideMessage = 7234;

    CStartupCollaboBaseCharaDialog() { m_dwFrameFlags &= ~kFlagHelp; }
    ~CStartupCollaboBaseCharaDialog() override;
    void Initialize(SQuorDialogParam& param) override { CStartupBaseDialog::Initialize(param); }
    int32_t DoModal(CWindow* parent) override { return CStartupBaseDialog::DoModal(parent); }
    void SetParam(const SCollaboParam& param) { m_Param = param; }
    void SetVisible(int32_t visible) override;
    // X applies the ticks: result 1 when an edit record changed, else 0.
    int32_t on_ru_up(EVENT_DATA* event) override;
    // The right stick's press ticks every row or none.
    int32_t on_r3_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    CStartupCollaboBaseCharaView* pcGetView() const { return m_pcView; }

private:
    CStartupCollaboBaseCharaView* m_pcView = nullptr;
    SCollaboParam m_Param{};
};

// The page's description of entry k (1 to 4); null for another.
const SCollaboParam* pcGetCollaboParam(int32_t page);
// The four pages: each runs its page dialog once; 10.
int32_t StartUpCollaboPage1(ovra::IMemoryAllocator* allocator);
int32_t StartUpCollaboPage2(ovra::IMemoryAllocator* allocator);
int32_t StartUpCollaboPage3(ovra::IMemoryAllocator* allocator);
int32_t StartUpCollaboPage4(ovra::IMemoryAllocator* allocator);
