// The expedition's events: the safety release, the event months, the event type and choice with the
// teaching encounter, the report and the telling of the event, the growth and what comes after.
#include "modes/promotion/batteki_expedition.h"

#include <algorithm>

#include "events/event_situation.h"
#include "gamedata/game_data.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_expedition_end.h"
#include "modes/promotion/batteki_growth.h"
#include "modes/promotion/batteki_notes.h"
#include "modes/promotion/batteki_result.h"
#include "modes/promotion/batteki_turn.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"
#include "text/str_enum_text.h"

namespace {

constexpr int32_t kEventNum = 50;
constexpr int32_t kProvinceNum = 6;
constexpr int32_t kEventSlots = 3;
constexpr int32_t kSafetyElapsed = 7;
constexpr int32_t kParamDenju = 599;
constexpr int32_t kParamGoOn = 600;
constexpr uint32_t kMsgReport = 11225;
constexpr uint32_t kCaptionExpeditionResult = 69;

const CBattekiExpedition* pcEvent(int32_t e) {
    return pcBound(cGetBattekiExpeditionElement()->pcGetBattekiExpedition(static_cast<EBattekiExpedition>(e)));
}

// Empty slots hold -1, so e has to be a real event index; -1 would be found in a record with a
// free slot.
bool IsInSlots(const CBattekiPerson& record, int32_t e) {
    for (uint32_t k = 0; k < kEventSlots; ++k) {
        if (record.eGetEvent(k) == e) {
            return true;
        }
    }
    return false;
}

// The message the officer speaks for event e.
uint32_t uiEventMessage(int32_t e) {
    if (e >= 0 && e <= 14) {
        return 11228 + static_cast<uint32_t>(e);
    }
    if (e >= 15 && e <= 26) {
        return 11243 + static_cast<uint32_t>(e - 15) / 2;
    }
    switch (e) {
    case 27: return 11249;
    case 28: return 11250;
    case 29: return 11251;
    case 43: return 11252;
    case 44: return 11253;
    case 45: return 11254;
    case 46: return 11255;
    default: return 11228;
    }
}

}  // namespace

// The safety release comes first, so an overdue expedition is closed before an event is looked
// for. The event index e then feeds the telling and the growth, while next, settled inside
// BattekiExpeditionEventExecute, feeds the growth and the choice between going on and ending.
void DoBattekiExpedition(const CForce* force) {
    BattekiExpeditionSafty();
    if (!bBattekiExpedition(force)) {
        return;
    }
    auto e = static_cast<EBattekiExpedition>(-1);
    BattekiExpeditionEventSelection(force, &e);
    // The selection leaves e untouched when it finds nothing, so the -1 set above is what marks a
    // turn without an event.
    if (e == -1) {
        return;
    }
    if (const CBattekiExpedition* event = pcEvent(e)) {
        batteki::NoteExpeditionEvent(nBattekiExpeditionElapsed(), e, event->eGetType());
    }
    int32_t next = -1;
    BattekiExpeditionEventExecute(force, e, &next);
    BattekiExpeditionGrowth(e, next);
    BattekiExpeditionPostProcess(force, next);
}

void BattekiExpeditionSafty() {
    if (!bBattekiExpeditionSaftySub()) {
        return;
    }
    // The record cannot be null here: bBattekiExpeditionSaftySub answers true only after finding
    // it.
    batteki::pcValidRecord()->Clear();
    // The turn was not stamped when the officer was chosen, so the gap before the next promotion
    // event is counted from this release.
    batteki::StampLastBattekiTurn();
}

bool bBattekiExpeditionSaftySub() {
    const CBattekiPerson* record = batteki::pcValidRecord();
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (record == nullptr || officer == nullptr) {
        return false;
    }
    // Tested before the start turn, so an officer who has left the player's side loses his record
    // even if his expedition never began.
    if (!officer->IsPlayers()) {
        return true;
    }
    // The last event falls 6 turns after the start. With a start on turn 20 the events come on
    // turns 22, 24 and 26, and a record still valid on turn 27 is released.
    return record->nGetStartTurn() != CBattekiPerson::kNoStartTurn && nBattekiExpeditionElapsed() >= kSafetyElapsed;
}

// The answer -1 stands for no record or an expedition not yet begun, and so differs from 0, the
// turn of departure. Neither value matches an event turn in the switches that use it.
int32_t nBattekiExpeditionElapsed() {
    const CBattekiPerson* record = batteki::pcValidRecord();
    if (record == nullptr || record->nGetStartTurn() == CBattekiPerson::kNoStartTurn) {
        return -1;
    }
    return g_GameData.nGetCurrentTurn() - record->nGetStartTurn();
}

bool bBattekiExpedition(const CForce* force) {
    if (force == nullptr || !force->IsPlayers()) {
        return false;
    }
    const int32_t elapsed = nBattekiExpeditionElapsed();
    return elapsed == 2 || elapsed == 4 || elapsed == 6;
}

bool bGetBattekiExpeditionEventTypeSub(int32_t type, int32_t p, int32_t key) {
    // The parameter is a percentage: 30 passes on draws 0 to 29. A parameter that is missing reads
    // as 0 and never passes.
    if (batteki::nParam(p) <= quorfunc::RandI(99, key, 0, 0, 0)) {
        return false;
    }
    // Winning the draw is not enough; the type must also have at least one event that can happen
    // in the officer's present province and has not yet been used.
    for (int32_t e = 0; e < kEventNum; ++e) {
        const CBattekiExpedition* event = pcEvent(e);
        if (event != nullptr && event->eGetType() == type &&
            bBattekiExpeditionEventExecutable(static_cast<EBattekiExpedition>(e))) {
            return true;
        }
    }
    return false;
}

// On turns 4 and 6 type 2 is tried first, and a second draw with another key settles between types
// 0 and 1. The type that comes out when the draws fail has not been tested for a usable event,
// which is why BattekiExpeditionEventSelection can widen its search.
int32_t eGetBattekiExpeditionEventType() {
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (batteki::pcValidRecord() == nullptr || officer == nullptr) {
        return 0;
    }
    const int32_t face = batteki::nOfficerKey(officer);
    const int32_t number = officer->eGetNumber();
    switch (nBattekiExpeditionElapsed()) {
    case 2: return bGetBattekiExpeditionEventTypeSub(1, 594, face) ? 1 : 0;
    case 4:
        if (bGetBattekiExpeditionEventTypeSub(2, 595, face)) {
            return 2;
        }
        return bGetBattekiExpeditionEventTypeSub(0, 596, number) ? 0 : 1;
    case 6:
        if (bGetBattekiExpeditionEventTypeSub(2, 597, face)) {
            return 2;
        }
        return bGetBattekiExpeditionEventTypeSub(1, 598, number) ? 1 : 0;
    default: return 0;
    }
}

bool bBattekiExpeditionEventExecutable(EBattekiExpedition e) {
    const CBattekiPerson* record = batteki::pcValidRecord();
    const CCity* city = batteki::pcCityOf(batteki::pcOfficerOf(batteki::eValid()));
    const CBattekiExpedition* event = pcEvent(e);
    if (record == nullptr || city == nullptr || event == nullptr || IsInSlots(*record, e)) {
        return false;
    }
    const int32_t province = city->nGetProvince();
    // The bounds test has to come before the lookup, because a negative province would turn into a
    // huge unsigned index.
    return province >= 0 && province < kProvinceNum && event->eGetProvince(static_cast<uint32_t>(province)) != 0;
}

// The teaching encounter replaces an ordinary event of the history type. It needs a person to meet
// and a draw below parameter 599, and once it is in the record's slots it cannot come again on the
// same expedition.
bool bBattekiExpeditionEventSelectionDenju(const CForce* force, int32_t type) {
    const CBattekiPerson* record = batteki::pcValidRecord();
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (force == nullptr || record == nullptr || officer == nullptr || IsInSlots(*record, batteki::kEventDenju) ||
        type != batteki::kHistoryType) {
        return false;
    }
    const SBattekiEncountData* entry = nullptr;
    BattekiExpeditionEncountBushouSelect(&entry);
    return entry != nullptr &&
           batteki::nParam(kParamDenju) > quorfunc::RandI(99, officer->eGetNumber(), force->eGetSovereign(), 0, 0);
}

void BattekiExpeditionEventSelection(const CForce* force, EBattekiExpedition* e) {
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (e == nullptr || batteki::pcValidRecord() == nullptr || officer == nullptr) {
        return;
    }
    const int32_t type = eGetBattekiExpeditionEventType();
    // Tried before the ordinary events, and the gathering below leaves kEventDenju out, so this
    // branch is the one way to that event.
    if (bBattekiExpeditionEventSelectionDenju(force, type)) {
        *e = static_cast<EBattekiExpedition>(batteki::kEventDenju);
        return;
    }
    int32_t candidates[kEventNum];
    int32_t n = 0;
    const auto gather = [&](bool byType) {
        for (int32_t k = 0; k < kEventNum; ++k) {
            const CBattekiExpedition* event = pcEvent(k);
            if (event != nullptr && k != batteki::kEventDenju && (!byType || event->eGetType() == type) &&
                bBattekiExpeditionEventExecutable(static_cast<EBattekiExpedition>(k))) {
                candidates[n++] = k;
            }
        }
    };
    gather(true);
    // If no event of the wanted type is left, any type will do. The second pass runs only when the
    // first added nothing, so the list cannot outgrow its 50 places.
    if (n == 0) {
        gather(false);
    }
    if (n == 0) {
        return;
    }
    const int32_t chosen = n == 1 ? candidates[0] : candidates[quorfunc::RandI(n - 1, batteki::nOfficerKey(officer), 0, 0, 0)];
    *e = pcEvent(chosen)->eGetNumber();
}

// An expedition goes on after its first event and ends after its third; on turn 4 parameter 600 is
// the percentage for going on. On any other turn next is left as the caller set it.
void BattekiExpeditionGetNext(const CForce* force, int32_t* next) {
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (next == nullptr || batteki::pcValidRecord() == nullptr || officer == nullptr) {
        return;
    }
    switch (nBattekiExpeditionElapsed()) {
    case 2: *next = kExpeditionContinue; break;
    case 4: {
        const int32_t ruler = force != nullptr ? force->eGetSovereign() : -1;
        *next = batteki::nParam(kParamGoOn) > quorfunc::RandI(99, batteki::nOfficerKey(officer), ruler, 0, 0)
                    ? kExpeditionContinue
                    : kExpeditionExit;
        break;
    }
    case 6: *next = kExpeditionExit; break;
    default: break;
    }
}

void BattekiExpeditionEventExecute(const CForce* force, EBattekiExpedition e, int32_t* next) {
    const CBattekiExpedition* event = pcEvent(e);
    if (event == nullptr) {
        return;
    }
    // Settled before the speakers are looked up, because the report below tells whether the
    // expedition goes on. It also means next is set even when someone is missing and nothing is
    // told.
    BattekiExpeditionGetNext(force, next);
    const CPerson* adviser = batteki::pcAdviserOf(force);
    const CPerson* ruler = batteki::pcRuler(force);
    CBattekiPerson* record = batteki::pcValidRecord();
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    const CCity* city = batteki::pcCityOf(officer);
    // The ruler test covers a null force as well, since pcRuler gives null for it; the history
    // branch below relies on that when it reads the force's number.
    if (adviser == nullptr || ruler == nullptr || record == nullptr || officer == nullptr || city == nullptr) {
        return;
    }
    CMsgArgs report = batteki::Args(kMsgReport, adviser, ruler);
    report.SetBase(2, officer);
    report.SetNum(0, next != nullptr && *next == kExpeditionContinue ? 1 : 2);
    report.SetStr(0, batteki::strProvinceOf(*city));
    batteki::Say(adviser, report);
    // A history event is handed to the event system, while the other types are told by the officer
    // himself. A history event without an index ends here and is not entered in the slots.
    if (event->eGetType() == batteki::kHistoryType) {
        const int32_t h = nGetHistoryEventIndex(e);
        if (h == -1) {
            return;
        }
        EventPullTrigger(event_situation::Expedition(force->eGetNumber(), officer->eGetNumber(), h));
    } else {
        const SBattekiEncountData* entry = nullptr;
        BattekiExpeditionEncountBushouSelect(&entry);
        CMsgArgs told = batteki::Args(uiEventMessage(e), officer, ruler);
        // There may be nobody to meet in this event; the message then goes out without a person in
        // place 2.
        if (entry != nullptr) {
            told.SetBase(2, pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(entry->ePerson))));
        }
        told.SetBase(0, city);
        told.SetStr(0, batteki::strProvinceOf(*city));
        batteki::Say(officer, told);
    }
    // The event goes into the first empty slot, where IsInSlots will find it and keep it from
    // being chosen again. Three slots match the three event turns 2, 4 and 6; with none empty,
    // nothing is written.
    for (uint32_t k = 0; k < kEventSlots; ++k) {
        if (record->eGetEvent(k) == -1) {
            record->SetEvent(k, e);
            break;
        }
    }
}

int32_t nGetHistoryEventIndex(EBattekiExpedition e) {
    // Events 30 to 42 form pairs: 30 and 31 give 0, 32 and 33 give 1, and 42 stands alone as 6.
    return e >= 30 && e <= 42 ? (e - 30) / 2 : -1;
}

// One growth record passes through all three steps, so what the dialog is given is the same object
// that DoBattekiExpeditionGrowth receives after it closes.
void BattekiExpeditionGrowth(EBattekiExpedition e, int32_t next) {
    SBattekiExpeditionGrowth growth;
    BattekiExpeditionGrowthSub(e, &growth, next);
    BattekiExpeditionShowResult(e, &growth);
    DoBattekiExpeditionGrowth(&growth);
}

void BattekiExpeditionShowResult(EBattekiExpedition e, SBattekiExpeditionGrowth* growth) {
    CBattekiResultDialog dialog;
    dialog.SetKind(BATTEKI_RESULT_EXPEDITION);
    dialog.SetCaption(kCaptionExpeditionResult);
    SBattekiResultInput input;
    input.eBattekiPerson = batteki::eValid();
    input.eExpedition = e;
    dialog.SetInput(input);
    // The dialog gets a pointer to the caller's growth, which stays alive because DoModal runs
    // before this method returns.
    dialog.SetGrowth(growth);
    dialog.DoModal();
}

// A next that is neither of the two values leaves the expedition as it is. That is the case when
// the event was not found and next kept its starting value.
void BattekiExpeditionPostProcess(const CForce* force, int32_t next) {
    if (next == kExpeditionContinue) {
        BattekiExpeditionPostProcessContinue(force);
    } else if (next == kExpeditionExit) {
        BattekiExpeditionPostProcessExit(force);
    }
}
