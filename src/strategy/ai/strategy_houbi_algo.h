// The strategy AI's decision on rewards: at most one item of a computer force's store goes to one of
// its officers per district run, looked for in a fixed order of item kinds.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_base_algo.h"

class CForce;
class CPerson;
enum EItemEffect : int32_t;

class CStrategyHoubiAlgo : public CStrategyBaseAlgo {
public:
    static constexpr int32_t kItemMax = 300;
    static constexpr int32_t kPersonMax = 1500;

    // The item kinds in the order they are tried; kKindNone when no pair was found.
    enum EHoubiKind : int32_t {
        kKindJumyou = 0,   // lifespan
        kKindMeiba = 1,    // famous horse
        kKindTousotsu = 2,
        kKindBuryoku = 3,
        kKindChiryoku = 4,
        kKindSeiji = 5,
        kKindSkill = 6,
        kKindChuusei = 7,  // a plain treasure for loyalty
        kKindNone = 8,
    };

    // The filters of the officer gathering, each adding one test.
    struct SPersonFilter {
        bool bNatureRankS = false;  // natural rank S
        bool bDying = false;        // death year at most 5 years ahead
        bool bTousotsu = false;     // base leadership at least tuning parameter 143
        bool bBuryoku = false;      // base war at least tuning parameter 145
        bool bChiryoku = false;     // base intelligence at least tuning parameter 143
        bool bSeiji = false;        // base politics at least tuning parameter 143
        bool bNotOwning = false;    // owns no valid item of the effect
        bool bChuusei = false;      // a valuable, not quite loyal front-line officer
    };
    // The flags of the pairing search.
    struct SSearchFlags {
        bool bDying = false;        // the skill test is waived for an officer dying within a year
        bool bWarCheck = false;     // base war at least tuning parameter 144 unless the item grants skill 14
        bool bLoyaltyRoom = false;  // 100 - loyalty must hold the item's rank
        bool bStrictSkill = false;  // the skill test uses tuning parameter 140 instead of 139
        bool bSkillKey = false;     // the second sort key becomes the ability of the item's skill
    };

    void Update(CTacMainBase* screen) override;

    // The gate, the force's items that may be given and its serving officers; true when both lists
    // hold something.
    bool bCheckExecute(EItem* items, int32_t& itemCount, EPerson* officers, int32_t& officerCount, CForce* force);
    // The kind found (its item and officer first in the lists), or kKindNone.
    EHoubiKind eDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers, int32_t& officerCount);
    bool bDecideJumyouDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers, int32_t& officerCount);
    bool bDecideMeibaDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers, int32_t& officerCount);
    bool bDecideTousotsuDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers, int32_t& officerCount);
    bool bDecideBuryokuDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers, int32_t& officerCount);
    bool bDecideChiryokuDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers, int32_t& officerCount);
    bool bDecideSeijiDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers, int32_t& officerCount);
    bool bDecideSkillDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers, int32_t& officerCount);
    bool bDecideChuuseiDecideHoubi(EItem* items, int32_t& itemCount, EPerson* officers, int32_t& officerCount);

    // The items of the effect (-1: none) among items[0..count): with needSkill only those granting a
    // skill, with noSkill only those granting none; 0 when a record is missing.
    static int32_t nGatherJuyoItem(EItem* out, EItemEffect effect, const EItem* items, int32_t count,
                                   int32_t needSkill, int32_t noSkill);
    // The officers passing the filters; 0 when a record (or, for the loyalty filter, his city) is
    // missing.
    int32_t nGatherJuyoPerson(EPerson* out, EItemEffect effect, const EPerson* officers, int32_t count,
                              const SPersonFilter& filter) const;
    // Tries the items from the end of the list and, for each, the officers from the end of the list
    // sorted by the keys; on success the counts become the positions of the item and officer chosen.
    bool bDecideJuyoItemAndJuyoPerson(EItem* items, int32_t& itemCount, EPerson* officers, int32_t& officerCount,
                                      const E_PERSONSORT* keys, const int32_t* orders, int32_t keyCount,
                                      const SSearchFlags& flags);
    // Whether the officer is fit to be taught skill (strict: the higher bar).
    bool bCheckEquipItem(ESkill skill, const CPerson* officer, int32_t strict) const;
    // The officer's known plans the force has no executor for (kinds other than 3, and none of the
    // plans that are never taught this way), written to out (room for 5); 0 without a force.
    int32_t nGetTuikaHatsudouHisaku(const CPerson* officer, EHisaku* out) const;
    // Commits the item to the officer.
    void ExecuteHoubi(EItem item, EPerson officer);
};
