// The birth and death year editor: the view with its two sliders and the age panel, and the group
// dialog that moves several made officers' years at once.
#include "edit/creation/birth_death_edit_view.h"

#include <cstdio>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/person_age_view.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "edit/creation/person_sheet_titles.h"
#include "gamedata/game_data.h"
#include "params/param_person.h"
#include "sound/sound_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_dialog.h"
#include "ui/dialogs/slider_view.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/dialog.h"

namespace birth_death_edit_view {

using S = SPersonSaveData;
using SItem = CParamView2::SLayoutParamBase;
using SLayout = CParamView2::SLayoutParam;

constexpr int32_t kFrameGroup = 69;
constexpr int32_t kFrameFirst = 676;
constexpr int32_t kFrameLast = 684;
constexpr uint32_t kRowPriority = 1;
constexpr uint32_t kSliderPriority = 2;
constexpr uint32_t kGuidePriority = 3;
constexpr int32_t kColumnBirth = person_sheet_titles::kBirthColumn;
constexpr int32_t kColumnDeath = person_sheet_titles::kDeathColumn;
constexpr uint32_t kMsgNote = 5275;
constexpr const char* kSpanTitle = person_sheet_titles::kSpanTitle;
constexpr const char* kYearsTitle = person_sheet_titles::kYearsTitle;

constexpr SLayout kCaption = {10, 140, 0, 0, 0, 0, 0};
constexpr SLayout kValue = {0, 0, 0, 10, 100, 2, 0};
// The death row holds title and value in one 724-wide row, so its value starts at 574: the 564
// where the other value rows begin plus their inset of 10.
constexpr SLayout kCaptionValue = {10, 140, 0, 574, 100, 2, 0};
constexpr SLayout kNote = {10, 500, 0, 0, 0, 0, 0};
// Rows: birth title, span title, death title and value, birth value, span value, heading, note.
constexpr SItem kRows[CBirthDeathEditView::kRowNum] = {
    {0, 73, 160, 44}, {0, 121, 160, 44}, {0, 169, 724, 44}, {564, 73, 160, 44},
    {564, 121, 160, 44}, {0, 16, 160, 44}, {160, 16, 564, 44},
};
constexpr const SLayout* kRowLayouts[CBirthDeathEditView::kRowNum] = {
    &kCaption, &kCaption, &kCaptionValue, &kValue, &kValue, &kCaption, &kNote,
};
// The sliders stand between the titles, which end at 160, and the values, which begin at 564: 170
// + 384 = 554 leaves a gap of 10 on both sides. A change to the row regions has to keep this fit.
constexpr int32_t kSliderX = 170;
constexpr int32_t kSliderWidth = 384;
// The focus rectangles share the top and pitch of the rows: 73 for the birth row and 73 + 48 = 121
// for the span row.
constexpr int32_t kFocusY = 73;
constexpr int32_t kFocusPitch = 48;
constexpr CREGION kGuides[CBirthDeathEditView::kGuideNum] = {
    {10, 224, 108, 36}, {134, 224, 108, 36}, {258, 224, 246, 36}};
constexpr CREGION kAgeArea{62, 272, 600, 132};

using edit_view_parts::PlaySe;
using edit_view_parts::pcDialogOf;
CPerson* pcCurrent() { return edit_view_parts::pcCurrentPerson(); }

int32_t nYear(int32_t year) { return FuncMinMax(CBirthDeathEditView::kYearMin, year, CBirthDeathEditView::kYearMax); }

// Writes an officer's three years.
void WriteYears(CPerson* p, int32_t birth, int32_t death)
{
    S* r = p->pGetRecord();
    r->Set<S::kBirthYear>(nYear(birth));
    // Each year is clamped by itself, so near the upper end the distances shrink: a birth in 345
    // would give an appearance in 359, which is stored as 353.
    r->Set<S::kDebutYear>(nYear(birth + CBirthDeathEditView::kDebutAge));
    r->Set<S::kDeathYear>(nYear(death));
}

}  // namespace birth_death_edit_view

// ======== the view ========

CBirthDeathEditView::~CBirthDeathEditView() { CBirthDeathEditView::Destroy(); }

int32_t CBirthDeathEditView::nStepPower(int32_t highest)
{
    int32_t p = 1;
    // A highest value below 10, zero and negative ones included, skips the loop and gives 1, so
    // the result can be used as a step or a divisor.
    for (int32_t h = highest; h >= 10; h /= 10) {
        p *= 10;
    }
    return p;
}

CPerson* CBirthDeathEditView::pcPerson() const { return birth_death_edit_view::pcCurrent(); }

// Stores the allocator and the form first, because the creation steps below read them. The sliders
// come before the key guides, since CreateKeyGuide takes its first texts from slider 0. Values are
// not loaded here; the host calls SetSliderValue or RefreshData afterwards.
void CBirthDeathEditView::Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                                 ovra::IMemoryAllocator* allocator, int32_t fixedLifeSpan)
{
    using namespace birth_death_edit_view;
    m_pAllocator = pWidgetAllocator(allocator);
    m_nFixed = fixedLifeSpan;
    // The group form shows no life span: this flag leaves out rows 1 and 4 in CreateParam and the
    // second slider in CreateSlider. Their pointers stay null, which the later methods test before
    // use.
    m_nSpanShown = fixedLifeSpan != 0 ? 0 : 1;
    CView::Create(id, priority, area, parent, m_pAllocator);
    m_pcBase = edit_view_parts::pcCreateFrameBase(*this, kFrameGroup, kFrameFirst, kFrameLast, area, m_pAllocator);
    CreateParam();
    CreateSlider();
    CreateKeyGuide();
    CreatePersonAge();
}

// Makes the rows from the two parallel tables, kRows for the place and kRowLayouts for the
// columns, both indexed by row number. The same numbers are fixed in UpdateSlider, which writes
// rows 2, 3 and 4, so reordering a table means changing both places.
void CBirthDeathEditView::CreateParam()
{
    using namespace birth_death_edit_view;
    for (int32_t r = 0; r < kRowNum; ++r) {
        if (m_nSpanShown == 0 && (r == 1 || r == 4)) {
            continue;
        }
        const CREGION region(kRows[r].x, kRows[r].y, kRows[r].w, kRows[r].h);
        m_apcRow[r] = newgame_parts::pMakeRow(this, m_pAllocator, uiGetId() + 1 + static_cast<uint32_t>(r),
                                              uiGetPriority() + kRowPriority, region, *kRowLayouts[r], nullptr);
    }
    if (m_apcRow[0] != nullptr) {
        m_apcRow[0]->set_left(SParamPerson::GetListParam(kColumnBirth));
    }
    if (m_apcRow[1] != nullptr) {
        m_apcRow[1]->set_left(kSpanTitle);
    }
    if (m_apcRow[2] != nullptr) {
        m_apcRow[2]->set_left(SParamPerson::GetListParam(kColumnDeath));
    }
    if (m_apcRow[5] != nullptr) {
        m_apcRow[5]->set_left(kYearsTitle);
    }
    if (m_apcRow[6] != nullptr) {
        m_apcRow[6]->set_left(CreateMessage(CMsgArgs(kMsgNote)));
    }
}

// Works in two passes: the first makes the sliders, the second links them for the pad and
// registers their focus rectangles. The linking call takes the whole slider array, so all of it
// has to be filled before the first link is made.
void CBirthDeathEditView::CreateSlider()
{
    using namespace birth_death_edit_view;
    const int32_t count = m_nSpanShown != 0 ? kSliderNum : 1;
    for (int32_t i = 0; i < count; ++i) {
        auto* slider = pNewWidgetObject<CSliderView>(m_pAllocator);
        if (slider == nullptr) {
            continue;
        }
        // The slider sits 4 below the top of its 44-high row, at 77 for the birth year and 125 for
        // the span.
        const CREGION region(kSliderX, kFocusY + 4 + kFocusPitch * i, kSliderWidth, CSliderView::kHeight);
        slider->Create(uiGetId() + kSliderIdOffset + static_cast<uint32_t>(i), uiGetPriority() + kSliderPriority,
                       region, this, m_pAllocator);
        AddView(slider);
        m_apcSlider[i] = slider;
        // The steps follow the highest value: the birth slider's up to 10, the span's up to its power.
        const int32_t p = nStepPower(i == 0 ? m_nBirthMax : kSpanMax);
        slider->m_dwFlags |= CSliderView::kFlagStepKeys;
        slider->SetBaseValueMinMax(1, static_cast<uint32_t>(i == 0 ? FuncMin(p, 10) : p));
        slider->m_dwBaseValue = static_cast<uint32_t>(p > 10 ? p / 10 : 1);
    }
    // A host that supplies its own values can also name the dialog that keeps the focus list;
    // otherwise it is the dialog of the parent view. Both settings are read here, so they have to
    // be made before Create.
    CDialog* dialog = (m_nExternal != 0 && m_pcFocusDialog != nullptr) ? m_pcFocusDialog : pcDialogOf(pcGetParentView());
    for (int32_t i = 0; i < count; ++i) {
        if (m_apcSlider[i] == nullptr) {
            continue;
        }
        AddPadInfoLoopArray(m_apcSlider[i], i, reinterpret_cast<CView**>(m_apcSlider), count, 1);
        const CREGION area = rcGetArea();
        // The view's own position is added here, unlike in the row and slider regions. The
        // rectangle is kept in a member because its address is passed to the dialog and a local
        // one would end with this call.
        m_aFocus[i] = LayoutHelper::SLayout{area.x, area.y + kFocusY + kFocusPitch * i, 724, 44};
        if (dialog != nullptr) {
            dialog->AddFocusList(m_apcSlider[i], &m_aFocus[i]);
        }
    }
}

void CBirthDeathEditView::CreateKeyGuide()
{
    using namespace birth_death_edit_view;
    edit_view_parts::MakeKeyGuides(*this, m_apcGuide, kGuides, kGuideNum, uiGetPriority() + kGuidePriority, m_pAllocator);
    // No focus event has arrived yet, so the guides start with the birth slider's texts.
    // UpdateGuides ignores a null slider.
    UpdateGuides(m_apcSlider[0]);
}

void CBirthDeathEditView::CreatePersonAge()
{
    using namespace birth_death_edit_view;
    m_pcAge = pNewWidgetObject<CPersonAgeView>(m_pAllocator);
    if (m_pcAge != nullptr) {
        m_pcAge->Create(uiGetId() + 1, uiGetPriority() + 2, kAgeArea, this, m_pAllocator);
        AddView(m_pcAge);
    }
}

// The allocator pointer doubles as the mark that the view was created: a view never created, or
// already destroyed, returns at once, so the destructor can follow an explicit Destroy. The
// pointer is cleared last because the drops before it still need the allocator.
void CBirthDeathEditView::Destroy()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    newgame_parts::DropView(m_pcAge, m_pAllocator);
    edit_view_parts::DropSprites(m_apcGuide, m_pAllocator);
    edit_view_parts::DropViews(m_apcSlider, m_pAllocator);
    for (CParamView2*& row : m_apcRow) {
        newgame_parts::DropRow(row, m_pAllocator);
    }
    edit_view_parts::DropFrameBase(*this, m_pcBase);
    CView::Destroy();
    m_pAllocator = nullptr;
}

// Pushes the view's values into the sliders whether the view is visible or not, and without
// reading the officer. A host that sets the values itself calls this after SetBirthYear and
// SetLifeSpan.
void CBirthDeathEditView::SetSliderValue()
{
    if (m_apcSlider[0] != nullptr) {
        m_apcSlider[0]->SetValue(static_cast<uint32_t>(m_nBirth), static_cast<uint32_t>(m_nBirthMin),
                                 static_cast<uint32_t>(m_nBirthMax));
    }
    if (m_apcSlider[1] != nullptr) {
        m_apcSlider[1]->SetValue(static_cast<uint32_t>(m_nSpan), kSpanMin, kSpanMax);
    }
    UpdateSlider();
}

// Reloads the view before it is shown. A visible view is left alone, so a choice in progress is
// not overwritten; a host that wants a reload has to hide the view first, as PostOpen does. The
// quit flag is not touched here and needs ClearQuit.
void CBirthDeathEditView::RefreshData()
{
    if (isVisible()) {
        return;
    }
    m_nDecided = 0;
    if (m_nExternal == 0) {
        if (const CPerson* p = pcPerson()) {
            m_nBirth = p->nGetBirthYear();
            // The span counts both end years: birth 200 and death 249 give 249 - 200 + 1 = 50, and
            // nGetDeathYear turns that back into 200 + 50 - 1 = 249.
            m_nSpan = p->nGetDeathYearBase() - m_nBirth + 1;
        } else {
            m_nBirth = kDefaultBirth;
            m_nSpan = kSpanMin;
        }
    }
    if (m_apcSlider[0] != nullptr) {
        m_apcSlider[0]->SetValue(static_cast<uint32_t>(m_nBirth), static_cast<uint32_t>(m_nBirthMin),
                                 static_cast<uint32_t>(m_nBirthMax));
    }
    if (m_apcSlider[1] != nullptr) {
        const uint32_t span = static_cast<uint32_t>(m_nSpan);
        if (m_nFixed != 0) {
            m_apcSlider[1]->SetValue(span, span, span);
        } else {
            m_apcSlider[1]->SetValue(span, kSpanMin, kSpanMax);
        }
    }
    UpdateSlider();
}

// The text is kept in the view's own buffer even when the row was not made, so pszGetRowText still
// returns it. Sixteen bytes hold any 32-bit number with its sign and terminator.
void CBirthDeathEditView::SetRowText(int32_t row, int32_t value)
{
    std::snprintf(m_aszRow[row], sizeof(m_aszRow[row]), "%d", static_cast<int>(value));
    if (m_apcRow[row] != nullptr) {
        m_apcRow[row]->set_right(m_aszRow[row]);
    }
}

// Reads the sliders back into the members, so the slider's value wins over whatever was set
// before. Without a span slider m_nSpan keeps its last value, which is how the group form still
// shows a death year. Called after each slider push and at the end of both loading methods.
void CBirthDeathEditView::UpdateSlider()
{
    if (m_apcSlider[0] != nullptr) {
        m_nBirth = static_cast<int32_t>(m_apcSlider[0]->dwGetValue());
    }
    SetRowText(3, m_nBirth);
    if (m_apcSlider[1] != nullptr) {
        m_nSpan = static_cast<int32_t>(m_apcSlider[1]->dwGetValue());
        SetRowText(4, m_nSpan);
    }
    // Written after both sliders are read, because the death year depends on both: birth 190 with
    // span 45 gives 190 + 45 - 1 = 234.
    SetRowText(2, nGetDeathYear());
    UpdatePersonAge();
    // The sliders share one set of guides, so the texts are renewed just for the slider that has
    // the focus.
    for (CSliderView* slider : m_apcSlider) {
        if (slider != nullptr && g_WindowSystem.pGetFocusView() == slider) {
            UpdateGuides(slider);
        }
    }
}

void CBirthDeathEditView::UpdatePersonAge()
{
    if (m_pcAge != nullptr) {
        m_pcAge->UpdateAge(m_nBirth, nGetDeathYear());
    }
}

void CBirthDeathEditView::UpdateGuides(const CSliderView* slider)
{
    if (slider != nullptr) {
        CSliderDialog::SetSliderGuides(*slider, m_apcGuide[0], m_apcGuide[1], m_apcGuide[2]);
    }
}

// Compares in terms of the death year rather than the span, as the officer's record holds years.
// Without a current officer there is nothing to differ from and the result is false.
bool CBirthDeathEditView::IsChanged() const
{
    const CPerson* p = pcPerson();
    return p != nullptr && (p->nGetBirthYear() != m_nBirth || p->nGetDeathYearBase() != nGetDeathYear());
}

void CBirthDeathEditView::SetData()
{
    if (CPerson* p = pcPerson()) {
        birth_death_edit_view::WriteYears(p, m_nBirth, nGetDeathYear());
    }
}

// Shared by the decide command and the pad's decide. Unchanged years skip the age check, so
// nothing is asked about them. With no current officer both the check and the write fall away and
// the result is true.
bool CBirthDeathEditView::bAccept()
{
    if (IsChanged() && !PERSON_EDIT_UTIL::bAgeDifferenceCheck(pcPerson(), m_nBirth, nGetDeathYear(), 0)) {
        return false;
    }
    // Also runs for unchanged years, so the appearance year is set to birth + 14 on each accepted
    // decide.
    SetData();
    return true;
}

void CBirthDeathEditView::EventHandle(SEventRecord& record)
{
    // The subtraction is unsigned: an id below the view's own wraps to a very large offset and
    // matches none of the cases.
    const uint32_t offset = record.uiId - uiGetId();
    if (record.nType == SEventRecord::kTypePush && (offset == kSliderIdOffset || offset == kSliderIdOffset + 1)) {
        UpdateSlider();
    } else if (record.nType == SEventRecord::kTypePush && offset == kDecideIdOffset && m_nFixed == 0) {
        if (bAccept()) {
            m_nDecided = 1;
        }
    } else if (record.nType == SEventRecord::kTypeFocus) {
        for (CSliderView* slider : m_apcSlider) {
            if (slider != nullptr && record.uiId == slider->uiGetId()) {
                UpdateGuides(slider);
            }
        }
    }
}

// With external values nothing is checked or written here: the host sees the flags and reads the
// years itself. Otherwise the years have to be accepted first, and a refusal leaves both flags as
// they were. The group form does nothing at this point, as its dialog handles the button.
int32_t CBirthDeathEditView::on_rr_up(EVENT_DATA* event)
{
    if (m_nExternal == 0) {
        if (m_nFixed != 0 || !bAccept()) {
            return 1;
        }
    }
    birth_death_edit_view::PlaySe(1);
    m_nDecided = 1;
    m_nQuit = 1;
    CView::OnMouseLeftUp(event);
    return 1;
}

// Sets the quit flag alone, so a host can tell a cancel from a decide by isQuit without isDecided,
// provided it cleared the decided flag beforehand.
int32_t CBirthDeathEditView::on_rd_up(EVENT_DATA* /*event*/)
{
    birth_death_edit_view::PlaySe(3);
    m_nQuit = 1;
    return 1;
}

// The guides are switched separately, before the base class handles the view itself; bAddToManager
// treats them the same way.
void CBirthDeathEditView::SetVisible(int32_t visible)
{
    edit_view_parts::ShowAll(m_apcGuide, visible);
    CView::SetVisible(visible);
}

bool CBirthDeathEditView::bAddToManager()
{
    edit_view_parts::AddSpritesToManager(m_apcGuide);
    return CView::bAddToManager();
}

// ======== the group dialog ========

CBirthDeathEditDlg::CBirthDeathEditDlg(CSelData* rows, uint32_t count) : m_pRows(rows), m_uiCount(count)
{
    m_dwFrameFlags &= ~(kFlagDecide | kFlagCancel);
    m_eDecideKind = static_cast<E_DECIDEBTN>(-1);
    m_eCancelKind = static_cast<E_CANCELBTN>(-1);
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
}

CBirthDeathEditDlg::~CBirthDeathEditDlg()
{
    DeleteContentView(m_pcView);
}

// The base comes first because the view is made as a child of the base view. PostOpen comes last:
// it needs the finished view and sets the range and values that Create leaves at their defaults.
void CBirthDeathEditDlg::Open()
{
    CreateBase();
    CreateButton();
    if (m_pcView == nullptr) {
        m_pcView = pNewWidgetObject<CBirthDeathEditView>(pGetAllocator());
        if (m_pcView != nullptr) {
            const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
            // Centred on the screen: at 1280 by 720 the 724 by 420 view starts at (278, 150).
            const CREGION area((screen.x - CBirthDeathEditView::kWidth) / 2, (screen.y - CBirthDeathEditView::kHeight) / 2,
                               CBirthDeathEditView::kWidth, CBirthDeathEditView::kHeight);
            // The final 1 selects the group form, with the birth slider as the sole control.
            m_pcView->Create(uiGetChildIdBase() + kViewIdOffset, uiGetPriority() + 1, area, pcGetBaseView(),
                             pGetAllocator(), 1);
        }
    }
    CStartupBaseDialog::Open();
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 16);
    SetVisibleBaseDecoBtm(0);
    if (m_pcView != nullptr && m_pcView->pcGetSlider(0) != nullptr) {
        g_WindowSystem.SetFocusView(m_pcView->pcGetSlider(0), 0);
    }
    UpdateFocus(1);
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
    PostOpen();
}

// Turns the group's limits into limits for the current officer's birth year, as one slider moves
// everybody by the same amount. Without a current officer or a view the defaults stay.
void CBirthDeathEditDlg::PostOpen()
{
    const CPerson* current = birth_death_edit_view::pcCurrent();
    if (current == nullptr || m_pcView == nullptr) {
        return;
    }
    // The two start values are swapped on purpose of the search: the lowest year starts at the
    // upper limit and the highest at the lower one, so members within 135..250 replace them. With
    // no usable row the range becomes the current year less 115 to plus 115.
    int32_t lo = CBirthDeathEditView::kDefaultBirthMax;
    int32_t hi = CBirthDeathEditView::kDefaultBirth;
    for (uint32_t i = 0; i < m_uiCount; ++i) {
        if (const auto* p = static_cast<const CPerson*>(m_pRows[i].pGetData())) {
            lo = FuncMin(lo, p->nGetBirthYear());
            hi = FuncMax(hi, p->nGetBirthYear());
        }
    }
    const int32_t b = current->nGetBirthYear();
    // Example: members born 150 to 200 and the current officer in 180 give 180 + 135 - 150 = 165
    // and 180 + 250 - 200 = 230. At 165 all move by -15 and the earliest reaches 135; at 230 they
    // move by +50 and the latest reaches 250.
    m_pcView->SetBirthYearMinMax(b + CBirthDeathEditView::kDefaultBirth - lo, b + CBirthDeathEditView::kDefaultBirthMax - hi);
    m_pcView->SetSliderValue();
    // RefreshData returns at once for a visible view, so the view is hidden around the call.
    // Without this the slider would not receive the current officer's birth year.
    m_pcView->SetVisible(0);
    m_pcView->RefreshData();
    m_pcView->SetVisible(1);
}

// True means that a tie would be broken and Decide has to ask again. The group is compared by
// officer number, and the search stops at the first broken tie.
bool CBirthDeathEditDlg::bRelationCheck() const
{
    auto inGroup = [this](int32_t n) {
        for (uint32_t i = 0; i < m_uiCount; ++i) {
            const auto* p = static_cast<const CPerson*>(m_pRows[i].pGetData());
            if (p != nullptr && p->eGetNumber() == n) {
                return true;
            }
        }
        return false;
    };
    // The range is tested before the lookup, so a number that stands for no officer never reaches
    // it and counts as no tie.
    auto exists = [](int32_t n) {
        return n >= 0 && n < CPerson::kPersonNum && pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))) != nullptr;
    };
    // This direction has to be searched from the children's side, since the ties are read from the
    // child: a child left behind is found by its own father or mother number.
    for (int32_t n = CPerson::kMakePersonFirst; n <= CPerson::kMakePersonLast; ++n) {
        const CPerson* o = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
        if (o != nullptr && !inGroup(n) && (inGroup(o->eGetFather()) || inGroup(o->eGetMother()))) {
            return true;
        }
    }
    for (uint32_t i = 0; i < m_uiCount; ++i) {
        const auto* p = static_cast<const CPerson*>(m_pRows[i].pGetData());
        if (p == nullptr) {
            continue;
        }
        for (const int32_t tie : {static_cast<int32_t>(p->eGetFather()), static_cast<int32_t>(p->eGetMother()),
                                  static_cast<int32_t>(p->eGetMatePerson(0))}) {
            if (exists(tie) && !inGroup(tie)) {
                return true;
            }
        }
        // One other row with the same number is enough. If two members both have 12, each finds
        // the other; a member who alone has 12 makes the result true. The test on k keeps a member
        // from matching himself.
        const int32_t sworn = p->nGetBrotherInLaw();
        if (exists(sworn)) {
            bool shared = false;
            for (uint32_t k = 0; k < m_uiCount && !shared; ++k) {
                const auto* q = static_cast<const CPerson*>(m_pRows[k].pGetData());
                shared = k != i && q != nullptr && q->nGetBrotherInLaw() == sworn;
            }
            if (!shared) {
                return true;
            }
        }
    }
    return false;
}

void CBirthDeathEditDlg::SetData()
{
    const CPerson* current = birth_death_edit_view::pcCurrent();
    if (current == nullptr || m_pcView == nullptr) {
        return;
    }
    // Taken once before the loop: the current officer may be one of the rows, and after his own
    // move the difference would come out as 0. With 180 on record and 190 on the slider, a member
    // of 200 to 249 moves to 210 to 259 and keeps his span.
    const int32_t delta = m_pcView->nGetBirthYear() - current->nGetBirthYear();
    for (uint32_t i = 0; i < m_uiCount; ++i) {
        if (auto* p = static_cast<CPerson*>(m_pRows[i].pGetData())) {
            birth_death_edit_view::WriteYears(p, p->nGetBirthYear() + delta, p->nGetDeathYearBase() + delta);
        }
    }
    // A second pass, so that the check for one member meets the others with their new years;
    // inside the first loop some would still have the old ones. The result is not used, and the
    // last argument is 1 where bAccept passes 0.
    for (uint32_t i = 0; i < m_uiCount; ++i) {
        if (auto* p = static_cast<CPerson*>(m_pRows[i].pGetData())) {
            PERSON_EDIT_UTIL::bAgeDifferenceCheck(p, p->nGetBirthYear(), p->nGetDeathYearBase(), 1);
        }
    }
}

// Nothing is written until the questions are answered: a no to either returns with the years
// unchanged and the dialog still open. The second question appears just when bRelationCheck finds
// a broken tie.
void CBirthDeathEditDlg::Decide()
{
    CMsgArgs question(kMsgMoveQuestion);
    question.SetSp(0, birth_death_edit_view::pcCurrent());
    if (!bYesNoNarration(CreateMessage(question), nullptr)) {
        return;
    }
    if (bRelationCheck() && !bYesNoNarration(CreateMessage(CMsgArgs(kMsgRelationQuestion)), nullptr)) {
        return;
    }
    SetData();
    EnterDecideButton();
}

int32_t CBirthDeathEditDlg::on_rr_up(EVENT_DATA* /*event*/)
{
    birth_death_edit_view::PlaySe(1);
    Decide();
    return 1;
}

void CBirthDeathEditDlg::EnterCancelButton() { CStartupBaseDialog::EnterCancelButton(); }

void CBirthDeathEditDlg::EventHandle(SEventRecord& record)
{
    // Deactivation ends here and is not passed on to the base class.
    if (record.nType == SEventRecord::kTypeDeactivate) {
        return;
    }
    if (record.nType == SEventRecord::kTypePush && record.uiId == uiGetChildIdBase() + kDecideIdOffset) {
        Decide();
        return;
    }
    if (record.nType == SEventRecord::kTypeRightUp ||
        (record.nType == SEventRecord::kTypePush && record.uiId == uiGetChildIdBase() + kCancelIdOffset)) {
        EnterCancelButton();
        return;
    }
    CStartupBaseDialog::EventHandle(record);
}

void CBirthDeathEditDlg::SetVisible(int32_t visible)
{
    CStartupBaseDialog::SetVisible(visible);
    // Repeated after the base call, as in Open, so that the bottom decoration stays hidden when
    // the dialog is shown again.
    SetVisibleBaseDecoBtm(0);
}

bool CBirthDeathEditDlg::bAddToManager()
{
    if (m_pcView != nullptr) {
        AddContentView(m_pcView);
    }
    return CStartupBaseDialog::bAddToManager();
}

bool CBirthDeathEditDlg::bRemoveFromManager()
{
    DeleteContentView(m_pcView);
    return CStartupBaseDialog::bRemoveFromManager();
}
