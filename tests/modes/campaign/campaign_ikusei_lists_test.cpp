// The campaign training's lists: the header with no row chosen and after choices, learnt rows costing
// nothing, the rows the points allow, points loaded out of range read clamped, the bond preview of a
// skill choice leaving the working copy as it was, and the run on the screen charging the working
// copy on a decide and leaving it on a cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "gamedata/skill.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_ikusei_lists.h"
#include "rules/realm_fixture.h"
#include "support/campaign_data_scope.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/lists/sel_data.h"

namespace campaign_ikusei_lists_test {

constexpr int32_t kSkillParam = 1244;  // skill s costs parameter 1244 + s

class CListScreen : public modal_script_fixture::ModalScriptFixture {
public:
    void TestBody() override {}
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    using ModalScriptFixture::Run;
};

class CampaignIkuseiListsTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        g_GameData.cGetSkillElement()->Bind();
        g_GameData.cGetKizunaElement()->Bind();
        for (uint32_t s = 0; s < 20; ++s) {
            g_GameData.cGetSkillElement()->pGetRecord(s)->Set<SSkillSaveData::kNumber>(static_cast<int32_t>(s));
            SetParam(kSkillParam + static_cast<int32_t>(s), 60);
        }
        m_Campaign.emplace(false);
        Data().SetIkuseiPoint(100);
        // Skill 2 learnt already.
        Image()->SetAt<SCampaignDataSaveData::kSkill>(2, 1);
        Data().InitializeTmpData();
        for (uint32_t s = 0; s < 4; ++s) {
            m_Rows.push_back(CSelData(g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(s))));
        }
    }
    void TearDown() override
    {
        m_Campaign.reset();
        CRealmTest::TearDown();
    }
    static CCampaignData& Data() { return *CCampaignDataManager::pcGetCampaignData(0); }
    static SCampaignDataSaveData* Image() { return CCampaignDataManager::pcGetCampaignDataSaveData(); }
    static SCampaignDataSaveData* Tmp() { return CCampaignDataManager::pcGetTmpData(); }
    static void Bond(uint32_t k, const char* name, int32_t skill)
    {
        SKizunaSaveData* bond = g_GameData.cGetKizunaElement()->pGetRecord(k);
        std::strcpy(reinterpret_cast<char*>(bond->pbyGet<SKizunaSaveData::kName>()), name);
        bond->SetAt<SKizunaSaveData::kParamKind>(0, KIZUNA_PARAM_SKILL);
        bond->SetAt<SKizunaSaveData::kSkill>(0, skill);
        for (uint32_t c = 1; c < 3; ++c) {
            bond->SetAt<SKizunaSaveData::kParamKind>(c, KIZUNA_PARAM_NONE);
        }
        for (uint32_t p = 0; p < 5; ++p) {
            bond->SetAt<SKizunaSaveData::kPerson>(p, -1);
        }
    }
    std::string Selectable(const CCampaignIkuseiDL& source) const
    {
        std::string out;
        for (uint32_t i = 0; i < m_Rows.size(); ++i) {
            out += source.IsSelectable(i) ? std::to_string(i) : "";
        }
        return out;
    }

    std::optional<CCampaignDataScope> m_Campaign;
    std::vector<CSelData> m_Rows;
};

// Nothing chosen: the points shown twice and one skill more after the arrow (the row the training view
// leaves out). A learnt row chosen costs nothing; each other chosen row its price, which the header
// subtracts; a row the points left cannot pay for is not selectable, a chosen row always is.
TEST_F(CampaignIkuseiListsTest, TheHeaderAndTheRowsFollowTheChoices)
{
    CListBaseData data(m_Rows.data(), 4, 0, 4, LBMODE_MULTI, nullptr, 1, nullptr, nullptr, nullptr);
    data.Initialize(nullptr);
    CCampaignIkuseiSkillListBase list(&data);
    list.SetData();
    list.UpdateSelect();
    EXPECT_EQ(list.nGetOpeningPoint(), 100);
    EXPECT_STREQ(list.strGetHeader(0, true), "   100\x81\xa8   100");
    EXPECT_EQ(list.nGetLearnt(), 1);
    EXPECT_EQ(list.nGetTotal(), 20);
    EXPECT_STREQ(list.strGetHeader(1, true), "  1/ 20\x81\xa8  1/ 20");
    CCampaignIkuseiSkillDL source(&data);
    source.SetIkuseiListBase(&list);
    EXPECT_EQ(Selectable(source), "0123");
    source.SetSelect(2, 1);  // learnt: free
    EXPECT_EQ(list.nGetCost(), 0);
    source.SetSelect(0, 1);
    list.UpdateSelect();
    EXPECT_EQ(list.nGetCost(), 60);
    EXPECT_STREQ(list.strGetHeader(0, true), "   100\x81\xa8    40");
    EXPECT_STREQ(list.strGetHeader(1, true), "  1/ 20\x81\xa8  3/ 20");
    EXPECT_EQ(Selectable(source), "02");
}

// Points stored outside 0..999,999 in the working copy are read within it; a row then needs points
// the list really has.
TEST_F(CampaignIkuseiListsTest, PointsLoadedOutOfRangeAreReadClamped)
{
    for (const auto& [stored, read] : {std::pair{-50, 0}, std::pair{2'000'000, 999'999}, std::pair{59, 59}}) {
        Tmp()->Set<SCampaignDataSaveData::kIkuseiPoint>(stored);
        EXPECT_EQ(CCampaignIkuseiListBase::nGetTmpIkuseiPoint(), read) << stored;
        CListBaseData data(m_Rows.data(), 4, 0, 4, LBMODE_MULTI, nullptr, 1, nullptr, nullptr, nullptr);
        data.Initialize(nullptr);
        CCampaignIkuseiSkillListBase list(&data);
        list.SetData();
        CCampaignIkuseiSkillDL source(&data);
        source.SetIkuseiListBase(&list);
        EXPECT_EQ(Selectable(source), read >= 60 ? "0123" : "2") << stored;
    }
}

// Choosing skills previews the bonds they would complete (the first one's name, then how many more)
// without touching the working copy; a bond held when training began is never new.
TEST_F(CampaignIkuseiListsTest, TheBondPreviewLeavesTheWorkingCopyAsItWas)
{
    Bond(0, "Alpha", 0);
    Bond(1, "Beta", 1);
    Bond(2, "Gamma", 1);
    Bond(3, "Held", 2);
    Data().InitializeTmpData();
    const SCampaignDataSaveData before = *Tmp();
    CListBaseData data(m_Rows.data(), 4, 0, 4, LBMODE_MULTI, nullptr, 1, nullptr, nullptr, nullptr);
    data.Initialize(nullptr);
    CCampaignIkuseiSkillListBase list(&data);
    list.SetData();
    CCampaignIkuseiSkillDL source(&data);
    source.SetIkuseiListBase(&list);
    struct SCase {
        std::vector<uint32_t> chosen;
        int32_t nNew;
        const char* pszPlate;
    } const cases[] = {{{}, 0, ""}, {{0}, 1, "Alpha"}, {{1}, 2, "Beta \x91\xbc 1"}, {{0, 1, 2}, 3, "Alpha \x91\xbc 2"}};
    for (const SCase& c : cases) {
        for (uint32_t i = 0; i < 4; ++i) {
            source.SetSelect(i, 0);
        }
        for (const uint32_t i : c.chosen) {
            source.SetSelect(i, 1);
        }
        list.UpdateSelect();
        EXPECT_EQ(list.nGetNewKizunaNum(), c.nNew) << c.pszPlate;
        EXPECT_STREQ(list.strGetHeader(2, true), c.pszPlate);
        EXPECT_EQ(std::memcmp(Tmp()->aby, before.aby, sizeof(before.aby)), 0) << c.pszPlate;
    }
}

// The pictures and texts a list on the screen shows, by name.
std::string Shown(const CCampaignIkuseiListBase& list)
{
    static constexpr const char* kaName[] = {"plate", "explanation frame", "list frame", "separator", "bond name",
                                             "more bonds", "explanation 1", "explanation 2", "explanation 3"};
    std::string shown;
    for (int32_t i = 0; i < CCampaignIkuseiListBase::kImageNum + CCampaignIkuseiListBase::kTextNum; ++i) {
        const CQuorSprite* sprite = i < CCampaignIkuseiListBase::kImageNum
                                        ? static_cast<const CQuorSprite*>(list.pcGetImage(i))
                                        : list.pcGetText(i - CCampaignIkuseiListBase::kImageNum);
        if (sprite == nullptr) {
            shown += std::string(shown.empty() ? "" : ", ") + "no " + kaName[i];
        } else if (sprite->isVisible()) {
            shown += std::string(shown.empty() ? "" : ", ") + kaName[i];
        }
    }
    return shown;
}

// On the screen: a decided list leaves the working copy's points at the opening points less the cost
// of the rows chosen; a cancelled one leaves them, whatever was chosen; the rows carry the choice.
TEST_F(CampaignIkuseiListsTest, DecidingChargesTheWorkingCopyAndCancellingDoesNot)
{
    CListScreen screen;
    screen.Start();
    for (const bool decide : {true, false}) {
        SCOPED_TRACE(decide ? "decided" : "cancelled");
        Tmp()->Set<SCampaignDataSaveData::kIkuseiPoint>(100);
        for (CSelData& row : m_Rows) {
            row.SetSelected(0);
        }
        const int32_t result = screen.Run("wait 8\n", [&] {
            return nSelectCampaignIkuseiSkill(m_Rows.data(), 4, 0, 4, LBMODE_MULTI, nullptr, nullptr, 0x1000,
                                              CANCEL_CLOSE, screen.pHeap());
        }, {{3, [&] {
            auto* list = dynamic_cast<CCampaignIkuseiListBase*>(g_WindowSystem.pGetModalView());
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(Shown(*list), "list frame, separator");
            list->pGetLineSource()->SetSelect(1, 1);
            list->pGetLineSource()->SetSelect(2, 1);
            if (decide) {
                list->EndList(1, 0, LISTCMD_DECIDE);
            } else {
                list->EndList(-1, 1, LISTCMD_CANCEL);
            }
        }}});
        EXPECT_EQ(result, decide ? 1 : -1);
        EXPECT_EQ(Tmp()->nGet<SCampaignDataSaveData::kIkuseiPoint>(), decide ? 40 : 100);
        EXPECT_EQ(Image()->nGet<SCampaignDataSaveData::kIkuseiPoint>(), 100);
    }
    screen.Stop();
}

// On the screen: the bond list shows its explanation frame and lines, the other lists leave them out;
// a skill list shows the new bonds' plate once the choice completes one and the count of further bonds
// once it completes two or more.
TEST_F(CampaignIkuseiListsTest, TheListsShowTheirExplanationAndTheNewBondsPlate)
{
    Bond(0, "Alpha", 0);
    Bond(1, "Beta", 1);
    Bond(2, "Gamma", 1);
    Data().InitializeTmpData();
    std::vector<CSelData> bonds;
    for (uint32_t k = 0; k < 3; ++k) {
        bonds.push_back(CSelData(g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k))));
    }
    CListScreen screen;
    screen.Start();
    struct SCase {
        const char* pszName;
        bool bBonds;
        std::vector<uint32_t> chosen;
        const char* pszShown;
    } const cases[] = {
        {"bond list", true, {}, "explanation frame, list frame, separator, explanation 1, explanation 2, explanation 3"},
        {"skill list, one new bond", false, {0}, "plate, list frame, separator, bond name"},
        {"skill list, two new bonds", false, {1}, "plate, list frame, separator, bond name, more bonds"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::string shown;
        screen.Run("wait 8\n", [&] {
            return c.bBonds ? nSelectCampaignIkuseiKizuna(bonds.data(), 3, 0, 1, LBMODE_NORMAL, nullptr, nullptr, 0x1000,
                                                          CANCEL_CLOSE, screen.pHeap())
                            : nSelectCampaignIkuseiSkill(m_Rows.data(), 4, 0, 4, LBMODE_MULTI, nullptr, nullptr,
                                                         0x1000, CANCEL_CLOSE, screen.pHeap());
        }, {{3, [&] {
            auto* list = dynamic_cast<CCampaignIkuseiListBase*>(g_WindowSystem.pGetModalView());
            ASSERT_NE(list, nullptr);
            for (const uint32_t row : c.chosen) {
                list->pGetLineSource()->SetSelect(row, 1);
            }
            list->UpdateSelect();
            shown = Shown(*list);
            list->EndList(-1, 1, LISTCMD_CANCEL);
        }}});
        EXPECT_EQ(shown, c.pszShown);
    }
    screen.Stop();
}

// The three header rows keep their layouts word for word, on the skill list as on the bond list:
// centred captions on the alternative plate, the values right-aligned where a row has one.
TEST_F(CampaignIkuseiListsTest, TheHeaderRowsHaveTheirLayouts)
{
    std::vector<CSelData> bonds = {CSelData(g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(0)))};
    CListScreen screen;
    screen.Start();
    const std::vector<std::vector<int32_t>> expected = {
        {10, 60, 2, 90, 140, 1, 2}, {10, 80, 2, 110, 160, 1, 2}, {0, 120, 2, 0, 0, 0, 2}};
    for (const bool bondList : {false, true}) {
        SCOPED_TRACE(bondList ? "bond list" : "skill list");
        std::vector<std::vector<int32_t>> layouts;
        screen.Run("wait 8\n", [&] {
            return bondList ? nSelectCampaignIkuseiKizuna(bonds.data(), 1, 0, 1, LBMODE_NORMAL, nullptr, nullptr,
                                                          0x1000, CANCEL_CLOSE, screen.pHeap())
                            : nSelectCampaignIkuseiSkill(m_Rows.data(), 4, 0, 4, LBMODE_MULTI, nullptr, nullptr,
                                                         0x1000, CANCEL_CLOSE, screen.pHeap());
        }, {{3, [&] {
            auto* list = dynamic_cast<CCampaignIkuseiListBase*>(g_WindowSystem.pGetModalView());
            ASSERT_NE(list, nullptr);
            for (int32_t row = 0; row < CCampaignIkuseiListBase::kHeaderNum; ++row) {
                const CParamView2* panel = list->pGetPanel(row);
                ASSERT_NE(panel, nullptr) << row;
                const CParamView2::SLayoutParam& l = panel->rGetLayout();
                layouts.push_back({l.nCaptionX, l.nCaptionWidth, l.nCaptionLocate, l.nValueX, l.nValueWidth,
                                   l.nValueLocate, l.nStyle});
            }
            list->EndList(-1, 1, LISTCMD_CANCEL);
        }}});
        EXPECT_EQ(layouts, expected);
    }
    screen.Stop();
}

}  // namespace campaign_ikusei_lists_test
