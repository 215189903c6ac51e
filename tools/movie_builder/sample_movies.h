// The sample content's movies: every movie of the movie table as a short MP4 under the content root.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "movie_encoder.h"

namespace movie_builder {

// Where each of the duel movies' phases ends (ms); the last phase runs on for a second.
std::span<const uint32_t> DuelPhaseEndsMs();
// The movie of table entry id (0 to 54) as the sample content holds it: its length, frame rate, key
// frames and sound, the same in both looks.
SMovieSpec SampleMovieSpec(int32_t id);
// How the movies' pictures look: numbered frames (bands and digits, which the picture tests decode),
// or each movie's scene drawn for a person (movie_scenes.h).
enum class EMovieLook { NUMBERED, PLAYER };
// The movie of table entry id in that look.
SMovieSpec SampleMovieSpec(int32_t id, EMovieLook look);
// Writes all 55 movies under root, each file made anew (a file linked elsewhere keeps its bytes);
// false with error set on the first failure.
bool bWriteSampleMovies(const std::string& root, EMovieLook look, std::string& error);

}  // namespace movie_builder
