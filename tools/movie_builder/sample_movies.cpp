// The sample movies: the logos two seconds, the opening and ending three, the plan and gate movies
// one to three, the duel movies as long as the duel's phases with a key frame at each phase's start.
#include "sample_movies.h"

#include <filesystem>

#include "for_cafe/video/movie_table.h"

namespace movie_builder {

namespace {

// Where each of the duel movie's phases ends (ms); the last phase runs on for a second.
constexpr uint32_t kDuelPhaseEndsMs[] = {3000,  6000,  10000, 17000, 23500, 29000, 31400, 33400,
                                         35600, 38000, 42800, 47000, 49000, 51000, 54000, 56700,
                                         60400, 64000, 69000, 74000, 86000, 95700, 103000};

}  // namespace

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
        spec.durationMs = kDuelPhaseEndsMs[std::size(kDuelPhaseEndsMs) - 1] + 1000;
        spec.keyFramesMs.assign(std::begin(kDuelPhaseEndsMs), std::end(kDuelPhaseEndsMs));
    } else {
        spec.durationMs = 1000 + 1000 * static_cast<uint32_t>(id % 3);
    }
    return spec;
}

bool bWriteSampleMovies(const std::string& root, std::string& error)
{
    for (int32_t id = 0; id < movie_table::kMovieCount; ++id) {
        const std::filesystem::path path = std::filesystem::path(root) / movie_table::kMovieFiles[id];
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        std::string why;
        if (!bEncodeMovie(path.string(), SampleMovieSpec(id), why)) {
            error = path.string() + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace movie_builder
