// The online user records: clearing, loading, the shortened names and the main deck.
#include "gamedata/net_user.h"

#include <cstring>

#include "gamedata/realm/city_kinds.h"
#include "online/core/net_util.h"

// Clears, fills and reads the two single online user records, which both begin with the same
// 44-byte record card data. Loading copies raw bytes into the object's own record, and a null
// source leaves it as it was. Thanks to the common layout, the name and deck readers take plain
// record bytes and serve either class, and the ranking entries use the name reader too.
const char* strGetNetNameShort(const uint8_t* record, uint32_t n)
{
    const uint8_t* name = record + SNetRecordCardData::kName.uiOffset;
    return net_util::strGetShortString(strGetRecordText(name, SNetRecordCardData::kName.uiLength), n);
}

void CNetUser::Initialize() { m_Data = SNetUserData{}; }

void CNetUser::LoadFromMemory(const SNetUserData* data)
{
    if (data != nullptr) {
        std::memmove(m_Data.aby, data->aby, sizeof(m_Data.aby));
    }
}

void CNetUser::LoadFromMemory(const SNetRecordCardData* data)
{
    if (data != nullptr) {
        // The size is the source's 44 bytes, not the 136 of m_Data: a larger copy would read past
        // the source and overwrite the user id, deck and points, which must survive here.
        std::memmove(m_Data.aby, data->aby, sizeof(data->aby));
    }
}

const char* CNetUser::strGetNameShort(uint32_t n) const { return strGetNetNameShort(m_Data.aby, n); }

namespace {

// Main-deck card i of a record that carries the common data; -1 for i outside 0..5.
ENetCard eDeckOf(const uint8_t* record, int32_t i)
{
    if (i < 0 || i >= static_cast<int32_t>(SNetUserData2::kDeckCards)) {
        return static_cast<ENetCard>(-1);
    }
    return static_cast<ENetCard>(nGetRawField(record, SNetUserData2::kDeck.At(static_cast<uint32_t>(i))));
}

}  // namespace

ENetCard CNetUser::eGetDeck(int32_t i) const { return eDeckOf(m_Data.aby, i); }

bool CNetUser::isCampaign() const { return net_util::isCampaign(); }

void CNetUser2::Initialize() { m_Data = SNetUserData2{}; }

void CNetUser2::LoadFromMemory(const SNetUserData2* data)
{
    if (data != nullptr) {
        std::memmove(m_Data.aby, data->aby, sizeof(m_Data.aby));
    }
}

const char* CNetUser2::strGetNameShort(uint32_t n) const { return strGetNetNameShort(m_Data.aby, n); }

ENetCard CNetUser2::eGetDeck(int32_t i) const { return eDeckOf(m_Data.aby, i); }
