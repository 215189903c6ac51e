// The adviser's advice to the player: the overview at the first month of a game and, every later
// month, at most one piece of advice on the most pressing of fourteen topics. Each topic keeps in the
// game block the month before which it is not tried again (and for some the object it advised about
// last), so the advice survives a save and does not recur at once.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CPerson;

// The first-month overview for the player's force: asks whether the player wants it, then the money,
// the ruler's rank, the threatening forces and the force's standing.
void DoJogenGameBeginning(EForce force);
// The advice of a later month: the topics in order until one speaks; its result (0 when none spoke).
int32_t DoJogenTurnBeginning(EForce force);

// The fourteen topics, in the order they are tried; each returns 1 when the adviser spoke, else 0.
int32_t DoJogenTurnBeginning_keikai(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_kinshuushi(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_hyouroubusoku(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_bushoubusoku(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_heiryokubusoku(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_kankoku(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_shutsujin(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_kazou(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_touyou(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_hisaku(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_gihou(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_tansaku(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_item(EForce force, const CPerson* adviser);
int32_t DoJogenTurnBeginning_gundan(EForce force, const CPerson* adviser);

// A city's strength: the soldiers that can meet an attack (the city's soldiers, what the ruler's
// district can feed and what its six best officers can lead, whichever is least), the largest
// garrison of a friendly neighbour that can come to help, whether a force with a mission against the
// city and its client both border it, and whether a strong enemy neighbour outweighs its soldiers
// (judged by de-facto enmity when deFacto is non-zero).
int32_t CalcGeigekiableHeiryoku(const CCity* city);
int32_t CalcEngunableHeiryoku(const CCity* city);
int32_t bHanteiKougekiSareruKyoui(const CCity* city);
int32_t bHanteiSenryokuFuan(const CCity* city, int32_t deFacto);

// The secret plan the adviser proposes to the force and the officer who would carry it out; -1 when
// none fits.
EHisaku eGetJogenTurnBeginning_hisaku(EForce force, EPerson& executor);
// The tests of the single plans: whether the plan has something to work on for the force.
int32_t nCalcJogenTurnBeginning_hisaku_Kyuuken(EForce force);
int32_t nCalcJogenTurnBeginning_hisaku_Rikan(EForce force);
int32_t bCheckJogenTurnBeginning_hisaku_Youshuu(EForce force);
int32_t bCheckJogenTurnBeginning_hisaku_Shukuchi(EForce force);
int32_t bCheckJogenTurnBeginning_hisaku_Senryou(EForce force);
int32_t bCheckJogenTurnBeginning_hisaku_Zetsudou(EForce force);
int32_t bCheckJogenTurnBeginning_hisaku_Fuuin(EForce force);
int32_t bCheckJogenTurnBeginning_hisaku_Dokusen(EForce force);
int32_t bCheckJogenTurnBeginning_hisaku_Bougi(EForce force);
int32_t bCheckJogenTurnBeginning_hisaku_Fuuto(EForce force);
