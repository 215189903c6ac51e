// The event background manager: the queue of background orders, the still or event map shown and
// its fades, and the black-out of a change of background.
#include "events/event_bg_manager.h"

#include "events/event_manager.h"
#include "events/event_map_view.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Shows one background at a time, a still in a sprite or the event map in a view, and changes
// between them with timed fades. AddOrder fills a short queue; Update advances one clock and steps
// the state: idle takes the next order, fade-out hides the picture shown, fade-in brings up the
// new one. m_nCurrentStill (-1 for nothing) and m_nBlackOut carry the situation between these
// steps. Sprite and view are made on demand, and showing one destroys the other.
constexpr uint8_t kBGFullAlpha = 255;

// May be null; the callers then treat the black-out as having nothing to wait for.
CQuorScreenEffect* pBGBlackOut() { return pGetActiveScreenEffect(CEventBGManager::kBlackOutEffect); }

// Whether the black-out's level has come to where it is going.
bool isBGBlackOutSettled(const CQuorScreenEffect* effect) { return effect->nGetLevel() == effect->nGetTargetLevel(); }

// The fade curve: elapsed squared over duration squared, in single precision.
float fBGFade(uint32_t elapsed, uint32_t duration) {
    // The fade starts slowly and speeds up: half the time gives 0.25, three quarters gives 0.5625.
    // The duration must not be 0, which Update rules out before calling.
    const auto e = static_cast<float>(elapsed);
    const auto d = static_cast<float>(duration);
    return e * e / (d * d);
}

}  // namespace

CEventBGManager::CEventBGManager() {
    // An empty slot is the pair -1 and 0, which is also an order to hide. ResetAllOrder relies on
    // this when it queues a hide order by setting the count alone.
    for (int32_t i = 0; i < kOrderNum; ++i) {
        m_anOrderStill[i] = -1;
        m_anOrderBack[i] = 0;
    }
}

CEventBGManager::~CEventBGManager() { Release(); }

void CEventBGManager::Initialize() {
    CEventManager* manager = Event();
    m_pAllocator = manager != nullptr && manager->IsActiveEventAllocator2() ? manager->pGetEventAllocator2()
                                                                              : pWidgetAllocator(nullptr);
    // Starting the clock here keeps the time before Initialize out of the first Update's step.
    m_uiLastTime = uiOSGetTimeMs32();
    m_uiEffectClock = m_uiLastTime;
    CreateEffectParts();
}

void CEventBGManager::Release() {
    ReleaseEffectParts();
    DestroyEvBG();
    DestroyEvMap();
    // Cleared last, because the destroy calls above still free through it.
    m_pAllocator = nullptr;
}

void CEventBGManager::AddOrder(int32_t still, int32_t back) {
    // An order that finds the queue full is dropped without notice to the caller.
    if (m_nOrderCount >= kOrderNum) {
        return;
    }
    m_anOrderStill[m_nOrderCount] = still;
    m_anOrderBack[m_nOrderCount] = back;
    ++m_nOrderCount;
}

void CEventBGManager::ResetAllOrder() {
    for (int32_t i = 0; i < kOrderNum; ++i) {
        m_anOrderStill[i] = -1;
        m_anOrderBack[i] = 0;
    }
    // One hide order stays queued; with nothing shown and no black-out it would hide nothing, so none
    // is kept then and the exit's wait for moving pictures has nothing to wait for.
    m_nOrderCount = m_nCurrentStill != -1 || m_nBlackOut != 0 ? 1 : 0;
    if (m_nBlackOut != 0) {
        EndBlackOut();
    }
    if (m_nCurrentStill != -1) {
        m_uiElapsed = 0;
        m_uiDuration = kFadeMs;
        m_nState = STATE_FADE_OUT;
    }
}

// Takes the front order as the current situation, overwriting m_nCurrentStill and m_nBlackOut; a
// caller that needs the old values must read them first.
void CEventBGManager::PushOrder() {
    if (m_nOrderCount <= 0) {
        return;
    }
    m_nCurrentStill = m_anOrderStill[0];
    m_nBlackOut = m_anOrderBack[0];
    if (m_nBlackOut != 0) {
        if (CQuorScreenEffect* effect = pBGBlackOut(); effect != nullptr) {
            effect->bBeginEffect(kBlackOutPriority, CQuorScreenEffect::kLevelMax, EFFECT_TYPE_BLACK, 1, kFadeMs, 0);
        }
        // The still of a change-back order is never shown.
        m_nCurrentStill = -1;
    }
    // Moves the waiting orders up one slot so that they run in the order they were added, and
    // empties the last slot.
    for (int32_t i = 1; i < kOrderNum; ++i) {
        m_anOrderStill[i - 1] = m_anOrderStill[i];
        m_anOrderBack[i - 1] = m_anOrderBack[i];
    }
    m_anOrderStill[kOrderNum - 1] = -1;
    m_anOrderBack[kOrderNum - 1] = 0;
    --m_nOrderCount;
}

// Only starts the clearing. m_nBlackOut stays set until UpdateFadeIn ends or PushOrder takes a
// plain order.
void CEventBGManager::EndBlackOut() {
    if (CQuorScreenEffect* effect = pBGBlackOut(); effect != nullptr) {
        effect->bEndEffect(kFadeMs, 0, 0);
    }
}

bool CEventBGManager::IsMoving() const {
    if (m_nBlackOut != 0) {
        if (const CQuorScreenEffect* effect = pBGBlackOut(); effect != nullptr && !isBGBlackOutSettled(effect)) {
            return true;
        }
    }
    if (m_nState != STATE_IDLE || m_nOrderCount > 0 || m_nSlideActive != 0) {
        return true;
    }
    // A looping effect does not count as moving, nor does one in its run phase; otherwise a wait
    // on this answer could last as long as the effect is shown.
    for (const SEffectSlot& slot : m_aEffect) {
        if (slot.nKind != -1 && slot.nLoop == 0 && slot.nPhase != PHASE_RUN) {
            return true;
        }
    }
    return false;
}

bool CEventBGManager::bCreateEvBG() {
    // False also means the sprite exists already, so callers test the pointer before calling.
    if (m_pBGSprite != nullptr) {
        return false;
    }
    auto* sprite = pNewWidgetObject<CImageSprite>(m_pAllocator);
    if (sprite == nullptr) {
        return false;
    }
    CREGION full;
    CREGION fitted;
    LayoutHelper::CalcGetBGSize(full, fitted);
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // The fitted size is centred: a picture 1,600 wide on a screen 1,920 wide starts at x 160.
    if (!sprite->bInitialize(CNPOINT((screen.x - fitted.width) / 2, (screen.y - fitted.height) / 2), kPriority,
                             CNPOINT(fitted.width, fitted.height), nullptr, nullptr, nullptr, nullptr, 0, 0,
                             m_pAllocator, 1)) {
        DeleteWidgetObject(sprite, m_pAllocator);
        return false;
    }
    // Hidden and fully transparent before it joins the manager, so nothing shows until a fade sets
    // its alpha.
    sprite->SetVisible(0);
    sprite->SetSrcRegion(CREGION(0, 0, fitted.width, fitted.height));
    sprite->SetAlpha(0);
    sprite->bAddToManager();
    m_pBGSprite = sprite;
    return true;
}

bool CEventBGManager::bCreateEvMap() {
    if (m_pMapView != nullptr) {
        return false;
    }
    auto* map = pNewWidgetObject<CEvMapView>(m_pAllocator);
    if (map == nullptr) {
        return false;
    }
    map->Create(kMapViewId, kPriority, nullptr, m_pAllocator);
    map->SetAlpha(0);
    map->bAddToManager();
    m_pMapView = map;
    return true;
}

void CEventBGManager::DestroyEvBG() {
    if (m_pBGSprite != nullptr) {
        m_pBGSprite->Terminate();
        DeleteWidgetObject(m_pBGSprite, m_pAllocator);
        m_pBGSprite = nullptr;
    }
    // A new sprite has an empty surface, so the note of the loaded still must go with the old one,
    // or ReDrawStill would skip the load.
    m_nLoadedStill = -1;
}

void CEventBGManager::DestroyEvMap() {
    if (m_pMapView == nullptr) {
        return;
    }
    m_pMapView->Destroy();
    m_pMapView->bRemoveFromManager();
    DeleteWidgetObject(m_pMapView, m_pAllocator);
    m_pMapView = nullptr;
}

void CEventBGManager::DrawFillClear() {
    if (CQuorSurface* surface = m_pBGSprite != nullptr ? m_pBGSprite->pGetOwnSurface() : nullptr; surface != nullptr) {
        surface->DrawFillClear(0);
    }
}

void CEventBGManager::ReDrawStill(uint8_t alpha) {
    DestroyEvMap();
    if (m_pBGSprite == nullptr && !bCreateEvBG()) {
        return;
    }
    // A fade comes through here on every update, so the picture is loaded only when the still has
    // changed; otherwise just the alpha moves.
    if (m_nLoadedStill != m_nCurrentStill) {
        DrawFillClear();
        CQuorSurface* surface = m_pBGSprite->pGetOwnSurface();
        if (surface == nullptr ||
            !LayoutHelper::bLoadStillSurface(static_cast<EStill>(m_nCurrentStill), surface, m_pAllocator, nullptr)) {
            // The loaded still stays as it was, so the next show of this still tries again.
            m_nState = STATE_IDLE;
            return;
        }
        m_nLoadedStill = m_nCurrentStill;
    }
    if (!m_pBGSprite->isVisible()) {
        m_pBGSprite->SetVisible(1);
    }
    m_pBGSprite->SetAlpha(alpha);
}

void CEventBGManager::Update() {
    const uint32_t now = uiOSGetTimeMs32();
    // Unsigned subtraction keeps the step right when the 32-bit millisecond count wraps around.
    const uint32_t delta = now - m_uiLastTime;
    m_uiLastTime = now;
    // This runs on while idle too, which is why each start of a fade sets it back to 0.
    m_uiElapsed += delta;
    if (m_pMapView != nullptr && delta != 0) {
        m_pMapView->Update(static_cast<float>(static_cast<double>(delta) / 1000.0));
    }
    UpdateEffect();
    if (m_nState == STATE_IDLE) {
        UpdateIdle();
        return;
    }
    if (m_uiDuration == 0) {
        return;
    }
    const bool done = m_uiElapsed >= m_uiDuration;
    if (done) {
        // Holding the time at the duration keeps the curve at 1 and the alpha within 0 to 255
        // while a finished fade still waits for the black-out.
        m_uiElapsed = m_uiDuration;
    }
    const float f = fBGFade(m_uiElapsed, m_uiDuration);
    if (m_nState == STATE_FADE_IN) {
        UpdateFadeIn(f, done);
    } else {
        UpdateFadeOut(f, done);
    }
}

void CEventBGManager::UpdateIdle() {
    if (m_nOrderCount == 0) {
        return;
    }
    if (m_nCurrentStill != -1) {
        // The picture shown fades out first; a change-back order starts the black-out with it.
        if (m_anOrderBack[0] != 0) {
            // This sets m_nCurrentStill to -1 and m_nBlackOut, so the fade-out below waits for the
            // black instead of fading the picture. A plain order stays queued and is taken once
            // the picture has gone.
            PushOrder();
        }
        m_uiElapsed = 0;
        m_uiDuration = kFadeMs;
        m_nState = STATE_FADE_OUT;
        return;
    }
    // PushOrder overwrites m_nBlackOut, so whether the screen was black is kept first.
    const int32_t noted = m_nBlackOut;
    PushOrder();
    if (m_nCurrentStill != -1) {
        m_uiElapsed = 0;
        m_nState = STATE_FADE_IN;
        if (noted == 0) {
            m_uiDuration = kFadeMs;
            return;
        }
        // Behind the black the new still stands at once; the fade-in waits for the black to clear.
        ReDrawStill(kBGFullAlpha);
        // One millisecond makes the fade count as done almost at once; the time that remains is
        // the wait for the black to clear.
        m_uiDuration = 1;
        if (pBGBlackOut() != nullptr) {
            EndBlackOut();
            // PushOrder has just set this to 0. Setting it again makes UpdateFadeIn wait for the
            // effect; without an effect it stays 0 and the fade-in simply ends.
            m_nBlackOut = 1;
        }
        return;
    }
    if (noted != 0) {
        EndBlackOut();
    }
}

void CEventBGManager::UpdateFadeIn(float f, bool done) {
    if (m_nCurrentStill == -1) {
        m_nState = STATE_IDLE;
        return;
    }
    // Halfway through, the curve's 0.25 gives 63.75, cut to 63.
    const auto alpha = static_cast<uint8_t>(static_cast<int32_t>(255.0f * f));
    if (m_nCurrentStill == kMapStill) {
        DestroyEvBG();
        if (m_pMapView == nullptr && !bCreateEvMap()) {
            m_nState = STATE_IDLE;
            return;
        }
        if (!m_pMapView->isVisible()) {
            m_pMapView->SetVisible(1);
        }
        m_pMapView->SetAlpha(alpha);
    } else {
        ReDrawStill(alpha);
    }
    if (m_nBlackOut != 0 && m_pBGSprite != nullptr) {
        m_pBGSprite->SetVisible(done ? 1 : 0);
    }
    if (!done) {
        return;
    }
    const CQuorScreenEffect* effect = pBGBlackOut();
    // With a black-out the state stays at fade-in until the level is 0 or has reached its target,
    // so no further order is taken while the black is clearing.
    if (m_nBlackOut == 0 || effect == nullptr || effect->nGetLevel() <= 0 || isBGBlackOutSettled(effect)) {
        m_nState = STATE_IDLE;
        m_nBlackOut = 0;
    }
}

void CEventBGManager::UpdateFadeOut(float f, bool done) {
    if (m_nBlackOut != 0) {
        const CQuorScreenEffect* effect = pBGBlackOut();
        // The sprite keeps its alpha until the black has covered it and is then hidden in one
        // step.
        if (effect == nullptr || effect->nGetLevel() >= CQuorScreenEffect::kLevelMax || isBGBlackOutSettled(effect)) {
            if (m_pBGSprite != nullptr) {
                m_pBGSprite->SetVisible(0);
            }
            m_nState = STATE_IDLE;
        }
        return;
    }
    // The cast cuts toward zero before 255 is added: at 0.25 this is -63 plus 255, so 192, and at
    // 1 it is 0.
    const auto alpha = static_cast<uint8_t>(static_cast<int32_t>(-255.0f * f) + 255);
    auto show = [done, alpha](auto* picture) {
        if (picture == nullptr) {
            return;
        }
        if (done) {
            picture->SetVisible(0);
        } else if (!picture->isVisible()) {
            picture->SetVisible(1);
        }
        picture->SetAlpha(alpha);
    };
    if (m_nCurrentStill == kMapStill) {
        show(m_pMapView);
    } else {
        show(m_pBGSprite);
    }
    if (done) {
        // Marks the screen as empty, so the next idle update takes the waiting order instead of
        // starting another fade-out.
        m_nCurrentStill = -1;
        m_nState = STATE_IDLE;
    }
}
