// Game-wide helpers that live with the top-level game object: a byte-block comparison, the conversion
// of full-width katakana text to half-width, the test whether an officer face may be chosen, and the
// start-up hook for the made data. (The zero-player flag is in shell/zero_nin_mode.h.)
#pragma once

#include <cstdint>

// 0 when the first n bytes of a and b are equal (always for n of 0 or less); otherwise 1 when the first
// differing byte of a is the greater, as unsigned bytes, and -1 when it is the smaller.
int32_t CmpMem(const void* a, const void* b, int32_t n);

// Whether c is a half-width katakana byte of Shift-JIS (0xA6..0xDF, the half-width punctuation
// 0xA1..0xA5 excluded).
bool IsEnableHankakuKatakana(unsigned char c);

// Converts the Shift-JIS text src to half-width katakana in dst's size bytes: half-width katakana is
// copied, full-width katakana becomes its half-width byte (followed by the voiced or semi-voiced sign
// where it has one), and any other two-byte character leaves two zero bytes. dst is cleared first and
// always ends in 0 inside size; a result that would not leave room for it ends the conversion, as
// does a lead byte followed by src's terminator. Nothing is read past src's terminator, nothing
// written past size. Always true.
bool Zen2han(char* dst, const char* src, int32_t size);

// Whether the player may choose face: a card-reward face only once its unlock flag is set; every
// other face always.
bool IsFaceUnlocked(uint32_t face);

// Re-creates the made data after the system data is loaded: nothing to do.
void ReCreateMakeData();
