// The movement command: whether officers can leave a city, and the commit step that makes each
// officer's movement unit and lets the speaker report the move to the player.
#include "strategy/commands/strategy_idou_cmd_ctrl.h"

#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/turn/cmd_action_move.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

// Decides whether officers can leave a city and carries out a decided move. The check looks first
// for officers who can take an order, then for a reachable city, and leaves a text for either
// refusal. The commit writes its journal entry before it tests anything, then passes the officers
// to pcMakeMoveUnits, which makes the units one by one. The spoken report comes last and depends
// on the speaker's district, not on the units made.
constexpr uint32_t kIdouMsgNoPerson = 10284;
constexpr uint32_t kIdouMsgNoDestination = 10285;
constexpr uint32_t kIdouMsgMoved = 10287;
constexpr int32_t kIdouVoiceMoved = 3;
constexpr int32_t kIdouSeMoved = 26;
constexpr int32_t kIdouJournalHead = 4;
// Bounds both the index into anCost and the city numbers looked up, so the two must keep the same
// numbering from 0 to 39.
constexpr int32_t kIdouCityNum = 40;

// Whether some city the movement costs of city reach (a positive cost) lies in district d; any
// district for -1.
bool bIdouReaches(const CCity& city, EDistrict d) {
    const SCityCostData& costs = city.GetCityCostData();
    for (int32_t c = 0; c < kIdouCityNum; ++c) {
        // A cost of zero or less means the city cannot be reached, so it is passed over before any
        // lookup.
        if (costs.anCost[c] <= 0) {
            continue;
        }
        const CCity* reached = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        // With -1 the positive cost alone is enough and the reached city may be null; with a real
        // district the city must exist and lie in it.
        if (d == -1 || (reached != nullptr && reached->eGetDistrict() == d)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool CStrategyIdouCmdCtrl::IsDoCommand(ECity city) {
    CCity* handle = realm_lookup::pcBoundCity(city);
    if (handle == nullptr) {
        return false;
    }
    // Sized for the largest number of stayers, since the call below fills it without being told a
    // capacity.
    EPerson persons[CCity::kStayerMax];
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(handle, persons, count, 0, 0, 0);
    if (count < 1) {
        SetDisableMsg(CreateMessage(CMsgArgs(kIdouMsgNoPerson)));
        return false;
    }
    if (!bIdouReaches(*handle, static_cast<EDistrict>(-1))) {
        SetDisableMsg(CreateMessage(CMsgArgs(kIdouMsgNoDestination)));
        return false;
    }
    // Only a single able officer is looked at: with two or more, lone stays null and the district
    // test below is skipped.
    const CPerson* lone = count == 1 ? realm_lookup::pcBoundPerson(persons[0]) : nullptr;
    // Asks for reach again, now within his own district: if the only positive costs lead to cities
    // of other districts, he cannot go.
    if (lone != nullptr && lone->IsDistrictRuler() && !bIdouReaches(*handle, lone->eGetDistrict())) {
        SetDisableMsg(CreateMessage(CMsgArgs(kIdouMsgNoDestination)));
        return false;
    }
    return true;
}

const CPerson* CStrategyIdouCmdCtrl::pcMakeMoveUnits(const EPerson* persons, int32_t count, ECity target,
                                                     int32_t turns) {
    const CPerson* first = nullptr;
    // A null list ends the loop at once, so the result is null as for an empty one.
    for (int32_t i = 0; persons != nullptr && i < count; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(persons[i]);
        if (person == nullptr) {
            continue;
        }
        SStrategyIdouCmdActionParam move{person->eGetNumber(), person->eGetDistrict(), person->eGetLocationCity(),
                                         target, turns};
        // Units are made for the later officers too, but only the first success is kept: if the
        // first of three gets no unit and the second does, the second is returned.
        if (CStraegyIdouCmdAction::ExecuteCommand(move) != nullptr && first == nullptr) {
            first = person;
        }
    }
    return first;
}

void CStrategyIdouCmdCtrl::PostProcess(SStrategyIdouCmdParam& param) {
    const int32_t count = FuncMinMax(0, param.nPersonNum, SStrategyIdouCmdParam::kPersonNum);
    // The head holds the number as given, while the officers that follow are held to range: 1,600
    // is written as 1,600 with 1,500 officers after it.
    int32_t fields[kIdouJournalHead + SStrategyIdouCmdParam::kPersonNum] = {
        param.nPersonNum, param.nTerm, static_cast<int32_t>(param.eTargetCity), param.bNoMsg};
    for (int32_t i = 0; i < count; ++i) {
        fields[kIdouJournalHead + i] = param.aePerson[i];
    }
    // Only the filled part is appended, so 3 officers give 4 + 3 = 7 values.
    g_CommitJournal.Append("CStrategyIdouCmdCtrl::PostProcess", fields,
                           static_cast<uint32_t>(kIdouJournalHead + count));

    const CCity* target = realm_lookup::pcBoundCity(param.eTargetCity);
    if (target == nullptr || param.nTerm < 0) {
        return;
    }
    pcMakeMoveUnits(param.aePerson, count, target->eGetNumber(), param.nTerm);
    // The test for zero also keeps an empty list from reaching SelectLeader below.
    if (param.bNoMsg != 0 || count == 0) {
        return;
    }
    CPerson* speaker =
        realm_lookup::pcBoundPerson(static_cast<EPerson>(quorfunc::SelectLeader(param.aePerson, count, 0)));
    const CDistrict* district = speaker != nullptr ? realm_lookup::pcValidDistrict(speaker->eGetDistrict()) : nullptr;
    if (district == nullptr || !district->IsUserDistrict()) {
        return;
    }
    // The speaker cannot be null from here on, because a district was found only through him.
    const CForce* force = realm_lookup::pcValidForce(speaker->eGetForce());
    CPerson* sovereign = force != nullptr ? realm_lookup::pcBoundPerson(force->eGetSovereign()) : nullptr;
    sndmgrPlaySenryakuVoice(speaker, sovereign, static_cast<E_SENRYAKU_VOICE>(kIdouVoiceMoved));
    turn_realm::PlaySE(kIdouSeMoved);
    CMsgArgs args = turn_realm::MakeSpeechArgs(kIdouMsgMoved, speaker, sovereign);
    args.SetBase(0, target);
    args.SetNum(0, count);
    turn_realm::Speak(speaker, args);
}
