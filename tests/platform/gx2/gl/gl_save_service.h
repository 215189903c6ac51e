// The save service a gl screen test runs its screens over: the error viewer, one save service on the
// work heap whose save folder is ready, and the base scenario loaded; ended in the reverse order.
#pragma once

#include <gtest/gtest.h>

#include "gamedata/game_data.h"
#include "shell/cafe_error_manager.h"
#include "shell/game_system.h"
#include "shell/save_load.h"
#include "shell/shell_services.h"
#include "shell/work_allocator.h"

namespace gl_save_service {

class CSaveService {
public:
    // From the test's SetUp (its assertions end the SetUp).
    void Start()
    {
        RecordMainThread();
        ASSERT_EQ(m_Errors.bSetupErrEula(), 1);
        CCafeErrorManager::SetInstance(&m_Errors);
        CSaveLoad::CreateInstance(pGetWorkAllocator());
        ASSERT_NE(CSaveLoad::pGetInstance(), nullptr);
        ASSERT_EQ(CSaveLoad::pGetInstance()->isSaveDirReady(), 1);
        ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    }
    void Stop()
    {
        CSaveLoad::DeleteInstance(pGetWorkAllocator());
        m_Errors.CleanupErrEula();
        CCafeErrorManager::SetInstance(nullptr);
        ForgetMainThread();
    }

private:
    CCafeErrorManager m_Errors;
};

}  // namespace gl_save_service
