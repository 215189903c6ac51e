// Integer geometry values: operators and region helpers, all in wrapping signed 32-bit arithmetic.
#include "core/lowlib/geometry.h"

namespace {

// Add, Sub and Mul compute in unsigned, where overflow wraps by definition; in signed arithmetic
// it would be undefined. INT32_MAX + 1 gives INT32_MIN.
inline int32_t Add(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t Sub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t Mul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Truncates toward zero; the one overflowing quotient (minimum / -1) wraps like the others.
inline int32_t Div(int32_t a, int32_t b)
{
    // A divisor of 0 is not caught here, so callers must pass a non-zero b.
    return (b == -1) ? Sub(0, a) : a / b;
}
inline int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
inline int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }

// Only a size of exactly 0 counts as empty. A negative size passes as non-empty, but its last
// column or row then lies before its first, so no point tests as inside.
inline bool isEmpty(const CREGION& r) { return r.width == 0 || r.height == 0; }
// The last column and row a region covers.
inline int32_t RightOf(const CREGION& r) { return Sub(Add(r.x, r.width), 1); }
// y 10 with height 5 ends at row 14. Height 0 would give y - 1, so callers handle empty regions
// separately.
inline int32_t BottomOf(const CREGION& r) { return Sub(Add(r.y, r.height), 1); }

// The halving truncates toward zero: 3 and 6 give 4, -3 and -6 give -4.
inline int32_t Mid(int32_t a, int32_t b) { return Add(a, b) / 2; }

using Op = int32_t (*)(int32_t, int32_t);

CNPOINT Apply(const CNPOINT& a, const CNPOINT& b, Op op) { return CNPOINT(op(a.x, b.x), op(a.y, b.y)); }

// Only the position goes through op; the size is carried over unchanged.
CREGION Move(const CREGION& a, const CNPOINT& d, Op op)
{
    return CREGION(op(a.x, d.x), op(a.y, d.y), a.width, a.height);
}

// Unlike Move, this combines the sizes too, field by field.
CREGION Apply(const CREGION& a, const CREGION& b, Op op)
{
    return CREGION(op(a.x, b.x), op(a.y, b.y), op(a.width, b.width), op(a.height, b.height));
}

// tl acts on the left and top, br on the right and bottom. The result passes through the
// normalising constructor, so a negative factor cannot leave the corners crossed: (1, 2, 3, 4)
// times -1 is stored as (-3, -4, -1, -2).
CRECT Apply(const CRECT& a, const CNPOINT& tl, const CNPOINT& br, Op op)
{
    return CRECT(op(a.left, tl.x), op(a.top, tl.y), op(a.right, br.x), op(a.bottom, br.y));
}

bool isInside(const CNPOINT& p, int32_t l, int32_t t, int32_t r, int32_t b)
{
    return l <= p.x && p.x <= r && t <= p.y && p.y <= b;
}

// A range of fewer than three columns or rows has no strict interior, so the answer is then false
// for every point.
bool isStrictlyInside(const CNPOINT& p, int32_t l, int32_t t, int32_t r, int32_t b)
{
    return l < p.x && p.x < r && t < p.y && p.y < b;
}

}  // namespace

// ---- CNPOINT ----

CNPOINT operator+(const CNPOINT& a, int32_t n) { return Apply(a, CNPOINT(n, n), Add); }
CNPOINT operator-(const CNPOINT& a, int32_t n) { return Apply(a, CNPOINT(n, n), Sub); }
CNPOINT operator*(const CNPOINT& a, int32_t n) { return Apply(a, CNPOINT(n, n), Mul); }
// Each coordinate truncates toward zero, so (-7, 7) / 2 is (-3, 3); n must not be 0.
CNPOINT operator/(const CNPOINT& a, int32_t n) { return Apply(a, CNPOINT(n, n), Div); }
CNPOINT operator+(const CNPOINT& a, const CNPOINT& b) { return Apply(a, b, Add); }
CNPOINT operator-(const CNPOINT& a, const CNPOINT& b) { return Apply(a, b, Sub); }
CNPOINT operator*(const CNPOINT& a, const CNPOINT& b) { return Apply(a, b, Mul); }
CNPOINT operator/(const CNPOINT& a, const CNPOINT& b) { return Apply(a, b, Div); }

// ---- CREGION ----

CREGION operator+(const CREGION& a, int32_t n) { return Move(a, CNPOINT(n, n), Add); }
CREGION operator-(const CREGION& a, int32_t n) { return Move(a, CNPOINT(n, n), Sub); }
CREGION operator+(const CREGION& a, const CNPOINT& p) { return Move(a, p, Add); }
CREGION operator-(const CREGION& a, const CNPOINT& p) { return Move(a, p, Sub); }
CREGION operator+(const CREGION& a, const CREGION& b) { return Apply(a, b, Add); }
CREGION operator-(const CREGION& a, const CREGION& b) { return Apply(a, b, Sub); }
CREGION operator*(const CREGION& a, const CREGION& b) { return Apply(a, b, Mul); }
CREGION operator/(const CREGION& a, const CREGION& b) { return Apply(a, b, Div); }

bool bRegionsTouch(const CREGION& a, const CREGION& b)
{
    // The far edge here is x + width, one past the last column, so regions that merely adjoin also
    // count: x 0 with width 10 touches x 10, though they share no column.
    return a.x + a.width >= b.x && b.x + b.width >= a.x && a.y + a.height >= b.y && b.y + b.height >= a.y;
}

bool operator<=(const CNPOINT& p, const CREGION& r)
{
    return !isEmpty(r) && isInside(p, r.x, r.y, RightOf(r), BottomOf(r));
}
// The border columns and rows are left out: x 0 with width 10 accepts x from 1 to 8.
bool operator<(const CNPOINT& p, const CREGION& r)
{
    return !isEmpty(r) && isStrictlyInside(p, r.x, r.y, RightOf(r), BottomOf(r));
}
bool operator>=(const CREGION& r, const CNPOINT& p) { return p <= r; }
bool operator>(const CREGION& r, const CNPOINT& p) { return p < r; }
// This means "not inside", not "larger". Every point is > an empty region, and a point on the
// border satisfies both <= and >=.
bool operator>(const CNPOINT& p, const CREGION& r) { return !(p <= r); }
bool operator<(const CREGION& r, const CNPOINT& p) { return !(p <= r); }
bool operator>=(const CNPOINT& p, const CREGION& r) { return !(p < r); }
bool operator<=(const CREGION& r, const CNPOINT& p) { return !(p < r); }

CREGION operator&(const CREGION& a, const CREGION& b)
{
    if (isEmpty(a) || isEmpty(b)) {
        return CREGION(0);
    }
    // The overlap is worked out as inclusive corners; for disjoint regions l exceeds r or t
    // exceeds btm, which the centre test below catches.
    const int32_t l = Max(a.x, b.x);
    const int32_t t = Max(a.y, b.y);
    const int32_t r = Min(RightOf(a), RightOf(b));
    const int32_t btm = Min(BottomOf(a), BottomOf(b));
    // Disjoint regions give a centre outside at least one of them.
    const CNPOINT c(Mid(l, r), Mid(t, btm));
    // Columns 0..9 and 5..14 give l 5, r 9 and centre 7, which both hold. The adjoining 0..3 and
    // 4..7 give l 4, r 3 and centre 3, which only the first holds.
    if (c <= a && c <= b) {
        // The + 1 turns inclusive corners back into a size: 5..9 is 5 columns.
        return CREGION(l, t, Add(Sub(r, l), 1), Add(Sub(btm, t), 1));
    }
    return CREGION(0);
}

CREGION& CREGION::operator&=(const CREGION& b)
{
    *this = *this & b;
    return *this;
}

namespace {

// The smallest region holding both, each taken as it stands.
CREGION Hull(const CREGION& a, const CREGION& b)
{
    const int32_t x = Min(a.x, b.x);
    const int32_t y = Min(a.y, b.y);
    // These edges are one past the last column and row, so the size below is a plain difference
    // without a + 1.
    const int32_t r = Max(Add(a.x, a.width), Add(b.x, b.width));
    const int32_t btm = Max(Add(a.y, a.height), Add(b.y, b.height));
    return CREGION(x, y, Sub(r, x), Sub(btm, y));
}

}  // namespace

CREGION operator|(const CREGION& a, const CREGION& b)
{
    if (isEmpty(a)) {
        // With both empty the positions are dropped and the result is all zeros.
        return isEmpty(b) ? CREGION(0) : b;
    }
    if (isEmpty(b)) {
        return a;
    }
    return Hull(a, b);
}

// Differs from operator| for empty operands. (0, 0, 10, 10) |= (50, 50, 0, 0) grows to (0, 0, 50,
// 50), where | would return the left region unchanged; with both empty, *this keeps its position.
CREGION& CREGION::operator|=(const CREGION& b)
{
    if (!isEmpty(*this)) {
        *this = Hull(*this, b);  // an empty right region still takes part
    } else if (!isEmpty(b)) {
        *this = b;
    }
    return *this;
}

bool bGetPartRegion(const CREGION& whole, const CREGION& part, const CREGION& target, CREGION& out)
{
    // Besides refusing empty input, this guarantees non-zero divisors below. The target's size is
    // not checked here.
    if (whole.width < 1 || whole.height < 1 || part.width < 1 || part.height < 1) {
        return false;
    }
    // Multiplying before dividing keeps the precision. With whole (0, 0, 100, 100), part (50, 25,
    // 20, 10) and target (10, 10, 200, 200), out is (110, 60, 40, 20). Position comes before size
    // because it needs the old sizes, should out be one of the inputs.
    out.x = Add(target.x, Div(Mul(Sub(part.x, whole.x), target.width), whole.width));
    out.y = Add(target.y, Div(Mul(Sub(part.y, whole.y), target.height), whole.height));
    // The scaled difference is what gets truncated, so a smaller part rounds up: whole 3, part 1
    // and target 10 give 10 + (-20 / 3) = 4, not 3.
    out.width = Add(target.width, Div(Mul(Sub(part.width, whole.width), target.width), whole.width));
    out.height = Add(target.height, Div(Mul(Sub(part.height, whole.height), target.height), whole.height));
    // A false from here leaves the computed values in out, unlike the early return, which does not
    // touch it.
    return out.width >= 1 && out.height >= 1;
}

bool bGetPartRegionEqual(const CREGION& whole, const CREGION& part, const CREGION& target, CREGION& out)
{
    if (whole.width < 1 || whole.height < 1 || part.width < 1 || part.height < 1) {
        return false;
    }
    // Margins are carried over unscaled: a part 20 narrower than whole gives a result 20 narrower
    // than target, so a target of width 15 ends at -5 and returns false.
    out.x = Add(target.x, Sub(part.x, whole.x));
    out.y = Add(target.y, Sub(part.y, whole.y));
    out.width = Add(target.width, Sub(part.width, whole.width));
    out.height = Add(target.height, Sub(part.height, whole.height));
    return out.width >= 1 && out.height >= 1;
}

bool bInnerVideoRegion(CREGION& r, const CNPOINT& screen)
{
    if (r.width > screen.x || r.height > screen.y) {
        return false;
    }
    // Min can only lower the position: on a 640 wide screen, width 100 at x 600 moves to 540,
    // while a negative x stays as it is.
    r.x = Min(r.x, Sub(screen.x, r.width));
    r.y = Min(r.y, Sub(screen.y, r.height));
    return true;
}

// ---- CRECT ----

CRECT::CRECT(const CNPOINT& a, const CNPOINT& b)
    : left(Min(a.x, b.x)), top(Min(a.y, b.y)), right(Max(a.x, b.x)), bottom(Max(a.y, b.y))
{
}

CRECT::CRECT(int32_t x1, int32_t y1, int32_t x2, int32_t y2) : CRECT(CNPOINT(x1, y1), CNPOINT(x2, y2)) {}

CRECT& CRECT::operator=(const CREGION& r)
{
    // Without the zero case RightOf would give x - 1, and the normalising constructor would store
    // the two columns x - 1 to x.
    const int32_t r2 = (r.width == 0) ? r.x : RightOf(r);
    const int32_t b2 = (r.height == 0) ? r.y : BottomOf(r);
    *this = CRECT(r.x, r.y, r2, b2);
    return *this;
}

CRECT operator+(const CRECT& a, int32_t n) { return Apply(a, CNPOINT(n, n), CNPOINT(n, n), Add); }
CRECT operator-(const CRECT& a, int32_t n) { return Apply(a, CNPOINT(n, n), CNPOINT(n, n), Sub); }
// Scales the corner coordinates, not the column count: 0..9 times 2 is 0..18.
CRECT operator*(const CRECT& a, int32_t n) { return Apply(a, CNPOINT(n, n), CNPOINT(n, n), Mul); }
CRECT operator/(const CRECT& a, int32_t n) { return Apply(a, CNPOINT(n, n), CNPOINT(n, n), Div); }
CRECT operator+(const CRECT& a, const CNPOINT& p) { return Apply(a, p, p, Add); }
CRECT operator-(const CRECT& a, const CNPOINT& p) { return Apply(a, p, p, Sub); }
CRECT operator*(const CRECT& a, const CNPOINT& p) { return Apply(a, p, p, Mul); }
CRECT operator/(const CRECT& a, const CNPOINT& p) { return Apply(a, p, p, Div); }

namespace {

CRECT ApplyRects(const CRECT& a, const CRECT& b, Op op)
{
    return Apply(a, CNPOINT(b.left, b.top), CNPOINT(b.right, b.bottom), op);
}

}  // namespace

CRECT operator+(const CRECT& a, const CRECT& b) { return ApplyRects(a, b, Add); }
CRECT operator-(const CRECT& a, const CRECT& b) { return ApplyRects(a, b, Sub); }
CRECT operator*(const CRECT& a, const CRECT& b) { return ApplyRects(a, b, Mul); }
CRECT operator/(const CRECT& a, const CRECT& b) { return ApplyRects(a, b, Div); }
CRECT operator-(const CRECT& a) { return CRECT(Sub(0, a.left), Sub(0, a.top), Sub(0, a.right), Sub(0, a.bottom)); }

// A rectangle has no empty state: with equal corners it still holds one point.
bool operator<=(const CNPOINT& p, const CRECT& r) { return isInside(p, r.left, r.top, r.right, r.bottom); }
bool operator<(const CNPOINT& p, const CRECT& r) { return isStrictlyInside(p, r.left, r.top, r.right, r.bottom); }
bool operator>=(const CRECT& r, const CNPOINT& p) { return p <= r; }
bool operator>(const CRECT& r, const CNPOINT& p) { return p < r; }
bool operator>(const CNPOINT& p, const CRECT& r) { return !(p <= r); }
bool operator<(const CRECT& r, const CNPOINT& p) { return !(p <= r); }
bool operator>=(const CNPOINT& p, const CRECT& r) { return !(p < r); }
bool operator<=(const CRECT& r, const CNPOINT& p) { return !(p < r); }

bool operator<=(const CRECT& a, const CRECT& b)
{
    // Testing two opposite corners is enough because the sides are parallel to the axes.
    return CNPOINT(a.left, a.top) <= b && CNPOINT(a.right, a.bottom) <= b;
}
bool operator<(const CRECT& a, const CRECT& b)
{
    return CNPOINT(a.left, a.top) < b && CNPOINT(a.right, a.bottom) < b;
}
bool operator>=(const CRECT& a, const CRECT& b) { return b <= a; }
bool operator>(const CRECT& a, const CRECT& b) { return b < a; }

namespace {

// The overlap's corners of two rectangles and its centre.
struct SOverlap {
    // Kept as plain numbers because l may exceed r when nothing overlaps; a CRECT constructor
    // would reorder the corners and hide that.
    int32_t l, t, r, b;
    CNPOINT centre;
};

SOverlap Overlap(const CRECT& a, const CRECT& b)
{
    SOverlap o{Max(a.left, b.left), Max(a.top, b.top), Min(a.right, b.right), Min(a.bottom, b.bottom), CNPOINT()};
    o.centre = CNPOINT(Mid(o.l, o.r), Mid(o.t, o.b));
    return o;
}

}  // namespace

CRECT operator&(const CRECT& a, const CRECT& b)
{
    const SOverlap o = Overlap(a, b);
    if (o.centre <= a && o.centre <= b) {
        return CRECT(CNPOINT(o.l, o.t), CNPOINT(o.r, o.b));
    }
    // The result for no overlap is the zero rectangle, which by <= still holds the point (0, 0).
    return CRECT(0);
}

CRECT& CRECT::operator&=(const CRECT& b)
{
    // Taken in full before any member is written, since it reads *this. With *this 0..9 and b
    // 9..20 the centre 9 lies on the border, so the result is zero, where operator& gives 9..9.
    const SOverlap o = Overlap(*this, b);
    // The stored form asks the centre to lie strictly inside this rectangle.
    if (o.centre <= b && o.centre < *this) {
        left = o.l;
        top = o.t;
        right = o.r;
        bottom = o.b;
    } else {
        *this = CRECT(0);
    }
    return *this;
}

CRECT operator|(const CRECT& a, const CRECT& b)
{
    // No operand is skipped as empty, so joining with a default CRECT stretches the result to the
    // origin.
    CRECT u;
    u.left = Min(a.left, b.left);
    u.top = Min(a.top, b.top);
    u.right = Max(a.right, b.right);
    u.bottom = Max(a.bottom, b.bottom);
    return u;
}

CRECT& CRECT::operator|=(const CRECT& b)
{
    *this = *this | b;
    return *this;
}
