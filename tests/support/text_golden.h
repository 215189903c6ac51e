// Text goldens: a test's transcript compared with a stored file line by line; QUOR_UPDATE_GOLDEN=1
// writes the file instead, as it rewrites the picture goldens.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace text_golden {

// Compares text with the expected text line by line; a difference names what (the golden's file or
// its part) and the first line that differs with both versions of it.
inline ::testing::AssertionResult MatchesText(const std::string& what, const std::string& golden, const std::string& text)
{
    if (golden == text) {
        return ::testing::AssertionSuccess();
    }
    std::istringstream a(text);
    std::istringstream g(golden);
    std::string lineA;
    std::string lineG;
    for (int32_t number = 1;; ++number) {
        const bool hasA = static_cast<bool>(std::getline(a, lineA));
        const bool hasG = static_cast<bool>(std::getline(g, lineG));
        if (!hasA && !hasG) {
            break;
        }
        if (hasA != hasG || lineA != lineG) {
            return ::testing::AssertionFailure()
                   << what << " differs at line " << number << ":\n  golden: " << (hasG ? lineG : "(end)")
                   << "\n  now:    " << (hasA ? lineA : "(end)") << "\nthe whole text now:\n"
                   << text;
        }
    }
    return ::testing::AssertionFailure() << what << " differs in its line ends";
}

// Compares text with the file at path (or writes it under QUOR_UPDATE_GOLDEN=1); a difference names
// the first line that differs with both versions of it.
inline ::testing::AssertionResult MatchesGolden(const std::string& path, const std::string& text)
{
    const char* update = std::getenv("QUOR_UPDATE_GOLDEN");
    if (update != nullptr && std::string_view(update) == "1") {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            return ::testing::AssertionFailure() << "the golden " << path << " cannot be written";
        }
        return ::testing::AssertionSuccess();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return ::testing::AssertionFailure() << "no golden " << path << " (QUOR_UPDATE_GOLDEN=1 writes it)";
    }
    std::stringstream stored;
    stored << in.rdbuf();
    return MatchesText(path, stored.str(), text);
}

}  // namespace text_golden
