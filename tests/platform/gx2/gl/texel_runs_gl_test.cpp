// The 2-D batch on the gl backend draws sprites drawn texel for texel in runs of their own with the
// texture's sampler by point, and the texture's own sampler again after them: which sprites count
// (whole-pixel places, the source as large and the same way round), which state keeps them bilinear
// (a viewport short of the target, a sampler that already samples by point), and where runs split.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gl/gl_device_fixture.h"
#include "platform/gx2/gx2_call_log.h"

namespace texel_runs_gl_test {

using ovra::S_FLOAT_RECT;

constexpr int32_t kWidth = 64;
constexpr int32_t kHeight = 32;
constexpr ovra::S_RGBA8 kWhite = {255, 255, 255, 255};

// A draw the GPU ran: its vertex count and the sampler bound to unit 0 then.
struct SDraw {
    uint32_t uiCount;
    const GX2Sampler* pSampler;
};

class TexelRunsGl : public gl_device_fixture::GlDeviceFixture {
protected:
    void SetUp() override
    {
        GlDeviceFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        m_pTexture = m_pDevice->CreateTexture(16, 8, 1, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8,
                                              ovra::OVRA_GD_TEXTURE_USAGE_DEFAULT);
        ASSERT_NE(m_pTexture, nullptr);
        m_pElem = &m_pTexture->GetElem();
        m_pElem->SetTexFilterMode(ovra::OVRA_GD_TEXFILTER_LINEAR, ovra::OVRA_GD_TEXFILTER_LINEAR,
                                  ovra::OVRA_GD_MIPFILTER_NONE);
        m_pTarget = pPushColourTarget(m_pDevice, kWidth, kHeight);
        ASSERT_NE(m_pTarget, nullptr);
    }
    void TearDown() override
    {
        if (m_pDevice != nullptr && m_pTarget != nullptr) {
            PopColourTarget(m_pDevice, m_pTarget);
            m_pDevice->SetTexture(0, nullptr);
            m_pDevice->DeleteTexture(m_pTexture);
        }
        GlDeviceFixture::TearDown();
    }

    // The draws since the log was cleared, the texture's own sampler bound before.
    std::vector<SDraw> Draws() const
    {
        std::vector<SDraw> draws;
        const GX2Sampler* bound = &m_pElem->sampler;
        for (const plat::SGx2LogEntry& e : plat::Gx2LogEntries()) {
            if (e.eKind != plat::GX2_LOG_EXECUTED) {
                continue;
            }
            if (e.eOp == plat::GX2_OP_SET_PIXEL_SAMPLER && e.aullArg[1] == 0) {
                bound = reinterpret_cast<const GX2Sampler*>(static_cast<uintptr_t>(e.aullArg[0]));
            } else if (e.eOp == plat::GX2_OP_DRAW) {
                draws.push_back(SDraw{static_cast<uint32_t>(e.aullArg[1]), bound});
            }
        }
        return draws;
    }

    // Sprites drawn in one open batch over the texture; the draws it made.
    std::vector<SDraw> Drawn(const std::vector<std::pair<S_FLOAT_RECT, S_FLOAT_RECT>>& sprites)
    {
        m_pDevice->Advance2DSection();
        m_pDevice->SetTexture(0, m_pElem);
        EXPECT_TRUE(m_pDevice->Begin2D());
        plat::Gx2LogClear();
        for (const auto& [to, from] : sprites) {
            EXPECT_TRUE(m_pDevice->Draw2DSpriteInternal(to, from, kWhite, 0.0f));
        }
        m_pDevice->End2D();
        GX2Flush();
        return Draws();
    }

    ovra::CCafeTexture* m_pTexture = nullptr;
    ovra::S_CAFE_TEXCTX_ELEM* m_pElem = nullptr;
    ovra::CCafeSurface* m_pTarget = nullptr;
};

TEST_F(TexelRunsGl, SpritesDrawnTexelForTexelAloneSampleByPoint)
{
    struct SCase {
        const char* pcName;
        S_FLOAT_RECT To;
        S_FLOAT_RECT From;
        bool bPoint;
    };
    const SCase cases[] = {
        {"the whole texture at the corner", {0, 0, 16, 8}, {0, 0, 1, 1}, true},
        {"the whole texture inside", {5, 3, 21, 11}, {0, 0, 1, 1}, true},
        {"a part", {40, 20, 45, 23}, {3.0f / 16, 2.0f / 8, 8.0f / 16, 5.0f / 8}, true},
        {"partly off the target", {60, 30, 76, 38}, {0, 0, 1, 1}, true},
        {"scaled up", {0, 0, 32, 16}, {0, 0, 1, 1}, false},
        {"scaled down one way", {0, 0, 15, 8}, {0, 0, 1, 1}, false},
        {"flipped", {0, 0, 16, 8}, {1, 0, 0, 1}, false},
        {"half a pixel over", {0.5f, 0, 16.5f, 8}, {0, 0, 1, 1}, false},
        {"half a texel over", {0, 0, 16, 8}, {0.5f / 16, 0, 16.5f / 16, 1}, false},
    };
    for (const SCase& c : cases) {
        const std::vector<SDraw> draws = Drawn({{c.To, c.From}});
        ASSERT_EQ(draws.size(), 1u) << c.pcName;
        EXPECT_EQ(draws[0].pSampler, c.bPoint ? &m_pElem->pointSampler : &m_pElem->sampler) << c.pcName;
    }
    EXPECT_EQ(m_pElem->pointSampler.magFilter, static_cast<uint32_t>(GX2_TEX_XY_FILTER_MODE_POINT));
    EXPECT_EQ(m_pElem->pointSampler.minFilter, static_cast<uint32_t>(GX2_TEX_XY_FILTER_MODE_POINT));
    EXPECT_EQ(m_pElem->pointSampler.clampX, m_pElem->sampler.clampX);
    EXPECT_EQ(m_pElem->sampler.magFilter, static_cast<uint32_t>(GX2_TEX_XY_FILTER_MODE_LINEAR));
}

TEST_F(TexelRunsGl, RunsSplitWhereSpritesChangeAndTheSamplerReturnsAfter)
{
    const S_FLOAT_RECT whole = {0, 0, 1, 1};
    const std::vector<SDraw> draws = Drawn({{{0, 0, 16, 8}, whole},
                                            {{16, 0, 32, 8}, whole},
                                            {{0, 8, 32, 24}, whole},
                                            {{32, 0, 48, 8}, whole}});
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].uiCount, 12u);
    EXPECT_EQ(draws[0].pSampler, &m_pElem->pointSampler);
    EXPECT_EQ(draws[1].uiCount, 6u);
    EXPECT_EQ(draws[1].pSampler, &m_pElem->sampler);
    EXPECT_EQ(draws[2].pSampler, &m_pElem->pointSampler);
    // After the batch the texture's own sampler is bound again.
    const GX2Sampler* last = nullptr;
    for (const plat::SGx2LogEntry& e : plat::Gx2LogEntries()) {
        if (e.eKind == plat::GX2_LOG_EXECUTED && e.eOp == plat::GX2_OP_SET_PIXEL_SAMPLER && e.aullArg[1] == 0) {
            last = reinterpret_cast<const GX2Sampler*>(static_cast<uintptr_t>(e.aullArg[0]));
        }
    }
    EXPECT_EQ(last, &m_pElem->sampler);
}

TEST_F(TexelRunsGl, AViewportShortOfTheTargetOrAPointSamplerBindsNothingMore)
{
    const S_FLOAT_RECT whole = {0, 0, 1, 1};
    m_pDevice->SetViewport(ovra::S_GD_VIEWPORT{kWidth / 2, kHeight, 0, 0, 0.0f, 1.0f});
    std::vector<SDraw> draws = Drawn({{{0, 0, 16, 8}, whole}});
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].pSampler, &m_pElem->sampler);
    m_pDevice->SetViewport(ovra::S_GD_VIEWPORT{kWidth, kHeight, 0, 0, 0.0f, 1.0f});
    m_pElem->SetTexFilterMode(ovra::OVRA_GD_TEXFILTER_POINT, ovra::OVRA_GD_TEXFILTER_POINT,
                              ovra::OVRA_GD_MIPFILTER_NONE);
    draws = Drawn({{{0, 0, 16, 8}, whole}});
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].pSampler, &m_pElem->sampler);
}

}  // namespace texel_runs_gl_test
