// Combos (pairs of officers who fight better together): the raw combo record, its handle and the
// table of 256 with its loaded count; read from the scenario, not part of the save image.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SComboSaveData : TRawRecord<24> {
    static constexpr SRawField kType = RawBits(0, 31, 24);
    static constexpr SRawField kPerson1 = RawSignedBits(0, 23, 12);
    static constexpr SRawField kPerson2 = RawSignedBits(0, 11, 0);
    static constexpr SRawField kKind = RawSignedBits(4, 30, 27);     // the battle's activation condition
    static constexpr SRawField kGroup = RawSignedBits(4, 26, 23);    // the battle's weight group 0..2
    static constexpr SRawField kTacticsA = RawBits(4, 22, 19);  // the two numbers the battle derives
    static constexpr SRawField kTacticsB = RawBits(4, 18, 15);  // the combination tactic from
    static constexpr SRawField kUnique = RawBits(4, 14, 14);    // unique to its pair
};
static_assert(sizeof(SComboSaveData) == 24);

class CCombo : public TRawHandle<SComboSaveData, OBJECT_KIND_COMBO> {};

// Only combos 0..103 can be looked up, and only those loaded.
inline constexpr SRawTableForm kComboTableForm{.eKind = DATA_KIND_COMBO,
                                               .eCount = ERecordCount::LOADED,
                                               .eImage = ERawImage::NONE,
                                               .uiAddressable = 104, .bCapLink = true};

class CComboElement : public TRawTable<CCombo, 256, kComboTableForm> {
public:
    // Null for n of 104 or more and for n at or past the loaded count.
    CCombo* pcGetCombo(ECombo n) { return pcGet(static_cast<uint32_t>(n)); }
    const CCombo* pcGetCombo(ECombo n) const { return pcGet(static_cast<uint32_t>(n)); }
};
