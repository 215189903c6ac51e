// The null sink's dumped final mix of the TV as the program tests read it (QUOR_AUDIO_DUMP's tv.wav:
// RIFF WAV, a 44-byte header, 16-bit stereo at 32,000 Hz): its samples, and how loud a stretch of them
// is.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace sound_dump {

inline constexpr size_t kHeaderBytes = 44;
inline constexpr size_t kRate = 32000;
inline constexpr size_t kChannels = 2;

// The samples of both channels, interleaved; empty when the file cannot be read.
inline std::vector<int16_t> Samples(const std::filesystem::path& wav)
{
    std::FILE* file = std::fopen(wav.string().c_str(), "rb");
    if (file == nullptr) {
        return {};
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    for (size_t n = 0; (n = std::fread(buffer, 1, sizeof(buffer), file)) > 0;) {
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    std::fclose(file);
    std::vector<int16_t> samples;
    for (size_t i = kHeaderBytes; i + 1 < bytes.size(); i += 2) {
        samples.push_back(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8));
    }
    return samples;
}

// The root mean square of count samples from first, as a part of full scale; 0 for a stretch outside
// the samples.
inline double dRms(const std::vector<int16_t>& samples, size_t first, size_t count)
{
    if (count == 0 || first + count > samples.size()) {
        return 0.0;
    }
    double sum = 0.0;
    for (size_t i = first; i < first + count; ++i) {
        const double s = samples[i];
        sum += s * s;
    }
    return std::sqrt(sum / static_cast<double>(count)) / 32768.0;
}

}  // namespace sound_dump
