// The player's page of the tutorial battle's first duel (duel_page_picture.h): a dark panel with a gold
// rim, the title, the rules of the cards in short lines and the keys of the card play.
#include "content_builder/duel_page_picture.h"

#include <algorithm>

#include "content_builder/archive_writer.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/lettered_canvas.h"

namespace content_builder {

namespace duel_page_picture_cpp {

// Paints a fixed page of text onto a canvas and packs it as a picture resource. DuelPageResource
// takes the pixels from DuelPagePixels, which lays out the strings of DuelPageLines, then sets
// them in a larger texture, encodes that as BC1 and archives it. The layout below is in page
// pixels from the top left, so these positions, the page size and the number of lines have to fit
// one another.
constexpr SPartColour kPageTop{40, 28, 20, 255};
constexpr SPartColour kPageBottom{16, 11, 8, 255};
constexpr SPartColour kPageRim{214, 176, 92, 255};
constexpr SPartColour kPageTitleInk{248, 226, 150, 255};
constexpr SPartColour kPageInk{244, 240, 228, 255};
constexpr SPartColour kPageKeyInk{248, 210, 120, 255};

constexpr int32_t kTitleTop = 30;
constexpr int32_t kTitleCell = 40;
constexpr int32_t kTextLeft = 44;
constexpr int32_t kTextTop = 96;
constexpr int32_t kTextCell = 22;
constexpr int32_t kTextRow = 32;
constexpr int32_t kKeysTop = 478;
constexpr int32_t kBeginTop = 520;
constexpr int32_t kAlignCentre = 1;
constexpr int32_t kAlignRight = -1;
// The log2 of both texture sides: 1 << 10 is 1024, which holds the 780 x 572 page.
constexpr uint32_t kTextureLog2 = 10;

// The card play's keys, as the duel screen's key guide names them.
constexpr const char* kKeys = "A Choose a card   X Decide   B Clear   L Counter card   R Power card";
constexpr const char* kBegin = "A / B: Begin";

}  // namespace duel_page_picture_cpp

const std::vector<const char*>& DuelPageLines()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The first entry is drawn as the title, so the list must not be empty.
    static const std::vector<const char*> s_Lines = {
        "The duel",
        "Two officers fight a duel of up to five rounds.",
        "Each round both lay cards of one kind from their hands,",
        "and the strengths of the cards laid add up.",
        "Each kind beats one kind and loses to the third.",
        "The round's winner takes life from the loser: a win by",
        "kind takes twice the winner's strength.",
        "The power card multiplies the strength you lay; the counter",
        "card turns a lost round into a gain, a won one into a loss.",
        "Once you have laid all three kinds, your hand is filled again",
        "at double strength for a round.",
        "The officer with more life at the end wins the duel.",
    };
    return s_Lines;
}

Bytes DuelPagePixels()
{
    using namespace duel_page_picture_cpp;
    CLetteredCanvas canvas(kDuelPageWidth, kDuelPageHeight);
    // The fill comes first, since it would cover whatever was drawn before it.
    canvas.FillTopToBottom(kPageTop, kPageBottom);
    canvas.Rim(10, kPageRim);
    const std::vector<const char*>& lines = DuelPageLines();
    canvas.Text(kDuelPageWidth / 2, kTitleTop, kTitleCell, lines.front(), kPageTitleInk, kAlignCentre);
    // Entry 0 is already drawn as the title, so entry i stands in row i - 1. The eleven rows start
    // at 96 and the last at 96 + 10 * 32 = 416, ending near 438, above the rule at 468; a twelfth
    // would reach it.
    for (size_t i = 1; i < lines.size(); ++i) {
        canvas.Text(kTextLeft, kTextTop + static_cast<int32_t>(i - 1) * kTextRow, kTextCell, lines[i], kPageInk);
    }
    canvas.Line(kTextLeft, kKeysTop - 10, kDuelPageWidth - kTextLeft, kKeysTop - 10, 1.0f, kPageRim);
    canvas.Text(kDuelPageWidth / 2, kKeysTop, 20, kKeys, kPageKeyInk, kAlignCentre);
    // Right-aligned, so x is where the text ends: 780 - 44 = 736, matching the left margin.
    canvas.Text(kDuelPageWidth - kTextLeft, kBeginTop, 20, kBegin, kPageTitleInk, kAlignRight);
    return std::move(canvas.Pixels());
}

SContentResource DuelPageResource()
{
    using namespace duel_page_picture_cpp;
    // The page at the texture's top left, the rest the panel's darkest.
    Bytes pixels = PictureInTexture(DuelPagePixels(), kDuelPageWidth, kDuelPageHeight, kTextureLog2, kTextureLog2, kPageBottom);
    return SContentResource{kDuelPagePicture,
                            BuildLzpArchive(BuildBc1PictureFile(std::move(pixels), kTextureLog2, kTextureLog2))};
}

}  // namespace content_builder
