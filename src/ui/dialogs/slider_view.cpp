// The value slider: its sprites composed once from UI parts, the conversions between values and the
// bar's dots, the pad's steps and jumps, the pointer's presses and drags, and the change report.
#include "ui/dialogs/slider_view.h"

#include <algorithm>

#include "platform/kernel/os_time.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_alloc.h"

namespace slider_view_cpp {

// Keeps a value inside a range, draws it as a filled bar and changes it by pad or pointer. The pad
// handlers change the value or the step and call Update; the pointer goes through dwDot2Val and
// UpdateSetting, which clamps first and then calls Update. Update sizes the fill and, while the
// slider is visible, sends the parent a push record. The guide words and the L1 and R1 jumps share
// IsL1Min and IsR1Max, so what a guide says is where its key leads. Create and Destroy pair the
// sprites with the part groups that stay loaded, guarded by m_nCreated.
constexpr int32_t kFrameGroup = 74;
constexpr int32_t kFocusGroup = 238;
constexpr int32_t kIndicatorGroup = 325;
constexpr int32_t kLifeGroup = 82;
constexpr int32_t kFillPart = 892;
constexpr int32_t kIndicatorPart = 5820;
// Dots are computed in 256ths of the range, as the bar always was.
constexpr uint64_t kScale = 256;
// The pointer's point lies this far left of the view's corner.
constexpr int32_t kPointerOffset = 10;

// Key glyph of L1 / R1, then "minimum", "half" or "maximum" (Shift-JIS).
constexpr char kL1Min[] = "\x87\x5f\x8d\xc5\x8f\xac";
constexpr char kL1Half[] = "\x87\x5f\x94\xbc\x95\xaa";
constexpr char kR1Max[] = "\x87\x62\x8d\xc5\x91\xe5";
constexpr char kR1Half[] = "\x87\x62\x94\xbc\x95\xaa";

}  // namespace slider_view_cpp

// Named with its class so that exactly this cleanup runs. After an earlier bRemoveFromManager it
// returns at once.
CSliderView::~CSliderView() { CSliderView::Destroy(); }

void CSliderView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                         ovra::IMemoryAllocator* allocator)
{
    using namespace slider_view_cpp;
    allocator = pWidgetAllocator(allocator);
    // A second Create would overwrite the sprite pointers and load the lasting groups twice, so it
    // is refused until Destroy has run.
    if (allocator == nullptr || m_nCreated != 0) {
        return;
    }
    CView::Create(id, priority, region, parent, allocator);
    const int32_t w = region.width;
    // The bar has 5 dots of margin on each side: a view 524 wide gets 514 dots. The floor of 0
    // keeps a very narrow view from having a negative width.
    m_nFillWidth = std::max(w - 10, 0);
    m_arcSprite[SPRITE_FRAME] = CREGION(3, 0, std::max(w - 6, 0), kHeight);
    m_arcSprite[SPRITE_FILL] = CREGION(5, 0, m_nFillWidth, kHeight);
    m_arcSprite[SPRITE_FOCUS] = CREGION(0, 6, w, 30);
    // The indicator is 12 wide and starts at -1, so its centre lies at x 5, the bar's zero. Update
    // adds the dots of its value to this position.
    m_arcSprite[SPRITE_INDICATOR] = CREGION(-1, 6, 12, 24);
    // These two loads last until Destroy gives them back, while the frame, focus and indicator
    // groups are held only as long as their sprites are composed.
    LoadDialogParts(kLifeGroup, 1);
    LayoutHelper::LoadHanyouBtnParts(1);
    // The indicator is made whatever the flags: owners may set kFlagIndicator after the view is made,
    // and it shows exactly while the flag is set.
    for (int32_t i = 0; i < SPRITE_NUM; ++i) {
        const CREGION& area = m_arcSprite[i];
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
        if (sprite == nullptr) {
            continue;
        }
        // Stored before the initialization is tried, so Destroy also frees a sprite that failed
        // it.
        m_apSprites[i] = sprite;
        if (!sprite->bInitialize(CNPOINT(area.x, area.y), priority + 1, CNPOINT(area.width, area.height), this, nullptr,
                                 nullptr, nullptr, 0, 0, allocator, 1)) {
            continue;
        }
        sprite->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(2);
        CQuorSurface* surface = sprite->pGetOwnSurface();
        const CREGION whole(0, 0, area.width, area.height);
        switch (i) {
        case SPRITE_FRAME:
            LoadDialogParts(kFrameGroup, 1);
            LayoutHelper::bCreateFromParts(DialogPart(697), DialogPart(699), surface, whole, 1, allocator,
                                           static_cast<DRAW_TYPE>(2), 0);
            LoadDialogParts(kFrameGroup, 0);
            break;
        case SPRITE_FILL:
            LayoutHelper::CreateTileFromSingleParts(DialogPart(kFillPart), surface, whole, static_cast<DRAW_TYPE>(2),
                                                    static_cast<DRAW_ACCESS_MODE>(0));
            break;
        case SPRITE_FOCUS:
            LoadDialogParts(kFocusGroup, 1);
            LayoutHelper::bCreateFromParts(DialogPart(790), DialogPart(792), surface, whole, 1, allocator,
                                           static_cast<DRAW_TYPE>(2), 0);
            LoadDialogParts(kFocusGroup, 0);
            break;
        // The remaining index is the indicator.
        default:
            LoadDialogParts(kIndicatorGroup, 1);
            LayoutHelper::CreateFromSingleParts(DialogPart(kIndicatorPart), surface, whole, static_cast<DRAW_TYPE>(2),
                                                static_cast<DRAW_ACCESS_MODE>(0));
            LoadDialogParts(kIndicatorGroup, 0);
            break;
        }
        // The fill is shown at full width until the first Update crops it to the value.
        sprite->SetSrcRegion(whole);
        sprite->SetVisible(i != SPRITE_INDICATOR || (m_dwFlags & kFlagIndicator) != 0 ? 1 : 0);
    }
    // Set even when some sprites could not be made, because the groups loaded above still have to
    // be released by Destroy.
    m_nCreated = 1;
}

void CSliderView::Destroy()
{
    // Makes the call repeatable: the group releases below must match the loads in Create one for
    // one.
    if (m_nCreated == 0) {
        return;
    }
    for (CImageSprite*& sprite : m_apSprites) {
        if (sprite != nullptr) {
            sprite->Terminate();
        }
        DeleteWidgetObject(sprite, pGetAllocator());
    }
    LoadDialogParts(slider_view_cpp::kLifeGroup, 0);
    LayoutHelper::LoadHanyouBtnParts(0);
    m_nCreated = 0;
    // A slider that is built again must not start in the middle of an old drag.
    m_nDragging = 0;
}

// ======== value and conversions ========

void CSliderView::SetValue(uint32_t value, uint32_t minimum, uint32_t maximum, int32_t /*unused*/)
{
    m_dwValue = value;
    m_dwMin = minimum;
    m_dwMax = maximum;
    UpdateSetting();
}

void CSliderView::UpdateSetting()
{
    // std::clamp needs its lower bound at or below the upper one. If the minimum is above the
    // maximum, the smaller of the two serves as lower bound and the value becomes the maximum.
    m_dwValue = std::clamp(m_dwValue, std::min(m_dwMin, m_dwMax), m_dwMax);
    Update();
}

// Leaves the current step alone; the limits take effect at the next shift of the step. A minimum
// of at least 1 is what keeps the step from reaching 0.
void CSliderView::SetBaseValueMinMax(uint32_t minimum, uint32_t maximum)
{
    m_dwBaseMin = minimum;
    m_dwBaseMax = maximum;
    m_dwFlags |= kFlagStepLimits;
}

void CSliderView::SetMousePos(const CNPOINT& point)
{
    // Only x counts. The result goes through UpdateSetting, so a pointer move redraws and reports
    // like a pad step.
    m_dwValue = dwDot2Val(point.x);
    UpdateSetting();
}

// With 514 dots and a range of 0 to 1000, the value 500 gives a share of 128 and so 257 dots. A
// value of 3 gives a share of 0 and no dots at all, because both divisions round down.
uint32_t CSliderView::dwVal2Dot(uint32_t value) const
{
    const uint32_t minimum = std::min(m_dwMin, m_dwMax);
    const uint32_t fill = static_cast<uint32_t>(m_nFillWidth);
    // Tested before the maximum, so an empty range with its value at the minimum draws an empty
    // bar, not a full one. The two end tests also keep the subtractions below from wrapping.
    if (value <= minimum) {
        return 0;
    }
    if (value >= m_dwMax) {
        return fill;
    }
    if (m_dwMax == 0 || m_dwMax == minimum) {
        return 0;
    }
    // Widened to 64 bits because a 32-bit difference times 256 would overflow.
    const uint64_t share = (static_cast<uint64_t>(value - minimum) * slider_view_cpp::kScale) / (m_dwMax - minimum);
    return static_cast<uint32_t>(fill * share / slider_view_cpp::kScale);
}

// Inverse of dwVal2Dot up to rounding: dot 257 of 514 gives a share of 128 and, in a range of 0 to
// 1000, the value 500. It also stores the unit it used in m_dwMouseUnit, which is why it is not
// const.
uint32_t CSliderView::dwDot2Val(int32_t dot)
{
    const uint32_t minimum = std::min(m_dwMin, m_dwMax);
    if (dot < 1) {
        return minimum;
    }
    // Returns the exact maximum, which the rounded formula below would miss. It also catches a bar
    // of width 0 before the division by the width.
    if (dot >= m_nFillWidth) {
        return m_dwMax;
    }
    const uint64_t range = m_dwMax - minimum;
    m_dwMouseUnit = range < kCoarseRange ? 1 : kCoarseUnit;
    const uint64_t share = (static_cast<uint64_t>(dot) * slider_view_cpp::kScale) / static_cast<uint64_t>(m_nFillWidth);
    // Dividing and multiplying by the unit rounds the offset down to whole units, counted from the
    // minimum and not from zero.
    const uint64_t offset = range * share / slider_view_cpp::kScale / m_dwMouseUnit * m_dwMouseUnit;
    return static_cast<uint32_t>(offset + minimum);
}

// With a range of 0 to 1000 the middle is 500: at 500 or below L1 leads to the minimum, at 501 to
// the middle. A range of 0 or 1 has no middle of its own, so it leads to the minimum.
bool CSliderView::IsL1Min() const
{
    if ((m_dwFlags & kFlagPastMiddle) != 0) {
        return true;
    }
    const uint32_t half = (m_dwMax - std::min(m_dwMin, m_dwMax)) / 2;
    return half == 0 || m_dwValue <= m_dwMin + half;
}

// Mirrors IsL1Min with the test turned round. At the exact middle both are true, so each key leads
// to its end and not to the place where the value already is.
bool CSliderView::IsR1Max() const
{
    if ((m_dwFlags & kFlagPastMiddle) != 0) {
        return true;
    }
    uint32_t half = (m_dwMax - std::min(m_dwMin, m_dwMax)) / 2;
    if (half == 0) {
        return true;
    }
    // Half the range is rounded down to whole steps: 555 with a step of 100 counts as 500, so R1
    // leads to the maximum from 500 up. The test for 0 guards the division.
    if (m_dwBaseValue != 0 && m_nStepAlignedMiddle != 0) {
        half = half / m_dwBaseValue * m_dwBaseValue;
    }
    return m_dwValue >= m_dwMin + half;
}

const char* CSliderView::strGetL1Guide() const { return IsL1Min() ? slider_view_cpp::kL1Min : slider_view_cpp::kL1Half; }
const char* CSliderView::strGetR1Guide() const { return IsR1Max() ? slider_view_cpp::kR1Max : slider_view_cpp::kR1Half; }

// ======== drawing and the report ========

void CSliderView::Update()
{
    const int32_t dot = static_cast<int32_t>(dwVal2Dot(m_dwValue));
    if (CImageSprite* fill = m_apSprites[SPRITE_FILL]; fill != nullptr) {
        // The area and the source region get the same width, so the bar is cut off at the value
        // and not squeezed. Both are written only when they differ.
        const CREGION area(m_arcSprite[SPRITE_FILL].x, m_arcSprite[SPRITE_FILL].y, dot, kHeight);
        if (!(fill->rcGetArea() == area)) {
            fill->SetArea(area);
        }
        const CREGION source(0, 0, dot, kHeight);
        if (!(fill->rcGetSrcRegion() == source)) {
            fill->SetSrcRegion(source);
        }
    }
    // Has its own value and moves apart from the bar; its place is kept current even while it is
    // hidden.
    if (CImageSprite* indicator = m_apSprites[SPRITE_INDICATOR]; indicator != nullptr) {
        indicator->SetAreaPos(m_arcSprite[SPRITE_INDICATOR].x + static_cast<int32_t>(dwVal2Dot(m_dwIndicatorValue)),
                              m_arcSprite[SPRITE_INDICATOR].y);
    }
    // A hidden slider sends no report. It must also stop before UpdateSpriteVisible, which does
    // not ask whether the view is shown and would bring sprites back.
    if (!isVisible()) {
        return;
    }
    UpdateSpriteVisible();
    if ((m_dwFlags & kFlagNoReport) != 0) {
        return;
    }
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = uiGetId();
    record.uiTime = uiOSGetTimeMs32();
    // Carries the bar's length in dots, not the value; the parent finds the slider by its id and
    // asks it for the number.
    record.rgRegion = CREGION(dot, 0, 0, 0);
    CallEventHandleParent(record);
}

void CSliderView::UpdateSpriteVisible()
{
    if (m_apSprites[SPRITE_FILL] != nullptr) {
        // When minimum, maximum and value are all equal there is nothing to choose, and the fill
        // is hidden as it is for a disabled slider.
        const bool empty = m_dwMax == m_dwMin && m_dwMin == m_dwValue;
        m_apSprites[SPRITE_FILL]->SetVisible(isEnable() && !empty ? 1 : 0);
    }
    if (m_apSprites[SPRITE_FOCUS] != nullptr) {
        m_apSprites[SPRITE_FOCUS]->SetVisible(isFocusView(this) ? 1 : 0);
    }
    if (m_apSprites[SPRITE_INDICATOR] != nullptr) {
        m_apSprites[SPRITE_INDICATOR]->SetVisible((m_dwFlags & kFlagIndicator) != 0 ? 1 : 0);
    }
}

void CSliderView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    ForEachMade(m_apSprites, [visible](CImageSprite& sprite) { sprite.SetVisible(visible); });
    // The loop above has shown every sprite, so the fill, focus frame and indicator are put back
    // to what the state and flags allow.
    if (visible != 0) {
        UpdateSpriteVisible();
    }
}

void CSliderView::SetEnable(int32_t enable)
{
    CView::SetEnable(enable);
    UpdateSpriteVisible();
}

void CSliderView::OnSetFocus()
{
    UpdateSpriteVisible();
    CView::OnSetFocus();
}

void CSliderView::OnKillFocus()
{
    // Hides the frame directly without asking isFocusView, so the result does not depend on when
    // the window system changes its focus view.
    if (m_apSprites[SPRITE_FOCUS] != nullptr) {
        m_apSprites[SPRITE_FOCUS]->SetVisible(0);
    }
    CView::OnKillFocus();
}

// ======== pad ========

int32_t CSliderView::on_ll_rdown(EVENT_DATA* event)
{
    if (isEnable()) {
        PlayDialogSE(6);
        // A step larger than the value wraps in unsigned arithmetic and turns negative in the
        // cast, so the minimum wins: 30 less 100 is -70, and with a minimum of 1 the value becomes
        // 1. The comparison is signed and expects numbers below 2^31.
        const int32_t lowered = static_cast<int32_t>(m_dwValue - m_dwBaseValue);
        m_dwValue = static_cast<uint32_t>(std::max(static_cast<int32_t>(m_dwMin), lowered));
        Update();
    }
    return CView::on_ll_rdown(event);
}

int32_t CSliderView::on_lr_rdown(EVENT_DATA* event)
{
    if (isEnable()) {
        PlayDialogSE(6);
        // The last step may be shorter than the rest: 950 plus 100 with a maximum of 1000 stops at
        // 1000.
        const int32_t raised = static_cast<int32_t>(m_dwValue + m_dwBaseValue);
        m_dwValue = static_cast<uint32_t>(std::min(static_cast<int32_t>(m_dwMax), raised));
        Update();
    }
    return CView::on_lr_rdown(event);
}

int32_t CSliderView::on_l1_rdown(EVENT_DATA* /*event*/)
{
    if (isEnable() && (m_dwFlags & kFlagHalves) != 0) {
        PlayDialogSE(1);
        // The middle is half the range above the minimum: 200 to 1000 gives 600. Repeated presses
        // from above it lead first to the middle and then to the minimum.
        m_dwValue = IsL1Min() ? m_dwMin : m_dwMin + (m_dwMax - m_dwMin) / 2;
        Update();
    }
    return 0;
}

int32_t CSliderView::on_r1_rdown(EVENT_DATA* /*event*/)
{
    if (isEnable() && (m_dwFlags & kFlagHalves) != 0) {
        PlayDialogSE(1);
        m_dwValue = IsR1Max() ? m_dwMax : m_dwMin + (m_dwMax - m_dwMin) / 2;
        Update();
    }
    return 0;
}

int32_t CSliderView::on_l2_rdown(EVENT_DATA* /*event*/)
{
    if (isEnable() && (m_dwFlags & kFlagStepKeys) != 0) {
        RightShiftBaseValue();
        // The value is unchanged, but the report from Update lets the parent redraw the step
        // guide.
        Update();
        PlayDialogSE(1);
    }
    return 0;
}

int32_t CSliderView::on_r2_rdown(EVENT_DATA* /*event*/)
{
    if (isEnable() && (m_dwFlags & kFlagStepKeys) != 0) {
        LeftShiftBaseValue();
        Update();
        PlayDialogSE(1);
    }
    return 0;
}

void CSliderView::RightShiftBaseValue()
{
    if ((m_dwFlags & kFlagStepLimits) != 0) {
        // A step of 1 divides to 0 and is raised to the lower limit. Without limits, a step below
        // 10 is left as it is.
        m_dwBaseValue = std::max(m_dwBaseValue / 10, m_dwBaseMin);
    } else if (m_dwBaseValue >= 10) {
        m_dwBaseValue /= 10;
    }
}

void CSliderView::LeftShiftBaseValue()
{
    // Computed in 64 bits, since ten times a step of 1000000000 no longer fits in 32.
    const uint64_t raised = static_cast<uint64_t>(m_dwBaseValue) * 10;
    if ((m_dwFlags & kFlagStepLimits) != 0) {
        // The limit itself can become the step: 100 with a limit of 500 goes to 500, and the next
        // division gives 50.
        m_dwBaseValue = static_cast<uint32_t>(std::min<uint64_t>(raised, m_dwBaseMax));
    } else if (raised < m_dwMax) {
        m_dwBaseValue = static_cast<uint32_t>(raised);
    }
}

// ======== pointer ========

CNPOINT CSliderView::ptLocal(const EVENT_DATA* event) const
{
    const CNPOINT corner = ptGetAreaPosAbs();
    return CNPOINT(event->ptPos.x - corner.x - slider_view_cpp::kPointerOffset, event->ptPos.y - corner.y);
}

void CSliderView::OnMouseLeftDown(EVENT_DATA* event)
{
    // Set even when the press misses the bar, so a drag that starts beside it takes hold once the
    // pointer moves inside the view.
    m_nDragging = 1;
    if (event != nullptr && isInViewAbs(event->ptPos)) {
        const CNPOINT local = ptLocal(event);
        // The full bar as laid out in Create, not the fill's present width, so a press on the
        // empty part counts too.
        const CREGION& fill = m_arcSprite[SPRITE_FILL];
        if (local.x >= fill.x && local.x < fill.x + fill.width && local.y >= fill.y && local.y < fill.y + fill.height) {
            SetMousePos(CNPOINT(local.x - fill.x, local.y - fill.y));
        }
    }
    CView::OnMouseLeftDown(event);
}

void CSliderView::OnMouseMove(EVENT_DATA* event)
{
    if (event != nullptr && m_nDragging != 0 && isInViewAbs(event->ptPos)) {
        const CNPOINT local = ptLocal(event);
        // The bar's bounds are not tested here: a drag past either end, still inside the view,
        // gives the minimum or the maximum through dwDot2Val.
        SetMousePos(CNPOINT(local.x - m_arcSprite[SPRITE_FILL].x, local.y - m_arcSprite[SPRITE_FILL].y));
        CView::OnMouseMove(event);
    }
}

void CSliderView::OnMouseLeftUp(EVENT_DATA* event)
{
    // Cleared wherever the button is released, so later moves no longer change the value.
    m_nDragging = 0;
    CView::OnMouseLeftUp(event);
}

bool CSliderView::bAddToManager()
{
    ForEachMade(m_apSprites, [](CImageSprite& sprite) { sprite.bAddToManager(); });
    return CView::bAddToManager();
}

bool CSliderView::bRemoveFromManager()
{
    // Frees the sprites and clears m_nCreated, so the slider needs a new Create, which is then
    // accepted, before it can be shown again.
    Destroy();
    return CView::bRemoveFromManager();
}
