// The bond columns: the condition texts and sort keys (the skill of a skill condition taken from the
// skill list in condition order), the condition and officer orders with no value last both ways, the
// name order, and the companion colour with and without the campaign record.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "gamedata/kizuna.h"
#include "gamedata/skill.h"
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_data.h"
#include "params/catalogue_fixture.h"
#include "params/param_kizuna.h"
#include "support/campaign_data_scope.h"

namespace param_kizuna_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumns;
using catalogue_test::ObjectRows;
using catalogue_test::PutText;
using S = SKizunaSaveData;


// Writes bond, skill and officer records into the game data, then reads them back through the
// SParamKizuna columns to compare texts, cell values, sort keys, orders and colours. SetUp binds
// the tables and names two skills and two officers; the tests then add bonds with Bond and compare
// orders through SortedBonds. The records live in the shared g_GameData, so a second Bond with the
// same number overwrites the first.
class ParamKizunaTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        // Both tables are bound before anything writes to them: Skill fills skill records just
        // below, Bond fills bond records inside the tests.
        g_GameData.cGetKizunaElement()->Bind();
        g_GameData.cGetSkillElement()->Bind();
        Skill(3, "Brave");
        Skill(15, "Siege");
        Named(100, "Ka", "Ku", "kaku");
        Named(101, "Ko", "Ke", "koke");
        Rebuild();
    }
    void TearDown() override
    {
        CCatalogueTest::TearDown();
    }
    static void Skill(int32_t n, const char* name)
    {
        SSkillSaveData* skill = g_GameData.cGetSkillElement()->pGetRecord(static_cast<uint32_t>(n));
        PutText(skill, SSkillSaveData::kName, name);
        skill->Set<SSkillSaveData::kNumber>(n);
    }
    // Bond n with its conditions (kind, value) and skill list, and its five officers.
    static CKizuna* Bond(int32_t n, const char* name, std::vector<std::pair<int32_t, int32_t>> conditions,
                         std::vector<int32_t> skills, std::vector<int32_t> persons)
    {
        S* r = g_GameData.cGetKizunaElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<S::kNumber>(n);
        PutText(r, S::kName, name);
        // Slots past the end of a list are written too, as -1 with value 0, so a short or empty
        // list leaves no data from an earlier bond.
        for (uint32_t i = 0; i < S::kParamNum; ++i) {
            r->SetAt<S::kParamKind>(i, i < conditions.size() ? conditions[i].first : -1);
            r->SetAt<S::kParamValue>(i, i < conditions.size() ? conditions[i].second : 0);
            // The skill list has its own order and is not aligned with the condition slots: entry
            // 1 may belong to condition 2.
            r->SetAt<S::kSkill>(i, i < skills.size() ? skills[i] : -1);
        }
        for (uint32_t k = 0; k < S::kPersonNum; ++k) {
            r->SetAt<S::kPerson>(k, k < persons.size() ? persons[k] : -1);
        }
        return g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(n));
    }
    static std::vector<int32_t> SortedBonds(std::initializer_list<void*> bonds, int32_t column, bool ascending)
    {
        // The result lists bond numbers, since i_name yields the number that Bond stored.
        return Sorted(ObjectRows(bonds), &SParamKizuna::GetListParam, column, ascending, &SParamKizuna::i_name);
    }
};

TEST_F(ParamKizunaTest, ConditionTextsAndKeys)
{
    CKizuna* ability = Bond(1, "One", {{0, 80}, {-1, 0}, {5, 9}}, {}, {});
    CKizuna* skills = Bond(2, "Two", {{4, 0}, {3, 70}, {4, 0}}, {15, 3}, {});
    CKizuna* lost = Bond(3, "Three", {{4, 0}}, {25}, {});
    // The literal is split before "80" because a hex escape would otherwise take those digits in
    // as well.
    ExpectColumns(&SParamKizuna::GetListParam, ability,
                  {{1, "\x93\x9d\x97\xa6" "80", 0}, {2, "-", -1}, {3, kParamEmptyText, -1}});
    // The key falls by 256 per kind and rises with the value: kind 0 with 80 gives 5 * 256 + 80 =
    // 1360, kind 3 with 70 gives 2 * 256 + 70 = 582.
    EXPECT_EQ(SParamKizuna::nGetCondition(ability, 0), 1360);
    EXPECT_EQ(SParamKizuna::nGetCondition(ability, 1), -1);
    // Kind 5 has no key despite its value 9, just like the empty slot.
    EXPECT_EQ(SParamKizuna::nGetCondition(ability, 2), -1);
    // Condition 2 is the second skill condition: skill-list entry 1.
    ExpectColumns(&SParamKizuna::GetListParam, skills,
                  {{1, "Siege", 4}, {2, "\x90\xad\x8e\xa1" "70", 3}, {3, "Brave", 4}});
    // For a skill the key is 276 minus its number, so skill 3 (273) ranks above skill 15 (261),
    // and both stay below the 512 where kind 3 starts.
    EXPECT_EQ(SParamKizuna::nGetCondition(skills, 0), 276 - 15);
    EXPECT_EQ(SParamKizuna::nGetCondition(skills, 1), 512 + 70);
    EXPECT_EQ(SParamKizuna::nGetCondition(skills, 2), 276 - 3);
    // A skill without a record; a missing bond.
    ExpectColumns(&SParamKizuna::GetListParam, lost, {{1, kParamEmptyText, 4}});
    // The cell above still reports kind 4, but the key is -1, so this bond sorts as one without a
    // condition.
    EXPECT_EQ(SParamKizuna::nGetCondition(lost, 0), -1);
    ExpectColumns(&SParamKizuna::GetListParam, nullptr, {{0, kParamEmptyText, -1}, {1, kParamEmptyText, -1}});
    EXPECT_EQ(SParamKizuna::nGetCondition(nullptr, 0), -1);
}

TEST_F(ParamKizunaTest, OrdersKeepNoValueLast)
{
    CKizuna* lead80 = Bond(1, "b", {{0, 80}}, {}, {101});
    CKizuna* lead60 = Bond(2, "", {{0, 60}}, {}, {-1});
    CKizuna* pol70 = Bond(3, "c", {{3, 70}}, {}, {100});
    CKizuna* skill = Bond(4, "a", {{4, 0}}, {15}, {5});
    CKizuna* none = Bond(5, "d", {{-1, 0}}, {}, {-7});
    // The bond without a condition goes in first, so finding it last shows that the sort moved it.
    const std::initializer_list<void*> all = {none, lead80, pol70, lead60, skill};
    // Ascending keys: 261 (skill 15), 582, 1340, 1360, then the bond whose key is -1.
    EXPECT_EQ(SortedBonds(all, 1, true), (std::vector<int32_t>{4, 3, 2, 1, 5}));
    EXPECT_EQ(SortedBonds(all, 1, false), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // Officers -7 and -1 both count as no value; bonds 5 and 2 keep their input order at the end
    // in both directions.
    EXPECT_EQ(SortedBonds(all, 4, true), (std::vector<int32_t>{4, 3, 1, 5, 2}));
    EXPECT_EQ(SortedBonds(all, 4, false), (std::vector<int32_t>{1, 3, 4, 5, 2}));
    // Names: the empty one last ascending, first descending.
    EXPECT_EQ(SortedBonds(all, 0, true), (std::vector<int32_t>{4, 1, 3, 5, 2}));
    // Unlike the condition and officer columns, names reverse completely, so the empty name moves
    // to the front.
    EXPECT_EQ(SortedBonds(all, 0, false), (std::vector<int32_t>{2, 5, 3, 1, 4}));
}

TEST_F(ParamKizunaTest, UnlockedOfficersInTheCompanionColour)
{
    // Officer 9000 does not resolve: his cell keeps the number but shows the empty text, and his
    // colour stays the line's.
    CKizuna* bond = Bond(1, "b", {}, {}, {100, 101, 9000});
    // Held in an optional so that the campaign data can be ended in mid-test; it must exist before
    // the companion flag is set.
    std::optional<CCampaignDataScope> campaign(std::in_place);
    CCampaignDataManager::pcGetCampaignData(0)->SetNakama(static_cast<EPerson>(101), true);
    ExpectColumns(&SParamKizuna::GetListParam, bond, {{4, "KaKu", 100}, {5, "KoKe", 101}, {6, kParamEmptyText, 9000},
                                                      {8, kParamEmptyText, -1}});
    EXPECT_EQ(SParamKizuna::e_person1(bond), kListColourOfLine);
    EXPECT_EQ(SParamKizuna::e_person2(bond), static_cast<EFontColor>(113));
    EXPECT_EQ(SParamKizuna::e_person3(bond), kListColourOfLine);
    // Without the campaign record no officer takes the colour.
    campaign.reset();
    // Officer 101 was flagged above, yet falls back to the line's colour once the campaign data is
    // gone.
    EXPECT_EQ(SParamKizuna::e_person2(bond), kListColourOfLine);
}

}  // namespace param_kizuna_test
