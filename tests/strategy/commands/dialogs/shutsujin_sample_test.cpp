// The player's sortie on the sample content, as he gives it: from city 1 of force 0 (8,000 soldiers)
// the force map's military menu, the sortie button, the target map answered with force 1's city 2, the
// formation by Y and decide; a transcript golden with the formation as it changed, what the player was
// asked and told, the commit journal and the source city afterwards.
#include <gtest/gtest.h>

#include <string>

#include "gamedata/person.h"
#include "formation_transcript.h"
#include "sample_realm_fixture.h"
#include "strategy/commands/dialogs/shutsujin_cmd_dialog.h"
#include "strategy/screen/force_map.h"
#include "support/text_golden.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_run_log.h"
#include "ui/widgets/nar_button.h"

namespace shutsujin_sample_test {

using namespace sample_realm_fixture;
using formation_transcript::strQuestions;
using formation_transcript::strUnits;

constexpr int32_t kSource = 1;  // force 0's city of 8,000 soldiers beside force 1
constexpr int32_t kTarget = 2;  // force 1's city
constexpr std::initializer_list<int32_t> kGroups = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 95,
                                                    22, 23, 24, 26, 53, 282, 293, 295};

class ShutsujinSampleTest : public CSampleRealmTest {
protected:
    void SetUp() override {
        StartSample(kGroups, true);
        list_run_log::SetMiddleMapAnswer(nullptr);
    }
    void TearDown() override {
        list_run_log::SetMiddleMapAnswer(nullptr);
        CSampleRealmTest::TearDown();
    }
};

// The map offers the cities a sortie from city 1 may reach; city 2 is chosen. Y forms the units the
// city's soldiers allow (the automatic formation's share of reserve set aside), decide asks its
// questions (answered yes) and the commit sends the army: the city keeps what was not sent.
TEST_F(ShutsujinSampleTest, APlayersSortieOnTheSample) {
    yes_no_script::SetUnscriptedAnswer(true);
    static std::string s_Picked;
    s_Picked.clear();
    // The map answers once; shown again (the formation cancelled) it is closed.
    list_run_log::SetMiddleMapAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        if (!s_Picked.empty()) {
            s_Picked += "; shown again, closed";
            *result = list_run_log::nAnswerList(call, -1);
            return true;
        }
        int32_t row = -1;
        std::string offered;
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            const auto* city = static_cast<const CCity*>(call.pRows[i].pGetData());
            offered += " " + (city != nullptr ? std::to_string(city->eGetNumber()) : std::string("?"));
            row = city != nullptr && city->eGetNumber() == kTarget ? static_cast<int32_t>(i) : row;
        }
        s_Picked = "target map: cities" + offered + "; city " +
                   (row >= 0 ? std::to_string(kTarget) + " chosen" : std::string("none chosen"));
        *result = list_run_log::nAnswerList(call, row);
        return true;
    });
    const auto push = formation_transcript::PushForceMapButton;
    // The sample's districts start without goods: the sovereign's district gets the food of a campaign.
    pcDistrict(0)->SetFood(50000);
    const int32_t before = pcCity(kSource)->nGetSoldier();
    m_Screen.EveryFrame([&] {
        if (const auto* dialog = dynamic_cast<CShutsujinCmdDialog*>(g_WindowSystem.pGetModalView()); dialog != nullptr) {
            Note("formation: " + strUnits(*dialog) + "; reserve " + std::to_string(dialog->nGetYobihei()) + "; left " +
                 dialog->strGetSummary(1) + " soldiers, " + dialog->strGetSummary(2) + " food; decide " +
                 (dialog->pcGetDecide() != nullptr && dialog->pcGetDecide()->isPushable() ? "on" : "off"));
        }
    });
    {
        CForceMap screen;
        ASSERT_TRUE(screen.Create(static_cast<ECity>(kSource), 1, m_Screen.pHeap()));
        screen.SetActive(1);
        push(screen, 6);
        m_Screen.Note("city " + std::to_string(kSource) + " of force " + std::to_string(kPlayerForce) + ", " +
                      std::to_string(before) + " soldiers; military menu " + std::to_string(screen.nGetSubCmdMenu()) +
                      ", sortie button " +
                      (screen.pcGetButton(17)->isVisible() && screen.pcGetButton(17)->isPushable() ? "offered"
                                                                                                   : "refused"));
        m_Screen.Play("wait 2\npress Y\nwait 2\npress UP\nwait 2\npress A\nwait 4\n", [&] {
            push(screen, 17);
            return 0;
        });
        m_Screen.EveryFrame(nullptr);
        m_Screen.Note("closed");
        m_Screen.Note(s_Picked);
        m_Screen.Note("questions: " + strQuestions());
        m_Screen.Note(SText::strTold());
        m_Screen.Note(SText::strJournal());
        m_Screen.Note(std::string("screen active ") + std::to_string(screen.isActive()));
        screen.Destroy();
    }
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyShutsujinCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    m_Screen.Note("city " + std::to_string(kSource) + " keeps " + std::to_string(pcCity(kSource)->nGetSoldier()) +
                  " soldiers");
    EXPECT_LT(pcCity(kSource)->nGetSoldier(), before);
    EXPECT_TRUE(text_golden::MatchesGolden(SText::strGolden("sortie_sample"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

}  // namespace shutsujin_sample_test
