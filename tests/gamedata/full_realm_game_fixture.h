// A game played on the full realm of 40 cities from the content builder: the content put into the
// content folder, the game object and its system data fresh, no scripted answers, and the new game's
// seed fixed by the run script. Everything is put back afterwards.
#pragma once

#include <cstdint>
#include <memory>

#include "content_builder/full_realm.h"
#include "gamedata/adjust_param.h"
#include "gamedata/content_fixture.h"
#include "gamedata/realm_content_folder.h"
#include "platform/config/run_script.h"
#include "shell/game_system.h"
#include "text/yes_no_narration.h"

namespace scn_test {

class FullRealmGameFixture : public ContentFixture {
protected:
    // The seed a test's new game is set up with; set it before SetUp runs.
    void SetSeed(uint32_t seed) { m_uiSeed = seed; }

    // The tuning read, scenario 0 loaded and a new game begun on it with force 0 the player's.
    static void StartNewGame()
    {
        g_AdjustParamElement.Initialize();
        ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
        ASSERT_TRUE(pGetGame()->bNewGame(static_cast<EScenario>(0), static_cast<EForce>(0)));
    }

    void SetUp() override
    {
        ContentFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(PutFullRealmContent(m_Folders.Content()));
        pGetGame()->pGetSystemData()->Reset();
        *pGetGame() = CGame();
        yes_no_script::Clear();
        plat::SRunScript script;
        script.bHasSeed = true;
        script.uiSeed = m_uiSeed;
        plat::SetRunScript(script);
    }

    void TearDown() override
    {
        std::destroy_at(&g_AdjustParamElement);
        std::construct_at(&g_AdjustParamElement);
        plat::SetRunScript(plat::SRunScript{});
        pGetGame()->pGetSystemData()->Reset();
        *pGetGame() = CGame();
        ContentFixture::TearDown();
    }

private:
    uint32_t m_uiSeed = 1;
};

}  // namespace scn_test
