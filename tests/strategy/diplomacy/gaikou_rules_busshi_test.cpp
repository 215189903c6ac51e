// The goods dialog's rules without the dialog: the slider's input unit for each size of maximum, the
// stocks before and after an amount, the impression and prospect the rows show, the prospect wording,
// and the automatic tribute amount that never passes the maximum; with them the background's cover
// fit and the contents panel's stock before and after.
#include "strategy/diplomacy/gaikou_rules_busshi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../turn/turn_battle_support.h"
#include "gamedata/realm/force.h"
#include "strategy/diplomacy/gaikou_rules_contents.h"
#include "strategy/diplomacy/gaikou_rules_cover_fit.h"
#include "strategy/diplomacy/gaikou_rules_wording.h"

namespace gaikou_rules_busshi_test {

using namespace turn_battle_support;

TEST(GaikouRulesBusshiInputUnit, OneStepPerSizeOfTheMaximum) {
    struct SCase {
        int32_t nMax;
        int32_t nUnit;
    };
    const SCase cases[] = {{-5, 1},     {0, 1},         {99, 1},         {100, 10},       {999, 10},
                           {1000, 100}, {9999, 100},    {10'000, 1000},  {999'999, 10'000}, {9'999'999, 100'000},
                           {10'000'000, 100'000},       {2'000'000'000, 100'000}};
    for (const SCase& c : cases) {
        EXPECT_EQ(nCalcBusshiInputUnit(c.nMax), c.nUnit) << c.nMax;
    }
}

TEST(GaikouRulesCoverFit, ThePictureCoversTheScreenCentred) {
    struct SCase {
        int32_t nW, nH;
        SGaikouBgArea area;
    };
    const SCase cases[] = {
        {1280, 720, {0, 0, 1280, 720}},
        {1920, 1080, {0, 0, 1920, 1080}},
        {1920, 720, {0, -180, 1920, 1080}},
        {1280, 960, {-213, 0, 1706, 960}},
        {1024, 768, {-170, 0, 1365, 768}},
    };
    for (const SCase& c : cases) {
        const SGaikouBgArea a = CalcGaikouBgCoverFit(c.nW, c.nH);
        EXPECT_EQ((std::to_string(a.nX) + "," + std::to_string(a.nY) + "," + std::to_string(a.nWidth) + "," +
                   std::to_string(a.nHeight)),
                  (std::to_string(c.area.nX) + "," + std::to_string(c.area.nY) + "," + std::to_string(c.area.nWidth) +
                   "," + std::to_string(c.area.nHeight)))
            << c.nW << "x" << c.nH;
    }
}

TEST(GaikouRulesWording, GradedAndPlainProspects) {
    // Shift-JIS: なし, 低い, やや低い, 普通, やや高い, 高い, 確実; あり.
    const char* graded[] = {"\x82\xc8\x82\xb5", "\x92\xe1\x82\xa2", "\x82\xe2\x82\xe2\x92\xe1\x82\xa2",
                            "\x95\x81\x92\xca", "\x82\xe2\x82\xe2\x8d\x82\x82\xa2", "\x8d\x82\x82\xa2",
                            "\x8a\x6d\x8e\xc0"};
    for (int32_t g = 0; g < 7; ++g) {
        EXPECT_STREQ(str::strGetSeikouMikomi(static_cast<ESeikouMikomi>(g), kSeikouMikomiWordingGraded), graded[g]);
        EXPECT_STREQ(str::strGetSeikouMikomi(static_cast<ESeikouMikomi>(g), kSeikouMikomiWordingPlain),
                     g == 0 ? graded[0] : "\x82\xa0\x82\xe8");
    }
    EXPECT_STREQ(str::strGetSeikouMikomi(static_cast<ESeikouMikomi>(7), kSeikouMikomiWordingGraded), graded[0]);
    EXPECT_STREQ(str::strGetSeikouMikomi(static_cast<ESeikouMikomi>(-1), kSeikouMikomiWordingPlain), graded[0]);
}

class CGaikouRulesBusshiTest : public CTurnBattleTest {
protected:
    static constexpr int32_t kEnvoyGold = 4000;
    static constexpr int32_t kTargetGold = 10'000;

    void SetUp() override {
        CTurnBattleTest::SetUp();
        pcDistrict(kPlayerDistrict)->SetGold(kEnvoyGold);
        pcDistrict(kCompDistrict)->SetGold(kTargetGold);
        pcDistrict(kCompDistrict)->SetFood(500);
        pcForce(kPlayerForce)->SetFriendship(kCompForce, 30);
        pcForce(kCompForce)->SetFriendship(kPlayerForce, 60);
    }
    // The player's envoy (side 0) demands (or offers) gold of the computer force.
    static SStrategyGaikouBusshiCmdParam Param(bool demand, int32_t nMax) {
        SStrategyGaikouBusshiCmdParam p{};
        p.eBusshiType = GAIKOU_BUSSHI_GOLD;
        p.bYoukyuu = demand ? 1 : 0;
        p.eEnvoyDistrict = static_cast<EDistrict>(kPlayerDistrict);
        p.eTargetDistrict = static_cast<EDistrict>(kCompDistrict);
        p.nMax = nMax;
        p.eYoukyuuNaiyou = demand ? GAIKOU_NAIYOU_GOLD : GAIKOU_NAIYOU_DOUMEI;
        p.eTeijiNaiyou = demand ? GAIKOU_NAIYOU_NONE : GAIKOU_NAIYOU_GOLD;
        p.eEnvoy = static_cast<EPerson>(kPlayerSovereign);
        p.eSide = 0;
        p.bAutoTeiji = demand ? 0 : 1;
        return p;
    }
};

// The rows: the counterpart's impression by side, the stocks moving by the amount in the direction of
// the term, and the goods stock of each kind.
TEST_F(CGaikouRulesBusshiTest, RowValuesFollowTheSideAndTheTerm) {
    SBusshiParamValues v{};
    ASSERT_TRUE(bCalcBusshiParamValues(Param(true, 3000), 3000, v));
    EXPECT_EQ(v.nShinshouNow, 60);  // the target's toward the envoy's force
    EXPECT_EQ(v.nTargetBefore, kTargetGold);
    EXPECT_EQ(v.nTargetAfter, kTargetGold - 3000);
    EXPECT_EQ(v.nEnvoyAfter, kEnvoyGold + 3000);

    ASSERT_TRUE(bCalcBusshiParamValues(Param(false, 3000), 1000, v));
    EXPECT_EQ(v.nTargetAfter, kTargetGold + 1000);
    EXPECT_EQ(v.nEnvoyAfter, kEnvoyGold - 1000);

    SStrategyGaikouBusshiCmdParam received = Param(false, 3000);
    received.eSide = 1;
    ASSERT_TRUE(bCalcBusshiParamValues(received, 1000, v));
    EXPECT_EQ(v.nShinshouNow, 30);  // the player receives: his own force's toward the envoy's

    // A missing district or envoy leaves the values as they were.
    SStrategyGaikouBusshiCmdParam missing = Param(true, 3000);
    missing.eTargetDistrict = static_cast<EDistrict>(39);
    v.nTargetBefore = -7;
    EXPECT_FALSE(bCalcBusshiParamValues(missing, 1, v));
    missing = Param(true, 3000);
    missing.eEnvoy = static_cast<EPerson>(-1);
    EXPECT_FALSE(bCalcBusshiParamValues(missing, 1, v));
    EXPECT_EQ(v.nTargetBefore, -7);

    EXPECT_EQ(nGetBusshiStock(pcDistrict(kCompDistrict), GAIKOU_BUSSHI_FOOD), 500);
    EXPECT_EQ(nGetBusshiStock(pcDistrict(kCompDistrict), GAIKOU_BUSSHI_SOLDIER), pcCity(kCompSeat)->nGetSoldier());
    EXPECT_EQ(nGetBusshiStock(nullptr, GAIKOU_BUSSHI_GOLD), 0);
}

// The prospect row: "－" without an amount, "あり"/"なし" for a demand, graded or plain for a tribute.
TEST_F(CGaikouRulesBusshiTest, TheProspectWording) {
    const SStrategyGaikouBusshiCmdParam demand = Param(true, 3000);
    EXPECT_STREQ(strGetBusshiMikomi(demand, 0, 50), "\x81\x7C");               // "－"
    EXPECT_STREQ(strGetBusshiMikomi(demand, 1, -1), "\x82\xC8\x82\xB5");     // "なし"
    EXPECT_STREQ(strGetBusshiMikomi(demand, 1, 0), "\x82\xA0\x82\xE8");      // "あり"
    SStrategyGaikouBusshiCmdParam tribute = Param(false, 3000);
    EXPECT_STREQ(strGetBusshiMikomi(tribute, 1, 50), str::strGetSeikouMikomi(quorfunc::eGetSeikouMikomi(50), 0));
    tribute.eSide = 1;  // the player receives: plain
    EXPECT_STREQ(strGetBusshiMikomi(tribute, 1, 50), "\x82\xa0\x82\xe8");
    tribute.eSide = 0;
    tribute.eYoukyuuNaiyou = GAIKOU_NAIYOU_NONE;  // a tribute with no demand: plain
    EXPECT_STREQ(strGetBusshiMikomi(tribute, 1, 50), "\x82\xa0\x82\xe8");
}

// The automatic tribute amount: only when offered, never above the maximum, and the maximum itself
// when no amount brings the impression to 100 for the envoy's side.
TEST_F(CGaikouRulesBusshiTest, TheAutomaticAmountNeverPassesTheMaximum) {
    int32_t out = -1;
    EXPECT_FALSE(bCalcBusshiAutoAmount(Param(true, 3000), 0, out));
    EXPECT_EQ(out, -1);
    for (const int32_t nMax : {0, 1, 99, 3000, kEnvoyGold}) {
        for (const int32_t side : {0, 1}) {
            SStrategyGaikouBusshiCmdParam p = Param(false, nMax);
            p.eSide = side;
            ASSERT_TRUE(bCalcBusshiAutoAmount(p, 0, out));
            EXPECT_GE(out, 0);
            EXPECT_LE(out, nMax) << nMax << " side " << side;
        }
    }
    // The counterpart can never reach 100 here: the envoy's side gets the maximum back.
    pcForce(kCompForce)->SetFriendship(kPlayerForce, 0);
    SStrategyGaikouBusshiCmdParam p = Param(false, 5);
    ASSERT_TRUE(bCalcBusshiAutoAmount(p, 0, out));
    EXPECT_EQ(out, 5);
    p.eTargetDistrict = static_cast<EDistrict>(39);
    out = -1;
    EXPECT_FALSE(bCalcBusshiAutoAmount(p, 0, out));
    EXPECT_EQ(out, -1);
}

// The contents panel's stock: giving lowers it to no less than 0, receiving raises it to no more than
// the record limit; soldiers come from the ruler's city; other kinds have no stock.
TEST_F(CGaikouRulesBusshiTest, TheContentsStockBeforeAndAfter) {
    pcDistrict(kCompDistrict)->SetGold(10'000);
    struct SCase {
        EGaikouNaiyou eKind;
        int32_t nValue;
        int32_t nReceives;
        int32_t nBefore, nAfter, nColour;
    };
    const int32_t soldiers = pcCity(kCompSeat)->nGetSoldier();
    const SCase cases[] = {
        {GAIKOU_NAIYOU_GOLD, 3000, 0, 10'000, 7000, 1},
        {GAIKOU_NAIYOU_GOLD, 30'000, 0, 10'000, 0, 1},
        {GAIKOU_NAIYOU_GOLD, 9'999'999, 1, 10'000, 10'000'000, 2},
        {GAIKOU_NAIYOU_HYOUROU, 200, 1, 500, 700, 2},
        {GAIKOU_NAIYOU_HEIRYOKU, 1'000'000, 1, soldiers, 999'999, 2},
    };
    for (const SCase& c : cases) {
        SGaikouContentsStock s{};
        ASSERT_TRUE(bCalcGaikouContentsStock(c.eKind, c.nValue, pcForce(kCompForce), c.nReceives, s)) << c.eKind;
        EXPECT_EQ(s.nBefore, c.nBefore) << c.eKind;
        EXPECT_EQ(s.nAfter, c.nAfter) << c.eKind << " " << c.nValue;
        EXPECT_EQ(s.nAfterColour, c.nColour);
    }
    SGaikouContentsStock s{};
    for (const EGaikouNaiyou kind : {GAIKOU_NAIYOU_NONE, GAIKOU_NAIYOU_MEIHIN, GAIKOU_NAIYOU_MITSUGIMONO}) {
        EXPECT_FALSE(bCalcGaikouContentsStock(kind, 1, pcForce(kCompForce), 0, s));
    }
    EXPECT_FALSE(bCalcGaikouContentsStock(GAIKOU_NAIYOU_GOLD, 1, nullptr, 0, s));
}

}  // namespace gaikou_rules_busshi_test
