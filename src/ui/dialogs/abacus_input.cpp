// The numeric input button: its caption and marker, and the loop that runs the key pad and the slider
// pop-up in turn over the darkened screen until the player decides or cancels.
#include "ui/dialogs/abacus_input.h"

#include "params/list_param.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/framework/quor_screen_effect.h"

// Lets the player enter a number by running one modal pop-up after another until one ends without
// asking for a switch. DoModal (from a button) and bOpenAS (without one) both go through
// nRunPopups, which picks the pop-up class by this flag and carries the number from one to the
// next. The flag is static, so a switch made in one input also decides what opens first in the
// others. Neither path stores the result in the button; that is left to its owner.
int32_t CAbacusInput::s_bUseSlider = 1;

namespace abacus_input_cpp {

constexpr int32_t kGroup = 82;
constexpr int32_t kMarkerPart = 889;
constexpr CREGION kMarkerArea{4, 6, 16, 24};
constexpr int32_t kFogLevel = 128;
constexpr uint32_t kFogInMs = 300;
constexpr uint32_t kFogOutMs = 500;

// One pop-up of the kind's class for one opening: its decided flag, the switch asked for.
template <class TPopup>
int32_t nRunPopup(uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator, uint32_t value,
                  uint32_t minimum, uint32_t maximum, CNPOINT* pos, CAbacusInput* anchor, uint32_t& result,
                  bool& switched)
{
    // A fresh object for each opening starts with clear flags and no buttons. Create comes first
    // because it makes the parts that Initialize then sets to the value and range.
    TPopup popup;
    popup.Create(id, priority, allocator);
    popup.Initialize(value, minimum, maximum, 0);
    const int32_t decided = popup.DoModal(pos, anchor, result);
    // Read separately from the decided flag, because a switch sets that flag as well.
    switched = popup.isSwitch() != 0;
    popup.Destroy();
    return decided;
}

// The pop-ups in turn from value, the kind s_bUseSlider names first, until one ends without a switch;
// the screen darkened meanwhile. The last pop-up's decided flag.
int32_t nRunPopups(uint32_t id, uint32_t priority, CNPOINT* pos, CAbacusInput* anchor, uint32_t& result,
                   uint32_t value, uint32_t minimum, uint32_t maximum, ovra::IMemoryAllocator* allocator)
{
    // The pop-ups run even when there is no effect object; the screen is then just not darkened.
    CQuorScreenEffect* fog = pActiveFog(CAbacusInput::kFogLayer);
    if (fog != nullptr) {
        // One priority below the pop-up, so that the darkening does not share the pop-up's own
        // level.
        fog->bBeginEffect(priority - 1, kFogLevel, EFFECT_TYPE_BLACK, 1, kFogInMs, 0);
    }
    uint32_t current = value;
    int32_t decided = 0;
    for (;;) {
        bool switched = false;
        const bool slider = CAbacusInput::s_bUseSlider != 0;
        decided = slider ? nRunPopup<CAbacusSliderWin>(id, priority, allocator, current, minimum, maximum, pos, anchor,
                                                       result, switched)
                         : nRunPopup<CAbacusWin>(id, priority, allocator, current, minimum, maximum, pos, anchor,
                                                 result, switched);
        if (!switched) {
            break;
        }
        // Flipped in the static flag itself, which is how the choice outlasts this call.
        CAbacusInput::s_bUseSlider = slider ? 0 : 1;
        // The number reached so far becomes the next start value. It may lie outside the range:
        // with 1 to 10, a 25 typed on the key pad is passed on as 25, and the slider's Initialize
        // brings it to 10.
        current = result;
    }
    if (fog != nullptr) {
        // Ended only after the last pop-up, so the screen stays dark across a switch.
        fog->bEndEffect(kFogOutMs, 0, 0);
    }
    return decided;
}

}  // namespace abacus_input_cpp

// The qualified call names the version that runs, as no override of a further derived class can be
// reached from a destructor. After an explicit Destroy it does nothing.
CAbacusInput::~CAbacusInput() { CAbacusInput::Destroy(); }

void CAbacusInput::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                          ovra::IMemoryAllocator* allocator)
{
    // A second Create before Destroy is ignored, which keeps the loading of the part group and its
    // unloading in Destroy in pairs.
    if (m_nCreated != 0) {
        return;
    }
    SetFontColor(static_cast<EFontColor>(0), kSameFontColor, kSameFontColor, kSameFontColor, kSameFontColor,
                 kSameFontColor);
    CQuorMarkerNarButton::Create(id, priority, region, parent, pWidgetAllocator(allocator));
    SetOwnSurfaces(true);
    if (pcGetBaseSprite() != nullptr) {
        pcGetBaseSprite()->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(3);
    }
    LoadDialogParts(abacus_input_cpp::kGroup, 1);
    m_nCreated = 1;
}

void CAbacusInput::Destroy()
{
    if (m_nCreated == 0) {
        return;
    }
    CQuorMarkerNarButton::Destroy();
    // Unloaded after the base class has torn the button down, the reverse of the order in Create.
    LoadDialogParts(abacus_input_cpp::kGroup, 0);
    m_nCreated = 0;
}

void CAbacusInput::SetImageID(ESurfaceParts p0, ESurfaceParts p1, ESurfaceParts p2, ESurfaceParts p3,
                              ESurfaceParts p4, ESurfaceParts p5, int32_t count)
{
    CQuorStrButton::SetImageID(p0, p1, p2, p3, p4, p5, count);
    CREGION source;
    CQuorSurface* marker =
        pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(DialogPart(abacus_input_cpp::kMarkerPart), &source)
                                  : nullptr;
    SetMarker(marker, &source, &abacus_input_cpp::kMarkerArea, eGetState());
}

void CAbacusInput::Initialize(uint32_t value, uint32_t minimum, uint32_t maximum)
{
    m_dwValue = value;
    m_dwMin = minimum;
    m_dwMax = maximum;
}

void CAbacusInput::SetVal(uint32_t value)
{
    m_dwValue = value;
    SetDispVal(value);
}

void CAbacusInput::SetDispVal(uint32_t value)
{
    const CREGION& area = rcGetArea();
    // The text starts at x 20, where the marker ends (4 + 16), and stops 10 short of the right
    // edge. A button of 120 by 36 gives a text area of 90 by 20.
    const CREGION text(20, 8, area.width - 30, area.height - 16);
    SetString(SParam::ParamStr(static_cast<int32_t>(value), 0), &text, TEXT_LOCATE_RIGHT);
}

int32_t CAbacusInput::DoModal(CNPOINT* pos, uint32_t& result, ovra::IMemoryAllocator* allocator)
{
    // The offsets keep the pop-up's ids and priority apart from the button's: a button with id
    // 0x10 opens a pop-up with id 0x1010, whose children are numbered on from there.
    const int32_t decided =
        abacus_input_cpp::nRunPopups(uiGetId() + kPopupIdOffset, uiGetPriority() + kPopupPriorityOffset, pos, this,
                                     result, m_dwValue, m_dwMin, m_dwMax, allocator);
    // Result has been written even in this case, so callers must look at the returned flag before
    // using it.
    if (decided == 0) {
        SetDispVal(m_dwValue);
    }
    return decided;
}

bool CAbacusInput::bOpenAS(uint32_t id, uint32_t priority, CNPOINT* pos, uint32_t& result, uint32_t value,
                           uint32_t minimum, uint32_t maximum, ovra::IMemoryAllocator* allocator)
{
    // With a null anchor and a null pos, CAbacusPopup::SetPos centres the pop-up.
    return abacus_input_cpp::nRunPopups(id, priority, pos, nullptr, result, value, minimum, maximum, allocator) != 0;
}
