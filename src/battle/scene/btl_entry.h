// The battle scene's entry points: the battle of armies on the strategy map, and those of the online
// mode (a battle against another player, a battle against a downloaded deck) and the battle tutorial.
#pragma once

#include <cstdint>

#include "battle/scene/btl_scene_manager.h"
#include "gamedata/data_index.h"

struct _SNetEntryHistory;

// Runs an online battle over the set-up (a copy: the caller releases its unit sources), with the match
// record; answers the battle result 0..5 (other values possible) and writes a detail to out. Least
// form until battles are built: recorded ("eDoBattleOnline": side); the next scripted result, 0
// without one; *out is set to 0.
int32_t eDoBattleOnline(CBtlSceneManager::SInitParam param, int32_t* out, _SNetEntryHistory* history, int32_t side);
// Runs a battle against a downloaded deck of mimic type 0 or 1; type 1 writes to out (non-zero: a
// gain battle to be booked). Least form: recorded ("doBattleMimic": type); *out gets the next scripted
// value, 0 without one.
void doBattleMimic(int32_t type, int32_t* out);
// Plays a tutorial battle. Least form: recorded ("doBattleTutorial": type, a, b); the quit flag
// becomes the next scripted one (clear without one).
void doBattleTutorial(int32_t type, int32_t a, int32_t b);
// Fights the battle of the 20 armies (positions 0..9 side 0, the attacker; 10..19 side 1, the
// defender; -1 empty) with the two sides' secret plans (-1 none); quick 1 for a battle nobody watches,
// subjugation 1 for a battle against a foreign tribe. The results are left in the army and unit
// records and in the battle record (CBtlRecord) for the settlement to read.
void doBattle(EGunzei* armies, EHisaku* plans, int32_t quick, int32_t subjugation);

// The battle scene's quit flag: the player quit the game from the last battle. The battle's function
// menu sets it; CBtlRecord::Initialize clears it.
bool isBtlQuitGame();
void SetBtlQuitGame(bool quit);

// ---- the entries' script, for tests ----

namespace btl_entry_script {

// The result of a later online battle; results are used in order.
void PushOnlineResult(int32_t result);
// The out value of a later deck battle.
void PushMimicOut(int32_t value);
// The quit flag a later tutorial battle leaves.
void PushTutorialQuit(bool quit);
// The player quits the game from the menu of the next battle of armies (doBattle).
void QuitNextBattle();
// Takes the quit asked by QuitNextBattle: true once after it.
bool bTakeBattleQuit();
void Clear();

}  // namespace btl_entry_script
