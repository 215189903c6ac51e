// The movie decoding driven as the play loop drives it: the header of plain and fragmented movies,
// with or without either track, refused audio and truncated headers; the pictures' count, times
// and colours; the audio blocks at 48 kHz with their tones; a jump; samples too large for their ring;
// header data the demultiplexer asks for while the movie plays.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "movie_driver.h"
#include "platform/mp4/mp4dmx.h"
#include "support/temp_dir.h"

namespace {

using movie_builder::SMovieSpec;
using moviedrv::CMovieDriver;
namespace vfc = ovra::video::for_cafe;

enum EMovie { kPlain, kFragmented, kNoAudio, kNoVideo, kSixChannels, kMono44k };

SMovieSpec Spec(EMovie m)
{
    SMovieSpec s;
    switch (m) {
    case kPlain:
        break;
    case kFragmented:
        s.fragmented = true;
        break;
    case kNoAudio:
        s.audioChannels = 0;
        break;
    case kNoVideo:
        s.video = false;
        break;
    case kSixChannels:
        s.audioChannels = 6;
        s.durationMs = 500;
        break;
    case kMono44k:
        s.audioChannels = 1;
        s.audioRate = 44100;
        break;
    }
    return s;
}

class MovieDecode : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pDir = new testsupport::CTempDir("quor_movie");
        for (EMovie m : {kPlain, kFragmented, kNoAudio, kNoVideo, kSixChannels, kMono44k}) {
            const std::string path = (s_pDir->Path() / ("m" + std::to_string(m) + ".mp4")).string();
            s_Movies[m] = moviedrv::EncodeToString(Spec(m), path);
            ASSERT_FALSE(s_Movies[m].empty()) << "movie " << m;
        }
    }
    static void TearDownTestSuite()
    {
        delete s_pDir;
        s_pDir = nullptr;
    }

    static std::string& Movie(EMovie m) { return s_Movies[m]; }

    static inline testsupport::CTempDir* s_pDir = nullptr;
    static inline std::map<int, std::string> s_Movies;
};

// Every channel of a band within this of the colour drawn (the encoder's and chroma's losses).
constexpr int kColourTolerance = 40;

void ExpectBands(const moviedrv::SPicture& picture, uint32_t frame)
{
    for (uint32_t k = 0; k < movie_builder::kBandCount; ++k) {
        const movie_builder::SRgb want = movie_builder::BandColour(frame, k);
        const movie_builder::SRgb got = picture.bands[k];
        EXPECT_NEAR(got.r, want.r, kColourTolerance) << "frame " << frame << " band " << k;
        EXPECT_NEAR(got.g, want.g, kColourTolerance) << "frame " << frame << " band " << k;
        EXPECT_NEAR(got.b, want.b, kColourTolerance) << "frame " << frame << " band " << k;
    }
}

TEST_F(MovieDecode, ReadsTheHeaderAndReportsTheContainer)
{
    struct SCase {
        EMovie movie;
        int32_t begin;
        int32_t hasVideo, hasAudio, fps, channels, rate;
    };
    const SCase cases[] = {
        {kPlain, 0, 1, 1, 30, 2, 48000},
        {kFragmented, 0, 1, 1, 30, 2, 48000},
        {kNoAudio, 0, 1, 0, 30, 0, 0},
        {kNoVideo, 0, 0, 1, 0, 2, 48000},
        {kMono44k, 0, 1, 1, 30, 1, 48000},
        {kSixChannels, 10, 0, 0, 0, 0, 0},  // more than two channels is refused
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "movie " << c.movie);
        CMovieDriver driver;
        driver.UseImage(Movie(c.movie));
        ASSERT_EQ(driver.Open(), c.begin);
        if (c.begin != 0) {
            EXPECT_FALSE(driver.m_bReport);
            continue;
        }
        const vfc::MP4DemuxCore* core = driver.pCore();
        EXPECT_EQ(core->HasVideo, c.hasVideo);
        EXPECT_EQ(core->HasAudio, c.hasAudio);
        EXPECT_NEAR(core->DurationMs, 2000, 50);
        ASSERT_TRUE(driver.m_bReport);
        EXPECT_EQ(driver.m_Report.framesPerSecond, c.fps);
        EXPECT_EQ(driver.m_Report.channels, c.channels);
        EXPECT_EQ(driver.m_Report.outputRate, c.rate);
        EXPECT_EQ(driver.m_Report.byteCount, -1);
        EXPECT_EQ(driver.m_Report.pts, -1);
        if (c.hasVideo != 0) {
            EXPECT_EQ(driver.m_Report.width, 192);
            EXPECT_EQ(driver.m_Report.height, 112);
            EXPECT_EQ(core->codedWidth, 192u);
            EXPECT_EQ(core->codedHeight, 112u);
            // The parameter sets in start-code form: 00 00 01 and the sequence parameter set first.
            ASSERT_GT(core->HeaderLength, 8u);
            EXPECT_EQ(core->H264HeaderBuffer[0], 0);
            EXPECT_EQ(core->H264HeaderBuffer[1], 0);
            EXPECT_EQ(core->H264HeaderBuffer[2], 1);
            EXPECT_EQ(core->H264HeaderBuffer[3] & 0x1F, 7);
            uint32_t sum = 0;
            for (uint32_t i = 0; i < core->avcConfig.spsCount; ++i) {
                sum += core->avcConfig.sps[i].length + 3;
            }
            for (uint32_t i = 0; i < core->avcConfig.ppsCount; ++i) {
                sum += core->avcConfig.pps[i].length + 3;
            }
            EXPECT_EQ(core->HeaderLength, sum) << "each set behind its start code";
            const uint32_t pps = core->avcConfig.sps[0].length + 3;
            EXPECT_EQ(core->H264HeaderBuffer[pps + 2], 1);
            EXPECT_EQ(core->H264HeaderBuffer[pps + 3] & 0x1F, 8);
        }
    }
}

TEST_F(MovieDecode, RefusesTruncatedAndDamagedHeaders)
{
    const std::string& plain = Movie(kPlain);
    const std::string cuts[] = {
        plain.substr(0, 4),            // shorter than the first read
        plain.substr(0, 200),          // the movie header cut short
        std::string(4096, '\0'),       // no box at all
        "\0\0\0\x10" "ftypisom\0\0\0\0" + std::string(100, 'x'),
    };
    for (const std::string& cut : cuts) {
        SCOPED_TRACE(cut.size());
        CMovieDriver driver;
        driver.UseImage(cut);
        EXPECT_EQ(driver.Open(), 10);
        EXPECT_FALSE(driver.m_bReport);
    }
}

TEST_F(MovieDecode, DecodesEveryFrameWithItsTimeAndColours)
{
    for (EMovie movie : {kPlain, kFragmented, kNoAudio}) {
        SCOPED_TRACE(testing::Message() << "movie " << movie);
        CMovieDriver driver;
        driver.UseImage(Movie(movie));
        ASSERT_EQ(driver.Open(), 0);
        ASSERT_EQ(driver.PlayToEnd(), 0);
        ASSERT_EQ(driver.End(), 0);
        ASSERT_EQ(driver.m_Pictures.size(), 60u);
        for (uint32_t n = 0; n < 60; ++n) {
            EXPECT_EQ(driver.m_Pictures[n].pts, static_cast<int32_t>(n * 1000 / 30)) << n;
        }
        for (uint32_t n : {0u, 1u, 7u, 12u, 29u, 30u, 45u, 59u}) {
            ExpectBands(driver.m_Pictures[n], n);
        }
        EXPECT_EQ(driver.Work().decodedFrames.load(), 60u);
    }
}

// The frequency of a block of samples, from its rising zero crossings.
double dFrequency(const std::vector<int16_t>& s, double rate)
{
    int first = -1, last = -1, crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            last = static_cast<int>(i);
            if (first < 0) {
                first = last;
            } else {
                ++crossings;
            }
        }
    }
    return crossings > 0 ? crossings * rate / (last - first) : 0.0;
}

TEST_F(MovieDecode, HandsOnAudioAt48kHzWithEachSecondsTone)
{
    struct SCase {
        EMovie movie;
        int32_t blockBytes;
    };
    // 48 kHz stereo: the frame itself; 44.1 kHz mono: the previous frame at 48 kHz, 1,114 samples.
    for (const SCase& c : {SCase{kPlain, 4096}, SCase{kNoVideo, 4096}, SCase{kMono44k, 2228}}) {
        SCOPED_TRACE(testing::Message() << "movie " << c.movie);
        CMovieDriver driver;
        driver.UseImage(Movie(c.movie));
        ASSERT_EQ(driver.Open(), 0);
        ASSERT_EQ(driver.PlayToEnd(), 0);
        ASSERT_EQ(driver.End(), 0);
        ASSERT_GT(driver.m_Blocks.size(), 80u);
        int32_t previous = -1;
        for (const moviedrv::SAudioBlock& b : driver.m_Blocks) {
            EXPECT_EQ(b.bytes, c.blockBytes);
            EXPECT_GT(b.pts, previous);
            previous = b.pts;
        }
        EXPECT_EQ(driver.m_Blocks.front().pts, 0) << "the first block carries the first frame's time";
        // Blocks well inside each second sound that second's tone.
        for (const moviedrv::SAudioBlock& b : driver.m_Blocks) {
            const int32_t into = b.pts % 1000;
            if (into < 200 || into > 800) {
                continue;
            }
            const double tone = movie_builder::ToneHz(static_cast<uint32_t>(b.pts / 1000));
            EXPECT_NEAR(dFrequency(b.left, 48000.0), tone, tone * 0.03) << "block at " << b.pts;
        }
    }
}

TEST_F(MovieDecode, JumpsToTheKeyFrameAndGoesOnFromThere)
{
    for (EMovie movie : {kPlain, kFragmented}) {
        SCOPED_TRACE(testing::Message() << "movie " << movie);
        CMovieDriver driver;
        driver.UseImage(Movie(movie));
        ASSERT_EQ(driver.Open(), 0);
        ASSERT_EQ(driver.Window(0), 0);
        driver.m_Pictures.clear();
        driver.m_Blocks.clear();
        ASSERT_EQ(driver.Jump(1000), 0);
        EXPECT_EQ(driver.Work().timeOffset, 1000);
        EXPECT_EQ(driver.Work().demuxTime, 1100);
        EXPECT_EQ(driver.pCore()->OutputStopped, 0);
        ASSERT_EQ(driver.PlayToEnd(), 0);
        ASSERT_EQ(driver.End(), 0);
        ASSERT_EQ(driver.m_Pictures.size(), 30u) << "frames 30 to 59";
        for (uint32_t i = 0; i < 30; ++i) {
            EXPECT_EQ(driver.m_Pictures[i].pts, static_cast<int32_t>((30 + i) * 1000 / 30));
        }
        ExpectBands(driver.m_Pictures[0], 30);
        ExpectBands(driver.m_Pictures[15], 45);
        ASSERT_FALSE(driver.m_Blocks.empty());
        EXPECT_GE(driver.m_Blocks.front().pts, 990);
    }
}

TEST_F(MovieDecode, FailsTheStreamOnASampleLargerThanItsRing)
{
    struct SCase {
        uint32_t videoRing, audioRing;
    };
    for (const SCase& c : {SCase{64, 0}, SCase{0, 16}}) {
        CMovieDriver driver;
        driver.UseImage(Movie(kPlain));
        ASSERT_EQ(driver.Open(c.videoRing, c.audioRing), 0);
        EXPECT_EQ(driver.PlayToEnd(), 10) << "the stream ends with its error result";
        EXPECT_EQ(driver.pCore()->DataEnded, 0);
    }
}

TEST_F(MovieDecode, ARefusedPictureOrBlockFailsTheWindow)
{
    CMovieDriver driver;
    driver.UseImage(Movie(kPlain));
    ASSERT_EQ(driver.Open(), 0);
    driver.m_nAnswer = -1;
    EXPECT_EQ(driver.PlayToEnd(), 10);
    EXPECT_TRUE(driver.m_Pictures.empty());
}

// The fuzz target's seeds: damaged movies, each of which ends with a failure result.
TEST_F(MovieDecode, EndsEveryDamagedSeedWithAFailure)
{
    size_t seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUOR_MOVIE_SEED_DIR)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        CMovieDriver driver;
        driver.UseImage(bytes);
        const int32_t result = driver.PlayWhole(30);
        EXPECT_TRUE(result == 10 || result == -1) << result;
        ++seeds;
    }
    EXPECT_GE(seeds, 8u);
}

// The report lines the framework writes while it lives.
class CReportLines {
public:
    CReportLines() { vfc::SetCustomReportSink(&Take, this); }
    ~CReportLines() { vfc::SetCustomReportSink(nullptr, nullptr); }
    int32_t nCount(const std::string& start) const
    {
        int32_t n = 0;
        for (const std::string& line : m_Lines) {
            n += line.rfind(start, 0) == 0 ? 1 : 0;
        }
        return n;
    }

private:
    static void Take(void* self, const char* text) { static_cast<CReportLines*>(self)->m_Lines.emplace_back(text); }
    std::vector<std::string> m_Lines;
};

// The demultiplexer asks for header data in the middle of a window of a fragmented movie: the
// framework reads what it names (a request above 32,768 bytes cut to that, the demultiplexer handed
// the shorter length), feeds it the pieces of the read sequence, then plays the window again, so
// every picture still comes. Only a sequence that began with a movie header renews the tracks (the
// header dumped again, the parameter sets rebuilt the same). A request beyond the file's end ends the
// window with 0 (the data has ended) without a header call; a header call's error fails it with 10.
TEST_F(MovieDecode, HeaderDataAskedForInPlayIsReadAndFedToTheDemultiplexer)
{
    const std::string& movie = Movie(kFragmented);
    const uint64_t size = movie.size();
    ASSERT_GT(size, 35000u);
    struct SCase {
        const char* name;
        SMP4DMXHeaderScript script;
        int32_t result;       // of the window asked in
        uint32_t headerDumps; // header information dumped (1: at the begin only)
        std::vector<std::pair<uint64_t, uint32_t>> handed;
    };
    const SCase cases[] = {
        {"a new movie header",
         {3, MP4DMX_RET_READ_HEADER, 0, 40000,
          {{MP4DMX_RET_FOUND_MOOV_BOX, 32768, 2000}, {MP4DMX_RET_INPUT_CONTINUE, 34768, 400}, {MP4DMX_RET_EXECUTE_NORMAL, 0, 0}}},
         0, 2, {{0, 32768}, {32768, 2000}, {34768, 400}}},
        {"a new fragment",
         {3, MP4DMX_RET_READ_HEADER, 1024, 200, {{MP4DMX_RET_FOUND_MOOF_BOX, 2048, 100}, {MP4DMX_RET_EXECUTE_NORMAL, 0, 0}}},
         0, 1, {{1024, 200}, {2048, 100}}},
        {"beyond the end", {3, MP4DMX_RET_READ_HEADER, size + 100, 500, {{MP4DMX_RET_EXECUTE_NORMAL, 0, 0}}}, 0, 1, {}},
        {"a header call's error", {3, MP4DMX_RET_READ_HEADER, 0, 64, {{MP4DMX_ERR_FORMAT, 0, 0}}}, 10, 1, {{0, 64}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMovieDriver driver;
        CReportLines report;
        driver.UseImage(movie);
        ASSERT_EQ(driver.Open(), 0);
        const std::vector<uint8_t> parameterSets(driver.pCore()->H264HeaderBuffer,
                                                 driver.pCore()->H264HeaderBuffer + driver.pCore()->HeaderLength);
        MP4DMXSetHeaderScript(&c.script);
        ASSERT_EQ(driver.Window(0), 0);
        ASSERT_EQ(driver.Window(100), 0);
        EXPECT_EQ(driver.Window(200), c.result);
        const std::vector<SMP4DMXHeaderCall> calls = MP4DMXTakeHeaderCalls();
        MP4DMXSetHeaderScript(nullptr);
        ASSERT_EQ(calls.size(), c.handed.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_TRUE(calls[i].bReadHeader);
            EXPECT_EQ(calls[i].offset, c.handed[i].first) << i;
            EXPECT_EQ(calls[i].length, c.handed[i].second) << i;
            EXPECT_TRUE(calls[i].bytes == std::vector<uint8_t>(movie.begin() + c.handed[i].first,
                                                                movie.begin() + c.handed[i].first + c.handed[i].second))
                << i;
        }
        EXPECT_EQ(report.nCount("Header Read Request! from MP4DMXExecute"), 1);
        EXPECT_EQ(report.nCount("headerInfo->size"), static_cast<int32_t>(c.headerDumps));
        EXPECT_TRUE(std::vector<uint8_t>(driver.pCore()->H264HeaderBuffer,
                                         driver.pCore()->H264HeaderBuffer + driver.pCore()->HeaderLength)
                    == parameterSets);
        if (c.result != 0) {
            EXPECT_EQ(report.nCount("MP4DMXFW_Execute Failed. ret = -3"), 1);
            continue;
        }
        ASSERT_EQ(driver.PlayToEnd(), 0);
        ASSERT_EQ(driver.End(), 0);
        ASSERT_EQ(driver.m_Pictures.size(), 60u);
        for (uint32_t n = 0; n < 60; ++n) {
            EXPECT_EQ(driver.m_Pictures[n].pts, static_cast<int32_t>(n * 1000 / 30)) << n;
        }
    }
}

// A seek that asks for header data (find the header): the framework feeds the demultiplexer's
// header search the data it names, then runs the whole jump again, which lands as before.
TEST_F(MovieDecode, HeaderDataAskedForByASeekIsFedToTheHeaderSearchAndTheJumpRunsAgain)
{
    const std::string& movie = Movie(kFragmented);
    CMovieDriver driver;
    driver.UseImage(movie);
    ASSERT_EQ(driver.Open(), 0);
    ASSERT_EQ(driver.Window(0), 0);
    driver.m_Pictures.clear();
    const SMP4DMXHeaderScript script{1, MP4DMX_RET_FIND_HEADER, 0, 8, {{MP4DMX_RET_EXECUTE_NORMAL, 0, 0}}};
    MP4DMXSetHeaderScript(&script);
    ASSERT_EQ(driver.Jump(1000), 0);
    const std::vector<SMP4DMXHeaderCall> calls = MP4DMXTakeHeaderCalls();
    MP4DMXSetHeaderScript(nullptr);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].bReadHeader);
    EXPECT_EQ(calls[0].offset, 0u);
    EXPECT_EQ(calls[0].length, 8u);
    EXPECT_TRUE(calls[0].bytes == std::vector<uint8_t>(movie.begin(), movie.begin() + 8));
    EXPECT_EQ(driver.Work().timeOffset, 1000);
    EXPECT_EQ(driver.Work().demuxTime, 1100);
    ASSERT_EQ(driver.PlayToEnd(), 0);
    ASSERT_EQ(driver.End(), 0);
    ASSERT_EQ(driver.m_Pictures.size(), 30u) << "frames 30 to 59";
    EXPECT_EQ(driver.m_Pictures[0].pts, 1000);
}

}  // namespace
