// What the game-server stand-in knows of its title and its consoles' accounts: the game-server id
// and access key a login must present, a refusal a test may script for every login, the principal id
// of each account id (handed out from 1 upward and kept in the data folder's principal file, so an
// account keeps its id across the server's starts) and the unique ids for rankings (1 upward per
// server run). Used by the server's one thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace plat::gameserver {

class CGameServerAccounts {
public:
    // An empty data folder keeps the principal ids in memory only.
    CGameServerAccounts(uint32_t gameServerId, std::string accessKey, std::string dataDir);

    // The status a login with these values is answered with (0: accepted). The scripted refusal
    // comes first, then the title, then the account id.
    uint32_t uiCheckLogin(uint32_t gameServerId, const char* accessKey, const char* accountId) const;
    // The account's principal id, made (and written to the principal file) on its first login.
    uint32_t uiPrincipalFor(const std::string& accountId);
    uint64_t ullNextUniqueId() { return ++m_ullUniqueIds; }
    // Every later login is refused with status (0: none refused).
    void SetFailLogin(uint32_t status) { m_uiFailLogin = status; }

private:
    void Load();

    uint32_t m_uiGameServerId;
    std::string m_strAccessKey;
    std::string m_strFile;
    uint32_t m_uiFailLogin = 0;
    std::map<std::string, uint32_t> m_Principals;
    uint32_t m_uiLastPrincipal = 0;
    uint64_t m_ullUniqueIds = 0;
};

// The principal file of a data folder.
std::string strPrincipalFilePath(const std::string& dataDir);

}  // namespace plat::gameserver
