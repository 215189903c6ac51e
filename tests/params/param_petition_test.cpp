// The petition columns: the cost, ability-raise and ability-requirement texts with their packed values
// and orders (a gold cost too large to pack still sorts as a gold cost), the skill, fame and wound-risk
// texts; and the kingdom columns.
#include <gtest/gtest.h>

#include <vector>

#include "gamedata/petition.h"
#include "gamedata/skill.h"
#include "params/catalogue_fixture.h"
#include "params/param_kingdom.h"
#include "params/param_petition.h"

namespace param_petition_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumns;
using catalogue_test::kCircle;
using catalogue_test::ObjectRows;
using catalogue_test::PutText;
using S = SPetitionSaveData;

// A petition: gold, food, the ability raised and its amount, the ability required and its amount.
struct SPetitionCase {
    int32_t nGold;
    int32_t nFood;
    int32_t nRaised;
    int32_t nIncrease;
    int32_t nNeed;
    int32_t nNeedValue;
};

class ParamPetitionTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        g_GameData.cGetPetitionElement()->Bind();
        g_GameData.cGetSkillElement()->Bind();
        SSkillSaveData* skill = g_GameData.cGetSkillElement()->pGetRecord(12);
        PutText(skill, SSkillSaveData::kName, "Swift");
        skill->Set<SSkillSaveData::kNumber>(12);
    }
    static CPetition* Petition(int32_t n, const SPetitionCase& c)
    {
        S* r = g_GameData.cGetPetitionElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<S::kNumber>(n);
        r->Set<S::kGoldCost>(c.nGold);
        r->Set<S::kFoodCost>(c.nFood);
        r->Set<S::kRaisedAbility>(c.nRaised);
        r->Set<S::kIncrease>(c.nIncrease);
        r->Set<S::kNeedAbility>(c.nNeed);
        r->Set<S::kNeedValue>(c.nNeedValue);
        r->Set<S::kSkill>(-1);
        return g_GameData.cGetPetitionElement()->pcGetPetition(static_cast<EPetition>(n));
    }
    static std::vector<int32_t> SortedPetitions(std::initializer_list<void*> petitions, int32_t column, bool ascending)
    {
        return Sorted(ObjectRows(petitions), &SParamPetition::GetListParam, column, ascending,
                      &SParamPetition::i_index);
    }
};

TEST_F(ParamPetitionTest, PackedValuesAndTheirTexts)
{
    struct SCase {
        SPetitionCase petition;
        int32_t nColumn;
        const char* pszText;
        int32_t nValue;
    };
    const SCase cases[] = {
        // Cost: gold above food, food above none; a negative food cost is none.
        {{300, 500, -1, 0, -1, 0}, 4, "\x8b\xe0" "300", 300 << 16},
        {{0, 500, -1, 0, -1, 0}, 4, "\x95\xba\x97\xc6" "500", 500},
        {{0, 0, -1, 0, -1, 0}, 4, kParamEmptyText, 0},
        {{0, -20, -1, 0, -1, 0}, 4, kParamEmptyText, 0},
        {{32767, 0, -1, 0, -1, 0}, 4, "\x8b\xe0" "32767", 32767 << 16},
        // A gold cost past the packed range keeps the largest value, never a negative one.
        {{40000, 0, -1, 0, -1, 0}, 4, "\x8b\xe0" "40000", INT32_MAX},
        // Ability raised: strength by 5 and by 10 (the larger amount the smaller value); no ability (the
        // amount alone, no value); no amount.
        {{0, 0, 1, 5, -1, 0}, 5, "\x95\x90\x97\xcd\x81\x7b" "5", 1 * 256 + 250},
        {{0, 0, 1, 10, -1, 0}, 5, "\x95\x90\x97\xcd\x81\x7b" "10", 1 * 256 + 245},
        {{0, 0, -1, 5, -1, 0}, 5, "\x81\x7b" "5", -1},
        {{0, 0, 2, 0, -1, 0}, 5, kParamEmptyText, -1},
        // Ability required: intelligence 70; none; an ability without a word shows the amount alone.
        {{0, 0, -1, 0, 2, 70}, 6, "\x92\x6d\x97\xcd" "70", 2 * 256 + 70},
        {{0, 0, -1, 0, 3, 0}, 6, kParamEmptyText, -1},
        {{0, 0, -1, 0, 5, 10}, 6, "10", 5 * 256 + 10},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nColumn);
        ExpectColumns(&SParamPetition::GetListParam, Petition(1, c.petition), {{c.nColumn, c.pszText, c.nValue}});
    }
    ExpectColumns(&SParamPetition::GetListParam, nullptr, {{6, kParamEmptyText, -1}});
}

// Ascending cost: free first, then food costs, then gold costs by amount, the unpackable one among them;
// descending the other way round.
TEST_F(ParamPetitionTest, CostsSortByKindThenAmount)
{
    CPetition* gold40000 = Petition(1, {40000, 0, -1, 0, -1, 0});
    CPetition* gold300 = Petition(2, {300, 0, -1, 0, -1, 0});
    CPetition* food500 = Petition(3, {0, 500, -1, 0, -1, 0});
    CPetition* free = Petition(4, {0, 0, -1, 0, -1, 0});
    CPetition* gold65535 = Petition(5, {65535, 0, -1, 0, -1, 0});
    CPetition* food9000 = Petition(6, {0, 9000, -1, 0, -1, 0});
    const std::initializer_list<void*> all = {gold65535, gold40000, gold300, food9000, food500, free};
    EXPECT_EQ(SortedPetitions(all, 4, true), (std::vector<int32_t>{4, 3, 6, 2, 1, 5}));
    EXPECT_EQ(SortedPetitions(all, 4, false), (std::vector<int32_t>{5, 1, 2, 6, 3, 4}));
}

// The raised ability orders by ability, then the larger amount first; no value last in both directions.
TEST_F(ParamPetitionTest, AbilityOrdersKeepNoValueLast)
{
    CPetition* str5 = Petition(1, {0, 0, 1, 5, -1, 0});
    CPetition* str10 = Petition(2, {0, 0, 1, 10, -1, 0});
    CPetition* lead3 = Petition(3, {0, 0, 0, 3, -1, 0});
    CPetition* none = Petition(4, {0, 0, -1, 0, 2, 70});
    CPetition* int80 = Petition(5, {0, 0, -1, 0, 2, 80});
    CPetition* pol10 = Petition(6, {0, 0, 3, 1, 3, 10});
    const std::initializer_list<void*> all = {none, str5, pol10, str10, lead3, int80};
    EXPECT_EQ(SortedPetitions(all, 5, true), (std::vector<int32_t>{3, 2, 1, 6, 4, 5}));
    EXPECT_EQ(SortedPetitions(all, 5, false), (std::vector<int32_t>{6, 1, 2, 3, 4, 5}));
    EXPECT_EQ(SortedPetitions(all, 6, true), (std::vector<int32_t>{4, 5, 6, 1, 2, 3}));
    EXPECT_EQ(SortedPetitions(all, 6, false), (std::vector<int32_t>{6, 5, 4, 1, 2, 3}));
}

TEST_F(ParamPetitionTest, SkillFameWoundRiskAndNumber)
{
    S* r = g_GameData.cGetPetitionElement()->pGetRecord(7);
    CPetition* petition = Petition(7, {0, 0, -1, 0, -1, 0});
    PutText(r, S::kName, "Ask");
    r->Set<S::kSkill>(12);
    r->Set<S::kMeiseiChange>(3);
    r->Set<S::kRisk>(1);
    ExpectColumns(&SParamPetition::GetListParam, petition,
                  {{0, "Ask", 7}, {1, "\x82\xe2\x82\xe2\x8d\x82\x82\xa2", 1}, {2, "Swift", 12}, {3, "+3", 3},
                   {7, kCircle, 1}, {8, "7", 7}});
    // No fame, a risk past the words, a skill past the table or without a record.
    r->Set<S::kMeiseiChange>(0);
    r->Set<S::kRisk>(3);
    r->Set<S::kSkill>(20);
    ExpectColumns(&SParamPetition::GetListParam, petition,
                  {{1, kParamEmptyText, 3}, {2, kParamEmptyText, -1}, {3, kParamEmptyText, 0}});
}

TEST_F(ParamPetitionTest, KingdomColumnsAndLargerFirstOrders)
{
    SKingdomSaveData* a = Kingdom(3, "Ro");
    PutText(a, SKingdomSaveData::kRuby, "ro");
    PutText(a, SKingdomSaveData::kExplanation, "West");
    a->Set<SKingdomSaveData::kBloodRelation>(7);
    SKingdomSaveData* b = Kingdom(5, "Ka");
    PutText(b, SKingdomSaveData::kRuby, "ka");
    b->Set<SKingdomSaveData::kBloodRelation>(-1);
    CKingdom* ro = g_GameData.cGetKingdomElement()->pcGetKingdom(static_cast<EKingdom>(3));
    CKingdom* ka = g_GameData.cGetKingdomElement()->pcGetKingdom(static_cast<EKingdom>(5));
    ExpectColumns(&SParamKingdom::GetListParam, ro,
                  {{0, "Ro", 3}, {1, "ro", 3}, {2, "West", 3}, {3, "7", 7}, {4, kCircle, 1}, {5, "3", 3}});
    // Larger first: the later kingdom, the blood relation above -1; reading: "ka" before "ro".
    EXPECT_EQ(Sorted(ObjectRows({ro, ka}), &SParamKingdom::GetListParam, 2, true, &SParamKingdom::i_index),
              (std::vector<int32_t>{5, 3}));
    EXPECT_EQ(Sorted(ObjectRows({ka, ro}), &SParamKingdom::GetListParam, 3, true, &SParamKingdom::i_index),
              (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(Sorted(ObjectRows({ro, ka}), &SParamKingdom::GetListParam, 1, true, &SParamKingdom::i_index),
              (std::vector<int32_t>{5, 3}));
}

}  // namespace param_petition_test
