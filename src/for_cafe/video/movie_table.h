// The game's movies by number (E_MOVIE_CS): each a file relative to the content root. 0 and 1 the
// company and series logos, 2 and 3 the opening and ending, 4 to 48 the secret-plan and castle-gate
// movies (the last fifteen their short forms), 49 and 50 the duel openings, 51 to 54 the duel movies.
#pragma once
#include <cstdint>

namespace movie_table {

constexpr int32_t kMovieCount = 55;
constexpr int32_t kCompanyLogo = 0;
constexpr int32_t kFirstDuelMovie = 51;
constexpr int32_t kLastDuelMovie = 54;

inline constexpr const char* kMovieFiles[kMovieCount] = {
    "Movie/LOGO_company.mp4",
    "Movie/LOGO_series.mp4",
    "Ux/Movie/op.mp4",
    "Ux/Movie/ed.mp4",
    "Movie/MVS_01_00.mp4",
    "Movie/MVS_01_01.mp4",
    "Movie/MVS_01_02.mp4",
    "Movie/MVS_01_03.mp4",
    "Movie/MVS_01_04.mp4",
    "Movie/MVS_01_05.mp4",
    "Movie/MVS_01_06.mp4",
    "Movie/MVS_01_07.mp4",
    "Movie/MVS_01_08.mp4",
    "Movie/MVS_01_09.mp4",
    "Ux/Movie/MVS_01_10.mp4",
    "Ux/Movie/MVS_01_11.mp4",
    "Ux/Movie/MVS_01_12.mp4",
    "Ux/Movie/MVS_01_13.mp4",
    "Ux/Movie/MVS_01_14.mp4",
    "Movie/MVS_00_00.mp4",
    "Movie/MVS_00_01.mp4",
    "Movie/MVS_00_02.mp4",
    "Movie/MVS_00_03.mp4",
    "Movie/MVS_00_04.mp4",
    "Movie/MVS_00_05.mp4",
    "Movie/MVS_00_06.mp4",
    "Movie/MVS_00_07.mp4",
    "Movie/MVS_00_08.mp4",
    "Movie/MVS_00_09.mp4",
    "Ux/Movie/MVS_00_10.mp4",
    "Ux/Movie/MVS_00_11.mp4",
    "Ux/Movie/MVS_00_12.mp4",
    "Ux/Movie/MVS_00_13.mp4",
    "Ux/Movie/MVS_00_14.mp4",
    "Movie/MVS_00_00_short.mp4",
    "Movie/MVS_00_01_short.mp4",
    "Movie/MVS_00_02_short.mp4",
    "Movie/MVS_00_03_short.mp4",
    "Movie/MVS_00_04_short.mp4",
    "Movie/MVS_00_05_short.mp4",
    "Movie/MVS_00_06_short.mp4",
    "Movie/MVS_00_07_short.mp4",
    "Movie/MVS_00_08_short.mp4",
    "Movie/MVS_00_09_short.mp4",
    "Ux/Movie/MVS_00_10_short.mp4",
    "Ux/Movie/MVS_00_11_short.mp4",
    "Ux/Movie/MVS_00_12_short.mp4",
    "Ux/Movie/MVS_00_13_short.mp4",
    "Ux/Movie/MVS_00_14_short.mp4",
    "Movie/MVJ_00.mp4",
    "Movie/MVJ_01.mp4",
    "Movie/MVI_MM.mp4",
    "Movie/MVI_MF.mp4",
    "Movie/MVI_FM.mp4",
    "Movie/MVI_FF.mp4",
};

}  // namespace movie_table
