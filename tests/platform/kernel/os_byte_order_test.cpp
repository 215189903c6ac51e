// Big-endian loads and stores: every size reads and writes the bytes in the console's order, a store
// touches only its own bytes, and both work at compile time.
#include "platform/kernel/os_byte_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// The value a byte-at-a-time reading gives.
uint32_t uiModelLoad(const uint8_t* p, uint32_t bytes) {
    uint32_t value = 0;
    for (uint32_t i = 0; i < bytes; ++i) {
        value = value * 256u + p[i];
    }
    return value;
}

constexpr uint8_t kBytes[] = {0x12, 0x34, 0x56, 0x78, 0x9A};
static_assert(uiLoadBigEndian(kBytes, 1) == 0x12u);
static_assert(uiLoadBigEndian(kBytes, 2) == 0x1234u);
static_assert(uiLoadBigEndian(kBytes, 3) == 0x123456u);
static_assert(uiLoadBigEndian(kBytes, 4) == 0x12345678u);
static_assert(uiLoadBigEndian(kBytes, 0) == 0u);

TEST(OsByteOrder, EverySizeLoadsAndStoresInTheConsolesOrder) {
    const uint8_t patterns[][4] = {
        {0x00, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF}, {0x80, 0x00, 0x00, 0x01},
        {0x01, 0x80, 0x7F, 0xFE}, {0xDE, 0xAD, 0xBE, 0xEF}, {0x7F, 0xFF, 0x00, 0x80},
    };
    for (uint32_t bytes = 0; bytes <= 4; ++bytes) {
        for (const auto& pattern : patterns) {
            SCOPED_TRACE(testing::Message() << bytes << " bytes from " << static_cast<int>(pattern[0]));
            // Past the end of the pattern the guard bytes stand.
            uint8_t source[8];
            std::memset(source, 0xA5, sizeof(source));
            std::memcpy(source + 2, pattern, bytes);
            const uint32_t value = uiLoadBigEndian(source + 2, bytes);
            EXPECT_EQ(value, uiModelLoad(source + 2, bytes));

            uint8_t stored[8];
            std::memset(stored, 0x5A, sizeof(stored));
            StoreBigEndian(stored + 2, bytes, value | (bytes < 4 ? 0xC3000000u : 0u));
            EXPECT_EQ(0, std::memcmp(stored + 2, pattern, bytes)) << "the low bytes, the highest first";
            for (uint32_t i = 0; i < sizeof(stored); ++i) {
                if (i < 2 || i >= 2 + bytes) {
                    EXPECT_EQ(stored[i], 0x5A) << "byte " << i << " lies outside the store";
                }
            }
        }
    }
}

}  // namespace
