// The secret plans the player has obtained in the card mode: the record, its handle and the table of
// 256 with its count word and the last secret plan.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/net_table.h"

struct SNetUserSecretPlan : TRawRecord<8> {
    static constexpr SRawField kPosition = RawI32(0);
    static constexpr SRawField kHisaku = RawI16(4);  // EHisaku
};
static_assert(sizeof(SNetUserSecretPlan) == 8);

class CNetUserHisaku : public TRawHandle<SNetUserSecretPlan, OBJECT_KIND_NET_USER_HISAKU> {
public:
    constexpr CNetUserHisaku() = default;

    // The secret plan; -1 while unbound.
    EHisaku eGetHisaku() const {
        return static_cast<EHisaku>(m_pRecord != nullptr ? m_pRecord->nGet<SNetUserSecretPlan::kHisaku>() : -1);
    }
};

inline constexpr SRawTableForm kNetUserHisakuTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetUserHisakuElement : public TNetTable<CNetUserHisaku, 256, kNetUserHisakuTableForm, 0> {
    using Base = TNetTable<CNetUserHisaku, 256, kNetUserHisakuTableForm, 0>;

public:
    CNetUserHisaku* pcGetNetUserHisaku(ENetUserHisaku n) { return pcGetCounted(static_cast<uint32_t>(n)); }
    const CNetUserHisaku* pcGetNetUserHisaku(ENetUserHisaku n) const { return pcGetCounted(static_cast<uint32_t>(n)); }

    // The list as the other tables take it, and last stored as the last secret plan whether or not
    // the list was taken.
    bool LoadFromMemory(const SNetUserSecretPlan* list, int32_t n, int32_t last) {
        m_nLast = last;
        return Base::LoadFromMemory(list, n);
    }
    int32_t nGetLast() const { return m_nLast; }
    // The plan last taken into an online match (the start-of-match request stores it).
    void SetLast(int32_t last) { m_nLast = last; }

private:
    int32_t m_nLast = 0;
};
