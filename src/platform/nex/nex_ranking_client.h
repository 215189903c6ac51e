// The NEX library's ranking client as the adapter calls it: scores and common data uploaded, read
// and deleted on the game server through the link of the login the client is bound to. Each call
// starts an asynchronous call (false when it cannot start: not bound, no login, or a value that
// cannot be sent; one call of a client at a time) that completes in the call context inside the scheduler's dispatch; the caller's out
// objects are written only when the call succeeds. Records hold the fields the adapter reads or sets.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gameserver/gameserver_ranking_wire.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_server_link.h"

namespace nn::nex {

class Credentials;

template <typename T>
using qVector = std::vector<T>;

// Read modes of GetRanking: a range by rank, the own entry, a given player's entry.
constexpr uint32_t kRankingModeRange = 0;
constexpr uint32_t kRankingModeOwn = 1;
constexpr uint32_t kRankingModeUser = 4;

// The outcome of a read of what the server does not hold.
constexpr uint32_t kRankingNotFound = 0x80670005u;

struct RankingScoreData {
    uint32_t category = 0;
    uint32_t score = 0;
    uint8_t orderBy = 1;
    uint8_t updateMode = 0;
    qVector<uint8_t> groups = qVector<uint8_t>(4, 0);
    uint64_t param = 0;
};

struct RankingOrderParam {
    uint8_t orderCalculation = 0;
    uint8_t groupIndex = 255;
    uint8_t groupNum = 0;
    uint8_t timeScope = 2;
    uint32_t offset = 0;
    uint8_t length = 10;
};

struct RankingRankData {
    uint32_t principalId = 0;
    uint64_t uniqueId = 0;
    uint32_t order = 0;
    uint32_t category = 0;
    uint32_t score = 0;
    qVector<uint8_t> groups;
    uint64_t param = 0;
    qVector<uint8_t> commonData;
};

struct RankingResult {
    qVector<RankingRankData> dataList;
};

class RankingStats {
public:
    // The statistic of flag (1: the number of entries); 0 for another flag.
    double GetValue(uint32_t flag) const { return flag == 1 ? m_dTotal : 0.0; }
    void SetTotal(double total) { m_dTotal = total; }

private:
    double m_dTotal = 0.0;
};

class RankingClient final : private plat::nex::IFamilyReply {
public:
    RankingClient() = default;
    RankingClient(const RankingClient&) = delete;
    RankingClient& operator=(const RankingClient&) = delete;

    bool Bind(Credentials* credentials);
    void Unbind();

    bool UploadScore(ProtocolCallContext* context, const RankingScoreData& score, uint64_t uniqueId);
    bool UploadCommonData(ProtocolCallContext* context, const uint8_t* data, uint8_t size, uint64_t uniqueId);
    bool GetCommonData(ProtocolCallContext* context, qVector<uint8_t>* out, uint64_t uniqueId);
    // mode 0 a range by rank, 1 the own entry, 4 principalId's entry; the result's data list holds
    // at most the order's length of entries.
    bool GetRanking(ProtocolCallContext* context, uint32_t mode, uint32_t category, const RankingOrderParam& order,
                    RankingResult* out, uint64_t uniqueId, uint32_t principalId);
    bool GetStats(ProtocolCallContext* context, uint32_t category, const RankingOrderParam& order, uint32_t flags,
                  RankingStats* out);
    // The player's score of category, or every score of the player.
    bool DeleteScore(ProtocolCallContext* context, uint32_t category, uint64_t uniqueId);
    bool DeleteScore(ProtocolCallContext* context, uint64_t uniqueId);
    bool DeleteCommonData(ProtocolCallContext* context, uint64_t uniqueId);

private:
    struct SCallOut {
        qVector<uint8_t>* pCommon = nullptr;
        RankingResult* pResult = nullptr;
        RankingStats* pStats = nullptr;
        size_t uiMaxEntries = 0;
    };
    bool bStart(ProtocolCallContext* context, const char* name, const plat::gameserver::SRankingRequest& request,
                const SCallOut& out);
    bool bRead(const uint8_t* body, size_t size) override;
    qResult Refused(uint32_t status) const override;

    plat::nex::CNexServerLink* m_pLink = nullptr;
    uint16_t m_uiOp = 0;
    SCallOut m_Out;
};

}  // namespace nn::nex
