// The scene manager's state: construction, the shell's parameters and the history ring.
#include "online/scenes/online_main_manager.h"

#include <cstring>

#include "online/core/quor_net.h"
#include "online/core/srv_data_request.h"

// Keeps the scene history as a ring of entries with one current index: moving forward overwrites
// the next slot, going back steps the index down. Each move or replacement first saves the current
// slot's scene as the previous scene. The user data check is separate and works through server
// requests.
_SOnlineHistory _SOnlineHistory::Make(EONLINE_SCENE scene, uint32_t npId)
{
    _SOnlineHistory entry{};
    entry.SetScene(scene);
    entry.SetNpId(npId);
    return entry;
}

COnlineMainManager::COnlineMainManager() { std::memset(m_aHistory, 0, sizeof(m_aHistory)); }

COnlineMainManager::~COnlineMainManager() = default;

void COnlineMainManager::SetHistory(const _SOnlineHistory* e)
{
    m_ePrevScene = m_aHistory[m_nHistoryIndex].eGetScene();
    m_aHistory[m_nHistoryIndex] = *e;
}

void COnlineMainManager::SetNextHistory(const _SOnlineHistory* e)
{
    m_ePrevScene = m_aHistory[m_nHistoryIndex].eGetScene();
    m_nHistoryIndex = (m_nHistoryIndex + 1) % kHistoryNum;
    m_aHistory[m_nHistoryIndex] = *e;
}

void COnlineMainManager::SetNextHistoryViaSceneUser(const _SOnlineHistory* e)
{
    // The current entry is replaced, not kept, so going back from the new scene lands on the user
    // scene, which also becomes the previous scene.
    const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER);
    SetHistory(&home);
    SetNextHistory(e);
}

void COnlineMainManager::BackHistory(int32_t bClear)
{
    m_ePrevScene = m_aHistory[m_nHistoryIndex].eGetScene();
    if (bClear != 0) {
        // Clears the slot being left, so this must precede the index step.
        std::memset(&m_aHistory[m_nHistoryIndex], 0, sizeof(_SOnlineHistory));
    }
    // Adding kHistoryNum first keeps the remainder from going negative: index 0 wraps to
    // kHistoryNum - 1.
    m_nHistoryIndex = (m_nHistoryIndex + kHistoryNum - 1) % kHistoryNum;
}

bool COnlineMainManager::isCanBack() const
{
    return m_aHistory[(m_nHistoryIndex + kHistoryNum - 1) % kHistoryNum].eGetScene() > ONLINE_SCENE_EXIT;
}

bool COnlineMainManager::bCheckUserData()
{
    // The status request leaves its record as it is (all zero): the user data are then made.
    if (!bRequestGetUserDataStatus(1)) {
        return false;
    }
    const CNetWorkData* work = g_QuorNet.pGetWorkData();
    if (work != nullptr && work->rGetUserDataStatus().isMade()) {
        return true;
    }
    // Also reached when there is no work data.
    return bRequestCreateUserData(1);
}
