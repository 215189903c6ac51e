// Two ends of a peer connection held in memory, for the battle socket: what one end sends the other
// receives, in parts of at most a chunk of bytes at a time; an end's sends can be made to fail, and each
// end keeps what it sent with the stepped clock's time of the send.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "online/core/match_requests.h"
#include "platform/kernel/os_time.h"

namespace loopback_pair {

struct SSent {
    std::vector<uint8_t> bytes;
    uint32_t uiAtMs;
};

class CLoopbackPair {
public:
    struct SEnd {
        CLoopbackPair* pPair = nullptr;
        int32_t nIndex = 0;
        std::deque<uint8_t> inbox;
        std::vector<SSent> sent;
        bool bSendFails = false;
        uint32_t uiChunk = 0xFFFFFFFFu;
    };

    CLoopbackPair()
    {
        for (int32_t i = 0; i < 2; ++i) {
            m_aEnd[i].pPair = this;
            m_aEnd[i].nIndex = i;
        }
    }
    CLoopbackPair(const CLoopbackPair&) = delete;
    CLoopbackPair& operator=(const CLoopbackPair&) = delete;
    // The socket's transport stops using the pair with it.
    ~CLoopbackPair() { online_battle_socket::SetTransport(nullptr); }

    SEnd& rEnd(int32_t i) { return m_aEnd[i == 0 ? 0 : 1]; }
    // The battle socket sends and receives through end i.
    void Install(int32_t i)
    {
        const SBattleSocketTransport transport{&Send, &Receive, &rEnd(i)};
        online_battle_socket::SetTransport(&transport);
    }
    // End i sends bytes to the other end (the test playing a peer).
    void SendFrom(int32_t i, const std::vector<uint8_t>& bytes)
    {
        Send(&rEnd(i), bytes.data(), static_cast<uint32_t>(bytes.size()), 1);
    }

private:
    static int32_t Send(void* context, const uint8_t* data, uint32_t size, int32_t /*reliable*/)
    {
        SEnd& end = *static_cast<SEnd*>(context);
        if (end.bSendFails) {
            return -1;
        }
        end.sent.push_back({std::vector<uint8_t>(data, data + size), uiOSGetTimeMs32()});
        SEnd& other = end.pPair->rEnd(1 - end.nIndex);
        other.inbox.insert(other.inbox.end(), data, data + size);
        return static_cast<int32_t>(size);
    }
    static int32_t Receive(void* context, uint8_t* buffer, uint32_t size)
    {
        SEnd& end = *static_cast<SEnd*>(context);
        const size_t n = std::min({end.inbox.size(), static_cast<size_t>(size), static_cast<size_t>(end.uiChunk)});
        std::copy_n(end.inbox.begin(), n, buffer);
        end.inbox.erase(end.inbox.begin(), end.inbox.begin() + static_cast<std::ptrdiff_t>(n));
        return static_cast<int32_t>(n);
    }

    SEnd m_aEnd[2];
};

}  // namespace loopback_pair
