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
// Least forms until the expeditions and trainings are built: each records its call with the force's
// number (-1 for none): "DoBattekiExpedition", "DoBattekiTraining", "StartBattekiTraining".
void DoBattekiExpedition(const CForce* force);
void DoBattekiTraining(const CForce* force);
void StartBattekiTraining(const CForce* force);
