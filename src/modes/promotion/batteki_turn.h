// The promoted officers' steps at the start of the player's turn: their events, expeditions and
// training, run in this order: DoBattekiEvent, DoBattekiExpedition, DoBattekiTraining,
// StartBattekiExpedition, StartBattekiTraining.
#pragma once

class CForce;

// The promotion event (see batteki_event.h).
void DoBattekiEvent(const CForce* force);
// The expedition's start once the officer's three trainings are done (see
// batteki_expedition_start.h); nothing when it may not start.
void StartBattekiExpedition(const CForce* force);
// The expedition's events, growth and end (see batteki_expedition.h).
void DoBattekiExpedition(const CForce* force);
// The last chosen training carried out (see batteki_training_run.h).
void DoBattekiTraining(const CForce* force);
// The next training chosen from the training cards (see batteki_training_select.h).
void StartBattekiTraining(const CForce* force);
