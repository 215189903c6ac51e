// The id-coded UI parts: the colour code of part numbers, the packing of parts into a texture and the
// sizes of the widget layer's parts in the sample content.
#include "content_builder/id_coded_parts.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "content_builder/archive_writer.h"
#include "content_builder/battle_field_marks.h"
#include "content_builder/card_frame_pictures.h"
#include "content_builder/campaign_clear_marks.h"
#include "content_builder/campaign_road_pictures.h"
#include "content_builder/campaign_stage_pictures.h"
#include "content_builder/card_skill_icons.h"
#include "content_builder/city_view_pictures.h"
#include "content_builder/collaboration_pictures.h"
#include "content_builder/country_map_pictures.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/land_map_pictures.h"
#include "content_builder/overlay_marks.h"
#include "content_builder/province_pictures.h"
#include "content_builder/player_parts.h"
#include "content_builder/sample_battle_parts.h"
#include "content_builder/sample_card_directions.h"
#include "content_builder/sample_unit_icon_parts.h"
#include "content_builder/skill_tech_marks.h"

namespace content_builder {

namespace {

// Bits of the code in each channel: red 5, green 4, blue 4 (parts 0 to 8,191).
constexpr int32_t kChannelBits[3] = {5, 4, 4};
// The inside's levels start at 0x80, 4 apart in red and 8 in green and blue; the rim's at 0x20, 3
// and 6 apart. Each level sits in the middle of its step so that a step of rounding keeps it.
constexpr int32_t kInsideBase = 0x80;
constexpr int32_t kRimBase = 0x20;
constexpr int32_t kInsideStep[3] = {4, 8, 8};
constexpr int32_t kRimStep[3] = {3, 6, 6};

constexpr uint32_t kSheetWidth = 256;

// The code of each channel: bit i of the part goes to channel i mod 3, high bits first.
void Split(int32_t part, int32_t (&codes)[3])
{
    codes[0] = codes[1] = codes[2] = 0;
    for (int32_t i = 0; i < 13; ++i) {
        const int32_t channel = i % 3;
        if ((part >> i & 1) != 0) {
            codes[channel] |= 1 << (kChannelBits[channel] - 1 - i / 3);
        }
    }
}

int32_t nJoin(const int32_t (&codes)[3])
{
    int32_t part = 0;
    for (int32_t i = 0; i < 13; ++i) {
        const int32_t channel = i % 3;
        if ((codes[channel] >> (kChannelBits[channel] - 1 - i / 3) & 1) != 0) {
            part |= 1 << i;
        }
    }
    return part;
}

bool isCaption(int32_t part)
{
    return (part >= 1012 && part <= 1090) || (part >= 1335 && part <= 1377) || (part >= 1801 && part <= 1818) ||
           (part >= 5109 && part <= 5135) || (part >= 5181 && part <= 5185);
}


// The nine-part frames' ranges, each of whole frames of nine pieces from its first part.
struct SPieceRange {
    int32_t nFirst;
    int32_t nLast;
};
constexpr SPieceRange kFrameRanges[] = {{351, 377},   {387, 395},   {592, 600},   {724, 732},   {769, 777},
                                       {4677, 4685}, {5252, 5260}, {5270, 5278}, {438, 536},   {5933, 5950},
                                       {5611, 5646}, {631, 639},   {2192, 2200}, {4668, 4676}, {396, 422}};

bool isFrame(int32_t part)
{
    return std::any_of(std::begin(kFrameRanges), std::end(kFrameRanges),
                       [part](const SPieceRange& r) { return part >= r.nFirst && part <= r.nLast; });
}

bool isPointerCursor(int32_t part) { return part >= 4535 && part <= 4571; }

// The buttons' cursor frames by state (groups 22, 23, 24, 26 and 295), the dialogs' focus frame (235),
// the pictures' cursor frame (276, drawn over an officer's face or a plan's picture) and the online
// card buttons' and record cards' focus frame (111), the configuration's screen border (275) and the
// line cursor's frames round a list's line (27 to 29: normal, highlighted and pressed): nine-part
// frames drawn over what they frame, so that only a band along the frame's outside is drawn and the
// rest stays see-through. The band is as wide as the inset at which a button or a pane lays its face
// inside its frame.
constexpr int32_t kCursorFrameFirsts[] = {351, 360, 369, 387, 769, 4677, 5270, 2192, 4668, 396, 405, 414};
constexpr int32_t kCursorFrameBand = 3;

// The sub-command cursors (bIsSubCommandCursorPart): one part drawn as a left cap, a stretched middle
// and a right cap around a sub-command button; only its band is drawn, so that the button shows inside
// it.
bool isSubCommandCursor(int32_t part) { return bIsSubCommandCursorPart(part); }
constexpr SIdCodedPartSize kSubCommandCursorSize{60, 36};

// The cards' rarity frames (1719 to 1735, group 107), each one part drawn over a card's face at the
// size its card draws it (card_frame_parts.h): only its rim is drawn, so that the face shows inside it.
bool isRarityFrame(int32_t part) { return part >= 1719 && part <= 1735; }

// The piece (0 to 8, rows of three from the top left) a part is of a cursor frame; -1 for any other part.
int32_t nCursorFramePiece(int32_t part)
{
    for (const int32_t first : kCursorFrameFirsts) {
        if (part >= first && part < first + 9) {
            return part - first;
        }
    }
    return -1;
}

// Whether (x, y) of a list header's cursor frame piece lies on its band: the top and bottom rows of
// every piece, the outer columns of the two ends; the rest is see-through, so that the title shows.
bool isOnListCursorBand(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t piece = (part - 432) % 3;
    return y < kCursorFrameBand || y >= size.uiHeight - kCursorFrameBand || (piece == 0 && x < kCursorFrameBand) ||
           (piece == 2 && x >= size.uiWidth - kCursorFrameBand);
}

// Whether (x, y) of a cursor frame's piece lies on the frame's band: the outer columns of the left and
// right pieces, the outer rows of the top and bottom ones; the middle piece has none.
bool isOnCursorFrameBand(int32_t piece, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t column = piece % 3;
    const int32_t row = piece / 3;
    return (column == 0 && x < kCursorFrameBand) || (column == 2 && x >= size.uiWidth - kCursorFrameBand) ||
           (row == 0 && y < kCursorFrameBand) || (row == 2 && y >= size.uiHeight - kCursorFrameBand);
}

// The force map's parts (4943-5014) in the sizes the map draws them: the country map at the map's
// reference frame (the player's set letters the cities' names on it), the cursor's frames, the badge,
// the soldier plate, the icon layers and icons, the two flags, the portrait's frame, mask and face,
// and each country's piece at its city's area (land_map_pictures.h).
SIdCodedPartSize ForceMapPartSize(int32_t part)
{
    if (const SIdCodedPartSize land = LandPartSize(part); land.uiWidth != 0) {
        return land;
    }
    if (part >= 4944 && part <= 4951) {
        return {68, 64};
    }
    if (part >= 4954 && part <= 4969) {
        return {24, 24};
    }
    switch (part) {
    case 4952:
        return {12, 12};
    case 4953:
        return {50, 22};
    case 4970:
    case 4971:
        return {12, 16};
    case 4972:
        return {24, 24};
    case 4973:
        return {28, 28};
    case 4974:
        return {36, 36};
    default:
        return {48, 40};
    }
}

// Other nine-part frames, sized elsewhere: of 8 x 8 pieces the dialogs' band (44), the plates (68),
// the panels (69), the menu frame (78), the map war's band (80), the mini-map window's frame, the
// secret-plan panel (323) and the deployment scene's panels; of the parts' common 16 x 8 the function
// and information windows' frame (101).
constexpr SPieceRange kOtherFrameRanges[] = {{537, 545},   {667, 684},   {715, 723},  {799, 816},
                                             {4620, 4628}, {5793, 5801}, {6006, 6023}, {1582, 1590}};

constexpr SPieceRange kButtonStripRanges[] = {{291, 350}, {739, 768}, {4638, 4667}};
// The campaign stage map's title plate, one picture stretched over its 340 x 80 sprite.
constexpr int32_t kCampaignTitlePlate = 5910;
// The save and load dialogs' slot lines, three pieces for each of their four states.
constexpr int32_t kSaveSlotLineFirst = 1378;
constexpr int32_t kSaveSlotLineLast = 1389;
constexpr SPieceRange kSlotLineRanges[] = {{kSaveSlotLineFirst, kSaveSlotLineLast}};
// The three-piece plates, each its two ends and the middle stretched between them: the name plate and
// the parameter rows' alternative plate of a row without a value.
constexpr int32_t kNamePlateFirst = 685;
constexpr int32_t kNamePlateLast = 687;
constexpr int32_t kAltPlateFirst = 574;
constexpr int32_t kAltPlateLast = 576;
constexpr SPieceRange kThreePiecePlateRanges[] = {{kNamePlateFirst, kNamePlateLast}, {kAltPlateFirst, kAltPlateLast}};

bool isButtonStrip(int32_t part)
{
    return std::any_of(std::begin(kButtonStripRanges), std::end(kButtonStripRanges),
                       [part](const SPieceRange& r) { return part >= r.nFirst && part <= r.nLast; });
}

// A part's index in its range of whole frames or strips of count pieces; -1 for a part of none.
int32_t nPieceIn(const SPieceRange* first, const SPieceRange* last, int32_t count, int32_t part)
{
    const SPieceRange* r =
        std::find_if(first, last, [part](const SPieceRange& range) { return part >= range.nFirst && part <= range.nLast; });
    return r != last ? (part - r->nFirst) % count : -1;
}

// The tallest-first shelves: the cells in falling height (equal heights in part order), each on the
// first shelf from the top whose height takes it and whose row has room left; a shelf's height is
// that of its first cell.
void PlaceOnShelves(const std::vector<SIdCodedPartSize>& sizes, uint32_t sheetWidth,
                    std::vector<SUiPartRecord>& records, uint32_t* used)
{
    struct SShelf {
        uint32_t uiTop;
        uint32_t uiHeight;
        uint32_t uiFilled;
    };
    std::vector<size_t> order;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].uiWidth != 0 && sizes[i].uiHeight != 0) {
            order.push_back(i);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [&sizes](size_t a, size_t b) { return sizes[a].uiHeight > sizes[b].uiHeight; });
    std::vector<SShelf> shelves;
    uint32_t bottom = 0;
    for (size_t i : order) {
        const uint32_t cellWidth = sizes[i].uiWidth + 2u;
        const uint32_t cellHeight = sizes[i].uiHeight + 2u;
        auto shelf = std::find_if(shelves.begin(), shelves.end(), [&](const SShelf& s) {
            return cellHeight <= s.uiHeight && s.uiFilled + cellWidth <= sheetWidth;
        });
        if (shelf == shelves.end()) {
            shelves.push_back(SShelf{bottom, cellHeight, 0});
            bottom += cellHeight;
            shelf = shelves.end() - 1;
        }
        records[i].x = static_cast<uint16_t>(shelf->uiFilled + 1u);
        records[i].y = static_cast<uint16_t>(shelf->uiTop + 1u);
        shelf->uiFilled += cellWidth;
    }
    *used = bottom;
}

// Each part's record (its place in the sheet and its size; parts of no width or height at the place
// the packing reached) and the height the sheet needs.
std::vector<SUiPartRecord> PlaceParts(const std::vector<SIdCodedPartSize>& sizes, EIdCodedLayout layout,
                                      uint32_t sheetWidth, uint32_t* used)
{
    std::vector<SUiPartRecord> records;
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t rowHeight = 0;
    for (const SIdCodedPartSize& s : sizes) {
        const bool empty = s.uiWidth == 0 || s.uiHeight == 0;
        const uint32_t cellWidth = empty ? 0u : s.uiWidth + 2u;
        const uint32_t cellHeight = empty ? 0u : s.uiHeight + 2u;
        if (layout == EIdCodedLayout::ROWS && x + cellWidth > sheetWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        const uint32_t inset = empty ? 0u : 1u;
        records.push_back(SUiPartRecord{static_cast<uint16_t>(x + inset), static_cast<uint16_t>(y + inset), s.uiWidth,
                                        s.uiHeight, 0});
        if (layout == EIdCodedLayout::ROWS || layout == EIdCodedLayout::ONE_ROW) {
            x += cellWidth;
            rowHeight = std::max(rowHeight, cellHeight);
        } else if (layout == EIdCodedLayout::COLUMN) {
            y += cellHeight;
        }
    }
    *used = y + rowHeight;
    if (layout == EIdCodedLayout::SHELVES) {
        PlaceOnShelves(sizes, sheetWidth, records, used);
    }
    return records;
}

}  // namespace

SPartColour IdCodedPartColour(int32_t part, bool rim)
{
    int32_t codes[3];
    Split(part, codes);
    uint8_t c[3];
    for (int32_t ch = 0; ch < 3; ++ch) {
        const int32_t step = rim ? kRimStep[ch] : kInsideStep[ch];
        c[ch] = static_cast<uint8_t>((rim ? kRimBase : kInsideBase) + codes[ch] * step + step / 2);
    }
    return SPartColour{c[0], c[1], c[2], 255};
}

int32_t nDecodeIdCodedPart(const uint8_t* rgb, bool* rim)
{
    int32_t codes[3];
    int32_t rims = 0;
    for (int32_t ch = 0; ch < 3; ++ch) {
        const int32_t v = rgb[ch];
        if (v >= kInsideBase) {
            codes[ch] = (v - kInsideBase) / kInsideStep[ch];
        } else if (v >= kRimBase) {
            codes[ch] = std::min((v - kRimBase) / kRimStep[ch], (1 << kChannelBits[ch]) - 1);
            ++rims;
        } else {
            return -1;
        }
    }
    if (rims != 0 && rims != 3) {
        return -1;
    }
    if (rim != nullptr) {
        *rim = rims == 3;
    }
    return nJoin(codes);
}

// The pixel as the id-coded archive paints it, with or without the plain white of the parts it marks.
SPartColour PaintIdCodedPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y, bool white)
{
    const bool rim = x == 0 || y == 0 || x + 1 == size.uiWidth || y + 1 == size.uiHeight;
    if (bIsUnitIconFaceWindow(part, size, x, y)) {
        return SPartColour{0x00, 0x00, 0x00, 0xFF};
    }
    if (isRarityFrame(part) && !rim) {
        return SPartColour{0x00, 0x00, 0x00, 0x00};
    }
    if (white) {
        return SPartColour{0xFF, 0xFF, 0xFF, 0xFF};
    }
    if (bIsNarrationBarPart(part)) {
        if (y >= kNarrationBarCodedRows) {
            return SPartColour{0x00, 0x00, 0x00, 0x00};
        }
        return IdCodedPartColour(part, x == 0 || y == 0 || x + 1 == size.uiWidth || y + 1 == kNarrationBarCodedRows);
    }
    if (part == kMessageFramePart && x >= kMessageFrameBand && y >= kMessageFrameBand &&
        x < size.uiWidth - kMessageFrameBand && y < size.uiHeight - kMessageFrameBand) {
        return SPartColour{0xFF, 0xFF, 0xFF, 0xFF};
    }
    if (isSubCommandCursor(part) && x >= kCursorFrameBand && y >= kCursorFrameBand &&
        x < size.uiWidth - kCursorFrameBand && y < size.uiHeight - kCursorFrameBand) {
        return SPartColour{0x00, 0x00, 0x00, 0x00};
    }
    if (bIsListCursorFramePart(part) && !isOnListCursorBand(part, size, x, y)) {
        return SPartColour{0x00, 0x00, 0x00, 0x00};
    }
    if (const int32_t piece = nCursorFramePiece(part); piece >= 0 && !isOnCursorFrameBand(piece, size, x, y)) {
        return SPartColour{0x00, 0x00, 0x00, 0x00};
    }
    return IdCodedPartColour(part, rim);
}

SPartColour IdCodedPartPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    return PaintIdCodedPixel(part, size, x, y, false);
}

Bytes BuildIdCodedPartArchive(int32_t firstPart, const std::vector<SIdCodedPartSize>& sizes, EIdCodedLayout layout,
                              const std::vector<bool>& white, const std::vector<bool>& ownTexture)
{
    // A large white part of the size of an earlier one shares that one's place: the white is the
    // same, and the sheet stays small where many buttons as large as the screen's are white.
    constexpr int32_t kSharedWhiteArea = 64 * 64;
    std::vector<int32_t> sameAs(sizes.size(), -1);
    for (size_t i = 0; i < sizes.size() && i < white.size(); ++i) {
        if (!white[i] || static_cast<int32_t>(sizes[i].uiWidth) * sizes[i].uiHeight < kSharedWhiteArea) {
            continue;
        }
        for (size_t j = 0; j < i; ++j) {
            if (white[j] && sameAs[j] < 0 && sizes[j].uiWidth == sizes[i].uiWidth &&
                sizes[j].uiHeight == sizes[i].uiHeight) {
                sameAs[i] = static_cast<int32_t>(j);
                break;
            }
        }
    }
    return BuildPaintedPartArchive(
        sizes, layout,
        [&](size_t i, int32_t x, int32_t y) {
            return PaintIdCodedPixel(firstPart + static_cast<int32_t>(i), sizes[i], x, y, i < white.size() && white[i]);
        },
        sameAs, ownTexture);
}

Bytes BuildPaintedPartArchive(const std::vector<SIdCodedPartSize>& sizes, EIdCodedLayout layout,
                              const std::function<SPartColour(size_t, int32_t, int32_t)>& paint,
                              const std::vector<int32_t>& sameAs, const std::vector<bool>& ownTexture,
                              const std::vector<bool>& ownTextureRgba)
{
    // A part that shares an earlier one's place takes no room of its own, nor one on a texture of its
    // own.
    auto shares = [&sameAs](size_t i) { return i < sameAs.size() && sameAs[i] >= 0 && static_cast<size_t>(sameAs[i]) < i; };
    auto alone = [&](size_t i) { return i < ownTexture.size() && ownTexture[i] && !shares(i); };
    std::vector<SIdCodedPartSize> placed = sizes;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (shares(i) || alone(i)) {
            placed[i] = SIdCodedPartSize{0, 0};
        }
    }
    // Each part stands in a cell one pixel larger on every side, the cell's border repeating the
    // part's rim: a picture stretched from a part samples between texels, and at its edges then takes
    // its own rim, not the neighbouring part of the sheet.
    uint32_t sheetWidth = kSheetWidth;
    uint32_t rowWidth = 0;
    for (const SIdCodedPartSize& s : placed) {
        sheetWidth = std::max(sheetWidth, 1u << uiLog2Ceil(s.uiWidth + 2u));
        rowWidth += s.uiWidth == 0 || s.uiHeight == 0 ? 0u : s.uiWidth + 2u;
    }
    if (layout == EIdCodedLayout::ONE_ROW) {
        sheetWidth = std::max(sheetWidth, 1u << uiLog2Ceil(rowWidth));
    }
    // Places first, then the sheet's height.
    uint32_t used = 0;
    std::vector<SUiPartRecord> records = PlaceParts(placed, layout, sheetWidth, &used);
    for (size_t i = 0; i < records.size(); ++i) {
        if (shares(i)) {
            records[i] = records[static_cast<size_t>(sameAs[i])];
        }
    }
    std::vector<SG1TTexture> textures(1);
    textures[0].uiLog2Width = uiLog2Ceil(sheetWidth);
    textures[0].uiLog2Height = uiLog2Ceil(std::max(used, 1u));
    // The parts alone, each at 1, 1 of a texture of its own (its cell as on the shared one).
    for (size_t i = 0; i < records.size(); ++i) {
        if (!alone(i) || sizes[i].uiWidth == 0 || sizes[i].uiHeight == 0) {
            continue;
        }
        SG1TTexture& own = textures.emplace_back();
        own.uiFormat = i < ownTextureRgba.size() && ownTextureRgba[i] ? kG1TFormatRGBA8 : kG1TFormatBC1;
        own.uiLog2Width = uiLog2Ceil(sizes[i].uiWidth + 2u);
        own.uiLog2Height = uiLog2Ceil(sizes[i].uiHeight + 2u);
        records[i] = SUiPartRecord{1, 1, sizes[i].uiWidth, sizes[i].uiHeight, static_cast<uint32_t>(textures.size() - 1)};
    }
    for (SG1TTexture& texture : textures) {
        texture.levels.emplace_back((size_t{1} << texture.uiLog2Width) << texture.uiLog2Height << 2, 0);
    }
    for (size_t i = 0; i < records.size(); ++i) {
        const SUiPartRecord& r = records[i];
        if (r.width == 0 || r.height == 0 || shares(i)) {
            continue;
        }
        SG1TTexture& texture = textures[r.uiSurface];
        const uint32_t width = 1u << texture.uiLog2Width;
        Bytes& pixels = texture.levels[0];
        // The cell, from one pixel outside the part to one pixel beyond it, the border repeating the
        // part's edge.
        for (int32_t py = -1; py <= r.height; ++py) {
            for (int32_t px = -1; px <= r.width; ++px) {
                const SPartColour c = paint(i, std::clamp<int32_t>(px, 0, r.width - 1), std::clamp<int32_t>(py, 0, r.height - 1));
                uint8_t* p = &pixels[((static_cast<size_t>(r.y + py)) * width + r.x + px) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        }
    }
    Bytes g1t;
    if (!bBuildG1T(textures, &g1t)) {
        return {};
    }
    return BuildUiPartArchive(records, g1t);
}

SPartSides PartSides(int32_t part)
{
    int32_t piece = nPieceIn(std::begin(kFrameRanges), std::end(kFrameRanges), 9, part);
    if (piece < 0) {
        piece = nPieceIn(std::begin(kOtherFrameRanges), std::end(kOtherFrameRanges), 9, part);
    }
    if (piece >= 0) {
        return SPartSides{piece % 3 == 0, piece % 3 == 2, piece / 3 == 0, piece / 3 == 2};
    }
    if (const int32_t piece = nPieceIn(std::begin(kButtonStripRanges), std::end(kButtonStripRanges), 3, part);
        piece >= 0) {
        return SPartSides{piece == 0, piece == 2, true, true};
    }
    if (const int32_t piece = nPieceIn(std::begin(kSlotLineRanges), std::end(kSlotLineRanges), 3, part); piece >= 0) {
        return SPartSides{piece == 0, piece == 2, true, true};
    }
    if (bIsRowPlatePart(part)) {
        const int32_t piece = nRowPlatePiece(part);
        return SPartSides{piece == 0, piece == kRowPlatePieces - 1, true, true};
    }
    if (const int32_t piece = nPieceIn(std::begin(kThreePiecePlateRanges), std::end(kThreePiecePlateRanges), 3, part);
        piece >= 0) {
        return SPartSides{piece == 0, piece == 2, true, true};
    }
    return SPartSides{true, true, true, true};
}

SIdCodedPartSize OnlineHomePartSize(int32_t part)
{
    switch (part) {
    case 2170:
        // The sub-command bar's frame, which the bar cuts into its two ends and middle.
        return {64, 40};
    case 2202:
        // The play-point gauge's fill, at half the 268 x 24 it is drawn.
        return {134, 12};
    case 2204:
    case 2206:
        // The gauge base's ends and middle (the play-point gauge's and the brave change's), as high as
        // the gauges they lie under: the three pieces are laid at their own height.
        return {4, 24};
    case 2205:
        return {8, 24};
    case 2217:
        // The brave change's gauge fill, at half the 392 x 24 it is drawn.
        return {196, 12};
    case 2230:
    case 2232:
        return {12, 52};
    case 2231:
        return {8, 52};
    default:
        return part >= 2233 && part <= 2242 ? SIdCodedPartSize{40, 20} : SIdCodedPartSize{0, 0};
    }
}

SIdCodedPartSize StartupPartSize(int32_t part)
{
    switch (part) {
    case 829: case 844: case 902: case 905: case 909: case 917: case 921: case 929: case 949:
        return {38, 28};
    case 826:
        return {28, 26};
    case 857:
        return {40, 30};
    case 994:
    case 995:
        return {90, 22};
    case 1009:
    case 1010:
        // The choice control's left and right arrows, at half the 20 x 28 they are drawn.
        return {10, 14};
    case 1263:
        // The title's prompt at the 436 x 36 the title lays it at, so that its letters are drawn at the
        // size they are read.
        return {436, 36};
    case 5179:
        return {326, 192};
    case 4692 + 23:
        return {160, 160};
    case 4692 + 5:
        // The panel behind a scenario's description, at the size the scenario page draws it, so that
        // its rim stays sharp.
        return {513, 310};
    case kStartupMapPicture:
        return kStartupMapPictureSize;
    case 4692 + 33:
        return {320, 180};
    case 4692 + 34:
        return {320, 54};
    case 4692 + 24: case 4692 + 25: case 4692 + 26: case 4692 + 27:
        return {64, 64};
    // The main menu's rooms, clouds, gate pieces and new-game panels, at a quarter of the areas the
    // scene stretches them over.
    case 4692 + 0: case 4692 + 10:
        return {238, 122};
    case 4692 + 21: case 4692 + 22:
        return {288, 139};
    case 4692 + 1:
        return {262, 111};
    case 4692 + 31:
        return {179, 75};
    case 4692 + 35: case 4692 + 36:
        return {120, 75};
    case 4692 + 11: case 4692 + 15:
        return {24, 162};
    case 4692 + 12: case 4692 + 16:
        return {32, 162};
    case 4692 + 13: case 4692 + 17:
        return {145, 38};
    case 4692 + 14:
        return {35, 25};
    case 4692 + 18:
        return {32, 25};
    case 4692 + 2:
        return {32, 20};
    case 4692 + 3:
        return {56, 20};
    case 4692 + 28: case 4692 + 29: case 4692 + 8: case 4692 + 9:
        return {144, 94};
    default:
        return {0, 0};
    }
}

SIdCodedPartSize ListPartSize(int32_t part)
{
    if (bIsListCursorFramePart(part)) {
        return {static_cast<uint16_t>((part - 432) % 3 == 1 ? 8 : 12), 32};
    }
    if (bIsListFramePart(part)) {
        // Corners 10 across, the sides' rims 10 thick, the middles 8 (tiled and stretched).
        const int32_t piece = part - 546;
        return {static_cast<uint16_t>(piece % 3 == 1 ? 8 : 10), static_cast<uint16_t>(piece / 3 == 1 ? 8 : 10)};
    }
    if (bIsListSeparatorPart(part) || bIsRulePart(part)) {
        return {static_cast<uint16_t>(part == 608 || part == 617 || part == 689 ? 8 : 6), 8};
    }
    if (bIsListDividerPart(part)) {
        return {8, static_cast<uint16_t>(part == 611 || part == 692 ? 8 : 6)};
    }
    if (bIsListTitlePlatePart(part)) {
        return {static_cast<uint16_t>(part == 695 ? 8 : 12), 32};
    }
    return {0, 0};
}

SIdCodedPartSize IdCodedPartSize(int32_t part)
{
    if (isFrame(part)) {
        return {8, 8};
    }
    if (const SIdCodedPartSize list = ListPartSize(part); list.uiWidth != 0) {
        return list;
    }
    if (bIsScrollBarPart(part)) {
        const bool middle = (part - 619) % 3 == 1;
        const uint16_t along = bIsScrollThumbPart(part) ? (middle ? 6 : 5) : (middle ? 16 : 8);
        return bIsVerticalScrollBarPart(part) ? SIdCodedPartSize{16, along} : SIdCodedPartSize{along, 16};
    }
    if (isButtonStrip(part)) {
        // The middle of each state's three parts is narrower than its ends. Each kind of strip is as
        // high as the tallest button drawn with it: the decide and cancel buttons' (green and red) the
        // yes/no box's and the dialogs' 56, the plain ones the online menu's focused 68; a lower button
        // cuts them from their top.
        const bool decideOrCancel = bIsDecideOrCancelStrip(part);
        return {static_cast<uint16_t>((part - (part >= 4638 ? 4638 : (part >= 739 ? 739 : 291))) % 3 == 1 ? 8 : 12),
                decideOrCancel ? kDecideStripHeight : kPlainStripHeight};
    }
    if (bIsFontBasePart(part)) {
        // Cap, fill, inner end, middle, inner end, fill, cap; as high as the rows whose text they
        // carry (36: the screens centre a 20-high line in them).
        constexpr uint16_t kWidths[kFontBasePieces] = {6, 4, 6, 10, 6, 4, 6};
        return {kWidths[(part - kFontBaseFirst) % kFontBasePieces], kFontBaseHeight};
    }
    if (isCaption(part)) {
        return {58, 10};
    }
    if (isSubCommandCursor(part)) {
        return kSubCommandCursorSize;
    }
    if (isPointerCursor(part)) {
        return {24, 24};
    }
    if (part >= 787 && part <= 789) {
        // The choice control's cursor frame: two ends around a middle stretched to the text.
        return {static_cast<uint16_t>(part == 788 ? 8 : 12), 36};
    }
    if (part >= kValuePlateFirst && part <= kValuePlateLast) {
        // The value and page plates: two ends around a middle stretched along the plate, as high as
        // the plates the slider, the item effect and the pages draw (36), so that they fill it.
        return {static_cast<uint16_t>(part == kValuePlateFirst + 1 ? 8 : 12), 36};
    }
    if (part >= 4943 && part <= 5014) {
        return ForceMapPartSize(part);
    }
    if (part >= kNamePlateFirst && part <= kNamePlateLast) {
        // The name plate's ends and middle, as high as the rows it stands under.
        return {static_cast<uint16_t>(part == kNamePlateFirst + 1 ? 8 : 12), 30};
    }
    if (bIsRowPlatePart(part)) {
        // The row plates' pieces, as high as a row: the head as wide as the row's end and the value's
        // start, the value's middle twice its repeated step and its end one step, so that a row as
        // wide as its view closes at the view's right edge, and so does a row whose value reaches to
        // within its end of the view's side.
        constexpr uint16_t kWidths[kRowPlatePieces] = {40, 20, 30, 20, 10};
        return {kWidths[nRowPlatePiece(part)], 36};
    }
    if (part >= kAltPlateFirst && part <= kAltPlateLast) {
        // The alternative plate's pieces, as high as its row: the caption's end, the middle repeated
        // under the caption, and the plate's end, which the row draws 10 wide after the caption.
        return {static_cast<uint16_t>(part == kAltPlateFirst ? 12 : part == kAltPlateFirst + 1 ? 8 : 10), 36};
    }
    if (part >= 3044 && part <= 3048) {
        // The standard dialogs' backgrounds, stretched over a dialog's whole window (the screen's
        // width), the first-rank negotiation's background (3046 is the ordinary one's too), over the
        // whole screen, and the one-picture group's after it: at half the 1280 x 720 screen, so that
        // the rim stays thin.
        return {640, 360};
    }
    if (const SIdCodedPartSize size = StartupPartSize(part); size.uiWidth != 0) {
        return size;
    }
    if (const SIdCodedPartSize size = BattlePartSize(part); size.uiWidth != 0) {
        return size;
    }
    if (bIsCardDirectionPart(part)) {
        return kCardDirectionSize;
    }
    if (isRarityFrame(part) && CardFramePartSize(part).uiWidth != 0) {
        return CardFramePartSize(part);
    }
    if (bIsCardRevealPart(part)) {
        // The card acquisition's backs, frames, glow, bond plates and shine, at the sizes its cards
        // draw them at.
        return CardRevealPartSize(part);
    }
    if (part >= 4509 && part <= 4528) {
        // The key-guide pictures: two half-width cells wide at the texts' line height.
        return {24, 24};
    }
    if (part == kCampaignTitlePlate) {
        // The campaign map's title plate, at the size of the sprite it fills.
        return {340, 80};
    }
    if (part >= 5917 && part <= 5921) {
        // A mission row's marks, at the badge place they are laid over.
        return {36, 36};
    }
    if (part == kSlotLockPart) {
        // The lock over a fixed formation slot's face, at the 32 x 36 it is laid.
        return kSlotLockSize;
    }
    if (const SIdCodedPartSize road = CampaignRoadSize(part); road.uiWidth != 0) {
        // The campaign map's roads, each at its rectangle on the map.
        return road;
    }
    if (part == kCampaignAllMissionsMark || part == kCampaignFixedMark || part == kCampaignAllClearBadge ||
        part == kCampaignFaceFrame) {
        // The campaign's marks round its officers (the all-missions mark, the field preview's lock and
        // face frame, the adviser's all-clear badge): drawn at the sizes their sprites show them, which
        // the player's table gives.
        return PlayerPartSize(part);
    }
    if (const SIdCodedPartSize stage = CampaignStagePictureSize(part); stage.uiWidth != 0) {
        // The campaign map's stage panels' pictures, plates and stamp and the stage officer's balloon,
        // each at its place's size.
        return stage;
    }
    if (part >= 5802 && part <= 5932) {
        // The campaign map's other plates and badges, each drawn stretched to its place; the
        // difficulty's star frame five stars wide.
        constexpr int32_t kStarFrame = 5818;
        return part >= 5846 && part <= 5916 ? SIdCodedPartSize{45, 45}
               : part == kStarFrame           ? SIdCodedPartSize{80, 16}
                                              : SIdCodedPartSize{16, 16};
    }
    if (part == 1609 || (part >= 1611 && part <= 1612) || (part >= 1647 && part <= 1650) ||
        (part >= 1757 && part <= 1759) || part == 1761) {
        // The online card scenes' marks and the paged lists' page turns, at the sizes their scenes
        // draw them, which the player's table gives.
        return PlayerPartSize(part);
    }
    if (part == 4941 || part == 4942) {
        // The officer editor's voice-row arrows.
        return {16, 20};
    }
    if (part == 4532 || part == 4533) {
        // The tutorial's attention circles, at the sizes the circles draw them.
        return part == 4532 ? SIdCodedPartSize{88, 68} : SIdCodedPartSize{88, 48};
    }
    if (part == 1505 || part == 4905 || part == 5100) {
        // The empty portraits, at the face sizes that show them (5100 the council's strategist's).
        return part == 1505 ? SIdCodedPartSize{90, 128} : SIdCodedPartSize{48, 60};
    }
    if (part >= 1408 && part <= 1412) {
        // The city lists' pictures of the city kinds, at their buttons' picture size.
        return {96, 96};
    }
    if (part >= kProvincePictureFirst && part <= kProvincePictureLast) {
        // The expedition's destination pictures, at the buttons' picture region.
        return kProvincePictureSize;
    }
    if (part >= kTechFrameFirst && part <= kTechFrameLast) {
        // The research board's technology frames, over the inside of a technology's button.
        return kTechFrameSize;
    }
    if (part >= 1767 && part <= 1771) {
        // The ranking's place signs, in the strip over each record card: at the size the player's
        // table gives, wide enough for the place the program letters over the fourth's on.
        return PlayerPartSize(part);
    }
    if (part == 1423 || part == 1424 || (part >= 1492 && part <= 1501) || (part >= 1562 && part <= 1572) ||
        part == 2359) {
        // The up and down arrows of the rank table's rows and the technologies' explanations, the
        // technologies' marks, digits and minus sign, and the officer buttons' leadership plate: drawn
        // at their own sizes, which the player's table gives.
        return PlayerPartSize(part);
    }
    if (part == kMiniMapHighlightPart || part == kMiniMapIconPart || part == kMiniMapDotPart ||
        part == kMiniMapCornerPart || part == kMiniMapAlertPart || part == kMiniMapFlarePart) {
        // The battle mini-map's sheets, as wide as the cells the mini-map reads at its offsets from
        // each part's place, which the player's table gives.
        return PlayerPartSize(part);
    }
    if (const SIdCodedPartSize mark = SkillTechMarkSize(part); mark.uiWidth != 0) {
        // The technologies' icons and highlight and the skill marks, at the sizes their views show them.
        return mark;
    }
    if ((part >= 4882 && part <= 4904) || (part >= 5279 && part <= 5352)) {
        // The city pane's technology views, narrow-down faces, facility column and badges, the
        // secret-plan plates and the page focus frame: drawn at their own sizes, which the player's
        // table gives; the parts no screen shows are small squares.
        const SIdCodedPartSize table = PlayerPartSize(part);
        return table.uiWidth != 0 ? table : SIdCodedPartSize{16, 16};
    }
    if (part >= kSaveSlotLineFirst && part <= kSaveSlotLineLast) {
        // The save and load dialogs' slot lines: each state's two ends and middle, as high as a line.
        return {static_cast<uint16_t>((part - kSaveSlotLineFirst) % 3 == 1 ? 8 : 12), 76};
    }
    if (part >= 601 && part <= 606) {
        // The lists' column-title bases: two ends and the middle, as high as the header.
        return {static_cast<uint16_t>(part == 602 || part == 605 ? 8 : 12), 32};
    }
    if (const SIdCodedPartSize size = CollaborationPartSize(part); size.uiWidth != 0) {
        return size;
    }
    if (part >= 5188 && part <= 5207) {
        // The collaboration entries' buttons (four states each), as large as their buttons.
        return {180, 128};
    }
    if (part == 5239 || part == 5240) {
        // The game configuration's page tabs, as large as their buttons.
        return {208, 48};
    }
    if (part == kVolumeGaugeFocusPart || part == kVolumeGaugeBasePart) {
        return kVolumeGaugeBaseSize;
    }
    if (part >= kVolumeSegmentFirst && part <= kVolumeSegmentLast) {
        return kVolumeSegmentSize;
    }
    if (part >= 697 && part <= 699) {
        // The value slider's frame: two ends and the middle, as high as the slider.
        return {static_cast<uint16_t>(part == 698 ? 8 : 12), 36};
    }
    if (bIsNarrationBarPart(part)) {
        return {16, kNarrationBarHeight};
    }
    if (part == kEventResultFramePart) {
        return kEventResultFrameSize;
    }
    if (part == kNameWindowPart) {
        return kNameWindowSize;
    }
    if (part >= kConnectIndicatorFirst && part <= kConnectIndicatorLast) {
        return kConnectIndicatorSize;
    }
    if (part >= 790 && part <= 792) {
        // The value slider's focus frame, as high as the slider's focus band.
        return {static_cast<uint16_t>(part == 791 ? 8 : 12), 30};
    }
    if (const SIdCodedPartSize size = CityWindowPartSize(part); size.uiWidth != 0) {
        return size;
    }
    if (part == kOnlineSideBannerRival || part == kOnlineSideBannerOwn) {
        return kOnlineSideBannerSize;
    }
    if (part >= kBraveTitleFirst && part <= kBraveTitleLast) {
        return kBraveTitleSize;
    }
    if (part >= kSideBadgeFirst && part <= kSideBannerLast) {
        // The result screen's side badges and banners, at the places they are drawn in.
        return part >= kSideBannerFirst ? kSideBannerSize : kSideBadgeSize;
    }
    if (part >= 1473 && part <= 1482) {
        // The face lists' workplace and treatment markers, at the cell they are drawn into.
        return {50, 18};
    }
    if (part >= 1617 && part <= 1646) {
        // The online home's buttons, at their buttons' size.
        return {136, 64};
    }
    if (part >= 1687 && part <= 1714 && (part < 1703 || part > 1706)) {
        // The online home's sub-commands, four looks each, at the widths their bars give them.
        constexpr uint16_t kWidths[7] = {56, 120, 172, 172, 0, 104, 56};
        return {kWidths[(part - 1687) / 4], 36};
    }
    if (part >= 4729 && part <= 4750) {
        // The strategy screen's own sub-commands (the expansion of a building under construction, the
        // foreign tribes' wider) and the city panel's tabs, at their buttons' sizes.
        const bool tribes = part >= 4733 && part <= 4736;
        return part >= 4745 ? SIdCodedPartSize{64, 40} : SIdCodedPartSize{static_cast<uint16_t>(tribes ? 84 : 56), 36};
    }
    if ((part >= 4751 && part <= 4824) || part == 4838) {
        // The city panel's technology markers (two looks a technology) and the hindered mark over them.
        return {84, 28};
    }
    if (part >= 4825 && part <= 4827) {
        // The strategy screen's city panel backgrounds, one a tab, at the size the panel copies them to.
        return {186, 439};
    }
    if (part == 4828) {
        // The plan box's name plates: fifteen of the 68 x 20 the box lays over its dial, one above the
        // other.
        return {68, 300};
    }
    if (part == 4829 || part == 4830) {
        // The force bar's background over the whole bar, and the one 60 wider for a year before 0.
        return {static_cast<uint16_t>(part == 4829 ? 776 : 836), 40};
    }
    if (part == kVersusRankUpBadge || part == kVersusRankDownBadge) {
        // The versus presentation's rank-up and rank-down badges, at half their region.
        return {114, 40};
    }
    switch (part) {
    case kFusionLight:
        return {154, 216};
    case kCardLight:
        return {48, 48};
    case kNewCardBanner:
        return {240, 120};
    case kTitleFallBanner:
    case kTitleRiseBanner:
        return {216, 90};
    default:
        break;
    }
    if (part == kVersusEmblem || part == 3049) {
        // Its versus emblem and the matching screens' background, at half and a quarter of the areas
        // they are stretched over.
        return part == kVersusEmblem ? SIdCodedPartSize{128, 124} : SIdCodedPartSize{320, 180};
    }
    if (part >= 2170 && part <= 2242) {
        if (const SIdCodedPartSize size = OnlineHomePartSize(part); size.uiWidth != 0) {
            return size;
        }
    }
    if (part >= kCardSkillIconFirst && part <= kCardSkillIconLast) {
        // The large card's skill icons, at the 32 x 24 the card lays each.
        return kCardSkillIconSize;
    }
    if (part == 1126 || part == 1127) {
        // The detail panes' force colour chip (tinted with the force's colour) and its frame, two
        // pixels wider on every side.
        return part == 1126 ? SIdCodedPartSize{20, 20} : SIdCodedPartSize{24, 24};
    }
    return {16, 8};
}

}  // namespace content_builder
