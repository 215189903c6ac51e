// The playthrough: a player's path through the program's modes, played by input scripts on the
// stepped clock, once on each content set (the player's, which a new user sees, and the id-coded one,
// whose pictures decode into UI part numbers), each set's runs sharing one save folder:
//   start   tests/shell/scripts/playthrough_start.txt on the gl backend: the title, the main menu, a new
//           game (the second scenario, a sovereign picked on the map, the difficulty one step on, the
//           confirmation; the new game's opening event fires and the headless reader closes its
//           window), the first month ended, the second month's own commands from the strategy
//           screen's menus (a sortie from the command bar's Army menu on its middle map and formation
//           dialog, a research and the city view after it, an assignment and a construction in the
//           city view), its functions menu and save; its chronicle ends with the second month so far
//           (the player's commits, the research's among them, and the forces' gold);
//   load    tests/shell/scripts/playthrough_load.txt (gl), the program started again: the title, Load,
//           the saved slot, the loaded game's map;
//   month   tests/shell/scripts/playthrough_month.txt on the null backend: the same slot loaded, the
//           month ended, and the battle the sortie brings watched (the war council, orders by the
//           pointer, the army's movement handed to the battle AI, his second unit's strike, the duel
//           of its officer that follows played on its screen, the result); the loaded month's
//           chronicle lists the battle, its battle log the battle's orders, the duel's among them
//           (too long a run to draw: its script switches to the gl backend as the strike is cast
//           and back after the duel screen's key frame, which changes nothing the game does);
//   battle  the sample's first battle shown (tests/shell/scripts/playthrough_battle.txt, gl): the war
//           council, the field, the player's units sent against the enemy's headquarters by the
//           pointer;
//   tactic  the same battle, his army sent at the enemy, with a tactic of one of his units and his
//           side's plan (tests/battle/scripts/tactic_and_plan.txt), on the null backend: it waits some
//           60 seconds of battle, too long a run to draw;
//   duel    the first duel on the duel screen, the player's cards played
//           (tests/battle/scripts/duel_first_card.txt, gl);
//   sortie  the campaign's first stage from the main menu (tests/modes/campaign/scripts/
//           first_sortie.txt) on the null backend: a new campaign, stage 0 formed, its battle handed
//           to the battle AI and won (some 11,000 frames, too long a run to draw), the result, the
//           missions, the cards, back on the stage map; its campaign file stays in the save folder;
//   campaign that campaign taken up (tests/shell/scripts/playthrough_campaign.txt, gl): the stage map
//           with stage 0 cleared and the stages it opened, then stage 1 offered in its officer's
//           words.
// A new game takes seed 2: with seed 1 the new game of this walk does not reach the strategy screen.
// Every run ends by itself with status 0 and nothing on standard error. The transcript (each run's
// status, the start's, the load's and the month's chronicles, the month's battle's order lines, the
// battles' order and end lines, the duel's log, the campaign's progress the sortie saved, read back
// through the campaign loader) is compared with tests/shell/golden/playthrough/transcript.txt on both sets. The key frames (one per screen a
// player meets) are compared at half size with the picture tests' tolerance against
// tests/shell/golden/playthrough/<set>/<frame>.png, without what no run repeats (the load dialog's
// save time, the campaign officer made at random on the stage map); on the id-coded set each key frame of the menus,
// the strategy screen and the battle has its decoded parts (those covering 400 pixels or more) written
// as a list, compared with
// tests/shell/golden/playthrough/id_coded_parts.txt.
// The path's other steps are whole-program tests of their own, which the quor_playthrough_* tests
// requires (its fixtures): the edit mode's officer used in a new game (quor_new_game_registry) and the
// online match of two programs through the game-server stand-in (quor_online_pair).
// The runs take minutes: the quor_playthrough_* tests run them (QUOR_PLAYTHROUGH=1), the gl
// executable's shards skip them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/playthrough_path.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/shown_parts.h"
#include "support/text_golden.h"

namespace playthrough_program_gl_test {

#ifdef QUOR_PROGRAM

const std::string kTests = std::string(QUOR_SHELL_GOLDEN_DIR) + "/../..";
const std::string kGolden = std::string(QUOR_SHELL_GOLDEN_DIR) + "/playthrough";

using playthrough_path::SRun;

// The decoded parts listed for a key frame: those covering at least kMinPixels pixels.
constexpr int32_t kMinPixels = 400;

class Playthrough : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* on = std::getenv("QUOR_PLAYTHROUGH");
        if (on == nullptr || std::string(on) != "1") {
            GTEST_SKIP() << "the playthrough's runs belong to the quor_playthrough_* tests";
        }
        QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    }

    // The program run headless on the stepped clock with the content, the shared save folder and the
    // dump folder; its exit status, standard error in work/<name>.err.
    static int32_t nRun(const program_run::CProgramWork& work, const std::string& content, const SRun& run)
    {
        const program_run::SProgramRun program{
            .strContent = content,
            .strOptions = " " + playthrough_path::strRunOptions(run, run.strScript),
            .strGpu = run.pszGpu,
            .strLog = std::string(run.pszName) + ".out",
            .strErrorLog = std::string(run.pszName) + ".err"};
        const int status = work.nRun(program);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The whole path on one content set; its transcript.
    std::string strPlay(const std::string& set, const std::string& content)
    {
        m_pWork = std::make_unique<program_run::CProgramWork>("playthrough_" + set);
        const program_run::CProgramWork& work = *m_pWork;
        EXPECT_TRUE(work.bMade());
        const std::string w = work.Path().string();
        const std::vector<SRun> runs = playthrough_path::Runs(kTests, w);
        std::string transcript;
        for (const SRun& run : runs) {
            SCOPED_TRACE(run.pszName);
            const int32_t status = nRun(work, content, run);
            const std::string err = work.strErrors(std::string(run.pszName) + ".err");
            EXPECT_EQ(status, 0) << err;
            EXPECT_EQ(err, "");
            transcript += playthrough_path::strRunTranscript(run, status, w);
        }
        return transcript;
    }

    // The key frames against the set's goldens at half size; on the id-coded set their parts too.
    void ExpectFrames(const std::string& set, bool idCoded)
    {
        std::string parts;
        for (const playthrough_path::SFrame& key : playthrough_path::kaFrames) {
            const std::string name = key.pszName;
            SCOPED_TRACE(name);
            plat::SGx2Frame frame = {};
            ASSERT_TRUE(m_pWork->bReadShot(name, &frame))
                << name << " was not dumped";
            ASSERT_EQ(frame.uiWidth, 1280u);
            ASSERT_EQ(frame.uiHeight, 720u);
            playthrough_path::BlankUnrepeated(name, frame);
            EXPECT_TRUE(picture_golden::MatchesGolden(kGolden + "/" + set, name, picture_golden::HalfSize(frame)));
            if (idCoded && key.bParts) {
                const std::map<int32_t, int32_t> pixels = shown_parts::PartPixels(frame);
                parts += name + ":" + shown_parts::strParts(pixels, kMinPixels) + "\n";
                shown_parts::ExpectShownParts(kaShownParts, name, pixels, false);
            }
        }
        if (idCoded) {
            EXPECT_TRUE(text_golden::MatchesGolden(kGolden + "/id_coded_parts.txt", parts));
        }
    }

    // The work folder goes with the test, kept when it failed.
    void TearDown() override { m_pWork.reset(); }

    // The parts each key frame of the menus and the strategy screen must show, from what its screen
    // draws. Parts the id-coded set paints white (the start-up groups' buttons, plates and title bars,
    // the strategy screen's command strips and portraits' frames), pictures painted alike in both sets
    // (the information band's and boxes' frames, the tab bars), parts drawn tinted or half see-through
    // (the force map's territories, the title's blinking prompt) and parts shown only on a condition
    // the path does not meet (markers, badges, the city-switch signs) decode to no part number and are
    // not listed.
    static inline const shown_parts::SShownParts kaShownParts[] = {
        {"title", "the sky, the logo, the bottom line", {4715, 5179, 5187}},
        {"main_menu", "the clouds, the gate pieces they leave seen, the command bar",
         {4693, 4723, 4727, 4728, 4707, 4708, 4726}},
        {"scenario", "the frame's title plate, the gate pieces, the bottom strip",
         {995, 4704, 4705, 4706, 4708, 4709, 4710, 4726}},
        {"sovereign", "the frame's title plate, the middle map's background and city icons, the gate pieces",
         {995, 1130, 4865, 4694, 4695, 4704, 4705, 4706, 4708, 4709, 4710}},
        {"settings", "the frame's title plate, the shared backdrop", {995, 4725}},
        {"confirm", "the frame's title plate, the shared backdrop, the settings' plate", {995, 4725, 1391, 1393, 1394, 1395}},
        {"strategy_map",
         "the force bar, the city panel's tabs and background, the country map, the soldier plates, the cities' "
         "colour buttons, the seat's flag, the ruler's portrait frame",
         {4829, 4746, 4747, 4749, 4825, 4943, 4953, 4954, 4971, 4974}},
        {"army_menu", "the strategy screen under the menu (as strategy_map)",
         {4829, 4746, 4747, 4749, 4825, 4943, 4953, 4954, 4971, 4974}},
        {"sortie_target",
         "the dialog's title plate, the middle map's background and ring (any of its frames), the page tabs (the first "
         "pushed, the second not)",
         {995, 1130, 1181, 322, 340}},
        {"sortie_formation", "the dialog's title plate, the decide strip, the workplace icons, the key guide's plate",
         {995, 739, 1473, 5253, 5256, 5259}},
        {"city_view", "the force bar, the city panel's tabs and background", {4829, 4746, 4747, 4749, 4825}},
        {"research", "the dialog's title plate, the technologies' frames, the level pips", {995, 1489, 1491, 1500}},
        {"assignment", "the window's frame, its lists' frames, the officers' list, the facilities' plate",
         {1592, 1594, 1595, 1596, 1598, 4463, 4465, 4466, 4467, 4469, 4472, 4474, 4475, 4476, 4478, 1522, 4919}},
        {"construction", "the window's frame, its lists' frames, the houses' list, the building plate",
         {1592, 1594, 1595, 1596, 1598, 4463, 4466, 4467, 4469, 4472, 4474, 4475, 4476, 4478, 1520, 4920}},
        {"functions", "the menu's frame, its buttons", {1583, 1585, 1586, 1587, 1589, 303, 727, 729}},
        {"save_slots", "the dialog's title plate, the slot list's frame, the shared backdrop", {995, 1378, 1379, 1380, 4725}},
        {"load_slots", "the dialog's title plate, the slot pane's frame and plates, the shared backdrop",
         {995, 1391, 1393, 1394, 1395, 1397, 477, 479, 4725}},
        {"loaded_map", "the strategy screen (as strategy_map)",
         {4829, 4746, 4747, 4749, 4825, 4943, 4953, 4954, 4971, 4974}},
        {"campaign_cleared",
         "the band's title plate, the map's road, the stages' name plates and mission rows, the cleared stage's stamp",
         {5910, 5827, 5813, 5818, 5809}},
        {"campaign_stage_offered", "the stage map (as campaign_cleared), the stage officer's balloon",
         {5910, 5827, 5813, 5818, 5809, 5812}},
    };
    std::unique_ptr<program_run::CProgramWork> m_pWork;
};

TEST_F(Playthrough, PlayersContent)
{
    const std::string transcript = strPlay("player", QUOR_PLAYER_CONTENT_DIR);
    EXPECT_TRUE(text_golden::MatchesGolden(kGolden + "/transcript.txt", transcript));
    ExpectFrames("player", false);
}

TEST_F(Playthrough, IdCodedContent)
{
    const std::string transcript = strPlay("id_coded", QUOR_CONTENT_DIR);
    EXPECT_TRUE(text_golden::MatchesGolden(kGolden + "/transcript.txt", transcript));
    ExpectFrames("id_coded", true);
}

#endif

}  // namespace playthrough_program_gl_test
