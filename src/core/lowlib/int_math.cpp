// Unsigned 32-bit integer maths and the direct linear congruential random generator.
#include "core/lowlib/int_math.h"

namespace {

uint32_t s_uiRandomState = 1;
int32_t s_nMakeRnd = 1;

// One step of the generator; the new state.
uint32_t uiStep()
{
    // Unsigned arithmetic supplies the modulo 2^32: from state 1 the first step gives
    // 1,812,445,598, and later products simply wrap.
    s_uiRandomState = s_uiRandomState * 1812433253u + 12345u;
    return s_uiRandomState;
}

} // namespace

uint32_t uiPow(uint32_t a, uint32_t n)
{
    if (a == 0u) {
        return 0u;
    }
    uint32_t result = 1u;
    // Square and multiply: a runs through a, a^2, a^4 and so on, and each set bit of n takes its
    // square into result. For n = 5 (binary 101), result collects a and a^4 in three passes.
    for (; n != 0u; n >>= 1) {
        if ((n & 1u) != 0u) {
            result *= a;
        }
        a *= a;
    }
    return result;
}

uint32_t uiMulDiv(uint32_t a, uint32_t b, uint32_t c)
{
    return c == 0u ? 0xFFFFFFFFu : a * b / c;
}

uint32_t uiMulDiv2(uint32_t a, uint32_t b, uint32_t c)
{
    return c == 0u ? 0u : a * b / c;
}

uint32_t uiRmul(uint32_t a, uint32_t percent) { return uiMulDiv(a, percent, 100u); }

uint32_t uiLimAdd(uint32_t a, uint32_t b, uint32_t limit)
{
    const uint32_t sum = a + b;
    return sum <= limit ? sum : limit;
}

uint32_t uiLimSub(uint32_t a, uint32_t b, uint32_t floor)
{
    // Comparing before subtracting keeps the difference above floor. With b = 4 and floor = 3, a =
    // 10 gives 6, while a = 7 gives 3.
    return a > b + floor ? a - b : floor;
}

uint32_t uiLimSub(uint32_t a, uint32_t b) { return uiLimSub(a, b, 0u); }

uint32_t uiKajyuu(uint32_t a, uint32_t wa, uint32_t b, uint32_t wb)
{
    const uint32_t weights = wa + wb;
    return weights == 0u ? 0u : (a * wa + b * wb) / weights;
}

uint32_t uiKajyuu2(uint32_t a, uint32_t b, uint32_t t, uint32_t n)
{
    return n == 0u ? b : (a * (n - t) + b * t) / n;
}

uint32_t uiRateCalc(uint32_t a, uint32_t b)
{
    const uint32_t sum = a + b;
    return sum == 0u ? 50u : a * 100u / sum;
}

uint32_t uiSqr(uint32_t n)
{
    if (n == 0u) {
        return 0u;
    }
    // A starting guess at or above the root, then Newton steps while they still decrease.
    uint32_t x = 1u;
    // x doubles while m halves until they meet. For n = 10 that gives x = 4; the Newton steps then
    // give 3 and 3 again, so 3 is returned.
    for (uint32_t m = n; x < m; m >>= 1) {
        x <<= 1;
    }
    uint32_t previous;
    do {
        previous = x;
        x = (x + n / x) / 2u;
    } while (x < previous);
    return previous;
}

// The seed becomes the state itself, so passing an earlier lGrand() result here resumes the
// sequence from that point.
void Srand(int32_t seed) { s_uiRandomState = static_cast<uint32_t>(seed); }

int32_t lGrand() { return static_cast<int32_t>(s_uiRandomState); }

uint16_t ushRand() { return static_cast<uint16_t>(uiStep() >> 16); }

uint32_t uiRand() { return static_cast<uint32_t>(static_cast<int32_t>(uiStep()) >> 16); }

uint16_t ushRnd(uint16_t n)
{
    // Also keeps the modulo below away from a zero divisor.
    if (n < 2u) {
        return 0u;
    }
    return static_cast<uint16_t>(ushRand() % n);
}

bool isKakuritsu(uint32_t percent) { return ushRnd(100u) < percent; }

// With n below 2 the draw is 0, so the result is true for any non-zero p.
bool isKakuritsu(uint16_t p, uint16_t n) { return ushRnd(n) < p; }

void SetMakeRnd(int32_t flag) { s_nMakeRnd = flag; }

int32_t isMakeRnd() { return s_nMakeRnd; }

void GetMACaddress() {}
