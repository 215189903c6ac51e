// The game-server stand-in's data store: objects of bytes with their meta data, addressed by data
// ids issued from 1 upward (never reused) or by an owner's persistence slot, with per-slot ratings;
// answered to the data-store family's requests and kept in the data folder's store file (written
// whole through a temporary file and a rename after every change; read with checked readers at the
// start, where a damaged file is refused whole). Where the platform leaves the meaning open, the
// server's choices:
// - permission and delete permission 0 are anyone's, every other value the owner's alone; an object
//   another account may not read or delete is "denied";
// - an object's period is in days from its making; once that many days of the server's calendar have
//   passed it is "expired" to reads and ratings (period 0: never);
// - a post with a persistence slot takes the slot; the object that held it is deleted when the post
//   asks for it, else the post is denied;
// - a search keeps the readable objects of the given owners (any owner when none is given), of the
//   data type (65535 any), holding every given tag, by data id ascending (order 0) or descending,
//   from the offset, at most size of them; the total counts them all;
// - a rating adds its value to the slot's total (starting at the slot's initial value) and counts it.
// Used by the server's one thread (and by the null backend's in-process answers).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gameserver/gameserver_datastore_wire.h"
#include "platform/gameserver/gameserver_protocol.h"

namespace plat::gameserver {

// Days since 1970-01-01 of a calendar date.
uint32_t uiDayNumber(const SServerTime& time);

class CGameServerDataStore {
public:
    // An empty data folder keeps everything in memory only.
    explicit CGameServerDataStore(std::string dataDir);

    // Reads the store file; a missing file is an empty store. False, with the reason and nothing
    // taken from the file, for a damaged one.
    bool bLoad(std::string* error);
    // Answers one request of the player on the server's day: the status (0 success) and the reply.
    uint32_t uiHandle(uint32_t principalId, uint32_t today, const SStoreRequest& request, SStoreReply* reply);
    bool bSaved() const { return m_bSaved; }

private:
    struct SObject {
        SStoreMeta meta;
        std::vector<uint8_t> data;
    };
    // The object a target names, or null.
    SObject* pFind(const SStoreTarget& target);
    // 0 when the player may read the object today, else the refusal.
    uint32_t uiReadable(const SObject& object, uint32_t principalId, uint32_t today) const;
    uint32_t uiPost(uint32_t principalId, uint32_t today, const SStorePost& post, SStoreReply* reply);
    void Save();

    std::string m_strFile;
    std::map<uint64_t, SObject> m_Objects;
    uint64_t m_ullLastId = 0;
    bool m_bSaved = true;
};

std::string strDataStoreFilePath(const std::string& dataDir);

}  // namespace plat::gameserver
