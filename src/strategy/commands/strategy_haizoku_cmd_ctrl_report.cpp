// What the facility-assignment commit tells the player: the narration of broken-off work and the
// assigned officer's line.
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/technology.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "text/str_enum_text.h"

namespace {

constexpr uint32_t kHaizokuMsgLine = 10583;
constexpr uint32_t kHaizokuMsgCancelKenkyuu = 10578;
constexpr uint32_t kHaizokuMsgCancelHisakuKaihatsu = 10580;
constexpr uint32_t kHaizokuMsgCancelSeizou = 10581;
constexpr int32_t kHaizokuLineVoice = 0;
constexpr int32_t kHaizokuLineTargetSlot = 4;

}  // namespace

void CStrategyHaizokuCmdCtrl::HaizokuMessage(int32_t mission, CPerson* officer, CPerson* target, const char* text) {
    officer = pcBound(officer);
    if (officer == nullptr) {
        return;
    }
    CPerson* sovereign = realm_lookup::pcValidPerson(officer->eGetSovereign());
    if (sovereign == nullptr) {
        return;
    }
    sndmgrPlaySenryakuVoice(officer, nullptr, static_cast<E_SENRYAKU_VOICE>(kHaizokuLineVoice));
    CMsgArgs args(kHaizokuMsgLine);
    args.SetBase(0, officer);
    args.SetBase(1, sovereign);
    args.SetBase(kHaizokuLineTargetSlot, target != nullptr ? target : officer);
    args.SetNum(0, mission);
    args.SetStr(0, text != nullptr ? text : "");
    PersonMes(officer, CreateMessage(args), 1, 0);
}

void CStrategyHaizokuCmdCtrl::ReportCancel(const CCity* city, const CActionUnit* unit) {
    if (unit == nullptr) {
        return;
    }
    const int32_t target = unit->nGetTarget();
    switch (unit->eGetCommand()) {
    case kQuorCmdHisakuKaihatsu: {
        CMsgArgs args(kHaizokuMsgCancelHisakuKaihatsu);
        args.SetBase(0, city);
        args.SetBase(0, cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(target)));
        Narration(CreateMessage(args), nullptr, 1, 0);
        break;
    }
    case kQuorCmdKenkyuu: {
        CMsgArgs args(kHaizokuMsgCancelKenkyuu);
        args.SetBase(0, city);
        args.SetBase(0, cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(target)));
        Narration(CreateMessage(args), nullptr, 1, 0);
        break;
    }
    case kQuorCmdSeizou: {
        CMsgArgs args(kHaizokuMsgCancelSeizou);
        args.SetBase(0, city);
        args.SetStr(0, str::strGetHeisou(static_cast<EHeisou>(target)));
        Narration(CreateMessage(args), nullptr, 1, 0);
        break;
    }
    default:
        break;
    }
}
