// The unit source record: the flat description of one battle unit before the battle (its officer,
// names, arms, soldiers, abilities, tactic and skills), built from a troop unit of the strategy map,
// an online card, or an officer with arms and soldiers given. It holds no pointers, so the battle's
// set-up record that holds 120 of them can be copied as a whole.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CUnitSrc {
public:
    static constexpr uint32_t kNameBytes = 5;   // each name part, its terminator included
    static constexpr uint32_t kRubyBytes = 25;  // the reading, its terminator included
    static constexpr int32_t kSkillNum = 20;
    // The soldiers of a unit built from an officer alone.
    static constexpr int32_t kOfficerAloneTroops = 30'000;
    static constexpr int32_t kEndurancePercent = 100;

    // Not valid: officer -1, the texts empty and every number and skill 0.
    CUnitSrc();

    // From troop unit (its officer looked up), the leadership raised by bonus (the army strategist's
    // effect). False, with nothing written, when the troop unit does not exist; false with only the
    // officer written when its officer does not exist.
    bool bCreate(EButai troop, int32_t leadershipBonus);
    // From an online card of the given experience (its level raises the abilities by level - 1).
    // False, with nothing written, when the card does not exist.
    bool bCreate(ENetCard card, int32_t experience);
    // From an officer with arms and troops given. False, with only the officer written, when the
    // officer does not exist.
    bool bCreate(EPerson officer, EHeika arms, int32_t troops, int32_t leadershipBonus);
    // From an officer alone: his own arms, 30,000 troops, no bonus. False, nothing written, when the
    // officer does not exist.
    bool bCreate(EPerson officer);

    // The leading name part then the trailing one (each when not empty), with no separator, in a
    // temporary text of the shared ring.
    const char* strGetFullName() const;
    bool isValid() const { return uiValid != 0; }

    uint32_t uiValid;                  // 1 after a successful build
    EPerson ePerson;                   // the officer; -1 in a fresh record
    char szTrailingName[kNameBytes];   // shown second in the full name
    char szLeadingName[kNameBytes];    // shown first
    char szRuby[kRubyBytes];           // the reading of the full name
    int32_t nFace;                     // the officer's portrait
    ETactics eTactics;                 // the officer's tactic
    EHeika eBushouHeika;               // the officer's own arms
    EHeika eHeika;                     // the unit's arms
    int32_t nHeiryoku;                 // soldiers at the start of the battle
    int32_t nShouhei;                  // wounded soldiers at the start
    int32_t nEndurancePercent;         // the officer's endurance in battle is this x 10
    int32_t nTousotsu;                 // leadership
    int32_t nBuryoku;                  // war ability
    int32_t nChiryoku;                 // intelligence
    int32_t nBravery;                  // 0 or less: no single combat
    int32_t nCondition;                // 0 healthy, 1..7 impaired
    uint32_t auiSkill[kSkillNum];      // skill n present: 1
};
