// quor_content_builder <out dir>: writes the sample content tree under the folder.
#include <cstdio>
#include <string>

#include "content_builder/sample_content.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quor_content_builder <out dir>\n");
        return 2;
    }
    std::string error;
    if (!content_builder::bWriteContentFiles(argv[1], content_builder::BuildSampleContent(), error)) {
        std::fprintf(stderr, "quor_content_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
