// The promoted officer's expedition events: two, four and six months after the start an event of the
// province he is in is chosen (or the teaching encounter, or a historical scene) and told, he grows,
// and the expedition goes on or ends; a safety step first releases an expedition that overran or an
// officer who left the player's side.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
struct SBattekiExpeditionGrowth;

// Whether the expedition goes on after an event: 0 it continues, 1 it ends, -1 not decided.
inline constexpr int32_t kExpeditionContinue = 0;
inline constexpr int32_t kExpeditionExit = 1;

// Releases the promoted officer (and stamps the last-promotion turn) when the safety test holds.
void BattekiExpeditionSafty();
// True when a promoted officer and his officer exist and either the officer no longer serves a player
// force or the expedition has run for 7 turns or more.
bool bBattekiExpeditionSaftySub();
// True in an event month: the force is the player's, an expedition is under way and has run 2, 4 or
// 6 turns.
bool bBattekiExpedition(const CForce* force);
// The turns since the expedition's start; -1 without a promoted officer or an expedition.
int32_t nBattekiExpeditionElapsed();
// The event type of this month: by the elapsed turns, tuning parameters 594..598 and keyed draws; 0
// without a promoted officer.
int32_t eGetBattekiExpeditionEventType();
// True when tuning parameter p beats the draw on key and some executable event of the type exists.
bool bGetBattekiExpeditionEventTypeSub(int32_t type, int32_t p, int32_t key);
// Whether event e may happen now: not yet in this expedition, and allowed in the province of the city
// the officer is in.
bool bBattekiExpeditionEventExecutable(EBattekiExpedition e);
// The teaching encounter's test: not had yet, a historical month, a listed officer in the city and
// tuning parameter 599 beating the draw.
bool bBattekiExpeditionEventSelectionDenju(const CForce* force, int32_t type);
// The event of this month into *e (unchanged when none can happen).
void BattekiExpeditionEventSelection(const CForce* force, EBattekiExpedition* e);
// Whether the expedition continues after this month's event (elapsed 2: yes; 4: by tuning parameter
// 600; 6: no).
void BattekiExpeditionGetNext(const CForce* force, int32_t* next);
// The adviser's report, the event told (a conversation or a historical scene), the event recorded.
void BattekiExpeditionEventExecute(const CForce* force, EBattekiExpedition e, int32_t* next);
// The historical scene of event e (30..42 give 0..6), -1 for every other event.
int32_t nGetHistoryEventIndex(EBattekiExpedition e);
// The event's gains worked out, shown on the sheet and written into the officer.
void BattekiExpeditionGrowth(EBattekiExpedition e, int32_t next);
void BattekiExpeditionShowResult(EBattekiExpedition e, SBattekiExpeditionGrowth* growth);
// After the event: the adviser's report when it continues, the expedition's end when it ends.
void BattekiExpeditionPostProcess(const CForce* force, int32_t next);
