// The game-server stand-in's rankings: scores by category and common data by player, answered to
// the ranking family's requests and kept in the data folder's ranking file (written whole through a
// temporary file and a rename after every change; read with checked readers at the start, where a
// damaged file is refused whole). Where the platform leaves the meaning open, the server's choices:
// - a player has at most one score per category; an upload replaces it (update mode and order-by
//   are kept, not used);
// - a category is ordered by score descending, ties by the earlier upload;
// - order calculation 0 (and any other) gives the standard rank: equal scores share the rank of the
//   first of them, and the next score's rank counts them all (1, 2, 2, 4);
// - group index 255 filters nothing; an index below the score's group count keeps the scores whose
//   group there equals the order's group number;
// - every time scope counts as all time (scope 2);
// - read mode 0 reads the range [offset, offset + length) of the ordered category, mode 1 the asking
//   player's entry, mode 4 the given player's; a missing own or user entry is "not found", other
//   modes are refused as malformed;
// - deleting what does not exist succeeds.
// Used by the server's one thread (and by the null backend's in-process answers).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gameserver/gameserver_ranking_wire.h"

namespace plat::gameserver {

class CGameServerRankings {
public:
    // An empty data folder keeps everything in memory only.
    explicit CGameServerRankings(std::string dataDir);

    // Reads the ranking file; a missing file is an empty store. False, with the reason and nothing
    // taken from the file, for a damaged one.
    bool bLoad(std::string* error);
    // Answers one request of the player: the status (0 success) and, on success, the reply.
    uint32_t uiHandle(uint32_t principalId, const SRankingRequest& request, SRankingReply* reply);
    // Whether the last change reached the file.
    bool bSaved() const { return m_bSaved; }

private:
    struct SScore {
        SRankingScore score;
        uint32_t uiPrincipalId = 0;
        uint64_t ullUniqueId = 0;
        uint64_t ullSequence = 0;
    };
    // The category's scores that pass the order's group filter, ordered, with their ranks.
    std::vector<SRankingEntry> Ordered(uint32_t category, const SRankingOrder& order) const;
    SRankingEntry Entry(const SScore& score, uint32_t rank) const;
    void Save();

    std::string m_strFile;
    // Keyed by category, then principal id.
    std::map<uint32_t, std::map<uint32_t, SScore>> m_Scores;
    std::map<uint32_t, std::vector<uint8_t>> m_Common;
    uint64_t m_ullSequence = 0;
    bool m_bSaved = true;
};

std::string strRankingFilePath(const std::string& dataDir);

}  // namespace plat::gameserver
