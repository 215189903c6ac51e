// The connecting indicator: one indicator from the first open until the opens are all closed (a
// close without an open counts too), its default and given parameters, its part group held while it
// is up, the picture it shows from the clock (read back from its surface, the sample's id-coded
// parts), and the frame its update renders only while it is up.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "content_builder/sample_startup.h"
#include "core/fs/input_stream.h"
#include "core/system/safe_memory_allocator.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "online/scenes/connect_anime.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/shell_services.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"

namespace connect_anime_test {

constexpr EG1T kGroup = static_cast<EG1T>(COnlineConnectAnime::kPartGroup);

class ConnectAnimeTest : public systest::SystemFixture {
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(pCreate(&params), nullptr);
        plat::SteppedClockStart(OSMillisecondsToTicks(5000));
        ASSERT_TRUE(InitPartsMgr(ovra::CCafeSystem::pGetSystem()->pGetAllocator()));
        // The sample's group 107, held once by the test as a screen would hold it.
        for (const content_builder::SSampleUiGroup& g : content_builder::kSampleUiGroups) {
            if (g.nGroup == COnlineConnectAnime::kPartGroup) {
                m_Archive = content_builder::BuildSampleUiGroupArchive(g, content_builder::EPartLook::ID_CODED);
            }
        }
        ASSERT_FALSE(m_Archive.empty()) << "the sample carries group 107";
        ovra::CByteArrayInputStream stream;
        stream.Open(m_Archive.data(), 0, static_cast<uint32_t>(m_Archive.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(kGroup, &stream));
        ASSERT_EQ(nGetConnectAnimeOpenCount(), 0);
    }
    void TearDown() override
    {
        ResetIndicator();
        TermPartsMgr();
        plat::SteppedClockStop();
        ResetShellServices();
        SystemFixture::TearDown();
    }
    // Back to a count of 0 without an indicator, whatever a test left.
    static void ResetIndicator()
    {
        while (nGetConnectAnimeOpenCount() < 0) {
            OpenConnectAnime();
        }
        if (pGetConnectAnime() != nullptr) {
            OpenConnectAnime();
        }
        while (nGetConnectAnimeOpenCount() > 0) {
            CloseConnectAnime();
        }
    }
    static void Step(uint32_t ms) { plat::SteppedClockAdvance(OSMillisecondsToTicks(ms)); }
    // The part the indicator last drew over its whole surface, told by the part's rectangle in its
    // group's picture; -1 for none.
    static int32_t nShownOnSurface()
    {
        const COnlineConnectAnime* indicator = pGetConnectAnime();
        if (indicator == nullptr || indicator->pGetSurface() == nullptr) {
            return -1;
        }
        const CQuorSurface::SDrawParameter& draw = indicator->pGetSurface()->GetLastDraw();
        if (draw.rcDestination != CREGION(0, 0, 200, 200)) {
            return -1;
        }
        for (int32_t part = 1787; part < 1787 + 12; ++part) {
            CREGION rc;
            const CQuorSurface* source = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &rc);
            if (source != nullptr && source == draw.pSource && rc == draw.rcSource) {
                return part;
            }
        }
        return -1;
    }

    content_builder::Bytes m_Archive;
};

TEST_F(ConnectAnimeTest, OneIndicatorFromTheFirstOpenUntilTheOpensAreClosed)
{
    enum EOp { kOpen, kClose };
    struct SStep {
        EOp eOp;
        int32_t nCount;  // expected after the step
        bool bShown;
    };
    // Nested opens keep one indicator; a close without an open drives the count below 0, and the
    // next open, bringing it back to 0, shows the indicator again. The table ends closed at 0.
    const SStep steps[] = {
        {kOpen, 1, true},   {kOpen, 2, true},   {kClose, 1, true}, {kClose, 0, false}, {kClose, -1, false},
        {kOpen, 0, true},   {kOpen, 1, true},   {kClose, 0, false}, {kClose, -1, false}, {kClose, -2, false},
        {kOpen, -1, true},  {kOpen, 0, true},   {kClose, -1, false},
    };
    const uint32_t updatesBefore = uiGetConnectAnimeUpdateCount();
    const COnlineConnectAnime* first = nullptr;
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        const COnlineConnectAnime* before = pGetConnectAnime();
        if (steps[i].eOp == kOpen) {
            OpenConnectAnime();
        } else {
            CloseConnectAnime();
        }
        UpdateConnectAnime(0);
        EXPECT_EQ(nGetConnectAnimeOpenCount(), steps[i].nCount);
        EXPECT_EQ(bOpenConnectAnime(), steps[i].bShown);
        EXPECT_EQ(pGetConnectAnime() != nullptr, steps[i].bShown);
        // The group is held once more while the indicator is up.
        EXPECT_EQ(pGetPartsMgr()->nGetRefCount(kGroup), steps[i].bShown ? 2 : 1);
        if (before != nullptr && steps[i].bShown) {
            EXPECT_EQ(pGetConnectAnime(), before) << "never a second indicator";
        }
        first = first != nullptr ? first : pGetConnectAnime();
    }
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(uiGetConnectAnimeUpdateCount() - updatesBefore, std::size(steps));
    ResetIndicator();
    EXPECT_EQ(nGetConnectAnimeOpenCount(), 0);
    EXPECT_FALSE(bOpenConnectAnime());
    EXPECT_EQ(pGetPartsMgr()->nGetRefCount(kGroup), 1);
}

TEST_F(ConnectAnimeTest, TheDefaultIndicatorIsCentredAndAGivenOneTakesItsOwnPlaceAndMemory)
{
    OpenConnectAnime();
    const COnlineConnectAnime* indicator = pGetConnectAnime();
    ASSERT_NE(indicator, nullptr);
    // The 1,280 x 720 display: ((1280 - 200) / 2, (720 - 200) / 2).
    EXPECT_EQ(indicator->rGetParam().nX, 540);
    EXPECT_EQ(indicator->rGetParam().nY, 260);
    EXPECT_EQ(indicator->uiGetPriority(), COnlineConnectAnime::kDefaultPriority);
    EXPECT_EQ(indicator->uiGetId(), COnlineConnectAnime::kViewId);
    EXPECT_EQ(indicator->rcGetArea(), CREGION(540, 260, 200, 200));
    ASSERT_NE(indicator->pGetSurface(), nullptr);
    EXPECT_EQ(indicator->pGetSurface()->nGetWidth(), 200);
    EXPECT_EQ(indicator->pGetSurface()->eGetFormat(), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8);
    ASSERT_NE(indicator->pcGetBaseSprite(), nullptr);
    EXPECT_EQ(indicator->pcGetBaseSpriteSurface(), indicator->pGetSurface());
    CloseConnectAnime();
    EXPECT_EQ(pGetConnectAnime(), nullptr);

    // A caller's own parameter: its allocator holds the indicator while it is up, and gets every
    // block back.
    std::vector<uint8_t> memory(1u << 20);
    ovra::CSafeMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(memory.data(), static_cast<uint32_t>(memory.size()), 4, 4, 16));
    const uint32_t used = heap.GetUsedSize();
    SOnlineConnectAnimeInitParam param;
    param.pAllocator = &heap;
    param.uiPriority = 0x2000;
    param.nX = 10;
    param.nY = 20;
    OpenConnectAnime(param);
    ASSERT_NE(pGetConnectAnime(), nullptr);
    EXPECT_EQ(pGetConnectAnime()->rcGetArea(), CREGION(10, 20, 200, 200));
    EXPECT_EQ(pGetConnectAnime()->uiGetPriority(), 0x2000u);
    EXPECT_GT(heap.GetUsedSize(), used);
    CloseConnectAnime();
    EXPECT_EQ(heap.GetUsedSize(), used);
}

TEST_F(ConnectAnimeTest, ThePictureFollowsTheClockNotTheUpdates)
{
    // The clock at 5,000 ms: 150 frames in, 150 mod 36 = 6, the third picture.
    OpenConnectAnime();
    ASSERT_NE(pGetConnectAnime(), nullptr);
    EXPECT_EQ(pGetConnectAnime()->uiGetOpenMs(), 5000u);
    struct SCase {
        uint32_t uiStepMs;  // the clock moves on by this, then one update
        int32_t nPart;
    };
    const SCase cases[] = {
        {0, 1789},    // 5,000 ms
        {99, 1789},   // 5,099: frame 152, 152 mod 36 = 8, still the third
        {1, 1790},    // 5,100: frame 153 mod 36 = 9
        {700, 1797},  // 5,800: frame 174 mod 36 = 30
        {300, 1788},  // 6,100: frame 183 mod 36 = 3, the second
        {100, 1789},  // 6,200: 186 mod 36 = 6
        {1200, 1789}, // 7,400: a whole turn later, the same picture
    };
    for (const SCase& c : cases) {
        Step(c.uiStepMs);
        UpdateConnectAnime(0);
        SCOPED_TRACE(testing::Message() << pGetConnectAnime()->uiGetNowMs() << " ms");
        EXPECT_EQ(pGetConnectAnime()->nGetShownPart(), c.nPart);
        EXPECT_EQ(nShownOnSurface(), c.nPart) << "drawn on the surface";
    }
    // Updates without time passing keep the picture.
    const int32_t shown = nShownOnSurface();
    for (int32_t i = 0; i < 5; ++i) {
        UpdateConnectAnime(0);
    }
    EXPECT_EQ(nShownOnSurface(), shown);
    CloseConnectAnime();
}

TEST(ConnectAnimePictures, TwelvePicturesOfAHundredMillisecondsEach)
{
    struct SCase {
        uint32_t uiMs;
        int32_t nPart;
    };
    const SCase cases[] = {
        {0, 1787},    {99, 1787},   {100, 1788}, {199, 1788},    {1099, 1797},
        {1100, 1798}, {1199, 1798}, {1200, 1787}, {4294967295u, COnlineConnectAnime::nPartAt(4294967295u)},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(COnlineConnectAnime::nPartAt(c.uiMs), c.nPart) << c.uiMs;
        EXPECT_GE(COnlineConnectAnime::nPartAt(c.uiMs), 1787);
        EXPECT_LE(COnlineConnectAnime::nPartAt(c.uiMs), 1798);
    }
}

TEST_F(ConnectAnimeTest, AnUpdateRendersAFrameOnlyWhileTheIndicatorIsUp)
{
    const uint32_t frames = uiGetRenderSceneCount();
    UpdateConnectAnime(1);
    EXPECT_EQ(uiGetRenderSceneCount(), frames) << "nothing open";
    OpenConnectAnime();
    UpdateConnectAnime(0);
    EXPECT_EQ(uiGetRenderSceneCount(), frames);
    UpdateConnectAnime(1);
    EXPECT_EQ(uiGetRenderSceneCount(), frames + 1);
    CloseConnectAnime();
    UpdateConnectAnime(1);
    EXPECT_EQ(uiGetRenderSceneCount(), frames + 1);
}

}  // namespace connect_anime_test
