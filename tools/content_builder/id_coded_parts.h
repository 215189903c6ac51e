// UI parts whose pixels name them, for pictures that tests and people can read back: each part is a
// rectangle of its own size whose colour codes its part number, with a one-pixel darker rim; the
// archives of the widget layer's groups are written so, and any picture composed from them decodes
// back into which part covers which pixel.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content_builder/link_file_writer.h"
#include "modes/campaign/after_battle_columns.h"

namespace content_builder {

// The colour of a part's inside or of its rim, bytes R, G, B, A (A 255). The part number's low bits
// lie in the channels' high bits, so that neighbouring parts differ plainly: the inside's channels
// lie from 0x80 up, the rim's from 0x20 to 0x7F (about half as bright).
struct SPartColour {
    uint8_t r;
    uint8_t g;
    uint8_t b;
    uint8_t a;
};
SPartColour IdCodedPartColour(int32_t part, bool rim);
// The part a pixel (bytes R, G, B) shows, within a step of rounding; rim (when given) whether it is
// the part's rim. -1 for a pixel of no part: a channel below 0x20, or an inside channel beside a rim
// one.
int32_t nDecodeIdCodedPart(const uint8_t* rgb, bool* rim);

struct SIdCodedPartSize {
    uint16_t uiWidth;
    uint16_t uiHeight;
};
// The height of the decide (green) and cancel (red) buttons' strips in both sets.
constexpr uint16_t kDecideStripHeight = 56;
// The height of the plain buttons' strips (291 to 350, 4638 to 4649 and 4656 to 4667) in both sets:
// the tallest button drawn with them, the online menu's focused buttons (68).
constexpr uint16_t kPlainStripHeight = 68;
// Packing of the parts in their texture: in rows from the left (a part never starts a row left of
// the previous one unless the row is full, so consecutive parts lie side by side), one below the
// other at x 0, or on shelves tallest first (each part on the first shelf, from the top, with room
// left for it; a new shelf below when none has), which leaves the least empty room when a few large
// parts stand among many small ones; or side by side in one row that never wraps, the texture as wide
// as the row needs (parts whose places in the sheet are their places on the screen, as the volume
// gauge's segments are).
enum class EIdCodedLayout {
    ROWS,
    COLUMN,
    SHELVES,
    ONE_ROW,
};
// A decoded UI-part archive of consecutive parts from firstPart with these sizes, on one texture of
// 256 pixels' width (wider when a part is) and as many rows as they need (a power of two). Each part
// stands in a cell one pixel larger on every side that repeats its rim, so that a stretched picture
// of it never takes a neighbour's pixels; parts of no width or height take no room. The parts white
// marks (by index) are plain opaque white instead, rim and all; a white part of 64 x 64 pixels or
// more shares the place of the first white part of its size. The pieces of the buttons' cursor
// frames (parts 351 to 377 and 387 to 395, 5270 to 5278), of the dialogs' focus frame (769 to 777) and
// of the online card buttons' focus frame (2192 to 2200) are drawn only on a band three pixels wide
// along the frame's outside and are see-through (alpha 0) elsewhere, the middle piece wholly, so that a
// frame shows what it lies over; so are the sub-command cursors of the strategy screen and of the online
// home's bar (169, 170, 2171 and 2172, 60 x 36, one part around a sub-command button); the cards' rarity frames
// (1719 to 1735, at the sizes their cards draw them) are drawn as their rim alone, so that a card's face
// shows inside.
// The parts ownTexture marks (by index) stand each alone on a texture of its own after the shared
// one, block-compressed in BC1 (a tall sheet among small parts, which would stretch the shared
// texture many times over).
Bytes BuildIdCodedPartArchive(int32_t firstPart, const std::vector<SIdCodedPartSize>& sizes, EIdCodedLayout layout,
                              const std::vector<bool>& white = {}, const std::vector<bool>& ownTexture = {});

// The pixel x, y of part `part` of this size as BuildIdCodedPartArchive paints a part it does not mark
// white: for archives that paint some parts otherwise and the rest id-coded.
SPartColour IdCodedPartPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

// A decoded UI-part archive packed as BuildIdCodedPartArchive packs, each part's pixels painted by
// paint (the part's index, x and y within it); a part whose sameAs entry names an earlier part (by
// index; -1 none) is painted as that one and shares its place; a part ownTexture marks stands on a
// BC1 texture of its own, as BuildIdCodedPartArchive places it, or on an uncompressed one where
// ownTextureRgba marks it too (a small part whose soft edges BC1's one-bit alpha would lose).
Bytes BuildPaintedPartArchive(const std::vector<SIdCodedPartSize>& sizes, EIdCodedLayout layout,
                              const std::function<SPartColour(size_t, int32_t, int32_t)>& paint,
                              const std::vector<int32_t>& sameAs = {}, const std::vector<bool>& ownTexture = {},
                              const std::vector<bool>& ownTextureRgba = {});

// The sides of its whole a part draws: a piece of a nine-part frame (the frames, marker plates and
// cursor frames of 8 x 8 pieces, the dialogs' band and plates among them) the sides it lies on, the
// middle piece none; the end of a button strip its outer side with the strip's top and bottom, the
// strip's middle its top and bottom; a row plate's start its left side, its end its right, each piece
// its top and bottom; every other part all four.
struct SPartSides {
    bool bLeft;
    bool bRight;
    bool bTop;
    bool bBottom;
};
SPartSides PartSides(int32_t part);

// The scroll bars' pieces (619 to 630): the vertical bar's track and thumb, then the horizontal bar's,
// three pieces each (an end, the middle stretched along the bar, the other end). A vertical bar's
// pieces stand one under the other in their archive, so that the three-part composition lays them
// down the bar.
// The decide (green) and cancel (red) buttons' strips, beside the plain ones.
inline bool bIsDecideOrCancelStrip(int32_t part) { return (part >= 739 && part <= 768) || (part >= 4650 && part <= 4655); }
inline bool bIsScrollBarPart(int32_t part) { return part >= 619 && part <= 630; }
inline bool bIsVerticalScrollBarPart(int32_t part) { return part >= 619 && part <= 624; }
inline bool bIsScrollThumbPart(int32_t part) { return (part >= 622 && part <= 624) || (part >= 628 && part <= 630); }

// The lists' parts: the header's cursor frame over a column title (432 to 434, pressed 435 to 437: two
// ends and the middle stretched between them, as high as the header), the list frame round a list's
// name column (546 to 554, nine parts), the line separator under each list line (607 to 609, across)
// and the panes' upright divider lines (610 to 612, down), three parts each. The divider's pieces
// stand one under the other in their archive, as a vertical bar's do. The balloons' and the battle
// focus window's horizontal rule (616 to 618) and the row renderers' line under a row (688 to 690)
// have the separator's pieces and sizes, the tables' upright column separator (691 to 693) the
// divider's; the title plate over the city technologies' list (694 to 696) is two ends and a middle as
// high as the plate.
inline bool bIsListCursorFramePart(int32_t part) { return part >= 432 && part <= 437; }
inline bool bIsListFramePart(int32_t part) { return part >= 546 && part <= 554; }
inline bool bIsListSeparatorPart(int32_t part) { return part >= 607 && part <= 609; }
inline bool bIsRulePart(int32_t part) { return (part >= 616 && part <= 618) || (part >= 688 && part <= 690); }
inline bool bIsListDividerPart(int32_t part) { return (part >= 610 && part <= 612) || (part >= 691 && part <= 693); }
inline bool bIsListTitlePlatePart(int32_t part) { return part >= 694 && part <= 696; }
// The research board's technology frames (one a kind of technology), drawn over the inside of a
// technology's 216 x 72 button, three pixels in from each side.
inline constexpr int32_t kTechFrameFirst = 1489;
inline constexpr int32_t kTechFrameLast = 1491;
inline constexpr SIdCodedPartSize kTechFrameSize{210, 66};
// The size of a list part in both sets (0 x 0 for any other part).
SIdCodedPartSize ListPartSize(int32_t part);
// Whether a group's archive lays its parts one under the other (its first part's).
inline bool bIsLaidDownPart(int32_t part) { return bIsVerticalScrollBarPart(part) || bIsListDividerPart(part); }

// The parameter rows' five-piece plates, from kRowPlateFirst (the plain plate) and kAltRowPlateFirst
// (the alternative plate of a row with a value): the caption's start, the middle repeated under the
// caption, the head between caption and value (its first kRowPlateEndWidth columns the end of a row
// without a value), the value's middle (its columns from kRowPlateEndWidth on repeated) and the
// value's end, as high as a row in both sets.
// The text plates' ribbons (two sets of seven pieces: cap, fill, inner end, middle, inner end, fill,
// cap), which a screen lays across a row's whole width under its text.
constexpr int32_t kFontBaseFirst = 2967;
constexpr int32_t kFontBaseLast = 2980;
constexpr int32_t kFontBasePieces = 7;
constexpr uint16_t kFontBaseHeight = 36;
constexpr bool bIsFontBasePart(int32_t part) { return part >= kFontBaseFirst && part <= kFontBaseLast; }
constexpr int32_t kRowPlateFirst = 555;
constexpr int32_t kAltRowPlateFirst = 569;
constexpr int32_t kRowPlatePieces = 5;
constexpr int32_t kRowPlateEndWidth = 10;
inline bool bIsRowPlatePart(int32_t part)
{
    return (part >= kRowPlateFirst && part < kRowPlateFirst + kRowPlatePieces) ||
           (part >= kAltRowPlateFirst && part < kAltRowPlateFirst + kRowPlatePieces);
}
// A row plate's piece (0 to 4); the part must be one (bIsRowPlatePart).
inline int32_t nRowPlatePiece(int32_t part) { return part - (part >= kAltRowPlateFirst ? kAltRowPlateFirst : kRowPlateFirst); }

// The sub-command cursors of the strategy screen (169 pushable, 170 refused) and of the online home's
// bar (2171, 2172): bands see-through in their middles round a sub-command button, in both looks (a
// white square over the button would hide the command it marks).
inline bool bIsSubCommandCursorPart(int32_t part) { return part == 169 || part == 170 || part == 2171 || part == 2172; }

// The one-line narration bar's background (796 to 798: an end, the middle stretched across the bar
// and the other end), 16 wide and as high as the bar in both sets. The id-coded set codes only its
// top kNarrationBarCodedRows, as a band that high, and leaves the rest see-through, so that what lies
// under the bar's lower rows still decodes.
inline bool bIsNarrationBarPart(int32_t part) { return part >= 796 && part <= 798; }
constexpr uint16_t kNarrationBarHeight = 28;
constexpr uint16_t kNarrationBarCodedRows = 8;
// The message window's frame (878), one picture stretched over the whole 972 x 212 window at twice its
// size in both sets. The id-coded set codes it as a band kMessageFrameBand wide along its edges (its
// outermost pixel the rim) and keeps its middle plain white, so that the window's dark letters stand
// on white as they always did and the frame still decodes.
constexpr int32_t kMessageFramePart = 878;
constexpr uint16_t kMessageFrameBand = 6;
// The event result window's frame (1603), one picture as large as the window in both sets.
constexpr int32_t kEventResultFramePart = 1603;
constexpr SIdCodedPartSize kEventResultFrameSize{522, 438};
// The online name window's background (1764), stretched over the 680 x 552 window: at half its size
// in both sets, so that the rim stays thin.
constexpr int32_t kNameWindowPart = 1764;
constexpr SIdCodedPartSize kNameWindowSize{340, 276};
// The connecting indicator's twelve pictures (1787-1798), each drawn over the indicator's 200 x 200
// square: at that size in both sets.
constexpr int32_t kConnectIndicatorFirst = 1787;
constexpr int32_t kConnectIndicatorLast = 1798;
constexpr SIdCodedPartSize kConnectIndicatorSize{200, 200};
// The result screen's column pictures (group 124), each at the size of the place it is stretched over
// in both sets: the side badges (1604 the loser's, 1605, 1606 the winner's) and the side banners (1607
// the attacker's, 1608 the defender's).
constexpr int32_t kSideBadgeFirst = 1604;
constexpr int32_t kSideBadgeLost = 1604;
constexpr int32_t kSideBadgeWon = 1606;
constexpr int32_t kSideBannerFirst = 1607;
constexpr int32_t kSideBannerAttacker = 1607;
constexpr int32_t kSideBannerLast = 1608;
constexpr SIdCodedPartSize kSideBadgeSize{after_battle_columns::kBadge[0].width, after_battle_columns::kBadge[0].height};
constexpr SIdCodedPartSize kSideBannerSize{after_battle_columns::kBanner[0].width, after_battle_columns::kBanner[0].height};
// The online result's side plates (group 107), beside each side's badge: the player's (left) and the
// rival's (right), drawn as the result's side banners are.
constexpr int32_t kOnlineSideBannerRival = 1772;
constexpr int32_t kOnlineSideBannerOwn = 1773;
constexpr SIdCodedPartSize kOnlineSideBannerSize{68, 36};
// The volume gauges' parts: the focus frame and the base (5241, 5242, group 291), each drawn over the
// gauge's 444 x 36, at that size in both sets; and the ten segments (4451-4460, group 241 alone), which the gauge shows at their own
// rectangles, so that their places in the sheet, side by side in one row (kVolumeSegmentLayout), are
// their places along the gauge: 44 apart from the left, each as high as the base less its top pixel
// and its bottom one.
constexpr int32_t kVolumeGaugeFocusPart = 5241;
constexpr int32_t kVolumeGaugeBasePart = 5242;
constexpr SIdCodedPartSize kVolumeGaugeBaseSize{444, 36};
constexpr int32_t kVolumeSegmentGroup = 241;
constexpr int32_t kVolumeSegmentFirst = 4451;
constexpr int32_t kVolumeSegmentLast = 4460;
constexpr SIdCodedPartSize kVolumeSegmentSize{42, 34};
constexpr EIdCodedLayout kVolumeSegmentLayout = EIdCodedLayout::ONE_ROW;
// The brave change's title plates (group 149), one a title from the first: at the record cards' title
// ribbons' size, two thirds of the 252 x 72 they are stretched over.
constexpr int32_t kBraveTitleFirst = 3008;
constexpr int32_t kBraveTitleLast = 3037;
constexpr SIdCodedPartSize kBraveTitleSize{168, 48};
// Whether a part is drawn as a side banner (a swallow-tailed plate): the battle result's two and the
// online result's two.
constexpr bool bIsSideBannerPart(int32_t part)
{
    return (part >= kSideBannerFirst && part <= kSideBannerLast) || part == kOnlineSideBannerRival ||
           part == kOnlineSideBannerOwn;
}
// The versus presentation's rank-battle badges (3002 a rank-up battle, 3003 a rank-down one) and its
// emblem (3005), at half the regions they are drawn over in both sets.
constexpr int32_t kVersusRankUpBadge = 3002;
constexpr int32_t kVersusRankDownBadge = 3003;
constexpr int32_t kVersusEmblem = 3005;
// The same group's lights (3000 the card fusion's, 3001 the card acquisition's and the brave gauge's),
// the card acquisition's banner over the new card (3004) and the brave change's title-change banners
// (3006 a fall, 3007 a rise), at half the regions they are drawn over.
constexpr int32_t kFusionLight = 3000;
constexpr int32_t kCardLight = 3001;
constexpr int32_t kNewCardBanner = 3004;
constexpr int32_t kTitleFallBanner = 3006;
constexpr int32_t kTitleRiseBanner = 3007;

// The size each part of the widget layer's groups takes in the sample content, by the layout that
// uses it: nine-part frames of 8 x 8 pieces, button strips of 12 x 28 ends around an 8 x 28 middle,
// font bases of seven pieces 20 high, captions a quarter of their 232 x 40, pointer-cursor pictures
// 24 x 24 (in cells of 40), the choice control's cursor frame of 12 x 36 ends around an 8 x 36
// middle, the start-up frame's buttons, decorations and help plate in their sizes
// and the title's pictures smaller than they are drawn, the battle's parts as the battle lays them out
// (BattlePartSize), the card acquisition's compass tiles at half their size, the scroll bars' pieces
// 16 across the bar (the track's ends 8 and its middle 16 along it, the thumb's ends 5 and its middle
// 6, so that the three fill its 16 x 16 picture), the online home's parts (OnlineHomePartSize), the
// narration bar's background and the event result window's frame (above); 16 x 8 for any other part.
// The value and page plates' three pieces (an end, the stretched middle, the other end), under a
// slider's value, an item effect's value and a page number with its page-turn marks.
constexpr int32_t kValuePlateFirst = 793;
constexpr int32_t kValuePlateLast = 795;

SIdCodedPartSize IdCodedPartSize(int32_t part);

// The online home's parts in their sizes: the sub-command bar's frame (2170, cut in three by the bar),
// the play-point gauge's fill (2202) at half its size, the results strip's two ends and middle
// (2230-2232) and the result numbers (2233-2242); 0 x 0 for any other part.
SIdCodedPartSize OnlineHomePartSize(int32_t part);

// The start-up frame's and title's parts (in groups 82, 86 and 289) and the start-up pictures (group
// 290): the frame's button looks, the help button and its plate, the two decorations, the choice
// control's two arrows (in group 82 beside the frame's parts), the title's
// prompt and logo, and the pictures the frame and the title stretch over the screen (the sky, the
// backdrop, the bottom strip, the companion web's code pictures, and the main menu's rooms, clouds,
// gate pieces and new-game panels) at half their size or less, so that group 82's texture stays
// within 256 x 256. 0 x 0 for any other part (the other start-up pictures are IdCodedPartSize's
// 16 x 8).
SIdCodedPartSize StartupPartSize(int32_t part);

}  // namespace content_builder
