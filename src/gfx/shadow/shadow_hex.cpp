// Hexahedra and the point sets of their intersections.
#include "gfx/shadow/shadow_hex.h"

#include <cmath>

namespace ovra {

namespace shadow_hex {

// Builds six-sided volumes from eight corners and six inward planes, and clips them against one
// another into point sets. The Set overloads write corners and planes, while SetPlaneMask derives
// the corner and edge masks that the masked And reads and SimpleAnd ignores. Clipping two volumes
// first tabulates the corners of each against the planes of the other, then collects the corners
// that lie inside, then the points where edges cross planes. The helpers return false to stop the
// edge search once the fixed-size list is full. The points come without connectivity and can
// repeat.
S_FLOAT_VECTOR4 HexRow(const S_FLOAT_MATRIX44& M, int r) { return {M.m[r][0], M.m[r][1], M.m[r][2], M.m[r][3]}; }

// The plane with normal n (xyz) through the point p.
CShadowPlane PlaneThrough(const S_FLOAT_VECTOR4& n, const S_FLOAT_VECTOR4& p)
{
    return CShadowPlane{{n.x, n.y, n.z, -CCafeMath::Vector3Dot(n, p)}};
}

S_FLOAT_VECTOR4 Negated(const S_FLOAT_VECTOR4& v) { return {-v.x, -v.y, -v.z, -v.w}; }

S_FLOAT_VECTOR4 Lerp(const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b, float t)
{
    S_FLOAT_VECTOR4 out;
    CCafeMath::VectorInterpolateLinear(out, a, b, t);
    return out;
}

// Whether p lies inside every plane of hex in planes but the one skipped.
bool bIsVertexInside(const CShadowHex& hex, const S_FLOAT_VECTOR4& p, uint32_t skip, uint32_t planes)
{
    for (uint32_t q = 0; q < 6; ++q) {
        // The skipped plane is the one the point was computed on, where rounding could give a tiny
        // negative distance and lose a valid point.
        if (q != skip && (planes & (1u << q)) != 0 && hex.m_aPlane[q].fDistance(p) < 0.0f) {
            return false;
        }
    }
    return true;
}

// The corners of X against the planes of Y; with bUseMask an inactive plane of Y counts as inside.
void CalcDistances(S_SHADOW_HEX_VOLUME& X, const CShadowHex& x, const CShadowHex& y, bool bUseMask)
{
    // Keeps a pointer and copies nothing, so x has to outlive the volume.
    X.pHex = &x;
    for (uint32_t k = 0; k < 8; ++k) {
        S_SHADOW_HEX_VOLUME::S_VTX& vtx = X.aVtx[k];
        vtx.uiInside = 0;
        for (uint32_t p = 0; p < 6; ++p) {
            const float d = y.m_aPlane[p].fDistance(x.m_avCorner[k]);
            // The distance is stored for an inactive plane as well, even though its inside bit is
            // then set regardless of sign.
            vtx.afDistance[p] = d;
            const bool bInactive = bUseMask && (y.m_uiPlaneMask & (1u << p)) == 0;
            // A corner exactly on the plane counts as inside.
            if (d >= 0.0f || bInactive) {
                vtx.uiInside |= 1u << p;
            }
        }
    }
}

}  // namespace shadow_hex

using shadow_hex::HexRow;

void CShadowHex::Set(const S_FLOAT_VECTOR4& vMin, const S_FLOAT_VECTOR4& vMax)
{
    // Copies, because the arguments may refer to this object's own corners, which are overwritten
    // next.
    const S_FLOAT_VECTOR4 lo = vMin;
    const S_FLOAT_VECTOR4 hi = vMax;
    CShadowGeometry::GetCorners(m_avCorner, lo, hi);
    // Planes come in pairs per axis, minimum side first, with normals pointing inward. For x from
    // 2 to 5 they are x - 2 and 5 - x, both at least 0 inside.
    m_aPlane[0].m_vPlane = {1.0f, 0.0f, 0.0f, -lo.x};
    m_aPlane[1].m_vPlane = {-1.0f, 0.0f, 0.0f, hi.x};
    m_aPlane[2].m_vPlane = {0.0f, 1.0f, 0.0f, -lo.y};
    m_aPlane[3].m_vPlane = {0.0f, -1.0f, 0.0f, hi.y};
    m_aPlane[4].m_vPlane = {0.0f, 0.0f, 1.0f, -lo.z};
    m_aPlane[5].m_vPlane = {0.0f, 0.0f, -1.0f, hi.z};
}

void CShadowHex::Set(const S_FLOAT_MATRIX44& M)
{
    const S_FLOAT_MATRIX44 box = M;
    CShadowGeometry::GetCorners(m_avCorner, box);
    for (int a = 0; a < 3; ++a) {
        S_FLOAT_VECTOR4 n;
        CCafeMath::Vector3Normalize(n, HexRow(box, a));
        // Corner 0 lies on the three minimum faces and corner 7 on the three maximum ones, so two
        // corners place all six planes. Taking the half-axis itself as the normal relies on the
        // half-axes being perpendicular.
        m_aPlane[2 * a] = shadow_hex::PlaneThrough(n, m_avCorner[0]);
        m_aPlane[2 * a + 1] = shadow_hex::PlaneThrough(shadow_hex::Negated(n), m_avCorner[7]);
    }
}

void CShadowHex::Set(const S_FLOAT_VECTOR4& position, const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b,
                     const S_FLOAT_VECTOR4& c, float fNear, float fFar, float tc, float tb)
{
    const S_FLOAT_VECTOR4 o = position;
    const S_FLOAT_VECTOR4 fwd = a;
    const S_FLOAT_VECTOR4 up = b;
    const S_FLOAT_VECTOR4 side = c;
    for (uint32_t k = 0; k < 8; ++k) {
        // Bit 2 selects the side, bit 1 up and bit 0 depth, the same corner numbering as
        // GetCorners, which the shared face and edge tables depend on. The half-width grows with
        // depth: tc 0.5 gives 50 at depth 100.
        const float fD = (k & 1) ? fFar : fNear;
        const float fC = (k & 4) ? tc * fD : -tc * fD;
        const float fB = (k & 2) ? tb * fD : -tb * fD;
        S_FLOAT_VECTOR4 p;
        CCafeMath::VectorScaleAddXYZ(p, o, fwd, fD);
        CCafeMath::VectorScaleAddXYZ(p, p, side, fC);
        CCafeMath::VectorScaleAddXYZ(p, p, up, fB);
        p.w = 1.0f;
        m_avCorner[k] = p;
    }
    // The middle of the axis lies between all the side planes and tells SetSidePlane which way is
    // inward.
    S_FLOAT_VECTOR4 vInside;
    CCafeMath::VectorScaleAddXYZ(vInside, o, fwd, 0.5f * (fNear + fFar));
    for (uint32_t f = 0; f < 4; ++f) {
        SetSidePlane(f, vInside);
    }
    // Corner 0 is on the near face and corner 1 on the far one. The direction is not normalized,
    // so distances to these two planes are true lengths only for a unit a.
    m_aPlane[4] = shadow_hex::PlaneThrough(fwd, m_avCorner[0]);
    m_aPlane[5] = shadow_hex::PlaneThrough(shadow_hex::Negated(fwd), m_avCorner[1]);
}

void CShadowHex::SetSidePlane(uint32_t f, const S_FLOAT_VECTOR4& vInside)
{
    const uint8_t* q = kShadowFaceCorners[f];
    // The face's diagonals (corners 0 and 3 of a face are opposite, so are 1 and 2): they span the
    // face even when its near edge has shrunk to a point.
    S_FLOAT_VECTOR4 d1;
    S_FLOAT_VECTOR4 d2;
    CCafeMath::VectorSubtractXYZ(d1, m_avCorner[q[3]], m_avCorner[q[0]]);
    CCafeMath::VectorSubtractXYZ(d2, m_avCorner[q[1]], m_avCorner[q[2]]);
    S_FLOAT_VECTOR4 n;
    CCafeMath::VectorCross(n, d1, d2);
    CCafeMath::Vector3Normalize(n, n);
    S_FLOAT_VECTOR4 toInside;
    CCafeMath::VectorSubtractXYZ(toInside, vInside, m_avCorner[q[0]]);
    // The sign of the cross product depends on the order of the face's corners, so the interior
    // point decides the direction instead.
    if (CCafeMath::Vector3Dot(n, toInside) < 0.0f) {
        n = shadow_hex::Negated(n);
    }
    m_aPlane[f] = shadow_hex::PlaneThrough(n, m_avCorner[q[0]]);
}

void CShadowHex::Set(const S_FLOAT_MATRIX44& M, float fNear, float fFar, float tc, float tb)
{
    // Row 3 is the position, and rows 2, 1 and 0 are the forward, up and side directions.
    Set(HexRow(M, 3), HexRow(M, 2), HexRow(M, 1), HexRow(M, 0), fNear, fFar, tc, tb);
}

void CShadowHex::SetProj(const S_FLOAT_VECTOR4& vMin, const S_FLOAT_VECTOR4& vMax, const S_FLOAT_MATRIX44& Mc,
                         const S_FLOAT_MATRIX44& Mp)
{
    Set(vMin, vMax);
    for (S_FLOAT_VECTOR4& p : m_avCorner) {
        CCafeMath::VectorTransform(p, Mc, p);
        // A corner with w near 0 has no finite image and is left undivided.
        if (p.w < -kShadowEpsilon || p.w > kShadowEpsilon) {
            CCafeMath::VectorScale(p, p, 1.0f / p.w);
        }
    }
    for (CShadowPlane& plane : m_aPlane) {
        S_FLOAT_VECTOR4& v = plane.m_vPlane;
        // Planes do not transform as points do: for them to keep passing through the moved
        // corners, Mp has to be the inverse transpose of Mc.
        CCafeMath::VectorTransform(v, Mp, v);
        const float fNN = CCafeMath::Vector3Dot(v, v);
        if (fNN < -kShadowEpsilon || fNN > kShadowEpsilon) {
            // Scaling the normal and d together leaves the plane in place and makes its values
            // true distances again.
            CCafeMath::VectorScale(v, v, CCafeMath::RecipSqrtF(fNN));
        }
    }
}

void CShadowHex::SetPlaneMask(uint32_t mask)
{
    m_uiPlaneMask = mask;
    m_uiCornerMask = kShadowAllCorners;
    for (uint32_t f = 0; f < 6; ++f) {
        // A corner needs all three of its faces, so one inactive face takes away its four corners.
        if ((mask & (1u << f)) == 0) {
            for (uint8_t k : kShadowFaceCorners[f]) {
                m_uiCornerMask &= ~(1u << k);
            }
        }
    }
    m_uiEdgeMask = 0;
    for (uint32_t e = 0; e < 12; ++e) {
        // An edge is the meeting of two faces and needs both. With one face of a box inactive, the
        // four edges leading to it keep one active corner and become half-lines.
        const uint32_t faces = (1u << kShadowEdgeFaces[e][0]) | (1u << kShadowEdgeFaces[e][1]);
        if ((mask & faces) == faces) {
            m_uiEdgeMask |= 1u << e;
        }
    }
}

bool CShadowHexIntersections::bAdd(const S_FLOAT_VECTOR4& p)
{
    if (m_uiCount >= kCapacity) {
        return false;
    }
    m_avPoint[m_uiCount++] = p;
    // Already false for the point that takes the last place, so the caller stops without another
    // attempt.
    return m_uiCount < kCapacity;
}

bool CShadowHexIntersections::bAddInsideCorners(const S_SHADOW_HEX_VOLUME& first, uint32_t firstPoints,
                                                const S_SHADOW_HEX_VOLUME& second, uint32_t secondPoints)
{
    uint32_t uiFirst = 0;
    uint32_t uiSecond = 0;
    for (uint32_t k = 0; k < 8; ++k) {
        if ((firstPoints & (1u << k)) != 0 && first.aVtx[k].uiInside == kShadowAllPlanes) {
            ++uiFirst;
            bAdd(first.pHex->m_avCorner[k]);
        }
        if ((secondPoints & (1u << k)) != 0 && second.aVtx[k].uiInside == kShadowAllPlanes) {
            ++uiSecond;
            bAdd(second.pHex->m_avCorner[k]);
        }
    }
    // A volume with all eight corners inside the other is itself the whole intersection, and edge
    // crossings would add nothing new.
    return uiFirst == 8 || uiSecond == 8;
}

void CShadowHexIntersections::SimpleAnd(const CShadowHex& A, const CShadowHex& B)
{
    m_uiCount = 0;
    // volA: A's corners against B's planes; volB: B's corners against A's planes.
    S_SHADOW_HEX_VOLUME volA;
    S_SHADOW_HEX_VOLUME volB;
    shadow_hex::CalcDistances(volA, A, B, false);
    shadow_hex::CalcDistances(volB, B, A, false);
    if (bAddInsideCorners(volB, kShadowAllCorners, volA, kShadowAllCorners)) {
        return;
    }
    for (uint32_t e = 0; e < 12; ++e) {
        const uint32_t u = kShadowEdgeCorners[e][0];
        const uint32_t v = kShadowEdgeCorners[e][1];
        for (uint32_t p = 0; p < 6; ++p) {
            // Both directions are needed, since an edge of either volume can pierce a face of the
            // other while no corner of either lies inside.
            if (!bAddSegmentCrossing(volB, u, v, volA, p, kShadowAllPlanes) ||
                !bAddSegmentCrossing(volA, u, v, volB, p, kShadowAllPlanes)) {
                return;
            }
        }
    }
}

void CShadowHexIntersections::And(const CShadowHex& A, const CShadowHex& B)
{
    m_uiCount = 0;
    S_SHADOW_HEX_VOLUME volA;
    S_SHADOW_HEX_VOLUME volB;
    // With the mask in use, an inactive plane excludes nothing and the volume is open on that
    // side.
    shadow_hex::CalcDistances(volA, A, B, true);
    shadow_hex::CalcDistances(volB, B, A, true);
    if (bAddInsideCorners(volA, A.m_uiCornerMask, volB, B.m_uiCornerMask)) {
        return;
    }
    for (uint32_t e = 0; e < 12; ++e) {
        for (uint32_t p = 0; p < 6; ++p) {
            if (!bGetIntersection(volA, e, volB, p) || !bGetIntersection(volB, e, volA, p)) {
                return;
            }
        }
    }
}

bool CShadowHexIntersections::bGetIntersection(const S_SHADOW_HEX_VOLUME& X, uint32_t e,
                                               const S_SHADOW_HEX_VOLUME& Y, uint32_t p)
{
    const CShadowHex& hex = *X.pHex;
    const uint32_t u = kShadowEdgeCorners[e][0];
    const uint32_t v = kShadowEdgeCorners[e][1];
    const bool bU = (hex.m_uiCornerMask & (1u << u)) != 0;
    const bool bV = (hex.m_uiCornerMask & (1u << v)) != 0;
    // An edge with one active corner has no end on the other side. It starts at the active corner,
    // and the inactive one just gives the direction, hence the swapped arguments below.
    if (bU && !bV) {
        return bAddHalfLineIntersection(X, u, v, Y, p);
    }
    if (bV && !bU) {
        return bAddHalfLineIntersection(X, v, u, Y, p);
    }
    if (!bU || (hex.m_uiEdgeMask & (1u << e)) == 0) {
        // True means that the search goes on, not that a point was found.
        return true;
    }
    return bAddSegmentCrossing(X, u, v, Y, p, Y.pHex->m_uiPlaneMask);
}

bool CShadowHexIntersections::bAddSegmentCrossing(const S_SHADOW_HEX_VOLUME& X, uint32_t u, uint32_t v,
                                                  const S_SHADOW_HEX_VOLUME& Y, uint32_t p, uint32_t planes)
{
    // Equal bits mean that both ends lie on the same side. An inactive plane has its bit set for
    // both and so gives no crossing.
    if (((X.aVtx[u].uiInside ^ X.aVtx[v].uiInside) & (1u << p)) == 0) {
        return true;
    }
    const float du = X.aVtx[u].afDistance[p];
    const float dv = X.aVtx[v].afDistance[p];
    // Distances 3 and -1 give t = 3/4. The ends are on different sides, so the divisor is not 0.
    const float t = du / (du - dv);
    // t = 0 is corner u itself, which the corner pass has already judged. t = 1 is kept and can
    // repeat corner v.
    if (!(t > 0.0f && t <= 1.0f)) {
        return true;
    }
    return bAddIfInside(shadow_hex::Lerp(X.pHex->m_avCorner[u], X.pHex->m_avCorner[v], t), *Y.pHex, p, planes);
}

bool CShadowHexIntersections::bAddIfInside(const S_FLOAT_VECTOR4& point, const CShadowHex& Y, uint32_t skip,
                                           uint32_t planes)
{
    if (!shadow_hex::bIsVertexInside(Y, point, skip, planes)) {
        return true;
    }
    return bAdd(point);
}

bool CShadowHexIntersections::bAddHalfLineIntersection(const S_SHADOW_HEX_VOLUME& X, uint32_t u, uint32_t v,
                                                       const S_SHADOW_HEX_VOLUME& Y, uint32_t p)
{
    const float du = X.aVtx[u].afDistance[p];
    const float dv = X.aVtx[v].afDistance[p];
    const bool bSameSide = ((X.aVtx[u].uiInside ^ X.aVtx[v].uiInside) & (1u << p)) == 0;
    // Same side and no nearer at v: the half-line moves away from the plane.
    if (bSameSide && std::fabs(du) < std::fabs(dv)) {
        return true;
    }
    const float fDiff = du - dv;
    // Nearly equal distances mean that the line runs parallel to the plane, and dividing would
    // give a meaningless t.
    if (fDiff >= -kShadowEpsilon && fDiff <= kShadowEpsilon) {
        return true;
    }
    const float t = du / fDiff;
    // There is no upper limit, since the half-line continues past v: distances 4 and 3 give t = 4.
    if (!(t > 0.0f)) {
        return true;
    }
    const S_FLOAT_VECTOR4 point = shadow_hex::Lerp(X.pHex->m_avCorner[u], X.pHex->m_avCorner[v], t);
    return bAddIfInside(point, *Y.pHex, p, Y.pHex->m_uiPlaneMask);
}

void CShadowHexIntersections::And(const CShadowHex& A, const CShadowPlane& plane)
{
    m_uiCount = 0;
    float afD[8];
    uint32_t uiAdded = 0;
    for (uint32_t k = 0; k < 8; ++k) {
        // The masks of A are not consulted, so it is clipped as a closed volume.
        afD[k] = plane.fDistance(A.m_avCorner[k]);
        if (afD[k] >= 0.0f) {
            ++uiAdded;
            bAdd(A.m_avCorner[k]);
        }
    }
    // All corners are on the positive side, so the plane cuts no edge.
    if (uiAdded == 8) {
        return;
    }
    for (uint32_t e = 0; e < 12; ++e) {
        const uint32_t u = kShadowEdgeCorners[e][0];
        const uint32_t v = kShadowEdgeCorners[e][1];
        // Uses the same >= 0 rule as the corner pass, so exactly one end is on the positive side
        // below and the divisor cannot be 0.
        if ((afD[u] >= 0.0f) == (afD[v] >= 0.0f)) {
            continue;
        }
        const float t = afD[u] / (afD[u] - afD[v]);
        if (t > 0.0f && t <= 1.0f && !bAdd(shadow_hex::Lerp(A.m_avCorner[u], A.m_avCorner[v], t))) {
            return;
        }
    }
}

}  // namespace ovra
