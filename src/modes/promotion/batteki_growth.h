// An expedition event's gains for the promoted officer: what he learns from one event (ability rises,
// skills, tactics, secret plans, a troop arm), worked out from the event record or the teaching
// officer, and then written into him.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CBattekiExpedition;
class CPerson;

// The teaching encounter's officers: the officer and the two abilities he teaches (0 leadership,
// 1 war, 2 intelligence, 3 politics).
struct SBattekiEncountData {
    int32_t ePerson;
    int32_t aeNouryoku[2];
};

// What one event grants; every field -1 (none) until set. Abilities in the order leadership, war,
// intelligence, politics; a rise of 0 is a rise of nothing.
struct SBattekiExpeditionGrowth {
    static constexpr uint32_t kAbilityNum = 4;
    static constexpr uint32_t kSkillNum = 2;
    static constexpr uint32_t kTacticsNum = 6;
    static constexpr uint32_t kHisakuNum = 3;

    int32_t anAbility[kAbilityNum] = {-1, -1, -1, -1};
    int32_t aeSkill[kSkillNum] = {-1, -1};
    int32_t aeTactics[kTacticsNum] = {-1, -1, -1, -1, -1, -1};
    int32_t aeHisaku[kHisakuNum] = {-1, -1, -1};
    int32_t eHeika = -1;
};

namespace batteki {

// The expedition's abilities as the growth and the encounter table number them.
inline constexpr int32_t kNouryokuTousotsu = 0;
inline constexpr int32_t kNouryokuBuryoku = 1;
inline constexpr int32_t kNouryokuChiryoku = 2;
inline constexpr int32_t kNouryokuSeiji = 3;
// The teaching encounter's event.
inline constexpr int32_t kEventDenju = 29;
// The event type of the historical events.
inline constexpr int32_t kHistoryType = 2;
// The skill of secret plans and the other wise skill, taught only to an officer whose intelligence
// reaches tuning parameter 611.
inline constexpr int32_t kSkillHisaku = 18;
inline constexpr int32_t kSkillWise = 19;
inline constexpr int32_t kParamWiseSkill = 611;

// The officer key of the expedition's draws: the officer's face id.
int32_t nOfficerKey(const CPerson* officer);

}  // namespace batteki

// Fills growth for event e (29: the teaching encounter); next is 1 when the expedition ends with it.
// The record stays all -1 without the event, the promoted officer or his officer.
void BattekiExpeditionGrowthSub(EBattekiExpedition e, SBattekiExpeditionGrowth* growth, int32_t next);
// The rise of ability a in a normal event from the event's base rise (-1: none, 0) and the officer's
// present base value: scaled by P581 / P582 / P583 by the value, plus a draw of up to P603, never past
// 100.
int32_t nBattekiExpeditionNormalGrowthSub(int32_t base, int32_t current, int32_t a);
// The teaching encounter's rise of ability a: tuning parameter p plus a draw of up to P603, so that the
// officer's effective ability reaches at most 100.
void BattekiExpeditionEncountGrowth(SBattekiExpeditionGrowth* growth, int32_t a, int32_t p);
// The event's skills the officer lacks (18 and 19 only with enough intelligence), the troop arm when
// at most one skill is new, and in the teaching encounter the teacher's skill 18.
void SetBattekiExpeditionSkill(SBattekiExpeditionGrowth* growth, const CPerson* officer, const CBattekiExpedition* event,
                               const CPerson* teacher);
// The secret plans learned: only with skill 18; the teacher's best plans or the event's, those he may
// still own, as many as he has room for (fewer in the middle of an expedition), keyed-shuffled.
void SetBattekiExpeditionHisaku(SBattekiExpeditionGrowth* growth, const CPerson* officer,
                                const CBattekiExpedition* event, int32_t next, const CPerson* teacher);
// Writes growth into the promoted officer: abilities, skills, secret plans into free slots, a foreign
// troop arm into the record's mask and tactics after his learned ones.
void DoBattekiExpeditionGrowth(const SBattekiExpeditionGrowth* growth);
// The encounter table's entry of an officer in the promoted officer's city (stayer lists 0 and 2),
// drawn by the officer key when several stay there; *out stays null when none does. Nothing unless
// out is given and *out is null.
void BattekiExpeditionEncountBushouSelect(const SBattekiEncountData** out);
