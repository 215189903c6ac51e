// The after-battle screen's figures of a battle and the brave change's parameter of a booked match.
#include "online/scenes/battle_result_param_builders.h"

#include <cstring>

#include "battle/scene/net_entry_history.h"
#include "online/core/net_card_records.h"

namespace battle_result_params {

namespace {

using W = _SOnlineAfterBattleDlgParam;

constexpr uint32_t kSides = 2;
constexpr uint32_t kCards = _SNetHistorySide2::kCards;
// The last secret plan a booked match can make available.
constexpr int32_t kLastPlan = 59;

// The troops, cards and plans of both sides of detail, the local player's side (local) shown as side
// 0: every fielded card (a kind other than -1) adds its troops and one card, the headquarters add
// theirs; a side's survivors are its cards less those the other side destroyed.
void SumSides(const CNetHistoryDetail& detail, uint32_t local, _SOnlineAfterBattleDlgParam& out)
{
    int32_t destroyed[kSides] = {};
    for (uint32_t s = 0; s < kSides; ++s) {
        const uint32_t from = s == 0 ? local : 1 - local;
        uint32_t start = 0;
        uint32_t remaining = 0;
        int32_t cards = 0;
        for (uint32_t c = 0; c < kCards; ++c) {
            if (detail.eGetCardID(from, c) == -1) {
                continue;
            }
            start += static_cast<uint32_t>(detail.nGetInitSoldier(from, c));
            remaining += static_cast<uint32_t>(detail.nGetSoldier(from, c));
            ++cards;
            destroyed[s] += detail.nGetDestructionCount(from, c);
        }
        const uint32_t hq = detail.uGetHeadQuarterSoldier(from);
        start += detail.uGetHeadQuarterSoldierInit(from);
        remaining += hq;
        destroyed[s] += detail.nGetHeadQuarterDestructionCount(from);
        out.anWord[W::START_TROOPS_0 + 2 * s] = static_cast<int32_t>(start);
        out.anWord[W::REMAIN_TROOPS_0 + 2 * s] = static_cast<int32_t>(remaining);
        out.anWord[W::HQ_TROOPS_0 + s] = static_cast<int32_t>(hq);
        out.anWord[W::CARDS_0 + 2 * s] = cards;
        out.anWord[W::SECRET_PLAN_0 + s] = detail.eGetUseHisaku(from);
    }
    for (uint32_t s = 0; s < kSides; ++s) {
        out.anWord[W::SURVIVING_CARDS_0 + 2 * s] =
            static_cast<int32_t>(static_cast<uint32_t>(out.anWord[W::CARDS_0 + 2 * s]) -
                                 static_cast<uint32_t>(destroyed[1 - s]));
    }
}

}  // namespace

bool bFromEntry(const _SNetEntryHistory& entry, const SceNpId& own, _SOnlineAfterBattleDlgParam& out)
{
    out = _SOnlineAfterBattleDlgParam{};
    // The entry's sides are laid out as a stored detail's: read through the detail's accessors.
    _SNetHistory sides{};
    std::memcpy(&sides.aSide, &entry.aSide, sizeof(sides.aSide));
    CNetHistoryDetail detail;
    detail.SetData(sides);
    const uint32_t local = bSameNpId(detail.GetNpId(0), own) ? 0 : 1;
    SumSides(detail, local, out);
    const SceNpId winner{static_cast<uint32_t>(nGetRawField(entry.abyResult, _SNetEntryHistory::kWinner))};
    for (uint32_t s = 0; s < kSides; ++s) {
        out.anWord[W::WIN_0 + s] =
            winner.uiPrincipalId != 0 && bSameNpId(detail.GetNpId(s == 0 ? local : 1 - local), winner) ? 1 : 0;
    }
    out.anWord[W::REMAIN_TIME] = nGetRawField(entry.abyResult, _SNetEntryHistory::kEntryValue);
    return true;
}

bool bFromHistoryDetail(const CNetHistoryDetail& detail, const SceNpId& own, _SOnlineAfterBattleDlgParam& out)
{
    out = _SOnlineAfterBattleDlgParam{};
    SumSides(detail, bSameNpId(detail.GetNpId(0), own) ? 0 : 1, out);
    switch (detail.GetData().byResult) {
    case 1:
        out.anWord[W::WIN_0] = 1;
        break;
    case 2:
        break;
    default:
        out.anWord[W::WIN_1] = 1;
        break;
    }
    out.anWord[W::REMAIN_TIME] = detail.GetData().wEntryValue;
    return true;
}

bool bFromEndMatch(const CNetEndUserMatchResult& result, SOnlineChangeBraveInitParam& out)
{
    using B = SOnlineChangeBraveInitParam;
    const _SNetEndUserMatchResult& r = result.GetData();
    if (r.byBooked == 0) {
        return false;
    }
    out.anWord[B::BRAVE_BEFORE] = r.nBraveBefore;
    out.anWord[B::BRAVE_AFTER] = r.nBraveAfter;
    const int32_t lastPlan = static_cast<int16_t>(r.wLastPlan);
    out.anWord[B::NEW_SECRET_PLAN] = r.wPlanCount != 0 && lastPlan >= 0 && lastPlan <= kLastPlan ? 1 : 0;
    for (int32_t k = 0; k < 3; ++k) {
        out.anWord[B::NEW_PARTS_1 + k] = r.abyPartsCount[k] != 0 ? 1 : 0;
    }
    out.anWord[B::LIMIT_UP_WIN] = r.byLimitByWins != 0 ? 1 : 0;
    out.anWord[B::LIMIT_UP_BATTLE] = r.byLimitByBattles != 0 ? 1 : 0;
    return true;
}

}  // namespace battle_result_params
