// The item picture chooser: a large preview, three rows of five thumbnails of the item stills the image
// cache holds, dealt into two categories of 150 places shown in pages of 15, and the category and page
// key guides. Focusing a thumbnail previews it; pushing it or deciding stores its number in the item.
// The stand-alone dialog hosts the same view for a given item.
#pragma once

#include <cstdint>

#include "edit/creation/picture_chooser_view.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/view.h"

class CImageSprite;
class CItem;
class CKeyGuideHelper;
class CQuorButton;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

class CItemStillEditView : public TPictureChooserView<2, 150, 15> {
public:
    static constexpr int32_t kCategoryNum = 2;
    static constexpr int32_t kPlaceNum = 150;
    static constexpr int32_t kButtonNum = 15;
    static constexpr int32_t kColumns = 5;
    static constexpr int32_t kPageNum = kPlaceNum / kButtonNum;
    static constexpr int32_t kStillNum = 220;
    static constexpr int32_t kGuideNum = 2;
    static constexpr uint32_t kButtonIdOffset = 0x1000;
    static constexpr int32_t kWidth = 1000;
    static constexpr int32_t kHeight = 440;

    explicit CItemStillEditView(CItem* item);
    ~CItemStillEditView() override;
    CItemStillEditView(const CItemStillEditView&) = delete;
    CItemStillEditView& operator=(const CItemStillEditView&) = delete;

    // The view, its preview, buttons and key guides, then the candidate table.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    // The grid's pad navigation, registered again with the hosting dialog.
    void AddFocus();
    // The current picture becomes the item's (0 without one), its category and page are found, drawn.
    void RefreshData();
    // The button of the current page whose candidate is the item's picture; the first button else.
    CView* pGetDefaultFocusView() const;
    void UpdateGroup();
    // Category and page of the current picture (not a candidate: category 0, page 0), then UpdateGroup.
    void UpdateUIInfo();
    // Draws the preview, the page's thumbnails and the guides (nothing without an item).
    void UpdateUI() override;
    // The current picture (below 0: 0), clamped to 0..219, into the item.
    void SetData();
    // Fills the candidate table from the stills the image cache holds (called by Create).
    void MakeCandidate();

    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    bool bAddToManager() override;

    int32_t nGetCurrent() const { return m_nCurrent; }
    // Place p of category c (-1 empty or outside).
    int32_t nGetPlace(int32_t c, int32_t p) const { return m_Grid.nPlace(c, p); }
    const char* pszGetGuide(int32_t i) const { return i >= 0 && i < kGuideNum ? m_aszGuide[i] : ""; }
    // Whether button k is shown pushed (it holds the item's stored picture).
    bool isHeld(int32_t k) const;

protected:
    // The pad handlers pass the keys on to the host dialog, which leaves the picture phase when done.
    int32_t nKeyResult() const override { return 0; }

private:
    int32_t nStored() const;
    void Choose();

    CItem* m_pcItem;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcBase = nullptr;
    CImageSprite* m_pcPreview = nullptr;
    CQuorSurface* m_apcState[kButtonNum][6] = {};
    CKeyGuideHelper* m_apcGuide[kGuideNum] = {};
    int32_t m_nCurrent = 0;
    char m_aszGuide[kGuideNum][64] = {};
};

// The chooser on its own for a given item: decided once a picture is stored, cancel leaves it.
class CItemStillEditDlg : public TPictureChooserDlg<CItemStillEditView, CItem> {
public:
    static constexpr int32_t kHelpTopic = 242;
    static constexpr int32_t kCaption = 93;
    static constexpr uint32_t kViewIdOffset = 0x1100;
    static constexpr uint32_t kKeyGuideMessage = 7263;
    static constexpr int32_t kViewWidth = 1024;
    static constexpr int32_t kViewHeight = 446;

    explicit CItemStillEditDlg(CItem* item) : TPictureChooserDlg(item, kHelpTopic) {}

    void Open() override;
    void UpdateUI();
    void EventHandle(SEventRecord& record) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    bool bRemoveFromManager() override;
};
