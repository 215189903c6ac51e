// The sprite manager's frame: the clear pass, the stencil pass (on the device only when a draw of the
// frame reads its picture and the stencil target does not hold that picture already), the main pass
// in draw order broken at the sprites drawn outside the 2-D batch, and the movie's pass, each followed
// by a wait for the GPU.
#include "ui/framework/quor_sprite_manager.h"

#include "ui/framework/sprite_pass_calls.h"
#include "ui/framework/stencil_pass_key.h"

void CQuorSpriteManager::ManagedDrawToOffScreen() {
    sprite_pass::BeforeDrawToOffScreen();
    ClearPass();
    PreparePass();
    MainPass();
    if (sprite_pass::isMoviePlaying()) {
        sprite_pass::RenderMovie();
    }
    sprite_pass::AfterDrawToOffScreen();
    sprite_pass::WaitDrawDone();
}

void CQuorSpriteManager::ManagedStepUndrawn() {
    for (CQuorSprite* sprite : m_vSteppedUndrawn) {
        if (sprite->isVisible()) {
            sprite->ManagedStepUndrawn();
        }
    }
}

void CQuorSpriteManager::ClearPass() {
    if (sprite_pass::bBeginScreenScene(true)) {
        if (sprite_pass::bBegin2D()) {
            sprite_pass::DrawDummySurface();
            sprite_pass::End2D();
        }
        sprite_pass::EndScreenScene();
    }
    sprite_pass::WaitDrawDone();
}

bool CQuorSpriteManager::isStencilRead() const {
    for (const CQuorSprite* sprite = pcGetFirstSprite(); sprite != nullptr; sprite = pcGetNextSprite(sprite)) {
        if (sprite->isVisible() && sprite->isReadingStencil()) {
            return true;
        }
    }
    return false;
}

bool CQuorSpriteManager::isStencilHeld() const {
    // Known only when every preparation is its stencil draw alone: what the pass would draw is then
    // what the sprites' parameters and Z sources say now.
    CStencilPassKey& key = m_StencilKey;
    key.Begin();
    for (const CQuorSprite* sprite = pcGetFirstSprite(); sprite != nullptr; sprite = pcGetNextSprite(sprite)) {
        if (!sprite->isVisible() || sprite->m_nOutsideBatch != 0) {
            continue;
        }
        if (!sprite->isPreparingOnlyItsStencilDraw()) {
            return false;
        }
        quor_surface_gpu::SStencilDraw draw = {};
        if (sprite->bGetStencilDraw(&draw)) {
            key.Add(draw);
        }
    }
    return sprite_pass::isStencilHeld(key);
}

void CQuorSpriteManager::PreparePass() {
    // The pass keeps its steps either way (a sprite's preparation may draw into its own surfaces);
    // only the stencil picture's clear and draws are left out when no draw of the frame reads it, or
    // when the stencil target holds already the very picture they would make.
    const bool read = isStencilRead() && !isStencilHeld();
    sprite_pass::ClearStencil(read);
    if (sprite_pass::bBeginStencilScene(read)) {
        if (sprite_pass::bBegin2D()) {
            for (CQuorSprite* sprite = pcGetFirstSprite(); sprite != nullptr; sprite = pcGetNextSprite(sprite)) {
                if (sprite->isVisible() && sprite->m_nOutsideBatch == 0) {
                    sprite->PrepareDrawToOffScreen();
                }
            }
            sprite_pass::End2D();
        }
        sprite_pass::EndStencilScene();
    }
    sprite_pass::WaitDrawDone();
}

namespace quor_sprite_manager_passes {

// Opens the main pass's scene and batch; false (nothing left open) when either cannot begin.
bool bOpenMainBatch() {
    if (!sprite_pass::bBeginScreenScene(false)) {
        return false;
    }
    if (!sprite_pass::bBegin2D()) {
        sprite_pass::EndScreenScene();
        return false;
    }
    return true;
}

void CloseMainBatch() {
    sprite_pass::End2D();
    sprite_pass::EndScreenScene();
}

}  // namespace quor_sprite_manager_passes

void CQuorSpriteManager::MainPass() {
    // A sprite drawn outside the batch works on the picture itself, so everything below it must be
    // in the picture first: the batch ends before it and a new one begins after it. A batch that
    // cannot begin skips the rest of the frame.
    if (!quor_sprite_manager_passes::bOpenMainBatch()) {
        return;
    }
    for (CQuorSprite* sprite = pcGetFirstSprite(); sprite != nullptr; sprite = pcGetNextSprite(sprite)) {
        if (!sprite->isVisible()) {
            continue;
        }
        if (sprite->m_nOutsideBatch == 0) {
            sprite->ManagedDrawToOffScreen();
            continue;
        }
        quor_sprite_manager_passes::CloseMainBatch();
        sprite->ManagedDrawToOffScreen();
        if (!quor_sprite_manager_passes::bOpenMainBatch()) {
            return;
        }
    }
    quor_sprite_manager_passes::CloseMainBatch();
}
