// The scenario header (664 bytes) and the game block (784 bytes) of the game data: their raw layouts
// and the fields the game-data object reads and writes.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"

// The scenario file's data kind 149: the calendar origin, the title and the scenario flags; the rest
// is read by the scenario-selection screens.
struct SScenarioHeader : TRawRecord<664> {
    static constexpr SRawField kScenario = RawSignedBits(0, 31, 24);  // the scenario number, byte 0
    static constexpr SRawField kType = RawBits(0, 23, 20);
    static constexpr SRawField kStartYear = RawSignedBits(0, 19, 10);
    static constexpr SRawField kStartMonth = RawSignedBits(0, 9, 5);  // 0: the first month
    static constexpr SRawBytes kTitle = RawBytes(4, 21);              // at most 20 bytes and a zero
    // The description the scenario screen shows: Shift-JIS and a zero, ending before the flags word.
    static constexpr SRawBytes kDescription = RawBytes(25, 459);
    static constexpr SRawField kFlags = RawU32(484);
};
static_assert(sizeof(SScenarioHeader) == 664);

// The game block (data kind 137): the calendar, the force order, petitions, flags and game-wide
// counters; bytes not named here belong to the subsystems that use them and are carried as they are.
struct SGameBlock : TRawRecord<784> {
    static constexpr SRawField kTurn = RawSignedBits(0, 31, 16);        // months since the start, 0..32,767
    static constexpr SRawField kSettings = RawBits(0, 15, 1);           // six game settings of word 0
    static constexpr SRawField kGameLevel = RawSignedBits(0, 15, 13);   // the game level (difficulty)
    static constexpr SRawField kLifespan = RawBits(0, 12, 10);          // 0, 1 (20 years more): lifespans; 2: none
    static constexpr SRawField kDeathInBattle = RawSignedBits(0, 9, 7); // 0 none, 1 standard, 2 many
    static constexpr SRawField kSettings2 = RawBits(4, 31, 24);         // four 2-bit game settings of word 1
    static constexpr SRawField kHistoryEventMode = RawBits(4, 25, 24);  // the historical-event setting
    static constexpr SRawField kPlayTime = RawI32(92);                  // seconds, 0..2,147,483,647
    static constexpr SRawField kVersion = RawI8(96);                    // save-data format version
    static constexpr SRawField kGameKey = RawSignedBits(96, 23, 8);     // set once by a new game, 0..32,767
    static constexpr SRawArray kForceOrder = RawArray(RawI32(100), 40); // -1: an empty position
    static constexpr SRawField kEmperor = RawSignedBits(260, 31, 20);   // the emperor's officer number, -1 none
    static constexpr SRawField kUnionField = RawSignedBits(260, 19, 13);
    static constexpr SRawField kUnionCounter = RawSignedBits(260, 12, 5);
    static constexpr SRawField kAutoKazou = RawBits(260, 4, 4);            // stipend raises without asking the player
    static constexpr SRawField kRealmStage = RawSignedBits(260, 3, 0);   // 0..3, by the realm's soldiers
    static constexpr SRawArray kSenryakuKaisetsu = RawArray(RawU32(268), 20);
    // The adviser's monthly topics: the month before which each is not tried again and the object
    // it advised about last.
    static constexpr SRawField kJogenKankokuGate = RawSignedBits(348, 31, 16);
    static constexpr SRawField kJogenKankokuForce = RawSignedBits(348, 15, 9);
    static constexpr SRawField kJogenTouyouGate = RawSignedBits(352, 31, 16);
    static constexpr SRawField kJogenTouyouPerson = RawSignedBits(352, 15, 4);
    static constexpr SRawField kJogenTansakuGate = RawSignedBits(356, 31, 16);
    static constexpr SRawField kJogenTansakuCity = RawSignedBits(356, 15, 9);
    static constexpr SRawField kJogenItemGate = RawSignedBits(360, 31, 16);
    static constexpr SRawField kJogenItemCity = RawSignedBits(360, 15, 9);
    static constexpr SRawField kJogenKazouPerson = RawSignedBits(364, 31, 20);
    static constexpr SRawField kJogenKazouGate = RawSignedBits(364, 19, 4);
    static constexpr SRawField kJogenShutsujinCity = RawSignedBits(368, 31, 25);
    static constexpr SRawField kJogenShutsujinGate = RawSignedBits(368, 24, 9);
    static constexpr SRawField kJogenKeikaiCity = RawSignedBits(368, 8, 2);
    static constexpr SRawField kJogenKeikaiGate = RawI16(372);
    static constexpr SRawField kJogenKinshuushiGate = RawI16(376);
    static constexpr SRawField kJogenGihouGate = RawI16(378);
    static constexpr SRawField kJogenHyouroubusokuGate = RawSignedBits(380, 23, 8);
    static constexpr SRawField kJogenHeiryokubusokuGate = RawI16(384);
    static constexpr SRawField kJogenBushoubusokuGate = RawI16(386);
    static constexpr SRawField kCurrentCity = RawSignedBits(380, 30, 24);  // the city the player's screen showed last, -1 none
    static constexpr SRawArray kHisakuNumber = RawArray(RawI32(388), 60);
    static constexpr SRawArray kPetition = RawArray(RawI32(628), 6);    // -1: a free slot
    static constexpr SRawArray kPetitionSolved = RawArray(RawU32(652), 6);
    static constexpr SRawField kLastBattekiTurn = RawSignedBits(676, 18, 3);  // the last promotion closed, 0..2,047
    static constexpr SRawField kGameFlags = RawU32(680);
    static constexpr SRawField kLastComboMonth = RawI16(764);           // the turn the last officer combo paid
    static constexpr SRawField kTravelerTurn = RawI16(766);             // the turn of the last traveller's service, 0..2,047
    static constexpr SRawField kSenryakuKaisetsu2 = RawU32(768);
    static constexpr SRawField kForeignerAttackCounter = RawI32(772);

    static constexpr uint32_t kForceOrderNum = 40;
    static constexpr uint32_t kPetitionSlots = 6;
    static constexpr uint32_t kSaveFlagBit = 15;  // the game flag copied into the save header
    // The game flag that switches the promotion of officers off (the same bit as the save header's).
    static constexpr uint32_t kGameFlagNoBatteki = 1u << kSaveFlagBit;
    // The game flag that switches off the officer directory and the records of the game's progress.
    static constexpr uint32_t kGameFlagNoCount = 0x4000;
    // The lifespan setting under which nobody dies of age.
    static constexpr int32_t kLifespanNoDeath = 2;
};
static_assert(sizeof(SGameBlock) == 784);
