// The army columns: name and leader with the leaders' reading order (armies without a leader last),
// the troop-unit counts and sums, the district, city and target, the district's force by name and by
// kingdom label, and what an army answers when its district does not resolve.
#include <gtest/gtest.h>

#include <vector>

#include "params/catalogue_fixture.h"
#include "params/param_gunzei.h"

namespace param_gunzei_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumns;
using catalogue_test::kCircle;
using catalogue_test::ObjectRows;

// "勢".
constexpr char kSei[] = "\x90\xa8";

class ParamGunzeiTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        AddRealm(0, 0, 0, 10);
        Named(10, "Liu", "Bei", "ryuubi");
        Officer(11, 0, 0);
        Named(11, "Guan", "Yu", "kanu");
        Officer(12, 0, 0);
        Named(12, "Zhang", "Fei", "chouhi");
        CityName(0, "Xu", "jo");
        CityName(1, "Wan", "en");
        Rebuild();
        m_pcGuan = Army(3, 0, 0, 11, 0, {{100, 0, 3000, 200, 0}, {101, 0, 1500, 50, 0}});
        g_GameData.cGetGunzeiElement()->pGetRecord(3)->Set<SGunzeiSaveData::kTargetCity>(1);
        m_pcZhang = Army(4, -1, 39, 12, 0, {});
        g_GameData.cGetGunzeiElement()->pGetRecord(4)->Set<SGunzeiSaveData::kTargetCity>(100);
        m_pcFree = Army(5, 0, 0, -1, 0, {});
    }
    std::vector<int32_t> SortedArmies(int32_t column, bool ascending) const
    {
        return Sorted(ObjectRows({m_pcFree, m_pcGuan, m_pcZhang}), &SParamGunzei::GetListParam, column, ascending,
                      &SParamGunzei::i_index);
    }
    CGunzei* m_pcGuan = nullptr;
    CGunzei* m_pcZhang = nullptr;
    CGunzei* m_pcFree = nullptr;
};

TEST_F(ParamGunzeiTest, ColumnsOfAnArmy)
{
    ExpectColumns(&SParamGunzei::GetListParam, m_pcGuan,
                  {{0, "GuanYu\x90\xa8", 3}, {1, "GuanYu", 11}, {2, "2", 2}, {3, "4500", 4500}, {4, "250", 250},
                   {5, "LiuBei\x8c\x52\x92\x63", 0}, {6, "Xu", 0}, {7, "Wan", 1}, {8, "LiuBei", 0},
                   {10, kCircle, 1}, {11, "3", 3}});
    // Without a leader: the word alone, no leader, no troop units.
    ExpectColumns(&SParamGunzei::GetListParam, m_pcFree,
                  {{0, kSei, 5}, {1, kParamEmptyText, -1}, {2, "0", 0}, {3, "0", 0}, {4, "0", 0}, {10, kCircle, 1}});
    // A district that does not resolve: no district, force or kingdom label; a target past the cities.
    ExpectColumns(&SParamGunzei::GetListParam, m_pcZhang,
                  {{5, kParamEmptyText, -1}, {8, kParamEmptyText, -1}, {9, kParamEmptyText, -1},
                   {7, kParamEmptyText, -1}});
}

// The kingdom label: "%s軍" of the kingdom's name, or of the force's own name text (empty here) without
// a kingdom.
TEST_F(ParamGunzeiTest, ForceByKingdomLabel)
{
    ExpectColumns(&SParamGunzei::GetListParam, m_pcGuan, {{9, "\x8c\x52", 0}});
    Kingdom(4, "Han");
    pcForce(0)->SetKingdom(static_cast<EKingdom>(4));
    ExpectColumns(&SParamGunzei::GetListParam, m_pcGuan, {{9, "Han\x8c\x52", 0}});
}

TEST_F(ParamGunzeiTest, OrdersOfLeadersDistrictsAndForces)
{
    // Readings "chouhi" before "kanu"; the leaderless army last both ways round of the ascending order.
    EXPECT_EQ(SortedArmies(0, true), (std::vector<int32_t>{4, 3, 5}));
    EXPECT_EQ(SortedArmies(1, true), (std::vector<int32_t>{4, 3, 5}));
    // District: signed order, the unresolved district (-1) first; force: count order, it comes last.
    EXPECT_EQ(SortedArmies(5, true), (std::vector<int32_t>{4, 5, 3}));
    EXPECT_EQ(SortedArmies(8, true), (std::vector<int32_t>{5, 3, 4}));
    EXPECT_EQ(SortedArmies(9, true), (std::vector<int32_t>{5, 3, 4}));
    EXPECT_EQ(SortedArmies(3, false), (std::vector<int32_t>{3, 5, 4}));
}

}  // namespace param_gunzei_test
