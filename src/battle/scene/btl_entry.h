// The battle's entry points: the runner that creates a battle from its set-up record, runs the
// council and the deployment and plays the battle to its end (shown frame by frame, or as a map war),
// the teardown, and the entries that fill a record and run it: the battle of armies on the strategy
// map (doBattle, through doBattleMain), the online battle against another player, the mock battle against a computer deck and the
// tutorial battles.
#pragma once

#include <cstdint>

#include "battle/scene/btl_scene_manager.h"
#include "gamedata/data_index.h"

struct _SNetEntryHistory;
namespace ovra {
class CMemoryAllocator;
}

// Result codes of an online battle.
inline constexpr int32_t kBtlOnlineResultDone = 0;
inline constexpr int32_t kBtlOnlineResultComputerFinished = 1;
inline constexpr int32_t kBtlOnlineResultFailed = 2;
inline constexpr int32_t kBtlOnlineResultPeerLost = 5;

// Runs an online battle against another player over the set-up (a copy: the caller releases its unit
// sources) with the match record; the player's side is side when it is 0 or 1, else the one the
// matching left in *out (0 when neither names one). Answers 0 (played to its end and its result
// sent), 1 (as 0, the computer finished it after the peer was lost), 2 (the battle or sending its
// result failed) or 5 (the peer was lost before the battle while the server connection held).
// Recorded ("eDoBattleOnline": side, result).
int32_t eDoBattleOnline(CBtlSceneManager::SInitParam param, int32_t* out, _SNetEntryHistory* history, int32_t side);
// The mock battle of mimic type 0 (a fixed deck of the user's rank band) or 1 (a random deck within the
// band's cost): the user's main deck against it. When it was fought, *out (when not null) becomes 1
// when the user won, else 0. Recorded ("doBattleMimic": type, the value written or -1).
void doBattleMimic(int32_t type, int32_t* out);
// The stage of each tutorial battle type 0..2.
inline constexpr int32_t kTutorialStage[] = {45, 9, 15};
// Plays tutorial battle type 0..2 (online non-zero: the online tutorial); no settlement. Recorded
// ("doBattleTutorial": type, online, tutorialArg).
void doBattleTutorial(int32_t type, int32_t online, int32_t tutorialArg);
// Fights the battle of the 20 armies (positions 0..9 side 0, the attacker; 10..19 side 1, the
// defender; -1 empty) with the two sides' secret plans (-1 none); quick 1 for a battle nobody watches,
// subjugation 1 for a battle against a foreign tribe: the player's armies are those of the user's
// districts (the first and the last after it), the player's side the side of the last army of the
// player's districts (0 without one), the map the defended city's (nGetBattleStage); an unwatched battle
// is fought as a map war. The results are left in the army and unit records and in the battle record
// (CBtlRecord) for the turn engine's settlement to read. Recorded ("doBattle": armies 0, 1, 10, 11;
// "doBattle plans": plans 0, 1, quick, subjugation).
void doBattle(EGunzei* armies, EHisaku* plans, int32_t quick, int32_t subjugation);

// The battle of 20 armies with explicit player armies (userArmy1, userArmy2: EBTL_GUNZEI, -1 none),
// online type, stage, map war, the player's side and the foreign-tribe flag: fills a cleared set-up
// record from the armies (side flags, plans, technologies, reserves, commanders, strategists, unit
// sources from the troop units with soldiers, army names, the defended city's defences), runs it and,
// unless the player quit the game from it or the battle was cut short, settles it. Nothing for null
// armies or plans.
void doBattleMain(EGunzei* armies, EHisaku* plans, int32_t userArmy1, int32_t userArmy2, int32_t onlineType,
                  uint32_t stage, int32_t mapWar, int32_t playerSide, int32_t foreignTribe);
// The record doBattleMain runs: cleared, then filled from the armies as described there.
void FillStrategyInitParam(CBtlSceneManager::SInitParam& param, const EGunzei* armies, const EHisaku* plans,
                           int32_t onlineType, uint32_t stage, int32_t foreignTribe);
// The battle map of the battle of armies: the defended city is army 0's target; its second map when
// army 0 comes from one of the city's three invader cities, else its main map; -1 when there is none.
int32_t nGetBattleStage(const EGunzei* armies);

// Creates the battle of the record, runs the handshake, the council and the deployment, and plays the
// battle to its end: as a map war (mapWar non-zero) or shown frame by frame. The three heaps are the
// caller's, their blocks returned through the references for doBattleEnd, which the caller runs in
// every case. False when a step of the creation failed (each failure returns at once) or the battle
// ended in an online failure.
bool bDoBattleStart(CBtlSceneManager::SInitParam& param, int32_t userArmy1, int32_t userArmy2, int32_t mapWar,
                    const _SNetEntryHistory* history, ovra::CMemoryAllocator* mainHeap,
                    ovra::CMemoryAllocator* secondHeap, ovra::CMemoryAllocator* thirdHeap, void*& mainBlock,
                    void*& secondBlock, void*& thirdBlock, int32_t side, int32_t tutorial, int32_t campaign,
                    int32_t tutorialArg);
// Tears the battle down: the focus cleared, the caches released, the scene destroyed, the animations
// released, the three heaps ended and their blocks given back (only those taken), the stick's pointer
// mode ended.
void doBattleEnd(ovra::CMemoryAllocator* mainHeap, ovra::CMemoryAllocator* secondHeap,
                 ovra::CMemoryAllocator* thirdHeap, void*& mainBlock, void*& secondBlock, void*& thirdBlock);

// The settlement of a battle of armies into the realm's records (btl_settlement.cpp). bEndBattle:
// offline, the fates of the beaten side's officers and strategist with their narrations (messages
// non-zero), the winners' captured officers freed, the total-defeat flag; false when a beaten unit's
// officer record was missing (the other units are settled all the same). Online: true at once when the
// battle failed, else the report of the result (bEndBattle_OnlineSendResult). AfterBattle (offline):
// every unit's troop unit, every army's result, the main armies' reserves and wounded, the defended
// city's gates, barrier and camps (not in a campaign), and the time and reserves into the battle
// record. Both calls are recorded ("bEndBattle": 1 with armies, messages, 1 with a history, failed;
// "AfterBattle") for the entries' tests.
bool bEndBattle(EGunzei* armies, int32_t messages, _SNetEntryHistory* history, int32_t failed);
void AfterBattle(EGunzei* armies);

// The battle scene's quit flag: the player quit the game from the last battle. The battle's function
// menu sets it; CBtlRecord::Initialize clears it.
bool isBtlQuitGame();
void SetBtlQuitGame(bool quit);

// ---- the entries' script, for tests ----
// A scripted outcome stands for the battle: the entry is recorded, takes the outcome and runs no
// battle. Without one the entry runs its battle.

namespace btl_entry_script {

// The result of a later online battle; results are used in order.
void PushOnlineResult(int32_t result);
// The out value of a later deck battle.
void PushMimicOut(int32_t value);
// The quit flag a later tutorial battle leaves.
void PushTutorialQuit(bool quit);
// The winning side (0, 1; -1 neither) of a later battle of armies (doBattle): it is fought by nobody,
// only the armies' results are written (the winner's won, the others lost) with the main armies'
// reserves and wounded as the headquarters' figures at the end; results are used in order.
void PushBattleWinner(int32_t side);
bool bTakeBattleWinner(int32_t* side);
// The player quits the game from the menu of the next battle of armies (doBattle).
void QuitNextBattle();
// Takes the quit asked by QuitNextBattle: true once after it.
bool bTakeBattleQuit();
// Takes a scripted outcome; false when none is left.
bool bTakeOnlineResult(int32_t* result);
bool bTakeMimicOut(int32_t* value);
bool bTakeTutorialQuit(bool* quit);
void Clear();

}  // namespace btl_entry_script
