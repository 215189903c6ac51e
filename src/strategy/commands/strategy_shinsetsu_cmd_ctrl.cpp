// The new-corps command's controller: the refusals before the dialog opens, the candidate cities and
// the governor's report after a founding.
#include "strategy/commands/strategy_shinsetsu_cmd_ctrl.h"

#include <cstdint>

#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

// Decides whether a force may found a corps, and announces a corps once it is founded. IsDoCommand
// first looks for a free district slot, then gathers candidate cities, then looks for a serving
// officer in them, and sets the message that matches the first failed test or the success.
// PostProcess shares no state with that test: it works from the record it is given, journals it
// and lets the governor speak.
constexpr uint32_t kShinsetsuMsgFull = 11013;
constexpr uint32_t kShinsetsuMsgNoCity = 11014;
constexpr uint32_t kShinsetsuMsgNoOfficer = 11015;
constexpr uint32_t kShinsetsuMsgEnable = 11016;
constexpr uint32_t kShinsetsuMsgFounded = 11030;
constexpr int32_t kShinsetsuVoiceFounded = 0;

}  // namespace

EDistrict CStrategyShinsetsuCmdCtrl::eFindFreeDistrict() {
    for (int32_t d = 0; d < CDistrict::kDistrictNum; ++d) {
        const CDistrict* district = realm_lookup::pcBoundDistrict(static_cast<EDistrict>(d));
        // A slot counts as free when its force is -1. With slots 0 and 1 owned and slot 2 at -1,
        // the search returns 2.
        if (district != nullptr && district->eGetForce() == -1) {
            return static_cast<EDistrict>(d);
        }
    }
    return static_cast<EDistrict>(-1);
}

int32_t CStrategyShinsetsuCmdCtrl::nGatherCandidateCities(const CForce& force, ECity (&out)[kCityNum]) {
    int32_t count = 0;
    int32_t districts = 0;
    CDistrict* const* list = force.pGetManagingDistrictsArray(&districts);
    const EDistrict sovereign = force.eGetSovereignDistrict();
    for (int32_t d = 0; d < districts; ++d) {
        const CDistrict* district = list[d];
        // For the player's force every district but the sovereign's is skipped; for other forces
        // this test drops only null entries.
        if (district == nullptr || (force.IsPlayers() && district->eGetNumber() != sovereign)) {
            continue;
        }
        // The bound on count keeps the writes inside out, whose size is kCityNum; cities met after
        // the fortieth candidate are not listed.
        for (int32_t i = 0; i < district->nGetManagingCityNum() && count < kCityNum; ++i) {
            const CCity* city = district->pcGetManagingCity(i);
            // A city whose mayor number names no valid person gives a null mayor and stays a
            // candidate. Only a mayor who is himself a district ruler rules his city out.
            const CPerson* mayor = city != nullptr ? realm_lookup::pcValidPerson(city->eGetTaishu()) : nullptr;
            if (city != nullptr && (mayor == nullptr || !mayor->IsDistrictRuler())) {
                out[count++] = city->eGetNumber();
            }
        }
    }
    return count;
}

bool CStrategyShinsetsuCmdCtrl::IsDoCommand(EForce number) {
    const CForce* force = realm_lookup::pcValidForce(number);
    // An unknown force is turned down without setting a disable message, unlike the refusals
    // below.
    if (force == nullptr) {
        return false;
    }
    // The dialog works in a free district slot from the moment it opens, so a realm without one is
    // refused as a full force is.
    if (force->nGetManagingDistrictNum() >= CForce::kManagingDistrictMax || eFindFreeDistrict() < 0) {
        SetDisableMsg(CreateMessage(CMsgArgs(kShinsetsuMsgFull)));
        return false;
    }
    ECity cities[kCityNum];
    const int32_t count = nGatherCandidateCities(*force, cities);
    if (count == 0) {
        SetDisableMsg(CreateMessage(CMsgArgs(kShinsetsuMsgNoCity)));
        return false;
    }
    bool staffed = false;
    // One city with a serving officer is enough, so the loop stops at the first. Only the first
    // count entries of cities have been filled in.
    for (int32_t i = 0; i < count && !staffed; ++i) {
        const CCity* city = realm_lookup::pcBoundCity(cities[i]);
        staffed = city != nullptr && city->nGetStayerNum(CCity::STAYERS_GENEKI) > 0;
    }
    if (!staffed) {
        SetDisableMsg(CreateMessage(CMsgArgs(kShinsetsuMsgNoOfficer)));
        return false;
    }
    SetEnableMsg(CreateMessage(CMsgArgs(kShinsetsuMsgEnable)));
    return true;
}

void CStrategyShinsetsuCmdCtrl::PostProcess(SStrategyShinsetsuCmdParam& param) {
    // The journal entry comes before the early return, so foundings by other forces and records
    // with null pointers are logged too, with -1 for each null.
    g_CommitJournal.Append("CStrategyShinsetsuCmdCtrl::PostProcess",
                           {param.pForce != nullptr ? param.pForce->eGetNumber() : -1,
                            param.pPerson != nullptr ? param.pPerson->eGetNumber() : -1,
                            param.pSovereign != nullptr ? param.pSovereign->eGetNumber() : -1});
    // Only the player's force gets the voice and the speech, and both need a governor to deliver
    // them.
    if (param.pForce == nullptr || !param.pForce->IsPlayers() || param.pPerson == nullptr) {
        return;
    }
    sndmgrPlaySenryakuVoice(param.pPerson, param.pSovereign, static_cast<E_SENRYAKU_VOICE>(kShinsetsuVoiceFounded));
    turn_realm::Speak(param.pPerson, turn_realm::MakeSpeechArgs(kShinsetsuMsgFounded, param.pPerson, param.pSovereign));
}
