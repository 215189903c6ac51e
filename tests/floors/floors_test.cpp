// The two lowest floors stay closed: a file of the host layer (src/platform/) includes only the host
// layer, a file of the core services (src/core/) only the core and the host layer, and their
// libraries link nothing of a higher floor. Checked on the real tree, and on small made-up trees to
// show that a breach is found and named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The closed floors, lowest first, with the folders (under src/) each may reach.
struct SClosedFloor {
    const char* szFolder;
    std::vector<std::string> allowed;
};
const std::vector<SClosedFloor> kClosedFloors = {
    {"platform", {"platform"}},
    {"core", {"core", "platform"}},
};

// The floor of a path relative to src/ ("core/file/x.h" -> "core"), or "" for a file at the top.
std::string strFloorOf(const std::string& relative)
{
    const size_t slash = relative.find('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

const SClosedFloor* pClosedFloor(const std::string& floor)
{
    for (const SClosedFloor& f : kClosedFloors) {
        if (floor == f.szFolder) {
            return &f;
        }
    }
    return nullptr;
}

bool isAllowed(const SClosedFloor& floor, const std::string& target)
{
    return std::find(floor.allowed.begin(), floor.allowed.end(), target) != floor.allowed.end();
}

// Every quoted include of a closed floor's sources that names a folder its floor may not reach, as
// "file:line: include". An include without a folder names a file beside the includer; one that climbs
// out of src/ ("../") is never allowed.
std::vector<std::string> UpwardIncludes(const fs::path& src)
{
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    for (const SClosedFloor& floor : kClosedFloors) {
        const fs::path root = src / floor.szFolder;
        if (!fs::is_directory(root)) {
            continue;
        }
        std::vector<fs::path> files;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".inc")) {
                files.push_back(e.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file);
            std::string line;
            for (int32_t number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, kInclude)) {
                    continue;
                }
                const std::string target = m[1].str();
                const bool beside = target.find('/') == std::string::npos;
                const bool climbs = target.find("..") != std::string::npos;
                if (climbs || (!beside && !isAllowed(floor, strFloorOf(target)))) {
                    found.push_back(fs::relative(file, src).string() + ":" + std::to_string(number) + ": " + target);
                }
            }
        }
    }
    return found;
}

// The words of the CMake files below src/ with their comments dropped.
std::string strCMakeWords(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        out << line.substr(0, line.find('#')) << '\n';
    }
    return out.str();
}

// The libraries a closed floor's library links that belong to a higher floor, as "library -> target".
// The project's libraries are those a CMake file under src/ declares (quor_library or add_library);
// each belongs to the floor of its folder. Outside libraries (the host's) are not the project's.
std::vector<std::string> UpwardLinks(const fs::path& src)
{
    static const std::regex kDeclare(R"((?:quor_library|add_library)\(\s*([A-Za-z0-9_]+))");
    static const std::regex kCall(R"((quor_library|target_link_libraries)\(([^)]*)\))");
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(src)) {
        if (e.is_regular_file() && e.path().filename() == "CMakeLists.txt") {
            files.push_back(e.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::map<std::string, std::string> floorOfLibrary;
    for (const fs::path& file : files) {
        const std::string words = strCMakeWords(file);
        const std::string floor = strFloorOf(fs::relative(file, src).string());
        for (std::sregex_iterator it(words.begin(), words.end(), kDeclare), end; it != end; ++it) {
            floorOfLibrary[(*it)[1].str()] = floor;
        }
    }
    std::vector<std::string> found;
    for (const fs::path& file : files) {
        const SClosedFloor* floor = pClosedFloor(strFloorOf(fs::relative(file, src).string()));
        if (floor == nullptr) {
            continue;
        }
        const std::string words = strCMakeWords(file);
        for (std::sregex_iterator it(words.begin(), words.end(), kCall), end; it != end; ++it) {
            std::istringstream args((*it)[2].str());
            std::string library;
            args >> library;
            for (std::string target; args >> target;) {
                const auto known = floorOfLibrary.find(target);
                if (known != floorOfLibrary.end() && !isAllowed(*floor, known->second)) {
                    found.push_back(library + " -> " + target);
                }
            }
        }
    }
    return found;
}

std::string strList(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines) {
        text += "  " + l + "\n";
    }
    return text;
}

TEST(Floors, TheHostLayerAndTheCoreIncludeNothingAbove)
{
    const std::vector<std::string> found = UpwardIncludes(fs::path(QUOR_SOURCE_DIR) / "src");
    EXPECT_TRUE(found.empty()) << "includes reaching above their floor (move the code up, or give the "
                                  "lower floor a hook in core/lowlib/core_hooks.h):\n"
                               << strList(found);
}

TEST(Floors, TheHostLayerAndTheCoreLinkNothingAbove)
{
    const std::vector<std::string> found = UpwardLinks(fs::path(QUOR_SOURCE_DIR) / "src");
    EXPECT_TRUE(found.empty()) << "libraries linking above their floor:\n" << strList(found);
}

// A made-up tree: each file with its text, relative to src/.
void Write(const fs::path& src, const std::map<std::string, std::string>& files)
{
    for (const auto& [name, text] : files) {
        fs::create_directories((src / name).parent_path());
        std::ofstream(src / name) << text;
    }
}

TEST(Floors, EachUpwardIncludeOfAMadeUpTreeIsNamed)
{
    testsupport::CTempDir dir("quor_floors");
    const fs::path src = fs::path(dir.str()) / "src";
    Write(src, {
                   // Allowed: its own floor, a lower one, a file beside it, the standard library.
                   {"platform/fs/a.cpp", "#include \"platform/fs/a.h\"\n#include <vector>\n#include \"b.h\"\n"},
                   {"core/file/a.cpp", "#include \"core/fs/x.h\"\n#include \"platform/kernel/os_time.h\"\n"},
                   // Above the floor: named with file and line, whatever the spacing.
                   {"platform/swkbd/k.cpp", "// keyboard\n#include \"core/lowlib/raw_field.h\"\n"},
                   {"core/lowlib/wait.cpp", "#include \"core/lowlib/wait.h\"\n  #  include \"ui/framework/system_manager.h\"\n"},
                   {"core/resource/p.h", "#pragma once\n#include \"../shell/x.h\"\n#include \"gfx/t.h\"\n"},
                   // Floors above the core are not checked.
                   {"shell/s.cpp", "#include \"strategy/turn/x.h\"\n"},
               });
    const std::vector<std::string> expected = {
        "platform/swkbd/k.cpp:2: core/lowlib/raw_field.h",
        "core/lowlib/wait.cpp:2: ui/framework/system_manager.h",
        "core/resource/p.h:2: ../shell/x.h",
        "core/resource/p.h:3: gfx/t.h",
    };
    EXPECT_EQ(UpwardIncludes(src), expected);
}

TEST(Floors, EachUpwardLinkOfAMadeUpTreeIsNamed)
{
    testsupport::CTempDir dir("quor_floors");
    const fs::path src = fs::path(dir.str()) / "src";
    Write(src, {
                   {"platform/kernel/CMakeLists.txt", "quor_library(platform_kernel)\n"},
                   {"platform/sdl/CMakeLists.txt",
                    "# links core_lowlib in a comment only\nquor_library(platform_sdl DEPS platform_kernel "
                    "core_lowlib SDL2)\n"},
                   {"core/lowlib/CMakeLists.txt", "quor_library(core_lowlib DEPS platform_kernel)\n"},
                   {"core/file/CMakeLists.txt",
                    "quor_library(core_file DEPS core_lowlib\n  shell platform_kernel)\n"
                    "target_link_libraries(core_file PUBLIC ui_framework)\n"},
                   {"shell/CMakeLists.txt", "quor_library(shell DEPS core_file strategy)\n"},
                   {"ui/framework/CMakeLists.txt", "add_library(ui_framework STATIC a.cpp)\n"},
               });
    const std::vector<std::string> expected = {"core_file -> shell", "core_file -> ui_framework",
                                               "platform_sdl -> core_lowlib"};
    std::vector<std::string> found = UpwardLinks(src);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

}  // namespace
