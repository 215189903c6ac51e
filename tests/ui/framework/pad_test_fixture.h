// Fixture of the input tests: an engine system, the scripted host controllers cleared (the GamePad
// optionally connected) and the pad manager over them.
#pragma once

#include <gtest/gtest.h>

#include "core/system/system_test_support.h"
#include "ui/framework/cafe_pad_manager.h"

namespace pad_test_fixture {

class CPadFixture : public systest::SystemFixture {
protected:
    void StartPads(bool gamePadConnected) {
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(pCreate(&params), nullptr);
        vpad_script::Clear();
        kpad_script::Clear();
        vpad_script::SetConnected(gamePadConnected);
        ASSERT_TRUE(CCafePadManager::bInitInstance());
    }
    void StopPads() {
        CCafePadManager::TermInstance();
        vpad_script::Clear();
        kpad_script::Clear();
    }
};

}  // namespace pad_test_fixture
