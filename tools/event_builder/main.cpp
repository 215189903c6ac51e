// The event builder's command line: "compile SOURCE FOLDER" writes the event files of the source
// under FOLDER (the content folder: Ux/event/ is made in it); "dump FOLDER" prints the event files of
// the content folder FOLDER.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "evb_content.h"
#include "event_builder.h"

namespace {

// Picks one of two commands by its name and exact argument count, and turns the outcome into an
// exit code: 0 for success, 1 for a failed command, 2 for wrong usage. Messages go to stderr, so
// the dump on stdout can be redirected into a file.
int Usage() {
    std::fprintf(stderr, "usage: quor_event_builder compile SOURCE FOLDER | dump FOLDER\n");
    return 2;
}

int Compile(const char* sourcePath, const std::filesystem::path& folder) {
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", sourcePath);
        return 1;
    }
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const evb::SCompileResult result = evb::Compile(source);
    if (!result.bOk) {
        std::fprintf(stderr, "%s: %s\n", sourcePath, result.strError.c_str());
        return 1;
    }
    // Nothing is written until the whole source has compiled. If one file fails, those written
    // before it stay in the folder.
    for (const evb::SOutputFile& file : result.aFile) {
        const std::filesystem::path path = folder / file.strName;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        // The result of making the directory is not looked at: without the directory this stream
        // fails to open, and the check after the write reports it.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.aBytes.data()), static_cast<std::streamsize>(file.aBytes.size()));
        if (!out) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

int Dump(const char* folder) {
    // Has to live until bDump returns, as the readers work on the mapped volume; the destructor
    // unmounts on each way out.
    evb::CContentMount mount;
    std::error_code ec;
    if (!mount.bMount(std::filesystem::absolute(folder, ec).string())) {
        std::fprintf(stderr, "%s: cannot be mapped as the content\n", folder);
        return 1;
    }
    std::string out;
    std::string error;
    const bool ok = evb::bDump(out, error);
    // Printed before the result is checked, so a failed dump still shows how far it came.
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (!ok) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "compile") == 0) {
        return Compile(argv[2], argv[3]);
    }
    if (argc == 3 && std::strcmp(argv[1], "dump") == 0) {
        return Dump(argv[2]);
    }
    return Usage();
}
