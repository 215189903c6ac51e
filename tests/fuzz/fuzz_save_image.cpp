// Fuzz target for save images: any bytes of any length handed to the game data's loader must be
// refused or loaded, never read past; a loaded image's tables are then bound and saved again, and
// the new image must be exactly the size the tables in force give. (The derived data is not rebuilt
// from a loaded image: that takes some ten milliseconds an input.)
//
// Input: a 4-byte big-endian image length (held to 1,300,000), the loaded counts in force of secret
// plans, tactics and foreign tribes and the scenario number in force (one byte each), then the
// image's bytes, repeated up to the length (zeros without any), so that small seeds reach every
// block and close the image with bytes that are not all zero, as a saved image's last record is.
// The image is then sealed as the game's save seals it (the header records the size the counts in
// force give, or the length when shorter, and the byte sum up to it), so that inputs reach the
// loading past the check of the sum. The image buffer is exactly the length, so a read past it is
// caught by the sanitizer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_game_data.h"
#include "gamedata/game_data.h"
#include "shell/game_system.h"

namespace {

constexpr uint32_t kMaxLength = 1'300'000;
constexpr size_t kPrefixBytes = 8;

// A fresh game data, initialised; a loaded image changes every table, the headers and the play-time
// base, so the whole object is kept.
void SetUp(fuzz_env::CGameDataReset& reset) {
    g_GameData.Initialize();
    reset.Keep(&g_GameData);
}

// Whether the last input loaded an image. An image refused leaves the game data as it was, but for
// the counts and the scenario number the input set: only those are copied back then.
bool s_bLoadedLast = true;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kPrefixBytes) {
        return 0;
    }
    const uint32_t length =
        ((uint32_t{data[0]} << 24) | (uint32_t{data[1]} << 16) | (uint32_t{data[2]} << 8) | data[3]) % (kMaxLength + 1);

    // The set-up game data with the counts and the scenario in force that the input names (the
    // tables are bound already; the counts only bound their lookups).
    fuzz_env::CGameDataReset* reset = fuzz_env::pGameDataReset(SetUp);
    if (s_bLoadedLast) {
        reset->Restore();
    } else {
        reset->RestoreParts(g_GameData.cGetHisakuElement(), g_GameData.cGetTacticsElement(),
                            g_GameData.cGetForeignerElement(), g_GameData.pGetScenarioHeader());
    }
    pGetGame()->SetScenario(static_cast<EScenario>(0));
    g_GameData.cGetHisakuElement()->SetLoadedCount(data[4]);
    g_GameData.cGetTacticsElement()->SetLoadedCount(data[5]);
    g_GameData.cGetForeignerElement()->SetLoadedCount(data[6] % 7);
    g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(static_cast<int8_t>(data[7]));

    static fuzz_env::CExactBuffer input(kMaxLength);
    uint8_t* image = input.pTakeToFill(length);
    fuzz_env::FillRepeated(image, length, data + kPrefixBytes, size - kPrefixBytes);
    CGameData::SealSaveImage(image, std::min(length, g_GameData.uiGetSaveImageSize()));
    const bool loaded = g_GameData.LoadSaveDataFromMemory(image, length);
    s_bLoadedLast = loaded;
    if (loaded != (g_GameData.eCheckSaveImage(image, length) == ESaveImageCheck::OK)) {
        std::abort();
    }
    if (loaded) {
        fuzz_env::InitializeAllTables();
        const uint32_t expected = g_GameData.uiGetSaveImageSize();
        // The loaded image held every block of that size already. The save writes every byte.
        static fuzz_env::CExactBuffer output(kMaxLength);
        if (expected > length || g_GameData.SaveSaveDataToMemory(output.pTakeToFill(expected), expected) != expected) {
            std::abort();
        }
    }
    return 0;
}
