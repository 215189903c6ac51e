// The sealed frames of the loopback backend's traffic between the stations of a gathering (the
// platform leaves the carriage to us). A frame is {length u32, sender station id u32, counter u64,
// sealed message, 16-byte tag}, big-endian, the length counting the bytes after it. The message is
// sealed with ChaCha20-Poly1305 (OpenSSL) under the gathering's 32-byte session key; the nonce is
// the sender's station id and its counter, so each direction has its own nonces, and the header is
// authenticated with the message. A message holds at most 64 KiB + 56 bytes (one adapter message).
// A receiver drops, and counts, a frame from a station not in the gathering, one whose counter does
// not go beyond the last it took from that sender (a repeat or a step back), and one that fails to
// open; a stream whose next length lies beyond the bound is unusable and its link is to close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace plat::nex {

constexpr size_t kStationKeySize = 32;
constexpr size_t kStationMessageMax = 64 * 1024 + 56;
constexpr size_t kStationFrameHeader = 16;
constexpr size_t kStationTagSize = 16;
// The length field's largest value, and the largest whole frame.
constexpr size_t kStationLengthMax = kStationFrameHeader - 4 + kStationMessageMax + kStationTagSize;
constexpr size_t kStationFrameMax = 4 + kStationLengthMax;

enum class EStationOpen : uint8_t {
    Opened,
    // Shorter than a header and a tag, or its length field disagrees with its size.
    Malformed,
    // A length beyond the bound: the link is to close.
    TooLong,
    Foreign,
    Replayed,
    Tampered,
};

struct SStationDrops {
    uint32_t uiMalformed = 0;
    uint32_t uiForeign = 0;
    uint32_t uiReplayed = 0;
    uint32_t uiTampered = 0;
};

// Whether a station id belongs to the gathering.
using StationMemberCheck = bool (*)(void* context, uint32_t stationId);

class CStationSeal {
public:
    // The session key (kStationKeySize bytes) and the own station id; false for a key of another size.
    bool bStart(const std::vector<uint8_t>& key, uint32_t ownStationId);
    // Forgets the key (wiped), the counters and the drops.
    void Stop();
    bool isStarted() const { return m_bStarted; }

    // Seals a message of at most kStationMessageMax bytes into one frame; false when not started,
    // the message is too long or the cipher fails.
    bool bSeal(const uint8_t* message, size_t size, std::vector<uint8_t>* frame);
    // Opens one whole frame: Opened with the sender and the message, else why it was dropped
    // (counted). isMember null takes every sender.
    EStationOpen eOpen(const uint8_t* frame, size_t size, StationMemberCheck isMember, void* context, uint32_t* sender,
                       std::vector<uint8_t>* message);
    const SStationDrops& rGetDrops() const { return m_Drops; }

private:
    bool m_bStarted = false;
    uint8_t m_aKey[kStationKeySize] = {};
    uint32_t m_uiOwn = 0;
    uint64_t m_ullSent = 0;
    // The last counter taken from each sender.
    std::map<uint32_t, uint64_t> m_Received;
    SStationDrops m_Drops;
};

// Cuts a byte stream (a station's reliable link) into whole frames.
class CStationFrameCutter {
public:
    enum EResult : uint8_t { READY, NEED_MORE, TOO_LONG };
    void Feed(const uint8_t* data, size_t size);
    // The next whole frame into frame; TOO_LONG once a length beyond the bound came (for good).
    EResult eNext(std::vector<uint8_t>* frame);

private:
    std::vector<uint8_t> m_Held;
    bool m_bFailed = false;
};

}  // namespace plat::nex
