// The matchmake client's calls over the login's link to the game server.
#include "platform/nex/nex_matchmake_client.h"

#include "platform/gameserver/gameserver_protocol.h"
#include "platform/nex/nex_ngs_facade.h"

namespace nn::nex {

namespace {

namespace gs = plat::gameserver;

// Turns matchmaking calls into requests for the game server and its answers into the caller's
// objects. Each public call checks its arguments, fills a request and notes in an SCallOut where
// the results go; bStart encodes the request, keeps the op and those pointers in the client and
// hands the client itself to the link as the reply handler. The link later comes back through
// bRead for an answer or Refused for a refusal status. Because op and pointers have one place per
// client, a second call must not start before the first has completed.
gs::SMatchRequest MatchCall(uint16_t op, uint32_t gatheringId = 0)
{
    gs::SMatchRequest request;
    request.uiOp = op;
    request.uiGatheringId = gatheringId;
    return request;
}

}  // namespace

// Besides the value, the attribute's bit is set in the mask: index 2 sets bit value 4. The mask
// lets an attribute set to 0 be told from one that was not set.
void MatchmakeSession::SetAttribute(uint32_t index, uint32_t value)
{
    if (index < kAttributes) {
        m_auiAttributes[index] = value;
        m_uiAttributeMask = static_cast<uint8_t>(m_uiAttributeMask | (1u << index));
    }
}

gs::SMatchOffer MatchmakeSession::Offer() const
{
    gs::SMatchOffer offer;
    offer.uiGameMode = m_uiGameMode;
    offer.uiAttributeMask = m_uiAttributeMask;
    offer.auiAttributes = m_auiAttributes;
    offer.uiMinParticipants = m_uiMin;
    offer.uiMaxParticipants = m_uiMax;
    // The wire field has 8 bits, so a system type above 255 loses its upper bits here.
    offer.uiSystemType = static_cast<uint8_t>(m_uiSystemType);
    offer.uiFlags = m_uiFlags;
    offer.bOpenParticipation = m_bOpen;
    // A description longer than the wire allows is cut, not refused; a shorter one passes whole.
    offer.strDescription = m_strDescription.substr(0, gs::kMatchDescriptionMax);
    return offer;
}

// Overwrites the session with the server's view. The description and the attribute mask are not
// part of it and keep their earlier values, so a session object used again for an offer still
// carries both.
void MatchmakeSession::Take(const gs::SMatchGathering& gathering, const std::vector<uint8_t>& sessionKey)
{
    m_uiId = gathering.uiGatheringId;
    m_uiOwner = gathering.uiOwnerId;
    m_uiGameMode = gathering.uiGameMode;
    m_auiAttributes = gathering.auiAttributes;
    m_uiMin = gathering.uiMinParticipants;
    m_uiMax = gathering.uiMaxParticipants;
    m_uiCount = gathering.uiParticipants;
    m_uiSystemType = gathering.uiSystemType;
    m_uiFlags = gathering.uiFlags;
    m_bOpen = gathering.bOpenParticipation;
    m_ApplicationBuffer = gathering.applicationBuffer;
    m_SessionKey = sessionKey;
}

// One exact value is sent as a range whose two ends are equal. As in the session, an index beyond
// the attributes changes nothing.
void MatchmakeSessionSearchCriteria::SetAttribute(uint32_t index, uint32_t value)
{
    if (index < gs::kMatchAttributes) {
        m_Criteria.auiAttributeKind[index] = gs::kMatchAttributeValue;
        m_Criteria.auiAttributeMin[index] = value;
        m_Criteria.auiAttributeMax[index] = value;
    }
}

// The bounds are stored as given, without a swap when min is above max.
void MatchmakeSessionSearchCriteria::SetAttributeWithRange(uint32_t index, uint32_t min, uint32_t max)
{
    if (index < gs::kMatchAttributes) {
        m_Criteria.auiAttributeKind[index] = gs::kMatchAttributeRange;
        m_Criteria.auiAttributeMin[index] = min;
        m_Criteria.auiAttributeMax[index] = max;
    }
}

// Binding with null credentials, or credentials without a link, also drops a link bound before, so
// a false result leaves the client unbound.
bool MatchmakeExtensionClient::Bind(Credentials* credentials)
{
    m_pLink = credentials != nullptr ? credentials->pGetLink() : nullptr;
    return m_pLink != nullptr;
}

void MatchmakeExtensionClient::Unbind() { m_pLink = nullptr; }

// The client is passed on as the reply handler, and the out pointers are kept until the answer is
// read. The client and the caller's objects must therefore outlive the call.
bool MatchmakeExtensionClient::bStart(ProtocolCallContext* context, const char* name, const gs::SMatchRequest& request,
                                      const SCallOut& out)
{
    std::vector<uint8_t> body;
    if (m_pLink == nullptr || context == nullptr || !gs::bEncodeMatchRequest(request, &body)) {
        return false;
    }
    // Set before the call goes out, since bRead needs the op to decode the answer and the pointers
    // to deliver it. A request that fails to encode returns earlier and leaves both untouched.
    m_uiOp = request.uiOp;
    m_Out = out;
    return m_pLink->bCallFamily(context, name, request.uiOp, body, this);
}

bool MatchmakeExtensionClient::bOnGathering(ProtocolCallContext* context, const char* name, uint16_t op,
                                            uint32_t gatheringId)
{
    return bStart(context, name, MatchCall(op, gatheringId), SCallOut{});
}

// Decodes the whole answer into a local before touching the caller's objects, so a malformed
// answer writes none of them. Only the pointers that the starting call filled in are served.
bool MatchmakeExtensionClient::bRead(const uint8_t* body, size_t size)
{
    gs::SMatchReply reply;
    // The op selects the expected layout, and the browse limit hands the decoder the number of
    // gatherings the caller asked for; it stays 0 for the other calls.
    if (!gs::bDecodeMatchReply(m_uiOp, body, size, m_Out.uiMaxBrowse, &reply)) {
        return false;
    }
    if (m_Out.pId != nullptr) {
        *m_Out.pId = reply.uiGatheringId;
    }
    if (m_Out.pKey != nullptr) {
        *m_Out.pKey = reply.sessionKey;
    }
    if (m_Out.pJoined != nullptr) {
        m_Out.pJoined->Take(reply.gathering, reply.sessionKey);
    }
    if (m_Out.pBrowse != nullptr) {
        // Results of an earlier browse are dropped, so the list holds this answer alone, and an
        // answer without gatherings leaves it empty.
        m_Out.pBrowse->clear();
        for (const gs::SMatchGathering& gathering : reply.gatherings) {
            m_Out.pBrowse->emplace_back();
            // A browsed gathering gets an empty session key; a key is delivered by the create,
            // auto-match and join calls.
            m_Out.pBrowse->back().Take(gathering, {});
        }
    }
    if (m_Out.pStations != nullptr) {
        *m_Out.pStations = reply.stations;
    }
    return true;
}

// Maps the server's status to the outcome the adapter tells apart. A status without a case of its
// own becomes the general refusal, so a new status needs a case here before callers can recognise
// it.
qResult MatchmakeExtensionClient::Refused(uint32_t status) const
{
    switch (status) {
    case gs::STATUS_NOT_FOUND:
        return qResult(kMatchGatheringGone);
    case gs::STATUS_CLOSED:
        return qResult(kMatchParticipationClosed);
    case gs::STATUS_FULL:
        return qResult(kMatchGatheringFull);
    case gs::STATUS_ALREADY:
        return qResult(kMatchAlreadyJoined);
    case gs::STATUS_BAD_PARAM:
        return qResult(kMatchInvalidArgument);
    default:
        return plat::nex::kResultServerRefused;
    }
}

bool MatchmakeExtensionClient::CreateMatchmakeSession(ProtocolCallContext* context, const MatchmakeSession& session,
                                                      uint32_t* gatheringId, std::vector<uint8_t>* sessionKey)
{
    if (gatheringId == nullptr || sessionKey == nullptr) {
        return false;
    }
    gs::SMatchRequest request = MatchCall(gs::OP_MATCH_CREATE);
    request.offer = session.Offer();
    SCallOut out;
    out.pId = gatheringId;
    out.pKey = sessionKey;
    return bStart(context, "MatchmakeExtensionClient::CreateMatchmakeSession", request, out);
}

bool MatchmakeExtensionClient::AutoMatchmake(ProtocolCallContext* context, const std::list<uint32_t>& gatheringIds,
                                             const MatchmakeSession& offered, MatchmakeSession* joined)
{
    // The id list is bounded by what the wire takes. An empty list is accepted here, unlike an
    // empty criteria list in the overload below.
    if (joined == nullptr || gatheringIds.size() > gs::kMatchIdListMax) {
        return false;
    }
    gs::SMatchRequest request = MatchCall(gs::OP_MATCH_AUTO);
    // Marks the request as a search by ids; the criteria overload uses the same op and leaves this
    // flag alone.
    request.bUseIdList = true;
    request.idList.assign(gatheringIds.begin(), gatheringIds.end());
    request.offer = offered.Offer();
    SCallOut out;
    out.pJoined = joined;
    return bStart(context, "MatchmakeExtensionClient::AutoMatchmake", request, out);
}

bool MatchmakeExtensionClient::AutoMatchmake(ProtocolCallContext* context,
                                             const std::list<MatchmakeSessionSearchCriteria>& criteria,
                                             const MatchmakeSession& offered, MatchmakeSession* joined)
{
    if (joined == nullptr || criteria.empty()) {
        return false;
    }
    gs::SMatchRequest request = MatchCall(gs::OP_MATCH_AUTO);
    // The request has room for one set of criteria, so entries after the first are not sent. The
    // empty check above keeps front() valid.
    request.criteria = criteria.front().Wire();
    request.offer = offered.Offer();
    SCallOut out;
    out.pJoined = joined;
    return bStart(context, "MatchmakeExtensionClient::AutoMatchmake", request, out);
}

bool MatchmakeExtensionClient::JoinMatchmakeSession(ProtocolCallContext* context, uint32_t gatheringId,
                                                    std::vector<uint8_t>* sessionKey)
{
    if (sessionKey == nullptr) {
        return false;
    }
    SCallOut out;
    out.pKey = sessionKey;
    return bStart(context, "MatchmakeExtensionClient::JoinMatchmakeSession", MatchCall(gs::OP_MATCH_JOIN, gatheringId), out);
}

bool MatchmakeExtensionClient::OpenParticipation(ProtocolCallContext* context, uint32_t gatheringId)
{
    return bOnGathering(context, "MatchmakeExtensionClient::OpenParticipation", gs::OP_MATCH_OPEN_PARTICIPATION,
                        gatheringId);
}

bool MatchmakeExtensionClient::CloseParticipation(ProtocolCallContext* context, uint32_t gatheringId)
{
    return bOnGathering(context, "MatchmakeExtensionClient::CloseParticipation", gs::OP_MATCH_CLOSE_PARTICIPATION,
                        gatheringId);
}

bool MatchmakeExtensionClient::UpdateApplicationBuffer(ProtocolCallContext* context, uint32_t gatheringId,
                                                       const std::vector<uint8_t>& bytes)
{
    gs::SMatchRequest request = MatchCall(gs::OP_MATCH_UPDATE_BUFFER, gatheringId);
    request.buffer = bytes;
    return bStart(context, "MatchmakeExtensionClient::UpdateApplicationBuffer", request, SCallOut{});
}

bool MatchmakeExtensionClient::BrowseMatchmakeSession(ProtocolCallContext* context,
                                                      const MatchmakeSessionSearchCriteria& criteria,
                                                      const ResultRange& range, std::list<MatchmakeSession>* out)
{
    // A range above the limit is refused, not shortened. Callers that keep the default size of 100
    // depend on the limit being at least that.
    if (out == nullptr || range.size > gs::kMatchBrowseMax) {
        return false;
    }
    gs::SMatchRequest request = MatchCall(gs::OP_MATCH_BROWSE);
    request.criteria = criteria.Wire();
    request.uiOffset = range.offset;
    request.uiSize = range.size;
    SCallOut call;
    call.pBrowse = out;
    // The same number goes to the server and to the decoder, so the request and the reading of its
    // answer agree on the limit.
    call.uiMaxBrowse = range.size;
    return bStart(context, "MatchmakeExtensionClient::BrowseMatchmakeSession", request, call);
}

bool MatchmakeExtensionClient::UnregisterGathering(ProtocolCallContext* context, uint32_t gatheringId)
{
    return bOnGathering(context, "MatchMakingClient::UnregisterGathering", gs::OP_MATCH_UNREGISTER, gatheringId);
}

bool MatchmakeExtensionClient::UpdateSessionHost(ProtocolCallContext* context, uint32_t gatheringId)
{
    return bOnGathering(context, "MatchMakingClient::UpdateSessionHost", gs::OP_MATCH_UPDATE_SESSION_HOST, gatheringId);
}

bool MatchmakeExtensionClient::EndParticipation(ProtocolCallContext* context, uint32_t gatheringId)
{
    return bOnGathering(context, "MatchMakingClient::EndParticipation", gs::OP_MATCH_END_PARTICIPATION, gatheringId);
}

bool MatchmakeExtensionClient::GetSessionURLs(ProtocolCallContext* context, uint32_t gatheringId,
                                              std::vector<uint32_t>* stations)
{
    // Checked before anything is sent, because bRead skips a null pointer and the call would
    // otherwise succeed without delivering the stations.
    if (stations == nullptr) {
        return false;
    }
    SCallOut out;
    out.pStations = stations;
    return bStart(context, "MatchMakingClient::GetSessionURLs", MatchCall(gs::OP_MATCH_SESSION_URLS, gatheringId), out);
}

}  // namespace nn::nex
