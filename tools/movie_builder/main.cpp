// quor_movie_builder [--numbered] DIR: writes the sample content's movies under DIR, each drawn as what
// it shows; with --numbered each frame shows its number instead (the content the picture tests decode).
#include <cstdio>
#include <string>

#include "sample_movies.h"

int main(int argc, char** argv)
{
    const bool numbered = argc == 3 && std::string(argv[1]) == "--numbered";
    if (argc != 2 && !numbered) {
        std::fprintf(stderr, "usage: quor_movie_builder [--numbered] DIR\n");
        return 2;
    }
    std::string error;
    if (!movie_builder::bWriteSampleMovies(argv[argc - 1],
                                           numbered ? movie_builder::EMovieLook::NUMBERED : movie_builder::EMovieLook::PLAYER,
                                           error)) {
        std::fprintf(stderr, "quor_movie_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
