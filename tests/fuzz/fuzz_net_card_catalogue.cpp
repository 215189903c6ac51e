// Fuzz target for the online card catalogue: a list of any count and any bytes is loaded into one of
// the four catalogue tables, and every card and item that can then be looked up is read through
// every accessor (a run of equal cards once). Lists must be refused outside 0..capacity and never
// read or written past.
//
// Input: one byte choosing the table (mod 4), a 4-byte big-endian signed count, then the records'
// bytes. For a count within the capacity the list is exactly count records (the bytes, then zeros);
// otherwise it is the bytes alone. The online configuration is read from a file whose entries give
// every card kind a gainable bit and the campaign-dependent paths their values.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "fuzz/fuzz_content_env.h"
#include "fuzz/fuzz_game_data.h"
#include "gamedata/game_data.h"
#include "gamedata/net_config.h"
#include "online/core/net_srv_data.h"

namespace {

constexpr uint32_t kHeapSize = 1u << 20;
constexpr size_t kPrefixBytes = 5;
constexpr size_t kMaxInput = 200'000;

using fuzz_env::Check;

void PutBe32(std::ofstream& out, uint32_t v)
{
    const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
    out.write(b, 4);
}

// A configuration file: a link file (header word, link count 2, three absolute offsets) whose link 0
// names kind 126 for link 1, the entries; entry i holds a scrambled value, and the gainable-card
// table every other bit.
void PrepareContent(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "Ux" / "NetConfig");
    std::ofstream out(root / "Ux" / "NetConfig" / "NetConfig.dat", std::ios::binary);
    const uint32_t entries = CNetConfigElement::kCapacity;
    PutBe32(out, 0);
    PutBe32(out, 2);
    PutBe32(out, 20);
    PutBe32(out, 24);
    PutBe32(out, 24 + entries * 8);
    PutBe32(out, 126);
    for (uint32_t i = 0; i < entries; ++i) {
        PutBe32(out, i);
        PutBe32(out, i >= 362 && i <= 387 ? 0x55555555u : i * 0x9E3779B9u);
    }
}

template <class TTable>
void LoadList(TTable* table, int32_t n, const uint8_t* bytes, size_t size)
{
    using SRecord = typename TTable::SRecord;
    const bool within = n >= 0 && static_cast<uint32_t>(n) <= TTable::kCapacity;
    const size_t records = within ? static_cast<size_t>(n) : size / sizeof(SRecord);
    std::unique_ptr<SRecord[]> list(new SRecord[records == 0 ? 1 : records]());
    std::memcpy(list.get(), bytes, std::min(size, records * sizeof(SRecord)));
    const int32_t before = table->nGetCount();
    const bool taken = table->LoadFromMemory(records == 0 && !within ? nullptr : list.get(), n);
    Check(taken == within);
    Check(table->nGetCount() == (within ? n : before));
}

void ReadCard(const CNetCard& card)
{
    Check(std::strlen(card.strGetFullName()) <= 15);
    Check(std::strlen(card.strGetRubi()) <= 37);
    (void)card.strGetRetsuden();
    for (int32_t i = -1; i <= 10; ++i) {
        (void)card.eGetskill(i);
        const int32_t skill = card.eGetCardSkill(i);
        Check(skill == -1 || (skill >= 10 && skill <= 19));
    }
    (void)card.bGainableCard();
    (void)card.bCampaignCard();
    (void)card.nGetcategory_0();
    (void)card.nGetcategory_1();
    (void)card.bHeikaCard(card.nGetCost());
    for (int32_t bits = -1; bits <= 33; ++bits) {
        (void)card.nGetDataFromConfig(bits, 388, 400);
    }
}

// A fresh game data with only the four catalogue tables, the arms (18 of them) and the officers
// initialised; an input changes one catalogue table.
void SetUp(fuzz_env::CGameDataReset& reset)
{
    CGameData& gd = g_GameData;
    gd.cGetNetCardElement()->Initialize();
    gd.cGetNetItemElement()->Initialize();
    gd.cGetNetPartsElement()->Initialize();
    gd.cGetNetComposeElement()->Initialize();
    gd.cGetHeikaElement()->Initialize();
    gd.cGetHeikaElement()->SetLoadedCount(18);
    gd.cGetPersonElement()->Initialize();
    reset.Keep(gd.cGetNetCardElement());
    reset.Keep(gd.cGetNetItemElement());
    reset.Keep(gd.cGetNetPartsElement());
    reset.Keep(gd.cGetNetComposeElement());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kPrefixBytes || size > kMaxInput) {
        return 0;
    }
    fuzz_env::SContentEnvironment* env = fuzz_env::pContentEnvironment("quor_fuzz_net_card", kHeapSize, PrepareContent);
    (void)env;
    static bool configured = false;
    if (!configured) {
        cGetNetConfigElement()->Initialize();
        Check(cGetNetConfigElement()->nGetValue(362) == 0x55555555);
        configured = true;
    }
    fuzz_env::pGameDataReset(SetUp)->Restore();
    CGameData& gd = g_GameData;
    g_NetSrvData.SetCampaign(data[4] % 22);

    const int32_t n = static_cast<int32_t>(uint32_t{data[1]} << 24 | uint32_t{data[2]} << 16 | uint32_t{data[3]} << 8 | data[4]);
    const uint8_t* bytes = data + kPrefixBytes;
    const size_t left = size - kPrefixBytes;
    switch (data[0] % 4) {
    case 0: LoadList(gd.cGetNetCardElement(), n, bytes, left); break;
    case 1: LoadList(gd.cGetNetComposeElement(), n, bytes, left); break;
    case 2: LoadList(gd.cGetNetPartsElement(), n, bytes, left); break;
    default: LoadList(gd.cGetNetItemElement(), n, bytes, left); break;
    }

    // A card reads as its record, the configuration and the campaign give: equal records in a row
    // are read once.
    const CNetCard::SRecord* previous = nullptr;
    for (int32_t c = -1; c <= 808; ++c) {
        const CNetCard* card = gd.cGetNetCardElement()->pcGetNetCard(static_cast<ENetCard>(c));
        Check(card != nullptr || c < 0 || c >= gd.cGetNetCardElement()->nGetCount());
        if (card != nullptr && !fuzz_env::bRepeatsPrevious(card->pGetRecord(), previous)) {
            ReadCard(*card);
        }
    }
    for (int32_t i = -1; i <= 64; ++i) {
        const CNetItem* item = gd.cGetNetItemElement()->pcGetNetItem(static_cast<ENetItem>(i));
        if (item != nullptr) {
            Check(std::strlen(item->strGetName()) <= 17);
            (void)item->nGetcost();
            (void)item->nGetparameter();
            (void)item->nGetcategory();
        }
    }
    for (int32_t i = -1; i <= 287; ++i) {
        const CNetParts* part = gd.cGetNetPartsElement()->pcGetNetParts(static_cast<ENetParts>(i));
        if (part != nullptr) {
            (void)part->nGetLayer();
            (void)part->nGetConditionValue();
        }
    }
    return 0;
}
