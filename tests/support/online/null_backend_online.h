// The online layer started over the online library's null backend with the default settings and a
// signed-in account, and everything it used reset again afterwards (the stepped clock is the test's).
#pragma once

#include <gtest/gtest.h>

#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "platform/ac/ac.h"
#include "platform/act/act.h"
#include "platform/fp/fp.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_settings.h"

namespace null_backend_online {

inline ::testing::AssertionResult Start()
{
    plat::nex::SetOnlineSettings(plat::nex::DefaultOnlineSettings());
    plat::nex::NexNullReset();
    plat::AcReset();
    plat::FpReset();
    nn::act::Initialize();
    if (Online_Init(nullptr) != 1) {
        return ::testing::AssertionFailure() << "the online layer did not start";
    }
    return ::testing::AssertionSuccess();
}

inline void Stop()
{
    COnlineManager::GetInstance()->Reset();
    nn::act::Finalize();
    plat::ActReset();
    plat::nex::NexNullReset();
    plat::AcReset();
    plat::FpReset();
}

}  // namespace null_backend_online
