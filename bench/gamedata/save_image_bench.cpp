// Building and loading a save image: every piece copied and scrambled (or copied back and
// unscrambled) against a plain memcpy of the same number of bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gamedata/game_data.h"

namespace {

// The buffer the save-and-load service hands over.
constexpr uint32_t kBufferBytes = 1'298'516;

// The global game data with a full set of counted tables and some record bytes set.
void PrepareGame() {
    // The counts are set before Initialize below, so it runs on tables that already have their
    // sizes.
    g_GameData.cGetHisakuElement()->SetLoadedCount(256);
    g_GameData.cGetTacticsElement()->SetLoadedCount(256);
    g_GameData.cGetForeignerElement()->SetLoadedCount(6);
    uint8_t* persons = g_GameData.cGetPersonElement()->pbyGetRecordBytes();
    for (uint32_t i = 0; i < CPersonElement::kArrayBytes; ++i) {
        // Because 31 is odd, the low byte passes through all 256 values before it repeats; i = 9
        // gives 279, stored as 23.
        persons[i] = static_cast<uint8_t>(i * 31);
    }
    g_GameData.Initialize();
}

void BM_SaveImage(benchmark::State& state) {
    PrepareGame();
    std::vector<uint8_t> image(kBufferBytes);
    // Kept outside the loop because the byte rate after it needs the size returned by the last
    // save.
    uint32_t size = 0;
    for (auto _ : state) {
        size = g_GameData.SaveSaveDataToMemory(image.data(), kBufferBytes);
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}

void BM_SaveImageMemcpy(benchmark::State& state) {
    PrepareGame();
    // Copies the length of the image rather than of the whole buffer, so the rate compares with
    // BM_SaveImage. The copy relies on this size not exceeding kBufferBytes.
    const uint32_t size = g_GameData.uiGetSaveImageSize();
    std::vector<uint8_t> source(size, 0x5A);
    std::vector<uint8_t> image(kBufferBytes);
    for (auto _ : state) {
        std::memcpy(image.data(), source.data(), size);
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}

void BM_LoadImage(benchmark::State& state) {
    PrepareGame();
    std::vector<uint8_t> image(kBufferBytes);
    // One save outside the timed loop supplies a valid image, which each pass then loads again
    // into the same global data.
    const uint32_t size = g_GameData.SaveSaveDataToMemory(image.data(), kBufferBytes);
    for (auto _ : state) {
        if (!g_GameData.LoadSaveDataFromMemory(image.data(), kBufferBytes)) {
            state.SkipWithError("the image was refused");
            // SkipWithError does not leave the loop by itself, hence the return.
            return;
        }
        // Makes the compiler treat the loaded records as read, so their stores cannot be dropped.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}

void BM_LoadImageMemcpy(benchmark::State& state) {
    PrepareGame();
    const uint32_t size = g_GameData.uiGetSaveImageSize();
    std::vector<uint8_t> image(kBufferBytes, 0x5A);
    // Sized to the image alone, as the copy stops there although the source buffer is longer.
    std::vector<uint8_t> records(size);
    for (auto _ : state) {
        std::memcpy(records.data(), image.data(), size);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}

BENCHMARK(BM_SaveImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveImageMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadImageMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace
