// The customisation scene on the screen with a parts catalogue of each layer and group: a page opens
// on the group of the part the card wears and offers only owned parts; each layer chosen and stored;
// a part not owned not offered; leaving without storing; a refused store keeps the scene.
#include "online/scenes/online_scene_customize_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "online/core/net_record_card.h"
#include "online/core/net_srv_data.h"
#include "online/scenes/online_main_manager.h"
#include "online_own_player_fixture.h"
#include "ui/widgets/inp_event.h"

namespace online_scene_customize_view_test {

using Customize = COnlineSceneCustomizeView;

class OnlineCustomizeTest : public online_own_player_fixture::OnlineOwnPlayerTest {
protected:
    void SetUp() override
    {
        OnlineOwnPlayerTest::SetUp();
        // Plates 1 and 3; backgrounds 12 (colour 0), 2 (colour 2), 20 and 21 (colour 5); avatars 164
        // (type 0), 5 (type 1) and 6 (type 4).
        LoadParts({{1, 1, 0}, {3, 1, 0}, {12, 2, 0}, {2, 2, 2}, {20, 2, 5}, {21, 2, 5}, {164, 3, 0}, {5, 3, 1}, {6, 3, 4}});
        CNetSrvData& data = g_NetSrvData;
        for (const int32_t part : {1, 3, 12, 2, 20, 164, 5}) {
            data.SetPartsGet(part);  // not 21, not 6
        }
        m_pCard = net_record_card::pGetRecordCard(1);
        ASSERT_NE(m_pCard, nullptr);
        Wear(3, 20, 164);
        data.SetDataOld(data.GetData());
    }
    // The parts on the card and in the block.
    void Wear(int32_t plate, int32_t base, int32_t avatar)
    {
        const int32_t parts[3] = {plate, base, avatar};
        for (uint32_t i = 0; i < 3; ++i) {
            g_NetSrvData.GetData().SetAt<_SNetCsSrvData::kParts>(i, parts[i]);
        }
        // The user data's record card, which the scene copies when it opens, and the copy.
        SNetUserData& user = g_GameData.pGetNetUser()->GetData();
        user.Set<SNetRecordCardData::kPlate>(plate);
        user.Set<SNetRecordCardData::kBase>(base);
        user.Set<SNetRecordCardData::kDecoration>(avatar);
        m_pCard->Set<SNetRecordCardData::kPlate>(plate);
        m_pCard->Set<SNetRecordCardData::kBase>(base);
        m_pCard->Set<SNetRecordCardData::kDecoration>(avatar);
    }
    std::vector<int32_t> Stored() const
    {
        std::vector<int32_t> parts;
        for (uint32_t i = 0; i < 3; ++i) {
            parts.push_back(g_NetSrvData.GetData().nGetAt<_SNetCsSrvData::kParts>(i));
        }
        return parts;
    }
    std::vector<int32_t> Worn() const { return {m_pCard->nGetPart(0), m_pCard->nGetPart(1), m_pCard->nGetPart(2)}; }
    static std::vector<int32_t> Entries(const Customize& scene, int32_t page)
    {
        std::vector<int32_t> parts;
        const Customize::S_CUSTOMIZE& p = scene.rGetPage(page);
        for (uint32_t i = 0; i < p.uiEntries; ++i) {
            parts.push_back(static_cast<int32_t>(static_cast<const CNetParts*>(p.aEntry[i].pGetData())->eGetNumber()));
        }
        return parts;
    }
    // The scene under a manager (home, then the customisation), run until it waits, looked at.
    void RunCustomize(const std::function<void(Customize&, COnlineMainManager&)>& look)
    {
        COnlineMainManager manager;
        const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER, m_uiOwn);
        const _SOnlineHistory entry = _SOnlineHistory::Make(ONLINE_SCENE_CUSTOMIZE);
        manager.SetHistory(&home);
        manager.SetNextHistory(&entry);
        Customize scene;
        scene.Initialize(&manager, manager.pGetCurrentHistory(), &m_Heap);
        Run("wait 6\n", [&] {
            scene.DoModal();
            return 0;
        }, {{3, [&] {
                 look(scene, manager);
                 if (manager.nGetHistoryIndex() == 1) {
                     CInpEvent::s_bCancel = 1;
                 }
             }}});
        m_nIndexAfter = manager.nGetHistoryIndex();
    }

    _SNetRecordCardData* m_pCard = nullptr;
    int32_t m_nIndexAfter = -1;
};

TEST_F(OnlineCustomizeTest, EachPageOpensOnTheGroupOfTheWornPartWithOnlyOwnedParts)
{
    RunCustomize([&](Customize& scene, COnlineMainManager& manager) {
        ASSERT_NE(scene.pcGetTab(), nullptr) << "error " << manager.GetOnlineError();
        struct SCase {
            int32_t page;
            int32_t group;
            std::vector<int32_t> entries;
            uint32_t owned;
        } const cases[] = {
            {Customize::PAGE_BACKGROUND, 5, {20}, 3},  // 21 of colour 5 is not owned
            {Customize::PAGE_AVATAR, 0, {164}, 2},
            {Customize::PAGE_PLATE, 0, {1, 3}, 2},
        };
        for (const SCase& c : cases) {
            EXPECT_EQ(scene.nGetGroup(c.page), c.group) << "page " << c.page;
            EXPECT_EQ(Entries(scene, c.page), c.entries) << "page " << c.page;
            EXPECT_EQ(scene.rGetPage(c.page).uiOwned, c.owned) << "page " << c.page;
        }
        EXPECT_TRUE(scene.rGetPage(Customize::PAGE_PLATE).aEntry[1].isSelected()) << "the worn plate is marked";
        // A colour without an owned background shows an empty list; type 4's only avatar is not owned.
        scene.ChooseGroup(Customize::PAGE_BACKGROUND, 7);
        EXPECT_TRUE(Entries(scene, Customize::PAGE_BACKGROUND).empty());
        scene.ChoosePage(Customize::PAGE_AVATAR);
        scene.ChooseGroup(Customize::PAGE_AVATAR, 4);
        EXPECT_TRUE(Entries(scene, Customize::PAGE_AVATAR).empty());
        EXPECT_FALSE(scene.bChoosePart(Customize::PAGE_BACKGROUND, 21)) << "a part not owned is not offered";
        EXPECT_FALSE(scene.bChoosePart(Customize::PAGE_AVATAR, 6));
        EXPECT_FALSE(scene.bChoosePart(Customize::PAGE_PLATE, 5)) << "an avatar is no plate";
        EXPECT_EQ(Worn(), (std::vector<int32_t>{3, 20, 164}));
    });
}

TEST_F(OnlineCustomizeTest, EachLayerChosenIsShownAtOnceAndStoredByDecide)
{
    RunCustomize([&](Customize& scene, COnlineMainManager&) {
        ASSERT_TRUE(scene.bChoosePart(Customize::PAGE_BACKGROUND, 2));
        EXPECT_EQ(scene.nGetGroup(Customize::PAGE_BACKGROUND), 2);
        ASSERT_TRUE(scene.bChoosePart(Customize::PAGE_AVATAR, 5));
        ASSERT_TRUE(scene.bChoosePart(Customize::PAGE_PLATE, 1));
        EXPECT_EQ(scene.nGetPage(), Customize::PAGE_PLATE);
        EXPECT_EQ(Worn(), (std::vector<int32_t>{1, 2, 5})) << "the card wears each choice at once";
        EXPECT_EQ(Stored(), (std::vector<int32_t>{3, 20, 164})) << "nothing stored before decide";
        scene.EnterDecideButton();
    });
    EXPECT_EQ(Stored(), (std::vector<int32_t>{1, 2, 5}));
    EXPECT_EQ(m_nIndexAfter, 0) << "back to the home";
}

TEST_F(OnlineCustomizeTest, LeavingWithoutDecideKeepsWhatWasStored)
{
    RunCustomize([&](Customize& scene, COnlineMainManager&) {
        ASSERT_TRUE(scene.bChoosePart(Customize::PAGE_BACKGROUND, 12));
        ASSERT_TRUE(scene.bChoosePart(Customize::PAGE_PLATE, 1));
        scene.EnterCancelButton();
    });
    EXPECT_EQ(Stored(), (std::vector<int32_t>{3, 20, 164}));
    EXPECT_EQ(Worn(), (std::vector<int32_t>{3, 20, 164})) << "the card is as it was";
    EXPECT_EQ(m_nIndexAfter, 0);
}

TEST_F(OnlineCustomizeTest, ARefusedStoreKeepsTheSceneOpen)
{
    RunCustomize([&](Customize& scene, COnlineMainManager& manager) {
        // A part the player lost since (the card still wears it): the request layer refuses.
        m_pCard->Set<SNetRecordCardData::kDecoration>(6);
        scene.EnterDecideButton();
        EXPECT_EQ(manager.nGetHistoryIndex(), 1) << "the scene stays";
    });
    EXPECT_EQ(Stored(), (std::vector<int32_t>{3, 20, 164}));
}

}  // namespace online_scene_customize_view_test
