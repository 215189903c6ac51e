// The duel screen the duel rules drive round by round, and the short presentation of a duel fought
// without it. The screen is a least form until it is built: each call is recorded in the stand-in
// journal, the player's choice is the first card of his hand, and nothing is drawn.
#pragma once

#include <cstdint>

#include "battle/field/unit_formation.h"

class CUnitSrc;
struct CSingleCombatCardUnit;
struct CSingleCombatChoice;

namespace ovra {
class IMemoryAllocator;
}  // namespace ovra

class CBtlSingleCombatUI {
public:
    // Makes the screen (recorded "CBtlSingleCombatUI::Create": player side, automatic, both war
    // abilities); false without both sources.
    bool Create(int32_t playerSide, const CUnitSrc* mine, const CUnitSrc* other, int32_t automatic, int32_t myWar,
                int32_t otherWar, void* parent, ovra::IMemoryAllocator* allocator);
    // The opening: whether the computer plays the player's cards (recorded; the automatic flag given to
    // Create).
    int32_t bStartSingleCombat();
    // A round begins with the two hands and special cards (recorded: both hands' first kinds).
    void BeforeBattle(const CSingleCombatCardUnit* myHand, const CSingleCombatCardUnit* otherHand,
                      const int32_t* mySpecial, const int32_t* otherSpecial);
    // Copies the player's current choice out; whether it is complete (least form: the first card of
    // the hand given to BeforeBattle, complete at once).
    bool bGetResult(CSingleCombatChoice& choice);
    void UpdateUI(uint32_t elapsedMs);
    // Recorded ("CBtlSingleCombatUI::AfterBattle").
    void AfterBattle();
    void Render(int32_t advance);
    // A round's outcome (recorded: both lives and both gains).
    void ShowResult(const CSingleCombatChoice& myChoice, const CSingleCombatChoice& otherChoice, int32_t myLife,
                    int32_t otherLife, int32_t myGain, int32_t otherGain);
    // The duel's end (recorded: both lives).
    void EndSingleCombat(const int32_t* lives, int32_t flag);
    // Recorded ("CBtlSingleCombatUI::Destroy").
    void Destroy();

    // The short presentation of a duel fought without the screen: the two units by side, the result,
    // side A shown left and side B right, the recorded rounds (the life each round's winner gained and
    // the winner side, 2 for a level round). A blocking loop over the frame pump timed by the system
    // clock; a click cuts it short; everything it makes is released before it returns.
    static void ShowDirectionSimpleSingleCombat(CUnitFormation* const units[2], CSingleCombatResult result,
                                                int32_t sideA, int32_t sideB, ovra::IMemoryAllocator* allocator,
                                                int32_t roundCount, const int32_t* roundAmounts,
                                                const int32_t* roundWinners);

private:
    int32_t m_nAutomatic = 1;
    int32_t m_nFirstCard = -1;
    int32_t m_nFirstStrength = -1;
};
