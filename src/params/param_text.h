// Texts the catalogue's kinds share: flags as circles and marks, the troop-arm name, texts formatted or
// copied into a buffer of the ring and texts joined into one.
#pragma once

#include <cstdint>
#include <string_view>

#include "gamedata/data_index.h"

namespace param_text {

// "○" for a set flag (any value other than 0), the catalogue's empty text for a clear one.
const char* strCircle(int32_t value);
// "○" for a set flag, "×" for a clear one.
const char* strExist(int32_t value);
// The troop arm's name; the two glyphs of the game font's user-defined area F0B1 F0B2 for a troop arm
// whose code is 9; the empty text when the troop arm has no record.
const char* strHeikaName(EHeika heika);
// An army's standing (battle role code): "主軍" for 0 and 1, "援軍" for 2 and 3, the empty text for any
// other code (no army among them).
const char* strTachiba(int32_t code);
// A text formatted with one text argument into a fresh buffer of the ring (at most 256 bytes with its
// end).
const char* strFormatted(const char* format, const char* text);
// A text that need not end in a zero byte copied into a fresh buffer of the ring (cut to 255 bytes);
// the catalogue's empty text when it is empty.
const char* strCopied(std::string_view text);
// A constant word (of a word table) as a cell shows it: the catalogue's empty text when it is empty.
const char* strWord(const char* word);
// A fresh buffer of the ring, empty, to be filled by AppendJoined.
char* pszJoinBuffer();
// Appends text to the buffer of the ring, behind two half-width spaces unless the buffer is still
// empty; never past the buffer's 256 bytes, always terminated.
void AppendJoined(char* buffer, const char* text);
// Appends text and one half-width space to the buffer of the ring when both fit whole with the end
// byte (never part of a name, nor half of a Shift-JIS character); nothing otherwise.
void AppendWholeWithSpace(char* buffer, const char* text);
// Drops the buffer's last byte (the space after the last name); the catalogue's empty text when the
// buffer is empty.
const char* strDropLastSpace(char* buffer);

}  // namespace param_text
