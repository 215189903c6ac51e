// The collaboration pages' pictures, painted once a picture and kept: the portrait cards from the face
// painter's large faces, the main pictures from the cards and simple shapes.
#include "content_builder/collaboration_pictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "content_builder/colour_mix.h"
#include "content_builder/face_painter.h"
#include "content_builder/sample_portraits.h"

namespace content_builder {

namespace collaboration_pictures_cpp {

// The scene picks two things: the border PortraitCard gives a page's portraits and the painter
// PaintPicture calls for its main picture. A new scene needs a case in both switches. Without one
// its cards get a plain paper margin of 8 pixels and its main picture stays a dark sheet in a
// frame.
enum class EScene { GALLERY, BOOK, STAGE, CALENDAR };

// One page: the part of its main picture and a run of nCount consecutive parts for its portraits,
// portrait i showing auiFaces[i]. Part 5229 is in the run 5227 to 5231, so it is portrait 2 of the
// book page and shows face 1142.
struct SPage {
    int32_t nMain;
    int32_t nFirstPortrait;
    int32_t nCount;
    // Shorter lists are filled up with zeros, so nCount has to match the faces listed; the loops
    // go by nCount and not by the array's length.
    uint32_t auiFaces[15];
    EScene eScene;
};

// The pages' portraits show the faces their characters receive.
constexpr SPage kPages[] = {
    {5223, 5208, 15, {1128, 1129, 1130, 1131, 1132, 1133, 1134, 1135, 1136, 1137, 1138, 1139, 1147, 1148, 1149},
     EScene::GALLERY},
    {5232, 5227, 5, {1140, 1141, 1142, 1143, 1144}, EScene::BOOK},
    {5226, 5224, 2, {1145, 1146}, EScene::STAGE},
    {5238, 5233, 5, {1190, 1191, 1192, 1193, 1194}, EScene::CALENDAR},
};

constexpr SPartColour kDark{28, 20, 12, 255};
constexpr SPartColour kGold{214, 176, 92, 255};
constexpr SPartColour kGoldLight{248, 226, 150, 255};
constexpr SPartColour kPaper{244, 234, 208, 255};
constexpr SPartColour kInk{92, 70, 48, 255};
constexpr SPartColour kVelvet{150, 24, 32, 255};
constexpr SPartColour kWhiteSheet{250, 250, 246, 255};
constexpr SPartColour kRed{196, 40, 36, 255};

// The page a part belongs to, as its main picture or one of its portraits; null for any other
// part, which both callers test for. The pointer leads into the constant table and stays valid.
const SPage* pcPageOf(int32_t part)
{
    for (const SPage& page : kPages) {
        if (part == page.nMain || (part >= page.nFirstPortrait && part < page.nFirstPortrait + page.nCount)) {
            return &page;
        }
    }
    return nullptr;
}

struct SPicture {
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    std::vector<SPartColour> pixels;
    // Pixels lie row by row. Neither at() clips, so a drawing routine must keep x and y inside the
    // picture before it calls them.
    SPartColour& at(int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * nWidth + x]; }
    const SPartColour& at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * nWidth + x]; }
};

// A size of 0 x 0 gives a picture without pixels, which is how a part of no page ends up.
SPicture Blank(const SIdCodedPartSize& size, SPartColour fill)
{
    SPicture picture;
    picture.nWidth = size.uiWidth;
    picture.nHeight = size.uiHeight;
    picture.pixels.assign(static_cast<size_t>(picture.nWidth) * picture.nHeight, fill);
    return picture;
}

// Alpha is the front colour's weight out of 255, clamped first so that a computed weight cannot
// leave that range.
SPartColour Over(const SPartColour& back, const SPartColour& front, int32_t alpha)
{
    return MixColour(back, front, std::clamp(alpha, 0, 255), 255, EMixRounding::NEAREST);
}

// Overwrites without blending. The rectangle is cut to the picture, so callers may let it hang
// over an edge, and a width or height of zero or less draws nothing.
void FillRect(SPicture& p, int32_t x0, int32_t y0, int32_t w, int32_t h, SPartColour c)
{
    for (int32_t y = std::max(y0, 0); y < std::min(y0 + h, p.nHeight); ++y) {
        for (int32_t x = std::max(x0, 0); x < std::min(x0 + w, p.nWidth); ++x) {
            p.at(x, y) = c;
        }
    }
}

// A band of thickness t round the rectangle, with a dark line outside and inside it.
void FrameRect(SPicture& p, int32_t x0, int32_t y0, int32_t w, int32_t h, int32_t t, SPartColour band)
{
    for (int32_t y = std::max(y0, 0); y < std::min(y0 + h, p.nHeight); ++y) {
        for (int32_t x = std::max(x0, 0); x < std::min(x0 + w, p.nWidth); ++x) {
            // Distance to the nearest side of the whole rectangle, not of its clipped part, so a
            // frame hanging over the picture's edge is cut off there instead of being squeezed
            // inside.
            const int32_t edge = std::min({x - x0, y - y0, x0 + w - 1 - x, y0 + h - 1 - y});
            if (edge < t) {
                // With t = 4 the rows from outside in are dark, light gold, band, dark. The band's
                // own colour therefore needs a thickness of at least 4; thinner frames consist of
                // the lines alone.
                p.at(x, y) = edge == 0 || edge == t - 1 ? kDark : edge == 1 ? kGoldLight : band;
            }
        }
    }
}

// The face painter's large face (360 x 512) as RGBA8 bytes, kept by face number.
const Bytes& LargeFace(uint32_t face)
{
    static std::mutex lock;
    static std::map<uint32_t, Bytes> faces;
    // The lock is held while a face is painted, so threads asking for the same face wait and it is
    // painted once. The returned reference outlives the lock because a map's entries do not move
    // and none is erased here.
    std::lock_guard<std::mutex> hold(lock);
    auto it = faces.find(face);
    if (it == faces.end()) {
        it = faces.emplace(face, FacePixels(0, FaceLookOfNumber(face))).first;
    }
    return it->second;
}

// The face drawn over (x0, y0, w, h) of the picture, each pixel the mean of the face's pixels it covers,
// over what the picture holds there.
void DrawFace(SPicture& p, uint32_t face, int32_t x0, int32_t y0, int32_t w, int32_t h)
{
    const Bytes& pixels = LargeFace(face);
    // The face fills only the top left fw x fh of a square buffer, so rows are side pixels apart
    // while the scaling goes by fw and fh.
    const int32_t side = 1 << kPortraitLog2Side[0];
    const int32_t fw = kPortraitWidth[0];
    const int32_t fh = kPortraitHeight[0];
    if (pixels.size() < static_cast<size_t>(side) * side * 4 || w <= 0 || h <= 0) {
        return;
    }
    for (int32_t y = 0; y < h; ++y) {
        const int32_t sy0 = y * fh / h;
        // Row y covers the face rows sy0 up to, not including, sy1: with 512 face rows drawn 128
        // high, row 3 averages rows 12 to 15. The minimum of one row, and likewise one column,
        // keeps n above zero when the face is enlarged.
        const int32_t sy1 = std::max(sy0 + 1, (y + 1) * fh / h);
        for (int32_t x = 0; x < w; ++x) {
            const int32_t px = x0 + x;
            const int32_t py = y0 + y;
            if (px < 0 || py < 0 || px >= p.nWidth || py >= p.nHeight) {
                continue;
            }
            const int32_t sx0 = x * fw / w;
            const int32_t sx1 = std::max(sx0 + 1, (x + 1) * fw / w);
            int32_t sum[4] = {};
            int32_t n = 0;
            for (int32_t sy = sy0; sy < sy1; ++sy) {
                for (int32_t sx = sx0; sx < sx1; ++sx) {
                    const uint8_t* s = &pixels[(static_cast<size_t>(sy) * side + sx) * 4];
                    for (int32_t c = 0; c < 4; ++c) {
                        // Colours are weighted by their alpha so that see-through pixels do not
                        // darken the face's edge. An opaque pixel with red 200 beside a fully
                        // clear one gives red 200 at alpha 127, not red 100. The 32-bit sums have
                        // room for about 33,000 face pixels to one picture pixel.
                        sum[c] += s[c] * (c == 3 ? 1 : s[3]);
                    }
                    ++n;
                }
            }
            const int32_t alpha = sum[3] / n;
            if (alpha == 0) {
                continue;
            }
            // Dividing by the summed alpha undoes the weighting. The colour itself is made opaque
            // because the mean alpha is handed to Over as its weight.
            const SPartColour colour{static_cast<uint8_t>(sum[0] / std::max(sum[3], 1)),
                                     static_cast<uint8_t>(sum[1] / std::max(sum[3], 1)),
                                     static_cast<uint8_t>(sum[2] / std::max(sum[3], 1)), 255};
            p.at(px, py) = Over(p.at(px, py), colour, alpha);
        }
    }
}

// A portrait card: a field lit from above behind the face, in the border of the page's kind: the
// painter's gilt frame, the book's paper margin and rule, the stage's velvet, the calendar's white
// sheet with its red binding strip.
SPicture PortraitCard(const SPage& page, int32_t index, const SIdCodedPartSize& size)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    SPicture p = Blank(size, kPaper);
    const SPartColour fieldTop = page.eScene == EScene::STAGE ? SPartColour{70, 40, 60, 255} : SPartColour{176, 196, 214, 255};
    const SPartColour fieldBottom = page.eScene == EScene::STAGE ? SPartColour{20, 12, 24, 255} : SPartColour{226, 214, 186, 255};
    // Margins round the face: top above it, inset at the other three sides. Each scene sets its
    // own before the field is measured.
    int32_t inset = 8;
    int32_t top = 8;
    switch (page.eScene) {
    case EScene::GALLERY:
        inset = top = 10;
        break;
    case EScene::BOOK:
        inset = top = 12;
        break;
    case EScene::STAGE:
        inset = top = 10;
        FillRect(p, 0, 0, w, h, kVelvet);
        break;
    case EScene::CALENDAR:
        inset = 8;
        // Leaves room above the face for the red strip, 20 rows high, and for the binding rings,
        // which reach down to row 25.
        top = 30;
        FillRect(p, 0, 0, w, h, kWhiteSheet);
        break;
    }
    const int32_t fw = w - 2 * inset;
    const int32_t fh = h - top - inset;
    for (int32_t y = 0; y < fh; ++y) {
        // Dividing by fh - 1 lets the last row reach the lower colour exactly; the minimum of 1
        // avoids a division by zero for a field one row high.
        FillRect(p, inset, top + y, fw, 1, MixColour(fieldTop, fieldBottom, y, std::max(fh - 1, 1), EMixRounding::NEAREST));
    }
    // The index must be below the page's nCount. The face goes on before the borders, so the
    // frames, strip and rings below lie on top of whatever they touch.
    DrawFace(p, page.auiFaces[index], inset, top, fw, fh);
    switch (page.eScene) {
    case EScene::GALLERY:
        FrameRect(p, 0, 0, w, h, inset, kGold);
        break;
    case EScene::BOOK:
        // The rule takes the third and second pixel outside the face and leaves one pixel of paper
        // between: with an inset of 12 it covers columns 9 and 10, and column 11 stays paper.
        FrameRect(p, inset - 3, top - 3, fw + 6, fh + 6, 2, kInk);
        FrameRect(p, 0, 0, w, h, 1, kInk);
        break;
    case EScene::STAGE:
        FrameRect(p, inset - 2, top - 2, fw + 4, fh + 4, 2, kGold);
        break;
    case EScene::CALENDAR:
        FillRect(p, 0, 0, w, 20, kRed);
        for (int32_t ring = 0; ring < 2; ++ring) {
            // The two rings stand at a third and two thirds of the width, at 40 and 80 on a sheet
            // 120 wide.
            const int32_t cx = w / 3 + ring * w / 3;
            for (int32_t y = 4; y < 26; ++y) {
                FillRect(p, cx - 2, y, 4, 1, y < 8 || y > 22 ? kDark : SPartColour{170, 170, 170, 255});
            }
        }
        FrameRect(p, 0, 0, w, h, 1, kInk);
        break;
    }
    return p;
}

// A card shrunk into (x0, y0, w, h) of the picture, each pixel the nearest of the card's.
void DrawCard(SPicture& p, const SPicture& card, int32_t x0, int32_t y0, int32_t w, int32_t h)
{
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            if (x0 + x >= 0 && y0 + y >= 0 && x0 + x < p.nWidth && y0 + y < p.nHeight) {
                // Rounding down keeps the source inside the card, since x is below w. The card
                // replaces what was there, without blending.
                p.at(x0 + x, y0 + y) = card.at(x * card.nWidth / w, y * card.nHeight / h);
            }
        }
    }
}

// Points on the rim count as inside. Both radii must be above zero, as they are divided by.
bool bInEllipse(int32_t x, int32_t y, float cx, float cy, float rx, float ry)
{
    const float dx = (static_cast<float>(x) - cx) / rx;
    const float dy = (static_cast<float>(y) - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// The guest painter's gallery: portraits hung in a row on a warm wall above a wainscot, a palette with
// its paints at the left and an easel with a canvas being painted at the right.
void PaintGallery(SPicture& p, const SPage& page, const std::vector<SPicture>& cards)
{
    const int32_t w = p.nWidth;
    const int32_t h = p.nHeight;
    for (int32_t y = 0; y < h; ++y) {
        const SPartColour wall = y < h - 40 ? MixColour(SPartColour{196, 150, 96, 255}, SPartColour{150, 100, 60, 255}, y, h, EMixRounding::NEAREST)
                                            : SPartColour{96, 58, 30, 255};
        FillRect(p, 0, y, w, 1, wall);
    }
    // The rail covers rows h - 42 to h - 40 and so hides the join where the wainscot begins.
    FillRect(p, 0, h - 42, w, 3, kGold);
    constexpr int32_t kShown = 5;
    const int32_t cw = 112;
    const int32_t ch = 158;
    for (int32_t i = 0; i < kShown && i < page.nCount; ++i) {
        // Cards 112 wide at steps of 124 leave gaps of 12. The row starts at 190, where the
        // palette's columns end, and its fifth card ends at 798.
        const int32_t x = 190 + i * 124;
        // The hanging cord reaches two rows below the card's top and is drawn first, so the card
        // covers its end.
        FillRect(p, x + cw / 2 - 1, 8, 2, 24, kDark);
        DrawCard(p, cards[static_cast<size_t>(i)], x, 30, cw, ch);
    }
    // The palette: a wooden oval with a thumb hole and six paints.
    constexpr SPartColour kPaints[6] = {{200, 30, 30, 255}, {240, 200, 40, 255}, {40, 90, 200, 255},
                                        {40, 150, 70, 255}, {250, 250, 250, 255}, {30, 30, 30, 255}};
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < 190; ++x) {
            if (!bInEllipse(x, y, 92.0f, 150.0f, 78.0f, 56.0f)) {
                continue;
            }
            p.at(x, y) = bInEllipse(x, y, 92.0f, 150.0f, 75.0f, 53.0f) ? SPartColour{200, 150, 90, 255} : kDark;
            if (bInEllipse(x, y, 60.0f, 168.0f, 11.0f, 9.0f)) {
                // The thumb hole repeats the wall's own shading for this row. If the wall's
                // colours change, these must change with them or the hole shows as a patch.
                p.at(x, y) = MixColour(SPartColour{196, 150, 96, 255}, SPartColour{150, 100, 60, 255}, y, h, EMixRounding::NEAREST);
            }
            for (int32_t k = 0; k < 6; ++k) {
                // The angles run from 3.6 to 5.7 radians, and as y grows downwards that is the
                // palette's upper half: the first paint lies near (45, 135), the last near (135,
                // 131).
                const float a = 3.6f + 0.42f * static_cast<float>(k);
                if (bInEllipse(x, y, 92.0f + 52.0f * std::cos(a), 150.0f + 34.0f * std::sin(a), 9.0f, 8.0f)) {
                    p.at(x, y) = kPaints[k];
                }
            }
        }
    }
    // The easel: two legs, a ledge and the canvas with the next portrait on it.
    const int32_t ex = w - 150;
    for (int32_t y = 20; y < h - 10; ++y) {
        // The legs move apart by one pixel every five rows, so at row 120 each stands 20 pixels
        // further out than at the top.
        const int32_t spread = (y - 20) / 5;
        FillRect(p, ex - spread, y, 6, 1, SPartColour{110, 70, 36, 255});
        FillRect(p, ex + 100 + spread, y, 6, 1, SPartColour{110, 70, 36, 255});
    }
    FillRect(p, ex - 14, 200, 136, 8, SPartColour{110, 70, 36, 255});
    FillRect(p, ex - 4, 36, 116, 164, kWhiteSheet);
    // The first portrait not hung on the wall, with 8 pixels of white canvas round it. A page of
    // five or fewer leaves the canvas empty.
    if (page.nCount > kShown) {
        DrawCard(p, cards[kShown], ex + 4, 44, 100, 148);
    }
    FrameRect(p, ex - 4, 36, 116, 164, 2, SPartColour{150, 110, 70, 255});
}

// The picture book open on a table: two cream pages either side of the spine, a portrait on each page
// over lines of text.
void PaintBook(SPicture& p, const SPage& page, const std::vector<SPicture>& cards)
{
    const int32_t w = p.nWidth;
    const int32_t h = p.nHeight;
    for (int32_t y = 0; y < h; ++y) {
        FillRect(p, 0, y, w, 1, MixColour(SPartColour{92, 56, 30, 255}, SPartColour{56, 32, 18, 255}, y, h, EMixRounding::NEAREST));
    }
    const int32_t bx = 150;
    const int32_t bw = w - 300;
    FillRect(p, bx - 6, 14, bw + 12, h - 22, SPartColour{120, 30, 30, 255});  // the cover
    for (int32_t x = 0; x < bw; ++x) {
        const int32_t fromSpine = std::abs(x - bw / 2);
        // The shadow in the fold: 40 at the spine, zero from 40 pixels away. Out of 60 that is at
        // most two thirds of the way to the darker tone, and half way at 10 pixels.
        const int32_t shade = std::max(0, 40 - fromSpine);
        FillRect(p, bx + x, 20, 1, h - 34, MixColour(kPaper, SPartColour{150, 130, 100, 255}, shade, 60, EMixRounding::NEAREST));
    }
    FillRect(p, bx + bw / 2 - 1, 20, 2, h - 34, kInk);
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t px = bx + side * bw / 2 + 30;
        const int32_t pw = bw / 2 - 60;
        // A page with more than two portraits shows its third and fourth, a smaller one its first
        // ones. The book page's five portraits give cards 2 and 3; the minimum below keeps a page
        // of three on its last card.
        const int32_t index = side < page.nCount ? side + (page.nCount > 2 ? 2 : 0) : 0;
        DrawCard(p, cards[static_cast<size_t>(std::min(index, page.nCount - 1))], px, 34, 118, 166);
        for (int32_t line = 0; line < 9; ++line) {
            // Every third line is 40 pixels shorter, like the end of a paragraph. A width that
            // falls to zero or below simply draws no line.
            const int32_t lw = line % 3 == 2 ? pw - 190 : pw - 150;
            FillRect(p, px + 136, 44 + line * 18, lw, 5, SPartColour{150, 134, 110, 255});
        }
        for (int32_t line = 0; line < 3; ++line) {
            FillRect(p, px, 214 + line * 14, line == 2 ? pw / 2 : pw, 5, SPartColour{150, 134, 110, 255});
        }
    }
}

// The stage play: red curtains drawn back at either side, a dark backdrop, the stage's planks and the
// play's characters in a spotlight.
void PaintStage(SPicture& p, const SPage& page, const std::vector<SPicture>& cards)
{
    const int32_t w = p.nWidth;
    const int32_t h = p.nHeight;
    const int32_t floor = h - 56;
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // Planks 14 rows high with a dark seam between them. Their joints, 2 pixels wide and
            // 120 apart, shift by 37 from one row of planks to the next so that they do not line
            // up.
            SPartColour c = y < floor ? SPartColour{26, 18, 40, 255}
                                      : ((x + (y / 14) * 37) % 120 < 2 || y % 14 == 0 ? SPartColour{70, 44, 24, 255}
                                                                                        : SPartColour{132, 88, 50, 255});
            // The light is centred 28 rows below the floor's edge and is 40 high each way, so it
            // also catches the lowest 12 rows of the backdrop.
            if (bInEllipse(x, y, w / 2.0f, static_cast<float>(floor) + 28.0f, 300.0f, 40.0f)) {
                c = Over(c, SPartColour{255, 240, 190, 255}, 90);
            }
            p.at(x, y) = c;
        }
    }
    for (int32_t y = 0; y < floor; ++y) {
        for (int32_t x = 0; x < w / 2 - 140; ++x) {
            // The curtain is 330 wide at the top and loses 5 pixels every 8 rows, which leaves 230
            // at row 160. The loop's limit keeps it 140 pixels clear of the middle.
            if (x < 330 - y * 5 / 8) {
                // Both curtains are drawn at once, the right one mirrored. The sine darkens the
                // velvet by 10 to 130 of 255 in folds about 31 pixels apart.
                p.at(x, y) = p.at(w - 1 - x, y) = Over(kVelvet, kDark, static_cast<int32_t>(70 + 60 * std::sin(x * 0.2f)));
            }
        }
    }
    const int32_t shown = std::min(page.nCount, 3);
    for (int32_t i = 0; i < shown; ++i) {
        // Each character has a slot of 140 with the card of 116 in its middle, and shown * 70 is
        // half the row, so the row is centred. Two cards start at w / 2 - 128 and w / 2 + 12.
        const int32_t x = w / 2 - shown * 70 + i * 140 + 12;
        DrawCard(p, cards[static_cast<size_t>(i)], x, 40, 116, 164);
    }
    // The valance comes after the curtains to cover their upper ends, and the gold line after the
    // valance because it lies on its last two rows.
    FillRect(p, 0, 0, w, 22, kVelvet);
    for (int32_t x = 0; x < w; x += 24) {
        FillRect(p, x, 22, 12, 8, kVelvet);
    }
    FillRect(p, 0, 20, w, 2, kGold);
}

// The calendar: its sheets on a wall, each with its red binding, a general's portrait and a grid of
// the month's days, Sundays red.
void PaintCalendar(SPicture& p, const SPage& page, const std::vector<SPicture>& cards)
{
    const int32_t w = p.nWidth;
    const int32_t h = p.nHeight;
    for (int32_t y = 0; y < h; ++y) {
        FillRect(p, 0, y, w, 1, MixColour(SPartColour{214, 222, 206, 255}, SPartColour{168, 178, 160, 255}, y, h, EMixRounding::NEAREST));
    }
    const int32_t sheets = std::min(page.nCount, 5);
    const int32_t sw = 170;
    // The space left over is shared between the sheets and both ends: five sheets on a width of
    // 1,000 leave 150, or six gaps of 25.
    const int32_t gap = (w - sheets * sw) / (sheets + 1);
    for (int32_t i = 0; i < sheets; ++i) {
        const int32_t x = gap + i * (sw + gap);
        FillRect(p, x + 4, 14, sw, h - 22, SPartColour{120, 126, 112, 255});  // its shadow
        FillRect(p, x, 10, sw, h - 22, kWhiteSheet);
        FillRect(p, x, 10, sw, 14, kRed);
        // The offset of 37 centres the card, 96 wide, on the sheet of 170.
        DrawCard(p, cards[static_cast<size_t>(i)], x + 37, 30, 96, 135);
        for (int32_t row = 0; row < 5; ++row) {
            for (int32_t col = 0; col < 7; ++col) {
                const SPartColour day = col == 0 ? kRed : SPartColour{60, 60, 60, 255};
                FillRect(p, x + 10 + col * 22, 176 + row * 16, 14, 10, SPartColour{232, 232, 226, 255});
                // A small square in the middle of each day's box stands for its number.
                FillRect(p, x + 14 + col * 22, 178 + row * 16, 6, 6, day);
            }
        }
        FrameRect(p, x, 10, sw, h - 22, 1, kInk);
    }
}

// Paints a part from scratch; Picture is what keeps the result. A portrait part is a single card,
// while a main picture first needs all of its page's cards, because the scene painters pick them
// by portrait number.
SPicture PaintPicture(int32_t part)
{
    const SPage* page = pcPageOf(part);
    const SIdCodedPartSize size = CollaborationPartSize(part);
    if (page == nullptr || size.uiWidth == 0) {
        return Blank(size, kDark);
    }
    if (part != page->nMain) {
        return PortraitCard(*page, part - page->nFirstPortrait, size);
    }
    std::vector<SPicture> cards;
    for (int32_t i = 0; i < page->nCount; ++i) {
        cards.push_back(PortraitCard(*page, i, kCollaborationPortraitSize));
    }
    SPicture picture = Blank(size, kDark);
    switch (page->eScene) {
    case EScene::GALLERY:
        PaintGallery(picture, *page, cards);
        break;
    case EScene::BOOK:
        PaintBook(picture, *page, cards);
        break;
    case EScene::STAGE:
        PaintStage(picture, *page, cards);
        break;
    case EScene::CALENDAR:
        PaintCalendar(picture, *page, cards);
        break;
    }
    // The frame goes on last, so it covers whatever the scene painted in the outer four pixels.
    FrameRect(picture, 0, 0, picture.nWidth, picture.nHeight, 4, kGold);
    return picture;
}

// Painting happens between two short locks, so a slow picture does not hold up threads that want
// another one. Two threads may then paint the same part; emplace keeps the first result and both
// get that one. References stay valid because entries are never erased.
const SPicture& Picture(int32_t part)
{
    static std::mutex lock;
    static std::map<int32_t, SPicture> pictures;
    {
        std::lock_guard<std::mutex> hold(lock);
        if (auto it = pictures.find(part); it != pictures.end()) {
            return it->second;
        }
    }
    SPicture painted = PaintPicture(part);
    std::lock_guard<std::mutex> hold(lock);
    return pictures.emplace(part, std::move(painted)).first->second;
}

}  // namespace collaboration_pictures_cpp

SIdCodedPartSize CollaborationPartSize(int32_t part)
{
    using namespace collaboration_pictures_cpp;
    const SPage* page = pcPageOf(part);
    if (page == nullptr) {
        return {0, 0};
    }
    return part == page->nMain ? kCollaborationMainSize : kCollaborationPortraitSize;
}

// The first pixel asked of a part paints its whole picture, and later ones are only looked up. The
// picture is fetched before the range test because the test needs its size; a part of no page has
// size 0 x 0, so every pixel of it is see-through.
SPartColour CollaborationPicturePixel(int32_t part, int32_t x, int32_t y)
{
    using namespace collaboration_pictures_cpp;
    const SPicture& picture = Picture(part);
    if (x < 0 || y < 0 || x >= picture.nWidth || y >= picture.nHeight) {
        return SPartColour{0, 0, 0, 0};
    }
    return picture.at(x, y);
}

}  // namespace content_builder
