// The battle view's sight circles, tactic area and shader constants, and the units' halo colours.
#include "battle/scene/btl_view_circles.h"

#include <algorithm>
#include <iterator>

namespace btl_view {

namespace {

// The fog fades over the last 100 of a radius.
constexpr int32_t kFade = 100;

void Place(SFriendUnitFormationInfo* records, int32_t n, const CNPOINT& centre, int32_t inner, int32_t outer)
{
    if (n < 0 || n >= kCircleNum) {
        return;
    }
    SFriendUnitFormationInfo& record = records[n / 4];
    record.anInner[n % 4] = inner;
    record.anOuter[n % 4] = outer;
    record.asCentre[n % 4][0] = static_cast<int16_t>(centre.x / 1024);
    record.asCentre[n % 4][1] = static_cast<int16_t>(centre.y / 1024);
}

}  // namespace

void SetCircle(SFriendUnitFormationInfo* records, int32_t n, const CNPOINT& centre, int32_t radius, bool fog)
{
    if (!fog) {
        Place(records, n, centre, kOpenInner * kOpenInner, kOpenOuter * kOpenOuter);
        return;
    }
    const int32_t r = std::max(radius, 1);
    const int32_t inner = r > kFade ? (r - kFade) * (r - kFade) : 0;
    Place(records, n, centre, inner, r * r);
}

void FillLastGroup(SFriendUnitFormationInfo* records, int32_t count)
{
    if (count <= 0 || count % 4 == 0 || count > kCircleNum) {
        return;
    }
    SFriendUnitFormationInfo& record = records[(count - 1) / 4];
    for (int32_t k = count % 4; k < 4; ++k) {
        record.anInner[k] = record.anInner[0];
        record.anOuter[k] = record.anOuter[0];
        record.asCentre[k][0] = record.asCentre[0][0];
        record.asCentre[k][1] = record.asCentre[0][1];
    }
}

void BuildConstants(const SFriendUnitFormationInfo* records, int32_t count, const SSenpouUnitFormationInfo& tactic,
                    const CNPOINT& screen, const CNPOINT& map, const CNPOINT& mapScreenOffset, SViewConstants* out)
{
    const float mx = static_cast<float>(map.x != 0 ? map.x : 1);
    const float my = static_cast<float>(map.y != 0 ? map.y : 1);
    const float view[8] = {static_cast<float>(-mapScreenOffset.x) / mx, static_cast<float>(-mapScreenOffset.y) / my,
                           static_cast<float>(screen.x) / mx, static_cast<float>(screen.y) / my, 0.75f, 0.65625f,
                           0.0f, 0.0f};
    std::copy(std::begin(view), std::end(view), out->afView);
    for (int32_t n = 0; n < kShaderCircleNum; ++n) {
        float* circle = out->aafCircle[n];
        if (n >= count) {
            std::fill(circle, circle + 4, -1.0f);
            continue;
        }
        const SFriendUnitFormationInfo& record = records[n / 4];
        const float inner = static_cast<float>(record.anInner[n % 4]);
        const float outer = static_cast<float>(record.anOuter[n % 4]);
        circle[0] = static_cast<float>(record.asCentre[n % 4][0]);
        circle[1] = static_cast<float>(record.asCentre[n % 4][1]);
        circle[2] = inner;
        circle[3] = 1.0f / std::max(outer - inner, 1.0f);
    }
    const bool noDirection = tactic.asDirection[0][0] == 0;
    const float t[12] = {static_cast<float>(tactic.asCentre[0][0]),
                         static_cast<float>(tactic.asCentre[0][1]),
                         noDirection ? -32768.0f : static_cast<float>(tactic.asDirection[0][0]),
                         noDirection ? 0.0f : static_cast<float>(tactic.asDirection[0][1]),
                         static_cast<float>(tactic.asHalf[0]),
                         static_cast<float>(tactic.asHalf[1]),
                         static_cast<float>(tactic.nStrength) / 255.0f,
                         static_cast<float>(tactic.nComplement) / 255.0f,
                         static_cast<float>(tactic.nDepth),
                         static_cast<float>(tactic.nOuterBand),
                         static_cast<float>(tactic.nInnerBand),
                         static_cast<float>(tactic.nFullArea)};
    std::copy(std::begin(t), std::end(t), out->afTactic);
}

int32_t nArmyColourEntry(int32_t army) { return army % 10 != 0 ? 2 * (army / 10) + 1 : 2 * (army / 10); }

bool bHaloColour(int32_t entry, uint8_t rgb[3])
{
    static constexpr uint8_t kColours[4][3] = {{128, 128, 255}, {50, 255, 50}, {255, 0, 0}, {255, 255, 0}};
    if (entry < 0 || entry > 3) {
        return false;
    }
    std::copy(kColours[entry], kColours[entry] + 3, rgb);
    return true;
}

uint8_t byHaloAlpha(uint8_t unitAlpha, int32_t fadeCounter)
{
    const float fade = std::max(0.0f, 1.0f - 0.2f * static_cast<float>(10 - std::min(fadeCounter, 10)));
    return static_cast<uint8_t>(static_cast<float>(unitAlpha) * fade);
}

}  // namespace btl_view
