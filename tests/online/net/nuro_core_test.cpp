// The online library's core: start-up and cleanup with their refusals, the allocator modes, the
// module registry's poll and cleanup order, the last-error store, the answers while not started, and
// start-up cycles that give back every block (also when an allocation along the way fails).
#include "online/net/nuro_core.h"

#include <gtest/gtest.h>

#include <vector>

#include "online/net/nuro_device.h"
#include "platform/ac/ac.h"
#include "support/online/library_allocator.h"

namespace nuro_core_test {

using online_support::CLibraryAllocator;

// Fixture that gives each test a stopped library, a fresh counting allocator and a reset platform
// layer. The tests start the library themselves with the shared start-up parameters, and TearDown
// checks that every block has been given back, so each test is a leak test as well.
class NuroCore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The result is ignored: with nothing running, this is merely refused. It comes before the
        // reset so that blocks still held are returned before the counters start again.
        nuroCleanup();
        CLibraryAllocator::Reset();
        plat::AcReset();
    }
    void TearDown() override
    {
        // The device layer sits on top of the core, so it is closed first. Most tests never start
        // it, and the call has to cope with that.
        nuroDeviceInetCleanup();
        nuroCleanup();
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), 0);
    }
};

TEST_F(NuroCore, RefusesASecondStartAndACleanupWithoutStart)
{
    // SetUp left the library stopped, so this cleanup has nothing to end.
    EXPECT_EQ(nuroCleanup(), NURO_CORE_ERROR_NOT_STARTED);
    NuroStartupParam param = online_support::StartupParam();
    ASSERT_EQ(nuroStartup(&param), NURO_RESULT_SUCCESS);
    EXPECT_EQ(nuroStartup(&param), NURO_CORE_ERROR_ALREADY_STARTED);
    EXPECT_EQ(nuroCleanup(), NURO_RESULT_SUCCESS);
    EXPECT_EQ(nuroCleanup(), NURO_CORE_ERROR_NOT_STARTED);

    // A zeroed parameter block carries no allocator functions and is refused just like a null
    // pointer. Neither attempt may leave a context behind.
    NuroStartupParam noAllocator{};
    EXPECT_EQ(nuroStartup(&noAllocator), NURO_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(nuroStartup(nullptr), NURO_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(_nuroGetCtx(), nullptr);
}

TEST_F(NuroCore, TakesTheFunctionsOfTypesOneAndTwoInModeOneOnly)
{
    struct SCase {
        uint32_t mode;
        bool typesOneAndTwo;
    };
    for (const SCase& c : {SCase{0, false}, SCase{1, true}, SCase{2, false}}) {
        SCOPED_TRACE(c.mode);
        NuroStartupParam param = online_support::StartupParam(c.mode);
        ASSERT_EQ(nuroStartup(&param), NURO_RESULT_SUCCESS);
        for (int32_t type = 0; type < NURO_ALLOCATOR_TYPE_COUNT; ++type) {
            void* block = _nuroMalloc(32, 64, "test", type);
            // Type 0 is served in every mode, types 1 and 2 in mode 1 alone. In mode 0, for
            // example, a request of type 1 gets null.
            EXPECT_EQ(block != nullptr, type == 0 || c.typesOneAndTwo) << "type " << type;
            // For a refused type this passes null, which must not disturb the count of held
            // blocks.
            _nuroFree(block, "test", type);
        }
        // Bad requests reach no allocator.
        const uint32_t calls = CLibraryAllocator::rCalls().load();
        // Size 0, alignment 0 and the types 3 and -1 have to be turned away before the allocator
        // is called, so the call counter must stand still.
        EXPECT_EQ(_nuroMalloc(0, 64, "test", 0), nullptr);
        EXPECT_EQ(_nuroMalloc(32, 0, "test", 0), nullptr);
        EXPECT_EQ(_nuroMalloc(32, 64, "test", 3), nullptr);
        EXPECT_EQ(_nuroMalloc(32, 64, "test", -1), nullptr);
        EXPECT_EQ(CLibraryAllocator::rCalls().load(), calls);
        // Each pass has to stop the library, or the next start would be refused as a second one.
        ASSERT_EQ(nuroCleanup(), NURO_RESULT_SUCCESS);
    }
}

// The module callbacks are plain functions without a context argument, so they report through
// these lists, which the test clears before use.
std::vector<uint32_t> s_Polled;
std::vector<uintptr_t> s_Notified;

// Each number makes a separate function, so the list shows which module was polled and in what
// order.
template <uint32_t Id>
void Poll()
{
    s_Polled.push_back(Id);
}
template <uint32_t Id>
void Notify(uintptr_t a, uintptr_t /*b*/, uintptr_t /*c*/)
{
    // The module's number and the first argument are packed into one value: module 90 notified
    // with 7 gives 90007.
    s_Notified.push_back(Id * 1000 + a);
}

TEST_F(NuroCore, PollsModulesInRegistrationOrderAndUnregistersThem)
{
    NuroStartupParam param = online_support::StartupParam();
    ASSERT_EQ(nuroStartup(&param), NURO_RESULT_SUCCESS);
    s_Polled.clear();
    s_Notified.clear();
    const NuroModuleCallbacks device{0, &Notify<90>, &Poll<90>};
    // This module has no notify function. A notification must skip it, as it skips session and
    // p2p, while the poll still reaches all five.
    const NuroModuleCallbacks net{0, nullptr, &Poll<40>};
    const NuroModuleCallbacks nex{0, &Notify<32>, &Poll<32>};
    const NuroModuleCallbacks session{0, nullptr, &Poll<60>};
    const NuroModuleCallbacks p2p{0, nullptr, &Poll<80>};
    ASSERT_EQ(_nuroRegisterModuleEx(NURO_MODULE_DEVICE, 0, &device), NURO_RESULT_SUCCESS);
    ASSERT_EQ(_nuroRegisterModuleEx(NURO_MODULE_NET, 0, &net), NURO_RESULT_SUCCESS);
    ASSERT_EQ(_nuroRegisterModuleEx(NURO_MODULE_NEX, 0, &nex), NURO_RESULT_SUCCESS);
    ASSERT_EQ(_nuroRegisterModuleEx(NURO_MODULE_SESSION, 0, &session), NURO_RESULT_SUCCESS);
    ASSERT_EQ(_nuroRegisterModuleEx(NURO_MODULE_P2P, 0, &p2p), NURO_RESULT_SUCCESS);
    // The refused duplicate also sets the last error. The poll below shows 40 once, so no second
    // record was added.
    EXPECT_EQ(_nuroRegisterModuleEx(NURO_MODULE_NET, 0, &net), NURO_CORE_ERROR_MODULE_REGISTERED);
    EXPECT_EQ(nuroGetLastError(), NURO_CORE_ERROR_MODULE_REGISTERED);

    nuroPoll();
    EXPECT_EQ(s_Polled, (std::vector<uint32_t>{90, 40, 32, 60, 80}));
    _nuroSendModuleNotify(7, 0, 0);
    EXPECT_EQ(s_Notified, (std::vector<uintptr_t>{90007, 32007}));

    // The core's own record stays first; the others leave in reverse and are polled no more.
    ASSERT_NE(_nuroCoreGetModuleInfo(), nullptr);
    EXPECT_EQ(_nuroCoreGetModuleInfo()->id, NURO_MODULE_CORE);
    for (NuroModule id : {NURO_MODULE_P2P, NURO_MODULE_SESSION, NURO_MODULE_NEX}) {
        EXPECT_EQ(_nuroUnregisterModule(id), NURO_RESULT_SUCCESS);
        EXPECT_EQ(_nuroSearchModuleInfo(id), nullptr);
    }
    // The module left in the loop above, so a second removal finds no record.
    EXPECT_EQ(_nuroUnregisterModule(NURO_MODULE_NEX), NURO_CORE_ERROR_MODULE_NOT_REGISTERED);
    s_Polled.clear();
    nuroPoll();
    EXPECT_EQ(s_Polled, (std::vector<uint32_t>{90, 40}));
    // Registered again, a module moves to the end.
    ASSERT_EQ(_nuroUnregisterModule(NURO_MODULE_DEVICE), NURO_RESULT_SUCCESS);
    ASSERT_EQ(_nuroRegisterModuleEx(NURO_MODULE_DEVICE, 0, &device), NURO_RESULT_SUCCESS);
    s_Polled.clear();
    nuroPoll();
    EXPECT_EQ(s_Polled, (std::vector<uint32_t>{40, 90}));
    // Cleanup gives back the records still registered.
    EXPECT_EQ(nuroCleanup(), NURO_RESULT_SUCCESS);
}

TEST_F(NuroCore, KeepsTheFirstPlatformFailureUntilItIsRead)
{
    NuroStartupParam param = online_support::StartupParam();
    ASSERT_EQ(nuroStartup(&param), NURO_RESULT_SUCCESS);
    _nuroSetLastErrorWithSdk(static_cast<int32_t>(0x805A0400u), 1062101);
    // A later failure with a platform code, or without one, leaves the pending pair.
    _nuroSetLastErrorWithSdk(static_cast<int32_t>(0x80320400u), 1062102);
    _nuroSetLastError(NURO_CORE_ERROR_NO_MEMORY);
    // This read does not clear the platform code: nurocafeGetLastError still returns 1062101
    // further down, and it is that call which empties it.
    EXPECT_EQ(_nuroCoreGetLastSdkErrorCode(), 1062101);
    // The library code and the platform code are read and cleared separately. Taking this one
    // leaves the other pending.
    EXPECT_EQ(nuroGetLastError(), static_cast<int32_t>(0x805A0400u));
    EXPECT_EQ(nuroGetLastError(), 0) << "the read clears the library code";
    NuroCafeLastError cafe{};
    EXPECT_EQ(nurocafeGetLastError(&cafe), NURO_RESULT_SUCCESS);
    EXPECT_EQ(cafe.sdkError, 1062101);
    nurocafeGetLastError(&cafe);
    EXPECT_EQ(cafe.sdkError, 0);
    // Once taken, the next failure is stored; the forced form overwrites a pending one.
    _nuroSetLastErrorWithSdk(NURO_CORE_ERROR_INVALID_PARAM, 5);
    // An ordinary failure would be dropped here because 5 is still pending; the forced form
    // replaces both halves of the pair.
    _nuroSetForceLastErrorWithSdk(NURO_CORE_ERROR_NO_MEMORY, 6);
    EXPECT_EQ(nuroGetLastError(), NURO_CORE_ERROR_NO_MEMORY);
    EXPECT_EQ(_nuroCoreGetLastSdkErrorCode(), 6);
}

TEST_F(NuroCore, AnswersZeroAndChangesNothingWhileNotStarted)
{
    // None of these calls may store anything or crash without a context. The zeros below, and the
    // empty store after the later start, show that nothing was kept.
    _nuroSetLastErrorWithSdk(NURO_CORE_ERROR_NO_MEMORY, 9);
    _nuroSetForceLastErrorWithSdk(NURO_CORE_ERROR_NO_MEMORY, 9);
    _nuroCoreSetLastSdkErrorCode(9);
    nuroSetLogLevel(3);
    nuroPoll();
    _nuroSendModuleNotify(1, 2, 3);
    EXPECT_EQ(nuroGetLastError(), 0);
    EXPECT_EQ(_nuroCoreGetLastSdkErrorCode(), 0);
    // Filled with 1 and 2 beforehand, so the zeros afterwards must have been written by the call.
    NuroCafeLastError cafe{1, 2};
    EXPECT_EQ(nurocafeGetLastError(&cafe), NURO_RESULT_SUCCESS);
    EXPECT_EQ(cafe.sdkError, 0);
    EXPECT_EQ(cafe.extra, 0);
    EXPECT_EQ(_nuroGetLogLevel(), 0);
    EXPECT_EQ(_nurocafeGetNexId(), 0u);
    EXPECT_EQ(_nurocafeGetAccessKey(), nullptr);
    EXPECT_EQ(_nurocafeGetUseCoreNo(), 0);
    EXPECT_EQ(_nurocafeGetLanguage(), 0u);
    // Without a start there is no allocator to ask, and the call counter below confirms that none
    // was reached.
    EXPECT_EQ(_nuroMalloc(32, 32, "test", 0), nullptr);
    EXPECT_EQ(_nuroRegisterModuleEx(NURO_MODULE_NET, 0, nullptr), NURO_CORE_ERROR_NOT_STARTED);
    EXPECT_EQ(_nuroCoreGetModuleInfo(), nullptr);
    EXPECT_EQ(CLibraryAllocator::rCalls().load(), 0u);

    // Started after all that, the store is empty.
    NuroStartupParam param = online_support::StartupParam();
    ASSERT_EQ(nuroStartup(&param), NURO_RESULT_SUCCESS);
    EXPECT_EQ(nuroGetLastError(), 0);
    EXPECT_EQ(_nuroCoreGetLastSdkErrorCode(), 0);
    EXPECT_EQ(_nurocafeGetNexId(), 0x1234u);
    EXPECT_EQ(_nurocafeGetUseCoreNo(), 4);
}

TEST_F(NuroCore, MapsTheStartUpLanguageToTheServicesNumbering)
{
    struct SCase {
        uint32_t language;
        uint32_t nex;
    };
    // Japanese, English twice, ..., Dutch at 6, Portuguese at 11, two Chinese to one, an unknown kept.
    for (const SCase& c : {SCase{0, 0}, SCase{1, 1}, SCase{2, 1}, SCase{6, 5}, SCase{7, 11}, SCase{11, 9},
                           SCase{12, 9}, SCase{13, 10}, SCase{20, 20}}) {
        SCOPED_TRACE(c.language);
        NuroStartupParam param = online_support::StartupParam();
        param.language = c.language;
        ASSERT_EQ(nuroStartup(&param), NURO_RESULT_SUCCESS);
        // The library keeps both numbers: the services see the mapped one, while _nuroGetLanguage
        // still returns the one given at start-up. For language 6 these are 5 and 6.
        EXPECT_EQ(_nurocafeGetLanguage(), c.nex);
        EXPECT_EQ(_nuroGetLanguage(), c.language);
        ASSERT_EQ(nuroCleanup(), NURO_RESULT_SUCCESS);
    }
}

// The device layer is given a callback at start-up. The tests don't look at its events, so it just
// answers 0.
int DeviceEvent(int /*event*/, int /*result*/, const void* /*data*/) { return 0; }

// The library's start-up as the online manager makes it, up to the device layer.
int32_t nStartLibrary()
{
    NuroStartupParam param = online_support::StartupParam();
    const int32_t started = nuroStartup(&param);
    if (started != NURO_RESULT_SUCCESS) {
        return started;
    }
    const NuroDeviceStartupParam device{&DeviceEvent, 0};
    const int32_t deviceStarted = nuroDeviceInetStartup(&device);
    if (deviceStarted != NURO_RESULT_SUCCESS) {
        // A failed device start takes the core down again, so the caller finds either both layers
        // running or neither.
        nuroCleanup();
    }
    return deviceStarted;
}

// Closes the layers in reverse order of starting. It is also called after failed starts, when
// nothing is left to close.
void StopLibrary()
{
    nuroDeviceInetCleanup();
    nuroCleanup();
}

TEST_F(NuroCore, GivesBackEveryBlockOverManyCyclesAndAtEachFailedAllocation)
{
    for (int cycle = 0; cycle < 100; ++cycle) {
        ASSERT_EQ(nStartLibrary(), NURO_RESULT_SUCCESS) << "cycle " << cycle;
        StopLibrary();
        ASSERT_EQ(CLibraryAllocator::rHeld().load(), 0) << "cycle " << cycle;
    }
    // The allocations one start-up makes, each made to fail in turn.
    CLibraryAllocator::Reset();
    ASSERT_EQ(nStartLibrary(), NURO_RESULT_SUCCESS);
    StopLibrary();
    // The counter was reset just before, so this is the number of allocations in one full cycle
    // and the upper bound for the loop below.
    const uint32_t allocations = CLibraryAllocator::rCalls().load();
    // With a single allocation the loop would only test failure at the very first step, and never
    // a start that has to be undone halfway.
    ASSERT_GT(allocations, 1u);
    for (uint32_t n = 1; n <= allocations; ++n) {
        SCOPED_TRACE(n);
        // Makes the n-th allocation fail, so each pass breaks off the start one step later, first
        // in the core and then in the device layer.
        CLibraryAllocator::FailCall(n);
        const int32_t started = nStartLibrary();
        EXPECT_EQ(started & 0xFFFF, 0x0001) << std::hex << started << ": the no-memory code of its layer";
        EXPECT_EQ(_nuroGetCtx(), nullptr);
        // Checked before StopLibrary, because the failed start itself has to return what it had
        // already taken.
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), 0);
        StopLibrary();
    }
}

}  // namespace nuro_core_test
