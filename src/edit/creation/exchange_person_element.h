// The older edition's officer record and its conversion into the current officer record.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"

struct SPersonSaveData;

// The older edition's officer record: 260 bytes laid out as the current record up to +243, except
// that the troop arm and the tactic share the word at +68; bytes +244..+259 are not read.
struct SOriginalPersonSaveData : TRawRecord<260> {
    static constexpr SRawField kHeika = RawSignedBits(68, 31, 27);
    static constexpr SRawField kTactics = RawSignedBits(68, 26, 18);
};
static_assert(sizeof(SOriginalPersonSaveData) == 260);

class CExchangePersonElement {
public:
    // Converts src into dst: the five texts copied within their widths, every field the two records
    // share copied one by one, the troop arm and tactic moved to their current places, the edition
    // defaults, then the five suitable secret plans. dst's own number and every bit no step writes
    // keep their values. Returns the number of plans chosen.
    static int32_t ConvertOriginal(SPersonSaveData& dst, const SOriginalPersonSaveData& src);
};
