// Fuzz target for save images: any bytes of any length handed to the game data's loader must be
// refused or loaded, never read past; a loaded image is then bound, rebuilt and saved again, and the
// new image must be exactly the size the tables in force give.
//
// Input: a 4-byte big-endian image length (held to 1,300,000), the loaded counts in force of secret
// plans, tactics and foreign tribes and the scenario number in force (one byte each), then the
// image's first bytes. The image is those bytes followed by zeros up to the length, so that small
// seeds reach every block. The image buffer is exactly the length, so a read past it is caught by
// the sanitizer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"

namespace {

constexpr uint32_t kMaxLength = 1'300'000;
constexpr size_t kPrefixBytes = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kPrefixBytes) {
        return 0;
    }
    const uint32_t length =
        ((uint32_t{data[0]} << 24) | (uint32_t{data[1]} << 16) | (uint32_t{data[2]} << 8) | data[3]) % (kMaxLength + 1);

    // A new game data with the scenario in force that the input names.
    std::destroy_at(&g_GameData);
    std::construct_at(&g_GameData);
    g_StandInJournal.Clear();
    g_GameData.cGetHisakuElement()->SetLoadedCount(data[4]);
    g_GameData.cGetTacticsElement()->SetLoadedCount(data[5]);
    g_GameData.cGetForeignerElement()->SetLoadedCount(data[6] % 7);
    g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(static_cast<int8_t>(data[7]));
    g_GameData.Initialize();

    std::unique_ptr<uint8_t[]> image(new uint8_t[length == 0 ? 1 : length]());
    std::memcpy(image.get(), data + kPrefixBytes, std::min<size_t>(size - kPrefixBytes, length));
    const bool loaded = g_GameData.LoadSaveDataFromMemory(image.get(), length);
    if (loaded != (g_GameData.eCheckSaveImage(image.get(), length) == ESaveImageCheck::OK)) {
        std::abort();
    }
    if (loaded) {
        g_GameData.Initialize();
        const uint32_t expected = g_GameData.uiGetSaveImageSize();
        std::vector<uint8_t> again(expected);
        if (g_GameData.SaveSaveDataToMemory(again.data(), expected) != expected) {
            std::abort();
        }
    }
    return 0;
}
