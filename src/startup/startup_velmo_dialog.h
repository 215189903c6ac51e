// The companion-web option screen: four titled cells, one for each page of the maker's companion web
// service for mobile devices, with an explanation and the label "URL"; the pages' code pictures and
// addresses stay hidden (nothing marks a page as read). The player only looks and leaves with B. No
// menu offers it yet (OptionVelmo).
#pragma once

#include <cstdint>

#include "startup/startup_base_dialog.h"

class CFontSprite;
class CImageSprite;
class CQuorSurface;
class CParamView2;

class CStartupVelmoView : public CView {
public:
    static constexpr int32_t kCellCount = 4;
    // The messages: the caption row, the header, the explanation, the first cell's title, the key guide.
    static constexpr uint32_t kCaptionMessage = 5315;
    static constexpr uint32_t kHeaderMessage = 5316;
    static constexpr uint32_t kExplanationMessage = 5317;
    static constexpr uint32_t kFirstTitleMessage = 5318;
    static constexpr uint32_t kKeyGuideMessage = 7116;
    static constexpr uint32_t kFirstCodePicture = 24;

    CStartupVelmoView() = default;
    ~CStartupVelmoView() override;

    // The view (a null allocator: the default one), its panel, cells, texts and caption row.
    bool Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    bool bAddToManager() override;

    // A cell's code picture and address show exactly when its page was read (never, yet).
    bool isCodeShown(int32_t cell) const;
    CFontSprite* pcGetTitleText(int32_t cell) const { return m_apcTitle[cell]; }
    CFontSprite* pcGetLabelText(int32_t cell) const { return m_apcLabel[cell]; }
    CFontSprite* pcGetExplanationText(int32_t cell) const { return m_apcExplanation[cell]; }

private:
    void CreateSprite();
    void CreateText();
    void CreateParam();
    void DeleteSprite();
    void DeleteText();
    void DeleteParam();
    // Gives the base sprite's panel back.
    void DropPanel();
    void UpdateUI() { UpdateVisible(); }
    void UpdateVisible();
    // The read notice, given once when a page was marked read (never, yet).
    void ShowQRmsg();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CImageSprite* m_pcHeaderFrame = nullptr;
    CFontSprite* m_pcHeaderText = nullptr;
    CImageSprite* m_apcCellFrame[kCellCount] = {};
    CImageSprite* m_apcCode[kCellCount] = {};
    CImageSprite* m_apcTextFrame[kCellCount] = {};
    CFontSprite* m_apcExplanation[kCellCount] = {};
    CFontSprite* m_apcTitle[kCellCount] = {};
    CImageSprite* m_apcAddressFrame[kCellCount] = {};
    CFontSprite* m_apcLabel[kCellCount] = {};
    CFontSprite* m_apcAddress[kCellCount] = {};
    CParamView2* m_pcCaptionRow = nullptr;
    // The panel the view's base sprite shows.
    CQuorSurface* m_pcPanel = nullptr;
    int32_t m_anShown[kCellCount] = {};
    int32_t m_nNoticePending = 0;
};

class CStartupVelmoDialog : public CStartupBaseDialog {
public:
    CStartupVelmoDialog() = default;
    ~CStartupVelmoDialog() override;

    void Initialize(SQuorDialogParam& param) override { CStartupBaseDialog::Initialize(param); }
    int32_t DoModal() { return CStartupBaseDialog::DoModal(nullptr); }
    int32_t DoModal(CWindow* parent) override { return CStartupBaseDialog::DoModal(parent); }
    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    CStartupVelmoView* pcGetView() const { return m_pcView; }

private:
    void CreateMainView();
    void DeleteMainView();

    CStartupVelmoView* m_pcView = nullptr;
};

// Runs the screen (a null allocator: the default one); always 10.
int32_t OptionVelmo(ovra::IMemoryAllocator* allocator);
