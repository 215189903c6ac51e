// The strategy AI's officer judgements: an officer's fighting strength and whether his own arm is
// one of the officer-specific arms.
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/record_table.h"
#include "strategy/ai/strategy_algo_util.h"

// File-local helpers, named for the library's unity batches.
namespace ai_sentouryoku {

// The officer-specific arms.
constexpr int32_t kSenyouHeikaFirst = 12;
constexpr int32_t kSenyouHeikaLast = 17;
// The flat bonus of an officer-specific arm.
constexpr int32_t kSenyouHeikaBonus = 10;
// The skills that add to the strength: hero, cunning schemes, and siege when attacking.
constexpr ESkill kSkillHero = static_cast<ESkill>(10);
constexpr ESkill kSkillSiege = static_cast<ESkill>(15);
constexpr ESkill kSkillCunning = static_cast<ESkill>(19);
// A skill as a mask bit (bit s for skill s), and a test of one in the skills held.
constexpr uint32_t uiSkillBit(ESkill skill) { return 1u << static_cast<uint32_t>(skill); }
constexpr bool bHeld(uint32_t held, ESkill skill) { return (held >> static_cast<uint32_t>(skill) & 1u) != 0; }

// The tactics that count as a fighting tactic: 1, 53 to 55, 57 to 64, 66, 69, 70 and 76.
bool IsFightingTactic(int32_t tactic) {
    switch (tactic) {
        case 1:
        case 53:
        case 54:
        case 55:
        case 66:
        case 69:
        case 70:
        case 76:
            return true;
        default:
            return tactic >= 57 && tactic <= 64;
    }
}

}  // namespace ai_sentouryoku

bool CStrategyAlgoUtil::bSenyouHeikaBushou(const CPerson* person) {
    return person != nullptr && person->eGetHeika() >= ai_sentouryoku::kSenyouHeikaFirst &&
           person->eGetHeika() <= ai_sentouryoku::kSenyouHeikaLast;
}

int32_t CStrategyAlgoUtil::nCalcSentouryoku(EPerson number, int32_t attacking, int32_t baseOnly) {
    const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(number));
    if (person == nullptr) {
        return 0;
    }
    // The effective abilities read together (one look at his force, rank and items), the skills in one
    // look at his record: siege, a skill of the city's techniques and so the dearest to test, only
    // when attacking.
    CPerson::SAbilities v{};
    if (baseOnly != 0) {
        v.nTousotsu = person->nGetTousotsuBG();
        v.nBuryoku = person->nGetBuryokuBG();
        v.nChiryoku = person->nGetChiryokuBG();
    } else {
        v = person->GetAbilities();
    }
    const uint32_t skills =
        person->uiGetSkills(ai_sentouryoku::uiSkillBit(ai_sentouryoku::kSkillHero) |
                            ai_sentouryoku::uiSkillBit(ai_sentouryoku::kSkillCunning) |
                            (attacking != 0 ? ai_sentouryoku::uiSkillBit(ai_sentouryoku::kSkillSiege) : 0u));
    int32_t strength =
        v.nTousotsu * nAdjustParam(99) + v.nBuryoku * nAdjustParam(100) + v.nChiryoku * nAdjustParam(101);
    if (ai_sentouryoku::IsFightingTactic(person->eGetTactics())) {
        strength += nAdjustParam(102);
    }
    if (ai_sentouryoku::bHeld(skills, ai_sentouryoku::kSkillHero)) {
        strength += nAdjustParam(103);
    }
    if (ai_sentouryoku::bHeld(skills, ai_sentouryoku::kSkillCunning)) {
        strength += nAdjustParam(104);
    }
    if (ai_sentouryoku::bHeld(skills, ai_sentouryoku::kSkillSiege)) {
        strength += nAdjustParam(105);
    }
    if (bSenyouHeikaBushou(person)) {
        strength += ai_sentouryoku::kSenyouHeikaBonus;
    }
    return strength;
}
