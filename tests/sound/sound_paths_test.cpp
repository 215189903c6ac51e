// The music files' path helpers: a leading separator, a trailing one (a Shift-JIS character whose
// second byte is a backslash is not one), backslashes throughout and the completed data path.
#include "sound/sound_paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(SoundPaths, SeparatorsAndTheDataPath)
{
    EXPECT_TRUE(is_path_dep("/SND"));
    EXPECT_TRUE(is_path_dep("\\SND"));
    EXPECT_FALSE(is_path_dep("SND\\"));
    EXPECT_TRUE(is_last_slash("SND\\"));
    EXPECT_TRUE(is_last_path("SND/"));
    // "\x95\x5C" is one Shift-JIS character whose second byte is a backslash.
    EXPECT_FALSE(is_last_slash("SND\x95\x5C"));
    EXPECT_FALSE(is_last_slash(""));

    char path[260] = "SND/BGM";
    AddSlash(path);
    EXPECT_STREQ(path, "SND/BGM/");
    AddSlash(path);
    EXPECT_STREQ(path, "SND/BGM/");
    Slash2yen(path);
    EXPECT_STREQ(path, "SND\\BGM\\");

    std::strcpy(path, "/SND/BGM/Common/BGM01.dsp");
    GetDataPath(path);
    EXPECT_STREQ(path, "\\\\SND\\BGM\\Common\\BGM01.dsp");
    std::strcpy(path, "SND\\BGM\\Common\\BGM01.dsp");
    GetDataPath(path);
    EXPECT_STREQ(path, "SND\\BGM\\Common\\BGM01.dsp");
    // A path longer than the buffer is cut, never overrun.
    std::string longPath(300, 'a');
    char big[320];
    std::strcpy(big, longPath.c_str());
    GetDataPath(big);
    EXPECT_EQ(std::strlen(big), 255u);
}

}  // namespace
