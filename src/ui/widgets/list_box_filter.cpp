// The list box's filter dialog for cost-limited lists: a select dialog of three choice rows (cost,
// troop type, rarity) whose chosen choices become the active list control's limits when it is decided.
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/select_dialog.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/list_box.h"

namespace list_box_filter_cpp {

constexpr int32_t kRows = CListBox::kFilterRows;
constexpr int32_t kChoiceMax = 13;

// A row's place, its arrows, its choice count and how its choices are laid out: the first choice (all)
// 40 wide at x 170, the rest from firstX on by step, each width wide; y 8, height 20.
struct SFilterRow {
    CREGION rgView;
    int32_t nRightArrowX;
    int32_t nCount;
    int32_t nFirstX;
    int32_t nStep;
    int32_t nWidth;
};
constexpr SFilterRow kRowLayout[kRows] = {
    {CREGION(40, 45, 750, 36), 710, 13, 230, 40, 20},
    {CREGION(40, 88, 520, 36), 480, 4, 260, 90, 40},
    {CREGION(40, 133, 430, 36), 390, 5, 230, 40, 20},
};
constexpr int32_t kArrowY = 4;
constexpr int32_t kLeftArrowX = 130;
constexpr int32_t kChoiceY = 8;
constexpr int32_t kChoiceHeight = 20;
constexpr int32_t kAllX = 170;
constexpr int32_t kAllWidth = 40;

// The choice's region inside its row.
CREGION rgChoice(const SFilterRow& row, int32_t choice)
{
    return choice == 0 ? CREGION(kAllX, kChoiceY, kAllWidth, kChoiceHeight)
                       : CREGION(row.nFirstX + (choice - 1) * row.nStep, kChoiceY, row.nWidth, kChoiceHeight);
}

}  // namespace list_box_filter_cpp

bool CListBox::bOpenCostSelectionDlg()
{
    using namespace list_box_filter_cpp;
    const char* titles[kRows] = {};
    const char* texts[kRows][kChoiceMax] = {};
    CREGION regions[kRows][kChoiceMax];
    int32_t disabled[kRows][kChoiceMax] = {};
    SFontSelectData rows[kRows];
    for (int32_t r = 0; r < kRows; ++r) {
        const SFilterRow& layout = kRowLayout[r];
        titles[r] = strListFilterText(r, 0);
        for (int32_t c = 0; c < layout.nCount; ++c) {
            texts[r][c] = strListFilterText(r, c + 1);
            regions[r][c] = rgChoice(layout, c);
            disabled[r][c] = CListManager::IsListCtrlLimitDisable(r, c);
        }
        rows[r].rgView = layout.rgView;
        rows[r].ptLeftArrow = CNPOINT(kLeftArrowX, kArrowY);
        rows[r].ptRightArrow = CNPOINT(layout.nRightArrowX, kArrowY);
        rows[r].nCount = layout.nCount;
        rows[r].ppText = texts[r];
        rows[r].pRegion = regions[r];
        rows[r].pDisable = disabled[r];
    }
    // The dialog's reserved word is copied and never read; the allocator goes in its own field.
    SQuorDialogParam param;
    param.pAllocator = m_pcBoxAllocator;
    param.uiWindowId = 0;
    param.uiPriority = m_uiBoxPriority + kFilterPriorityStep;
    param.rgRequest = CREGION(0, 0, kFilterWidth, kFilterHeight);
    param.uiDialogId = kFilterDialogId;
    int32_t selections[kRows] = {};
    CSelectDialog dialog;
    dialog.Initialize(param);
    dialog.m_pszHeading = strListFilterHeading();
    dialog.m_nCount = kRows;
    dialog.m_pData = rows;
    dialog.m_ppTitle = titles;
    dialog.m_pnSelect = selections;
    dialog.m_rgTitle = CREGION(20, 8, 100, 20);
    dialog.m_nKeyGuideMsg = -1;
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
    dialog.InitSelect();
    if (dialog.DoModal() != 1) {
        return false;
    }
    for (int32_t r = 0; r < kRows; ++r) {
        CListManager::SetListCtrlLimitIndex(r, selections[r]);
    }
    return true;
}
