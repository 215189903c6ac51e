// The secret-plan plate: bright for a sovereign or a holder of skill 18 and dimmed otherwise; the term
// only for plans aimed at forces; nothing but the background for a missing plan or officer.
#include <gtest/gtest.h>

#include <string>

#include "gamedata/game_data.h"
#include "panes_realm.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/panes/hisaku_info.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace hisaku_info_test {

class HisakuInfoTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        // With the sample content's group the plate loads (281), as the program's table lays it.
        StartScreen({34, 281});
        m_Realm.Up();
        ASSERT_TRUE(m_Plate.bCreateHisakuInfo(CNPOINT(404, 47), 0x100, nullptr, &m_Heap));
    }
    void TearDown() override
    {
        m_Plate.DestroyHisakuInfo();
        m_Realm.Down();
        WidgetScreenFixture::TearDown();
    }
    // The text drawn into one of the plate's text sprites since the journal was cleared ("" when none).
    std::string Text(CHisakuInfo::ETextSlot slot) const
    {
        const std::vector<const SDrawCall*> texts = TextsOn(m_Plate.pGetText(slot)->pGetSurface());
        return texts.empty() ? std::string() : std::string(texts.back()->szText);
    }
    // The draw of the plate's background over the whole plate since the journal was cleared (null when
    // none).
    const SDrawCall* pcBackground() const
    {
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call->eCall == EDrawCall::DRAW && call->pTarget == m_Plate.pGetPlateSurface() &&
                call->param.rcDestination == CREGION(0, 0, 600, 63)) {
                return call;
            }
        }
        return nullptr;
    }

    panes_realm::CPanesRealm m_Realm;
    CHisakuInfo m_Plate;
};

// The plate and its four texts stand where they belong; the term shows for plans aimed at forces
// (kinds 0 and 1) only; a sovereign's plate is bright and a plain officer's without skill 18 dimmed,
// then bright once he holds it; the colour of the texts follows.
TEST_F(HisakuInfoTest, TermByKindAndBrightnessByStanding)
{
    using namespace panes_realm;
    EXPECT_EQ(m_Plate.rcGetArea(), CREGION(404, 47, 600, 63));
    EXPECT_EQ(m_Plate.pGetText(CHisakuInfo::TEXT_TERM)->rcGetArea(), CREGION(359, 10, 20, 20));
    struct SCase {
        int32_t nPlan;
        int32_t nTerm;  // the plan record's term (months)
        int32_t nPerson;
        bool bTerm;
        int32_t nUsable;
    };
    const SCase cases[] = {
        {kOwnPlan, 6, kOfficerA, true, 1},      // kind 0: term shown; the sovereign: bright
        {kBattlePlan, 6, kOfficerA, false, 1},  // kind 2: no term
        {kOwnPlan, 6, kOfficerB, true, 0},      // not sovereign, no skill 18: dimmed
    };
    for (const SCase& c : cases) {
        g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(c.nPlan))->Set<SHisakuSaveData::kTerm>(c.nTerm);
        ClearDrawCalls();
        m_Plate.SetData(static_cast<EHisaku>(c.nPlan), static_cast<EPerson>(c.nPerson));
        EXPECT_EQ(m_Plate.isUsable(), c.nUsable) << c.nPlan << "/" << c.nPerson;
        EXPECT_EQ(Text(CHisakuInfo::TEXT_TERM), c.bTerm ? std::to_string(c.nTerm) : std::string()) << c.nPlan;
        EXPECT_FALSE(Text(CHisakuInfo::TEXT_TYPE).empty());
        const std::vector<const SDrawCall*> names = TextsOn(m_Plate.pGetPlateSurface());
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(std::string(names.back()->szText), c.nPlan == kOwnPlan ? "Harvest" : "Ambush");
    }
    const uint32_t dimmed = TextsOn(m_Plate.pGetText(CHisakuInfo::TEXT_TYPE)->pGetSurface()).back()->uiColour;
    m_Realm.GiveSkill(kOfficerB, 18);
    ClearDrawCalls();
    m_Plate.SetData(static_cast<EHisaku>(kOwnPlan), static_cast<EPerson>(kOfficerB));
    EXPECT_EQ(m_Plate.isUsable(), 1) << "skill 18 lets him carry out plans";
    EXPECT_NE(TextsOn(m_Plate.pGetText(CHisakuInfo::TEXT_TYPE)->pGetSurface()).back()->uiColour, dimmed);
}

// The background is the bright plate for a sovereign and the dimmed one for a plain officer, taken
// from the group the plate loads: each part lies in it, and the whole plate is drawn from the part.
TEST_F(HisakuInfoTest, TheBackgroundIsAPlateOfTheGroupThePlateLoads)
{
    using namespace panes_realm;
    const struct {
        int32_t nPerson;
        int32_t nPart;
    } cases[] = {{kOfficerA, CHisakuInfo::kPartBright}, {kOfficerB, CHisakuInfo::kPartDimmed}};
    for (const auto& c : cases) {
        CREGION region;
        const CQuorSurface* part = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(c.nPart), &region);
        ASSERT_NE(part, nullptr) << "part " << c.nPart << " is not in the loaded group " << CHisakuInfo::kPartGroup;
        ClearDrawCalls();
        m_Plate.SetData(static_cast<EHisaku>(kOwnPlan), static_cast<EPerson>(c.nPerson));
        const SDrawCall* background = pcBackground();
        ASSERT_NE(background, nullptr) << c.nPart;
        EXPECT_EQ(background->param.pSource, part) << c.nPart;
        EXPECT_EQ(background->param.rcSource, region) << c.nPart;
    }
}

// No plan, a plan without a record, or an officer without one: the background alone, the texts
// cleared; an officer without a record counts as usable.
TEST_F(HisakuInfoTest, MissingPlanOrOfficerShowsOnlyTheBackground)
{
    using namespace panes_realm;
    const struct {
        int32_t nPlan;
        int32_t nPerson;
        int32_t nUsable;
    } cases[] = {{-1, kOfficerA, 1}, {40, kOfficerA, 1}, {kOwnPlan, 1400, 1}, {kOwnPlan, -1, 1}};
    for (const auto& c : cases) {
        ClearDrawCalls();
        m_Plate.SetData(static_cast<EHisaku>(c.nPlan), static_cast<EPerson>(c.nPerson));
        EXPECT_EQ(m_Plate.isUsable(), c.nUsable);
        EXPECT_TRUE(TextsOn(m_Plate.pGetPlateSurface()).empty()) << c.nPlan << "/" << c.nPerson;
        for (int32_t slot = 0; slot < CHisakuInfo::TEXT_NUM; ++slot) {
            EXPECT_EQ(Text(static_cast<CHisakuInfo::ETextSlot>(slot)), "");
        }
    }
    // Shown and hidden with its texts.
    m_Plate.SetVisible(0);
    EXPECT_FALSE(m_Plate.pGetText(CHisakuInfo::TEXT_EXPLAIN)->isVisible());
    m_Plate.SetVisible(1);
    EXPECT_TRUE(m_Plate.pGetText(CHisakuInfo::TEXT_EXPLAIN)->isVisible());
}

}  // namespace hisaku_info_test
