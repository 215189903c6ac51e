// The online run: the scene script's words and its faults, the scripted scenes answering a loaded
// script in order, and the online transcript of the layer itself over the library's null backend (a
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
#include "online/scenes/online_main_manager.h"
#include "online/scenes/online_scene_script.h"
#include "platform/fs/fs_client.h"
#include "platform/fs/fs_report.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_result.h"
#include "support/online/online_layer_test.h"
#include "support/online/online_transcripts.h"
#include "support/temp_dir.h"

namespace online_run_test {

std::string strRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(OnlineSceneScript, TakesOneSceneResultALineAndNamesTheFirstBadLine)
{
    struct SCase {
        const char* pcName;
        std::string strText;
        std::vector<int32_t> results;
    };
    const SCase good[] = {
        {"every word", "battle\nmock0\nmock1\ntutorial\nleave\n",
         {ONLINE_SCENE_RESULT_BATTLE, ONLINE_SCENE_RESULT_MIMIC_0, ONLINE_SCENE_RESULT_MIMIC_1,
          ONLINE_SCENE_RESULT_TUTORIAL, ONLINE_SCENE_RESULT_LEAVE}},
        {"blanks, comments, CRLF and no last line end", "# the tutorial first\r\n\n  tutorial \r\n\t\nleave",
         {ONLINE_SCENE_RESULT_TUTORIAL, ONLINE_SCENE_RESULT_LEAVE}},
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
        {"leave\nfight\n", "line 2: not a scene result"},
        {"Leave\n", "line 1: not a scene result"},
        {"battle leave\n", "line 1: not a scene result"},
        {"mock2\n", "line 1: not a scene result"},
        {many, "line 33: more than 32 results"},
    };
    for (const auto& [text, named] : bad) {
        SCOPED_TRACE(named);
        std::vector<int32_t> results;
        std::string why;
        EXPECT_FALSE(online_run::bParseScript(text, &results, &why));
        EXPECT_EQ(why.rfind(named, 0), 0u) << why;
    }
}

TEST(OnlineSceneScript, ALoadedScriptIsWhatTheScenesAnswerInOrder)
{
    testsupport::CTempDir dir("quor_online_run");
    const std::string path = dir.str() + "/scenes.txt";
    std::ofstream(path) << "tutorial\nmock1\n";
    std::string error;
    online_scene_script::PushSceneResult(ONLINE_SCENE_RESULT_BATTLE);  // left over: replaced
    ASSERT_TRUE(online_run::bLoadScript(path, &error)) << error;
    std::vector<int32_t> answered;
    for (int32_t i = 0; i < 3; ++i) {
        COnlineMainManager scenes;
        scenes.SetStartType(ONLINE_SCENE_START_BACK);  // no card-mode start-up: the script alone
        scenes.DoModal();
        answered.push_back(scenes.eGetModeResult());
    }
    online_scene_script::Clear();
    EXPECT_EQ(answered, (std::vector<int32_t>{ONLINE_SCENE_RESULT_TUTORIAL, ONLINE_SCENE_RESULT_MIMIC_1,
                                              ONLINE_SCENE_RESULT_LEAVE}));

    std::ofstream(path) << "leave\nbattle\nnothing\n";
    EXPECT_FALSE(online_run::bLoadScript(path, &error));
    EXPECT_EQ(error, "--online-script=" + path + ": line 3: not a scene result (leave, battle, mock0, mock1, tutorial)");
    EXPECT_FALSE(online_run::bLoadScript(dir.str() + "/none.txt", &error));
    EXPECT_EQ(error, "--online-script=" + dir.str() + "/none.txt: cannot be read");
}

class OnlineTranscriptTest : public online_support::COnlineLayerTest {
protected:
    void SetUp() override
    {
        COnlineLayerTest::SetUp();
        m_strPath = m_Dir.str() + "/online.txt";
        ASSERT_EQ(Online_Init(nullptr), 1);
    }
    void TearDown() override
    {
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
        ASSERT_TRUE(bPumpUntil([state] { return state->bFinishedEnterLobby(); }));
        for (int32_t frame = 0; frame < 20; ++frame) {
            Online_Update();
        }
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
    EXPECT_FALSE(OnlineProtocol::ParsePacket(arrival, 95, 1));
    arrival[3] = 2;
    EXPECT_FALSE(OnlineProtocol::ParsePacket(arrival, 96, 0));
    SOnlineMatchPlayerInfo info;
    info.SetName("Ko\\\n\x82\xA0");
    info.Set<SOnlineMatchPlayerInfo::kBrave>(2999);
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
    plat::FsFaultFailCall(plat::FS_CALL_WRITE, 2, FS_STATUS_FULL);
    VisitTheLobby();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(online_run::bCloseLog());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quor: cannot write the online log: " + m_strPath + ": disk full\n");
    // What was written before the full disk stays; nothing after it.
    EXPECT_EQ(strRead(m_strPath), "online state -1 -> 0\n");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(online_run::bOpenLog(m_Dir.str() + "/missing/online.txt"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write the online log"), std::string::npos);
}

}  // namespace online_run_test
