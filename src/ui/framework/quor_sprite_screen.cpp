// The sprite screens and their list.
#include "ui/framework/quor_sprite_screen.h"

namespace quor_sprite_screen {

CQuorSpriteScreen* s_apScreen[CQuorSpriteScreenManager::kScreenMax];
uint32_t s_uiScreenNum = 0;

}  // namespace quor_sprite_screen

CQuorSpriteScreen::~CQuorSpriteScreen() { Destroy(); }

bool CQuorSpriteScreen::bCreate() {
    Destroy();
    CQuorSpriteScreenManager::AddSpriteScreen(this);
    if (!CQuorSpriteScreenManager::isListed(this) || !m_SpriteManager.bCreate()) {
        Destroy();
        return false;
    }
    return true;
}

void CQuorSpriteScreen::Destroy() {
    m_SpriteManager.Destroy();
    CQuorSpriteScreenManager::RemoveSpriteScreen(this);
}

CQuorSpriteScreen* CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen() {
    using namespace quor_sprite_screen;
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
    if (screen != nullptr && s_uiScreenNum < kScreenMax && !isListed(screen)) {
        s_apScreen[s_uiScreenNum++] = screen;
    }
}

void CQuorSpriteScreenManager::RemoveSpriteScreen(CQuorSpriteScreen* screen) {
    using namespace quor_sprite_screen;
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
