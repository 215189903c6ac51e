// The player's pictures of the campaign stage map's stage panels: each stage's picture (a castle on its
// hill or a field of banners, its colours the stage's own) in its normal, focused and pressed looks and
// the glowing frame of the focus round it; the locked stages' pictures (a padlock on stone, the final
// stage's on crimson) and their frame; the glow of a stage as it opens; the name plate under the
// stage's name and its glow; the cleared stamp; and the balloon in which the shown stage's officer
// speaks. Each part is drawn at the size of its place (the pictures over the whole 180 x 180 panel,
// the balloon over 428 x 120).
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The stage pictures: four parts a stage from kCampaignStagePictureFirst (the picture, focused, the
// focus frame round it, pressed), for the fifteen stages; then the locked picture, focused, its focus
// frame and the opening glow; the final stage's opening glow and locked picture.
inline constexpr int32_t kCampaignStagePictureFirst = 5846;
inline constexpr int32_t kCampaignStageCount = 15;
inline constexpr int32_t kCampaignLockedPicture = 5906;
inline constexpr int32_t kCampaignOpeningGlow = 5909;
inline constexpr int32_t kCampaignNamePlateGlow = 5914;
inline constexpr int32_t kCampaignFinalGlow = 5915;
inline constexpr int32_t kCampaignFinalLocked = 5916;
// The stage panel's name plate and its cleared stamp.
inline constexpr int32_t kCampaignNamePlate = 5813;
inline constexpr int32_t kCampaignClearedStamp = 5809;
// The stage officer's speech balloon on the stage map's information view.
inline constexpr int32_t kCampaignSpeechBalloon = 5812;

// Whether the player's set paints part as a stage panel's picture of this file.
bool bIsCampaignStagePicturePart(int32_t part);

// The size of such a part in both sets, as large as the place its sprite shows it: a stage's and a
// locked stage's pictures, frames and glows over the whole 180 x 180 panel, the name plate and its glow
// over the panel's lowest 180 x 60, the cleared stamp 64 x 44 and the balloon 428 x 120; 0 x 0 for any
// other part.
SIdCodedPartSize CampaignStagePictureSize(int32_t part);

// The pixel x, y of such a part at this size.
SPartColour CampaignStagePicturePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
