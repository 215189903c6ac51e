// The game-server stand-in's title check, principal ids and unique ids.
#include "platform/gameserver/gameserver_accounts.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/gameserver/gameserver_protocol.h"

namespace plat::gameserver {

namespace {

// An account id: 1 to 16 letters, digits, '-', '_' or '.'.
bool isAccountId(const char* text)
{
    const size_t length = std::strlen(text);
    if (length == 0 || length > 16) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        // None of these characters is white space, so an id stays one word on its line of the
        // principal file and Load can split it again. uiPrincipalFor writes the id as given, so it
        // counts on the id having passed this check in uiCheckLogin.
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.')) {
            return false;
        }
    }
    return true;
}

// Compares every character, so that the time taken tells nothing of where a wrong key differs.
bool bSameKey(const std::string& expected, const char* given)
{
    const size_t length = std::strlen(given);
    // A longer key that begins with the right one differs only here, since the loop ends at the
    // expected size.
    unsigned difference = length == expected.size() ? 0u : 1u;
    for (size_t i = 0; i < expected.size(); ++i) {
        // Past the end of the given key a 0 stands in, so a short key is not read beyond its
        // terminator and the loop still runs its full length.
        difference |= static_cast<unsigned char>(expected[i]) ^ static_cast<unsigned char>(i < length ? given[i] : 0);
    }
    return difference == 0;
}

}  // namespace

std::string strPrincipalFilePath(const std::string& dataDir) { return dataDir + "/principals"; }

CGameServerAccounts::CGameServerAccounts(uint32_t gameServerId, std::string accessKey, std::string dataDir)
    : m_uiGameServerId(gameServerId), m_strAccessKey(std::move(accessKey)),
      m_strFile(dataDir.empty() ? std::string() : strPrincipalFilePath(dataDir))
{
    Load();
}

void CGameServerAccounts::Load()
{
    if (m_strFile.empty()) {
        return;
    }
    std::ifstream file(m_strFile);
    // One "ACCOUNT PRINCIPAL" per line; a line that is not one is skipped.
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string account;
        uint32_t principal = 0;
        if (words >> account >> principal && principal != 0 && isAccountId(account.c_str())) {
            m_Principals[account] = principal;
            // The highest id in the file is the base for new ones: after "ann 1" and "bob 5" the
            // next account gets 6.
            if (principal > m_uiLastPrincipal) {
                m_uiLastPrincipal = principal;
            }
        }
    }
}

uint32_t CGameServerAccounts::uiCheckLogin(uint32_t gameServerId, const char* accessKey, const char* accountId) const
{
    if (m_uiFailLogin != 0) {
        return m_uiFailLogin;
    }
    // Compared before the game-server id is looked at, so a wrong id does not skip the key
    // comparison.
    const bool keyMatches = bSameKey(m_strAccessKey, accessKey);
    if (gameServerId != m_uiGameServerId || !keyMatches) {
        return STATUS_BAD_TITLE;
    }
    return isAccountId(accountId) ? STATUS_OK : STATUS_BAD_ACCOUNT;
}

uint32_t CGameServerAccounts::uiPrincipalFor(const std::string& accountId)
{
    const auto found = m_Principals.find(accountId);
    if (found != m_Principals.end()) {
        return found->second;
    }
    // The first account gets 1, as the data store takes principal 0 for a console without a login.
    const uint32_t principal = ++m_uiLastPrincipal;
    m_Principals[accountId] = principal;
    if (!m_strFile.empty()) {
        // Appending one line is enough, since Load rebuilds the whole map from the file.
        std::ofstream file(m_strFile, std::ios::app);
        file << accountId << ' ' << principal << '\n';
    }
    return principal;
}

}  // namespace plat::gameserver
