// The face editor: a grid of 18 portraits paged through 19 categories of the faces an officer may be
// given, with the name of the officer who wears each, and the small dialog that edits a historical
// officer's face and records it in his edit record.
#pragma once

#include <cstdint>

#include "edit/creation/picture_chooser_view.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/view.h"

class CFontSprite;
class CImageSprite;
class CKeyGuideHelper;
class CPerson;
class CQuorButton;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

class CFaceEditView : public TPictureChooserView<19, 180, 18> {
public:
    static constexpr int32_t kCategoryNum = 19;
    static constexpr int32_t kSlotNum = 180;
    static constexpr int32_t kButtonNum = 18;
    static constexpr int32_t kColumns = 9;
    static constexpr int32_t kPageNum = kSlotNum / kButtonNum;
    static constexpr int32_t kFaceMax = 1999;
    static constexpr int32_t kGuideNum = 2;
    static constexpr uint32_t kButtonIdOffset = 0x1000;
    static constexpr int32_t kWidth = 1000;
    static constexpr int32_t kHeight = 420;

    explicit CFaceEditView(CPerson* person);
    ~CFaceEditView() override;
    CFaceEditView(const CFaceEditView&) = delete;
    CFaceEditView& operator=(const CFaceEditView&) = delete;

    // The view, its buttons, labels and key guides, then the candidate table for the officer.
    void Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    // The selected face becomes the officer's, its category and page are found, the page is drawn.
    void RefreshData();
    // Draws the current page (nothing without an officer).
    void UpdateUI() override;
    // The button whose face is the officer's; the first button when there is none.
    CView* pGetDefaultFocusView() const;
    // The selected face (a negative one as 0) into the officer, clamped to 0..1,999.
    void SetData();

    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    bool bAddToManager() override;

    int32_t nGetSelectedFace() const { return m_nSelectedFace; }
    // Slot s of category c (-1 empty or outside).
    int32_t nGetSlot(int32_t c, int32_t s) const { return m_Grid.nPlace(c, s); }
    bool isCategoryFilled(int32_t c) const { return m_Grid.isCategoryFilled(c); }
    // The name last written under button k, and the two key guides' texts.
    const char* pszGetLabel(int32_t k) const { return k >= 0 && k < kButtonNum ? m_aszLabel[k] : ""; }
    const char* pszGetGuide(int32_t i) const { return i >= 0 && i < kGuideNum ? m_aszGuide[i] : ""; }

protected:
    int32_t nKeyResult() const override { return 1; }
    // The face under the button that keeps the focus becomes the selected one.
    void AfterPageChange(int32_t button) override { m_nSelectedFace = nFaceAt(button); }

private:
    void MakeCandidate();
    void Take(int32_t face, int32_t& category, int32_t& slot);
    void UpdateUIInfo();
    void ChooseFocused();
    int32_t nFaceAt(int32_t k) const { return m_Grid.nOnPage(k); }
    int32_t nOwnFace() const;

    CPerson* m_pcPerson;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcBase = nullptr;
    CImageSprite* m_apcFrame[kButtonNum] = {};
    CFontSprite* m_apcLabel[kButtonNum] = {};
    CQuorSurface* m_apcState[kButtonNum][6] = {};
    CKeyGuideHelper* m_apcGuide[kGuideNum] = {};
    int32_t m_nSelectedFace = 0;
    char m_aszLabel[kButtonNum][32] = {};
    char m_aszGuide[kGuideNum][64] = {};
};

// The face of a historical officer for the officer editors: on a choice his edit record takes the face
// too and the dialog closes decided; cancel leaves both.
class CFaceEditDlg : public TPictureChooserDlg<CFaceEditView, CPerson> {
public:
    static constexpr int32_t kHelpTopic = 433;
    static constexpr int32_t kCaption = 93;
    static constexpr uint32_t kViewIdOffset = 0x1100;
    static constexpr uint32_t kKeyGuideMessage = 7116;

    explicit CFaceEditDlg(CPerson* person) : TPictureChooserDlg(person, kHelpTopic) {}

    void Open() override;
    void EventHandle(SEventRecord& record) override;
};
