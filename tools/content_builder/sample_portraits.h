// The sample content's portraits and item stills: the image files of every portrait size (plain,
// alternative and special faces) and of the three still files, each picture a coloured silhouette
// with its number, in the texture size and format of its pool; the face flags file and the two face
// lists.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/sample_content.h"

namespace content_builder {

// The faces the sample draws: plain faces 0 to kSamplePlainFaces - 1, the first battle's
// (kSampleBattleFaces) and the campaign's companions' (kSampleCampaignFaces), the first
// kSampleAltFaces alternative faces, the first kSampleSpecialFaces special faces, and stills 0 to
// kSampleStills - 1 of the first still file and the first of each further one.
inline constexpr uint32_t kSamplePlainFaces = 6;
inline constexpr uint32_t kSampleAltFaces = 2;
inline constexpr uint32_t kSampleSpecialFaces = 2;
inline constexpr uint32_t kSampleStills = 3;

// The face flags file's name in the content.
inline constexpr const char kKaoFlagsFileName[] = "KaoData\\KAODATA.VQX";
// The face lists' resource ids.
inline constexpr uint32_t kFaceListIds[2] = {803, 1853};

// The picture rectangle (width and height at the texture's top-left corner) of each size (0-3 faces,
// 4 item stills), and the texture side.
inline constexpr uint16_t kPortraitWidth[5] = {360, 135, 48, 32, 246};
inline constexpr uint16_t kPortraitHeight[5] = {512, 192, 60, 32, 246};
inline constexpr uint32_t kPortraitLog2Side[5] = {9, 8, 6, 5, 8};

// The RGBA8 pixels of a picture of a size: a silhouette in a colour of the number over a light
// ground inside the picture rectangle, the number in dark digits at the bottom, transparent outside.
Bytes PortraitPixels(uint32_t size, uint32_t number);
// A picture's G1T texture in its size's texture side and format, from its RGBA8 pixels.
Bytes BuildPortraitTexture(uint32_t size, const Bytes& pixels);

// The image files (ids 553-557, 799-802, 1848-1852, 1854) and the face lists, as resources; built
// once per process.
const std::vector<SContentResource>& SamplePortraitResources();
// The image files of the four face sizes, plain and alternative, with faces drawn besides the
// sample's own, and smallFaces in the three small sizes only (1 to 3), for a content that shows more
// faces than the tests' sample; each face lies where the program reads it (a plain face in the size's
// file at its number, an alternative one in the alternative file at its index). The flags file is
// not changed by them.
std::vector<SContentResource> PlainPortraitResourcesWith(const std::vector<uint32_t>& faces,
                                                        const std::vector<uint32_t>& smallFaces = {});
// The face flags file: the plain faces drawn valid, and the faces given besides (those a content
// paints beyond the sample's own).
Bytes BuildKaoFlagsFile(const std::vector<uint32_t>& more = {});
// A face list of the faces.
Bytes BuildFaceList(const std::vector<uint32_t>& faces);

}  // namespace content_builder
