// The promotion screens' full-screen backgrounds: one sprite bound to the loaded still, fitted to the
// screen at the back, behind the black fades that put it up and take it down.
#include "modes/promotion/batteki_bg.h"

#include "gamedata/stand_in_journal.h"
#include "shell/screen_fade.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"

namespace batteki {

namespace {

constexpr uint32_t kEventStill = 1446;
constexpr int32_t kFadeInMs = 1000;
constexpr int32_t kEventFadeOutMs = 500;

}  // namespace

CBattekiBg::~CBattekiBg() { Take(); }

void CBattekiBg::Put(uint32_t still) {
    if (m_bOn) {
        Take();
    }
    g_StandInJournal.Record("CBattekiBg::Put", static_cast<int32_t>(still));
    m_bOn = true;
    m_uiStill = still;
    m_pSprite = new CQuorSprite();
    if (m_pSprite == nullptr) {
        return;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const DRAW_TYPE plain = static_cast<DRAW_TYPE>(0);
    CQuorSurface* picture = CBgLoader::pLoadBin(still, screen, CBgLoader::STILL_TYPE_0);
    if (picture == nullptr || !m_pSprite->bCreate(picture, kPriority, nullptr, plain)) {
        m_pSprite->Initialize(kPriority, CREGION(0, 0, screen.x, screen.y), nullptr, plain);
    }
    m_pSprite->SetArea(0, 0, screen.x, screen.y);
    m_pSprite->SetVisible(1);
    m_pSprite->bAddToManager();
}

void CBattekiBg::Take() {
    if (!m_bOn) {
        return;
    }
    g_StandInJournal.Record("CBattekiBg::Take", static_cast<int32_t>(m_uiStill));
    m_bOn = false;
    if (m_pSprite != nullptr) {
        if (m_pSprite->isInManager()) {
            m_pSprite->bRemoveFromManager();
        }
        m_pSprite->Destroy();
        delete m_pSprite;
        m_pSprite = nullptr;
    }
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

CBattekiBg& rGetEventBg() {
    static CBattekiBg bg;
    return bg;
}

void SetEventBG() {
    FadeToBlack(kFadeInMs);
    rGetEventBg().Put(kEventStill);
    FadeFromBlack(kEventFadeOutMs);
}

void ClearEventBG() {
    FadeToBlack(kFadeInMs);
    rGetEventBg().Take();
    FadeFromBlack(kEventFadeOutMs);
}

}  // namespace batteki
