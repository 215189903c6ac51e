// The army marches at the end of a force's turn: every army the force sent out reaches its target,
// checks that it is still an enemy's, may call in reinforcements, meets an interception (which may
// call in reinforcements of its own) and fights its battle, which is then settled into the realm.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/turn_battle.h"

class CCity;
class CDistrict;
class CForce;
class CGunzei;
class CTacMainBase;

// Reinforcements the marching army may have in the battle army list (entries 1..9; turn_battle.h
// gives the list's layout).
inline constexpr int32_t kButaiReinforcementSlots = 9;

// Marches every army of the force: the armies of districts its ruler rules first, then the others,
// each group by army number. The screen reference may come back holding a new screen object: a battle
// deletes the screen, and a new force map takes its place before the next army (the reference is
// empty only when none could be made). The screen ignores the pad while the armies march; the lock
// stays on when the game ended during the marches.
void DoButaiOperation(const CForce* force, CTacMainBase*& screen);

// The target test: 1 when the army goes on to its target, 0 when the target is no longer an
// enemy's (own, an ally's or a truce partner's city) and the army has gone home.
int32_t _DoButaiOperation_TekiseiMokuhyou(const CForce* force, const CGunzei* gunzei, const CCity* target);

// The attacker's reinforcement request to the city named at departure: writes the army that came
// into reinforcement (it stays -1 when none came) and sets count to 1 when one came.
void _DoButaiOperation_EngunYousei(const CForce* force, const CGunzei* gunzei, const CCity* target,
                                   EGunzei& reinforcement, int32_t& count, CTacMainBase* screen);

// The interception from the target city, given the attacker's reinforcements and their count:
// writes the intercepting army into interceptor, or leaves -1.
void DoButaiOperation_Geigeki(const CForce* force, const CGunzei* gunzei, CCity* target,
                              EGunzei* reinforcements, int32_t count, EGunzei& interceptor);

// The interceptor's reinforcement request: attacker and interceptor armies, the target city; writes
// the interceptor's reinforcing army into result, or leaves -1.
void DoButaiOperation_GeigekiEngunYousei(const CForce* force, EGunzei attacker, EGunzei interceptor,
                                         const CCity* target, EGunzei& result, CTacMainBase* screen,
                                         EGunzei* reinforcements, int32_t count);
// The end of a defending army's reinforcement request (the interceptor's, or a subjugating army's),
// once the city asked has answered with result: nobody came (-1): the army hears the refusal, the
// force asked loses fame when it is not the army's force, and the army's reinforcement city is
// forgotten; otherwise the reinforcement marches to target and the army hears that it came.
void FinishDefenderEngunRequest(EGunzei result, CGunzei& army, const CForce& armyForce, CForce& asked,
                                const CDistrict& askedDistrict, const CCity& askedCity, const CCity& target,
                                CTacMainBase* screen);

// ---- the named parts of the marches ----

// The armies the force marches, in marching order: the armies in use of the force (by their
// district) whose district its ruler rules, then its other armies, each group by army number. out
// holds 42; returns the count (0 for a null force).
int32_t nListButaiOperationArmies(const CForce* force, EGunzei* out);

// The battle army list (kBattleArmyListNum entries): the marching army, its reinforcements
// (kButaiReinforcementSlots entries), the interceptor, its reinforcement, then -1.
void MakeButaiBattleList(EGunzei attacker, const EGunzei* reinforcements, EGunzei interceptor,
                         EGunzei interceptorReinforcement, EGunzei* list);

// What a computer side's plan choice is given: over the army's unit slots 0..5 in order, the officer
// of every unit with soldiers into persons (room for 6) and the sum of those soldiers into soldiers.
// Returns the officers' count; 0 for a null army.
int32_t nGatherBtlHisakuPersons(const CGunzei* army, EPerson* persons, int32_t& soldiers);

// A strategy screen in place of the one a battle deleted: a force map on no city, opened with its
// interface, locked against the pad, the narration bar taken off. Null when none could be made.
CTacMainBase* pReopenButaiOperationScreen();

// The battle sequence (shared with the subjugation marches) over the battle army list: the plans of
// both sides (side 0 for the army of entry 0, side 1 for that of entry 10), the strategy screen torn
// down (the reference is empty afterwards), the battle fought (subjugation 1 for a battle against a
// foreign tribe), the strategy screens' parts loaded again. outcome is 1 (fought unseen) or 2
// (shown).
void DoButaiOperation_Battle(EGunzei* list, int32_t outcome, int32_t subjugation, CTacMainBase*& screen);

// One arrival over target with the battle army list, shared with the subjugation marches: the
// decision (AvanBattle), the battle record readied, the battle fought when the decision asks for one
// and fight is non-zero, a screen again if the battle deleted it, the game over when the battle was
// quit, the after-battle settlement, the map redrawn and the music. False when the game ended (the
// walk of armies stops there).
bool bSettleButaiArrival(EGunzei* list, CCity* target, int32_t fight, int32_t subjugation, CTacMainBase*& screen);
