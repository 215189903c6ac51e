// The null sink's records: the voice journal handed out line by line and the final mixes written as
// WAV files (16-bit PCM at 32,000 Hz; the header's sizes are kept up to date every 256 frames and
// filled in whole when the dump closes, so that the files of a program that ends without closing its
// audio, as the program's own end does, still read as the sound it made).
#include "platform/ax/ax_sink.h"
#include "platform/ax/ax_state.h"

#include <algorithm>
#include <string>

namespace plat {
namespace {

const char* const kDumpNames[AX_DEVICE_COUNT] = {"tv.wav", "drc.wav"};
// The frames between two updates of the headers' sizes.
constexpr uint32_t kDumpHeaderFrames = 256;

void Put32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

void Put16(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// The 44-byte header of a 16-bit PCM WAV file of dataBytes bytes.
void WriteWavHeader(std::FILE* file, uint32_t channels, uint32_t dataBytes)
{
    uint8_t h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    Put32(h + 4, 36 + dataBytes);
    Put32(h + 16, 16);
    Put16(h + 20, 1);
    Put16(h + 22, channels);
    Put32(h + 24, kAxSampleRate);
    Put32(h + 28, kAxSampleRate * channels * 2);
    Put16(h + 32, channels * 2);
    Put16(h + 34, 16);
    h[36] = 'd';
    h[37] = 'a';
    h[38] = 't';
    h[39] = 'a';
    Put32(h + 40, dataBytes);
    std::fseek(file, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof(h), file);
}

// The most sound bytes a WAV file's header can count (its RIFF size counts 36 more).
constexpr uint64_t kWavMaxDataBytes = 0xFFFFFFFFull - 36;

// The header of a dump's file with the sizes of the frames written so far, the file then written on.
void UpdateDumpHeader(std::FILE* file, uint32_t channels, uint32_t frames)
{
    WriteWavHeader(file, channels, frames * kAxFrameSamples * channels * 2);
    std::fseek(file, 0, SEEK_END);
    std::fflush(file);
}

// Closes the dump's files with their headers whole (the audio lock held).
void CloseDump(SAxState& s)
{
    for (uint32_t d = 0; d < AX_DEVICE_COUNT; ++d) {
        if (s.dump[d] != nullptr) {
            const uint32_t channels = AxFinalChannels(d);
            WriteWavHeader(s.dump[d], channels, s.dumpFrames * kAxFrameSamples * channels * 2);
            std::fclose(s.dump[d]);
            s.dump[d] = nullptr;
        }
    }
}

}  // namespace

std::vector<std::string> AxJournalTake()
{
    CMutexLock lock(&AxState().lock);
    SAxState& s = AxState();
    s.bJournalRead = true;
    std::vector<std::string> lines;
    lines.reserve(s.journalCount);
    for (size_t k = 0; k < s.journalCount; ++k) {
        lines.push_back(s.journal[(s.journalFirst + k) % kAxJournalLines]);
    }
    s.journalFirst = 0;
    s.journalCount = 0;
    return lines;
}

bool bAxDumpOpen(const char* dir)
{
    AxDumpClose();
    CMutexLock lock(&AxState().lock);
    SAxState& s = AxState();
    for (uint32_t d = 0; d < AX_DEVICE_COUNT; ++d) {
        const std::string path = std::string(dir) + "/" + kDumpNames[d];
        s.dump[d] = std::fopen(path.c_str(), "wb");
        if (s.dump[d] == nullptr) {
            for (std::FILE*& f : s.dump) {
                if (f != nullptr) {
                    std::fclose(f);
                    f = nullptr;
                }
            }
            return false;
        }
        WriteWavHeader(s.dump[d], AxFinalChannels(d), 0);
    }
    s.dumpFrames = 0;
    return true;
}

void AxDumpFrame()
{
    SAxState& s = AxState();
    // A file may hold no more than its header can count: the dump ends there, its files whole.
    const uint64_t widest = std::max(AxFinalChannels(AX_DEVICE_TV), AxFinalChannels(AX_DEVICE_DRC));
    if (s.dump[0] != nullptr && (uint64_t{s.dumpFrames} + 1) * kAxFrameSamples * widest * 2 > kWavMaxDataBytes) {
        CloseDump(s);
        std::fprintf(stderr, "quor: audio dump: the files are full, the dump ends\n");
        return;
    }
    for (uint32_t d = 0; d < AX_DEVICE_COUNT; ++d) {
        if (s.dump[d] == nullptr) {
            continue;
        }
        const uint32_t count = AxFinalChannels(d) * kAxFrameSamples;
        uint8_t bytes[kAxMaxChannels * kAxFrameSamples * 2];
        for (uint32_t i = 0; i < count; ++i) {
            Put16(bytes + i * 2, static_cast<uint16_t>(s.finalMix[d][i]));
        }
        std::fwrite(bytes, 1, count * 2, s.dump[d]);
    }
    if (s.dump[0] == nullptr) {
        return;
    }
    ++s.dumpFrames;
    if (s.dumpFrames % kDumpHeaderFrames == 0) {
        for (uint32_t d = 0; d < AX_DEVICE_COUNT; ++d) {
            if (s.dump[d] != nullptr) {
                UpdateDumpHeader(s.dump[d], AxFinalChannels(d), s.dumpFrames);
            }
        }
    }
}

void AxDumpClose()
{
    CMutexLock lock(&AxState().lock);
    CloseDump(AxState());
}

}  // namespace plat
