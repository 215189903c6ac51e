// Readings typed as hiragana and stored as half-width katakana, widened again for the keyboard, and
// names cut into their fields on a character boundary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "edit/creation/person_reading.h"

namespace {

TEST(PersonReadingTest, HiraganaIsStoredAsHalfWidthKatakanaWithMarksAsBytes)
{
    const struct {
        const char* pcTyped;
        const char* pcStored;
    } cases[] = {
        {"\x82\xa9", "\xb6"},                      // ka
        {"\x82\xaa", "\xb6\xde"},                  // ga: kana and voiced mark
        {"\x82\xcf", "\xca\xdf"},                  // pa: semi-voiced mark
        {"\x82\xce", "\xca\xde"},                  // ba
        {"\x82\xde\x82\xf1", "\xd1\xdd"},          // mu n: the second range (+0xA2)
        {"\x82\xa0\x81\x5b", "\xb1\xb0"},          // a and the long vowel
        {"\x82\xe1\x82\xc1", "\xac\xaf"},          // small ya, small tsu
        {"\x83\x4b\x83\x6f", "\xb6\xde\xca\xde"},  // katakana typed directly
        {"\x83\x94", "\xf9"},                      // vu: one byte the decide rule refuses
        {"ab", "ab"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(person_reading::StoredReading(c.pcTyped)), std::string(c.pcStored)) << c.pcTyped;
    }
    EXPECT_STREQ(person_reading::Hiragana2Katakana(nullptr), "");
}

TEST(PersonReadingTest, AStoredReadingWidensBackToTheSameStoredForm)
{
    const char* stored = "\xb6\xde\xca\xdf\xb1\xb0\xac";
    const char* wide = person_reading::Hankaku2Zenkaku(stored);
    EXPECT_EQ(std::string(wide), std::string("\x83\x4b\x83\x70\x83\x41\x81\x5b\x83\x83"));
    EXPECT_EQ(std::string(person_reading::StoredReading(wide)), std::string(stored));
    // A mark after a kana without a voiced form stays beside it; a stray single byte ends the text.
    EXPECT_EQ(std::string(person_reading::Hankaku2Zenkaku("\xb1\xde")), std::string("\x83\x41\x81\x4a"));
    EXPECT_EQ(std::string(person_reading::Hankaku2Zenkaku("\xb1" "a\xb2")), std::string("\x83\x41"));
    EXPECT_STREQ(person_reading::Hankaku2Zenkaku(nullptr), "");
}

TEST(PersonReadingTest, AFieldIsCutBeforeATwoByteCharacterThatWouldNotFit)
{
    uint8_t field[6];
    std::memset(field, 0x55, sizeof field);
    // Five-byte field: "a" and two kanji need five bytes and a terminator; the second is dropped whole.
    person_reading::PutField(field, 5, "a\x92\xa3\x8e\x9c");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(field)), std::string("a\x92\xa3"));
    EXPECT_EQ(field[3], 0);
    EXPECT_EQ(field[4], 0);
    EXPECT_EQ(field[5], 0x55);
    person_reading::PutField(field, 5, "\x92\xa3\x8e\x9c\x96\xbc");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(field)), std::string("\x92\xa3\x8e\x9c"));
    person_reading::PutField(field, 5, nullptr);
    EXPECT_EQ(field[0], 0);
}

}  // namespace
