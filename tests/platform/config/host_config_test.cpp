// The host configuration's parser: every option and its default, the folder variables beside their
// options, and the one-line failure for each kind of bad input.
#include "platform/config/host_config.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using plat::SHostConfig;

// An environment of its own for each case.
struct SEnv {
    // Lookup hands out pointers into these strings, so an entry must not be changed or erased
    // while a parse is using what it was given.
    std::map<std::string, std::string> values;
    // Stands in for the process environment, so a variable set on the machine running the tests
    // can't change a result. It has the shape of a plain function with a context pointer, which is
    // why it is static and gets its SEnv through context.
    static const char* Lookup(void* context, const char* name)
    {
        // The cast is unchecked: context must be the address of an SEnv, as bParse passes it.
        // Looking up with find rather than operator[] keeps a query from adding an empty entry.
        const auto& values = static_cast<SEnv*>(context)->values;
        const auto it = values.find(name);
        // A name that is absent gives nullptr, while a name set to "" gives a pointer to an empty
        // string. The two stay distinct here, so it is the parser that has to treat an empty
        // variable as unset.
        return it != values.end() ? it->second.c_str() : nullptr;
    }
};

// GoogleTest builds a new fixture object for each test, so the folders and the file below are made
// afresh and nothing a test adds to m_Dir is carried into the next one.
class HostConfig : public ::testing::Test {
protected:
    // Prepares three real folders and one real file, because the parser looks at the disk: it
    // tells an existing folder from a file and from a path where nothing stands.
    void SetUp() override
    {
        // Host only names a path inside the temporary folder. Creating it is a separate step, and
        // the tests rely on that when they ask for names such as "missing" and leave them
        // uncreated.
        m_strContent = m_Dir.Host("content");
        m_strSave = m_Dir.Host("save");
        m_strBoss = m_Dir.Host("boss");
        m_strFile = m_Dir.Host("file");
        std::filesystem::create_directory(m_strContent);
        std::filesystem::create_directory(m_strSave);
        std::filesystem::create_directory(m_strBoss);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file, so it is on disk before the test body starts. The tests use it both as a
        // readable script and as a file standing where a folder is wanted.
        std::ofstream(m_strFile) << "x";
    }

    // Parses the arguments (the program name is added) with env.
    bool bParse(const std::vector<std::string>& args, SEnv env, SHostConfig* out, std::string* error)
    {
        // Slot 0 holds the program name, as in main, so the options begin at index 1. Without it
        // the first option of a case would be taken for the program name.
        std::vector<const char*> argv = {"quor"};
        for (const std::string& arg : args) {
            // The pointers refer to the caller's strings, which outlive the call because args is a
            // reference. Copying the strings into a local inside this loop would leave them
            // dangling.
            argv.push_back(arg.c_str());
        }
        // env is this call's own copy, so its address is good for Lookup just until bParse
        // returns. A test may change its SEnv afterwards and parse again without affecting the
        // earlier result.
        return plat::bParseHostConfig(static_cast<int>(argv.size()), argv.data(), &SEnv::Lookup, &env, out, error);
    }

    // Held as a member so that the folder lives as long as the fixture, and with it the paths the
    // tests compare and reopen.
    testsupport::CTempDir m_Dir{"quor_config"};
    std::string m_strContent;
    std::string m_strSave;
    std::string m_strBoss;
    std::string m_strFile;
};

TEST_F(HostConfig, NothingGivenLeavesEveryDefault)
{
    SHostConfig config;
    // Starting from a non-empty text shows that a successful parse clears the error; an empty
    // string would pass even if the parser never touched it.
    std::string error = "stale";
    ASSERT_TRUE(bParse({}, SEnv{}, &config, &error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(config.bHeadless);
    EXPECT_TRUE(config.strContentRoot.empty());
    EXPECT_TRUE(config.strSaveRoot.empty());
    EXPECT_EQ(config.nAccountSlot, 1);
    EXPECT_EQ(config.eClock, plat::HOST_CLOCK_REAL);
    EXPECT_EQ(config.eGpu, plat::HOST_GPU_NULL);
    // Zero stands for no frame limit given. It can't be confused with a request, since
    // --exit-after-frames=0 is refused as bad input.
    EXPECT_EQ(config.uiExitAfterFrames, 0u);
    EXPECT_TRUE(config.strBossDir.empty());
    EXPECT_FALSE(config.bErrEulaAnswer);
    // Scenario 0 and force 0 are valid choices, so "not given" has to be -1 for both. The load
    // slot follows the same rule, its slots being 0 to 14.
    EXPECT_EQ(config.RunScript.nNewScenario, -1);
    EXPECT_EQ(config.RunScript.nNewForce, -1);
    // A seed may be any 32-bit value, 0 and 4294967295 included, which leaves no number free to
    // mean "none". Hence the separate flag: uiSeed is meaningful when bHasSeed is true.
    EXPECT_FALSE(config.RunScript.bHasSeed);
    EXPECT_EQ(config.RunScript.nLoadSlot, -1);
    EXPECT_FALSE(config.RunScript.bQuit);
}

TEST_F(HostConfig, EveryOptionIsTaken)
{
    SHostConfig config;
    std::string error;
    // All these options are given in one call to show that they don't disturb each other. In
    // particular --headless does not stop an explicit --gpu=gl from being taken.
    ASSERT_TRUE(bParse({"--headless", "--content=" + m_strContent, "--save=" + m_strSave, "--account=12",
                        "--clock=stepped", "--exit-after-frames=300", "--boss-dir=" + m_strBoss,
                        "--erreula-answer=left@0", "--gpu=gl"},
                       SEnv{}, &config, &error))
        << error;
    EXPECT_TRUE(config.bHeadless);
    EXPECT_EQ(config.eGpu, plat::HOST_GPU_GL);
    EXPECT_EQ(config.strContentRoot, m_strContent);
    EXPECT_EQ(config.strSaveRoot, m_strSave);
    EXPECT_EQ(config.nAccountSlot, 12);
    EXPECT_EQ(config.eClock, plat::HOST_CLOCK_STEPPED);
    EXPECT_EQ(config.uiExitAfterFrames, 300u);
    EXPECT_EQ(config.strBossDir, m_strBoss);
    EXPECT_TRUE(config.bErrEulaAnswer);
    EXPECT_EQ(config.eErrEulaButton, plat::ERREULA_BUTTON_LEFT);
    // The number after "@" may be zero. A zero count is therefore a real request here and must not
    // be replaced by the default that applies when "@" is left out.
    EXPECT_EQ(config.uiErrEulaFrames, 0u);
}

// A headless run steps its clock unless it asks for the real one; a run in the window steps only
// when asked.
TEST_F(HostConfig, TheClockStepsInAHeadlessRunUnlessTheRealOneIsAsked)
{
    struct SCase {
        std::vector<std::string> args;
        bool bStepped;
    };
    // The third and last rows are the pair that matters: --headless alone steps, yet adding
    // --clock=real turns stepping off. The parser must therefore remember that a clock was named,
    // and not merely which one is in force.
    const SCase cases[] = {
        {{}, false},
        {{"--clock=stepped"}, true},
        {{"--headless"}, true},
        {{"--headless", "--clock=stepped"}, true},
        {{"--headless", "--clock=real"}, false},
    };
    for (const SCase& c : cases) {
        SHostConfig config;
        std::string error;
        ASSERT_TRUE(bParse(c.args, SEnv{}, &config, &error)) << error;
        // The question goes to bHostSteppedClock and not to eClock, because the answer depends on
        // the headless flag as well as on the clock option.
        EXPECT_EQ(plat::bHostSteppedClock(config), c.bStepped) << ::testing::PrintToString(c.args);
    }
}

TEST_F(HostConfig, ValuesAreReadToTheirLimits)
{
    // A row gives one option and the values expected in all four fields, so it also catches an
    // option that writes into a field belonging to another.
    struct SCase {
        std::string strArg;
        int32_t nAccount;
        uint32_t uiExitFrames;
        plat::EErrEulaButton eButton;
        uint32_t uiAnswerFrames;
    };
    // The frame limit ends at 2147483647, the largest signed 32-bit value, although the field is
    // unsigned; 2147483648 is among the refused inputs further down. The two "right" rows differ
    // in the count alone: with no "@" the default is used, with "@45" it is 45.
    const SCase cases[] = {
        {"--account=1", 1, 0, plat::ERREULA_BUTTON_RIGHT, plat::kHostErrEulaDefaultFrames},
        {"--exit-after-frames=1", 1, 1, plat::ERREULA_BUTTON_RIGHT, plat::kHostErrEulaDefaultFrames},
        {"--exit-after-frames=2147483647", 1, 2147483647u, plat::ERREULA_BUTTON_RIGHT,
         plat::kHostErrEulaDefaultFrames},
        {"--erreula-answer=right", 1, 0, plat::ERREULA_BUTTON_RIGHT, plat::kHostErrEulaDefaultFrames},
        {"--erreula-answer=right@45", 1, 0, plat::ERREULA_BUTTON_RIGHT, 45},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.strArg);
        SHostConfig config;
        std::string error;
        ASSERT_TRUE(bParse({c.strArg}, SEnv{}, &config, &error)) << error;
        EXPECT_EQ(config.nAccountSlot, c.nAccount);
        EXPECT_EQ(config.uiExitAfterFrames, c.uiExitFrames);
        EXPECT_EQ(config.eErrEulaButton, c.eButton);
        EXPECT_EQ(config.uiErrEulaFrames, c.uiAnswerFrames);
    }
}

// The run script's options, each with its value after "=" or as the next argument.
TEST_F(HostConfig, RunScriptOptionsTakeTheirValuesInBothForms)
{
    // In the expected values -1 means that no scenario, force or load slot was chosen, and uiSeed
    // is 0 when no seed was given.
    struct SCase {
        std::vector<std::string> args;
        int32_t nNew;
        int32_t nForce;
        bool bSeed;
        uint32_t uiSeed;
        int32_t nLoad;
        bool bQuit;
    };
    // The months rows show how the implied game is settled. "--months=2" alone gives scenario 0;
    // with "--new=4" it stays 4; with "--load=3" or "--quit" it stays -1, because that option
    // already says how the run starts. A seed or force given with --months is accepted although
    // --new isn't written, since the new game is implied.
    const SCase cases[] = {
        {{"--new=3"}, 3, -1, false, 0, -1, false},
        {{"--new", "0", "--seed", "1"}, 0, -1, true, 1, -1, false},
        {{"--new", "254", "--force=7", "--seed=4294967295"}, 254, 7, true, 4294967295u, -1, false},
        {{"--seed=0", "--force", "0", "--new=2"}, 2, 0, true, 0, -1, false},
        {{"--load", "14"}, -1, -1, false, 0, 14, false},
        {{"--load=0", "--headless"}, -1, -1, false, 0, 0, false},
        {{"--quit"}, -1, -1, false, 0, -1, true},
        // A run that plays (months, a battle, a duel) without naming its game plays a new game of the
        // first scenario; one that names its game keeps it.
        {{"--months=2"}, 0, -1, false, 0, -1, false},
        {{"--months=2", "--seed=7", "--force=3"}, 0, 3, true, 7, -1, false},
        {{"--battle=first"}, 0, -1, false, 0, -1, false},
        {{"--duel=first", "--duel-mode=screen"}, 0, -1, false, 0, -1, false},
        {{"--months=2", "--new=4"}, 4, -1, false, 0, -1, false},
        {{"--months=2", "--load=3"}, -1, -1, false, 0, 3, false},
        {{"--months=2", "--quit"}, -1, -1, false, 0, -1, true},
        // A script's player starts his new game from the menus, with the seed given.
        {{"--input=walk.txt", "--seed=5"}, -1, -1, true, 5, -1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // A new config per row keeps values left by an earlier row from hiding a field the parser
        // failed to set.
        SHostConfig config;
        std::string error;
        ASSERT_TRUE(bParse(c.args, SEnv{}, &config, &error)) << error;
        EXPECT_EQ(config.RunScript.nNewScenario, c.nNew);
        EXPECT_EQ(config.RunScript.nNewForce, c.nForce);
        EXPECT_EQ(config.RunScript.bHasSeed, c.bSeed);
        EXPECT_EQ(config.RunScript.uiSeed, c.uiSeed);
        EXPECT_EQ(config.RunScript.nLoadSlot, c.nLoad);
        EXPECT_EQ(config.RunScript.bQuit, c.bQuit);
    }
    // The next-argument form serves the other options too.
    SHostConfig config;
    std::string error;
    ASSERT_TRUE(bParse({"--account", "5", "--save", m_strSave}, SEnv{}, &config, &error)) << error;
    EXPECT_EQ(config.nAccountSlot, 5);
    EXPECT_EQ(config.strSaveRoot, m_strSave);
    // --input names the player's script (read by the program) and goes with --months.
    SHostConfig input;
    // The test never creates walk.txt and still expects success, so the parser records the name
    // without looking for the file. That differs from --online-script and --battle-orders, where a
    // file that isn't there is refused.
    ASSERT_TRUE(bParse({"--input", "walk.txt", "--months=2"}, SEnv{}, &input, &error)) << error;
    EXPECT_EQ(input.strInputScript, "walk.txt");
    EXPECT_EQ(input.HeadlessRun.nMonths, 2);
    // By itself --months=2 would imply scenario 0. The input script counts as naming the start of
    // the run, so no new game is implied and the field stays at -1.
    EXPECT_EQ(input.RunScript.nNewScenario, -1);
}

TEST_F(HostConfig, TheFolderVariablesApplyUnlessAnOptionNamesTheFolder)
{
    // A folder different from both variables' folders, so that a match further down can only come
    // from the option.
    const std::string other = m_Dir.Host("other");
    std::filesystem::create_directory(other);
    SEnv env;
    env.values = {{"QUOR_CONTENT_DIR", m_strContent}, {"QUOR_SAVE_DIR", m_strSave}};
    SHostConfig config;
    std::string error;
    ASSERT_TRUE(bParse({}, env, &config, &error)) << error;
    EXPECT_EQ(config.strContentRoot, m_strContent);
    EXPECT_EQ(config.strSaveRoot, m_strSave);

    // The option wins, and the variable it overrides is not even checked.
    env.values["QUOR_SAVE_DIR"] = m_Dir.Host("missing");
    // The config still holds the two roots read from the variables, so these checks also show that
    // a later parse replaces what an earlier one stored.
    ASSERT_TRUE(bParse({"--content=" + other, "--save=" + other}, env, &config, &error)) << error;
    EXPECT_EQ(config.strContentRoot, other);
    EXPECT_EQ(config.strSaveRoot, other);

    // An empty variable counts as unset, as the file layer reads it.
    env.values = {{"QUOR_CONTENT_DIR", ""}, {"QUOR_SAVE_DIR", ""}};
    // The config arrives here with both roots set to the "other" folder. Finding them empty
    // afterwards shows that a parse begins from the defaults and does not merely overwrite the
    // fields it has values for.
    ASSERT_TRUE(bParse({}, env, &config, &error)) << error;
    EXPECT_TRUE(config.strContentRoot.empty());
    EXPECT_TRUE(config.strSaveRoot.empty());
}

// The window: asked for by the option or the environment; headless (option) beats the environment;
// it renders with the gl backend.
TEST_F(HostConfig, TheWindowComesFromTheOptionOrTheEnvironmentUnlessHeadless)
{
    struct SCase {
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        bool bWindow;
    };
    // An empty QUOR_DISPLAY behaves like an absent one. The last two rows set option and variable
    // against each other in both directions, and the option wins each time; giving both options
    // together is an error, covered with the bad input.
    const SCase cases[] = {
        {{}, {}, false},
        {{"--window"}, {}, true},
        {{}, {{"QUOR_DISPLAY", "window"}}, true},
        {{}, {{"QUOR_DISPLAY", "headless"}}, false},
        {{}, {{"QUOR_DISPLAY", ""}}, false},
        {{"--headless"}, {{"QUOR_DISPLAY", "window"}}, false},
        {{"--window"}, {{"QUOR_DISPLAY", "headless"}}, true},
    };
    for (const SCase& c : cases) {
        SEnv env;
        env.values = c.env;
        SHostConfig config;
        std::string error;
        ASSERT_TRUE(bParse(c.args, env, &config, &error)) << error;
        EXPECT_EQ(config.bWindow, c.bWindow) << c.args.size() << " options, " << c.env.size() << " variables";
        // Compares two truth values, so it checks both directions: a window brings the gl
        // renderer, and a run without one keeps the null renderer when no --gpu or QUOR_GPU is
        // given.
        EXPECT_EQ(config.eGpu == plat::HOST_GPU_GL, c.bWindow);
    }
}

// The renderer: the option, else the environment's QUOR_GPU (empty counts as unset), else none; a
// variable naming no renderer is refused.
TEST_F(HostConfig, TheRendererComesFromTheOptionOrTheEnvironment)
{
    struct SCase {
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        bool bParsed;
        plat::EHostGpu eGpu;
    };
    // "vulkan" is refused when the variable is what decides, but accepted in silence when --gpu=gl
    // is given: an overridden variable is not examined. In the refused row the renderer is a
    // filler and is not compared.
    const SCase cases[] = {
        {{}, {{"QUOR_GPU", "gl"}}, true, plat::HOST_GPU_GL},
        {{}, {{"QUOR_GPU", "null"}}, true, plat::HOST_GPU_NULL},
        {{}, {{"QUOR_GPU", ""}}, true, plat::HOST_GPU_NULL},
        {{"--gpu=null"}, {{"QUOR_GPU", "gl"}}, true, plat::HOST_GPU_NULL},
        {{"--gpu=gl"}, {{"QUOR_GPU", "vulkan"}}, true, plat::HOST_GPU_GL},
        {{}, {{"QUOR_GPU", "vulkan"}}, false, plat::HOST_GPU_NULL},
    };
    for (const SCase& c : cases) {
        SEnv env;
        env.values = c.env;
        SHostConfig config;
        std::string error;
        // The message reads the first variable of the row, so a row added here needs at least one
        // entry in env.
        EXPECT_EQ(bParse(c.args, env, &config, &error), c.bParsed) << c.env.begin()->second << ": " << error;
        if (c.bParsed) {
            EXPECT_EQ(config.eGpu, c.eGpu) << c.args.size() << " options, QUOR_GPU=" << c.env.begin()->second;
        }
    }
}

// The sound's output: the null sink unless asked for, the audio device by default with the window.
TEST_F(HostConfig, TheAudioDeviceComesFromTheOptionOrTheWindow)
{
    struct SCase {
        std::vector<std::string> args;
        bool bParsed;
        plat::EHostAudio eAudio;
    };
    // The window changes the default and nothing more: --audio=null still silences a windowed run,
    // and --audio=sdl still works in a headless one. The last row holds two valid values and fails
    // because the option is repeated.
    const SCase cases[] = {
        {{}, true, plat::HOST_AUDIO_NULL},
        {{"--audio=sdl"}, true, plat::HOST_AUDIO_SDL},
        {{"--audio", "null"}, true, plat::HOST_AUDIO_NULL},
        {{"--window"}, true, plat::HOST_AUDIO_SDL},
        {{"--window", "--audio=null"}, true, plat::HOST_AUDIO_NULL},
        {{"--headless", "--audio=sdl"}, true, plat::HOST_AUDIO_SDL},
        {{"--audio=alsa"}, false, plat::HOST_AUDIO_NULL},
        {{"--audio=sdl", "--audio=null"}, false, plat::HOST_AUDIO_NULL},
    };
    for (const SCase& c : cases) {
        SEnv env;
        SHostConfig config;
        std::string error;
        const bool bParsed = bParse(c.args, env, &config, &error);
        EXPECT_EQ(bParsed, c.bParsed) << c.args[0] << ": " << error;
        if (bParsed) {
            EXPECT_EQ(config.eAudio, c.eAudio) << c.args.size() << " options";
        } else {
            // A refused row must name the option at fault, which covers both the unknown value and
            // the repeated option without fixing the wording of either message.
            EXPECT_NE(error.find("--audio"), std::string::npos) << error;
        }
    }
}

TEST_F(HostConfig, BadInputFailsWithOneLineNamingTheValue)
{
    // This path is never created, so it serves wherever a folder has to exist: the content and
    // boss folders, by option or by variable.
    const std::string missing = m_Dir.Host("missing");
    struct SCase {
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        std::string strNamed;  // the error line contains it
    };
    // Numbers are plain digits, so "+3" is refused although a library conversion would accept it.
    // The twenty nines don't fit in 64 bits and must be refused rather than wrapped or clamped.
    // The error repeats the argument in the form it was given: "--account=13" with the equals
    // sign, but "--new 255" with a space when the value came as the next argument. A repeated
    // option is refused even when both values are good.
    const SCase cases[] = {
        {{"--verbose"}, {}, "--verbose"},
        {{"content"}, {}, "content"},
        {{"--headless=1"}, {}, "--headless=1"},
        {{"--account"}, {}, "--account"},
        {{"--account="}, {}, "--account="},
        {{"--account=0"}, {}, "--account=0"},
        {{"--account=13"}, {}, "--account=13"},
        {{"--account=+3"}, {}, "--account=+3"},
        {{"--account=99999999999999999999"}, {}, "--account=99999999999999999999"},
        {{"--clock=fast"}, {}, "--clock=fast"},
        {{"--gpu=vulkan"}, {}, "--gpu=vulkan"},
        {{"--gpu=null", "--gpu=gl"}, {}, "--gpu"},
        {{"--exit-after-frames=0"}, {}, "--exit-after-frames=0"},
        {{"--exit-after-frames=2147483648"}, {}, "--exit-after-frames=2147483648"},
        {{"--exit-after-frames=-5"}, {}, "--exit-after-frames=-5"},
        {{"--erreula-answer=middle"}, {}, "--erreula-answer=middle"},
        {{"--erreula-answer=right@"}, {}, "--erreula-answer=right@"},
        {{"--erreula-answer=left@x"}, {}, "--erreula-answer=left@x"},
        {{"--erreula-answer=@5"}, {}, "--erreula-answer=@5"},
        {{"--account=2", "--account=3"}, {}, "--account=3"},
        {{"--content=" + missing}, {}, "--content=" + missing},
        {{"--save=" + m_strFile}, {}, "--save=" + m_strFile},
        {{"--boss-dir=" + missing}, {}, "--boss-dir=" + missing},
        {{"--content=" + std::string(1100, 'a')}, {}, "too long"},
        {{}, {{"QUOR_CONTENT_DIR", missing}}, "QUOR_CONTENT_DIR=" + missing},
        {{}, {{"QUOR_SAVE_DIR", m_strFile}}, "QUOR_SAVE_DIR=" + m_strFile},
        // A control byte cannot break the line.
        {{"--clock=a\nb"}, {}, "--clock=a?b"},
        {{"--account", "x\ty"}, {}, "--account x?y"},
        {{"--new"}, {}, "--new"},
        {{"--new", "255"}, {}, "--new 255"},
        {{"--new=-1"}, {}, "--new=-1"},
        {{"--new=1", "--force=-1"}, {}, "--force=-1"},
        {{"--new=1", "--seed=4294967296"}, {}, "--seed=4294967296"},
        {{"--load=2147483648"}, {}, "--load=2147483648"},
        {{"--quit=1"}, {}, "--quit=1"},
        {{"--force=2"}, {}, "--force goes only with --new"},
        {{"--seed", "9"}, {}, "--seed goes only with --new or --input"},
        {{"--load=1", "--seed=9"}, {}, "--seed goes only with --new or --input"},
        {{"--new=1", "--load=1"}, {}, "exclude each other"},
        {{"--load=1", "--quit"}, {}, "exclude each other"},
        {{"--new=1", "--input=walk.txt"}, {}, "--new, --load, --quit, --online and --input exclude each other"},
        {{"--input"}, {}, "--input"},
        {{"--new", "1", "--new", "2"}, {}, "--new"},
        {{"--load=15"}, {}, "--load=15"},
        {{"--window", "--headless"}, {}, "--window and --headless exclude each other"},
        {{"--window=1"}, {}, "--window=1"},
        {{}, {{"QUOR_DISPLAY", "tv"}}, "QUOR_DISPLAY=tv"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.strNamed);
        SHostConfig config;
        std::string error;
        SEnv env;
        env.values = c.env;
        EXPECT_FALSE(bParse(c.args, env, &config, &error));
        // A search for a part of the text, not a comparison of the whole, so the wording around
        // the named value may change without touching the table.
        EXPECT_NE(error.find(c.strNamed), std::string::npos) << error;
        // The message is meant to be a single line, so it must hold no newline at all, not even at
        // the end. The case with "a\nb" depends on this check, because the byte came from the
        // input.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST_F(HostConfig, TheBaseEditionsSaveAreaAndTheTimeOffsetAreTakenWithinTheirLimits)
{
    SHostConfig config;
    std::string error;
    ASSERT_TRUE(bParse({}, SEnv{}, &config, &error)) << error;
    EXPECT_TRUE(config.strBaseSaveRoot.empty());
    EXPECT_EQ(config.ullBaseTitleId, 0u);
    EXPECT_EQ(config.nUtcOffsetMinutes, 0);

    // The title is written as sixteen hexadecimal digits, and the offset as a sign, two digits of
    // hours and two of minutes: "+09:30" becomes 9 * 60 + 30 = 570 minutes east of UTC.
    ASSERT_TRUE(bParse({"--base-save=" + m_strSave, "--base-title=0005000010ABCDEF", "--utc-offset=+09:30"}, SEnv{},
                       &config, &error))
        << error;
    EXPECT_EQ(config.strBaseSaveRoot, m_strSave);
    EXPECT_EQ(config.ullBaseTitleId, 0x0005000010ABCDEFull);
    EXPECT_EQ(config.nUtcOffsetMinutes, 9 * 60 + 30);
    // The limits of the offset, and the title in either case of letters.
    const std::pair<std::string, int32_t> kOffsets[] = {{"-12:00", -720}, {"+14:00", 840}, {"-00:45", -45}};
    // "-00:45" must give -45: the hours are zero and can't carry a sign, so the sign has to be
    // applied to the whole sum. The offsets come as separate arguments, which also shows that a
    // value beginning with "-" is taken as a value and not as another option.
    for (const auto& [text, minutes] : kOffsets) {
        ASSERT_TRUE(bParse({"--utc-offset", text, "--base-title", "00050000abcdef01"}, SEnv{}, &config, &error)) << error;
        EXPECT_EQ(config.nUtcOffsetMinutes, minutes) << text;
        EXPECT_EQ(config.ullBaseTitleId, 0x00050000ABCDEF01ull);
    }

    // The offset has uneven limits, -12:00 and +14:00, so "+14:01" is one minute too far. Of the
    // titles, one has seventeen digits, one ends in a letter that is not hexadecimal, and the
    // zeros are refused because 0 is the value that stands for no title. Unlike --save,
    // --base-save must name a folder that already exists.
    const std::string bad[] = {"--utc-offset=09:00",  "--utc-offset=+9:00",   "--utc-offset=+14:01",
                               "--utc-offset=-12:30", "--utc-offset=+01:60",  "--utc-offset=+01-00",
                               "--base-title=0",      "--base-title=0000000000000000",
                               "--base-title=00050000101234567",      "--base-title=000500001012345G",
                               "--base-save=" + m_strFile,            "--base-save=" + m_Dir.Host("missing")};
    for (const std::string& arg : bad) {
        EXPECT_FALSE(bParse({arg}, SEnv{}, &config, &error)) << arg;
        EXPECT_NE(error.find(arg), std::string::npos) << error;
    }
}

// The computer-only run: the month bound, the save on the way and the chronicle's file.
TEST_F(HostConfig, TheComputerOnlyRunTakesItsBoundSaveAndChronicle)
{
    SHostConfig config;
    std::string error;
    ASSERT_TRUE(bParse({}, SEnv{}, &config, &error)) << error;
    EXPECT_EQ(config.HeadlessRun.nMonths, 0);
    EXPECT_EQ(config.HeadlessRun.nSaveAtMonth, 0);
    EXPECT_EQ(config.HeadlessRun.nSaveSlot, -1);
    EXPECT_TRUE(config.HeadlessRun.strChronicle.empty());

    // The file itself is not created. A path is accepted for writing when its folder exists, and
    // the bad cases below cover a missing folder, a folder in place of the file, and a file in
    // place of the folder.
    const std::string chronicle = m_Dir.Host("chronicle.txt");
    struct SCase {
        std::vector<std::string> args;
        int32_t nMonths;
        int32_t nSaveAt;
        int32_t nSlot;
        std::string strChronicle;
    };
    // The month bound runs from 1 to 32768, and the save may fall on the last month: 32768 with
    // 32768 passes, while saving at 7 of 6 is refused below. Slot 0 is a real slot, so "no save"
    // is the pair of month 0 and slot -1.
    const SCase cases[] = {
        {{"--new=0", "--seed=1", "--months=24"}, 24, 0, -1, ""},
        {{"--months", "1"}, 1, 0, -1, ""},
        {{"--months=32768", "--save-at=32768", "--slot=14"}, 32768, 32768, 14, ""},
        {{"--load", "3", "--months", "12", "--save-at", "6", "--slot", "0"}, 12, 6, 0, ""},
        {{"--months=6", "--chronicle", chronicle}, 6, 0, -1, chronicle},
        // Overwriting an existing chronicle is allowed.
        {{"--months=6", "--chronicle=" + m_strFile}, 6, 0, -1, m_strFile},
        // The chronicle of the game a player's script plays: no month bound.
        {{"--input=walk.txt", "--chronicle=" + chronicle}, 0, 0, -1, chronicle},
        {{"--input=walk.txt", "--chronicle=" + chronicle, "--save-at=5", "--slot=3"}, 0, 5, 3, chronicle},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // One config serves all rows, so a row expecting 0 or an empty chronicle after a row that
        // set them also shows that the parser resets the run's settings.
        ASSERT_TRUE(bParse(c.args, SEnv{}, &config, &error)) << error;
        EXPECT_EQ(config.HeadlessRun.nMonths, c.nMonths);
        EXPECT_EQ(config.HeadlessRun.nSaveAtMonth, c.nSaveAt);
        EXPECT_EQ(config.HeadlessRun.nSaveSlot, c.nSlot);
        EXPECT_EQ(config.HeadlessRun.strChronicle, c.strChronicle);
    }
    // A player's chronicled game may log its battles' orders, without a battle run of its own.
    const std::string log = m_Dir.Host("battle.txt");
    ASSERT_TRUE(bParse({"--input=walk.txt", "--chronicle=" + chronicle, "--battle-log=" + log}, SEnv{}, &config, &error))
        << error;
    EXPECT_EQ(config.HeadlessBattle.strLog, log);
    // The log's path is stored among the battle settings, but storing it must not switch a battle
    // run on: bActive tells whether --battle or --duel was asked for, not whether a log is wanted.
    EXPECT_FALSE(config.HeadlessBattle.bActive);

    const std::string missing = m_Dir.Host("missing") + "/chronicle.txt";
    // These rows fall into three groups: values out of range, options that lack their partner, and
    // paths that can't be written. --save-at and --slot need each other, and besides that a run to
    // act on: --months, or --input together with --chronicle. An input script without a chronicle
    // is not enough.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--months=0"}, "--months=0"},
        {{"--months=-3"}, "--months=-3"},
        {{"--months=x"}, "--months=x"},
        {{"--months=32769"}, "--months=32769"},
        {{"--months=6", "--save-at=7", "--slot=1"}, "--save-at=7 is past --months=6"},
        {{"--months=6", "--save-at=0", "--slot=1"}, "--save-at=0"},
        {{"--months=6", "--save-at=3", "--slot=15"}, "--slot=15"},
        {{"--months=6", "--save-at=3", "--slot=-1"}, "--slot=-1"},
        {{"--months=6", "--save-at=3"}, "--save-at and --slot go together"},
        {{"--months=6", "--slot=3"}, "--save-at and --slot go together"},
        {{"--save-at=3", "--slot=1"}, "--save-at goes only with --months or --input and --chronicle"},
        {{"--chronicle=" + chronicle}, "--chronicle goes only with --months or --input"},
        {{"--input=walk.txt", "--save-at=3", "--slot=1"}, "--save-at goes only with --months or --input and"},
        {{"--months=6", "--chronicle=" + missing}, "--chronicle=" + missing + ": no such folder"},
        {{"--months=6", "--chronicle=" + m_strContent}, "--chronicle=" + m_strContent + ": a folder"},
        {{"--months=6", "--chronicle", m_strFile + "/x"}, "not a folder"},
        {{"--new=0", "--seed=1x", "--months=6"}, "--seed=1x"},
        {{"--months=6", "--battle-log=" + log}, "--battle-log goes only with --battle, or --input and --chronicle"},
        {{"--input=walk.txt", "--battle-log=" + log}, "--battle-log goes only with --battle, or --input and --chronicle"},
        {{"--input=walk.txt", "--chronicle=" + chronicle, "--battle-log=" + missing}, "--battle-log=" + missing + ": no such folder"},
    };
    for (const auto& [args, named] : bad) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_FALSE(bParse(args, SEnv{}, &config, &error));
        EXPECT_NE(error.find(named), std::string::npos) << error;
        // Holds for the rows with paths as well: the reason is put after the path on the same
        // line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// The online run: the room at the first menu instead of a game, the scenes' script and the layer's
// transcript with it alone.
TEST_F(HostConfig, TheOnlineRunTakesItsSceneScriptAndTranscript)
{
    SHostConfig config;
    std::string error;
    const std::string log = m_Dir.Host("online.txt");
    // The script must exist beforehand because it is read, so the fixture's file is used; the log
    // is written, so a new name in an existing folder will do.
    ASSERT_TRUE(bParse({"--online", "--online-script", m_strFile, "--online-log=" + log}, SEnv{}, &config, &error))
        << error;
    EXPECT_TRUE(config.RunScript.bOnline);
    EXPECT_TRUE(config.RunScript.isNamingStart());
    // No new game is implied: the online room replaces it.
    EXPECT_EQ(config.RunScript.nNewScenario, -1);
    EXPECT_EQ(config.strOnlineScript, m_strFile);
    EXPECT_EQ(config.strOnlineLog, log);
    // The same config is parsed into again without the script and the log. Finding both empty
    // shows that the paths of the parse above were dropped.
    ASSERT_TRUE(bParse({"--online", "--headless"}, SEnv{}, &config, &error)) << error;
    EXPECT_TRUE(config.strOnlineScript.empty());
    EXPECT_TRUE(config.strOnlineLog.empty());
    EXPECT_EQ(config.strOnlineName, "QUOR1") << "the name a new player registers, unless given";
    // A config of its own, so the name found in it can't be left over from the default checked
    // just before.
    SHostConfig named;
    ASSERT_TRUE(bParse({"--online", "--online-name", "PLAYER2"}, SEnv{}, &named, &error)) << error;
    EXPECT_EQ(named.strOnlineName, "PLAYER2");

    const std::string missing = m_Dir.Host("missing") + "/online.txt";
    // --online counts as a way to start the run, like --new, --load, --quit and --input, so two of
    // them together are refused. Runs that play by themselves, such as --months, are refused with
    // a message of their own. A folder given as the script is reported as "no such file", while a
    // folder given as the log is reported as a folder.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--online-log=" + log}, "--online-log goes only with --online"},
        {{"--online-name=PLAYER2"}, "--online-name goes only with --online"},
        {{"--quit", "--online-script=" + m_strFile}, "--online-script goes only with --online"},
        {{"--online", "--quit"}, "--new, --load, --quit, --online and --input exclude each other"},
        {{"--online", "--load=2"}, "exclude each other"},
        {{"--online", "--input=walk.txt"}, "exclude each other"},
        {{"--online", "--months=2"}, "--online excludes --months, --battle and --duel"},
        {{"--online", "--battle=first"}, "--online excludes --months, --battle and --duel"},
        {{"--online", "--online-script=" + m_Dir.Host("none.txt")}, "--online-script=" + m_Dir.Host("none.txt") + ": no such file"},
        {{"--online", "--online-script=" + m_strContent}, ": no such file"},
        {{"--online", "--online-log=" + missing}, "--online-log=" + missing + ": no such folder"},
        {{"--online", "--online-log=" + m_strContent}, ": a folder"},
    };
    // Inside the loop named is the text expected in the error and hides the config of the same
    // name above.
    for (const auto& [args, named] : bad) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_FALSE(bParse(args, SEnv{}, &config, &error));
        EXPECT_NE(error.find(named), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// The battle run: its cities, mode, log, tick bound and unit lines, only with a new game and never
// with a month bound.
TEST_F(HostConfig, TheBattleRunTakesItsCitiesAndOptions)
{
    SHostConfig config;
    std::string error;
    ASSERT_TRUE(bParse({}, SEnv{}, &config, &error)) << error;
    EXPECT_FALSE(config.HeadlessBattle.bActive);

    const std::string log = m_Dir.Host("battle.txt");
    // The rows fill these members by position, so a new one belongs at the end. The later members
    // have defaults, which lets a row stop early: with nothing more said the computer's side is
    // on, its log is off and neither algorithm is chosen.
    struct SCase {
        std::vector<std::string> args;
        bool bFirst;
        int32_t nAttack, nDefence;
        bool bShown;
        std::string strLog;
        int32_t nTicks;
        bool bUnits;
        std::string strOrders = "";
        bool bAi = true;
        bool bAiLog = false;
        int32_t anAlgo[2] = {-1, -1};
    };
    // Cities run from 0 to 39 and the attacker comes first, so "39:0" is attack 39, defence 0;
    // "first" leaves both at -1 and sets bFirst instead. In --battle-algo a "-" leaves that side
    // unchosen: "10:2" gives {10, 2} and "-:12" gives {-1, 12}.
    const SCase cases[] = {
        {{"--new=0", "--battle=first"}, true, -1, -1, false, "", 0, false},
        {{"--new=0", "--battle", "39:0", "--battle-shown", "--battle-units"}, false, 39, 0, true, "", 0, true},
        {{"--new=0", "--battle=3:12", "--battle-log=" + log, "--battle-ticks", "2147483647"}, false, 3, 12, false,
         log, 2147483647, false},
        {{"--new=0", "--battle=first", "--battle-orders=" + m_strFile, "--battle-ai=off"}, true, -1, -1, false, "", 0,
         false, m_strFile, false},
        {{"--new=0", "--battle=first", "--battle-ai=on"}, true, -1, -1, false, "", 0, false, "", true},
        {{"--new=0", "--battle=first", "--battle-ai-log", "--battle-algo=10:2"}, true, -1, -1, false, "", 0, false, "",
         true, true, {10, 2}},
        {{"--new=0", "--battle=first", "--battle-algo=-:12"}, true, -1, -1, false, "", 0, false, "", true, false, {-1, 12}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        ASSERT_TRUE(bParse(c.args, SEnv{}, &config, &error)) << error;
        EXPECT_TRUE(config.HeadlessBattle.bActive);
        EXPECT_EQ(config.HeadlessBattle.bFirst, c.bFirst);
        EXPECT_EQ(config.HeadlessBattle.nAttackCity, c.nAttack);
        EXPECT_EQ(config.HeadlessBattle.nDefenceCity, c.nDefence);
        EXPECT_EQ(config.HeadlessBattle.bShown, c.bShown);
        EXPECT_EQ(config.HeadlessBattle.strLog, c.strLog);
        EXPECT_EQ(config.HeadlessBattle.nTicks, c.nTicks);
        EXPECT_EQ(config.HeadlessBattle.bUnits, c.bUnits);
        EXPECT_EQ(config.HeadlessBattle.strOrders, c.strOrders);
        EXPECT_EQ(config.HeadlessBattle.bAi, c.bAi);
        EXPECT_EQ(config.HeadlessBattle.bAiLog, c.bAiLog);
        EXPECT_EQ(config.HeadlessBattle.anAlgo[0], c.anAlgo[0]);
        EXPECT_EQ(config.HeadlessBattle.anAlgo[1], c.anAlgo[1]);
        // None of the rows names a campaign stage or a tutorial, and 0 is not used for that, so
        // both must read -1.
        EXPECT_EQ(config.HeadlessBattle.nCampaignStage, -1);
        EXPECT_EQ(config.HeadlessBattle.nTutorialType, -1);
    }
    // A campaign stage's battle, a tutorial battle.
    ASSERT_TRUE(bParse({"--new=0", "--battle=campaign:29"}, SEnv{}, &config, &error)) << error;
    EXPECT_FALSE(config.HeadlessBattle.bFirst);
    // The highest stage taken: "campaign:30" is among the refused values below.
    EXPECT_EQ(config.HeadlessBattle.nCampaignStage, 29);
    EXPECT_EQ(config.HeadlessBattle.nTutorialType, -1);
    ASSERT_TRUE(bParse({"--new=0", "--battle=tutorial:2", "--battle-shown"}, SEnv{}, &config, &error)) << error;
    EXPECT_EQ(config.HeadlessBattle.nTutorialType, 2);
    // The config held stage 29 from the parse before. The kinds of battle exclude each other, so
    // choosing a tutorial must leave no stage behind.
    EXPECT_EQ(config.HeadlessBattle.nCampaignStage, -1);
    EXPECT_FALSE(config.HeadlessBattle.bSetup);
    // The set-up editor's battle, its script without --battle-shown.
    ASSERT_TRUE(bParse({"--new=0", "--battle=setup", "--battle-input=" + m_strFile}, SEnv{}, &config, &error)) << error;
    EXPECT_TRUE(config.HeadlessBattle.bSetup);
    EXPECT_FALSE(config.HeadlessBattle.bFirst);
    // The set-up battle takes an input script without being marked as shown, and the parser
    // doesn't set the flag on its behalf.
    EXPECT_FALSE(config.HeadlessBattle.bShown);
    EXPECT_EQ(config.HeadlessBattle.strInput, m_strFile);
    // The player's input script and side play a duel on its screen.
    ASSERT_TRUE(bParse({"--new=0", "--duel=first", "--duel-mode=screen", "--battle-input=" + m_strFile, "--battle-player=1"},
                       SEnv{}, &config, &error))
        << error;
    // A duel is kept in the same settings as a battle, told apart by this flag, and so shares the
    // input script and the player's side with it.
    EXPECT_TRUE(config.HeadlessBattle.bDuel);
    EXPECT_EQ(config.HeadlessBattle.strInput, m_strFile);
    EXPECT_EQ(config.HeadlessBattle.nPlayerSide, 1);

    // A pair of cities needs two different numbers in range with neither side left out, so "3:3",
    // "40:1", "1:" and ":1" all fail. "setups" guards against matching "setup" as a mere prefix;
    // its input script is given so that the name is the one thing wrong. The duel rows show that
    // --battle-player needs both the screen mode and an input script.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--new=0", "--battle=last"}, "--battle=last"},
        {{"--new=0", "--battle=campaign:30"}, "--battle=campaign:30"},
        {{"--new=0", "--battle=campaign:"}, "--battle=campaign:"},
        {{"--new=0", "--battle=tutorial:3"}, "--battle=tutorial:3"},
        {{"--new=0", "--battle=tutorial:-1"}, "--battle=tutorial:-1"},
        {{"--new=0", "--battle=setup"}, "--battle=setup needs --battle-input"},
        {{"--new=0", "--battle=setups", "--battle-input=" + m_strFile}, "--battle=setups"},
        {{"--new=0", "--battle=3:3"}, "--battle=3:3"},
        {{"--new=0", "--battle=40:1"}, "--battle=40:1"},
        {{"--new=0", "--battle=1:"}, "--battle=1:"},
        {{"--new=0", "--battle=:1"}, "--battle=:1"},
        {{"--new=0", "--battle=-1:2"}, "--battle=-1:2"},
        {{"--new=0", "--battle"}, "option needs a value: --battle"},
        {{"--new=0", "--battle=first", "--battle-ticks=0"}, "--battle-ticks=0"},
        {{"--new=0", "--battle=first", "--battle-ticks=2147483648"}, "--battle-ticks=2147483648"},
        {{"--new=0", "--battle=first", "--battle-shown=1"}, "option takes no value: --battle-shown=1"},
        {{"--new=0", "--battle-shown"}, "--battle-shown goes only with --battle"},
        {{"--new=0", "--battle-ticks=5"}, "--battle-ticks goes only with --battle"},
        {{"--new=0", "--battle-units"}, "--battle-units goes only with --battle"},
        {{"--new=0", "--battle-log=" + log}, "--battle-log goes only with --battle"},
        {{"--load=1", "--battle=first"}, "--battle goes only with --new"},
        {{"--load=1", "--duel=first"}, "--duel goes only with --new"},
        {{"--new=0", "--battle=first", "--months=3"}, "--battle and --months exclude each other"},
        {{"--new=0", "--battle=first", "--battle-log=" + m_strContent}, "--battle-log=" + m_strContent + ": a folder"},
        {{"--new=0", "--battle=first", "--battle-ai=maybe"}, "--battle-ai=maybe"},
        {{"--new=0", "--battle=first", "--battle-orders=" + m_strContent}, ": no such file"},
        {{"--new=0", "--battle=first", "--battle-orders=" + log + ".none"}, ": no such file"},
        {{"--new=0", "--battle-ai=off"}, "--battle-ai goes only with --battle"},
        {{"--new=0", "--battle=first", "--battle-algo=13:2"}, "--battle-algo=13:2"},
        {{"--new=0", "--battle=first", "--battle-algo=2"}, "--battle-algo=2"},
        {{"--new=0", "--battle=first", "--battle-algo=1:x"}, "--battle-algo=1:x"},
        {{"--new=0", "--battle-ai-log"}, "--battle-ai-log goes only with --battle"},
        {{"--new=0", "--duel=first", "--battle-input=" + m_strFile}, "--battle-input goes only with --battle"},
        {{"--new=0", "--duel=first", "--duel-mode=short", "--battle-player=1"}, "--battle-player goes only with --battle"},
        {{"--new=0", "--duel=first", "--duel-mode=screen", "--battle-player=1"}, "--battle-player goes only with --battle-input"},
    };
    for (const auto& [args, named] : bad) {
        SCOPED_TRACE(testing::PrintToString(args));
        // The config still holds the duel parsed last. That doesn't matter, because after a
        // refused parse only the error is looked at.
        EXPECT_FALSE(bParse(args, SEnv{}, &config, &error));
        EXPECT_NE(error.find(named), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// The list of options: every entry is an option the parser takes, in the shape the parser reads (a
// value after "=" exactly when the entry shows one), and README's list is this list.
TEST_F(HostConfig, TheListOfOptionsIsTheParsersAndREADMEs)
{
    // The text is taken apart and fed back to the parser, so an entry whose option the parser
    // doesn't know, or takes in another shape, fails here. An option the parser knows but the list
    // omits is not noticed.
    const std::string list = plat::strHostOptionList();
    std::vector<std::pair<std::string, bool>> listed;  // name, takes a value
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 104u) << line;
        // With a start position of 0, rfind can match at the beginning of the line and nowhere
        // else, which makes this a test for a prefix. Lines without it are taken as the
        // continuation of a meaning.
        if (line.rfind("    --", 0) != 0) {
            // An empty line fails too: find_first_not_of then returns npos, which is not 32. The
            // comparison with README below depends on the list having no blank line.
            EXPECT_EQ(line.find_first_not_of(' '), 32u) << "a meaning's next line starts at column 32: " << line;
            continue;
        }
        // Cuts from column 4 to the next space, so "    --account=N   text" gives "--account=N".
        // If no space follows, the length is still huge after the subtraction and the cut runs to
        // the end of the line.
        const std::string entry = line.substr(4, line.find(' ', 4) - 4);
        const size_t equals = entry.find('=');
        // When there is no "=", equals is npos and substr returns the whole entry, so one call
        // serves both shapes. For "--account=N" the name is "--account" and the flag is true.
        listed.emplace_back(entry.substr(0, equals), equals != std::string::npos);
    }
    // Without this, a change of layout that made no line match the prefix would leave the loop
    // below with nothing to check and the test would pass.
    ASSERT_FALSE(listed.empty());
    for (const auto& [name, bValue] : listed) {
        SCOPED_TRACE(name);
        SHostConfig config;
        std::string error;
        // Without its value an option that takes one is refused as such, and the other way round.
        EXPECT_FALSE(bParse({bValue ? name : name + "=1"}, SEnv{}, &config, &error));
        // Compared in full, because an unknown option would also be refused and just a failed
        // parse would prove nothing. For "--quit" the text must be "option takes no value:
        // --quit=1"; for "--account" it must be "option needs a value: --account".
        EXPECT_EQ(error, std::string(bValue ? "option needs a value: " : "option takes no value: ") + name +
                             (bValue ? "" : "=1"));
    }
    // README shows the list between its introduction and the next paragraph.
    constexpr const char* kIntro = "and exits 0; they are:\n\n";
    std::ifstream readme(QUOR_README_FILE);
    ASSERT_TRUE(readme.is_open());
    // The extra parentheses around the first iterator are needed: without them C++ would read the
    // line as the declaration of a function named text.
    std::string text((std::istreambuf_iterator<char>(readme)), std::istreambuf_iterator<char>());
    const size_t intro = text.find(kIntro);
    ASSERT_NE(intro, std::string::npos);
    // The introduction's own blank line is part of kIntro, so start falls on the first character
    // of the list and the search for the next blank line can't find that one.
    const size_t start = intro + std::strlen(kIntro);
    const size_t end = text.find("\n\n", start);
    ASSERT_NE(end, std::string::npos);
    // The cut takes in one newline of the pair found at end, since the list closes with a newline.
    // For a list "a\nb\n" beginning at 0, end is 3 and the length is 4, which gives the list back
    // exactly.
    EXPECT_EQ(text.substr(start, end + 1 - start), list) << "README's list of options differs from quor --help";
}

// --help answers with the list and reads nothing else, wherever it stands; with a value it is refused.
TEST_F(HostConfig, HelpAsksForTheListAlone)
{
    SHostConfig config;
    std::string error;
    // Both neighbours would be refused on their own, one before --help with a value out of range
    // and one after it that is no option. Success shows that help is looked for before the other
    // arguments are judged.
    ASSERT_TRUE(bParse({"--months=0", "--help", "--verbose"}, SEnv{}, &config, &error)) << error;
    EXPECT_TRUE(config.bHelp);
    // Parsing into the same config with no arguments must drop the flag, or a request for help
    // would stick to later parses.
    ASSERT_TRUE(bParse({}, SEnv{}, &config, &error));
    EXPECT_FALSE(config.bHelp);
    EXPECT_FALSE(bParse({"--help=yes"}, SEnv{}, &config, &error));
    EXPECT_EQ(error, "option takes no value: --help=yes");
    // The short usage text has to fit on a line, like the errors, in contrast to the option list
    // with its many lines.
    EXPECT_EQ(plat::strHostUsage().find('\n'), std::string::npos);
}

// The save folder, alone among the folders, may be missing: the file layer makes it when first used.
TEST_F(HostConfig, AMissingSaveFolderIsTakenAndMadeLater)
{
    // Neither "new" nor "new/save" exists, so this covers a missing parent along with the missing
    // folder itself.
    const std::string missing = m_Dir.Host("new/save");
    SHostConfig config;
    std::string error;
    ASSERT_TRUE(bParse({"--save=" + missing}, SEnv{}, &config, &error)) << error;
    // The path is stored as given. Parsing succeeds without the folder, so code that uses the root
    // must not assume that it is there already.
    EXPECT_EQ(config.strSaveRoot, missing);
    SEnv env;
    env.values = {{"QUOR_SAVE_DIR", missing}};
    // The variable is treated as leniently as the option. QUOR_CONTENT_DIR has no such allowance:
    // a missing folder there is refused.
    ASSERT_TRUE(bParse({}, env, &config, &error)) << error;
    EXPECT_EQ(config.strSaveRoot, missing);
    // A missing parent is no fault either; a file where the folder or a parent should be is.
    EXPECT_FALSE(bParse({"--save=" + m_strFile + "/save"}, SEnv{}, &config, &error));
    // Here a parent exists but is a file, so the folder could never be made under it. Refusing it
    // now reports the mistake at start-up and not at the first save.
    EXPECT_NE(error.find("--save="), std::string::npos) << error;
}

}  // namespace
