// Test support for the screens that read the online configuration: the configuration file with the
// given entries written into a screen fixture's content folder and read through the file layer, as
// the program reads it at start-up.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "content_builder/sample_content.h"
#include "core/fs/cafe_file_system.h"
#include "core/fs/core_fs_fixture.h"
#include "core/lowlib/core_hooks.h"
#include "core/system/cafe_system.h"
#include "gamedata/net_config.h"
#include "gamedata/net_fixture.h"
#include "gamedata/scenario_file.h"

namespace net_config_file {

// The entries (every other 0) into the configuration file under content, read with heap as the file
// layer's allocator.
inline void Configure(const std::string& content, ovra::IMemoryAllocator* heap, const std::map<int32_t, int32_t>& entries)
{
    const content_builder::Bytes file =
        content_builder::BuildScenarioFormatFile({{DATA_KIND_NET_CONFIG, net_test::ConfigLink(entries)}});
    fstest::WriteHostFile(content_builder::strHostPath(content, kNetConfigFileName), std::string(file.begin(), file.end()));
    ASSERT_EQ(ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content"), ovra::OVRA_FS_OK);
    g_pFileLayerAllocator = heap;
    cGetNetConfigElement()->Initialize();
    g_pFileLayerAllocator = nullptr;
}

}  // namespace net_config_file
