// Platform start-up and presentation over the null GPU: the device's set-up and its memory, the
// display reset's fallback through the TV modes, the libraries' start order and its stop at the first
// failure, and the presentation with and without an applet on screen (what is drawn when, what is
// presented, what the GamePad gets, and the stepped clock moving one frame per presented frame), the
// pumped frames opened, closed and presented on the device, and frames across a foreground release.
#include "shell/platform_startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "gamedata/stand_in_journal.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_surface.h"
#include "platform/boss/boss_service.h"
#include "platform/erreula/erreula.h"
#include "platform/gx2/gx2.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "platform/ngc/ngc.h"
#include "platform/proc/proc_memory.h"
#include "platform/proc/proc_ui.h"
#include "platform/swkbd/swkbd.h"
#include "shell/cafe_boss_manager.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "shell/shell_services.h"
#include "shell/startup_memory.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/cafe_word_filter.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace {

using ovra::CCafeGraphicsDevice;

constexpr int64_t kFrameTicks = kTicksPerSecond / 60;
constexpr uint32_t kCommandBufferSize = 0x200000;

class PlatformStartup : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 8u << 20;
    // The command buffer, the device with its fence slots, what its reset builds (back buffers,
    // depth buffer, display lists, the 2-D ring) and the TV and GamePad scan buffers.
    static constexpr uint32_t kGraphicsHeapSize = 48u << 20;

    void SetUp() override
    {
        ResetState();
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        RecordMainThread();
        m_pGraphicsMemory.reset(new uint8_t[kGraphicsHeapSize]);
        ASSERT_TRUE(pGetGlobalHeap(GLOBAL_HEAP_GRAPHICS)->Init(m_pGraphicsMemory.get(), kGraphicsHeapSize, 4, 4, 16));
    }

    void TearDown() override
    {
        g_SystemManager.Term();
        // The error viewer's work memory and the HOME service's storage go back before the system.
        if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance()) {
            errors->CleanupErrEula();
        }
        TermLibForCafe();
        CCafeWordFilter::TermInstance();
        pGetGlobalHeap(GLOBAL_HEAP_GRAPHICS)->Term();
        ResetState();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }

    static void ResetState()
    {
        CCafeHomeManager::SetInstance(nullptr);
        CCafeErrorManager::SetInstance(nullptr);
        CCafeBossManager::TermInstance();
        CCafeSwkbdManager::TermInstance();
        CCafeWordFilter::TermInstance();
        CCafeGraphicsDevice::DeleteGraphicsDevice();
        CCafeSurfaceUtil::Reset();
        ForgetMainThread();
        ResetShellServices();
        g_StandInJournal.Clear();
        plat::Gx2Reset();
        plat::SwkbdReset();
        plat::NgcReset();
        plat::ErrEulaReset();
        plat::BossReset();
        plat::ProcReset();
        plat::SteppedClockStop();
    }

    static ovra::IMemoryAllocator* pGraphicsHeap() { return pGetGlobalHeap(GLOBAL_HEAP_GRAPHICS); }

    // The graphics heap carved afresh, as a restarted start-up carves it (the device keeps its
    // command buffer to the end of the program).
    void RecarveGraphicsHeap()
    {
        pGetGlobalHeap(GLOBAL_HEAP_GRAPHICS)->Term();
        ASSERT_TRUE(pGetGlobalHeap(GLOBAL_HEAP_GRAPHICS)->Init(m_pGraphicsMemory.get(), kGraphicsHeapSize, 4, 4, 16));
    }

    // The device created and reset, the GamePad started: what presentation needs.
    static void StartDevice()
    {
        ASSERT_TRUE(bInitOVRAGraphicsDeviceForCafe(pGraphicsHeap()));
        ASSERT_TRUE(ResetGraphics(1));
        InitDRCForCafe();
    }

    // The error viewer current and set up, with a message on screen.
    void ShowErrorViewer()
    {
        ASSERT_EQ(CCafeErrorManager::bInitInstance(), 1);
        CCafeErrorManager* errors = CCafeErrorManager::pGetInstance();
        ASSERT_EQ(errors->bRequestOpenErrMsg(1234567, E_CAFE_SCREEN_BOTH, nullptr), 1);
        errors->Update();
        ASSERT_EQ(errors->nGetMsgState(), CCafeErrorManager::kMsgShown);
        ASSERT_NE(errors->IsDisplay(), 0);
    }

    void* m_pBlock = nullptr;
    std::unique_ptr<uint8_t[]> m_pGraphicsMemory;
};

TEST_F(PlatformStartup, TheDeviceGetsTheCommandBufferAndBothFrameHeapsWhole)
{
    // A second set-up in the same process (a restarted start-up) finds the frame heaps whole again.
    for (int32_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        RecarveGraphicsHeap();
        const uint32_t usedBefore = pGraphicsHeap()->GetUsedSize();
        ASSERT_TRUE(bInitOVRAGraphicsDeviceForCafe(pGraphicsHeap()));
        CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice();
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->pGetDeviceAllocator(), pGraphicsHeap());
        const ovra::S_PD_GD_INIT_PARAMS& p = device->GetInitParams();
        ASSERT_NE(p.pCommandBuffer, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p.pCommandBuffer) % 64, 0u);
        EXPECT_EQ(p.uiCommandBufferSize, kCommandBufferSize);
        EXPECT_GE(pGraphicsHeap()->GetUsedSize() - usedBefore, kCommandBufferSize);
        EXPECT_EQ(p.pFetchShaderAllocator, nullptr);
        EXPECT_EQ(p.uiFenceSlots, 0x3000u);
        EXPECT_EQ(p.uiTVRenderMode, 3u);
        EXPECT_NE(p.pMem1, nullptr);
        EXPECT_EQ(p.uiMem1Size, kProcMem1HeapSize);
        EXPECT_EQ(p.uiVertexCapacity, 0x28000u);
        EXPECT_EQ(p.uiDisplayListSize, 0x3FFFFCu);
        EXPECT_NE(p.pForeground, nullptr);
        EXPECT_EQ(p.uiForegroundSize, kProcForegroundSize);
        EXPECT_EQ(p.uiDrcRenderMode, 1u);
        EXPECT_EQ(MEMGetAllocatableSizeForFrmHeapEx(MEMGetBaseHeapHandle(MEM_BASE_HEAP_MEM1), 4), 0u);
        EXPECT_EQ(MEMGetAllocatableSizeForFrmHeapEx(MEMGetBaseHeapHandle(MEM_BASE_HEAP_FOREGROUND), 4), 0u);
        EXPECT_EQ(plat::Gx2GetJournal().uiCommandBufferSize, kCommandBufferSize);

        // The end forgets the records only: the device stays to the end of the program.
        TermOVRAGraphicsDeviceForCafe();
        EXPECT_EQ(CCafeGraphicsDevice::GetGraphicsDevice(), device);
        // The device lives in the heap about to be carved afresh.
        CCafeGraphicsDevice::DeleteGraphicsDevice();
    }
}

TEST_F(PlatformStartup, ADeviceThatCannotBeSetUpLeavesNoDeviceAndGivesTheCommandBufferBack)
{
    struct SCase {
        const char* pszName;
        bool bTinyHeap;        // the graphics heap cannot hold the command buffer
        bool bDeviceRefused;   // the device's creation fails
    };
    const SCase cases[] = {
        {"no room for the command buffer", true, false},
        {"device refused", false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CCafeGraphicsDevice::DeleteGraphicsDevice();
        std::unique_ptr<uint8_t[]> tinyMemory(new uint8_t[1u << 20]);
        ovra::CMemoryAllocator tiny;
        ASSERT_TRUE(tiny.Init(tinyMemory.get(), 1u << 20, 4, 4, 16));
        ovra::IMemoryAllocator* heap = c.bTinyHeap ? static_cast<ovra::IMemoryAllocator*>(&tiny) : pGraphicsHeap();
        if (c.bDeviceRefused) {
            g_StandInJournal.FailNext("ovra::CCafeGraphicsDevice::CreateGraphicsDevice");
        }
        const uint32_t usedBefore = heap->GetUsedSize();
        EXPECT_FALSE(bInitOVRAGraphicsDeviceForCafe(heap));
        EXPECT_EQ(CCafeGraphicsDevice::GetGraphicsDevice(), nullptr);
        EXPECT_EQ(heap->GetUsedSize(), usedBefore);
        EXPECT_FALSE(ResetGraphics(1));  // nothing to reset
        tiny.Term();
    }
    EXPECT_FALSE(bInitOVRAGraphicsDeviceForCafe(nullptr));
}

TEST_F(PlatformStartup, TheResetTriesTheTVModesInTurnAndStopsAtTheFirstThatWorks)
{
    struct SCase {
        uint32_t uiRefusedModes;  // bit n: TV mode n fails
        std::vector<int32_t> attempts;
        bool bResult;
    };
    const SCase cases[] = {
        {0, {6}, true},
        {1u << 6, {6, 3}, true},
        {(1u << 6) | (1u << 3) | (1u << 2), {6, 3, 2, 0}, true},
        {(1u << 6) | (1u << 3) | (1u << 2) | (1u << 0), {6, 3, 2, 0, 1}, true},
        {(1u << 6) | (1u << 3) | (1u << 2) | (1u << 0) | (1u << 1), {6, 3, 2, 0, 1}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.uiRefusedModes);
        plat::Gx2Reset();
        RecarveGraphicsHeap();
        ASSERT_TRUE(bInitOVRAGraphicsDeviceForCafe(pGraphicsHeap()));
        CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice();
        EXPECT_EQ(device->isResetDone(), 0);
        plat::Gx2FailTVModes(c.uiRefusedModes);

        EXPECT_EQ(ResetGraphics(1), c.bResult);
        const plat::SGx2Journal j = plat::Gx2GetJournal();
        EXPECT_EQ(std::vector<int32_t>(j.anResetModes, j.anResetModes + j.uiResetCount), c.attempts);
        // Marked reset whatever the outcome.
        EXPECT_EQ(device->isResetDone(), 1);
        EXPECT_EQ(device->uiGetColourBufferCount(), c.bResult ? 2u : 0u);
        const SGX2DisplayParams& p = j.lastReset;
        EXPECT_EQ(p.uiWidth, 1280u);
        EXPECT_EQ(p.uiHeight, 720u);
        EXPECT_EQ(p.uiColourBufferCount, 2u);
        EXPECT_EQ(p.nDepthFormat, 19);
        EXPECT_EQ(p.nColourFormat, 9);
        EXPECT_EQ(p.nValue, 1);
        EXPECT_EQ(p.nMultisampleMode, 0);
        EXPECT_EQ(p.uiRenderTargetWidth, 1280u);
        EXPECT_EQ(p.uiRenderTargetHeight, 720u);
        CCafeGraphicsDevice::DeleteGraphicsDevice();
    }
}

// Each step of the platform start-up leaves a mark: the device's creation and the surface set-up in
// the stand-in journal, the GPU's calls forwarded there by the hook, the libraries by their effects.
void ForwardGx2Call(void*, plat::EGx2Call call)
{
    switch (call) {
    case plat::GX2_CALL_RESET_DISPLAY:
        g_StandInJournal.Record("GX2ResetDisplay");
        break;
    case plat::GX2_CALL_INIT_DRC:
        g_StandInJournal.Record("GX2InitDRC");
        break;
    default:
        break;
    }
}

TEST_F(PlatformStartup, InitOVRAStartsTheDeviceTheGamePadAndTheLibrariesInOrder)
{
    // The render environment reads the engine pool recorded at the engine system's creation.
    ovra::CCafeSystem::DeleteSystem();
    SetStartupMemoryDivisor(64);
    void* pool = plat::pHeapAllocAligned(GetStartupPoolSize(), 64);
    ASSERT_NE(pool, nullptr);
    ASSERT_NE(pInitOVRASystemForCafe(pool), nullptr);
    plat::Gx2SetCallHook(&ForwardGx2Call, nullptr);

    ASSERT_TRUE(InitOVRA());
    const char* const order[] = {"ovra::CCafeGraphicsDevice::CreateGraphicsDevice",
                                 "GX2ResetDisplay",
                                 "CCafeSurfaceUtil::InitRenderEnv",
                                 "CCafeSurfaceUtil::SetupStencilTexture",
                                 "GX2InitDRC",
                                 "CCafeSwkbdManager::bInitInstance",
                                 "CCafeWordFilter::bInitInstance"};
    int32_t at = -1;
    for (const char* name : order) {
        const int32_t found = g_StandInJournal.nFind(name, static_cast<uint32_t>(at + 1));
        EXPECT_GT(found, at) << name;
        at = found;
    }
    EXPECT_EQ(CCafeSurfaceUtil::pGetRenderEnvPool(), pool);
    EXPECT_EQ(CCafeSurfaceUtil::GetRenderEnvPoolSize(), GetStartupPoolSize());
    EXPECT_TRUE(CCafeSurfaceUtil::isStencilTextureReady());
    EXPECT_TRUE(plat::Gx2GetJournal().bDRCStarted);
    EXPECT_NE(CCafeErrorManager::pGetInstance(), nullptr);
    EXPECT_NE(CCafeBossManager::pGetInstance(), nullptr);
    EXPECT_NE(CCafeHomeManager::pGetInstance(), nullptr);

    // The end stops the libraries and the GamePad; the word filter and the device stay.
    CCafeErrorManager::pGetInstance()->CleanupErrEula();
    TermOVRA();
    EXPECT_EQ(CCafeErrorManager::pGetInstance(), nullptr);
    EXPECT_EQ(CCafeSwkbdManager::pGetInstance(), nullptr);
    EXPECT_EQ(CCafeBossManager::pGetInstance(), nullptr);
    EXPECT_EQ(CCafeHomeManager::pGetInstance(), nullptr);
    EXPECT_FALSE(plat::GetSwkbdJournal().bCreated);
    EXPECT_FALSE(plat::GetProcJournal().bRunning);
    EXPECT_FALSE(plat::Gx2GetJournal().bDRCStarted);
    EXPECT_NE(CCafeWordFilter::pGetInstance(), nullptr);
    EXPECT_NE(CCafeGraphicsDevice::GetGraphicsDevice(), nullptr);

    // The device lives in the graphics heap, which ends with the system's pool; so do the word
    // filter's work area and filter object.
    CCafeWordFilter::TermInstance();
    CCafeGraphicsDevice::DeleteGraphicsDevice();
    TermOVRASystemForCafe();
    SetStartupMemoryDivisor(1);
    plat::HeapFree(pool);
}

TEST_F(PlatformStartup, InitOVRAFailsWithoutALibraryWhenTheDeviceOrEveryResetFails)
{
    struct SCase {
        const char* pszName;
        bool bDeviceRefused;
        uint32_t uiRefusedModes;
        uint32_t uiResetAttempts;
    };
    const SCase cases[] = {
        {"device refused", true, 0, 0},
        {"every TV mode refused", false, 0xFFFFFFFFu, 5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        plat::Gx2Reset();
        RecarveGraphicsHeap();
        CCafeGraphicsDevice::DeleteGraphicsDevice();
        if (c.bDeviceRefused) {
            g_StandInJournal.FailNext("ovra::CCafeGraphicsDevice::CreateGraphicsDevice");
        }
        plat::Gx2FailTVModes(c.uiRefusedModes);
        EXPECT_FALSE(InitOVRA());
        EXPECT_EQ(plat::Gx2GetJournal().uiResetCount, c.uiResetAttempts);
        EXPECT_FALSE(plat::Gx2GetJournal().bDRCStarted);
        EXPECT_EQ(CCafeErrorManager::pGetInstance(), nullptr);
        EXPECT_EQ(CCafeHomeManager::pGetInstance(), nullptr);
    }
}

TEST_F(PlatformStartup, TheLibrariesStartInOrderAndStopAtTheFirstFailure)
{
    enum ELib { kErrorViewer, kKeyboard, kContentDelivery, kHome, kWordFilter, kNone };
    const char* const names[] = {"error viewer", "keyboard", "content delivery", "HOME", "word filter", "none"};
    CCafeErrorManager otherErrors;
    CCafeHomeManager otherHome;
    for (int32_t failing = kErrorViewer; failing <= kNone; ++failing) {
        SCOPED_TRACE(names[failing]);
        switch (failing) {
        case kErrorViewer:
            CCafeErrorManager::SetInstance(&otherErrors);  // one is current already: refused
            break;
        case kKeyboard:
            g_StandInJournal.FailNext("CCafeSwkbdManager::bInitInstance");
            break;
        case kContentDelivery:
            plat::BossFaultFailCall(plat::BOSS_CALL_INITIALIZE, 1, nn::boss::kResultAccessFailure);
            break;
        case kHome:
            CCafeHomeManager::SetInstance(&otherHome);
            break;
        case kWordFilter:
            g_StandInJournal.FailNext("CCafeWordFilter::bInitInstance");
            break;
        default:
            break;
        }

        EXPECT_EQ(bInitLibForCafe(), failing == kNone);
        const bool started[] = {
            plat::GetErrEulaJournal().bCreated,
            CCafeSwkbdManager::pGetInstance() != nullptr,
            plat::uiBossGetCallCount(plat::BOSS_CALL_TASK_INITIALIZE) != 0,
            plat::GetProcJournal().bRunning,
            CCafeWordFilter::pGetInstance() != nullptr,
        };
        for (int32_t lib = kErrorViewer; lib < kNone; ++lib) {
            EXPECT_EQ(started[lib], lib < failing) << names[lib];
        }

        if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance(); errors != &otherErrors && errors != nullptr) {
            errors->CleanupErrEula();
        }
        if (CCafeHomeManager::pGetInstance() == &otherHome) {
            CCafeHomeManager::SetInstance(nullptr);
        }
        TermLibForCafe();
        CCafeErrorManager::SetInstance(nullptr);
        CCafeWordFilter::TermInstance();
        g_StandInJournal.Clear();
        plat::BossFaultClear();
        plat::BossReset();
        plat::ErrEulaReset();
        plat::ProcReset();
    }
}

TEST_F(PlatformStartup, TheHeadlessKeyboardIsNeverShownAndTheWordFilterKeepsEveryText)
{
    ASSERT_EQ(CCafeSwkbdManager::bInitInstance(), 1);
    EXPECT_EQ(CCafeSwkbdManager::bInitInstance(), 0);  // one is current already
    CCafeSwkbdManager* keyboard = CCafeSwkbdManager::pGetInstance();
    keyboard->Update();
    EXPECT_EQ(keyboard->IsDisplay(), 0);
    EXPECT_EQ(plat::GetSwkbdJournal().uiCalcCount, 1u);

    ASSERT_EQ(CCafeWordFilter::bInitInstance(), 1);
    std::u16string text = u"Officer name";
    EXPECT_EQ(CCafeWordFilter::pGetInstance()->MaskProfanityWord(text.data()), 0);
    EXPECT_EQ(text, u"Officer name");
    EXPECT_LT(CCafeWordFilter::pGetInstance()->MaskProfanityWord(static_cast<char16_t*>(nullptr)), 0);
}

// The order of the presentation's GPU calls, each with the error viewer's draw counts at that
// moment, so that the trail shows what was drawn between which switches.
struct SPresentStep {
    plat::EGx2Call eCall;
    uint32_t uiDrawTV;
    uint32_t uiDrawDRC;
    bool operator==(const SPresentStep&) const = default;
};

void RecordPresentStep(void* context, plat::EGx2Call call)
{
    const plat::SErrEulaJournal e = plat::GetErrEulaJournal();
    static_cast<std::vector<SPresentStep>*>(context)->push_back({call, e.uiDrawTVCount, e.uiDrawDRCCount});
}

TEST_F(PlatformStartup, PresentationPresentsWithAnAppletOnScreenAndOtherwiseUnlessTheFrameIsKept)
{
    struct SCase {
        bool bErrorViewer;
        bool bKeepFrame;
        bool bResult;
        uint32_t uiPresents;
    };
    const SCase cases[] = {
        {false, true, false, 0},
        {false, false, true, 1},
        {true, true, true, 1},
        {true, false, true, 1},
    };
    StartDevice();
    plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.bErrorViewer ? "error viewer" : "no applet") + (c.bKeepFrame ? ", kept" : ""));
        if (c.bErrorViewer) {
            ShowErrorViewer();
        }
        const plat::SGx2Journal before = plat::Gx2GetJournal();
        CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice();
        const uint32_t framesBefore = device->uiGetFrameCount();
        const uint32_t bufferBefore = device->uiGetBackBufferIndex();
        const int64_t clockBefore = OSGetTime();

        EXPECT_EQ(PresentForCafe(c.bKeepFrame), c.bResult);
        const plat::SGx2Journal after = plat::Gx2GetJournal();
        EXPECT_EQ(after.uiPresentCount - before.uiPresentCount, c.uiPresents);
        EXPECT_EQ(CCafeGraphicsDevice::GetGraphicsDevice()->uiGetFrameCount() - framesBefore, c.uiPresents);
        EXPECT_EQ(OSGetTime() - clockBefore, kFrameTicks * c.uiPresents);
        // The GamePad gets the TV's picture in every case, both outputs on.
        EXPECT_EQ(after.uiDRCCopyCount - before.uiDRCCopyCount, 1u);
        // The buffer of the frame the TV is given, also when an applet's present has moved past it.
        const ovra::CCafeSurface* drawn = device->pGetBackBuffer(bufferBefore);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(after.pLastDRCCopyBuffer, &drawn->surface.rtData->colorBuffer);
        EXPECT_EQ(after.nTVEnabled, 1);
        EXPECT_EQ(after.nDRCEnabled, 1);

        if (c.bErrorViewer) {
            CCafeErrorManager::pGetInstance()->CleanupErrEula();
            CCafeErrorManager::TermInstance();
            plat::ErrEulaReset();
        }
    }
    plat::SteppedClockStop();
}

TEST_F(PlatformStartup, TheAppletsDrawBetweenContextSwitchesAroundTheirOwnPresent)
{
    StartDevice();
    ShowErrorViewer();
    std::vector<SPresentStep> trail;
    plat::Gx2SetCallHook(&RecordPresentStep, &trail);
    EXPECT_TRUE(PresentForCafe(true));
    plat::Gx2SetCallHook(nullptr, nullptr);
    const std::vector<SPresentStep> expected = {
        {plat::GX2_CALL_DEFAULT_STATE, 0, 0},        // the platform's state for the TV drawing
        {plat::GX2_CALL_CONTEXT_STATE, 1, 0},        // the viewer drawn on the TV
        {plat::GX2_CALL_FLUSH, 1, 0},                // presented although the caller keeps its frame
        {plat::GX2_CALL_COPY_TO_TV, 1, 0},
        {plat::GX2_CALL_SWAP_SCAN_BUFFERS, 1, 0},
        {plat::GX2_CALL_CONTEXT_STATE, 1, 0},        // the device's state again after the swap
        {plat::GX2_CALL_FLUSH, 1, 0},
        {plat::GX2_CALL_DEFAULT_STATE, 1, 0},        // again for the GamePad drawing
        {plat::GX2_CALL_CONTEXT_STATE, 1, 1},        // the viewer drawn on the GamePad
        {plat::GX2_CALL_TV_ENABLE, 1, 1},
        {plat::GX2_CALL_COPY_TO_DRC, 1, 1},          // the TV's picture to the GamePad
        {plat::GX2_CALL_CONTEXT_STATE, 1, 1},        // the device's state again after the copy
        {plat::GX2_CALL_DRC_ENABLE, 1, 1},
    };
    EXPECT_EQ(trail, expected);
    // The engine's own context state is what is restored.
    EXPECT_EQ(plat::Gx2GetJournal().pLastContextState, CCafeGraphicsDevice::GetGraphicsDevice()->pGetContextState());
}

TEST_F(PlatformStartup, EachPumpedFrameIsOpenedClosedAndPresentedOnTheDevice)
{
    StartDevice();
    ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice();
    ovra::CCafeRawGraphicsDevice::ResetJournal();
    for (uint32_t frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        const ovra::CCafeSurface* drawn = device->pGetCurrentBackBuffer();
        ASSERT_NE(drawn, nullptr);
        const plat::SGx2Journal before = plat::Gx2GetJournal();
        windows->ManagedUpdateOffScreen();
        // Opened through the raw device: colours and depth cleared to opaque black and 1.0.
        const ovra::CCafeRawGraphicsDevice::SJournal raw = ovra::CCafeRawGraphicsDevice::GetJournal();
        EXPECT_EQ(raw.uiBeginRenderingCount, frame);
        EXPECT_EQ(raw.uiLastClearFlags, 0x1Fu);
        EXPECT_EQ(raw.uiLastClearColour, 0x000000FFu);
        EXPECT_EQ(raw.fLastClearDepth, 1.0f);
        EXPECT_EQ(device->GetJournal().uiEndRenderingCount, frame);
        EXPECT_EQ(device->GetJournal().uiLastEndFlags, 0x11u);
        EXPECT_FALSE(device->isRendering());
        // The TV shows the back buffer just drawn.
        const plat::SGx2Journal after = plat::Gx2GetJournal();
        EXPECT_EQ(after.uiPresentCount - before.uiPresentCount, 1u);
        EXPECT_EQ(after.pLastTVCopyBuffer, &drawn->surface.rtData->colorBuffer);
    }
    // A held rendering opens no frame.
    windows->RenderHold();
    windows->ManagedUpdateOffScreen();
    windows->RenderRelease();
    EXPECT_EQ(ovra::CCafeRawGraphicsDevice::GetJournal().uiBeginRenderingCount, 3u);
    EXPECT_EQ(device->uiGetFrameCount(), 3u);
}

TEST_F(PlatformStartup, FramesGoOnAcrossAForegroundReleaseAndAcquire)
{
    StartDevice();
    ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
    ASSERT_EQ(CCafeHomeManager::bInitInstance(), 1);
    CCafeHomeManager* home = CCafeHomeManager::pGetInstance();
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice();
    // The pump's order: the HOME manager's update, then the frame.
    const auto pump = [&](uint32_t frames) {
        for (uint32_t i = 0; i < frames; ++i) {
            home->Update();
            windows->ManagedUpdateOffScreen();
        }
    };
    pump(3);
    const uint32_t presented = plat::Gx2GetJournal().uiPresentCount;
    EXPECT_EQ(device->uiGetFrameCount(), 3u);

    // The frame pumped in the background (the platform gives the foreground back at its next
    // poll) is drawn but reaches no screen.
    plat::ProcRequestBackground();
    pump(1);
    EXPECT_EQ(ovra::CCafeRawGraphicsDevice::GetJournal().uiReleaseCount, 1u);
    EXPECT_EQ(ovra::CCafeRawGraphicsDevice::GetJournal().uiAcquireCount, 0u);
    EXPECT_EQ(plat::Gx2GetJournal().uiPresentCount, presented);
    EXPECT_EQ(device->uiGetFrameCount(), 3u);
    EXPECT_FALSE(device->isRendering());

    // Back in the foreground the scan buffers are built again and every frame is shown.
    pump(3);
    EXPECT_EQ(ovra::CCafeRawGraphicsDevice::GetJournal().uiAcquireCount, 1u);
    EXPECT_NE(device->pGetTVScanBuffer(), nullptr);
    EXPECT_EQ(plat::Gx2GetJournal().uiPresentCount, presented + 3);
    EXPECT_EQ(device->uiGetFrameCount(), 6u);
    CCafeHomeManager::TermInstance();
}

TEST_F(PlatformStartup, PresentationDuringWaitsSetsTheViewportAndLeavesTheRenderingReleased)
{
    StartDevice();
    struct SSeen {
        bool bHeldAtPresent = false;
        uint32_t uiPresents = 0;
    } seen;
    plat::Gx2SetCallHook(
        [](void* context, plat::EGx2Call call) {
            auto* s = static_cast<SSeen*>(context);
            if (call == plat::GX2_CALL_SWAP_SCAN_BUFFERS) {
                ++s->uiPresents;
                s->bHeldAtPresent = g_SystemManager.pGetWindowSystem()->isRenderHeld();
            }
        },
        &seen);

    // Without a window system: the presentation alone.
    ASSERT_EQ(g_SystemManager.pGetWindowSystem(), nullptr);
    EXPECT_EQ(PresentForCafeWithSetViewport(1), 0);
    EXPECT_EQ(CCafeGraphicsDevice::GetGraphicsDevice()->GetJournal().uiBeginSceneCount, 0u);

    ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    ASSERT_NE(windows, nullptr);
    ASSERT_EQ(windows->nGetRenderHoldCount(), 0);
    // No applet: the kept frame is not presented; with the error viewer on screen it is, while the
    // window system's rendering is held.
    EXPECT_EQ(PresentForCafeWithSetViewport(1), 0);
    EXPECT_EQ(windows->nGetRenderHoldCount(), 0);
    ShowErrorViewer();
    EXPECT_EQ(PresentForCafeWithSetViewport(1), 1);
    EXPECT_EQ(windows->nGetRenderHoldCount(), 0);
    EXPECT_EQ(seen.uiPresents, 1u);
    EXPECT_TRUE(seen.bHeldAtPresent);

    // The empty scene on the default target begins only inside a frame; a wait runs outside one, so
    // nothing is pushed and nothing is left to end.
    const CCafeGraphicsDevice::SJournal& scenes = CCafeGraphicsDevice::GetGraphicsDevice()->GetJournal();
    EXPECT_EQ(scenes.uiBeginSceneCount, 0u);
    EXPECT_EQ(scenes.uiEndSceneCount, 0u);
    EXPECT_EQ(CCafeGraphicsDevice::GetGraphicsDevice()->uiGetStackDepth(), 0u);
    EXPECT_FALSE(CCafeGraphicsDevice::GetGraphicsDevice()->isInScene());
    EXPECT_EQ(GetShellServiceJournal().uiPresentCount, 3u);
    plat::Gx2SetCallHook(nullptr, nullptr);
}

}  // namespace
