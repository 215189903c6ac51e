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
//           month ended, and the battle the sortie brings watched (the war council, an order by the
//           pointer, his first unit's tactic, the army handed to the battle AI, the result); the loaded
//           month's chronicle lists the battle, its battle log the battle's orders (too long a run to
//           draw);
//   battle  the sample's first battle shown (tests/shell/scripts/playthrough_battle.txt, gl): the war
//           council, the field, the player's units sent against the enemy's headquarters by the
//           pointer;
//   tactic  the same battle with his first unit's tactic and his side's plan
//           (tests/battle/scripts/tactic_and_plan.txt), on the null backend: it waits some 72 seconds of
//           battle, too long a run to draw;
//   duel    the first duel on the duel screen, the player's cards played
//           (tests/battle/scripts/duel_first_card.txt, gl).
// A new game takes seed 2: with seed 1 the new game of this walk does not reach the strategy screen.
// Every run ends by itself with status 0 and nothing on standard error. The transcript (each run's
// status, the start's, the load's and the month's chronicles, the month's battle's order lines, the
// battles' order and end lines, the duel's log) is compared with tests/shell/golden/playthrough/transcript.txt on both sets. The key frames (one per screen a
// player meets) are compared at half size with the picture tests' tolerance against
// tests/shell/golden/playthrough/<set>/<frame>.png; on the id-coded set each key frame of the menus
// and the strategy screen has its decoded parts (those covering 400 pixels or more) written as a list
// (not the battle's frames), compared with
// tests/shell/golden/playthrough/id_coded_parts.txt.
// The path's other steps are whole-program tests of their own, which the quor_playthrough_* tests
// requires (its fixtures): the edit mode's officer used in a new game (quor_new_game_registry) and the
// online match of two programs through the game-server stand-in (quor_online_pair); the campaign's
// first stage is CampaignFirstSortieGl's.
// The runs take minutes: the quor_playthrough_* tests run them (QUOR_PLAYTHROUGH=1), the gl
// executable's shards skip them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "content_builder/id_coded_parts.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/text_golden.h"

namespace playthrough_program_gl_test {

#ifdef QUOR_PROGRAM

namespace fs = std::filesystem;

const std::string kTests = std::string(QUOR_SHELL_GOLDEN_DIR) + "/../..";
const std::string kGolden = std::string(QUOR_SHELL_GOLDEN_DIR) + "/playthrough";

// One program run of the path: its name, backend, options after the common ones.
struct SRun {
    const char* pszName;
    const char* pszGpu;
    std::string strOptions;
};

std::string strRead(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of text that match pattern, each with a line feed.
std::string strLines(const std::string& text, const std::regex& pattern)
{
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, pattern)) {
            out += line + "\n";
        }
    }
    return out;
}

// The decoded parts of an id-coded frame covering at least kMinPixels pixels, ascending.
constexpr int32_t kMinPixels = 400;
std::string strParts(const plat::SGx2Frame& frame)
{
    std::map<int32_t, int32_t> pixels;
    for (size_t at = 0; at + 3 < frame.Pixels.size(); at += 4) {
        const int32_t part = content_builder::nDecodeIdCodedPart(&frame.Pixels[at], nullptr);
        if (part >= 0) {
            ++pixels[part];
        }
    }
    std::string out;
    for (const auto& [part, count] : pixels) {
        if (count >= kMinPixels) {
            out += " " + std::to_string(part);
        }
    }
    return out;
}

// The newest slot line's date and time in the load dialog.
struct SBox {
    uint32_t x, y, w, h;
};
constexpr SBox kSavedAt = {392, 210, 180, 40};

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
    int32_t nRun(const fs::path& work, const std::string& content, const SRun& run)
    {
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 QUOR_GPU_DUMP='" + (work / "dump").string() +
                                    "' QUOR_GPU_DUMP_FRAMES=none '" + QUOR_PROGRAM +
                                    "' --headless --clock=stepped --gpu=" + run.pszGpu +
                                    " '--content=" + content + "' '--save=" + (work / "save").string() + "' " +
                                    run.strOptions + " > '" + (work / run.pszName).string() + ".out' 2> '" +
                                    (work / run.pszName).string() + ".err'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The whole path on one content set; its transcript.
    std::string strPlay(const std::string& set, const std::string& content)
    {
        const fs::path work = fs::temp_directory_path() / ("quor_playthrough_" + set + "_" + std::to_string(::getpid()));
        std::error_code ignored;
        fs::remove_all(work, ignored);
        fs::create_directories(work / "dump");
        fs::create_directories(work / "save");
        const std::string w = work.string();
        const std::vector<SRun> runs = {
            {"start", "gl",
             "--seed=2 '--input=" + kTests + "/shell/scripts/playthrough_start.txt' '--chronicle=" + w + "/start.txt'"},
            {"load", "gl", "'--input=" + kTests + "/shell/scripts/playthrough_load.txt' '--chronicle=" + w + "/load.txt'"},
            {"month", "null",
             "'--input=" + kTests + "/shell/scripts/playthrough_month.txt' '--chronicle=" + w + "/month.txt' '--battle-log=" +
                 w + "/month_battle.txt'"},
            {"battle", "gl",
             "--new=0 --seed=1 --battle=first --battle-shown --battle-ticks=200 '--battle-input=" + kTests +
                 "/shell/scripts/playthrough_battle.txt' '--battle-log=" + w + "/battle.txt'"},
            {"tactic", "null",
             "--new=0 --seed=1 --battle=first --battle-shown --battle-ticks=900 '--battle-input=" + kTests +
                 "/battle/scripts/tactic_and_plan.txt' '--battle-log=" + w + "/tactic.txt'"},
            {"duel", "gl",
             "--new=0 --seed=1 --duel=first --duel-mode=screen '--battle-input=" + kTests +
                 "/battle/scripts/duel_first_card.txt' '--duel-log=" + w + "/duel.txt'"},
        };
        std::string transcript;
        for (const SRun& run : runs) {
            SCOPED_TRACE(run.pszName);
            const int32_t status = nRun(work, content, run);
            const std::string err = strRead(work / (std::string(run.pszName) + ".err"));
            EXPECT_EQ(status, 0) << err;
            EXPECT_EQ(err, "");
            transcript += "== run " + std::string(run.pszName) + ": status " + std::to_string(status) + "\n";
            if (std::string(run.pszName) == "start" || std::string(run.pszName) == "load" ||
                std::string(run.pszName) == "month") {
                transcript += strRead(work / (std::string(run.pszName) + ".txt"));
                if (std::string(run.pszName) == "month") {
                    transcript += strLines(strRead(work / "month_battle.txt"), std::regex("^order "));
                }
            } else if (std::string(run.pszName) == "battle" || std::string(run.pszName) == "tactic") {
                transcript += strLines(strRead(work / (std::string(run.pszName) + ".txt")), std::regex("^(order |end )"));
            } else if (std::string(run.pszName) == "duel") {
                transcript += strRead(work / "duel.txt");
            }
        }
        m_Work = work;
        return transcript;
    }

    // The key frames against the set's goldens at half size; on the id-coded set their parts too.
    void ExpectFrames(const std::string& set, bool idCoded)
    {
        std::string parts;
        for (const auto& [name, listsParts] : kaFrames) {
            SCOPED_TRACE(name);
            plat::SGx2Frame frame = {};
            ASSERT_TRUE(picture_golden::bReadPng((m_Work / "dump" / (std::string(name) + ".png")).string(), &frame))
                << name << " was not dumped";
            ASSERT_EQ(frame.uiWidth, 1280u);
            ASSERT_EQ(frame.uiHeight, 720u);
            // The load dialog's slot line shows the save's date and time, the host clock's.
            if (std::string(name) == "load_slots") {
                picture_golden::Blank(frame, kSavedAt.x, kSavedAt.y, kSavedAt.w, kSavedAt.h);
            }
            EXPECT_TRUE(picture_golden::MatchesGolden(kGolden + "/" + set, name, picture_golden::HalfSize(frame)));
            if (idCoded && listsParts) {
                parts += std::string(name) + ":" + strParts(frame) + "\n";
            }
        }
        if (idCoded) {
            EXPECT_TRUE(text_golden::MatchesGolden(kGolden + "/id_coded_parts.txt", parts));
        }
    }

    void TearDown() override
    {
        if (!m_Work.empty() && !HasFailure()) {
            std::error_code ignored;
            fs::remove_all(m_Work, ignored);
        }
    }

    // The key frames, in the order the path meets them, and whether the id-coded set's frame is listed
    // by its parts: the menus and the strategy screen are drawn from UI parts, the battle's frames
    // mostly from the field's pictures, which are not.
    struct SFrame {
        const char* pszName;
        bool bParts;
    };
    static constexpr SFrame kaFrames[] = {
        {"title", true},        {"main_menu", true},    {"scenario", true},     {"sovereign", true},
        {"settings", true},     {"confirm", true},      {"strategy_map", true}, {"army_menu", true},
        {"sortie_target", true}, {"sortie_formation", true}, {"city_view", true}, {"research", true}, {"research_begun", true}, {"assignment", true},
        {"construction", true}, {"functions", true},    {"save_slots", true},   {"load_slots", true},
        {"loaded_map", true},   {"council", false},
        {"battle_field", false}, {"battle_attack", false}, {"duel_screen", false},
    };
    fs::path m_Work;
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
