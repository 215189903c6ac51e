// The sprite screens and their list.
#include "ui/framework/quor_sprite_screen.h"

#include <cstring>

namespace quor_sprite_screen {

// Entries 0 to s_uiScreenNum - 1 are packed in the order of adding, and slots past the count are
// not read. The list does not own its screens: each takes itself out in Destroy, which the
// destructor calls, so no entry outlives its screen.
CQuorSpriteScreen* s_apScreen[CQuorSpriteScreenManager::kScreenMax];
uint32_t s_uiScreenNum = 0;

// Copies the picture's pixels into a snapshot of the same size and format (the same pitch, as both
// are laid out alike); nothing when either cannot be locked or the pitches differ.
void CopyPixels(CQuorSurface* picture, CQuorSurface* snapshot) {
    uint32_t* from = nullptr;
    uint32_t* to = nullptr;
    const uint32_t fromPitch = picture->pdwGetPixelDataAndLock(&from);
    const uint32_t toPitch = snapshot->pdwGetPixelDataAndLock(&to);
    if (from != nullptr && to != nullptr && fromPitch == toPitch) {
        // Whole rows go over, padding included: a pitch of 5120 bytes and 720 rows copy 3686400
        // bytes. This relies on the caller having checked that both formats are equal.
        std::memcpy(to, from, static_cast<size_t>(fromPitch) * static_cast<size_t>(picture->nGetHeight()));
    }
    snapshot->UnlockPixelData();
    picture->UnlockPixelData();
}

}  // namespace quor_sprite_screen

CQuorSpriteScreen::~CQuorSpriteScreen() { Destroy(); }

bool CQuorSpriteScreen::bCreate(CQuorSurface* picture, ovra::IMemoryAllocator* allocator) {
    Destroy();
    // The snapshot is made before the screen is listed, so a failure here never changes the active
    // screen. A null picture or one without an image just gives a screen without background.
    if (picture != nullptr && picture->isImage() && !bCreateBackground(picture, allocator)) {
        Destroy();
        return false;
    }
    CQuorSpriteScreenManager::AddSpriteScreen(this);
    // AddSpriteScreen reports nothing, so a full list shows only as the screen not being listed.
    if (!CQuorSpriteScreenManager::isListed(this) || !m_SpriteManager.bCreate()) {
        Destroy();
        return false;
    }
    return true;
}

bool CQuorSpriteScreen::bCreateBackground(CQuorSurface* picture, ovra::IMemoryAllocator* allocator) {
    // Set before the steps that can fail, because Destroy gives back the surface and sprite only
    // when this flag is set.
    m_bHasBackground = true;
    const int32_t width = picture->nGetWidth();
    const int32_t height = picture->nGetHeight();
    const CREGION whole(0, 0, width, height);
    if (!m_BackgroundSurface.bCreateEmptyImage(width, height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        return false;
    }
    // A plain copy of the picture as it stands: the draw is journalled, the pixels copied.
    m_BackgroundSurface.DrawSurface(picture, whole, whole, 255, CQuorSurface::kNeutralColour, 0, 0, 0, 0,
                                    static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0), 0);
    if (picture->eGetFormat() == m_BackgroundSurface.eGetFormat()) {
        quor_sprite_screen::CopyPixels(picture, &m_BackgroundSurface);
    }
    if (!m_BackgroundSprite.bCreate(&m_BackgroundSurface, 0, nullptr, static_cast<DRAW_TYPE>(0))) {
        return false;
    }
    m_BackgroundSprite.SetVisible(1);
    m_BackgroundSprite.SetSrcRegion(whole);
    m_BackgroundSprite.SetArea(whole);
    return m_BackgroundSprite.bAddToManager(&m_SpriteManager);
}

void CQuorSpriteScreen::Destroy() {
    m_SpriteManager.Destroy();
    CQuorSpriteScreenManager::RemoveSpriteScreen(this);
    if (m_bHasBackground) {
        // The sprite goes before the surface it was created on.
        m_BackgroundSprite.Destroy();
        m_BackgroundSurface.Destroy();
        m_bHasBackground = false;
    }
}

CQuorSpriteScreen* CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen() {
    using namespace quor_sprite_screen;
    // The zero test also keeps the unsigned index from wrapping; with three screens the active one
    // is entry 2.
    return s_uiScreenNum != 0 ? s_apScreen[s_uiScreenNum - 1] : nullptr;
}

bool CQuorSpriteScreenManager::isActiveEffectAtLevel(int32_t level) {
    const CQuorSpriteScreen* screen = pcManagedGetActiveSpriteScreen();
    if (screen == nullptr) {
        return true;
    }
    return screen->pGetScreenEffect()->nGetLevel() == level;
}

bool CQuorSpriteScreenManager::isListed(const CQuorSpriteScreen* screen) {
    using namespace quor_sprite_screen;
    for (uint32_t i = 0; i < s_uiScreenNum; ++i) {
        if (s_apScreen[i] == screen) {
            return true;
        }
    }
    return false;
}

void CQuorSpriteScreenManager::AddSpriteScreen(CQuorSpriteScreen* screen) {
    using namespace quor_sprite_screen;
    // A screen listed twice would leave a stale pointer behind, as RemoveSpriteScreen stops at the
    // first match.
    if (screen != nullptr && s_uiScreenNum < kScreenMax && !isListed(screen)) {
        s_apScreen[s_uiScreenNum++] = screen;
    }
}

void CQuorSpriteScreenManager::RemoveSpriteScreen(CQuorSpriteScreen* screen) {
    using namespace quor_sprite_screen;
    for (uint32_t i = 0; i < s_uiScreenNum; ++i) {
        if (s_apScreen[i] == screen) {
            // Later screens move down one place and keep their order: removing A from A, B, C
            // leaves B, C with C still active, while removing C makes B active.
            for (uint32_t j = i + 1; j < s_uiScreenNum; ++j) {
                s_apScreen[j - 1] = s_apScreen[j];
            }
            --s_uiScreenNum;
            return;
        }
    }
}
