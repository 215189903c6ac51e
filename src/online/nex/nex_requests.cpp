// The worker's handling of each request type: one table of the types 0 to 51, each row naming what
// the worker does and whether it answers. Adding to the block list reaches the server; removing
// from it does nothing and answers success. A type with no row is removed and dropped unanswered.
#include <vector>

#include "online/nex/nex_error.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_ranking.h"
#include "online/nex/nex_storage.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/nex/nex_friend_lists.h"

namespace Nuro {

namespace {

enum class EHandling : uint8_t {
    // No request of this type: removed and dropped.
    None,
    Stop,
    Login,
    Logout,
    // Served by the send path (which posts its own results).
    Send,
    SendDirect,
    // Removed with no effect (a cancel the pass takes, the abandon of a login).
    Nothing,
    // Answers {type, 0}.
    Success,
    // Served by the rankings.
    Ranking,
    // Served by the data-store storage.
    Storage,
    // Served by the gatherings.
    Gathering,
    // Adds the pending ids to the block list the server keeps.
    BlackListAdd,
};

constexpr uint32_t kRequestTypeCount = 52;

struct SRequestRow {
    NexMessageType type;
    EHandling handling;
};

constexpr SRequestRow kRequestRows[] = {
    {NEX_MESSAGE_THREAD_KILL, EHandling::Stop},
    {NEX_MESSAGE_LOGIN, EHandling::Login},
    {NEX_MESSAGE_CANCEL, EHandling::Nothing},
    {NEX_MESSAGE_LOGOUT, EHandling::Logout},
    {NEX_MESSAGE_BLACKLIST_ADD, EHandling::BlackListAdd},
    {NEX_MESSAGE_BLACKLIST_REMOVE, EHandling::Success},
    {NEX_MESSAGE_SEND, EHandling::Send},
    {NEX_MESSAGE_SEND_DIRECT, EHandling::SendDirect},
    {NEX_MESSAGE_OPEN, EHandling::Gathering},
    {NEX_MESSAGE_CREATE, EHandling::Gathering},
    {NEX_MESSAGE_FIND, EHandling::Gathering},
    {NEX_MESSAGE_JOIN, EHandling::Gathering},
    {NEX_MESSAGE_LEAVE, EHandling::Gathering},
    {NEX_MESSAGE_DELETE, EHandling::Gathering},
    {NEX_MESSAGE_KICK, EHandling::Gathering},
    {NEX_MESSAGE_LOCK, EHandling::Gathering},
    {NEX_MESSAGE_UNLOCK, EHandling::Gathering},
    {NEX_MESSAGE_CLOSE_WHILE_OPENING, EHandling::Nothing},
    {NEX_MESSAGE_RANKING_UPLOAD_SCORE, EHandling::Ranking},
    {NEX_MESSAGE_RANKING_UPLOAD_COMMON_DATA, EHandling::Ranking},
    {NEX_MESSAGE_RANKING_GET_COMMON_DATA, EHandling::Ranking},
    {NEX_MESSAGE_RANKING_READ_BY_OWN, EHandling::Ranking},
    {NEX_MESSAGE_RANKING_READ_BY_RANGE, EHandling::Ranking},
    {NEX_MESSAGE_RANKING_READ_BY_USER, EHandling::Ranking},
    {NEX_MESSAGE_RANKING_DELETE_SCORE, EHandling::Ranking},
    {NEX_MESSAGE_RANKING_DELETE_SCORE_ALL, EHandling::Ranking},
    {NEX_MESSAGE_RANKING_DELETE_COMMON, EHandling::Ranking},
    {NEX_MESSAGE_STORAGE_SET_OBJECT, EHandling::Storage},
    {NEX_MESSAGE_STORAGE_GET_OBJECT, EHandling::Storage},
    {NEX_MESSAGE_STORAGE_DELETE_OBJECT, EHandling::Storage},
    {NEX_MESSAGE_STORAGE_SEARCH_OBJECT, EHandling::Storage},
    {NEX_MESSAGE_STORAGE_GET_EVAL, EHandling::Storage},
    {NEX_MESSAGE_STORAGE_EVAL, EHandling::Storage},
};

struct SRequestTable {
    EHandling handling[kRequestTypeCount] = {};
    constexpr SRequestTable()
    {
        for (const SRequestRow& row : kRequestRows) {
            handling[row.type] = row.handling;
        }
    }
};
constexpr SRequestTable kRequestTable;

EHandling eHandling(NexMessageType type) { return type < kRequestTypeCount ? kRequestTable.handling[type] : EHandling::None; }

void AnswerRequest(NexMessageType type, int32_t code)
{
    Nex::getNexMessageQueue()->postResult(type, static_cast<uint32_t>(code), 0);
}

// The ids the main thread stored before it posted the request; it leaves them alone until the
// result has arrived.
int32_t nSetBlacklist(nn::nex::NgsFacade* facade)
{
    const Nex::Context* context = Nex::getContext();
    if (context->blackListRequest == nullptr || context->blackListRequestCount == 0) {
        return NURO_RESULT_SUCCESS;
    }
    const std::vector<uint32_t> ids(context->blackListRequest, context->blackListRequest + context->blackListRequestCount);
    const nn::nex::qResult outcome = plat::nex::FriendListsAddBlocked(facade, ids);
    return outcome.IsSuccess() ? NURO_RESULT_SUCCESS : NexError::ProcessErrorWithResult(outcome);
}

}  // namespace

bool NexThread::serve(const NexMessage& request)
{
    switch (eHandling(request.type)) {
    case EHandling::Stop:
        thread_kill();
        return false;
    case EHandling::Login:
        var_clear();
        AnswerRequest(request.type, login());
        return true;
    case EHandling::Logout:
        AnswerRequest(request.type, logout());
        return true;
    case EHandling::Send:
        send();
        return true;
    case EHandling::SendDirect:
        sendDirect(reinterpret_cast<void*>(request.value));
        return true;
    case EHandling::Success:
        AnswerRequest(request.type, NURO_RESULT_SUCCESS);
        return true;
    case EHandling::Ranking: {
        int32_t code = NURO_NEX_ERROR_INVALID_PARAM;
        NexRanking::serve(request, &code);
        AnswerRequest(request.type, code);
        return true;
    }
    case EHandling::Storage: {
        int32_t code = NURO_NEX_ERROR_INVALID_PARAM;
        uintptr_t value = 0;
        NexStorage::serve(request, &code, &value);
        Nex::getNexMessageQueue()->postResult(request.type, static_cast<uint32_t>(code), value);
        return true;
    }
    case EHandling::Gathering:
        serveGathering(request);
        return true;
    case EHandling::BlackListAdd:
        AnswerRequest(request.type, nSetBlacklist(getNgsFacade()));
        return true;
    case EHandling::Nothing:
    case EHandling::None:
        return true;
    }
    return true;
}

}  // namespace Nuro
