// Fuzz target for loading a game image from a save slot (the loader the save service's game-load job
// calls): the title's game data (the base scenario in force) is offered a slot's bytes. A refused
// image must leave the whole game-data object exactly as it was; a loaded one must have made its
// scenario current and must save back to the same scenario header and table blocks.
//
// Input: byte 0 chooses the image patched (even: a game of the base scenario, odd: a game of a
// scenario whose counted tables hold other counts), bytes 1..4 the slot's length (big-endian, held to
// the slot file's size), bytes 5..8 an offset (big-endian, taken modulo the length); the rest is
// XORed into the image from that offset on. The scrambler's mask is an XOR, so a patch flips the same
// bits of the unscrambled records, and a small input reaches any field of a full-size image.
//
// Everything is set up once per process on a stepped clock (the play time a kept image carries
// then stays the same), with the resource bundles open as the program opens them. A loaded image
// changes the whole object: the set-up bytes are copied back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "content_builder/full_realm.h"
#include "content_builder/sample_content.h"
#include "content_builder/sample_startup.h"
#include "core/resource/res_manager.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_content_env.h"
#include "gamedata/data_kind.h"
#include "gamedata/game_data.h"
#include "gamedata/image_piece.h"
#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/game_image_load.h"
#include "shell/game_system.h"
#include "text/narration.h"

namespace {

using fuzz_env::Check;

constexpr uint32_t kHeapSize = 1u << 20;
constexpr uint32_t kSlotBytes = 1'298'516;
constexpr size_t kPrefixBytes = 9;
// The scenario whose counted tables differ from the base's.
constexpr int32_t kOtherScenario = 5;

void WriteFile(const std::filesystem::path& path, const content_builder::Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Check(out.good());
}

void PrepareContent(const std::filesystem::path& root)
{
    for (const content_builder::SContentFile& file : content_builder::BuildSampleContent()) {
        WriteFile(content_builder::strHostPath(root.string(), file.strName), file.data);
    }
    content_builder::CScenarioBuilder other = content_builder::MakeSampleScenario0();
    other.Header().Set<SScenarioHeader::kScenario>(kOtherScenario);
    other.SetCount(DATA_KIND_HISAKU, 5);
    other.SetCount(DATA_KIND_TACTICS, 7);
    other.SetCount(DATA_KIND_FOREIGNER, 1);
    WriteFile(content_builder::strHostPath(root.string(), "Ux\\Scenario\\Scenario5.dat"), other.Build());
}

// Opens the resource bundles, with a city-distance resource of the sample map: every scenario load
// initialises the game data, which takes the cities' distances from that resource (read once while
// the bundles stay open) instead of searching the map again for each city. The resource holds the
// distances the search gives, so the game data is the same either way.
void OpenBundlesWithDistances(fuzz_env::SContentEnvironment& env)
{
    Check(pGetGame()->LoadScenario(static_cast<EScenario>(0)));  // no resource yet: the search fills them
    content_builder::Bytes resource = {'D', 'I', 'S', 'T'};
    content_builder::AppendBe32(resource, SCityCostData::kCityNum);
    for (int32_t c = 0; c < SCityCostData::kCityNum; ++c) {
        const CCity* city = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        Check(city != nullptr);
        for (int32_t to : city->GetCityDistanceData().anCost) {
            content_builder::AppendBe32(resource, static_cast<uint32_t>(to));
        }
    }
    for (const content_builder::SContentFile& bundle :
         content_builder::BuildSampleBundles({{content_builder::kCityDistanceResourceId, resource}})) {
        WriteFile(content_builder::strHostPath(env.root.string(), bundle.strName), bundle.data);
    }
    Check(InitResManager(&env.heap));
    std::atexit([] { TermResManager(); });  // before the environment stops
}

struct SSetUp {
    // The slot images of a game of each scenario, zeros after the image.
    std::vector<uint8_t> aImage[2];
    // The whole game-data object with the base scenario in force.
    std::vector<uint8_t> whole;
};

std::vector<uint8_t> SlotImageOf(int32_t scenario)
{
    Check(pGetGame()->LoadScenario(static_cast<EScenario>(scenario)));
    std::vector<uint8_t> image(kSlotBytes);
    Check(g_GameData.SaveSaveDataToMemory(image.data(), kSlotBytes) == g_GameData.uiGetSaveImageSize());
    return image;
}

const SSetUp& SetUp()
{
    static const SSetUp* setUp = [] {
        fuzz_env::SContentEnvironment* env =
            fuzz_env::pContentEnvironment("quor_fuzz_game_image_load", kHeapSize, PrepareContent);
        plat::SteppedClockStart(int64_t{800'000'000} * kTicksPerSecond);
        OpenBundlesWithDistances(*env);
        SSetUp* made = new SSetUp();
        made->aImage[1] = SlotImageOf(kOtherScenario);
        made->aImage[0] = SlotImageOf(0);
        const uint8_t* whole = reinterpret_cast<const uint8_t*>(&g_GameData);
        made->whole.assign(whole, whole + sizeof(CGameData));
        return made;
    }();
    return *setUp;
}

uint32_t Be32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

bool bWholeAsSetUp(const SSetUp& setUp)
{
    return std::memcmp(&g_GameData, setUp.whole.data(), setUp.whole.size()) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kPrefixBytes) {
        return 0;
    }
    const SSetUp& setUp = SetUp();
    const std::vector<uint8_t>& source = setUp.aImage[data[0] & 1];
    const uint32_t length = Be32(data + 1) % (kSlotBytes + 1);
    static fuzz_env::CExactBuffer buffer(kSlotBytes);
    uint8_t* image = buffer.pTakeToFill(length);
    std::memcpy(image, source.data(), length);
    if (length != 0) {
        const uint32_t offset = Be32(data + 5) % length;
        const size_t patch = std::min<size_t>(size - kPrefixBytes, length - offset);
        for (size_t i = 0; i < patch; ++i) {
            image[offset + i] ^= data[kPrefixBytes + i];
        }
    }

    if (!bLoadGameImageFromSave(image, length)) {
        Check(pGetGame()->byGetScenario() == 0);
        Check(bWholeAsSetUp(setUp));
    } else {
        SScenarioHeader header;
        uiLoadImagePiece(&header, image + CGameData::kScenarioHeaderOffset, sizeof(header));
        Check(pGetGame()->byGetScenario() == static_cast<uint8_t>(header.nGet<SScenarioHeader::kScenario>()));
        // Without a re-binding nothing rewrites the records: they save back to the bytes they came from
        // (the game block is left out: a play time out of range is held to its range).
        const uint32_t imageSize = g_GameData.uiGetSaveImageSize();
        Check(imageSize <= length);
        static fuzz_env::CExactBuffer saved(kSlotBytes);
        uint8_t* again = saved.pTakeToFill(imageSize);  // the save writes every byte
        Check(g_GameData.SaveSaveDataToMemory(again, imageSize) == imageSize);
        Check(std::memcmp(again + CGameData::kScenarioHeaderOffset, image + CGameData::kScenarioHeaderOffset,
                          CGameData::kGameBlockOffset - CGameData::kScenarioHeaderOffset) == 0);
        Check(std::memcmp(again + CGameData::kTableBlocksOffset, image + CGameData::kTableBlocksOffset,
                          imageSize - CGameData::kTableBlocksOffset) == 0);
        std::memcpy(static_cast<void*>(&g_GameData), setUp.whole.data(), setUp.whole.size());
        pGetGame()->SetScenario(static_cast<EScenario>(0));
    }
    g_StandInJournal.Clear();
    ClearNarrationJournal();
    return 0;
}
