// The message compiler's command line: "compile SOURCE FOLDER" writes VQXMSG00.vqx to VQXMSG06.vqx
// into FOLDER; "decompile FOLDER" prints the source of the files in FOLDER.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "message_compiler/msg_compiler.h"

namespace {

std::string strFileName(const std::string& folder, uint32_t k)
{
    char name[32];
    std::snprintf(name, sizeof(name), "/VQXMSG%02u.vqx", k);
    return folder + name;
}

int Usage()
{
    std::fprintf(stderr, "usage: quor_message_compiler compile SOURCE FOLDER | decompile FOLDER\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "compile") == 0) {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot read\n", argv[2]);
            return 1;
        }
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const msgc::SCompileResult result = msgc::Compile(source);
        if (!result.bOk) {
            std::fprintf(stderr, "%s: %s\n", argv[2], result.strError.c_str());
            return 1;
        }
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            std::ofstream out(strFileName(argv[3], k), std::ios::binary);
            out.write(reinterpret_cast<const char*>(result.aSection[k].data()),
                      static_cast<std::streamsize>(result.aSection[k].size()));
            if (!out) {
                std::fprintf(stderr, "%s: cannot write\n", strFileName(argv[3], k).c_str());
                return 1;
            }
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "decompile") == 0) {
        msgc::SectionImages images;
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            std::ifstream in(strFileName(argv[2], k), std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "%s: cannot read\n", strFileName(argv[2], k).c_str());
                return 1;
            }
            images[k].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::string source;
        std::string error;
        if (!msgc::bDecompile(images, source, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::fwrite(source.data(), 1, source.size(), stdout);
        return 0;
    }
    return Usage();
}
