// The game's music files named by the music table: each ".dsp" file one plain "WiiBGM" stream, a looping
// piece composed by code (music_composer.h), and the four ".atslu" files interactive streams: "ATSP"
// playlists and "ATSL" loops over short stereo streams, with states and transitions a test can follow
// (the tests' pieces each a tone of its own pitch, the game's composed).
#pragma once
#include "content_builder/music_composer.h"
#include "content_builder/se_bank_content.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content_builder {

// The fragments and sections: stereo, 32,000 Hz, whole multiples of 128 ADPCM frames.
constexpr uint32_t kMusicRate = 32000;
constexpr uint32_t kMusicFrameSamples = 1792;

// One piece of an interactive stream: its state id, its stream (a tone of hz over samples), and, for a
// section, its loop and lead-in.
struct SMusicPiece {
    uint32_t uiStateId;
    double dHz;
    uint32_t uiSamples;
    uint32_t uiLeadInMs;
    bool bLoop;
};

// A playlist node: state id, fragment index (the fragment count for none), next and alternative.
struct SMusicNode {
    uint16_t usStateId;
    uint16_t usFragment;
    int32_t nNext;
    int32_t nAlternative;
};

// A transition entry of a link.
struct SMusicTransition {
    uint32_t uiFlags;
    uint32_t uiWindowStart;
    uint32_t uiWindowEnd;
    uint32_t uiEntryPoint;
    uint32_t uiFadeOut;
    uint32_t uiFadeIn;
    uint8_t byRandom;
};

struct SMusicLink {
    uint32_t uiFlags;
    uint32_t uiTarget;
    std::vector<SMusicTransition> transitions;
};

struct SPlaylistSpec {
    std::vector<SMusicPiece> fragments;
    std::vector<SMusicNode> nodes;
    uint32_t uiPrepareTime = 0;
};

struct SLoopsSpec {
    std::vector<SMusicPiece> sections;
    std::vector<std::vector<SMusicLink>> links;  // per section
    uint32_t uiMinorVersion = 2;
    uint32_t uiExtraMargin = 0;
    uint32_t uiPrepareTime = 0;
};

// The interactive streams themselves (header, tables, then each piece's "WiiBGM" stream: the streams
// given, one a piece, or a tone of each piece's).
SeBytes BuildPlaylistStream(const SPlaylistSpec& spec, const std::vector<SeBytes>* streams = nullptr);
SeBytes BuildLoopsStream(const SLoopsSpec& spec, const std::vector<SeBytes>* streams = nullptr);
// A piece's stereo "WiiBGM" stream.
SeBytes BuildMusicPieceStream(const SMusicPiece& piece);

// The sample interactive music by its file name in the music table, and the plain music files.
SPlaylistSpec SamplePlaylist(const std::string& name);
SLoopsSpec SampleLoops(const std::string& name);
// The interactive stream of the named ".atslu" file (empty for another name).
SeBytes BuildInteractiveMusicStream(const std::string& name);

struct SMusicFile {
    std::string name;
    SeBytes bytes;
};
// The composed piece of a plain music file of the music table; false for another name.
bool bComposedMusicOf(const std::string& name, SMusicPieceSpec* spec);
// A composed piece's stereo "WiiBGM" stream, looping from its loop start to its end.
SeBytes BuildComposedMusicStream(const SComposedMusic& music, bool loop);
// The interactive stream of the named ".atslu" file with composed pieces (empty for another name).
SeBytes BuildComposedInteractiveStream(const std::string& name);
// Every distinct file of the music table, composed: the bare stream, which the music manager opens
// as stream 0.
std::vector<SMusicFile> BuildGameMusicFiles();

}  // namespace content_builder
