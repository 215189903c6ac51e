// The engine's sound front end: the one device and its reference count, the resources it makes (the
// sound-effect manager with its bank grid, bank files, players, stream sets) released through their
// counts, damaged containers refused, and the stream files over the engine's file system.
#include "content_builder/bgm_stream_content.h"
#include "content_builder/se_bank_content.h"
#include "content_builder/sound_container_content.h"
#include "core/fs/cafe_file_system.h"
#include "core/fs/core_fs_fixture.h"
#include "core/fs/input_stream.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_byte_order.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "sound/engine/cafe_sound_stream_file.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "support/test_heap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace sound_front_end_test {

using content_builder::SeBytes;

// Each test runs on a new engine system with a stepped clock. The sound objects allocate from
// m_heap, apart from the system's own block, so a test can end by checking that nothing under the
// sound tag is left. The fixture releases no sound object itself: each test body must give back
// its references.
class CFrontEndTest : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 16u << 20;

    void SetUp() override
    {
        // Any system an earlier test left is dropped before the clock changes and the new system
        // is made. A failed ASSERT here skips the test body, but TearDown still runs.
        systest::DropSystem();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_TRUE(fstest::bCreateContentSystem(m_pBlock, kBlockSize));
        ASSERT_TRUE(m_heap.isReady());
    }
    void TearDown() override
    {
        // The system was created inside m_pBlock, so it must go before the block is freed.
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
        plat::SteppedClockStop();
    }

    // Makes the device with id 3 over m_heap. The parameter record lives only for this call, but
    // m_imsBuffer, which it points to, is a fixture member and outlasts the test body. The 16384
    // in the record must stay equal to that array's size.
    ovra::CSoundDevice* pCreateDevice()
    {
        const ovra::S_PD_SD_INIT_PARAMS params{nullptr, {1}, {0, 0x18000, nullptr, 1}, {0, 4, 16384, m_imsBuffer, 1}};
        return ovra::CSoundDevice::CreateSoundDevice(3, &params, m_heap.pGet());
    }
    // Counts only bytes under kSoundAllocTag, so other allocations in the heap do not disturb the
    // checks for zero. The const_cast lets a const method call pGet.
    uint32_t uiUsed() const { return const_cast<CTestHeap&>(m_heap).pGet()->GetUsedSize(ovra::kSoundAllocTag); }

    // T appears only in the result, so callers name it and F is deduced. The input stream is
    // destroyed on return: whatever create hands back must have read all it needs by then.
    template <class T, class F>
    T* pFromBytes(const SeBytes& bytes, F create)
    {
        ovra::CByteArrayInputStream in;
        in.Open(bytes.data(), 0, static_cast<uint32_t>(bytes.size()));
        return create(&in);
    }

    fstest::CVolumeFolders m_folders;
    void* m_pBlock = nullptr;
    CTestHeap m_heap{16u << 20};
    // Must hold at least the byte count that pCreateDevice states for it.
    alignas(64) uint8_t m_imsBuffer[16384] = {};
};

// Follows the device's count through its whole life: 1 when made, 2 after the second create call,
// 5 with the manager, the stream player and the in-memory player, then down to 0.
TEST_F(CFrontEndTest, TheOneDeviceIsCountedAndItsResourcesHoldIt)
{
    ovra::CSoundDevice* device = pCreateDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->bOwnsDevice());
    EXPECT_EQ(device->usGetId(), 3);
    // With a device in place, a null record and a null heap do no harm: the same pointer comes
    // back with one more reference, and the id stays 3 rather than 9.
    EXPECT_EQ(ovra::CSoundDevice::CreateSoundDevice(9, nullptr, nullptr), device);  // arguments ignored
    EXPECT_EQ(device->uiGetRefCount(), 2u);
    EXPECT_EQ(device->usGetId(), 3);
    ovra::CSoundEffectManager* manager = device->CreateSoundEffectManager(ovra::S_SE_INIT_PARAMS{0, 7, 1, 60, 7, 53});
    ASSERT_NE(manager, nullptr);
    ovra::CSoundStreamPlayer* stream = device->CreateSoundStreamPlayer();
    ASSERT_NE(stream, nullptr);
    EXPECT_NE(device->GetStreamInit().workBuffer, nullptr);  // the first player's buffer, for the next
    ovra::CSoundInMemoryStreamPlayer* ims = device->CreateSoundInMemoryStreamPlayer(4);
    ASSERT_NE(ims, nullptr);
    EXPECT_EQ(device->uiGetRefCount(), 5u);
    EXPECT_EQ(device->CreateSoundInMemoryStreamPlayer(2), nullptr);  // one in-memory player per device
    EXPECT_EQ(device->GetImsInit().trackCount, 2u);                   // the record keeps the last count
    EXPECT_EQ(device->Present(), 0);
    // Released in any order, the device goes with its last holder and takes its blocks with it.
    ovra::SoundRelease(device);
    // The two releases pay for the two create calls, 5 down to 3. The pointer stays usable only
    // because the three resources still hold the device.
    ovra::SoundRelease(device);
    EXPECT_EQ(ovra::CSoundDevice::pGetSoundDevice(), device);
    ovra::SoundRelease(ims);
    ovra::SoundRelease(stream);
    // The manager's reference still keeps the device alive for this read. After the next release
    // the pointer is dead, so the test asks the static getter instead.
    EXPECT_EQ(device->GetStreamInit().workBuffer, nullptr);  // freed with its player
    ovra::SoundRelease(manager);
    EXPECT_EQ(ovra::CSoundDevice::pGetSoundDevice(), nullptr);
    EXPECT_EQ(uiUsed(), 0u);
}

TEST_F(CFrontEndTest, BanksAreInstalledReplacedAndKeptAliveByTheGrid)
{
    ovra::CSoundDevice* device = pCreateDevice();
    ASSERT_NE(device, nullptr);
    ovra::CSoundEffectManager* manager = device->CreateSoundEffectManager(ovra::S_SE_INIT_PARAMS{0, 7, 1, 60, 7, 53});
    ASSERT_NE(manager, nullptr);
    const content_builder::SSeBankFiles bank = content_builder::BuildSampleSeBank();
    const SeBytes headerFile = content_builder::WrapSoundBankFile("WBH_", bank.header);
    const SeBytes dataFile = content_builder::WrapSoundBankFile("WBD_", bank.data);
    // Both helpers build a new resource from the bytes on each call, so the same file can give a
    // first and a second bank with separate blocks and counts.
    auto header = [&](const SeBytes& b) {
        return pFromBytes<ovra::CSoundBankHeaderData>(b, [&](ovra::IInputStream* in) { return device->CreateSoundBankHeaderData(in, nullptr); });
    };
    auto data = [&](const SeBytes& b) {
        return pFromBytes<ovra::CSoundBankData>(b, [&](ovra::IInputStream* in) { return device->CreateSoundBankData(in, nullptr); });
    };
    ovra::CSoundBankHeaderData* h1 = header(headerFile);
    ovra::CSoundBankData* d1 = data(dataFile);
    ASSERT_NE(h1, nullptr);
    ASSERT_NE(d1, nullptr);
    // The body is the file without its 12-byte wrapper, so its size equals that of the unwrapped
    // bank.
    EXPECT_EQ(h1->uiGetBodySize(), bank.header.size());
    EXPECT_EQ(std::memcmp(d1->pGetBody(), bank.data.data(), bank.data.size()), 0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(d1->pGetBody()) % 64, 0u);
    ASSERT_TRUE(manager->SetBankData(2, 0, h1, d1));
    // One reference is the test's, the other the grid's.
    EXPECT_EQ(h1->uiGetRefCount(), 2u);
    MELASEPROGINFO info{};
    EXPECT_EQ(manager->pGetManager()->GetProgInfo(2, 0, 0, 0, &info), 0);
    // The caller's references may go: the grid keeps the blocks.
    ovra::SoundRelease(h1);
    ovra::SoundRelease(d1);
    // Replacing the bank lets the old blocks go with the grid's last references.
    ovra::CSoundBankHeaderData* h2 = header(headerFile);
    ovra::CSoundBankData* d2 = data(dataFile);
    // Measured while both pairs are in the heap: the old one held by the grid alone, the new one
    // by the test. The new pair adds nothing when it is installed, so the fall in use comes from
    // the old pair being freed.
    const uint32_t before = uiUsed();
    ASSERT_TRUE(manager->SetBankData(2, 0, h2, d2));
    EXPECT_LT(uiUsed(), before);
    // A port or bank the library (or the grid) does not have is refused; the grid is unchanged.
    EXPECT_FALSE(manager->SetBankData(7, 0, h2, d2));
    EXPECT_FALSE(manager->SetBankData(200, 0, h2, d2));
    EXPECT_FALSE(manager->SetBankData(2, 20, h2, d2));
    // Still the test's reference and the one from the successful install: the three refusals
    // neither took a reference nor dropped one.
    EXPECT_EQ(h2->uiGetRefCount(), 2u);
    EXPECT_TRUE(manager->ClearBankData(2, 0));
    EXPECT_EQ(h2->uiGetRefCount(), 1u);
    // Clearing a place outside the grid counts as success, whereas SetBankData refuses port 200.
    EXPECT_TRUE(manager->ClearBankData(200, 99));
    ovra::SoundRelease(h2);
    ovra::SoundRelease(d2);
    ovra::SoundRelease(manager);
    ovra::SoundRelease(device);
    EXPECT_EQ(uiUsed(), 0u);
}

// Damage to the wrapper is caught when the resource is created, and damage inside the body only
// when the bank is installed. Neither may leave memory or references behind.
TEST_F(CFrontEndTest, DamagedBankFilesAreRefused)
{
    ovra::CSoundDevice* device = pCreateDevice();
    ASSERT_NE(device, nullptr);
    ovra::CSoundEffectManager* manager = device->CreateSoundEffectManager(ovra::S_SE_INIT_PARAMS{0, 7, 1, 60, 7, 53});
    const content_builder::SSeBankFiles bank = content_builder::BuildSampleSeBank();
    const SeBytes good = content_builder::WrapSoundBankFile("WBH_", bank.header);
    struct SCase {
        const char* name;
        std::function<void(SeBytes*)> bend;
    };
    // The wrapper is a magic at 0, a version at 4 and a big-endian total size at 8, with the body
    // from 12. So 11 is one less than the smallest total, size + 1 is one byte more than the file
    // has, and a cut to 8 bytes removes the total itself.
    const SCase cases[] = {
        {"version 0001", [](SeBytes* b) { (*b)[7] = '1'; }},
        {"data magic", [](SeBytes* b) { std::memcpy(b->data(), "WBD_", 4); }},
        {"total below 12", [](SeBytes* b) { StoreBigEndian(b->data() + 8, 4, 11); }},
        {"total beyond the file", [](SeBytes* b) { StoreBigEndian(b->data() + 8, 4, static_cast<uint32_t>(b->size() + 1)); }},
        {"total of 4 GiB", [](SeBytes* b) { StoreBigEndian(b->data() + 8, 4, 0xFFFFFFFFu); }},
        {"cut short", [](SeBytes* b) { b->resize(8); }},
    };
    for (const SCase& c : cases) {
        // Every case bends its own copy, so one case's damage never reaches the next.
        SeBytes bytes = good;
        c.bend(&bytes);
        EXPECT_EQ(pFromBytes<ovra::CSoundBankHeaderData>(bytes, [&](ovra::IInputStream* in) { return device->CreateSoundBankHeaderData(in, nullptr); }),
                  nullptr)
            << c.name;
    }
    // A data file of total size 12: an empty body, a valid resource.
    ovra::CSoundBankData* empty = pFromBytes<ovra::CSoundBankData>(content_builder::WrapSoundBankFile("WBD_", {}), [&](ovra::IInputStream* in) { return device->CreateSoundBankData(in, nullptr); });
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->uiGetBodySize(), 0u);
    // A header whose program table runs past its body is refused by the library, which is given the
    // body's size.
    SeBytes table = good;
    // The 12 skips the wrapper, which stays valid; only the body's table offset is changed, to
    // 32767. Creation therefore succeeds and the refusal must come from SetBankData.
    StoreBigEndian(table.data() + 12 + content_builder::kSeProgramTableOffset, 4, 0x7FFF);
    ovra::CSoundBankHeaderData* bent = pFromBytes<ovra::CSoundBankHeaderData>(table, [&](ovra::IInputStream* in) { return device->CreateSoundBankHeaderData(in, nullptr); });
    ASSERT_NE(bent, nullptr);
    EXPECT_FALSE(manager->SetBankData(0, 0, bent, empty));
    // Only the test's own reference: the refused install kept none.
    EXPECT_EQ(bent->uiGetRefCount(), 1u);
    ovra::SoundRelease(bent);
    ovra::SoundRelease(empty);
    ovra::SoundRelease(manager);
    ovra::SoundRelease(device);
    EXPECT_EQ(uiUsed(), 0u);
}

TEST_F(CFrontEndTest, StreamSetsCopyTheirHeaderOrContainerAndRefuseDamagedTables)
{
    ovra::CSoundDevice* device = pCreateDevice();
    ASSERT_NE(device, nullptr);
    const SeBytes one = content_builder::BuildSampleBgmStream(content_builder::SampleBgmStreams()[1]);
    // Stream 0 is 100 filler bytes and stream 1 the sample, so the lookup has to use the table to
    // find the sample. Index 2 is the first that does not exist.
    const SeBytes container = content_builder::BuildSoundStreamset({SeBytes(100, 7), one});
    const uint32_t headerSize = uiLoadBigEndian(container.data() + 12, 4);
    auto whole = [&](const SeBytes& b) {
        return pFromBytes<ovra::CCafeSoundStreamset>(b, [&](ovra::IInputStream* in) { return device->CreateSoundStreamset(in, nullptr); });
    };
    // The whole container: a memory file over the copy.
    ovra::CCafeSoundStreamset* set = whole(container);
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->pGetStreamFile()->IsMemoryFile());
    EXPECT_EQ(set->pGetStreamFile()->GetFileSize(), container.size());
    uint32_t offset = 0;
    uint32_t size = 0;
    ASSERT_TRUE(set->bGetStream(1, &offset, &size));
    EXPECT_EQ(size, one.size());
    EXPECT_EQ(std::memcmp(set->pGetStreamFile()->GetData(offset), one.data(), one.size()), 0);
    EXPECT_FALSE(set->bGetStream(2, &offset, &size));
    // A driver's use keeps the set alive past its owner's release.
    set->pGetStreamFile()->DriverAttach();
    // The attach had raised the count to 2, so this leaves 1. The detach below drops the last
    // reference, and the set must not be touched after it.
    ovra::SoundRelease(set);
    EXPECT_EQ(set->uiGetRefCount(), 1u);
    set->pGetStreamFile()->DriverDetach();
    // A named file: only the header part is copied, the streams are read from the file.
    fstest::WriteHostFile(m_folders.Content() / "sets" / "s.g1l", container.data(), container.size());
    // Taken after the first set is gone, so the difference below belongs to the named set alone.
    const uint32_t used = uiUsed();
    ovra::CCafeSoundStreamset* named = pFromBytes<ovra::CCafeSoundStreamset>(container, [&](ovra::IInputStream* in) {
        return device->CreateSoundStreamset(in, "sets/s.g1l", nullptr, nullptr);
    });
    ASSERT_NE(named, nullptr);
    // The allowance is the header, one read window and under 1,024 bytes for the rest.
    EXPECT_LT(uiUsed() - used, headerSize + 1024 + ovra::CCafeSoundStreamFile::kReadBufferBytes);
    EXPECT_FALSE(named->pGetStreamFile()->IsMemoryFile());
    ASSERT_TRUE(named->bGetStream(1, &offset, &size));
    std::vector<uint8_t> read(size);
    // The table's offsets count from the container's start, and the file on disk is the whole
    // container, so the offset is used as it is.
    EXPECT_EQ(named->pGetStreamFile()->Read(read.data(), size, offset, nullptr), 0);
    EXPECT_EQ(std::memcmp(read.data(), one.data(), size), 0);
    ovra::SoundRelease(named);
    // Without a name this form gives nothing; it does not fall back to copying the container.
    EXPECT_EQ(pFromBytes<ovra::CCafeSoundStreamset>(container, [&](ovra::IInputStream* in) {
                  return device->CreateSoundStreamset(in, static_cast<const char*>(nullptr), nullptr, nullptr);
              }),
              nullptr);
    // Damaged containers.
    struct SCase {
        const char* name;
        std::function<void(SeBytes*)> bend;
    };
    // The container size lies at 8, the header size at 12 and the stream count at 20. The count
    // 0x40000000 times 4 or 8 is zero in 32 bits, so a bounds check that multiplied in 32 bits
    // would let it pass. A cut to 20 bytes ends just before the count.
    const SCase cases[] = {
        {"magic", [](SeBytes* b) { (*b)[3] = 'X'; }},
        {"header size below 24", [](SeBytes* b) { StoreBigEndian(b->data() + 12, 4, 20); }},
        {"header beyond the container", [](SeBytes* b) { StoreBigEndian(b->data() + 12, 4, uiLoadBigEndian(b->data() + 8, 4) + 4); }},
        {"container beyond the data", [](SeBytes* b) { StoreBigEndian(b->data() + 8, 4, static_cast<uint32_t>(b->size() + 64)); }},
        {"count beyond the header", [](SeBytes* b) { StoreBigEndian(b->data() + 20, 4, 0x40000000); }},
        {"stream beyond the container", [](SeBytes* b) { StoreBigEndian(b->data() + 28, 4, 0x7FFFFFF0); }},
        {"cut short", [](SeBytes* b) { b->resize(20); }},
    };
    for (const SCase& c : cases) {
        SeBytes bytes = container;
        c.bend(&bytes);
        EXPECT_EQ(whole(bytes), nullptr) << c.name;
    }
    ovra::SoundRelease(device);
    EXPECT_EQ(uiUsed(), 0u);
}

TEST_F(CFrontEndTest, StreamFilesReadThroughTheirWindowAndMapPriorities)
{
    const std::string pattern = fstest::Pattern(600000);
    fstest::WriteHostFile(m_folders.Content() / "s.bin", pattern);
    ovra::CCafeSoundStreamFile file;
    EXPECT_EQ(file.Open("s.bin", nullptr), -9);  // no allocator for the window
    EXPECT_FALSE(file.IsValid());
    file.SetAllocator(m_heap.pGet());
    int32_t error = 0;
    ASSERT_EQ(file.Open("s.bin", &error), 0);
    // The error value is written on success too: -1 replaces the 0 set above.
    EXPECT_EQ(error, -1);
    EXPECT_EQ(file.Open("s.bin", nullptr), -8);
    EXPECT_EQ(file.GetFileSize(), pattern.size());
    uint8_t bytes[8];
    ASSERT_EQ(file.Read(bytes, 4, 0, nullptr), 0);
    ASSERT_EQ(file.Read(bytes + 4, 4, 4, nullptr), 0);
    // The first read filled the window and the second was served from it, so two reads cost one
    // engine read.
    EXPECT_EQ(file.uiGetEngineReads(), 1u);
    EXPECT_EQ(std::memcmp(bytes, pattern.data(), 8), 0);
    // Across the window's end: its part copied, the window refilled from the first missing byte.
    std::vector<uint8_t> across(100);
    // The first 50 bytes come from the window and the other 50 from a refill starting at
    // kReadBufferBytes, which makes the second engine read. The pattern must reach at least 50
    // bytes past the window.
    ASSERT_EQ(file.Read(across.data(), 100, ovra::CCafeSoundStreamFile::kReadBufferBytes - 50, nullptr), 0);
    EXPECT_EQ(file.uiGetEngineReads(), 2u);
    EXPECT_EQ(std::memcmp(across.data(), pattern.data() + ovra::CCafeSoundStreamFile::kReadBufferBytes - 50, 100), 0);
    // Half of the range exists, yet the read is refused whole rather than cut short.
    EXPECT_EQ(file.Read(across.data(), 100, pattern.size() - 50, nullptr), -10);  // past the end
    EXPECT_EQ(file.Read(nullptr, 4, 0, nullptr), -5);
    // The library's priorities run from 0 to 4, so 5 is the first one out of range.
    EXPECT_EQ(file.OnChangeIoPriority(CMelaStrFile::ePriority(5)), -5);
    EXPECT_EQ(file.OnChangeIoPriority(CMelaStrFile::PRIORITY_3), 0);
    EXPECT_EQ(file.GetCurrentIoPriority(), CMelaStrFile::PRIORITY_3);
    EXPECT_EQ(file.OnSetIoExclusiveMode(1), -11);
    // Attach and detach belong to a handle someone else opened.
    EXPECT_EQ(file.Detach(), 0u);
    EXPECT_TRUE(file.IsValid());
    EXPECT_EQ(file.Attach(file.ullGetHandle()), -5);
    const uint64_t handle = file.ullGetHandle();
    ovra::CCafeSoundStreamFile other;
    EXPECT_EQ(other.Attach(0), -5);
    // This second file was given no allocator, so it has no window of its own.
    ASSERT_EQ(other.Attach(handle), 0);
    EXPECT_EQ(other.GetFileSize(), pattern.size());
    ASSERT_EQ(other.Read(bytes, 8, 16, nullptr), 0);  // straight to the engine
    EXPECT_EQ(std::memcmp(bytes, pattern.data() + 16, 8), 0);
    // Detaching hands the handle back without closing it, so the first file can still close it
    // below.
    EXPECT_EQ(other.Detach(), handle);
    EXPECT_FALSE(other.IsValid());
    EXPECT_EQ(other.Read(bytes, 8, 0, nullptr), -3);
    EXPECT_EQ(other.OnChangeIoPriority(CMelaStrFile::PRIORITY_1), -6);
    EXPECT_EQ(file.Close(nullptr), 0);
    EXPECT_FALSE(file.IsValid());
    // The file object is still in scope here, so it is Close and not the destructor that must have
    // freed the window.
    EXPECT_EQ(uiUsed(), 0u);
    // The maps.
    const ovra::OVRA_FS_PRIORITY engine[5] = {ovra::OVRA_FS_PRIORITY_0, ovra::OVRA_FS_PRIORITY_4, ovra::OVRA_FS_PRIORITY_5,
                                              ovra::OVRA_FS_PRIORITY_6, ovra::OVRA_FS_PRIORITY_7};
    // Indexed by engine priority: 1 to 4 all become library 1, while 5, 6 and 7 become 2, 3 and 4.
    // Going to the library's scale therefore loses which of the four it was.
    const uint32_t library[8] = {0, 1, 1, 1, 1, 2, 3, 4};
    for (uint32_t p = 0; p < 5; ++p) {
        EXPECT_EQ(ovra::EnginePriority(CMelaStrFile::ePriority(p)), engine[p]);
    }
    for (uint32_t e = 0; e < 8; ++e) {
        EXPECT_EQ(ovra::LibraryPriority(ovra::OVRA_FS_PRIORITY(e)), library[e]) << e;
    }
    // Inputs 1 to 3 share one answer, and 5 gives the same answer as 0.
    const uint32_t kinds[6] = {5, 3, 3, 3, 1, 5};
    for (uint32_t k = 0; k < 6; ++k) {
        EXPECT_EQ(ovra::uiSoundDeviceKind(k), kinds[k]) << k;
    }
}

}  // namespace sound_front_end_test
