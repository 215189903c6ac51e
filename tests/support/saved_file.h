// The bytes of a file the program saved somewhere under a save folder, found by its name: for the
// whole-program tests that check what a walk saved.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace saved_file {

// The first file called name under save (at any depth); empty when there is none or no folder.
inline std::string strRead(const std::filesystem::path& save, const char* name)
{
    std::error_code ignored;
    if (!std::filesystem::exists(save, ignored)) {
        return {};
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(save)) {
        if (entry.path().filename() == name) {
            std::ifstream file(entry.path(), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
    }
    return {};
}

}  // namespace saved_file
