// A sprite whose picture may be left to draw: before each of its draw passes it asks its owner to
// draw what is owed into its surface, so that a picture nobody has seen yet is drawn when first shown.
#pragma once

#include "ui/framework/quor_sprite.h"

class CQuorOwedSprite : public CQuorSprite {
public:
    // The owner's drawing of what it owes the sprite's surface (nothing when it owes nothing).
    using PFN_DRAW_OWED = void (*)(void* owner);

    // Whom to ask before a draw pass (null: nobody).
    void SetOwedDraw(PFN_DRAW_OWED draw, void* owner)
    {
        m_pfnDrawOwed = draw;
        m_pOwner = owner;
    }

    void ManagedDrawToOffScreen() override
    {
        DrawOwed();
        CQuorSprite::ManagedDrawToOffScreen();
    }
    void PrepareDrawToOffScreen() override
    {
        DrawOwed();
        CQuorSprite::PrepareDrawToOffScreen();
    }

private:
    void DrawOwed() const
    {
        if (m_pfnDrawOwed != nullptr) {
            m_pfnDrawOwed(m_pOwner);
        }
    }

    PFN_DRAW_OWED m_pfnDrawOwed = nullptr;
    void* m_pOwner = nullptr;
};
