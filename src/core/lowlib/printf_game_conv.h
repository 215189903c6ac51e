// The formatter's Japanese display conversions: full-width digits, money, units of 10,000, kanji numerals.
#pragma once

#include <cstdint>

#include "core/lowlib/printf_core.h"

// One full-width (two-byte Shift-JIS) character, lead byte first; 2.
int32_t nPrintWChar(PrintfOutFunc out, uint16_t code);

// Full-width decimal ("%w").
// The full-width decimal digits of value.
int32_t nPrintWNum(PrintfOutFunc out, uint32_t value);
// The full-width sign chosen by the flags: － when negative, ０ for "#", two half-width blanks for
// " ", ＋ for "+".
int32_t nPrintWSgn(PrintfOutFunc out, int32_t flags);
// count characters of fill: two half-width blanks each, or ０ when zero is set.
int32_t nPrintWWidth(PrintfOutFunc out, int32_t count, bool zero);
// A full-width decimal conversion; width and precision count two-byte characters.
int32_t nPrintWDec(PrintfOutFunc out, uint32_t value, int32_t flags, int32_t width, int32_t precision);

// Money ("%m", "%M"): value in units of 100 mon, ten units making one kan; written as kan (貫) and
// mon (文). A negative value writes a blank and a hyphen (half-width) or － (full-width) first.
// Bytes of the number part of a magnitude, without the sign.
int32_t nCalcMoneyLength(uint32_t value, bool wide);
int32_t nPrintMoneySub(PrintfOutFunc out, int32_t value, int32_t width, bool wide);
int32_t nPrintMoney(PrintfOutFunc out, int32_t value, int32_t width);
int32_t nPrintMoneyW(PrintfOutFunc out, int32_t value, int32_t width);

// Numbers with the ten-thousands unit 万 ("%t", "%T"); sign and fill as for money.
int32_t nCalcManLength(uint32_t value, bool wide);
int32_t nPrintManSub(PrintfOutFunc out, int32_t value, int32_t width, bool wide);
int32_t nPrintMan(PrintfOutFunc out, int32_t value, int32_t width);
int32_t nPrintManW(PrintfOutFunc out, int32_t value, int32_t width);

// Kanji numerals ("%k"): 億, 万 and units groups; 0 writes only the fill.
int32_t nCalcKanjiNumberLength(uint32_t value);
int32_t nPrintKanjiNumber(PrintfOutFunc out, int32_t value, int32_t width);
