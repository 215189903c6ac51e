// Integer geometry values: a point or size (CNPOINT), a region as position and size (CREGION) and a
// rectangle as two inclusive corners (CRECT). Signed 32-bit arithmetic that wraps on overflow.
#pragma once

#include <cstdint>

struct CNPOINT {
    int32_t x;
    int32_t y;

    constexpr CNPOINT() : x(0), y(0) {}
    constexpr CNPOINT(int32_t px, int32_t py) : x(px), y(py) {}

    bool operator==(const CNPOINT&) const = default;
};

CNPOINT operator+(const CNPOINT& a, int32_t n);
CNPOINT operator-(const CNPOINT& a, int32_t n);
CNPOINT operator*(const CNPOINT& a, int32_t n);
CNPOINT operator/(const CNPOINT& a, int32_t n);
CNPOINT operator+(const CNPOINT& a, const CNPOINT& b);
CNPOINT operator-(const CNPOINT& a, const CNPOINT& b);
CNPOINT operator*(const CNPOINT& a, const CNPOINT& b);
CNPOINT operator/(const CNPOINT& a, const CNPOINT& b);

struct CREGION {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;

    constexpr CREGION() : x(0), y(0), width(0), height(0) {}
    constexpr explicit CREGION(int32_t v) : x(v), y(v), width(v), height(v) {}
    constexpr CREGION(int32_t px, int32_t py, int32_t w, int32_t h) : x(px), y(py), width(w), height(h) {}
    constexpr CREGION(const CNPOINT& position, const CNPOINT& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    bool operator==(const CREGION&) const = default;

    CREGION& operator&=(const CREGION& b);
    CREGION& operator|=(const CREGION& b);
};

CREGION operator+(const CREGION& a, int32_t n);
CREGION operator-(const CREGION& a, int32_t n);
CREGION operator+(const CREGION& a, const CNPOINT& p);
CREGION operator-(const CREGION& a, const CNPOINT& p);
CREGION operator+(const CREGION& a, const CREGION& b);
CREGION operator-(const CREGION& a, const CREGION& b);
CREGION operator*(const CREGION& a, const CREGION& b);
CREGION operator/(const CREGION& a, const CREGION& b);
CREGION operator&(const CREGION& a, const CREGION& b);
CREGION operator|(const CREGION& a, const CREGION& b);

// Whether two regions overlap or touch: each one's far edge at or beyond the other's near edge on both
// axes (a region without width or height counts as its edge).
bool bRegionsTouch(const CREGION& a, const CREGION& b);

// Point against region: <= inside (border included), < strictly inside; > and >= their negations.
bool operator<=(const CNPOINT& p, const CREGION& r);
bool operator>=(const CREGION& r, const CNPOINT& p);
bool operator<(const CNPOINT& p, const CREGION& r);
bool operator>(const CREGION& r, const CNPOINT& p);
bool operator>(const CNPOINT& p, const CREGION& r);
bool operator<(const CREGION& r, const CNPOINT& p);
bool operator>=(const CNPOINT& p, const CREGION& r);
bool operator<=(const CREGION& r, const CNPOINT& p);

struct CRECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;

    constexpr CRECT() : left(0), top(0), right(0), bottom(0) {}
    constexpr explicit CRECT(int32_t v) : left(v), top(v), right(v), bottom(v) {}
    // Two corners in any order; stored normalised (left <= right, top <= bottom).
    CRECT(const CNPOINT& a, const CNPOINT& b);
    CRECT(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // Inclusive corners of the region; a width or height of 0 gives a single column or row.
    CRECT& operator=(const CREGION& r);

    bool operator==(const CRECT&) const = default;

    CRECT& operator&=(const CRECT& b);
    CRECT& operator|=(const CRECT& b);
};

CRECT operator+(const CRECT& a, int32_t n);
CRECT operator-(const CRECT& a, int32_t n);
CRECT operator*(const CRECT& a, int32_t n);
CRECT operator/(const CRECT& a, int32_t n);
CRECT operator+(const CRECT& a, const CNPOINT& p);
CRECT operator-(const CRECT& a, const CNPOINT& p);
CRECT operator*(const CRECT& a, const CNPOINT& p);
CRECT operator/(const CRECT& a, const CNPOINT& p);
CRECT operator+(const CRECT& a, const CRECT& b);
CRECT operator-(const CRECT& a, const CRECT& b);
CRECT operator*(const CRECT& a, const CRECT& b);
CRECT operator/(const CRECT& a, const CRECT& b);
CRECT operator-(const CRECT& a);
CRECT operator&(const CRECT& a, const CRECT& b);
CRECT operator|(const CRECT& a, const CRECT& b);

// Point against rectangle (inclusive corners): <= inside, < strictly inside; > and >= their negations.
bool operator<=(const CNPOINT& p, const CRECT& r);
bool operator>=(const CRECT& r, const CNPOINT& p);
bool operator<(const CNPOINT& p, const CRECT& r);
bool operator>(const CRECT& r, const CNPOINT& p);
bool operator>(const CNPOINT& p, const CRECT& r);
bool operator<(const CRECT& r, const CNPOINT& p);
bool operator>=(const CNPOINT& p, const CRECT& r);
bool operator<=(const CRECT& r, const CNPOINT& p);

// Rectangle against rectangle: A <= B both corners of A inside B, A < B strictly inside;
// A >= B and A > B the same with B in A.
bool operator<=(const CRECT& a, const CRECT& b);
bool operator<(const CRECT& a, const CRECT& b);
bool operator>=(const CRECT& a, const CRECT& b);
bool operator>(const CRECT& a, const CRECT& b);

// Maps part, given in the coordinates of whole, onto target, scaled by the ratio of the sizes.
bool bGetPartRegion(const CREGION& whole, const CREGION& part, const CREGION& target, CREGION& out);
// The same without scaling.
bool bGetPartRegionEqual(const CREGION& whole, const CREGION& part, const CREGION& target, CREGION& out);
// Moves r left and up so that it ends inside a screen of the given size; false (r unchanged) when it
// is larger than the screen.
bool bInnerVideoRegion(CREGION& r, const CNPOINT& screen);
// The same against the window system's screen size (defined with the view framework).
bool bInnerVideoRegion(CREGION& r);
