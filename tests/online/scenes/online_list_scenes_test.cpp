// The scene manager's own lists over the player's card data, their lists answered in the list
// control's place and their questions from the script: the battle history (empty, the full ring of
// 20, a row chosen, none chosen, cancelled), a player's cards (the own, and another player's that
// cannot be read), the secret plans (none owned, and the battle plans of those owned) and the card to
// give up when the card box is full. And the manager's parameter builders over the card work data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "battle/scene/net_entry_history.h"
#include "gamedata/hisaku.h"
#include "gamedata/net_history.h"
#include "gamedata/net_user_card.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_support.h"
#include "online/scenes/online_main_manager.h"
#include "support/online/card_scene_data.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"

namespace online_list_scenes_test {

using S = _SNetCsSrvData;

// One list the manager opened, as the list control was asked for it.
struct SOpened {
    EDataKind eKind;
    uint32_t uiCount;
    ELBMode eMode;
    ECancel eCancel;
    int32_t nCaption;
    bool bTabs;  // the list was given its columns
    std::vector<const void*> rows;
};

std::vector<SOpened> g_Opened;
// The answers to the lists in order: a row to choose, kCancel to close the list, kNone to decide
// without a row.
constexpr int32_t kCancel = -1;
constexpr int32_t kNone = -2;
std::vector<int32_t> g_Answers;

bool Answer(const list_run_log::SListCall& call, int32_t* result)
{
    SOpened opened{call.eKind,   call.uiCount, call.eMode, call.eCancel, static_cast<int32_t>(call.eCaption),
                   call.pTabs != nullptr, {}};
    for (uint32_t i = 0; i < call.uiCount; ++i) {
        opened.rows.push_back(call.pRows[i].pGetData());
    }
    g_Opened.push_back(opened);
    const int32_t choice = g_Answers.empty() ? kCancel : g_Answers.front();
    if (!g_Answers.empty()) {
        g_Answers.erase(g_Answers.begin());
    }
    if (choice == kNone) {
        // A decide with no row chosen: no row selected, the list's own answer.
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            call.pRows[i].SetSelected(false);
        }
        CListManager::pGetActiveListCtrl()->SetListCmd(LISTCMD_DECIDE);
        *result = 0;
        return true;
    }
    *result = list_run_log::nAnswerList(call, choice);
    return true;
}

class OnlineListScenes : public srv_data_test::WorkDataFixture {
protected:
    void SetUp() override
    {
        WorkDataFixture::SetUp();
        SetNetConfig({{317, 40}, {318, 40}});
        MakeNewSrvData(&Block());
        g_GameData.cGetHisakuElement()->Bind();
        g_GameData.cGetHisakuElement()->SetLoadedCount(60);
        g_Opened.clear();
        g_Answers.clear();
        list_run_log::SetListAnswer(&Answer);
        list_run_log::Clear();
        yes_no_script::Clear();
        ResetListManagerForTests();
        // The manager shows the home, then the list on top of it.
        card_scene_data::OpenHistoryFromHome(m_Manager);
    }
    void TearDown() override
    {
        for (const SOpened& list : g_Opened) {
            EXPECT_TRUE(list.bTabs) << "list of kind " << list.eKind << " opened without its columns";
        }
        list_run_log::SetListAnswer(nullptr);
        yes_no_script::Clear();
        ResetListManagerForTests();
        g_GameData.cGetHisakuElement()->Initialize();
        WorkDataFixture::TearDown();
    }
    static S& Block() { return pGetNetSrvData()->GetData(); }

    // The kinds of the rows of an opened card list.
    static std::vector<int32_t> Kinds(const SOpened& list)
    {
        std::vector<int32_t> kinds;
        for (const void* row : list.rows) {
            kinds.push_back(static_cast<const CNetUserCard*>(row)->eGetCard());
        }
        return kinds;
    }
    // The owned cards' kinds in the block.
    static std::vector<int32_t> BlockKinds()
    {
        std::vector<int32_t> kinds;
        for (uint32_t i = 0; i < S::kUserCards; ++i) {
            const int32_t kind = pGetNetSrvData()->psGetSrvUserCard(i)->nGet<_SNetCSSrvUserCardData::kCard>();
            if (kind != -1) {
                kinds.push_back(kind);
            }
        }
        return kinds;
    }

    COnlineMainManager m_Manager;
};

TEST_F(OnlineListScenes, AnEmptyHistoryShowsAnEmptyListAndCancellingGoesBack)
{
    void* selected = nullptr;
    int32_t scroll = 0;
    m_Manager.ShowNetHistoryList(selected, scroll);
    ASSERT_EQ(g_Opened.size(), 1u);
    EXPECT_EQ(g_Opened[0].eKind, kListDataNetHistory);
    EXPECT_EQ(g_Opened[0].uiCount, 0u);
    EXPECT_EQ(g_Opened[0].eMode, LBMODE_NORMAL);
    EXPECT_EQ(g_Opened[0].nCaption, 132);
    EXPECT_EQ(m_Manager.eGetCurrentHelpId(), static_cast<EHelpId>(316));
    EXPECT_EQ(m_Manager.pGetCurrentHistory()->eGetScene(), ONLINE_SCENE_USER);
    EXPECT_EQ(m_Manager.GetOnlineError(), ONLINE_ERROR_MES_NONE);
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
}

TEST_F(OnlineListScenes, AChosenBattleOfTheFullHistoryOpensItsResult)
{
    // The full ring: slot s against player 1000 + s, slot 19 the newest.
    for (uint32_t slot = 0; slot < S::kHistorySlots; ++slot) {
        card_scene_data::PutMatch(slot, ("player " + std::to_string(slot)).c_str(), 1000 + slot, 0,
                               static_cast<int32_t>(100 + slot));
    }
    void* selected = nullptr;
    int32_t scroll = 0;
    g_Answers = {3};
    m_Manager.ShowNetHistoryList(selected, scroll);
    ASSERT_EQ(g_Opened.size(), 1u);
    ASSERT_EQ(g_Opened[0].uiCount, 20u);
    // Row 3 is the fourth newest: slot 16.
    EXPECT_EQ(selected, g_Opened[0].rows[3]);
    const _SOnlineHistory& now = *m_Manager.pGetCurrentHistory();
    EXPECT_EQ(now.eGetScene(), ONLINE_SCENE_HISTORY_RESULT);
    EXPECT_EQ(now.uiGetNpId(), 1016u);
    EXPECT_EQ(g_QuorNet.pGetWorkData()->rGetHistoryDetail().GetData().wEntryValue, 116);
    EXPECT_EQ(m_Manager.GetOnlineError(), ONLINE_ERROR_MES_NONE);
    // Back from the result the list opens again, its cursor on the battle chosen.
    m_Manager.BackHistory(1);
    g_Answers = {kCancel};
    m_Manager.ShowNetHistoryList(selected, scroll);
    ASSERT_EQ(g_Opened.size(), 2u);
    EXPECT_EQ(g_Opened[1].uiCount, 20u);
    EXPECT_EQ(m_Manager.pGetCurrentHistory()->eGetScene(), ONLINE_SCENE_USER);
}

TEST_F(OnlineListScenes, ADecideWithoutARowKeepsTheList)
{
    card_scene_data::PutMatch(0, "someone", 55);
    void* selected = nullptr;
    int32_t scroll = 0;
    g_Answers = {kNone};
    m_Manager.ShowNetHistoryList(selected, scroll);
    EXPECT_EQ(m_Manager.pGetCurrentHistory()->eGetScene(), ONLINE_SCENE_HISTORY_LIST);
    EXPECT_EQ(selected, nullptr);
    EXPECT_EQ(m_Manager.GetOnlineError(), ONLINE_ERROR_MES_NONE);
}

TEST_F(OnlineListScenes, ThePlayersCardsLeaveOutKindsPastTheCards)
{
    card_scene_data::OwnCards({5, 808, 12, 1000, 807});
    const _SOnlineHistory list = _SOnlineHistory::Make(ONLINE_SCENE_USER_CARD_LIST, 0);
    m_Manager.SetNextHistory(&list);
    m_Manager.ShowNetUserCardList();
    ASSERT_EQ(g_Opened.size(), 1u);
    EXPECT_EQ(g_Opened[0].eKind, kListDataNetUserCard);
    EXPECT_EQ(g_Opened[0].eMode, LBMODE_JUMP);
    EXPECT_EQ(g_Opened[0].nCaption, 125);
    EXPECT_EQ(Kinds(g_Opened[0]), (std::vector<int32_t>{5, 12, 807}));
    EXPECT_EQ(m_Manager.GetOnlineError(), ONLINE_ERROR_MES_NONE);
}

TEST_F(OnlineListScenes, AnotherPlayersCardsThatCannotBeReadEndTheMode)
{
    card_scene_data::OwnCards({5});
    const _SOnlineHistory list = _SOnlineHistory::Make(ONLINE_SCENE_USER_CARD_LIST, 77);
    m_Manager.SetNextHistory(&list);
    m_Manager.ShowNetUserCardList();
    EXPECT_TRUE(g_Opened.empty());
    EXPECT_EQ(m_Manager.GetOnlineError(), ONLINE_ERROR_MES_REQUEST);
}

TEST_F(OnlineListScenes, NoSecretPlanYetIsAnEmptyListNotALostConnection)
{
    m_Manager.ShowNetSecretPlanList();
    ASSERT_EQ(g_Opened.size(), 1u);
    EXPECT_EQ(g_Opened[0].eKind, kListDataHisaku);
    EXPECT_EQ(g_Opened[0].uiCount, 0u);
    EXPECT_EQ(g_Opened[0].eMode, LBMODE_VIEW);
    EXPECT_EQ(g_Opened[0].nCaption, 133);
    EXPECT_EQ(m_Manager.GetOnlineError(), ONLINE_ERROR_MES_NONE);
}

TEST_F(OnlineListScenes, TheSecretPlanListHoldsTheBattlePlansOwned)
{
    // Plans 2, 5 and 9 are battle plans, 3 is not; the player owns 3, 5, 9 and 2.
    CHisakuElement* plans = g_GameData.cGetHisakuElement();
    for (const auto& [plan, type] : std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {3, 0}, {5, 2}, {9, 2}}) {
        plans->pGetRecord(static_cast<uint32_t>(plan))->Set<SHisakuSaveData::kType>(type);
        pGetNetSrvData()->SetHisakuGet(plan);
    }
    m_Manager.ShowNetSecretPlanList();
    ASSERT_EQ(g_Opened.size(), 1u);
    std::vector<const void*> expected = {plans->pcGetHisaku(static_cast<EHisaku>(2)),
                                         plans->pcGetHisaku(static_cast<EHisaku>(5)),
                                         plans->pcGetHisaku(static_cast<EHisaku>(9))};
    std::sort(expected.begin(), expected.end());
    std::vector<const void*> shown = g_Opened[0].rows;
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(m_Manager.GetOnlineError(), ONLINE_ERROR_MES_NONE);
}

TEST_F(OnlineListScenes, AFullBoxGivesUpExactlyTheCardChosen)
{
    card_scene_data::OwnCards({5, 12, 20, 33});
    // B closes the list, and no keeps it; a card chosen, and no keeps it; then the third card and yes.
    g_Answers = {kCancel, 1, 2};
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    EXPECT_TRUE(m_Manager.bShowNetUserDeleteCard());
    ASSERT_EQ(g_Opened.size(), 3u);
    for (const SOpened& list : g_Opened) {
        EXPECT_EQ(list.eKind, kListDataNetUserCard);
        EXPECT_EQ(list.eCancel, static_cast<ECancel>(1));
        EXPECT_EQ(list.nCaption, 125);
        EXPECT_EQ(Kinds(list), (std::vector<int32_t>{5, 12, 20, 33}));
    }
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 3u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 6597);
    EXPECT_EQ(yes_no_script::pGetQuestion(1)->message.nMessage, 6596);
    EXPECT_EQ(yes_no_script::pGetQuestion(2)->message.nMessage, 6596);
    EXPECT_EQ(BlockKinds(), (std::vector<int32_t>{5, 12, 33}));
    EXPECT_EQ(m_Manager.GetOnlineError(), ONLINE_ERROR_MES_NONE);
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
}

TEST_F(OnlineListScenes, GivingTheNewCardUpKeepsTheBox)
{
    card_scene_data::OwnCards({5, 12});
    g_Answers = {kCancel};
    yes_no_script::PushAnswer(true);
    EXPECT_FALSE(m_Manager.bShowNetUserDeleteCard());
    EXPECT_EQ(g_Opened.size(), 1u);
    EXPECT_EQ(BlockKinds(), (std::vector<int32_t>{5, 12}));
    EXPECT_EQ(m_Manager.GetOnlineError(), ONLINE_ERROR_MES_NONE);
}

TEST_F(OnlineListScenes, TheBuildersReadTheWorkDataAndTheBattlesEntry)
{
    _SOnlineAfterBattleDlgParam param{};
    // No battle handed over: nothing to show.
    EXPECT_FALSE(m_Manager.bMakeAfterBattleParam(param));
    _SNetEntryHistory entry{};
    for (_SNetHistorySide2& side : entry.aSide) {
        for (uint32_t c = 0; c < _SNetHistorySide2::kCards; ++c) {
            side.SetAt<_SNetHistorySide2::kCardKind>(c, -1);
        }
    }
    entry.aSide[1].Set<_SNetHistorySide2::kHqTroopsStart>(4000);  // side 1 is not the local player's (id 0)
    entry.aSide[0].Set<_SNetHistorySide2::kAccountId>(0);
    entry.aSide[1].Set<_SNetHistorySide2::kAccountId>(77);
    SetRawField(entry.abyResult, _SNetEntryHistory::kWinner, 77);
    m_Manager.SetAfterBattleParam(&entry);
    ASSERT_TRUE(m_Manager.bMakeAfterBattleParam(param));
    EXPECT_EQ(param.anWord[_SOnlineAfterBattleDlgParam::WIN_1], 1);
    EXPECT_EQ(param.anWord[_SOnlineAfterBattleDlgParam::START_TROOPS_1], 4000);

    _SNetHistory stored{};
    stored.byResult = 1;
    stored.wEntryValue = 42;
    g_QuorNet.pGetWorkData()->rGetHistoryDetail().SetData(stored);
    ASSERT_TRUE(m_Manager.bMakeAfterBattleParamInHistory(param));
    EXPECT_EQ(param.anWord[_SOnlineAfterBattleDlgParam::WIN_0], 1);
    EXPECT_EQ(param.anWord[_SOnlineAfterBattleDlgParam::REMAIN_TIME], 42);

    SOnlineChangeBraveInitParam brave{};
    EXPECT_FALSE(m_Manager.bMakeChangeBraveParam(brave));
    _SNetEndUserMatchResult booked{};
    booked.byBooked = 1;
    booked.nBraveAfter = 900;
    g_QuorNet.pGetWorkData()->rGetEndUserMatchResult().SetData(booked);
    ASSERT_TRUE(m_Manager.bMakeChangeBraveParam(brave));
    EXPECT_EQ(brave.anWord[SOnlineChangeBraveInitParam::BRAVE_AFTER], 900);
}

}  // namespace online_list_scenes_test
