// A player's won battle that takes officers captive, as the program shows it on the player's content:
// the sortie of tests/battle/scripts/sortie_to_result.txt up to its result screen (the battle decided
// on the field: the enemy's army routed and the city taken), then
// tests/battle/scripts/result_captives.txt. The sample's tuning gives a finished unit's officer no
// base chance of being taken (tuning 211 is 0), so that he always gets away unless his city leaves him
// nowhere to go; the run plays over a copy of the player's content whose tuning 211 is 120, with which
// the routed defenders' commanders 丘利丸 and 丘直蔵 are taken captive. The result screen then shows
// the commanders' portraits over their columns and L with "捕虜" (against
// tests/battle/scene/golden/sortie_captives_result_player.png); L opens the captives' list, both of
// them with their force (sortie_captives_list_player.png), and B brings the result screen back as it
// was. The chronicle says who was taken and that each left his force as a captive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "content_builder/sample_content.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"

namespace sortie_captives_program_gl_test {

namespace fs = std::filesystem;

// The tuning of the base capture chance and the value the run's content gives it.
constexpr size_t kParamCapture = 211;
constexpr int32_t kCaptureChance = 120;

// The sortie's lines up to its result screen, then the captives' own.
bool bWriteScript(const fs::path& sortie, const fs::path& captives, const fs::path& out)
{
    std::ifstream first(sortie);
    std::ifstream second(captives);
    std::ofstream script(out);
    if (!first || !second || !script) {
        return false;
    }
    bool reached = false;
    for (std::string line; !reached && std::getline(first, line);) {
        script << line << '\n';
        reached = line == "await result";
    }
    script << second.rdbuf();
    return reached && static_cast<bool>(script);
}

// The content's offline tuning rewritten with the capture chance raised: the linked file removed and
// a new one written in its place.
bool bRaiseCaptureChance(const fs::path& content)
{
    std::vector<int32_t> params = content_builder::GetSampleAdjustParams();
    if (params.size() <= kParamCapture) {
        return false;
    }
    params[kParamCapture] = kCaptureChance;
    const content_builder::Bytes file = content_builder::BuildAdjustParamOfflineFile(params);
    const fs::path path = content / "Ux" / "AdjustParam" / "AdjustParamOfflineUx.dat";
    std::error_code ignored;
    fs::remove(path, ignored);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

TEST(SortieCaptivesProgramGl, TheResultOfAWonBattleListsItsCaptivesAndComesBack)
{
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    // In the build tree, on the content's file system, so that its files can be linked.
    const program_run::CProgramWork work("sortie_captives", QUOR_TEST_WORK_DIR);
    ASSERT_TRUE(work.bMade());
    program_run::LinkContent(QUOR_PLAYER_CONTENT_DIR, work / "content");
    ASSERT_TRUE(bRaiseCaptureChance(work / "content"));
    const fs::path scripts = fs::path(QUOR_BATTLE_GOLDEN_DIR) / ".." / ".." / "scripts";
    ASSERT_TRUE(bWriteScript(scripts / "sortie_to_result.txt", scripts / "result_captives.txt", work / "captives.txt"));
    const program_run::SProgramRun run{
        .strContent = work.strFile("content"),
        .strOptions = " --seed=2" + program_run::strOption("--chronicle", work.strFile("chronicle.txt")) +
                      program_run::strOption("--input", work.strFile("captives.txt")),
        .strGpu = "gl"};
    ASSERT_EQ(work.nRun(run), 0) << work.strLogText();

    const std::string chronicle = work.strLogText("chronicle.txt");
    for (const char* taken : {"\"丘利丸 was taken captive.\"", "\"丘直蔵 was taken captive.\"",
                              "丘利丸 leaves force 2 谷利次 (now captive)", "丘直蔵 leaves force 2 谷利次 (now captive)"}) {
        EXPECT_NE(chronicle.find(taken), std::string::npos) << taken;
    }
    EXPECT_NE(chronicle.find("battle at city 35 石浦 (shown)"), std::string::npos);
    EXPECT_NE(chronicle.find("the attackers win"), std::string::npos);

    const plat::SGx2Frame result = work.Shot("result");
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "sortie_captives_result_player", result));
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "sortie_captives_list_player", work.Shot("captives")));
    // Back from the list, the result screen as it opened.
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_BATTLE_GOLDEN_DIR, "sortie_captives_result_player", work.Shot("result_again")));
#else
    GTEST_SKIP() << "the program is not built with the tests";
#endif
}

}  // namespace sortie_captives_program_gl_test
