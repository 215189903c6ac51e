// The expedition's end: the adviser's word after an event that lets it go on; at the end the troop-arm
// and tactic review, the biography written from the officer's starting and final abilities, the
// officer made an ordinary serving officer at the ruler's side, the final sheet, his thanks and the
// promotion record released.
#pragma once

#include <cstdint>

class CBattekiPerson;
class CForce;
class CPersonBiography;

// One entry of the biography's ability list: 1 leadership, 2 war, 3 intelligence, 4 politics.
struct SSortParam {
    int32_t nId;
    int32_t nValue;
    const char* strName;
};

// Message 11256 of the adviser after the second event (elapsed 4 or more); nothing after the first.
void BattekiExpeditionPostProcessContinue(const CForce* force);
// The end, in order; nothing at all when the promoted officer, the adviser, the ruler, the officer or
// his city is missing.
void BattekiExpeditionPostProcessExit(const CForce* force);
// The review sheet (kind 3, which shows narration 11257 as it opens); nothing without the officer.
void SelectHeikaAndTactics();
// The officer's biography of six parts (ruler, origin, house, trainings, province, career); a failed
// lookup leaves it unchanged.
void MakeBattekiPersonBiography(CBattekiPerson* record, const CForce* force);
// The biography's text made text, cut to at most 1,000 bytes on a whole character.
void PutBattekiBiography(CPersonBiography& biography, const char* text);
// The abilities (starting ones when starting is non-zero, else the present base ones) sorted highest
// first, equal values in the order leadership, war, intelligence, politics; sum their total.
void GetRetsudenParam(const CBattekiPerson* record, SSortParam list[4], int32_t& sum, int32_t starting);
// -1 when a's value is larger, 1 when smaller, 0 when equal or either is missing.
int32_t nParamCompare(void* context, const void* a, const void* b);
// The officer made a serving officer: status 3, his wanted salary, service from this year and, with
// his sovereign, placed in the sovereign's city with no facility, not done and no ability growth.
void SetFinalBattekiPersonData();
// The final sheet (kind 4).
void ShowBattekiFinalResult();
