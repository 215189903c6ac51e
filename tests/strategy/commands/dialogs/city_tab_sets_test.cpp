// The command screens' city lists open on their tab sets: each command's list on the command set
// with its own template copied over the first tab (the sortie's target, the reinforcement requests of
// the sortie command and of the sortie dialog, the move dialog's information list, the new-corps
// dialog's three city choices), the new-district choice on its set with its own first tab, and the
// move dialog's list with its move term seen from the city the officers leave.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "gamedata/realm/city.h"
#include "params/param_city.h"
#include "params/param_district.h"
#include "rules/quorfunc_city_graph.h"
#include "strategy/commands/dialogs/idou_cmd_dialog.h"
#include "strategy/commands/dialogs/shinsetsu_cmd_dialog.h"
#include "strategy/commands/dialogs/shutsujin_cmd_dialog.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "ui/lists/list_run_log.h"

namespace city_tab_sets_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

constexpr int32_t kColumnIdouTerm = 48;

// What the last list or middle map was opened with: its tab record, its first tab, and the move term
// of every row as the list would show it then.
struct SSeen {
    int32_t nOpened = 0;
    const LIST_TAB_PARAM* pcTabs = nullptr;
    LIST_TAB_PARAM first{};
    std::vector<std::string> terms;
};
SSeen& Seen() {
    static SSeen seen;
    return seen;
}
bool bSee(const list_run_log::SListCall& call, int32_t* result) {
    SSeen& seen = Seen();
    ++seen.nOpened;
    seen.pcTabs = call.pTabs;
    seen.first = call.pTabs != nullptr ? call.pTabs[0] : LIST_TAB_PARAM{};
    seen.terms.clear();
    for (uint32_t i = 0; call.eKind == kListDataCity && i < call.uiCount; ++i) {
        seen.terms.emplace_back(SParamCity::GetListParam(kColumnIdouTerm)->pfnText(call.pRows[i].pGetData()));
    }
    *result = list_run_log::nAnswerList(call, -1);
    return true;
}

class CityTabSetsTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        quorfunc::CalcCityCostData();
        list_run_log::SetListAnswer(&bSee);
        list_run_log::SetMiddleMapAnswer(&bSee);
    }
    void TearDown() override {
        list_run_log::SetListAnswer(nullptr);
        list_run_log::SetMiddleMapAnswer(nullptr);
        SParamCity::ResetTabSets();
        SParamDistrict::ResetTabSets();
        SParamCity::pcBaseCity = nullptr;
        CCommandDialogTest::TearDown();
    }
};

TEST_F(CityTabSetsTest, EveryCommandsCityListOpensWithItsColumns) {
    m_Screen.Start(kDialogGroups);
    ovra::IMemoryAllocator* heap = m_Screen.pHeap();
    constexpr int32_t kNewCity = 1;
    pcCity(kNewCity)->SetTaishu(static_cast<EPerson>(14));
    Link(kNewCity, 8);
    quorfunc::CalcCityCostData();
    const auto corps = [&](CShinsetsuCmdDialog::EMode mode, const auto& push) {
        CShinsetsuCmdDialog dialog;
        dialog.SetMode(mode);
        SQuorDialogParam param = MakeParam(heap, 512, 462, 23);
        dialog.Initialize(param);
        dialog.SetForce(static_cast<EForce>(kPlayer));
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.Open();
        if (mode == CShinsetsuCmdDialog::MODE_SHINSETSU) {
            dialog.pGetCityRows()[0].SetSelected(true);
            dialog.UpdateAll();
        }
        push(dialog, param.uiDialogId);
        dialog.Close();
    };
    const auto choose = [](CShinsetsuCmdDialog& dialog, uint32_t id) {
        SEventRecord record{SEventRecord::kTypePush, id + CShinsetsuCmdDialog::kChooseIdOffset};
        dialog.EventHandle(record);
    };
    const LIST_TAB_PARAM* cityTemplates = SParamCity::pGetTabSet(SParamCity::kTabSetTemplate);
    const LIST_TAB_PARAM* cityCommand = SParamCity::pGetTabSet(SParamCity::kTabSetCommand);
    const struct {
        const char* pszName;
        std::function<void()> open;
        const LIST_TAB_PARAM* pcSet;
        const LIST_TAB_PARAM* pcFirst;  // the record the set's first tab must be a copy of
    } cases[] = {
        {"the sortie's target",
         [&] { CStrategyShutsujinCmdCtrl::DoCommand(heap, heap, static_cast<ECity>(kFrontCity)); }, cityCommand,
         &cityTemplates[SParamCity::kTemplateShutsujin]},
        {"an ally's call for reinforcements",
         [&] {
             yes_no_script::PushAnswer(true);
             const ECity candidates[] = {static_cast<ECity>(kFrontCity)};
             EGunzei out = static_cast<EGunzei>(-1);
             CStrategyShutsujinCmdCtrl::ChooseEngunCityByPlayer(heap, candidates, 1, pcCity(3), 10710, out,
                                                                [](ECity) { return 0; });
         },
         cityCommand, &cityTemplates[SParamCity::kTemplateEngun]},
        {"the sortie dialog's reinforcement request",
         [&] {
             SQuorDialogParam param =
                 MakeParam(heap, CShutsujinCmdDialog::kFrameHeight, CShutsujinCmdDialog::kFrameDecideY, 4);
             CShutsujinCmdDialog dialog;
             dialog.Initialize(param);
             SStrategyShutsujinCmdParam record;
             record.eCity = static_cast<ECity>(kFrontCity);
             record.eTargetCity = static_cast<ECity>(3);
             record.eType = SHUTSUZIN_SHUTSUJIN;
             dialog.SetParam(record);
             dialog.Open();
             SEventRecord push{SEventRecord::kTypePush, param.uiDialogId + CShutsujinCmdDialog::kIdRequest};
             dialog.EventHandle(push);
             dialog.Close();
         },
         cityCommand, &cityTemplates[SParamCity::kTemplateEngun]},
        {"the move dialog's information list",
         [&] {
             CIdouCmdDialog dialog;
             SQuorDialogParam param = MakeParam(heap, 512, 462, 12);
             dialog.Initialize(param);
             dialog.SetCity(static_cast<ECity>(0));
             dialog.Open();
             dialog.ShowInfoList();
             dialog.Close();
         },
         cityCommand, &cityTemplates[SParamCity::kTemplateIdou]},
        {"the new corps' cities", [&] { corps(CShinsetsuCmdDialog::MODE_SHINSETSU, choose); }, cityCommand,
         &cityTemplates[SParamCity::kTemplateShinsetsu1]},
        {"the new corps' conquest target",
         [&] { corps(CShinsetsuCmdDialog::MODE_SHINSETSU, [](CShinsetsuCmdDialog& d, uint32_t) { d.PushPlan(1); }); },
         cityCommand, &cityTemplates[SParamCity::kTemplateShinsetsu2]},
        {"the new corps' transport target",
         [&] {
             corps(CShinsetsuCmdDialog::MODE_SHINSETSU,
                   [](CShinsetsuCmdDialog& d, uint32_t) { d.PushPlan(CShinsetsuCmdDialog::kTransButtonFirst + 1); });
         },
         cityCommand, &cityTemplates[SParamCity::kTemplateShinsetsu3]},
        {"the corps policy's corps", [&] { corps(CShinsetsuCmdDialog::MODE_HOUSHIN, choose); },
         SParamDistrict::pGetTabSet(SParamDistrict::kTabSetNewDistrict),
         SParamDistrict::pGetTabSet(SParamDistrict::kTabRecordNewDistrict)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Seen() = SSeen{};
        // A stale first tab, as another command would have left it.
        SParamCity::pUseTemplateTab(SParamCity::kTemplateSwitch);
        SParamCity::pcBaseCity = nullptr;
        c.open();
        ASSERT_GE(Seen().nOpened, 1);
        EXPECT_EQ(Seen().pcTabs, c.pcSet);
        EXPECT_EQ(Seen().first.pnColumns, c.pcFirst->pnColumns);
        EXPECT_STREQ(Seen().first.strTitle, c.pcFirst->strTitle);
    }
    // The move dialog's destinations show their terms from city 0, the city the officers leave.
    Seen() = SSeen{};
    cases[3].open();
    EXPECT_EQ(SParamCity::pcBaseCity, pcCity(0));
    ASSERT_FALSE(Seen().terms.empty());
    for (const std::string& term : Seen().terms) {
        EXPECT_FALSE(term.empty());
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

}  // namespace city_tab_sets_test
