// Petitions (requests officers may bring to their ruler): the raw petition record, its handle and
// the catalogue of 100; read from the scenario, neither saved nor part of the save image.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SPetitionSaveData : TRawRecord<64> {
    static constexpr SRawField kGroup = RawSignedBits(24, 7, 4);         // -1 keeps it out of the list
    static constexpr SRawField kThreshold1 = RawSignedBits(28, 16, 0);   // against the district's word 1
    static constexpr SRawField kThreshold2 = RawSignedBits(32, 31, 15);  // against the district's word 2
    static constexpr SRawField kNeedSkill = RawSignedBits(36, 10, 2);
    static constexpr SRawField kAbilityKind = RawSignedBits(40, 10, 7);  // 0 leadership .. 3 politics
    static constexpr SRawField kAbilityThreshold = RawI32(44);
};
static_assert(sizeof(SPetitionSaveData) == 64);

class CPetition : public TRawHandle<SPetitionSaveData, OBJECT_KIND_PETITION> {};

inline constexpr SRawTableForm kPetitionTableForm{.eKind = DATA_KIND_PETITION,
                                                  .eImage = ERawImage::NONE,
                                                  .bSaveFile = false, .bCapLink = true};

class CPetitionElement : public TRawTable<CPetition, 100, kPetitionTableForm> {
public:
    CPetition* pcGetPetition(EPetition n) { return pcGet(static_cast<uint32_t>(n)); }
    const CPetition* pcGetPetition(EPetition n) const { return pcGet(static_cast<uint32_t>(n)); }
};
