// Shared fixture of the resource tests: temporary volumes with the 17 resource bundles built in memory
// from the resources a test sets, an engine system with its file system, the shell's work heap, a
// heap for the managers that counts its blocks, and builders of the containers the managers read
// (bundles, LZP archives, UI-part archives with their texture containers, raw images).
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/archive_writer.h"
#include "content_builder/g1t_writer.h"
#include "core/fs/core_fs_fixture.h"
#include "core/memory/memory_allocator.h"
#include "core/resource/archives_mgr.h"
#include "core/resource/knil_bundle.h"
#include "core/resource/res_manager.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_heap.h"
#include "shell/cafe_cache_manager.h"
#include "shell/shell_services.h"
#include "shell/work_allocator.h"
#include "support/codec/lzp_encoder.h"
#include "ui/framework/parts_mgr.h"

namespace restest {

using Bytes = std::vector<uint8_t>;

inline void PutBe32(Bytes& b, size_t at, uint32_t v)
{
    for (size_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
}

inline void AppendBe32(Bytes& b, uint32_t v)
{
    b.resize(b.size() + 4);
    PutBe32(b, b.size() - 4, v);
}

// Bytes that differ from one offset to the next, different per seed.
inline Bytes Pattern(size_t size, uint32_t seed)
{
    Bytes data(size);
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        data[i] = static_cast<uint8_t>(x >> 24);
    }
    return data;
}

// A bundle: members by index (absent ones empty), placed on block boundaries after the table, in
// index order or, with bReverse, highest index first. The fields can be overridden to make broken
// bundles.
struct SBundleSpec {
    uint32_t uiCount = 0;
    uint32_t uiUnit = 16;
    bool bReverse = false;
    std::map<uint32_t, Bytes> members;
};

inline Bytes BuildBundle(const SBundleSpec& spec)
{
    const uint32_t unit = spec.uiUnit == 0 ? 1 : spec.uiUnit;
    Bytes file(kKnilHeaderSize + size_t{kKnilEntrySize} * spec.uiCount, 0);
    PutBe32(file, 0, kKnilMagic);
    PutBe32(file, 4, spec.uiCount);
    PutBe32(file, 8, spec.uiUnit);
    auto place = [&](uint32_t index, const Bytes& data) {
        while (file.size() % unit != 0) {
            file.push_back(0xEE);
        }
        PutBe32(file, kKnilHeaderSize + size_t{kKnilEntrySize} * index, static_cast<uint32_t>(file.size() / unit));
        PutBe32(file, kKnilHeaderSize + size_t{kKnilEntrySize} * index + 4, static_cast<uint32_t>(data.size()));
        file.insert(file.end(), data.begin(), data.end());
    };
    if (spec.bReverse) {
        for (auto it = spec.members.rbegin(); it != spec.members.rend(); ++it) {
            place(it->first, it->second);
        }
    } else {
        for (const auto& [index, data] : spec.members) {
            place(index, data);
        }
    }
    return file;
}

// A texture container of 32-bit images (format 9), one per entry: (log2 width, log2 height, seed).
struct STextureSpec {
    uint32_t uiLog2Width;
    uint32_t uiLog2Height;
    uint32_t uiSeed;
};

inline Bytes BuildTextures(const std::vector<STextureSpec>& textures)
{
    Bytes out;
    AppendBe32(out, 0x47315447u);  // "G1TG"
    AppendBe32(out, 0x30303230u);  // "0020"
    AppendBe32(out, 0);
    AppendBe32(out, 20);  // header size
    AppendBe32(out, static_cast<uint32_t>(textures.size()));
    for (size_t i = 0; i < textures.size(); ++i) {
        AppendBe32(out, 0);  // offset table, not read
    }
    for (const STextureSpec& t : textures) {
        AppendBe32(out, 1u << 24 | 9u << 16 | t.uiLog2Width << 12 | t.uiLog2Height << 8);
        AppendBe32(out, 0);
        // The pattern's rows laid out as the GPU lays them out (a pitch apart).
        content_builder::SG1TTexture texture;
        texture.uiLog2Width = t.uiLog2Width;
        texture.uiLog2Height = t.uiLog2Height;
        texture.levels.push_back(Pattern((size_t{4} << t.uiLog2Width) << t.uiLog2Height, t.uiSeed));
        Bytes image;
        EXPECT_TRUE(content_builder::bBuildG1TImage(texture, &image));
        out.insert(out.end(), image.begin(), image.end());
    }
    return out;
}

// A part record of a UI-part archive, and the decoded archive (header, the texture-offset word, the
// records, the textures); gap puts unused bytes between the pieces (the offsets then point past them).
using SPartSpec = content_builder::SUiPartRecord;

inline Bytes BuildLinkArchive(const std::vector<SPartSpec>& records, const Bytes& textures, uint32_t gap = 0)
{
    return content_builder::BuildUiPartArchive(records, textures, gap);
}

inline Bytes Lzp(const Bytes& data) { return testcodec::EncodeLzp(data); }

// Volumes, engine system, work heap and manager heap; the bundles are written by WriteBundles from
// m_Resources (global id -> bytes), or by WriteBundleFile for a hand-made one.
class ResourceFixture : public ::testing::Test {
protected:
    // Room for every buffer of the memory caches and for the movie manager's pool and file buffer.
    static constexpr uint32_t kSystemBlockSize = 320u << 20;
    // The work heap as large as the program's general work heap (the country map's archive alone
    // unpacks to 5 MB there).
    static constexpr uint32_t kWorkHeapSize = 0x2600000;
    static constexpr uint32_t kHeapSize = 8u << 20;

    void SetUp() override
    {
        ResetState();
        m_pSystemBlock = plat::pHeapAllocAligned(kSystemBlockSize, 64);
        ASSERT_NE(m_pSystemBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(fstest::kProgramFlags, 24, 0, 16, 0, 4));
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pSystemBlock, kSystemBlockSize, &params), nullptr);
        PrepareHeaps();
    }

    // The work heap and the manager heap, once an engine system is up.
    void PrepareHeaps()
    {
        m_pWorkMemory.reset(new uint8_t[kWorkHeapSize]);
        ASSERT_TRUE(pGetWorkAllocator()->Init(m_pWorkMemory.get(), kWorkHeapSize, 4, 4, 16));
        m_pHeapMemory.reset(new uint8_t[kHeapSize]);
        ASSERT_TRUE(m_Heap.Init(m_pHeapMemory.get(), kHeapSize, 4, 4, 16));
        InstallHeapHooks();
    }

    void TearDown() override
    {
        TermArchivesMgr();
        TermResManager();
        CCafeCacheManager::pGetInstance()->Term();
        EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u) << "a work block was not given back";
        EXPECT_EQ(m_Heap.GetUsedSize(), 0u) << "a manager block was not given back";
        pGetWorkAllocator()->Term();
        RemoveHeapHooks();
        ResetState();
        systest::DropSystem();
        plat::HeapFree(m_pSystemBlock);
    }

    static void ResetState()
    {
        ForgetMainThread();
        ResetShellServices();
        plat::FsFaultClear();
    }

    // The bundle index and member index of a global id.
    static std::pair<uint32_t, uint32_t> Split(uint32_t id)
    {
        uint32_t bundle = 0;
        uint32_t member = 0;
        GetIDs(id, bundle, member);
        return {bundle, member};
    }

    // Writes all 17 bundles, each with as many members as its id range, from m_Resources.
    void WriteBundles(uint32_t unit = 16)
    {
        SBundleSpec specs[kResBundleCount];
        for (uint32_t b = 0; b < kResBundleCount; ++b) {
            specs[b].uiCount = kResBundleStartIds[b + 1] - kResBundleStartIds[b];
            specs[b].uiUnit = unit;
        }
        for (const auto& [id, data] : m_Resources) {
            const auto [bundle, member] = Split(id);
            specs[bundle].members[member] = data;
        }
        for (uint32_t b = 0; b < kResBundleCount; ++b) {
            WriteBundleFile(b, BuildBundle(specs[b]));
        }
    }

    void WriteBundleFile(uint32_t bundle, const Bytes& file)
    {
        fstest::WriteHostFile(m_Folders.Content() / kResBundleNames[bundle], std::string(file.begin(), file.end()));
    }

    // Writes the bundles and starts the resource manager over them.
    void StartResources()
    {
        WriteBundles();
        ASSERT_TRUE(InitResManager(&m_Heap));
    }

    // Starts the resource and archives managers; the archives' copies come from the manager heap.
    void StartArchives()
    {
        StartResources();
        ASSERT_TRUE(InitArchivesMgr(&m_Heap));
    }

    fstest::CVolumeFolders m_Folders;
    void* m_pSystemBlock = nullptr;
    std::unique_ptr<uint8_t[]> m_pWorkMemory;
    std::unique_ptr<uint8_t[]> m_pHeapMemory;
    ovra::CMemoryAllocator m_Heap;
    std::map<uint32_t, Bytes> m_Resources;
};

// Counts the platform reads while it is installed.
class CReadCounter {
public:
    CReadCounter() { plat::FsFaultSetHook(&CReadCounter::Hook, this); }
    ~CReadCounter() { plat::FsFaultSetHook(nullptr, nullptr); }
    uint32_t uiReads() const { return m_uiReads.load(); }

private:
    static void Hook(void* context, plat::EFsCall call, const char*)
    {
        if (call == plat::FS_CALL_READ) {
            static_cast<CReadCounter*>(context)->m_uiReads.fetch_add(1);
        }
    }
    std::atomic<uint32_t> m_uiReads{0};
};

}  // namespace restest
