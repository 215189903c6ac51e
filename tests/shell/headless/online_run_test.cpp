// The online run: the scene script's words and its faults, the scenes taking a loaded script in
// order, the scene and mode-result lines, and the online transcript of the layer itself over the library's null backend (a
// visit of the lobby, a service that refuses the login, a transcript that cannot be written).
#include "shell/headless/online_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "online/core/online_layer_events.h"
#include "online/core/online_main.h"
#include "online/core/online_protocol.h"
#include "online/scenes/online_run_answers.h"
#include "platform/fs/fs_client.h"
#include "platform/fs/fs_report.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_result.h"
#include "support/online/online_layer_test.h"
#include "support/online/online_transcripts.h"
#include "support/temp_dir.h"

namespace online_run_test {

// Reads the file in binary so that the comparisons see its exact bytes. A file that cannot be
// opened gives an empty string, so a missing transcript shows up as a failed comparison.
std::string strRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(OnlineSceneScript, TakesOneSceneAnswerALineAndNamesTheFirstBadLine)
{
    struct SCase {
        const char* pcName;
        std::string strText;
        std::vector<int32_t> results;
    };
    // The second text has a comment line, an empty line, a word with blanks and a carriage return
    // around it, a line holding only a tab, and a last word without a line end. Only the two words
    // count, so it gives two results.
    const SCase good[] = {
        {"every word", "battle\nmock0\nmock1\nleave\n",
         {ONLINE_RUN_ANSWER_BATTLE, ONLINE_RUN_ANSWER_MIMIC_0, ONLINE_RUN_ANSWER_MIMIC_1, ONLINE_RUN_ANSWER_LEAVE}},
        {"blanks, comments, CRLF and no last line end", "# a mock battle first\r\n\n  mock1 \r\n\t\nleave",
         {ONLINE_RUN_ANSWER_MIMIC_1, ONLINE_RUN_ANSWER_LEAVE}},
        {"empty", "", {}},
    };
    for (const SCase& c : good) {
        SCOPED_TRACE(c.pcName);
        std::vector<int32_t> results;
        std::string why;
        ASSERT_TRUE(online_run::bParseScript(c.strText, &results, &why)) << why;
        EXPECT_EQ(results, c.results);
    }
    std::string many;
    for (int32_t i = 0; i < 33; ++i) {
        many += "mock0\n";
    }
    const std::pair<std::string, std::string> bad[] = {
        {"leave\nfight\n", "line 2: not a scene answer"},
        {"Leave\n", "line 1: not a scene answer"},
        {"battle leave\n", "line 1: not a scene answer"},
        {"mock2\n", "line 1: not a scene answer"},
        // The battle tutorial is no answer of the scenes: no button of theirs starts it.
        {"tutorial\n", "line 1: not a scene answer"},
        {many, "line 33: more than 32 results"},
    };
    for (const auto& [text, named] : bad) {
        SCOPED_TRACE(named);
        std::vector<int32_t> results;
        std::string why;
        EXPECT_FALSE(online_run::bParseScript(text, &results, &why));
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The message may go on after the part named here, as the list of accepted words
        // does in the load test below.
        EXPECT_EQ(why.rfind(named, 0), 0u) << why;
    }
}

// Follows the numbers and names of a line from the parser to the calls the scenes read them with,
// then checks the counts and forms each word refuses.
TEST(OnlineSceneScript, LinesCarryTheNumbersTheirWordTakes)
{
    std::vector<online_run_answers::SLine> lines;
    std::string why;
    ASSERT_TRUE(online_run::bParseLines("deck 1 2 3 4 5 6\ncompose 1 7 8\nranking\ncustomize 2 5 1\nleave\nbattle 1\nbattle\n",
                                        &lines, &why))
        << why;
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].eAnswer, ONLINE_RUN_ANSWER_DECK);
    // Only the first nArgs entries of anArg belong to the line, so the comparison stops there.
    EXPECT_EQ(std::vector<int32_t>(lines[0].anArg, lines[0].anArg + lines[0].nArgs), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(lines[1].eAnswer, ONLINE_RUN_ANSWER_COMPOSE);
    EXPECT_EQ(std::vector<int32_t>(lines[1].anArg, lines[1].anArg + lines[1].nArgs), (std::vector<int32_t>{1, 7, 8}));
    EXPECT_EQ(lines[2].nArgs, 0);
    EXPECT_EQ(lines[3].eAnswer, ONLINE_RUN_ANSWER_CUSTOMIZE);

    // The scenes read the numbers of the line they took, nothing once the script has run out.
    online_run_answers::SetLines(lines.data(), static_cast<int32_t>(lines.size()));
    // Numbers belong to the line last taken, and nothing has been taken yet.
    EXPECT_EQ(online_run_answers::nLastArgs(), 0);
    EXPECT_EQ(online_run_answers::eTake(), ONLINE_RUN_ANSWER_DECK);
    EXPECT_EQ(online_run_answers::nLastArgs(), 6);
    EXPECT_EQ(online_run_answers::nLastArg(5), 6);
    // The deck line's six numbers have indices 0 to 5. Index 6 reads as 0, so a scene may ask for
    // an optional number without checking the count first.
    EXPECT_EQ(online_run_answers::nLastArg(6), 0) << "past the line's numbers";
    EXPECT_FALSE(online_run_answers::bOpponentAwaited()) << "a deck's numbers await no one";
    // Takes compose, ranking, customize and leave, which brings the script to "battle 1".
    for (int32_t i = 0; i < 4; ++i) {
        online_run_answers::eTake();
    }
    // The battle with 1 after it awaits its opponent; the plain one, and a run out script, do not.
    EXPECT_EQ(online_run_answers::eTake(), ONLINE_RUN_ANSWER_BATTLE);
    EXPECT_TRUE(online_run_answers::bOpponentAwaited());
    EXPECT_EQ(online_run_answers::eTake(), ONLINE_RUN_ANSWER_BATTLE);
    EXPECT_FALSE(online_run_answers::bOpponentAwaited());
    // The eighth take from a script of seven lines, so it runs past the end.
    online_run_answers::eTake();
    EXPECT_EQ(online_run_answers::nLastArgs(), 0);
    EXPECT_FALSE(online_run_answers::bOpponentAwaited());
    // The script is held outside this test, and the vector it was set from is parsed into again
    // below, so it is taken down first.
    online_run_answers::Clear();

    // A dump line carries its name, whole at the longest, and the scene reads it once it takes it.
    const std::string longest(64, 'z');
    ASSERT_TRUE(online_run::bParseLines("dump online_result_2\ndump " + longest + "\ngpu null\n", &lines, &why)) << why;
    // The vector held seven lines before this parse, so a size of 3 also shows that parsing
    // replaces the old lines instead of adding to them.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].eAnswer, ONLINE_RUN_ANSWER_GPU);
    EXPECT_STREQ(lines[2].szName, "null");
    online_run_answers::SetLines(lines.data(), static_cast<int32_t>(lines.size()));
    EXPECT_EQ(online_run_answers::ePeek(), ONLINE_RUN_ANSWER_DUMP);
    EXPECT_STREQ(online_run_answers::pcLastName(), "") << "nothing taken yet";
    online_run_answers::eTake();
    EXPECT_STREQ(online_run_answers::pcLastName(), "online_result_2");
    EXPECT_EQ(online_run_answers::nLastArgs(), 0);
    online_run_answers::eTake();
    // One side is a std::string, so this compares the text and not the pointers.
    EXPECT_EQ(online_run_answers::pcLastName(), longest);
    // Takes the gpu line, whose name is "null", and then one past the end. The empty name after
    // that shows that running out clears the last name.
    online_run_answers::eTake();
    online_run_answers::eTake();
    EXPECT_STREQ(online_run_answers::pcLastName(), "") << "a run out script names nothing";
    online_run_answers::Clear();

    // The 1 and the 101 nines make 102 numbers, one more than compose takes.
    std::string materials = "compose 1";
    for (int32_t i = 0; i < 101; ++i) {
        materials += " 9";
    }
    // A wrong count is answered with the range the word takes, but a number that cannot be read,
    // such as "x" or one too large for 32 bits, makes the whole line no scene answer. A dump name
    // must be a single word of at most 64 characters, and one with a path in it is refused.
    const std::pair<std::string, std::string> bad[] = {
        {"deck 1 2 3 4 5\n", "line 1: deck takes 6 numbers"},
        {"compose 4\n", "line 1: compose takes 2 to 101 numbers"},
        {materials + "\n", "line 1: compose takes 2 to 101 numbers"},
        {"customize 1 2 x\n", "line 1: not a scene answer"},
        {"ranking 3 4\n", "line 1: ranking takes 0 to 1 numbers"},
        {"battle 1 1\n", "line 1: battle takes 0 to 1 numbers"},
        {"collection 2\n", "line 1: collection takes 0 numbers"},
        {"deck 1 2 3 4 5 99999999999\n", "line 1: not a scene answer"},
        {"dump\n", "line 1: dump takes one name"},
        {"dump result here\n", "line 1: dump takes one name"},
        {"dump ../result\n", "line 1: dump takes one name"},
        {"dump " + std::string(65, 'a') + "\n", "line 1: dump takes one name"},
        {"gpu\n", "line 1: gpu takes gl or null"},
        {"gpu vulkan\n", "line 1: gpu takes gl or null"},
        {"gpu gl null\n", "line 1: gpu takes gl or null"},
    };
    for (const auto& [text, named] : bad) {
        SCOPED_TRACE(named);
        EXPECT_FALSE(online_run::bParseLines(text, &lines, &why));
        EXPECT_EQ(why.rfind(named, 0), 0u) << why;
    }
}

TEST(OnlineSceneScript, ALoadedScriptIsWhatTheScenesTakeInOrderThenLeave)
{
    testsupport::CTempDir dir("quor_online_run");
    const std::string path = dir.str() + "/scenes.txt";
    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // file before the load reads it.
    std::ofstream(path) << "battle\nmock1\n";
    std::string error;
    const EONLINE_RUN_ANSWER leftOver[] = {ONLINE_RUN_ANSWER_MIMIC_0};
    online_run_answers::Set(leftOver, 1);  // replaced by the load
    ASSERT_TRUE(online_run::bLoadScript(path, &error)) << error;
    ASSERT_TRUE(online_run_answers::bActive());
    // A peek takes nothing; past the last line the scenes are told to leave.
    EXPECT_EQ(online_run_answers::ePeek(), ONLINE_RUN_ANSWER_BATTLE);
    std::vector<int32_t> taken;
    // Three takes from two lines: the third gets the leave that stands in for a run out script. It
    // is not counted, so nTaken stays at 2.
    for (int32_t i = 0; i < 3; ++i) {
        taken.push_back(online_run_answers::eTake());
    }
    EXPECT_EQ(taken, (std::vector<int32_t>{ONLINE_RUN_ANSWER_BATTLE, ONLINE_RUN_ANSWER_MIMIC_1, ONLINE_RUN_ANSWER_LEAVE}));
    EXPECT_EQ(online_run_answers::nTaken(), 2);
    // Clearing is not the same as running out: a run out script answers leave, while no script at
    // all answers none.
    online_run_answers::Clear();
    EXPECT_EQ(online_run_answers::ePeek(), ONLINE_RUN_ANSWER_NONE) << "without a script the player answers";

    // Opening the file again empties it first. The two good lines before the bad one do not make
    // the load succeed.
    std::ofstream(path) << "leave\nbattle\nnothing\n";
    EXPECT_FALSE(online_run::bLoadScript(path, &error));
    // The whole message is compared, including the list of words, so a change to the accepted
    // words must be made here as well.
    EXPECT_EQ(error, "--online-script=" + path + ": line 3: not a scene answer (leave, battle, mock0, mock1, deck, compose, ranking, customize, save, dump, gpu, surrender, collection)");
    EXPECT_FALSE(online_run::bLoadScript(dir.str() + "/none.txt", &error));
    EXPECT_EQ(error, "--online-script=" + dir.str() + "/none.txt: cannot be read");
}

// For a scene the first number is the scene and the second tells open from close. A mode result
// prints only its first number; the 2 passed with it does not appear.
TEST(OnlineSceneScript, TheTranscriptNamesTheScenesAndTheModeResult)
{
    EXPECT_EQ(online_run::strLine(online_layer_events::EVENT_SCENE, 40, 1, nullptr), "scene 40 open");
    EXPECT_EQ(online_run::strLine(online_layer_events::EVENT_SCENE, 1, 0, nullptr), "scene 1 close");
    EXPECT_EQ(online_run::strLine(online_layer_events::EVENT_MODE_RESULT, 3, 2, nullptr), "mode result 3");
}

class OnlineTranscriptTest : public online_support::COnlineLayerTest {
protected:
    void SetUp() override
    {
        COnlineLayerTest::SetUp();
        m_strPath = m_Dir.str() + "/online.txt";
        // A fatal failure in SetUp makes the test framework skip the test's body, so no test runs
        // on a layer that did not start.
        ASSERT_EQ(Online_Init(nullptr), 1);
    }
    void TearDown() override
    {
        // Closes the transcript that a test left open when an assertion ended it early. It also
        // runs after tests that closed theirs, so a second close has to be harmless; its result is
        // ignored.
        online_run::bCloseLog();
        plat::FsFaultClear();
        plat::FsResetFaults();
        COnlineLayerTest::TearDown();
    }
    // Enters the lobby and leaves it again (whether or not it was reached).
    static void VisitTheLobby()
    {
        COnlineState* state = COnlineManager::GetInstance()->pGetState();
        state->RequestEnterLobby();
        // A fatal assertion here returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(bPumpUntil([state] { return state->bFinishedEnterLobby(); }));
        // Whatever the layer reports during these extra frames lands in the transcript too, so the
        // exact comparison would catch a repeated or stray line.
        for (int32_t frame = 0; frame < 20; ++frame) {
            Online_Update();
        }
        // Leaving takes the layer back to state -1, which is why a second visit's transcript
        // starts again with "-1 -> 0".
        state->RequestLeaveLobby();
        ASSERT_TRUE(bPumpUntil([state] { return state->bFinishedLeaveLobby(); }));
    }

    testsupport::CTempDir m_Dir{"quor_online_run"};
    std::string m_strPath;
};

TEST_F(OnlineTranscriptTest, TellsTheLayersStatesHandlersAndErrorsOfEachVisit)
{
    ASSERT_TRUE(online_run::bOpenLog(m_strPath));
    VisitTheLobby();
    // The service refuses the login: the error state and the kept application error, then the way out.
    plat::nex::NexNullScriptOutcome("ServerLink::Login", plat::nex::kResultSecurityFailure);
    VisitTheLobby();
    ASSERT_TRUE(online_run::bCloseLog());
    // The first visit's text comes from the shared constant, the rest is the refused visit: state
    // 2 goes to 25, where the error is told, and then out through 22. The main handler is created
    // first and destroyed last, around the ranking handler.
    EXPECT_EQ(strRead(m_strPath),
              std::string(online_support::kLobbyVisitTranscript) +
              "online state -1 -> 0\n"
              "online handler main created\n"
              "online state 0 -> 1\n"
              "online handler ranking created\n"
              "online state 1 -> 2\n"
              "online state 2 -> 25\n"
              "online error 0x90000007\n"
              "online state 25 -> 22\n"
              "online handler ranking destroyed\n"
              "online state 22 -> 23\n"
              "online state 23 -> 24\n"
              "online handler main destroyed\n"
              "online state 24 -> -1\n");
    // Closed, the transcript hears nothing more.
    const std::string closed = strRead(m_strPath);
    VisitTheLobby();
    EXPECT_EQ(strRead(m_strPath), closed);
}

// The match message's reader tells the transcript what it dropped and what it took; a name's bytes
// outside printable ASCII cannot break or forge a line.
TEST_F(OnlineTranscriptTest, TellsTheMatchMessagesDroppedAndTaken)
{
    ASSERT_TRUE(online_run::bOpenLog(m_strPath));
    uint8_t arrival[96] = {};
    // One byte short of the 96 the reader accepts, so the size is refused. The last argument is
    // the slot named in the line.
    EXPECT_FALSE(OnlineProtocol::ParsePacket(arrival, 95, 1));
    // The size is now right, so the arrival gets as far as the type check, which reports this byte
    // as message type 2.
    arrival[3] = 2;
    EXPECT_FALSE(OnlineProtocol::ParsePacket(arrival, 96, 0));
    SOnlineMatchPlayerInfo info;
    // The backslash is escaped too, although it is printable. Otherwise a name spelling out "\x0A"
    // would look the same as one holding a real line break.
    info.SetName("Ko\\\n\x82\xA0");
    info.Set<SOnlineMatchPlayerInfo::kBrave>(2999);
    // Gives the first two places cards 7 and 8 and the other four -1, which the line prints as
    // they are.
    for (uint32_t i = 0; i < 6; ++i) {
        info.SetAt<SOnlineMatchPlayerInfo::kDeckCard>(i, i < 2 ? static_cast<int32_t>(i) + 7 : -1);
    }
    char text[160];
    OnlineProtocol::DescribeMatchMessage(info, text, sizeof(text));
    online_layer_events::Notify(online_layer_events::EVENT_MATCH_MESSAGE, 1, 0, text);
    ASSERT_TRUE(online_run::bCloseLog());
    EXPECT_EQ(strRead(m_strPath),
              "online protocol error from slot 1: an arrival of 95 bytes\n"
              "online protocol error from slot 0: message type 2\n"
              "match message from slot 1: name=Ko\\x5C\\x0A\\x82\\xA0 brave=2999 deck=7,8,-1,-1,-1,-1\n");
}

TEST_F(OnlineTranscriptTest, ATranscriptThatCannotBeWrittenIsAFailureNamingIt)
{
    ASSERT_TRUE(online_run::bOpenLog(m_strPath));
    // Each line is a write of its own: the first state line goes through and the second fails. The
    // visit must still reach its end, since a broken transcript does not stop the layer.
    plat::FsFaultFailCall(plat::FS_CALL_WRITE, 2, FS_STATUS_FULL);
    VisitTheLobby();
    // Capturing starts only after the visit, so the message is expected from the close and not
    // from the write that failed.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(online_run::bCloseLog());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quor: cannot write the online log: " + m_strPath + ": disk full\n");
    // What was written before the full disk stays; nothing after it.
    EXPECT_EQ(strRead(m_strPath), "online state -1 -> 0\n");

    // A folder that does not exist makes the open itself fail, and this is reported at once. Only
    // the fixed part of the message is checked here, not the reason.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(online_run::bOpenLog(m_Dir.str() + "/missing/online.txt"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write the online log"), std::string::npos);
}

}  // namespace online_run_test
