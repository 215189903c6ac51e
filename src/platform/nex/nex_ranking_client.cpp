// The ranking client's calls over the login's link to the game server.
#include "platform/nex/nex_ranking_client.h"

#include "platform/gameserver/gameserver_protocol.h"
#include "platform/nex/nex_ngs_facade.h"

namespace nn::nex {

namespace {

namespace gs = plat::gameserver;

// The fields are passed by position and several share a type, so swapping two, such as groupIndex
// and groupNum, would still compile and send a wrong order.
gs::SRankingOrder WireOrder(const RankingOrderParam& order)
{
    return gs::SRankingOrder{order.orderCalculation, order.groupIndex, order.groupNum,
                             order.timeScope,        order.offset,     order.length};
}

// Sets the two fields the requests have in common; callers fill in what their operation needs and
// the rest keep their defaults.
gs::SRankingRequest Request(uint16_t op, uint64_t uniqueId)
{
    gs::SRankingRequest request;
    request.uiOp = op;
    request.ullUniqueId = uniqueId;
    return request;
}

}  // namespace

// The link is borrowed from the credentials, not owned, so Unbind must come before the link goes
// away. A Bind that fails also drops the link of an earlier one, after which every call returns
// false from bStart.
bool RankingClient::Bind(Credentials* credentials)
{
    m_pLink = credentials != nullptr ? credentials->pGetLink() : nullptr;
    return m_pLink != nullptr;
}

void RankingClient::Unbind() { m_pLink = nullptr; }

// Encodes the request before anything is stored, so a value that cannot be sent leaves the client
// unchanged. The link keeps this client as the reply's reader, so the client and the objects out
// points to must live until the context completes. The name is also the key under which the null
// backend journals the call and looks up scripted outcomes.
bool RankingClient::bStart(ProtocolCallContext* context, const char* name, const gs::SRankingRequest& request,
                           const SCallOut& out)
{
    std::vector<uint8_t> body;
    if (m_pLink == nullptr || context == nullptr || !gs::bEncodeRankingRequest(request, &body)) {
        return false;
    }
    // Kept for bRead, which is handed only the body and needs the operation to decode it. A second
    // call started before the first ends would overwrite both, hence one call at a time.
    m_uiOp = request.uiOp;
    m_Out = out;
    return m_pLink->bCallFamily(context, name, request.uiOp, body, this);
}

// Called by the link for a STATUS_OK answer, before the context completes. Everything is decoded
// into a local reply first, so a bad body returns false with the caller's objects untouched, and
// the link ends the call with kResultProtocolFailure.
bool RankingClient::bRead(const uint8_t* body, size_t size)
{
    gs::SRankingReply reply;
    if (!gs::bDecodeRankingReply(m_uiOp, body, size, m_Out.uiMaxEntries, &reply)) {
        return false;
    }
    if (m_Out.pCommon != nullptr) {
        *m_Out.pCommon = reply.commonData;
    }
    if (m_Out.pResult != nullptr) {
        // Old entries go first, so a result object used again holds this answer alone.
        m_Out.pResult->dataList.clear();
        for (gs::SRankingEntry& entry : reply.entries) {
            m_Out.pResult->dataList.push_back(RankingRankData{entry.uiPrincipalId, entry.ullUniqueId, entry.uiOrder,
                                                              entry.uiCategory, entry.uiScore, std::move(entry.groups),
                                                              entry.ullParam, std::move(entry.commonData)});
        }
    }
    if (m_Out.pStats != nullptr) {
        m_Out.pStats->SetTotal(static_cast<double>(reply.uiTotal));
    }
    return true;
}

// Only "not found" keeps a code of its own, so a caller can tell a missing entry from a refusal;
// every other status becomes kResultServerRefused.
qResult RankingClient::Refused(uint32_t status) const
{
    return status == gs::STATUS_NOT_FOUND ? qResult(kRankingNotFound) : plat::nex::kResultServerRefused;
}

bool RankingClient::UploadScore(ProtocolCallContext* context, const RankingScoreData& score, uint64_t uniqueId)
{
    gs::SRankingRequest request = Request(gs::OP_RANKING_UPLOAD_SCORE, uniqueId);
    request.score = gs::SRankingScore{score.category, score.score, score.orderBy, score.updateMode, score.groups, score.param};
    return bStart(context, "RankingClient::UploadScore", request, SCallOut{});
}

// The bytes are copied into the request, so the caller's buffer is free again on return. The size
// type limits the data to 255 bytes.
bool RankingClient::UploadCommonData(ProtocolCallContext* context, const uint8_t* data, uint8_t size, uint64_t uniqueId)
{
    if (data == nullptr) {
        return false;
    }
    gs::SRankingRequest request = Request(gs::OP_RANKING_UPLOAD_COMMON, uniqueId);
    request.commonData.assign(data, data + size);
    return bStart(context, "RankingClient::UploadCommonData", request, SCallOut{});
}

bool RankingClient::GetCommonData(ProtocolCallContext* context, qVector<uint8_t>* out, uint64_t uniqueId)
{
    if (out == nullptr) {
        return false;
    }
    return bStart(context, "RankingClient::GetCommonData", Request(gs::OP_RANKING_GET_COMMON, uniqueId),
                  SCallOut{out, nullptr, nullptr, 0});
}

bool RankingClient::GetRanking(ProtocolCallContext* context, uint32_t mode, uint32_t category,
                               const RankingOrderParam& order, RankingResult* out, uint64_t uniqueId, uint32_t principalId)
{
    // The mode travels in one byte. Without this check 0x100 would be cut to 0 and read as a range
    // by rank.
    if (out == nullptr || mode > 0xFF) {
        return false;
    }
    gs::SRankingRequest request = Request(gs::OP_RANKING_GET, uniqueId);
    request.uiMode = static_cast<uint8_t>(mode);
    request.uiCategory = category;
    request.order = WireOrder(order);
    request.uiPrincipalId = principalId;
    // A range holds at most the entries asked for; one player's read one entry.
    const size_t most = mode == gs::kRankingModeRange ? order.length : 1;
    // The bound goes to the decoder with the answer: a range with length 10 allows 10 entries,
    // while mode 1 or 4 allows one whatever the length says.
    return bStart(context, "RankingClient::GetRanking", request, SCallOut{nullptr, out, nullptr, most});
}

// Statistics belong to a category, not a player, so the unique id is sent as 0.
bool RankingClient::GetStats(ProtocolCallContext* context, uint32_t category, const RankingOrderParam& order,
                             uint32_t flags, RankingStats* out)
{
    if (out == nullptr) {
        return false;
    }
    gs::SRankingRequest request = Request(gs::OP_RANKING_GET_STATS, 0);
    request.uiCategory = category;
    request.order = WireOrder(order);
    request.uiStatsFlags = flags;
    return bStart(context, "RankingClient::GetStats", request, SCallOut{nullptr, nullptr, out, 0});
}

bool RankingClient::DeleteScore(ProtocolCallContext* context, uint32_t category, uint64_t uniqueId)
{
    gs::SRankingRequest request = Request(gs::OP_RANKING_DELETE_SCORE, uniqueId);
    request.uiCategory = category;
    return bStart(context, "RankingClient::DeleteScore", request, SCallOut{});
}

bool RankingClient::DeleteScore(ProtocolCallContext* context, uint64_t uniqueId)
{
    // This overload goes under a different name from the one above, so the journal and scripted
    // outcomes can tell deleting one category from deleting all.
    return bStart(context, "RankingClient::DeleteAllScores", Request(gs::OP_RANKING_DELETE_ALL, uniqueId), SCallOut{});
}

bool RankingClient::DeleteCommonData(ProtocolCallContext* context, uint64_t uniqueId)
{
    return bStart(context, "RankingClient::DeleteCommonData", Request(gs::OP_RANKING_DELETE_COMMON, uniqueId),
                  SCallOut{});
}

}  // namespace nn::nex
