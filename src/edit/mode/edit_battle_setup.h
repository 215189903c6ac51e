// The battle set-up of the battle set-up editor: the four armies (each side's main army and its
// reinforcement) with their units, the battlefield, the player's armies, the difficulty and the
// foreign-tribe flag; the editor's default line-up, its random fill, its fixed test line-ups, the
// buttons' texts and the hand-over of a set-up into the game's first four armies, which then fight
// the battle.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace edit_battle {

inline constexpr int32_t kArmyNum = 4;
inline constexpr int32_t kSlotNum = 6;
inline constexpr int32_t kReinforcementSlots = 4;
inline constexpr int32_t kStageNum = 50;
inline constexpr int32_t kHeikaNum = 18;
// The player-army counter's states.
inline constexpr int32_t kUserStateNum = 7;
// The random fill's attempts before it takes force 0 or officer 0.
inline constexpr int32_t kRandomAttempts = 1000;
// The strategist an army without one is given.
inline constexpr int32_t kDefaultStrategist = 1350;

}  // namespace edit_battle

// One army of the set-up.
struct SEditGunzeiParam {
    EPerson aePerson[edit_battle::kSlotNum];
    int32_t anSoldier[edit_battle::kSlotNum];
    EHeika aeHeika[edit_battle::kSlotNum];
    int32_t nYobihei;
    EForce eForce;
    EHisaku eHisaku;
    EPerson eStrategist;
    // The officer to set as ruler of the army's force; -1 leaves the ruler as it is.
    EPerson eRuler;
    SEditGunzeiParam();
};

// The whole set-up: army 0 attacking main, 1 attacking reinforcement, 2 defending main, 3 defending
// reinforcement; the player armies as the battle names them (0, 1, 10, 11; -1 none; 3 counts as none).
struct SEditBattleParam {
    SEditGunzeiParam aGunzei[edit_battle::kArmyNum];
    int32_t nStage = -1;
    int32_t anUserArmy[2] = {3, -1};
    int32_t nLevel = -1;
    int32_t bForeignTribe = 0;
    int32_t bCityTech = 0;
};

namespace edit_battle {

// Why a hand-over starts no battle.
enum EHandOver : int32_t {
    HANDOVER_STARTED = 0,
    // Army 0 or army 2 has no officer in slot 0.
    HANDOVER_NO_COMMANDER = 1,
    // The force army 0 or army 2 fights for holds no district.
    HANDOVER_NO_DISTRICT = 2,
};

bool bValidForce(int32_t force);
bool bValidPerson(int32_t person);
// Slots 0..5 for a main army (0, 2), 0..3 for a reinforcement.
int32_t nSlotCount(int32_t army);
// The officer's own troop type (his record's arm); -1 for none.
int32_t nPersonHeika(int32_t person);

void ClearGunzei(SEditBattleParam& param, int32_t army);
void ClearUnit(SEditBattleParam& param, int32_t army, int32_t slot);
// Only while army 0 has no force: officers 0 and 1 leading the two main armies of forces 0 and 1.
void DefaultDataSet(SEditBattleParam& param);

// A time in milliseconds, read afresh for each army of the random fill.
using PFN_NOW = uint32_t (*)();
void RandomDataSet(SEditBattleParam& param, PFN_NOW now);
void RandomDataSetGunzei(SEditBattleParam& param, int32_t army, int32_t seed);
void RandomDataSetPerson(SEditBattleParam& param, int32_t army, int32_t slot, int32_t seed);
// The fixed test line-up over the random fill's values.
void FixedLineUp(SEditBattleParam& param);

// The dice key with the pad buttons held (the pad's flags): the random fill and its variants; the
// player-army counter the key leaves (the one given when it does not change it).
int32_t nDiceKey(SEditBattleParam& param, uint32_t held, int32_t counter, PFN_NOW now);
// The player-army button: the next counter and the two player armies it names.
int32_t nStepUserArmy(SEditBattleParam& param, int32_t counter);
int32_t nNextLevel(int32_t level);
int32_t nNextOpeMode(int32_t mode);
// An officer chosen for a slot: soldiers 5,000 when there were none, the officer's own troop type
// unless the slot holds a siege arm.
void SetUnitPerson(SEditBattleParam& param, int32_t army, int32_t slot, EPerson person);

// The arms offered for an officer's troop type; their count.
int32_t nOfferedHeika(int32_t type, int32_t (&out)[6]);

// ---- texts ----
const char* strStageName(int32_t stage);
const char* strHeikaName(int32_t heika);
const char* strUserArmy(int32_t counter);
const char* strLevel(int32_t level);
const char* strOpeMode(int32_t mode);

// The first district of force f (0..39), -1 when it holds none.
int32_t nFirstDistrict(int32_t force);
// What the hand-over would answer, without writing anything.
EHandOver eCheckHandOver(const SEditBattleParam& param);
// The hand-over: the set-up written into the game's first four armies, their units, forces,
// districts and officers, then the battle of doBattleMain (mapWar non-zero: fought as a map war).
// Nothing is written when the check refuses.
EHandOver eHandOver(const SEditBattleParam& param, int32_t mapWar);

}  // namespace edit_battle
