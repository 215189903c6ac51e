// A test of the online layer over the library's null backend: the stepped clock, the default online
// settings, nothing scripted in the backend, the connection, the socket library or the friends
// service, the account service started and the manager stopped and emptied; all undone at the end.
// bPumpUntil runs the layer's frames until a condition holds, within a frame budget.
#pragma once

#include <gtest/gtest.h>

#include <thread>

#include "online/core/online_error.h"
#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "platform/ac/ac.h"
#include "platform/ac/socket_lib.h"
#include "platform/act/act.h"
#include "platform/fp/fp.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_settings.h"

namespace online_support {

// Polls the layer frame by frame until done says so; false when the budget ran out.
template <class F>
bool bPumpLayerUntil(F done, uint32_t budget)
{
    for (uint32_t frame = 0; frame < budget; ++frame) {
        if (done()) {
            return true;
        }
        Online_Update();
        std::this_thread::yield();
    }
    return done();
}

// The layer as a test starts from it: the manager stopped and emptied, no error, the default online
// settings, nothing scripted in the backend, the connection, the socket library or the friends
// service, the account service started (the clock is the caller's).
inline void ResetLayer()
{
    COnlineManager::GetInstance()->Reset();
    COnlineError::Clear();
    plat::nex::SetOnlineSettings(plat::nex::DefaultOnlineSettings());
    plat::nex::NexNullReset();
    plat::AcReset();
    plat::SocketLibReset();
    plat::FpReset();
    nn::act::Initialize();
}

// Logs out of a service a test left open (the adapter is not to stop while logged in); with stop the
// layer is stopped and everything ResetLayer set up undone.
inline void LeaveLayer(uint32_t budget, bool stop)
{
    COnlineManager* manager = COnlineManager::GetInstance();
    if (COnlineManager::IsInitialized() && (manager->isServiceSignedIn() || manager->isServiceOpenPending())) {
        bPumpLayerUntil([manager] { return !manager->isServiceOpenPending(); }, budget);
        manager->CloseService();
        bPumpLayerUntil([manager] { return !manager->isServiceSignedIn() && !manager->isServiceClosePending(); },
                        budget);
    }
    if (!stop) {
        return;
    }
    manager->Reset();
    nn::act::Finalize();
    plat::ActReset();
    plat::nex::NexNullReset();
    plat::AcReset();
    plat::FpReset();
    COnlineError::Clear();
}

class COnlineLayerTest : public ::testing::Test {
protected:
    // Frames a wait on the library's threads may take before it counts as stuck.
    static constexpr uint32_t kFrameBudget = 200000;

    void SetUp() override
    {
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        ResetLayer();
    }
    void TearDown() override
    {
        LeaveLayer(kFrameBudget, true);
        plat::SteppedClockStop();
    }
    static void LogOut() { LeaveLayer(kFrameBudget, false); }
    template <class F>
    static bool bPumpUntil(F done)
    {
        return bPumpLayerUntil(done, kFrameBudget);
    }
};

// A screen test's own player, signed in over the null backend: the layer started, signed in and its
// service open; the own principal id. Left with LeaveLayer(budget, true) after Online_Term.
inline ::testing::AssertionResult SignedInOverNullBackend(uint32_t* own, uint32_t budget = 200000)
{
    ResetLayer();
    if (Online_Init(nullptr) != 1 || Online_SignIn() != 1) {
        return ::testing::AssertionFailure() << "the layer did not start or sign in";
    }
    if (!bPumpLayerUntil([] { return Online_GetSignInState() != COnlineManager::kSignedOut; }, budget) ||
        Online_OpenService() != 1 ||
        !bPumpLayerUntil([] { return !COnlineManager::GetInstance()->isServiceOpenPending(); }, budget)) {
        return ::testing::AssertionFailure() << "the service did not open";
    }
    return COnlineManager::bGetMyPrincipalID(own) ? ::testing::AssertionSuccess()
                                                  : ::testing::AssertionFailure() << "no own principal id";
}

// Stops a layer SignedInOverNullBackend started.
inline void SignOutOverNullBackend(uint32_t budget = 200000)
{
    LeaveLayer(budget, false);
    Online_Term();
    LeaveLayer(budget, true);
}

}  // namespace online_support
