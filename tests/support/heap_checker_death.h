// The death tests of the address checker's view of the program's heaps and pools: reads and writes
// the optimiser keeps, and a table of wrong accesses, each of which must end its process with the
// checker's report.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace heap_checker_death {

inline uint8_t ReadByte(const uint8_t* p) { return *static_cast<const volatile uint8_t*>(p); }
inline void WriteByte(uint8_t* p, uint8_t value) { *static_cast<volatile uint8_t*>(p) = value; }

struct SCase {
    const char* what;
    void (*provoke)();
};

// Each case's access is reported as out of bounds (in a process of its own, started afresh).
inline void ExpectEachReported(std::initializer_list<SCase> cases)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(c.provoke(), "AddressSanitizer: use-after-poison");
    }
}

}  // namespace heap_checker_death
