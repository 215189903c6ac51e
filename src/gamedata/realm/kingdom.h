// Kingdoms (state names): the raw record, its handle and the table of 43, records kept as raw bytes.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SKingdomSaveData : TRawRecord<96> {
    static constexpr SRawField kNumber = raw_field_detail::MakeField(0, 2, 15, 4, true);
    static constexpr SRawBytes kName = RawBytes(2, 5);          // Shift-JIS, NUL-terminated
    static constexpr SRawBytes kRuby = RawBytes(7, 10);         // the name's reading
    static constexpr SRawBytes kExplanation = RawBytes(17, 59);
    static constexpr SRawField kBloodRelation = RawSignedBits(76, 15, 4);
};
static_assert(sizeof(SKingdomSaveData) == 96);

// The record's readers use its fields directly; the handle has no operations of its own.
class CKingdom : public TRawHandle<SKingdomSaveData, OBJECT_KIND_KINGDOM> {};

inline constexpr SRawTableForm kKingdomTableForm{.eKind = DATA_KIND_KINGDOM, .bCapLink = true};

class CKingdomElement : public TRawTable<CKingdom, 43, kKingdomTableForm> {
public:
    CKingdom* pcGetKingdom(EKingdom n) { return pcGet(static_cast<uint32_t>(n)); }
    const CKingdom* pcGetKingdom(EKingdom n) const { return pcGet(static_cast<uint32_t>(n)); }
};
