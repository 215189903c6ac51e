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

class COnlineLayerTest : public ::testing::Test {
protected:
    // Frames a wait on the library's threads may take before it counts as stuck.
    static constexpr uint32_t kFrameBudget = 200000;

    void SetUp() override
    {
        COnlineManager::GetInstance()->Reset();
        COnlineError::Clear();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        plat::nex::SetOnlineSettings(plat::nex::DefaultOnlineSettings());
        plat::nex::NexNullReset();
        plat::AcReset();
        plat::SocketLibReset();
        plat::FpReset();
        nn::act::Initialize();
    }
    void TearDown() override
    {
        LogOut();
        COnlineManager::GetInstance()->Reset();
        nn::act::Finalize();
        plat::ActReset();
        plat::nex::NexNullReset();
        plat::AcReset();
        plat::FpReset();
        plat::SteppedClockStop();
        COnlineError::Clear();
    }
    // Logs out of a service a test left open: the adapter is not to stop while logged in.
    static void LogOut()
    {
        COnlineManager* manager = COnlineManager::GetInstance();
        if (COnlineManager::IsInitialized() && (manager->isServiceSignedIn() || manager->isServiceOpenPending())) {
            bPumpUntil([manager] { return !manager->isServiceOpenPending(); });
            manager->CloseService();
            bPumpUntil([manager] { return !manager->isServiceSignedIn() && !manager->isServiceClosePending(); });
        }
    }
    // Polls the layer frame by frame until done says so; false when the budget ran out.
    template <class F>
    static bool bPumpUntil(F done)
    {
        for (uint32_t frame = 0; frame < kFrameBudget; ++frame) {
            if (done()) {
                return true;
            }
            Online_Update();
            std::this_thread::yield();
        }
        return done();
    }
};

}  // namespace online_support
