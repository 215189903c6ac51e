// Fuzz target for another console's ranking common data: any bytes of any length, as the ranking
// service hands an entry's common data to the ranking client. The record card and the detail block
// are read through the client's checks, then put where the ranking's records take them (a ranking
// row and the other player's record) and read back: the name always ends within its 17 bytes, every
// customisation part is one of the 287, the result count is at most 10, and nothing is read past
// the bytes given.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz/fuzz_check.h"
#include "gamedata/game_data.h"
#include "gamedata/net_ranking.h"
#include "gamedata/net_user.h"
#include "online/core/online_ranking.h"

namespace {

constexpr size_t kMaxInput = 1024;

void CheckCard(const _SNetRecordCardData& card)
{
    fuzz_env::Check(strnlen(reinterpret_cast<const char*>(card.aby), _SNetRecordCardData::kNameBytes) <
                    _SNetRecordCardData::kNameBytes);
    for (uint32_t part = 0; part < 3; ++part) {
        fuzz_env::Check(card.nGetPart(part) >= 0 && card.nGetPart(part) < 287);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput) {
        return 0;
    }
    // An exact-size copy, so that a read past the bytes is caught.
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[size == 0 ? 1 : size]);
    if (size != 0) {
        std::memcpy(bytes.get(), data, size);
    }
    using online_ranking::SRankingDetail;

    _SNetRecordCardData card;
    const bool cardRead = online_ranking::bReadCommonCard(bytes.get(), size, &card);
    fuzz_env::Check(cardRead == (size >= online_ranking::kCardBytes));
    CheckCard(card);
    SNetRanking row;
    std::memcpy(row.aby, card.aby, sizeof(card.aby));
    SNetRankingInfo info;
    info.Set<SNetRankingInfo::kEntries>(1);
    CNetRankingElement* table = g_GameData.cGetNetRankingElement();
    table->LoadFromNURO(&info);
    table->LoadFromNURO(0, &row);
    fuzz_env::Check(std::strlen(table->pcGetNetRanking(static_cast<ENetRanking>(0))->strGetNameShort(100)) <= 16);

    SRankingDetail detail;
    const bool whole = online_ranking::bReadCommonData(bytes.get(), size, &card, &detail);
    fuzz_env::Check(whole == (size >= online_ranking::kCommonBytes));
    CheckCard(card);
    fuzz_env::Check(detail.uiGet<SRankingDetail::kResultCount>() <= _SNetUserDetailData::kResults);
    SNetUserData2 user;
    std::memcpy(user.aby, card.aby, sizeof(card.aby));
    std::memcpy(user.aby + SRankingDetail::kDeckDataUserOffset, detail.pbyGet<SRankingDetail::kDeckData>(),
                SRankingDetail::kDeckDataBytes);
    g_GameData.pGetNetUser2()->LoadFromMemory(&user);
    fuzz_env::Check(std::strlen(g_GameData.pGetNetUser2()->strGetNameShort(100)) <= 16);
    return 0;
}
