// Half-width katakana and full-width kana: widening a half-width kana to full-width katakana or
// hiragana, narrowing full-width katakana to the half-width font's codes (voiced pairs included), and
// the character-class tests the interpreter, the line breaker and the text drawer use.
#pragma once

#include <cstdint>

#include "core/lowlib/sjis_string.h"

// The full-width code of the half-width katakana kana (0xA6-0xDD), lead byte high: katakana when
// katakana is non-zero, else hiragana. mark 0xDE (voiced) raises the katakana by one (U gives VU,
// 0x8394), 0xDF (semi-voiced) by two; any other mark changes nothing. The long-vowel mark stays
// 0x815B in both forms. A byte outside the range gives 0.
uint16_t Han2zen(uint8_t kana, uint8_t mark, int32_t katakana);

// The low byte of c is a Shift-JIS lead byte.
bool bIsKanji(uint32_t c);

namespace string_util {

// The low byte of c is a Shift-JIS lead byte.
bool IsZenkaku(uint32_t c);
// code is a full-width katakana (0x8340-0x838D, 0x838F, 0x8392-0x8394) or the long-vowel mark.
bool IsZenkakuKatakana(uint16_t code);
// The half-width form of a full-width katakana code: the kana byte (small kana included), the
// half-width font's one-byte code 0xE0-0xF9 for a voiced or semi-voiced katakana, 0x20 for the codes
// without a half-width kana (0x837F, small WA, WI, WE); 0xB0 for the long-vowel mark and any other
// code from 0x815B up; codes below 0x815B unchanged.
uint16_t ZenkakuKatakana2Hankaku(uint16_t code);
// c is a half-width kana that takes the voiced mark: U, KA-TO, HA-HO.
bool IsEnableDakuten(uint16_t c);
// c is a half-width kana that takes the semi-voiced mark: HA-HO.
bool IsEnableHandakuten(uint16_t c);
// p[0] is a half-width kana that takes the mark in p[1] (voiced for U, KA-TO and HA-HO, semi-voiced
// for HA-HO).
bool IsTranslateHankakuCode(const char* p);
// Reads the half-width kana at p and moves p past it; when a mark it takes follows, also past the
// mark, answering the half-width font's code of the pair (0xE0-0xF9); otherwise the kana byte. At
// the terminator: 0, p stays.
uint16_t TranslateHankakuCode(const char*& p);
// The full-width code of a printable single-byte character 0x20-0x7E (the blank, digits, Latin
// letters and signs), lead byte high; 0 for any other byte.
uint16_t wWideAscii(uint8_t c);

}  // namespace string_util
