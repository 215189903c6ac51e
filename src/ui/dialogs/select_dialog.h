// The select dialog: one line to pick in each of one or more horizontal choice lists (font select
// views, one per row, each with a title beside it) under a heading row. Up and down move between the
// lists (wrapping from the last to the first and back), left and right change a list's line, and the
// chosen line of every list is written into the caller's array whenever it changes.
#pragma once

#include <cstdint>

#include "ui/dialogs/simple_dialog.h"
#include "ui/widgets/layout_helper.h"

class CFontSelectView;
class CFontSprite;
class CImageSprite;
class CParamView2;
struct SFontSelectData;

class CSelectDialog : public CSimpleDialog {
public:
    // Background flag: the simple frame's background and caption (else a transparent background).
    static constexpr uint32_t kFrameBackground = 0x20;

    CSelectDialog();
    ~CSelectDialog() override;

    // Clears what a previous use built and left, then CSimpleDialog::Initialize; the caller's settings
    // are kept.
    void Initialize(SQuorDialogParam& param) override;
    // Takes the lists' arrays from the allocator (nothing for a count below 1).
    void InitSelect();

    void Open() override;
    void Close() override;
    void CreateBase() override;
    void CreateButton() override;
    void DeleteButton() override { CSimpleDialog::DeleteButton(); }
    void UpdateAll() override {}
    void SetVisible(int32_t visible) override;
    // A list's change is copied into the selections array, then the frame handles the event.
    void EventHandle(SEventRecord& record) override;
    // Decides whatever the decide button's state (sound 1).
    int32_t on_rr_up(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // ---- the caller's settings ----
    const char* m_pszHeading = "";
    int32_t m_nCount = 0;
    const SFontSelectData* m_pData = nullptr;
    const char* const* m_ppTitle = nullptr;
    int32_t* m_pnSelect = nullptr;  // in: the starting lines; out: the chosen lines
    CREGION m_rgTitle{20, 8, 100, 20};  // relative to each list's origin; the title sprites' size
    int32_t m_nKeyGuideMsg = -1;

    CFontSelectView* pcGetList(int32_t i) const;
    CParamView2* pcGetHeading() const { return m_pcHeading; }
    CFontSprite* pcGetTitle(int32_t i) const;
    bool isListsBuilt() const { return m_nListsAbsent == 0; }

private:
    void CreateFrame();
    void CreateSelect();
    void PadSetting();
    void DeleteSelect();
    void DeleteFrame();
    void DeleteCursorLayout();
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    int32_t m_nListsAbsent = 1;
    CImageSprite* m_pcFrame = nullptr;
    CParamView2* m_pcHeading = nullptr;
    CFontSelectView* m_pcLists = nullptr;
    CFontSprite* m_pcTitles = nullptr;
    LayoutHelper::SLayout* m_pLayouts = nullptr;
    // The count the arrays were taken for.
    int32_t m_nArrayCount = 0;
};
