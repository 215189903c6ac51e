// The volume control: its gauge sprites drawn once from UI parts, the segments lit for the value, the
// pad's steps and the sound manager settings of each sound kind.
#include "ui/dialogs/volume_change_view.h"

#include <algorithm>

#include "platform/kernel/os_time.h"
#include "sound/sound_manager.h"
#include "ui/framework/window_system.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Shows a value as a row of lit segments and lets the pad move it in steps. A pad step goes
// through ChangeValue, which clamps the value and applies it to the sound manager, and then
// through Update, which relights the segments and sends the value to the parent. Create loads the
// part groups and builds the sprites, and Destroy releases them, with m_nCreated keeping the two
// paired. A sprite that could not be made leaves a null slot, which the drawing and showing code
// skips.
constexpr EG1T kGroups[] = {static_cast<EG1T>(291), static_cast<EG1T>(241)};
constexpr int32_t kBasePart = 5242;
constexpr int32_t kFramePart = 5241;
constexpr int32_t kSegmentPartBase = 4450;  // + segment number
constexpr CREGION kGaugeArea(0, 0, 444, 36);

}  // namespace

CVolumeChangeView::~CVolumeChangeView() { CVolumeChangeView::Destroy(); }

// A second call without a Destroy between does nothing, so the part groups are not loaded twice.
// The closing Update can already send the parent a push event, so the parent must be ready to
// handle one before Create returns.
void CVolumeChangeView::Create(uint32_t id, uint32_t priority, const CREGION& region, int32_t value,
                               int32_t minimum, int32_t maximum, CField* parent, ovra::IMemoryAllocator* allocator)
{
    if (allocator == nullptr || m_nCreated != 0) {
        return;
    }
    m_nValue = value;
    m_nMinimum = std::min(minimum, maximum);
    m_nMaximum = std::max(minimum, maximum);
    // A range under ten would give a step of 0, and no segment would ever be reached.
    m_nStep = std::max((m_nMaximum - m_nMinimum) / kSegments, 1);
    CView::Create(id, priority, region, parent, allocator);
    for (EG1T group : kGroups) {
        LayoutHelper::LoadParts(group, 1);
    }
    for (int32_t i = 0; i < kSpriteCount; ++i) {
        // Slot 0 takes the base, slot 11 the frame, and a slot between them its own segment part:
        // slot 1 takes 4451 and slot 10 takes 4460.
        const int32_t part = i == 0 ? kBasePart : i == kFocusFrame ? kFramePart : kSegmentPartBase + i;
        CREGION area = kGaugeArea;
        if (i != 0 && i != kFocusFrame) {
            CREGION own;
            // A segment is placed and sized by the region stored with its part. Without a parts
            // manager or the part it falls back to the whole gauge area, which the base and the
            // frame use as well.
            if (pGetPartsMgr() != nullptr && pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &own) != nullptr) {
                area = own;
            }
        }
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
        if (sprite == nullptr) {
            continue;
        }
        m_apSprites[i] = sprite;
        sprite->bInitialize(CNPOINT(area.x, area.y), priority + 1, CNPOINT(area.width, area.height), this, nullptr,
                            nullptr, nullptr, 0, 0, allocator, 1);
        sprite->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(2);
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), sprite->pGetOwnSurface(),
                                            CREGION(0, 0, area.width, area.height), static_cast<DRAW_TYPE>(2),
                                            static_cast<DRAW_ACCESS_MODE>(0));
    }
    // Set before Update, so that a parent reacting to the event finds the view created and Destroy
    // would release it.
    m_nCreated = 1;
    Update(1);
}

void CVolumeChangeView::Destroy()
{
    if (m_nCreated == 0) {
        return;
    }
    ReleaseDialogSprites(m_apSprites, kGroups, pGetAllocator());
    m_nCreated = 0;
}

// With 0 to 100 the step is 10, so a value of 55 lights five segments: 50 is reached and 60 is
// not. With 0 to 5 the step is 1, and at most five light, because the sixth would reach 6, past
// the maximum.
int32_t CVolumeChangeView::nGetLitSegments() const
{
    int32_t lit = 0;
    while (lit < kSegments) {
        // Summed in 64 bits, so a range close to the limits of int32_t cannot overflow here.
        const int64_t reach = static_cast<int64_t>(m_nMinimum) + static_cast<int64_t>(lit + 1) * m_nStep;
        if (reach > m_nMaximum || reach > m_nValue) {
            break;
        }
        ++lit;
    }
    return lit;
}

// Does not look at whether the view is visible, so callers must: Update returns early for a hidden
// view, and SetVisible comes here just when showing.
void CVolumeChangeView::UpdateVolumeSprite()
{
    const int32_t lit = nGetLitSegments();
    for (int32_t k = 1; k <= kSegments; ++k) {
        if (m_apSprites[k] != nullptr) {
            m_apSprites[k]->SetVisible(k <= lit ? 1 : 0);
        }
    }
}

void CVolumeChangeView::Update(int32_t notify)
{
    if (!isVisible()) {
        return;
    }
    UpdateVolumeSprite();
    if (notify == 0) {
        return;
    }
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = uiGetId();
    record.uiTime = uiOSGetTimeMs32();
    record.rgRegion = CREGION(m_nValue, 0, 0, 0);
    record.rgRegion2 = CREGION(m_nValue, 0, 0, 0);
    CallEventHandleParent(record);
}

// Neither redraws the gauge nor tells the parent; the pad handlers call Update(1) afterwards for
// that. With SOUND_NONE the value is clamped and stored, and no sound setting changes.
void CVolumeChangeView::ChangeValue(int32_t value)
{
    m_nValue = std::clamp(value, m_nMinimum, m_nMaximum);
    switch (m_uiSoundKind) {
    case SOUND_MUSIC:
        sndmgrSetVolumeBGM(m_nValue, 0);
        break;
    case SOUND_EFFECTS:
        // Running effects are stopped first, and the sample is played after the volume is set, so
        // the player hears it at the new level.
        sndmgrStopAllSE(0);
        sndmgrSetVolumeSE(m_nValue);
        sndmgrPlaySE(static_cast<eSE_ID>(1), false, static_cast<eSE_CANCEL_TYPE>(3));
        break;
    case SOUND_VOICES:
        sndmgrStopAllVoiceSE(0);
        sndmgrSetVolumeVoiceSE(m_nValue);
        sndmgrPlaySE(static_cast<eSE_ID>(884), false, static_cast<eSE_CANCEL_TYPE>(3));
        break;
    default:
        break;
    }
}

int32_t CVolumeChangeView::on_ll_rdown(EVENT_DATA* event)
{
    // Near the end of the range the step is cut short: from 5 with a step of 10 and a minimum of 0
    // the value becomes 0.
    ChangeValue(std::max(m_nValue - m_nStep, m_nMinimum));
    Update(1);
    return CView::on_ll_rdown(event);
}

int32_t CVolumeChangeView::on_lr_rdown(EVENT_DATA* event)
{
    ChangeValue(std::min(m_nValue + m_nStep, m_nMaximum));
    Update(1);
    return CView::on_lr_rdown(event);
}

void CVolumeChangeView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    if (m_apSprites[0] != nullptr) {
        m_apSprites[0]->SetVisible(visible);
    }
    if (m_apSprites[kFocusFrame] != nullptr) {
        // The frame marks the focus, so showing the view brings it back just when this view holds
        // the focus.
        m_apSprites[kFocusFrame]->SetVisible(visible != 0 && g_WindowSystem.pGetFocusView() == this ? 1 : 0);
    }
    if (visible == 0) {
        for (int32_t k = 1; k <= kSegments; ++k) {
            if (m_apSprites[k] != nullptr) {
                m_apSprites[k]->SetVisible(0);
            }
        }
    } else {
        // Showing must not light all ten segments, so the value decides which ones return.
        UpdateVolumeSprite();
    }
}

void CVolumeChangeView::OnSetFocus()
{
    if (m_apSprites[kFocusFrame] != nullptr) {
        m_apSprites[kFocusFrame]->SetVisible(1);
    }
    // Gaining or losing the focus also sends the push event, so a parent must not take each event
    // as a changed value.
    Update(1);
    CView::OnSetFocus();
}

void CVolumeChangeView::OnKillFocus()
{
    if (m_apSprites[kFocusFrame] != nullptr) {
        m_apSprites[kFocusFrame]->SetVisible(0);
    }
    Update(1);
    CView::OnKillFocus();
}

bool CVolumeChangeView::bAddToManager()
{
    for (CImageSprite* sprite : m_apSprites) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

bool CVolumeChangeView::bRemoveFromManager()
{
    // Removal releases the sprites and part groups as well; the view needs a new Create before it
    // has a gauge again.
    Destroy();
    return CView::bRemoveFromManager();
}
