// The rank command's test and commit: whether a district's force can confer or withdraw a rank, and
// the rank changes of one decision with the loyalty they move and the report of the officer most
// concerned.
#include <algorithm>
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"
#include "text/msg_args.h"
#include "text/person_mes.h"

// Offers the rank command only when it could change something, then carries out its decision.
// IsDoCommand weighs the force's free and held ranks against its candidates and leaves a refusal
// text behind. PostProcess journals the pairs, lets KanshakuReport pick one officer to speak, and
// only then changes loyalty and ranks. The report and the commit loop both measure loyalty from
// the officer's present rank through nGetChuuseiZougenValue, so the report must come first.
CStrategyKanshakuCmdCtrl g_StrategyKanshakuCmdCtrl;

namespace {

constexpr uint32_t kKanshakuMsgNoRank = 10639;
constexpr uint32_t kKanshakuMsgNoPerson = 10640;
constexpr uint32_t kKanshakuMsgWithdrawn = 10648;
constexpr uint32_t kKanshakuMsgDemoted = 10649;
constexpr uint32_t kKanshakuMsgPromoted = 10650;
constexpr uint32_t kKanshakuMsgMoved = 10651;
constexpr int32_t kKanshakuSeLoss = 25;
constexpr int32_t kKanshakuSeGain = 22;
constexpr int32_t kKanshakuSePlain = 21;
constexpr int32_t kKanshakuSeCancelType = 3;
constexpr int32_t kKanshakuVoice = 7;
// A loss is reported as such only when it leaves the speaker below this value; ending at exactly
// 100 does not count.
constexpr int32_t kKanshakuLoyaltyWarn = 100;

// Null stands for no rank: it counts as grade 0 in the loyalty change, and KanshakuReport reads it
// as a withdrawal.
const CRank* pcKanshakuRank(ERank rank) { return pcBound(cGetRankElement()->pcGetRank(rank)); }

void PlayKanshakuSE(int32_t id) {
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kKanshakuSeCancelType));
}

// The entry that reports: the largest loss of loyalty if anyone loses, else the largest gain (the
// earlier entry among equals); the lowest officer number when nobody's loyalty moves. lossOut is the
// largest loss (negative), 0 without one.
int32_t nKanshakuSpeaker(const SStrategyKanshakuCmdParam& param, int32_t count, int32_t& lossOut) {
    int32_t speaker = 0;
    int32_t gain = 0;
    int32_t loss = 0;
    bool moved = false;
    int32_t lowest = -1;
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(param.aePerson[i]);
        if (person == nullptr) {
            continue;
        }
        // lowest is an index into the pairs, not an officer number, and it only takes entries that
        // name an officer.
        if (lowest < 0 || person->eGetNumber() < param.aePerson[lowest]) {
            lowest = i;
        }
        // The last argument 0 keeps the salary rule: an officer who draws no salary counts as
        // unmoved here, whatever his grades.
        const int32_t change = CStrategyKanshakuCmdCtrl::nGetChuuseiZougenValue(
            person, pcKanshakuRank(param.aeRank[i]), pcKanshakuRank(person->eGetRank()), 0);
        moved = moved || change != 0;
        // Once someone loses, gains no longer move the speaker. Changes of +4, -2, +6, -5 make the
        // speaker entry 0, then 1, still 1 at the +6, and finally 3, with lossOut -5.
        if (change > gain) {
            gain = change;
            speaker = loss == 0 ? i : speaker;
        } else if (change < loss) {
            loss = change;
            speaker = i;
        }
    }
    lossOut = loss;
    // Reads as (moved || lowest < 0) ? speaker : lowest, so without any valid officer the starting
    // index 0 is returned.
    return moved || lowest < 0 ? speaker : lowest;
}

void KanshakuReport(const SStrategyKanshakuCmdParam& param, int32_t count) {
    // The first pair alone decides whether the player hears a report: if it names no officer, the
    // whole list is committed silently.
    const CPerson* first = realm_lookup::pcValidPerson(param.aePerson[0]);
    const CForce* force = first != nullptr ? realm_lookup::pcValidForce(first->eGetForce()) : nullptr;
    if (force == nullptr || !force->IsPlayers()) {
        return;
    }
    int32_t loss = 0;
    const int32_t index = nKanshakuSpeaker(param, count, loss);
    CPerson* speaker = realm_lookup::pcValidPerson(param.aePerson[index]);
    if (speaker == nullptr) {
        return;
    }
    const CPerson* sovereign = realm_lookup::pcValidPerson(speaker->eGetSovereign());
    const ERank rank = param.aeRank[index];
    // The last argument 1 ignores the salary rule, so an officer without salary whose grade rises
    // can still be reported as promoted although his loyalty stays put.
    const int32_t blind = CStrategyKanshakuCmdCtrl::nGetChuuseiZougenValue(speaker, pcKanshakuRank(rank),
                                                                          pcKanshakuRank(speaker->eGetRank()), 1);
    uint32_t message = kKanshakuMsgMoved;
    // A negative loss is the speaker's own change. Loyalty 103 with a loss of 5 gives 98 and the
    // loss report; 110 gives 105, and as blind is negative too, the plain message follows.
    if (loss < 0 && speaker->nGetChuuseiBase() + loss < kKanshakuLoyaltyWarn) {
        PlayKanshakuSE(kKanshakuSeLoss);
        message = pcKanshakuRank(rank) != nullptr ? kKanshakuMsgDemoted : kKanshakuMsgWithdrawn;
    } else if (blind > 0) {
        PlayKanshakuSE(speaker->IsSovereign() ? kKanshakuSePlain : kKanshakuSeGain);
        sndmgrPlaySenryakuVoice(speaker, nullptr, static_cast<E_SENRYAKU_VOICE>(kKanshakuVoice));
        message = kKanshakuMsgPromoted;
    } else {
        PlayKanshakuSE(kKanshakuSePlain);
    }
    CMsgArgs args(message);
    args.SetBase(0, speaker);
    args.SetBase(1, sovereign);
    PersonMes(speaker, CreateMessage(args), 1, 0);
}

}  // namespace

int32_t CStrategyKanshakuCmdCtrl::IsDoCommand(EDistrict district) {
    const CDistrict* handle = realm_lookup::pcValidDistrict(district);
    CForce* force = handle != nullptr ? realm_lookup::pcValidForce(handle->eGetForce()) : nullptr;
    if (force == nullptr) {
        return 0;
    }
    int32_t table[kRankNum] = {};
    // Only the two returned counts matter here; the table is never read afterwards.
    const int32_t free = force->nCalcJuyoRank(table, 0);
    const int32_t held = force->nCalcBoshuRank(table);
    if (free < 1 && held < 1) {
        SetDisableMsg(CreateMessage(CMsgArgs(kKanshakuMsgNoRank)));
        return 0;
    }
    // No rank is free but some are held, so a withdrawal is possible and the candidates need no
    // count.
    if (free < 1) {
        return 1;
    }
    // With flag 0 the second call counts all serving candidates, with or without a rank. The null
    // list asks for the numbers alone.
    if (nCalcJuyoBoshuKouhoPerson(force, 0, nullptr, 0) == 0 && nCalcJuyoBoshuKouhoPerson(force, 1, nullptr, 0) == 0) {
        SetDisableMsg(CreateMessage(CMsgArgs(kKanshakuMsgNoPerson)));
        return 0;
    }
    return 1;
}

void CStrategyKanshakuCmdCtrl::PostProcess(SStrategyKanshakuCmdParam& param) {
    const int32_t count = std::clamp(param.nCount, 0, SStrategyKanshakuCmdParam::kPairMax);
    CCommitFields fields;
    // The journal gets the count as given, while the pairs follow the clamped one: a count of -3
    // is recorded as -3 with no pairs. The append comes before the early return, so an empty
    // decision is recorded too.
    fields.Add(param.nCount);
    for (int32_t i = 0; i < count; ++i) {
        fields.Add(param.aePerson[i]).Add(param.aeRank[i]);
    }
    fields.Append("CStrategyKanshakuCmdCtrl::PostProcess");
    if (count == 0) {
        return;
    }
    // The report speaks of the old ranks and loyalty, before anything changes.
    KanshakuReport(param, count);
    for (int32_t i = 0; i < count; ++i) {
        CPerson* person = realm_lookup::pcValidPerson(param.aePerson[i]);
        if (person == nullptr) {
            continue;
        }
        // The present rank must be read before ChangeRank replaces it. An officer listed twice is
        // measured the second time from the rank his first pair gave him.
        const int32_t change =
            nGetChuuseiZougenValue(person, pcKanshakuRank(param.aeRank[i]), pcKanshakuRank(person->eGetRank()), 0);
        // The sum is taken in 64 bits and then held: 250 + 10 gives 255, 3 - 8 gives 0.
        person->SetChuusei(static_cast<int32_t>(std::clamp<int64_t>(int64_t{person->nGetChuuseiBase()} + change, 0, 255)));
        person->ChangeRank(param.aeRank[i], 0);
    }
}
