// The assigned officer's line: his strategy voice, then his speech of the assignment.
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "text/msg_args.h"
#include "text/person_mes.h"

namespace {

constexpr uint32_t kHaizokuMsgLine = 10583;
constexpr int32_t kHaizokuLineVoice = 0;
constexpr int32_t kHaizokuLineTargetSlot = 4;

}  // namespace

// Both the facility and the production commit speak through this method; the mission number tells
// the message which work was given.
void CStrategyHaizokuCmdCtrl::HaizokuMessage(int32_t mission, CPerson* officer, CPerson* target, const char* text,
                                             int32_t code) {
    officer = pcBound(officer);
    if (officer == nullptr) {
        return;
    }
    // The sovereign is looked up before the voice is played, so an officer without one gives
    // neither sound nor text.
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
    // Code 0 is a real value, such as arm 0, and is set; only negative codes leave number 1 out.
    if (code >= 0) {
        args.SetNum(1, code);
    }
    args.SetStr(0, text != nullptr ? text : "");
    PersonMes(officer, CreateMessage(args), 1, 0);
}
