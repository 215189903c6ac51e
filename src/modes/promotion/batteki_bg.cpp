// The promotion screens' full-screen backgrounds: one sprite with a surface of its own over the screen
// at the back, the loaded still drawn into it, behind the black fades that put it up and take it down.
#include "modes/promotion/batteki_bg.h"

#include "gamedata/stand_in_journal.h"
#include "modes/promotion/batteki_util.h"
#include "shell/screen_fade.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace batteki {

namespace {

constexpr uint32_t kEventStill = 1446;
constexpr int32_t kFadeInMs = 1000;
constexpr int32_t kEventFadeOutMs = 500;

}  // namespace

CBattekiBg* CBattekiBg::s_pFirstUp = nullptr;

CBattekiBg::~CBattekiBg() { Take(); }

void CBattekiBg::TakeDownAll() {
    while (s_pFirstUp != nullptr) {
        s_pFirstUp->Take();
    }
}

bool CBattekiBg::bPut(uint32_t still, ovra::IMemoryAllocator* allocator) {
    if (m_bOn) {
        Take();
    }
    g_StandInJournal.Record("CBattekiBg::Put", static_cast<int32_t>(still));
    ovra::IMemoryAllocator* heap = allocator != nullptr ? allocator : pGetAllocator();
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    CImageSprite* sprite = heap != nullptr ? pNewWidgetObject<CImageSprite>(heap) : nullptr;
    if (sprite == nullptr) {
        return false;
    }
    if (!sprite->bInitialize(CNPOINT(0, 0), kPriority, screen, nullptr, nullptr, nullptr, nullptr, 0, 0, heap, 0) ||
        sprite->pGetOwnSurface() == nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, heap);
        return false;
    }
    const CREGION whole(0, 0, screen.x, screen.y);
    if (CQuorSurface* picture = CBgLoader::pLoadBin(still, screen, CBgLoader::STILL_TYPE_0)) {
        LayoutHelper::DrawSurface(sprite->pGetOwnSurface(), picture, whole, whole, 255,
                                  static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0));
    }
    sprite->SetVisible(1);
    sprite->bAddToManager();
    m_pSprite = sprite;
    m_pAllocator = heap;
    m_bOn = true;
    m_uiStill = still;
    m_pNextUp = s_pFirstUp;
    s_pFirstUp = this;
    return true;
}

void CBattekiBg::Take() {
    if (!m_bOn) {
        return;
    }
    g_StandInJournal.Record("CBattekiBg::Take", static_cast<int32_t>(m_uiStill));
    m_bOn = false;
    for (CBattekiBg** link = &s_pFirstUp; *link != nullptr; link = &(*link)->m_pNextUp) {
        if (*link == this) {
            *link = m_pNextUp;
            break;
        }
    }
    m_pNextUp = nullptr;
    DropSprite(m_pSprite, m_pAllocator);
    m_pAllocator = nullptr;
}

namespace {

// Whether the screen's effect now moves to level. A fade begun under an effect already running (a
// dialog's fog) only nests in it and leaves its level where the fog holds it, and a fade ended while
// another begin still holds the effect moves nothing: waiting for the level then would never end.
bool bFadeHeadsFor(int32_t level) {
    const CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen == nullptr || screen->pGetScreenEffect()->nGetTargetLevel() == level;
}

}  // namespace

void FadeToBlack(int32_t ms) {
    BeginScreenFade(CQuorScreenEffect::kLevelMax, ms);
    if (bFadeHeadsFor(CQuorScreenEffect::kLevelMax)) {
        WaitScreenFadeLevel(CQuorScreenEffect::kLevelMax);
    }
}

void FadeFromBlack(int32_t ms) {
    EndScreenFade(ms);
    if (bFadeHeadsFor(0)) {
        WaitScreenFadeLevel(0);
    }
}

void DarkenBelow(uint32_t priority, int32_t level, int32_t ms) {
    if (CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
        screen->pGetScreenEffect()->bBeginEffect(priority, level, EFFECT_TYPE_BLACK, 1, static_cast<uint32_t>(ms), 0);
    }
    if (bFadeHeadsFor(level)) {
        WaitScreenFadeLevel(level);
    }
}

void LiftDarkening(int32_t ms) {
    if (CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
        screen->pGetScreenEffect()->bEndEffect(static_cast<uint32_t>(ms), 0, 0);
    }
    if (bFadeHeadsFor(0)) {
        WaitScreenFadeLevel(0);
    }
}

CBattekiBg& rGetEventBg() {
    static CBattekiBg bg;
    return bg;
}

void SetEventBG() {
    FadeToBlack(kFadeInMs);
    rGetEventBg().bPut(kEventStill);
    FadeFromBlack(kEventFadeOutMs);
}

void ClearEventBG() {
    FadeToBlack(kFadeInMs);
    rGetEventBg().Take();
    FadeFromBlack(kEventFadeOutMs);
}

}  // namespace batteki
