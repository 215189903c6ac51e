// Loads the sample content's first scenario into the game data for the strategy screens' GL tests.
#pragma once

#include <string>

#include "content_builder/sample_content.h"
#include "core/fs/cafe_file_system.h"
#include "core/fs/core_fs_fixture.h"
#include "core/lowlib/core_hooks.h"
#include "core/system/cafe_system.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"

namespace sample_scenario_load {

// Writes the sample's scenario files (with tuning: its tuning tables too, else the tables stay at
// their defaults) under the content folder and loads scenario 0 from there, with the file layer
// drawing on the heap given (left installed for the caller's teardown to clear).
inline bool bLoadSampleScenario(const std::string& contentFolder, ovra::IMemoryAllocator* heap, bool tuning = false)
{
    for (const content_builder::SContentFile& file : content_builder::SampleContent()) {
        if (file.strName.find("Scenario") != std::string::npos ||
            (tuning && file.strName.find("AdjustParam") != std::string::npos)) {
            fstest::WriteHostFile(content_builder::strHostPath(contentFolder, file.strName), file.data.data(),
                                  file.data.size());
        }
    }
    auto* fs = ovra::CCafeSystem::pGetSystem()->pGetFileSystem();
    char previous[256] = {};
    fs->GetCurrentDirectory(previous, sizeof(previous));
    fs->SetCurrentDirectory("/vol/content");
    g_pFileLayerAllocator = heap;
    g_AdjustParamElement.Initialize();
    const bool loaded = g_GameData.LoadScenario(static_cast<EScenario>(0));
    fs->SetCurrentDirectory(previous);
    return loaded;
}

}  // namespace sample_scenario_load
