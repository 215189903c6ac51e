// The sample content's movies: every movie of the movie table as a short MP4 under the content root.
#pragma once
#include <cstdint>
#include <string>

#include "movie_encoder.h"

namespace movie_builder {

// The movie of table entry id (0 to 54) as the sample content holds it.
SMovieSpec SampleMovieSpec(int32_t id);
// Writes all 55 movies under root; false with error set on the first failure.
bool bWriteSampleMovies(const std::string& root, std::string& error);

}  // namespace movie_builder
