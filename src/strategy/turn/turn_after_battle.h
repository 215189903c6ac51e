// The after-battle settlement's own small steps (the secret plans' cost, the friendship lost, the
// damage to the city's facilities and security, the wounded taken in by medical cities) and the work
// data its steps share: the winner side and the unit table.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CForce;
class CGunzei;

// The battle side: 0 the attackers (entries 0..9 of the army list), 1 the defenders (10..19).
enum EBTL_SIDE : int32_t;
inline constexpr EBTL_SIDE kBattleSideAttacker = static_cast<EBTL_SIDE>(0);
inline constexpr EBTL_SIDE kBattleSideDefender = static_cast<EBTL_SIDE>(1);

// Rows and columns of the unit table: the ten unit slots of army records 0..19.
inline constexpr int32_t kBattleUnitTableRows = 20;
inline constexpr int32_t kBattleUnitTableSlots = 10;
using TBattleUnitRow = EPerson[kBattleUnitTableSlots];

// The winner side: 0 when the attacking main army's battle result is 0 (won), else 1 (also without
// an army).
EBTL_SIDE eGetBattleWinnerSide(const CGunzei* attacker);
// Row r of the table := the unit slots of army record r, for army records 0..19 whether in use or not.
void FillBattleUnitTable(TBattleUnitRow* table);

// The secret plans that took effect in the battle are paid for: for the attacking and then the
// defending main army, with the plan of its side, the strategist's cost comes off the force's points
// and the player's force counts the use. An army that is null, has no plan or no force is skipped.
void AffterBattle_UsedHisaku(CGunzei* attacker, CGunzei* defender);
// Each defending force (that exists) lowers its friendship towards the attacking force by 100, when
// the attacker has a ruler and at least one defending force with a ruler exists.
void AfterBattle_ProcessFriendship(CForce* attacker, CForce* defender, CForce* secondDefender);
// When the defence's last line fell (the flag is consumed here): some completed facilities of the city
// are broken and its security drops; the player hears of it when playerRuled is set.
void AfterBattle_HouseBroken(CCity* city, int32_t playerRuled);
// The medical cities (the city itself when it is one, then its neighbours of a force that are) take in
// wounded drawn from both sides' losses.
void AfterBattle_MedicalCity(int32_t lostSide0, int32_t lostSide1, CCity* city);
