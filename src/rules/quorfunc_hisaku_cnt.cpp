// Counting the player's secret-plan uses: this game's counters, the records kept across games and the
// officer-directory rewards they unlock.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "rules/rules_narration.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

constexpr int32_t kCounterMax = 100;
constexpr int32_t kTotalMax = 2000;
// This game's total of plan uses in the game block.
constexpr SRawField kHisakuTotal = RawBits(676, 31, 19);
constexpr int32_t kParamTotalReward = 428;
constexpr uint32_t kMsgTotalReward = 5036;
constexpr uint32_t kMsgAllPlansReward = 5173;
constexpr int32_t kSeReward = 23;
constexpr EHisakuType kHisakuTypeCounter = static_cast<EHisakuType>(3);

constexpr int32_t kTotalRewardPersons[] = {1162, 1163, 1164};
constexpr int32_t kAllPlansRewardPersons[] = {1159, 1160, 1161, 1226, 1191, 1231, 1186};

// Makes the reward's ancient officers available unless all of them are already; true when it did.
template <size_t N>
bool bGrant(const int32_t (&persons)[N]) {
    CGame* game = pGetGame();
    bool all = true;
    for (const int32_t p : persons) {
        all = all && game->IsFlagInishie(static_cast<EPerson>(p));
    }
    if (all) {
        return false;
    }
    for (const int32_t p : persons) {
        game->SetFlagInishie(static_cast<EPerson>(p), 1);
    }
    return true;
}

// The reward's narration arguments: its officers as base arguments 0.. in order; false when one of
// them does not exist.
template <size_t N>
bool bSetRewardPersons(CMsgArgs& args, const int32_t (&persons)[N]) {
    for (size_t i = 0; i < N; ++i) {
        const CPerson* person = cGetPersonElement()->pcGetPerson(static_cast<EPerson>(persons[i]));
        if (person == nullptr || !person->IsDataValid()) {
            return false;
        }
        args.SetBase(static_cast<int32_t>(i), person);
    }
    return true;
}

// Every plan 0..59 in the catalogue that is valid and not a counter-measure has been used in some game.
bool IsEveryPlanUsed() {
    const CGame* game = pGetGame();
    for (int32_t h = 0; h < CForce::kHisakuNum; ++h) {
        const CHisaku* plan = cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h));
        if (plan == nullptr || !plan->IsDataValid() || plan->eGetType() == kHisakuTypeCounter) {
            continue;
        }
        if (game->GetCntHisaku(static_cast<EHisaku>(h)) <= 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

namespace quorfunc {

void AddHisakuCnt(EHisaku h, EForce f) {
    const CForce* force = realm_lookup::pcValidForce(f);
    if ((force != nullptr && !force->IsPlayers()) || IsCountingOff() ||
        static_cast<uint32_t>(h) >= static_cast<uint32_t>(CForce::kHisakuNum)) {
        return;
    }
    const int32_t counter = g_GameData.nGetHisakuNumber(h) + 1;
    g_GameData.SetHisakuNumber(h, counter < kCounterMax ? counter : kCounterMax);

    CGame* game = pGetGame();
    int32_t total = 0;
    for (int32_t i = 0; i < CForce::kHisakuNum; ++i) {
        const int32_t count = g_GameData.nGetHisakuNumber(i);
        const EHisaku plan = static_cast<EHisaku>(i);
        if (count > game->GetCntHisaku(plan)) {
            game->SetCntHisaku(plan, count);
        }
        total += count;
    }
    g_GameData.pGetGameBlock()->SetMinMax<kHisakuTotal, 0, kTotalMax>(total);

    if (static_cast<uint32_t>(total) > game->GetCntHisakuTotal()) {
        game->SetCntHisakuTotal(static_cast<uint32_t>(total));
        const int32_t threshold = nGetAdjustParam(static_cast<EAdjustParam>(kParamTotalReward));
        if (total >= threshold && bGrant(kTotalRewardPersons)) {
            CMsgArgs args(kMsgTotalReward);
            if (bSetRewardPersons(args, kTotalRewardPersons)) {
                args.SetNum(0, threshold);
                NarrateMessage(args);
            }
        }
    }

    if (IsEveryPlanUsed() && bGrant(kAllPlansRewardPersons)) {
        CMsgArgs args(kMsgAllPlansReward);
        if (bSetRewardPersons(args, kAllPlansRewardPersons)) {
            sndmgrPlaySE(static_cast<eSE_ID>(kSeReward), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
            NarrateMessage(args);
        }
    }
}

}  // namespace quorfunc
