// One second of the company-logo movie decoded as the play loop drives it: ten windows of 100 ms
// (its 30 pictures and 47 audio blocks), from the open to the close. The counter movie_s_per_s is
// the movie time decoded per second; it must stay above 1 (decoding faster than the movie plays).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "for_cafe/video/movie_driver.h"
#include "for_cafe/video/movie_table.h"
#include "sample_movies.h"

namespace {

const std::string& LogoMovie()
{
    static const std::string movie = [] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / "quor_bench_logo.mp4";
        std::string bytes = moviedrv::EncodeToString(movie_builder::SampleMovieSpec(movie_table::kCompanyLogo),
                                                     path.string());
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return bytes;
    }();
    return movie;
}

void BM_MovieDecodeSecond(benchmark::State& state)
{
    const std::string& movie = LogoMovie();
    if (movie.empty()) {
        state.SkipWithError("the movie could not be encoded");
        return;
    }
    for (auto _ : state) {
        moviedrv::CMovieDriver driver;
        driver.UseImage(movie);
        if (driver.Open() != 0 || driver.PlayToEnd(10) != 0 || driver.End() != 0 || driver.m_Pictures.size() < 30) {
            state.SkipWithError("the movie did not decode");
            return;
        }
    }
    state.counters["movie_s_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MovieDecodeSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
