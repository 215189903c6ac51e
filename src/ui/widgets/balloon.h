// Balloons: a small picture sprite placed next to a point of the screen, on one of four sides of it,
// and kept on the screen. CBalloonBase shows a surface its owner provides; CBalloon makes that surface
// itself from a text (white, the text with a 4-pixel margin).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"

namespace ovra {
class IMemoryAllocator;
}

// The corner of the balloon that lies on the point; any other value behaves as 2.
enum EBalloonLocate : int32_t {
    BALLOON_LOCATE_BOTTOM_LEFT = 0,   // the balloon lies above and to the right
    BALLOON_LOCATE_BOTTOM_RIGHT = 1,  // above and to the left
    BALLOON_LOCATE_TOP_LEFT = 2,      // below and to the right
    BALLOON_LOCATE_TOP_RIGHT = 3,     // below and to the left
};

class CBalloonBase : public CQuorSprite {
public:
    CBalloonBase() = default;
    ~CBalloonBase() override = default;

    // The balloon's region for a corner on point.
    static CREGION rgCalcBalloonRegion(EBalloonLocate locate, const CNPOINT& point, const CNPOINT& size);
    // Places the sprite over the surface's region for the corner, hidden, and enters it in the sprite
    // manager unless it is there; nothing for a null surface.
    void Create(CQuorSurface* surface, const CNPOINT& point, EBalloonLocate locate, uint32_t priority,
                CField* parent);
    // Moves the sprite so that the whole balloon lies on the screen.
    void AdjustPosition();
    void Show(CQuorSurface* surface, const CNPOINT& point, EBalloonLocate locate, uint32_t priority, CField* parent);
    void Show();
    void Hide() { SetVisible(0); }

    const CREGION& rcGetBalloonRegion() const { return m_rgBalloon; }

private:
    CREGION m_rgBalloon;
};

class CBalloon : public CBalloonBase {
public:
    // The balloon text's cell and spacing, and the margin around it.
    static constexpr int32_t kMargin = 4;

    CBalloon() = default;
    // Gives the surface back to the allocator it came from.
    ~CBalloon() override;

    // The surface made anew from the text (a surface made before given back first), white with the
    // text in textColour, then placed as CBalloonBase::Create does; the allocator (null: the engine
    // system's default one) is remembered.
    void Create(const char* text, const CNPOINT& point, EBalloonLocate locate, uint32_t textColour,
                uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator);
    // Create with the allocator of an earlier Create (the default allocator before any), moved onto
    // the screen and shown.
    void Show(const char* text, const CNPOINT& point, EBalloonLocate locate, uint32_t textColour, uint32_t priority,
              CField* parent);
    using CBalloonBase::Show;

    CQuorSurface* pGetOwnSurface() const { return m_pSurface; }

private:
    CQuorSurface* m_pSurface = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};
