// The game-server stand-in's rankings and their file.
#include "platform/gameserver/gameserver_ranking.h"

#include <algorithm>
#include <utility>

#include "platform/gameserver/gameserver_body.h"
#include "platform/gameserver/gameserver_data_file.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/kernel/os_byte_cursor.h"

namespace plat::gameserver {

namespace {

// The file: "QRNK", version, then the scores and the common data.
constexpr uint32_t kRankingMagic = 0x51524E4Bu;
// Save writes this number and bLoad hands it to the header check. The two methods list the record
// fields separately and must keep the same order.
constexpr uint32_t kRankingVersion = 1;
// A bound on the file and its tables, far above what a test or a player makes.
constexpr size_t kRankingFileMax = 64u << 20;
// Applied separately to the number of scores and the number of common data records, each up to
// 1,048,576.
constexpr uint32_t kRankingRecordsMax = 1u << 20;

}  // namespace

std::string strRankingFilePath(const std::string& dataDir) { return dataDir + "/rankings"; }

// The emptiness test matters because strRankingFilePath would turn an empty folder into
// "/rankings", a path at the root. An empty m_strFile is what Save takes as memory only.
CGameServerRankings::CGameServerRankings(std::string dataDir)
    : m_strFile(dataDir.empty() ? std::string() : strRankingFilePath(dataDir))
{
}

bool CGameServerRankings::bLoad(std::string* error)
{
    std::vector<uint8_t> bytes;
    const EDataFile read = eReadDataFile(m_strFile, kRankingFileMax, "ranking", &bytes, error);
    // Only DATA_FILE_NONE counts as success without content; the store then stays as it was. Other
    // results that are not a read file make the load fail.
    if (read != DATA_FILE_READ) {
        return read == DATA_FILE_NONE;
    }
    CByteReader r(bytes.data(), bytes.size());
    uint64_t sequence = 0;
    uint32_t scores = 0;
    const bool header = bReadDataHeader(r, kRankingMagic, kRankingVersion, &sequence, &scores, kRankingRecordsMax);
    // Records are collected in local tables and reach the members only after the whole file has
    // passed, so a refused file leaves the store untouched.
    std::map<uint32_t, std::map<uint32_t, SScore>> table;
    for (uint32_t i = 0; r.bOk() && i < scores; ++i) {
        SScore score;
        r.bReadU32(&score.uiPrincipalId);
        r.bReadU64(&score.ullUniqueId);
        r.bReadU64(&score.ullSequence);
        r.bReadU32(&score.score.uiCategory);
        r.bReadU32(&score.score.uiScore);
        r.bReadU8(&score.score.uiOrderBy);
        r.bReadU8(&score.score.uiUpdateMode);
        r.bReadU64(&score.score.ullParam);
        if (!bReadBytes8(r, &score.score.groups, 0, kRankingGroupsMax) || score.uiPrincipalId == 0 ||
            score.ullSequence > sequence) {
            break;
        }
        // std::move is only a cast, and the record is moved by the assignment after both keys have
        // been read. A second record with the same category and player would replace the first.
        table[score.score.uiCategory][score.uiPrincipalId] = std::move(score);
    }
    uint32_t commons = 0;
    r.bReadCount32(&commons, kRankingRecordsMax);
    std::map<uint32_t, std::vector<uint8_t>> common;
    for (uint32_t i = 0; r.bOk() && i < commons; ++i) {
        uint32_t principal = 0;
        std::vector<uint8_t> data;
        if (!r.bReadU32(&principal) || !bReadBytes8(r, &data, 1, kRankingCommonMax) || principal == 0 || data.empty()) {
            break;
        }
        common[principal] = std::move(data);
    }
    if (!header || !r.bAtEnd()) {
        *error = strDamagedDataFile("ranking", m_strFile);
        return false;
    }
    m_Scores = std::move(table);
    m_Common = std::move(common);
    // The counter goes on from the stored value, so uploads after a restart still rank behind
    // earlier ones with an equal score.
    m_ullSequence = sequence;
    return true;
}

void CGameServerRankings::Save()
{
    // Without a file m_bSaved keeps its initial true, so bSaved reports no failure for a store
    // held in memory.
    if (m_strFile.empty()) {
        return;
    }
    // The buffer is sized for the worst case, each score with kRankingGroupsMax groups and each
    // common data block at its longest, plus 24 bytes for the header and the second count. It is
    // cut to the bytes really written before it goes to the file.
    size_t size = 24;
    uint32_t scores = 0;
    // The scores are counted over all categories because the file holds one flat list; bLoad
    // rebuilds the nesting from the category in each record. A category emptied by deletions adds
    // nothing and is gone after a reload.
    for (const auto& [category, players] : m_Scores) {
        scores += static_cast<uint32_t>(players.size());
        size += players.size() * (4 + 8 + 8 + 4 + 4 + 1 + 1 + 8 + 1 + kRankingGroupsMax);
    }
    size += m_Common.size() * (4 + 1 + kRankingCommonMax);
    std::vector<uint8_t> bytes(size);
    CByteWriter w(bytes.data(), bytes.size());
    bWriteDataHeader(w, kRankingMagic, kRankingVersion, m_ullSequence, scores);
    for (const auto& [category, players] : m_Scores) {
        for (const auto& [principal, score] : players) {
            w.bWriteU32(principal);
            w.bWriteU64(score.ullUniqueId);
            w.bWriteU64(score.ullSequence);
            w.bWriteU32(score.score.uiCategory);
            w.bWriteU32(score.score.uiScore);
            w.bWriteU8(score.score.uiOrderBy);
            w.bWriteU8(score.score.uiUpdateMode);
            w.bWriteU64(score.score.ullParam);
            bWriteBytes8(w, score.score.groups, 0, kRankingGroupsMax);
        }
    }
    w.bWriteU32(static_cast<uint32_t>(m_Common.size()));
    for (const auto& [principal, data] : m_Common) {
        w.bWriteU32(principal);
        bWriteBytes8(w, data, 1, kRankingCommonMax);
    }
    bytes.resize(w.uiGetSize());
    // The result is kept for bSaved and not returned. The change stays in memory when writing
    // fails, and the next Save writes the whole store again.
    m_bSaved = w.bOk() && bWriteFileWhole(m_strFile, bytes);
}

SRankingEntry CGameServerRankings::Entry(const SScore& score, uint32_t rank) const
{
    SRankingEntry entry;
    entry.uiPrincipalId = score.uiPrincipalId;
    entry.ullUniqueId = score.ullUniqueId;
    entry.uiOrder = rank;
    entry.uiCategory = score.score.uiCategory;
    entry.uiScore = score.score.uiScore;
    entry.groups = score.score.groups;
    entry.ullParam = score.score.ullParam;
    // A player without common data still gets an entry, with commonData left empty. The data is
    // looked up at each read, so a new upload shows in the player's entries of every category.
    if (const auto common = m_Common.find(score.uiPrincipalId); common != m_Common.end()) {
        entry.commonData = common->second;
    }
    return entry;
}

std::vector<SRankingEntry> CGameServerRankings::Ordered(uint32_t category, const SRankingOrder& order) const
{
    // The pointers refer to records inside m_Scores, which this const method does not change, so
    // they stay valid until the entries are copied out.
    std::vector<const SScore*> kept;
    if (const auto found = m_Scores.find(category); found != m_Scores.end()) {
        for (const auto& [principal, score] : found->second) {
            // A score with too few groups for the index is kept unfiltered: index 1 on a score
            // with one group passes. The same test keeps the access to groups in the next line
            // within bounds.
            const bool filtered = order.uiGroupIndex != kRankingNoGroup && order.uiGroupIndex < score.score.groups.size();
            if (!filtered || score.score.groups[order.uiGroupIndex] == order.uiGroupNum) {
                kept.push_back(&score);
            }
        }
    }
    // uiHandle gives each upload a new sequence number, so equal scores have a fixed order
    // although std::sort is not stable. Uploading the same score again moves a player behind the
    // others who hold it.
    std::sort(kept.begin(), kept.end(), [](const SScore* a, const SScore* b) {
        return a->score.uiScore != b->score.uiScore ? a->score.uiScore > b->score.uiScore : a->ullSequence < b->ullSequence;
    });
    std::vector<SRankingEntry> entries;
    entries.reserve(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        // Scores 90, 80, 80, 70: i = 2 equals its neighbour and copies rank 2 from the last entry,
        // then i = 3 takes i + 1 = 4.
        const bool tied = i > 0 && kept[i]->score.uiScore == kept[i - 1]->score.uiScore;
        const uint32_t rank = tied ? entries.back().uiOrder : static_cast<uint32_t>(i + 1);
        entries.push_back(Entry(*kept[i], rank));
    }
    return entries;
}

uint32_t CGameServerRankings::uiHandle(uint32_t principalId, const SRankingRequest& request, SRankingReply* reply)
{
    *reply = SRankingReply{};
    if (principalId == 0) {
        return STATUS_NO_LOGIN;
    }
    switch (request.uiOp) {
    case OP_RANKING_UPLOAD_SCORE: {
        // operator[] creates the category and the record when missing and otherwise yields the old
        // record, whose fields are all overwritten below. The key is the principalId argument, so
        // a request cannot upload for another player.
        SScore& score = m_Scores[request.score.uiCategory][principalId];
        score.score = request.score;
        score.uiPrincipalId = principalId;
        score.ullUniqueId = request.ullUniqueId;
        // The counter is raised before Save, so the sequence in the file's header is never below
        // that of the new score; bLoad compares the two.
        score.ullSequence = ++m_ullSequence;
        Save();
        return STATUS_OK;
    }
    case OP_RANKING_UPLOAD_COMMON:
        m_Common[principalId] = request.commonData;
        Save();
        return STATUS_OK;
    case OP_RANKING_GET_COMMON: {
        const auto found = m_Common.find(principalId);
        if (found == m_Common.end()) {
            return STATUS_NOT_FOUND;
        }
        reply->commonData = found->second;
        return STATUS_OK;
    }
    case OP_RANKING_GET: {
        const std::vector<SRankingEntry> ordered = Ordered(request.uiCategory, request.order);
        if (request.uiMode == kRankingModeRange) {
            // As many entries as one frame carries, whatever their common data.
            size_t body = 1;
            for (size_t i = request.order.uiOffset; i < ordered.size() && reply->entries.size() < request.order.uiLength; ++i) {
                // A written entry has 34 fixed bytes, including two length bytes, besides groups
                // and common data, so 40 overestimates by 6. The first entry's surplus also covers
                // the 4-byte status that uiEncodeFamilyReply puts before the body. An offset past
                // the end gives an empty list and STATUS_OK.
                body += 40 + ordered[i].groups.size() + ordered[i].commonData.size();
                if (body > kFrameMaxPayload) {
                    break;
                }
                reply->entries.push_back(ordered[i]);
            }
            return STATUS_OK;
        }
        if (request.uiMode != kRankingModeOwn && request.uiMode != kRankingModeUser) {
            return STATUS_MALFORMED;
        }
        const uint32_t wanted = request.uiMode == kRankingModeOwn ? principalId : request.uiPrincipalId;
        // The search runs over the full ordered list, so the rank equals the one a range read
        // shows. Offset and length play no part, but the group filter does: a player it removes is
        // not found.
        for (const SRankingEntry& entry : ordered) {
            if (entry.uiPrincipalId == wanted) {
                reply->entries.push_back(entry);
                return STATUS_OK;
            }
        }
        return STATUS_NOT_FOUND;
    }
    case OP_RANKING_GET_STATS:
        // Counts the scores that pass the group filter; offset and length do not reduce the total.
        reply->uiTotal = static_cast<uint32_t>(Ordered(request.uiCategory, request.order).size());
        return STATUS_OK;
    case OP_RANKING_DELETE_SCORE:
        if (const auto found = m_Scores.find(request.uiCategory); found != m_Scores.end() && found->second.erase(principalId) != 0) {
            Save();
        }
        return STATUS_OK;
    // Removes the player's scores in all categories but leaves the common data, which has its own
    // op. Unlike the other two deletions it saves even when nothing was removed.
    case OP_RANKING_DELETE_ALL:
        for (auto& [category, players] : m_Scores) {
            players.erase(principalId);
        }
        Save();
        return STATUS_OK;
    case OP_RANKING_DELETE_COMMON:
        if (m_Common.erase(principalId) != 0) {
            Save();
        }
        return STATUS_OK;
    default:
        return STATUS_UNKNOWN_OP;
    }
}

}  // namespace plat::gameserver
