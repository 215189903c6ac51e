// The item picture chooser: the candidate table of two categories, the preview, the 15-thumbnail page
// with its category and page keys, and the stand-alone dialog around it.
#include "edit/creation/item_still_edit_view.h"

#include <cstdio>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_view_parts.h"
#include "gamedata/item.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_button.h"

namespace item_still_edit_view {

using V = CItemStillEditView;

constexpr int32_t kFrameGroup = 44;
constexpr int32_t kFrameFirst = 537;
constexpr int32_t kFrameLast = 545;
constexpr int32_t kPreviewGroups[2] = {65, 52};
constexpr int32_t kStillPreviewSize = 4;
constexpr CREGION kPreview{20, 30, 240, 240};
constexpr CNPOINT kButtonSize{120, 120};
constexpr int32_t kInset = 3;
// With a pitch of 134 and buttons of 120 there are 14 pixels between thumbnails. The last column
// ends at 300 + 4 * 134 + 120 = 956 and the last row at 20 + 2 * 134 + 120 = 408, inside the
// view's 1000 by 440.
constexpr int32_t kGridX = 300;
constexpr int32_t kGridY = 20;
constexpr int32_t kPitchX = 134;
constexpr int32_t kPitchY = 134;
constexpr CREGION kGuides[V::kGuideNum] = {{20, 300, 250, 36}, {20, 344, 250, 36}};
// Key glyphs of L2 and R2, of L1 and R1.
constexpr const char* kCategoryKeys = "\x87\x60\x87\x63";
constexpr const char* kPageKeys = "\x87\x5f\x87\x62";

bool isStill(int32_t still) { return still >= 0 && still < V::kStillNum; }

}  // namespace item_still_edit_view

// The item is only pointed to and Destroy leaves it alone, so it must outlive the view.
CItemStillEditView::CItemStillEditView(CItem* item) : m_pcItem(item) { m_Grid.Clear(); }

// The qualified call names this class's own Destroy, which returns at once if the view was already
// destroyed or never created.
CItemStillEditView::~CItemStillEditView() { CItemStillEditView::Destroy(); }

int32_t CItemStillEditView::nStored() const { return m_pcItem != nullptr ? m_pcItem->nGetStill() : 0; }

void CItemStillEditView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                ovra::IMemoryAllocator* allocator)
{
    using namespace item_still_edit_view;
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, m_pAllocator);
    m_pcBase = edit_view_parts::pcCreateFrameBase(*this, kFrameGroup, kFrameFirst, kFrameLast,
                                                  CREGION(0, 0, region.width, region.height), m_pAllocator);
    // The groups are loaded just for the making of the preview sprite and released right after it,
    // so work that needs them belongs between the two calls.
    newgame_parts::LoadGroups(kPreviewGroups, 1);
    m_pcPreview = pane_parts::pcOwnSprite(m_pAllocator, this, kPreview, uiGetPriority() + 1);
    if (m_pcPreview != nullptr) {
        m_pcPreview->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(2);
    }
    newgame_parts::LoadGroups(kPreviewGroups, 0);
    for (int32_t k = 0; k < kButtonNum; ++k) {
        // A button that cannot be allocated leaves its slot null and the rest are still made,
        // which is why later loops test each slot.
        auto* button = pNewWidgetObject<CQuorButton>(m_pAllocator);
        if (button == nullptr) {
            continue;
        }
        // Slots run row by row: k = 7 is column 2, row 1, so its corner is at 300 + 2 * 134 = 568
        // and 20 + 134 = 154.
        const CREGION area(kGridX + (k % kColumns) * kPitchX, kGridY + (k / kColumns) * kPitchY, kButtonSize.x,
                           kButtonSize.y);
        // The id carries the slot number, and EventHandle subtracts the same offset to get it
        // back.
        button->Create(uiGetId() + kButtonIdOffset + static_cast<uint32_t>(k), uiGetPriority() + 1, area, this,
                       m_pAllocator);
        AddView(button);
        newgame_parts::MakeStateSurfaces(m_apcState[k], kButtonSize, m_pAllocator);
        m_apcButton[k] = button;
    }
    // Runs after the loop because each entry names its neighbours by pointer, so all the buttons
    // must exist first.
    AddFocus();
    edit_view_parts::MakeKeyGuides(*this, m_apcGuide, kGuides, kGuideNum, uiGetPriority() + 1, m_pAllocator);
    edit_view_parts::AddSpritesToManager(m_apcGuide);
    MakeCandidate();
}

void CItemStillEditView::Destroy()
{
    // A null allocator marks the view as not created, which makes a second call harmless.
    if (m_pAllocator == nullptr) {
        return;
    }
    edit_view_parts::DropSprites(m_apcGuide, m_pAllocator);
    edit_view_parts::DropViews(m_apcButton, m_pAllocator);
    for (auto& states : m_apcState) {
        newgame_parts::DropStateSurfaces(states);
    }
    newgame_parts::Drop(m_pcPreview, m_pAllocator);
    edit_view_parts::DropFrameBase(*this, m_pcBase);
    CView::Destroy();
    // Cleared last, since the drops above still need the allocator.
    m_pAllocator = nullptr;
}

void CItemStillEditView::AddFocus()
{
    for (int32_t k = 0; k < kButtonNum; ++k) {
        const int32_t c = k % kColumns;
        const int32_t r = k / kColumns;
        constexpr int32_t rows = kButtonNum / kColumns;
        auto at = [this](int32_t column, int32_t row) {
            // Adding one full turn before the remainder keeps a step of -1 from going negative:
            // row -1 becomes 2 and column 5 becomes 0. From button 0, up leads to button 10 and
            // left to button 4.
            return m_apcButton[((row + rows) % rows) * kColumns + (column + kColumns) % kColumns];
        };
        if (m_apcButton[k] != nullptr) {
            // The wrapping moves up from the top row and down from the bottom row carry the wrap flag.
            AddPadInfo(m_apcButton[k], at(c, r - 1), at(c, r + 1), at(c - 1, r), at(c + 1, r), r == 0 ? 1 : 0,
                       r == rows - 1 ? 1 : 0, 0, 0, 0);
        }
    }
}

// Places are dealt in rising still number with no gaps, so a still's category depends on how many
// lower ones the cache holds, not on its number alone. With all 220 held, still 150 opens category
// 1; if still 10 were missing, 11 would take place 10 and 151 would open it. Without a cache the
// table stays empty.
void CItemStillEditView::MakeCandidate()
{
    quorframebuffer* cache = GetQuorFrameBuffer();
    m_Grid.Clear();
    m_Grid.MarkFilled(0);
    int32_t place = 0;
    for (int32_t still = 0; still < kStillNum && place < kCategoryNum * kPlaceNum; ++still) {
        if (cache != nullptr && cache->IsValidItemStillID(still) != 0) {
            m_Grid.Put(place / kPlaceNum, place % kPlaceNum, still);
            ++place;
        }
    }
    m_Grid.UpdatePageFlags();
}

void CItemStillEditView::UpdateGroup() { m_Grid.UpdatePageFlags(); }

void CItemStillEditView::UpdateUIInfo() { m_Grid.Find(m_nCurrent); }

void CItemStillEditView::RefreshData()
{
    // The order matters: the search uses the current number, and the drawing uses both that number
    // and the page found. A picture that was merely focused is forgotten here.
    m_nCurrent = nStored();
    UpdateUIInfo();
    UpdateUI();
}

bool CItemStillEditView::isHeld(int32_t k) const
{
    const CQuorButton* button = pcGetButton(k);
    return button != nullptr && button->isPush();
}

void CItemStillEditView::UpdateUI()
{
    using namespace item_still_edit_view;
    if (m_pcItem == nullptr) {
        return;
    }
    // A current picture outside the stills is no index into them: the preview keeps what it showed.
    CQuorSurface* preview = m_pcPreview != nullptr ? m_pcPreview->pGetOwnSurface() : nullptr;
    quorframebuffer* cache = GetQuorFrameBuffer();
    if (preview != nullptr && cache != nullptr && isStill(m_nCurrent)) {
        CQuorSurface* image = nullptr;
        int texture = 0;
        tagRECT rect{0, 0, 0, 0};
        cache->create(m_nCurrent, static_cast<enDiffSize>(kStillPreviewSize), image, texture, rect);
        // Cleared before the image is tested, so a still for which the cache gives no surface
        // shows a blank preview, not the previous picture.
        preview->DrawFillClear(0);
        if (image != nullptr) {
            // The cache reports edges while a region wants a size, hence the subtractions.
            const CREGION from(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
            LayoutHelper::DrawSurface(preview, image, from, CREGION(0, 0, kPreview.width, kPreview.height), 255,
                                      static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0));
        }
        LayoutHelper::AddCursorAndAlphaTest(preview, CREGION(0, 0, kPreview.width, kPreview.height), m_pAllocator, 0, 1);
        preview->SetFlag(CQuorSurface::kFlagUpdate);
    }
    // The held mark follows the item's stored picture, not the current one, so it stays put while
    // the focus moves over other thumbnails.
    const int32_t stored = nStored();
    for (int32_t k = 0; k < kButtonNum; ++k) {
        CQuorButton* button = m_apcButton[k];
        if (button == nullptr) {
            continue;
        }
        const int32_t still = m_Grid.nOnPage(k);
        // The picture sits 3 pixels in from each side, 114 by 114 within the 120 by 120 button.
        // The same state surfaces are passed again for each page.
        LayoutHelper::CreateItemButtonSurface(
            still, CREGION(0, 0, kButtonSize.x, kButtonSize.y),
            CREGION(kInset, kInset, kButtonSize.x - 2 * kInset, kButtonSize.y - 2 * kInset), m_apcState[k], m_pAllocator);
        button->SetImageSurface(m_apcState[k], nullptr);
        // The test against 0 keeps a place without a candidate from being marked when the stored
        // number is negative too.
        const bool held = still >= 0 && still == stored;
        button->SetHeld(held);
        button->DrawButton(held ? 1 : 0);
    }
    std::snprintf(m_aszGuide[0], sizeof(m_aszGuide[0]), "%s %s", kCategoryKeys, str::strGetItemStillCategory(m_Grid.nCategory()));
    // Pages count from 0 inside and from 1 on screen, so page 2 reads as 3.
    std::snprintf(m_aszGuide[1], sizeof(m_aszGuide[1]), "%s %d/%d", kPageKeys, static_cast<int>(m_Grid.nPage() + 1),
                  static_cast<int>(GetCurrentGroupNum()));
    for (int32_t i = 0; i < kGuideNum; ++i) {
        if (m_apcGuide[i] != nullptr) {
            m_apcGuide[i]->SetText(m_aszGuide[i], 0, nullptr, 0, 0);
        }
    }
}

// Looks only at the page now shown, so RefreshData has to run first for the item's picture to be
// found on another page. The result is null if the first button could not be made.
CView* CItemStillEditView::pGetDefaultFocusView() const
{
    if (m_pcItem != nullptr) {
        for (int32_t k = 0; k < kButtonNum; ++k) {
            if (m_Grid.nOnPage(k) == nStored() && m_apcButton[k] != nullptr) {
                return m_apcButton[k];
            }
        }
    }
    return m_apcButton[0];
}

void CItemStillEditView::SetData()
{
    if (m_pcItem == nullptr) {
        return;
    }
    // The lower bound is written back to the current number, while the upper bound touches just
    // the stored value: -1 becomes 0 in both, but 250 would store 219 and stay 250 here.
    m_nCurrent = FuncMax(m_nCurrent, 0);
    m_pcItem->SetStill(FuncMinMax(0, m_nCurrent, kStillNum - 1));
}

void CItemStillEditView::Choose()
{
    // A negative current number leaves the item unchanged and the chooser open. Otherwise the done
    // flag is set after the store, so a host that sees it finds the item already written.
    if (m_nCurrent >= 0) {
        SetData();
        m_nDone = 1;
    }
}

void CItemStillEditView::EventHandle(SEventRecord& record)
{
    // The subtraction is unsigned, so an id below the view's own wraps to a huge offset and fails
    // the range test like any other foreign id.
    const uint32_t offset = record.uiId - uiGetId();
    if (offset < kButtonIdOffset || offset >= kButtonIdOffset + kButtonNum) {
        return;
    }
    const int32_t k = static_cast<int32_t>(offset - kButtonIdOffset);
    if (record.nType == SEventRecord::kTypeFocus) {
        m_nCurrent = m_Grid.nOnPage(k);
        UpdateUI();
    } else if (record.nType == SEventRecord::kTypeKillFocus) {
        // Falls back to the stored picture without a redraw, so the preview keeps its last image
        // until the next UpdateUI.
        m_nCurrent = nStored();
    } else if (record.nType == SEventRecord::kTypePush) {
        // Stores the current number rather than looking up slot k, so it relies on the focus event
        // having set that number.
        Choose();
    }
}

int32_t CItemStillEditView::on_rr_up(EVENT_DATA* /*event*/)
{
    Choose();
    return 0;
}

int32_t CItemStillEditView::on_ru_up(EVENT_DATA* /*event*/)
{
    if (m_nCurrent < 0) {
        edit_view_parts::PlaySe(5);
        return 0;
    }
    edit_view_parts::PlaySe(1);
    Choose();
    return 0;
}

void CItemStillEditView::SetVisible(int32_t visible)
{
    newgame_parts::Show(m_pcPreview, visible);
    edit_view_parts::ShowAll(m_apcGuide, visible);
    for (CQuorButton* button : m_apcButton) {
        if (button != nullptr) {
            // The thumbnails are switched through their enabled state, unlike the preview and
            // guides, which are shown or hidden.
            button->SetEnable(visible);
        }
    }
    CView::SetVisible(visible);
}

bool CItemStillEditView::bAddToManager()
{
    // The key guides are absent here because Create has already added them.
    if (m_pcPreview != nullptr) {
        m_pcPreview->bAddToManager();
    }
    edit_view_parts::AddChildViews(*this, m_apcButton);
    return CView::bAddToManager();
}

// ======== the stand-alone dialog ========

void CItemStillEditDlg::Open()
{
    // The view must exist before UpdateUI fills it, and the default focus is asked for after that,
    // because the answer depends on the page UpdateUI has turned to.
    CreateBase();
    CreateButton();
    CreateView(kViewIdOffset, kViewWidth, kViewHeight);
    CStartupBaseDialog::Open();
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 16);
    UpdateUI();
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
    if (m_pcView != nullptr && m_pcView->pGetDefaultFocusView() != nullptr) {
        g_WindowSystem.SetFocusView(m_pcView->pGetDefaultFocusView(), 0);
    }
    UpdateFocus(1);
}

void CItemStillEditDlg::UpdateUI()
{
    if (m_pcView != nullptr) {
        m_pcView->RefreshData();
    }
}

void CItemStillEditDlg::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypeDeactivate) {
        return;
    }
    // The done flag, not the push itself, closes the dialog, so a push that chose nothing goes on
    // to the base handler.
    if (record.nType == SEventRecord::kTypePush && m_pcView != nullptr && m_pcView->isDone()) {
        EnterDecideButton();
        return;
    }
    CStartupBaseDialog::EventHandle(record);
}

int32_t CItemStillEditDlg::on_ru_up(EVENT_DATA* event)
{
    // Returns 1 once the picture is decided; until then the key keeps its ordinary meaning in the
    // base dialog.
    if (m_pcView != nullptr && m_pcView->isDone()) {
        EnterDecideButton();
        return 1;
    }
    return CStartupBaseDialog::on_ru_up(event);
}

bool CItemStillEditDlg::bRemoveFromManager()
{
    DeleteButton();
    return TPictureChooserDlg::bRemoveFromManager();
}
