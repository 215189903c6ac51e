// The item and prisoner negotiation dialogs driven by scripted pad input over the realm: the object
// under the image list's cursor becomes the candidate, A decides it into the demand's or the
// tribute's value, no candidate leaves nothing to decide, and L2 opens the full data list of the
// candidates on the catalogue's tab set for the term.
#include "strategy/diplomacy/gaikou_item_cmd_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "gaikou_screen_fixture.h"
#include "gamedata/item.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "ui/panes/balloon_info.h"
#include "ui/lists/image_list_kinds.h"

namespace gaikou_item_cmd_dialog_test {

using namespace ai_realm_fixture::realm;

constexpr int32_t kPlayerEnvoy = 12;
constexpr int32_t kCandidates = 3;
constexpr int32_t kFirstPrisoner = 21;

class GaikouItemCmdDialogTest : public gaikou_screen_fixture::CGaikouScreenTest {
protected:
    void SetUp() override {
        gaikou_screen_fixture::CGaikouScreenTest::SetUp();
        m_Screen.Start({22, 23, 24, 26, 53, 295});
        list_ctrl_script::Clear();
        for (int32_t i = 0; i < kCandidates; ++i) {
            g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(i))->Set<SItemSaveData::kNumber>(i);
        }
    }
    void TearDown() override {
        list_ctrl_script::Clear();
        gaikou_screen_fixture::CGaikouScreenTest::TearDown();
    }

    struct SKindCase {
        const char* pszName;
        std::function<std::unique_ptr<CGaikouSelectCmdDialog>()> make;
        std::function<void*(int32_t)> object;  // candidate i
        EGaikouNaiyou eKind;
        EDataKind eListKind;
        std::function<LIST_TAB_PARAM*(int32_t)> tabs;
    };
    static std::vector<SKindCase> Kinds() {
        return {
            {"items", [] { return std::make_unique<CGaikouItemCmdDialog>(); },
             [](int32_t i) -> void* { return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i)); },
             GAIKOU_NAIYOU_MEIHIN, static_cast<EDataKind>(61), [](int32_t s) { return SParamItem::pGetTabSet(s); }},
            {"prisoners", [] { return std::make_unique<CGaikouHoryoCmdDialog>(); },
             [](int32_t i) -> void* { return pcPerson(kFirstPrisoner + i); }, GAIKOU_NAIYOU_HORYO,
             static_cast<EDataKind>(78), [](int32_t s) { return SParamPerson::pGetTabSet(s); }},
        };
    }
    // The player's envoy asks the neighbour for the object (a demand) or offers it (a tribute).
    static SStrategyGaikouHoryoCmdParam Record(EGaikouNaiyou kind, bool demand, int32_t rows) {
        SStrategyGaikouHoryoCmdParam r{};
        r.bYoukyuu = demand ? 1 : 0;
        r.eEnvoyForce = static_cast<EForce>(kPlayer);
        r.eTargetForce = static_cast<EForce>(kNeighbour);
        r.nRowCount = rows;
        r.eResult = -1;
        r.eYoukyuuNaiyou = demand ? kind : GAIKOU_NAIYOU_DOUMEI;
        r.eTeijiNaiyou = demand ? GAIKOU_NAIYOU_NONE : kind;
        r.eEnvoy = static_cast<EPerson>(kPlayerEnvoy);
        return r;
    }
    static int32_t nNumber(const SKindCase& k, int32_t row) {
        if (k.eKind == GAIKOU_NAIYOU_MEIHIN) {
            return static_cast<const CItem*>(k.object(row))->eGetNumber();
        }
        return static_cast<const CPerson*>(k.object(row))->eGetNumber();
    }
    int32_t RunDialog(const SKindCase& k, SStrategyGaikouHoryoCmdParam& record, const std::string& script) {
        std::unique_ptr<CGaikouSelectCmdDialog> dialog = k.make();
        for (int32_t i = 0; i < record.nRowCount; ++i) {
            dialog->pGetRows()[i] = CSelData(k.object(i), 1, 0);
        }
        SQuorDialogParam param;
        param.pAllocator = m_Screen.pHeap();
        param.rgRequest = CREGION(0, 0, 1024, 480);
        dialog->Initialize(param);
        dialog->m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog->SetParam(record);
        const int32_t result = m_Screen.Play(script, [&] { return dialog->DoModal(nullptr); });
        if (result != 0) {
            dialog->GetParam(record);
        }
        EXPECT_EQ(dialog->pcGetImageList(), nullptr);
        return result;
    }
};

// The cursor's object is decided into the term's value: the first by A at once, the second after a
// step right; a tribute writes the tribute's value and leaves the demand's.
TEST_F(GaikouItemCmdDialogTest, TheObjectUnderTheCursorIsDecided) {
    for (const SKindCase& k : Kinds()) {
        struct SCase {
            const char* pszName;
            bool bDemand;
            const char* pszScript;
            int32_t nRow;
        };
        const SCase cases[] = {
            {"demand, first", true, "wait 3\npress A\nwait 2\n", 0},
            {"tribute, second", false, "wait 3\npress RIGHT\nwait 8\npress A\nwait 2\n", 1},
        };
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(k.pszName) + ": " + c.pszName);
            SStrategyGaikouHoryoCmdParam record = Record(k.eKind, c.bDemand, kCandidates);
            ASSERT_EQ(RunDialog(k, record, c.pszScript), 1);
            const int32_t chosen = nNumber(k, c.nRow);
            ASSERT_NE(nNumber(k, 0), nNumber(k, 1));
            EXPECT_EQ(record.eResult, chosen);
            EXPECT_EQ(c.bDemand ? record.nYoukyuuValue : record.nTeijiValue, chosen);
            EXPECT_EQ(c.bDemand ? record.nTeijiValue : record.nYoukyuuValue, 0);
        }
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// Without candidates A decides nothing and L2 opens no list; with them L2 opens the full list of the
// candidates on the tab set of the term (1 for a demand; for a tribute beside a demand the item
// catalogue's set 5, the officer catalogue's 3), and a cancel keeps the record.
TEST_F(GaikouItemCmdDialogTest, NoCandidateDecidesNothingAndL2OpensTheFullList) {
    for (const SKindCase& k : Kinds()) {
        SCOPED_TRACE(k.pszName);
        list_ctrl_script::Clear();
        SStrategyGaikouHoryoCmdParam empty = Record(k.eKind, true, 0);
        EXPECT_EQ(RunDialog(k, empty, "wait 3\npress A\nwait 2\npress ZL\nwait 2\npress B\nwait 2\n"), 0);
        EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 0u);

        for (const bool demand : {true, false}) {
            list_ctrl_script::Clear();
            SStrategyGaikouHoryoCmdParam record = Record(k.eKind, demand, kCandidates);
            EXPECT_EQ(RunDialog(k, record, "wait 3\npress ZL\nwait 2\npress B\nwait 2\n"), 0);
            ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
            const list_ctrl_script::SOpenCall* call = list_ctrl_script::pGetOpenCall(0);
            EXPECT_EQ(call->eKind, k.eListKind);
            EXPECT_EQ(call->uiCount, static_cast<uint32_t>(kCandidates));
            EXPECT_EQ(call->pcTabs, k.tabs(demand ? 1 : (k.eKind == GAIKOU_NAIYOU_MEIHIN ? 5 : 3)));
            EXPECT_EQ(record.nTeijiValue, 0);
            EXPECT_EQ(record.eResult, -1);
        }
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// PLUS switches the balloons on and off, and the balloon of the object under the cursor follows at
// once, without waiting for the cursor to move.
TEST_F(GaikouItemCmdDialogTest, PlusShowsAndHidesTheCursorsBalloonAtOnce) {
    ASSERT_TRUE(CBalloonInfoManager::Create(m_Screen.pHeap()));
    for (const SKindCase& k : Kinds()) {
        SCOPED_TRACE(k.pszName);
        pGetBalloonInfo()->Hide();
        SStrategyGaikouHoryoCmdParam record = Record(k.eKind, true, kCandidates);
        // Hidden while the dialog opens, shown after the first press, hidden again after the second.
        EXPECT_EQ(m_Screen.strRunsWhile([] { return pGetBalloonInfo()->isVisible(); },
                                        [&] {
                                            RunDialog(k, record,
                                                      "wait 3\npress PLUS\nwait 3\npress PLUS\nwait 3\npress B\nwait 2\n");
                                        }),
                  "010");
    }
    CBalloonInfoManager::Destroy();
}

}  // namespace gaikou_item_cmd_dialog_test
