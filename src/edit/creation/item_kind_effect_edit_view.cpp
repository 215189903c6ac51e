// The kind-and-effect page: its frame, captions, radio groups, sliders with number boxes and buttons;
// the effect classes, the working values read from and written to the edited item, and the rules
// that reset the effect value when the effect changes class.
#include "edit/creation/item_kind_effect_edit_view.h"

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/item_edit_view.h"
#include "gamedata/item.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/abacus_input.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/radio_button_view.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace item_effect {

// Edits an item's kind, effect, effect value and rank as working copies and writes them to the
// item's record when decide is pushed. Radio groups feed UpdateRadioButton. Sliders and number
// boxes are kept equal by two methods: SetSliderValue goes from member to slider, UpdateSlider
// from slider to member and box. A change of effect class goes through UpdateItemEffect, which
// sets the value to its maximum and switches its controls. Radio buttons are numbered by choice,
// not by effect, so the lookup here turns an effect into its choice, or -1 when the table lacks
// it.
int32_t nChoiceOf(int32_t effect)
{
    for (int32_t i = 0; i < kChoiceNum; ++i) {
        if (kChoiceEffect[i] == effect) {
            return i;
        }
    }
    return -1;
}

}  // namespace item_effect

namespace item_kind_effect_edit_view {

using P = CItemKindEffectEditView;
using SI = SItemSaveData;
using SLayout = CParamView2::SLayoutParam;

constexpr int32_t kFrameGroup = 69;
constexpr int32_t kFrameFirst = 676;
constexpr int32_t kFrameLast = 684;
constexpr int32_t kNumberGroup = 47;
constexpr int32_t kPlateGroup = 68;
constexpr int32_t kPlateFirst = 667;
constexpr int32_t kPlateLast = 675;
constexpr int32_t kButtonPart = 303;
constexpr int32_t kCancelSe = 3;
// "能力", "種類", "効果", "価値"; "決定", "戻る"
constexpr const char* kCaptions[4] = {"\x94\x5c\x97\xcd", "\x8e\xed\x97\xde", "\x8c\xf8\x89\xca", "\x89\xbf\x92\x6c"};
constexpr const char* kButtonLabels[P::BUTTON_NUM] = {"\x8c\x88\x92\xe8", "\x96\xdf\x82\xe9"};
constexpr SLayout kCaptionLayout = {10, 80, 0, 0, 0, 0, 0};
constexpr SLayout kTitleLayout = {10, 880, TEXT_LOCATE_CENTER, 0, 0, 0, 0};
constexpr CREGION kCaptionPlaces[4] = {{0, 4, 900, 32}, {16, 48, 100, 32}, {16, 236, 100, 32}, {16, 384, 100, 32}};
constexpr CREGION kFrames[2] = {{120, 44, 764, 180}, {120, 232, 764, 84}};
constexpr CREGION kKindGroup{126, 50, 752, 168};
constexpr CREGION kEffectGroup{126, 238, 752, 72};
constexpr CREGION kSliders[P::SLIDER_NUM] = {{130, 330, 560, 36}, {130, 384, 560, 36}};
constexpr CREGION kNumbers[P::SLIDER_NUM] = {{706, 330, 120, 36}, {706, 384, 120, 36}};
constexpr CREGION kButtons[P::BUTTON_NUM] = {{580, 424, 140, 32}, {730, 424, 140, 32}};
constexpr int32_t kKindColumns = 5;
// Seven choices in four columns make two rows, which at 32 a row below a margin of 8 fill the
// group's height of 72 exactly. A ninth choice would need a taller group.
constexpr int32_t kEffectColumns = 4;

// The bounds of the value or, for the other slider, of the rank. Sliders and number popups both
// take their limits from this pair, so they accept the same range.
int32_t nLow(P::E_SLIDER s) { return s == P::SLIDER_VALUE ? item_effect::kValueMin : P::kRankMin; }
int32_t nHigh(P::E_SLIDER s) { return s == P::SLIDER_VALUE ? item_effect::kValueMax : P::kRankMax; }

}  // namespace item_kind_effect_edit_view

// The qualified call makes it plain that this class's Destroy runs, as virtual dispatch goes no
// further down in a destructor.
CItemKindEffectEditView::~CItemKindEffectEditView() { CItemKindEffectEditView::Destroy(); }

// Class 0, effects 0 to 3 and 6, has an adjustable value; class 1 is everything else. The unsigned
// cast puts negative effects there too: -1 becomes 4294967295, which is neither at most 3 nor
// equal to 6.
int32_t CItemKindEffectEditView::eGetEffectType(int32_t effect)
{
    const auto e = static_cast<uint32_t>(effect);
    return e <= 3 || e == 6 ? 0 : 1;
}

// Builds the children first and fills in the item's data last, because the closing
// UpdateItemEffect needs the value slider and its number box to exist.
void CItemKindEffectEditView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                     ovra::IMemoryAllocator* allocator)
{
    using namespace item_kind_effect_edit_view;
    // A non-null allocator also marks the view as created; Destroy relies on it.
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, m_pAllocator);
    m_pcBase = edit_view_parts::pcCreateFrameBase(*this, kFrameGroup, kFrameFirst, kFrameLast,
                                                  CREGION(0, 0, region.width, region.height), m_pAllocator);
    const uint32_t child = uiGetPriority() + 1;
    for (int32_t c = 0; c < 4; ++c) {
        m_apcCaption[c] = newgame_parts::pMakeRow(this, m_pAllocator, uiGetId() + 1 + static_cast<uint32_t>(c), child,
                                                  kCaptionPlaces[c], c == 0 ? kTitleLayout : kCaptionLayout, kCaptions[c]);
    }
    // Loaded ahead of the number boxes and held until Destroy, unlike the button parts, which are
    // released as soon as the buttons are made.
    LoadDialogParts(kNumberGroup, 1);
    m_nNumberGroupLoaded = 1;
    for (int32_t f = 0; f < 2; ++f) {
        m_apcFrame[f] = pane_parts::pcPlateSprite(m_pAllocator, this, kFrames[f], child, kPlateFirst, kPlateLast,
                                                  kPlateGroup);
    }
    for (int32_t s = 0; s < SLIDER_NUM; ++s) {
        m_apcSlider[s] = pNewWidgetObject<CSliderView>(m_pAllocator);
        if (m_apcSlider[s] != nullptr) {
            m_apcSlider[s]->Create(uiGetId() + kSliderIdOffset + static_cast<uint32_t>(s), child, kSliders[s], this,
                                   m_pAllocator);
            AddView(m_apcSlider[s]);
        }
    }
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t b = 0; b < BUTTON_NUM; ++b) {
        auto* button = pNewWidgetObject<CQuorStrNarButton>(m_pAllocator);
        if (button == nullptr) {
            // A button that could not be made leaves a null entry, which EventHandle tests before
            // it compares ids.
            continue;
        }
        button->Create(uiGetId() + (b == BUTTON_DECIDE ? kDecideId : kBackId), child, kButtons[b], this, m_pAllocator);
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(kButtonPart));
        button->SetString(kButtonLabels[b], nullptr, TEXT_LOCATE_CENTER);
        if (b == BUTTON_BACK) {
            button->SetPushSE(kCancelSe);
        }
        AddView(button);
        m_apcButton[b] = button;
    }
    LayoutHelper::LoadHanyouBtnParts(0);
    CREGION kind = kKindGroup;
    CREGION effect = kEffectGroup;
    m_pcKindGroup = pNewWidgetObject<CRadioButtonView>(m_pAllocator);
    if (m_pcKindGroup != nullptr) {
        m_pcKindGroup->Create(uiGetId() + kKindGroupId, child, kind, this, m_pAllocator);
        for (int32_t k = 0; k < kKindNum; ++k) {
            // Filled row by row: kind 7 lands in column 2 of row 1, at (10 + 2 * 148, 8 + 32) =
            // (306, 40).
            CNPOINT at(10 + (k % kKindColumns) * 148, 8 + (k / kKindColumns) * 32);
            // The button's number is the kind itself, so UpdateRadioButton can take the selection
            // over unchanged.
            m_pcKindGroup->AddBtn(at, str::strGetItemKind(static_cast<EItemKind>(k)), static_cast<uint32_t>(k));
        }
        AddView(m_pcKindGroup);
    }
    m_pcEffectGroup = pNewWidgetObject<CRadioButtonView>(m_pAllocator);
    if (m_pcEffectGroup != nullptr) {
        m_pcEffectGroup->Create(uiGetId() + kEffectGroupId, child, effect, this, m_pAllocator);
        for (int32_t i = 0; i < item_effect::kChoiceNum; ++i) {
            CNPOINT at(10 + (i % kEffectColumns) * 184, 8 + (i / kEffectColumns) * 32);
            // Here the number is the choice index, which has to go through kChoiceEffect to become
            // an effect.
            m_pcEffectGroup->AddBtn(at, item_effect::kChoiceLabel[i], static_cast<uint32_t>(i));
        }
        AddView(m_pcEffectGroup);
    }
    for (int32_t s = 0; s < SLIDER_NUM; ++s) {
        m_apcNumber[s] = pNewWidgetObject<CAbacusInput>(m_pAllocator);
        if (m_apcNumber[s] != nullptr) {
            m_apcNumber[s]->Create(uiGetId() + kNumberIdOffset + static_cast<uint32_t>(s), child, kNumbers[s], this,
                                   m_pAllocator);
            m_apcNumber[s]->SetVal(0);
            AddView(m_apcNumber[s]);
        }
    }
    if (const CItem* item = CItemEditView::pcGetItem()) {
        m_nKind = item->eGetKind();
        m_nRank = item->nGetRank();
        m_nValue = item->nGetEffectValue();
        m_nEffect = item->eGetEffectTitle();
        // A kind outside the table, such as -1 for none, selects no button.
        if (m_pcKindGroup != nullptr && m_nKind >= 0 && m_nKind < kKindNum) {
            m_pcKindGroup->SelectBtn(static_cast<uint32_t>(m_nKind));
        }
        SelectEffectButton();
    }
    // kNoPrevious gets past the same-class test, so this first call puts the value slider at its
    // maximum and sets the enabled state of its controls.
    UpdateItemEffect(item_effect::kNoPrevious);
}

// Does nothing on a view that was not created or is already destroyed, so the destructor may
// follow an explicit call. Children go before the frame base and the view itself.
void CItemKindEffectEditView::Destroy()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    newgame_parts::DropView(m_pcEffectGroup, m_pAllocator);
    newgame_parts::DropView(m_pcKindGroup, m_pAllocator);
    edit_view_parts::DropViews(m_apcButton, m_pAllocator);
    edit_view_parts::DropViews(m_apcSlider, m_pAllocator);
    edit_view_parts::DropSprites(m_apcFrame, m_pAllocator);
    for (CParamView2*& row : m_apcCaption) {
        newgame_parts::DropRow(row, m_pAllocator);
    }
    edit_view_parts::DropViews(m_apcNumber, m_pAllocator);
    // Released after the number boxes it was loaded for are gone.
    if (m_nNumberGroupLoaded != 0) {
        LoadDialogParts(item_kind_effect_edit_view::kNumberGroup, 0);
        m_nNumberGroupLoaded = 0;
    }
    edit_view_parts::DropFrameBase(*this, m_pcBase);
    CView::Destroy();
    // Cleared last, since each drop above needs it.
    m_pAllocator = nullptr;
}

// Marks the button of the current effect. An effect missing from the choice table falls back to
// the last button; m_nEffect is not assigned here, but UpdateRadioButton will adopt that button's
// effect when it next reads the group.
void CItemKindEffectEditView::SelectEffectButton()
{
    if (m_pcEffectGroup == nullptr) {
        return;
    }
    const int32_t choice = item_effect::nChoiceOf(m_nEffect);
    m_pcEffectGroup->SelectBtn(static_cast<uint32_t>(choice >= 0 ? choice : item_effect::kChoiceNum - 1));
}

// Enables the value slider and its number box for class 0 and disables them for class 1. The
// rank's controls do not depend on the effect.
void CItemKindEffectEditView::ApplyValueControls()
{
    const int32_t enabled = eGetEffectType(m_nEffect) == 0 ? 1 : 0;
    if (m_apcSlider[SLIDER_VALUE] != nullptr) {
        m_apcSlider[SLIDER_VALUE]->SetEnable(enabled);
    }
    if (m_apcNumber[SLIDER_VALUE] != nullptr) {
        m_apcNumber[SLIDER_VALUE]->SetPushable(enabled);
        m_apcNumber[SLIDER_VALUE]->SetEnable(enabled);
    }
}

// Expects m_nEffect to hold the new effect already and takes the old one as argument. From 2 to 6
// the value stays; from 3 to 4 it becomes the maximum and its controls are disabled; from 4 to 1
// it becomes the maximum and they are enabled.
void CItemKindEffectEditView::UpdateItemEffect(int32_t previous)
{
    if (eGetEffectType(previous) == eGetEffectType(m_nEffect) && previous != item_effect::kNoPrevious) {
        return;
    }
    if (m_apcSlider[SLIDER_VALUE] == nullptr) {
        return;
    }
    m_nValue = item_effect::kValueMax;
    m_apcSlider[SLIDER_VALUE]->SetValue(static_cast<uint32_t>(m_nValue), item_effect::kValueMin, item_effect::kValueMax);
    // Carries the slider's new value on to the member and the number box.
    UpdateSlider(SLIDER_VALUE);
    ApplyValueControls();
}

// The slider is the source here. After a member has been changed, SetSliderValue must run first,
// or this call would overwrite the new value with the slider's old one.
void CItemKindEffectEditView::UpdateSlider(E_SLIDER s)
{
    CSliderView* slider = pcGetSlider(s);
    CAbacusInput* number = s >= 0 && s < SLIDER_NUM ? m_apcNumber[s] : nullptr;
    // With either control missing the member keeps its value as well.
    if (slider == nullptr || number == nullptr) {
        return;
    }
    const int32_t value = static_cast<int32_t>(slider->dwGetValue());
    (s == SLIDER_VALUE ? m_nValue : m_nRank) = value;
    number->SetVal(static_cast<uint32_t>(value));
}

void CItemKindEffectEditView::SetSliderValue(E_SLIDER s)
{
    using namespace item_kind_effect_edit_view;
    CSliderView* slider = pcGetSlider(s);
    if (slider == nullptr) {
        return;
    }
    const int32_t value = s == SLIDER_VALUE ? m_nValue : m_nRank;
    // A negative value is raised to 0 first; cast directly, -1 would reach the slider as
    // 4294967295.
    slider->SetValue(static_cast<uint32_t>(FuncMax(value, 0)), static_cast<uint32_t>(nLow(s)),
                     static_cast<uint32_t>(nHigh(s)));
}

// Takes the selections over into m_nKind and m_nEffect. A group without a selection leaves its
// member as it was.
void CItemKindEffectEditView::UpdateRadioButton()
{
    if (m_pcKindGroup != nullptr && m_pcKindGroup->m_nSelected >= 0) {
        m_nKind = m_pcKindGroup->m_nSelected;
    }
    if (m_pcEffectGroup != nullptr && m_pcEffectGroup->m_nSelected >= 0 &&
        m_pcEffectGroup->m_nSelected < item_effect::kChoiceNum) {
        const int32_t previous = m_nEffect;
        m_nEffect = item_effect::kChoiceEffect[m_pcEffectGroup->m_nSelected];
        // The old effect is kept until here because the class comparison needs both; choosing the
        // same effect again leaves the value alone.
        if (m_nEffect != previous) {
            UpdateItemEffect(previous);
        }
    }
}

// The one place where the page writes to the item. The item is looked up at this moment, not
// remembered from Create, and without one nothing is written.
void CItemKindEffectEditView::SetData()
{
    CItem* item = CItemEditView::pcGetItem();
    if (item == nullptr) {
        return;
    }
    using SI = SItemSaveData;
    SI* record = item->pGetRecord();
    // Keeps -1 as the mark for none and clamps all else: -1 stays -1, while -5 becomes 0 and a
    // number above the field's maximum becomes that maximum.
    const auto keep = [](int32_t value, int32_t low, int32_t high) { return value == -1 ? -1 : FuncMinMax(low, value, high); };
    record->Set<SI::kEffectValue>(keep(m_nValue, 0, CItem::kEffectValueMax));
    record->Set<SI::kRank>(keep(m_nRank, 0, CItem::kRankMax));
    record->Set<SI::kKind>(keep(m_nKind, 0, CItem::kKindMax));
    record->Set<SI::kEffectTitle>(keep(m_nEffect, 0, CItem::kEffectTitleMax));
}

// Prepares the hidden page for its next showing. While it is visible it returns at once, so values
// being edited are not overwritten.
void CItemKindEffectEditView::RefreshData()
{
    if (isVisible()) {
        return;
    }
    const CItem* item = CItemEditView::pcGetItem();
    // Rank and value are read from the item again, or set to 0 without one; kind and effect keep
    // the page's working values, and the radio groups are set back to match them.
    m_nRank = item != nullptr ? item->nGetRank() : 0;
    m_nValue = item != nullptr ? item->nGetEffectValue() : 0;
    // Member to slider first, then slider to member and box; the reverse order would lose the
    // value just read.
    SetSliderValue(SLIDER_VALUE);
    UpdateSlider(SLIDER_VALUE);
    SetSliderValue(SLIDER_RANK);
    UpdateSlider(SLIDER_RANK);
    if (m_pcKindGroup != nullptr && m_nKind >= 0 && m_nKind < kKindNum) {
        m_pcKindGroup->SelectBtn(static_cast<uint32_t>(m_nKind));
    }
    SelectEffectButton();
    UpdateSlider(SLIDER_VALUE);
    UpdateSlider(SLIDER_RANK);
    // Runs last, so that the members agree with the buttons really selected, including the
    // fallback button for an effect outside the table.
    UpdateRadioButton();
}

void CItemKindEffectEditView::EventHandle(SEventRecord& record)
{
    using namespace item_kind_effect_edit_view;
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    // Children are told apart by their distance from the view's id. The subtraction is unsigned,
    // so a sender with a smaller id wraps to a very large offset instead of a negative one.
    const uint32_t offset = record.uiId - uiGetId();
    for (int32_t s = 0; s < SLIDER_NUM; ++s) {
        if (offset == kSliderIdOffset + static_cast<uint32_t>(s)) {
            UpdateSlider(static_cast<E_SLIDER>(s));
            return;
        }
    }
    if (offset == kKindGroupId || offset == kEffectGroupId) {
        UpdateRadioButton();
        return;
    }
    for (int32_t s = 0; s < SLIDER_NUM; ++s) {
        CAbacusInput* number = m_apcNumber[s];
        if (offset != kNumberIdOffset + static_cast<uint32_t>(s) || number == nullptr) {
            continue;
        }
        const auto which = static_cast<E_SLIDER>(s);
        const CNPOINT corner = number->ptGetAreaPosAbs();
        const CREGION area = number->rcGetArea();
        // The popup's place is worked out from the box's absolute position, as the box's own area
        // is not given in those coordinates.
        CNPOINT at = CAbacusPopup::ptGetSuitalePos(CREGION(corner.x, corner.y, area.width, area.height),
                                                   CNPOINT(CAbacusWin::kWidth, CAbacusWin::kHeight));
        uint32_t result = 0;
        const int32_t current = which == SLIDER_VALUE ? m_nValue : m_nRank;
        // The popup starts at the current number, raised to the lower limit, so a value of -1
        // opens as 1. When the call returns false, result is ignored and the value stays.
        if (CAbacusInput::bOpenAS(uiGetId() + 0x100000, uiGetPriority() + 0x1000, &at, result,
                                  static_cast<uint32_t>(FuncMax(current, nLow(which))), static_cast<uint32_t>(nLow(which)),
                                  static_cast<uint32_t>(nHigh(which)), m_pAllocator)) {
            (which == SLIDER_VALUE ? m_nValue : m_nRank) = static_cast<int32_t>(result);
            // The accepted number is already in the member; these two calls bring the slider and
            // then the box into line with it.
            SetSliderValue(which);
            UpdateSlider(which);
        }
        return;
    }
    if (m_apcButton[BUTTON_DECIDE] != nullptr && record.uiId == m_apcButton[BUTTON_DECIDE]->uiGetId()) {
        // The selections are read once more before writing, so the record gets what the groups
        // show at this moment.
        UpdateRadioButton();
        SetData();
        m_nClosed = 1;
    } else if (m_apcButton[BUTTON_BACK] != nullptr && record.uiId == m_apcButton[BUTTON_BACK]->uiGetId()) {
        // Back changes nothing in the item, as the edits so far exist only in the members. Either
        // button merely sets the flag; the view does not destroy itself while handling its own
        // event.
        m_nClosed = 1;
    }
}

// Captions, buttons and the rank's controls are enabled or disabled along with the visibility.
void CItemKindEffectEditView::SetVisible(int32_t visible)
{
    for (CParamView2* row : m_apcCaption) {
        if (row != nullptr) {
            row->SetEnable(visible);
        }
    }
    for (CQuorStrNarButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetEnable(visible);
        }
    }
    if (m_apcSlider[SLIDER_RANK] != nullptr) {
        m_apcSlider[SLIDER_RANK]->SetEnable(visible);
    }
    if (m_apcNumber[SLIDER_RANK] != nullptr) {
        m_apcNumber[SLIDER_RANK]->SetEnable(visible);
    }
    edit_view_parts::ShowAll(m_apcFrame, visible);
    // The value slider and its box are left out above because their state follows the effect's
    // class; enabling them with the rest would open them for an effect without a value.
    ApplyValueControls();
    CView::SetVisible(visible);
}

// Create has already added most of these children, so each view is checked first and not entered
// twice. The frames are sprites, not views, and go in by their own helper.
bool CItemKindEffectEditView::bAddToManager()
{
    for (CParamView2* row : m_apcCaption) {
        if (row != nullptr && !isChildView(*this, row)) {
            AddView(row);
        }
    }
    edit_view_parts::AddChildViews(*this, m_apcSlider);
    edit_view_parts::AddChildViews(*this, m_apcNumber);
    edit_view_parts::AddChildViews(*this, m_apcButton);
    for (CRadioButtonView* group : {m_pcKindGroup, m_pcEffectGroup}) {
        if (group != nullptr && !isChildView(*this, group)) {
            AddView(group);
        }
    }
    edit_view_parts::AddSpritesToManager(m_apcFrame);
    return CView::bAddToManager();
}
