// The game-wide helpers: the half-width katakana conversion on its three tables, on mixed and crafted
// text and in destinations of every size; the half-width katakana test; the face-choice test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "shell/game_helpers.h"
#include "shell/game_system.h"

namespace game_helpers_test {

using Bytes = std::vector<uint8_t>;

// Converts src (its bytes exactly, then one terminating zero, in a block of exactly that size) into
// size bytes, and checks that the bytes after them are untouched. Returns the size bytes.
Bytes Convert(const std::string& src, int32_t size)
{
    constexpr uint8_t kGuard = 0xEE;
    constexpr size_t kGuardBytes = 8;
    std::vector<char> in(src.begin(), src.end());
    in.push_back('\0');
    const size_t bytes = size > 0 ? static_cast<size_t>(size) : 0;
    Bytes out(bytes + kGuardBytes, kGuard);
    EXPECT_TRUE(Zen2han(reinterpret_cast<char*>(out.data()), in.data(), size));
    for (size_t i = bytes; i < out.size(); ++i) {
        EXPECT_EQ(out[i], kGuard) << "written past size at " << i;
    }
    out.resize(bytes);
    return out;
}

// Shift-JIS full-width katakana used below.
const std::string kA = "\x83\x41";      // a
const std::string kI = "\x83\x43";      // i
const std::string kKa = "\x83\x4A";     // ka
const std::string kGa = "\x83\x4B";     // ga
const std::string kVu = "\x83\x94";     // vu
const std::string kPo = "\x83\x7C";     // po
const std::string kLong = "\x81\x5B";   // the long-vowel sign
const std::string kWo = "\x83\x92";     // wo
const std::string kN = "\x83\x93";      // n
const std::string kSmallTsu = "\x83\x62";
const std::string kSmallWa = "\x83\x8E";  // no half-width form
const std::string kKanji = "\x8A\xBF";

Bytes Padded(Bytes bytes, size_t size)
{
    bytes.resize(size, 0);
    return bytes;
}

TEST(GameHelpersTest, Zen2hanConvertsEachTable)
{
    const struct {
        const char* pszWhat;
        std::string src;
        Bytes expected;
    } cases[] = {
        {"plain", kA + kI + kKa + kN, {0xB1, 0xB2, 0xB6, 0xDD}},
        {"first and odd plain", kWo + kSmallTsu + kLong, {0xA6, 0xAF, 0xB0}},
        {"voiced", kGa, {0xB6, 0xDE}},
        {"vu", kVu, {0xB3, 0xDE}},
        {"semi-voiced", kPo, {0xCE, 0xDF}},
        {"half-width kept", "\xB1\xDE\xDF" + kKa, {0xB1, 0xDE, 0xDF, 0xB6}},
        {"no half-width form", kA + kSmallWa + kI, {0xB1, 0x00, 0x00, 0xB2}},
        {"kanji leaves two zeros", kA + kKanji + kI, {0xB1, 0x00, 0x00, 0xB2}},
        {"ascii pairs leave zeros", "AB" + kA, {0x00, 0x00, 0xB1}},
        {"half-width punctuation is a lead byte", "\xA5\x40" + kA, {0x00, 0x00, 0xB1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(Convert(c.src, 16), Padded(c.expected, 16));
    }
}

// A lead byte right before the terminator ends the text there (the block is exactly the text's size,
// so a read past the terminator would be caught).
TEST(GameHelpersTest, Zen2hanStopsAtALoneLeadByte)
{
    const struct {
        const char* pszWhat;
        std::string src;
        Bytes expected;
    } cases[] = {
        {"lead byte alone", "\x83", {}},
        {"after katakana", kA + "\x83", {0xB1}},
        {"ascii letter last", kA + "Z", {0xB1}},
        {"after a half-width byte", "\xB1\x81", {0xB1}},
        {"after an unknown pair", kKanji + "\x8A", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(Convert(c.src, 8), Padded(c.expected, 8));
    }
}

// The destination always ends in a zero inside size; a result that does not fit with it ends the
// conversion.
TEST(GameHelpersTest, Zen2hanKeepsToTheDestination)
{
    std::string elevenThenVoiced;
    for (int i = 0; i < 11; ++i) {
        elevenThenVoiced += kKa;
    }
    elevenThenVoiced += kGa;
    Bytes eleven(11, 0xB6);
    EXPECT_EQ(Convert(elevenThenVoiced, 13), Padded(eleven, 13));
    EXPECT_EQ(Convert(elevenThenVoiced, 14), Padded(Bytes{0xB6, 0xB6, 0xB6, 0xB6, 0xB6, 0xB6, 0xB6, 0xB6, 0xB6,
                                                          0xB6, 0xB6, 0xB6, 0xDE},
                                                    14));

    const struct {
        const char* pszWhat;
        std::string src;
        int32_t nSize;
        Bytes expected;
    } cases[] = {
        {"full", kA + kI + kKa, 3, {0xB1, 0xB2, 0x00}},
        {"one byte", kA, 1, {0x00}},
        {"voiced does not fit", kA + kGa, 3, {0xB1, 0x00, 0x00}},
        {"voiced just fits", kA + kGa, 4, {0xB1, 0xB6, 0xDE, 0x00}},
        {"half-width bytes fill it", "\xB1\xB2\xB3\xB4", 3, {0xB1, 0xB2, 0x00}},
        {"unknown pair at the end", kA + kKanji + kI, 3, {0xB1, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(Convert(c.src, c.nSize), c.expected);
    }

    // Nothing to write into, and no text: the call still answers true.
    EXPECT_EQ(Convert(kA, 0), Bytes{});
    EXPECT_EQ(Convert(kA, -3), Bytes{});
    Bytes out(4, 0xEE);
    EXPECT_TRUE(Zen2han(reinterpret_cast<char*>(out.data()), nullptr, 4));
    EXPECT_EQ(out, Bytes(4, 0));
    EXPECT_TRUE(Zen2han(nullptr, "\x83\x41", 4));
}

TEST(GameHelpersTest, HalfWidthKatakanaBytes)
{
    for (uint32_t c = 0; c < 256; ++c) {
        EXPECT_EQ(IsEnableHankakuKatakana(static_cast<unsigned char>(c)), c >= 0xA6 && c <= 0xDF) << c;
    }
}

// A card-reward face needs its unlock flag; every other face may be chosen.
TEST(GameHelpersTest, FaceChoiceFollowsTheUnlockFlags)
{
    CGame* game = pGetGame();
    const CGameSystemData saved = *game->pGetSystemData();
    game->pGetSystemData()->Reset();
    EXPECT_FALSE(IsFaceUnlocked(1101));
    EXPECT_FALSE(IsFaceUnlocked(500));
    EXPECT_TRUE(IsFaceUnlocked(1105));
    EXPECT_TRUE(IsFaceUnlocked(0));
    game->SetFlagUnlockFace(1101, 1);
    EXPECT_TRUE(IsFaceUnlocked(1101));
    EXPECT_FALSE(IsFaceUnlocked(1102));
    *game->pGetSystemData() = saved;
}

}  // namespace game_helpers_test
