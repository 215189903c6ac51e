// The program's texts in its sources are the bytes it draws: the fonts and the message layer read
// Shift-JIS, so a narrow string literal of src/ holds ASCII and escapes only (a Japanese word written
// as its Shift-JIS bytes in hex escapes), never the source file's own UTF-8, which would show as
// other characters. Comments may hold any text. Checked on the real tree, and on made-up lines to show
// that a literal is found and that comments and escapes are let be.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The narrow string literals of a line (not in a // comment) that hold a byte above 0x7F; a block
// comment's lines are not told apart (none of the tree's holds a quote).
std::vector<std::string> RawLiterals(const std::string& line)
{
    std::vector<std::string> found;
    bool inside = false;
    bool raw = false;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!inside) {
            if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
                break;
            }
            if (c == '\'' && i + 2 < line.size()) {
                // A character literal, its escape skipped.
                i += line[i + 1] == '\\' ? 3 : 2;
                continue;
            }
            if (c == '"') {
                inside = true;
                raw = false;
                start = i;
            }
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            raw = true;
        }
        if (c == '"') {
            inside = false;
            if (raw) {
                found.push_back(line.substr(start, i + 1 - start));
            }
        }
    }
    return found;
}

TEST(SourceText, FindsALiteralWrittenInTheFilesOwnCharacters)
{
    EXPECT_EQ(RawLiterals("panel->set_left(\"\xe5\x90\x88\xe8\xa8\x88\");"),
              std::vector<std::string>{"\"\xe5\x90\x88\xe8\xa8\x88\""});
    EXPECT_EQ(RawLiterals("f(\"a\\\"b\", \"%d\xe5\xb9\xb4\");"), std::vector<std::string>{"\"%d\xe5\xb9\xb4\""});
    // Escapes, comments after the code and character literals are let be.
    EXPECT_TRUE(RawLiterals("set_left(\"\\x8d\\x87\\x8c\\x76\");  // \"\xe5\x90\x88\xe8\xa8\x88\"").empty());
    EXPECT_TRUE(RawLiterals("// \"\xe5\x90\x88\xe8\xa8\x88\"").empty());
    EXPECT_TRUE(RawLiterals("if (c == '\"' || c == '\\\\') { s = \"\\x81\\x40\"; }").empty());
}

TEST(SourceText, NoStringLiteralOfTheProgramHoldsBytesOutsideAscii)
{
    const fs::path src = fs::path(QUOR_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src));
    std::vector<std::string> faults;
    size_t files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line;
        for (int32_t number = 1; std::getline(in, line); ++number) {
            for (const std::string& literal : RawLiterals(line)) {
                faults.push_back(fs::relative(entry.path(), src).string() + ":" + std::to_string(number) + ": " + literal);
            }
        }
    }
    EXPECT_GT(files, 500u);
    std::string shown;
    for (const std::string& f : faults) {
        shown += f + "\n";
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " literals to write as Shift-JIS escapes:\n" << shown;
}

}  // namespace
