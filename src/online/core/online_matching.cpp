// The matching steps that drive the session: connecting to the matching server (which also loads
// and brings up the peer-to-peer handler), searching, joining and creating a room, the automatic match,
// and the session's clean-up (which lets the peer-to-peer handler go before the session).
#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "online/core/online_matching.h"
#include "online/core/online_p2p.h"
#include "online/core/online_session.h"

namespace {

// The same member count goes to the session's Initialize, to bCreateSession and to
// bAutoMatchSession; a change here reaches all three.
constexpr uint32_t kSessionMembers = 2;
constexpr uint32_t kSessionSearchResults = 50;

COnlineManager* MatchingOwner() { return COnlineManager::GetInstance(); }
// Reads the manager's pointer anew on each call, so a handler made or destroyed in the middle of a
// function is seen at the next use. Null while no session handler exists.
COnlineSession* pSession() { return MatchingOwner()->pGetSession(); }

}  // namespace

// Returns true because the update functions use true for "step over", not for success. Success is
// told apart by m_uiSucceeded, which stays as it was here.
bool COnlineMain::bFail(int32_t code)
{
    COnlineError::AddAppError(code);
    m_uiFailureLatch = 1;
    return true;
}

// Clears the result and the application errors before the step becomes the current one. The
// failure latch is left alone.
bool COnlineMain::bStartStep(uint32_t step)
{
    m_uiSucceeded = 0;
    COnlineError::ResetAppError();
    m_uiStep = step;
    return true;
}

// Checks that the service is signed in, that the given step is the current one and that a session
// exists. A false return has already recorded the communication error and set the latch, so the
// caller only has to end its step.
bool COnlineMain::bOwnStep(uint32_t step)
{
    if (!MatchingOwner()->isServiceSignedIn() || m_uiStep != step || pSession() == nullptr) {
        bFail(ONLINE_APP_ERROR_COMMUNICATION);
        return false;
    }
    return true;
}

// Always returns true: a session handler that could not be made shows up in the update, which
// finds a null session. An existing session handler is kept but initialised again.
bool COnlineMain::bTryConnectMatchingServer()
{
    COnlineError::ResetAppError();
    m_uiSucceeded = 0;
    if (pSession() == nullptr) {
        MatchingOwner()->CreateSessionHandler();
    }
    if (COnlineSession* session = pSession()) {
        session->Initialize(kSessionMembers, kSessionSearchResults);
    }
    // The peer-to-peer handler, made when missing, loaded and brought up; the session's clean-up lets
    // it go.
    if (MatchingOwner()->pGetP2p() == nullptr) {
        MatchingOwner()->CreateP2pHandler();
    }
    if (COnlineP2p* p2p = MatchingOwner()->pGetP2p()) {
        p2p->Initialize();
        p2p->InterfaceUp();
    }
    m_uiStep = kStepConnect;
    return true;
}

bool COnlineMain::bUpdateConnectMatchingServer()
{
    if (m_uiFailureLatch != 0) {
        return true;
    }
    COnlineSession* session = pSession();
    // Not yet signed in or not connecting: the state machine stays where it is, without the latch.
    if (!MatchingOwner()->isServiceSignedIn() || m_uiStep != kStepConnect || session == nullptr) {
        COnlineError::AddAppError(ONLINE_APP_ERROR_COMMUNICATION);
        return false;
    }
    // Server selection runs only from the idle state; any other state ends the step as a failure.
    if (session->eGetState() != E_SESSION_STATE_IDLE) {
        return bFail(ONLINE_APP_ERROR_COMMUNICATION);
    }
    // Called once per update until the selected flag is up. The flag is tested after the call, so
    // a selection completed within it ends the step in the same frame.
    session->MatchingServerSelectLoop();
    if (MatchingOwner()->isStateFlag(E_ONLINE_STATE_MATCHING_SERVER_SELECTED)) {
        m_uiSucceeded = 1;
        return true;
    }
    return false;
}

bool COnlineMain::bTrySearchRoom()
{
    COnlineSession* session = pBeginSessionStep();
    if (session == nullptr) {
        return false;
    }
    if (!session->ScanSession()) {
        return false;
    }
    // Set only once the search was accepted; after a refusal m_uiStep keeps its former value.
    m_uiStep = kStepSearchRoom;
    return true;
}

bool COnlineMain::bUpdateSearchRoom()
{
    if (m_uiFailureLatch != 0) {
        return true;
    }
    if (!bOwnStep(kStepSearchRoom)) {
        return true;
    }
    COnlineSession* session = pSession();
    switch (session->eGetState()) {
    case E_SESSION_STATE_SEARCHING:
        return false;
    // Back to idle means the search has finished. The count is kept for bTryJoinRoom, and one
    // joinable room is enough for success: with 3 rooms of which only index 2 can be joined,
    // m_nRoomsFound is 3 and m_uiSucceeded 1. With no joinable room the step still ends, without
    // success but also without an error or the latch.
    case E_SESSION_STATE_IDLE:
        m_nRoomsFound = session->GetValidSearchResultCount();
        for (int32_t index = 0; index < m_nRoomsFound; ++index) {
            if (session->IsAvailableJoinSession(index, nullptr, 0)) {
                m_uiSucceeded = 1;
                break;
            }
        }
        return true;
    case E_SESSION_STATE_FAILED:
        return bFail(ONLINE_APP_ERROR_NOT_FOUND);
    default:
        return bFail(ONLINE_APP_ERROR_COMMUNICATION);
    }
}

// Needs the room count left by bUpdateSearchRoom; without rooms it returns before the session's
// state is touched.
bool COnlineMain::bTryJoinRoom()
{
    m_uiSucceeded = 0;
    COnlineError::ResetAppError();
    COnlineSession* session = pSession();
    if (session == nullptr || m_nRoomsFound <= 0) {
        return false;
    }
    session->InitState();
    // The first room from the first one on that may be joined, wrapping round once.
    m_nJoinIndex = 0;
    bool chosen = false;
    // Joinability is asked again here, as the search kept only the count and not which room
    // passed. With 3 rooms of which index 0 is refused and 1 accepted, the second pass gives (0 +
    // 1) % 3 = 1 and the loop stops.
    for (int32_t tried = 0; tried < m_nRoomsFound && !chosen; ++tried) {
        const int32_t index = (m_nJoinIndex + tried) % m_nRoomsFound;
        if (session->IsAvailableJoinSession(index, nullptr, 0)) {
            m_nJoinIndex = index;
            chosen = true;
        }
    }
    if (!chosen || !session->JoinSession(m_nJoinIndex)) {
        return false;
    }
    m_uiStep = kStepJoinRoom;
    return true;
}

// Common opening of the search, create and auto-match steps: result and errors are cleared even
// when there is no session and null is returned.
COnlineSession* COnlineMain::pBeginSessionStep()
{
    m_uiSucceeded = 0;
    COnlineError::ResetAppError();
    COnlineSession* session = pSession();
    if (session != nullptr) {
        session->InitState();
    }
    return session;
}

// Shared wait of the join, create and auto-match steps. It returns false only while the session is
// in the waiting state; being in a session is success, and any other state fails with the given
// code.
bool COnlineMain::bAwaitSession(uint32_t step, int32_t waiting, int32_t failure)
{
    // The latch is tested first, so a step that has already failed does not get a second error
    // from bOwnStep. Past this line the session is known to exist.
    if (m_uiFailureLatch != 0 || !bOwnStep(step)) {
        return true;
    }
    const int32_t state = pSession()->eGetState();
    if (state == waiting) {
        return false;
    }
    if (state == E_SESSION_STATE_IN_SESSION) {
        m_uiSucceeded = 1;
        return true;
    }
    return bFail(failure);
}

bool COnlineMain::bUpdateJoinRoom()
{
    return bAwaitSession(kStepJoinRoom, E_SESSION_STATE_JOINING, ONLINE_APP_ERROR_JOIN_ROOM);
}

bool COnlineMain::bTryCreateRoom()
{
    COnlineSession* session = pBeginSessionStep();
    if (session == nullptr) {
        return false;
    }
    if (!session->bCreateSession(static_cast<int32_t>(kSessionMembers), 0)) {
        return false;
    }
    m_uiStep = kStepCreateRoom;
    return true;
}

bool COnlineMain::bUpdateCreateRoom()
{
    return bAwaitSession(kStepCreateRoom, E_SESSION_STATE_CREATING, ONLINE_APP_ERROR_CREATE_ROOM);
}

bool COnlineMain::bTryAutoMatch()
{
    COnlineSession* session = pBeginSessionStep();
    if (session == nullptr) {
        return false;
    }
    if (!session->bAutoMatchSession(static_cast<int32_t>(kSessionMembers))) {
        return false;
    }
    m_uiStep = kStepAutoMatch;
    return true;
}

bool COnlineMain::bUpdateAutoMatch()
{
    // A search that found no room to match into fails as not found.
    const bool notFound = m_uiFailureLatch == 0 && m_uiStep == kStepAutoMatch && pSession() != nullptr &&
                          pSession()->eGetState() == E_SESSION_STATE_FAILED;
    // The chosen code is used only if the wait reaches its final failure; a lost sign-in is
    // reported by bOwnStep as a communication error.
    return bAwaitSession(kStepAutoMatch, E_SESSION_STATE_AUTO_MATCHING,
                         notFound ? ONLINE_APP_ERROR_NOT_FOUND : ONLINE_APP_ERROR_COMMUNICATION);
}

// Nothing to start: bUpdateCleanupSession does all the work and is called until it returns true.
bool COnlineMain::bTryCleanupSession() { return true; }

// Does not look at the failure latch or the current step, so it also cleans up after a failed
// step. Each call moves the session at most one stage towards its end.
bool COnlineMain::bUpdateCleanupSession()
{
    COnlineManager* manager = MatchingOwner();
    COnlineSession* session = manager->pGetSession();
    if (session == nullptr) {
        return true;
    }
    // These pending operations hold back the clean-up whatever the session's state.
    if (session->isLockPending() || session->isAutoMatchOpenPending()) {
        return false;
    }
    switch (session->eGetState()) {
    case E_SESSION_STATE_SEARCHING:
    case E_SESSION_STATE_CREATING:
    case E_SESSION_STATE_JOINING:
    case E_SESSION_STATE_CLOSING:
    case E_SESSION_STATE_AUTO_MATCHING:
        return false;
    case E_SESSION_STATE_IN_SESSION:
    case E_SESSION_STATE_ENDED_BY_OTHER:
    case E_SESSION_STATE_FAILED:
        // An accepted close is waited for in later calls; a refused one goes straight on to the
        // teardown below.
        if (session->CloseSession()) {
            return false;
        }
        break;
    case E_SESSION_STATE_STARTED:
        // The handlers stay until a later call finds that the session has left the started state.
        session->StopSession();
        return false;
    default:
        break;
    }
    // The peer-to-peer layer is let go before the session it is attached to.
    if (COnlineP2p* p2p = manager->pGetP2p()) {
        p2p->Terminate();
        manager->DestroyP2pHandler();
    }
    // Terminate must come before the handler is destroyed, and the local session pointer must not
    // be used after that.
    session->Terminate();
    manager->DestroySessionHandler();
    return true;
}
