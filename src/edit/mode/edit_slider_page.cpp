// The record editors' slider pages.
#include "edit/mode/edit_slider_page.h"

#include <cstdio>

#include "edit/creation/edit_view_parts.h"
#include "params/list_param.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_dialog.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_alloc.h"

namespace edit_slider_page {

using SLayout = CParamView2::SLayoutParam;

constexpr int32_t kFrameGroup = 69;
constexpr int32_t kFrameFirst = 676;
constexpr int32_t kFrameLast = 684;
constexpr int32_t kLineY = 56;
// Slider k's line starts at 56 + 48 * k, so slider 2 stands at y 152; its title, value row and
// focus frame use the same y.
constexpr int32_t kLinePitch = 48;
constexpr int32_t kSliderX = 200;
constexpr int32_t kSliderWidth = 400;
constexpr SLayout kTitleLayout = {10, 180, 0, 0, 0, 0, 0};
constexpr SLayout kValueLayout = {0, 0, 0, 10, 160, 2, 0};
// The information rows under the sliders: the title where the sliders' titles stand, the text under
// their values.
constexpr int32_t kInfoPitch = 36;
constexpr SLayout kInfoLayout = {10, 180, 0, 610, 160, 2, 0};

}  // namespace edit_slider_page

// The page is copied, so SetRange and SetHidden change only this dialog's copy. Titles are copied
// as pointers and must stay valid until CreateParts has set them. The count is capped because the
// later loops index arrays of kSliderMax entries by nSliders alone.
CEditSliderPageDlg::CEditSliderPageDlg(const SPage& page) : m_Page(page)
{
    if (m_Page.nSliders > kSliderMax) {
        m_Page.nSliders = kSliderMax;
    }
}

CEditSliderPageDlg::~CEditSliderPageDlg() { DeleteParts(); }

void CEditSliderPageDlg::InitializePage(ovra::IMemoryAllocator* allocator)
{
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(allocator);
    param.uiPriority = 0x50000;
    param.rgRequest = CREGION(0, 0, m_Page.nWidth, m_Page.nHeight);
    param.uiDialogId = 1024;
    Initialize(param);
    // Added with an or after Initialize, so that flags it has set are kept.
    m_dwButtonFlags |= kDecide | kCancel;
}

// Stores the page value only; a slider that already exists does not move until SetSlider is
// called. An index outside the page is ignored.
void CEditSliderPageDlg::SetValue(int32_t i, uint32_t value)
{
    if (i >= 0 && i < m_Page.nSliders) {
        m_adwValue[i] = value;
    }
}

// Must come before Open: CreateParts derives the slider's largest step from dwMax, while SetSlider
// merely passes on the new range.
void CEditSliderPageDlg::SetRange(int32_t i, uint32_t min, uint32_t max)
{
    if (i >= 0 && i < m_Page.nSliders) {
        m_Page.aSlider[i].dwMin = min;
        m_Page.aSlider[i].dwMax = max;
    }
}

// Has to be set before CreateParts runs, because that is where a hidden slider is left out.
void CEditSliderPageDlg::SetHidden(int32_t i, bool hidden)
{
    if (i >= 0 && i < m_Page.nSliders) {
        m_Page.aSlider[i].bHidden = hidden;
    }
}

void CEditSliderPageDlg::SetInfo(int32_t i, const char* text)
{
    if (i < 0 || i >= m_Page.nInfoRows || i >= kInfoMax) {
        return;
    }
    // The text is kept, up to 31 bytes, even when the row does not exist yet; CreateParts then
    // puts it into the new row.
    std::snprintf(m_aszInfo[i], sizeof(m_aszInfo[i]), "%s", text != nullptr ? text : "");
    if (m_apcInfo[i] != nullptr) {
        m_apcInfo[i]->set_right(m_aszInfo[i]);
    }
}

// Carries the page values to the sliders, the opposite way to EnterDecideButton. A slider moved
// but not yet decided therefore falls back to its page value.
void CEditSliderPageDlg::SetSlider(int32_t i)
{
    for (int32_t k = 0; k < m_Page.nSliders; ++k) {
        if ((i < 0 || i == k) && m_apcSlider[k] != nullptr) {
            const SSlider& s = m_Page.aSlider[k];
            m_apcSlider[k]->SetValue(m_bEnabled ? m_adwValue[k] : 0u, s.dwMin, s.dwMax);
        }
    }
}

// Runs at Open and after each slider push, so a page that overrides it can refresh its information
// rows as the sliders move.
void CEditSliderPageDlg::UpdateParam()
{
    for (int32_t k = 0; k < m_Page.nSliders; ++k) {
        // The live slider is read first because m_adwValue changes only on decide; the page value
        // stands in where no slider was made.
        const uint32_t v = !m_bEnabled ? 0u : m_apcSlider[k] != nullptr ? m_apcSlider[k]->dwGetValue() : m_adwValue[k];
        if (m_Page.aSlider[k].bHidden) {
            std::snprintf(m_aszValue[k], sizeof(m_aszValue[k]), "-");
        } else {
            std::snprintf(m_aszValue[k], sizeof(m_aszValue[k]), "%u", static_cast<unsigned>(v));
        }
        // Value rows follow the title rows: with three sliders, slider 1 has its value in row 4.
        if (CParamView2* row = m_apcRow[m_Page.nSliders + k]) {
            row->set_right(m_aszValue[k]);
        }
    }
}

void CEditSliderPageDlg::UpdateKeyGuide(int32_t i)
{
    // An index of -1, as nFocusedSlider gives without a focused slider, yields null here and
    // leaves the guides as they are.
    if (CSliderView* slider = pcGetSlider(i)) {
        CSliderDialog::SetSliderGuides(*slider, m_apcGuide[0], m_apcGuide[1], m_apcGuide[2]);
    }
}

int32_t CEditSliderPageDlg::nFocusedSlider() const
{
    const CView* focus = g_WindowSystem.pGetFocusView();
    for (int32_t k = 0; k < m_Page.nSliders; ++k) {
        // The null check matters: without it, no focus at all would match the null entry of a
        // slider that was not made.
        if (focus != nullptr && focus == m_apcSlider[k]) {
            return k;
        }
    }
    return -1;
}

// The order counts: CreateBase comes before CreateParts, which needs the dialog view, and the
// sliders and rows must exist before values are put into them. The two part groups loaded here are
// released in reverse order by Close.
void CEditSliderPageDlg::Open()
{
    CreateBase();
    LoadDialogParts(82, 1);
    LoadDialogParts(293, 1);
    CreateButton();
    CreateParts();
    CSimpleDialog::Open();
    // The sliders get their values first, since UpdateParam reads the value rows' numbers back
    // from them.
    SetSlider(-1);
    UpdateParam();
    // The pad runs in a ring over the sliders that were made.
    int32_t ring = 0;
    for (CSliderView*& slider : m_apcRing) {
        slider = nullptr;
    }
    // Unmade sliders leave no gap: with slider 1 of three hidden, the ring holds sliders 0 and 2,
    // and slider 2 has ring place 1.
    for (CSliderView* slider : m_apcSlider) {
        if (slider != nullptr) {
            m_apcRing[ring++] = slider;
        }
    }
    for (int32_t k = 0; k < m_Page.nSliders; ++k) {
        if (m_apcSlider[k] != nullptr) {
            int32_t at = 0;
            // The search needs no bound, as each slider that exists was entered in the ring just
            // above.
            while (m_apcRing[at] != m_apcSlider[k]) {
                ++at;
            }
            AddPadInfoLoopArray(m_apcSlider[k], at, reinterpret_cast<CView**>(m_apcRing), ring, 1);
            AddFocusList(m_apcSlider[k], &m_aFocus[k]);
        }
    }
    InitializeFocus(pcGetDialogView());
    // When no slider was made the ring is empty and no focus is set.
    if (m_apcRing[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcRing[0], 0);
        UpdateFocus(1);
    }
    UpdateKeyGuide(0);
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
}

void CEditSliderPageDlg::CreateParts()
{
    using namespace edit_slider_page;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    // The heading or first title row marks the parts as made, so a repeated call does not build
    // them twice.
    if (allocator == nullptr || view == nullptr || m_apcRow[0] != nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority;
    const CREGION& dialog = rcGetDialogRegion();
    m_pcFrame = pNewWidgetObject<CImageSprite>(allocator);
    if (m_pcFrame != nullptr &&
        m_pcFrame->bInitialize(CNPOINT(0, 0), priority + 1, CNPOINT(dialog.width, dialog.height), view, nullptr,
                               nullptr, nullptr, 0, 0, allocator, 1)) {
        // Both groups are needed only while the frame is composed into the sprite's own surface,
        // so they are released right after.
        LoadDialogParts(50, 1);
        LoadDialogParts(kFrameGroup, 1);
        CQuorSurface* surface = m_pcFrame->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(DialogPart(kFrameFirst), DialogPart(kFrameLast), surface,
                                       CREGION(0, 0, dialog.width, dialog.height), 1, allocator,
                                       static_cast<DRAW_TYPE>(2), 0);
        LoadDialogParts(kFrameGroup, 0);
        LoadDialogParts(50, 0);
    }
    const int32_t n = m_Page.nSliders;
    // With n sliders, rows 0 to n-1 are titles, n to 2n-1 values and 2n the heading; for three
    // sliders that is 0 to 2, 3 to 5 and 6. UpdateParam relies on this order.
    for (int32_t r = 0; r < 2 * n + 1; ++r) {
        CREGION region(20, 8, 300, 40);
        const bool value = r >= n && r < 2 * n;
        if (r < 2 * n) {
            // The remainder puts title and value on one line: for n = 3, rows 1 and 4 both get y
            // 104. With no sliders this branch is not reached, so there is no division by zero.
            const int32_t y = kLineY + kLinePitch * (r % n);
            region = value ? CREGION(kSliderX + kSliderWidth + 10, y, 170, 40) : CREGION(10, y, 190, 40);
        }
        m_apcRow[r] = newgame_parts::pMakeRow(view, allocator, view->uiGetId() + 1 + static_cast<uint32_t>(r),
                                              priority + 2, region, value ? kValueLayout : kTitleLayout, nullptr);
        if (m_apcRow[r] == nullptr) {
            continue;
        }
        // A literal title wins over the column's caption.
        if (r < n && m_Page.aSlider[r].pszTitle != nullptr) {
            m_apcRow[r]->set_left(m_Page.aSlider[r].pszTitle);
        } else if (r < n) {
            m_apcRow[r]->set_left(m_Page.aSlider[r].pcTitle);
        } else if (r == 2 * n) {
            m_apcRow[r]->set_left(m_Page.pszHeading);
        }
    }
    for (int32_t i = 0; i < m_Page.nInfoRows && i < kInfoMax; ++i) {
        // The information rows begin where the next slider line would: after three sliders at y
        // 200, then 236.
        const int32_t y = kLineY + kLinePitch * n + kInfoPitch * i;
        // The ids start 12 past the view's, beyond the 11 that the rows above can take, so they
        // never collide whatever the slider count.
        m_apcInfo[i] = newgame_parts::pMakeRow(view, allocator, view->uiGetId() + 2 + 2 * kSliderMax + static_cast<uint32_t>(i),
                                               priority + 2, CREGION(10, y, dialog.width - 20, kInfoPitch),
                                               kInfoLayout, nullptr);
        if (m_apcInfo[i] == nullptr) {
            continue;
        }
        if (m_Page.apszInfo[i] != nullptr) {
            m_apcInfo[i]->set_left(m_Page.apszInfo[i]);
        } else {
            m_apcInfo[i]->set_left(m_Page.apcInfo[i]);
        }
        m_apcInfo[i]->set_right(m_aszInfo[i]);
    }
    const CNPOINT corner = view->ptGetAreaPosAbs();
    for (int32_t k = 0; k < n; ++k) {
        // A hidden slider and a failed allocation both end as null and are skipped; the entry in
        // m_apcSlider then stays null, which the other methods check for.
        auto* slider = m_Page.aSlider[k].bHidden ? nullptr : pNewWidgetObject<CSliderView>(allocator);
        if (slider == nullptr) {
            continue;
        }
        const int32_t y = kLineY + kLinePitch * k;
        // EventHandle turns an event's id back into the slider index by the same offset, so both
        // must change together.
        slider->Create(view->uiGetId() + kSliderIdOffset + static_cast<uint32_t>(k), priority + 3,
                       CREGION(kSliderX, y + 2, kSliderWidth, CSliderView::kHeight), view, allocator);
        view->AddView(slider);
        slider->m_dwFlags |= CSliderView::kFlagStepKeys;
        slider->m_dwBaseValue = m_Page.aSlider[k].dwStep;
        slider->SetEnable(m_bEnabled ? 1 : 0);
        // Finds the largest power of ten not above the maximum, as the upper limit of the step:
        // 250 gives 100, 10 gives 10, and 9 or 0 gives 1.
        uint32_t top = 1;
        for (uint32_t h = m_Page.aSlider[k].dwMax; h >= 10; h /= 10) {
            top *= 10;
        }
        slider->SetBaseValueMinMax(1, top);
        m_apcSlider[k] = slider;
        // The focus frame is given in absolute coordinates, hence the view's corner, and spans the
        // whole line with title and value.
        m_aFocus[k] = LayoutHelper::SLayout{corner.x + 10, corner.y + y, dialog.width - 20, 40};
    }
    // Guides 36 high starting 44 above the bottom edge leave 8 pixels beneath them.
    const int32_t guideY = m_Page.nHeight - 44;
    const CREGION guides[3] = {{20, guideY, 120, 36}, {150, guideY, 120, 36}, {280, guideY, 260, 36}};
    edit_view_parts::MakeKeyGuides(*view, m_apcGuide, guides, 3, priority + 3, allocator);
}

// Called from both bRemoveFromManager and the destructor, the latter for a page destroyed without
// being removed. Without an allocator, as before InitializePage, it does nothing.
void CEditSliderPageDlg::DeleteParts()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (allocator == nullptr) {
        return;
    }
    edit_view_parts::DropSprites(m_apcGuide, allocator);
    edit_view_parts::DropViews(m_apcSlider, allocator);
    for (CParamView2*& row : m_apcRow) {
        newgame_parts::DropRow(row, allocator);
    }
    for (CParamView2*& row : m_apcInfo) {
        newgame_parts::DropRow(row, allocator);
    }
    newgame_parts::Drop(m_pcFrame, allocator);
}

void CEditSliderPageDlg::Close()
{
    // The focus and its list refer to the sliders, so they are let go before the dialog closes.
    ReleaseFocus();
    AllDeleteFocusList();
    CSimpleDialog::Close();
    LoadDialogParts(293, 0);
    LoadDialogParts(82, 0);
}

void CEditSliderPageDlg::EventHandle(SEventRecord& record)
{
    const CView* view = pcGetDialogView();
    const uint32_t first = view != nullptr ? view->uiGetId() + kSliderIdOffset : 0;
    // Without a view the test is false whatever the id, so the placeholder 0 in first is never
    // used as a real id.
    const bool slider = view != nullptr && record.uiId >= first && record.uiId < first + static_cast<uint32_t>(m_Page.nSliders);
    // Slider events end here and do not reach the simple dialog, which gets only the other pushes.
    // A push refreshes guides and values, a focus change just the guides.
    if (slider && record.nType == SEventRecord::kTypePush) {
        UpdateKeyGuide(static_cast<int32_t>(record.uiId - first));
        UpdateParam();
    } else if (slider && record.nType == SEventRecord::kTypeFocus) {
        UpdateKeyGuide(static_cast<int32_t>(record.uiId - first));
    } else if (record.nType == SEventRecord::kTypeRightUp) {
        edit_view_parts::PlaySe(3);
        EnterCancelButton();
    } else if (record.nType == SEventRecord::kTypePush) {
        // The decide and cancel buttons.
        CSimpleDialog::EventHandle(record);
    }
}

int32_t CEditSliderPageDlg::on_rr_up(EVENT_DATA* event)
{
    edit_view_parts::PlaySe(4);
    return CSimpleDialog::on_ru_up(event);
}

// Only redraws the guides for the focused slider; the slider itself was given the step keys
// through kFlagStepKeys.
int32_t CEditSliderPageDlg::on_l2_up(EVENT_DATA* /*event*/)
{
    UpdateKeyGuide(nFocusedSlider());
    return 0;
}

int32_t CEditSliderPageDlg::on_r2_up(EVENT_DATA* /*event*/)
{
    UpdateKeyGuide(nFocusedSlider());
    return 0;
}

// The one place where slider positions become page values, so a cancel leaves them as set. They
// are stored before the simple dialog's decide runs. On an enabled page a hidden slider keeps its
// value; a disabled page hands back 0 for all.
void CEditSliderPageDlg::EnterDecideButton()
{
    for (int32_t k = 0; k < m_Page.nSliders; ++k) {
        if (!m_bEnabled) {
            m_adwValue[k] = 0;
        } else if (m_apcSlider[k] != nullptr) {
            m_adwValue[k] = m_apcSlider[k]->dwGetValue();
        }
    }
    CSimpleDialog::EnterDecideButton();
}

bool CEditSliderPageDlg::bAddToManager()
{
    // The sliders join as children of the dialog view, while guides and frame are sprites and are
    // added on their own.
    if (CView* view = pcGetDialogView()) {
        edit_view_parts::AddChildViews(*view, m_apcSlider);
    }
    edit_view_parts::AddSpritesToManager(m_apcGuide);
    if (m_pcFrame != nullptr) {
        m_pcFrame->bAddToManager();
    }
    return CSimpleDialog::bAddToManager();
}

bool CEditSliderPageDlg::bRemoveFromManager()
{
    // The parts were made over the dialog view, so they are given back before the simple dialog's
    // own removal.
    DeleteParts();
    DeleteButton();
    return CSimpleDialog::bRemoveFromManager();
}
