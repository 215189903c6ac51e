// The goods dialog driven by scripted pad input over the realm: the slider moves the amount by the
// input unit its maximum gives, A decides only an amount above 0, Y sets the amount at which the
// counterpart's impression reaches 100 (never above the maximum), a cancel keeps the record, and
// everything the dialog built is given back.
#include "strategy/diplomacy/gaikou_busshi_cmd_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gaikou_screen_fixture.h"
#include "gamedata/realm/district.h"
#include "ui/dialogs/slider_view.h"

namespace gaikou_busshi_cmd_dialog_test {

using namespace ai_realm_fixture::realm;

constexpr int32_t kPlayerEnvoy = 12;

class GaikouBusshiCmdDialogTest : public gaikou_screen_fixture::CGaikouScreenTest {
protected:
    void SetUp() override {
        gaikou_screen_fixture::CGaikouScreenTest::SetUp();
        m_Screen.Start({293});
    }

    // The player's envoy offers gold to the neighbour for an alliance (a tribute with the automatic
    // amount), or demands it (a demand).
    SStrategyGaikouBusshiCmdParam Record(bool demand) const {
        SStrategyGaikouBusshiCmdParam r{};
        r.eBusshiType = GAIKOU_BUSSHI_GOLD;
        r.bYoukyuu = demand ? 1 : 0;
        r.eEnvoyDistrict = static_cast<EDistrict>(kPlayerDistrict);
        r.eTargetDistrict = static_cast<EDistrict>(kNeighbourDistrict);
        const int32_t giver = pcDistrict(demand ? kNeighbourDistrict : kPlayerDistrict)->nGetGold();
        const int32_t receiver = pcDistrict(demand ? kPlayerDistrict : kNeighbourDistrict)->nGetGold();
        r.nMax = std::min(giver, kGaikouStockLimitGoods - receiver);
        r.eYoukyuuNaiyou = demand ? GAIKOU_NAIYOU_GOLD : GAIKOU_NAIYOU_DOUMEI;
        r.eTeijiNaiyou = demand ? GAIKOU_NAIYOU_NONE : GAIKOU_NAIYOU_GOLD;
        r.eEnvoy = static_cast<EPerson>(kPlayerEnvoy);
        r.eSide = 0;
        r.bAutoTeiji = demand ? 0 : 1;
        return r;
    }
    int32_t RunDialog(SStrategyGaikouBusshiCmdParam& record, const std::string& script, int32_t* slider = nullptr) {
        CGaikouBusshiCmdDialog dialog;
        SQuorDialogParam param;
        param.pAllocator = m_Screen.pHeap();
        param.rgRequest = CREGION(0, 0, 1024, 332);
        dialog.Initialize(param);
        dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.SetParam(record);
        const int32_t result = m_Screen.Play(script, [&] { return dialog.DoModal(nullptr); });
        if (slider != nullptr) {
            *slider = dialog.nGetAmount();
        }
        if (result != 0) {
            dialog.GetParam(record);
        }
        EXPECT_EQ(dialog.pcGetSlider(), nullptr);
        return result;
    }
};

// The slider's steps and the decision: a tribute of 10,000 gold at most moves by 1,000 a press; A on
// 0 only sounds its refusal; the chosen amount lands in the tribute's value.
TEST_F(GaikouBusshiCmdDialogTest, TheSliderSetsTheAmountAndADecidesIt) {
    struct SCase {
        const char* pszName;
        bool bDemand;
        const char* pszScript;
        int32_t nResult;
        int32_t nValue;
    };
    const SCase cases[] = {
        {"a tribute of three steps", false,
         "wait 2\npress A\nwait 2\npress RIGHT\npress RIGHT\npress RIGHT\nwait 2\npress A\nwait 2\n", 1, 3000},
        {"a demand: R to half, then to the maximum", true,
         "wait 2\npress R\nwait 2\npress R\nwait 2\npress A\nwait 2\n", 1, 12000},
        {"a cancel keeps the record", false, "wait 2\npress RIGHT\nwait 2\npress B\nwait 2\n", 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SStrategyGaikouBusshiCmdParam record = Record(c.bDemand);
        EXPECT_EQ(RunDialog(record, c.pszScript), c.nResult);
        EXPECT_EQ(c.bDemand ? record.nYoukyuuValue : record.nTeijiValue, c.nValue);
        EXPECT_EQ(c.bDemand ? record.nTeijiValue : record.nYoukyuuValue, 0);
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// Y in a tribute takes the amount the rules find for an impression of 100, capped at the maximum;
// in a demand it does nothing.
TEST_F(GaikouBusshiCmdDialogTest, YSetsTheAutomaticTribute) {
    SStrategyGaikouBusshiCmdParam tribute = Record(false);
    int32_t expected = -1;
    ASSERT_TRUE(bCalcBusshiAutoAmount(tribute, 0, expected));
    EXPECT_GT(expected, 0);
    EXPECT_LE(expected, tribute.nMax);
    int32_t amount = -1;
    EXPECT_EQ(RunDialog(tribute, "wait 2\npress Y\nwait 2\npress B\nwait 2\n", &amount), 0);
    EXPECT_EQ(amount, expected);

    SStrategyGaikouBusshiCmdParam demand = Record(true);
    EXPECT_EQ(RunDialog(demand, "wait 2\npress Y\nwait 2\npress B\nwait 2\n", &amount), 0);
    EXPECT_EQ(amount, 0);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

}  // namespace gaikou_busshi_cmd_dialog_test
