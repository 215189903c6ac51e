// The column sort as a property over a random realm (fixed seed): for every officer column, in both
// directions, the catalogue's sort gives what std::stable_sort gives with the same comparator; and a
// column without a descending comparator sorts descending in exactly the reverse of its ascending
// order for unequal rows, keeping the earlier order of equal ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "gamedata/kizuna.h"
#include "gamedata/make_person.h"
#include "modes/campaign/campaign_data.h"
#include "params/catalogue_fixture.h"
#include "support/campaign_data_scope.h"

namespace param_sort_property_test {

using catalogue_test::PutText;
using S = SPersonSaveData;

class ParamSortPropertyTest : public catalogue_test::CCatalogueTest {
protected:
    static constexpr int32_t kPersonNum = 120;

    // Officers 0..119 and event officers 1300..1309 with values drawn from small ranges, so that
    // many rows tie, serving two forces, free or held, some in armies; troop arms, tactics, units,
    // plans, skills, names and readings among a few choices, some empty.
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        std::mt19937 random(20240601u);
        auto pick = [&random](int32_t lo, int32_t hi) {
            return std::uniform_int_distribution<int32_t>(lo, hi)(random);
        };
        const char* const readings[] = {"a", "b", "ka", "", "b"};
        const char* const names[] = {"\x92\xa3", "\x8a\xd6", "\x92\xa3\x89\x5f", "A"};
        for (int32_t h = 0; h < kHeikaLoaded; ++h) {
            Heika(h, h == 5 ? 9 : h, names[h % 4])->Set<SHeikaSaveData::kEquipType>(h % 4);
        }
        for (int32_t t = 0; t < 20; ++t) {
            Tactics(t, names[t % 4], "x")->Set<STacticsSaveData::kCost>(pick(-40, 255));
        }
        for (int32_t h = 0; h < 60; ++h) {
            Plan(h, names[h % 4], readings[h % 5]);
        }
        // The rarity thresholds of leadership.
        SetParam(1424, 33);
        SetParam(1425, 32);
        SetParam(1426, 31);
        AddRealm(1, 1, 1, 0);
        AddRealm(2, 2, 2, 1);
        AddCity(3, 1, 2);
        for (int32_t g = 0; g < 4; ++g) {
            SGunzeiSaveData* army = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
            army->Set<SGunzeiSaveData::kLeader>(g + 4);
            army->Set<SGunzeiSaveData::kState>(g - 1);
        }
        std::vector<int32_t> persons;
        for (int32_t p = 0; p < kPersonNum; ++p) {
            persons.push_back(p);
        }
        // Made officers, and event officers.
        for (int32_t p = 1000; p < 1010; ++p) {
            persons.push_back(p);
        }
        for (int32_t p = 1300; p < 1310; ++p) {
            persons.push_back(p);
        }
        g_GameData.cGetMakePersonElement()->Initialize();
        for (int32_t slot = 0; slot < 10; ++slot) {
            g_GameData.cGetMakePersonElement()
                ->pcGetMakePerson(static_cast<EMakePerson>(slot))
                ->SetAishou(static_cast<EPerson>(pick(-1, kPersonNum - 1)));
        }
        for (int32_t p : persons) {
            realm_test::CPersonBuilder b = Named(p, names[pick(0, 3)], names[pick(0, 3)], readings[pick(0, 4)]);
            b.Abilities(pick(30, 33), pick(30, 33), pick(30, 33), pick(30, 33))
                .Sex(pick(0, 1))
                .Born(pick(150, 160))
                .Health(pick(0, 2))
                .Affinity(pick(0, 149))
                .Put<S::kHeika>(pick(-1, 19))
                .Put<S::kTactics>(pick(-1, 21))
                .Put<S::kHihobaku>(pick(-2, 30))
                .Put<S::kBravery>(pick(0, 3))
                .Debut(pick(170, 175))
                .DeathYear(pick(200, 205))
                .Put<S::kDeathReason>(pick(0, 1))
                .Put<S::kFace>(pick(0, 5))
                .Sworn(pick(0, 3) == 0 ? (pick(0, 1) == 0 ? pick(0, 9) : pick(1000, 1003)) : -1)
                .Father(pick(0, 2) == 0 ? pick(0, kPersonNum - 1) : -1)
                .Mother(pick(0, 2) == 0 ? pick(0, kPersonNum - 1) : -1)
                .BloodLine(pick(0, 2) == 0 ? pick(0, kPersonNum - 1) : -1)
                .Mate(0, pick(0, 2) == 0 ? pick(0, kPersonNum - 1) : -1)
                .Mate(1, pick(0, 3) == 0 ? pick(0, kPersonNum - 1) : -1)
                .Favorite(0, pick(0, 2) == 0 ? pick(0, kPersonNum - 1) : -1)
                .Hate(0, pick(0, 2) == 0 ? pick(0, kPersonNum - 1) : -1)
                .Hisaku(0, pick(-1, 59))
                .Hisaku(1, pick(-1, 59));
            for (uint32_t s = 0; s < CPerson::kSkillNum; ++s) {
                b.Skill(s, pick(0, 3) == 0 ? 1 : 0);
            }
            PutText(b.pGetRecord(), S::kAzaName, pick(0, 1) == 0 ? "" : names[pick(0, 3)]);
            PutText(b.pGetRecord(), S::kAzaRuby, readings[pick(0, 4)]);
            switch (pick(0, 4)) {
            case 0:
                b.Mibun(kMibunZaiya).Location(pick(1, 3));
                break;
            case 1:
                b.Mibun(kMibunHoryo).District(pick(1, 2)).Location(pick(1, 3));
                break;
            case 2:
                b.Serve(pick(1, 2), 1).Location(2048 + pick(0, 3));
                break;
            default:
                b.Serve(pick(1, 2), pick(1, 3));
                break;
            }
            SButaiSaveData* unit = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(p));
            unit->Set<SButaiSaveData::kHeika>(pick(0, 19));
            unit->Set<SButaiSaveData::kSoldier>(pick(0, 3) * 1000);
            SParamPerson::SetTmpFlag(static_cast<EPerson>(p), pick(0, 2));
        }
        for (int32_t item = 0; item < 60; ++item) {
            GiveItem(item, pick(0, 1) == 0 ? persons[static_cast<size_t>(pick(0, kPersonNum + 19))] : -1);
        }
        // Bonds of the campaign, some obtained.
        g_GameData.cGetKizunaElement()->Bind();
        for (int32_t k = 0; k < 6; ++k) {
            SKizunaSaveData* bond = g_GameData.cGetKizunaElement()->pGetRecord(static_cast<uint32_t>(k));
            bond->Set<SKizunaSaveData::kNumber>(k);
            PutText(bond, SKizunaSaveData::kName, names[k % 4]);
            bond->SetAt<SKizunaSaveData::kParamKind>(0, KIZUNA_PARAM_TOUSOTSU);
            bond->SetAt<SKizunaSaveData::kParamValue>(0, k < 3 ? 0 : 100);
            for (uint32_t slot = 0; slot < SKizunaSaveData::kPersonNum; ++slot) {
                bond->SetAt<SKizunaSaveData::kPerson>(slot, pick(0, kPersonNum + 9));
            }
        }
        m_Campaign.emplace();
        CCampaignDataManager::pcGetCampaignData(0)->CalcPersonKizuna();
        Rebuild();
        g_GameData.SetCurrentTurn(30);
        std::shuffle(persons.begin(), persons.end(), random);
        for (int32_t p : persons) {
            m_Rows.emplace_back(pcPerson(p));
        }
    }

    void TearDown() override
    {
        m_Campaign.reset();
        CCatalogueTest::TearDown();
    }

    // Campaign record 0 with an empty image.
    std::optional<CCampaignDataScope> m_Campaign;

    // The order std::stable_sort gives the rows by the three-way comparator.
    static std::vector<CSelData> StableSorted(std::vector<CSelData> rows, PFN_LIST_COMPARE compare, bool negate)
    {
        std::stable_sort(rows.begin(), rows.end(), [compare, negate](const CSelData& a, const CSelData& b) {
            const int32_t r = compare(&a, &b);
            return negate ? r > 0 : r < 0;
        });
        return rows;
    }
    static std::vector<CSelData> CatalogueSorted(std::vector<CSelData> rows, int32_t column, bool ascending)
    {
        EXPECT_TRUE(sort_func::bParamSort(rows.data(), static_cast<uint32_t>(rows.size()), &SParamPerson::GetListParam,
                                          column, ascending ? 1 : 0));
        return rows;
    }
    static std::vector<const void*> Objects(const std::vector<CSelData>& rows)
    {
        std::vector<const void*> out;
        for (const CSelData& row : rows) {
            out.push_back(row.pGetData());
        }
        return out;
    }
    // The place of each row's object in the starting order.
    size_t Place(const CSelData& row) const
    {
        return static_cast<size_t>(std::find_if(m_Rows.begin(), m_Rows.end(),
                                                [&row](const CSelData& r) { return r.pGetData() == row.pGetData(); }) -
                                   m_Rows.begin());
    }

    std::vector<CSelData> m_Rows;
};

// Whether the comparator orders every pair of the first 40 rows both ways alike (the sign of a
// against b is the opposite of b against a).
bool IsAntisymmetric(PFN_LIST_COMPARE compare, const std::vector<CSelData>& rows)
{
    const size_t n = std::min<size_t>(rows.size(), 40);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const CSelData& a = rows[i];
            const CSelData& b = rows[j];
            const int32_t ab = compare(&a, &b);
            const int32_t ba = compare(&b, &a);
            if ((ab > 0) != (ba < 0) || (ab < 0) != (ba > 0)) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(ParamSortPropertyTest, EveryColumnSortsAsStableSortDoes)
{
    std::vector<int32_t> unordered;
    for (int32_t column = 0; column < 240; ++column) {
        SCOPED_TRACE(column);
        const LIST_PARAM* param = SParamPerson::GetListParam(column);
        // A comparator that is no order has no one stable result to compare with: the spouse list's
        // answers 1 and 0 only, which the sort's merge reads as its own order.
        if (!IsAntisymmetric(param->pfnCompare, m_Rows)) {
            unordered.push_back(column);
            continue;
        }
        const std::vector<CSelData> ascending = CatalogueSorted(m_Rows, column, true);
        const std::vector<CSelData> descending = CatalogueSorted(m_Rows, column, false);
        EXPECT_EQ(Objects(ascending), Objects(StableSorted(m_Rows, param->pfnCompare, false)));
        const std::vector<CSelData> expected = param->pfnCompareDesc != nullptr
                                                   ? StableSorted(m_Rows, param->pfnCompareDesc, false)
                                                   : StableSorted(m_Rows, param->pfnCompare, true);
        EXPECT_EQ(Objects(descending), Objects(expected));
        if (param->pfnCompareDesc != nullptr) {
            continue;
        }
        // Without a descending comparator: every pair of rows in the descending order is in the
        // ascending comparator's reverse order, or equal and in the order they started in.
        for (size_t i = 0; i + 1 < descending.size(); ++i) {
            const int32_t r = param->pfnCompare(&descending[i], &descending[i + 1]);
            EXPECT_GE(r, 0) << i;
            if (r == 0) {
                EXPECT_LT(Place(descending[i]), Place(descending[i + 1])) << i;
            }
        }
    }
    EXPECT_EQ(unordered, (std::vector<int32_t>{38}));
}

}  // namespace param_sort_property_test
