// The process service stand-in: the foreground cycle with its callbacks, the exit from each of its
// sources (the program, the exit script, SIGTERM), the other cores' view, the HOME button against
// the menu switch, and the foreground heap that is whole again after every background period.
#include "platform/proc/proc_ui.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>

#include "platform/proc/os_process.h"
#include "platform/proc/proc_exit.h"
#include "platform/proc/proc_memory.h"

namespace {

// The order in which callbacks ran, one letter each: a acquire, r release, e exit, h HOME denied,
// s save.
std::string g_strCalls;

// The comma operator appends the letter first and then yields 0 as the callback's result.
int32_t OnAcquire(void*) { return g_strCalls += 'a', 0; }
int32_t OnRelease(void*) { return g_strCalls += 'r', 0; }
int32_t OnExit(void*) { return g_strCalls += 'e', 0; }
int32_t OnHomeDenied(void*) { return g_strCalls += 'h', 0; }
int32_t OnSave(void*)
{
    g_strCalls += 's';
    // Tells the system that saving is finished. The first test reads this back as
    // uiSavesDoneCount.
    OSSavesDone_ReadyToRelease();
    return 0;
}

class ProcUI : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process state is global, so a request, callback or journal count left by one test
        // would show up in the next without this reset.
        plat::ProcReset();
        g_strCalls.clear();
    }
    void TearDown() override { plat::ProcReset(); }

    // Kept out of SetUp because some tests first check what happens before the program has started
    // the service.
    static void Start()
    {
        ProcUIInitEx(&OnSave, nullptr);
        ProcUIRegisterCallback(PROCUI_CALLBACK_ACQUIRE, &OnAcquire, nullptr, 200);
        ProcUIRegisterCallback(PROCUI_CALLBACK_RELEASE, &OnRelease, nullptr, 200);
        ProcUIRegisterCallback(PROCUI_CALLBACK_EXIT, &OnExit, nullptr, 200);
        // The priority differs from the 200 of the others, so the journal check in the first test
        // can tell that this callback's own value was recorded.
        ProcUIRegisterCallback(PROCUI_CALLBACK_HOME_BUTTON_DENIED, &OnHomeDenied, nullptr, 100);
    }
};

TEST_F(ProcUI, ABackgroundRequestReleasesOnceAndComesBackAtTheNextPass)
{
    // Not started: foreground, nothing runs, nothing is counted.
    plat::ProcRequestBackground();
    EXPECT_EQ(ProcUIProcessMessages(true), PROCUI_STATUS_IN_FOREGROUND);
    EXPECT_EQ(plat::GetProcJournal().uiPasses, 0u);
    // Drops the background request made before the start, so that the first pass after Start is a
    // plain foreground one.
    plat::ProcReset();

    Start();
    EXPECT_EQ(ProcUIProcessMessages(true), PROCUI_STATUS_IN_FOREGROUND);
    EXPECT_EQ(g_strCalls, "");
    plat::ProcRequestBackground();
    EXPECT_EQ(ProcUIProcessMessages(true), PROCUI_STATUS_RELEASE_FOREGROUND);
    // Saving must come before the release, so that the program can still write its data while it
    // holds the foreground.
    EXPECT_EQ(g_strCalls, "sr");
    ProcUIDrawDoneRelease();
    EXPECT_EQ(ProcUIProcessMessages(true), PROCUI_STATUS_IN_FOREGROUND);
    EXPECT_EQ(g_strCalls, "sra");
    EXPECT_EQ(ProcUIProcessMessages(true), PROCUI_STATUS_IN_FOREGROUND);
    EXPECT_EQ(g_strCalls, "sra");
    const plat::SProcJournal j = plat::GetProcJournal();
    // Counts the passes after Start: one in the foreground, one releasing, one coming back and one
    // more in the foreground. The pass made before Start is not among them.
    EXPECT_EQ(j.uiPasses, 4u);
    EXPECT_EQ(j.uiDrawDoneCount, 1u);
    EXPECT_EQ(j.uiSaveCalls, 1u);
    EXPECT_EQ(j.auiPriority[PROCUI_CALLBACK_HOME_BUTTON_DENIED], 100u);
    EXPECT_EQ(plat::GetOsProcessJournal().uiSavesDoneCount, 1u);
}

TEST_F(ProcUI, EachExitSourceGivesExitingForGood)
{
    struct SCase {
        const char* pcName;
        uint32_t uiPassesBefore;  // foreground passes before the exit
        // The lambdas in the table capture nothing, which lets them convert to this plain function
        // pointer.
        void (*pArm)();
        const char* pcSignal;  // the signal named as the exit's cause
    };
    const SCase cases[] = {
        {"request", 0, [] { plat::ProcRequestExit(); }, nullptr},
        {"script", 0,
         [] {
             // The check comes before each counted frame, so the exit must still be unset after
             // two frames and is due only once the third is counted.
             plat::ProcSetExitAfterFrames(3);
             for (int i = 0; i < 3; ++i) {
                 EXPECT_FALSE(plat::bProcExitRequested());
                 plat::ProcCountFrame();
             }
         },
         nullptr},
        {"signal", 0,
         [] {
             plat::ProcInstallSignalHandlers();
             // raise returns only after the handler has run on this thread, so the exit is already
             // requested when the status is polled below.
             std::raise(SIGTERM);
         },
         "SIGTERM"},
        {"interrupt, then the signal to end", 0,
         [] {
             plat::ProcInstallSignalHandlers();
             std::raise(SIGINT);
             // The second signal must not replace the first as the cause, hence the expected name
             // SIGINT.
             std::raise(SIGTERM);
         },
         "SIGINT"},
    };
    // Signal handlers belong to the whole process. The old ones are saved here and put back after
    // the loop, so that later tests do not run with the handlers installed by the rows.
    struct sigaction oldInt {};
    struct sigaction oldTerm {};
    sigaction(SIGINT, nullptr, &oldInt);
    sigaction(SIGTERM, nullptr, &oldTerm);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        // An exit is final within a run, so each row needs a fresh process state and has to
        // register its callbacks again through Start.
        plat::ProcReset();
        g_strCalls.clear();
        Start();
        c.pArm();
        for (uint32_t i = 0; i < c.uiPassesBefore; ++i) {
            EXPECT_EQ(ProcUIProcessMessages(true), PROCUI_STATUS_IN_FOREGROUND);
        }
        // Asked before the main pass, this shows that the exit is visible here without waiting for
        // ProcUIProcessMessages to run the callbacks.
        EXPECT_EQ(ProcUISubProcessMessages(true), c.uiPassesBefore == 0 ? PROCUI_STATUS_EXITING
                                                                        : PROCUI_STATUS_IN_FOREGROUND);
        EXPECT_EQ(ProcUIProcessMessages(true), PROCUI_STATUS_EXITING);
        // On an exit, save runs first and then the exit callback, with no release between them.
        EXPECT_EQ(g_strCalls, "se");
        // EXPECT_STREQ treats two null pointers as equal, so the rows with nullptr require that no
        // signal is named.
        EXPECT_STREQ(plat::pcProcExitSignalName(), c.pcSignal);
        // A background request after the exit changes nothing; the callbacks ran once.
        plat::ProcRequestBackground();
        EXPECT_EQ(ProcUIProcessMessages(true), PROCUI_STATUS_EXITING);
        EXPECT_EQ(ProcUISubProcessMessages(true), PROCUI_STATUS_EXITING);
        EXPECT_EQ(g_strCalls, "se");
    }
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
}

TEST_F(ProcUI, OtherCoresSeeOnlyTheExitAndRunNoCallback)
{
    Start();
    plat::ProcRequestBackground();
    // Starts as the opposite of the first expected answer, so a thread that left it unwritten
    // would fail the check.
    ProcUIStatus seen = PROCUI_STATUS_EXITING;
    // The immediate join orders the thread's write before the read below, so the plain variable
    // needs no lock.
    std::thread([&] { seen = ProcUISubProcessMessages(true); }).join();
    EXPECT_EQ(seen, PROCUI_STATUS_IN_FOREGROUND);
    plat::ProcRequestExit();
    std::thread([&] { seen = ProcUISubProcessMessages(true); }).join();
    EXPECT_EQ(seen, PROCUI_STATUS_EXITING);
    EXPECT_EQ(g_strCalls, "");
    // Only ProcUIProcessMessages counts as a pass, and this test never calls it.
    EXPECT_EQ(plat::GetProcJournal().uiPasses, 0u);
}

TEST_F(ProcUI, HomeIsDeniedOnlyWhileTheMenuIsDisabled)
{
    Start();
    EXPECT_TRUE(OSIsHomeButtonMenuEnabled());
    plat::ProcPressHomeButton();
    // With the menu enabled the press is not reported to the program, and this pass leaves nothing
    // over that could add a second call further down.
    EXPECT_EQ(ProcUIProcessMessages(true), PROCUI_STATUS_IN_FOREGROUND);
    EXPECT_EQ(g_strCalls, "");
    OSEnableHomeButtonMenu(false);
    plat::ProcPressHomeButton();
    EXPECT_EQ(ProcUIProcessMessages(true), PROCUI_STATUS_IN_FOREGROUND);
    EXPECT_EQ(ProcUIProcessMessages(true), PROCUI_STATUS_IN_FOREGROUND);
    EXPECT_EQ(g_strCalls, "h");  // one press, one call
}

TEST_F(ProcUI, ShutdownForgetsTheProgram)
{
    Start();
    int storage = 0;
    ProcUISetMEM1Storage(&storage, 64);
    EXPECT_EQ(plat::GetProcJournal().pMem1Storage, &storage);
    EXPECT_EQ(plat::GetProcJournal().uiMem1Size, 64u);
    ProcUIShutdown();
    const plat::SProcJournal j = plat::GetProcJournal();
    EXPECT_FALSE(j.bRunning);
    EXPECT_EQ(j.pMem1Storage, nullptr);
    plat::ProcRequestExit();
    // After the shutdown even a requested exit is not reported, and the callbacks registered by
    // Start stay silent.
    EXPECT_EQ(ProcUIProcessMessages(true), PROCUI_STATUS_IN_FOREGROUND);
    EXPECT_EQ(ProcUISubProcessMessages(true), PROCUI_STATUS_IN_FOREGROUND);
    EXPECT_EQ(g_strCalls, "");
}

TEST_F(ProcUI, TheForegroundHeapIsWholeAgainAfterABackgroundPeriod)
{
    // Both values start different from the expected ones, so the checks prove that the call wrote
    // them.
    uint32_t start = 1;
    uint32_t size = 0;
    EXPECT_EQ(OSGetMemBound(OS_MEM_1, &start, &size), 0);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(size, kProcMem1Size);
    EXPECT_EQ(MEMGetBaseHeapHandle(static_cast<MEMBaseHeapType>(1)), nullptr);

    MEMHeapHandle heap = MEMGetBaseHeapHandle(MEM_BASE_HEAP_FOREGROUND);
    ASSERT_NE(heap, nullptr);
    // Alignments 0 and 3 are not powers of two. They give a size of 0 rather than being rounded.
    EXPECT_EQ(MEMGetAllocatableSizeForFrmHeapEx(heap, 0), 0u);
    EXPECT_EQ(MEMGetAllocatableSizeForFrmHeapEx(heap, 3), 0u);
    EXPECT_EQ(MEMAllocFromFrmHeapEx(nullptr, 4, 4), nullptr);
    const uint32_t whole = MEMGetAllocatableSizeForFrmHeapEx(heap, 4);
    EXPECT_EQ(whole, kProcForegroundSize);
    auto* first = static_cast<uint8_t*>(MEMAllocFromFrmHeapEx(heap, 10, 4));
    ASSERT_NE(first, nullptr);
    // The next block starts aligned after the first; what is left shrinks by the padding too.
    EXPECT_EQ(MEMGetAllocatableSizeForFrmHeapEx(heap, 16), whole - 16);
    auto* second = static_cast<uint8_t*>(MEMAllocFromFrmHeapEx(heap, 1, 16));
    // The first block ends at offset 10, which rounds up to 16 for this alignment. The one byte
    // placed there moves the end to 17.
    EXPECT_EQ(second, first + 16);
    EXPECT_EQ(MEMAllocFromFrmHeapEx(heap, whole, 4), nullptr);
    // From 17 the next multiple of 4 is 20, so exactly whole - 20 bytes are left. Taking them
    // fills the heap to its last byte.
    EXPECT_NE(MEMAllocFromFrmHeapEx(heap, whole - 20, 4), nullptr);
    EXPECT_EQ(MEMGetAllocatableSizeForFrmHeapEx(heap, 4), 0u);

    // Started only now, to show that the heap can be used before the service is. The handle
    // obtained earlier is kept across the whole cycle.
    Start();
    plat::ProcRequestBackground();
    ProcUIProcessMessages(true);
    EXPECT_EQ(MEMGetAllocatableSizeForFrmHeapEx(heap, 4), 0u);  // still held until the foreground returns
    ProcUIProcessMessages(true);
    // The returning pass emptied the heap, so first and second no longer point to live blocks. A
    // program has to allocate again after each background period.
    EXPECT_EQ(MEMGetAllocatableSizeForFrmHeapEx(heap, 4), whole);
}

}  // namespace
