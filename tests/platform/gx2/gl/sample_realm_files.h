// The sample realm for the screen tests that load scenarios: its scenario and tuning files written
// into the test's content folder and read through the file layer from the test's heap, and the
// realm's global tables made anew when the test ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "content_builder/sample_content.h"
#include "core/fs/core_fs_fixture.h"
#include "core/lowlib/core_hooks.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"

namespace sample_realm_files {

inline void Start(const std::filesystem::path& content, ovra::IMemoryAllocator* heap)
{
    for (const content_builder::SContentFile& file : content_builder::SampleContent()) {
        if (file.strName.rfind("Ux\\Scenario\\", 0) == 0 || file.strName.rfind("Ux\\Adjust", 0) == 0) {
            fstest::WriteHostFile(content_builder::strHostPath(content.string(), file.strName),
                                  std::string(file.data.begin(), file.data.end()));
        }
    }
    g_pFileLayerAllocator = heap;
    g_AdjustParamElement.Initialize();
}

inline void End()
{
    std::destroy_at(&g_GameData);
    std::construct_at(&g_GameData);
    std::destroy_at(&g_AdjustParamElement);
    std::construct_at(&g_AdjustParamElement);
    g_pFileLayerAllocator = nullptr;
}

}  // namespace sample_realm_files
