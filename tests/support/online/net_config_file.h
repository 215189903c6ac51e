// Test support for the screens that read the online configuration: the configuration file with the
// given entries written into a screen fixture's content folder and read through the file layer, as
// the program reads it at start-up; and the configuration in force before kept and put back, so that
// the tests after see what they would have seen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/link_file_writer.h"
#include "content_builder/sample_content.h"
#include "core/fs/cafe_file_system.h"
#include "core/fs/core_fs_fixture.h"
#include "core/lowlib/core_hooks.h"
#include "core/system/cafe_system.h"
#include "gamedata/net_config.h"
#include "gamedata/net_fixture.h"
#include "gamedata/scenario_file.h"

namespace net_config_file {

// The configuration as it stands, put back by Restore.
class CKeptConfig {
public:
    CKeptConfig() : m_bBound(g_NetConfigElement.pcGetNetConfig(0) != nullptr)
    {
        for (uint32_t i = 0; i < CNetConfigElement::kCapacity; ++i) {
            m_Values[static_cast<int32_t>(i)] = g_NetConfigElement.nGetValue(static_cast<int32_t>(i));
        }
    }
    void Restore() const
    {
        if (!m_bBound) {
            std::destroy_at(&g_NetConfigElement);
            std::construct_at(&g_NetConfigElement);
            return;
        }
        content_builder::Bytes table(CNetConfigElement::kHeaderBytes, 0);
        const content_builder::Bytes link = net_test::ConfigLink(m_Values);
        table.insert(table.end(), link.begin(), link.end());
        EXPECT_TRUE(g_NetConfigElement.LoadFromMemory(table.data(), static_cast<uint32_t>(table.size())));
    }

private:
    bool m_bBound;
    std::map<int32_t, int32_t> m_Values;
};

// The configuration file of these entries written under contentRoot and read through the file layer
// (allocator its allocator meanwhile), from the content folder; the current folder put back after.
inline void Load(const std::filesystem::path& contentRoot, const std::map<int32_t, int32_t>& values,
                 ovra::IMemoryAllocator* allocator)
{
    const std::string path = content_builder::strHostPath(contentRoot.string(), kNetConfigFileName);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const content_builder::Bytes file =
        content_builder::BuildScenarioFormatFile({{DATA_KIND_NET_CONFIG, net_test::ConfigLink(values)}});
    fstest::WriteHostFile(path, file.data(), file.size());
    ovra::IMemoryAllocator* const fileLayer = g_pFileLayerAllocator;
    auto* fs = ovra::CCafeSystem::pGetSystem()->pGetFileSystem();
    char directory[256] = {};
    fs->GetCurrentDirectory(directory, static_cast<int32_t>(sizeof(directory)));
    g_pFileLayerAllocator = allocator;
    fs->SetCurrentDirectory("/vol/content");
    g_NetConfigElement.Initialize();
    fs->SetCurrentDirectory(directory);
    g_pFileLayerAllocator = fileLayer;
}

// The same with the content folder given as a string, the entries not given reading 0.
inline void Configure(const std::string& content, ovra::IMemoryAllocator* heap, const std::map<int32_t, int32_t>& entries)
{
    Load(content, entries, heap);
}

}  // namespace net_config_file
