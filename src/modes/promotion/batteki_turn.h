// The promoted officers' steps at the start of the player's turn: their events, expeditions and
// training, run in this order: DoBattekiEvent, DoBattekiExpedition, DoBattekiTraining,
// StartBattekiExpedition, StartBattekiTraining.
#pragma once

class CForce;

// Least forms until the promoted-officer feature is built: each records its call with the force's
// number (-1 for none): "DoBattekiEvent", "DoBattekiExpedition", "DoBattekiTraining",
// "StartBattekiExpedition", "StartBattekiTraining".
void DoBattekiEvent(const CForce* force);
void DoBattekiExpedition(const CForce* force);
void DoBattekiTraining(const CForce* force);
void StartBattekiExpedition(const CForce* force);
void StartBattekiTraining(const CForce* force);
