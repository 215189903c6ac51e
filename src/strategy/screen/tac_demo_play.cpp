// The functions menu's demo play: the realm handed from the player to the computer.
#include "strategy/screen/tac_demo_play.h"

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/kaisou_data.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "shell/zero_nin_mode.h"

// Folds the player's realm into one district and then passes control over. Both refusals stand
// ahead of the first change, and the merging runs while the force still carries the player flag.
bool bTacHandGameToComputer() {
    if (isZeroNinMode()) {
        return false;
    }
    CForce* force = pcValid(quorfunc::pGetUserForce());
    if (force == nullptr) {
        return false;
    }
    const EDistrict sovereign = force->eGetSovereignDistrict();
    // A sovereign district of -1 skips only the merging; the hand-over below still happens.
    if (sovereign != -1) {
        // The managed list changes with every merge: take the districts first.
        EDistrict others[CForce::kManagingDistrictMax] = {};
        int32_t otherCount = 0;
        int32_t count = 0;
        CDistrict* const* districts = force->pGetManagingDistrictsArray(&count);
        for (int32_t i = 0; i < count && i < CForce::kManagingDistrictMax; ++i) {
            if (districts[i] != nullptr && districts[i]->eGetNumber() != sovereign) {
                others[otherCount++] = districts[i]->eGetNumber();
            }
        }
        // Works on the copied numbers alone, so a list that shrinks with each merge cannot make a
        // district be passed over.
        for (int32_t i = 0; i < otherCount; ++i) {
            quorfunc::CombineGundan(others[i], sovereign);
        }
    }
    force->SetPlayers(false);
    SetZeroNinMode(true);
    SGameBlock* block = g_GameData.pGetGameBlock();
    // The flag is OR-ed into the word read back, which keeps the other game flags.
    block->Set<SGameBlock::kGameFlags>(
        static_cast<int32_t>(block->uiGet<SGameBlock::kGameFlags>() | SGameBlock::kGameFlagNoCount));
    ClearAllUserKanyo();
    return true;
}
