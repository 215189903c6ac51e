// The sample movies: the logos two seconds, the opening and ending three, the plan and gate movies
// one to three, the duel movies as long as the duel's phases with a key frame at each phase's start.
#include "sample_movies.h"

#include "movie_scenes.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "for_cafe/video/movie_table.h"

namespace movie_builder {

namespace {

// Where each of the duel movie's phases ends (ms). The last phase, the round's result, runs on for
// kDuelLastPhaseMs: it plays while the chosen cards are thrown (1.1 s), and the player reads about a
// second and a half ahead of the picture at the duel movies' ten frames a second; a clip whose reading
// reaches its end stops, and takes no seek to the round's attack after it.
constexpr uint32_t kDuelPhaseEndsMs[] = {3000,  6000,  10000, 17000, 23500, 29000, 31400, 33400,
                                         35600, 38000, 42800, 47000, 49000, 51000, 54000, 56700,
                                         60400, 64000, 69000, 74000, 86000, 95700, 103000};
constexpr uint32_t kDuelLastPhaseMs = 5000;

}  // namespace

std::span<const uint32_t> DuelPhaseEndsMs() { return kDuelPhaseEndsMs; }

SMovieSpec SampleMovieSpec(int32_t id)
{
    SMovieSpec spec;
    if (id <= 1) {
        spec.durationMs = 2000;
    } else if (id <= 3) {
        spec.durationMs = 3000;
    } else if (id >= movie_table::kFirstDuelMovie) {
        spec.framesPerSecond = 10;
        spec.audioBitRate = 32000;
        spec.durationMs = kDuelPhaseEndsMs[std::size(kDuelPhaseEndsMs) - 1] + kDuelLastPhaseMs;
        spec.keyFramesMs.assign(std::begin(kDuelPhaseEndsMs), std::end(kDuelPhaseEndsMs));
    } else {
        spec.durationMs = 1000 + 1000 * static_cast<uint32_t>(id % 3);
    }
    return spec;
}

SMovieSpec SampleMovieSpec(int32_t id, EMovieLook look)
{
    SMovieSpec spec = SampleMovieSpec(id);
    if (look == EMovieLook::PLAYER) {
        const uint32_t rate = spec.framesPerSecond;
        const uint32_t width = spec.width;
        const uint32_t height = spec.height;
        spec.paint = [id, rate, width, height](uint32_t frame, SRgb* pixels) {
            PaintMovieScene(id, frame, rate, width, height, pixels);
        };
    }
    return spec;
}

bool bWriteSampleMovies(const std::string& root, EMovieLook look, std::string& error)
{
    // The movies are encoded on a few threads at once (the duel movies take seconds each); each
    // movie's bytes are the same whichever thread encodes it.
    std::atomic<int32_t> next{0};
    std::mutex lock;
    auto work = [&] {
        for (int32_t id = next++; id < movie_table::kMovieCount; id = next++) {
            const std::filesystem::path path = std::filesystem::path(root) / movie_table::kMovieFiles[id];
            std::error_code ec;
            std::filesystem::create_directories(path.parent_path(), ec);
            // A new file: one linked from another content folder keeps that folder's movie.
            std::filesystem::remove(path, ec);
            std::string why;
            if (!bEncodeMovie(path.string(), SampleMovieSpec(id, look), why)) {
                std::lock_guard<std::mutex> guard(lock);
                if (error.empty()) {
                    error = path.string() + ": " + why;
                }
            }
        }
    };
    const uint32_t cores = std::thread::hardware_concurrency();
    std::vector<std::thread> threads;
    for (uint32_t i = 1; i < std::clamp(cores, 1u, 4u); ++i) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& t : threads) {
        t.join();
    }
    return error.empty();
}

}  // namespace movie_builder
