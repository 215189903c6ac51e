// The screen effect: its nesting, its transitions on the display clock and its per-frame transform
// of the off-screen picture.
#include "ui/framework/quor_screen_effect.h"

#include <algorithm>

#include "ui/framework/sprite_pass_calls.h"
#include "ui/framework/surface_draw_journal.h"

namespace quor_screen_effect {

// The draw type the effect's sprite is created with (replaced by the effect type at a begin).
constexpr int32_t kCreateDrawType = 4;

// Records a begin or an end in the draw journal: the effect, its time, and for a begin its priority,
// level and type, for an end the begins still open.
void Journal(const CQuorScreenEffect* effect, EDrawCall kind, uint32_t priority, int32_t value, int32_t type,
             uint32_t time) {
    SDrawCall call{};
    call.eCall = kind;
    call.pTarget = effect;
    call.uiColour = priority;
    call.nValue = value;
    call.nX = type;
    call.nFont = static_cast<int32_t>(time);
    RecordDrawCall(call);
}

}  // namespace quor_screen_effect

CQuorScreenEffect::CQuorScreenEffect() {
    SetOutsideBatch(kOutsideBatch);
    rGetDrawParameter().dwColour = 0;
}

CQuorScreenEffect::~CQuorScreenEffect() { Destroy(); }

bool CQuorScreenEffect::bCreate() {
    if (!CQuorSprite::bCreate(sprite_pass::pcGetOffScreen(), 0, nullptr,
                              static_cast<DRAW_TYPE>(quor_screen_effect::kCreateDrawType))) {
        return false;
    }
    return bAddToManager();
}

void CQuorScreenEffect::Destroy() { CQuorSprite::Destroy(); }

void CQuorScreenEffect::StartTransition(uint32_t target, int32_t hold, uint32_t time1, uint32_t time2) {
    m_uiStartLevel = m_uiCurrentLevel;
    m_uiTargetLevel = target;
    // An effect no manager draws has no frames to move through: it stands at its target at once.
    if (!isInManager()) {
        m_uiCurrentLevel = target;
    }
    m_uiBeginTime = sprite_pass::dwGetDisplayTime();
    CQuorSurface::SDrawParameter& p = rGetDrawParameter();
    p.dwColour = std::min(time1, time2);
    p.dwZValue = std::max(time1, time2);
    p.dwReserved = 0;
    p.isZTest = hold;
}

bool CQuorScreenEffect::bBeginEffect(uint32_t priority, int32_t level, EFFECT_TYPE type, int32_t hold, uint32_t time1,
                                     uint32_t time2) {
    if (type < EFFECT_TYPE_BLACK || type >= EFFECT_TYPE_NUM) {
        return false;
    }
    quor_screen_effect::Journal(this, EDrawCall::BEGIN_EFFECT, priority, level, type, time1);
    if (m_nNestCount == 0) {
        SetVisible(1);
        rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(type);
        ChangePriority(priority);
        StartTransition(static_cast<uint32_t>(level), hold, time1, time2);
    }
    ++m_nNestCount;
    return true;
}

bool CQuorScreenEffect::bEndEffect(uint32_t time1, uint32_t time2, int32_t force) {
    const bool wasNested = m_nNestCount > 0;
    m_nNestCount = force != 0 ? 0 : std::max(m_nNestCount - 1, 0);
    if (wasNested) {
        quor_screen_effect::Journal(this, EDrawCall::END_EFFECT, 0, m_nNestCount, 0, time1);
    }
    if (m_nNestCount > 0) {
        return true;
    }
    SetVisible(1);
    StartTransition(0, 0, time1, time2);
    return true;
}

bool CQuorScreenEffect::bStepLevel() {
    CQuorSurface::SDrawParameter& p = rGetDrawParameter();
    const int32_t type = p.eDrawType;
    if (type < EFFECT_TYPE_BLACK || type >= EFFECT_TYPE_NUM) {
        SetVisible(0);
        return false;
    }
    if (!isVisible()) {
        return false;
    }
    const uint32_t delay = p.dwColour;
    const uint32_t end = p.dwZValue;
    // The progress is that of the previous frame, so the level trails the clock by one frame.
    const uint32_t duration = delay < end ? end - delay : 1;
    const uint32_t elapsed = p.dwReserved;
    uint32_t progress = 0;
    if (delay > elapsed) {
        progress = 0;
    } else if (delay >= end) {
        progress = 1;
    } else {
        progress = elapsed - delay;
    }
    const uint32_t t = sprite_pass::dwGetDisplayTime() - m_uiBeginTime;
    const bool finished = t > end;
    if (finished) {
        if (p.isZTest != 0) {
            p.dwReserved = end;
        } else {
            p.dwReserved = 0;
            p.dwColour = 0;
            p.dwZValue = 0;
            SetVisible(0);
        }
        m_uiCurrentLevel = m_uiTargetLevel;
    } else {
        p.dwReserved = t;
        const int32_t step = static_cast<int32_t>(m_uiTargetLevel - m_uiStartLevel) * static_cast<int32_t>(progress) /
                             static_cast<int32_t>(duration);
        m_uiCurrentLevel = (m_uiStartLevel + static_cast<uint32_t>(step)) & 0xFFu;
    }
    return true;
}

void CQuorScreenEffect::ManagedDrawToOffScreen() {
    if (!bStepLevel()) {
        return;
    }
    const int32_t level = static_cast<int32_t>(m_uiCurrentLevel);
    switch (rGetDrawParameter().eDrawType) {
    case EFFECT_TYPE_BLACK:
        sprite_pass::ChangeBlack(level);
        break;
    case EFFECT_TYPE_WHITE:
        sprite_pass::ChangeWhite(level);
        break;
    case EFFECT_TYPE_GRAY:
        sprite_pass::ChangeGray(level);
        break;
    default:
        sprite_pass::ChangeSepia(level);
        break;
    }
}
