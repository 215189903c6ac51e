// One side of a booked online match (172 bytes): the six deck positions' battle counts, the side's
// account, headquarters counts, secret plan and record card. The battle fills it in the match entry
// and the card-mode block keeps it in its history.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"

// One side of a booked match (172 bytes, the layout the battle fills in the match entry).
struct _SNetHistorySide2 : TRawRecord<172> {
    static constexpr uint32_t kCards = 6;
    static constexpr uint32_t kCardStride = 16;
    static constexpr SRawArray kCardDefeated = RawArray(RawI32(0), kCards, kCardStride);
    static constexpr SRawArray kCardKind = RawArray(RawI16(4), kCards, kCardStride);
    static constexpr SRawArray kCardTroopsStart = RawArray(RawU16(6), kCards, kCardStride);
    static constexpr SRawArray kCardDefeats = RawArray(RawU8(8), kCards, kCardStride);
    static constexpr SRawArray kCardDestructions = RawArray(RawU8(9), kCards, kCardStride);
    static constexpr SRawArray kCardTactics = RawArray(RawU8(10), kCards, kCardStride);
    static constexpr SRawArray kCardTroopsEnd = RawArray(RawI32(12), kCards, kCardStride);
    static constexpr SRawField kAccountId = RawU32(96);
    static constexpr uint32_t kAccount = 96;  // the account id's offset
    static constexpr SRawField kHqTroopsStart = RawU32(100);
    static constexpr SRawField kHqTroopsEnd = RawU32(104);
    static constexpr SRawField kHqDamage = RawI32(108);
    static constexpr SRawField kHisaku = RawI16(112);
    static constexpr SRawField kHqDefeats = RawU8(114);
    static constexpr SRawField kHqDestructions = RawU8(115);
    static constexpr SRawField kGainRate = RawU8(116);
    static constexpr uint32_t kRecordCardOffset = 128;
};
static_assert(sizeof(_SNetHistorySide2) == 172);

