// The game-server stand-in's rankings and their file.
#include "platform/gameserver/gameserver_ranking.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/gameserver/gameserver_protocol.h"
#include "platform/kernel/os_byte_cursor.h"

namespace plat::gameserver {

namespace {

// The file: "QRNK", version, then the scores and the common data.
constexpr uint32_t kRankingMagic = 0x51524E4Bu;
constexpr uint32_t kRankingVersion = 1;
// A bound on the file and its tables, far above what a test or a player makes.
constexpr size_t kRankingFileMax = 64u << 20;
constexpr uint32_t kRankingRecordsMax = 1u << 20;

bool bReadBytes8(CByteReader& r, std::vector<uint8_t>* out, size_t max)
{
    uint8_t length = 0;
    if (!r.bReadU8(&length) || length > max) {
        return false;
    }
    out->resize(length);
    return r.bReadBytes(out->data(), length);
}

bool bWriteBytes8(CByteWriter& w, const std::vector<uint8_t>& bytes)
{
    return w.bWriteU8(static_cast<uint32_t>(bytes.size())) && w.bWriteBytes(bytes.data(), bytes.size());
}

}  // namespace

std::string strRankingFilePath(const std::string& dataDir) { return dataDir + "/rankings"; }

bool bWriteFileWhole(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            break;
        }
        written += static_cast<size_t>(wrote);
    }
    const bool whole = written == bytes.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !whole || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool bReadFileWhole(const std::string& path, size_t maxSize, std::vector<uint8_t>* out, bool* missing)
{
    out->clear();
    *missing = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *missing = errno == ENOENT;
        return false;
    }
    uint8_t chunk[65536];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 || out->size() + static_cast<size_t>(got) > maxSize) {
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        out->insert(out->end(), chunk, chunk + got);
    }
    ::close(fd);
    return ok;
}

CGameServerRankings::CGameServerRankings(std::string dataDir)
    : m_strFile(dataDir.empty() ? std::string() : strRankingFilePath(dataDir))
{
}

bool CGameServerRankings::bLoad(std::string* error)
{
    if (m_strFile.empty()) {
        return true;
    }
    std::vector<uint8_t> bytes;
    bool missing = false;
    if (!bReadFileWhole(m_strFile, kRankingFileMax, &bytes, &missing)) {
        if (missing) {
            return true;
        }
        *error = "the ranking file " + m_strFile + " cannot be read";
        return false;
    }
    CByteReader r(bytes.data(), bytes.size());
    uint32_t magic = 0;
    uint32_t version = 0;
    uint64_t sequence = 0;
    uint32_t scores = 0;
    r.bReadU32(&magic);
    r.bReadU32(&version);
    r.bReadU64(&sequence);
    r.bReadCount32(&scores, kRankingRecordsMax);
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
        if (!bReadBytes8(r, &score.score.groups, kRankingGroupsMax) || score.uiPrincipalId == 0 ||
            score.ullSequence > sequence) {
            break;
        }
        table[score.score.uiCategory][score.uiPrincipalId] = std::move(score);
    }
    uint32_t commons = 0;
    r.bReadCount32(&commons, kRankingRecordsMax);
    std::map<uint32_t, std::vector<uint8_t>> common;
    for (uint32_t i = 0; r.bOk() && i < commons; ++i) {
        uint32_t principal = 0;
        std::vector<uint8_t> data;
        if (!r.bReadU32(&principal) || !bReadBytes8(r, &data, kRankingCommonMax) || principal == 0 || data.empty()) {
            break;
        }
        common[principal] = std::move(data);
    }
    if (!r.bAtEnd() || magic != kRankingMagic || version != kRankingVersion) {
        *error = "the ranking file " + m_strFile + " is damaged; the server does not use it";
        return false;
    }
    m_Scores = std::move(table);
    m_Common = std::move(common);
    m_ullSequence = sequence;
    return true;
}

void CGameServerRankings::Save()
{
    if (m_strFile.empty()) {
        return;
    }
    size_t size = 24;
    uint32_t scores = 0;
    for (const auto& [category, players] : m_Scores) {
        scores += static_cast<uint32_t>(players.size());
        size += players.size() * (4 + 8 + 8 + 4 + 4 + 1 + 1 + 8 + 1 + kRankingGroupsMax);
    }
    size += m_Common.size() * (4 + 1 + kRankingCommonMax);
    std::vector<uint8_t> bytes(size);
    CByteWriter w(bytes.data(), bytes.size());
    w.bWriteU32(kRankingMagic);
    w.bWriteU32(kRankingVersion);
    w.bWriteU64(m_ullSequence);
    w.bWriteU32(scores);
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
            bWriteBytes8(w, score.score.groups);
        }
    }
    w.bWriteU32(static_cast<uint32_t>(m_Common.size()));
    for (const auto& [principal, data] : m_Common) {
        w.bWriteU32(principal);
        bWriteBytes8(w, data);
    }
    bytes.resize(w.uiGetSize());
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
    if (const auto common = m_Common.find(score.uiPrincipalId); common != m_Common.end()) {
        entry.commonData = common->second;
    }
    return entry;
}

std::vector<SRankingEntry> CGameServerRankings::Ordered(uint32_t category, const SRankingOrder& order) const
{
    std::vector<const SScore*> kept;
    if (const auto found = m_Scores.find(category); found != m_Scores.end()) {
        for (const auto& [principal, score] : found->second) {
            const bool filtered = order.uiGroupIndex != kRankingNoGroup && order.uiGroupIndex < score.score.groups.size();
            if (!filtered || score.score.groups[order.uiGroupIndex] == order.uiGroupNum) {
                kept.push_back(&score);
            }
        }
    }
    std::sort(kept.begin(), kept.end(), [](const SScore* a, const SScore* b) {
        return a->score.uiScore != b->score.uiScore ? a->score.uiScore > b->score.uiScore : a->ullSequence < b->ullSequence;
    });
    std::vector<SRankingEntry> entries;
    entries.reserve(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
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
        SScore& score = m_Scores[request.score.uiCategory][principalId];
        score.score = request.score;
        score.uiPrincipalId = principalId;
        score.ullUniqueId = request.ullUniqueId;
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
        for (const SRankingEntry& entry : ordered) {
            if (entry.uiPrincipalId == wanted) {
                reply->entries.push_back(entry);
                return STATUS_OK;
            }
        }
        return STATUS_NOT_FOUND;
    }
    case OP_RANKING_GET_STATS:
        reply->uiTotal = static_cast<uint32_t>(Ordered(request.uiCategory, request.order).size());
        return STATUS_OK;
    case OP_RANKING_DELETE_SCORE:
        if (const auto found = m_Scores.find(request.uiCategory); found != m_Scores.end() && found->second.erase(principalId) != 0) {
            Save();
        }
        return STATUS_OK;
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
