// The player's portraits: an officer's face painted from parts chosen from his record and his number
// (face shape, skin, eyes, brows, nose, mouth, hair, beard, helmet or cap, clothes in his force's
// colour, his age and sex), at the picture size asked for, and the portrait files redrawn with them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content_builder/sample_content.h"
#include "content_builder/scenario_builder.h"

namespace content_builder {

// What a face shows of its officer. A face no officer of the realm wears takes its look from its
// number alone (FaceLookOfNumber).
struct SFaceLook {
    uint32_t uiFace = 0;
    bool bFemale = false;
    int32_t nAge = 30;
    // The force's colour number (the force record's), or -1 for an officer of no force.
    int32_t nForceColour = -1;
    // War and intelligence: a warrior wears a helmet, a scholar a cap.
    int32_t nWar = 50;
    int32_t nIntelligence = 50;
};

// The look of a face from its number only: the made officers' faces (women from 1250 to 1279, as the
// officer making chooses them), the alternative and special faces.
SFaceLook FaceLookOfNumber(uint32_t face);

// The new officers' own faces (kao_face::kNewOfficerFaces), which the face editor offers a made
// officer first: the player's set paints them beside the realm officers' faces, so a made officer wears
// a face of the same parts.
std::vector<uint32_t> NewOfficerFaces();

// The looks of the officers of a scenario, by face: sex, age at the scenario's start year, the colour
// of the force he serves, his war and intelligence.
std::vector<SFaceLook> FaceLooksOfScenario(const CScenarioBuilder& scenario);

// The RGBA8 pixels (the texture side of the size squared, kPortraitLog2Side) of the face in picture
// size 0 to 3 (kPortraitWidth x kPortraitHeight at the top-left corner, transparent outside), painted
// at that size.
Bytes FacePixels(uint32_t size, const SFaceLook& look);

// The face as the portrait files hold it: the large portrait (size 0) the figure alone, head, headwear,
// hair and shoulders, on a see-through ground (the screens lay it over their panels, a plate across its
// top edge, a map under its side); the smaller sizes as FacePixels, on their painted ground.
Bytes PortraitFilePixels(uint32_t size, const SFaceLook& look);

// The item stills' portrait file: image n is item still n.
inline constexpr uint32_t kItemStillFile = 557;

// Which face or item still image `index` of a portrait file shows, and the picture size (0 to 3 faces, 4
// the item stills); false for a file that holds neither.
bool bFaceOfPortraitFile(uint32_t fileId, uint32_t index, uint32_t* face, uint32_t* size);

// The images of a portrait file the player's look paints: those it draws, and the faces of the officers
// given that a file of its kind holds (a plain file those without an alternative index, an alternative
// file those with one), or in the item stills' file the stills given, so that every officer and item of
// the realm has his picture in every size. Empty for a file that is not a portrait file or cannot be
// read.
std::vector<uint32_t> PaintedFaceIndices(uint32_t fileId, const Bytes& file, const std::vector<uint32_t>& officers,
                                         const std::vector<uint32_t>& stills = {});

// A portrait file of the sample's ("LINK" image file of G1T textures) with the images PaintedFaceIndices
// gives painted as paint(size, face or still) gives their RGBA8 pixels, the others empty, the
// rectangles kept (an image added takes its size's picture rectangle). A file that is not a portrait
// file, or cannot be read, comes back as it is.
Bytes RepaintPortraitFile(uint32_t fileId, const Bytes& file, const std::function<Bytes(uint32_t, uint32_t)>& paint,
                          const std::vector<uint32_t>& officers, const std::vector<uint32_t>& stills = {});

}  // namespace content_builder
