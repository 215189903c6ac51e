// Where each face's pictures lie: most faces in the portrait file of their size by face number, a
// set of alternative faces in the alternative portrait files by their own index, and a run of special
// faces in the special portrait files. Shared with the content builder, which writes the pictures
// where this table looks for them.
#pragma once

#include <cstdint>

namespace kao_face {

// Faces 0 to kFaceNum - 1 exist.
inline constexpr uint32_t kFaceNum = 2000;
// The alternative faces: kAltFaceNum of them, index 0 to kAltFaceNum - 1 in the alternative files.
inline constexpr uint32_t kAltFaceNum = 163;
// The special faces, index face - kSpecialFirst in the special files.
inline constexpr uint32_t kSpecialFirst = 1160;
inline constexpr uint32_t kSpecialLast = 1184;

// The new officers' own faces, the first the face editor offers a made officer: two runs of face
// numbers, first to last.
struct SFaceRun {
    uint32_t uiFirst;
    uint32_t uiLast;
};
inline constexpr SFaceRun kNewOfficerFaces[] = {{1200, 1299}, {1600, 1699}};

// Where a face's pictures come from.
enum ESource : uint32_t {
    SOURCE_SIZE_FILE = 0,  // the portrait file of the size, index = face
    SOURCE_ALTERNATIVE = 1,
    SOURCE_SPECIAL = 2,
};

// The face at alternative index i (i below kAltFaceNum): 185 and 188 first, a run from 1200 in steps
// of four, 1566, then 211 and a run from 214 in steps of three.
constexpr uint32_t uiAltFace(uint32_t i)
{
    if (i == 0) {
        return 185;
    }
    if (i == 1) {
        return 188;
    }
    if (i <= 90) {
        return 1200 + 4 * (i - 2);
    }
    if (i == 91) {
        return 1566;
    }
    if (i == 92) {
        return 211;
    }
    return 214 + 3 * (i - 93);
}

// The alternative index of face (uiAltFace turned round), or -1 for a face that has none.
constexpr int32_t nAltIndex(uint32_t face)
{
    if (face == 185) {
        return 0;
    }
    if (face == 188) {
        return 1;
    }
    if (face >= 1200 && face <= uiAltFace(90) && (face - 1200) % 4 == 0) {
        return static_cast<int32_t>(2 + (face - 1200) / 4);
    }
    if (face == 1566) {
        return 91;
    }
    if (face == 211) {
        return 92;
    }
    if (face >= 214 && face <= uiAltFace(kAltFaceNum - 1) && (face - 214) % 3 == 0) {
        return static_cast<int32_t>(93 + (face - 214) / 3);
    }
    return -1;
}

// The source of a face (faces outside the table come from the file of their size).
constexpr ESource eSource(uint32_t face)
{
    if (face >= kSpecialFirst && face <= kSpecialLast) {
        return SOURCE_SPECIAL;
    }
    return nAltIndex(face) >= 0 ? SOURCE_ALTERNATIVE : SOURCE_SIZE_FILE;
}

}  // namespace kao_face
