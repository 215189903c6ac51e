// The layout helpers: surfaces composed from UI parts (one stretched part, three-part strips across
// or down, six-part pairs, nine-part frames, tiles, the font base, the alpha test and the cursor
// frame), the button image tables and the button-group loaders; text sprites, captions, the screen's
// top and bottom bars and side pieces, key guides and the motion helpers; stills and pictures loaded
// from resources.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/widgets/widget_enums.h"

class CButton;
struct _SNetRecordCardData;
struct tagRECT;
enum enDiffSize : int32_t;
enum ENetCard : int32_t;
enum ENetUserCard : int32_t;
enum ENetParts : int32_t;
enum EPerson : int32_t;
enum EHeika : int32_t;
enum EParamPerson : int32_t;
class CFontSprite;
class CQuorButton;
class CQuorStrButton;
class CImageSprite;
class CQuorSprite;

namespace ovra {
class IInputStream;
class IMemoryAllocator;
}  // namespace ovra

// A still picture, 0 to 181, and its type: 0 and 3 are 576 x 432, 1 is the full screen (1,280 x 720),
// 2 is 400 x 224; -1 none.
enum EStill : int32_t {
    STILL_COUNT = 182,
};
enum EStillType : int32_t {
    STILL_TYPE_NONE = -1,
    STILL_TYPE_EVENT = 0,
    STILL_TYPE_FULL_SCREEN = 1,
    STILL_TYPE_SMALL = 2,
    STILL_TYPE_POP_UP = 3,
};

namespace LayoutHelper {

// The region of one piece of a screen (x, y, width, height in the owner's coordinates); screens keep
// read-only arrays of them, one per focusable view or list line box.
struct SLayout {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// ======== surfaces from UI parts ========

// Draw wrappers: the source rectangle of src into the destination rectangle of dst at alpha with the
// access mode and draw type (colour 0x40404040 unless given). Nothing for a null destination. The
// plain form waits for the draw; the simple form is a draw inside a composition that waits once at
// its end.
void DrawSurface(CQuorSurface* dst, CQuorSurface* src, const CREGION& srcRegion, const CREGION& dstRegion,
                 uint8_t alpha, DRAW_ACCESS_MODE mode, DRAW_TYPE type);
void DrawSurface(CQuorSurface* dst, CQuorSurface* src, const CREGION& srcRegion, const CREGION& dstRegion,
                 uint32_t colour, uint8_t alpha, DRAW_ACCESS_MODE mode, DRAW_TYPE type);
void DrawSurfaceSimple(CQuorSurface* dst, CQuorSurface* src, const CREGION& srcRegion, const CREGION& dstRegion,
                       uint8_t alpha, DRAW_ACCESS_MODE mode, DRAW_TYPE type);
void DrawSurfaceSimple(CQuorSurface* dst, CQuorSurface* src, const CREGION& srcRegion, const CREGION& dstRegion,
                       uint32_t colour, uint8_t alpha, DRAW_ACCESS_MODE mode, DRAW_TYPE type);

// Composes the consecutive UI parts first..last of the loaded groups into region of surface (alpha
// 255, the draw type):
// - 1 part: stretched over the region;
// - 3 parts side by side in their sheet (the first left of the second): a strip across, all pieces
//   cut to the first part's height (at most the region's), the ends at their own widths and the
//   middle stretched (stretch non-zero) or repeated at its own width between them;
// - 3 parts one above the other: a strip down, each piece at its own width, the middle stretched or
//   repeated at its own height between the ends;
// - 6 parts: a top strip (the first three) and a bottom strip (the last three) at their heights;
// - 9 parts: a frame: the middle band filled with rows of the middle strip, then the top and bottom
//   strips; any other count draws nothing.
// Pieces less than one pixel wide or high and middles of no width or height are left out. When
// surface is null it is created from the allocator (tag 40) with the region's size, format 9, a
// cleared render target; the region's x and y still place the drawing. nested marks a call made by a
// composition already running (it neither checks the surface nor waits for the GPU). False for a
// count below 1, when the surface cannot be made or holds no image (a surface made by the call is
// then given back and surface set to null); true otherwise, also for the counts that draw nothing.
bool bCreateFromParts(ESurfaceParts first, ESurfaceParts last, CQuorSurface*& surface, const CREGION& region,
                      int32_t stretch, ovra::IMemoryAllocator* allocator, DRAW_TYPE type, int32_t nested);
// Draws the part stretched into region (alpha 255, neutral colour, the access mode and draw type); the
// draw's result (0 when nothing was drawn). A part not loaded is handed on as no source.
uint32_t CreateFromSingleParts(ESurfaceParts part, CQuorSurface* surface, const CREGION& region, DRAW_TYPE type,
                               DRAW_ACCESS_MODE mode);
// Repeats the part over region row by row from the top left at its own size, the last row and column
// cut. Nothing for an empty region, a null surface, a part not loaded or a part without area.
void CreateTileFromSingleParts(ESurfaceParts part, CQuorSurface* surface, const CREGION& region, DRAW_TYPE type,
                               DRAW_ACCESS_MODE mode);
// The font base: a ribbon of the seven parts first..last (last = first + 6) across surface at y 0,
// each piece at its part's own height: the first part at x 0, part first + 1 repeated over leftWidth
// pixels and part first + 2 after it; mirrored at the right edge of region's width with parts last,
// last - 1 (over rightWidth pixels) and last - 2; part first + 3 repeated between the two ends.
// Loads group 141 for the ribbon of part 2,967, else group 142, around it. Draws with draw type 2 (the
// type argument is not used). False, with nothing drawn, without allocator or surface.
bool bCreateFontBase(ESurfaceParts first, ESurfaceParts last, CQuorSurface*& surface, const CREGION& region,
                     int32_t leftWidth, int32_t rightWidth, ovra::IMemoryAllocator* allocator, DRAW_TYPE type);

// Cuts the rectangle (pos, region's size) of surface to the shape of what work holds in region: draws
// that rectangle of surface onto work at region (alpha 255, colour 0x00404040, access mode 0, draw
// type 6), clears surface to 0, then copies work's region back to pos. Nothing when either surface
// is null.
void SurfaceAlphaTest(CQuorSurface* surface, const CNPOINT& pos, CQuorSurface* work, const CREGION& region);
// Gives a picture its frame: cut to the shape of the nine-part frame 592-600 over region (group 53),
// then, for any state but 6, the nine-part cursor frame 4677-4685 (group 276) drawn over it (draw
// type 3). loadParts non-zero loads and unloads the two groups around their use. Nothing without
// surface or allocator, or when the shape cannot be composed.
void AddCursorAndAlphaTest(CQuorSurface* surface, const CREGION& region, ovra::IMemoryAllocator* allocator,
                           int32_t state, int32_t loadParts);

// The six state images (EButtonState order) a plain button takes from one base part: false, ids left
// as they were, for a base not in the table of 72.
bool bGetButtonSingleParts(ESurfaceParts base, ESurfaceParts (&ids)[BTN_STATE_COUNT]);
// The state images of a text button from one base part: the six ids, the pieces each state image is
// composed of (3: the id and the next two parts, 1: the id alone), and for bases 739 and 754 the six
// font colours set before the images (hasFontColours), in the order of CQuorStrButton::SetFontColor's
// arguments.
struct SButtonMultiParts {
    ESurfaceParts aeIds[BTN_STATE_COUNT];
    int32_t nPieces;
    bool hasFontColours;
    EFontColor aeFontColours[BTN_STATE_COUNT];
};
bool bGetButtonMultiParts(ESurfaceParts base, SButtonMultiParts* out);
// A plain button's six images from its base part (CQuorButton::SetImageID); nothing for a null
// button or a base not in the table.
void SetButtonSingleParts(CQuorButton* button, ESurfaceParts base);
// A text button's six state parts and pieces from its base part (CQuorStrButton::SetImageID), the font
// colours of bases 739 and 754 set first; nothing for a null button or a base not in the table.
void SetButtonMultiParts(CQuorStrButton* button, ESurfaceParts base);

// Loads (load non-zero) or unloads a UI-part group.
void LoadParts(EG1T group, int32_t load);
// The button families' groups, loaded in order and unloaded in reverse (the base group 79 loaded last,
// unloaded first): base 79; general-purpose 6, 7, 8, 271, 9, 265; switch 10-21, 272, 273, 274, 266,
// 267, 268; green 225, 226, 227, 269, 228, 229; red 230, 231, 232, 270, 233, 234.
void LoadBaseBtnPasrts(int32_t load);
void LoadHanyouBtnParts(int32_t load);
void LoadSwitchBtnParts(int32_t load);
void LoadGreenBtnParts(int32_t load);
void LoadRedBtnParts(int32_t load);
// The switch button's base: the nine-part frame 724-732 (group 79) composed into the existing surface
// over region, widened by 5 pixels on each side unless exact (draw type 3).
void RenderSwitchBtnBase(CQuorSurface* surface, CREGION region, int32_t exact);

// ======== text ========

// A text sprite's settings: the text (Shift-JIS, null: none), its placement (left, right-aligned at
// the right edge, centred), its font colour and the text area's drawing-style flags.
struct STextSpriteInfo {
    const char* strText;
    ETextLocate eLocate;
    EFontColor eColour;
    uint32_t dwStyle;
};

// Texts are drawn as a format string without arguments would show them, made safe: "%%" and a final
// "%" show one "%", every other byte (a "%" before anything else among them) shows as it stands, so a
// "%" in data or in a name the player typed never reads an argument. The text as shown, cut at a
// character boundary to size bytes with its terminator; nothing for a null text or size 0.
void ShownText(const char* text, char* out, uint32_t size);
// Draws text so at (x, y) placed by locate in area (CTextAreaBase::DrawFormatTextXY).
void DrawTextAsFormat(CTextAreaBase& area, ETextLocate locate, int32_t x, int32_t y, const char* text);

// The text of info drawn into surface (cleared first when clear is set) with the font: the text area
// covers the surface, the colour is the font and default font colour, the style its flags; centred
// text at (width / 2, (height - 20) / 2), right-aligned at (width, 0), else at (0, 0). Nothing for a
// null surface; only the clear for a null text.
void SetTextSpriteInfo(CQuorSurface* surface, STextSpriteInfo& info, int32_t clear, EFontType font);
// The same on a font sprite's surface, always cleared; with a text in place of info's, the number
// value as SParam::ParamStr(value, 0) writes it, inside region of the surface (the placement taken
// from region's size, from its corner), or with the text area's character and line spacing.
void SetTextSpriteInfo(CFontSprite* sprite, STextSpriteInfo& info, EFontType font);
void SetTextSpriteInfo(CFontSprite* sprite, STextSpriteInfo& info, const char* text, EFontType font);
void SetTextSpriteInfo(CFontSprite* sprite, STextSpriteInfo& info, int32_t value, EFontType font);
void SetTextSpriteInfo(CFontSprite* sprite, STextSpriteInfo& info, CREGION region, EFontType font);
void SetTextSpriteInfo(CFontSprite* sprite, STextSpriteInfo& info, const char* text, CREGION region,
                       EFontType font);
void SetTextSpriteInfo(CFontSprite* sprite, STextSpriteInfo& info, CNPOINT spacing, EFontType font);

// ======== captions and screen placement ========

// A caption's UI part (-1 for no caption) and group: 0-78 part id + 1,012 in group 83, 79-121 id +
// 1,256 in 88, 122-139 id + 1,679 in 107, 140-156 id + 4,969 in 287, 157-166 id + 4,969 in 288,
// 167-171 id + 5,014 in 341; any other id no part, group 83.
ESurfaceParts eGetCaptionSurfaceParts(E_DLGCAPTION id);
EG1T eGetCaptionG1T(E_DLGCAPTION id);
// Every caption is 232 x 40 (the dialog caption size).
CNPOINT ptGetCaptionSize(EG1T group);
CNPOINT ptGetCaptionSize(E_DLGCAPTION id);
// The caption's part stretched over (pos, 232 x 40) of surface, its group loaded around it. Nothing
// for a null surface or allocator or a caption without part.
void DrawCaption(E_DLGCAPTION id, CQuorSurface* surface, CNPOINT pos, ovra::IMemoryAllocator* allocator,
                 DRAW_TYPE type);
// The start-up settings screens' three sprites (top bar, bottom bar, caption bar): the bars shown as
// visible says; the caption bar hidden for id -1, else its surface cleared, the caption drawn in and
// shown as visible says.
void UpdateInitSettingTopBtmParts(CImageSprite** sprites, int32_t visible, ovra::IMemoryAllocator* allocator,
                                  E_DLGCAPTION id);
// Each present sprite terminated, destroyed and given back to the allocator, its slot nulled; nothing
// without an allocator.
void ReleaseInitSettingTopBtmParts(CImageSprite** sprites, ovra::IMemoryAllocator* allocator);
// The places of the top bar, the bottom bar and the caption bar on the window system's screen.
void CalcInitSettingTopBtmPos(CNPOINT* pos);
// The four side pieces of large dialogs: each present sprite shown as visible says when its piece
// (its absolute position, the piece's size) reaches onto the screen, else hidden.
void UpdateDialogSideParts(CImageSprite** sprites, int32_t visible);
void ReleaseDialogSideParts(CImageSprite** sprites, ovra::IMemoryAllocator* allocator);
// full = (0, 0, 1,280, 720); fitted = full, scaled down to a screen narrower than 1,280 (height
// 720 x ((W x 256) / 1,280) / 256).
void CalcGetBGSize(CREGION& full, CREGION& fitted);

// ======== key guides ========

// The key-guide frame: the nine-part frame 5,252-5,260 (group 293) over region (draw type 2).
void DrawKeyGuideBase(CQuorSurface* surface, ovra::IMemoryAllocator* allocator, CREGION region);
// A key-guide text without alpha blending in font colour 0 and font type 0: at region's corner placed
// by locate, or broken into lines within region.
void DrawKeyGuideStr(CQuorSurface* surface, CREGION region, const char* text, ETextLocate locate);
void DrawKeyGuideStr2(CQuorSurface* surface, CREGION region, const char* text);
// A key guide over region: the frame (not by the NotBase form), then text1 left-aligned and, when
// width2 is 1 or more, text2 right-aligned after a gap, the pair centred by its widths, 8 pixels down.
void DrawKeyGuide(CQuorSurface* surface, ovra::IMemoryAllocator* allocator, CREGION region, const char* text1,
                  int32_t width1, const char* text2, int32_t width2, int32_t gap);
void DrawKeyGuideNotBase(CQuorSurface* surface, ovra::IMemoryAllocator* allocator, CREGION region,
                         const char* text1, int32_t width1, const char* text2, int32_t width2, int32_t gap);

// ======== motion and navigation ========

// One key of a value curve: a time (in the caller's unit, frames as a rule) and the value there.
struct S_ANIME_PARAM {
    int32_t nTime;
    int32_t nValue;
};
// One key of a point curve.
struct S_ANIME_POINT {
    int32_t nTime;
    CNPOINT ptValue;
};

// How far now lies between start and end of the wrapping millisecond clock, compared by signed
// differences: 1.0 with outside set when now is before start or not before end (so always for an
// empty span); else elapsed / span, or its square (the squares in 64 bits). outside is only ever set.
float fGetTimeRate(uint32_t now, uint32_t start, uint32_t end, int32_t& outside, int32_t squared);
// from at a rate not above 0, to at a rate not below 1, else each coordinate (to - from) x rate + from
// truncated toward zero.
CNPOINT ptGetTimeRate(float rate, CNPOINT from, CNPOINT to);
// The value of a curve at time, interpolated linearly between the keys (given in ascending time, at
// least one): the first key's value before the first key, the last key's value after the last one or
// with one key. Between keys (t0, a) and (t1, b), the first pair with t0 <= time <= t1 and t0 != t1,
// (b x (time - t0) + a x (t1 - time)) / (t1 - t0) in wrapping 32-bit arithmetic, rounding toward zero;
// no such pair gives the last key's value. Null keys or a count below 1 give 0.
int32_t CalcLinearAnimeParam(int32_t time, const S_ANIME_PARAM* keys, int32_t count);
// The same on points, each coordinate apart; out stays as it was for null keys or a count below 1.
void CalcLinearAnimePoint(CNPOINT& out, int32_t time, const S_ANIME_POINT* keys, int32_t count);
// The focus pulse at frame of period: the sprite's alpha falls from alphaMax (scaled by alphaMax / 255)
// to alphaMin over the first half and rises again, and its colour word 0x40LLLLLL with the grey
// level L between levelMax and levelMin with it. Nothing without a sprite.
void SetFocusAnimeAlphaAndColor(CQuorSprite* sprite, int32_t frame, int32_t period, int32_t alphaMax,
                                int32_t alphaMin, int32_t levelMax, int32_t levelMin);
// The tab button to move to from the pushed one (current, the first non-null button that reports
// itself pushed): direction >= 0 forward, else backward, by direction from it, wrapping round, to the
// first non-null pushable button; with stopAtLast (stopAtFirst) the move forward from the last
// (backward from the first) pushable button stays there. False without buttons, with none pushed or
// none pushable to move to.
bool bGetNextTabButton(CButton** buttons, int32_t count, int32_t direction, int32_t stopAtFirst,
                       int32_t stopAtLast, int32_t& current, int32_t& next);

// Empty debug hooks around a dialog's creation.
inline int32_t nGetBeforeRawMem() { return 0; }
inline void CheckAfterRawMem(int32_t /*before*/) {}

// ======== stills and pictures from resources ========

// The still's type (-1 from 182 on) and the size of a type or a still ((0, 0) for none).
EStillType eGetStillType(EStill still);
CNPOINT ptGetStillSize(EStillType type);
CNPOINT ptGetStillSize(EStill still);
// The still's resource number; -1 for no still.
int32_t nGetStillResource(EStill still);
// Loads the still's picture (the background loader's surface of type 0) and draws it into surface
// (alpha 255, access mode 1, draw type 0): a full-screen still from the whole screen into the screen
// fitted to the display's width. surface, when null, is created from the allocator at that size
// (format 9, cleared render target) and stays with the caller. False without an allocator, for no
// still, when the surface cannot be made or the picture cannot be loaded. workAllocator is not used.
bool bLoadStillSurface(EStill still, CQuorSurface*& surface, ovra::IMemoryAllocator* allocator,
                       ovra::IMemoryAllocator* workAllocator);

// Reads an uncompressed image of imageSize pixels (4 bytes a pixel, rows of imageSize.x pixels, top
// row first, no header) from the stream's position and copies its from rectangle into the to
// rectangle of the surface; the copy is as wide and as high as the smaller of the two rectangles.
// When surface is null it is first created from the allocator (tag 40), large enough for the to
// rectangle, in pixel format 9; with clear set the surface is cleared to 0 first. Fails, copying
// nothing more, for a null stream, a null surface without allocator, a rectangle that does not lie
// inside the image or the surface, or a stream that ends before the rectangle; a surface created by
// the call is then released again and the pointer set back to null.
bool bLoadBMPSurface(ovra::IInputStream* stream, CQuorSurface*& surface, CNPOINT imageSize, CREGION from,
                     CREGION to, ovra::IMemoryAllocator* allocator, int32_t clear);
// The same with the image read whole from global resource id into a temporary block of the shell's
// work allocator; fails also when the resource cannot be had or the block cannot be allocated.
bool bLoadBMPSurface(int32_t id, CQuorSurface*& surface, CNPOINT imageSize, CREGION from, CREGION to,
                     ovra::IMemoryAllocator* allocator, int32_t clear);

// An event effect's frame sheet: the top left of resource first (an image of size) copied into
// surface; the number of frames, last - first + 1, or 0 for a null surface, first above last, a size
// with a zero side or a failed copy.
int32_t nLoadEvEffect(CNPOINT size, int32_t first, int32_t last, CQuorSurface*& surface);
// The region of frame index of frame-sized frames in a sheet: row by row when the sheet has at least
// as many columns as rows, else column by column. False for a frame with a zero side or a frame that
// does not lie within the sheet (frame 0 is always (0, 0)).
bool bCalcEvEffectRegion(int32_t index, CREGION& out, CNPOINT frame, CNPOINT sheet);

// ======== officer, item and card surfaces ========

// The fit crop: the source rectangle picture (x, y, width, height) cut from its top-left corner to the
// proportions of reference's size, so that stretched into a region of that size it is not distorted;
// unchanged when it already has target's size, or when either size has a zero side (nothing to
// divide by).
CREGION CalcRateClipRegion(const CREGION& picture, const CREGION& target, const CREGION& reference);
CREGION CalcRateClipRegion(const tagRECT& picture, const CREGION& target, const CREGION& reference);

// The six state images (EButtonState order, at most stateCount) of a button showing face picture
// person at a size class (person < 0: the placeholder the flags choose), drawn into picture of the
// area and cut to the rounded frame shape, the overlay drawn into overlayRegion, darker in the two
// disabled states, with the marker part at markerPos (marker -1: none). Nothing for an empty area or
// an empty face; a frame that cannot be composed leaves the states as they were.
void CreatePersonButtonSurface(int32_t person, enDiffSize size, CREGION area, CREGION picture, CQuorSurface* overlay,
                               CREGION overlayRegion, ESurfaceParts marker, CNPOINT markerPos, CQuorSurface** states,
                               ovra::IMemoryAllocator* allocator, int32_t stateCount, int32_t placeholderA,
                               int32_t placeholderB, int32_t sangun, int32_t placeholderSmall);
void CreatePersonButtonSurface(int32_t person, enDiffSize size, CREGION area, CREGION picture, CQuorSurface** states,
                               ovra::IMemoryAllocator* allocator);
// The staff officer's form: the placeholders of a strategist.
void CreateSangunButtonSurface(int32_t person, enDiffSize size, CREGION area, CREGION picture, CQuorSurface* overlay,
                               CREGION overlayRegion, ESurfaceParts marker, CNPOINT markerPos, CQuorSurface** states,
                               ovra::IMemoryAllocator* allocator, int32_t stateCount, int32_t placeholderA,
                               int32_t placeholderB, int32_t placeholderSmall);
// The same for an item picture (no placeholder: no item leaves the states empty but the marker).
void CreateItemButtonSurface(int32_t item, CREGION area, CREGION picture, CQuorSurface* overlay, CREGION overlayRegion,
                             ESurfaceParts marker, CNPOINT markerPos, CQuorSurface** states,
                             ovra::IMemoryAllocator* allocator, int32_t stateCount);
void CreateItemButtonSurface(int32_t item, CREGION area, CREGION picture, CQuorSurface** states,
                             ovra::IMemoryAllocator* allocator);

// Face picture person drawn into region of dst, fit-cropped when the sizes differ. The allocator form
// takes only person >= 0, first flattens a large portrait onto opaque black and draws it as a copy.
void CopyKaoSurface(CQuorSurface* dst, int32_t person, enDiffSize size, CREGION region);
void CopyKaoSurface(CQuorSurface* dst, int32_t person, enDiffSize size, CREGION region,
                    ovra::IMemoryAllocator* allocator);
// The officer buttons' no-officer picture of the face size drawn into region of dst.
void CopyEmptyKaoSurface(CQuorSurface* dst, CREGION region);
// A 40 x 40 framed small face at pos in the side's colour (0-3; any other: no frame), brighter with
// bright set.
void DrawComboKaoSurface(CQuorSurface* dst, CNPOINT pos, int32_t colour, int32_t person,
                         ovra::IMemoryAllocator* allocator, int32_t bright);

// The online cards: sizes 0-3 (98 x 136, 144 x 200, 144 x 220, 256 x 360; another size as 0).
enum ECARD_SIZE : int32_t {
    CARD_SIZE_SMALL = 0,
    CARD_SIZE_MIDDLE = 1,
    CARD_SIZE_PARAM = 2,
    CARD_SIZE_LARGE = 3,
    CARD_SIZE_COUNT = 4,
};
CNPOINT ptGetCardSurfaceSize(ECARD_SIZE size);
// An officer as a small card of the rarity (4 or more as 0); nothing from officer 1,500 on.
void CreateCardSurface(EPerson person, int32_t rarity, CQuorSurface* surface, ovra::IMemoryAllocator* allocator);
// A card kind (below 808) at a size (size 2 draws nothing here: CreateCardSurfaceWithParam does), the
// level from the experience; with margin the large and middle cards are drawn within the card point.
void CreateCardSurface(ENetCard card, int32_t experience, ECARD_SIZE size, CQuorSurface* surface,
                       ovra::IMemoryAllocator* allocator, int32_t margin);
void CreateCardSurface(ENetUserCard card, ECARD_SIZE size, CQuorSurface* surface, ovra::IMemoryAllocator* allocator,
                       int32_t margin);
// The size-2 card with its numbers, onto a surface of exactly 144 x 220.
void CreateCardSurfaceWithParam(ENetCard card, CQuorSurface* surface, ovra::IMemoryAllocator* allocator);
void CreateCardSurfaceWithParam(ENetUserCard card, CQuorSurface* surface, ovra::IMemoryAllocator* allocator);
// value in digits places from digit parts digitZero + d, the first at firstDigit, each next one step
// further; leading zeros left out, a shorter number centred with centre set. A value of 10^digits or
// more draws as all nines, a negative one as 0 (never a part outside the ten digits).
void DrawNumberSurface(CQuorSurface* surface, const CREGION& firstDigit, const CNPOINT& step, ESurfaceParts digitZero,
                       int32_t value, int32_t digits, int32_t centre);

// The record card (224 x 312) of an online player.
CNPOINT ptGetRecordCardSize();
// The win rate shown: wins x 100 / battles when wins + losses > 0 and there were battles; -1 (none)
// otherwise.
int32_t nGetRecordCardRate(uint32_t battles, uint32_t wins, uint32_t losses);
void CreateRecordCardSurface(CQuorSurface* surface, const _SNetRecordCardData* data, ovra::IMemoryAllocator* allocator,
                             int32_t* result, int32_t reserved);
void CreateRecordCardSurface(CQuorSurface* surface, int32_t which, ovra::IMemoryAllocator* allocator, int32_t reserved);
void CreateRecordCardPartsSurface(CQuorSurface* surface, ENetParts parts, ENetParts base, int32_t plateValue,
                                  ovra::IMemoryAllocator* allocator);
void LoadRecordCardBase(CQuorSurface* surface, ENetParts parts, int32_t small);
void LoadRecordCardDecoration(CQuorSurface* surface, ENetParts parts, int32_t small);
void LoadRecordCardPlate(CQuorSurface* surface, ENetParts parts, int32_t value, int32_t small);
void LoadRecordCardTitle(CQuorSurface* surface, int32_t value);
void LoadRecordCardFrame(CQuorSurface* surface, int32_t value);
// The name, "N戦 M勝", "R位" (at most 9,999,999) and "勝率 P%" (or "勝率---%" for rate -1).
void WriteRecordCardInformation(CQuorSurface* surface, const char* name, int32_t battles, int32_t wins, uint32_t rank,
                                int32_t rate);

// The UI part drawn at its own size at pos (neutral colour); its width (0 when it is not loaded).
int32_t nDrawPartAt(CQuorSurface* surface, int32_t part, const CNPOINT& pos);
// The part drawn as a capped strip, the way the sub-command bars are drawn: an 8-pixel left cap, the
// middle stretched to width - 16 and an 8-pixel right cap, height high, tinted with colour (nothing
// without the surface or the part).
void DrawSubCmdPieces(CQuorSurface* surface, int32_t part, int32_t width, int32_t height, uint32_t colour);
// The technology view's markers.
void DrawTechnoHeikaMarker(CQuorSurface* surface, const CNPOINT& pos, EHeika arm);
void DrawTechnoNumberMarker(CQuorSurface* surface, const CNPOINT& pos, int32_t value);
void DrawTechnoNouryokuMarker(CQuorSurface* surface, const CNPOINT& pos, EParamPerson ability, int32_t value);
void DrawTechnoCostMarker(CQuorSurface* surface, const CNPOINT& pos, int32_t value);

// A text in region of surface, placed by locate, in the colour and font (drawn as a format without
// arguments would show it). Nothing for a null surface or text.
void DrawTextInRegion(CQuorSurface* surface, const CREGION& region, const char* text, ETextLocate locate,
                      EFontColor colour, EFontType font);

}  // namespace LayoutHelper
