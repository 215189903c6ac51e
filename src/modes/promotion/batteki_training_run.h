// The promoted officer's training carried out, in the turn after it was chosen: each entry succeeds or
// fails by a keyed draw against its rate (at least two succeed when two can), a senior officer of the
// ruler's district oversees it, the adviser, the senior and the officer report, and the sheet's gains
// are written into the officer.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CBattekiPerson;
class CBattekiTraining;
class CForce;
class CPerson;
struct SBattekiResultIncreaseParam;
struct SBattekiTrainingTypeParam;

// True for the player's force with a promoted officer not on an expedition and a training chosen.
bool bCheckBattekiTraining(const CForce* force);
// Carries out the last chosen training.
void DoBasicBattekiTraining(const CForce* force);
// flags[k] := 1 for each entry k (sorted by rate) that succeeds: an entry with a kind that is not
// absolutely failing succeeds when its rate beats a keyed draw; then the first of them by rate succeed
// until two have.
void CheckSuccessOrFailBattekiTraining(const CBattekiPerson* record, const CBattekiTraining* training,
                                       const SBattekiTrainingTypeParam entries[4], int32_t flags[4]);
// The senior who oversees training t: a serving officer of the ruler's district (not the ruler or the
// adviser) of enough service and ability for the training's type, ranked by the training's skills he
// has; 1353 (leadership and war) or 1350 (intelligence and politics) when nobody qualifies; -1 when
// the training has no type or the ruler, his district or the record is missing.
EPerson eSelectSeniorPerson(const CPerson* ruler, EBattekiTraining t);
// Sorts the candidates by their values (descending), then by the column's ability, nature rank,
// affinity and number.
void SortSeniorPerson(EPerson* list, const int32_t* values, int32_t n, int32_t column);
// The reports, the result sheet (kind 0) and the gains applied.
void ShowBattekiTrainingResult(const CForce* force, int32_t flags[4], EBattekiTraining t, EBattekiPerson b,
                               const int32_t order[4]);
void ShowReportMsg(EBattekiTraining t, EBattekiPerson b, const CPerson* ruler, const CPerson* senior, int32_t flags[4],
                   const int32_t order[4]);
// The increase written into record b's officer: abilities held to 1..100, the new skills he lacks.
void SetBattekiPersonParamUp(EBattekiPerson b, const SBattekiResultIncreaseParam& increase);
