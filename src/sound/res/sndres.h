// The sound resource tables: the music files, the seven sound-effect banks, each sound effect's bank,
// position and 2-D flag, and each voice's file and number of recorded variants.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

enum eSE_ID : int32_t;

// The id space: sound effects 0-206 in banks, voices 207-3311 each in a file of its own.
inline constexpr int32_t kBgmIdCount = 42;
inline constexpr int32_t kSoundBankCount = 7;
inline constexpr int32_t kBankSeCount = 207;
inline constexpr int32_t kVoiceCount = 3105;
inline constexpr int32_t kSeIdCount = kBankSeCount + kVoiceCount;

struct SBgmFile {
    int32_t id;
    const char* path;
};

struct SSoundBank {
    int32_t id;
    const char* name;  // ".hdw" and ".bdw" appended name the header and data files
};

struct SSeData {
    int32_t id;
    int32_t is2D;
    int32_t bank;
    uint8_t indexInBank;
};

struct SVoiceData {
    int32_t id;
    int32_t is2D;
    const char* path;
    uint8_t patternCount;
};

extern const SBgmFile BgmFileTable[kBgmIdCount];
extern const SSoundBank SoundBankTable[kSoundBankCount];

namespace sndres_detail {

// A run of consecutive sound-effect ids in one bank at consecutive positions.
struct SSeRun {
    int32_t first;
    int32_t last;
    int32_t bank;
    int32_t position;
};

inline constexpr SSeRun kSeRuns[] = {
    {0, 15, 0, 1},      {16, 20, 0, 23},    {21, 46, 1, 0},     {47, 122, 2, 0},    {123, 125, 3, 0},
    {126, 130, 3, 4},   {131, 134, 4, 0},   {135, 137, 4, 5},   {138, 138, 4, 9},   {139, 140, 4, 12},
    {141, 141, 4, 15},  {142, 142, 4, 20},  {143, 144, 4, 30},  {145, 145, 1, 15},  {146, 146, 4, 85},
    {147, 152, 5, 0},   {153, 153, 6, 4},   {154, 154, 6, 8},   {155, 156, 6, 10},  {157, 157, 6, 14},
    {158, 158, 6, 20},  {159, 160, 6, 33},  {161, 161, 6, 21},  {162, 163, 6, 35},  {164, 174, 6, 22},
    {175, 176, 6, 40},  {177, 177, 6, 40},  {178, 180, 6, 43},  {181, 181, 6, 44},  {182, 182, 6, 47},
    {183, 206, 6, 60},
};

constexpr std::array<SSeData, kBankSeCount> MakeSeDataTable()
{
    std::array<SSeData, kBankSeCount> table{};
    for (const SSeRun& run : kSeRuns) {
        for (int32_t id = run.first; id <= run.last; ++id) {
            // Only the positional bank plays at a position.
            table[static_cast<std::size_t>(id)] = {id, run.bank == 6 ? 0 : 1, run.bank,
                                              static_cast<uint8_t>(run.position + id - run.first)};
        }
    }
    return table;
}

}  // namespace sndres_detail

inline constexpr std::array<SSeData, kBankSeCount> SeDataTable = sndres_detail::MakeSeDataTable();

// The voice table, row id - 207, made from the voice file list on first use (then constant).
const SVoiceData* VoiceDataTable();

// The number of recorded variants of voice id; 1 for any id that is not a voice.
int32_t sndmgrGetVoicePatternNum(eSE_ID id);
