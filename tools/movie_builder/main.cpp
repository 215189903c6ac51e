// quor_movie_builder DIR: writes the sample content's movies under DIR.
#include <cstdio>
#include <string>

#include "sample_movies.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quor_movie_builder DIR\n");
        return 2;
    }
    std::string error;
    if (!movie_builder::bWriteSampleMovies(argv[1], error)) {
        std::fprintf(stderr, "quor_movie_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
