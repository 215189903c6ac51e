// The expedition's start: the start test, the farewell, the destination chosen in its dialog and the
// post-process that stamps the start turn and moves the officer.
#include "modes/promotion/batteki_expedition_start.h"

#include <algorithm>

#include "gamedata/game_data.h"
#include "modes/promotion/batteki_bg.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_expedition_dialog.h"
#include "modes/promotion/batteki_notes.h"
#include "modes/promotion/batteki_turn.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"
#include "text/one_narration_view_manager.h"

namespace {

// Opens the promoted officer's expedition for the player's force: once the start test passes, the
// farewell is spoken, a province is picked in a dialog and the officer is moved to a city there.
// The province goes straight from the dialog to the post-process as a plain number, with -1 for no
// choice. The message step puts up the event background and the post-process takes it down, so
// they must run in that order. A stamped turn other than kNoStartTurn makes the start test fail
// from then on.
constexpr uint32_t kMsgFarewell = 11211;
constexpr uint32_t kMsgFarewellReply = 11212;
constexpr int32_t kStartTurnMax = 2047;
constexpr int32_t kCityNum = 40;

}  // namespace

void StartBattekiExpedition(const CForce* force) {
    if (!bBattekiExpeditionStart(force)) {
        return;
    }
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    // The narration bar stays out of its manager while the farewell and the modal dialog run, and
    // goes back in once the officer has been moved.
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
    dialog.Setup(nullptr, force);
    SBattekiExpeditionStartStartCmdParam param;
    if (dialog.DoModal(nullptr) == 0 || !dialog.bGetParam(param)) {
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
    // A turn of -1 passes through unchanged; any other is held to 0..2047, so 3000 would be stored
    // as 2047. The stamp comes before the officer and city checks, so it is set even when the
    // dialog gave -1.
    record->SetStartTurn(turn == -1 ? turn : std::clamp(turn, 0, kStartTurnMax));
    CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (officer == nullptr) {
        return;
    }
    batteki::NoteExpeditionStart(officer->eGetNumber(), province);
    ECity cities[kCityNum];
    int32_t n = 0;
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (city != nullptr && city->nGetProvince() == province) {
            cities[n++] = static_cast<ECity>(c);
        }
    }
    // Without a city in the chosen province the officer stays where he is, though the start is
    // already stamped and noted.
    if (n == 0) {
        return;
    }
    // The upper bound of the draw is inclusive: three matching cities draw an index from 0 to 2.
    const int32_t pick = n == 1 ? 0 : quorfunc::RandI(n - 1, officer->nGetFace(), 0, 0, 0);
    officer->SetLocationCity(cities[pick]);
}
