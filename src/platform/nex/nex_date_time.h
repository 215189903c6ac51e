// The NEX library's date and time value: a calendar time packed into 64 bits (year, month 1 to 12,
// day, hour, minute, second).
#pragma once

#include <cstdint>

namespace nn::nex {

// Packs a calendar time into one 64-bit value with the second in the lowest bits and the year on
// top from bit 26, so for fields in range a later time has the larger value and each getter is a
// shift and a mask.
class DateTime {
public:
    constexpr DateTime() = default;
    // Masks, not checks: month 16 is stored as 0. The time 01:02:03 adds 4096 + 128 + 3 = 4227 to
    // the value.
    constexpr DateTime(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second)
        : m_ullValue(uint64_t{year} << 26 | uint64_t{month & 15} << 22 | uint64_t{day & 31} << 17 |
                     uint64_t{hour & 31} << 12 | uint64_t{minute & 63} << 6 | uint64_t{second & 63})
    {
    }

    constexpr uint32_t GetYear() const { return static_cast<uint32_t>(m_ullValue >> 26); }
    constexpr uint32_t GetMonth() const { return static_cast<uint32_t>(m_ullValue >> 22) & 15; }
    constexpr uint32_t GetDay() const { return static_cast<uint32_t>(m_ullValue >> 17) & 31; }
    constexpr uint32_t GetHour() const { return static_cast<uint32_t>(m_ullValue >> 12) & 31; }
    constexpr uint32_t GetMinute() const { return static_cast<uint32_t>(m_ullValue >> 6) & 63; }
    constexpr uint32_t GetSecond() const { return static_cast<uint32_t>(m_ullValue) & 63; }
    constexpr uint64_t GetValue() const { return m_ullValue; }
    constexpr bool operator==(const DateTime&) const = default;

private:
    uint64_t m_ullValue = 0;
};

}  // namespace nn::nex
