// The game's composed music: every piece loops at its loop point without a click, on the ADPCM key-frame
// blocks, and the pieces differ from one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "content_builder/game_music_content.h"
#include "content_builder/music_composer.h"
#include "sound/res/sndres.h"

namespace music_composer_test {

using content_builder::SComposedMusic;
using content_builder::SMusicPieceSpec;

// The composed pieces of the music table's plain files, by name, composed once.
const std::vector<std::pair<std::string, SComposedMusic>>& ComposedFiles()
{
    static const std::vector<std::pair<std::string, SComposedMusic>> s_Files = [] {
    std::vector<std::pair<std::string, SComposedMusic>> out;
    std::set<std::string> seen;
    for (const SBgmFile& row : BgmFileTable) {
        SMusicPieceSpec spec;
        if (row.path != nullptr && seen.insert(row.path).second && content_builder::bComposedMusicOf(row.path, &spec)) {
            out.emplace_back(row.path, content_builder::ComposeMusic(spec));
        }
    }
    return out;
    }();
    return s_Files;
}

// The largest step between neighbouring samples over n samples before `end` and n from `start` on.
int32_t nLargestStepNear(const std::vector<int16_t>& pcm, size_t start, size_t end, size_t n)
{
    int32_t most = 0;
    for (size_t i = end - n; i + 1 < end; ++i) {
        most = std::max(most, std::abs(pcm[i + 1] - pcm[i]));
    }
    for (size_t i = start; i + 1 < start + n; ++i) {
        most = std::max(most, std::abs(pcm[i + 1] - pcm[i]));
    }
    return most;
}

// Whether the step from the last sample to the loop start is no larger than the music's own steps
// around it: the loop runs on as if there were no seam.
bool bLoopsWithoutClick(const std::vector<int16_t>& pcm, size_t loopStart, size_t end)
{
    const int32_t seam = std::abs(pcm[loopStart] - pcm[end - 1]);
    return seam <= nLargestStepNear(pcm, loopStart, end, 64) + 8;
}

// The check hears a seam: a tone cut in the middle of its cycle, looped, clicks; cut at the end of a
// whole cycle it does not.
TEST(MusicComposerTest, TheSeamCheckHearsACutTone)
{
    const struct {
        uint32_t uiSamples;
        bool bClean;
    } kCases[] = {{32000, true}, {31950, false}, {16000 + 36, false}};
    for (const auto& c : kCases) {
        std::vector<int16_t> tone(c.uiSamples);
        for (uint32_t i = 0; i < c.uiSamples; ++i) {
            tone[i] = static_cast<int16_t>(std::lround(12000.0 * std::sin(2.0 * 3.14159265358979 * 400.0 * i / 32000.0)));
        }
        EXPECT_EQ(bLoopsWithoutClick(tone, 0, tone.size()), c.bClean) << c.uiSamples;
    }
}

TEST(MusicComposerTest, EveryPieceLoopsAtItsLoopPointWithoutAClick)
{
    const auto files = ComposedFiles();
    ASSERT_GE(files.size(), 20u);
    for (const auto& [name, music] : files) {
        SCOPED_TRACE(name);
        ASSERT_EQ(music.left.size(), music.right.size());
        ASSERT_GT(music.left.size(), size_t{4} * content_builder::kMusicRate);
        EXPECT_EQ(music.left.size() % content_builder::kMusicFrameSamples, 0u);
        EXPECT_EQ(music.uiLoopStart % content_builder::kMusicFrameSamples, 0u);
        for (const std::vector<int16_t>* channel : {&music.left, &music.right}) {
            EXPECT_TRUE(bLoopsWithoutClick(*channel, music.uiLoopStart, channel->size()));
        }
        // Music, not silence, and not at full scale: the sound manager mixes it under the effects.
        int32_t peak = 0;
        for (const int16_t s : music.left) {
            peak = std::max(peak, std::abs(static_cast<int32_t>(s)));
        }
        EXPECT_GT(peak, 10000);
        EXPECT_LT(peak, 16000);
    }
    // The title's piece opens with an intro before its loop.
    SMusicPieceSpec title;
    ASSERT_TRUE(content_builder::bComposedMusicOf("SND\\BGM\\Common\\BGM01.dsp", &title));
    EXPECT_GT(content_builder::ComposeMusic(title).uiLoopStart, 0u);
}

// The loudness of each 1/8 s of the first four seconds, as a shape the ear follows (the beats, the
// phrases).
std::vector<double> Envelope(const std::vector<int16_t>& pcm)
{
    constexpr size_t kWindow = content_builder::kMusicRate / 8;
    std::vector<double> out;
    for (size_t at = 0; at + kWindow <= pcm.size() && out.size() < 32; at += kWindow) {
        double sum = 0.0;
        for (size_t i = at; i < at + kWindow; ++i) {
            sum += static_cast<double>(pcm[i]) * pcm[i];
        }
        out.push_back(std::sqrt(sum / kWindow));
    }
    return out;
}

// The correlation of two pieces' first four seconds, sample by sample.
double dCorrelation(const std::vector<int16_t>& a, const std::vector<int16_t>& b)
{
    const size_t n = std::min({a.size(), b.size(), size_t{4} * content_builder::kMusicRate});
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < n; ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return ab / std::sqrt(aa * bb + 1.0);
}

TEST(MusicComposerTest, ThePiecesDifferFromOneAnother)
{
    const auto files = ComposedFiles();
    std::set<std::vector<int16_t>> heard;
    for (size_t i = 0; i < files.size(); ++i) {
        heard.insert(files[i].second.left);
        for (size_t j = i + 1; j < files.size(); ++j) {
            SCOPED_TRACE(files[i].first + " / " + files[j].first);
            EXPECT_LT(std::fabs(dCorrelation(files[i].second.left, files[j].second.left)), 0.5);
            EXPECT_TRUE(Envelope(files[i].second.left) != Envelope(files[j].second.left));
        }
    }
    EXPECT_EQ(heard.size(), files.size());
}

}  // namespace music_composer_test
