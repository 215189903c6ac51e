// The player's movies' pictures: each movie of the movie table drawn as what it is for. The company
// logo's emblem and the series logo's lettered name; the opening's map with the forces' banners rising
// over it and the ending's map at dusk; the secret-plan and gate movies' scenes (fire, flood, a volley
// of arrows, an ambush, falling rocks; the gate movies by night); the duel openings' two riders riding
// at each other and the duel movies' two fighters clashing at each phase, a woman with her hair tied
// long. Drawn by code, frame by frame, from the movie's number and the frame's time alone.
#pragma once

#include <cstdint>

#include "movie_encoder.h"

namespace movie_builder {

// What a movie of the table shows.
enum class EMovieScene : uint32_t {
    COMPANY_LOGO,
    SERIES_LOGO,
    OPENING,
    ENDING,
    FIRE,
    FLOOD,
    ARROWS,
    AMBUSH,
    ROCKS,
    DUEL_OPENING,
    DUEL,
};

// The scene of table entry movie (0 to 54); whether its scene plays by night (the gate movies).
EMovieScene MovieSceneOf(int32_t movie, bool* night = nullptr);

// Frame `frame` of movie (played at framesPerSecond) into pixels, width x height row by row.
void PaintMovieScene(int32_t movie, uint32_t frame, uint32_t framesPerSecond, uint32_t width, uint32_t height,
                     SRgb* pixels);

}  // namespace movie_builder
