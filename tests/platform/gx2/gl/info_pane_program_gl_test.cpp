// The information window's panes as a player opens them in the program, on the player's content, in
// one run from the first month's map (tests/startup/scripts/info_panes_from_information.txt): the
// items list and the pane of its first item; the foreign tribes' map and the pane of the tribe the
// player picks on it, then the tribe whose army is in the field. Each page is read for what it shows
// (where the item page had shown the bare ground: it lay under its window's ground), and the frames
// are held against pictures of the player's set (tests/platform/gx2/gl/golden/, at half size).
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

}  // namespace info_pane_program_gl_test
