// The now-loading strip view: a 960 x 188 strip drawn into its base sprite's surface, a relief lit
// by two flares that sweep across it in opposite directions and a lettering with a pulsing glow, on
// a 91-frame cycle of absolute time.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"
#include "ui/widgets/layout_helper.h"

class CField;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

class CViewLoading : public CView {
public:
    static constexpr int32_t kWidth = 960;
    static constexpr int32_t kHeight = 188;
    // The strip's place: this far left of the screen's right edge and up from its bottom edge.
    static constexpr int32_t kRightInset = 747;
    static constexpr int32_t kBottomInset = 164;
    static constexpr uint32_t kViewId = 996147;
    static constexpr uint32_t kViewPriority = 0x10000000u;
    // The animation: 30 frames a second, a cycle of 91 frames on absolute time.
    static constexpr uint32_t kFramesPerSecond = 30;
    static constexpr int32_t kCycleFrames = 91;
    static constexpr int32_t kPartsGroup = 87;
    static constexpr int32_t kPartLettering = 1330;
    static constexpr int32_t kPartGlow = 1331;
    static constexpr int32_t kPartFlare = 1332;
    static constexpr int32_t kPartRelief = 1334;
    static constexpr CREGION kReliefRegion{188, 49, 584, 92};
    static constexpr CREGION kFirstFlareRegion{0, 0, 188, 188};
    static constexpr CREGION kSecondFlareRegion{772, 0, 188, 188};
    static constexpr CREGION kLetteringRegion{340, 55, 280, 80};

    // The curves, in frames.
    static constexpr LayoutHelper::S_ANIME_PARAM kFirstFlareKeys[] = {{0, 0}, {1, 0}, {91, 772}};
    static constexpr LayoutHelper::S_ANIME_PARAM kSecondFlareKeys[] = {{0, 0}, {1, 0}, {91, -772}};
    static constexpr LayoutHelper::S_ANIME_PARAM kReliefAlphaKeys[] = {
        {0, 255}, {33, 255}, {43, 255}, {57, 255}, {91, 255}};
    static constexpr LayoutHelper::S_ANIME_PARAM kGlowAlphaKeys[] = {{0, 0},  {33, 0}, {40, 64},
                                                                     {45, 64}, {60, 0}, {91, 0}};

    // No surfaces yet; area (0, 0, 960, 188).
    CViewLoading();
    ~CViewLoading() override;

    // Keeps the allocator, places the strip, creates the view, the base sprite with its black
    // 960 x 188 surface and the transparent flare mask; 1 always (a surface that cannot be had is not
    // drawn).
    int32_t Create(uint32_t id, uint32_t priority, CField* parent, ovra::IMemoryAllocator* alloc);
    // Adds the view to the manager, covers the screen with the black effect one priority below the
    // view's, shows the view and starts at frame 0.
    void Open();
    // Hides the view, ends the black effect, removes the view from the manager.
    void Close();
    // Releases the surfaces and the base sprite, then the view; forgets the allocator.
    void Destroy() override;
    // The base sprite first, then the view.
    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // Advances the frame from the clock and redraws the strip into the base sprite's surface.
    void Update();
    using CView::Update;
    // The frame from the absolute time in milliseconds.
    void UpdateTimer();
    void UpdateRelief(CQuorSurface* dst);
    void UpdateFlareMask();
    void UpdateLoadingFont(CQuorSurface* dst);

    // Load or unload the strip's UI-part group.
    static void LoadParts();
    static void UnloadParts();

    // The frame after elapsedMs milliseconds of the clock: elapsed x 30 / 1000 mod 91, in wrapping
    // 32-bit unsigned arithmetic (the product wraps after about 40 hours; the phase jumps then).
    static int32_t nFrameAt(uint32_t elapsedMs);

    int32_t nGetFrame() const { return m_nFrame; }
    uint32_t uiGetLastUpdateTime() const { return m_uiLastUpdateTime; }
    CQuorSurface* pGetFlareMask() const { return m_pFlareMask; }
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }
    const CREGION& GetStripArea() const { return m_rcArea; }

private:
    ovra::IMemoryAllocator* m_pAllocator;
    CQuorSurface* m_pFlareMask;
    uint32_t m_uiStartTime;
    int32_t m_nFrame;
    uint32_t m_uiLastUpdateTime;
    CREGION m_rcArea;
};
