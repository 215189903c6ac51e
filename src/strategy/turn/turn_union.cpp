// The union's countdown and the realm stage of the month.
#include "strategy/turn/turn_union.h"

#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

// Runs the monthly step in two parts that share the game data: the union counter is lowered and
// the union ended when it runs out, then the soldiers of the valid forces are summed and the realm
// stage is moved if the total has left its band. The limits come from tuning parameters read anew
// at each call. The dissolution and the new stage are stored only after their messages have been
// given.
constexpr int32_t kUnionParamLifetime = 30;
// Tuning parameters of the stage thresholds: entering stages 1..3, leaving stages 1..3.
constexpr int32_t kUnionParamEnterStage[3] = {4, 5, 6};
// Entry i is the lower limit of stage i + 1: at or below it the stage is left downwards.
constexpr int32_t kUnionParamLeaveStage[3] = {7, 8, 9};
constexpr int32_t kUnionSe = 21;
constexpr uint32_t kUnionMsgEnding = 10007;
constexpr uint32_t kUnionMsgDissolved = 10008;
constexpr uint32_t kUnionMsgStage = 10009;
constexpr int32_t kUnionStageSpeaker = 1350;
constexpr int32_t kUnionStageMax = 3;

// Some existing force is both a union member and the player's.
bool bUnionHasPlayer() {
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f));
        if (force != nullptr && force->IsUnionMember() && force->IsPlayers()) {
            return true;
        }
    }
    return false;
}

void CountDownUnion() {
    CGameData& gd = g_GameData;
    const int32_t counter = gd.nGetUnionCounter();
    const EForce unionForce = static_cast<EForce>(gd.pGetGameBlock()->nGet<SGameBlock::kUnionField>());
    const bool player = bUnionHasPlayer();
    // All three signs of a union must be absent to skip the step. A counter of 0 with a force
    // still recorded goes on and ends in the dissolution below.
    if (counter <= 0 && unionForce == -1 && !player) {
        return;
    }
    gd.SetUnionCounter(FuncMax(0, counter - 1));
    const int32_t left = gd.nGetUnionCounter();
    // The union force read from the game block names a force only while that force exists.
    const CForce* force = realm_lookup::pcValidForce(unionForce);
    // Tests the lowered counter, so the warning comes in the month that takes it from 2 to 1.
    if (left == 1 && player && force != nullptr) {
        CMsgArgs args(kUnionMsgEnding);
        args.SetBase(0, force);
        turn_realm::Narrate(args);
    }
    if (left <= 0) {
        if (force != nullptr) {
            turn_realm::PlaySE(kUnionSe);
            CMsgArgs args(kUnionMsgDissolved);
            args.SetBase(0, force);
            args.SetNum(0, nAdjustParam(kUnionParamLifetime) - 1);
            turn_realm::Narrate(args);
        }
        // Stands outside the force check: a union whose recorded force no longer exists is still
        // dissolved, only without sound or message.
        gd.DissolveUnion(0);
    }
}

// Whether the total of soldiers stays inside the band of the current stage.
bool bStageHolds(int32_t stage, int64_t soldiers, const int32_t (&enter)[3], const int32_t (&leave)[3]) {
    // Both limits are strict. With enter {100, 200, 300} and leave {80, 160, 240}, stage 1 holds
    // from 81 to 199; a total of 80 or 200 leaves it. A stage outside 0..3 counts as holding and
    // is never moved.
    switch (stage) {
        case 0: return soldiers < enter[0];
        case 1: return leave[0] < soldiers && soldiers < enter[1];
        case 2: return leave[1] < soldiers && soldiers < enter[2];
        case 3: return soldiers > leave[2];
        default: return true;
    }
}

void UpdateRealmStage() {
    int32_t enter[3];
    int32_t leave[3];
    for (int32_t i = 0; i < 3; ++i) {
        enter[i] = nAdjustParam(kUnionParamEnterStage[i]);
        leave[i] = nAdjustParam(kUnionParamLeaveStage[i]);
    }
    // Summed wide: forty forces' totals may pass what 32 bits hold.
    int64_t soldiers = 0;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (const CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f))) {
            soldiers += force->CalcTotalAllSoldier();
        }
    }
    SGameBlock* block = g_GameData.pGetGameBlock();
    const int32_t stage = block->nGet<SGameBlock::kRealmStage>();
    if (bStageHolds(stage, soldiers, enter, leave)) {
        return;
    }
    // The new stage depends on the enter limits alone, tried from the highest, so several stages
    // can be passed at once. With the limits above, stage 3 and a total of 150 give stage 1; below
    // 100 the result is 0.
    int32_t next = 0;
    for (int32_t s = kUnionStageMax; s >= 1; --s) {
        if (soldiers >= enter[s - 1]) {
            next = s;
            break;
        }
    }
    if (const CForce* user = quorfunc::pGetUserForce()) {
        turn_realm::PlaySE(kUnionSe);
        const CPerson* speaker = realm_lookup::pcPerson(static_cast<EPerson>(kUnionStageSpeaker));
        CMsgArgs args(kUnionMsgStage);
        args.SetBase(0, speaker);
        args.SetBase(1, realm_lookup::pcValidPerson(user->eGetSovereign()));
        args.SetNum(0, stage);
        args.SetNum(1, next);
        turn_realm::Speak(speaker, args);
    }
    // Stored even when there is no user force to be told of it.
    block->SetMinMax<SGameBlock::kRealmStage, 0, kUnionStageMax>(next);
}

}  // namespace

void TurnUpdateGameData() {
    CountDownUnion();
    UpdateRealmStage();
}
