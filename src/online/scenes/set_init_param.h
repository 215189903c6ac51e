// The online battle's start record from a match: both players' units, names and settings, the own
// side and the two sides of the match entry, filled alike on both consoles from the make-user-match
// result (the own side swapped), so that the battle they then play in lockstep is the same battle.
#pragma once

#include <cstdint>

#include "battle/scene/btl_init_param.h"
#include "online/core/np_id.h"

struct _SNetEntryHistory;
struct _SNetMakeUserMatchResult;
struct SNetRecordCardData;

// What the set-up reads besides the match: the own record card and account id, the session's two
// member ids (null: no such slot), the opponent id the card-data keeper recorded, and the
// headquarters troops (tuning 487).
struct SMatchSetUpInputs {
    const SNetRecordCardData* pOwnCard = nullptr;
    SceNpId OwnId;
    const SceNpId* apSessionId[2] = {nullptr, nullptr};
    SceNpId KeeperId;
    int32_t nHeadquartersTroops = 0;
};

// The figures both consoles must agree on, for the transcript and the tests.
struct SMatchSetUp {
    int32_t nSide = -1;
    int32_t nChecksum = 0;  // signed 16-bit
    int32_t nSeed = 0;      // 0..32,766
    int32_t nStage = -1;
};

// Fills the start record, the own side and the match entry from the match result and the inputs, and
// stores the seed in the game-state record and the stage choice in the result's stage byte; 1 when
// everything is filled; 0 for a null argument, and 0 (both decks, names and the own history side
// written) when no valid opponent id is found. The figures go to out when it is not null.
int32_t nSetInitParamFrom(_SNetMakeUserMatchResult& match, const SMatchSetUpInputs& inputs,
                          CBtlSceneManager::SInitParam* param, int32_t* side, _SNetEntryHistory* history,
                          SMatchSetUp* out);

// The matching's set-up: the request layer's make-user-match result, the player's user data, the
// online session's members, the keeper's opponent and tuning 487; 0 as above, and 0 without the
// card-mode data. Tells the online transcript "set-up side=<s> seed=<v> stage=<n> checksum=<c>" and
// "set-up brave if won <w> if lost <l>" (the brave the match result announced for either outcome).
int32_t bSetInitParam(CBtlSceneManager::SInitParam* param, int32_t* side, _SNetEntryHistory* history);
