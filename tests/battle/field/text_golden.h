// The battle field's text goldens (under QUOR_GOLDEN_DIR): a dump compared with its golden, or written
// as the golden with QUOR_UPDATE_GOLDEN=1.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace text_golden {

// Compares text with the golden called name (QUOR_UPDATE_GOLDEN=1 writes it instead).
inline ::testing::AssertionResult MatchesTextGolden(const std::string& name, const std::string& text)
{
    const std::string path = std::string(QUOR_GOLDEN_DIR) + "/" + name;
    const char* update = std::getenv("QUOR_UPDATE_GOLDEN");
    if (update != nullptr && std::string_view(update) == "1") {
        std::ofstream(path, std::ios::binary) << text;
        return ::testing::AssertionSuccess();
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    if (!in || golden.str() != text) {
        return ::testing::AssertionFailure() << "the dump differs from " << path << " (QUOR_UPDATE_GOLDEN=1 writes it):\n"
                                             << text;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace text_golden
