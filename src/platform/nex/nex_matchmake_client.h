// The NEX library's matchmaking as the adapter calls it: the matchmake session (a gathering with
// its participant bounds, game mode, attributes, matchmake system type, flags, open participation,
// application buffer and, once the server reported it, its id, owner, participation count and
// session key), the search criteria, and the matchmake client whose calls create, auto-match, join,
// leave, end, open, close, publish, browse and ask the stations of a gathering on the game server
// through the link of the login it is bound to. Each call starts an asynchronous call (false when it
// cannot start: not bound, no login, or a value that cannot be sent; one call of a client at a time)
// that completes in the call context inside the scheduler's dispatch; the caller's out objects are
// written only when the call succeeds.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "platform/gameserver/gameserver_matchmake_wire.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_server_link.h"

namespace nn::nex {

class Credentials;

// Outcomes of refused matchmaking calls: the gathering is gone, already joined, full, closed for
// participation; parameters the server does not take.
constexpr uint32_t kMatchGatheringGone = 0x80030073u;
constexpr uint32_t kMatchAlreadyJoined = 0x800300C8u;
constexpr uint32_t kMatchGatheringFull = 0x800300CDu;
constexpr uint32_t kMatchParticipationClosed = 0x800300CEu;
constexpr uint32_t kMatchInvalidArgument = 0x8001000Au;
// Gathering flags: the gathering outlives its owner; the title's extra flag.
constexpr uint32_t kGatheringFlagHostMigration = 0x10;
constexpr uint32_t kGatheringFlagExtra = 0x20;

class MatchmakeSession {
public:
    static constexpr uint32_t kAttributes = 6;

    void SetOpenParticipation(bool open) { m_bOpen = open; }
    void SetDescription(const std::string& text) { m_strDescription = text; }
    void SetMinParticipants(uint16_t count) { m_uiMin = count; }
    void SetMaxParticipants(uint16_t count) { m_uiMax = count; }
    void SetGameMode(uint32_t mode) { m_uiGameMode = mode; }
    // An index beyond the attributes is ignored.
    void SetAttribute(uint32_t index, uint32_t value);
    void SetMatchmakeSystemType(uint32_t type, uint32_t /*reserved*/) { m_uiSystemType = type; }
    void SetFlag(uint32_t flags) { m_uiFlags |= flags; }
    uint32_t GetFlag() const { return m_uiFlags; }

    uint32_t GetID() const { return m_uiId; }
    uint32_t GetOwnerPID() const { return m_uiOwner; }
    uint16_t GetMaxParticipants() const { return m_uiMax; }
    uint16_t GetParticipationCount() const { return m_uiCount; }
    bool GetOpenParticipation() const { return m_bOpen; }
    uint32_t GetGameMode() const { return m_uiGameMode; }
    void GetApplicationBuffer(std::vector<uint8_t>* out) const { *out = m_ApplicationBuffer; }
    const std::vector<uint8_t>& GetSessionKey() const { return m_SessionKey; }

    // The gathering as offered, and as the server reported it.
    plat::gameserver::SMatchOffer Offer() const;
    void Take(const plat::gameserver::SMatchGathering& gathering, const std::vector<uint8_t>& sessionKey);

private:
    uint32_t m_uiId = 0;
    uint32_t m_uiOwner = 0;
    uint32_t m_uiGameMode = 0;
    uint8_t m_uiAttributeMask = 0;
    std::array<uint32_t, kAttributes> m_auiAttributes{};
    uint16_t m_uiMin = 1;
    uint16_t m_uiMax = 0;
    uint16_t m_uiCount = 0;
    uint32_t m_uiSystemType = 1;
    uint32_t m_uiFlags = 0;
    bool m_bOpen = true;
    std::string m_strDescription;
    std::vector<uint8_t> m_ApplicationBuffer;
    std::vector<uint8_t> m_SessionKey;
};

class MatchmakeSessionSearchCriteria {
public:
    void SetGameMode(uint32_t mode) { m_Criteria.uiGameMode = mode; }
    void SetAttribute(uint32_t index, uint32_t value);
    void SetAttributeWithRange(uint32_t index, uint32_t min, uint32_t max);
    void SetMatchmakeSystemType(uint32_t type) { m_Criteria.uiSystemType = static_cast<uint8_t>(type); }
    void SetVacantOnly(bool vacant) { m_Criteria.bVacantOnly = vacant; }
    const plat::gameserver::SMatchCriteria& Wire() const { return m_Criteria; }

private:
    plat::gameserver::SMatchCriteria m_Criteria;
};

struct ResultRange {
    uint32_t offset = 0;
    uint32_t size = 100;
};

class MatchmakeExtensionClient final : private plat::nex::IFamilyReply {
public:
    MatchmakeExtensionClient() = default;
    MatchmakeExtensionClient(const MatchmakeExtensionClient&) = delete;
    MatchmakeExtensionClient& operator=(const MatchmakeExtensionClient&) = delete;

    bool Bind(Credentials* credentials);
    void Unbind();
    bool IsBound() const { return m_pLink != nullptr; }

    bool CreateMatchmakeSession(ProtocolCallContext* context, const MatchmakeSession& session, uint32_t* gatheringId,
                                std::vector<uint8_t>* sessionKey);
    // Joins the first listed gathering that takes this console, or makes offered with this console
    // as owner; joined receives the gathering with its session key.
    bool AutoMatchmake(ProtocolCallContext* context, const std::list<uint32_t>& gatheringIds,
                       const MatchmakeSession& offered, MatchmakeSession* joined);
    // The same among the gatherings that fit the first criteria of the list (it must hold one).
    bool AutoMatchmake(ProtocolCallContext* context, const std::list<MatchmakeSessionSearchCriteria>& criteria,
                       const MatchmakeSession& offered, MatchmakeSession* joined);
    bool JoinMatchmakeSession(ProtocolCallContext* context, uint32_t gatheringId, std::vector<uint8_t>* sessionKey);
    bool OpenParticipation(ProtocolCallContext* context, uint32_t gatheringId);
    bool CloseParticipation(ProtocolCallContext* context, uint32_t gatheringId);
    bool UpdateApplicationBuffer(ProtocolCallContext* context, uint32_t gatheringId, const std::vector<uint8_t>& bytes);
    bool BrowseMatchmakeSession(ProtocolCallContext* context, const MatchmakeSessionSearchCriteria& criteria,
                                const ResultRange& range, std::list<MatchmakeSession>* out);
    // The calls of the same object as the matchmaking client.
    bool UnregisterGathering(ProtocolCallContext* context, uint32_t gatheringId);
    // Tells the server that this console hosts the gathering's peer session now.
    bool UpdateSessionHost(ProtocolCallContext* context, uint32_t gatheringId);
    bool EndParticipation(ProtocolCallContext* context, uint32_t gatheringId);
    // The station ids of the gathering's participants, the owner's first.
    bool GetSessionURLs(ProtocolCallContext* context, uint32_t gatheringId, std::vector<uint32_t>* stations);

private:
    struct SCallOut {
        uint32_t* pId = nullptr;
        std::vector<uint8_t>* pKey = nullptr;
        MatchmakeSession* pJoined = nullptr;
        std::list<MatchmakeSession>* pBrowse = nullptr;
        size_t uiMaxBrowse = 0;
        std::vector<uint32_t>* pStations = nullptr;
    };
    bool bStart(ProtocolCallContext* context, const char* name, const plat::gameserver::SMatchRequest& request,
                const SCallOut& out);
    bool bOnGathering(ProtocolCallContext* context, const char* name, uint16_t op, uint32_t gatheringId);
    bool bRead(const uint8_t* body, size_t size) override;
    qResult Refused(uint32_t status) const override;

    plat::nex::CNexServerLink* m_pLink = nullptr;
    uint16_t m_uiOp = 0;
    SCallOut m_Out;
};

// The same object under the name of its matchmaking calls.
using MatchMakingClient = MatchmakeExtensionClient;

}  // namespace nn::nex
