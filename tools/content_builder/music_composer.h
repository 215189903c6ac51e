// Music composed by code for the player's content: a short piece of a mood (a melody over chords in a
// scale that fits it, bass, a pad and drums where the mood wants them), stereo at the music rate, its
// loop rendered round so that the end runs on into the loop start without a seam.
#pragma once

#include <cstdint>
#include <vector>

namespace content_builder {

// The moods the game's music takes.
enum class EMusicMood : uint32_t {
    TITLE,     // stately, a major pentatonic, slow drums
    PEACE,     // the strategy screen at peace: a gentle zither over a pad
    TENSION,   // the strategy screen at war, councils: a minor mode, low drums
    BATTLE,    // fast, minor, driving drums and bass
    VICTORY,   // bright major fanfare
    DEFEAT,    // slow, minor, sparse
    EVENT,     // story scenes: a flute over a soft pad
    COUNT,
};

// A piece: its mood, the variant (key, tempo and melody differ from variant to variant), and its
// length in bars (four beats each) of the loop, with an intro of introBars before the loop.
struct SMusicPieceSpec {
    EMusicMood eMood = EMusicMood::PEACE;
    uint32_t uiVariant = 0;
    uint32_t uiBars = 8;
    uint32_t uiIntroBars = 0;
};

// A composed piece: both channels of one length (a whole multiple of the ADPCM key-frame block of
// 1,792 samples), and the loop start (the intro's length, on a block too); the loop runs to the end.
struct SComposedMusic {
    std::vector<int16_t> left;
    std::vector<int16_t> right;
    uint32_t uiLoopStart = 0;
};

// The samples of a beat of a piece (a whole multiple of 1,792).
uint32_t uiComposedBeatSamples(const SMusicPieceSpec& spec);
SComposedMusic ComposeMusic(const SMusicPieceSpec& spec);

}  // namespace content_builder
