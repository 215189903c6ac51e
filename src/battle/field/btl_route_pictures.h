// The route arrows' sixteen pictures: the effect kind each flies as, and the step of the route it
// stands for (this square less the next, so the arrow points the other way), eight normal ones and
// their eight dangerous ones, in the arrow manager's effect rows from 7 on. The content builder paints
// each kind as its arrow; the route display picks the row by the step.
#pragma once

#include <cstdint>

namespace btl_route_pictures {

inline constexpr int32_t kFirstRow = 7;
inline constexpr int32_t kRowNum = 16;
// A dangerous picture's row lies this far after the normal one of its step.
inline constexpr int32_t kDangerOffset = 8;

struct SPicture {
    int32_t nKind;  // the effect kind
    int32_t nDx;    // the step: this square less the next
    int32_t nDy;
};

// Rows 7 to 9 fly kinds 49 to 51; the other normal steps take the rest of the battle scene's run of
// kinds 44 to 51, the dangerous ones the battle scene's kinds 105 to 112, which no rule starts.
inline constexpr SPicture kPictures[kRowNum] = {
    {49, 1, 0},   {50, 1, 1},   {51, 0, 1},   {44, -1, 1},  {45, -1, 0},  {46, -1, -1}, {47, 0, -1},  {48, 1, -1},
    {105, 1, 0},  {106, 1, 1},  {107, 0, 1},  {108, -1, 1}, {109, -1, 0}, {110, -1, -1}, {111, 0, -1}, {112, 1, -1},
};

// The picture of an effect kind (null for a kind that is none of them), and whether it is dangerous.
constexpr const SPicture* pcPictureOfKind(int32_t kind, bool* danger = nullptr)
{
    for (int32_t r = 0; r < kRowNum; ++r) {
        if (kPictures[r].nKind == kind) {
            if (danger != nullptr) {
                *danger = r >= kDangerOffset;
            }
            return &kPictures[r];
        }
    }
    return nullptr;
}

}  // namespace btl_route_pictures
