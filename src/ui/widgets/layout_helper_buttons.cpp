// The button image tables (the state images a button takes from one base part), the loaders of the
// button families' UI-part groups and the switch button's base.
#include <iterator>

#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"

namespace LayoutHelper {

namespace {

// How a plain button's six images follow from its base X.
enum ESinglePattern : uint8_t {
    // The first five values index kPatternOffsets, so their order must match its rows. LISTED
    // stays last because it has no row there.
    FOUR_IMAGES,           // X, X+1, X+2, X+2, X+3, X+3
    NO_DISABLED_IMAGE,     // X, X+1, X+2, X+2, X, X
    TWO_IMAGES,            // X, X, X+1, X+1, X, X
    OWN_PUSH_FOCUS,        // X, X+1, X+2, P, X+3, X+3
    PUSH_FOCUS_NO_OFF,     // X, X+1, X+2, X+3, X, X
    LISTED,                // the six ids as given
};

// One plain button: its base id and the rule that yields the six images. The ids are stored in 16
// bits, and patterns that need none leave anIds at zero.
struct SSingleRow {
    int16_t nBase;
    ESinglePattern ePattern;
    int16_t anIds[BTN_STATE_COUNT];  // OWN_PUSH_FOCUS: [0] is P; LISTED: all six
};

// Searched from the top by base, and each base appears once, so the order of rows does not matter.
// Base 829 gives 829, 830, 831, 831, 832, 832. Base 1238 is listed because it jumps from 1240 to
// 1242, which no pattern produces.
constexpr SSingleRow kSingleRows[] = {
    {829, FOUR_IMAGES, {}},  {833, FOUR_IMAGES, {}},  {840, FOUR_IMAGES, {}},  {844, FOUR_IMAGES, {}},
    {879, FOUR_IMAGES, {}},  {909, FOUR_IMAGES, {}},  {913, FOUR_IMAGES, {}},  {917, FOUR_IMAGES, {}},
    {921, FOUR_IMAGES, {}},  {925, FOUR_IMAGES, {}},  {933, FOUR_IMAGES, {}},  {937, FOUR_IMAGES, {}},
    {941, FOUR_IMAGES, {}},  {945, FOUR_IMAGES, {}},  {949, FOUR_IMAGES, {}},  {962, FOUR_IMAGES, {}},
    {966, FOUR_IMAGES, {}},  {970, FOUR_IMAGES, {}},  {974, FOUR_IMAGES, {}},  {978, FOUR_IMAGES, {}},
    {982, FOUR_IMAGES, {}},  {988, FOUR_IMAGES, {}},  {1225, FOUR_IMAGES, {}}, {1244, FOUR_IMAGES, {}},
    {1248, FOUR_IMAGES, {}}, {1613, FOUR_IMAGES, {}}, {1655, FOUR_IMAGES, {}}, {1659, FOUR_IMAGES, {}},
    {1663, FOUR_IMAGES, {}}, {1667, FOUR_IMAGES, {}}, {1671, FOUR_IMAGES, {}}, {1675, FOUR_IMAGES, {}},
    {1679, FOUR_IMAGES, {}}, {1683, FOUR_IMAGES, {}}, {1715, FOUR_IMAGES, {}}, {4890, FOUR_IMAGES, {}},
    {5136, FOUR_IMAGES, {}}, {5140, FOUR_IMAGES, {}}, {5144, FOUR_IMAGES, {}}, {5148, FOUR_IMAGES, {}},
    {5170, FOUR_IMAGES, {}}, {5188, FOUR_IMAGES, {}}, {5192, FOUR_IMAGES, {}}, {5196, FOUR_IMAGES, {}},
    {5200, FOUR_IMAGES, {}}, {5204, FOUR_IMAGES, {}},
    {826, NO_DISABLED_IMAGE, {}},  {883, NO_DISABLED_IMAGE, {}},  {886, NO_DISABLED_IMAGE, {}},
    {902, NO_DISABLED_IMAGE, {}},  {905, NO_DISABLED_IMAGE, {}},  {929, NO_DISABLED_IMAGE, {}},
    {957, NO_DISABLED_IMAGE, {}},  {2608, NO_DISABLED_IMAGE, {}}, {5477, NO_DISABLED_IMAGE, {}},
    {824, TWO_IMAGES, {}}, {876, TWO_IMAGES, {}}, {1266, TWO_IMAGES, {}}, {4927, TWO_IMAGES, {}},
    {1209, OWN_PUSH_FOCUS, {1304}}, {1213, OWN_PUSH_FOCUS, {1303}}, {1217, OWN_PUSH_FOCUS, {1305}},
    {1221, OWN_PUSH_FOCUS, {1306}}, {1229, OWN_PUSH_FOCUS, {1307}}, {1268, OWN_PUSH_FOCUS, {1309}},
    {1272, OWN_PUSH_FOCUS, {1313}}, {1276, OWN_PUSH_FOCUS, {1312}}, {1280, OWN_PUSH_FOCUS, {1311}},
    {953, PUSH_FOCUS_NO_OFF, {}}, {5473, PUSH_FOCUS_NO_OFF, {}},
    {1233, LISTED, {1233, 1234, 1235, 1308, 1236, 1321}},
    {1238, LISTED, {1238, 1239, 1240, 1240, 1242, 1242}},
};
// Adding or removing a row stops the build until this count is changed with it.
static_assert(std::size(kSingleRows) == 72);

// One button drawn from pieces. The ids are written out because their spacing does not follow from
// nPieces: base 291 steps by 3 and base 1209 by 1, and both have 3 pieces.
struct SMultiRow {
    int16_t nBase;
    int16_t anIds[BTN_STATE_COUNT];
    int8_t nPieces;
    // These follow SetFontColor's argument order, not the order of anIds: pushed and focused is
    // the fifth colour but the fourth image. Do not index them by button state.
    uint8_t abyFontColours[BTN_STATE_COUNT];  // all 0: no font colours
};

// Independent of kSingleRows, even where a base is in both: for 1209 the fourth image is 1211 here
// and 1304 there. A change to one table does not reach the other.
constexpr SMultiRow kMultiRows[] = {
    {291, {291, 294, 297, 297, 300, 300}, 3, {}},
    {303, {303, 306, 309, 4656, 312, 4638}, 3, {}},
    {315, {315, 318, 321, 4659, 324, 4641}, 3, {}},
    {327, {327, 330, 333, 4662, 336, 4644}, 3, {}},
    {339, {339, 342, 345, 4665, 348, 4647}, 3, {}},
    {739, {739, 742, 745, 4650, 748, 751}, 3, {84, 86, 87, 85, 86, 87}},
    {754, {754, 757, 760, 4653, 763, 766}, 3, {88, 90, 91, 89, 90, 91}},
    {876, {876, 876, 877, 877, 876, 876}, 1, {}},
    {879, {879, 880, 881, 881, 882, 882}, 1, {}},
    {1209, {1209, 1210, 1211, 1211, 1212, 1212}, 3, {}},
    {1213, {1213, 1214, 1215, 1215, 1216, 1216}, 3, {}},
    {1217, {1217, 1218, 1219, 1219, 1220, 1220}, 3, {}},
    {1221, {1221, 1222, 1223, 1223, 1224, 1224}, 3, {}},
    {1225, {1225, 1226, 1227, 1227, 1228, 1228}, 3, {}},
    {1229, {1229, 1230, 1231, 1231, 1232, 1232}, 3, {}},
    {1233, {1233, 1234, 1235, 1308, 1236, 1321}, 1, {}},
    {1238, {1238, 1239, 1240, 1240, 1242, 1242}, 3, {}},
    {1244, {1244, 1245, 1246, 1246, 1247, 1247}, 3, {}},
    {1248, {1248, 1249, 1250, 1250, 1251, 1251}, 3, {}},
    {1266, {1266, 1266, 1267, 1267, 1266, 1266}, 1, {}},
    {1268, {1268, 1269, 1270, 1270, 1271, 1271}, 3, {}},
    {1272, {1272, 1273, 1274, 1274, 1275, 1275}, 3, {}},
    {1276, {1276, 1277, 1278, 1278, 1279, 1279}, 3, {}},
    {1280, {1280, 1281, 1282, 1282, 1283, 1283}, 3, {}},
    {1378, {1378, 1381, 1384, 1384, 1387, 1387}, 3, {}},
    {1655, {1655, 1656, 1657, 1657, 1658, 1658}, 3, {}},
    {1659, {1659, 1660, 1661, 1661, 1662, 1662}, 3, {}},
    {1663, {1663, 1664, 1665, 1665, 1666, 1666}, 3, {}},
    {1667, {1667, 1668, 1669, 1669, 1670, 1670}, 3, {}},
    {1671, {1671, 1672, 1673, 1673, 1674, 1674}, 3, {}},
    {1675, {1675, 1676, 1677, 1677, 1678, 1678}, 3, {}},
    {1679, {1679, 1680, 1681, 1681, 1682, 1682}, 3, {}},
    {1683, {1683, 1684, 1685, 1685, 1686, 1686}, 3, {}},
    {2608, {2608, 2609, 2610, 2610, 2608, 2608}, 1, {}},
    {2981, {2981, 2984, 2987, 2987, 2990, 2990}, 3, {}},
    {5154, {5154, 5155, 5156, 5156, 5157, 5157}, 1, {}},
    {5158, {5158, 5159, 5160, 5160, 5161, 5161}, 1, {}},
    {5162, {5162, 5163, 5164, 5164, 5165, 5165}, 1, {}},
    {5166, {5166, 5167, 5168, 5168, 5169, 5169}, 1, {}},
    {5239, {5239, 5239, 5240, 5240, 5239, 5239}, 1, {}},
};

// The six offsets from the base of each pattern but the two that name ids.
constexpr int16_t kPatternOffsets[][BTN_STATE_COUNT] = {
    {0, 1, 2, 2, 3, 3},  // FOUR_IMAGES
    {0, 1, 2, 2, 0, 0},  // NO_DISABLED_IMAGE
    {0, 0, 1, 1, 0, 0},  // TWO_IMAGES
    {0, 1, 2, 0, 3, 3},  // OWN_PUSH_FOCUS (the pushed and focused image is the row's own)
    {0, 1, 2, 3, 0, 0},  // PUSH_FOCUS_NO_OFF
};

// The button families: their groups in loading order, the base group 79 last.
constexpr EG1T kBaseButtonGroup = static_cast<EG1T>(79);
constexpr int16_t kHanyouGroups[] = {6, 7, 8, 271, 9, 265, 79};
constexpr int16_t kSwitchGroups[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                     272, 273, 274, 266, 267, 268, 79};
constexpr int16_t kGreenGroups[] = {225, 226, 227, 269, 228, 229, 79};
constexpr int16_t kRedGroups[] = {230, 231, 232, 270, 233, 234, 79};

// The list's length is deduced from the array, so a group can be added to a family without
// touching a count.
template <size_t N>
void LoadFamily(const int16_t (&groups)[N], int32_t load)
{
    if (load != 0) {
        for (size_t i = 0; i < N; ++i) {
            LoadParts(static_cast<EG1T>(groups[i]), 1);
        }
    } else {
        // Unloading runs backwards, so group 79 goes first: the first family loads 6, 7, 8, 271,
        // 9, 265, 79 and unloads 79, 265, 9, 271, 8, 7, 6. The index is i - 1 because an unsigned
        // counter can never fall below zero to end the loop.
        for (size_t i = N; i > 0; --i) {
            LoadParts(static_cast<EG1T>(groups[i - 1]), 0);
        }
    }
}

// The switch button's base frame.
constexpr ESurfaceParts kSwitchBaseFirst = static_cast<ESurfaceParts>(724);
constexpr ESurfaceParts kSwitchBaseLast = static_cast<ESurfaceParts>(732);
// Added on the left and on the right when the caller does not ask for the exact region.
constexpr int32_t kSwitchBaseMargin = 5;
constexpr DRAW_TYPE kSwitchBaseDrawType = static_cast<DRAW_TYPE>(3);

}  // namespace

// Fills ids for a known base and returns true. For an unknown base it returns false and leaves ids
// untouched, so a caller must check the result before reading them.
bool bGetButtonSingleParts(ESurfaceParts base, ESurfaceParts (&ids)[BTN_STATE_COUNT])
{
    for (const SSingleRow& row : kSingleRows) {
        if (row.nBase != base) {
            continue;
        }
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            // LISTED has to be tested before the offsets are read, as its value lies past the end
            // of kPatternOffsets. Base 826 takes offsets 0, 1, 2, 2, 0, 0 and gives 826, 827, 828,
            // 828, 826, 826.
            const int32_t id = row.ePattern == LISTED ? row.anIds[s] : row.nBase + kPatternOffsets[row.ePattern][s];
            ids[s] = static_cast<ESurfaceParts>(id);
        }
        if (row.ePattern == OWN_PUSH_FOCUS) {
            // The loop has put the plain base in this slot as a filler. With the row's own id,
            // base 1209 ends as 1209, 1210, 1211, 1304, 1212, 1212.
            ids[BTN_STATE_PUSH_FOCUS] = static_cast<ESurfaceParts>(row.anIds[0]);
        }
        return true;
    }
    return false;
}

// Works like bGetButtonSingleParts but copies the row as it stands; out is written only when the
// base is found.
bool bGetButtonMultiParts(ESurfaceParts base, SButtonMultiParts* out)
{
    if (out == nullptr) {
        return false;
    }
    for (const SMultiRow& row : kMultiRows) {
        if (row.nBase != base) {
            continue;
        }
        out->nPieces = row.nPieces;
        // The first colour alone decides, so a row with font colours must not start with 0.
        out->hasFontColours = row.abyFontColours[0] != 0;
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            out->aeIds[s] = static_cast<ESurfaceParts>(row.anIds[s]);
            out->aeFontColours[s] = static_cast<EFontColor>(row.abyFontColours[s]);
        }
        return true;
    }
    return false;
}

void SetButtonSingleParts(CQuorButton* button, ESurfaceParts base)
{
    ESurfaceParts ids[BTN_STATE_COUNT];
    // The lookup comes before SetImageID because ids holds no values until it succeeds. A base
    // missing from the table leaves the button's images as they were.
    if (button != nullptr && bGetButtonSingleParts(base, ids)) {
        button->SetImageID(ids);
    }
}

void SetButtonMultiParts(CQuorStrButton* button, ESurfaceParts base)
{
    SButtonMultiParts parts;
    if (button == nullptr || !bGetButtonMultiParts(base, &parts)) {
        return;
    }
    // Only bases 739 and 754 carry colours. For the other rows the call is left out, since their
    // zeros mean no colours rather than colour 0.
    if (parts.hasFontColours) {
        // The table's six colours are SetFontColor's six arguments as they stand (normal, push, off,
        // focus, push and focus, off and focus), the shape of the default colours.
        const EFontColor* c = parts.aeFontColours;
        button->SetFontColor(c[0], c[1], c[2], c[3], c[4], c[5]);
    }
    button->SetImageID(parts.aeIds, parts.nPieces);
}

// Any non-zero load loads the group and zero unloads it. Without a parts manager the call does
// nothing, and the caller is not told.
void LoadParts(EG1T group, int32_t load)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr) {
        return;
    }
    if (load != 0) {
        parts->Load(group, -1, nullptr);
    } else {
        parts->UnLoad(group, -1, nullptr);
    }
}

// Group 79 alone. It also belongs to each of the four families below, so those loaders cover it as
// well.
void LoadBaseBtnPasrts(int32_t load) { LoadParts(kBaseButtonGroup, load); }
void LoadHanyouBtnParts(int32_t load) { LoadFamily(kHanyouGroups, load); }
void LoadSwitchBtnParts(int32_t load) { LoadFamily(kSwitchGroups, load); }
void LoadGreenBtnParts(int32_t load) { LoadFamily(kGreenGroups, load); }
void LoadRedBtnParts(int32_t load) { LoadFamily(kRedGroups, load); }

// Draws the base frame into an existing surface. region is taken by value, so widening it below
// does not reach the caller's rectangle.
void RenderSwitchBtnBase(CQuorSurface* surface, CREGION region, int32_t exact)
{
    if (surface == nullptr) {
        return;
    }
    LoadBaseBtnPasrts(1);
    if (exact == 0) {
        // Moving left by 5 and widening by 10 keeps the centre in place: x 100 with width 200
        // becomes x 95 with width 210.
        region.x -= kSwitchBaseMargin;
        region.width += 2 * kSwitchBaseMargin;
    }
    // The result is not checked, so the group loaded above is unloaded whether or not the frame
    // was drawn.
    bCreateFromParts(kSwitchBaseFirst, kSwitchBaseLast, surface, region, 1, nullptr, kSwitchBaseDrawType, 0);
    LoadBaseBtnPasrts(0);
}

}  // namespace LayoutHelper
