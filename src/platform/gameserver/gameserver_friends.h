// The friends family of the game-server stand-in (the platform leaves its format to us): each
// account's friend list and block list as the server keeps them in memory, and the bodies of the
// family's requests and replies. A console reads its lists once logged in, adds ids to its block
// list, and a test or the probe makes two accounts friends (both lists gain the other). Every
// answer carries both lists of the asking account: a 2-byte count and 4-byte ids, friends first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace plat::gameserver {

enum EFriendsOp : uint16_t {
    OP_FRIENDS_GET = 80,
    OP_FRIENDS_ADD = 81,
    OP_BLOCK_ADD = 82,
};
inline bool isFriendsOp(uint16_t op) { return op >= OP_FRIENDS_GET && op <= OP_BLOCK_ADD; }

// The longest list an account has, and the most ids one request names.
constexpr size_t kFriendListMax = 256;

struct SFriendLists {
    std::vector<uint32_t> friends;
    std::vector<uint32_t> blocked;
};

// A request's ids (none for OP_FRIENDS_GET, 1 to kFriendListMax otherwise).
bool bEncodeFriendsRequest(uint16_t op, const std::vector<uint32_t>& ids, std::vector<uint8_t>* out);
// False for a body that is short or long, a count beyond its bound, or ids where the op takes none.
bool bDecodeFriendsRequest(uint16_t op, const uint8_t* body, size_t size, std::vector<uint32_t>* ids);
bool bEncodeFriendLists(const SFriendLists& lists, std::vector<uint8_t>* out);
bool bDecodeFriendLists(const uint8_t* body, size_t size, SFriendLists* out);

class CGameServerFriends {
public:
    // Answers principalId's request (its ids) with a status and, on success, the account's lists.
    // An id of 0 or the account's own is a bad parameter; a list that would grow beyond its bound
    // is full; ids already listed are kept once. Nothing changes unless the whole request is taken.
    uint32_t uiHandle(uint32_t principalId, uint16_t op, const std::vector<uint32_t>& ids, SFriendLists* out);

private:
    std::mutex m_Lock;
    std::map<uint32_t, SFriendLists> m_Lists;
};

// Serves one request of the family from its body: false for a body that does not decode; else
// *status and, on success, *reply (the lists' body).
bool bServeFriends(CGameServerFriends* book, uint32_t principalId, uint16_t op, const uint8_t* body, size_t size,
                   uint32_t* status, std::vector<uint8_t>* reply);

}  // namespace plat::gameserver
