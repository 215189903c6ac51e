// The sample movies' encoder: MP4 files of H.264 video and AAC audio made with libavcodec and
// libavformat. Each frame shows its number as three coloured bands and large digits, unless the movie
// paints its own pictures; each second of sound is a tone of a known frequency. The tests make their own movies with it (no audio, no
// video, six channels, fragmented).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace movie_builder {

struct SRgb;

struct SMovieSpec {
    uint32_t width = 192;
    uint32_t height = 112;
    uint32_t framesPerSecond = 30;
    uint32_t durationMs = 2000;
    bool video = true;
    uint32_t audioChannels = 2;  // 0: no audio track
    uint32_t audioRate = 48000;
    uint32_t audioBitRate = 64000;
    bool fragmented = false;
    // Times (ms) at which a key frame is forced besides the one every second.
    std::vector<uint32_t> keyFramesMs;
    // Paints frame n into width x height pixels (row by row) instead of its number; null: numbered.
    std::function<void(uint32_t n, SRgb* pixels)> paint;
};

struct SRgb {
    uint8_t r, g, b;
};

constexpr uint32_t kBandCount = 3;
// The band colours: band k of frame n shows palette entry (n >> 3k) & 7.
SRgb BandColour(uint32_t frame, uint32_t band);
// The band's rectangle of a width x height picture: x from, x to (exclusive), y from, y to.
void BandRect(uint32_t width, uint32_t height, uint32_t band, uint32_t* x0, uint32_t* x1, uint32_t* y0,
              uint32_t* y1);
// The tone of second s of the sound, in Hz.
double ToneHz(uint32_t second);

// Writes the movie to path; false with error set when it cannot (no H.264 or AAC encoder included).
bool bEncodeMovie(const std::string& path, const SMovieSpec& spec, std::string& error);

}  // namespace movie_builder
