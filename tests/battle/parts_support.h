// The engine system and the UI-part manager for battle tests that show pictures: made over a heap of
// their own, and groups held as if a screen before the battle held them (their archives built in
// memory, each part a small picture).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "content_builder/archive_writer.h"
#include "content_builder/sample_content.h"
#include "content_builder/sample_startup.h"
#include "core/fs/core_fs_fixture.h"
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "core/system/system_test_support.h"
#include "platform/kernel/os_heap.h"
#include "ui/framework/parts_mgr.h"

#include "core/resource/resource_fixture.h"

namespace battle_test {

// The sample content's archives of these of its UI-part groups in look, as resources of their ids.
template <size_t N>
std::vector<content_builder::SContentResource> SampleGroupResources(
    const int32_t (&groups)[N], content_builder::EPartLook look = content_builder::EPartLook::ID_CODED)
{
    std::vector<content_builder::SContentResource> resources;
    for (const content_builder::SSampleUiGroup& g : content_builder::kSampleUiGroups) {
        if (std::find(std::begin(groups), std::end(groups), g.nGroup) != std::end(groups)) {
            resources.push_back({g.uiArchive, content_builder::BuildLzpArchive(BuildSampleUiGroupArchive(g, look))});
        }
    }
    return resources;
}

class CPartsSupport {
public:
    // The system and the parts manager; false (with a failure) when either cannot be made. With
    // contentFiles the system has the content volume's file system and room for a movie's memory.
    bool bInit(bool contentFiles = false)
    {
        const uint32_t size = contentFiles ? kMovieSystemBlockSize : kSystemBlockSize;
        m_pBlock = plat::pHeapAllocAligned(size, 64);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        const bool made = contentFiles ? fstest::bCreateContentSystem(m_pBlock, size)
                                       : m_pBlock != nullptr && ovra::CCafeSystem::CreateSystem(m_pBlock, size, &params) != nullptr;
        if (m_pBlock == nullptr || !made || !m_Heap.Init(m_Memory.get(), kHeapBytes, 4, 4, 16) || !InitPartsMgr(&m_Heap)) {
            ADD_FAILURE() << "no parts manager";
            return false;
        }
        return true;
    }
    void Term()
    {
        TermPartsMgr();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
        m_pBlock = nullptr;
    }
    // Every group of the UI parts a unit's icon, its gauge and its status sign show, held with cells:
    // what a shown battle's unit needs to be made with its icon (and its route signs).
    static bool bHoldUnitIconGroups()
    {
        std::set<int32_t> groups;
        for (const int32_t part : kUnitIconParts) {
            groups.insert(static_cast<int32_t>(pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(part))));
        }
        for (const int32_t g : groups) {
            if (!bHold(g, true)) {
                ADD_FAILURE() << "group " << g << " not held";
                return false;
            }
        }
        return true;
    }
    // Every UI part the icon, the gauge and the status sign show.
    static constexpr int32_t kUnitIconParts[] = {2461, 2462, 2463, 2310, 2471, 2472, 2473, 2474, 2475, 2476,
                                                 2477, 2478, 5051, 2460, 2386, 2388, 2363, 2323, 2536, 2537,
                                                 2538, 2539, 2540, 2541, 2544, 2546, 2550, 2552};
    // Group g held once, each of its parts a one-pixel picture (with cells, each part a 16 x 16 cell of
    // its own place on a 256 x 256 sheet, the 257th part on the first's again).
    static bool bHold(int32_t g, bool cells = false)
    {
        const EG1T group = static_cast<EG1T>(g);
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
        std::vector<restest::SPartSpec> records;
        for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
            const uint32_t k = (p - row.uiFirstPart) % 256;
            records.push_back(cells ? restest::SPartSpec{static_cast<uint16_t>(k % 16 * 16), static_cast<uint16_t>(k / 16 * 16), 16, 16, 0}
                                    : restest::SPartSpec{0, 0, 1, 1, 0});
        }
        const restest::Bytes archive =
            restest::BuildLinkArchive(records, restest::BuildTextures({cells ? restest::STextureSpec{8, 8, 1} : restest::STextureSpec{2, 2, 1}}));
        ovra::CByteArrayInputStream stream;
        stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size()));
        return pGetPartsMgr()->bLoadFromStream(group, &stream);
    }

private:
    static constexpr uint32_t kSystemBlockSize = 4u << 20;
    static constexpr uint32_t kMovieSystemBlockSize = 160u << 20;
    static constexpr uint32_t kHeapBytes = 1u << 20;
    void* m_pBlock = nullptr;
    std::unique_ptr<uint8_t[]> m_Memory{new uint8_t[kHeapBytes]};
    ovra::CMemoryAllocator m_Heap;
};

}  // namespace battle_test
