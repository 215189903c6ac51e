// The middle-map dialog's information panel, legends and tab views: the panel lines of each mode and
// their refresh for the city under the cursor, the city badges, the legend box of the district,
// diplomacy and secret-plan views, and the city and disaster tabs with the disaster colouring.
#include <cstdio>
#include <cstring>

#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "params/param_city.h"
#include "params/param_district.h"
#include "params/param_foreigner_force.h"
#include "params/param_foreigner_gunzei.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "strategy/commands/middle_map_dialog.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace middle_map_dialog_panel_cpp {

// The panel's column: where the lines stand in the base view, their pitch and their layout. A line
// fills its 30 pitch with the plate made for lines of 30, its letters set 5 below the top: the row
// plates of the other styles are 36 high and are copied at their own height, so lines shorter than
// that lost the plate's lower rim and the letters' feet.
constexpr int32_t kPanelX = 8;
// Line i of a range stands at 40 + 30 * i. Nine lines end at 310, which leaves the badges their
// place at 314; eleven end at 370, above the tab row's backing, which starts at 391. Changing the
// top or the pitch moves the badges too, but not the tabs.
constexpr int32_t kPanelTop = 40;
constexpr int32_t kPitch = 30;
constexpr int32_t kLineWidth = 218;
constexpr int32_t kLineHeight = kPitch;
// The caption column runs from 4 to 96 and the value column from 96 to 214, so the two meet
// without overlapping inside the 218 of the line.
constexpr CParamView2::SLayoutParam kLineLayout{4, 92, TEXT_LOCATE_LEFT, 96, 118, TEXT_LOCATE_RIGHT,
                                                CParamView2::kStylePlate70};
// A title alone on its line ("<force>'s diplomatic relations"), which the caption's column would cut
// after four characters.
constexpr CParamView2::SLayoutParam kWholeLineLayout{4, kLineWidth - 4, TEXT_LOCATE_LEFT, 0, 0, TEXT_LOCATE_RIGHT,
                                                     CParamView2::kStylePlate70};
// A line's widget id is this base plus its slot, so ids stay distinct as long as slots do.
constexpr uint32_t kLineIdBase = 0x810000;

// Captions.
const char* const kCityCaptions[9] = {"\x93\x73\x8e\x73", "\x90\xa8\x97\xcd", "\x91\xbe\x8e\xe7", "\x95\x90\x8f\xab", "\x95\xba\x97\xcd", "\x8f\x9d\x95\xba", "\x96\x68\x8c\xe4", "\x8e\xa1\x88\xc0", "\x93\xc1\x92\xa5"};
// Same order as the stock functions in UpdateInfoCity: caption i labels slot kArmFirst + i.
const char* const kArmCaptions[7] = {"\x8f\xd5\x8e\xd4", "\x93\x8a\x90\xce", "\x8f\x64\x91\x95", "\x91\xe5\x8f\x82", "\x8c\xd5\x8a\x5a", "\x90\xed\x8e\xd4", "\x98\x41\x9c\x57"};
// Serves two ranges, the force view and the diplomacy view. UpdateInfoForce writes its values by
// offset 0 to 10 in this order, so a caption moved here needs its value moved there.
const char* const kForceCaptions[11] = {"\x90\xa8\x97\xcd",  "\x96\xbc\x90\xba", "\x93\x73\x8e\x73", "\x8c\xbb\x96\xf0",     "\x91\x8d\x95\xba\x97\xcd",  "\x8b\xe0",
                                        "\x95\xba\x97\xc6", "\x90\x53\x8f\xd8", "\x8a\xd6\x8c\x57", "\x97\x76\x90\xbf\x90\xa8\x97\xcd", "\x97\x76\x90\xbf\x96\xda\x95\x57"};
// The order must match the table of text functions in UpdateInfoDistrict, which is walked with the
// same index.
const char* const kDistrictCaptions[11] = {"\x8c\x52\x92\x63",     "\x90\xa8\x97\xcd",     "\x93\x73\x8e\x73",     "\x8c\xbb\x96\xf0",     "\x95\xba\x97\xcd",    "\x8b\xe0",
                                           "\x95\xba\x97\xc6",     "\x8d\x55\x97\xaa\x95\xfb\x90\x6a", "\x8d\x55\x97\xaa\x96\xda\x95\x57", "\x97\x41\x91\x97\x95\xfb\x90\x6a", "\x97\x41\x91\x97\x96\xda\x95\x57"};
// The offsets 0 to 5 in UpdateInfoForeigner follow this order.
const char* const kForeignerCaptions[6] = {"\x90\xa8\x97\xcd\x96\xbc", "\x91\x8a\x90\xab", "\x97\x76\x90\xbf\x90\xa8\x97\xcd", "\x97\x76\x90\xbf\x96\xda\x95\x57", "\x8c\x52\x90\xa8", "\x91\x8d\x95\xba\x97\xcd"};
// The order differs from that of the city captions, so UpdateInfoAttackCity has its own offsets
// and cannot share those of UpdateInfoCity.
const char* const kAttackCaptions[9] = {"\x93\x73\x8e\x73", "\x90\xa8\x97\xcd", "\x91\xbe\x8e\xe7", "\x8e\xa1\x88\xc0", "\x8b\xe0", "\x95\xba\x97\xc6", "\x95\xba\x97\xcd", "\x96\x68\x8c\xe4", "\x93\xc1\x92\xa5"};
// Slots of each range.
constexpr int32_t kCityFirst = 0;
// Slots index both the line widgets and their stored texts, so ranges may not overlap: the city
// takes 0 to 8, the arms 9 to 15, force 16 to 26, district 27 to 37, diplomacy 38 to 48, foreigner
// 84 to 89 and attack 90 to 98. A range that grows must not run into the next one.
constexpr int32_t kArmFirst = 9;
constexpr int32_t kForceFirst = 16;
constexpr int32_t kDistrictFirst = 27;
constexpr int32_t kDiplomacyFirst = 38;
constexpr int32_t kForeignerFirst = 84;
constexpr int32_t kAttackFirst = 90;
// Texts of the rows.
const char kAlliance[] = "\x93\xaf\x96\xbf";
const char kTruce[] = "\x92\xe2\x90\xed";
const char kPeriod[] = "\x8a\xfa\x8a\xd4";
const char kLegend[] = "\x96\x7d\x97\xe1";
const char kDash[] = "-";
// Used as a printf format with exactly one string argument, as is the suffix format below; both
// must keep a single %s.
const char kDiplomacyTitle[] = "%s\x82\xcc\x8a\x4f\x8c\xf0\x8a\xd6\x8c\x57";
const char kForceSuffix[] = "%s\x8c\x52";
// Badges: provincial capital, front line, cut off; the frame parts of each and the emperor's part.
const char* const kBadgeWords[3] = {"\x8f\x42\x93\x73", "\x91\x4f\x90\xfc", "\x95\xaa\x92\x66"};
constexpr int32_t kBadgeParts[3][2] = {{510, 518}, {456, 464}, {528, 536}};
constexpr int32_t kEmperorPart = 1116;
// The part groups the badges are drawn from. CreateBadges loads them before drawing and gives them
// back at its end.
constexpr int32_t kBadgeGroups[] = {84, 35, 41, 43};
// Badges are set 54 apart, their width plus a gap of 2, so the four stand at x 8, 62, 116 and 170
// and end at 222, inside the panel's right edge at 226.
constexpr CNPOINT kBadgeSize{52, 24};
// Legend: the box, the chip parts, the separator and its place.
constexpr int32_t kLegendBox[2] = {676, 684};
constexpr int32_t kChipFirst = 1120;
constexpr int32_t kChipSecond = 1119;
constexpr int32_t kSeparator[2] = {577, 579};
constexpr CNPOINT kLegendPos{892, 200};
// The row fits this width: the word takes 8 to 88 and the chip 92 to 116, leaving 10 at the right.
constexpr int32_t kLegendWidth = 126;
constexpr CREGION kLegendWord{8, 0, 80, 20};
// The offset of 2 centres the chip of height 16 on the word's height of 20.
constexpr CREGION kChip{92, 2, 24, 16};
// Tabs.
constexpr int32_t kTabWidth = 105;
constexpr int32_t kTabHeight = 36;
constexpr CNPOINT kTabPos{8, 396};
const char* const kDisasterWords[4] = {"\x96\x4c\x8d\xec", "\x89\x75\x95\x61", "\x82\xa2\x82\xc8\x82\xb2", "\x8d\x5e\x90\x85"};
// Words, parts and the cases of hasDisaster share one index, the tab number; reordering one means
// reordering the other two.
constexpr int32_t kDisasterParts[4] = {315, 327, 327, 339};
// These two colours serve both the legend chips and the disaster colouring of the map, so a change
// here shows in both.
constexpr uint32_t kGoodColour = 0x401E2939u;
constexpr uint32_t kBadColour = 0x40301810u;

// Passing null to %s is undefined, so texts that may be missing go through here before they are
// formatted.
const char* strSafe(const char* text) { return text != nullptr ? text : ""; }

// The number is cast and passed on without a range check here; callers test the result for null
// before they use it.
CPerson* pcPerson(int32_t n)
{
    return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
}

CCity* pcCity(int32_t n)
{
    return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(n));
}

// Anything outside 0 to 39 gives null, so an owner number of -1 needs no separate test by the
// caller.
CForce* pcForce(int32_t n)
{
    return n >= 0 && n < 40 ? g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(n)) : nullptr;
}

// The null test comes first, so an object is asked for its validity only when there is one.
bool isValid(const CObject* object) { return object != nullptr && object->IsDataValid(); }

// Whether the city has the disaster of tab k (good harvest, epidemic, locusts, flood).
bool hasDisaster(const CCity* city, int32_t k)
{
    // The epidemic is held as a number and counts as present from 1 up; the other three are plain
    // flags.
    switch (k) {
    case 0: return city->IsHousaku();
    case 1: return city->nGetEkibyou() > 0;
    case 2: return city->IsInago();
    case 3: return city->IsKouzui();
    default: return false;
    }
}

}  // namespace middle_map_dialog_panel_cpp

using namespace middle_map_dialog_panel_cpp;

// ======== lines ========

const char* CMiddleMapDialog::strGetLineCaption(int32_t slot) const
{
    // kTitleSlot is the last slot and is itself valid, hence the inclusive bound here and in the
    // methods below. A bad slot gives an empty string, not null, so the result can be used
    // directly.
    return slot >= 0 && slot <= kTitleSlot ? m_aText[slot].szCaption : "";
}

const char* CMiddleMapDialog::strGetLineValue(int32_t slot) const
{
    return slot >= 0 && slot <= kTitleSlot ? m_aText[slot].szValue : "";
}

bool CMiddleMapDialog::isLineCreated(int32_t slot) const
{
    // The range test must stand before the array access; the other methods on lines keep the same
    // order.
    return slot >= 0 && slot <= kTitleSlot && m_apcLine[slot] != nullptr;
}

int32_t CMiddleMapDialog::nGetLineCaptionWidth(int32_t slot) const
{
    // Without a line there is no sprite to measure, so the width is 0.
    return isLineCreated(slot) ? m_apcLine[slot]->rGetSlot(CParamView2::SPRITE_LEFT).nWidth : 0;
}

// Builds one panel line as a child view of the base and files it under its slot. A slot that
// already has a line is left as it is, caption included, so changing the set of lines takes a
// DeleteParam first.
void CMiddleMapDialog::CreateLine(int32_t slot, int32_t y, const char* caption, bool whole)
{
    CView* base = pcGetBase();
    if (base == nullptr || slot < 0 || slot > kTitleSlot || m_apcLine[slot] != nullptr) {
        return;
    }
    CParamView2* line = pNewWidgetObject<CParamView2>(pcAllocator());
    if (line == nullptr) {
        return;
    }
    const CParamView2::SLayoutParamBase region{kPanelX, y, kLineWidth, kLineHeight};
    line->Create(kLineIdBase + static_cast<uint32_t>(slot), uiDialogPriority() + 2, &region,
                 whole ? &kWholeLineLayout : &kLineLayout, base, pcAllocator(), 20);
    base->AddView(line);
    line->SetVisible(1);
    // The pointer is stored before SetCaption runs, because SetCaption passes the text to the
    // widget it finds in this array. The text record is reset in between, so no value of an
    // earlier line survives.
    m_apcLine[slot] = line;
    m_aText[slot] = SLineText{};
    SetCaption(slot, caption);
}

// Stores the caption even when the slot has no line, unlike SetValue, which drops the text in that
// case.
void CMiddleMapDialog::SetCaption(int32_t slot, const char* caption)
{
    if (slot < 0 || slot > kTitleSlot) {
        return;
    }
    // The precision cuts the text at kTextMax - 1 bytes and leaves room for the terminator. The
    // widget is given this stored copy, so callers may pass a local buffer that ends with their
    // scope.
    std::snprintf(m_aText[slot].szCaption, kTextMax, "%.*s", static_cast<int>(kTextMax - 1), strSafe(caption));
    if (CParamView2* line = m_apcLine[slot]) {
        line->set_left(m_aText[slot].szCaption);
    }
}

void CMiddleMapDialog::SetValue(int32_t slot, const char* value)
{
    // Values for lines the mode did not create are dropped here. The refresh methods can therefore
    // write their whole range without asking which lines exist.
    if (slot < 0 || slot > kTitleSlot || m_apcLine[slot] == nullptr) {
        return;
    }
    std::snprintf(m_aText[slot].szValue, kTextMax, "%.*s", static_cast<int>(kTextMax - 1), strSafe(value));
    m_apcLine[slot]->set_right(m_aText[slot].szValue);
}

void CMiddleMapDialog::SetValueNumber(int32_t slot, int32_t value)
{
    // The longest value, -2147483648, has 11 characters, so 16 bytes hold any int32_t with its
    // terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    SetValue(slot, text);
}

// Colours the value at the right; the caption keeps its colour.
void CMiddleMapDialog::SetLineColour(int32_t slot, int32_t colour)
{
    if (slot >= 0 && slot <= kTitleSlot && m_apcLine[slot] != nullptr) {
        m_apcLine[slot]->SetSlotColour(CParamView2::SPRITE_RIGHT, static_cast<EFontColor>(colour));
    }
}

// Visibility and the enabled state change together, so a hidden line is also disabled.
void CMiddleMapDialog::ShowLine(int32_t slot, bool shown)
{
    if (slot >= 0 && slot <= kTitleSlot && m_apcLine[slot] != nullptr) {
        m_apcLine[slot]->SetVisible(shown ? 1 : 0);
        m_apcLine[slot]->SetEnable(shown ? 1 : 0);
    }
}

// Fills consecutive slots with consecutive lines. For the force view, slots 16 to 26 are given the
// heights 40 to 340 in steps of 30. A null caption array makes lines with empty captions.
void CMiddleMapDialog::CreateParamRange(int32_t first, const char* const* captions, int32_t count, int32_t y)
{
    for (int32_t i = 0; i < count; ++i) {
        CreateLine(first + i, y + i * kPitch, captions != nullptr ? captions[i] : "");
    }
}

// Creates the lines for the dialog's mode and leaves the values to UpdateInfo. A mode without a
// case gets no lines, and later writes to its slots do nothing.
void CMiddleMapDialog::CreateParam()
{
    if (pcGetBase() == nullptr) {
        return;
    }
    switch (m_Param.eMode) {
    case MIDDLEMAP_FORCE:
    case MIDDLEMAP_FORCE_PLAIN:
        CreateParamRange(kForceFirst, kForceCaptions, 11, kPanelTop);
        break;
    case MIDDLEMAP_DISTRICT:
        CreateParamRange(kDistrictFirst, kDistrictCaptions, 11, kPanelTop);
        break;
    case MIDDLEMAP_DIPLOMACY:
        // The title stands at 8 and ends at 38, just above the panel's top at 40. It starts empty
        // because its text depends on the chosen city, and UpdateInfoForce writes it at each
        // refresh.
        CreateLine(kTitleSlot, 8, "", true);
        CreateParamRange(kDiplomacyFirst, kForceCaptions, 11, kPanelTop);
        break;
    case MIDDLEMAP_CITY:
    case MIDDLEMAP_HENSEI:
    case MIDDLEMAP_DISASTER:
        CreateParamCity();
        break;
    case MIDDLEMAP_HISAKU_AREA:
        CreateParamHisakuEffectedArea();
        break;
    case MIDDLEMAP_HISAKU_SITUATION:
        CreateParamHisakuAreaCity();
        break;
    case MIDDLEMAP_HISAKU_FORCE:
        CreateParamForceForHisaku();
        break;
    case MIDDLEMAP_FOREIGNER:
        CreateParamRange(kForeignerFirst, kForeignerCaptions, 6, kPanelTop);
        break;
    case MIDDLEMAP_ATTACK_CITY:
        CreateParamRange(kAttackFirst, kAttackCaptions, 9, kPanelTop);
        // This view also has nine lines, so the badges fit below it at the same height as in the
        // city view.
        CreateBadges();
        break;
    default:
        break;
    }
}

void CMiddleMapDialog::CreateParamCity()
{
    CreateParamRange(kCityFirst, kCityCaptions, 9, kPanelTop);
    // The armaments stand at the places of lines 2 to 8; outside the city view they stay empty.
    const bool arms = m_Param.eMode == MIDDLEMAP_CITY;
    // Slot 9 starts at 40 + 60 = 100, exactly where slot 2 stands, and the seven pairs go on that
    // way down to slots 8 and 15.
    CreateParamRange(kArmFirst, arms ? kArmCaptions : nullptr, 7, kPanelTop + 2 * kPitch);
    for (int32_t slot = kArmFirst; slot < kArmFirst + 7; ++slot) {
        ShowLine(slot, false);
    }
    CreateBadges();
}

// Makes the badges hidden and leaves it to ShowBadges to reveal them. The first three are a frame
// and a word drawn on a surface of their own; the last shows a ready-made part directly.
void CMiddleMapDialog::CreateBadges()
{
    CView* base = pcGetBase();
    if (base == nullptr) {
        return;
    }
    // The groups must be loaded before a frame is drawn from their parts; the matching loop at the
    // end gives them back.
    for (const int32_t group : kBadgeGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    for (int32_t b = 0; b < kBadgeNum; ++b) {
        CImageSprite* badge = pNewWidgetObject<CImageSprite>(pcAllocator());
        if (badge != nullptr && b >= 3) {
            // The emperor's part: its group is given back below while the badge shows it.
            badge->HoldPartGroup();
        }
        // The height is 40 + 270 + 4 = 314, just below the ninth line.
        const CNPOINT pos(kPanelX + b * (kBadgeSize.x + 2), kPanelTop + 9 * kPitch + 4);
        const bool made = badge != nullptr &&
                          (b < 3 ? badge->bInitialize(pos, uiDialogPriority() + 3, kBadgeSize, base, nullptr,
                                                      nullptr, nullptr, 0, 1, pcAllocator(), 1)
                                 : badge->bInitialize(pos, uiDialogPriority() + 3,
                                                      static_cast<ESurfaceParts>(kEmperorPart), base, 0, pcAllocator()));
        // A badge that could not be made is given up and the others are still built. Its entry in
        // the array is not written, and ShowBadges tests for null before it touches a sprite.
        if (!made) {
            DeleteWidgetObject(badge, pcAllocator());
            continue;
        }
        if (b < 3) {
            // The frame is drawn before the word, since both go to the same surface and the frame
            // would cover the text.
            CQuorSurface* surface = badge->pGetOwnSurface();
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kBadgeParts[b][0]),
                                           static_cast<ESurfaceParts>(kBadgeParts[b][1]), surface,
                                           CREGION(0, 0, kBadgeSize.x, kBadgeSize.y), 1, pcAllocator(),
                                           static_cast<DRAW_TYPE>(2), 0);
            LayoutHelper::STextSpriteInfo info{kBadgeWords[b], TEXT_LOCATE_CENTER, static_cast<EFontColor>(0), 0};
            LayoutHelper::SetTextSpriteInfo(surface, info, 0, static_cast<EFontType>(0));
        }
        badge->bAddToManager();
        badge->SetVisible(0);
        m_apcBadge[b] = badge;
    }
    // Gives back the groups loaded at the start. The three word badges keep their drawn surfaces;
    // the emperor's badge still needs its part and holds the group itself.
    for (const int32_t group : kBadgeGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
    }
}

// Clears what CreateParam built, so the panel can be created again for another mode. CreateLine
// refuses a slot that still has a line, so this has to run first.
void CMiddleMapDialog::DeleteParam()
{
    for (CParamView2*& line : m_apcLine) {
        DeleteChildView(line);
    }
    // The texts are emptied along with the widgets, so the caption and value getters do not report
    // lines that are gone.
    for (SLineText& text : m_aText) {
        text = SLineText{};
    }
    // Pictures and badges are sprites, not child views, so they go back through the allocator.
    // Their pointers are cleared because the refresh tests them for null.
    for (CImageSprite*& picture : m_apcPanelPicture) {
        DeleteWidgetObject(picture, pcAllocator());
        picture = nullptr;
    }
    for (int32_t b = 0; b < kBadgeNum; ++b) {
        DeleteWidgetObject(m_apcBadge[b], pcAllocator());
        m_apcBadge[b] = nullptr;
        m_abBadgeShown[b] = false;
    }
}

// Answers from the state ShowBadges recorded, not from the sprite, so it holds even when a badge's
// sprite could not be made.
bool CMiddleMapDialog::isBadgeShown(int32_t badge) const
{
    return badge >= 0 && badge < kBadgeNum && m_abBadgeShown[badge];
}

// Works out which badges apply to the city and shows or hides each accordingly. A null city hides
// them all, which is how UpdateInfo clears them.
void CMiddleMapDialog::ShowBadges(const CCity* city)
{
    bool shown[kBadgeNum] = {};
    if (city != nullptr) {
        int32_t enemyNear = 0;
        int32_t exposed = 0;
        // The call fills in two results; the front-line badge depends on the first alone.
        city->IsFrontLine(enemyNear, exposed);
        const CPerson* emperor = pcPerson(g_GameData.pGetGameBlock()->nGet<SGameBlock::kEmperor>());
        shown[0] = city->IsPrincipalCity();
        shown[1] = enemyNear != 0;
        shown[2] = city->nGetBundanFlag() != 0;
        // The emperor is looked up by the number in the game block; when that gives no person, the
        // badge stays off.
        shown[3] = emperor != nullptr && emperor->eGetLocationCity() == city->eGetNumber();
    }
    for (int32_t b = 0; b < kBadgeNum; ++b) {
        m_abBadgeShown[b] = shown[b];
        if (m_apcBadge[b] != nullptr) {
            m_apcBadge[b]->SetVisible(shown[b] ? 1 : 0);
        }
    }
}

// ======== refresh ========

void CMiddleMapDialog::UpdateInfo(ECity city)
{
    // Everything is blanked before anything is filled. The refresh methods return early or skip
    // fields when data is missing, and those lines would otherwise keep the previous city's
    // values.
    for (int32_t slot = 0; slot <= kTitleSlot; ++slot) {
        // These two slots are left out of the clearing altogether and keep their value and colour
        // across a refresh.
        if (slot == 49 || slot == 75) {
            continue;
        }
        // In these two modes the title line is kept as well.
        if (slot == kTitleSlot && (m_Param.eMode == MIDDLEMAP_HISAKU_AREA || m_Param.eMode == MIDDLEMAP_HISAKU_FORCE)) {
            continue;
        }
        if (m_apcLine[slot] != nullptr) {
            SetValue(slot, "");
            SetLineColour(slot, 0);
        }
        // For these slots the caption is cleared together with the value. The diplomacy title is
        // one of them: UpdateInfoForce writes it again on each refresh, so it stays blank while no
        // force is chosen.
        if ((slot >= 61 && slot <= 67) || slot == kTitleSlot) {
            if (m_apcLine[slot] != nullptr) {
                SetCaption(slot, "");
            }
        }
    }
    // Pictures are hidden, not deleted, so a refresh can show them again.
    for (CImageSprite* picture : m_apcPanelPicture) {
        if (picture != nullptr) {
            picture->SetVisible(0);
        }
    }
    if (isCityPanelMode()) {
        ShowBadges(nullptr);
    }
    // With no panel city the panel stays blank. The situation mode goes on, because its two
    // methods are called with -1 for that case.
    if (m_ePanelCity < 0 && m_Param.eMode != MIDDLEMAP_HISAKU_SITUATION) {
        return;
    }
    // Most modes describe the map's current city; the diplomacy and hensei modes use the city
    // passed in.
    const ECity current = m_Map.eGetCurrentCity();
    switch (m_Param.eMode) {
    case MIDDLEMAP_FORCE:
    case MIDDLEMAP_FORCE_PLAIN:
        UpdateInfoForce(current, false);
        break;
    case MIDDLEMAP_DISTRICT:
        UpdateInfoDistrict(current);
        break;
    case MIDDLEMAP_DIPLOMACY:
        // The passed city names the force to describe. The map's pushed city gives the force it is
        // compared with, so the two must not be mixed up.
        UpdateInfoForce(city, true);
        break;
    case MIDDLEMAP_CITY:
    case MIDDLEMAP_DISASTER:
        UpdateInfoCity(current);
        break;
    case MIDDLEMAP_HENSEI:
        if (city >= 0) {
            UpdateInfoCity(city);
        }
        break;
    case MIDDLEMAP_HISAKU_AREA:
        UpdateInfoHisakuEffectedArea(current);
        break;
    case MIDDLEMAP_HISAKU_SITUATION:
        if (m_nSubView == 0) {
            // The current city is replaced by -1 when the panel has none, so the map's last city
            // is not described by mistake. Sub-view 0 goes to the area's city panel, any other to
            // the force panel.
            UpdateInfoHisakuAreaCity(m_ePanelCity < 0 ? static_cast<ECity>(-1) : current);
        } else {
            UpdateInfoHisakuAreaForce(m_ePanelCity < 0 ? static_cast<ECity>(-1) : current);
        }
        break;
    case MIDDLEMAP_HISAKU_FORCE:
        UpdateInfoForceForHisaku(current);
        break;
    case MIDDLEMAP_FOREIGNER:
        UpdateInfoForeigner(current);
        break;
    case MIDDLEMAP_ATTACK_CITY:
        UpdateInfoAttackCity(current);
        break;
    default:
        break;
    }
}

// Fills slots 0 to 8 in the order of the city captions, then the badges. It serves the city,
// hensei and disaster modes, which share these lines.
void CMiddleMapDialog::UpdateInfoCity(ECity number)
{
    CCity* city = pcCity(number);
    if (city == nullptr) {
        return;
    }
    const CPerson* mayor = pcPerson(city->eGetTaishu());
    SetValue(0, SParamCity::str_name(city));
    SetValue(1, SParamCity::str_force(city));
    // A city without a mayor gets an empty value, not a null pointer.
    SetValue(2, mayor != nullptr ? mayor->strGetFullName() : "");
    SetValue(3, SParamCity::str_personnum(city));
    SetValueNumber(4, city->nGetSoldier());
    SetValueNumber(5, city->nGetWoundSoldier());
    SetValue(6, SParamCity::str_defence(city));
    SetValue(7, SParamCity::str_security(city));
    SetValue(8, city->strGetTypeName());
    // The disaster and hensei modes have the arm lines too, but without captions, so their values
    // must stay empty as well.
    if (m_Param.eMode == MIDDLEMAP_CITY) {
        // The stocks of the seven siege and special arms, as the city catalogue shows them.
        const char* (*const kStocks[7])(void*) = {SParamCity::str_shousha, SParamCity::str_touseki,
                                                    SParamCity::str_juusou,  SParamCity::str_ootate,
                                                    SParamCity::str_kogai,   SParamCity::str_sensha,
                                                    SParamCity::str_rendo};
        // The arm values are written even while their lines are hidden, so switching the tab shows
        // them without another refresh.
        for (int32_t arm = 0; arm < 7; ++arm) {
            SetValue(kArmFirst + arm, kStocks[arm](city));
        }
    }
    ShowBadges(city);
}

void CMiddleMapDialog::UpdateInfoAttackCity(ECity number)
{
    CCity* city = pcCity(number);
    if (city == nullptr) {
        return;
    }
    const CPerson* mayor = pcPerson(city->eGetTaishu());
    // Money and food are taken from the city's district, not from the city, so cities of one
    // district show the same amounts.
    CDistrict* district = g_GameData.cGetDistrictElement()->pcGetDistrict(city->eGetDistrict());
    SetValue(kAttackFirst + 0, SParamCity::str_name(city));
    SetValue(kAttackFirst + 1, SParamCity::str_force(city));
    SetValue(kAttackFirst + 2, mayor != nullptr ? mayor->strGetFullName() : "");
    SetValue(kAttackFirst + 3, SParamCity::str_security(city));
    // Without a district those two lines stay blank and the others are still filled.
    if (district != nullptr) {
        SetValue(kAttackFirst + 4, SParamDistrict::str_money(district));
        SetValue(kAttackFirst + 5, SParamDistrict::str_food(district));
    }
    SetValueNumber(kAttackFirst + 6, city->nGetSoldier());
    SetValue(kAttackFirst + 7, SParamCity::str_defence(city));
    SetValue(kAttackFirst + 8, city->strGetTypeName());
    ShowBadges(city);
}

// Describes the force that owns the given city. Both the force view and the diplomacy view use it:
// they differ in the range written and in the force that friendship and treaties are measured
// against.
void CMiddleMapDialog::UpdateInfoForce(ECity number, bool diplomacy)
{
    const CCity* city = pcCity(number);
    CForce* force = city != nullptr ? pcForce(city->eGetForce()) : nullptr;
    // The two ranges have the same eleven lines in the same order, so the offsets below fit either
    // one.
    const int32_t first = diplomacy ? kDiplomacyFirst : kForceFirst;
    // The force the impression and relation are seen from: the player's, or in the diplomacy view the
    // force of the map's chosen city.
    CForce* reference = quorfunc::pGetUserForce();
    if (diplomacy) {
        // The pushed city is the one chosen on the map, while the number passed in is the one
        // being looked at. With none chosen the reference is null and the title stays blank.
        const CCity* chosen = pcCity(m_Map.nGetCurrentPushedIndex());
        reference = chosen != nullptr ? pcForce(chosen->eGetForce()) : nullptr;
        if (reference != nullptr) {
            char name[kTextMax];
            // The title is built in two steps: the force's name is first extended by the suffix
            // format, and the result is then put into the title format.
            std::snprintf(name, sizeof(name), kForceSuffix, strSafe(reference->strGetName()));
            // The buffer is larger than a name's to take the words the title format adds;
            // SetCaption then cuts the result to kTextMax - 1 bytes.
            char title[kTextMax + 16];
            std::snprintf(title, sizeof(title), kDiplomacyTitle, name);
            SetCaption(kTitleSlot, title);
        }
    }
    // This test comes after the title is written, so the title still names the chosen force when
    // the city looked at has no valid owner.
    if (!isValid(force)) {
        return;
    }
    SetValue(first + 0, force->strGetName());
    SetValueNumber(first + 1, force->CalcMeisei());
    SetValueNumber(first + 2, force->CalcTotalCityNum());
    SetValueNumber(first + 3, force->CalcTotalPersonNum());
    SetValueNumber(first + 4, force->CalcTotalAllSoldier());
    SetValueNumber(first + 5, force->nGetGoldTotal());
    SetValueNumber(first + 6, force->nGetFoodTotal());
    // Friendship and treaty need a second force; without one, the lines at offsets 7 and 8 stay
    // blank.
    if (reference != nullptr) {
        const int32_t ref = reference->eGetNumber();
        // A force has no friendship with itself, so a dash takes the number's place.
        if (reference == force) {
            SetValue(first + 7, kDash);
        } else {
            SetValueNumber(first + 7, force->nGetFriendship(ref));
        }
        // The treaty tables are read only for a force number from 0 to 39; outside that both count
        // as 0, which means no treaty.
        const bool inRange = ref >= 0 && ref < 40;
        const int32_t alliance = inRange ? force->nGetAliance(ref) : 0;
        const int32_t truce = inRange ? force->nGetNoWarfare(ref) : 0;
        char relation[kTextMax] = "";
        // One treaty is shown, and the alliance goes before the truce: with an alliance of 5 and a
        // truce of 3, the line gives the alliance and 5. With both at 0 the line is empty.
        if (alliance >= 1) {
            std::snprintf(relation, sizeof(relation), "%s %s%d", kAlliance, kPeriod, alliance);
        } else if (truce > 0) {
            std::snprintf(relation, sizeof(relation), "%s %s%d", kTruce, kPeriod, truce);
        }
        SetValue(first + 8, relation);
    }
    // The two request lines are filled only while the counter is above 0; the client and the
    // target are not read otherwise.
    if (force->nGetMissionCounter() > 0) {
        const CForce* client = pcForce(force->eGetMissionClient());
        const CCity* target = pcCity(force->eGetMissionCity());
        SetValue(first + 9, client != nullptr ? client->strGetName() : "");
        char text[kTextMax];
        // The target's name and the counter share one line. If the target city cannot be found,
        // the period is still shown.
        std::snprintf(text, sizeof(text), "%s %s%d", target != nullptr ? strSafe(target->strGetName()) : "", kPeriod,
                      force->nGetMissionCounter());
        SetValue(first + 10, text);
    }
}

// Finds the district through the city, then fills its eleven lines from a table of text functions.
void CMiddleMapDialog::UpdateInfoDistrict(ECity number)
{
    const CCity* city = pcCity(number);
    CDistrict* district = city != nullptr ? g_GameData.cGetDistrictElement()->pcGetDistrict(city->eGetDistrict()) : nullptr;
    // A district whose force number is outside the valid range or yields no force counts as
    // unowned, and its lines stay blank.
    if (district == nullptr || pcForce(district->eGetForce()) == nullptr) {
        return;
    }
    using Text = const char* (*)(void*);
    // Entry i fills slot kDistrictFirst + i and must answer to caption i of the district captions.
    static const Text kTexts[11] = {
        SParamDistrict::str_name,   SParamDistrict::str_force,  SParamDistrict::str_citynum,
        SParamDistrict::str_personnum, SParamDistrict::str_soldier, SParamDistrict::str_money,
        SParamDistrict::str_food,   SParamDistrict::str_plan,   SParamDistrict::str_target,
        SParamDistrict::str_trans_plan, SParamDistrict::str_trans_target,
    };
    for (int32_t i = 0; i < 11; ++i) {
        SetValue(kDistrictFirst + i, kTexts[i](district));
    }
}

void CMiddleMapDialog::UpdateInfoForeigner(ECity number)
{
    const CCity* city = pcCity(number);
    if (city == nullptr) {
        return;
    }
    CForeignerForce* tribe =
        g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(city->eGetCityForeignerForce());
    // A city without a foreigner force to its number leaves the panel blank.
    if (tribe == nullptr) {
        return;
    }
    SetValue(kForeignerFirst + 0, SParamForeignerForce::str_name(tribe));
    // The affinity is worked out between the two sovereigns, so this line needs a player force and
    // is skipped without one.
    if (const CForce* player = quorfunc::pGetUserForce()) {
        SetValue(kForeignerFirst + 1,
                 str::strGetAffiny(quorfunc::CalcAffinity(tribe->eGetSovereign(), player->eGetSovereign())));
    }
    SetValue(kForeignerFirst + 2, SParamForeignerForce::str_missionclient(tribe));
    SetValue(kForeignerFirst + 3, SParamForeignerForce::str_missiontarget(tribe));
    // The army is optional: with none in the field, the last two lines stay blank.
    if (CForeignerGunzei* army = foreigner_util::pcGetForeignerGunzei(tribe->eGetNumber())) {
        SetValue(kForeignerFirst + 4, SParamForeignerGunzei::str_name(army));
        SetValue(kForeignerFirst + 5, SParamForeignerGunzei::str_soldier(army));
    }
}

// ======== legends ========

uint32_t CMiddleMapDialog::dwChipColour(const SMiddleMapColor& colour)
{
    // The map's records hold blue, green, red, alpha in memory order; a chip reads the four bytes the
    // other way round.
    return (uint32_t{colour.byB} << 24) | (uint32_t{colour.byG} << 16) | (uint32_t{colour.byR} << 8) | colour.byA;
}

// Draws one colour chip on a surface that already exists: the first part as it is, then the second
// part over it in the entry's colour.
void CMiddleMapDialog::DrawChip(CQuorSurface* surface, const CREGION& region, int32_t first, int32_t second,
                                uint32_t colour, ovra::IMemoryAllocator* allocator)
{
    if (surface == nullptr) {
        return;
    }
    CPartsMgr* parts = pGetPartsMgr();
    // The group is found from the first part and is the only one loaded here, so the second part
    // has to be available with it. Without a parts manager the count value stands in for a group,
    // and no second part is looked up.
    const EG1T group = parts != nullptr ? parts->GetG1TID(static_cast<ESurfaceParts>(first)) : EG1T_COUNT;
    LayoutHelper::LoadParts(group, 1);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(first), surface, region,
                                   1, allocator, static_cast<DRAW_TYPE>(2), 0);
    CQuorSurface* part = nullptr;
    CREGION partRegion;
    if (parts != nullptr) {
        part = parts->pGetParts(static_cast<ESurfaceParts>(second), &partRegion);
    }
    // The colour is rotated by one byte, which moves alpha from the low byte to the high one for
    // the drawing call. A chip colour of 0x11223344, with alpha 0x44, becomes 0x44112233.
    LayoutHelper::DrawSurface(surface, part, partRegion, region, (colour << 24) | (colour >> 8), 255,
                              static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
    // Gives back the group loaded above; both parts are on the surface by now.
    LayoutHelper::LoadParts(group, 0);
}

const char* CMiddleMapDialog::strGetLegendWord(int32_t entry) const
{
    // Valid entries end at the current count, which DeleteHanrei sets to 0, so old words still in
    // the array are not returned.
    return entry >= 0 && entry < m_nLegendNum ? m_aszLegendWord[entry] : "";
}

uint32_t CMiddleMapDialog::dwGetLegendColour(int32_t entry) const
{
    return entry >= 0 && entry < m_nLegendNum ? m_adwLegendColour[entry] : 0;
}

// Chooses title, words, colours and parts for the mode and hands them to CreateHanreiBase. Modes
// without a case have no legend. The arrays may be local, since the words and colours are copied
// into members.
void CMiddleMapDialog::CreateHanrei()
{
    static const char kEffect[] = "\x8c\xf8\x89\xca";
    static const char kGoodBad[2][16] = {"\x97\xc7\x8c\xf8\x89\xca", "\x88\xab\x8c\xf8\x89\xca"};
    static const char kGuard[] = "\x96\x68\x8d\xf4";
    static const char kGuardNone[] = "\x96\x68\x8d\xf4\x96\xb3";
    static const char kGuardSome[] = "\x96\x68\x8d\xf4\x97\x4c";
    static const char kDistrict[] = "\x8c\x52\x92\x63";
    static const char kDiplomacy[] = "\x8a\x4f\x8c\xf0";
    char title[kTextMax];
    switch (m_Param.eMode) {
    case MIDDLEMAP_DISTRICT: {
        // One entry per district the player's force manages, in the district's corps slot.
        const char* words[kLegendMax] = {};
        // The arrays start zeroed because districts fill them by corps slot and may leave gaps; a
        // slot without a district keeps a null word, which is later stored as an empty one.
        uint32_t colours[kLegendMax] = {};
        int32_t first[kLegendMax] = {};
        int32_t second[kLegendMax] = {};
        int32_t count = 0;
        const CForce* player = quorfunc::pGetUserForce();
        // Each managed district in its corps slot, coloured as the map colours its cities.
        for (int32_t d = 0; player != nullptr && d < 40; ++d) {
            CDistrict* district = g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
            const EHENSEI_DISTRICT slot = district != nullptr && district->eGetForce() == player->eGetNumber()
                                              ? eGetDistIndex(district)
                                              : HENSEI_DISTRICT_NONE;
            // Passes over districts of other forces and those without a corps slot. It also keeps
            // the index within the arrays filled below.
            if (slot < 0 || slot >= HENSEI_DISTRICT_NUM) {
                continue;
            }
            words[slot] = SParamDistrict::str_name(district);
            colours[slot] = dwChipColour(CMiddleMap::sGetDistAreaColor(slot, 1));
            first[slot] = kChipFirst;
            second[slot] = kChipSecond;
            // The count is the highest slot in use plus one, not the number of districts: with
            // slots 0 and 2 taken it is 3, and the row between them has no word.
            count = slot + 1 > count ? slot + 1 : count;
        }
        std::snprintf(title, sizeof(title), "%s%s", kDistrict, kLegend);
        CreateHanreiBase(kLegendPos, title, count, first, second, colours, words);
        break;
    }
    case MIDDLEMAP_DIPLOMACY: {
        static const char* const kWords[4] = {"\x93\xaf\x96\xbf", "\x92\xe2\x90\xed", "\x98\x41\x8d\x87\x95\x57\x93\x49", "\x98\x41\x8d\x87\x89\xc1\x96\xbf"};
        // The parts, like the words, are indexed by the diplomacy colour's enum value, because the
        // loop below casts its index to that enum. The four arrays must stay in the enum's order.
        static const int32_t kFirst[4] = {1120, 1120, 1122, 1118};
        static const int32_t kSecond[4] = {1119, 1119, 1121, 1117};
        uint32_t colours[4];
        for (int32_t i = 0; i < 4; ++i) {
            colours[i] = dwChipColour(CMiddleMap::sGetDiplomacyColor(static_cast<EMIDDLE_MAP_DIPLOMACY_COLOR>(i), 1));
        }
        std::snprintf(title, sizeof(title), "%s%s", kDiplomacy, kLegend);
        CreateHanreiBase(kLegendPos, title, 4, kFirst, kSecond, colours, kWords);
        break;
    }
    case MIDDLEMAP_HISAKU_SITUATION: {
        const char* words[2] = {kGoodBad[0], kGoodBad[1]};
        const uint32_t colours[2] = {kGoodColour, kBadColour};
        const int32_t first[2] = {kChipFirst, kChipFirst};
        const int32_t second[2] = {kChipSecond, kChipSecond};
        std::snprintf(title, sizeof(title), "%s%s", kEffect, kLegend);
        CreateHanreiBase(kLegendPos, title, 2, first, second, colours, words);
        break;
    }
    case MIDDLEMAP_HISAKU_FORCE: {
        const char* words[2] = {kGuardNone, kGuardSome};
        const uint32_t colours[2] = {kGoodColour, 0x403F3900u};
        const int32_t first[2] = {kChipFirst, kChipFirst};
        const int32_t second[2] = {kChipSecond, kChipSecond};
        CreateHanreiBase(kLegendPos, kGuard, 2, first, second, colours, words);
        break;
    }
    default:
        break;
    }
}

// Stores the legend's texts and colours, then builds two sprites at the same place: a box with
// chips and separators, and above it a transparent layer of text.
void CMiddleMapDialog::CreateHanreiBase(CNPOINT pos, const char* title, int32_t count, const int32_t* firstParts,
                                        const int32_t* secondParts, const uint32_t* colours,
                                        const char* const* words)
{
    CView* base = pcGetBase();
    if (base == nullptr || count < 0) {
        return;
    }
    // The count is limited before the copy, as the member arrays hold kLegendMax entries.
    count = count > kLegendMax ? kLegendMax : count;
    std::snprintf(m_szLegendTitle, kTextMax, "%s", strSafe(title));
    // The entries are stored before any sprite is made, so the legend getters answer even if a
    // sprite then fails.
    m_nLegendNum = count;
    for (int32_t i = 0; i < count; ++i) {
        std::snprintf(m_aszLegendWord[i], kTextMax, "%s", strSafe(words[i]));
        m_adwLegendColour[i] = colours[i];
    }
    // A separator below every row but the last; the district legend has one below each of its first
    // three rows whatever its count. The box holds them all.
    const int32_t separators = m_Param.eMode == MIDDLEMAP_DISTRICT ? 3 : count - 1;
    // The box needs a row for every entry and one below the last separator. Four diplomacy entries
    // give 3 separators, 4 rows and a height of 36 + 120 = 156; a district legend with 2 entries
    // also gets 3 separators and so the same height.
    const int32_t rows = count > separators ? count : separators + 1;
    const CNPOINT size(kLegendWidth, 36 + kPitch * rows);
    m_pcHanreiBox = pNewWidgetObject<CImageSprite>(pcAllocator());
    // Without the box no text layer is made either, so words never stand on the map without their
    // background.
    if (m_pcHanreiBox == nullptr ||
        !m_pcHanreiBox->bInitialize(pos, uiDialogPriority() + 4, size, base, nullptr, nullptr, nullptr, 0, 1,
                                    pcAllocator(), 1)) {
        DeleteWidgetObject(m_pcHanreiBox, pcAllocator());
        m_pcHanreiBox = nullptr;
        return;
    }
    CQuorSurface* box = m_pcHanreiBox->pGetOwnSurface();
    // The background is drawn first, since chips and separators go onto the same surface.
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kLegendBox[0]), static_cast<ESurfaceParts>(kLegendBox[1]),
                                   box, CREGION(0, 0, size.x, size.y), 1, pcAllocator(), static_cast<DRAW_TYPE>(2), 0);
    // The chips: the two parts tinted with the entry's colour (chip order: alpha in the low byte).
    for (int32_t i = 0; i < count; ++i) {
        // Row i starts at 36 + 30 * i, and the chip lies 2 below that. The words use the same row
        // start, which keeps them level with their chips.
        DrawChip(box, CREGION(kChip.x, 36 + kPitch * i + kChip.y, kChip.width, kChip.height), firstParts[i],
                 secondParts[i], colours[i], pcAllocator());
    }
    for (int32_t i = 0; i < separators; ++i) {
        // A separator lies 24 below its row's start and is 4 high, so it ends 2 above the next
        // row.
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kSeparator[0]), static_cast<ESurfaceParts>(kSeparator[1]),
                                       box, CREGION(4, 36 + kPitch * i + 24, size.x - 8, 4), 1, pcAllocator(),
                                       static_cast<DRAW_TYPE>(2), 0);
    }
    m_pcHanreiBox->bAddToManager();
    m_pcHanreiBox->SetVisible(1);

    m_pcHanreiText = pNewWidgetObject<CFontSprite>(pcAllocator());
    // The text layer has the box's position and size, so both use the same row offsets, and a
    // priority one higher. If it fails, the box stays up without words.
    if (m_pcHanreiText == nullptr ||
        !m_pcHanreiText->bInitialize(pos, uiDialogPriority() + 5, size, base, pcAllocator())) {
        DeleteWidgetObject(m_pcHanreiText, pcAllocator());
        m_pcHanreiText = nullptr;
        return;
    }
    // The title and every entry's word on the one text surface, cleared once (a sprite's text setter
    // clears it for each text, which would leave only the last word).
    CQuorSurface* text = m_pcHanreiText->pGetOwnSurface();
    if (text != nullptr) {
        text->DrawFillClear(0);
        // The title takes 8 to 28, above the first row at 36.
        LayoutHelper::DrawTextInRegion(text, CREGION(0, 8, size.x, 20), m_szLegendTitle, TEXT_LOCATE_CENTER,
                                       static_cast<EFontColor>(20), static_cast<EFontType>(0));
        for (int32_t i = 0; i < count; ++i) {
            LayoutHelper::DrawTextInRegion(
                text, CREGION(kLegendWord.x, 36 + kPitch * i, kLegendWord.width, kLegendWord.height),
                m_aszLegendWord[i], TEXT_LOCATE_CENTER, static_cast<EFontColor>(21), static_cast<EFontType>(0));
        }
    }
    m_pcHanreiText->bAddToManager();
    m_pcHanreiText->SetVisible(1);
}

// Removes both sprites and ends the legend for the getters as well. CreateHanreiBase overwrites
// the sprite pointers, so an existing legend has to be deleted before another is made.
void CMiddleMapDialog::DeleteHanrei()
{
    DeleteWidgetObject(m_pcHanreiBox, pcAllocator());
    m_pcHanreiBox = nullptr;
    DeleteWidgetObject(m_pcHanreiText, pcAllocator());
    m_pcHanreiText = nullptr;
    m_nLegendNum = 0;
}

// ======== tabs ========

bool CMiddleMapDialog::isTabPushable(int32_t tab) const
{
    return tab >= 0 && tab < m_nTabNum && m_abTabPushable[tab];
}

// Builds a row of tabs in three layers: a drawn backing, a group button over the row, and the tabs
// inside the group. If the group cannot be made, the tabs are placed directly in the base view.
// The words and parts arrays need an entry for each tab made.
void CMiddleMapDialog::CreateTabs(const char* const* words, const int32_t* parts, int32_t count)
{
    CView* base = pcGetBase();
    if (base == nullptr) {
        return;
    }
    // Limited to kTabNum, the size of the tab arrays. The loops below and the checks in the other
    // tab methods use this number.
    m_nTabNum = count > kTabNum ? kTabNum : count;
    const CREGION row(kTabPos.x, kTabPos.y, kTabWidth * m_nTabNum, kTabHeight);
    // The switch-button parts are needed for the backing and the tabs alike, so they are given
    // back only at the end of the method.
    LayoutHelper::LoadSwitchBtnParts(1);
    m_pcTabBase = pNewWidgetObject<CImageSprite>(pcAllocator());
    if (m_pcTabBase != nullptr &&
        m_pcTabBase->bInitialize(CNPOINT(row.x - 5, row.y - 5), uiDialogPriority() + 1,
                                 CNPOINT(row.width + 10, row.height + 10), base, nullptr, nullptr, nullptr, 0, 0,
                                 pcAllocator(), 1)) {
        LayoutHelper::RenderSwitchBtnBase(m_pcTabBase->pGetOwnSurface(), CREGION(5, 5, row.width, row.height), 0);
        m_pcTabBase->bAddToManager();
        m_pcTabBase->SetVisible(1);
    } else {
        DeleteWidgetObject(m_pcTabBase, pcAllocator());
        m_pcTabBase = nullptr;
    }
    // The group stands in the base over the row and the tabs in the group, each at its place in the row.
    m_pcTabGroup = pNewWidgetObject<CGroupButton>(pcAllocator());
    if (m_pcTabGroup != nullptr) {
        m_pcTabGroup->Create(uiDialogPriority() + 2, row, m_nTabNum, static_cast<eGBMODE>(0), base, pcAllocator());
        base->AddView(m_pcTabGroup);
    }
    for (int32_t t = 0; t < m_nTabNum; ++t) {
        CQuorStrButton* tab = pNewWidgetObject<CQuorStrButton>(pcAllocator());
        // Stored even when null, so a tab that failed is recognised by the null tests of the
        // methods below and the other tabs keep their numbers.
        m_apcTab[t] = tab;
        // Tabs start out pushable; CreateButtonDisaster takes this back for kinds that do not
        // occur.
        m_abTabPushable[t] = true;
        if (tab == nullptr) {
            continue;
        }
        // Places are relative to the parent. Tab 2 stands at x 210 inside the group, but at 8 +
        // 210 = 218 when it has to go into the base.
        const CREGION place = m_pcTabGroup != nullptr ? CREGION(t * kTabWidth, 0, kTabWidth, kTabHeight)
                                                      : CREGION(row.x + t * kTabWidth, row.y, kTabWidth, kTabHeight);
        tab->Create(kTabIdBase + static_cast<uint32_t>(t), uiDialogPriority() + 3, place,
                    m_pcTabGroup != nullptr ? static_cast<CField*>(m_pcTabGroup) : base, pcAllocator());
        LayoutHelper::SetButtonMultiParts(tab, static_cast<ESurfaceParts>(parts[t]));
        tab->SetString(words[t], nullptr, TEXT_LOCATE_CENTER);
        if (m_pcTabGroup != nullptr) {
            m_pcTabGroup->AddButton(tab);
        } else {
            base->AddView(tab);
        }
        // L and R turn the tabs, and a touch or the pointer presses one as any tab of a row: the push
        // reaches the dialog's events, which turn to it. A disabled tab would refuse the touch.
        tab->SetVisible(1);
    }
    LayoutHelper::LoadSwitchBtnParts(0);
}

// Makes the four disaster tabs, closes those that no city currently has, and opens the first one
// that occurs.
void CMiddleMapDialog::CreateButtonDisaster()
{
    CreateTabs(kDisasterWords, kDisasterParts, 4);
    int32_t first = -1;
    for (int32_t k = 0; k < 4; ++k) {
        bool present = false;
        // The search ends at the first city with the disaster, since only its presence matters
        // here.
        for (int32_t c = 0; c < CMiddleMap::kCityNum && !present; ++c) {
            const CCity* city = pcCity(c);
            present = city != nullptr && hasDisaster(city, k);
        }
        if (k < m_nTabNum) {
            m_abTabPushable[k] = present;
            // A kind no city has now refuses the press too, as the keys pass it over.
            if (m_apcTab[k] != nullptr) {
                m_apcTab[k]->SetPushable(present ? 1 : 0);
            }
        }
        if (present && first < 0) {
            first = k;
        }
    }
    if (first >= 0) {
        SelectTab(first);
    }
    // Disaster tabs use the sub-views 2 to 5, the tab number plus 2. If no disaster occurs, no tab
    // is selected and the sub-view is 2.
    m_nSubView = first >= 0 ? first + 2 : 2;
}

// Makes one tab the selected one and releases the others. It changes only the tabs: the map and
// the panel follow when UpdateCityMapStatus or UpdateDisasterMapStatus runs. It does not ask
// whether the tab is pushable.
void CMiddleMapDialog::SelectTab(int32_t tab)
{
    if (tab < 0 || tab >= m_nTabNum) {
        return;
    }
    // Each tab is repainted here as the selection the keys or a press made changes.
    for (int32_t t = 0; t < m_nTabNum; ++t) {
        // Tabs already in the right state are skipped, so a change from one tab to another redraws
        // just those two.
        if (CButton* button = m_apcTab[t]; button != nullptr && button->isToggle() != (t == tab)) {
            button->SetToggle(t == tab);
            button->DrawView();
        }
    }
    m_nPushedTab = tab;
}

int32_t CMiddleMapDialog::nPushedTab() const { return m_nPushedTab; }

void CMiddleMapDialog::PushStrButton(int32_t tab)
{
    // The bound is the array's size, while SelectTab checks the number of tabs actually made.
    if (tab < 0 || tab >= kTabNum) {
        return;
    }
    SelectTab(tab);
    // The group keeps a selection of its own, which has to follow the toggles SelectTab has just
    // set.
    if (m_pcTabGroup != nullptr && m_apcTab[tab] != nullptr) {
        m_pcTabGroup->SetSelect(static_cast<CButton*>(m_apcTab[tab]), 0);
    }
}

// Takes the tab row down from the inside out: tabs, group, backing, then the base class's buttons.
void CMiddleMapDialog::DeleteButton()
{
    for (CQuorStrButton*& tab : m_apcTab) {
        // A tab leaves the group before it is deleted, so the group does not keep a pointer to a
        // deleted button.
        if (tab != nullptr && m_pcTabGroup != nullptr) {
            m_pcTabGroup->DelButton(static_cast<CButton*>(tab));
        }
        DeleteChildView(tab);
    }
    DeleteChildView(m_pcTabGroup);
    DeleteWidgetObject(m_pcTabBase, pcAllocator());
    m_pcTabBase = nullptr;
    // With the count at 0 and no pushed tab, SelectTab and isTabPushable refuse every tab until
    // CreateTabs runs again.
    m_nTabNum = 0;
    m_nPushedTab = -1;
    CQuorDialog::DeleteButton();
}

void CMiddleMapDialog::CreateButton() { CQuorDialog::CreateButton(); }

void CMiddleMapDialog::UpdateCityMapStatus()
{
    // With no tab pushed yet, the first one is assumed.
    const int32_t tab = m_nPushedTab >= 0 ? m_nPushedTab : 0;
    // City tabs use the sub-views from 6 up, after the disaster ones: tab 0 is 6, the basic lines,
    // and any other tab shows the arms.
    m_nSubView = 6 + tab;
    const bool basic = m_nSubView == 6;
    for (int32_t slot = 2; slot <= 8; ++slot) {
        ShowLine(slot, basic);
    }
    for (int32_t slot = kArmFirst; slot < kArmFirst + 7; ++slot) {
        ShowLine(slot, !basic);
    }
}

// Recolours the map's cities for the selected disaster tab and passes the new state to the map.
void CMiddleMapDialog::UpdateDisasterMapStatus()
{
    // With no tab pushed, the sub-view set by CreateButtonDisaster is kept.
    if (m_nPushedTab >= 0) {
        m_nSubView = 2 + m_nPushedTab;
    }
    const int32_t kind = m_nPushedTab;
    for (int32_t c = 0; c < CMiddleMap::kCityNum; ++c) {
        const CCity* city = pcCity(c);
        // Every city is written again on each call, so colours of the previous tab do not remain.
        // With no tab pushed they all get the empty colour.
        uint32_t colour = CMiddleMap::kEmptyColour;
        if (city != nullptr && kind >= 0 && hasDisaster(city, kind)) {
            // Kind 0, the good harvest, is the one welcome event and gets the good colour; the
            // other three share the bad one.
            colour = kind == 0 ? kGoodColour : kBadColour;
        }
        m_adwCityColour[c] = colour;
    }
    // The sub-view number is also the map's status value, so the numbering 2 to 5 has to agree
    // with EMiddleMapStatus. The status is set and the buttons are returned to normal before the
    // colours are handed over.
    m_Map.SetMapStatus(static_cast<EMiddleMapStatus>(m_nSubView));
    m_Map.SetAllButtonNormal();
    m_Map.UpdateDisasterMapNormalState(m_adwCityColour);
}

uint32_t CMiddleMapDialog::dwGetCityColour(int32_t city) const
{
    // A number outside the map's cities gives 0.
    return city >= 0 && city < CMiddleMap::kCityNum ? m_adwCityColour[city] : 0;
}
