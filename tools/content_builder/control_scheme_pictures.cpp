// The player's pictures of the battle's control schemes: a controller drawn in the middle of a dark
// panel, each button it uses named at the side with a line to it, the chords underneath.
#include "content_builder/control_scheme_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "content_builder/g1t_writer.h"
#include "content_builder/lettered_canvas.h"
#include "content_builder/player_parts.h"
#include "font_builder/glyph_painter.h"
#include "font_builder/text_lettering.h"

namespace content_builder {

namespace control_scheme_pictures_cpp {

// The panel's palette. All are opaque, since the last value of each is an alpha of 255.
constexpr SPartColour kSchemeFieldTop{22, 28, 44, 255};
// Used twice: the lower end of the panel's gradient, and the fill for the part of the texture that
// the picture does not cover.
constexpr SPartColour kSchemeFieldBottom{8, 10, 18, 255};
constexpr SPartColour kSchemeRim{214, 176, 92, 255};
constexpr SPartColour kSchemeTitleInk{248, 226, 150, 255};
constexpr SPartColour kSchemeInk{244, 240, 228, 255};
constexpr SPartColour kSchemeNameInk{248, 210, 120, 255};
constexpr SPartColour kPadBody{206, 208, 214, 255};
constexpr SPartColour kPadBodyEdge{120, 122, 130, 255};
constexpr SPartColour kPadKey{48, 50, 58, 255};
constexpr SPartColour kPadKeyInk{240, 240, 240, 255};
constexpr SPartColour kPadScreen{30, 44, 70, 255};
constexpr SPartColour kLeadLine{214, 176, 92, 255};

// Alignments handed to the canvas's Text. The left column's actions use right alignment so that
// they end at one edge beside their lines, however long the wording is.
constexpr int32_t kAlignRight = -1;
constexpr int32_t kAlignCentre = 1;

// The buttons' keys, their side of the picture and their row there (on the Pro Controller, whose
// - and + lie at the top between the sticks, their rows are higher).
struct SSlot {
    // The key that ties the tables together: the same spelling must stand here, in
    // ControlSchemeLabels and in Anchor, as they are matched by text.
    const char* pcButton;
    bool bRight;
    // Top of the row's text in canvas pixels; the lead line starts 11 below it.
    int32_t nRowY;
    int32_t nProRowY;
};
// Rows are found by key, so the order here is free. Only "-" and "+" change rows between the
// controllers. The tightest spacing is on the Pro Controller's right side, where "+" at 244 sits
// 32 from both R at 212 and X at 276, still more than the name's text size of 22.
constexpr SSlot kSchemeSlots[] = {
    {"ZL", false, 168, 168},      {"L", false, 212, 212},       {"L stick", false, 296, 296},
    {"Up/Down", false, 386, 386}, {"Left/Right", false, 430, 430}, {"-", false, 520, 254},
    {"ZR", true, 168, 168},       {"R", true, 212, 212},        {"X", true, 276, 276},
    {"A", true, 320, 320},        {"Y", true, 364, 364},        {"B", true, 408, 408},
    {"R stick", true, 466, 466},  {"+", true, 520, 244},
};

// Where each button lies on a controller.
struct SPadLayout {
    // Centres in canvas pixels. DrawController and Anchor both read them, so moving a control here
    // moves its lead line too.
    int32_t nLeftStickX, nLeftStickY, nPadX, nPadY, nRightStickX, nRightStickY;
    // nFaceX and nFaceY are the middle of the diamond of X, A, B and Y, where no button lies; each
    // button is nFaceApart away from it along one axis.
    int32_t nFaceX, nFaceY, nFaceApart, nMinusX, nMinusY, nPlusX, nPlusY;
    // The height both shoulder rows hang from: ZL and ZR have their tops 24 above it, L and R 4
    // above it. Their x positions are not in the layout but written out in both DrawController and
    // Anchor, so a change to one needs the other.
    int32_t nShoulderY;
};
constexpr SPadLayout kGamePad{440, 318, 440, 430, 840, 462, 840, 360, 38, 500, 512, 780, 512, 222};
constexpr SPadLayout kProController{490, 318, 580, 404, 700, 404, 792, 318, 36, 594, 300, 686, 300, 226};

// Only pad 1 selects the Pro Controller; any other value falls back to the GamePad, as
// DrawController and the row choice in ControlSchemePixels also do.
const SPadLayout& PadLayout(int32_t pad) { return pad == 1 ? kProController : kGamePad; }

// The point of the controller a button's line leads to.
void Anchor(const SPadLayout& l, const char* button, int32_t* x, int32_t* y)
{
    // Made a std::string so that the comparisons below test the text and not the pointers.
    const std::string b = button;
    // The shoulder points lie 10 pixels in from each key's outer end and at half its height: ZL is
    // drawn from x 400 with its top at shoulder - 24 and 16 high, which gives 410 and shoulder -
    // 16.
    const int32_t shoulder = l.nShoulderY;
    *x = 0;
    *y = 0;
    // A key that matches no branch keeps the point 0, 0, so its line would run to the canvas's top
    // left corner.
    if (b == "ZL") {
        *x = 410, *y = shoulder - 16;
    } else if (b == "L") {
        *x = 430, *y = shoulder + 4;
    } else if (b == "ZR") {
        *x = 870, *y = shoulder - 16;
    } else if (b == "R") {
        *x = 850, *y = shoulder + 4;
    } else if (b == "L stick") {
        *x = l.nLeftStickX, *y = l.nLeftStickY;
    } else if (b == "R stick") {
        *x = l.nRightStickX, *y = l.nRightStickY;
    } else if (b == "Up/Down") {
        *x = l.nPadX, *y = l.nPadY - 24;
    } else if (b == "Left/Right") {
        *x = l.nPadX - 24, *y = l.nPadY;
    } else if (b == "X") {
        *x = l.nFaceX, *y = l.nFaceY - l.nFaceApart;
    } else if (b == "A") {
        *x = l.nFaceX + l.nFaceApart, *y = l.nFaceY;
    } else if (b == "B") {
        *x = l.nFaceX, *y = l.nFaceY + l.nFaceApart;
    } else if (b == "Y") {
        *x = l.nFaceX - l.nFaceApart, *y = l.nFaceY;
    } else if (b == "-") {
        *x = l.nMinusX, *y = l.nMinusY;
    } else if (b == "+") {
        *x = l.nPlusX, *y = l.nPlusY;
    }
}

void DrawStick(CLetteredCanvas& canvas, int32_t x, int32_t y)
{
    // Painted from the largest disc inward, as each covers the middle of the one before: a rim 4
    // wide, a dark ring 8 wide, then the cap.
    canvas.Disc(x, y, 30, kPadBodyEdge);
    canvas.Disc(x, y, 26, kPadKey);
    canvas.Disc(x, y, 18, SPartColour{78, 80, 90, 255});
}

void DrawFaceButton(CLetteredCanvas& canvas, int32_t x, int32_t y, int32_t r, const char* name)
{
    canvas.Disc(x, y, r + 2, kPadBodyEdge);
    canvas.Disc(x, y, r, kPadKey);
    // The lettering starts 9 above the centre, half its size of 18, whatever the radius; the small
    // "-" and "+" buttons use the same size.
    canvas.Text(x, y - 9, 18, name, kPadKeyInk, kAlignCentre);
}

void DrawShoulder(CLetteredCanvas& canvas, int32_t left, int32_t top, const char* name)
{
    // The rim is a box 2 pixels larger on each side, painted first so that the key leaves only its
    // border showing. With nShoulderY 222, ZL's rim fills rows 196 to 215 and L's 216 to 235, so
    // the two meet without overlapping.
    canvas.RoundRect(left - 2, top - 2, 104, 20, 8, kPadBodyEdge);
    canvas.RoundRect(left, top, 100, 16, 7, kPadKey);
    canvas.Text(left + 50, top, 16, name, kPadKeyInk, kAlignCentre);
}

// Paints the body first and the controls after it, because the body's fill would cover them. Both
// bodies are symmetrical about x 640.
void DrawController(CLetteredCanvas& canvas, int32_t pad)
{
    const SPadLayout& l = PadLayout(pad);
    DrawShoulder(canvas, 400, l.nShoulderY - 24, "ZL");
    DrawShoulder(canvas, 420, l.nShoulderY - 4, "L");
    DrawShoulder(canvas, 780, l.nShoulderY - 24, "ZR");
    DrawShoulder(canvas, 760, l.nShoulderY - 4, "R");
    if (pad == 1) {
        // Two grips under a body, no screen.
        for (const int32_t x : {470, 810}) {
            canvas.Disc(x, 470, 88, kPadBodyEdge);
            canvas.Disc(x, 470, 84, kPadBody);
        }
        canvas.RoundRect(396, 248, 488, 212, 60, kPadBodyEdge);
        canvas.RoundRect(400, 252, 480, 204, 56, kPadBody);
        // The grips are filled a second time to wipe out the body's rim where it crosses them, so
        // that body and grips read as one shape. The radius is 84 again, which leaves the grips'
        // own rim, from 84 to 88, untouched.
        for (const int32_t x : {470, 810}) {
            canvas.Disc(x, 470, 84, kPadBody);
        }
    } else {
        // The GamePad: a wide body round its screen.
        canvas.RoundRect(376, 246, 528, 304, 48, kPadBodyEdge);
        canvas.RoundRect(380, 250, 520, 296, 44, kPadBody);
        canvas.RoundRect(516, 286, 248, 212, 6, kPadBodyEdge);
        canvas.RoundRect(520, 290, 240, 204, 4, kPadScreen);
    }
    DrawStick(canvas, l.nLeftStickX, l.nLeftStickY);
    DrawStick(canvas, l.nRightStickX, l.nRightStickY);
    // The +Control Pad: a cross.
    canvas.RoundRect(l.nPadX - 36, l.nPadY - 12, 72, 24, 3, kPadKey);
    canvas.RoundRect(l.nPadX - 12, l.nPadY - 36, 24, 72, 3, kPadKey);
    DrawFaceButton(canvas, l.nFaceX, l.nFaceY - l.nFaceApart, 16, "X");
    DrawFaceButton(canvas, l.nFaceX + l.nFaceApart, l.nFaceY, 16, "A");
    DrawFaceButton(canvas, l.nFaceX, l.nFaceY + l.nFaceApart, 16, "B");
    DrawFaceButton(canvas, l.nFaceX - l.nFaceApart, l.nFaceY, 16, "Y");
    DrawFaceButton(canvas, l.nMinusX, l.nMinusY, 11, "-");
    DrawFaceButton(canvas, l.nPlusX, l.nPlusY, 11, "+");
}

// Indexed by the scheme number that ControlSchemeLabels and Chords test, so the order matters.
// Raising a count without adding a name leaves a null entry, which the title's std::string cannot
// be built from.
constexpr const char* kSchemeNames[kControlSchemeCount] = {"Standard 1", "Standard 2", "Expert"};
constexpr const char* kPadNames[kControlPadCount] = {"GamePad", "Pro Controller"};

// The chords each scheme has besides its buttons, a line each.
const std::vector<const char*>& Chords(int32_t scheme)
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Both standard schemes share one list.
    static const std::vector<const char*> s_Standard = {"L + R together: the secret plan"};
    static const std::vector<const char*> s_Expert = {
        "L and R pressed together: the secret plan    L + Y: the unit's tactic    ZL + ZR + A: delegation",
        "L + B: jump to your unit    R + B: to the enemy    ZR + B: to the fort    ZL + ZR + Left/Right: speed"};
    return scheme == 2 ? s_Expert : s_Standard;
}

}  // namespace control_scheme_pictures_cpp

// Starts from the actions of scheme 0 and rewrites only what the other schemes change, so a new
// wording here also reaches them unless they override it. A number other than 1 or 2 gives scheme
// 0's actions.
std::vector<SControlLabel> ControlSchemeLabels(int32_t scheme)
{
    std::vector<SControlLabel> labels = {
        {"ZL", "Delegation"},        {"L", "Next waiting unit"},   {"L stick", "Cursor; push: army"},
        {"Up/Down", "Select all/none"}, {"Left/Right", "Game speed"}, {"-", "Pause"},
        {"ZR", "Jump to a fort"},    {"R", "Next busy unit"},      {"X", "Free the camera"},
        {"A", "Select / order"},     {"Y", "Tactic"},              {"B", "Clear selection"},
        {"R stick", "Zoom; push: enemy"}, {"+", "Function menu"},
    };
    // Replaces the action of the button with this key and keeps its place in the list; a key that
    // is not in the list changes nothing.
    const auto set = [&labels](const char* button, const char* action) {
        for (SControlLabel& label : labels) {
            if (std::strcmp(label.pcButton, button) == 0) {
                label.pcAction = action;
            }
        }
    };
    // Scheme 1 splits scheme 0's "Select / order" over two buttons: A keeps the selecting, and X
    // gives up the camera for the order. Scheme 2 rewrites nine of the fourteen actions, leaving
    // both sticks, Up/Down, "-" and "+" as they were.
    if (scheme == 1) {
        set("A", "Select");
        set("X", "Order");
    } else if (scheme == 2) {
        set("ZL", "Group selection");
        set("L", "Own units' cursor");
        set("ZR", "Fort cursor");
        set("R", "Enemy cursor");
        set("A", "Select");
        set("X", "Order");
        set("Y", "Way point");
        set("B", "Jump to the cursor");
        set("Left/Right", "Move the focus");
    }
    return labels;
}

Bytes ControlSchemePixels(int32_t pad, int32_t scheme)
{
    using namespace control_scheme_pictures_cpp;
    // Later calls paint over earlier ones, so the background comes first and the lead lines come
    // after the controller they point into.
    CLetteredCanvas canvas(kControlPictureWidth, kControlPictureHeight);
    canvas.FillTopToBottom(kSchemeFieldTop, kSchemeFieldBottom);
    // A gold rim round the panel.
    canvas.Rim(16, kSchemeRim);
    // Both numbers are held to the tables' range before they index the names: a scheme of -1 is
    // drawn as 0, and one past the end as the last.
    const int32_t s = std::clamp(scheme, 0, kControlSchemeCount - 1);
    const int32_t p = std::clamp(pad, 0, kControlPadCount - 1);
    const std::string title = std::string("Battle controls: ") + kSchemeNames[s];
    canvas.Text(kControlPictureWidth / 2, 36, 40, title.c_str(), kSchemeTitleInk, kAlignCentre);
    canvas.Text(kControlPictureWidth / 2, 90, 24, kPadNames[p], kSchemeInk, kAlignCentre);
    DrawController(canvas, p);
    const SPadLayout& layout = PadLayout(p);
    for (const SControlLabel& label : ControlSchemeLabels(s)) {
        const SSlot* slot = std::find_if(std::begin(kSchemeSlots), std::end(kSchemeSlots),
                                         [&](const SSlot& t) { return std::strcmp(t.pcButton, label.pcButton) == 0; });
        // A label without a row has nowhere to be written and is left out of the picture.
        if (slot == std::end(kSchemeSlots)) {
            continue;
        }
        int32_t ax = 0;
        int32_t ay = 0;
        Anchor(layout, label.pcButton, &ax, &ay);
        // On the GamePad, X has row 276 and its button at 840, 360 - 38 = 322, so its line runs
        // from 944, 287 to 840, 322.
        const int32_t y = p == 1 ? slot->nProRowY : slot->nRowY;
        // The button's name, then what it does; the line from the row's inner end to the button.
        if (slot->bRight) {
            // Starting at y + 11 puts the line at the middle of the row: the name is 22 high from
            // y, and the action 20 high from y + 1, so both centre there. The 8 pixels between 944
            // and the name at 952 keep the line off the text.
            canvas.Line(944, y + 11, ax, ay, 2.0f, kLeadLine);
            canvas.Disc(ax, ay, 4, kLeadLine);
            canvas.Text(952, y, 22, label.pcButton, kSchemeNameInk);
            canvas.Text(1046, y + 1, 20, label.pcAction, kSchemeInk);
        } else {
            // Mirrors the right side: the action ends at 328, 8 pixels short of the line's start.
            canvas.Line(336, y + 11, ax, ay, 2.0f, kLeadLine);
            canvas.Disc(ax, ay, 4, kLeadLine);
            canvas.Text(40, y, 22, label.pcButton, kSchemeNameInk);
            canvas.Text(328, y + 1, 20, label.pcAction, kSchemeInk, kAlignRight);
        }
    }
    // There is room for two chord lines, at 598 and 630. A third would start at 662 and run into
    // the rows of the hint at 668.
    int32_t chordY = 598;
    for (const char* chord : Chords(s)) {
        canvas.Text(kControlPictureWidth / 2, chordY, 22, chord, kSchemeInk, kAlignCentre);
        chordY += 32;
    }
    canvas.Text(kControlPictureWidth - 48, 668, 20, "A / B: Back", kSchemeTitleInk, kAlignRight);
    // The canvas is not used after this, so its pixels can be given up by a move.
    return std::move(canvas.Pixels());
}

std::vector<SContentResource> ControlSchemePictureResources()
{
    std::vector<SContentResource> resources;
    for (int32_t pad = 0; pad < kControlPadCount; ++pad) {
        for (int32_t scheme = 0; scheme < kControlSchemeCount; ++scheme) {
            // The picture at the texture's top left, the rest the panel's darkest.
            Bytes pixels = PictureInTexture(ControlSchemePixels(pad, scheme), kControlPictureWidth, kControlPictureHeight,
                                            kControlTextureLog2Width, kControlTextureLog2Height,
                                            control_scheme_pictures_cpp::kSchemeFieldBottom);
            Bytes file = BuildBc1PictureFile(std::move(pixels), kControlTextureLog2Width, kControlTextureLog2Height);
            // An empty file is left out. The other pictures keep their ids, because an id comes
            // from pad and scheme and not from how many were added.
            if (!file.empty()) {
                // Ids run through the schemes of one pad before the next: with three schemes, pad
                // 1 and scheme 2 give the first id plus 5. Changing the number of schemes
                // therefore shifts the Pro Controller's ids.
                resources.push_back({kControlSchemeFirstPicture + static_cast<uint32_t>(pad * kControlSchemeCount + scheme),
                                     std::move(file)});
            }
        }
    }
    return resources;
}

}  // namespace content_builder
