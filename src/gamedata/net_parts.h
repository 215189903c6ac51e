// Online record-card customisation parts: the record, its handle and the table of 287 with its count
// word.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/net_table.h"

struct SNetPartsSaveData : TRawRecord<40> {
    static constexpr SRawField kNumber = RawI16(0);      // ENetParts, 0..286
    static constexpr SRawField kLayer = RawI8(15);       // 1 plate, 2 base, 3 decoration
    static constexpr SRawField kGroup = RawI8(16);       // the group within the layer
    static constexpr SRawField kCondition = RawI8(17);   // 1 none, 2 brave points, 3 matches played, 4 matches won
    static constexpr SRawField kConditionValue = RawI16(18);
    static constexpr SRawField kCG = RawI16(20);         // picture number
};
static_assert(sizeof(SNetPartsSaveData) == 40);

class CNetParts : public TRawHandle<SNetPartsSaveData, OBJECT_KIND_NET_PARTS> {
    using S = SNetPartsSaveData;

public:
    constexpr CNetParts() = default;

    // The fields; 0 while unbound.
    ENetParts eGetNumber() const { return static_cast<ENetParts>(nGet<S::kNumber>()); }
    int32_t nGetLayer() const { return nGet<S::kLayer>(); }
    int32_t nGetGroup() const { return nGet<S::kGroup>(); }
    int32_t nGetCondition() const { return nGet<S::kCondition>(); }
    int32_t nGetConditionValue() const { return nGet<S::kConditionValue>(); }
    int32_t nGetCG() const { return nGet<S::kCG>(); }

private:
    template <SRawField F>
    int32_t nGet() const {
        return m_pRecord != nullptr ? m_pRecord->nGet<F>() : 0;
    }
};

inline constexpr SRawTableForm kNetPartsTableForm{.eKind = DATA_KIND_NET_PARTS, .eImage = ERawImage::NONE, .bSaveFile = false};

class CNetPartsElement : public TNetTable<CNetParts, 287, kNetPartsTableForm, 287> {
public:
    CNetParts* pcGetNetParts(ENetParts n) { return pcGetCounted(static_cast<uint32_t>(n)); }
    const CNetParts* pcGetNetParts(ENetParts n) const { return pcGetCounted(static_cast<uint32_t>(n)); }
};
