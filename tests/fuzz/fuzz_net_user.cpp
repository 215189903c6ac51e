// Fuzz target for the online user records: lists of any count and bytes for the owned cards, the
// obtained cards, plans, items, parts and the match history; ranking pages with any header and entry
// index; whole user records and decks; and card-mode blocks (history ring, deck, counts) refreshed
// into the user record and the history. Every record that can then be looked up is read through its
// accessors (a run of equal records once); nothing may be read or written past a table or a list.
//
// Input: one byte choosing the loader (mod 9), a 4-byte big-endian signed count (or entry index),
// then the bytes. For a count within the table the list is exactly count records (the bytes, then
// zeros); otherwise it is the bytes alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

#include "fuzz/fuzz_game_data.h"
#include "gamedata/game_data.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_util.h"

namespace {

constexpr size_t kPrefixBytes = 5;
constexpr size_t kMaxInput = 100'000;

void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

// The list for count n: exactly n records when n is a count the table takes, else the bytes alone.
template <class SRecord>
std::unique_ptr<SRecord[]> MakeList(int32_t n, uint32_t capacity, const uint8_t* bytes, size_t size, size_t& records)
{
    const bool within = n >= 0 && static_cast<uint32_t>(n) <= capacity;
    records = within ? static_cast<size_t>(n) : size / sizeof(SRecord);
    std::unique_ptr<SRecord[]> list(new SRecord[records == 0 ? 1 : records]());
    std::memcpy(list.get(), bytes, std::min(size, records * sizeof(SRecord)));
    return list;
}

template <class TTable, class FLoad>
void LoadList(TTable* table, int32_t n, const uint8_t* bytes, size_t size, FLoad&& load)
{
    size_t records = 0;
    auto list = MakeList<typename TTable::SRecord>(n, TTable::kCapacity, bytes, size, records);
    const bool within = n >= 0 && static_cast<uint32_t>(n) <= TTable::kCapacity;
    const int32_t before = table->nGetCount();
    Check(load(list.get(), n) == within);
    Check(table->nGetCount() == (within ? n : before));
    Check(table->nGetCount() >= 0 && static_cast<uint32_t>(table->nGetCount()) <= TTable::kCapacity);
}

// Server data from the bytes: a new block overlaid with the bytes from offset word (mod the block),
// as a damaged file could hold them; the readers index and print from it whether or not the
// validator would let it in.
void FillServerData(int32_t word, const uint8_t* bytes, size_t size)
{
    _SNetCsSrvData& block = g_NetSrvData.GetData();
    MakeNewSrvData(&block);
    const size_t at = static_cast<uint32_t>(word) % sizeof(block.aby);
    std::memcpy(block.aby + at, bytes, std::min(size, sizeof(block.aby) - at));
    _SNetCsSrvData copy = block;
    (void)bCheckSrvData(&copy);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kPrefixBytes || size > kMaxInput) {
        return 0;
    }
    fuzz_env::pGameDataReset(SetUp)->Restore();
    g_NetSrvData = CNetSrvData{};  // the server data an earlier input filled
    CGameData& gd = g_GameData;

    const int32_t n = static_cast<int32_t>(uint32_t{data[1]} << 24 | uint32_t{data[2]} << 16 | uint32_t{data[3]} << 8 | data[4]);
    const uint8_t* bytes = data + kPrefixBytes;
    const size_t left = size - kPrefixBytes;
    switch (data[0] % 9) {
    case 0:
        LoadList(gd.cGetNetUserCardElement(), n, bytes, left,
                 [&](const SNetUserCard* l, int32_t c) { return gd.cGetNetUserCardElement()->LoadFromMemory(l, c); });
        break;
    case 1:
        LoadList(gd.cGetNetUserCardGetElement(), n, bytes, left,
                 [&](const SNetUserCardGet* l, int32_t c) { return gd.cGetNetUserCardGetElement()->LoadFromMemory(l, c); });
        break;
    case 2:
        LoadList(gd.cGetNetUserHisakuElement(), n, bytes, left, [&](const SNetUserSecretPlan* l, int32_t c) {
            return gd.cGetNetUserHisakuElement()->LoadFromMemory(l, c, c);
        });
        break;
    case 3:
        LoadList(gd.cGetNetUserItemElement(), n, bytes, left,
                 [&](const SNetUserItem* l, int32_t c) { return gd.cGetNetUserItemElement()->LoadFromMemory(l, c); });
        LoadList(gd.cGetNetUserPartsElement(), n, bytes, left,
                 [&](const SNetUserParts* l, int32_t c) { return gd.cGetNetUserPartsElement()->LoadFromMemory(l, c); });
        break;
    case 4:
        LoadList(gd.cGetNetHistoryElement(), n, bytes, left,
                 [&](const SNetHistoryList* l, int32_t c) { return gd.cGetNetHistoryElement()->LoadFromMemory(l, c); });
        break;
    case 5: {
        // A page header from the bytes, then entries at index n and at every index the bytes name.
        SNetRankingInfo header;
        std::memcpy(header.aby, bytes, std::min(left, sizeof(header.aby)));
        gd.cGetNetRankingElement()->LoadFromNURO(&header);
        SNetRanking entry;
        std::memset(entry.aby, 0x61, sizeof(entry.aby));
        gd.cGetNetRankingElement()->LoadFromNURO(n, &entry);
        for (size_t i = sizeof(header.aby); i < left; ++i) {
            gd.cGetNetRankingElement()->LoadFromNURO(static_cast<int32_t>(bytes[i]), &entry);
        }
        break;
    }
    case 6: {
        SNetUserData user;
        std::memcpy(user.aby, bytes, std::min(left, sizeof(user.aby)));
        gd.pGetNetUser()->LoadFromMemory(&user);
        SNetUserData2 other;
        std::memcpy(other.aby, bytes, std::min(left, sizeof(other.aby)));
        gd.pGetNetUser2()->LoadFromMemory(&other);
        SNetDeck deck;
        std::memcpy(&deck, bytes, std::min(left, sizeof(deck)));
        gd.pGetNetDeck()->LoadFromMemory(&deck);
        break;
    }
    case 7:
        FillServerData(n, bytes, left);
        Check(net_util::sql_storage_get_user_history() == 1);
        Check(gd.cGetNetHistoryElement()->nGetCount() <= 20);
        break;
    default:
        FillServerData(n, bytes, left);
        Check(net_util::sql_storage_get_user_data() == 1);
        break;
    }
    ReadEverything(gd);
    return 0;
}
