// The matrix operations and the perpendicular frame of the engine's vector maths.
#include "gfx/math/cafe_math.h"

namespace ovra {

// Crosses n with its smallest axis, then n with that result, and normalises both only at the end.
// n need not be unit length, but a zero n makes both reciprocal roots infinite and the outputs
// NaN. For n = (0, 0, 2) the Y axis is chosen, fS is 4, v1 is (-2, 0, 0) and v2 is (0, -4, 0),
// which scale to (-1, 0, 0) and (0, -1, 0).
void CCafeMath::VectorPerpendicularity(S_FLOAT_VECTOR4& out1, S_FLOAT_VECTOR4& out2,
                                       const S_FLOAT_VECTOR4& n)
{
    const float fX = n.x;
    const float fY = n.y;
    const float fZ = n.z;
    const float fAx = std::fabs(fX);
    const float fAy = std::fabs(fY);
    const float fAz = std::fabs(fZ);
    // The axis e along which n is shortest; out1 = n x e / |n x e|, out2 = n x out1 / |n|.
    enum { kAxisX, kAxisY, kAxisZ } eAxis;
    // Taking the smallest component keeps n well away from parallel to the axis, so fS is at least
    // two thirds of n's squared length and never cancels towards zero. On ties, x equal to y picks
    // Y if z is larger, and three equal components pick Z.
    if (fAx < fAy) {
        eAxis = (fAx <= fAz) ? kAxisX : kAxisZ;
    } else {
        eAxis = (fAy < fAz) ? kAxisY : kAxisZ;
    }
    const float fInvN = RecipSqrtF(fX * fX + fY * fY + fZ * fZ);
    float fS = 0.0f;
    S_FLOAT_VECTOR4 v1{};
    S_FLOAT_VECTOR4 v2{};
    // Each case is the cross product written out with its zero terms dropped; fS is the squared
    // length of v1 and also appears, negated, as the chosen axis's component of v2.
    switch (eAxis) {
    case kAxisX:
        fS = fY * fY + fZ * fZ;
        v1 = {0.0f, fZ, -fY, 0.0f};
        v2 = {-fS, fX * fY, fX * fZ, 0.0f};
        break;
    case kAxisY:
        fS = fX * fX + fZ * fZ;
        v1 = {-fZ, 0.0f, fX, 0.0f};
        v2 = {fX * fY, -fS, fY * fZ, 0.0f};
        break;
    case kAxisZ:
        fS = fX * fX + fY * fY;
        v1 = {fY, -fX, 0.0f, 0.0f};
        v2 = {fX * fZ, fY * fZ, -fS, 0.0f};
        break;
    }
    const float fInvS = RecipSqrtF(fS);
    VectorScale(out1, v1, fInvS);
    // v1 is perpendicular to n, so the length of v2 is |n| times that of v1, and the two
    // reciprocals already computed normalise it without a third square root.
    VectorScale(out2, v2, fInvS * fInvN);
}

void CCafeMath::MatrixTranspose(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M)
{
    // Built in a local because writing straight into out would overwrite elements still to be read
    // when out is M.
    S_FLOAT_MATRIX44 t;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            t.m[r][c] = M.m[c][r];
        }
    }
    out = t;
}

void CCafeMath::MatrixMultiply(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& a, const S_FLOAT_MATRIX44& b)
{
    // The local result lets out be a or b, since every element needs a whole row of a and a whole
    // column of b.
    S_FLOAT_MATRIX44 t;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            t.m[r][c] = a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c] +
                        a.m[r][3] * b.m[3][c];
        }
    }
    out = t;
}

void CCafeMath::MatrixTranslate(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M, const S_FLOAT_VECTOR4& t)
{
    const float afT[3] = {t.x, t.y, t.z};
    S_FLOAT_MATRIX44 r = M;
    for (int i = 0; i < 4; ++i) {
        for (int c = 0; c < 3; ++c) {
            // The column 3 factor makes this a full matrix product. For an affine M it is 0 in
            // rows 0 to 2 and 1 in row 3, so only the translation moves: row 3 of (1, 2, 3, 1)
            // with t = (10, 0, 0) becomes (11, 2, 3, 1).
            r.m[i][c] = M.m[i][c] + M.m[i][3] * afT[c];
        }
    }
    out = r;
}

void CCafeMath::MatrixScale(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M, const S_FLOAT_VECTOR4& s)
{
    const float afS[3] = {s.x, s.y, s.z};
    S_FLOAT_MATRIX44 r = M;
    for (int i = 0; i < 4; ++i) {
        // Row 3 is scaled as well, so an existing translation grows with the axes: (1, 2, 3, 1)
        // scaled by 2 becomes (2, 4, 6, 1).
        for (int c = 0; c < 3; ++c) {
            r.m[i][c] = M.m[i][c] * afS[c];
        }
    }
    out = r;
}

void CCafeMath::MatrixScaling(S_FLOAT_MATRIX44& out, const S_FLOAT_VECTOR4& s)
{
    // Copied before MatrixIdentity overwrites out, in case s refers to storage inside it.
    const S_FLOAT_VECTOR4 v = s;
    MatrixIdentity(out);
    out.m[0][0] = v.x;
    out.m[1][1] = v.y;
    out.m[2][2] = v.z;
}

void CCafeMath::MatrixInverse(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M)
{
    const float* m = &M.m[0][0];
    // The adjugate, a[4*r + c] = cofactor (c, r) of M.
    float a[16];
    a[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    a[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    a[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    a[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    a[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    a[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    a[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    a[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    a[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    a[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    a[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    a[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    a[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    a[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    a[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    a[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Row 0 of M against column 0 of the adjugate.
    const float fDet = m[0] * a[0] + m[1] * a[4] + m[2] * a[8] + m[3] * a[12];
    // There is no test for a zero determinant here, unlike MatrixInverse3x3, so a caller that may
    // pass a singular matrix has to check for it.
    const float fRecip = S_PD_MATH::RecipF(fDet);
    float* o = &out.m[0][0];
    // out is written only now, after the last read of m, which is what allows inverting in place.
    for (int i = 0; i < 16; ++i) {
        o[i] = a[i] * fRecip;
    }
}

void CCafeMath::MatrixInverse3x3(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M)
{
    const float ax = M.m[0][0], ay = M.m[0][1], az = M.m[0][2];
    const float bx = M.m[1][0], by = M.m[1][1], bz = M.m[1][2];
    const float cx = M.m[2][0], cy = M.m[2][1], cz = M.m[2][2];
    // The r values are the adjugate of the 3x3, already transposed, so they go into out row by
    // row. Expanding along M's first column reuses r00, r01 and r02 for the determinant.
    const float r00 = by * cz - cy * bz, r01 = cy * az - ay * cz, r02 = ay * bz - by * az;
    const float r10 = bz * cx - cz * bx, r11 = cz * ax - az * cx, r12 = az * bx - bz * ax;
    const float r20 = bx * cy - cx * by, r21 = cx * ay - ax * cy, r22 = ax * by - bx * ay;
    const float fDet = ax * r00 + bx * r01 + cx * r02;
    // Only an exact zero stops here; a tiny determinant is still divided through and gives very
    // large elements. The caller gets no signal, so out should hold a usable value beforehand.
    if (fDet == 0.0f) {
        return;
    }
    const float fR = 1.0f / fDet;
    out = {{{r00 * fR, r01 * fR, r02 * fR, 0.0f},
            {r10 * fR, r11 * fR, r12 * fR, 0.0f},
            {r20 * fR, r21 * fR, r22 * fR, 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}}};
}

void CCafeMath::MatrixInverseTransRotZYX(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M)
{
    // The copy is needed in place: the transpose loop overwrites the rotation that the translation
    // step below still reads.
    const S_FLOAT_MATRIX44 s = M;
    const float tx = s.m[3][0], ty = s.m[3][1], tz = s.m[3][2];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            out.m[r][c] = s.m[c][r];
        }
        out.m[r][3] = 0.0f;
    }
    for (int j = 0; j < 3; ++j) {
        // The inverse translation is -t times the transposed rotation, which is the negated dot
        // product of t with each original row. With rows (0, 1, 0), (-1, 0, 0), (0, 0, 1) and t =
        // (5, 0, 0) it is (0, 5, 0).
        out.m[3][j] = -(tx * s.m[j][0] + ty * s.m[j][1] + tz * s.m[j][2]);
    }
    out.m[3][3] = 1.0f;
}

}  // namespace ovra
