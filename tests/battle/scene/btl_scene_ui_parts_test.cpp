// The battle's UI-part groups: taken in order up to the first that cannot be loaded, the battle then
// running with the map-war UI, and given back at the teardown exactly as taken, so that the parts
// manager's counts return to where they were after any number of battles; a shown battle's full UI
// makes its information balloon with its windows and takes it down with them, the map-war UI makes none;
// the full UI's command bars by the player's side and the window in front, and the map war's; full
// armies' whole UI made on the battle's own heaps.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ui/btl_command_window.h"
#include "battle/ui/btl_mini_map_window.h"
#include "battle/ui/btl_total_info_window.h"
#include "ui/framework/parts_mgr.h"
#include "ui/panes/balloon_info.h"

#include "battle/battle_fixture.h"
#include "battle/parts_support.h"

namespace btl_scene_ui_parts_test {

using battle_test::CBattleTest;

constexpr int32_t kGroups[] = {135, 286, 261, 78, 59, 46, 37, 38};

class BtlSceneUiPartsTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        ASSERT_TRUE(m_Parts.bInit());
        CBalloonInfoManager::Destroy();
    }
    void TearDown() override
    {
        CBattleTest::TearDown();
        m_Parts.Term();
    }
    // Group g held once already, as a screen before the battle would hold it (its archive in memory).
    void Hold(int32_t g) { ASSERT_TRUE(battle_test::CPartsSupport::bHold(g)) << g; }
    static std::vector<int32_t> Counts()
    {
        std::vector<int32_t> counts;
        for (int32_t g : kGroups) {
            counts.push_back(pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(g)));
        }
        return counts;
    }

    battle_test::CPartsSupport m_Parts;
};

// With the groups up to 78 to be had (here: held already), a shown battle takes those four, stops at
// 59 and runs with the map-war UI; a map war takes its three. With every group, a shown battle has
// its full UI. Twenty battles later every count is back where it started.
TEST_F(BtlSceneUiPartsTest, TheGroupsTakenAreGivenBackExactly)
{
    struct SCase {
        int32_t nHeld;    // groups held before, from the first
        int32_t nMapWar;
        int32_t nTaken;
        int32_t nFullUI;
    };
    const SCase cases[] = {{0, 0, 0, 0}, {4, 0, 4, 0}, {4, 1, 3, 0}, {8, 0, 8, 1}};
    int32_t held = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nHeld << " held, map war " << c.nMapWar);
        for (; held < c.nHeld; ++held) {
            Hold(kGroups[held]);
        }
        const std::vector<int32_t> before = Counts();
        for (int32_t battle = 0; battle < 20; ++battle) {
            CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
            CreateScene(param, c.nMapWar);
            ASSERT_EQ(m_Scene.nGetUIPartGroupsTaken(), c.nTaken);
            ASSERT_EQ(m_Scene.isFullUI(), c.nFullUI);
            // The groups taken, once more each (the balloon may hold one of them besides).
            const std::vector<int32_t> during = Counts();
            for (size_t i = 0; i < during.size(); ++i) {
                if (static_cast<int32_t>(i) < c.nTaken) {
                    ASSERT_GE(during[i], before[i] + 1) << kGroups[i];
                } else {
                    ASSERT_EQ(during[i], before[i]) << kGroups[i];
                }
            }
            // Only the full UI has the balloon.
            ASSERT_EQ(CBalloonInfoManager::isCreated(), c.nFullUI == 1);
            m_Scene.Destroy();
            m_Scene.Initialize();
            ASSERT_EQ(Counts(), before) << "battle " << battle;
            ASSERT_FALSE(CBalloonInfoManager::isCreated());
        }
    }
}

// The player commanding side 1: his command bar at the lower left with the player's flag, the other
// side's at the upper right, each told its own side; the total-information window in front. A map
// war makes no command bars (though each is told its side) and puts the mini-map in front.
TEST_F(BtlSceneUiPartsTest, TheFullUIAndTheMapWarUI)
{
    for (const int32_t g : kGroups) {
        Hold(g);
    }
    for (const int32_t mapWar : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "map war " << mapWar);
        CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
        CreateScene(param, mapWar, 10);
        ASSERT_EQ(CBtlSceneManager::eGetPlayerSide(), 1);
        ASSERT_EQ(m_Scene.isFullUI(), 1 - mapWar);
        for (int32_t side = 0; side < 2; ++side) {
            SCOPED_TRACE(side);
            const CBtlCommandWindow& bar = m_Scene.rGetCommandWindow(side);
            EXPECT_EQ(bar.nGetSide(), side);
            EXPECT_EQ(bar.isCreated(), mapWar == 0);
            if (mapWar == 0) {
                EXPECT_EQ(bar.isOwnBar(), side == 1 ? 1 : 0);
                const CNPOINT at = side == 1 ? CNPOINT(43, 523) : CNPOINT(772, 26);
                EXPECT_EQ(bar.rcGetArea().x, at.x);
                EXPECT_EQ(bar.rcGetArea().y, at.y);
            }
        }
        const CBtlMoveWindowManager& windows = m_Scene.rGetMoveWindowManager();
        const CBtlMoveWindow* front = windows.pcGetWindow(static_cast<int32_t>(windows.uiGetOrder(3)));
        EXPECT_EQ(front, mapWar == 0 ? static_cast<const CBtlMoveWindow*>(&m_Scene.rGetTotalInfoWindow())
                                     : static_cast<const CBtlMoveWindow*>(&m_Scene.rGetMiniMapWindow()));
        m_Scene.Destroy();
        m_Scene.Initialize();
        EXPECT_FALSE(m_Scene.rGetCommandWindow(0).isCreated());
        EXPECT_FALSE(m_Scene.rGetCommandWindow(1).isCreated());
    }
}

// The armies a side can field, each unit a face button on its side's bar: a shown battle of up to
// 14 units a side, the most the field takes (a main army of six in its eight slots, a reinforcement of
// six and a third army of two in the other eight), makes its whole UI on the battle's second and third
// heaps. With the console's 256 KiB second heap the bars of ten units a side took all of it and the
// battle could not be made.
TEST_F(BtlSceneUiPartsTest, AShownBattleOfFullArmiesMakesItsWholeUIOnTheBattlesHeaps)
{
    for (const int32_t g : kGroups) {
        Hold(g);
    }
    struct SCase {
        int32_t anUnits[3];  // units of each side's first three armies
    };
    const SCase cases[] = {{{6, 0, 0}}, {{6, 4, 0}}, {{6, 6, 2}}};
    for (const SCase& c : cases) {
        const int32_t side = c.anUnits[0] + c.anUnits[1] + c.anUnits[2];
        SCOPED_TRACE(testing::Message() << side << " units a side");
        CBtlSceneManager::SInitParam param = Record(0, 0);
        for (int32_t army = 0; army < btl::kArmyNum; ++army) {
            const int32_t n = army % btl::kArmiesPerSide;
            for (int32_t k = 0; n < 3 && k < c.anUnits[n]; ++k) {
                const int32_t officer = 100 + army * btl::kUnitsPerArmy + k;
                Person(officer).Abilities(60, 60, 60, 60);
                ASSERT_TRUE(param.psGetUnitSrc(army, k)->bCreate(static_cast<EPerson>(officer), static_cast<EHeika>(k % 4),
                                                                 1000, 0));
            }
        }
        CreateScene(param, 0, 0);
        EXPECT_EQ(m_Scene.isFullUI(), 1);
        EXPECT_TRUE(m_Scene.rGetTotalInfoWindow().isCreated());
        for (int32_t s = 0; s < btl::kSideNum; ++s) {
            const CBtlCommandWindow& bar = m_Scene.rGetCommandWindow(s);
            ASSERT_TRUE(bar.isCreated()) << "side " << s;
            for (int32_t army = 0; army < 3; ++army) {
                EXPECT_EQ(bar.nGetButtonCount(army), c.anUnits[army]) << "side " << s << " army " << army;
            }
        }
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

}  // namespace btl_scene_ui_parts_test
