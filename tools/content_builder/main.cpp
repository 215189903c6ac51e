// quor_content_builder <out dir> [<boss dir>]: writes the full realm's content tree under the first
// folder and, when a second is given, the content-delivery source folder's sample data under it.
#include <cstdio>
#include <string>

#include "content_builder/full_realm.h"
#include "content_builder/sample_startup.h"

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: quor_content_builder <out dir> [<boss dir>]\n");
        return 2;
    }
    std::string error;
    if (!content_builder::bWriteContentFiles(argv[1], content_builder::BuildFullRealmContent(), error) ||
        (argc == 3 && !content_builder::bWriteContentFiles(argv[2], content_builder::BuildSampleBossFiles(), error))) {
        std::fprintf(stderr, "quor_content_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
