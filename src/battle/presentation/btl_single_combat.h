// The duel screen the battle hands a duel to, with its small card and choice records. Least form until
// the duels are built: each call is recorded, and the duel ends with the code and result a test
// scripts (code 5 and no outcome when none is scripted).
#pragma once

#include <cstdint>

#include "battle/field/unit_formation.h"

class CUnitSrc;

namespace ovra {
class IMemoryAllocator;
}  // namespace ovra

// A card of the duel: two words, both -1 after init.
struct CSingleCombatCardUnit {
    int32_t anWord[2];
    CSingleCombatCardUnit() { init(); }
    void init() { anWord[0] = anWord[1] = -1; }
};

// A choice of the duel: seven bytes, all 0xFF after init.
struct CSingleCombatChoice {
    uint8_t abyChoice[7];
    CSingleCombatChoice() { init(); }
    void init()
    {
        for (uint8_t& b : abyChoice) {
            b = 0xFF;
        }
    }
};

class CBtlSingleCombatUI {
public:
    static constexpr int32_t kCardNum = 10;
    // The code of a duel played to its end; below it the network cut the duel short.
    static constexpr int32_t kCodeFinished = 5;

    // Recorded ("CBtlSingleCombatUI::Init").
    void Init();
    // Recorded ("CBtlSingleCombatUI::Create": first side, against a player, played by the computer,
    // without presentation). False without both sources.
    bool Create(const CUnitSrc* first, const CUnitSrc* second, ovra::IMemoryAllocator* allocator, int32_t firstSide,
                int32_t againstPlayer, int32_t autoPlay, int32_t noPresentation, CUnitFormation* firstUnit,
                CUnitFormation* secondUnit);
    // The duel: the scripted code (recorded: "CBtlSingleCombatUI::DoBattle": the code).
    int32_t DoBattle(const CUnitSrc* first, const CUnitSrc* second);
    // Recorded ("CBtlSingleCombatUI::Destroy").
    void Destroy();
    // The duel's result: the scripted one.
    void GetResult(CSingleCombatResult& result) const;
    // The short presentation of a simple duel. Recorded ("CBtlSingleCombatUI::ShowDirectionSimpleSingleCombat":
    // first side, second side, code).
    static void ShowDirectionSimpleSingleCombat(CUnitFormation* const units[2], const CSingleCombatResult& result,
                                                int32_t first, int32_t second, ovra::IMemoryAllocator* allocator,
                                                int32_t code, const CSingleCombatCardUnit* cards0,
                                                const CSingleCombatCardUnit* cards1);
    // The answer of the next duels (tests).
    static void SetScriptedDuel(int32_t code, const CSingleCombatResult& result);

    const CSingleCombatCardUnit* pcGetCards(int32_t side) const { return m_aCards[side & 1]; }

private:
    CSingleCombatCardUnit m_aCards[2][5];
    CSingleCombatCardUnit m_aCardUnits[kCardNum];
    CSingleCombatChoice m_aChoices[kCardNum];
};
