// The tests for the end of the game after a force fell: no force left, or one force has united the land.
#include "rules/quorfunc_game_end.h"

#include "gamedata/game_data.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace quorfunc {

namespace {

// Scenario types that suppress the player's, resp. the computer's, unification ending.
constexpr int32_t kScenarioTypeNoPlayerTouitsu = 8;
constexpr int32_t kScenarioTypeNoComputerTouitsu = 9;
// The game-clear kinds: the land united by a computer force, and every force fallen.
constexpr int32_t kClearKindComputerTouitsu = 1;
constexpr int32_t kClearKindNoForce = 2;

constexpr uint32_t kMsgNoForceLeft = 5080;
constexpr uint32_t kMsgComputerTouitsu = 5081;

using realm_lookup::pcValidForce;

void NarrateEnd(uint32_t message, const CForce* force) {
    if (!pGetGame()->isGameRunning()) {
        return;
    }
    CMsgArgs args(message);
    if (force != nullptr) {
        args.SetBase(0, force);
    }
    Narration(CreateMessage(args), nullptr, 1, 0);
}

}  // namespace

EForce HanteiTouitsu() {
    int32_t living = 0;
    int32_t last = kNoIndex;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (pcValidForce(static_cast<EForce>(f)) != nullptr) {
            ++living;
            last = f;
        }
    }
    return static_cast<EForce>(living == 1 ? last : kNoIndex);
}

void HanteiGameEnd() {
    bool anyLiving = false;
    for (int32_t f = 0; f < CForce::kForceNum && !anyLiving; ++f) {
        anyLiving = pcValidForce(static_cast<EForce>(f)) != nullptr;
    }
    CGame* game = pGetGame();
    if (!anyLiving) {
        NarrateEnd(kMsgNoForceLeft, nullptr);
        game->GameEnding(kClearKindNoForce, static_cast<EPerson>(kNoIndex));
        return;
    }
    const CForce* unifier = pcValidForce(HanteiTouitsu());
    if (unifier == nullptr) {
        return;
    }
    const int32_t scenarioType = g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kType>();
    if (unifier->IsPlayers()) {
        if (scenarioType == kScenarioTypeNoPlayerTouitsu) {
            return;
        }
        if (DoTouitsuOpe(unifier) != 0 || unifier->IsPlayers()) {
            return;
        }
    }
    if (scenarioType == kScenarioTypeNoComputerTouitsu) {
        return;
    }
    NarrateEnd(kMsgComputerTouitsu, unifier);
    game->GameEnding(kClearKindComputerTouitsu, unifier->eGetSovereign());
}

}  // namespace quorfunc
