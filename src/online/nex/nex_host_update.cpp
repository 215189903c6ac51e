// Following a new gathering owner: the handler of the server's notifications (an owner change
// raises the worker's owner-update flag, or aborts an open or join under way; a closed gathering is
// a loss), and the worker's host update, which compares this console's role in the peer session with
// the new owner and either names this console the session's host on the server, waits for the
// session to make it master, or notes the owner's station, reporting result 32 or a loss (result 25).
#include <atomic>

#include "online/nex/nex_error.h"
#include "online/nex/nex_member.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_send.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_matchmake_client.h"
#include "platform/nex/nex_netz.h"
#include "platform/nex/nex_notification.h"

namespace Nuro {

namespace {

// Passes the host update waits for the session before it gives up.
constexpr uint32_t kHostUpdatePasses = 2000;
// The system message by which the session's master names its own station to the members.
constexpr uint32_t kSystemMessageMasterStation = 10;

// Notification categories (the type divided by 1,000).
constexpr uint32_t kCategoryOwnerChanged = 4;
constexpr uint32_t kCategoryGatheringClosed = 109;
constexpr uint32_t kCategoryParticipantLeft = 110;

bool bOpeningOrJoining()
{
    const Nex::Context* context = Nex::getContext();
    return context->gatheringOpening != 0 || context->gatheringJoining != 0;
}

void Post(NexMessageType kind, int32_t code)
{
    Nex::getNexMessageQueue()->postResult(kind, static_cast<uint32_t>(code), 0);
}

// The session is lost for this console: receiving stops and the loss is reported.
void ReportLoss(int32_t code)
{
    Nex::getContext()->receiveEnabled.store(false);
    Post(NEX_MESSAGE_DISCONNECTED, code);
}

class CNotificationHandler final : public nn::nex::NotificationEventHandler {
public:
    void ProcessNotificationEvent(const nn::nex::NotificationEvent& event) override
    {
        switch (event.GetType() / 1000) {
        case kCategoryOwnerChanged:
            if (!bOpeningOrJoining()) {
                Nex::setOwnerPid(event.GetParam2());
            } else {
                // The open or join under way fails.
                Nex::getContext()->gathering.kickPending = 1;
            }
            return;
        case kCategoryGatheringClosed:
            Post(NEX_MESSAGE_DISCONNECTED, NURO_NEX_ERROR_GATHERING_CLOSED);
            return;
        case kCategoryParticipantLeft:
            if (bOpeningOrJoining()) {
                Nex::getContext()->gathering.kickPending = 1;
            }
            return;
        default:
            return;
        }
    }
};

CNotificationHandler s_NotificationHandler;

}  // namespace

uint32_t Nex::getOwnerPid()
{
    const Context* context = getContext();
    if (context == nullptr) {
        return 0;
    }
    const CNexMemberLock lock;
    return context->members.ownerPrincipalId;
}

void Nex::setOwnerPid(uint32_t pid) { NexThread::setUpdateOwner(pid); }

nn::nex::NotificationEventHandler* NexThread::getNotificationHandler() { return &s_NotificationHandler; }

void NexThread::setUpdateOwner(uint32_t ownerPid)
{
    if (NexThread* worker = getInstance()) {
        // Called inside the dispatch, where the context mutex may not be taken: the host update
        // writes the id into the member table.
        worker->m_uiNewOwnerPid.store(ownerPid);
        worker->m_bUpdateOwner.store(true);
    }
}

void NexThread::hostUpdate()
{
    Nex::Context* context = Nex::getContext();
    const uint32_t role = nn::nex::Session::GetRole();
    const uint32_t own = context->ownPrincipalId.load();
    uint32_t owner = 0;
    {
        const CNexMemberLock lock;
        if (const uint32_t pid = m_uiNewOwnerPid.exchange(0); pid != 0) {
            context->members.ownerPrincipalId = pid;
        }
        owner = context->members.ownerPrincipalId;
    }
    if (role == nn::nex::Session::kRoleMaster && owner == own) {
        hostUpdateOwner();
        m_uiHostUpdateCount = 0;
        m_bUpdateOwner.store(false);
    } else if (role == nn::nex::Session::kRoleMaster) {
        // The session's master learns of another owner. The members are told of the own station
        // by the kind-10 system message (which they ignore); a failed broadcast is a loss and the
        // next pass tries again.
        if (m_uiHostUpdateCount == 0) {
            Nex::SystemData message(kSystemMessageMasterStation);
            if (sendMessage(&message) == NURO_RESULT_SUCCESS) {
                m_bUpdateOwner.store(false);
            } else {
                ReportLoss(NURO_NEX_ERROR_SESSION_OVER);
            }
        } else if (m_uiHostUpdateCount > kHostUpdatePasses) {
            m_uiHostUpdateCount = 0;
            ReportLoss(NURO_NEX_ERROR_SESSION_OVER);
        } else {
            ++m_uiHostUpdateCount;
            m_bUpdateOwner.store(false);
        }
    } else if (owner == own) {
        // This console owns the gathering but does not host the session yet: the session has the
        // passes of the wait to make it master.
        if (++m_uiHostUpdateCount > kHostUpdatePasses) {
            // The flag falls before the loss is posted: whoever takes the event finds it down.
            m_uiHostUpdateCount = 0;
            m_bUpdateOwner.store(false);
            ReportLoss(NURO_NEX_ERROR_SESSION_OVER);
        }
    } else {
        {
            const CNexMemberLock lock;
            NexMemberTable& table = context->members;
            for (uint32_t slot = 0; slot < table.length && slot < NexMemberTable::kSlotCapacity; ++slot) {
                if (table.records[slot].isValid() && table.records[slot].uiPrincipalId() == owner) {
                    table.hostStationId = table.records[slot].uiConnectionId();
                    break;
                }
            }
        }
        m_uiHostUpdateCount = 0;
        m_bUpdateOwner.store(false);
        Post(NEX_MESSAGE_OWNER_CHANGED, NURO_RESULT_SUCCESS);
    }
}

void NexThread::hostUpdateOwner()
{
    Nex::Context* context = Nex::getContext();
    nn::nex::ProtocolCallContext call;
    nn::nex::MatchmakeExtensionClient* client = getMatchmakeClient();
    if (client != nullptr && client->UpdateSessionHost(&call, m_uiGatheringId)) {
        waitNexAsync(&call);
        if (call.GetState() == nn::nex::CallContext::CallSuccess) {
            {
                const CNexMemberLock lock;
                context->members.ownerPrincipalId = context->ownPrincipalId.load();
            }
            Post(NEX_MESSAGE_OWNER_CHANGED, remakeAppricationData());
            return;
        }
    }
    NexError::ProcessError();
    if (context->state == Nex::NEX_STATE_LEAVE_GATHERING || context->state == Nex::NEX_STATE_DELETE_GATHERING) {
        return;
    }
    if (context->receiveEnabled.exchange(false)) {
        Post(NEX_MESSAGE_DISCONNECTED, NURO_NEX_ERROR_NETWORK);
    }
}

}  // namespace Nuro
