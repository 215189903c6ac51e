// The battle notes of the marches: the sides taken as the army meets the city, completed with the
// outcome and handed to the listener.
#include "strategy/turn/turn_battle_notes.h"

#include "battle/scene/btl_scene_manager.h"
#include "strategy/turn/turn_battle_lookup.h"

namespace {

// The listener is only pointed to and never deleted here, so it must outlive its registration.
ITurnBattleListener* s_pBattleListener = nullptr;
// There is room for one battle at a time: a beginning fills this note, the matching end consumes
// it, and another beginning before that overwrites it.
STurnBattleNote s_PendingBattleNote{};
bool s_bBattleNotePending = false;

// The soldiers of one side's armies: every unit's soldiers and the armies' reserves; with wounded, the
// wounded of every unit and army instead.
int32_t nBattleNoteSideSoldiers(const EGunzei* armies, int32_t side, int32_t* armyCount, bool wounded = false) {
    // Summed in 64 bits and cut to INT32_MAX on return, so the total cannot wrap to a negative
    // number.
    int64_t soldiers = 0;
    int32_t count = 0;
    for (int32_t k = 0; k < kBattleDefenderMain; ++k) {
        // Side 0 reads positions 0 to 9 and side 1 reads 10 to 19, for example 1 * 10 + 3 = 13 for
        // the fourth defender.
        const CGunzei* army = pcBtlArmyAt(armies, side * kBattleDefenderMain + k);
        if (army == nullptr) {
            continue;
        }
        ++count;
        soldiers += wounded ? army->nGetWounded() : army->nGetYobihei();
        for (uint32_t slot = 0; slot < kBtlArmyUnitSlots; ++slot) {
            if (const CButai* unit = pcBtlUnit(army->eGetButai(slot))) {
                soldiers += wounded ? unit->nGetWounded() : unit->nGetHeiryoku();
            }
        }
    }
    if (armyCount != nullptr) {
        *armyCount = count;
    }
    return static_cast<int32_t>(soldiers > INT32_MAX ? INT32_MAX : soldiers);
}

int32_t nBattleNoteCityForce(const CCity* city) {
    return city != nullptr ? static_cast<int32_t>(city->eGetForce()) : -1;
}

}  // namespace

void SetTurnBattleListener(ITurnBattleListener* listener) {
    s_pBattleListener = listener;
    // A change of listener drops a half-finished note, so the new one is not handed a battle that
    // began before it was set.
    s_bBattleNotePending = false;
}

ITurnBattleListener* pGetTurnBattleListener() { return s_pBattleListener; }

void NoteTurnBattleBegin(const EGunzei* armies, const CCity* city) {
    // Cleared before the early return, so that an end following a skipped beginning cannot report
    // the previous battle.
    s_bBattleNotePending = false;
    if (s_pBattleListener == nullptr || armies == nullptr) {
        return;
    }
    STurnBattleNote& note = s_PendingBattleNote;
    note = STurnBattleNote{};
    note.eKind = STurnBattleNote::KIND_NONE;
    note.nCity = static_cast<int32_t>(eBtlCityNumber(city));
    note.nCityForceBefore = nBattleNoteCityForce(city);
    for (int32_t side = 0; side < STurnBattleNote::kSideNum; ++side) {
        const CGunzei* main = pcBtlArmyAt(armies, side * kBattleDefenderMain);
        // The main army stands at the first position of its side, 0 or 10. When that entry is
        // empty, army and force are both -1, though the counts below still cover the side's other
        // armies.
        note.anArmy[side] = main != nullptr ? static_cast<int32_t>(main->eGetNumber()) : -1;
        note.anForce[side] = static_cast<int32_t>(eBtlForceNumber(pcBtlArmyForce(main)));
        note.anSoldiersBefore[side] = nBattleNoteSideSoldiers(armies, side, &note.anArmies[side]);
        note.anWoundedBefore[side] = nBattleNoteSideSoldiers(armies, side, nullptr, true);
    }
    // These stay at -1 unless the end finds a fought battle to fill them from.
    note.nWinnerSide = -1;
    note.nTicks = -1;
    note.nEndReason = -1;
    s_bBattleNotePending = true;
}

void NoteTurnBattleEnd(const EGunzei* armies, const CCity* city, EAvanBattleResult outcome) {
    if (!s_bBattleNotePending || s_pBattleListener == nullptr) {
        s_bBattleNotePending = false;
        return;
    }
    // The flag is cleared and the note copied before the listener is called, so a listener that
    // starts another note does not disturb this one.
    s_bBattleNotePending = false;
    STurnBattleNote note = s_PendingBattleNote;
    note.nOutcome = static_cast<int32_t>(outcome);
    note.nCityForceAfter = nBattleNoteCityForce(city);
    for (int32_t side = 0; side < STurnBattleNote::kSideNum; ++side) {
        int32_t count = 0;
        note.anSoldiersAfter[side] = nBattleNoteSideSoldiers(armies, side, &count);
        note.anWoundedAfter[side] = nBattleNoteSideSoldiers(armies, side, nullptr, true);
    }
    if (outcome == kAvanBattleNone) {
        // Taken inside the decision: the arriving army has entered the city already.
        const bool taken = note.nCityForceAfter != note.nCityForceBefore && note.nCityForceAfter == note.anForce[0];
        // A capture needs a change of hands to the arriving force: from -1 to 3 with force 3
        // arriving counts, while a city that was already force 3's gives KIND_NONE.
        note.eKind = taken ? STurnBattleNote::KIND_CAPTURE : STurnBattleNote::KIND_NONE;
        note.nWinnerSide = taken ? 0 : -1;
        // The decision may already have settled the armies, so the figures just counted are
        // replaced by those from the beginning; without a battle there are no losses to show.
        for (int32_t side = 0; side < STurnBattleNote::kSideNum; ++side) {
            note.anSoldiersAfter[side] = note.anSoldiersBefore[side];
            note.anWoundedAfter[side] = note.anWoundedBefore[side];
        }
    } else {
        const CGunzei* attacker = pcBtlArmyAt(armies, kBattleAttackerMain);
        const int32_t result = attacker != nullptr ? attacker->nGetBattleResult() : -1;
        note.eKind = STurnBattleNote::KIND_BATTLE;
        // Result 0 means the attackers won, a positive one the defenders. A negative result, or an
        // attacker no longer in use, leaves the battle undecided at -1.
        note.nWinnerSide = result == 0 ? 0 : (result < 0 ? -1 : 1);
        // The battle scene keeps its last battle's ticks and end until the next battle begins.
        if (const CBtlSceneManager* scene = g_pBtlSceneManager) {
            note.nTicks = scene->nGetTick();
            note.nEndReason = scene->nGetEndReason();
        }
    }
    s_pBattleListener->OnTurnBattle(note);
}
