// Stills and event-effect sheets loaded from resources: a still's picture is drawn from the
// background loader into a surface made at its size (a full-screen one fitted to a narrower display),
// what cannot be loaded is reported, and an effect's sheet copies the top left of its image and counts
// its frames.
#include <gtest/gtest.h>

#include <cstring>

#include "core/resource/resource_fixture.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"

namespace still_test {

using restest::Bytes;
using namespace LayoutHelper;

EStill S(int32_t still) { return static_cast<EStill>(still); }

class StillTest : public restest::ResourceFixture {
protected:
    void TearDown() override
    {
        CBgLoader::Term();
        g_WindowSystem.Reset();
        ResourceFixture::TearDown();
    }

    // The last surface draw of the journal.
    static const SDrawCall* pcLastDraw()
    {
        const SDrawCall* last = nullptr;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            if (pGetDrawCall(i)->eCall == EDrawCall::DRAW) {
                last = pGetDrawCall(i);
            }
        }
        return last;
    }
};

TEST_F(StillTest, AStillIsDrawnIntoASurfaceOfItsSizeAndAFullScreenOneIsFitted)
{
    m_Resources[1503] = restest::Pattern(576 * 432 * 4, 1);   // still 0
    m_Resources[1446] = restest::Pattern(1280 * 720 * 4, 2);  // still 86, full screen
    StartResources();
    CBgLoader::Init(&m_Heap);
    struct SCase {
        const char* pszName;
        int32_t nStill;
        int32_t nScreenWidth;
        CREGION rcFrom;
        CREGION rcTo;
    };
    const SCase cases[] = {
        {"an event still", 0, 1280, {0, 0, 576, 432}, {0, 0, 576, 432}},
        {"a full-screen still on the full screen", 86, 1280, {0, 0, 1280, 720}, {0, 0, 1280, 720}},
        {"a full-screen still on a display 854 wide", 86, 854, {0, 0, 1280, 720}, {0, 0, 854, 478}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_WindowSystem.Initialize(nullptr, CNPOINT(c.nScreenWidth, 720), nullptr);
        ClearDrawCalls();
        CQuorSurface* surface = nullptr;
        ASSERT_TRUE(bLoadStillSurface(S(c.nStill), surface, &m_Heap, nullptr));
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(CNPOINT(surface->nGetWidth(), surface->nGetHeight()), CNPOINT(c.rcTo.width, c.rcTo.height));
        const SDrawCall* draw = pcLastDraw();
        ASSERT_NE(draw, nullptr);
        EXPECT_EQ(draw->pTarget, surface);
        EXPECT_EQ(draw->param.pSource, CBgLoader::pGetStillSurface(CBgLoader::STILL_TYPE_0));
        EXPECT_EQ(draw->param.rcSource, c.rcFrom);
        EXPECT_EQ(draw->param.rcDestination, c.rcTo);
        EXPECT_EQ(draw->param.eAccessMode, static_cast<DRAW_ACCESS_MODE>(1));
        surface->Clear();
    }
    // A still whose picture the bundles do not hold: false, the surface made stays with the caller.
    CQuorSurface* surface = nullptr;
    EXPECT_FALSE(bLoadStillSurface(S(1), surface, &m_Heap, nullptr));
    ASSERT_NE(surface, nullptr);
    surface->Clear();
    CQuorSurface* none = nullptr;
    EXPECT_FALSE(bLoadStillSurface(S(182), none, &m_Heap, nullptr));
    EXPECT_FALSE(bLoadStillSurface(S(0), none, nullptr, nullptr));
    EXPECT_EQ(none, nullptr);
}

TEST_F(StillTest, AnEffectSheetCopiesTheTopLeftOfItsImageAndCountsItsFrames)
{
    const Bytes image = restest::Pattern(64 * 32 * 4, 3);
    m_Resources[10] = image;
    StartResources();
    CQuorSurface* sheet = CQuorSurface::pNewFromAllocator(&m_Heap);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->bCreateEmptyImage(32, 16, &m_Heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    EXPECT_EQ(nLoadEvEffect(CNPOINT(64, 32), 10, 13, sheet), 4);
    for (const CNPOINT p : {CNPOINT(0, 0), CNPOINT(31, 0), CNPOINT(5, 15), CNPOINT(31, 15)}) {
        uint32_t expected = 0;
        std::memcpy(&expected, image.data() + (static_cast<size_t>(p.y) * 64 + p.x) * 4, 4);
        EXPECT_EQ(sheet->dwGetPixel(p.x, p.y), expected) << p.x << "," << p.y;
    }
    CQuorSurface* none = nullptr;
    EXPECT_EQ(nLoadEvEffect(CNPOINT(64, 32), 10, 13, none), 0);
    EXPECT_EQ(nLoadEvEffect(CNPOINT(64, 32), 13, 10, sheet), 0);
    EXPECT_EQ(nLoadEvEffect(CNPOINT(0, 32), 10, 13, sheet), 0);
    EXPECT_EQ(nLoadEvEffect(CNPOINT(64, 32), 11, 13, sheet), 0) << "no resource 11";
    sheet->Clear();
}

}  // namespace still_test
