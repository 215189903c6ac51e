// The engine's four-component vectors, 4x4 matrices and the static operations on them.
//
// Vectors are row vectors multiplied on the left (v' = v*M); a matrix is row-major, element
// (row r, column c) at m[r][c], and an affine matrix keeps its translation in row 3. Every
// operation writes its output first and may be handed the same object as output and input: it
// reads what it needs before it writes what could overlap.
#pragma once

#include <cmath>

#include "core/system/pd_math.h"

namespace ovra {

struct S_FLOAT_VECTOR4 {
    float x;
    float y;
    float z;
    float w;
};

struct S_FLOAT_MATRIX44 {
    float m[4][4];
};

static_assert(sizeof(S_FLOAT_VECTOR4) == 16);
static_assert(sizeof(S_FLOAT_MATRIX44) == 64);

class CCafeMath {
public:
    // 1/sqrt(s), the exact quotient (no estimate to refine here).
    static float RecipSqrtF(float s) { return 1.0f / std::sqrt(s); }

    static void VectorZero(S_FLOAT_VECTOR4& out) { out = {0.0f, 0.0f, 0.0f, 0.0f}; }
    static void VectorCopy(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a) { out = a; }

    static void VectorAdd(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b)
    {
        out = {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    static void VectorAddXYZ(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b)
    {
        out = {a.x + b.x, a.y + b.y, a.z + b.z, a.w};
    }
    static void VectorSubtract(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b)
    {
        out = {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    static void VectorSubtractXYZ(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a,
                                  const S_FLOAT_VECTOR4& b)
    {
        out = {a.x - b.x, a.y - b.y, a.z - b.z, a.w};
    }
    static void VectorMultiply(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b)
    {
        out = {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static void VectorMultiplyXYZ(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a,
                                  const S_FLOAT_VECTOR4& b)
    {
        out = {a.x * b.x, a.y * b.y, a.z * b.z, a.w};
    }
    static void VectorScale(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a, float s)
    {
        out = {a.x * s, a.y * s, a.z * s, a.w * s};
    }
    static void VectorScaleXYZ(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a, float s)
    {
        out = {a.x * s, a.y * s, a.z * s, a.w};
    }
    // out.xyz = a.xyz + b.xyz*s; out.w = a.w.
    static void VectorScaleAddXYZ(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a,
                                  const S_FLOAT_VECTOR4& b, float s)
    {
        out = {a.x + b.x * s, a.y + b.y * s, a.z + b.z * s, a.w};
    }
    // a + (b - a)*t, t not clamped.
    static void VectorInterpolateLinear(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a,
                                        const S_FLOAT_VECTOR4& b, float t)
    {
        out = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
               a.w + (b.w - a.w) * t};
    }
    // Per component a when a - b >= 0, else b: ties keep a (max(-0, +0) is -0), a NaN gives b.
    static void VectorMax(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b)
    {
        out = {fMaxOf(a.x, b.x), fMaxOf(a.y, b.y), fMaxOf(a.z, b.z), fMaxOf(a.w, b.w)};
    }
    // Per component a when b - a >= 0, else b.
    static void VectorMin(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b)
    {
        out = {fMinOf(a.x, b.x), fMinOf(a.y, b.y), fMinOf(a.z, b.z), fMinOf(a.w, b.w)};
    }
    // out.xyz = a.xyz/|a.xyz|, out.w = a.w; a zero vector gives non-finite components.
    static void Vector3Normalize(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a)
    {
        const float fR = RecipSqrtF(a.x * a.x + a.y * a.y + a.z * a.z);
        out = {a.x * fR, a.y * fR, a.z * fR, a.w};
    }
    // a x b with w = 0.
    static void VectorCross(S_FLOAT_VECTOR4& out, const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b)
    {
        out = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 0.0f};
    }
    static float Vector3Dot(const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static float Vector4Dot(const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // out = v*M over all four components.
    static void VectorTransform(S_FLOAT_VECTOR4& out, const S_FLOAT_MATRIX44& M, const S_FLOAT_VECTOR4& v)
    {
        const S_FLOAT_VECTOR4 a = v;
        out = {a.x * M.m[0][0] + a.y * M.m[1][0] + a.z * M.m[2][0] + a.w * M.m[3][0],
               a.x * M.m[0][1] + a.y * M.m[1][1] + a.z * M.m[2][1] + a.w * M.m[3][1],
               a.x * M.m[0][2] + a.y * M.m[1][2] + a.z * M.m[2][2] + a.w * M.m[3][2],
               a.x * M.m[0][3] + a.y * M.m[1][3] + a.z * M.m[2][3] + a.w * M.m[3][3]};
    }
    // out.xyz = v.xyz times the upper-left 3x3 of M; out.w = v.w.
    static void VectorTransformNormal(S_FLOAT_VECTOR4& out, const S_FLOAT_MATRIX44& M,
                                      const S_FLOAT_VECTOR4& v)
    {
        const S_FLOAT_VECTOR4 a = v;
        out = {a.x * M.m[0][0] + a.y * M.m[1][0] + a.z * M.m[2][0],
               a.x * M.m[0][1] + a.y * M.m[1][1] + a.z * M.m[2][1],
               a.x * M.m[0][2] + a.y * M.m[1][2] + a.z * M.m[2][2], a.w};
    }
    // Two unit vectors perpendicular to n and to each other (w = 0), built around the axis along
    // which n is shortest.
    static void VectorPerpendicularity(S_FLOAT_VECTOR4& out1, S_FLOAT_VECTOR4& out2,
                                       const S_FLOAT_VECTOR4& n);
    // |a.xyz| as s times the reciprocal square root of s = x² + y² + z² (which can differ from the
    // square root of s in the last bit), exactly 0 for a zero vector.
    static float LengthOf(const S_FLOAT_VECTOR4& a)
    {
        const float fS = a.x * a.x + a.y * a.y + a.z * a.z;
        if (fS == 0.0f) {
            return 0.0f;
        }
        return fS * RecipSqrtF(fS);
    }
    // |a.xyz - b.xyz|, exactly 0 for equal points.
    static float LengthOf(const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b)
    {
        return LengthOf(S_FLOAT_VECTOR4{a.x - b.x, a.y - b.y, a.z - b.z, 0.0f});
    }

    static void MatrixIdentity(S_FLOAT_MATRIX44& out)
    {
        out = {{{1.0f, 0.0f, 0.0f, 0.0f},
                {0.0f, 1.0f, 0.0f, 0.0f},
                {0.0f, 0.0f, 1.0f, 0.0f},
                {0.0f, 0.0f, 0.0f, 1.0f}}};
    }
    static void MatrixCopy(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M) { out = M; }
    static void MatrixTranspose(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M);
    // out = a*b: transforms by a first, then by b.
    static void MatrixMultiply(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& a, const S_FLOAT_MATRIX44& b);
    // out = M*T(t), T the identity with row 3 = (t.x, t.y, t.z, 1); t.w ignored.
    static void MatrixTranslate(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M, const S_FLOAT_VECTOR4& t);
    // out = M*S(s): columns 0 to 2 of M times s.x, s.y, s.z; column 3 kept; s.w ignored.
    static void MatrixScale(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M, const S_FLOAT_VECTOR4& s);
    // The diagonal (s.x, s.y, s.z, 1).
    static void MatrixScaling(S_FLOAT_MATRIX44& out, const S_FLOAT_VECTOR4& s);
    // The general inverse by the adjugate; a singular M gives non-finite elements.
    static void MatrixInverse(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M);
    // The inverse of M's upper-left 3x3 inside an identity (M's translation dropped). A zero
    // determinant leaves out untouched.
    static void MatrixInverse3x3(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M);
    // The inverse of a rotation (orthonormal upper-left 3x3, not checked) plus a translation in row 3.
    static void MatrixInverseTransRotZYX(S_FLOAT_MATRIX44& out, const S_FLOAT_MATRIX44& M);

private:
    static float fMaxOf(float a, float b) { return (a - b >= 0.0f) ? a : b; }
    static float fMinOf(float a, float b) { return (b - a >= 0.0f) ? a : b; }
};

}  // namespace ovra
