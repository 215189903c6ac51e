// Readings of made names: the keyboard's hiragana turned into the stored half-width katakana (voiced
// kana as the kana and its mark), the stored reading widened again for the keyboard, and texts put
// into fixed name fields without splitting a two-byte character.
#pragma once

#include <cstdint>

namespace person_reading {

// Full-width hiragana (small a to n) as full-width katakana; everything else unchanged. The result
// lies in the global ring of strings; a null text gives the empty text.
const char* Hiragana2Katakana(const char* text);
// Full-width katakana (and the long-vowel mark) as half-width katakana: a voiced or semi-voiced kana
// becomes its kana byte and the mark 0xDE or 0xDF; every other byte is copied. Ring result.
const char* Zenkaku2Hankaku(const char* text);
// Half-width katakana as full-width katakana, a kana and its following mark together; two-byte
// characters are copied; any other single byte ends the text. Ring result.
const char* Hankaku2Zenkaku(const char* text);
// A name typed on a keyboard of half-width letters in its full-width form: each printable single-byte
// character (0x20-0x7E) becomes its full-width character; every other character is copied. Ring result.
const char* WidenLatin(const char* text);
// The stored form of a reading typed on the keyboard: Zenkaku2Hankaku(Hiragana2Katakana(typed)).
const char* StoredReading(const char* typed);

// Puts text into a field of width bytes (at most width - 1 bytes and a terminator, the rest zeroed),
// cut before a two-byte character that would not fit whole.
void PutField(uint8_t* field, uint32_t width, const char* text);

}  // namespace person_reading
