// The command dialogs' officer lists open on their tab sets: the sortie's commander choice (single
// and bulk) and strategist choice on the command set with their related tab copied over the first
// tab, the subjugation's army roster on the roster set, and the move dialog's officer list on the
// command set with the movement's related tab; the army the officer columns read is the sortie's
// record in a sortie, the subjugation's own in a subjugation, and none once the list is closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "command_dialog_fixture.h"
#include "officer_list_tabs.h"
#include "params/param_person.h"
#include "rules/quorfunc_city_graph.h"
#include "strategy/commands/dialogs/idou_cmd_dialog.h"
#include "strategy/commands/dialogs/shutsujin_cmd_dialog.h"
#include "strategy/commands/dialogs/toubatsu_cmd_dialog.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace officer_tab_sets_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

constexpr int32_t kSource = kFrontCity;
constexpr int32_t kTarget = 3;
constexpr std::initializer_list<int32_t> kGroups = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 95,
                                                    22, 23, 24, 26, 53, 282, 293, 295};

class OfficerTabSetsTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        quorfunc::CalcCityCostData();
    }
    void TearDown() override {
        SParamPerson::ResetTabSets();
        CCommandDialogTest::TearDown();
    }
    // The sortie dialog from the front city, unit 0 led by the district's ruler; act runs on it open.
    void Sortie(const std::function<void(CShutsujinCmdDialog&)>& act) {
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), CShutsujinCmdDialog::kFrameHeight,
                                           CShutsujinCmdDialog::kFrameDecideY, 4);
        SStrategyShutsujinCmdParam record;
        record.eCity = static_cast<ECity>(kSource);
        record.eTargetCity = static_cast<ECity>(kTarget);
        record.eType = SHUTSUZIN_SHUTSUJIN;
        record.sUnit[0] = SShutsujinUnitParam{pcPerson(kPlayerRuler), pcPerson(kPlayerRuler)->eGetHeika(), 1000, 0};
        CShutsujinCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(record);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        act(dialog);
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    static void Press(CQuorStrNarButton* button) {
        ASSERT_NE(button, nullptr);
        // The decide button pressed with the pointer over the button.
        EVENT_DATA press{};
        const CNPOINT corner = button->ptGetAreaPosAbs();
        press.ptPos = CNPOINT(corner.x + 4, corner.y + 4);
        button->on_rr_down(&press);
        button->on_rr_up(&press);
    }
};

TEST_F(OfficerTabSetsTest, EveryDialogsOfficerListOpensWithItsColumns) {
    m_Screen.Start(kGroups);
    pcCity(kSource)->SetSoldier(30000);
    // The district's ruler may serve as strategist (skill 18).
    pcPerson(kPlayerRuler)->pGetRecord()->SetAt<SPersonSaveData::kSkill>(18, 1);
    LIST_TAB_PARAM* command = SParamPerson::pGetTabSet(SParamPerson::kTabSetCommand);
    const struct {
        const char* pszName;
        std::function<void()> open;
        const LIST_TAB_PARAM* pcSet;
        int32_t nRelated;  // the related tab copied over the set's first tab; 0 for the set as it is
        int32_t nArmy;     // the army the columns read while open: 0 none, 1 the sortie's, 2 the subjugation's
    } cases[] = {
        {"the sortie's commander", [&] { Sortie([](CShutsujinCmdDialog& d) { Press(d.pcGetOfficerButton(0)); }); },
         command, 16, 1},
        {"the sortie's commanders at once",
         [&] {
             Sortie([](CShutsujinCmdDialog& d) {
                 g_WindowSystem.SetFocusView(d.pcGetOfficerButton(0), 0);
                 d.on_r1_up(nullptr);
             });
         },
         command, 16, 1},
        {"the sortie's strategist", [&] { Sortie([](CShutsujinCmdDialog& d) { Press(d.pcGetStrategistButton()); }); },
         command, 35, 1},
        {"the subjugation's army roster",
         [&] {
             SForeignerGunzeiSaveData* tribe = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(kForeignArmy);
             tribe->SetAt<SForeignerGunzeiSaveData::kButai>(0, kForeignArmyLeader);
             SStrategyToubatsuCmdParam record;
             record.eCity = static_cast<ECity>(kSource);
             record.eTargetCity = static_cast<ECity>(kSource);
             record.eType = SHUTSUZIN_GEIGEKI;
             record.eTargetGunzei = static_cast<EForeignerGunzei>(kForeignArmy);
             CToubatsuCmdDialog dialog;
             ASSERT_TRUE(bOpenFormation(dialog, record, m_Screen.pHeap()));
             dialog.on_l2_up(nullptr);
             dialog.Close();
             dialog.bRemoveFromManager();
         },
         SParamPerson::pGetTabSet(14), 0, 2},
        {"the move dialog's officers",
         [&] {
             CIdouCmdDialog dialog;
             SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 512, 462, 12);
             dialog.Initialize(param);
             dialog.SetCity(static_cast<ECity>(kSource));
             dialog.Open();
             ASSERT_NE(dialog.pcGetPersonList(), nullptr);
             g_WindowSystem.SetFocusView(dialog.pcGetPersonList(), 0);
             dialog.ShowInfoList();
             dialog.Close();
         },
         command, 17, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const officer_list_tabs::SSeen seen = officer_list_tabs::Seen(c.open);
        ASSERT_GE(seen.nOpened, 1);
        EXPECT_EQ(seen.pcTabs, c.pcSet);
        const LIST_TAB_PARAM* expected = c.nRelated != 0 ? SParamPerson::pcGetRelatedTab(c.nRelated) : c.pcSet;
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(seen.pnFirstColumns, expected->pnColumns);
        EXPECT_EQ(seen.pShutsujinParam != nullptr, c.nArmy == 1);
        EXPECT_EQ(seen.pToubatsuParam != nullptr, c.nArmy == 2);
        EXPECT_EQ(SParamPerson::pShutsujinParam, nullptr);
        EXPECT_EQ(SParamPerson::pToubatsuParam, nullptr);
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

}  // namespace officer_tab_sets_test
