// Bonds: the raw record, its handle and the table of 50, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SKizunaSaveData : TRawRecord<92> {};
static_assert(sizeof(SKizunaSaveData) == 92);

class CKizuna : public TRawHandle<SKizunaSaveData, OBJECT_KIND_KIZUNA> {};

inline constexpr SRawTableForm kKizunaTableForm{.eKind = DATA_KIND_KIZUNA, .eImage = ERawImage::NONE};

class CKizunaElement : public TRawTable<CKizuna, 50, kKizunaTableForm> {
public:
    CKizuna* pcGetKizuna(EKizuna n) { return pcGet(static_cast<uint32_t>(n)); }
    const CKizuna* pcGetKizuna(EKizuna n) const { return pcGet(static_cast<uint32_t>(n)); }
};
