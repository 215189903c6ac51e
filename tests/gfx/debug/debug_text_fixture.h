// A reset device with a 256x128 colour target and an open 2-D batch for the debug writer's and the
// head-up display's tests, and a reader that turns the sprites drawn since a point back into
// characters at grid cells.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/debug/cafe_debug_writer.h"
#include "gfx/device/cafe_2d_streamset.h"
#include "gfx/device/device_fixture.h"
#include "gfx/resources/cafe_surface.h"

namespace debug_text_fixture {

// One drawn character: its code from the font cell, its grid cell and its colour.
struct SGlyph {
    int32_t nCode;
    int32_t nColumn;
    int32_t nLine;
    ovra::S_RGBA8 colour;
};

// The writer's grid: origin (10, 20), cells 8 x 16.
constexpr int32_t kOriginX = 10;
constexpr int32_t kOriginY = 20;
constexpr int32_t kLineHeight = 16;

class DebugTextFixture : public device_fixture::GraphicsDeviceFixture {
protected:
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_Params.uiVertexCapacity = 6 * 512;
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
        ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
        m_pTarget = pPushColourTarget(m_pDevice, 256, 128);
        ASSERT_NE(m_pTarget, nullptr);
        m_pDevice->Advance2DSection();
        ASSERT_TRUE(m_pDevice->Begin2D());
        ASSERT_TRUE(m_Writer.Init(m_pDevice, kOriginX, kOriginY, 4, kLineHeight, nullptr, 0));
        Mark();
    }

    void TearDown() override
    {
        if (m_pDevice != nullptr) {
            PopColourTarget(m_pDevice, m_pTarget);
        }
        GraphicsDeviceFixture::TearDown();
    }

    // Glyphs drawn after this point are what Glyphs() reads.
    void Mark() { m_pFrom = pNext(); }

    // Where the next 2-D vertex of this frame's section goes.
    const ovra::S_2D_VERTEX* pNext() const
    {
        return m_pDevice->pGet2DStreamset()->pGetVertices() + m_pDevice->uiGet2DSection() * m_Params.uiVertexCapacity +
               m_pDevice->GetCurrent2DVertexNum();
    }

    // The sprites drawn since the mark, read back through the writer's current grid and a 16 x 8
    // font.
    std::vector<SGlyph> Glyphs() const
    {
        std::vector<SGlyph> glyphs;
        const ovra::S_2D_VERTEX* end = pNext();
        for (const ovra::S_2D_VERTEX* v = m_pFrom; v + 6 <= end; v += 6) {
            const int32_t cellColumn = static_cast<int32_t>(std::lround(v[0].u * 16.0f));
            const int32_t cellRow = static_cast<int32_t>(std::lround(v[0].v * 8.0f));
            const int32_t x = static_cast<int32_t>(v[0].x) - m_Writer.nGetX();
            const int32_t y = static_cast<int32_t>(v[0].y) - m_Writer.nGetY();
            glyphs.push_back(SGlyph{cellRow * 16 + cellColumn, x / m_Writer.nGetCharWidth(),
                                    y / m_Writer.nGetLineHeight(), v[0].colour});
        }
        return glyphs;
    }

    // The drawn characters as text, a new line wherever the grid line changes.
    std::string Text() const
    {
        std::string text;
        int32_t line = -1;
        for (const SGlyph& g : Glyphs()) {
            if (line >= 0 && g.nLine != line) {
                text += '\n';
            }
            line = g.nLine;
            text += static_cast<char>(g.nCode);
        }
        return text;
    }

    ovra::CCafeGraphicsDevice* m_pDevice = nullptr;
    ovra::CCafeSurface* m_pTarget = nullptr;
    ovra::CDebugWriter m_Writer;
    const ovra::S_2D_VERTEX* m_pFrom = nullptr;
};

}  // namespace debug_text_fixture
