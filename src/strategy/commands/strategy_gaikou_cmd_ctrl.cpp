// The diplomacy command: whether an envoy can leave a city of the player's directly ruled district,
// and the commit that tells the player of his envoys and sends the envoy off in a diplomacy unit.
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "text/msg_args.h"
#include "text/person_mes.h"

namespace {

constexpr uint32_t kGaikouMsgDeparture = 10298;
constexpr int32_t kGaikouSeDeparture = 26;
constexpr int32_t kGaikouVoiceDeparture = 3;
// Refusals: not the player's directly ruled district, no officer can go, no force to visit.
constexpr uint32_t kGaikouMsgNotUserDistrict = 10208;
constexpr uint32_t kGaikouMsgNoEnvoy = 10294;
constexpr uint32_t kGaikouMsgNoTarget = 10295;

// These overloads turn a missing record into kNoIndex, so the journal line can be built before the
// pointers are tested.
int32_t nGaikouCommitNumberOf(const CPerson* person) { return person != nullptr ? person->eGetNumber() : kNoIndex; }
int32_t nGaikouCommitNumberOf(const CCity* city) { return city != nullptr ? city->eGetNumber() : kNoIndex; }
int32_t nGaikouCommitNumberOf(const CForce* force) { return force != nullptr ? force->eGetNumber() : kNoIndex; }

}  // namespace

void CStrategyGaikouCmdCtrl::PostProcess(SStrategyGaikouCmdParam& param) {
    CPerson* envoy = pcBound(param.pPerson);
    CCity* city = pcBound(param.pCity);
    CForce* target = pcBound(param.pForce);
    // The entry is appended ahead of the null test, so a record without envoy, city or force still
    // leaves its line in the journal.
    g_CommitJournal.Append("CStrategyGaikouCmdCtrl::PostProcess",
                           {nGaikouCommitNumberOf(envoy), nGaikouCommitNumberOf(city), nGaikouCommitNumberOf(target),
                            param.nTurn, param.ePurpose, param.nSupplyKind, param.nTarget});
    if (envoy == nullptr || city == nullptr || target == nullptr) {
        return;
    }
    // The envoy's own district decides whether he is the player's, not the district of the city he
    // leaves. Without a valid district he counts as another's: nothing is announced and the
    // record's purpose and supply kind are kept.
    const CDistrict* district = realm_lookup::pcValidDistrict(envoy->eGetDistrict());
    const bool players = district != nullptr && district->IsPlayers();
    if (players) {
        ReportEnvoyDeparture(envoy, kGaikouMsgDeparture, target);
    }
    // Null means that no empty unit is left; the commit then ends without an order.
    CActionUnit* unit = pcBound(cGetActionUnitElement()->pcGetEmptyActionUnit());
    if (unit == nullptr) {
        return;
    }
    constexpr EPerson kFree = kNoPerson;
    constexpr EHouse kNoHouse = static_cast<EHouse>(kNoIndex);
    // The envoy travels alone in slot 0; the other four slots hold no officer.
    const EPerson persons[CActionUnit::kPersonSlots] = {envoy->eGetNumber(), kFree, kFree, kFree, kFree};
    const EHouse houses[CActionUnit::kPersonSlots] = {kNoHouse, kNoHouse, kNoHouse, kNoHouse, kNoHouse};
    // Clear has to come before MakeUnit, as afterwards it would wipe the order just written.
    unit->Clear();
    // With purpose 2 and supply kind 1 in the record, another force's envoy carries 2 and 1, the
    // player's -1 and -1. The city in nTarget is handed on in both cases.
    unit->MakeUnit(static_cast<EQuorCmd>(kQuorCmdGaikou), persons, envoy->eGetDistrict(), city->eGetNumber(),
                   target->eGetNumber(), param.nTurn, 0, 0, 0, 0, 0, 0, houses,
                   players ? static_cast<EGaikouPurpose>(-1) : param.ePurpose, static_cast<ECity>(param.nTarget),
                   players ? -1 : param.nSupplyKind);
}

// The envoy is used without a null test, so the caller has to check him first, as PostProcess
// does. His sovereign may be missing: officer 1 then stays unset and the line is still spoken.
void ReportEnvoyDeparture(CPerson* envoy, uint32_t message, const CObject* target) {
    CPerson* sovereign = realm_lookup::pcValidPerson(envoy->eGetSovereign());
    sndmgrPlaySE(static_cast<eSE_ID>(kGaikouSeDeparture), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    sndmgrPlaySenryakuVoice(envoy, sovereign, static_cast<E_SENRYAKU_VOICE>(kGaikouVoiceDeparture));
    CMsgArgs args(message);
    args.SetBase(0, envoy);
    if (sovereign != nullptr) {
        args.SetBase(1, sovereign);
    }
    // Slots are counted for each kind of object, so a force in slot 0 does not replace the envoy
    // in officer slot 0. A person as target would.
    args.SetBase(0, target);
    PersonMes(envoy, CreateMessage(args), 1, 0);
}

// The order of the tests picks the refusal: a city outside the district is turned down before its
// officers are counted. The reason is written only when no officer can go, so a caller that reads
// it has to set it beforehand.
CCity* pcEnvoyCity(CStrategyBaseCmdCtrl& ctrl, ECity city, int32_t* reason) {
    CCity* record = realm_lookup::pcBoundCity(city);
    if (record == nullptr) {
        return nullptr;
    }
    const CDistrict* user = quorfunc::pGetUserDistrict();
    // Districts are compared, not forces, so a city of the player's force under another district
    // is refused as well. Without a user district no city passes.
    if (user == nullptr || record->eGetDistrict() != user->eGetNumber()) {
        ctrl.SetDisableMsg(CreateMessage(CMsgArgs(kGaikouMsgNotUserDistrict)));
        return nullptr;
    }
    // IsDoCommand relies on this test: it uses the force of a returned city without checking it
    // again.
    if (realm_lookup::pcValidForce(record->eGetForce()) == nullptr) {
        return nullptr;
    }
    int32_t officers = 0;
    // Only the number of officers matters here, hence the null in place of an array.
    quorfunc::GetEnableOrderPersonArray(record, nullptr, officers, 0, 0, 0);
    if (officers <= 0) {
        if (reason != nullptr) {
            *reason = 1;
        }
        ctrl.SetDisableMsg(CreateMessage(CMsgArgs(kGaikouMsgNoEnvoy)));
        return nullptr;
    }
    return record;
}

bool CStrategyGaikouCmdCtrl::IsDoCommand(ECity city, int32_t* reason) {
    const CCity* record = pcEnvoyCity(*this, city, reason);
    if (record == nullptr) {
        return false;
    }
    // There is room for every force, though only the returned count is read.
    EForce targets[CForce::kForceNum];
    if (realm_lookup::pcValidForce(record->eGetForce())->nCalcGaikouTarget(targets) <= 0) {
        if (reason != nullptr) {
            *reason = 0;
        }
        SetDisableMsg(CreateMessage(CMsgArgs(kGaikouMsgNoTarget)));
        return false;
    }
    return true;
}
