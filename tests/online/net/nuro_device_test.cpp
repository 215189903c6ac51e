// The network device layer over the connection service's stand-in: up and down each end in their
// event with the result, a hang-up noticed by the connect-watch thread is reported once, a cleanup
// while the watch thread runs ends it, refused requests end as failures, and with no device object
// the layer answers "down" and "not active". The stepped clock runs, so the watch thread's sleeps
// pass at once and the test waits on the events it polls for, never on time.
#include "online/net/nuro_device.h"

#include <gtest/gtest.h>

#include "platform/ac/ac.h"
#include "platform/ac/socket_lib.h"
#include "platform/kernel/os_time.h"
#include "support/online/library_allocator.h"
#include "support/online/library_events.h"

namespace nuro_device_test {

using online_support::CLibraryAllocator;
using SEvent = online_support::CEventRecorder::SEvent;

online_support::CEventRecorder s_Events;

int RecordEvent(int event, int result, const void* /*data*/)
{
    s_Events.Record(event, result);
    return 0;
}

class NuroDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::SteppedClockStart(0);
        plat::AcReset();
        plat::SocketLibReset();
        CLibraryAllocator::Reset();
        s_Events.Clear();
        NuroStartupParam param = online_support::StartupParam();
        ASSERT_EQ(nuroStartup(&param), NURO_RESULT_SUCCESS);
        const NuroDeviceStartupParam device{&RecordEvent, 0};
        ASSERT_EQ(nuroDeviceInetStartup(&device), NURO_RESULT_SUCCESS);
    }
    void TearDown() override
    {
        nuroDeviceInetCleanup();
        nuroCleanup();
        plat::SteppedClockStop();
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), 0);
        EXPECT_EQ(plat::nAcGetInitializeDepth(), 0);
        EXPECT_EQ(plat::nSocketLibGetStartDepth(), 0);
    }
    // The connection service answers at the next poll; the watch thread at its next look, which the
    // stepped clock makes come at once.
    static void PollUntil(size_t count) { s_Events.PollUntil(count); }
};

TEST_F(NuroDevice, UpAndDownEndInTheirEvents)
{
    EXPECT_FALSE(nuroDeviceIsActive());
    const NuroDeviceUpParam up{1};
    ASSERT_EQ(nuroDeviceUp(&up), NURO_RESULT_SUCCESS);
    EXPECT_EQ(nuroDeviceUp(&up), NURO_DEVICE_ERROR_BUSY) << "a second up while one is under way";
    PollUntil(1);
    EXPECT_EQ(s_Events.At(0), SEvent(NURO_DEVICE_EVENT_UP, NURO_RESULT_SUCCESS));
    EXPECT_TRUE(nuroDeviceIsActive());
    EXPECT_FALSE(_nuroDeviceIsDown());
    EXPECT_EQ(plat::nSocketLibGetStartDepth(), 1);

    ASSERT_EQ(nuroDeviceDown(), NURO_RESULT_SUCCESS);
    PollUntil(2);
    EXPECT_EQ(s_Events.At(1), SEvent(NURO_DEVICE_EVENT_DOWN, NURO_RESULT_SUCCESS));
    EXPECT_FALSE(nuroDeviceIsActive());
    EXPECT_FALSE(Nuro::Device::Inet::hasDeviceObject());
    EXPECT_EQ(plat::nSocketLibGetStartDepth(), 0);
    EXPECT_EQ(plat::nAcGetInitializeDepth(), 0);

    // Up again after a down.
    ASSERT_EQ(nuroDeviceUp(&up), NURO_RESULT_SUCCESS);
    PollUntil(3);
    EXPECT_EQ(s_Events.At(2), SEvent(NURO_DEVICE_EVENT_UP, NURO_RESULT_SUCCESS));
}

TEST_F(NuroDevice, ReportsAHangUpOnce)
{
    const NuroDeviceUpParam up{0};
    ASSERT_EQ(nuroDeviceUp(&up), NURO_RESULT_SUCCESS);
    PollUntil(1);
    plat::AcHangUp();
    PollUntil(2);
    EXPECT_EQ(s_Events.At(1), SEvent(NURO_DEVICE_EVENT_HANGUP, NURO_DEVICE_ERROR_NETWORK));
    EXPECT_FALSE(nuroDeviceIsActive());
    EXPECT_TRUE(_nuroDeviceIsDown());
    NuroCafeLastError cafe{};
    nurocafeGetLastError(&cafe);
    EXPECT_EQ(cafe.sdkError, static_cast<int32_t>(nn::ac::kErrorCodeLinkLost));
    for (int i = 0; i < 20; ++i) {
        nuroPoll();
    }
    EXPECT_EQ(s_Events.uiCount(), 2u) << "the hang-up is reported once";
    // The owner takes the device down after a hang-up.
    ASSERT_EQ(nuroDeviceDown(), NURO_RESULT_SUCCESS);
    PollUntil(3);
    EXPECT_EQ(s_Events.At(2).first, NURO_DEVICE_EVENT_DOWN);
}

TEST_F(NuroDevice, CleanupWhileTheWatchThreadRunsEndsIt)
{
    const NuroDeviceUpParam up{1};
    ASSERT_EQ(nuroDeviceUp(&up), NURO_RESULT_SUCCESS);
    PollUntil(1);
    ASSERT_TRUE(nuroDeviceIsActive());
    EXPECT_EQ(nuroDeviceInetCleanup(), NURO_RESULT_SUCCESS);
    EXPECT_FALSE(Nuro::Device::Inet::hasDeviceObject());
    EXPECT_EQ(plat::nSocketLibGetStartDepth(), 0);
    EXPECT_EQ(plat::nAcGetInitializeDepth(), 0);
    EXPECT_EQ(_nuroSearchModuleInfo(NURO_MODULE_DEVICE), nullptr);
    EXPECT_EQ(nuroDeviceUp(&up), NURO_DEVICE_ERROR_INVALID_PARAM) << "an up after the cleanup";

    // A down that the poll has not yet finished, then the cleanup: no object, no thread left.
    const NuroDeviceStartupParam device{&RecordEvent, 0};
    ASSERT_EQ(nuroDeviceInetStartup(&device), NURO_RESULT_SUCCESS);
    ASSERT_EQ(nuroDeviceUp(&up), NURO_RESULT_SUCCESS);
    PollUntil(2);
    ASSERT_EQ(nuroDeviceDown(), NURO_RESULT_SUCCESS);
    EXPECT_EQ(nuroDeviceInetCleanup(), NURO_RESULT_SUCCESS);
    EXPECT_FALSE(Nuro::Device::Inet::hasDeviceObject());
    EXPECT_EQ(s_Events.uiCount(), 2u) << "no down event without the poll";
}

TEST_F(NuroDevice, EndsRefusedRequestsAsFailures)
{
    const NuroDeviceUpParam up{1};
    // Refused at once, with the service's failure mapped.
    struct SRefusal {
        nn::Result result;
        int32_t code;
    };
    for (const SRefusal& c : {SRefusal{nn::ac::kResultBusy, NURO_DEVICE_ERROR_BUSY},
                              SRefusal{nn::ac::kResultNotConfigured, NURO_DEVICE_ERROR_NOT_CONFIGURED},
                              SRefusal{nn::ac::kResultInvalidRequest, NURO_DEVICE_ERROR_INVALID_PARAM}}) {
        plat::AcScriptConnectResult(c.result);
        EXPECT_EQ(nuroDeviceUp(&up), c.code);
        EXPECT_FALSE(Nuro::Device::Inet::hasDeviceObject());
        EXPECT_EQ(plat::nAcGetInitializeDepth(), 0);
    }
    EXPECT_EQ(s_Events.uiCount(), 0u);

    // Failed later: the up event carries the network failure; the next up is taken.
    plat::AcSetConnectingPolls(3);
    plat::AcScriptConnectFailure();
    ASSERT_EQ(nuroDeviceUp(&up), NURO_RESULT_SUCCESS);
    PollUntil(1);
    EXPECT_EQ(s_Events.At(0), SEvent(NURO_DEVICE_EVENT_UP, NURO_DEVICE_ERROR_NETWORK));
    EXPECT_FALSE(nuroDeviceIsActive());
    // The socket library refuses once: the request stays and the next poll connects.
    plat::AcSetConnectingPolls(0);
    plat::SocketLibFailNextInit(-1);
    ASSERT_EQ(nuroDeviceUp(&up), NURO_RESULT_SUCCESS);
    PollUntil(3);
    EXPECT_EQ(s_Events.At(1), SEvent(NURO_DEVICE_EVENT_UP, NURO_DEVICE_ERROR_NETWORK));
    EXPECT_EQ(s_Events.At(2), SEvent(NURO_DEVICE_EVENT_UP, NURO_RESULT_SUCCESS));
    EXPECT_TRUE(nuroDeviceIsActive());
}

TEST_F(NuroDevice, RefusesABadStartUpBlock)
{
    nuroDeviceInetCleanup();
    const NuroDeviceStartupParam bad[] = {{nullptr, 0}, {&RecordEvent, 3}, {&RecordEvent, -1}};
    for (const NuroDeviceStartupParam& param : bad) {
        EXPECT_EQ(nuroDeviceInetStartup(&param), NURO_DEVICE_ERROR_INVALID_PARAM);
        EXPECT_EQ(_nuroSearchModuleInfo(NURO_MODULE_DEVICE), nullptr);
    }
    EXPECT_EQ(nuroDeviceInetStartup(nullptr), NURO_DEVICE_ERROR_INVALID_PARAM);
}

TEST_F(NuroDevice, AnswersDownAndNotActiveWithoutADeviceObject)
{
    ASSERT_FALSE(Nuro::Device::Inet::hasDeviceObject());
    EXPECT_TRUE(_nuroDeviceIsDown());
    EXPECT_FALSE(_nuroDeviceInetIsActive());
    EXPECT_FALSE(nuroDeviceIsActive());
    EXPECT_EQ(Nuro::Device::Inet::down(), NURO_DEVICE_ERROR_NOT_STARTED);
    _nuroDeviceInetPoll();
    EXPECT_EQ(s_Events.uiCount(), 0u);
    // The generic front without a device interface refuses an up.
    nuroDeviceInetCleanup();
    const NuroDeviceStartupParam generic{&RecordEvent, 0};
    ASSERT_EQ(nuroDeviceStartup(&generic), NURO_RESULT_SUCCESS);
    const NuroDeviceUpParam up{0};
    EXPECT_EQ(nuroDeviceUp(&up), NURO_DEVICE_ERROR_INVALID_PARAM);
    EXPECT_FALSE(nuroDeviceIsActive());
}

}  // namespace nuro_device_test
