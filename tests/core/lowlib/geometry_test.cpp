// Geometry values: arithmetic with wrap-around, point tests, intersections, unions and region helpers.
#include "core/lowlib/geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

std::ostream& operator<<(std::ostream& os, const CNPOINT& p) { return os << "(" << p.x << ", " << p.y << ")"; }
std::ostream& operator<<(std::ostream& os, const CREGION& r)
{
    return os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
std::ostream& operator<<(std::ostream& os, const CRECT& r)
{
    return os << "[" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "]";
}

namespace {

TEST(Geometry, PointArithmeticWrapsAndTruncates)
{
    const CNPOINT p(7, -7);
    EXPECT_EQ(p + 1, CNPOINT(8, -6));
    EXPECT_EQ(p - 1, CNPOINT(6, -8));
    EXPECT_EQ(p * 3, CNPOINT(21, -21));
    EXPECT_EQ(p / 2, CNPOINT(3, -3));  // toward zero
    EXPECT_EQ(p + CNPOINT(1, 2), CNPOINT(8, -5));
    EXPECT_EQ(p - CNPOINT(1, 2), CNPOINT(6, -9));
    EXPECT_EQ(p * CNPOINT(2, 3), CNPOINT(14, -21));
    EXPECT_EQ(p / CNPOINT(2, -2), CNPOINT(3, 3));
    EXPECT_EQ(CNPOINT(INT_MAX, INT_MIN) + 1, CNPOINT(INT_MIN, INT_MIN + 1));
    EXPECT_EQ(CNPOINT(INT_MIN, 0) - 1, CNPOINT(INT_MAX, -1));
    EXPECT_EQ(CNPOINT(0x40000000, 2) * 4, CNPOINT(0, 8));
    EXPECT_EQ(CNPOINT(INT_MIN, 4) / -1, CNPOINT(INT_MIN, -4));  // the one overflowing quotient wraps
}

TEST(Geometry, RegionArithmetic)
{
    const CREGION r(10, 20, 30, 40);
    EXPECT_EQ(r + 5, CREGION(15, 25, 30, 40));
    EXPECT_EQ(r - 5, CREGION(5, 15, 30, 40));
    EXPECT_EQ(r + CNPOINT(1, 2), CREGION(11, 22, 30, 40));
    EXPECT_EQ(r - CNPOINT(1, 2), CREGION(9, 18, 30, 40));
    EXPECT_EQ(r + CREGION(1, 2, 3, 4), CREGION(11, 22, 33, 44));
    EXPECT_EQ(r - CREGION(1, 2, 3, 4), CREGION(9, 18, 27, 36));
    EXPECT_EQ(r * CREGION(2, 2, 2, 2), CREGION(20, 40, 60, 80));
    EXPECT_EQ(r / CREGION(3, 3, 3, 3), CREGION(3, 6, 10, 13));
    EXPECT_EQ(CREGION(INT_MAX, 0, 1, 1) + 1, CREGION(INT_MIN, 1, 1, 1));
    EXPECT_EQ(CREGION(CNPOINT(1, 2), CNPOINT(3, 4)), CREGION(1, 2, 3, 4));
    EXPECT_EQ(CREGION(7), CREGION(7, 7, 7, 7));
    EXPECT_NE(CREGION(1, 2, 3, 4), CREGION(1, 2, 3, 5));
}

TEST(Geometry, PointAgainstRegion)
{
    const CREGION r(0, 0, 10, 10);
    const struct {
        CNPOINT p;
        bool inside;
        bool strictlyInside;
    } cases[] = {
        {CNPOINT(5, 5), true, true},   {CNPOINT(9, 9), true, false}, {CNPOINT(10, 10), false, false},
        {CNPOINT(0, 0), true, false},  {CNPOINT(1, 1), true, true},  {CNPOINT(-1, 5), false, false},
        {CNPOINT(5, 10), false, false}, {CNPOINT(8, 8), true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.p <= r, c.inside) << c.p;
        EXPECT_EQ(r >= c.p, c.inside) << c.p;
        EXPECT_EQ(c.p < r, c.strictlyInside) << c.p;
        EXPECT_EQ(r > c.p, c.strictlyInside) << c.p;
        EXPECT_EQ(c.p > r, !c.inside) << c.p;
        EXPECT_EQ(r < c.p, !c.inside) << c.p;
        EXPECT_EQ(c.p >= r, !c.strictlyInside) << c.p;
        EXPECT_EQ(r <= c.p, !c.strictlyInside) << c.p;
    }
    // Only a zero width or height is empty: nothing is inside it.
    for (const CREGION& empty : {CREGION(0, 0, 0, 10), CREGION(0, 0, 10, 0)}) {
        const CNPOINT p(0, 0);
        EXPECT_FALSE(p <= empty);
        EXPECT_FALSE(p < empty);
        EXPECT_TRUE(p > empty);
        EXPECT_TRUE(p >= empty);
    }
    // A region spanning the top of the coordinate range: its last column wraps below its first.
    EXPECT_FALSE(CNPOINT(INT_MAX, 0) <= CREGION(INT_MAX, 0, 2, 1));
}

TEST(Geometry, RegionIntersection)
{
    const struct {
        CREGION a;
        CREGION b;
        CREGION expected;
    } cases[] = {
        {CREGION(0, 0, 10, 10), CREGION(5, 5, 10, 10), CREGION(5, 5, 5, 5)},
        {CREGION(0, 0, 10, 10), CREGION(20, 20, 5, 5), CREGION(0)},
        {CREGION(0, 0, 10, 10), CREGION(9, 0, 5, 10), CREGION(9, 0, 1, 10)},   // one shared column
        {CREGION(0, 0, 10, 10), CREGION(10, 0, 5, 10), CREGION(0)},            // touching, no overlap
        {CREGION(0, 0, 1, 1), CREGION(1, 0, 1, 1), CREGION(0)},
        {CREGION(-10, 0, 5, 1), CREGION(-5, 0, 5, 1), CREGION(0)},             // centre truncates toward zero
        {CREGION(-10, -10, 5, 5), CREGION(-6, -6, 5, 5), CREGION(-6, -6, 1, 1)},
        {CREGION(2, 2, 3, 3), CREGION(0, 0, 10, 10), CREGION(2, 2, 3, 3)},
        {CREGION(0, 0, 10, 10), CREGION(3, 3, 0, 4), CREGION(0)},
        {CREGION(3, 3, 4, 0), CREGION(0, 0, 10, 10), CREGION(0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a & c.b, c.expected) << c.a << " & " << c.b;
        CREGION stored = c.a;
        stored &= c.b;
        EXPECT_EQ(stored, c.expected) << c.a << " &= " << c.b;
    }
}

TEST(Geometry, RegionUnionAndItsAssignment)
{
    const CREGION a(0, 0, 10, 10);
    EXPECT_EQ(a | CREGION(20, 20, 5, 5), CREGION(0, 0, 25, 25));
    EXPECT_EQ(CREGION(20, 20, 5, 5) | a, CREGION(0, 0, 25, 25));
    EXPECT_EQ(a | CREGION(20, 20, 0, 0), a);
    EXPECT_EQ(CREGION(20, 20, 0, 5) | a, a);
    EXPECT_EQ(CREGION(1, 2, 0, 3) | CREGION(4, 5, 6, 0), CREGION(0));

    // |= takes an empty right region into account when the left one is not empty.
    CREGION s = a;
    s |= CREGION(20, 20, 0, 0);
    EXPECT_EQ(s, CREGION(0, 0, 20, 20));
    s = CREGION(5, 5, 0, 5);
    s |= CREGION(3, 3, 2, 2);
    EXPECT_EQ(s, CREGION(3, 3, 2, 2));
    s = CREGION(1, 2, 0, 3);
    s |= CREGION(4, 5, 6, 0);
    EXPECT_EQ(s, CREGION(1, 2, 0, 3));
    s = a;
    s |= CREGION(-5, 2, 3, 3);
    EXPECT_EQ(s, CREGION(-5, 0, 15, 10));
}

TEST(Geometry, RectConstructionNormalises)
{
    const CRECT r(CNPOINT(10, 0), CNPOINT(0, 10));
    EXPECT_EQ(r, CRECT(0, 0, 10, 10));
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.bottom, 10);
    EXPECT_EQ(CRECT(5, 9, 1, 2), CRECT(1, 2, 5, 9));
    EXPECT_EQ(CRECT(4), CRECT(4, 4, 4, 4));

    const struct {
        CREGION region;
        CRECT expected;
    } cases[] = {
        {CREGION(2, 3, 4, 5), CRECT(2, 3, 5, 7)},
        {CREGION(2, 3, 0, 0), CRECT(2, 3, 2, 3)},
        {CREGION(2, 3, 1, 1), CRECT(2, 3, 2, 3)},
        {CREGION(5, 5, -3, 1), CRECT(1, 5, 5, 5)},  // corners swapped into order
    };
    for (const auto& c : cases) {
        CRECT assigned(99);
        assigned = c.region;
        EXPECT_EQ(assigned, c.expected) << c.region;
        const CRECT& self = (assigned = c.region);
        EXPECT_EQ(&self, &assigned);
    }
}

TEST(Geometry, RectArithmeticNormalises)
{
    const CRECT r(1, 2, 3, 4);
    EXPECT_EQ(-r, CRECT(-3, -4, -1, -2));
    EXPECT_EQ(r * -1, CRECT(-3, -4, -1, -2));
    EXPECT_EQ(r + 1, CRECT(2, 3, 4, 5));
    EXPECT_EQ(r - CNPOINT(1, 2), CRECT(0, 0, 2, 2));
    EXPECT_EQ(r * CNPOINT(2, -1), CRECT(2, -4, 6, -2));
    EXPECT_EQ(r / 2, CRECT(0, 1, 1, 2));
    EXPECT_EQ(r / CNPOINT(1, 2), CRECT(1, 1, 3, 2));
    EXPECT_EQ(r + CRECT(10, 10, 20, 20), CRECT(11, 12, 23, 24));
    EXPECT_EQ(r - CRECT(10, 10, 20, 20), CRECT(-17, -16, -9, -8));
    EXPECT_EQ(r * CRECT(1, 1, -1, -1), CRECT(-1, -2, 3, 4));  // the operand is stored as (-1, -1, 1, 1)
    EXPECT_EQ(CRECT(10, 10, 20, 20) / CRECT(2, 5, 4, 5), CRECT(5, 2, 5, 4));
    // Wrap-around, then the corners are put back in order.
    EXPECT_EQ(CRECT(0, 0, INT_MAX, 1) + 1, CRECT(INT_MIN, 1, 1, 2));
}

TEST(Geometry, PointAndRectAgainstRect)
{
    const CRECT r(0, 0, 10, 10);
    const struct {
        CNPOINT p;
        bool inside;
        bool strictlyInside;
    } cases[] = {
        {CNPOINT(10, 10), true, false}, {CNPOINT(0, 5), true, false}, {CNPOINT(5, 5), true, true},
        {CNPOINT(11, 5), false, false}, {CNPOINT(5, -1), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.p <= r, c.inside) << c.p;
        EXPECT_EQ(r >= c.p, c.inside) << c.p;
        EXPECT_EQ(c.p < r, c.strictlyInside) << c.p;
        EXPECT_EQ(r > c.p, c.strictlyInside) << c.p;
        EXPECT_EQ(c.p > r, !c.inside) << c.p;
        EXPECT_EQ(r < c.p, !c.inside) << c.p;
        EXPECT_EQ(c.p >= r, !c.strictlyInside) << c.p;
        EXPECT_EQ(r <= c.p, !c.strictlyInside) << c.p;
    }
    const CRECT inner(1, 1, 9, 9);
    const CRECT edge(0, 1, 9, 9);
    EXPECT_TRUE(inner < r);
    EXPECT_TRUE(inner <= r);
    EXPECT_TRUE(r > inner);
    EXPECT_TRUE(r >= inner);
    EXPECT_TRUE(edge <= r);
    EXPECT_FALSE(edge < r);
    EXPECT_TRUE(r <= r);
    EXPECT_FALSE(r < r);
    EXPECT_FALSE(r <= inner);
    EXPECT_FALSE(CRECT(5, 5, 11, 9) <= r);
}

TEST(Geometry, RectIntersectionAndUnion)
{
    const CRECT a(0, 0, 10, 10);
    const CRECT b(10, 0, 20, 10);
    EXPECT_EQ(a & b, CRECT(10, 0, 10, 10));
    CRECT s = a;
    s &= b;
    EXPECT_EQ(s, CRECT(0));  // the centre on a's border fails the stored form's strict test

    EXPECT_EQ(a & CRECT(5, 5, 15, 15), CRECT(5, 5, 10, 10));
    s = a;
    s &= CRECT(5, 5, 15, 15);
    EXPECT_EQ(s, CRECT(5, 5, 10, 10));
    EXPECT_EQ(a & CRECT(20, 20, 30, 30), CRECT(0));
    s = a;
    s &= CRECT(20, 20, 30, 30);
    EXPECT_EQ(s, CRECT(0));

    EXPECT_EQ(CRECT(0, 0, 1, 1) | CRECT(5, 5, 6, 6), CRECT(0, 0, 6, 6));
    EXPECT_EQ(CRECT(-3, 4, 1, 8) | CRECT(0, 0, 2, 2), CRECT(-3, 0, 2, 8));
    s = CRECT(0, 0, 1, 1);
    s |= CRECT(5, -5, 6, 6);
    EXPECT_EQ(s, CRECT(0, -5, 6, 6));
}

TEST(Geometry, PartRegions)
{
    const CREGION whole(0, 0, 100, 100);
    CREGION out(-1);
    EXPECT_TRUE(bGetPartRegion(whole, CREGION(10, 10, 20, 20), CREGION(0, 0, 200, 200), out));
    EXPECT_EQ(out, CREGION(20, 20, 40, 40));
    EXPECT_TRUE(bGetPartRegion(whole, CREGION(10, 10, 20, 20), CREGION(5, 5, 50, 50), out));
    EXPECT_EQ(out, CREGION(10, 10, 10, 10));
    EXPECT_FALSE(bGetPartRegion(whole, CREGION(0, 0, 1, 1), CREGION(0, 0, 0, 0), out));
    EXPECT_EQ(out, CREGION(0, 0, 0, 0));  // written, but too small

    EXPECT_TRUE(bGetPartRegionEqual(whole, CREGION(10, 10, 20, 20), CREGION(5, 5, 100, 100), out));
    EXPECT_EQ(out, CREGION(15, 15, 20, 20));
    EXPECT_FALSE(bGetPartRegionEqual(whole, CREGION(10, 10, 20, 20), CREGION(0, 0, 50, 50), out));
    EXPECT_EQ(out, CREGION(10, 10, -30, -30));

    // Bad sizes leave out untouched.
    const CREGION bad[] = {CREGION(0, 0, 0, 10), CREGION(0, 0, 10, -1)};
    for (const CREGION& b : bad) {
        out = CREGION(7);
        EXPECT_FALSE(bGetPartRegion(b, whole, whole, out)) << b;
        EXPECT_FALSE(bGetPartRegion(whole, b, whole, out)) << b;
        EXPECT_FALSE(bGetPartRegionEqual(b, whole, whole, out)) << b;
        EXPECT_FALSE(bGetPartRegionEqual(whole, b, whole, out)) << b;
        EXPECT_EQ(out, CREGION(7));
    }
}

TEST(Geometry, InnerVideoRegion)
{
    const CNPOINT screen(1280, 720);
    const struct {
        CREGION in;
        bool ok;
        CREGION out;
    } cases[] = {
        {CREGION(1200, 700, 200, 100), true, CREGION(1080, 620, 200, 100)},
        {CREGION(10, 10, 200, 100), true, CREGION(10, 10, 200, 100)},
        {CREGION(-50, -50, 10, 10), true, CREGION(-50, -50, 10, 10)},  // not raised
        {CREGION(5, 5, 1280, 720), true, CREGION(0, 0, 1280, 720)},
        {CREGION(1300, 0, 1281, 1), false, CREGION(1300, 0, 1281, 1)},
        {CREGION(0, 0, 1, 721), false, CREGION(0, 0, 1, 721)},
    };
    for (const auto& c : cases) {
        CREGION r = c.in;
        EXPECT_EQ(bInnerVideoRegion(r, screen), c.ok) << c.in;
        EXPECT_EQ(r, c.out) << c.in;
    }
}

}  // namespace
