// The information window's panes as a player opens them in the program, on the player's content, in
// one run from the first month's map (tests/startup/scripts/info_panes_from_information.txt): the
// items list and the pane of its first item; the foreign tribes' map and the pane of the tribe the
// player picks on it, then the tribe whose army is in the field; that tribe's related lists on A, the
// list of its officers, its pane and its map again, and ZL turning the map into the tribes' list.
// Each page is read for what it shows (where the item page had shown the bare ground: it lay under its
// window's ground), and the frames are held against pictures of the player's set
// (tests/platform/gx2/gl/golden/, at half size).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/light_pixels.h"

namespace info_pane_program_gl_test {

#ifdef QUOR_PROGRAM

// A box of a page and the light pixels it holds at least, or (uiLight 0) none at all.
struct SDrawn {
    const char* pszWhat;
    CREGION rcBox;
    uint32_t uiLight;
};

// The letters of the plates are beige, those of the description white.
constexpr light_pixels::SLightInk kInk{.eTest = light_pixels::ELightTest::BRIGHTEST_REACHES, .byFloor = 200};

void ExpectDrawn(const plat::SGx2Frame& frame, std::initializer_list<SDrawn> boxes)
{
    for (const SDrawn& drawn : boxes) {
        const uint32_t light = light_pixels::uiLightPixelsIn(frame, drawn.rcBox, kInk);
        if (drawn.uiLight == 0) {
            EXPECT_EQ(light, 0u) << drawn.pszWhat;
        } else {
            EXPECT_GT(light, drawn.uiLight) << drawn.pszWhat;
        }
    }
}

// The pixels of a box in colours the panes' dark ground has none of: a picture or a face.
uint32_t uiColouredPixelsIn(const plat::SGx2Frame& frame, const CREGION& box)
{
    return light_pixels::uiPixelsPassingIn(frame, box, [](const uint8_t* p) {
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60 || p[0] + p[1] + p[2] > 450;
    });
}

// The one run of the script that both tests read, made by the first of them to ask (seed 2).
const program_run::CProgramWork& rInfoPanesRun(int* pStatus)
{
    static const auto s_pWork = std::make_unique<program_run::CProgramWork>("info_panes");
    static const int s_nStatus = [] {
        if (!s_pWork->bMade()) {
            return -1;
        }
        const program_run::SProgramRun run{
            .strContent = QUOR_PLAYER_CONTENT_DIR,
            .strOptions = " --seed=2" + program_run::strOption("--input", QUOR_STARTUP_GOLDEN_DIR,
                                                               "/../scripts/info_panes_from_information.txt"),
            .strLog = "run.log"};
        return s_pWork->nRun(run);
    }();
    *pStatus = s_nStatus;
    return *s_pWork;
}

// The run (made if it is not yet) and the full-size frames it dumped under the names given.
void ReadShots(const program_run::CProgramWork** ppWork,
               std::initializer_list<std::pair<const char*, plat::SGx2Frame*>> shots)
{
    int status = -1;
    const program_run::CProgramWork& work = rInfoPanesRun(&status);
    *ppWork = &work;
    ASSERT_EQ(status, 0) << work.strLogText("run.log");
    for (const auto& [name, frame] : shots) {
        *frame = work.Shot(name);
        ASSERT_EQ(frame->uiWidth, 1280u) << name;
    }
}

#endif

TEST(ItemPaneProgramGl, ThePageShowsTheItemBesideTheList)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork* work = nullptr;
    plat::SGx2Frame pane;
    ASSERT_NO_FATAL_FAILURE(ReadShots(&work, {{"item_pane", &pane}}));
    // The inner view's page at (128, 172) of the screen: the rows by their places in the pane, inside
    // their plates' rims.
    ExpectDrawn(pane, {
                          {"the name and reading row", CREGION(366, 187, 268, 24), 80},
                          {"the kind, effect, skill and value rows", CREGION(644, 257, 268, 96), 500},
                          {"the owner's face and name", CREGION(1011, 259, 84, 110), 1500},
                          {"the description", CREGION(678, 391, 400, 44), 200},
                      });
    EXPECT_GT(uiColouredPixelsIn(pane, CREGION(377, 223, 246, 246)), 20000u) << "the item's picture";
    program_run::ExpectShotsMatch(*work, QUOR_GOLDEN_DIR, {program_run::SShot{"item_pane", "item_pane_program_player"}},
                                  program_run::EShotSize::Half);
#endif
}

// The tribes' map starts at the first city, which no tribe holds: its rows are empty (and A opens
// nothing); at a city of a tribe they show the tribe. Its pane lists both tribes shown in the
// information: the one picked, with no army, and the one whose army is in the field, with the army's
// rows and its unit's card.
TEST(ForeignerPaneProgramGl, ThePaneShowsThePickedTribeThenTheTribeWithItsArmy)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork* work = nullptr;
    plat::SGx2Frame firstCity;
    plat::SGx2Frame tribeCity;
    plat::SGx2Frame picked;
    plat::SGx2Frame army;
    ASSERT_NO_FATAL_FAILURE(ReadShots(&work, {{"foreigner_map_first_city", &firstCity},
                                              {"foreigner_map_tribe_city", &tribeCity},
                                              {"foreigner_pane", &picked},
                                              {"foreigner_pane_army", &army}}));
    // The map's rows beside it: the values of the tribe's name and affinity, right of their labels.
    const CREGION kMapName(262, 186, 86, 20);
    const CREGION kMapAffinity(262, 216, 86, 20);
    ExpectDrawn(firstCity, {{"the first city's tribe name (none)", kMapName, 0},
                            {"the first city's tribe affinity (none)", kMapAffinity, 0}});
    ExpectDrawn(tribeCity, {{"the tribe's name at its city", kMapName, 60},
                            {"the tribe's affinity at its city", kMapAffinity, 60}});
    // Rows of the inner view at (128, 172) of the screen, read inside their plates' rims.
    const SDrawn kName{"the name and reading row", CREGION(350, 188, 222, 22), 80};
    const SDrawn kList{"the list's two tribes", CREGION(160, 186, 100, 52), 300};
    const SDrawn kOfficersAndAffinity{"the officers and affinity values", CREGION(500, 246, 130, 60), 60};
    const CREGION kArmyName(404, 362, 122, 28);
    const CREGION kArmySoldiers(636, 362, 90, 28);
    const CREGION kArmyPlace(836, 362, 80, 28);
    const CREGION kFirstCard(322, 408, 94, 118);
    ExpectDrawn(picked, {kName, kList, kOfficersAndAffinity,
                         {"the army's name (no army)", kArmyName, 0},
                         {"the army's soldiers (no army)", kArmySoldiers, 0},
                         {"the army's place (no army)", kArmyPlace, 0},
                         {"the first unit card (no army)", kFirstCard, 0}});
    ExpectDrawn(army, {kName, kList, kOfficersAndAffinity,
                       {"the army's name", kArmyName, 100},
                       {"the army's soldiers", kArmySoldiers, 40},
                       {"the army's place", kArmyPlace, 60},
                       {"the first unit card", kFirstCard, 2500},
                       {"the second unit card (one unit)", CREGION(422, 408, 94, 118), 0}});
    for (const plat::SGx2Frame* frame : {&picked, &army}) {
        EXPECT_GT(uiColouredPixelsIn(*frame, CREGION(337, 226, 90, 116)), 3000u) << "the leader's face";
        EXPECT_GT(uiColouredPixelsIn(*frame, CREGION(928, 360, 202, 168)), 25000u) << "the minimap";
    }
    program_run::ExpectShotsMatch(*work, QUOR_GOLDEN_DIR,
                                  {program_run::SShot{"foreigner_pane", "foreigner_pane_program_player"},
                                   program_run::SShot{"foreigner_pane_army", "foreigner_pane_army_program_player"}},
                                  program_run::EShotSize::Half);
#endif
}

// A on the pane of the tribe whose army is in the field offers its related lists: its officers, and
// its treasures greyed (none of its officers holds one), so the cursor stays on the officers. The
// officers listed are that tribe's (one), not those of the tribe the pane was opened on (three), and
// B brings back the pane on the tribe it showed, with its army, where it had come back on the first.
TEST(ForeignerPaneProgramGl, TheRelatedListsAreThoseOfTheTribeThePaneShows)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork* work = nullptr;
    plat::SGx2Frame related;
    plat::SGx2Frame right;
    plat::SGx2Frame officers;
    plat::SGx2Frame again;
    ASSERT_NO_FATAL_FAILURE(ReadShots(&work, {{"foreigner_related", &related},
                                              {"foreigner_related_right", &right},
                                              {"foreigner_officers", &officers},
                                              {"foreigner_pane_again", &again}}));
    // The choice dialog, 640 x 120 in the screen's middle: its title, then the two choices of its
    // row at x 210 and 310 of the row's 560 (the row at (40, 53) of the dialog).
    const CREGION kDialog(320, 300, 640, 120);
    const CREGION kOfficersChoice(556, 358, 70, 26);
    const CREGION kItemsChoice(656, 358, 70, 26);
    ExpectDrawn(related, {{"the dialog's title", CREGION(560, 305, 160, 24), 200},
                          {"the officers' choice, lettered", kOfficersChoice, 60},
                          {"the treasures' choice (greyed: no white letters)", kItemsChoice, 0}});
    EXPECT_GT(light_pixels::uiPixelsPassingIn(related, kItemsChoice,
                                              [](const uint8_t* p) {
                                                  return std::max({p[0], p[1], p[2]}) > 60 &&
                                                         std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) < 30;
                                              }),
              60u)
        << "the treasures' choice is lettered in grey";
    EXPECT_EQ(light_pixels::uiDifferingLightPixelsIn(related, right, kDialog, kInk), 0u)
        << "RIGHT does not move onto the greyed choice";
    // The officers' list: its rows' names, one of them.
    ExpectDrawn(officers, {{"the first officer", CREGION(272, 186, 96, 24), 60},
                           {"a second officer (the tribe has one)", CREGION(272, 218, 96, 24), 0}});
    ExpectDrawn(again, {{"the shown tribe's army", CREGION(404, 362, 122, 28), 100},
                        {"the shown tribe's unit card", CREGION(322, 408, 94, 118), 2500}});
    program_run::ExpectShotsMatch(*work, QUOR_GOLDEN_DIR,
                                  {program_run::SShot{"foreigner_related", "foreigner_related_program_player"},
                                   program_run::SShot{"foreigner_officers", "foreigner_officers_program_player"}},
                                  program_run::EShotSize::Half);
#endif
}

// The tribes' map, back from the pane: its guide names A, B and X, ZL and the moves (it had named
// L and R, which turn nothing here: L leaves the frame as it was), and ZL shows the tribes as a list.
TEST(ForeignerPaneProgramGl, TheTribesMapsGuideNamesZLWhichShowsTheTribesList)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork* work = nullptr;
    plat::SGx2Frame map;
    plat::SGx2Frame afterL;
    plat::SGx2Frame list;
    ASSERT_NO_FATAL_FAILURE(ReadShots(
        &work, {{"foreigner_map_back", &map}, {"foreigner_map_after_l", &afterL}, {"foreigner_list", &list}}));
    // The bar's guide: its letters right-aligned in the 20 rows from y 674, ending at x 1180; its
    // words reach from x 809 ("Details  Back  List  Move" with their five key pictures).
    const light_pixels::SLightInk guideInk{light_pixels::ELightTest::EVERY_CHANNEL_ABOVE, 150};
    int32_t left = 1180;
    for (int32_t x = 500; x < 1180 && left == 1180; ++x) {
        left = light_pixels::uiLightPixelsIn(map, CREGION(x, 674, 1, 20), guideInk) > 0 ? x : left;
    }
    EXPECT_NEAR(left, 809, 4) << "the guide's words";
    EXPECT_EQ(light_pixels::uiDifferingLightPixelsIn(map, afterL, CREGION(0, 0, 1280, 720), kInk), 0u)
        << "L turns nothing on the map";
    // The list: both tribes' names in its first column where the map's panel had its labels, and no
    // map beside it.
    ExpectDrawn(list, {{"the first tribe", CREGION(162, 186, 96, 24), 100},
                       {"the second tribe", CREGION(162, 218, 96, 24), 100},
                       {"no third tribe", CREGION(162, 250, 96, 24), 0}});
    EXPECT_LT(uiColouredPixelsIn(list, CREGION(380, 300, 600, 200)), 20000u) << "the map is gone";
    EXPECT_GT(uiColouredPixelsIn(map, CREGION(380, 300, 600, 200)), 40000u) << "the map was there";
    program_run::ExpectShotsMatch(*work, QUOR_GOLDEN_DIR,
                                  {program_run::SShot{"foreigner_map_back", "foreigner_map_program_player"},
                                   program_run::SShot{"foreigner_list", "foreigner_list_program_player"}},
                                  program_run::EShotSize::Half);
#endif
}

}  // namespace info_pane_program_gl_test
