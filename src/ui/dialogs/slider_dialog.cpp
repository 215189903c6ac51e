// The slider dialog: its frame and value plate, caption and plate rows, the slider, the three key
// guides and the range and value texts, built when it opens and released when it closes.
#include "ui/dialogs/slider_dialog.h"

#include <algorithm>
#include <cstdio>

#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace slider_dialog_cpp {

// Builds the number picker on the simple dialog's frame and keeps its texts in step with the
// slider. Open makes the pieces in order of need, because the guides and the value text read the
// slider, then gives the slider the focus. While it is shown, the slider reports to the dialog
// with push records; EventHandle copies the number into m_dwValue, and UpdateAll rewrites the
// guides and the value text. A piece that could not be made stays null, so later steps test for
// it. bRemoveFromManager and the destructor free the pieces through the same Delete methods.
constexpr int32_t kGuideGroup = 293;
struct SFrame {
    CREGION rgArea;
    int32_t nGroup;
    int32_t nFirst;
    int32_t nLast;
};
// The first frame covers the whole dialog. The second spans x 188 to 416 and surrounds the range
// texts, which span 212 to 392.
constexpr SFrame kFrames[2] = {
    {{0, 0, CSliderDialog::kWidth, CSliderDialog::kHeight}, 69, 676, 684},
    {{188, 40, 228, 36}, 239, 793, 795},
};
// The L1 guide starts at the slider's left edge (40) and the R1 guide ends at its right edge (456
// + 108 = 564), so moving the slider means moving these too.
constexpr CREGION kGuideAreas[CSliderDialog::GUIDE_NUM] = {{40, 40, 108, 36}, {456, 40, 108, 36}, {179, 112, 246, 36}};
struct SText {
    CREGION rgArea;
    ETextLocate eLocate;
};
// The minimum is right-aligned up to x 312 and the maximum left-aligned from 312, so the two read
// as one range whatever their digit counts. The value text (584 to 664) lies inside the plate row,
// which spans 564 to 674.
constexpr SText kTexts[CSliderDialog::TEXT_NUM] = {
    {{212, 48, 100, 20}, TEXT_LOCATE_RIGHT},
    {{312, 48, 80, 20}, TEXT_LOCATE_LEFT},
    {{584, 84, 80, 20}, TEXT_LOCATE_RIGHT},
};
// Ends at x 564, exactly where the plate row begins.
constexpr CREGION kSliderArea{40, 76, 524, 36};
constexpr int32_t kRowFontSize = 20;
// Key glyph 0x8760 and "input unit"; the key glyph 0x8763; the wave dash after the minimum.
constexpr char kStepWord[] = "\x87\x60\x93\xfc\x97\xcd\x92\x50\x88\xca";
constexpr char kR2Glyph[] = "\x87\x63";
constexpr char kWaveDash[] = "\x81\x60";

}  // namespace slider_dialog_cpp

CSliderDialog::~CSliderDialog()
{
    DeleteText();
    DeleteKeyGuide();
    DeleteSlider();
    // Named with its class because DeleteParam is virtual: a destructor runs this class's version
    // in either case, and the subclass part is already gone.
    CSliderDialog::DeleteParam();
    DeleteSprite();
}

// A maximum of 5000 divides to 500, 50 and 5, so k is 3, large becomes 1000 and small 100. A
// maximum below 10 never enters the loop and gives 1 for both, which keeps the small step from
// becoming 0.
void CSliderDialog::CalcSteps(int32_t maximum, int32_t& large, int32_t& small)
{
    int32_t k = 0;
    large = 1;
    for (int32_t m = maximum; m >= 10; m /= 10) {
        ++k;
        large *= 10;
    }
    small = k == 0 ? 1 : large / 10;
}

// A step of 100 gives four spaces, "100" and the glyph. The longest 32-bit number has ten digits,
// so with the two glyph bytes and the terminator the text fits in 32.
void CSliderDialog::FormatStep(char (&out)[32], uint32_t step)
{
    std::snprintf(out, sizeof(out), "%7u%s", step, slider_dialog_cpp::kR2Glyph);
}

// ======== open and close ========

void CSliderDialog::Open()
{
    // Must come first: the Create methods below take the dialog view as parent and return without
    // making anything when it is null.
    CreateBase();
    // This group stays loaded while the dialog is open, unlike the frame groups, which are needed
    // only while a surface is composed. The flag lets Close give it back once.
    LoadDialogParts(slider_dialog_cpp::kGuideGroup, 1);
    m_nGuideGroupLoaded = 1;
    CreateButton();
    CreateSprite();
    CreateParam();
    // Comes before the guides and texts, whose first contents are read from the slider.
    CreateSlider();
    CreateKeyGuide();
    CreateText();
    CSimpleDialog::Open();
    UpdateAll();
    // Without a slider there is nothing to focus, so the focus frame is not started either. The
    // list entry is added before InitializeFocus and SetFocusView, and UpdateFocus runs last, when
    // the slider is the focus view.
    if (m_pcSlider != nullptr) {
        AddFocusList(m_pcSlider, &m_SliderLayout);
        InitializeFocus(pcGetDialogView());
        g_WindowSystem.SetFocusView(m_pcSlider, 0);
        UpdateFocus(1);
    }
}

void CSliderDialog::Close()
{
    // The flag makes a second Close, or a Close without Open, leave the group's load count alone.
    // This override frees no widgets itself; that is left to bRemoveFromManager and the
    // destructor.
    if (m_nGuideGroupLoaded != 0) {
        LoadDialogParts(slider_dialog_cpp::kGuideGroup, 0);
        m_nGuideGroupLoaded = 0;
    }
    ReleaseFocus();
    CSimpleDialog::Close();
}

void CSliderDialog::CreateSprite()
{
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    // The frames take the level between the dialog's own priority and that of the rows, slider,
    // guides and texts, which use + 2.
    const uint32_t priority = rGetParam().uiPriority + 1;
    for (int32_t i = 0; i < 2; ++i) {
        const slider_dialog_cpp::SFrame& frame = slider_dialog_cpp::kFrames[i];
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
        m_apcFrame[i] = sprite;
        // A sprite that fails to initialize is left undrawn but stays in m_apcFrame, so
        // DeleteSprite still frees it.
        if (sprite == nullptr ||
            !sprite->bInitialize(CNPOINT(frame.rgArea.x, frame.rgArea.y), priority,
                                 CNPOINT(frame.rgArea.width, frame.rgArea.height), view, nullptr, nullptr, nullptr, 0,
                                 0, allocator, 1)) {
            continue;
        }
        sprite->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(16);
        CQuorSurface* surface = sprite->pGetOwnSurface();
        // The parts are needed only while they are composed into the sprite's own surface, so the
        // group is released right after.
        LoadDialogParts(frame.nGroup, 1);
        LayoutHelper::bCreateFromParts(DialogPart(frame.nFirst), DialogPart(frame.nLast), surface,
                                       CREGION(0, 0, frame.rgArea.width, frame.rgArea.height), 1, allocator,
                                       static_cast<DRAW_TYPE>(2), 0);
        LoadDialogParts(frame.nGroup, 0);
    }
}

void CSliderDialog::CreateParam()
{
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 2;
    const CParamView2::SLayoutParamBase regions[2] = {{0, 1, kWidth, 30}, {564, 76, 110, 36}};
    const CParamView2::SLayoutParam layouts[2] = {
        {7, 700, TEXT_LOCATE_CENTER, 0, 0, 0, CParamView2::kStylePlate70},
        {0, 0, TEXT_LOCATE_LEFT, 0, 0, 0, CParamView2::kStylePlate68},
    };
    // Each id is an offset from the dialog view's id. The slider takes the next offset, and
    // EventHandle tells its reports from others by that id, so the offsets must stay distinct.
    const uint32_t ids[2] = {kCaptionRowId, kPlateRowId};
    for (int32_t i = 0; i < 2; ++i) {
        m_apcRow[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[i] != nullptr) {
            m_apcRow[i]->Create(view->uiGetId() + ids[i], priority, &regions[i], &layouts[i], view, allocator,
                                slider_dialog_cpp::kRowFontSize);
        }
    }
    // Only the caption row gets text; the plate row stays empty because the value is drawn over it
    // by a separate text sprite.
    if (m_apcRow[0] != nullptr) {
        m_apcRow[0]->set_left(m_pszCaption);
    }
}

void CSliderDialog::CreateSlider()
{
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    m_pcSlider = pNewWidgetObject<CSliderView>(allocator);
    if (m_pcSlider == nullptr) {
        return;
    }
    m_pcSlider->Create(view->uiGetId() + kSliderId, rGetParam().uiPriority + 2, slider_dialog_cpp::kSliderArea, view,
                       allocator);
    // The starting step is written directly and is not checked against the limits set next; those
    // act when L2 or R2 changes the step.
    m_pcSlider->m_dwBaseValue = m_dwBaseValue;
    // The lower limit of 1 keeps L2 from dividing the step down to 0. A largest step below 1 is
    // raised to 1 before the cast, so a negative setting cannot turn into a huge unsigned one.
    m_pcSlider->SetBaseValueMinMax(1, static_cast<uint32_t>(std::max(m_nBaseValueMax, 1)));
    // Clamps the starting value into the range and sizes the bar, so it comes after Create has
    // made the sprites.
    m_pcSlider->SetValue(m_dwValue, m_dwMin, m_dwMax);
    // Added with OR to keep the flag that SetBaseValueMinMax has just set. Without this one the
    // slider ignores L2 and R2.
    m_pcSlider->m_dwFlags |= CSliderView::kFlagStepKeys;
}

void CSliderDialog::CreateKeyGuide()
{
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < GUIDE_NUM; ++i) {
        const CREGION& area = slider_dialog_cpp::kGuideAreas[i];
        m_apcGuide[i] = pNewWidgetObject<CKeyGuideHelper>(allocator);
        if (m_apcGuide[i] != nullptr) {
            m_apcGuide[i]->bInitialize(CNPOINT(area.x, area.y), rGetParam().uiPriority + 2,
                                       CNPOINT(area.width, area.height), view, allocator);
            // The guides enter the sprite manager here, while the frames, rows, slider and texts
            // wait for the dialog's bAddToManager.
            m_apcGuide[i]->bAddToManager();
        }
    }
    UpdateKeyGuide();
}

void CSliderDialog::UpdateKeyGuide()
{
    if (m_pcSlider != nullptr) {
        SetSliderGuides(*m_pcSlider, m_apcGuide[GUIDE_L1], m_apcGuide[GUIDE_R1], m_apcGuide[GUIDE_STEP]);
    }
}

// Static and fed only by its arguments, so another owner of a slider can fill its guides with the
// same words.
void CSliderDialog::SetSliderGuides(const CSliderView& slider, CKeyGuideHelper* l1, CKeyGuideHelper* r1,
                                    CKeyGuideHelper* step)
{
    if (l1 != nullptr) {
        l1->SetText(slider.strGetL1Guide(), 60, nullptr, 0, 8);
    }
    if (r1 != nullptr) {
        r1->SetText(slider.strGetR1Guide(), 60, nullptr, 0, 8);
    }
    if (step != nullptr) {
        char text[32];
        FormatStep(text, slider.dwGetBaseValue());
        step->SetText(slider_dialog_cpp::kStepWord, 100, text, 90, 8);
    }
}

void CSliderDialog::CreateText()
{
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    char minimum[24];
    char maximum[24];
    // Ten digits, the two-byte dash and the terminator need 13 bytes at most, well inside 24.
    std::snprintf(minimum, sizeof(minimum), "%u%s", m_dwMin, slider_dialog_cpp::kWaveDash);
    std::snprintf(maximum, sizeof(maximum), "%u", m_dwMax);
    // The null entry leaves the value text to UpdateText, which takes the number from the slider
    // after its clamp and not from m_dwValue.
    const char* const texts[TEXT_NUM] = {minimum, maximum, nullptr};
    for (int32_t i = 0; i < TEXT_NUM; ++i) {
        const slider_dialog_cpp::SText& t = slider_dialog_cpp::kTexts[i];
        m_apcText[i] = pNewWidgetObject<CFontSprite>(allocator);
        if (m_apcText[i] == nullptr ||
            !m_apcText[i]->bInitialize(CNPOINT(t.rgArea.x, t.rgArea.y), rGetParam().uiPriority + 2,
                                       CNPOINT(t.rgArea.width, t.rgArea.height), view, allocator)) {
            continue;
        }
        if (texts[i] != nullptr) {
            LayoutHelper::STextSpriteInfo info{nullptr, t.eLocate, static_cast<EFontColor>(0), 0};
            LayoutHelper::SetTextSpriteInfo(m_apcText[i], info, texts[i], FONT_TYPE_20);
        }
    }
    UpdateText();
}

void CSliderDialog::UpdateText()
{
    if (m_apcText[TEXT_VALUE] == nullptr || m_pcSlider == nullptr) {
        return;
    }
    LayoutHelper::STextSpriteInfo info{nullptr, slider_dialog_cpp::kTexts[TEXT_VALUE].eLocate,
                                       static_cast<EFontColor>(0), 0};
    LayoutHelper::SetTextSpriteInfo(m_apcText[TEXT_VALUE], info, static_cast<int32_t>(m_pcSlider->dwGetValue()),
                                    FONT_TYPE_20);
}

// Reads everything from the slider and stores nothing, so it can run after any event.
void CSliderDialog::UpdateAll()
{
    UpdateKeyGuide();
    UpdateText();
}

// ======== input ========

void CSliderDialog::EventHandle(SEventRecord& record)
{
    // The record carries no value, so the number is read back from the slider. Pushes from other
    // ids, such as the buttons, leave m_dwValue as it is.
    if (record.nType == SEventRecord::kTypePush && m_pcSlider != nullptr && record.uiId == m_pcSlider->uiGetId()) {
        m_dwValue = m_pcSlider->dwGetValue();
    }
    // Runs for every record, because L2 and R2 change the step and its guide while the value stays
    // the same. The field is set first, so the base handler already finds the new number.
    UpdateAll();
    CSimpleDialog::EventHandle(record);
}

int32_t CSliderDialog::on_rr_up(EVENT_DATA* /*event*/)
{
    // With the button missing or not pushable the key does nothing, not even the sound.
    if (pcGetDecide() != nullptr && pcGetDecide()->isPushable()) {
        PlayDialogSE(1);
        EnterDecideButton();
    }
    return 0;
}

// ======== showing and the sprite manager ========

void CSliderDialog::SetVisible(int32_t visible)
{
    // The pieces are members of this class, so each kind is passed the state here before the base
    // handles its own.
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcFrame, show);
    ForEachMade(m_apcRow, show);
    if (m_pcSlider != nullptr) {
        m_pcSlider->SetVisible(visible);
    }
    ForEachMade(m_apcGuide, show);
    ForEachMade(m_apcText, show);
    CSimpleDialog::SetVisible(visible);
}

bool CSliderDialog::bAddToManager()
{
    // The child test keeps the view from being added twice when this is called again.
    if (CView* view = pcGetDialogView(); view != nullptr && !isChildView(*this, view)) {
        AddView(view);
    }
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcFrame, enter);
    ForEachMade(m_apcRow, enter);
    if (m_pcSlider != nullptr) {
        m_pcSlider->bAddToManager();
    }
    ForEachMade(m_apcGuide, enter);
    ForEachMade(m_apcText, enter);
    return CSimpleDialog::bAddToManager();
}

// Destroys the pieces and does not merely detach them; bAddToManager makes none, so Open has to
// build them again.
bool CSliderDialog::bRemoveFromManager()
{
    DeleteText();
    DeleteKeyGuide();
    DeleteSlider();
    DeleteParam();
    DeleteSprite();
    DeleteButton();
    return CSimpleDialog::bRemoveFromManager();
}

void CSliderDialog::DeleteText()
{
    for (CFontSprite*& text : m_apcText) {
        if (text != nullptr) {
            text->Terminate();
        }
        DeleteWidgetObject(text, pAllocator());
    }
}

void CSliderDialog::DeleteKeyGuide()
{
    for (CKeyGuideHelper*& guide : m_apcGuide) {
        DeleteWidgetObject(guide, pAllocator());
    }
}

void CSliderDialog::DeleteSlider()
{
    // The focus must leave the slider before it is freed, or the window system would keep a
    // pointer to a dead view.
    if (m_pcSlider != nullptr && g_WindowSystem.pGetFocusView() == m_pcSlider) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    DropDialogChild(m_pcSlider, pAllocator());
}

void CSliderDialog::DeleteParam()
{
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
}

void CSliderDialog::DeleteSprite()
{
    // The sprite is terminated before its memory goes back to the allocator it came from.
    for (CImageSprite*& frame : m_apcFrame) {
        if (frame != nullptr) {
            frame->Terminate();
        }
        DeleteWidgetObject(frame, pAllocator());
    }
}
