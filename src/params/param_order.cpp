// The catalogue's reading orders: texts compared by the collation of the game's texts, empty texts or
// rows without a record placed last in both directions.
#include "params/param_order.h"

#include "core/lowlib/sjis_string.h"

namespace param_order {

namespace {

bool IsEmpty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

// Empty texts after all others, two of them equal; the rest by the collation, the other way round
// when descending.
int32_t nReadingOrder(const char* a, const char* b, bool descending)
{
    if (IsEmpty(a)) {
        return IsEmpty(b) ? 0 : 1;
    }
    if (IsEmpty(b)) {
        return -1;
    }
    return descending ? nStrCmp(b, a) : nStrCmp(a, b);
}

// Rows without a record after all others; the readings, empty ones included, by the collation.
int32_t nObjectReadingOrder(const char* a, const char* b, bool descending)
{
    if (a == nullptr) {
        return b == nullptr ? 0 : 1;
    }
    if (b == nullptr) {
        return -1;
    }
    return descending ? nStrCmp(b, a) : nStrCmp(a, b);
}

}  // namespace

int32_t nReading(const char* a, const char* b)
{
    return nReadingOrder(a, b, false);
}

int32_t nReadingDesc(const char* a, const char* b)
{
    return nReadingOrder(a, b, true);
}

int32_t nObjectReading(const char* a, const char* b)
{
    return nObjectReadingOrder(a, b, false);
}

int32_t nObjectReadingDesc(const char* a, const char* b)
{
    return nObjectReadingOrder(a, b, true);
}

}  // namespace param_order
