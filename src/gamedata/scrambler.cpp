// The data scrambler and the linear generator.
#include "gamedata/scrambler.h"

#include <cstddef>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QUOR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOR_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef QUOR_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace {

uint32_t s_uiCipherState = 0;
uint32_t s_uiLinearState = kLinearRandInitialState;

constexpr uint32_t uiNextCipherState(uint32_t state) { return state * kScrambleMultiplier + kScrambleIncrement; }

// Scrambles size bytes at p from a step start whose generator state is state, and returns the state
// after the last draw. While two bytes or more remain, a step draws the width (the low bit of the
// draw's upper half) and then the mask; the last byte alone takes one draw, no width. The state is
// kept in a local: through the global, every byte written would make the compiler load it again.
uint32_t uiScrambleSteps(uint32_t state, uint8_t* p, uint32_t size) {
    while (size >= 2) {
        state = uiNextCipherState(state);
        const bool wide = ((state >> 16) & 1u) != 0;
        state = uiNextCipherState(state);
        const auto value = static_cast<uint16_t>(state >> 16);
        if (wide) {
            p[0] ^= static_cast<uint8_t>(value);
            p[1] ^= static_cast<uint8_t>(value >> 8);
            p += 2;
            size -= 2;
        } else {
            p[0] ^= static_cast<uint8_t>(value ^ (value >> 8));
            p += 1;
            size -= 1;
        }
    }
    if (size == 1) {
        state = uiNextCipherState(state);
        const auto value = static_cast<uint16_t>(state >> 16);
        p[0] ^= static_cast<uint8_t>(value ^ (value >> 8));
    }
    return state;
}

// Under the address sanitizer every access of a loop over bytes is checked on its own, which over
// the megabytes a save scrambles costs a hundred times the XOR itself. Both ranges are checked whole
// first (as the sanitizer checks a memcpy) and the mask is then applied without the per-access
// checks; a range that is not whole takes the checked loop, which reports the first bad byte.
bool bWholeRanges(const uint8_t* data, const uint8_t* mask, uint32_t size) {
#ifdef QUOR_ADDRESS_SANITIZER
    return __asan_region_is_poisoned(const_cast<uint8_t*>(data), size) == nullptr &&
           __asan_region_is_poisoned(const_cast<uint8_t*>(mask), size) == nullptr;
#else
    (void)data;
    (void)mask;
    (void)size;
    return true;
#endif
}

__attribute__((no_sanitize("address", "undefined"))) void XorMaskUnchecked(uint8_t* data, const uint8_t* mask,
                                                                         uint32_t size) {
    for (uint32_t i = 0; i < size; ++i) {
        data[i] ^= mask[i];
    }
}

// XORs size bytes at data with the mask.
void XorMask(uint8_t* data, const uint8_t* mask, uint32_t size) {
    if (bWholeRanges(data, mask, size)) {
        XorMaskUnchecked(data, mask, size);
        return;
    }
    for (uint32_t i = 0; i < size; ++i) {
        data[i] ^= mask[i];
    }
}

// A key's mask as far as it has been needed. The draws do not depend on the size until a step starts
// at the last byte (which then draws no width), so one stream of steps serves every piece scrambled
// under the key. Kept are the mask bytes and, every kCheckpointBytes, the first step start at or
// after that place with the generator's state there; a piece takes the kept mask up to the last
// checkpoint before its last byte and steps the generator over the rest. Saving and loading scramble
// megabytes under two keys, and stepping the generator for each byte costs milliseconds a call.
class CMaskStream {
public:
    static constexpr uint32_t kCheckpointBytes = 256;
    // Longer pieces step the generator past this length (the save image is 1.3 MB).
    static constexpr uint32_t kMaxBytes = 2u << 20;

    explicit CMaskStream(uint32_t key) : m_uiKey(key), m_uiEndState(key) {}

    uint32_t uiGetKey() const { return m_uiKey; }

    // Scrambles size bytes at data (at least two) and returns the generator's state after the last
    // draw.
    uint32_t uiScramble(uint8_t* data, uint32_t size) {
        Extend(size < kMaxBytes ? size : kMaxBytes);
        // The last checkpoint before the last byte: every step before it had two bytes or more to
        // go, so it drew its width as the stream did. Checkpoint k lies at k * kCheckpointBytes or
        // one byte after.
        std::size_t k = (size - 2) / kCheckpointBytes;
        if (k >= m_aCheckpoint.size()) {
            k = m_aCheckpoint.size() - 1;
        }
        const uint32_t position = m_aCheckpoint[k].uiPosition;
        const uint32_t state = m_aCheckpoint[k].uiState;
        XorMask(data, m_aMask.data(), position);
        return uiScrambleSteps(state, data + position, size - position);
    }

private:
    struct SCheckpoint {
        uint32_t uiPosition;  // a step start
        uint32_t uiState;     // the generator's state there
    };

    // Generates the mask through at least size bytes, as a piece longer than that would draw it.
    void Extend(uint32_t size) {
        uint32_t position = static_cast<uint32_t>(m_aMask.size());
        if (position >= size) {
            return;
        }
        m_aMask.resize(size + 1);  // a last wide step may pass size by one
        uint32_t state = m_uiEndState;
        while (position < size) {
            if (position >= m_aCheckpoint.size() * kCheckpointBytes) {
                m_aCheckpoint.push_back(SCheckpoint{position, state});
            }
            state = uiNextCipherState(state);
            const bool wide = ((state >> 16) & 1u) != 0;
            state = uiNextCipherState(state);
            const auto value = static_cast<uint16_t>(state >> 16);
            if (wide) {
                m_aMask[position] = static_cast<uint8_t>(value);
                m_aMask[position + 1] = static_cast<uint8_t>(value >> 8);
                position += 2;
            } else {
                m_aMask[position] = static_cast<uint8_t>(value ^ (value >> 8));
                position += 1;
            }
        }
        m_aMask.resize(position);
        m_uiEndState = state;
    }

    uint32_t m_uiKey;
    uint32_t m_uiEndState;  // the state at the step start m_aMask.size()
    std::vector<uint8_t> m_aMask;
    std::vector<SCheckpoint> m_aCheckpoint;
};

// Pieces shorter than this step the generator: a stream is kept only for the keys of long pieces.
constexpr uint32_t kMaskStreamMinBytes = 1024;
constexpr uint32_t kMaskStreamNum = 2;

// The streams of the last keys used for long pieces, per thread (the scrambler keeps no lock).
CMaskStream& GetMaskStream(uint32_t key) {
    thread_local std::vector<CMaskStream> t_aStream;
    for (std::size_t i = 0; i < t_aStream.size(); ++i) {
        if (t_aStream[i].uiGetKey() == key) {
            if (i != 0) {
                std::swap(t_aStream[i], t_aStream[0]);  // the most recent first
            }
            return t_aStream[0];
        }
    }
    if (t_aStream.size() == kMaskStreamNum) {
        t_aStream.pop_back();
    }
    t_aStream.insert(t_aStream.begin(), CMaskStream(key));
    return t_aStream[0];
}

}  // namespace

void cipher_srand(uint32_t seed) {
    s_uiCipherState = seed;
}

int32_t cipher_rand() {
    s_uiCipherState = s_uiCipherState * kScrambleMultiplier + kScrambleIncrement;
    return static_cast<int32_t>(s_uiCipherState >> 16);
}

int32_t rnd(int32_t n) {
    if (n <= 0) {
        return 0;
    }
    return (cipher_rand() % n) & 0xFFFF;
}

void* Mask(void* p, int32_t width, uint16_t value) {
    uint8_t* byte = static_cast<uint8_t*>(p);
    if (width == 2) {
        byte[0] ^= static_cast<uint8_t>(value);
        byte[1] ^= static_cast<uint8_t>(value >> 8);
        return byte + 2;
    }
    byte[0] ^= static_cast<uint8_t>(value ^ (value >> 8));
    return byte + 1;
}

void ScranbleMemoryKeepSize(uint32_t key, void* data, uint32_t size) {
    if (data == nullptr) {
        cipher_srand(key);
        return;
    }
    uint8_t* bytes = static_cast<uint8_t*>(data);
    s_uiCipherState = size < kMaskStreamMinBytes ? uiScrambleSteps(key, bytes, size)
                                                 : GetMaskStream(key).uiScramble(bytes, size);
}

void EncodeMemoryKeepSize(uint32_t key, void* data, uint32_t size) {
    ScranbleMemoryKeepSize(key, data, size);
}

void DecodeMemoryKeepSize(uint32_t key, void* data, uint32_t size) {
    ScranbleMemoryKeepSize(key, data, size);
}

uint32_t SeedLinearRand(uint32_t seed) {
    const uint32_t previous = s_uiLinearState;
    s_uiLinearState = seed;
    return previous;
}

uint32_t LinearRand() {
    s_uiLinearState = s_uiLinearState * kLinearRandMultiplier + kLinearRandIncrement;
    return s_uiLinearState;
}

uint32_t LinearRnd(int32_t n) {
    if (n == 0) {
        return 0;
    }
    return LinearRand() % static_cast<uint32_t>(n);
}
