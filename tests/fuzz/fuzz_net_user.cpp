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
    static _SNetCsSrvData s_Copy;
    s_Copy = block;
    (void)bCheckSrvData(&s_Copy);
}

void ReadEverything(CGameData& gd)
{
    // A user's card reads as its record and the catalogue give: equal records in a row are read once.
    const CNetUserCard::SRecord* previous = nullptr;
    for (int32_t i = -1; i <= 1024; ++i) {
        const CNetUserCard* card = gd.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(i));
        if (card == nullptr || fuzz_env::bRepeatsPrevious(card->pGetRecord(), previous)) {
            continue;
        }
        const int32_t level = card->nGetCardLevel();
        Check(level >= 1 && level <= 9);
        (void)card->nGetCardTousotsu();
        (void)card->strGetCardName();
        (void)card->strGetCardTacticsName();
        (void)card->nGetCardNeedPoint();
        (void)card->eGetCardSkill(card->nGetSlot());
        (void)card->nGetMaxExp();
        (void)card->nGetExpThisLevel();
        (void)card->nGetMaxExpThisLevel();
    }
    // Every card the obtained list names is found under its number (numbers past the catalogue
    // never are), and a number it does not name is not found. Each look-up scans the list, so each
    // number is looked up once rather than every number of the catalogue.
    CNetUserCardGetElement* got = gd.cGetNetUserCardGetElement();
    constexpr int32_t kCards = static_cast<int32_t>(CNetUserCardGetElement::kCapacity);
    bool named[kCards] = {};
    const CNetUserCardGet::SRecord* previousGot = nullptr;
    for (int32_t i = 0; i < got->nGetCount(); ++i) {
        const CNetUserCardGet* entry = got->pcGetCounted(static_cast<uint32_t>(i));
        Check(entry != nullptr);
        if (fuzz_env::bRepeatsPrevious(entry->pGetRecord(), previousGot)) {
            continue;
        }
        const int32_t k = entry->eGetCard();
        const CNetUserCardGet* r = got->pcGetNetUserCardGet(static_cast<ENetCard>(k));
        Check((r != nullptr) == (k >= 0 && k < kCards));
        if (r != nullptr) {
            Check(r->eGetCard() == k);
            (void)r->nGetPersonID();
            named[k] = true;
        }
    }
    Check(got->pcGetNetUserCardGet(static_cast<ENetCard>(-1)) == nullptr);
    Check(got->pcGetNetUserCardGet(static_cast<ENetCard>(kCards)) == nullptr);
    const bool* unnamed = std::find(std::begin(named), std::end(named), false);
    if (unnamed != std::end(named)) {
        Check(got->pcGetNetUserCardGet(static_cast<ENetCard>(unnamed - named)) == nullptr);
    }
    for (int32_t i = -1; i <= 20; ++i) {
        const CNetHistory* h = gd.cGetNetHistoryElement()->pcGetNetHistory(static_cast<ENetHistory>(i));
        if (h != nullptr) {
            Check(std::strlen(h->strGetUserNameShort(100)) <= 17);
            Check(std::strlen(h->strGetTimeShort()) <= 21);
        }
    }
    CNetRankingElement* ranking = gd.cGetNetRankingElement();
    Check(ranking->nGetCount() >= 0 && ranking->nGetCount() <= 100);
    for (int32_t i = -1; i <= 100; ++i) {
        const CNetRanking* r = ranking->pcGetNetRanking(static_cast<ENetRanking>(i));
        if (r != nullptr) {
            Check(std::strlen(r->strGetNameShort(100)) <= 17);
        }
    }
    (void)ranking->uGetTopIndex();
    Check(std::strlen(ranking->strGetUpdateTimeShort()) <= 21);
    Check(std::strlen(ranking->strGetNextTimeShort()) <= 21);
    const CNetUser* user = gd.pGetNetUser();
    Check(std::strlen(user->strGetNameShort(1000)) <= 17);
    for (int32_t i = -1; i <= 6; ++i) {
        (void)user->eGetDeck(i);
        (void)gd.pGetNetDeck()->nGetMaxLevel(i, i & 1);
        (void)gd.pGetNetDeck()->ulGetUserCardID(i, 0);
    }
    Check(std::strlen(gd.pGetNetUser2()->strGetNameShort(1000)) <= 17);
}

// A fresh game data with only the online user's tables, the card catalogue and the tactics
// initialised; an input changes the user's tables and records.
void SetUp(fuzz_env::CGameDataReset& reset)
{
    CGameData& gd = g_GameData;
    gd.cGetNetUserCardElement()->Initialize();
    gd.cGetNetUserCardGetElement()->Initialize();
    gd.cGetNetUserHisakuElement()->Initialize();
    gd.cGetNetUserItemElement()->Initialize();
    gd.cGetNetUserPartsElement()->Initialize();
    gd.cGetNetHistoryElement()->Initialize();
    gd.cGetNetRankingElement()->Initialize();
    gd.cGetNetCardElement()->Initialize();
    gd.cGetTacticsElement()->Initialize();
    reset.Keep(gd.cGetNetUserCardElement());
    reset.Keep(gd.cGetNetUserCardGetElement());
    reset.Keep(gd.cGetNetUserHisakuElement());
    reset.Keep(gd.cGetNetUserItemElement());
    reset.Keep(gd.cGetNetUserPartsElement());
    reset.Keep(gd.cGetNetHistoryElement());
    reset.Keep(gd.cGetNetRankingElement());
    reset.Keep(gd.pGetNetUser());
    reset.Keep(gd.pGetNetUser2());
    reset.Keep(gd.pGetNetDeck());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kPrefixBytes || size > kMaxInput) {
        return 0;
    }
    fuzz_env::pGameDataReset(SetUp)->Restore();
    MakeNewSrvData(&g_NetSrvData.GetData());  // the server data an earlier input filled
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
