// The technology columns: the receiving force's stored and current levels, the outlook of offering a
// technology with its words and the impression after the deal, the columns without data, the orders
// of name and explanation, and the negotiation context forgotten when the negotiation closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lowlib/printf_core.h"
#include "gamedata/technology.h"
#include "params/catalogue_fixture.h"
#include "params/param_technology.h"
#include "rules/quorfunc_gaikou_eval.h"

namespace param_technology_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumns;
using catalogue_test::ObjectRows;
using catalogue_test::PutText;

constexpr char kAri[] = "\x82\xa0\x82\xe8";   // "あり"
constexpr char kNashi[] = "\x82\xc8\x82\xb5";  // "なし"
constexpr char kGunryaku[] = "\x8c\x52\x97\xaa";  // "軍略"

// Technologies 0 to 3 (type 0, 3, 4, 5); force 0 receives, force 1 offers; force 0 has level 3 in
// technology 2.
class ParamTechnologyTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        g_GameData.cGetTechnologyElement()->Bind();
        const int32_t types[] = {0, 3, 4, 5};
        for (int32_t t = 0; t < 4; ++t) {
            STechnologySaveData* r = g_GameData.cGetTechnologyElement()->pGetRecord(static_cast<uint32_t>(t));
            r->Set<STechnologySaveData::kNumber>(t);
            PutText(r, STechnologySaveData::kName, "T");
            r->Set<STechnologySaveData::kKind>(types[t]);
        }
        AddRealm(0, 0, 0, 100);
        AddRealm(1, 1, 1, 101);
        Rebuild();
        pcForce(0)->SetTechnologyLevel(2, 3);
        pcForce(0)->ClearAttackHisaku();
    }
    void TearDown() override
    {
        pcForce(0)->ClearAttackHisaku();
        CCatalogueTest::TearDown();
    }
    static CTechnology* pcTechnology(int32_t t)
    {
        return g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t));
    }
    // A deal of force 1 offering to force 0 (outlook type 1, force a's impression) with the first
    // other content kind1 and a content list naming technology 2.
    void OfferDeal(EGaikouNaiyou kind1)
    {
        SParamTechnologyGaikouParam& deal = SParamTechnology::GaikouParam;
        deal.pcForce = pcForce(0);
        deal.pcForceA = pcForce(0);
        deal.pcForceB = pcForce(1);
        deal.nFriendship = 40;
        deal.eKind1 = kind1;
        deal.nValue1 = 1000;
        deal.peListKinds = m_aeKinds;
        deal.pnListValues = m_anValues;
        deal.nListCount = 2;
    }
    static std::string Impression(int32_t before, int32_t after)
    {
        char text[32];
        SNprintf(text, sizeof(text), "%d\x81\xa8%d", before, after);
        return text;
    }

    EGaikouNaiyou m_aeKinds[2] = {GAIKOU_NAIYOU_GOLD, GAIKOU_NAIYOU_GIHOU};
    int32_t m_anValues[2] = {500, 2};
};

TEST_F(ParamTechnologyTest, LevelsOfTheReceivingForce)
{
    ExpectColumns(&SParamTechnology::GetListParam, pcTechnology(2), {{4, kParamEmptyText, -1},
                                                                     {10, kParamEmptyText, -1}});
    SParamTechnology::GaikouParam.pcForce = pcForce(0);
    ExpectColumns(&SParamTechnology::GetListParam, pcTechnology(2), {{4, "3", 3}, {10, "4", 4}});
    ExpectColumns(&SParamTechnology::GetListParam, pcTechnology(1), {{4, "0", 0}, {10, "1", 1}});
    ExpectColumns(&SParamTechnology::GetListParam, nullptr, {{4, kParamEmptyText, -1}, {10, kParamEmptyText, -1}});
    // Lowered by plan 23 run against the force: the current level only.
    Plan(23, "Bougi", "bougi", 1, 10);
    SetParam(806, 2);
    pcForce(1)->SetHisakuActive(static_cast<EHisaku>(23));
    pcForce(1)->SetHisakuTargetForce(static_cast<EForce>(0));
    pcForce(0)->AddAttackHisaku(static_cast<EForce>(1));
    ExpectColumns(&SParamTechnology::GetListParam, pcTechnology(2), {{4, "3", 3}, {10, "2", 2}});
}

TEST_F(ParamTechnologyTest, TypesEmptyColumnsAndOrders)
{
    ExpectColumns(&SParamTechnology::GetListParam, pcTechnology(0), {{2, kGunryaku, 0}, {3, kParamEmptyText, -1},
                                                                     {5, kParamEmptyText, -1}, {7, kParamEmptyText, -1},
                                                                     {8, kParamEmptyText, -1}, {9, kParamEmptyText, -1},
                                                                     {14, "0", 0}});
    ExpectColumns(&SParamTechnology::GetListParam, pcTechnology(3), {{2, kParamEmptyText, 5}});
    const std::vector<CSelData> rows = ObjectRows({pcTechnology(3), pcTechnology(1)});
    for (int32_t column : {3, 5, 7, 8, 9}) {
        const LIST_PARAM* row = SParamTechnology::GetListParam(column);
        EXPECT_EQ(row->pfnCompare(&rows[0], &rows[1]), 0) << column;
        if (row->pfnCompareDesc != nullptr) {
            EXPECT_EQ(row->pfnCompareDesc(&rows[0], &rows[1]), 0) << column;
        }
    }
    EXPECT_EQ(Sorted(ObjectRows({pcTechnology(3), pcTechnology(0), pcTechnology(2)}), &SParamTechnology::GetListParam,
                     0, true, &SParamTechnology::i_index),
              (std::vector<int32_t>{0, 2, 3}));
}

TEST_F(ParamTechnologyTest, OutlookWordsAndImpression)
{
    // The grades of the outlook rates.
    const std::pair<int32_t, int32_t> grades[] = {{-1, 0}, {0, 0}, {19, 1}, {20, 2}, {79, 4}, {80, 5}, {99, 5},
                                                  {100, 6}};
    for (const auto& [rate, grade] : grades) {
        EXPECT_EQ(quorfunc::eGetSeikouMikomi(rate), grade) << rate;
    }
    // The list outlook: only the technology the content list names is certain.
    OfferDeal(GAIKOU_NAIYOU_GOLD);
    ExpectColumns(&SParamTechnology::GetListParam, pcTechnology(2), {{12, kAri, 100}});
    ExpectColumns(&SParamTechnology::GetListParam, pcTechnology(1), {{12, kNashi, -1},
                                                                     {11, "40\x81\xa8\x81\x7c", -1}});
    const int32_t after = SParamTechnology::i_shinshou(pcTechnology(2));
    EXPECT_GE(after, 0);
    EXPECT_LE(after, 100);
    EXPECT_EQ(SParamTechnology::str_shinshou(pcTechnology(2)), Impression(40, after));
    // Without another content every technology is certain.
    OfferDeal(GAIKOU_NAIYOU_NONE);
    ExpectColumns(&SParamTechnology::GetListParam, pcTechnology(1), {{12, kAri, 100}});
    // Descending outlook puts the impossible first.
    OfferDeal(GAIKOU_NAIYOU_GOLD);
    EXPECT_EQ(Sorted(ObjectRows({pcTechnology(2), pcTechnology(1)}), &SParamTechnology::GetListParam, 12, false,
                     &SParamTechnology::i_index),
              (std::vector<int32_t>{1, 2}));
}

// The context's pointers name the negotiation's forces and content list; once the negotiation has
// closed and cleared it, the columns read nothing through them.
TEST_F(ParamTechnologyTest, ClearedContextReadsNothing)
{
    OfferDeal(GAIKOU_NAIYOU_GOLD);
    ExpectColumns(&SParamTechnology::GetListParam, pcTechnology(2), {{12, kAri, 100}, {4, "3", 3}});
    SParamTechnology::ClearGaikouParam();
    EXPECT_EQ(SParamTechnology::GaikouParam.peListKinds, nullptr);
    EXPECT_EQ(SParamTechnology::GaikouParam.pcForceA, nullptr);
    ExpectColumns(&SParamTechnology::GetListParam, pcTechnology(2), {{12, kNashi, -1}, {4, kParamEmptyText, -1},
                                                                     {11, "0\x81\xa8\x81\x7c", -1}});
}

}  // namespace param_technology_test
