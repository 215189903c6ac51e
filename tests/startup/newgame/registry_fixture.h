// The registries' screen over the sample realm, its lists answered by the picks.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "newgame_screen_fixture.h"
#include "registered_realm.h"
#include "text/yes_no_narration.h"

namespace registry_fixture {

using namespace registered_realm;

class RegistryScreenTest : public newgame_screen::NewGameScreenFixture {
protected:
    void SetUp() override
    {
        NewGameScreenFixture::SetUp();
        AnswerLists();
        yes_no_script::Clear();
        LoadSampleRealm();
    }
    void TearDown() override
    {
        StopAnswering();
        yes_no_script::Clear();
        NewGameScreenFixture::TearDown();
    }
    void Found(int32_t k, int32_t p, int32_t c) { registered_realm::Found(k, p, c, &m_Heap); }
};

}  // namespace registry_fixture
