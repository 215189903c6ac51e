// The compose scene on the widget screen over a player's cards: what the display pass shows for each
// choice (nothing, a base, one or several materials, a base at its maximum, a gain that raises the
// level), the compose flow (a reinforcement that keeps the base card, the questions it asks and a no
// that leaves everything as it was, the transcript line) and the material stack; and the fusion
// presentation called directly, with its key frames.
#include "online/scenes/online_scene_compose_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/link_file_writer.h"
#include "core/system/safe_memory_allocator.h"
#include "gamedata/game_data.h"
#include "gamedata/net_config.h"
#include "gamedata/net_user_card.h"
#include "online/core/net_srv_data.h"
#include "online/core/mimic_battle_requests.h"
#include "online/core/net_user_storage.h"
#include "online/core/online_layer_events.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_support.h"
#include "online/scenes/compose_test_config.h"
#include "online/scenes/online_card_fusion_anime.h"
#include "online/scenes/online_card_reinforce_anime.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "support/online/card_scene_data.h"
#include "support/online/net_config_file.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace online_scene_compose_view_test {

using View = COnlineSceneComposeView;
using U = _SNetCSSrvUserCardData;

std::vector<std::string> g_Texts;
// The sound effects played over rendered frames (the journal emptied at each frame, which keeps a
// bounded number of calls).
std::vector<int32_t> g_Sounds;

void TakeSounds()
{
    for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
        const SStandInCall* call = g_StandInJournal.pGetCall(i);
        if (call != nullptr && std::string(call->pszName) == "sndmgrPlaySE") {
            g_Sounds.push_back(call->anArg[0]);
        }
    }
    g_StandInJournal.Clear();
}

class ComposeScene : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({82, 79, 69, 38, 113, 52, 68, 111, 149});
        StartScript();
        m_Work.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_Work.data(), static_cast<uint32_t>(m_Work.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_WorkHeap), nullptr);
        for (CElement* table : {static_cast<CElement*>(g_GameData.cGetNetCardElement()),
                                static_cast<CElement*>(g_GameData.cGetNetUserCardElement()),
                                static_cast<CElement*>(g_GameData.cGetNetComposeElement())}) {
            table->Initialize();
        }
        // The configuration file in the content folder, read as the program reads it.
        m_pKept = std::make_unique<net_config_file::CKeptConfig>();
        net_config_file::Load(m_Folders.Content(), compose_test_config::Config(50, 150, 40), &m_WorkHeap);
        ASSERT_EQ(CNetConfig::uGetLevelUpExperience(7), 360u);
        srv_data_test::SetCatalogue({{10, 3, 0, 1}, {11, 3, 0, 1}, {12, 3, 1, 1}, {13, 3, 2, 1}});
        MakeNewSrvData(&pGetNetSrvData()->GetData());
        yes_no_script::Clear();
        g_Texts.clear();
        online_layer_events::SetListener(
            [](void*, online_layer_events::EEvent event, int32_t, int32_t, const char* name) {
                if (event == online_layer_events::EVENT_SCENE_TEXT) {
                    g_Texts.emplace_back(name);
                }
            },
            nullptr);
        // Every rendered frame moves the clock on by a frame.
        g_Sounds.clear();
        SetRenderSceneHook(
            [](void*) {
                TakeSounds();
                screen_test::CSteppedClock::AdvanceMs(33);
            },
            nullptr);
    }
    void TearDown() override
    {
        SetRenderSceneHook(nullptr, nullptr);
        online_layer_events::SetListener(nullptr, nullptr);
        yes_no_script::Clear();
        g_GameData.cGetNetUserCardElement()->Initialize();
        g_GameData.cGetNetCardElement()->LoadFromMemory(nullptr, 0);
        // The configuration as the other tests find it.
        if (m_pKept != nullptr) {
            m_pKept->Restore();
        }
        g_QuorNet.Destroy();
        StopScript();
        WidgetScreenFixture::TearDown();
    }
    // Owned cards of these kinds with these experiences, read into the card table.
    static void Own(const std::vector<int32_t>& kinds, const std::vector<int32_t>& experience, int32_t cap = 8)
    {
        card_scene_data::OwnCards(kinds);
        for (uint32_t i = 0; i < kinds.size(); ++i) {
            U& slot = *pGetNetSrvData()->psGetSrvUserCard(i);
            slot.Set<U::kExperience>(i < experience.size() ? experience[i] : 0);
            slot.Set<U::kLevelBonus>(cap);
        }
        ASSERT_TRUE(net_util::sql_storage_get_user_card(SceNpId{}));
    }
    static int32_t Experience(uint32_t slot)
    {
        return pGetNetSrvData()->psGetSrvUserCard(slot)->nGet<U::kExperience>();
    }
    // The owned cards held.
    static int32_t Owned()
    {
        int32_t n = 0;
        for (uint32_t i = 0; i < _SNetCsSrvData::kUserCards; ++i) {
            n += pGetNetSrvData()->psGetSrvUserCard(i)->nGet<U::kCard>() >= 0 ? 1 : 0;
        }
        return n;
    }
    static bool Shown(const CQuorSprite* sprite) { return sprite != nullptr && sprite->isVisible(); }
    static bool Shown(const CView* view) { return view != nullptr && view->isVisible(); }
    static std::string Disabled(const CQuorStrNarButton* button)
    {
        return button->isPushable() ? "" : button->GetNarrationMsg();
    }

    std::vector<uint8_t> m_Work;
    ovra::CSafeMemoryAllocator m_WorkHeap;
    std::unique_ptr<net_config_file::CKeptConfig> m_pKept;
};

TEST_F(ComposeScene, TheDisplayPassFollowsTheChoice)
{
    // Slot 0 kind 0 at 5; slot 1 kind 0; slot 2 kind 1 at level 3; slot 3 kind 2; slot 4 kind 0 at
    // its maximum (cap 3: 60).
    Own({0, 0, 1, 2, 0}, {5, 0, 30, 0, 60}, 8);
    pGetNetSrvData()->psGetSrvUserCard(4)->Set<U::kLevelBonus>(3);
    ASSERT_TRUE(net_util::sql_storage_get_user_card(SceNpId{}));
    struct SCase {
        const char* pszName;
        int32_t nBase;
        std::vector<int32_t> materials;
        bool bPushable;
        bool bBaseRows;     // rows 0, 1, 2, 4
        bool bChangeRows;   // rows 15..18
        bool bMaterialRows; // rows 5..9
        bool bCountRows;    // rows 10..14
        bool bSign;         // the reinforcement sign
        bool bPreview;      // the base's preview gauge
        bool bBaseGauge;    // the base's current gauge and text
    } const cases[] = {
        {"nothing chosen", -1, {}, false, true, false, true, false, false, false, false},
        {"a base only", 0, {}, false, true, false, true, false, false, false, true},
        // 5 + 75 = 80: level 2 -> 4.
        {"a same-kind material", 0, {1}, true, false, true, true, false, true, true, false},
        // 5 + 60 + 75 = 140 with two materials: the counts shown.
        {"two materials", 0, {2, 1}, true, false, true, false, true, true, true, false},
        // The gain is previewed, but the button explains that the card is at its maximum.
        {"a base at its maximum", 4, {3}, false, true, false, true, false, true, true, false},
    };
    View scene;
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_COMPOSE);
    scene.Initialize(nullptr, &entry, &m_Heap);
    scene.Open();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        scene.SetBaseSlot(c.nBase);
        scene.SetMaterialSlots(c.materials.data(), static_cast<int32_t>(c.materials.size()));
        scene.UpdateUI();
        EXPECT_EQ(scene.pcGetComposeButton()->isPushable(), c.bPushable);
        for (const int32_t row : {0, 1, 2, 4}) {
            EXPECT_EQ(Shown(scene.pcGetRow(row)), c.bBaseRows) << "row " << row;
        }
        for (int32_t row = 15; row <= 18; ++row) {
            EXPECT_EQ(Shown(scene.pcGetRow(row)), c.bChangeRows) << "row " << row;
        }
        for (int32_t row = 5; row <= 9; ++row) {
            EXPECT_EQ(Shown(scene.pcGetRow(row)), c.bMaterialRows) << "row " << row;
        }
        for (int32_t row = 10; row <= 14; ++row) {
            EXPECT_EQ(Shown(scene.pcGetRow(row)), c.bCountRows) << "row " << row;
        }
        EXPECT_EQ(Shown(scene.pcGetCentre(0)), c.bSign);
        EXPECT_EQ(Shown(scene.pcGetPanelSprite(0, View::PANEL_SPRITE_PREVIEW)), c.bPreview);
        EXPECT_EQ(Shown(scene.pcGetPanelSprite(0, View::PANEL_SPRITE_GAUGE)), c.bBaseGauge);
        // Both card buttons can always be pushed.
        EXPECT_TRUE(scene.pcGetCardButton(0)->isPushable());
        EXPECT_TRUE(scene.pcGetCardButton(1)->isPushable());
        // The maximum level is shown only with a base card.
        EXPECT_EQ(Shown(scene.pcGetCentre(7)), c.nBase >= 0);
    }
    // The material with experience asks the second question.
    EXPECT_EQ(scene.nGetMaterialExpFlag(), 0);
    const int32_t leveled[1] = {2};
    scene.SetMaterialSlots(leveled, 1);
    scene.UpdateUI();
    EXPECT_EQ(scene.nGetMaterialExpFlag(), 1);
    // A base's skills: the card kinds carry none here, so every base marker is hidden.
    for (int32_t m = 0; m < 5; ++m) {
        EXPECT_FALSE(Shown(scene.pcGetMarker(m))) << "marker " << m;
    }
    scene.Close();
}

TEST_F(ComposeScene, AReinforcementKeepsTheBaseCardAndUsesTheMaterialsUp)
{
    Own({0, 0, 1, 2}, {5, 0, 30, 0});
    View scene;
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_COMPOSE);
    scene.Initialize(nullptr, &entry, &m_Heap);
    scene.Open();
    const uint64_t baseId = pGetNetSrvData()->psGetSrvUserCard(0)->ullGetId();
    const int32_t materials[2] = {1, 3};
    scene.SetBaseSlot(0);
    scene.SetMaterialSlots(materials, 2);
    scene.UpdateUI();
    g_StandInJournal.Clear();
    const uint32_t before = uiOSGetTimeMs32();
    DefaultRenderScene();
    ASSERT_EQ(uiOSGetTimeMs32() - before, 33u) << "a rendered frame moves the clock on";
    // The question, then the reinforcement over rendered frames.
    yes_no_script::PushAnswer(true);
    EXPECT_EQ(scene.DoCompose(), 1);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u) << "no material with experience: one question";
    // 5 + 75 + 20 = 100: level 1 -> 5.
    ASSERT_EQ(g_Texts.size(), 1u);
    EXPECT_EQ(g_Texts[0], "compose base=" + std::to_string(baseId) + " materials=2 exp 5 -> 100 level 1 -> 5");
    const CNetUserCard* base = g_GameData.cGetNetUserCardElement()->pcGetNetUserCard(
        static_cast<ENetUserCard>(scene.nGetBaseSlot()));
    ASSERT_NE(base, nullptr) << "the base card stays chosen";
    EXPECT_EQ(base->ulGetUserCardID(), baseId);
    EXPECT_EQ(base->uiGetExperience(), 100u);
    EXPECT_EQ(scene.nGetMaterialCount(), 0);
    EXPECT_EQ(Owned(), 2) << "the two materials are used up";
    // The reinforcement's sounds: the slide, the gauge, a level-up at 10, 30, 60 and 100, the end.
    const auto count = [](int32_t se) { return std::count(g_Sounds.begin(), g_Sounds.end(), se); };
    EXPECT_EQ(count(COnlineCardReinforceAnime::kSeMove), 1);
    EXPECT_EQ(count(COnlineCardReinforceAnime::kSeGauge), 1);
    EXPECT_EQ(count(COnlineCardReinforceAnime::kSeLevelUp), 4);
    EXPECT_EQ(count(COnlineCardReinforceAnime::kSeEnd), 1);
    scene.Close();
}

TEST_F(ComposeScene, TheComposeButtonPushedWithTheDecideButtonComposes)
{
    Own({0, 0, 1}, {5, 0, 0});
    View scene;
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_COMPOSE);
    scene.Initialize(nullptr, &entry, &m_Heap);
    yes_no_script::PushAnswer(true);
    const int32_t material[1] = {1};
    Run("wait 3\npress A\nwait 3\n",
        [&] {
            scene.DoModal();
            return 0;
        },
        {{2,
          [&] {
              scene.SetBaseSlot(0);
              scene.SetMaterialSlots(material, 1);
              scene.UpdateUI();
              g_WindowSystem.SetFocusView(scene.pcGetComposeButton(), 0);
          }},
         {7, [] { CInpEvent::s_bCancel = 1; }}});
    // 5 + 75, through the button's push up to the scene.
    ASSERT_EQ(g_Texts.size(), 1u) << m_strLog;
    EXPECT_EQ(Experience(0), 80);
    EXPECT_EQ(Owned(), 2);
}

// The lists the scene opened: each call's rows (slots and flags) and limits, answered in turn.
struct SListSeen {
    int32_t nMin;
    int32_t nMax;
    ELBMode eMode;
    uint32_t uiPriority;
    std::vector<int32_t> slots;
    std::vector<bool> selectable;
    std::vector<bool> selected;
};
std::vector<SListSeen> g_Lists;
// The rows to choose in the next list (slots); empty: cancel.
std::vector<std::vector<int32_t>> g_Choices;

bool AnswerList(const list_run_log::SListCall& call, int32_t* result)
{
    SListSeen seen{call.nMinChoice, call.nMaxChoice, call.eMode, call.uiPriority, {}, {}, {}};
    for (uint32_t i = 0; i < call.uiCount; ++i) {
        const auto* card = static_cast<const CNetUserCard*>(call.pRows[i].pGetData());
        seen.slots.push_back(card->nGetSlot());
        seen.selectable.push_back(call.pRows[i].isSelectable());
        seen.selected.push_back(call.pRows[i].isSelected());
    }
    g_Lists.push_back(seen);
    const std::vector<int32_t> choose = g_Choices.empty() ? std::vector<int32_t>{} : g_Choices.front();
    if (!g_Choices.empty()) {
        g_Choices.erase(g_Choices.begin());
    }
    if (choose.empty()) {
        *result = list_run_log::nAnswerList(call, -1);
        return true;
    }
    int32_t first = -1;
    for (uint32_t i = 0; i < call.uiCount; ++i) {
        const bool chosen = std::find(choose.begin(), choose.end(), seen.slots[i]) != choose.end();
        call.pRows[i].SetSelected(chosen && call.pRows[i].isSelectable());
        if (chosen && first < 0) {
            first = static_cast<int32_t>(i);
        }
    }
    *result = call.eMode == LBMODE_MULTI ? first : list_run_log::nAnswerList(call, first);
    CListManager::pGetActiveListCtrl()->SetListCmd(LISTCMD_DECIDE);
    return true;
}

TEST_F(ComposeScene, TheCardListsKeepTheBaseTheMaterialsAndTheDeckApart)
{
    // Slot 3 stands in the main deck.
    Own({0, 1, 0, 2}, {5, 0, 0, 0});
    pGetNetSrvData()->SetMainDeck(0, pGetNetSrvData()->psGetSrvUserCard(3)->ullGetId());
    ASSERT_TRUE(bRequestGetUserDeckforEdit(0, 1));
    list_run_log::SetListAnswer(&AnswerList);
    g_Lists.clear();
    g_Choices = {{2}, {0, 3, 1}, {}, {}};
    View scene;
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_COMPOSE);
    scene.Initialize(nullptr, &entry, &m_Heap);
    scene.Open();
    // The material list first: nothing is chosen yet, so slot 2 is only a material.
    scene.ShowNetUserCardList(View::CARD_POS_MATERIAL);
    ASSERT_EQ(g_Lists.size(), 1u);
    EXPECT_EQ(g_Lists[0].eMode, LBMODE_MULTI);
    EXPECT_EQ(g_Lists[0].nMax, 4);
    EXPECT_EQ(scene.nGetMaterialSlot(0), 2);
    // The base list: the chosen material cannot be the base; slot 0 is taken.
    g_Choices = {{0}};
    scene.ShowNetUserCardList(View::CARD_POS_BASE);
    ASSERT_EQ(g_Lists.size(), 2u);
    EXPECT_EQ(g_Lists[1].nMin, 1);
    EXPECT_EQ(g_Lists[1].nMax, 1);
    for (size_t i = 0; i < g_Lists[1].slots.size(); ++i) {
        EXPECT_EQ(g_Lists[1].selectable[i], g_Lists[1].slots[i] != 2) << "slot " << g_Lists[1].slots[i];
    }
    EXPECT_EQ(scene.nGetBaseSlot(), 0);
    // The material list again: the base and the deck card cannot be chosen, the material is marked;
    // with the base chosen the list allows one card fewer. Asking for 0, 3 and 1 takes only 1.
    g_Choices = {{0, 3, 1}};
    scene.ShowNetUserCardList(View::CARD_POS_MATERIAL);
    ASSERT_EQ(g_Lists.size(), 3u);
    EXPECT_EQ(g_Lists[2].nMax, 3);
    for (size_t i = 0; i < g_Lists[2].slots.size(); ++i) {
        const int32_t slot = g_Lists[2].slots[i];
        EXPECT_EQ(g_Lists[2].selectable[i], slot != 0 && slot != 3) << "slot " << slot;
        EXPECT_EQ(g_Lists[2].selected[i], slot == 2) << "slot " << slot;
    }
    EXPECT_EQ(scene.nGetMaterialCount(), 1);
    EXPECT_EQ(scene.nGetMaterialSlot(0), 1);
    // A cancelled list keeps the choice.
    g_Choices = {{}};
    scene.ShowNetUserCardList(View::CARD_POS_MATERIAL);
    EXPECT_EQ(scene.nGetMaterialSlot(0), 1);
    EXPECT_EQ(scene.nGetBaseSlot(), 0);
    // Every list stands over the scene and under the one-line narration bar, where it letters its keys.
    for (const SListSeen& seen : g_Lists) {
        EXPECT_GT(seen.uiPriority, scene.uiGetPriority());
        EXPECT_LT(seen.uiPriority, COneNarrationViewManager::kDefaultPriority);
    }
    list_run_log::SetListAnswer(nullptr);
    scene.Close();
}

TEST_F(ComposeScene, WithoutACardTheListsTellItOnceAndKeepTheChoice)
{
    // A player without a card at all: both card buttons tell that no card matches, once, open no list
    // and leave the choice as it was (the filter loop used to tell it again for ever).
    Own({}, {});
    list_run_log::SetListAnswer(&AnswerList);
    g_Lists.clear();
    View scene;
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_COMPOSE);
    scene.Initialize(nullptr, &entry, &m_Heap);
    scene.Open();
    for (const View::ECARD_POS pos : {View::CARD_POS_BASE, View::CARD_POS_MATERIAL}) {
        Run("wait 2\npress A\nwait 2\n", [&] {
            scene.ShowNetUserCardList(pos);
            return 0;
        });
        EXPECT_TRUE(g_Lists.empty()) << pos;
        EXPECT_EQ(scene.nGetBaseSlot(), -1) << pos;
        EXPECT_EQ(scene.nGetMaterialCount(), 0) << pos;
    }
    list_run_log::SetListAnswer(nullptr);
    scene.Close();
}

TEST_F(ComposeScene, ANoOrAMissingChoiceComposesNothing)
{
    Own({0, 0, 1}, {5, 0, 30});
    View scene;
    _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_COMPOSE);
    scene.Initialize(nullptr, &entry, &m_Heap);
    scene.Open();
    // Without a material nothing is asked.
    scene.SetBaseSlot(0);
    scene.UpdateUI();
    EXPECT_EQ(scene.DoCompose(), 0);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    // The material with experience: the first question answered yes, the second no.
    const int32_t leveled[1] = {2};
    scene.SetMaterialSlots(leveled, 1);
    scene.UpdateUI();
    yes_no_script::PushAnswer(true);
    yes_no_script::PushAnswer(false);
    EXPECT_EQ(scene.DoCompose(), 0);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    EXPECT_EQ(Experience(0), 5);
    EXPECT_EQ(Owned(), 3);
    EXPECT_TRUE(g_Texts.empty());
    EXPECT_EQ(scene.nGetMaterialSlot(0), 2) << "the choice is kept";
    scene.Close();
}

TEST_F(ComposeScene, TheMaterialStackDrawsUpToThreeCards)
{
    CQuorSurface* target = CQuorSurface::pNewFromAllocator(&m_Heap);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->bCreateEmptyImage(144, 220, &m_Heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
    struct SCase {
        std::vector<int32_t> kinds;
        uint32_t uiDraws;  // card pictures copied onto the target
    } const cases[] = {{{0, 1}, 2}, {{0, 1, 2}, 3}, {{0, -1, 2}, 2}, {{0, 1, 2, 3}, 0}};
    for (const SCase& c : cases) {
        ClearDrawCalls();
        std::vector<ENetCard> kinds;
        for (const int32_t k : c.kinds) {
            kinds.push_back(static_cast<ENetCard>(k));
        }
        View::DrawMultiCardSurface(kinds.data(), static_cast<int32_t>(kinds.size()), target, &m_Heap);
        uint32_t draws = 0;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            draws += call != nullptr && call->pTarget == target && call->eCall == EDrawCall::DRAW ? 1 : 0;
        }
        EXPECT_EQ(draws, c.uiDraws) << c.kinds.size() << " kinds";
    }
    target->Clear();
}

// The scene the fusion fades: its alpha kept.
class CAlphaOwner : public CView {
public:
    void SetAlpha(uint8_t alpha) override { m_byAlpha = alpha; }
    uint8_t byGetAlpha() const { return m_byAlpha; }

private:
    uint8_t m_byAlpha = 255;
};

TEST_F(ComposeScene, TheFusionPresentationCalledDirectly)
{
    CAlphaOwner owner;
    owner.Create(1, 0x100, CREGION(0, 0, 1024, 478), nullptr, &m_Heap);
    SOnlineCardFusionAnimeInitParam param;
    param.pAllocator = &m_Heap;
    param.uiPriority = 0x10001000;
    param.eBaseCard = static_cast<ENetCard>(0);
    param.ptBase = CNPOINT(253, 77);
    param.eMaterialCard = static_cast<ENetCard>(1);
    param.ptMaterial = CNPOINT(627, 77);
    param.eResultCard = static_cast<ENetCard>(2);
    param.pOwner = &owner;
    g_StandInJournal.Clear();
    COnlineCardFusionAnime anime;
    anime.Initialize(param);
    // The meeting point: halfway between the base's left edge and the material's right edge, level
    // with the base card's centre; the result card centred on it.
    EXPECT_EQ(anime.ptGetMeeting().x, (253 + 627 + 144) / 2);
    EXPECT_EQ(anime.ptGetMeeting().y, 77 + 110);
    EXPECT_EQ(anime.rGetResultAnime().ptGetOrigin().x, anime.ptGetMeeting().x - 128);
    EXPECT_EQ(anime.rGetResultAnime().ptGetOrigin().y, anime.ptGetMeeting().y - 180);
    anime.Open();
    struct SFrame {
        int32_t nMs;
        int32_t nOwnerAlpha;
        int32_t nWhite;
        int32_t nScale;
        bool bResult;
    } const frames[] = {
        {0, 255, 0, 100, false},     // the start
        {500, 0, 0, 100, false},     // frame 15: the scene gone
        {1134, 0, 255, 100, false},  // frame 34: white, at the meeting point
        {1467, 0, 255, 150, true},   // frame 44: swollen; the result card shown from 1,300 ms
    };
    int32_t at = 0;
    for (const SFrame& f : frames) {
        screen_test::CSteppedClock::AdvanceMs(static_cast<uint32_t>(f.nMs - at));
        at = f.nMs;
        ASSERT_TRUE(anime.bUpdate()) << f.nMs;
        EXPECT_EQ(owner.byGetAlpha(), f.nOwnerAlpha) << f.nMs;
        EXPECT_EQ(anime.nGetWhite(0), f.nWhite) << f.nMs;
        EXPECT_EQ(anime.nGetScale(1), f.nScale) << f.nMs;
        EXPECT_EQ(anime.isResultShown(), f.bResult) << f.nMs;
    }
    // The result card's presentation runs its 7,833 ms to the end.
    int32_t frames_run = 0;
    while (anime.bUpdate() && frames_run < 400) {
        screen_test::CSteppedClock::AdvanceMs(33);
        ++frames_run;
    }
    EXPECT_LT(frames_run, 400);
    EXPECT_GE(anime.nGetElapsed(), 1300 + 7833 - 33);
    anime.Close();
    EXPECT_EQ(owner.byGetAlpha(), 255) << "the scene is shown again";
    const std::vector<int32_t> sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), COnlineCardFusionAnime::kSeMove), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), COnlineGetCardAnime::kSeGet), 1);
    owner.Destroy();
}

TEST_F(ComposeScene, TheLevelUpBannerRisesAndEndsAtItsSeventeenthFrame)
{
    CNPOINT point(100, 200);
    COnlineCardLevelUpAnime anime;
    anime.Initialize(point, 0x10001000, &m_Heap);
    anime.Open();
    g_StandInJournal.Clear();
    int32_t frames = 0;
    while (anime.bUpdate() && frames < 100) {
        if (frames == 8) {
            // Frame 8 (264 ms): fully shown, risen from +20 toward -20.
            EXPECT_EQ(anime.pcGetSprite()->byGetAlpha(), 255);
            EXPECT_LT(anime.pcGetSprite()->rcGetArea().y, point.y + 20);
        }
        screen_test::CSteppedClock::AdvanceMs(33);
        ++frames;
    }
    EXPECT_GE(anime.nGetElapsed(), 17 * 1000 / 30);
    EXPECT_LT(anime.nGetElapsed(), 18 * 1000 / 30 + 33);
    EXPECT_EQ(anime.pcGetSprite()->rcGetArea().y, point.y - 20);
    const std::vector<int32_t> sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), COnlineCardLevelUpAnime::kSeLevelUp), 1);
    anime.Close();
}

}  // namespace online_scene_compose_view_test
