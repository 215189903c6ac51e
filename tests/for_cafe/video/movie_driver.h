// A test driver in the play loop's place: it opens and begins a movie's stream over a work record,
// plays it in windows of 100 ms (or jumps), ends and closes it, and records what the sample callback
// receives: the container report, each picture (its time and its bands' colours, the frame buffer
// given back at once as the video output would) and each audio block (time, size, samples).
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "for_cafe/video/media_file_read.h"
#include "for_cafe/video/media_work.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "for_cafe/video/video_memory.h"
#include "movie_encoder.h"
#include "support/temp_dir.h"

namespace moviedrv {

namespace vfc = ovra::video::for_cafe;

// The largest block a movie memory of the program's could hold: a ring sized by a damaged file's bit
// rates can ask for gigabytes, which the host's heap would hand out and never back.
inline constexpr uint32_t kLargestMovieBlock = 256u << 20;

struct SPicture {
    int32_t pts;
    movie_builder::SRgb bands[movie_builder::kBandCount];
};

struct SAudioBlock {
    int32_t pts;
    int32_t bytes;
    std::vector<int16_t> left;  // the left channel's samples
};

// Full-range BT.601, as the movie shader converts.
inline movie_builder::SRgb ToRgb(int y, int cb, int cr)
{
    auto clamp = [](double v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v + 0.5)); };
    return movie_builder::SRgb{clamp(y + 1.402 * (cr - 128)), clamp(y - 0.344136 * (cb - 128) - 0.714136 * (cr - 128)),
                               clamp(y + 1.772 * (cb - 128))};
}

class CMovieDriver {
public:
    CMovieDriver()
    {
        m_pWork = std::make_unique<vfc::MEDIA_WORK>();
        s_pDriver = this;
        vfc::MediaWorkPtr[0] = m_pWork.get();
        vfc::ResetPlayerCtl();
        if (std::getenv("QUOR_MOVIE_TRACE") != nullptr) {
            vfc::SetCustomReportSink([](void*, const char* t) { std::fputs(t, stderr); }, nullptr);
        }
    }
    ~CMovieDriver()
    {
        Close();
        vfc::MediaWorkPtr[0] = nullptr;
        s_pDriver = nullptr;
    }

    // The movie held in memory (the image must outlive the driver's use).
    void UseImage(const std::string& image)
    {
        m_Image = image;
        m_pWork->wholeFile = 1;
        m_pWork->fileImage = reinterpret_cast<const uint8_t*>(m_Image.data());
        m_pWork->fileSize = static_cast<uint32_t>(m_Image.size());
    }
    // The movie read through the prefetching reader 0, which the caller opened.
    void UseReader(uint32_t fileSize)
    {
        m_pWork->wholeFile = 0;
        m_pWork->fileSize = fileSize;
    }

    // Open and begin: the framework's results of both.
    int32_t Open(uint32_t videoRing = 0, uint32_t audioRing = 0)
    {
        vfc::MediaFileReadInit(0);
        m_pWork->ctrlParam = vfc::MP4DMXFW_CtrlParam{&vfc::cbSetMediaContainerData, &SampleCallback};
        m_nOpen = vfc::MP4DMXFW_Open(nullptr, &m_pHandle, &m_nSize, 0);
        m_bOpened = true;
        if (m_nOpen != 0) {
            return m_nOpen;
        }
        vfc::MP4DemuxCorePtr[0].load()->FileMode = 1;
        const int32_t begun = vfc::MP4DMXFW_Begin(m_pHandle, &m_pWork->ctrlParam, 0);
        if (begun != 0) {
            return begun;
        }
        vfc::MP4DemuxCore* core = pCore();
        // The rings as the player sizes them from the file's bit rates; one larger than any movie
        // memory holds fails the open, as the player then ends the movie.
        if (core->HasVideo != 0 &&
            !bMakeRing(m_Video, videoRing != 0 ? videoRing : vfc::uiVideoDataRingSize(core->videoTrack.maxbitrate),
                       &m_pWork->videoDataRing, &m_pWork->videoDataRingSize)) {
            return -1;
        }
        if (core->HasAudio != 0 &&
            !bMakeRing(m_Audio, audioRing != 0 ? audioRing : vfc::uiAudioDataRingSize(core->audioTrack.maxbitrate),
                       &m_pWork->audioDataRing, &m_pWork->audioDataRingSize)) {
            return -1;
        }
        m_pWork->videoDataWrite = 0;
        m_pWork->audioDataWrite = 0;
        m_pWork->demuxTime = 0;
        return 0;
    }

    // Windows of 100 ms from the time reached while the next one ends within the movie; the last
    // window's result (0 when every window passed).
    int32_t PlayToEnd(int32_t maxWindows = 100000)
    {
        for (int32_t i = 0; i < maxWindows; ++i) {
            const uint64_t pos = static_cast<uint64_t>(m_pWork->demuxTime);
            if (pos + 100 > pCore()->DurationMs) {
                return 0;
            }
            const int32_t result = vfc::MP4DMXFW_Execute(m_pHandle, &m_pWork->ctrlParam, 0, pos, pos + 100, 0);
            if (result != 0) {
                return result;
            }
        }
        return 0;
    }

    // Open, windows to the end (at most maxWindows) and end: the first result that is not 0.
    int32_t PlayWhole(int32_t maxWindows)
    {
        int32_t result = Open();
        if (result == 0) {
            result = PlayToEnd(maxWindows);
        }
        const int32_t ended = m_nOpen == 0 && pCore() != nullptr && pCore()->cbRead != nullptr ? End() : 0;
        return result != 0 ? result : ended;
    }

    int32_t Window(uint64_t from) { return vfc::MP4DMXFW_Execute(m_pHandle, &m_pWork->ctrlParam, 0, from, from + 100, 0); }
    int32_t Jump(uint64_t to) { return vfc::MP4DMXFW_Execute(m_pHandle, &m_pWork->ctrlParam, 3, to, to + 100, 0); }
    int32_t End()
    {
        m_pWork->draining = 1;
        return vfc::MP4DMXFW_End(m_pHandle, 0);
    }

    void Close()
    {
        if (!m_bOpened) {
            return;
        }
        vfc::VideoExit(0);
        vfc::MP4DMXFW_Close(nullptr, m_pHandle, 0);
        vfc::MediaFileReadFree(0);
        m_bOpened = false;
        m_pHandle = nullptr;
    }

    vfc::MP4DemuxCore* pCore() const { return vfc::MP4DemuxCorePtr[0].load(); }
    vfc::MEDIA_WORK& Work() { return *m_pWork; }

    bool m_bReport = false;
    vfc::SMediaInfo m_Report{};
    std::vector<SPicture> m_Pictures;
    std::vector<SAudioBlock> m_Blocks;
    // The answer the callback gives to decoded output (0 accepts).
    int32_t m_nAnswer = 0;
    // The picture whose frame buffer is kept (its number in decoding order), and the copy.
    int32_t m_nCaptureFrame = -1;
    // Empty video units received (every frame buffer was in use).
    int32_t m_nEmptyUnits = 0;
    std::vector<uint8_t> m_Captured;

private:
    static bool bMakeRing(std::vector<uint8_t>& store, uint32_t size, uint8_t** ring, uint32_t* ringSize)
    {
        if (size > kLargestMovieBlock) {
            return false;
        }
        store.assign(size + 1024, 0);
        uintptr_t p = reinterpret_cast<uintptr_t>(store.data());
        *ring = reinterpret_cast<uint8_t*>((p + 1023) & ~uintptr_t{1023});
        *ringSize = size;
        return true;
    }

    static int32_t SampleCallback(vfc::MP4DMXFW_UNIT* unit, void*)
    {
        CMovieDriver* d = s_pDriver;
        const vfc::SMediaInfo* m = static_cast<const vfc::SMediaInfo*>(unit->data);
        if (unit->unitType == vfc::kUnitRead) {
            d->m_bReport = true;
            d->m_Report = *m;
            return 0;
        }
        if (unit->unitType != vfc::kUnitOutput) {
            return 0;
        }
        if (d->m_nAnswer != 0) {
            return d->m_nAnswer;
        }
        if (unit->mediaType == vfc::kMediaVideo) {
            if (static_cast<int32_t>(d->m_Pictures.size()) == d->m_nCaptureFrame) {
                d->m_Captured.assign(m->buffer, m->buffer + m->byteCount);
            }
            d->m_Pictures.push_back(d->Picture(m));
            vfc::VideoBufferReset(const_cast<uint8_t*>(m->buffer), 0);
        } else if (unit->mediaType == vfc::kMediaNone) {
            // No frame buffer free: the video output gives back what it has shown.
            ++d->m_nEmptyUnits;
            for (int32_t i = 0; i < vfc::kVideoEntries; ++i) {
                vfc::VideoBufferForceReset(i, 0);
            }
        } else if (unit->mediaType == vfc::kMediaAudio) {
            const int16_t* pcm = reinterpret_cast<const int16_t*>(m->buffer);
            const int32_t perChannel = d->m_Report.channels == 2 ? m->byteCount / 4 : m->byteCount / 2;
            d->m_Blocks.push_back(SAudioBlock{m->pts, m->byteCount, std::vector<int16_t>(pcm, pcm + perChannel)});
        }
        return 0;
    }

    // The picture's bands' colours at their centres, from the two planes.
    SPicture Picture(const vfc::SMediaInfo* m) const
    {
        SPicture p{m->pts, {}};
        const uint32_t width = static_cast<uint32_t>(m_Report.width);
        const uint32_t height = static_cast<uint32_t>(m_Report.height);
        const uint32_t pitch = (((width + 15) & ~15u) + 255) & ~255u;
        const uint32_t coded = (height + 15) & ~15u;
        for (uint32_t k = 0; k < movie_builder::kBandCount; ++k) {
            uint32_t x0, x1, y0, y1;
            movie_builder::BandRect(width, height, k, &x0, &x1, &y0, &y1);
            const uint32_t x = (x0 + x1) / 2 & ~1u;
            const uint32_t y = (y0 + y1) / 2 & ~1u;
            const uint8_t* luma = m->buffer;
            const uint8_t* chroma = m->buffer + pitch * coded + (y / 2) * pitch + x;
            p.bands[k] = ToRgb(luma[y * pitch + x], chroma[0], chroma[1]);
        }
        return p;
    }

    static inline CMovieDriver* s_pDriver = nullptr;
    std::unique_ptr<vfc::MEDIA_WORK> m_pWork;
    std::string m_Image;
    std::vector<uint8_t> m_Video;
    std::vector<uint8_t> m_Audio;
    void* m_pHandle = nullptr;
    int m_nSize = 0;
    int32_t m_nOpen = 0;
    bool m_bOpened = false;
};

// A movie encoded into a string.
inline std::string EncodeToString(const movie_builder::SMovieSpec& spec, const std::string& path)
{
    std::string error;
    if (!movie_builder::bEncodeMovie(path, spec, error)) {
        return std::string();
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    std::string bytes;
    char buffer[65536];
    size_t n;
    while (f != nullptr && (n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) {
        bytes.append(buffer, n);
    }
    if (f != nullptr) {
        std::fclose(f);
    }
    return bytes;
}

// A silent movie of the given length, encoded once for the test program.
inline const std::string& SilentMovie(uint32_t durationMs)
{
    static std::map<uint32_t, std::string> s_Movies;
    auto it = s_Movies.find(durationMs);
    if (it == s_Movies.end()) {
        movie_builder::SMovieSpec spec;
        spec.durationMs = durationMs;
        spec.audioChannels = 0;
        // The encoder writes a file; its bytes are kept and the folder goes at once.
        const testsupport::CTempDir dir("quor_silent_movies");
        const std::string path = (dir.Path() / ("m" + std::to_string(durationMs) + ".mp4")).string();
        it = s_Movies.emplace(durationMs, EncodeToString(spec, path)).first;
    }
    return it->second;
}

}  // namespace moviedrv
