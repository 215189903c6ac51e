// Replays every file below the given folders (or the given files) through one fuzz target's entry,
// so the seed inputs run as an ordinary test in every build: replay_<exe> <target> <folder or file>...
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/replay_targets.h"

namespace {

// Returns 1 when the file cannot be opened and 0 otherwise, so main can add the results up as its
// failure count. What the entry returns is not looked at.
int ReplayFile(const SReplayTarget& target, const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
    }
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration. An empty file is replayed too, with a size of 0.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    target.pEntry(bytes.data(), bytes.size());
    return 0;
}

const SReplayTarget* pFindTarget(const char* name)
{
    for (size_t i = 0; i < g_nReplayTargets; ++i) {
        if (std::strcmp(g_aReplayTargets[i].pszName, name) == 0) {
            return &g_aReplayTargets[i];
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    // A missing name and an unknown one both end in null, and so in the usage text with exit code
    // 2.
    const SReplayTarget* target = argc > 1 ? pFindTarget(argv[1]) : nullptr;
    if (target == nullptr) {
        std::fprintf(stderr, "usage: %s <target> <folder or file>...; the targets:", argv[0]);
        for (size_t i = 0; i < g_nReplayTargets; ++i) {
            std::fprintf(stderr, " %s", g_aReplayTargets[i].pszName);
        }
        std::fprintf(stderr, "\n");
        return 2;
    }
    int failures = 0;
    int replayed = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path root(argv[i]);
        // A path that does not exist is no directory, so it goes to ReplayFile, which reports it
        // and counts a failure.
        if (std::filesystem::is_directory(root)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
                if (entry.is_regular_file()) {
                    failures += ReplayFile(*target, entry.path());
                    ++replayed;
                }
            }
        } else {
            failures += ReplayFile(*target, root);
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    // A run that found no files, such as one over an empty folder, fails as well.
    return (failures != 0 || replayed == 0) ? 1 : 0;
}
