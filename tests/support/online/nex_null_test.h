// A test of the NEX adapter over the null backend: the library started, the stepped clock, the
// default online settings, nothing scripted, the friends service logged out and the account service
// started; the adapter cleaned up at the end if the test left it started.
#pragma once

#include "online/nex/nuro_nex.h"
#include "platform/act/act.h"
#include "platform/fp/fp.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_settings.h"
#include "support/online/library_allocator.h"

namespace online_support {

class CNexNullTest : public CStartedLibraryTest {
protected:
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        // Only the test moves the clock: the worker's passes follow the test's polls, so a wait of
        // so many passes never runs out while the test is held off.
        plat::SteppedClockKeepToOwner();
        plat::nex::SetOnlineSettings(plat::nex::DefaultOnlineSettings());
        plat::nex::NexNullReset();
        plat::FpReset();
        nn::act::Initialize();
    }
    void TearDown() override
    {
        if (Nuro::Nex::getContext() != nullptr) {
            nuroNexCleanup();
        }
        nn::act::Finalize();
        plat::ActReset();
        plat::nex::NexNullReset();
        plat::FpReset();
        plat::SteppedClockStop();
        CStartedLibraryTest::TearDown();
    }
};

}  // namespace online_support
