// The subjugation command: whether it can be ordered, its commit through the sortie's army builder with
// the subjugation's states and report, and the reinforcement of a subjugating army formed by the rules
// or, for the player's cities, in his formation dialog with his choice of the sending city when an ally
// asks him.
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/stand_in_journal.h"
#include "rules/quorfunc_houshin.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/commit_fields.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"

namespace {

constexpr uint32_t kToubatsuMsgNoTribe = 11383;
constexpr uint32_t kToubatsuMsgHeading = 11384;
constexpr uint32_t kToubatsuMsgReport = 11389;
constexpr uint32_t kToubatsuMsgEngunReport = 11390;
// This and kToubatsuParamArmyUnits are positions in the tuning table, read through nAdjustParam.
// They are not unit limits themselves.
constexpr int32_t kToubatsuParamAllUnits = 52;
// These three values are what DoCommandEngun_Hensei answers. The loop for the player's own city
// ends on done, asks for confirmation on gave up, and would open the dialog again on cancelled.
constexpr int32_t kToubatsuHenseiDone = 0;
constexpr int32_t kToubatsuHenseiCancelled = 1;
constexpr int32_t kToubatsuHenseiGaveUp = 2;
constexpr int32_t kToubatsuParamArmyUnits = 53;
constexpr uint32_t kToubatsuMsgGiveUp = 10683;
constexpr uint32_t kToubatsuMsgRefuse = 11011;
constexpr int32_t kToubatsuCaptionEngun = 6;
// Tells the dialog which kind of cancel button to show. The choice goes with the answer after a
// cancel: gave up for the army's own force, cancelled for an ally.
constexpr int32_t kToubatsuCancelOwn = 3;
constexpr int32_t kToubatsuCancelAlly = 0;

// Stays null until Install is called, and both reinforcement methods test it before using it.
toubatsu_player_form::PFN_FORM s_pfnToubatsuForm = nullptr;

// The reinforcement tests script, and whether it is set.
bool s_bToubatsuScripted = false;
EGunzei s_eScriptedToubatsuEngun = static_cast<EGunzei>(-1);

// The record's fields as numbers, in its order (officers by number, -1 for none).
void JournalToubatsuParam(const SStrategyToubatsuCmdParam& param) {
    CCommitFields fields;
    AddShutsujinRecordFields(fields, param);
    fields.Add(param.eStrategist)
        .Add(param.bAdvised);
    fields.Append("CStrategyToubatsuCmdCtrl::PostProcess");
}

// The army state a subjugation of the type writes: 1 the subjugation, 3 its reinforcement, 2 above
// type 4; the slot's state is kept for the others.
int32_t nToubatsuState(ETypeShutsuzin type) {
    switch (type) {
    case SHUTSUZIN_GEIGEKI:
        return 1;
    case SHUTSUZIN_GEIGEKI_ENGUN:
        return 3;
    default:
        // The comparison relies on the numeric order of the sortie types. SHUTSUZIN_ALL_CITIES
        // itself keeps the slot's state; only types above it get 2.
        return type > SHUTSUZIN_ALL_CITIES ? 2 : SShutsujinArmyRules::kKeepState;
    }
}

// Whether candidate can reinforce a subjugation of the foreign force (the subjugation test of a
// reinforcement).
bool bToubatsuEngunCanGo(ECity candidate, int32_t foreignForce) {
    int32_t reason = 0;
    return quorfunc::IsToubatsuAtackable(candidate, reason, static_cast<EForeignerForce>(foreignForce),
                                         SHUTSUZIN_ENGUN, static_cast<EForce>(-1));
}

// Gives null for a free slot as well as for a bad number, so callers need a single check before
// reading the army.
CGunzei* pcToubatsuArmy(EGunzei g) {
    CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(g));
    return army != nullptr && army->IsUsed() ? army : nullptr;
}

}  // namespace

// Runs the rules' test once and turns its reason into a text. The district is looked up first
// because the shared refusal texts need its force.
int32_t CStrategyToubatsuCmdCtrl::IsDoCommand(ECity city) {
    const CCity* handle = realm_lookup::pcBoundCity(city);
    const CDistrict* district = handle != nullptr ? realm_lookup::pcValidDistrict(handle->eGetDistrict()) : nullptr;
    if (district == nullptr) {
        return 0;
    }
    int32_t reason = 0;
    if (quorfunc::IsToubatsuAtackable(city, reason, static_cast<EForeignerForce>(-1), SHUTSUZIN_GEIGEKI,
                                      static_cast<EForce>(-1))) {
        return 1;
    }
    // Two reasons have a text of their own for this command. The others go to the sortie's helper
    // so that both commands word them alike.
    if (reason == quorfunc::ATACK_DENY_NO_TARGET) {
        SetDisableMsg(CreateMessage(CMsgArgs(kToubatsuMsgNoTribe)));
    } else if (reason == quorfunc::ATACK_DENY_NOT_ENEMY) {
        SetDisableMsg(CreateMessage(CMsgArgs(kToubatsuMsgHeading)));
    } else {
        bSetSortieReadyRefusal(*this, reason, district->eGetForce(), SHUTSUZIN_GEIGEKI);
    }
    return 0;
}

// Three sortie words are not copied and keep their defaults: eTargetForce, bYouseiAccepted and
// nLast. Code that needs the tribe's force must read it from the subjugation record, as
// PostProcess does for the speech.
SStrategyShutsujinCmdParam MakeSortieRecord(const SStrategyToubatsuCmdParam& param) {
    SStrategyShutsujinCmdParam sortie;
    for (int32_t i = 0; i < SStrategyToubatsuCmdParam::kUnitNum; ++i) {
        sortie.sUnit[i] = param.sUnit[i];
    }
    sortie.eCity = param.eCity;
    sortie.eTargetCity = param.eTargetCity;
    sortie.eYouseiCity = param.eYouseiCity;
    sortie.eGunzei = param.eGunzei;
    // Only the type changes here. The value is still a foreign army's number and must not be used
    // to look up an army slot.
    sortie.eTargetGunzei = static_cast<EGunzei>(param.eTargetGunzei);
    sortie.eMainGunzei = param.eMainGunzei;
    sortie.eEnemyEngunGunzei = param.eEnemyEngunGunzei;
    sortie.nYobihei = param.nYobihei;
    sortie.bSpeech = param.bSpeech;
    sortie.eType = param.eType;
    sortie.eStrategist = param.eStrategist;
    sortie.bAdvised = param.bAdvised;
    return sortie;
}

// Journals the record, builds the army through the sortie's builder, then lets the leader report.
// The builder works on a converted copy, so its changes do not reach param.
void CStrategyToubatsuCmdCtrl::PostProcess(SStrategyToubatsuCmdParam& param, EGunzei* army) {
    JournalToubatsuParam(param);
    SStrategyShutsujinCmdParam sortie = MakeSortieRecord(param);
    const ETypeShutsuzin type = param.eType;
    const bool interception = type == SHUTSUZIN_GEIGEKI || type == SHUTSUZIN_GEIGEKI_ENGUN;
    const SShutsujinArmyRules rules{nToubatsuState(type), SHUTSUZIN_GEIGEKI, interception};
    const CGunzei* gunzei = CStrategyShutsujinCmdCtrl::MakeGunzei(sortie, army, rules);
    // When no army was formed the district is null too, so one test below covers both a failed
    // build and a district that needs no report.
    const CDistrict* district = gunzei != nullptr ? realm_lookup::pcValidDistrict(gunzei->eGetDistrict()) : nullptr;
    if (param.bSpeech == 0 || district == nullptr || !district->IsUserDistrict()) {
        return;
    }
    CPerson* leader = nullptr;
    CPerson* sovereign = nullptr;
    // Fills in leader and sovereign, which the speech below uses, so it has to come first. It also
    // runs for types that have no speech, which leave right after it.
    CStrategyShutsujinCmdCtrl::PlayLeaderReport(*gunzei, leader, sovereign);
    if (!interception) {
        return;
    }
    CMsgArgs args = turn_realm::MakeSpeechArgs(type == SHUTSUZIN_GEIGEKI ? kToubatsuMsgReport : kToubatsuMsgEngunReport,
                                               leader, sovereign);
    args.SetBase(0, pcBound(cGetForeignerForceElement()->pcGetForeignerForce(param.eTargetForce)));
    // Argument 0 names the tribe's force for a subjugation, but the army that asked for help in a
    // reinforcement. The second call replaces the first value, so their order matters.
    if (type == SHUTSUZIN_GEIGEKI_ENGUN) {
        args.SetBase(0, pcBound(cGetGunzeiElement()->pcGetGunzei(param.eEnemyEngunGunzei)));
    }
    turn_realm::Speak(leader, args);
}

// Resolves both armies and both cities, lets the shared rule choose who sends, then takes one of
// three paths: the player's own city, the player as an ally, or the computer. All three form the
// army through DoCommandEngun_Hensei. out changes only when an army is sent or the player refuses
// an ally.
void CStrategyToubatsuCmdCtrl::DoCommandEngun(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* heap,
                                              EGunzei& out, EForce /*force*/, ECity reinforcementCity,
                                              EGunzei tribeArmy, EGunzei army, ECity city) {
    // The player's branches (and a test's script) record the call.
    const auto record = [&] {
        g_StandInJournal.Record("CStrategyToubatsuCmdCtrl::DoCommandEngun", reinforcementCity, tribeArmy, army, city);
    };
    // Comes before any lookup, so a scripted call needs no valid armies or cities. The flag is
    // cleared first, which makes the script good for one call.
    if (s_bToubatsuScripted) {
        s_bToubatsuScripted = false;
        record();
        if (s_eScriptedToubatsuEngun != -1) {
            out = s_eScriptedToubatsuEngun;
        }
        return;
    }
    // Everything is looked up before the single check below, so a missing army, city, district or
    // force ends the call with no record and out unchanged.
    const CGunzei* asking = pcToubatsuArmy(army);
    const CForce* askingForce = asking != nullptr ? realm_lookup::pcValidForce(asking->eGetForce()) : nullptr;
    const CCity* asked = realm_lookup::pcBoundCity(reinforcementCity);
    const CForce* askedForce = asked != nullptr ? realm_lookup::pcValidForce(asked->eGetForce()) : nullptr;
    const CDistrict* askedDistrict = asked != nullptr ? realm_lookup::pcValidDistrict(asked->eGetDistrict()) : nullptr;
    const CCity* fight = realm_lookup::pcBoundCity(city);
    const CGunzei* tribe = pcToubatsuArmy(tribeArmy);
    if (askingForce == nullptr || askedForce == nullptr || askedDistrict == nullptr || fight == nullptr ||
        tribe == nullptr) {
        return;
    }
    SStrategyToubatsuCmdParam param;
    param.eTargetCity = city;
    // The two army words are easy to swap: eMainGunzei is the tribe's army being fought, and
    // eEnemyEngunGunzei is the subjugating army that asked for help, which the leader's speech
    // later names.
    param.eMainGunzei = tribeArmy;
    param.eEnemyEngunGunzei = army;
    param.eTargetForce = tribe->eGetForeignerForce();
    param.eType = SHUTSUZIN_GEIGEKI_ENGUN;
    param.bSpeech = 1;
    const CStrategyShutsujinCmdCtrl::SEngunSender sender = CStrategyShutsujinCmdCtrl::ChooseEngunSender(
        *asked, *askedDistrict, *askedForce, askingForce->eGetNumber(), fight, !fight->bZetsudouKouka(),
        bToubatsuEngunCanGo, param.eTargetForce);
    // Tested before the narration, so the player is not told about free units when no dialog can
    // follow.
    if (sender.bPlayer && s_pfnToubatsuForm == nullptr) {
        record();
        return;
    }
    if (sender.bPlayer) {
        // The smaller limit wins. If the limits were 2 per reinforcement and 6 in all, an asking
        // army of 5 units would leave room for 1.
        CStrategyShutsujinCmdCtrl::NarrateEngunFreeUnits(
            std::min(nAdjustParam(kToubatsuParamArmyUnits), nAdjustParam(kToubatsuParamAllUnits) - asking->CalcButaiNum()));
    }
    if (sender.bPlayer && sender.bOwnForce) {
        param.eCity = reinforcementCity;
        // The record is passed by value, so each new round starts from the same empty formation.
        // Answering yes to giving up leaves out as it was.
        for (;;) {
            const int32_t formed = DoCommandEngun_Hensei(allocator, heap, out, param, asking, tribe);
            if (formed == kToubatsuHenseiDone ||
                (formed == kToubatsuHenseiGaveUp && bYesNoNarration(CreateMessage(CMsgArgs(kToubatsuMsgGiveUp)), nullptr))) {
                return;
            }
        }
    }
    if (sender.bPlayer) {
        ECity candidates[CCity::kNearbyNum];
        const int32_t count = CStrategyShutsujinCmdCtrl::nGatherEngunCandidates(
            fight, askedForce->eGetNumber(), param.eTargetForce, bToubatsuEngunCanGo, candidates);
        // The chooser calls back with each city the player picks. The callback puts the city into
        // the record and hands the formation's answer back, so the chooser can tell a commit from
        // a cancel.
        CStrategyShutsujinCmdCtrl::ChooseEngunCityByPlayer(allocator, candidates, count, fight, kToubatsuMsgRefuse, out,
                                                           [&](ECity from) {
                                                               param.eCity = from;
                                                               return DoCommandEngun_Hensei(allocator, heap, out, param,
                                                                                            asking, tribe);
                                                           });
        return;
    }
    // -1 means that no city can send help. The formation's answer is not needed on this path,
    // since out already shows whether an army came.
    if (sender.eCity != -1) {
        param.eCity = sender.eCity;
        DoCommandEngun_Hensei(allocator, heap, out, param, asking, tribe);
    }
}

// Forms from the city in param, by dialog for the player's district and by the rules otherwise,
// and commits through PostProcess. param is a copy, so the units filled in here do not reach the
// caller's record.
int32_t CStrategyToubatsuCmdCtrl::DoCommandEngun_Hensei(ovra::IMemoryAllocator* allocator,
                                                        ovra::IMemoryAllocator* /*heap*/, EGunzei& out,
                                                        SStrategyToubatsuCmdParam param, const CGunzei* army,
                                                        const CGunzei* tribeArmy) {
    const CCity* city = realm_lookup::pcBoundCity(param.eCity);
    const CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    if (district == nullptr || realm_lookup::pcValidForce(city->eGetForce()) == nullptr) {
        return kToubatsuHenseiGaveUp;
    }
    // Units already in the asking army use up the overall limit. A null army counts as having
    // none.
    const int32_t room = nAdjustParam(kToubatsuParamAllUnits) - (army != nullptr ? army->CalcButaiNum() : 0);
    if (district->IsUserDistrict()) {
        if (s_pfnToubatsuForm == nullptr) {
            return kToubatsuHenseiGaveUp;
        }
        // Compares the asking army's force with the sending city's, and decides both the cancel
        // button and what a cancel answers.
        const bool own = army != nullptr && army->eGetForce() == city->eGetForce();
        SStrategyToubatsuCmdParam formed = param;
        // Any answer other than zero means the player decided. The dialog has then put the
        // formation into formed, so that record is committed and not param.
        if (s_pfnToubatsuForm(allocator, formed, room, own ? kToubatsuCancelOwn : kToubatsuCancelAlly,
                              kToubatsuCaptionEngun) != 0) {
            PostProcess(formed, &out);
            return kToubatsuHenseiDone;
        }
        return own ? kToubatsuHenseiGaveUp : kToubatsuHenseiCancelled;
    }
    // The budget is measured against the strength with which the tribe's army set out; without
    // such an army it counts as 0.
    const int32_t enemy = tribeArmy != nullptr ? tribeArmy->nGetDepartureSoldier() : 0;
    const int32_t budget = CStrategyShutsujinCmdCtrl::nCalcGeigekiEngunBudget(*city, *district, enemy);
    // Fills the units, the reserve and the strategist straight into param and answers how many
    // units it made. With none, nothing is committed and no journal entry is written.
    if (CStrategyShutsujinCmdCtrl::nFormAutomatically(
            *city, realm_lookup::pcBoundCity(param.eTargetCity), SHUTSUZIN_GEIGEKI_ENGUN,
            CStrategyAlgoUtil::SITUATION_GEIGEKI_ENGUN, room, budget,
            nullptr, param.sUnit, param.nYobihei, param.eStrategist) == 0) {
        return kToubatsuHenseiGaveUp;
    }
    PostProcess(param, &out);
    return kToubatsuHenseiDone;
}

namespace toubatsu_player_form {

// Installing null removes the dialog, after which a player's reinforcement sends nothing and
// DoCommandEngun only records the call.
void Install(PFN_FORM form) { s_pfnToubatsuForm = form; }
PFN_FORM pfnGet() { return s_pfnToubatsuForm; }

}  // namespace toubatsu_player_form

namespace toubatsu_cmd_script {

// Passing -1 still arms the script: the next call is recorded, forms nothing and leaves out
// unchanged.
void SetEngunResult(EGunzei army) {
    s_bToubatsuScripted = true;
    s_eScriptedToubatsuEngun = army;
}

// Disarms a script that no call has used, so the next reinforcement follows the rules again.
void Clear() {
    s_bToubatsuScripted = false;
    s_eScriptedToubatsuEngun = static_cast<EGunzei>(-1);
}

}  // namespace toubatsu_cmd_script
