// The realm the program is played on, for screen tests: the content builder's base scenario and tuning
// files written to the test's content folder (the screen's part bundles stay the test's own) and
// loaded as a game loads it; and the global state such a test leaves, reset.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content_builder/full_realm.h"
#include "content_builder/sample_content.h"
#include "core/fs/core_fs_fixture.h"
#include "core/system/cafe_system.h"
#include "gamedata/adjust_param.h"
#include "gamedata/content_fixture.h"
#include "params/param_catalogue.h"
#include "core/lowlib/core_hooks.h"
#include "shell/game_system.h"
#include "support/lists/list_script.h"
#include "ui/lists/list_manager.h"

namespace sample_realm {

// The global tables, the catalogue, the list manager, the list scripts and the game object as new.
inline void Reset()
{
    scn_test::ResetGlobalTables();
    ResetCatalogueStateForTests();
    ResetListManagerForTests();
    list_ctrl_script::Clear();
    *pGetGame() = CGame();
}

// Writes scenario 0 with its tuning files under content and loads it through the file layer's
// allocator heap (which the caller sets back to null when done).
inline ::testing::AssertionResult Load(const std::string& content, ovra::IMemoryAllocator* heap)
{
    Reset();
    const content_builder::CScenarioBuilder scenario = content_builder::MakeFullRealmScenario0();
    // The tree's files but its bundles, which are most of its cost and which the lists never read.
    for (const content_builder::SContentFile& file : content_builder::TreeFilesWithoutBundles({{0, &scenario}})) {
        fstest::WriteHostFile(content_builder::strHostPath(content, file.strName), file.data.data(), file.data.size());
    }
    if (ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content") != ovra::OVRA_FS_OK) {
        return ::testing::AssertionFailure() << "the content folder cannot be entered";
    }
    g_pFileLayerAllocator = heap;
    g_AdjustParamElement.Initialize();
    if (!pGetGame()->LoadScenario(static_cast<EScenario>(0))) {
        return ::testing::AssertionFailure() << "scenario 0 does not load";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace sample_realm
