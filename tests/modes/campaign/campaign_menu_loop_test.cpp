// The campaign loop over scripted steps: what the map is handed on each visit (stage, new clear, save
// request), the music of each step, the sortie and its post-battle step by outcome (victory on an
// uncleared and on a cleared stage, defeat, retry with the previous formation, quit), the training's
// explanation flag, the formation controller refused, and the table given back at the end.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_menu_cmd_ctrl.h"
#include "shell/campaign_flag.h"
#include "support/stand_in_calls.h"
#include "support/refusing_heap.h"
#include "support/test_heap.h"

namespace campaign_menu_loop_test {

// One visit of the map: its answer (0 leaves), the command and the stage chosen.
struct SMapAnswer {
    int32_t nResult;
    int32_t nCommand;
    int32_t nStage;
};

class CScriptedLoop : public CCampaignMenuCmdCtrl {
public:
    explicit CScriptedLoop(ovra::IMemoryAllocator* heap) : CCampaignMenuCmdCtrl(heap) {}

    std::deque<SMapAnswer> maps;
    std::deque<bool> formations;
    std::deque<int32_t> outcomes;
    std::vector<SCampaignMenuCmdParam> seen;
    std::vector<std::string> steps;
    int32_t nRefuseController = 0;  // the n-th controller block refused (0: none)
    bool bIkuseiChanged = false;

protected:
    int32_t nShowMap(SCampaignMenuCmdParam& param) override
    {
        seen.push_back(param);
        const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
        steps.push_back(data != nullptr && data->IsGetClear(3) ? "map (3 cleared)" : "map");
        if (maps.empty()) {
            return 0;
        }
        const SMapAnswer a = maps.front();
        maps.pop_front();
        param.nCommand = a.nCommand;
        param.eStage = static_cast<ECampaignStage>(a.nStage);
        return a.nResult;
    }
    void DestroyMap() override {}
    bool bHensei(ECampaignStage stage, SStrategyCampaignHenseiCmdParam& param) override
    {
        steps.push_back("hensei " + std::to_string(stage) + " " + std::to_string(param.aePerson[0]));
        const bool decided = !formations.empty() && formations.front();
        if (!formations.empty()) {
            formations.pop_front();
        }
        if (decided) {
            param.eStage = stage;
            param.aePerson[0] = static_cast<EPerson>(100 + static_cast<int32_t>(steps.size()));
        }
        return decided;
    }
    void PostProcess(SStrategyCampaignHenseiCmdParam& param) override
    {
        CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
        steps.push_back("battle " + std::to_string(data->eGetStage()) + " outcome " +
                        std::to_string(data->nGetBattleResult()));
        static_cast<void>(param);
        data->SetBattleResult(outcomes.empty() ? 0 : outcomes.front());
        if (!outcomes.empty()) {
            outcomes.pop_front();
        }
    }
    bool bIkusei() override
    {
        steps.push_back("ikusei");
        return bIkuseiChanged;
    }
    void Configuration() override { steps.push_back("config"); }
    void BattleDrill(int32_t type) override { steps.push_back("drill " + std::to_string(type)); }
    void* pAllocController() override
    {
        ++m_nControllers;
        return m_nControllers == nRefuseController ? nullptr : CCampaignMenuCmdCtrl::pAllocController();
    }

private:
    int32_t m_nControllers = 0;
};

class CampaignMenuLoopTest : public ::testing::Test {
protected:
    // The main menu's hand-over: the table in the menu's heap, record 0 a campaign in progress whose
    // training explanation was shown (stage 3's clear as given).
    void HandOver(bool stage3Cleared)
    {
        g_StandInJournal.Clear();
        CCampaignDataManager::CreateCampaignData(m_MenuHeap.pGet());
        CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
        ASSERT_NE(data, nullptr);
        SCampaignDataSaveData* image = CCampaignDataManager::pcGetCampaignDataSaveData();
        image->pbyGet<SCampaignDataSaveData::kMeiName>()[0] = 'A';
        data->SetTutorial(CCampaignMenuCmdCtrl::kTutorialIkusei, 1);
        data->SetClear(3, stage3Cleared ? 1 : 0);
        data->SetIkuseiPoint(1234);
    }
    void TearDown() override { CCampaignDataManager::DeleteCampaignData(m_Heap.pGet()); }

    static std::string Visits(const CScriptedLoop& loop)
    {
        std::string out;
        for (const SCampaignMenuCmdParam& p : loop.seen) {
            out += "(" + std::to_string(p.eStage) + "," + std::to_string(p.bNewClear) + "," +
                   std::to_string(p.nCommand) + "," + std::to_string(p.bSaveRequest) + ")";
        }
        return out;
    }
    static std::string Steps(const CScriptedLoop& loop)
    {
        std::string out;
        for (const std::string& s : loop.steps) {
            out += (out.empty() ? "" : "; ") + s;
        }
        return out;
    }
    // The music ids changed to, in order.
    static std::string Music()
    {
        std::string out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrChangeBGM") {
                out += (out.empty() ? "" : " ") + std::to_string(call->anArg[0]);
            }
        }
        return out;
    }

    CTestHeap m_MenuHeap{1u << 20};
    CTestHeap m_Heap{1u << 20};
};

// The passes by outcome: what each visit of the map is handed (stage, new clear, command, save
// request), the steps in order with stage 3's clear flag at each visit, and the music.
TEST_F(CampaignMenuLoopTest, EachOutcomeLeadsToItsNextPass)
{
    struct SCase {
        const char* pszName;
        bool bClearedBefore;
        std::vector<SMapAnswer> maps;
        std::vector<bool> formations;
        std::vector<int32_t> outcomes;
        const char* pszVisits;
        const char* pszSteps;
        const char* pszMusic;
    };
    const SCase cases[] = {
        {"first entry, leave at once", false, {}, {}, {}, "(0,0,0,0)", "map", "25"},
        {"victory on an uncleared stage", false, {{1, 0, 3}}, {true}, {1}, "(0,0,0,0)(3,1,0,1)",
         "map; hensei 3 -1; battle 3 outcome 0; map (3 cleared)", "25 22 25"},
        {"victory on a cleared stage", true, {{1, 0, 3}}, {true}, {1}, "(0,0,0,0)(3,0,0,1)",
         "map (3 cleared); hensei 3 -1; battle 3 outcome 0; map (3 cleared)", "25 22 25"},
        {"defeat", false, {{1, 0, 3}}, {true}, {0}, "(0,0,0,0)(3,0,0,1)", "map; hensei 3 -1; battle 3 outcome 0; map",
         "25 22 25"},
        {"formation cancelled", false, {{1, 0, 3}}, {false}, {}, "(0,0,0,0)(3,0,0,0)", "map; hensei 3 -1; map",
         "25 22 25"},
        {"retry with the previous formation", false, {{1, 0, 3}}, {true, true}, {3, 2}, "(0,0,0,0)(3,0,0,1)",
         "map; hensei 3 -1; battle 3 outcome 0; hensei 3 102; battle 3 outcome 0; map", "25 22 22 25"},
        {"quit from the battle", false, {{1, 0, 3}}, {true}, {4}, "(0,0,0,0)",
         "map; hensei 3 -1; battle 3 outcome 0", "25 22"},
        {"training, configuration, drill, nothing", false, {{1, 1, 2}, {1, 2, 2}, {1, 4, 5}, {1, 9, 6}},
         {}, {}, "(0,0,0,0)(2,0,0,0)(2,0,0,0)(5,0,0,0)(6,0,0,0)",
         "map; ikusei; map; config; map; drill 1; map; map", "25 29 25 25 25 25 25"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        HandOver(c.bClearedBefore);
        CScriptedLoop loop(m_Heap.pGet());
        loop.maps.assign(c.maps.begin(), c.maps.end());
        loop.formations.assign(c.formations.begin(), c.formations.end());
        loop.outcomes.assign(c.outcomes.begin(), c.outcomes.end());
        loop.Run();
        EXPECT_EQ(Visits(loop), c.pszVisits);
        EXPECT_EQ(Steps(loop), c.pszSteps);
        EXPECT_EQ(Music(), c.pszMusic);
        // The table was moved out of the menu's heap, and is deleted at the end.
        EXPECT_EQ(CCampaignDataManager::pcGetCampaignData(0), nullptr);
        EXPECT_EQ(m_MenuHeap.pGet()->GetUsedSize(), 0u);
        EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
        EXPECT_FALSE(isCampaignAllCleared());
    }
}

// The record moves into the mode's heap whole; the all-clear flag follows the clears on every pass.
TEST_F(CampaignMenuLoopTest, TheRecordMovesIntoTheModesHeapAndTheAllClearFlagFollowsIt)
{
    HandOver(true);
    for (int32_t s = 0; s < 14; ++s) {
        CCampaignDataManager::pcGetCampaignData(0)->SetClear(s, 1);
    }
    struct CWatch : CScriptedLoop {
        using CScriptedLoop::CScriptedLoop;
        std::vector<int32_t> points;
        std::vector<bool> allClear;
        int32_t nShowMap(SCampaignMenuCmdParam& param) override
        {
            points.push_back(CCampaignDataManager::pcGetCampaignData(0)->nGetIkuseiPoint());
            allClear.push_back(isCampaignAllCleared());
            return CScriptedLoop::nShowMap(param);
        }
    } loop(m_Heap.pGet());
    loop.maps = {{1, 0, 14}};
    loop.formations = {true};
    loop.outcomes = {1};
    loop.Run();
    EXPECT_EQ(loop.points, (std::vector<int32_t>{1234, 1234}));
    EXPECT_EQ(loop.allClear, (std::vector<bool>{false, true}));
    EXPECT_EQ(Visits(loop), "(0,0,0,0)(14,1,0,1)");
    EXPECT_FALSE(isCampaignAllCleared());
}

// The first training sets its explanation flag and asks for a save even without a change.
TEST_F(CampaignMenuLoopTest, TheFirstTrainingAsksForASave)
{
    HandOver(false);
    CCampaignDataManager::pcGetCampaignData(0)->SetTutorial(CCampaignMenuCmdCtrl::kTutorialIkusei, 0);
    CScriptedLoop loop(m_Heap.pGet());
    loop.maps = {{1, 1, 0}, {1, 1, 0}};
    loop.Run();
    EXPECT_EQ(Visits(loop), "(0,0,0,0)(0,0,0,1)(0,0,0,0)");
}

// A refused formation controller: in a retry the loop falls back to the map; in the post-battle step
// the mode ends.
TEST_F(CampaignMenuLoopTest, ARefusedFormationControllerFallsBackOrEnds)
{
    struct SCase {
        const char* pszName;
        int32_t nRefused;
        const char* pszSteps;
    };
    const SCase cases[] = {
        {"post-battle", 1, "map; hensei 3 -1"},
        {"retry", 2, "map; hensei 3 -1; battle 3 outcome 0; map"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        HandOver(false);
        CScriptedLoop loop(m_Heap.pGet());
        loop.maps = {{1, 0, 3}};
        loop.formations = {true};
        loop.outcomes = {3};
        loop.nRefuseController = c.nRefused;
        loop.Run();
        EXPECT_EQ(Steps(loop), c.pszSteps);
        EXPECT_EQ(CCampaignDataManager::pcGetCampaignData(0), nullptr);
        EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
    }
}

// Without a campaign record (none handed over, the file cannot be read) the mode returns at once.
TEST_F(CampaignMenuLoopTest, NoRecordReturnsAtOnce)
{
    g_StandInJournal.Clear();
    CRefusingHeap refusing(*m_Heap.pGet());
    refusing.m_bRefuseAll = true;
    CScriptedLoop loop(&refusing);
    loop.Run();
    EXPECT_TRUE(loop.seen.empty());
    EXPECT_EQ(CCampaignDataManager::pcGetCampaignData(0), nullptr);
}

}  // namespace campaign_menu_loop_test
