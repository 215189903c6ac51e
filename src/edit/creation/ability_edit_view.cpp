// The abilities page: four sliders over the current officer's base abilities, their values and total,
// the key guides of the focused slider with one input unit shared by all four, and the decide that
// writes the record.
#include "edit/creation/ability_edit_view.h"

#include <cstdio>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/person_sheet_titles.h"
#include "gamedata/person.h"
#include "params/param_person.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_dialog.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/dialog.h"

namespace ability_edit_view {

using S = SPersonSaveData;
using SLayout = CParamView2::SLayoutParam;

constexpr int32_t kFrameGroup = 69;
constexpr int32_t kFrameFirst = 676;
constexpr int32_t kFrameLast = 684;
// The three priorities are offsets added to the view's own priority.
constexpr uint32_t kRowPriority = 1;
constexpr uint32_t kSliderPriority = 2;
constexpr uint32_t kGuidePriority = 3;
constexpr int32_t kColumnFirst = person_sheet_titles::kAbilityColumn;
constexpr const char* kTotalTitle = person_sheet_titles::kSumTitle;
constexpr const char* kAbilityTitle = person_sheet_titles::kAbilityTitle;

constexpr SLayout kCaption = {10, 140, 0, 0, 0, 0, 0};
constexpr SLayout kValue = {0, 0, 0, 10, 100, 2, 0};
// Slider i's row starts at 73 + 48 * i, giving 73, 121, 169 and 217; the total follows at 265.
constexpr int32_t kFocusY = 73;
constexpr int32_t kFocusPitch = 48;
constexpr int32_t kSliderX = 170;
constexpr int32_t kSliderWidth = 384;
constexpr int32_t kValueX = 564;
constexpr CREGION kGuides[CAbilityEditView::kGuideNum] = {{10, 326, 108, 36}, {134, 326, 108, 36}, {258, 326, 246, 36}};

// Row r's region: the title rows at the left of their slider, the value rows at its right, the total
// below the sliders and the heading above them.
CREGION rcRow(int32_t r)
{
    // Rows come in pairs, caption then value, two for each slider. Row 5 belongs to slider 2 (5 /
    // 2), so y is 73 + 48 * 2 = 169, and being odd it goes to the right at x 564.
    if (r < 8) {
        const int32_t y = kFocusY + kFocusPitch * (r / 2);
        return (r % 2) == 0 ? CREGION(0, y, 160, 44) : CREGION(kValueX, y, 160, 44);
    }
    // The total spans x 404 to 724, ending at the same right edge as the value rows (564 + 160).
    return r == 8 ? CREGION(kValueX - 160, kFocusY + kFocusPitch * 4, 320, 44) : CREGION(0, 16, 160, 44);
}

// Entry i is the record field behind slider i, whose caption is list column kColumnFirst + i. The
// order here must therefore follow the order of those columns.
constexpr SRawField kAbility[CAbilityEditView::kSliderNum] = {S::kTousotsuBase, S::kBuryokuBase, S::kChiryokuBase,
                                                               S::kSeijiBase};

// The largest power of ten not above highest.
constexpr int32_t nStepTop(int32_t highest)
{
    // For 255 the loop sees 255 and 25, making p 10 and then 100, and stops at 2. Anything below
    // 10 gives 1. Dividing h instead of comparing p with highest means p never grows past highest,
    // so it cannot overflow.
    int32_t p = 1;
    for (int32_t h = highest; h >= 10; h /= 10) {
        p *= 10;
    }
    return p;
}

int32_t nClamp(int32_t v) { return FuncMinMax(CAbilityEditView::kValueMin, v, CAbilityEditView::kValueMax); }

}  // namespace ability_edit_view

// Destroy does nothing when it has already run, so an explicit Destroy before destruction is fine.
CAbilityEditView::~CAbilityEditView() { CAbilityEditView::Destroy(); }

// The order of the steps matters: the key guides are filled from a slider, so the sliders come
// first. If the frame base cannot be made the page stays without children, but m_pAllocator is set
// and Destroy still cleans up.
void CAbilityEditView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                              ovra::IMemoryAllocator* allocator)
{
    using namespace ability_edit_view;
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, m_pAllocator);
    m_pcBase = edit_view_parts::pcCreateFrameBase(*this, kFrameGroup, kFrameFirst, kFrameLast, region, m_pAllocator);
    if (m_pcBase == nullptr) {
        return;
    }
    CreateParam();
    CreateSlider();
    CreateKeyGuide();
}

// Builds ten rows with ids from the view's id + 1 to + 10: rows 0 to 7 are caption and value
// pairs, row 8 is the total and row 9 the heading. Values are filled in later by UpdateSlider.
void CAbilityEditView::CreateParam()
{
    using namespace ability_edit_view;
    for (int32_t r = 0; r < kRowNum; ++r) {
        const bool value = r < 8 && (r % 2) == 1;
        m_apcRow[r] = newgame_parts::pMakeRow(this, m_pAllocator, uiGetId() + 1 + static_cast<uint32_t>(r),
                                              uiGetPriority() + kRowPriority, rcRow(r), value ? kValue : kCaption,
                                              nullptr);
    }
    for (int32_t i = 0; i < kSliderNum; ++i) {
        if (m_apcRow[2 * i] != nullptr) {
            m_apcRow[2 * i]->set_left(SParamPerson::GetListParam(kColumnFirst + i));
        }
    }
    if (m_apcRow[8] != nullptr) {
        m_apcRow[8]->set_left(kTotalTitle);
    }
    if (m_apcRow[9] != nullptr) {
        m_apcRow[9]->set_left(kAbilityTitle);
    }
}

void CAbilityEditView::CreateSlider()
{
    using namespace ability_edit_view;
    // The input unit runs from 1 to the largest power of ten not above the highest value, and starts at
    // a tenth of that.
    const int32_t top = nStepTop(kValueMax);
    for (int32_t i = 0; i < kSliderNum; ++i) {
        auto* slider = pNewWidgetObject<CSliderView>(m_pAllocator);
        // A slider that cannot be allocated is left out and the page goes on with the others,
        // which is why the later loops test each entry.
        if (slider == nullptr) {
            continue;
        }
        const CREGION area(kSliderX, kFocusY + 4 + kFocusPitch * i, kSliderWidth, CSliderView::kHeight);
        slider->Create(uiGetId() + kSliderIdOffset + static_cast<uint32_t>(i), uiGetPriority() + kSliderPriority, area,
                       this, m_pAllocator);
        AddView(slider);
        slider->m_dwFlags |= CSliderView::kFlagStepKeys;
        slider->SetBaseValueMinMax(1, static_cast<uint32_t>(top));
        // A top of 100 starts the unit at 10. The test keeps a top of 1 from giving a unit of 0.
        slider->m_dwBaseValue = static_cast<uint32_t>(top > 10 ? top / 10 : 1);
        m_apcSlider[i] = slider;
    }
    CDialog* dialog = edit_view_parts::pcDialogOf(pcGetParentView());
    const CREGION area = rcGetArea();
    // A second loop, because the pad links are given the whole slider array and it has to be
    // filled first.
    for (int32_t i = 0; i < kSliderNum; ++i) {
        if (m_apcSlider[i] == nullptr) {
            continue;
        }
        AddPadInfoLoopArray(m_apcSlider[i], i, reinterpret_cast<CView**>(m_apcSlider), kSliderNum, 1);
        // The rectangle covers the whole row, from caption to the right edge of the value, and is
        // offset by the view's own area. It is kept in a member because the dialog is handed its
        // address.
        m_aFocus[i] = LayoutHelper::SLayout{area.x, area.y + kFocusY + kFocusPitch * i, 724, 44};
        if (dialog != nullptr) {
            dialog->AddFocusList(m_apcSlider[i], &m_aFocus[i]);
        }
    }
}

void CAbilityEditView::CreateKeyGuide()
{
    using namespace ability_edit_view;
    edit_view_parts::MakeKeyGuides(*this, m_apcGuide, kGuides, kGuideNum, uiGetPriority() + kGuidePriority, m_pAllocator);
    // Gives the guides their first content before any slider has focus. The sliders all start with
    // the same input unit, and a missing slider leaves the guides untouched.
    UpdateGuides(m_apcSlider[2]);
}

// Drops the children before the base view, and clears m_pAllocator last because the drops need it.
// The null allocator then marks the view as destroyed, so a second call returns at once.
void CAbilityEditView::Destroy()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    edit_view_parts::DropSprites(m_apcGuide, m_pAllocator);
    edit_view_parts::DropViews(m_apcSlider, m_pAllocator);
    for (CParamView2*& row : m_apcRow) {
        newgame_parts::DropRow(row, m_pAllocator);
    }
    edit_view_parts::DropFrameBase(*this, m_pcBase);
    CView::Destroy();
    m_pAllocator = nullptr;
}

// Loads the current officer's abilities, but only while the page is hidden, so a refresh cannot
// overwrite edits in progress. Call it before SetVisible shows the page. Without a current officer
// every ability starts at 1.
void CAbilityEditView::RefreshData()
{
    using namespace ability_edit_view;
    if (isVisible()) {
        return;
    }
    const CPerson* p = edit_view_parts::pcCurrentPerson();
    for (int32_t i = 0; i < kSliderNum; ++i) {
        m_anValue[i] = p != nullptr ? nGetRawField(p->pGetRecord()->aby, kAbility[i]) : 1;
        if (m_apcSlider[i] != nullptr) {
            // The slider gets the clamped value, and UpdateSlider reads it back into m_anValue, so
            // a record value out of range is shown and later written within range.
            m_apcSlider[i]->SetValue(static_cast<uint32_t>(nClamp(m_anValue[i])), kValueMin, kValueMax);
        }
    }
    UpdateSlider();
}

// Pushes m_anValue into the sliders, the opposite direction to UpdateSlider, which is then called
// to redraw the numbers and the total.
void CAbilityEditView::SetSliderValue()
{
    for (int32_t i = 0; i < kSliderNum; ++i) {
        if (m_apcSlider[i] != nullptr) {
            m_apcSlider[i]->SetValue(static_cast<uint32_t>(ability_edit_view::nClamp(m_anValue[i])), kValueMin,
                                     kValueMax);
        }
    }
    UpdateSlider();
}

// Each row has its own member buffer, so the pointer passed to set_right stays valid after this
// call and is not shared between rows.
void CAbilityEditView::SetRowValue(int32_t row, int32_t value)
{
    std::snprintf(m_aszRow[row], sizeof(m_aszRow[row]), "%d", static_cast<int>(value));
    if (m_apcRow[row] != nullptr) {
        m_apcRow[row]->set_right(m_aszRow[row]);
    }
}

// Reads the sliders back into m_anValue and refreshes the numbers. Slider 3 writes row 7 (2 * 3 +
// 1), and values of 70, 80, 60 and 50 put 260 in row 8. A missing slider still counts in the total
// with its stored value.
void CAbilityEditView::UpdateSlider()
{
    int32_t total = 0;
    for (int32_t i = 0; i < kSliderNum; ++i) {
        if (m_apcSlider[i] != nullptr) {
            m_anValue[i] = static_cast<int32_t>(m_apcSlider[i]->dwGetValue());
            SetRowValue(2 * i + 1, m_anValue[i]);
        }
        total += m_anValue[i];
    }
    SetRowValue(8, total);
    const CView* focus = g_WindowSystem.pGetFocusView();
    // Only the focused slider can have had its input unit changed by the user, so its unit is
    // copied to the others and stays the same when focus moves. With focus elsewhere nothing is
    // copied.
    for (const CSliderView* slider : m_apcSlider) {
        if (slider == nullptr || focus != slider) {
            continue;
        }
        UpdateGuides(slider);
        for (CSliderView* other : m_apcSlider) {
            if (other != nullptr) {
                other->m_dwBaseValue = slider->dwGetBaseValue();
            }
        }
    }
}

void CAbilityEditView::UpdateGuides(const CSliderView* slider)
{
    if (slider != nullptr) {
        CSliderDialog::SetSliderGuides(*slider, m_apcGuide[0], m_apcGuide[1], m_apcGuide[2]);
    }
}

// Writes m_anValue, not the sliders, so it stores what the last UpdateSlider read. Without a
// current officer it does nothing.
void CAbilityEditView::SetData()
{
    using namespace ability_edit_view;
    CPerson* p = edit_view_parts::pcCurrentPerson();
    if (p == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kSliderNum; ++i) {
        // Clamped again because a value whose slider is missing was never limited by one.
        SetRawField(p->pGetRecord()->aby, kAbility[i], nClamp(m_anValue[i]));
    }
}

void CAbilityEditView::EventHandle(SEventRecord& record)
{
    // The subtraction is unsigned, so an id below the view's own wraps to a huge offset and fails
    // the range test: 99 against 100 gives 0xFFFFFFFF.
    const uint32_t offset = record.uiId - uiGetId();
    if (record.nType == SEventRecord::kTypePush && offset >= kSliderIdOffset && offset < kSliderIdOffset + kSliderNum) {
        UpdateSlider();
    } else if (record.nType == SEventRecord::kTypePush && offset == kDecideIdOffset) {
        // This push only writes the record; unlike on_rr_up it does not set m_nDone.
        SetData();
    } else if (record.nType == SEventRecord::kTypeFocus) {
        for (const CSliderView* slider : m_apcSlider) {
            if (slider != nullptr && record.uiId == slider->uiGetId()) {
                UpdateGuides(slider);
            }
        }
    }
}

// Decides the page: the record is written before m_nDone is set, so whoever sees the flag finds
// the new values in place.
int32_t CAbilityEditView::on_rr_up(EVENT_DATA* /*event*/)
{
    SetData();
    edit_view_parts::PlaySe(1);
    m_nDone = 1;
    return 1;
}

int32_t CAbilityEditView::on_ru_up(EVENT_DATA* event) { return on_rr_up(event); }

// Leaves the page without SetData, so the record keeps its old values. The edited ones stay in
// m_anValue until RefreshData loads the record again.
int32_t CAbilityEditView::on_rd_up(EVENT_DATA* /*event*/)
{
    edit_view_parts::PlaySe(3);
    m_nDone = 1;
    return 1;
}

// Switches the rows and sliders with the page, so that hidden sliders do not stay enabled. The
// base call comes last.
void CAbilityEditView::SetVisible(int32_t visible)
{
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetEnable(visible);
        }
    }
    for (CSliderView* slider : m_apcSlider) {
        if (slider != nullptr) {
            slider->SetEnable(visible);
        }
    }
    edit_view_parts::ShowAll(m_apcGuide, visible);
    CView::SetVisible(visible);
}

// Adds the rows, sliders and guides before the view itself; the result is that of the base call
// alone.
bool CAbilityEditView::bAddToManager()
{
    edit_view_parts::AddChildViews(*this, m_apcRow);
    edit_view_parts::AddChildViews(*this, m_apcSlider);
    edit_view_parts::AddSpritesToManager(m_apcGuide);
    return CView::bAddToManager();
}
