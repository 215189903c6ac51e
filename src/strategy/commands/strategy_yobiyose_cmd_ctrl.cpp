// The summoning command: the officers a city may call from the cities that reach it, the command's
// test, and the commit that sets each of them on a movement and tells the player.
#include "strategy/commands/strategy_yobiyose_cmd_ctrl.h"

#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/record_table.h"
#include "rules/city_util.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/turn/cmd_action_move.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace strategy_yobiyose_cmd_ctrl_cpp {

// Finds who can be summoned to a city and carries the summons out. The gathering and the command's
// test share one walk over the cities that reach the target and one filter for each source city's
// officers. The commit works from the finished record alone: it journals it, starts one movement
// per officer and lets the leader report in the player's own district.
constexpr int32_t kPersonNum = 1500;
constexpr uint32_t kMsgNoCity = 10291;
constexpr uint32_t kMsgNoOfficer = 10292;
constexpr uint32_t kMsgSummoned = 10287;
constexpr int32_t kSeSummoned = 26;
constexpr int32_t kVoiceSummoned = 3;

// The cities that can send officers to city: a movement cost above 0.
template <class F>
void ForEachReachingCity(CCity& city, F fn) {
    // The costs are calculated anew before they are read, because the walk decides by them alone
    // which cities count as reaching.
    city.CalcCityCostData();
    const SCityCostData& costs = city.GetCityCostData();
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* source = costs.anCost[c] > 0 ? realm_lookup::pcBoundCity(static_cast<ECity>(c)) : nullptr;
        // A callback that returns false ends the walk, which lets callers stop once they have
        // enough.
        if (source != nullptr && !fn(*source)) {
            return;
        }
    }
}

}  // namespace strategy_yobiyose_cmd_ctrl_cpp

// With a null out this only counts, which is how IsDoCommand uses it. The filter has no limit
// argument, so a buffer passed in must have room for everyone found, up to kPersonNum.
void CStrategyYobiyoseCmdCtrl::GetEnableOrderPersonArray(const CCity* summoning, const CCity* source, EPerson* out,
                                                         int32_t& count) {
    using namespace strategy_yobiyose_cmd_ctrl_cpp;
    count = 0;
    if (summoning == nullptr || source == nullptr) {
        return;
    }
    EPerson officers[kPersonNum];
    int32_t found = 0;
    quorfunc::GetEnableOrderPersonArray(const_cast<CCity*>(source), officers, found, 0, 0, 0);
    const CDistrict* district = realm_lookup::pcValidDistrict(source->eGetDistrict());
    const bool otherDistrict = source->eGetDistrict() != summoning->eGetDistrict();
    for (int32_t i = 0; i < found && i < kPersonNum; ++i) {
        // A ruler is left out only when the summons crosses a district border; within one district
        // he can be called like the others.
        if (otherDistrict && district != nullptr && district->eGetRuler() == officers[i]) {
            continue;
        }
        if (out != nullptr) {
            out[count] = officers[i];
        }
        ++count;
    }
}

// Fills out city by city until room is used up. A null out gives the same count without writing.
int32_t CStrategyYobiyoseCmdCtrl::nGatherCandidates(ECity city, EPerson* out, int32_t max) {
    using namespace strategy_yobiyose_cmd_ctrl_cpp;
    CCity* summoning = realm_lookup::pcBoundCity(city);
    // A max of 5000 becomes 1300 and a negative one becomes 0, in which case the walk stops at its
    // first city and the result is 0.
    const int32_t room = FuncMinMax(0, max, kCandidateMax);
    int32_t count = 0;
    if (summoning == nullptr) {
        return 0;
    }
    ForEachReachingCity(*summoning, [&](const CCity& source) {
        EPerson officers[kPersonNum];
        int32_t found = 0;
        GetEnableOrderPersonArray(summoning, &source, officers, found);
        for (int32_t i = 0; i < found && count < room; ++i) {
            if (out != nullptr) {
                out[count] = officers[i];
            }
            ++count;
        }
        return count < room;
    });
    return count;
}

// Two flags tell the refusals apart: reached is set by the first source city, officer by the first
// one with somebody to send.
bool CStrategyYobiyoseCmdCtrl::IsDoCommand(ECity city) {
    using namespace strategy_yobiyose_cmd_ctrl_cpp;
    CCity* summoning = realm_lookup::pcBoundCity(city);
    if (summoning == nullptr) {
        return false;
    }
    bool reached = false;
    bool officer = false;
    ForEachReachingCity(*summoning, [&](const CCity& source) {
        reached = true;
        int32_t found = 0;
        GetEnableOrderPersonArray(summoning, &source, nullptr, found);
        // Overwriting the flag is enough, because the walk stops as soon as it turns true.
        officer = found > 0;
        return !officer;
    });
    if (!reached) {
        SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoCity)));
        return false;
    }
    if (!officer) {
        SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoOfficer)));
        return false;
    }
    return true;
}

void CStrategyYobiyoseCmdCtrl::PostProcess(SStrategyYobiyoseCmdParam& param) {
    using namespace strategy_yobiyose_cmd_ctrl_cpp;
    // Checked before the loops below, since the count is the limit for reading aePerson.
    const bool countOk = param.nPersonNum >= 0 && param.nPersonNum <= SStrategyYobiyoseCmdParam::kPersonMax;
    int32_t fields[SCommitEntry::kFieldCapacity];
    uint32_t n = 0;
    fields[n++] = param.nPersonNum;
    fields[n++] = param.nTurn;
    fields[n++] = param.eCity;
    // A bad count journals just the three leading fields. A long list is cut at the journal's
    // capacity, but the movements below still cover every listed officer.
    for (int32_t i = 0; countOk && i < param.nPersonNum && n < SCommitEntry::kFieldCapacity; ++i) {
        fields[n++] = param.aePerson[i];
    }
    g_CommitJournal.Append("CStrategyYobiyoseCmdCtrl::PostProcess", fields, n);
    CCity* target = pcValid(cGetCityElement()->pcGetCity(param.eCity));
    if (!countOk || target == nullptr) {
        return;
    }
    for (int32_t i = 0; i < param.nPersonNum; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(param.aePerson[i]);
        // An officer who doesn't exist or is in no city is skipped and the rest still set out.
        const CCity* from = person != nullptr ? realm_lookup::pcBoundCity(person->eGetLocationCity()) : nullptr;
        if (from == nullptr) {
            continue;
        }
        // The turns come from each officer's own city, not from param.nTurn: two officers called
        // from cities 2 and 4 turns away get movements of 2 and 4.
        SStrategyIdouCmdActionParam move{person->eGetNumber(), person->eGetDistrict(), from->eGetNumber(),
                                         target->eGetNumber(), city_util::nGetIdouNeedTurn(target, from)};
        CStraegyIdouCmdAction::ExecuteCommand(move);
    }
    // Finding the leader reorders the record, so this comes after the journal entry, which keeps
    // the order as given.
    CPerson* speaker = realm_lookup::pcValidPerson(
        cmdctrl_util::eGetPersonMsgLeader(param.aePerson, static_cast<uint32_t>(param.nPersonNum)));
    // The movements have already been started here; only the report is left out.
    if (speaker == nullptr || !target->IsUserDistricts()) {
        return;
    }
    CPerson* sovereign = realm_lookup::pcValidPerson(speaker->eGetSovereign());
    sndmgrPlaySenryakuVoice(speaker, sovereign, static_cast<E_SENRYAKU_VOICE>(kVoiceSummoned));
    turn_realm::PlaySE(kSeSummoned);
    CMsgArgs args = turn_realm::MakeSpeechArgs(kMsgSummoned, speaker, sovereign);
    args.SetBase(0, target);
    args.SetNum(0, param.nPersonNum);
    turn_realm::Speak(speaker, args);
}
