// The sprite-screen list and the screen effect's least form (nesting and level).
#include "ui/framework/quor_sprite_screen.h"

#include "ui/framework/surface_draw_journal.h"

namespace {

CQuorSpriteScreen* s_apScreen[CQuorSpriteScreenManager::kScreenMax];
uint32_t s_uiScreenNum = 0;

}  // namespace

bool CQuorScreenEffect::bBeginEffect(uint32_t priority, int32_t level, EFFECT_TYPE type, int32_t /*option*/, int32_t ms,
                                     int32_t /*wait*/) {
    ++m_nNest;
    m_uiPriority = priority;
    m_eType = type;
    // Nothing is drawn: the fade is at its target at once.
    m_nLevel = level < 0 ? 0 : (level > kLevelMax ? kLevelMax : level);
    SDrawCall call{};
    call.eCall = EDrawCall::BEGIN_EFFECT;
    call.pTarget = this;
    call.uiColour = priority;
    call.nValue = level;
    call.nX = type;
    call.nFont = ms;
    RecordDrawCall(call);
    return true;
}

bool CQuorScreenEffect::bEndEffect(int32_t ms, int32_t /*option*/, int32_t /*wait*/) {
    if (m_nNest == 0) {
        return true;
    }
    if (--m_nNest == 0) {
        m_nLevel = 0;
    }
    SDrawCall call{};
    call.eCall = EDrawCall::END_EFFECT;
    call.pTarget = this;
    call.nValue = m_nNest;
    call.nFont = ms;
    RecordDrawCall(call);
    return true;
}

CQuorSpriteScreen* CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen() {
    return s_uiScreenNum != 0 ? s_apScreen[s_uiScreenNum - 1] : nullptr;
}

bool CQuorSpriteScreenManager::isActiveEffectAtLevel(int32_t level) {
    const CQuorSpriteScreen* screen = pcManagedGetActiveSpriteScreen();
    return screen == nullptr || screen->pGetScreenEffect()->nGetLevel() == level;
}

void CQuorSpriteScreenManager::AddSpriteScreen(CQuorSpriteScreen* screen) {
    if (screen != nullptr && s_uiScreenNum < kScreenMax) {
        s_apScreen[s_uiScreenNum++] = screen;
    }
}

void CQuorSpriteScreenManager::RemoveSpriteScreen(CQuorSpriteScreen* screen) {
    for (uint32_t i = 0; i < s_uiScreenNum; ++i) {
        if (s_apScreen[i] == screen) {
            for (uint32_t j = i + 1; j < s_uiScreenNum; ++j) {
                s_apScreen[j - 1] = s_apScreen[j];
            }
            --s_uiScreenNum;
            return;
        }
    }
}
