// The friends family: the bodies, read through the checked reader, and the lists per account.
#include "platform/gameserver/gameserver_friends.h"

#include <algorithm>

#include "platform/gameserver/gameserver_body.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/kernel/os_byte_cursor.h"

namespace plat::gameserver {

namespace {

// Keeps a friend list and a block list per account and converts them and the requests' ids to and
// from bodies. bServeFriends joins the parts: it decodes the ids, lets uiHandle check and apply
// them under the lock, and encodes the resulting lists. uiHandle hands back a copy, so the
// encoding needs no lock.
bool bWriteIds(CByteWriter& w, const std::vector<uint32_t>& ids)
{
    if (ids.size() > kFriendListMax || !w.bWriteU16(static_cast<uint32_t>(ids.size()))) {
        return false;
    }
    for (const uint32_t id : ids) {
        if (!w.bWriteU32(id)) {
            return false;
        }
    }
    return true;
}

bool bReadIds(CByteReader& r, std::vector<uint32_t>* ids)
{
    uint16_t count = 0;
    // The count must also fit the bytes left before the vector is sized: a count of 3 with 8 bytes
    // left is refused, as it needs 12.
    if (!r.bReadU16(&count) || count > kFriendListMax || size_t{count} * 4 > r.uiGetLeft()) {
        return false;
    }
    ids->resize(count);
    for (uint32_t& id : *ids) {
        if (!r.bReadU32(&id)) {
            return false;
        }
    }
    return true;
}

// Adds ids to list, each once: false (list unchanged) when it would grow beyond its bound.
bool bAddIds(std::vector<uint32_t>* list, const std::vector<uint32_t>& ids)
{
    std::vector<uint32_t> grown = *list;
    for (const uint32_t id : ids) {
        if (std::find(grown.begin(), grown.end(), id) == grown.end()) {
            grown.push_back(id);
        }
    }
    // The bound is tested after duplicates are dropped: 250 listed ids plus 10 named, 4 of them
    // already listed, make 256 and pass.
    if (grown.size() > kFriendListMax) {
        return false;
    }
    *list = std::move(grown);
    return true;
}

}  // namespace

bool bEncodeFriendsRequest(uint16_t op, const std::vector<uint32_t>& ids, std::vector<uint8_t>* out)
{
    // Refuses ids on a get and an empty list on the other two ops, matching what the decoder
    // accepts.
    if (!isFriendsOp(op) || (op == OP_FRIENDS_GET) != ids.empty()) {
        out->clear();
        return false;
    }
    return bEncodeBody(out, [op, &ids](CByteWriter& w) { return op == OP_FRIENDS_GET || bWriteIds(w, ids); });
}

bool bDecodeFriendsRequest(uint16_t op, const uint8_t* body, size_t size, std::vector<uint32_t>* ids)
{
    ids->clear();
    if (!isFriendsOp(op)) {
        return false;
    }
    if (op == OP_FRIENDS_GET) {
        return size == 0;
    }
    CByteReader r(body, size);
    if (!bReadIds(r, ids) || ids->empty() || r.uiGetLeft() != 0) {
        ids->clear();
        return false;
    }
    return true;
}

bool bEncodeFriendLists(const SFriendLists& lists, std::vector<uint8_t>* out)
{
    return bEncodeBody(out, [&lists](CByteWriter& w) { return bWriteIds(w, lists.friends) && bWriteIds(w, lists.blocked); });
}

bool bDecodeFriendLists(const uint8_t* body, size_t size, SFriendLists* out)
{
    *out = SFriendLists{};
    CByteReader r(body, size);
    if (!bReadIds(r, &out->friends) || !bReadIds(r, &out->blocked) || r.uiGetLeft() != 0) {
        *out = SFriendLists{};
        return false;
    }
    return true;
}

uint32_t CGameServerFriends::uiHandle(uint32_t principalId, uint16_t op, const std::vector<uint32_t>& ids, SFriendLists* out)
{
    const std::lock_guard<std::mutex> lock(m_Lock);
    if (principalId == 0) {
        return STATUS_NO_LOGIN;
    }
    for (const uint32_t id : ids) {
        if (id == 0 || id == principalId) {
            return STATUS_BAD_PARAM;
        }
    }
    // Makes empty lists for an account seen for the first time. The reference stays valid while
    // entries for other accounts are added below, because std::map does not move its elements.
    SFriendLists& own = m_Lists[principalId];
    if (op == OP_BLOCK_ADD && !bAddIds(&own.blocked, ids)) {
        return STATUS_FULL;
    }
    if (op == OP_FRIENDS_ADD) {
        // Friendship is mutual: every named account gains the asking one.
        SFriendLists grown = own;
        if (!bAddIds(&grown.friends, ids)) {
            return STATUS_FULL;
        }
        for (const uint32_t id : ids) {
            // A trial on copies: one full list among the named accounts refuses the request before
            // any list has changed.
            SFriendLists other = m_Lists[id];
            if (!bAddIds(&other.friends, {principalId})) {
                return STATUS_FULL;
            }
        }
        own = std::move(grown);
        for (const uint32_t id : ids) {
            // The result needs no check, since the trial above passed under the same lock. An id
            // named twice adds nothing the second time.
            bAddIds(&m_Lists[id].friends, {principalId});
        }
    }
    *out = own;
    return STATUS_OK;
}

bool bServeFriends(CGameServerFriends* book, uint32_t principalId, uint16_t op, const uint8_t* body, size_t size,
                   uint32_t* status, std::vector<uint8_t>* reply)
{
    reply->clear();
    std::vector<uint32_t> ids;
    // On this return *status is left unwritten, so callers must test the result before reading it.
    if (!bDecodeFriendsRequest(op, body, size, &ids)) {
        return false;
    }
    SFriendLists lists;
    *status = book->uiHandle(principalId, op, ids, &lists);
    if (*status == STATUS_OK && !bEncodeFriendLists(lists, reply)) {
        *status = STATUS_MALFORMED;
    }
    return true;
}

}  // namespace plat::gameserver
