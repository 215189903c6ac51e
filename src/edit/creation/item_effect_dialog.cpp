// The effect dialog: its frame, caption and range rows, the effect selector, the value slider with its
// key guides and texts, the rule that resets the value when the effect changes class, and the slider's
// value followed on every report.
#include "edit/creation/item_effect_dialog.h"

#include <cstdio>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/item_kind_effect_edit_view.h"
#include "gamedata/item.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/window_system.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace item_effect_dialog {

using D = CItemEffectDialog;

// Lets one effect be picked on a selector and its value be set on a slider, and keeps the two
// consistent. Open builds the widgets, takes the starting effect from the item and the starting
// value from m_dwValue, then registers the focus. Events pass through EventHandle, which copies
// the slider's value and calls UpdateAll; that reads the selector's cursor, resets the slider on a
// change of effect class and refreshes the guides and the number. The item is read here but not
// written: the result stays in m_nEffect and m_dwValue.
constexpr int32_t kEffectGuideGroup = 293;
constexpr int32_t kEffectFrameGroup = 69;
constexpr int32_t kEffectFrameFirst = 676;
constexpr int32_t kEffectFrameLast = 684;
constexpr int32_t kValuePlateGroup = 239;
constexpr int32_t kValuePlateFirst = 793;
constexpr int32_t kValuePlateLast = 795;
constexpr int32_t kEffectLineGroup = 50;
constexpr int32_t kEffectLineFirst = 577;
constexpr int32_t kEffectLineLast = 579;
constexpr CREGION kValuePlate{180, 176, 240, 36};
constexpr CREGION kEffectSeparator{20, 86, 860, 6};
constexpr CREGION kEffectSelector{0, 44, D::kWidth, 36};
// With seven choices the labels start at x 60 to 720 and the last one ends at 800, which leaves it
// clear of the right arrow at 870.
constexpr int32_t kEffectChoiceX = 60;
constexpr int32_t kEffectChoicePitch = 110;
constexpr CNPOINT kEffectChoiceSize{80, 20};
constexpr CREGION kEffectSliderArea{209, 138, 488, 36};
constexpr CREGION kEffectGuides[3] = {{60, 100, 108, 32}, {740, 100, 108, 32}, {440, 178, 246, 32}};
constexpr CREGION kEffectTexts[3] = {{200, 184, 100, 20}, {300, 184, 80, 20}, {720, 146, 80, 20}};
// The minimum ends at x 300 (200 + 100) aligned right and the maximum starts there aligned left,
// so the two read as one range with the dash between them. The third text lies on the plate of row
// 2, which also starts at x 720.
constexpr ETextLocate kEffectTextLocate[3] = {TEXT_LOCATE_RIGHT, TEXT_LOCATE_LEFT, TEXT_LOCATE_RIGHT};
constexpr int32_t kEffectRowFontSize = 20;
// The wave dash after the minimum.
constexpr char kEffectWaveDash[] = "\x81\x60";

}  // namespace item_effect_dialog

CItemEffectDialog::~CItemEffectDialog() { DeleteAll(); }

// The order matters: parts before the widgets, the effect and value before the first UpdateAll,
// and the focus last, when both controls exist.
void CItemEffectDialog::Open()
{
    using namespace item_effect_dialog;
    ovra::IMemoryAllocator* allocator = pAllocator();
    CreateBase();
    LoadDialogParts(kEffectGuideGroup, 1);
    // Remembered so that Close gives the group back once, even if it is called again.
    m_nGroupLoaded = 1;
    CreateButton();
    CView* view = pcGetDialogView();
    const uint32_t priority = rGetParam().uiPriority;
    // Without an allocator or a view no child is made, but the dialog still opens; the later code
    // tests the pointers for that reason.
    if (allocator != nullptr && view != nullptr) {
        m_apcFrame[0] = pane_parts::pcPlateSprite(allocator, view, CREGION(0, 0, kWidth, kHeight), priority + 1,
                                                  kEffectFrameFirst, kEffectFrameLast, kEffectFrameGroup);
        m_apcFrame[1] = pane_parts::pcPlateSprite(allocator, view, kValuePlate, priority + 1, kValuePlateFirst, kValuePlateLast,
                                                  kValuePlateGroup);
        m_pcSeparator = pane_parts::pcPlateSprite(allocator, view, kEffectSeparator, priority + 1, kEffectLineFirst, kEffectLineLast,
                                                  kEffectLineGroup);
        CreateParam();
        m_pcSlider = pNewWidgetObject<CSliderView>(allocator);
        if (m_pcSlider != nullptr) {
            m_pcSlider->Create(view->uiGetId() + kEffectSliderId, priority + 2, kEffectSliderArea, view, allocator);
            m_pcSlider->m_dwBaseValue = FuncMax(m_dwBaseValue, 1u);
            // The upper bound is raised to at least 1, so the range cannot end below its own
            // minimum when m_nBaseValueMax is 0 or negative.
            m_pcSlider->SetBaseValueMinMax(1, static_cast<uint32_t>(FuncMax(m_nBaseValueMax, 1)));
            m_pcSlider->m_dwFlags |= CSliderView::kFlagStepKeys;
        }
        for (int32_t i = 0; i < 3; ++i) {
            m_apcGuide[i] = pNewWidgetObject<CKeyGuideHelper>(allocator);
            if (m_apcGuide[i] != nullptr) {
                m_apcGuide[i]->bInitialize(CNPOINT(kEffectGuides[i].x, kEffectGuides[i].y), priority + 2,
                                           CNPOINT(kEffectGuides[i].width, kEffectGuides[i].height), view, allocator);
                m_apcGuide[i]->bAddToManager();
            }
        }
        // The range of the parameter block, written once: the slider itself runs 1..15.
        char minimum[24];
        char maximum[24];
        std::snprintf(minimum, sizeof(minimum), "%u%s", m_dwMin, kEffectWaveDash);
        std::snprintf(maximum, sizeof(maximum), "%u", m_dwMax);
        // The third text starts empty; UpdateAll writes the slider's current number into it.
        const char* const texts[3] = {minimum, maximum, nullptr};
        for (int32_t i = 0; i < 3; ++i) {
            m_apcText[i] = pane_parts::pcTextSprite(allocator, view, CNPOINT(kEffectTexts[i].x, kEffectTexts[i].y),
                                                    CNPOINT(kEffectTexts[i].width, kEffectTexts[i].height), priority + 2,
                                                    texts[i] != nullptr ? texts[i] : "", kEffectTextLocate[i], 0);
        }
        CREGION regions[item_effect::kChoiceNum];
        for (int32_t i = 0; i < item_effect::kChoiceNum; ++i) {
            regions[i] = CREGION(kEffectChoiceX + kEffectChoicePitch * i, 8, kEffectChoiceSize.x, kEffectChoiceSize.y);
        }
        SFontSelectData data;
        data.rgView = kEffectSelector;
        data.ptLeftArrow = CNPOINT(10, 8);
        data.ptRightArrow = CNPOINT(kWidth - 30, 8);
        data.nCount = item_effect::kChoiceNum;
        data.ppText = item_effect::kChoiceLabel;
        data.pRegion = regions;
        m_pcSelector = pNewWidgetObject<CFontSelectView>(allocator);
        const int32_t effect = m_pcItem != nullptr ? static_cast<int32_t>(m_pcItem->eGetEffectTitle()) : -1;
        // Without an item the effect is -1. An effect that is not in the choice table gives choice
        // -1, and the selector then starts at its first entry.
        const int32_t choice = item_effect::nChoiceOf(effect);
        if (m_pcSelector != nullptr) {
            m_pcSelector->Create(view->uiGetId() + kSelectorId, priority + 2, data, view, allocator, FuncMax(choice, 0));
            if (choice >= 0) {
                m_pcSelector->SetCursorPos(choice);
                m_pcSelector->Update(0);
            }
            // The effect at the cursor is the current one: a value of the same class stays.
            m_nEffect = item_effect::kChoiceEffect[FuncMinMax(0, m_pcSelector->m_nCurrent, item_effect::kChoiceNum - 1)];
        }
        if (m_pcSlider != nullptr) {
            // The incoming value is brought into the slider's range before use: 0 becomes 1 and 20
            // becomes 15.
            const uint32_t value = static_cast<uint32_t>(
                FuncMinMax(item_effect::kValueMin, static_cast<int32_t>(m_dwValue), item_effect::kValueMax));
            m_pcSlider->SetValue(value, item_effect::kValueMin, item_effect::kValueMax);
            // Read back from the slider, so that nGetValue agrees with what the slider holds even
            // if nobody moves it.
            m_dwValue = m_pcSlider->dwGetValue();
            m_pcSlider->SetEnable(CItemKindEffectEditView::eGetEffectType(m_nEffect) == 0 ? 1 : 0);
        }
    }
    // UpdateAll returns at once while this is 0, so it has to be set before the calls below.
    m_nInitialized = 1;
    CSimpleDialog::Open();
    UpdateAll();
    if (m_pcSelector != nullptr && m_pcSlider != nullptr) {
        // The two controls name each other as neighbours, so the pad moves back and forth between
        // selector and slider.
        AddPadInfo(m_pcSelector, m_pcSlider, m_pcSlider, nullptr, nullptr, 1, 1, 0, 0, 0);
        AddPadInfo(m_pcSlider, m_pcSelector, m_pcSelector, nullptr, nullptr, 1, 1, 0, 0, 0);
    }
    const CView* parts[2] = {m_pcSelector, m_pcSlider};
    for (int32_t i = 0; i < 2; ++i) {
        if (parts[i] != nullptr) {
            // Within the dialog's view, where the focus frame stands.
            const CREGION r = parts[i]->rcGetArea();
            // The layouts are kept in a member because the focus list is given their addresses,
            // which must outlive this call.
            m_aFocus[i] = LayoutHelper::SLayout{r.x, r.y, r.width, r.height};
            AddFocusList(const_cast<CView*>(parts[i]), &m_aFocus[i]);
        }
    }
    InitializeFocus(pcGetDialogView());
    if (m_pcSelector != nullptr) {
        g_WindowSystem.SetFocusView(m_pcSelector, 0);
    }
    UpdateFocus(1);
}

// Makes the caption row and two further rows, with ids 3 to 5 above the view's. They sit directly
// below kSelectorId (6) and kEffectSliderId (7), so a fourth row would collide with the selector.
void CItemEffectDialog::CreateParam()
{
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 2;
    const CParamView2::SLayoutParamBase regions[3] = {{0, 1, kWidth, 30}, {20, 100, 0, 0}, {720, 140, 110, 36}};
    const CParamView2::SLayoutParam layouts[3] = {
        {7, 880, TEXT_LOCATE_CENTER, 0, 0, 0, CParamView2::kStylePlate70},
        {0, 0, TEXT_LOCATE_LEFT, 0, 0, 0, 0},
        {0, 0, TEXT_LOCATE_LEFT, 0, 0, 0, CParamView2::kStylePlate68},
    };
    for (int32_t i = 0; i < 3; ++i) {
        m_apcRow[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[i] != nullptr) {
            m_apcRow[i]->Create(view->uiGetId() + 3 + static_cast<uint32_t>(i), priority, &regions[i], &layouts[i], view,
                                allocator, item_effect_dialog::kEffectRowFontSize);
        }
    }
    // Row 0 alone gets a text; the numbers on the dialog are separate sprites made in Open.
    if (m_apcRow[0] != nullptr) {
        m_apcRow[0]->set_left(m_pszCaption);
    }
}

void CItemEffectDialog::DeleteParam()
{
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
}

// Follows the selector by reading its cursor, not by looking at which event came in, so it can be
// called at any time and as often as wanted. With an unchanged cursor only the guides and the
// number are refreshed.
void CItemEffectDialog::UpdateAll()
{
    if (m_nInitialized == 0) {
        return;
    }
    if (m_pcSelector != nullptr) {
        const int32_t at = FuncMinMax(0, m_pcSelector->m_nCurrent, item_effect::kChoiceNum - 1);
        const int32_t previous = m_nEffect;
        // The current effect first: the slider's report of the new value comes back here.
        m_nEffect = item_effect::kChoiceEffect[at];
        // Effects 0 to 3 and 6 form one class, the rest the other. Going from 2 to 6 therefore
        // keeps a value of 9, while going from 2 to 4 sets it to 15 and disables the slider.
        if (previous == kNoEffect ||
            CItemKindEffectEditView::eGetEffectType(m_nEffect) != CItemKindEffectEditView::eGetEffectType(previous)) {
            if (m_pcSlider != nullptr) {
                m_pcSlider->SetValue(item_effect::kValueMax, item_effect::kValueMin, item_effect::kValueMax);
                m_pcSlider->SetEnable(CItemKindEffectEditView::eGetEffectType(m_nEffect) == 0 ? 1 : 0);
                // Copied here as well, so m_dwValue is right without waiting for the slider's own
                // report.
                m_dwValue = m_pcSlider->dwGetValue();
            }
        }
    }
    if (m_pcSlider != nullptr) {
        SetSliderGuides(*m_pcSlider, m_apcGuide[0], m_apcGuide[1], m_apcGuide[2]);
        char value[16];
        std::snprintf(value, sizeof(value), "%u", m_pcSlider->dwGetValue());
        pane_parts::SetSpriteText(m_apcText[2], value, TEXT_LOCATE_RIGHT, 0);
    }
}

// The slider's value is taken first because UpdateAll may replace it with the maximum; the base
// class comes last and so finds effect and value up to date.
void CItemEffectDialog::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush && m_pcSlider != nullptr && record.uiId == m_pcSlider->uiGetId()) {
        m_dwValue = m_pcSlider->dwGetValue();
    }
    UpdateAll();
    CSimpleDialog::EventHandle(record);
}

// Gives back the parts and the focus but leaves the widgets alone; those go in bRemoveFromManager
// or the destructor.
void CItemEffectDialog::Close()
{
    if (m_nGroupLoaded != 0) {
        LoadDialogParts(item_effect_dialog::kEffectGuideGroup, 0);
        m_nGroupLoaded = 0;
    }
    g_WindowSystem.SetFocusView(nullptr, 1);
    ReleaseFocus();
    CSimpleDialog::Close();
}

void CItemEffectDialog::SetVisible(int32_t visible)
{
    // Generic, because the arrays hold different widget types.
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcFrame, show);
    ForEachMade(m_apcRow, show);
    ForEachMade(m_apcGuide, show);
    ForEachMade(m_apcText, show);
    if (m_pcSeparator != nullptr) {
        m_pcSeparator->SetVisible(visible);
    }
    if (m_pcSlider != nullptr) {
        m_pcSlider->SetVisible(visible);
    }
    if (m_pcSelector != nullptr) {
        m_pcSelector->SetVisible(visible);
    }
    CSimpleDialog::SetVisible(visible);
}

bool CItemEffectDialog::bAddToManager()
{
    // Open may have run before this call, so the view is added only if it is not yet a child.
    if (CView* view = pcGetDialogView(); view != nullptr && !isChildView(*this, view)) {
        AddView(view);
    }
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcFrame, enter);
    ForEachMade(m_apcRow, enter);
    ForEachMade(m_apcGuide, enter);
    ForEachMade(m_apcText, enter);
    if (m_pcSeparator != nullptr) {
        m_pcSeparator->bAddToManager();
    }
    if (m_pcSlider != nullptr) {
        m_pcSlider->bAddToManager();
    }
    if (m_pcSelector != nullptr) {
        m_pcSelector->bAddToManager();
    }
    return CSimpleDialog::bAddToManager();
}

// Shared by the destructor and bRemoveFromManager. In the destructor the virtual DeleteParam
// resolves to this class's version, which is the one that knows m_apcRow.
void CItemEffectDialog::DeleteAll()
{
    ovra::IMemoryAllocator* allocator = pAllocator();
    for (CFontSprite*& text : m_apcText) {
        newgame_parts::Drop(text, allocator);
    }
    for (CKeyGuideHelper*& guide : m_apcGuide) {
        newgame_parts::Drop(guide, allocator);
    }
    DropDialogChild(m_pcSelector, allocator);
    DropDialogChild(m_pcSlider, allocator);
    DeleteParam();
    newgame_parts::Drop(m_pcSeparator, allocator);
    for (CImageSprite*& frame : m_apcFrame) {
        newgame_parts::Drop(frame, allocator);
    }
    // From here on UpdateAll does nothing, so a late event cannot work on dropped widgets.
    m_nInitialized = 0;
}

bool CItemEffectDialog::bRemoveFromManager()
{
    // Both steps come before the base class's removal, while the allocator from the dialog's
    // parameters is still at hand.
    DeleteAll();
    DeleteButton();
    return CSimpleDialog::bRemoveFromManager();
}
