// Sprite screens: one layer of the user interface with its own sprite manager (its sprites in draw
// order and its four screen effects), and the list of screens whose last one is the active screen,
// the one drawn and the one new sprites register with.
#pragma once

#include <cstdint>

#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_manager.h"
#include "ui/framework/quor_surface.h"

namespace ovra {
class IMemoryAllocator;
}

class CQuorSpriteScreen {
public:
    CQuorSpriteScreen() = default;
    // Takes the screen out of the list and unregisters its sprites.
    ~CQuorSpriteScreen();
    CQuorSpriteScreen(const CQuorSpriteScreen&) = delete;
    CQuorSpriteScreen& operator=(const CQuorSpriteScreen&) = delete;

    // Adds the screen to the end of the list (it becomes the active screen) and creates its four
    // screen effects there; false (and out of the list again) when the list is full or an effect
    // cannot be made. With a picture that has an image, the screen first takes a snapshot of it as
    // its background (a surface of the picture's size from allocator, shown by a sprite at priority
    // 0 over the whole screen); false, out of the list, when the snapshot cannot be made.
    bool bCreate(CQuorSurface* picture = nullptr, ovra::IMemoryAllocator* allocator = nullptr);
    // Destroys the effects, unregisters every sprite and takes the screen out of the list; then gives
    // the background up.
    void Destroy();

    // Whether the screen holds a snapshot background, and its surface and sprite.
    bool hasBackground() const { return m_bHasBackground; }
    const CQuorSurface* pcGetBackgroundSurface() const { return m_bHasBackground ? &m_BackgroundSurface : nullptr; }
    const CQuorSprite* pcGetBackgroundSprite() const { return m_bHasBackground ? &m_BackgroundSprite : nullptr; }

    // Screen effect index (0 to 3) of the screen's manager; null for another index.
    CQuorScreenEffect* pGetScreenEffect(uint32_t index = 0) { return m_SpriteManager.pcGetScreenEffect(index); }
    const CQuorScreenEffect* pGetScreenEffect(uint32_t index = 0) const {
        return m_SpriteManager.pcGetScreenEffect(index);
    }
    // The screen's sprites in draw order.
    CQuorSpriteManager* pcGetSpriteManager() { return &m_SpriteManager; }
    const CQuorSpriteManager* pcGetSpriteManager() const { return &m_SpriteManager; }

private:
    // The snapshot of picture and its sprite, registered with this screen's manager.
    bool bCreateBackground(CQuorSurface* picture, ovra::IMemoryAllocator* allocator);

    bool m_bHasBackground = false;
    CQuorSurface m_BackgroundSurface;
    CQuorSprite m_BackgroundSprite;
    CQuorSpriteManager m_SpriteManager;
};

class CQuorSpriteScreenManager {
public:
    static constexpr uint32_t kScreenMax = 16;

    // The active sprite screen: the last one added and not removed; null when the list is empty.
    static CQuorSpriteScreen* pcManagedGetActiveSpriteScreen();
    // Whether effect 0 of the active screen stands at level: the test of every loop that pumps frames
    // until a fade arrives. Without an active screen there is nothing to wait for.
    static bool isActiveEffectAtLevel(int32_t level);
    // Adds a screen at the end of the list (nothing when full, null or listed already); removes one.
    static void AddSpriteScreen(CQuorSpriteScreen* screen);
    static void RemoveSpriteScreen(CQuorSpriteScreen* screen);
    static bool isListed(const CQuorSpriteScreen* screen);
};
