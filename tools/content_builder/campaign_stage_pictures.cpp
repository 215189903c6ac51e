// The player's pictures of the campaign stage map's stage panels (campaign_stage_pictures.h).
#include "content_builder/campaign_stage_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content_builder/colour_mix.h"
#include "content_builder/event_still_painter.h"
#include "content_builder/overlay_marks.h"
#include "content_builder/shape_distance.h"

namespace content_builder {

namespace campaign_stage_pictures_cpp {

constexpr SPartColour kSeeThrough{0, 0, 0, 0};
constexpr SPartColour kOutline{28, 20, 12, 255};
constexpr SPartColour kGold{214, 176, 92, 255};
constexpr SPartColour kGoldLight{248, 226, 150, 255};
constexpr SPartColour kSealRed{176, 36, 30, 255};

// The looks of a stage's four parts.
enum class ELook { PICTURE, FOCUSED, FRAME, PRESSED };

// A stage's scene at the pictures' size, painted once: a castle on its hill for the even stages and the
// final one, a field of banners for the odd ones, the colours and the lie of the land the stage's own.
const Bytes& StageScene(int32_t stage, const SIdCodedPartSize& size)
{
    struct SScenes {
        SIdCodedPartSize size;
        std::array<Bytes, kCampaignStageCount> scenes;
    };
    static const SScenes s_Scenes = [&size] {
        SScenes out{size, {}};
        for (int32_t s = 0; s < kCampaignStageCount; ++s) {
            const EEventScene scene = s % 2 == 0 || s == kCampaignStageCount - 1 ? EEventScene::CASTLE : EEventScene::BANNERS;
            out.scenes[static_cast<size_t>(s)] =
                EventScenePixels(scene, static_cast<uint32_t>(kCampaignStagePictureFirst + 4 * s), size.uiWidth, size.uiHeight);
        }
        return out;
    }();
    static const Bytes s_None;
    if (s_Scenes.size.uiWidth != size.uiWidth || s_Scenes.size.uiHeight != size.uiHeight) {
        return s_None;
    }
    return s_Scenes.scenes[static_cast<size_t>(std::clamp(stage, 0, kCampaignStageCount - 1))];
}

SPartColour Lighter(const SPartColour& c, int32_t delta)
{
    const auto ch = [delta](uint8_t v) { return static_cast<uint8_t>(std::clamp<int32_t>(v + delta, 0, 255)); };
    return SPartColour{ch(c.r), ch(c.g), ch(c.b), c.a};
}

// The distance of x, y to the part's nearest side.
int32_t nEdge(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    return std::min({x, y, size.uiWidth - 1 - x, size.uiHeight - 1 - y});
}

// A picture's edge: a dark outline round it, so that neighbouring panels stand apart.
SPartColour Edged(const SPartColour& c, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    return nEdge(size, x, y) == 0 ? kOutline : c;
}

// The focus frame round a picture: a dark outline, a lit gold band a fortieth of the picture wide (four
// pixels round a panel), see-through inside, so that the picture under it shows (dim, a grey band,
// round a locked one).
SPartColour FocusFramePixel(bool locked, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t edge = nEdge(size, x, y);
    const int32_t band = std::max(2, size.uiWidth / 40);
    if (edge == 0 || edge == band + 1) {
        return kOutline;
    }
    if (edge <= band) {
        return locked ? SPartColour{176, 176, 170, 255} : edge <= band / 2 ? kGoldLight : kGold;
    }
    return kSeeThrough;
}

// A locked stage's picture: a stone grey (the final stage's a deep crimson) darker toward the foot,
// a padlock in its middle, lighter under the cursor.
SPartColour LockedPixel(bool final, bool focused, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const SPartColour top = final ? SPartColour{96, 30, 34, 255} : SPartColour{82, 82, 88, 255};
    const SPartColour foot = final ? SPartColour{40, 10, 14, 255} : SPartColour{36, 36, 42, 255};
    SPartColour c = BlendColour(top, foot, y, std::max<int32_t>(size.uiHeight - 1, 1));
    // The padlock over the middle half of the picture.
    const int32_t lw = size.uiWidth / 2;
    const int32_t lh = size.uiHeight * 9 / 16;
    const int32_t lx = x - (size.uiWidth - lw) / 2;
    const int32_t ly = y - (size.uiHeight - lh) / 2;
    if (lx >= 0 && ly >= 0 && lx < lw && ly < lh) {
        const SPartColour lock = SlotLockPixel(SIdCodedPartSize{static_cast<uint16_t>(lw), static_cast<uint16_t>(lh)}, lx, ly);
        c = BlendColour(c, SPartColour{lock.r, lock.g, lock.b, 255}, lock.a, 255);
    }
    return Edged(focused ? Lighter(c, 26) : c, size, x, y);
}

// The glow of a stage as it opens (over its locked picture): a warm light, strongest in the middle.
SPartColour GlowPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size.uiWidth) - 0.5f;
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size.uiHeight) - 0.5f;
    const float r = std::min(std::sqrt(u * u + v * v) * 2.0f, 1.0f);
    SPartColour c = kGoldLight;
    c.a = static_cast<uint8_t>(220.0f * (1.0f - 0.7f * r * r));
    return c;
}

// The name plate under a stage's name: a gold line along its top over a dark wood plate, the name's
// light letters reading on it over any picture.
SPartColour NamePlatePixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    if (y == 0) {
        return kGold;
    }
    SPartColour c = BlendColour(SPartColour{66, 46, 28, 255}, SPartColour{34, 22, 12, 255}, y, std::max<int32_t>(size.uiHeight - 1, 1));
    c.a = 236;
    return x == 0 || x == size.uiWidth - 1 ? Lighter(c, 20) : c;
}

// The cleared stamp: a red seal, a ring with a tick inside it, see-through round it and between them.
SPartColour ClearedStampPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size.uiWidth);
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size.uiHeight);
    const float r = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f));
    if (r > 0.5f) {
        return kSeeThrough;
    }
    if (r > 0.38f) {
        return kSealRed;
    }
    // The tick: a short stroke down to its foot and a long one up to the right.
    const auto near = [u, v](float x0, float y0, float x1, float y1) {
        const float dx = x1 - x0;
        const float dy = y1 - y0;
        const float t = std::clamp(((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        const float ex = u - (x0 + t * dx);
        const float ey = v - (y0 + t * dy);
        return std::sqrt(ex * ex + ey * ey);
    };
    const float tick = std::min(near(0.28f, 0.52f, 0.44f, 0.68f), near(0.44f, 0.68f, 0.74f, 0.32f));
    return tick < 0.08f ? kSealRed : kSeeThrough;
}

// The speech balloon over the lower part of the stage officer's portrait, under his words.
SPartColour SpeechBalloonPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    // A rounded box in a light rim over a darker line, its fill a deep blue lit toward the top, the
    // officer's words lettered light over it.
    const int32_t edge = shape::nInsideRounded(x, y, 0, 0, size.uiWidth, size.uiHeight, std::min(12, size.uiHeight / 3));
    if (edge < 0) {
        return kSeeThrough;
    }
    if (edge == 0) {
        return kOutline;
    }
    if (edge <= 2) {
        return SPartColour{150, 162, 196, 244};
    }
    if (edge == 3) {
        return SPartColour{12, 16, 30, 236};
    }
    const int32_t lift = 14 - 28 * y / std::max(1, size.uiHeight - 1);
    return SPartColour{static_cast<uint8_t>(24 + lift / 2), static_cast<uint8_t>(30 + lift / 2), static_cast<uint8_t>(54 + lift),
                       232};
}

}  // namespace campaign_stage_pictures_cpp

bool bIsCampaignStagePicturePart(int32_t part)
{
    return (part >= kCampaignStagePictureFirst && part <= kCampaignOpeningGlow) || part == kCampaignNamePlateGlow ||
           part == kCampaignFinalGlow || part == kCampaignFinalLocked || part == kCampaignNamePlate ||
           part == kCampaignClearedStamp || part == kCampaignSpeechBalloon;
}

SIdCodedPartSize CampaignStagePictureSize(int32_t part)
{
    if (part == kCampaignNamePlate || part == kCampaignNamePlateGlow) {
        return {180, 60};
    }
    if (part == kCampaignClearedStamp) {
        return {64, 44};
    }
    if (part == kCampaignSpeechBalloon) {
        return {428, 120};
    }
    return bIsCampaignStagePicturePart(part) ? SIdCodedPartSize{180, 180} : SIdCodedPartSize{0, 0};
}

SPartColour CampaignStagePicturePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace campaign_stage_pictures_cpp;
    if (part == kCampaignNamePlate) {
        return NamePlatePixel(size, x, y);
    }
    if (part == kCampaignClearedStamp) {
        return ClearedStampPixel(size, x, y);
    }
    if (part == kCampaignSpeechBalloon) {
        return SpeechBalloonPixel(size, x, y);
    }
    if (part == kCampaignNamePlateGlow) {
        // The name plate's glow as its stage opens: a gold line round it, see-through inside.
        return nEdge(size, x, y) == 0 ? kGoldLight : kSeeThrough;
    }
    if (part == kCampaignOpeningGlow || part == kCampaignFinalGlow) {
        return GlowPixel(size, x, y);
    }
    if (part >= kCampaignLockedPicture) {
        const int32_t look = part == kCampaignFinalLocked ? 0 : part - kCampaignLockedPicture;
        if (look == 2) {
            return FocusFramePixel(true, size, x, y);
        }
        return LockedPixel(part == kCampaignFinalLocked, look == 1, size, x, y);
    }
    const int32_t stage = (part - kCampaignStagePictureFirst) / 4;
    const auto look = static_cast<ELook>((part - kCampaignStagePictureFirst) % 4);
    if (look == ELook::FRAME) {
        return FocusFramePixel(false, size, x, y);
    }
    const Bytes& scene = StageScene(stage, size);
    const size_t at = (static_cast<size_t>(y) * size.uiWidth + x) * 4;
    if (at + 3 >= scene.size()) {
        return LockedPixel(false, false, size, x, y);
    }
    const SPartColour c{scene[at], scene[at + 1], scene[at + 2], 255};
    return Edged(look == ELook::FOCUSED ? Lighter(c, 28) : look == ELook::PRESSED ? Lighter(c, -36) : c, size, x, y);
}

}  // namespace content_builder
