// Two players over the game-server stand-in, each in its own process under its own account: both
// sign in, open the service and stand in the lobby at once, with two principal ids the server keeps
// for the two accounts, and both leave back to offline with the same transcript.
#include <gtest/gtest.h>

#include <string>

#include "online/core/online_manager.h"
#include "support/online/online_transcripts.h"
#include "support/online/two_player_fixture.h"

namespace two_player_lobby_test {

COnlineState* State() { return COnlineManager::GetInstance()->pGetState(); }

class TwoPlayerLobby : public online_support::CTwoPlayerFixture {};

TEST_F(TwoPlayerLobby, BothPlayersStandInTheLobbyAtOnceUnderTheirOwnAccountsAndLeave)
{
    ASSERT_TRUE(bStartSecond("TwoPlayerLobbySecond.*"));
    State()->RequestEnterLobby();
    ASSERT_TRUE(bWaitFor("the first player's lobby", [] { return State()->bFinishedEnterLobby(); }));
    ASSERT_TRUE(State()->IsInLobby()) << strTranscripts();
    const std::string idFile = m_strDir + "/second.id";
    ASSERT_TRUE(bWaitFor("the second player's lobby", [&] { return online_support::bFileExists(idFile); }));
    uint32_t own = 0;
    ASSERT_TRUE(COnlineManager::bGetMyPrincipalID(&own));
    const uint32_t other = static_cast<uint32_t>(std::stoul(online_support::strReadFile(idFile)));
    EXPECT_GT(other, 0u);
    EXPECT_NE(own, other);
    const std::string principals = online_support::strReadFile(m_Server.strDataDir() + "/principals");
    EXPECT_NE(principals.find("quor-player-1 " + std::to_string(own) + "\n"), std::string::npos) << principals;
    EXPECT_NE(principals.find("quor-player-2 " + std::to_string(other) + "\n"), std::string::npos) << principals;

    Go("leave");
    State()->RequestLeaveLobby();
    ASSERT_TRUE(bWaitFor("the first player's exit", [] { return State()->bFinishedLeaveLobby(); }));
    ASSERT_TRUE(bSecondEndedWell()) << strTranscripts();
    EXPECT_EQ(online_support::strReadFile(m_strDir + "/first.log"), online_support::kLobbyVisitTranscript);
    EXPECT_EQ(online_support::strReadFile(m_strDir + "/second.log"), online_support::kLobbyVisitTranscript);
}

// The second player, run by the test above in a process of its own.
class TwoPlayerLobbySecond : public online_support::CSecondPlayerSide {};

TEST_F(TwoPlayerLobbySecond, EntersTheLobbyTellsItsIdAndLeavesWhenLetGo)
{
    State()->RequestEnterLobby();
    ASSERT_TRUE(bWaitFor("the second player's lobby", [] { return State()->bFinishedEnterLobby(); }));
    ASSERT_TRUE(State()->IsInLobby());
    uint32_t own = 0;
    ASSERT_TRUE(COnlineManager::bGetMyPrincipalID(&own));
    online_support::WriteFile(m_strDir + "/second.id", std::to_string(own) + "\n");
    ASSERT_TRUE(bWaitForGo("leave"));
    State()->RequestLeaveLobby();
    ASSERT_TRUE(bWaitFor("the second player's exit", [] { return State()->bFinishedLeaveLobby(); }));
}

}  // namespace two_player_lobby_test
