// quor_content_builder [--large] <out dir> [<boss dir>]: writes the full realm's content tree (with
// --large the large realm's, which the benchmarks play on) with the game's sound banks and voice files
// under the first folder and, when a second is given, the content-delivery source folder's sample data
// under it.
#include <cstdio>
#include <cstring>
#include <string>

#include "content_builder/full_realm.h"
#include "content_builder/game_sound_content.h"
#include "content_builder/large_realm.h"
#include "content_builder/sample_startup.h"

int main(int argc, char** argv)
{
    const bool large = argc > 1 && std::strcmp(argv[1], "--large") == 0;
    const int first = large ? 2 : 1;
    if (argc - first != 1 && argc - first != 2) {
        std::fprintf(stderr, "usage: quor_content_builder [--large] <out dir> [<boss dir>]\n");
        return 2;
    }
    std::string error;
    auto content = large ? content_builder::BuildLargeRealmContent() : content_builder::BuildFullRealmContent();
    for (content_builder::SGameSoundFile& file : content_builder::BuildGameSoundFiles()) {
        content.push_back({file.name, std::move(file.bytes)});
    }
    if (!content_builder::bWriteContentFiles(argv[first], content, error) ||
        (argc - first == 2 &&
         !content_builder::bWriteContentFiles(argv[first + 1], content_builder::BuildSampleBossFiles(), error))) {
        std::fprintf(stderr, "quor_content_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
