// Half-width katakana and full-width kana: the widening the message interpreter applies and the
// character tests the line breaker needs.
#pragma once

#include <cstdint>

// The full-width code of the half-width katakana kana (0xA6-0xDD), lead byte high: katakana when
// katakana is non-zero, else hiragana. mark 0xDE (voiced) raises the katakana by one (U gives VU,
// 0x8394), 0xDF (semi-voiced) by two; any other mark changes nothing. The long-vowel mark stays
// 0x815B in both forms. A byte outside the range gives 0.
uint16_t Han2zen(uint8_t kana, uint8_t mark, int32_t katakana);

namespace string_util {

// The low byte of c is a Shift-JIS lead byte.
bool IsZenkaku(uint32_t c);
// code is a full-width katakana (0x8340-0x838D, 0x838F, 0x8392-0x8394) or the long-vowel mark.
bool IsZenkakuKatakana(uint16_t code);
// p[0] is a half-width kana that takes the mark in p[1] (voiced for U, KA-TO and HA-HO, semi-voiced
// for HA-HO).
bool IsTranslateHankakuCode(const char* p);

}  // namespace string_util
