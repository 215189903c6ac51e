// The now-loading screen: the loading-now flag needs the view, the biography dialog follows the open
// that asked for it, the black cover nests with other effects, the strip's parts group, the frame
// on absolute time and the curves that place the flares and fade the glow, the linear curve itself;
// and the drawing thread: its first drawing, its respect of the pump's drawing, its ends.
#include "shell/view_loading.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/fs/input_stream.h"
#include "core/resource/resource_fixture.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "shell/app_end.h"
#include "shell/frame_pump.h"
#include "shell/loading_strip_view.h"
#include "shell/shell_services.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/panes/loading_biography_dialog.h"

namespace view_loading_test {

namespace {

using LayoutHelper::CalcLinearAnimeParam;
using LayoutHelper::S_ANIME_PARAM;

constexpr EG1T kStripGroup = static_cast<EG1T>(CViewLoading::kPartsGroup);

void NoProcessEnd(int32_t /*status*/) {}

// The clock's millisecond at which the strip shows frame f of a cycle (the first millisecond of it),
// three whole cycles after the clock's zero.
uint32_t uiMsOfFrame(int32_t f) { return 9100u + (static_cast<uint32_t>(f) * 1000u + 29u) / 30u; }

void SetClockMs(uint32_t ms) { plat::SteppedClockStart(OSMillisecondsToTicks(ms)); }

// Whether the strip is registered with the sprite manager: through its base sprite, while it has one.
bool isStripInManager(const CViewLoading* view)
{
    return view->pcGetBaseSprite() != nullptr && view->pcGetBaseSprite()->isInManager();
}

class LoadingScreen : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 8u << 20;

    void SetUp() override
    {
        Reset();
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        m_pAllocator = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
        RecordMainThread();
        SetAppProcessEnd(&NoProcessEnd);
        SetClockMs(9100);
    }

    void TearDown() override
    {
        TermViewLoading();
        TermPartsMgr();
        CQuorSpriteScreenManager::RemoveSpriteScreen(&m_Screen);
        Reset();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }

    static void Reset()
    {
        ResetShellServices();
        ResetAppEnd();
        SetAppProcessEnd(nullptr);
        ForgetMainThread();
        plat::SteppedClockStop();
        g_StandInJournal.Clear();
        ClearDrawCalls();
    }

    // The strip's parts group loaded from a small archive: every part a 4 x 4 picture.
    void LoadStripParts()
    {
        ASSERT_TRUE(InitPartsMgr(m_pAllocator));
        std::vector<restest::SPartSpec> records;
        for (int32_t part = CViewLoading::kPartLettering; part <= CViewLoading::kPartRelief; ++part) {
            records.push_back({0, 0, 4, 4, 0});
        }
        m_Archive = restest::BuildLinkArchive(records, restest::BuildTextures({{2, 2, 1}}));
        ovra::CByteArrayInputStream stream;
        stream.Open(m_Archive.data(), 0, static_cast<uint32_t>(m_Archive.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(kStripGroup, &stream));
    }

    void* m_pBlock = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSpriteScreen m_Screen;
    restest::Bytes m_Archive;
};

TEST_F(LoadingScreen, TheLoadingNowFlagCountsOnlyWhileTheViewExists)
{
    OpenNowLoading(0);
    EXPECT_EQ(IsLoadingNow(), 0);  // no view yet: the flag is set but not reported
    CloseNowLoading();

    const uint32_t used = m_pAllocator->GetUsedSize();
    ASSERT_EQ(InitViewLoading(m_pAllocator), 1);
    ASSERT_NE(pGetViewLoading(), nullptr);
    ASSERT_NE(pGetLoadingBiographyDialog(), nullptr);
    EXPECT_EQ(IsLoadingNow(), 0);
    OpenNowLoading(0);
    EXPECT_EQ(IsLoadingNow(), 1);
    CloseNowLoading();
    EXPECT_EQ(IsLoadingNow(), 0);

    // Ended while up: nothing is reported afterwards and every block is back.
    OpenNowLoading(1);
    TermViewLoading();
    EXPECT_EQ(IsLoadingNow(), 0);
    EXPECT_EQ(pGetViewLoading(), nullptr);
    EXPECT_EQ(m_pAllocator->GetUsedSize(), used);
    EXPECT_EQ(InitViewLoading(nullptr), 0);
    ASSERT_EQ(InitViewLoading(m_pAllocator), 1);
    EXPECT_EQ(IsLoadingNow(), 0);  // a new start begins closed
}

TEST_F(LoadingScreen, TheBiographyDialogFollowsTheLastOpenThatAskedForIt)
{
    struct SCase {
        const char* pszName;
        std::vector<int32_t> opens;
        bool bOpened;
        bool bClosedAndDestroyed;
    };
    const SCase cases[] = {
        {"with biography", {1}, true, true},
        {"without biography", {0}, false, false},
        {"the last open decides the close", {1, 0}, true, false},
    };
    ASSERT_EQ(InitViewLoading(m_pAllocator), 1);
    CLoadingBiographyDialog* dialog = pGetLoadingBiographyDialog();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        dialog->SetAllocator(nullptr);
        for (int32_t with : c.opens) {
            OpenNowLoading(with);
        }
        EXPECT_EQ(dialog->isOpen(), c.bOpened);
        EXPECT_EQ(dialog->isCreated(), c.bOpened);
        if (c.bOpened) {
            EXPECT_EQ(dialog->pGetAllocator(), m_pAllocator);
        }
        for (size_t i = 0; i < c.opens.size(); ++i) {
            CloseNowLoading();
        }
        if (c.bClosedAndDestroyed) {
            EXPECT_FALSE(dialog->isOpen());
            EXPECT_FALSE(dialog->isCreated());
        } else {
            EXPECT_EQ(dialog->isOpen(), c.bOpened);
        }
        dialog->Close();
        dialog->Destroy();
    }
}

// Opening the strip again while it is up keeps its surface: closing once gives every byte back.
TEST_F(LoadingScreen, OpeningTheStripAgainWhileUpKeepsItsSurface)
{
    ASSERT_EQ(InitViewLoading(m_pAllocator), 1);
    const uint32_t before = m_pAllocator->GetUsedSize();
    OpenNowLoading(0);
    const CQuorSurface* surface = pGetViewLoading()->pcGetBaseSpriteSurface();
    ASSERT_NE(surface, nullptr);
    const uint32_t open = m_pAllocator->GetUsedSize();
    OpenNowLoading(0);
    EXPECT_EQ(pGetViewLoading()->pcGetBaseSpriteSurface(), surface);
    EXPECT_EQ(m_pAllocator->GetUsedSize(), open);
    CloseNowLoading();
    EXPECT_EQ(m_pAllocator->GetUsedSize(), before);
}

TEST_F(LoadingScreen, TheBlackCoverNestsInsideOtherEffectsAndEndsWithItsStrip)
{
    ASSERT_EQ(InitViewLoading(m_pAllocator), 1);
    CViewLoading* view = pGetViewLoading();

    // Without a sprite screen the strip opens and closes but has no sprite manager to register with.
    OpenNowLoading(0);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(isStripInManager(view));
    CloseNowLoading();
    EXPECT_FALSE(isStripInManager(view));

    CQuorSpriteScreenManager::AddSpriteScreen(&m_Screen);
    CQuorScreenEffect* effect = m_Screen.pGetScreenEffect();
    ASSERT_TRUE(effect->bBeginEffect(7, 128, static_cast<EFFECT_TYPE>(0), 1, 150, 0));  // a fade already running

    OpenNowLoading(0);
    // Inside the running fade the cover's begin only counts: the fade keeps its priority and target.
    EXPECT_EQ(effect->nGetNestCount(), 2);
    EXPECT_EQ(effect->nGetTargetLevel(), 128);
    EXPECT_EQ(effect->uiGetPriority(), 7u);
    EXPECT_EQ(effect->eGetType(), static_cast<EFFECT_TYPE>(0));
    EXPECT_TRUE(isStripInManager(view));
    EXPECT_TRUE(view->isVisible());
    ASSERT_NE(view->pcGetBaseSprite(), nullptr);
    EXPECT_TRUE(view->pcGetBaseSprite()->isVisible());
    EXPECT_EQ(view->rcGetArea(), CREGION(1280 - 747, 720 - 164, 960, 188));
    EXPECT_EQ(view->uiGetId(), CViewLoading::kViewId);

    // A second strip over the first nests once more; each close ends its own begin.
    OpenNowLoading(0);
    EXPECT_EQ(effect->nGetNestCount(), 3);
    CloseNowLoading();
    EXPECT_EQ(effect->nGetNestCount(), 2);
    CloseNowLoading();
    EXPECT_EQ(effect->nGetNestCount(), 1);  // the fade that was there before is left alone
    EXPECT_TRUE(effect->isActive());
    EXPECT_FALSE(isStripInManager(view));
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->pcGetBaseSprite(), nullptr);
    EXPECT_EQ(view->pGetFlareMask(), nullptr);
    EXPECT_EQ(view->pGetAllocator(), nullptr);
}

TEST_F(LoadingScreen, ThePartsGroupFollowsTheView)
{
    LoadStripParts();
    EXPECT_EQ(pGetPartsMgr()->nGetRefCount(kStripGroup), 1);
    UnloadLoadingParts();  // no view yet
    EXPECT_EQ(pGetPartsMgr()->nGetRefCount(kStripGroup), 1);
    ASSERT_EQ(InitViewLoading(m_pAllocator), 1);
    UnloadLoadingParts();
    EXPECT_EQ(pGetPartsMgr()->nGetRefCount(kStripGroup), 0);
}

TEST_F(LoadingScreen, TheFrameRunsOnAbsoluteTimeAndWrapsAt91)
{
    // Frame 0 at every whole multiple of 91 frames (91 x 1000 / 30 ms, from its first millisecond),
    // frame 90 the millisecond before.
    for (uint32_t k = 1; k <= 120; ++k) {
        const uint32_t ms = (k * 91000u + 29u) / 30u;
        EXPECT_EQ(CViewLoading::nFrameAt(ms), 0) << k;
        EXPECT_EQ(CViewLoading::nFrameAt(ms - 1), 90) << k;
    }
    int32_t highest = 0;
    for (uint32_t ms = 0; ms < 400000; ms += 3) {
        const int32_t frame = CViewLoading::nFrameAt(ms);
        ASSERT_GE(frame, 0);
        highest = frame > highest ? frame : highest;
    }
    EXPECT_EQ(highest, 90);

    // Strips opened at different moments show the phase of the clock, not of their opening.
    ASSERT_EQ(InitViewLoading(m_pAllocator), 1);
    CViewLoading* view = pGetViewLoading();
    for (uint32_t openedAt : {uiMsOfFrame(13), uiMsOfFrame(70)}) {
        SetClockMs(openedAt);
        OpenNowLoading(0);
        EXPECT_EQ(view->nGetFrame(), 0);
        SetClockMs(uiMsOfFrame(52));
        UpdateLoading();
        EXPECT_EQ(view->nGetFrame(), 52);
        EXPECT_EQ(view->uiGetLastUpdateTime(), uiMsOfFrame(52));
        CloseNowLoading();
    }
}

// One update of an open strip, as the draws it records.
TEST_F(LoadingScreen, AnUpdateDrawsTheReliefThroughTheFlareMaskThenTheLettering)
{
    LoadStripParts();
    ASSERT_EQ(InitViewLoading(m_pAllocator), 1);
    SetClockMs(uiMsOfFrame(46));
    OpenNowLoading(0);
    CViewLoading* view = pGetViewLoading();
    CQuorSurface* strip = view->pcGetBaseSpriteSurface();
    CQuorSurface* mask = view->pGetFlareMask();
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(strip->nGetWidth(), 960);
    EXPECT_EQ(mask->nGetHeight(), 188);
    CQuorSurface* relief = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(CViewLoading::kPartRelief), nullptr);
    // The new strip is covered with opaque black (a stored fill, not a clear to 0), in every corner.
    for (const CNPOINT& at : {CNPOINT(0, 0), CNPOINT(959, 0), CNPOINT(0, 187), CNPOINT(959, 187)}) {
        EXPECT_EQ(strip->dwGetPixel(at.x, at.y), 0xFF000000u) << at.x << "," << at.y;
    }
    ClearDrawCalls();
    UpdateLoading();

    struct SStep {
        EDrawCall eCall;
        CQuorSurface* pTarget;
        int32_t nDrawType;  // draws only
        CREGION rcTo;       // draws only
    };
    // The update's black cover is a plain fill, which the journal does not list.
    const SStep steps[] = {
        {EDrawCall::DRAW, strip, 2, CViewLoading::kReliefRegion},
        {EDrawCall::FILL, mask, 0, {}},
        {EDrawCall::DRAW, mask, 0, CREGION(386, 0, 188, 188)},
        {EDrawCall::DRAW, mask, 3, CREGION(772 - 386, 0, 188, 188)},
        {EDrawCall::DRAW, mask, 6, CREGION(0, 0, 960, 188)},  // the alpha test: the strip through the mask
        {EDrawCall::FILL, strip, 0, {}},
        {EDrawCall::DRAW, strip, 0, CREGION(0, 0, 960, 188)},  // and back
        {EDrawCall::DRAW, strip, 2, CViewLoading::kLetteringRegion},
        {EDrawCall::DRAW, strip, 6, CViewLoading::kLetteringRegion},
    };
    ASSERT_EQ(uiGetDrawCallCount(), std::size(steps));
    for (uint32_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const SDrawCall* call = pGetDrawCall(i);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->eCall, steps[i].eCall);
        EXPECT_EQ(call->pTarget, steps[i].pTarget);
        if (steps[i].eCall == EDrawCall::DRAW) {
            EXPECT_EQ(call->param.eDrawType, steps[i].nDrawType);
            EXPECT_EQ(call->param.rcDestination, steps[i].rcTo);
        }
    }
    EXPECT_EQ(pGetDrawCall(0)->param.pSource, relief);
    EXPECT_EQ(pGetDrawCall(0)->param.dwColour, 0x40404040u);
    EXPECT_EQ(pGetDrawCall(2)->param.dwColour, 0xFF000000u);
    EXPECT_EQ(pGetDrawCall(4)->param.pSource, strip);
    EXPECT_EQ(pGetDrawCall(4)->param.dwColour, 0x00404040u);
    EXPECT_EQ(pGetDrawCall(6)->param.pSource, mask);
    EXPECT_EQ(pGetDrawCall(8)->param.dwColour, 0x00404040u);
    // Every clear left in the update is a mask's clear to 0 with the no-wait flag off.
    for (uint32_t i = 0; i < std::size(steps); ++i) {
        if (pGetDrawCall(i)->eCall == EDrawCall::FILL) {
            EXPECT_EQ(pGetDrawCall(i)->nValue, 0) << i;
        }
    }
    // Nothing points at the strip: on a backend that draws nothing its pictures take none of it.
    EXPECT_TRUE(strip->isPictureNotReadBack());
    EXPECT_TRUE(mask->isPictureNotReadBack());
    CloseNowLoading();
}

TEST_F(LoadingScreen, TheCurvesPlaceTheFlaresAndPulseTheGlowFrameByFrame)
{
    struct SCase {
        int32_t nFrame;
        int32_t nFirstFlareX;
        int32_t nSecondFlareX;
        int32_t nGlow;
    };
    const SCase cases[] = {
        {0, 0, 772, 0},     {1, 0, 772, 0},     {2, 8, 764, 0},     {33, 274, 498, 0}, {36, 300, 472, 27},
        {40, 334, 438, 64}, {45, 377, 395, 64}, {46, 386, 386, 59}, {52, 437, 335, 34}, {60, 506, 266, 0},
        {90, 763, 9, 0},
    };
    LoadStripParts();
    ASSERT_EQ(InitViewLoading(m_pAllocator), 1);
    OpenNowLoading(0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nFrame);
        SetClockMs(uiMsOfFrame(c.nFrame));
        ClearDrawCalls();
        UpdateLoading();
        ASSERT_EQ(pGetViewLoading()->nGetFrame(), c.nFrame);
        ASSERT_EQ(uiGetDrawCallCount(), 9u);  // the black cover is a plain fill, not journalled
        EXPECT_EQ(pGetDrawCall(0)->param.byAlpha, 255);  // the relief never fades
        EXPECT_EQ(pGetDrawCall(2)->param.rcDestination.x, c.nFirstFlareX);
        EXPECT_EQ(pGetDrawCall(3)->param.rcDestination.x, c.nSecondFlareX);
        EXPECT_EQ(pGetDrawCall(7)->param.byAlpha, 255);
        EXPECT_EQ(pGetDrawCall(8)->param.byAlpha, c.nGlow);
    }
    CloseNowLoading();
}

TEST_F(LoadingScreen, WithoutItsPartsOrItsSurfacesTheStripDrawsWhatItHas)
{
    ASSERT_EQ(InitViewLoading(m_pAllocator), 1);
    UpdateLoading();  // closed: no surfaces at all
    EXPECT_EQ(uiGetDrawCallCount(), 0u);
    OpenNowLoading(0);
    ClearDrawCalls();
    UpdateLoading();  // open, parts not loaded: the clears and the alpha test only
    EXPECT_EQ(uiGetDrawCallCount(), 4u);
    CloseNowLoading();
}

TEST(LinearAnimeCurve, InterpolatesBetweenKeysAndHoldsTheEnds)
{
    const S_ANIME_PARAM keys[] = {{0, 0}, {10, 100}, {10, 300}, {20, 400}};
    const S_ANIME_PARAM falling[] = {{0, 0}, {3, -10}};
    const S_ANIME_PARAM single[] = {{5, 7}};
    struct SCase {
        const S_ANIME_PARAM* pKeys;
        int32_t nCount;
        int32_t nTime;
        int32_t nValue;
    };
    const SCase cases[] = {
        {keys, 4, -5, 0},       // before the first key
        {keys, 4, 5, 50},       //
        {keys, 4, 10, 100},     // the zero-length step is skipped; the first segment that holds it wins
        {keys, 4, 15, 350},     //
        {keys, 4, 20, 400},     //
        {keys, 4, 99, 400},     // after the last key
        {falling, 2, 1, -3},    // rounding toward zero
        {single, 1, 0, 7},      //
        {single, 1, 9, 7},      //
        {nullptr, 3, 1, 0},     //
        {keys, 0, 1, 0},        //
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CalcLinearAnimeParam(c.nTime, c.pKeys, c.nCount), c.nValue) << "time " << c.nTime;
    }
}

// ---- the drawing thread ----

class LoadingThread : public LoadingScreen {
protected:
    void SetUp() override
    {
        LoadingScreen::SetUp();
        ASSERT_EQ(InitViewLoading(m_pAllocator), 1);
        m_pThread = GetUpdateLoadingThread();
        m_pThread->init();
        EXPECT_EQ(m_pThread->nGetState(), UpdateLoadingThread::kStateNotRunning);
    }

    void TearDown() override
    {
        m_pThread->StopAndJoin();
        m_pThread->init();
        LoadingScreen::TearDown();
    }

    // The stepped clock moves only by the thread's own 1 ms sleeps, so waiting for a clock reading
    // waits for the thread's progress, not for wall time.
    static void WaitForClock(uint32_t ms)
    {
        while (static_cast<int32_t>(uiOSGetTimeMs32() - ms) < 0) {
            std::this_thread::yield();
        }
    }

    // Waits for the n-th drawing; false when the clock passes limitMs first.
    bool bWaitForDrawings(uint32_t n, uint32_t limitMs) const
    {
        while (m_pThread->uiGetDrawCount() < n) {
            if (static_cast<int32_t>(uiOSGetTimeMs32() - limitMs) > 0) {
                return false;
            }
            std::this_thread::yield();
        }
        return true;
    }

    UpdateLoadingThread* m_pThread = nullptr;
};

TEST_F(LoadingThread, ItDrawsFirstNoEarlierThan200MsAfterItsStartAndEndsOnABreak)
{
    const uint32_t start = uiOSGetTimeMs32();
    m_pThread->create();
    ASSERT_TRUE(m_pThread->isThread());
    ASSERT_TRUE(bWaitForDrawings(3, start + 10000));
    EXPECT_GE(m_pThread->uiGetFirstDrawTime() - start, 200u);
    EXPECT_LT(m_pThread->uiGetFirstDrawTime() - start, 250u);

    m_pThread->destroy();
    // Looked at once the thread has ended: while it runs, it may be in the middle of its next drawing.
    EXPECT_FALSE(isDrawingBusy());  // given back after each drawing
    EXPECT_FALSE(m_pThread->isThread());
    EXPECT_TRUE(m_pThread->is_end_thread());
    EXPECT_EQ(m_pThread->IsBreak(), 1);
}

TEST_F(LoadingThread, ItNeverDrawsWhileThePumpHoldsTheDrawingFlag)
{
    const uint32_t start = uiOSGetTimeMs32();
    ASSERT_TRUE(bHoldDrawingBusy());
    m_pThread->create();
    WaitForClock(start + 1000);
    EXPECT_EQ(m_pThread->uiGetDrawCount(), 0u);
    EXPECT_EQ(m_pThread->nGetState(), UpdateLoadingThread::kStateIdle);
    // The thread keeps stepping the clock while this thread waits, so the wait after the release is
    // bounded by passes, not by the clock.
    ReleaseDrawingBusy();
    for (uint32_t i = 0; i < 100000000u && m_pThread->uiGetDrawCount() == 0; ++i) {
        std::this_thread::yield();
    }
    ASSERT_GE(m_pThread->uiGetDrawCount(), 1u);
    EXPECT_GE(m_pThread->uiGetFirstDrawTime() - start, 1000u);
}

TEST_F(LoadingThread, DuringTheProgramsEndDestroyLeavesTheThreadToEndByItself)
{
    const uint32_t start = uiOSGetTimeMs32();
    m_pThread->create();
    ASSERT_TRUE(bWaitForDrawings(1, start + 10000));
    ASSERT_TRUE(AppNormalEnd());
    m_pThread->destroy();
    // The thread ends by itself on seeing the exit; no break was asked of it.
    for (uint32_t i = 0; i < 100000000u && !m_pThread->is_end_thread(); ++i) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(m_pThread->is_end_thread());
    EXPECT_EQ(m_pThread->IsBreak(), 0);
}

}  // namespace

}  // namespace view_loading_test
