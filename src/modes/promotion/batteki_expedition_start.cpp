// The expedition's start: the start test, the farewell, the destination chosen and the post-process
// that stamps the start turn and moves the officer.
#include "modes/promotion/batteki_expedition_start.h"

#include <algorithm>

#include "gamedata/game_data.h"
#include "modes/promotion/batteki_bg.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_notes.h"
#include "modes/promotion/batteki_turn.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"
#include "sound/sound_manager.h"
#include "text/one_narration_view_manager.h"
#include "text/str_enum_text.h"
#include "text/yes_no_narration.h"

namespace {

constexpr uint32_t kMsgFarewell = 11211;
constexpr uint32_t kMsgFarewellReply = 11212;
constexpr uint32_t kMsgAskDestination = 11222;
constexpr uint32_t kMsgLeave = 11223;
constexpr uint32_t kMsgSendOff = 11224;
constexpr int32_t kVoiceLeave = 0;
constexpr int32_t kStartTurnMax = 2047;
constexpr int32_t kCityNum = 40;

const char* strProvince(int32_t province) { return str::strGetProvince(static_cast<EProvince>(province)); }

}  // namespace

void StartBattekiExpedition(const CForce* force) {
    if (!bBattekiExpeditionStart(force)) {
        return;
    }
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    if (bar != nullptr) {
        bar->bRemoveFromManager();
    }
    BattekiExpeditionStartMessage(force);
    BattekiExpeditionStartPostProcess(eBattekiExpeditionStartSelectDestination(force));
    if (bar != nullptr) {
        bar->bAddToManager(batteki::kNarrationPriority, 0);
    }
}

bool bBattekiExpeditionStart(const CForce* force) {
    if (force == nullptr || !force->IsPlayers()) {
        return false;
    }
    const CBattekiPerson* record = batteki::pcValidRecord();
    return record != nullptr && record->nGetStartTurn() == CBattekiPerson::kNoStartTurn &&
           record->nGetTrainingCount() == batteki::kTrainingsNeeded;
}

void BattekiExpeditionStartMessage(const CForce* force) {
    batteki::SetEventBG();
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    const CPerson* ruler = batteki::pcRuler(force);
    if (officer == nullptr || ruler == nullptr) {
        return;
    }
    batteki::Say(officer, kMsgFarewell, officer, ruler);
    batteki::Say(ruler, kMsgFarewellReply, ruler, officer);
}

int32_t eBattekiExpeditionStartSelectDestination(const CForce* force) {
    CBattekiExpeditionStartStartCmdDialog dialog;
    dialog.SetForce(force);
    SBattekiExpeditionStartStartCmdParam param;
    if (dialog.DoModal() == 0 || !dialog.bGetParam(param)) {
        return -1;
    }
    return param.eProvince;
}

void BattekiExpeditionStartPostProcess(int32_t province) {
    CBattekiPerson* record = batteki::pcValidRecord();
    if (record == nullptr) {
        return;
    }
    batteki::ClearEventBG();
    const int32_t turn = g_GameData.nGetCurrentTurn();
    record->SetStartTurn(turn == -1 ? turn : std::clamp(turn, 0, kStartTurnMax));
    CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (officer == nullptr) {
        return;
    }
    ECity cities[kCityNum];
    int32_t n = 0;
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (city != nullptr && city->nGetProvince() == province) {
            cities[n++] = static_cast<ECity>(c);
        }
    }
    if (n == 0) {
        return;
    }
    const int32_t pick = n == 1 ? 0 : quorfunc::RandI(n - 1, officer->nGetFace(), 0, 0, 0);
    officer->SetLocationCity(cities[pick]);
    batteki::NoteExpeditionStart(officer->eGetNumber(), province);
}

bool CBattekiExpeditionStartStartCmdDialog::bPushDestination(int32_t province) {
    if (static_cast<uint32_t>(province) >= static_cast<uint32_t>(kProvinceNum)) {
        return false;
    }
    m_eDestination = province;
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (officer == nullptr) {
        return false;
    }
    CMsgArgs args(kMsgAskDestination);
    args.SetBase(0, officer);
    args.SetStr(0, strProvince(province));
    if (bYesNoNarration(CreateMessage(args), nullptr)) {
        EnterDecideButton();
    }
    return m_bDecided;
}

void CBattekiExpeditionStartStartCmdDialog::EnterDecideButton() {
    CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    CPerson* sovereign = officer != nullptr ? pcBound(cGetPersonElement()->pcGetPerson(officer->eGetSovereign()))
                                            : nullptr;
    sndmgrPlaySenryakuVoice(officer, sovereign, static_cast<E_SENRYAKU_VOICE>(kVoiceLeave));
    CMsgArgs leave = batteki::Args(kMsgLeave, officer, sovereign);
    leave.SetStr(0, strProvince(m_eDestination));
    batteki::Say(officer, leave);
    CMsgArgs sendOff = batteki::Args(kMsgSendOff, sovereign, officer);
    sendOff.SetStr(0, strProvince(m_eDestination));
    batteki::Say(sovereign, sendOff);
    m_bDecided = true;
}

bool CBattekiExpeditionStartStartCmdDialog::bGetParam(SBattekiExpeditionStartStartCmdParam& out) const {
    out.eProvince = m_eDestination;
    return true;
}
