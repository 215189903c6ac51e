// The display on the gl backend for the picture tests: the graphics device over the gl backend, the
// window system's display at 1,280 x 720 on the stepped clock with its presented frames captured,
// plain surfaces and sprites on request, one frame of the frame pump's display step, and pixel checks.
// With the game's shaders: the engine system as the program starts it, resource bundles holding the
// packed shaders (and what a test adds), the render environment, the stencil texture and the shader
// manager.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "content_builder/btl_stage_content.h"
#include "content_builder/game_shader_resources.h"
#include "content_builder/sample_content.h"
#include "core/lowlib/geometry.h"
#include "core/resource/resource_fixture.h"
#include "gfx/shader_manager.h"
#include "platform/gx2/gl/gl_device_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "shell/startup_memory.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"

namespace display_gl_fixture {

using SRgb = std::array<int32_t, 3>;

class CDisplayGl : public gl_device_fixture::GlDeviceFixture {
protected:
    static constexpr uint32_t kFrameMs = 16;

    void SetUp() override
    {
        GlDeviceFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        plat::SteppedClockStart(OSMillisecondsToTicks(5000));
        ASSERT_TRUE(g_WindowSystem.bCreate("display", CNPOINT(1280, 720), nullptr));
        plat::Gx2SetFrameCapture(true);
    }

    void TearDown() override
    {
        m_Sprites.clear();
        for (auto& surface : m_Surfaces) {
            surface->Destroy();
        }
        g_WindowSystem.SetScreenScale(CQuorDisplayManager::kFullScale);
        g_WindowSystem.Destroy();
        plat::Gx2SetFrameCapture(false);
        plat::SteppedClockStop();
        GlDeviceFixture::TearDown();
    }

    // A format-9 surface of the size filled with colour (0xAARRGGBB) on the processor.
    CQuorSurface* pSurface(int32_t w, int32_t h, uint32_t colour)
    {
        m_Surfaces.push_back(std::make_unique<CQuorSurface>());
        CQuorSurface* surface = m_Surfaces.back().get();
        EXPECT_TRUE(surface->bCreateEmptyImage(w, h, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        surface->DrawFill(CREGION(0, 0, w, h), colour, static_cast<DRAW_TYPE>(0), 0);
        return surface;
    }

    // A visible sprite of surface over area, registered with the active screen.
    CQuorSprite* pSprite(CQuorSurface* surface, uint32_t priority, const CREGION& area, int32_t drawType,
                         uint32_t colour = CQuorSurface::kNeutralColour, uint8_t alpha = 255)
    {
        m_Sprites.push_back(std::make_unique<CQuorSprite>());
        CQuorSprite* sprite = m_Sprites.back().get();
        EXPECT_TRUE(sprite->bCreate(surface, priority, nullptr, static_cast<DRAW_TYPE>(drawType)));
        sprite->SetArea(area);
        sprite->SetColour(colour);
        sprite->SetAlpha(alpha);
        sprite->SetVisible(1);
        EXPECT_TRUE(sprite->bAddToManager());
        return sprite;
    }

    // One frame of the frame pump's display step; the TV frame it presented.
    plat::SGx2Frame Frame()
    {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(kFrameMs));
        g_WindowSystem.ManagedUpdateOffScreen();
        plat::SGx2Frame frame = {};
        EXPECT_TRUE(plat::bGx2PresentedFrame(1, &frame));
        return frame;
    }

    static SRgb At(const plat::SGx2Frame& frame, int32_t x, int32_t y)
    {
        const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
        return {p[0], p[1], p[2]};
    }

    static void ExpectNear(const plat::SGx2Frame& frame, int32_t x, int32_t y, const SRgb& expected, const char* what)
    {
        const SRgb got = At(frame, x, y);
        for (int32_t c = 0; c < 3; ++c) {
            EXPECT_NEAR(got[c], expected[c], 2) << what << " at (" << x << ", " << y << ") channel " << c;
        }
    }


    std::vector<std::unique_ptr<CQuorSurface>> m_Surfaces;
    std::vector<std::unique_ptr<CQuorSprite>> m_Sprites;
};

// The engine system as the program starts it (in a divided pool, which the surface drawing's render
// environment records), with resource bundles holding the game's packed shaders so that the shader
// manager can load them.
class CShaderResources : public restest::ResourceFixture {
public:
    static constexpr uint32_t kPoolDivisor = 64;

    void Start()
    {
        ResetState();
        SetStartupMemoryDivisor(kPoolDivisor);
        m_pSystemBlock = plat::pHeapAllocAligned(GetStartupPoolSize(), 64);
        ASSERT_NE(m_pSystemBlock, nullptr);
        ASSERT_NE(pInitOVRASystemForCafe(m_pSystemBlock), nullptr);
        PrepareHeaps();
    }
    // The bundles with the game's shaders and the further resources given.
    void Load(const std::vector<content_builder::SContentResource>& extra = {})
    {
        for (const content_builder::SContentResource& r : content_builder::BuildGameShaderResources()) {
            m_Resources[r.uiId] = r.data;
        }
        for (const content_builder::SContentResource& r : extra) {
            m_Resources[r.uiId] = r.data;
        }
        StartResources();
    }
    // The managers end before the engine system; the fixture's own ending then finds them ended.
    void Stop()
    {
        TermArchivesMgr();
        TermResManager();
        CCafeCacheManager::pGetInstance()->Term();
        TermOVRASystemForCafe();
        TearDown();
        SetStartupMemoryDivisor(1);
    }
    void TestBody() override {}
};

class CDisplayShaderGl : public CDisplayGl {
protected:
    void SetUp() override
    {
        m_Resources.Start();
        if (HasFatalFailure()) {
            return;
        }
        CDisplayGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(CCafeSurfaceUtil::InitRenderEnv());
        ASSERT_TRUE(CCafeSurfaceUtil::SetupStencilTexture());
        ASSERT_NE(CCafeSurfaceUtil::pGetStencilTexture(), nullptr);
        m_Resources.Load(ExtraResources());
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(InitShaderManager());
    }
    void TearDown() override
    {
        TermShaderManager();
        CCafeSurfaceUtil::CleanupStencilTexture();
        CDisplayGl::TearDown();
        CCafeSurfaceUtil::Reset();
        m_Resources.Stop();
    }

    // What the bundles hold besides the game's shaders.
    virtual std::vector<content_builder::SContentResource> ExtraResources() { return {}; }

    CShaderResources m_Resources;
};

// The display with the game's shaders and the sample castle stage's files in the bundles.
class CCastleStageShaderGl : public CDisplayShaderGl {
protected:
    std::vector<content_builder::SContentResource> ExtraResources() override
    {
        return content_builder::BuildSampleStageResources(content_builder::kSampleCastleStage, true);
    }
};

}  // namespace display_gl_fixture
