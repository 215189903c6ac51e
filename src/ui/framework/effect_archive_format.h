// What effect archives hold and where they are: the key record and the effect kinds' archive numbers
// and scene masks (kinds 0 to 117), shared by the effects and the sample-content builder that writes
// the archives.
#pragma once

#include <cstdint>

// One key: a frame of the picture and the point of it placed at the effect's centre, all as fractions
// of the picture's width (u, w, anchor x) or height (v, h, anchor y). Archives hold the six floats
// big-endian; in memory they are floats.
struct SEffectKey {
    float fU;
    float fV;
    float fW;
    float fH;
    float fAnchorX;
    float fAnchorY;
};
static_assert(sizeof(SEffectKey) == 24);

namespace effect_kinds {

inline constexpr int32_t kKindNum = 118;
// The archive number that stands for no archive.
inline constexpr uint32_t kNoArchive = 1855;

// Kinds first..last have the archives base + kind and the scene mask.
struct SKindRun {
    int32_t nFirst;
    int32_t nLast;
    int32_t nArchiveBase;
    uint32_t uiMask;
};

inline constexpr SKindRun kKindRuns[] = {
    {0, 30, 110, 2},    {31, 31, 110, 7},   {32, 40, 110, 3},   {41, 43, 110, 1},   {44, 51, 110, 2},
    {52, 52, 112, 1},   {53, 53, 112, 7},   {54, 55, 112, 2},   {56, 56, 129, 2},   {57, 57, 171, 2},
    {58, 66, 626, 2},   {67, 67, 632, 2},   {68, 73, 625, 2},   {74, 74, 626, 2},   {75, 75, 1619, 1},
    {76, 77, 1616, 1},  {78, 79, 1617, 1},  {80, 96, 88, 1},    {97, 99, 94, 1},    {100, 104, 86, 1},
    {105, 116, 596, 2}, {117, 117, 596, 3},
};

// The archive of a kind; kNoArchive for a value outside 0-117.
constexpr uint32_t uiArchiveOf(int32_t kind)
{
    for (const SKindRun& run : kKindRuns) {
        if (kind >= run.nFirst && kind <= run.nLast) {
            return static_cast<uint32_t>(run.nArchiveBase + kind);
        }
    }
    return kNoArchive;
}

// The scene mask of a kind; 0 for a value outside 0-117.
constexpr uint32_t uiSceneMaskOf(int32_t kind)
{
    for (const SKindRun& run : kKindRuns) {
        if (kind >= run.nFirst && kind <= run.nLast) {
            return run.uiMask;
        }
    }
    return 0;
}

static_assert(uiArchiveOf(75) == 1694 && uiArchiveOf(76) == 1692 && uiArchiveOf(77) == 1693);
static_assert(uiArchiveOf(78) == 1695 && uiArchiveOf(79) == 1696 && uiArchiveOf(117) == 713);
static_assert(uiArchiveOf(56) == 185 && uiArchiveOf(57) == 228 && uiArchiveOf(67) == 699 && uiArchiveOf(74) == 700);

}  // namespace effect_kinds
