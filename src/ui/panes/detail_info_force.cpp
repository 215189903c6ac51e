// The force pane: its rows, face, colour chips, minimap, technology boxes and tabs, the paging through
// the force list, the page slide, and its controllers' modal runs.
#include "ui/panes/detail_info_force.h"

#include <cstdio>

#include "gamedata/action_unit.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/technology.h"
#include "params/param_city.h"
#include "params/param_force.h"
#include "params/param_technology.h"
#include "rules/quorfunc.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/detail_info_person.h"
#include "ui/panes/detail_panes.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/panes/di_technology_view.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace detail_info_force_cpp {

using SBase = CParamView2::SLayoutParamBase;
using SLayout = CParamView2::SLayoutParam;
using PFN_TEXT = const char* (*)(void*);

// The pane's texts are table driven. A null pfnText makes the loop in UpdateParam pass the row
// over, so its text has to be set by hand there. strTitle goes to the row's left part once, when
// the row is built.
struct SRow {
    PFN_TEXT pfnText;
    const char* strTitle;
    SBase region;
    SLayout layout;
};

// Column layouts shared by several entries of the tables below; an entry that fits none of them
// spells its own out in place.
constexpr SLayout kName{10, 40, 2, 70, 80, 0, 0};
constexpr SLayout kNarrow{10, 40, 2, 70, 40, 0, 0};
constexpr SLayout kNarrowRight{10, 40, 2, 70, 40, 1, 0};
constexpr SLayout kWide{10, 80, 2, 110, 80, 1, 0};
constexpr SLayout kEngine{10, 40, 2, 70, 80, 1, 0};

// An entry's index is at once its slot in m_apcRow and its offset in the widget ids, and the four
// row constants after the table count on it. Inserting or moving an entry therefore means
// correcting those constants as well.
const SRow kaRow[CDetailsInfoForce::kRowNum] = {
    {nullptr, "", {191, 9, 260, 36}, {30, 220, 0, 0, 0, 0, 2}},
    {&SParamForce::str_title, "\x8a\xaf\x8e\xdd", {451, 9, 170, 36}, kName},
    {&SParamForce::str_meisei, "\x96\xbc\x90\xba", {611, 9, 130, 36}, {10, 40, 2, 70, 40, 1, 0}},
    {&SParamForce::str_item_num, "\x96\xbc\x95\x69", {731, 9, 110, 36}, {10, 40, 2, 70, 30, 1, 0}},
    {&SParamForce::str_kingdom_raw, "\x8d\x91\x8d\x86", {311, 49, 130, 36}, kNarrow},
    {&SParamForce::str_kantei, "\x8a\xbf\x92\xe9", {311, 79, 130, 36}, kNarrow},
    {&SParamForce::str_citynum, "\x93\x73\x8e\x73", {311, 109, 130, 36}, kNarrowRight},
    {&SParamForce::str_personnum, "\x8c\xbb\x96\xf0", {311, 139, 130, 36}, kNarrowRight},
    {&SParamForce::str_soldier, "\x95\xba\x97\xcd", {431, 49, 170, 36}, kEngine},
    {&SParamForce::str_woundsoldier, "\x8f\x9d\x95\xba", {431, 79, 170, 36}, kEngine},
    {&SParamForce::str_money, "\x8b\xe0", {591, 49, 210, 36}, kWide},
    {&SParamForce::str_money_income, "\x8b\xe0\x8e\xfb\x93\xfc", {591, 79, 210, 36}, kWide},
    {&SParamForce::str_money_expend, "\x8b\xe0\x8e\x78\x8f\x6f", {591, 109, 210, 36}, kWide},
    {&SParamForce::str_money_forecast, "\x97\x5c\x91\x7a\x8b\xe0", {591, 139, 210, 36}, kWide},
    {&SParamForce::str_food, "\x95\xba\x97\xc6", {791, 49, 210, 36}, kWide},
    {&SParamForce::str_food_income, "\x95\xba\x97\xc6\x8e\xfb\x93\xfc", {791, 79, 210, 36}, kWide},
    {&SParamForce::str_food_forecast, "\x97\x5c\x91\x7a\x95\xba\x97\xc6", {791, 109, 210, 36}, kWide},
    {&SParamForce::str_shousha, "\x8f\xd5\x8e\xd4", {191, 179, 160, 36}, kEngine},
    {&SParamForce::str_touseki, "\x93\x8a\x90\xce", {341, 179, 160, 36}, kEngine},
    {&SParamForce::str_juusou, "\x8f\x64\x91\x95", {491, 179, 160, 36}, kEngine},
    {&SParamForce::str_ootate, "\x91\xe5\x8f\x82", {191, 209, 160, 36}, kEngine},
    {&SParamForce::str_kogai, "\x8c\xd5\x8a\x5a", {341, 209, 160, 36}, kEngine},
    {&SParamForce::str_sensha, "\x90\xed\x8e\xd4", {491, 209, 160, 36}, kEngine},
    {&SParamForce::str_rendo, "\x98\x41\x9c\x57", {641, 209, 160, 36}, kEngine},
    {&SParamForce::str_hisaku_point, "\x94\xe9\x8d\xf4\x82\x6f", {191, 251, 210, 36}, {10, 60, 2, 90, 110, 1, 0}},
    {nullptr, "\x94\xad\x93\xae\x92\x86\x94\xe9\x8d\xf4", {391, 251, 410, 36}, {10, 100, 2, 130, 270, 0, 0}},
    {&SParamForce::str_friendship, "\x90\x53\x8f\xd8", {191, 289, 210, 36}, {10, 40, 2, 70, 120, 1, 0}},
    {nullptr, "\x8a\xd6\x8c\x57", {191, 319, 210, 36}, {10, 40, 2, 70, 120, 1, 0}},
    {&SParamForce::str_missionclient, "\x97\x76\x90\xbf\x90\xa8\x97\xcd", {391, 289, 250, 36},
     {10, 80, 2, 110, 120, 0, 0}},
    {nullptr, "\x97\x76\x90\xbf\x96\xda\x95\x57", {391, 319, 250, 36}, {10, 80, 2, 110, 120, 0, 0}},
    {&SParamForce::str_unionjoin, "\x98\x41\x8d\x87", {631, 289, 170, 36}, {10, 40, 2, 70, 80, 2, 0}},
    {nullptr, "\x95\x57\x93\x49", {631, 319, 170, 36}, {10, 40, 2, 70, 80, 2, 0}},
};
// These four indices point at entries of kaRow with a null pfnText. Rows 25, 27 and 29 also get
// two append slots in CreateParam, while row 31 is written through set_right.
constexpr int32_t kPlanRow = 25;
constexpr int32_t kRelationRow = 27;
constexpr int32_t kMissionRow = 29;
constexpr int32_t kUnionRow = 31;

// "研究中技法", "研究期間", "軍略", "政略", "固有"
const SRow kaTechRow[CDetailsInfoForce::kTechRowNum] = {
    {nullptr, "", {191, 9, 120, 36}, {30, 80, 0, 0, 0, 0, 2}},
    {nullptr, "\x8c\xa4\x8b\x86\x92\x86\x8b\x5a\x96\x40", {311, 9, 260, 36}, {10, 100, 2, 130, 110, 0, 0}},
    {nullptr, "\x8c\xa4\x8b\x86\x8a\xfa\x8a\xd4", {561, 9, 150, 36}, {10, 80, 2, 110, 20, 1, 0}},
    {nullptr, "\x8c\x52\x97\xaa", {320, 55, 60, 36}, {10, 40, 2, 0, 0, 2, 2}},
    {nullptr, "\x90\xad\x97\xaa", {320, 211, 60, 36}, {10, 40, 2, 0, 0, 2, 2}},
    {nullptr, "\x8c\xc5\x97\x4c", {320, 320, 60, 36}, {10, 40, 2, 0, 0, 2, 2}},
};

// "基本", "技法"; "勢力"; "同盟", "停戦", "期間%2d"
constexpr const char* kaTabText[2] = {"\x8a\xee\x96\x7b", "\x8b\x5a\x96\x40"};
constexpr const char* kCaption = "\x90\xa8\x97\xcd";
constexpr const char* kAlliance = "\x93\xaf\x96\xbf";
constexpr const char* kTruce = "\x92\xe2\x90\xed";
// The %2d pads a single digit with a blank, so 3 months takes as many places as 12 and the column
// stays straight.
constexpr const char* kMonths = "\x8a\xfa\x8a\xd4%2d";

// The navigation table: up, down, left, right and their wrap flags.
constexpr CDetailsInfoForce::SBoxNavigation kaNavigation[CDetailsInfoForce::kBoxNum] = {
    {{17, 3, 2, 1}, {1, 0, 1, 0}},     {{14, 4, 0, 2}, {1, 0, 0, 0}},   {{15, 5, 1, 0}, {1, 0, 0, 1}},
    {{0, 6, 5, 4}, {0, 0, 1, 0}},      {{1, 7, 3, 5}, {0, 0, 0, 0}},    {{2, 8, 4, 3}, {0, 0, 0, 1}},
    {{3, 9, 8, 7}, {0, 0, 1, 0}},      {{4, 10, 6, 8}, {0, 0, 0, 0}},   {{5, 11, 7, 6}, {0, 0, 0, 1}},
    {{6, 13, 12, 10}, {0, 0, 1, 0}},   {{7, 14, 9, 11}, {0, 0, 0, 0}},  {{8, 15, 10, 12}, {0, 0, 0, 0}},
    {{16, 16, 11, 9}, {1, 0, 0, 1}},   {{9, 17, 16, 14}, {0, 0, 1, 0}}, {{10, 1, 13, 15}, {0, 1, 0, 0}},
    {{11, 2, 14, 16}, {0, 1, 0, 0}},   {{12, 12, 15, 13}, {0, 1, 0, 1}}, {{13, 0, -1, -1}, {0, 1, 1, 1}}};

// Turns a box number into its place on the technology page. Boxes 0 to 8 fill three columns by
// three rows, 9 to 16 four columns by two rows, and 17 stands alone below. Columns are 143 apart
// and rows 47, so box 7 (column 1, row 2) lies at 538, 143.
CREGION rcBox(int32_t t)
{
    if (t < 9) {
        return CREGION(395 + 143 * (t % 3), 49 + 47 * (t / 3), CDITechnologyView::kWidth, CDITechnologyView::kHeight);
    }
    // The second block counts from its own first box: box 14 is 14 - 9 = 5, which gives column 1,
    // row 1 and so 538, 252.
    if (t < 17) {
        return CREGION(395 + 143 * ((t - 9) % 4), 205 + 47 * ((t - 9) / 4), CDITechnologyView::kWidth,
                       CDITechnologyView::kHeight);
    }
    // Reached by box 17, whichever of the technologies 17 to 21 it is showing at the time.
    return CREGION(395, 314, CDITechnologyView::kWidth, CDITechnologyView::kHeight);
}

// Sprites: name plate, face, chips and chip frames of both pages, two separators, shoulder icons.
enum ESprite : int32_t {
    // The values index m_apcSprite. Slots ending in 0 and 1 are twins for the two pages in the
    // case of the chips and frames, while both separators belong to the technology page.
    SPRITE_PLATE = 0,
    SPRITE_FACE = 1,
    SPRITE_CHIP0 = 2,
    SPRITE_CHIP1 = 3,
    SPRITE_FRAME0 = 4,
    SPRITE_FRAME1 = 5,
    SPRITE_SEPARATOR0 = 6,
    SPRITE_SEPARATOR1 = 7,
    SPRITE_LEFT = 8,
    SPRITE_RIGHT = 9,
};

// Shortens the cast where a colour is given as a plain number.
EFontColor C(int32_t colour) { return static_cast<EFontColor>(colour); }

// Text cut to width bytes and padded with blanks to it.
void Padded(const char* text, int32_t width, char* out, uint32_t size)
{
    // The precision cuts a long text and the negative width fills a short one with blanks on its
    // right. With width 8, a 4-byte name comes out followed by four blanks. Both counts are in
    // bytes, and out needs one more for the terminator.
    std::snprintf(out, size, "%-*.*s", static_cast<int>(width), static_cast<int>(width), text);
}

}  // namespace detail_info_force_cpp

using namespace detail_info_force_cpp;

// ======== the list lines ========

CRenderForce::CRenderForce() : CRenderNameLine(&SParamForce::str_name) {}

// ======== the pane ========

CDetailsInfoForce::CDetailsInfoForce()
{
    // All kinds start out as present; whether one can be used for the current force is settled
    // later by UpdateNarrowDown.
    for (int32_t k = 0; k < kKindNum; ++k) {
        SetKindPresent(k, 1);
    }
    for (int32_t b = 0; b < kBoxNum; ++b) {
        // Each pane works on its own copy of the table, because UpdateTechnology rewrites entries
        // 0 and 13 to suit the force.
        m_aNavigation[b] = kaNavigation[b];
    }
}

// DeleteContent also runs from bRemoveFromManager, so it can run twice for one pane. Anything
// added to it has to stand a second call.
CDetailsInfoForce::~CDetailsInfoForce() { DeleteContent(); }

// Changes only the number and the record pointer; nothing on screen follows until UpdateForce
// runs. A number without a valid record leaves m_pcForce null, which the update methods test for.
void CDetailsInfoForce::SetForce(EForce force)
{
    m_eForce = force;
    m_pcForce = pcValid(g_GameData.cGetForceElement()->pcGetForce(force));
}

// Gives a box's neighbours for the case that box 17 is shown or hidden. The first column runs 0,
// 3, 6, 9, 13, 17 and back to 0; with box 17 hidden, 13 and 0 are joined directly. Other boxes
// keep their table entry, as none of them leads to box 17.
CDetailsInfoForce::SBoxNavigation CDetailsInfoForce::sBoxNavigation(int32_t box, bool uniqueShown)
{
    SBoxNavigation navigation = kaNavigation[box];
    if (box == 0) {
        // Index 0 is the way up. Box 0 wraps to the foot of the column in both cases, so its wrap
        // flag from the table stays.
        navigation.anNext[0] = uniqueShown ? 17 : 13;
    } else if (box == 13) {
        navigation.anNext[1] = uniqueShown ? 17 : 0;
        // Going down from 13 to 17 is an ordinary step, but going from 13 to 0 jumps back to the
        // top and so needs the wrap flag.
        navigation.anWrap[1] = uniqueShown ? 0 : 1;
    }
    return navigation;
}

// Finds which of the technologies 17 to 21 the force can have, judged by a maximum level above
// zero. The lowest number wins if several qualify, and -1 means that box 17 has nothing to show.
int32_t CDetailsInfoForce::nUniqueTechnology(const CForce& force)
{
    for (int32_t t = 17; t <= 21; ++t) {
        if (pcValid(g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t))) == nullptr) {
            continue;
        }
        if (force.nGetMaxTechnologyLevel(t) > 0) {
            return t;
        }
    }
    return -1;
}

// Returns the technology being studied, or -1 for none. The search runs downwards, so the highest
// number wins if several are flagged, and it covers 17 to 21 too, although these share one box.
int32_t CDetailsInfoForce::nResearched(const CForce& force)
{
    for (int32_t t = 21; t >= 0; --t) {
        if (force.IsGetTechnologyStudying(t)) {
            return t;
        }
    }
    return -1;
}

// ---- building ----

void CDetailsInfoForce::CreateParam()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // Builds one row from a table entry, for both pages alike. A failed allocation gives null,
    // which stays in the slot; for that reason each later use of a row tests its pointer first.
    auto make = [&](const SRow& entry, int32_t r) {
        CParamView2* row = pNewWidgetObject<CParamView2>(allocator);
        if (row != nullptr) {
            row->Create(uiIdBase() + 1 + static_cast<uint32_t>(r), uiGetPriority() + 2, &entry.region, &entry.layout,
                        pcGetDialogView(), allocator, 20);
            row->set_left(entry.strTitle);
        }
        return row;
    };
    for (int32_t r = 0; r < kRowNum; ++r) {
        m_apcRow[r] = make(kaRow[r], r);
    }
    // These three rows carry two values side by side: UpdateParam writes a name or state into
    // append slot 0 and the months into slot 1.
    const CParamView2::SAppendLayoutParam plan[2] = {{130, 120, 0, 0}, {270, 60, 0, 0}};
    const CParamView2::SAppendLayoutParam relation[2] = {{70, 40, 0, 0}, {130, 60, 0, 0}};
    const CParamView2::SAppendLayoutParam mission[2] = {{110, 40, 0, 0}, {170, 60, 0, 0}};
    if (m_apcRow[kPlanRow] != nullptr) {
        m_apcRow[kPlanRow]->CreateAppend(plan, 2, 0);
    }
    if (m_apcRow[kRelationRow] != nullptr) {
        m_apcRow[kRelationRow]->CreateAppend(relation, 2, 0);
    }
    if (m_apcRow[kMissionRow] != nullptr) {
        m_apcRow[kMissionRow]->CreateAppend(mission, 2, 0);
    }
    // Rows 3 to 5 of this table are plain headings for the three blocks of boxes. Their titles are
    // set here and UpdateParam leaves them alone.
    for (int32_t r = 0; r < kTechRowNum; ++r) {
        m_apcTechRow[r] = make(kaTechRow[r], r);
    }
}

void CDetailsInfoForce::CreateSprite()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    // Makes a sprite with a surface of its own, to be painted afterwards. The priority is relative
    // to the pane's. If allocation or initialisation fails, the object is given back and the slot
    // is not filled, so callers test the slot before drawing.
    auto own = [&](int32_t slot, const CREGION& at, uint32_t priority) {
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
        if (sprite == nullptr ||
            !sprite->bInitialize(CNPOINT(at.x, at.y), uiGetPriority() + priority, CNPOINT(at.width, at.height), view,
                                 nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
            DeleteWidgetObject(sprite, allocator);
            return;
        }
        m_apcSprite[slot] = sprite;
    };
    // Each part's group loaded for the call; the sprite holds it while it shows the part.
    auto part = [&](int32_t slot, CNPOINT at, uint32_t priority, int32_t id, int32_t group) {
        m_apcSprite[slot] = pane_parts::pcPartSprite(allocator, view, at, uiGetPriority() + priority, id, group);
    };
    own(SPRITE_PLATE, CREGION(0, -24, 162, 32), 3);
    if (m_apcSprite[SPRITE_PLATE] != nullptr) {
        // The parts group is needed only while the plate is put together on the sprite's own
        // surface. The load with 1 and the release with 0 have to stay paired around the drawing.
        LoadDialogParts(73, 1);
        CQuorSurface* surface = m_apcSprite[SPRITE_PLATE]->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(DialogPart(694), DialogPart(696), surface, CREGION(0, 0, 162, 32), 1, allocator,
                                       static_cast<DRAW_TYPE>(0), 0);
        LoadDialogParts(73, 0);
    }
    // Left unpainted here; UpdateForce draws the ruler's face into it each time the force changes.
    own(SPRITE_FACE, CREGION(206, 51, 96, 122), 1);
    // Both chips share one place, as do both frames, so the colour mark stays put when the tab
    // changes. The frame starts two pixels further left and higher and has the lower priority,
    // which leaves it visible as a border around the chip.
    part(SPRITE_CHIP0, CNPOINT(201, 17), 3, 1126, 84);
    part(SPRITE_CHIP1, CNPOINT(201, 17), 3, 1126, 84);
    part(SPRITE_FRAME0, CNPOINT(199, 15), 2, 1127, 84);
    part(SPRITE_FRAME1, CNPOINT(199, 15), 2, 1127, 84);
    for (int32_t slot : {static_cast<int32_t>(SPRITE_SEPARATOR0), static_cast<int32_t>(SPRITE_SEPARATOR1)}) {
        // The lines stand at 193 and 302, each 12 above the block of boxes that follows it: 205
        // for boxes 9 to 16 and 314 for box 17. Moving a block in rcBox means moving its line too.
        own(slot, CREGION(300, slot == SPRITE_SEPARATOR0 ? 193 : 302, 708, 10), 3);
        if (m_apcSprite[slot] != nullptr) {
            LoadDialogParts(50, 1);
            CQuorSurface* surface = m_apcSprite[slot]->pGetOwnSurface();
            LayoutHelper::bCreateFromParts(DialogPart(577), DialogPart(579), surface, CREGION(0, 0, 708, 10), 1,
                                           allocator, static_cast<DRAW_TYPE>(0), 0);
            LoadDialogParts(50, 0);
        }
    }
    part(SPRITE_LEFT, CNPOINT(14, -56), 2, 4516, 249);
    part(SPRITE_RIGHT, CNPOINT(232, -56), 2, 4519, 249);
    m_pcCaption = pNewWidgetObject<CFontSprite>(allocator);
    if (m_pcCaption != nullptr &&
        m_pcCaption->bInitialize(CNPOINT(42, -18), uiGetPriority() + 3, CNPOINT(80, 20), view, allocator)) {
        // The caption is the same for every force, so it is set once here and no update method
        // touches it.
        LayoutHelper::STextSpriteInfo info{kCaption, TEXT_LOCATE_CENTER, C(7), 0};
        LayoutHelper::SetTextSpriteInfo(m_pcCaption, info, static_cast<EFontType>(0));
    } else {
        DeleteWidgetObject(m_pcCaption, allocator);
    }
    m_pcMinimap = pNewWidgetObject<CDIMinimapView>(allocator);
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->Create(uiIdBase() + kMinimapId, uiGetPriority() + 1, CREGION(797, 186, 206, 172), view, allocator,
                            0);
    }
}

void CDetailsInfoForce::CreateBoxes()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // The boxes' groups are held while all eighteen are built, the pips' (95, 282) among them: each box
    // holds those two while it builds its pips, and were they loaded and let go eighteen times over,
    // each load's pictures would come and go in device memory between the boxes' small surfaces, cutting
    // it into pieces too small for a screen-sized picture (the display's own, made at its first frame,
    // among them).
    for (int32_t group : {53, 22, 84, 276, 95, 282}) {
        LoadDialogParts(group, 1);
    }
    for (int32_t t = 0; t < kBoxNum; ++t) {
        CDITechnologyView* box = pNewWidgetObject<CDITechnologyView>(allocator);
        if (box == nullptr) {
            continue;
        }
        // For boxes 0 to 16 the box number is the technology number. Box 17 begins with technology
        // 17 as well, but UpdateTechnology replaces it with the one that belongs to the force.
        CTechnology* technology = pcValid(g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t)));
        box->Create(uiIdBase() + kBoxId + static_cast<uint32_t>(t), uiGetPriority() + 1, rcBox(t), technology,
                    pcGetDialogView(), allocator);
        m_apcBox[t] = box;
    }
    // Lets the groups go in the reverse order of loading. Both lists must name the same six
    // groups, or a load would be left without its release.
    for (int32_t group : {282, 95, 276, 84, 22, 53}) {
        LoadDialogParts(group, 0);
    }
}

void CDetailsInfoForce::CreateNarrowDown()
{
    static constexpr int32_t kaImages[6] = {1108, 1109, 1110, 1110, 1111, 1111};
    LoadDialogParts(84, 1);
    for (int32_t k = 0; k < kKindNum; ++k) {
        // Kind k uses button k, and EventHandle gets the kind back by taking kNarrowButtonId from
        // the pushed id. The kinds therefore need consecutive ids.
        pcCreateNarrowButton(k, k, kNarrowButtonId, strKindLabel(k), kaImages);
    }
    LoadDialogParts(84, 0);
}

// Writes m_aNavigation into the view's pad table. It can be run again at will: the first run adds
// an entry for a box and later runs overwrite it. Open and UpdateTechnology both call it.
void CDetailsInfoForce::WireBoxes()
{
    CView* view = pcGetDialogView();
    if (view == nullptr) {
        return;
    }
    for (int32_t b = 0; b < kBoxNum; ++b) {
        if (m_apcBox[b] == nullptr) {
            continue;
        }
        const SBoxNavigation& n = m_aNavigation[b];
        // Turns a neighbour's number into its view. The -1 that box 17 has for left and right
        // gives null, and so does the number of a box that could not be built.
        auto box = [this](int32_t i) -> CView* { return i >= 0 && i < kBoxNum ? m_apcBox[i] : nullptr; };
        if (S_PADINFO* info = view->pcGetPadInfo(m_apcBox[b])) {
            view->SetPadInfo(info, box(n.anNext[0]), box(n.anNext[1]), box(n.anNext[2]), box(n.anNext[3]),
                             n.anWrap[0], n.anWrap[1], n.anWrap[2], n.anWrap[3], 0);
        } else {
            view->AddPadInfo(m_apcBox[b], box(n.anNext[0]), box(n.anNext[1]), box(n.anNext[2]), box(n.anNext[3]),
                             n.anWrap[0], n.anWrap[1], n.anWrap[2], n.anWrap[3], 0);
        }
    }
}

// ---- the contents ----

void CDetailsInfoForce::UpdateAll()
{
    UpdateForce();
    UpdateOneNarration();
}

// Refreshes everything that depends on the force, without the narration, which UpdateAll adds.
// EventHandle calls it straight after SetForce when another force is taken from the list.
void CDetailsInfoForce::UpdateForce()
{
    if (m_pcForce == nullptr) {
        return;
    }
    UpdateParam();
    const CPerson* ruler = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(m_pcForce->eGetSovereign()));
    if (ruler != nullptr && m_apcSprite[SPRITE_FACE] != nullptr &&
        m_apcSprite[SPRITE_FACE]->pGetOwnSurface() != nullptr) {
        CQuorSurface* face = m_apcSprite[SPRITE_FACE]->pGetOwnSurface();
        // The same surface serves one force after another, so the former face is wiped before the
        // next is copied in.
        face->DrawFillClear(0);
        LayoutHelper::CopyKaoSurface(face, ruler->nGetFace(), static_cast<enDiffSize>(1), CREGION(3, 3, 90, 128));
        // Comes after the copy, because it works on the finished picture over the whole 96 by 122
        // surface.
        LayoutHelper::AddCursorAndAlphaTest(face, CREGION(0, 0, 96, 122), pGetParamAllocator(), 0, 1);
    }
    // Kept in a member as well as in the chips, since RenderPage draws the chip itself during a
    // slide and needs the colour there.
    m_dwColour = dwPaneForceColour(static_cast<int8_t>(m_pcForce->nGetColor()));
    for (int32_t slot : {static_cast<int32_t>(SPRITE_CHIP0), static_cast<int32_t>(SPRITE_CHIP1)}) {
        if (m_apcSprite[slot] != nullptr) {
            m_apcSprite[slot]->SetColour(m_dwColour);
        }
    }
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->HighlightForce(m_pcForce);
    }
    UpdateTechnology();
    UpdateNarrowDown();
}

void CDetailsInfoForce::UpdateParam()
{
    // The text functions in the tables take a void pointer, so the force is handed to them in that
    // form.
    void* force = m_pcForce;
    for (int32_t r = 0; r < kRowNum; ++r) {
        if (m_apcRow[r] != nullptr && kaRow[r].pfnText != nullptr) {
            m_apcRow[r]->set_right(kaRow[r].pfnText(force));
        }
    }
    char name[16];
    char rubi[32];
    char text[64];
    if (m_apcRow[0] != nullptr) {
        // Row 0 has no title of its own, so name and reading go into its left part. Eight bytes,
        // two blanks and 24 bytes make 34, well within text, and the reading starts at the same
        // place whatever the length of the name.
        Padded(SParamForce::str_name(force), 8, name, sizeof(name));
        Padded(SParamForce::str_rubi(force), 24, rubi, sizeof(rubi));
        std::snprintf(text, sizeof(text), "%s  %s", name, rubi);
        m_apcRow[0]->set_left(text);
    }
    // The active secret plan and its months, in colour 4 while the force is sealed.
    if (CParamView2* row = m_apcRow[kPlanRow]) {
        const SForceSaveData& record = *m_pcForce->pGetRecord();
        const EHisaku plan = static_cast<EHisaku>(record.nGet<SForceSaveData::kHisakuActive>());
        const CHisaku* hisaku = pcValid(g_GameData.cGetHisakuElement()->pcGetHisaku(plan));
        if (hisaku != nullptr) {
            const EFontColor colour = C(m_pcForce->bFuuinKouka(nullptr) ? 4 : 0);
            // Name and months are coloured together, and colour 0 is set explicitly so that a
            // sealed force seen before does not leave its colour behind.
            row->SetSlotColour(CParamView2::SPRITE_APPEND, colour);
            row->SetSlotColour(CParamView2::SPRITE_APPEND + 1, colour);
            row->set_append(0, hisaku->strGetName());
            const int32_t months = record.nGet<SForceSaveData::kHisakuCounter>();
            if (months > 0) {
                std::snprintf(text, sizeof(text), kMonths, months);
                row->set_append(1, text);
            } else {
                // Both slots are written on every path, with an empty text if need be. The rows
                // are reused while paging, and a slot passed over would go on showing the previous
                // force's value.
                row->set_append(1, "");
            }
        } else {
            row->set_append(0, "");
            row->set_append(1, "");
        }
    }
    // The relation with the player's force.
    if (CParamView2* row = m_apcRow[kRelationRow]) {
        const int32_t user = static_cast<int32_t>(quorfunc::eGetUserForce());
        // A negative user number means that there is no player's force to compare with; both
        // counts are then zero and the row stays blank.
        const int32_t alliance = user >= 0 ? m_pcForce->nGetAliance(user) : 0;
        const int32_t truce = user >= 0 ? m_pcForce->nGetNoWarfare(user) : 0;
        if (alliance > 0 || truce > 0) {
            // An alliance goes before a truce. With 5 months of alliance and 3 of truce the row
            // shows the alliance and 5; the truce and its 3 appear only when the alliance count is
            // zero or less.
            row->set_append(0, alliance > 0 ? kAlliance : kTruce);
            std::snprintf(text, sizeof(text), kMonths, alliance > 0 ? alliance : truce);
            row->set_append(1, text);
        } else {
            row->set_append(0, "");
            row->set_append(1, "");
        }
    }
    // The mission's target city and months.
    if (CParamView2* row = m_apcRow[kMissionRow]) {
        const int32_t months = m_pcForce->nGetMissionCounter();
        // The counter decides whether there is a mission at all, so the target city is not even
        // looked up once it has run out.
        if (months <= 0) {
            row->set_append(0, "");
            row->set_append(1, "");
        } else {
            CCity* city = pcValid(g_GameData.cGetCityElement()->pcGetCity(m_pcForce->eGetMissionCity()));
            // With a running counter but no valid city the name is blank while the months are
            // still shown.
            row->set_append(0, city != nullptr ? SParamCity::str_name(city) : "");
            std::snprintf(text, sizeof(text), kMonths, months);
            row->set_append(1, text);
        }
    }
    // The union's target, for a member of the union.
    if (CParamView2* row = m_apcRow[kUnionRow]) {
        // The target comes from the game block and not from the force, so every member of the
        // union shows the same one. For other forces the row is emptied.
        const EForce target =
            static_cast<EForce>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>());
        CForce* targetForce = pcValid(g_GameData.cGetForceElement()->pcGetForce(target));
        row->set_right(m_pcForce->IsUnionMember() && targetForce != nullptr ? SParamForce::str_name(targetForce) : "");
    }
    // The technology page's rows.
    if (m_apcTechRow[0] != nullptr) {
        m_apcTechRow[0]->set_left(SParamForce::str_name(force));
    }
    const int32_t researched = nResearched(*m_pcForce);
    CTechnology* technology =
        researched >= 0 ? pcValid(g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(researched)))
                        : nullptr;
    if (technology != nullptr) {
        // The level shown is the one being worked towards: a force at base level 1 in the
        // technology reads Lv2.
        std::snprintf(text, sizeof(text), "%sLv%d", SParamTechnology::str_name(technology),
                      m_pcForce->nGetTechnologyLevelBase(researched) + 1);
        if (m_apcTechRow[1] != nullptr) {
            m_apcTechRow[1]->set_right(text);
        }
        const CActionUnit* unit =
            pcBound(g_GameData.cGetActionUnitElement()->pcGetActionUnit(m_pcForce->eGetTechnologyUnit()));
        if (unit != nullptr && m_apcTechRow[2] != nullptr) {
            // The period is the counter in the record of the unit that the force names for its
            // research.
            m_apcTechRow[2]->set_right(unit->pGetRecord()->nGet<SActionUnitSaveData::kCounter>());
        }
    } else {
        // With no research going on, both the technology and its period are emptied, or the last
        // force's would remain.
        for (int32_t r : {1, 2}) {
            if (m_apcTechRow[r] != nullptr) {
                m_apcTechRow[r]->set_right("");
            }
        }
    }
}

// Hands each box its technology and the force, rewires the pad and then sets which boxes show. It
// changes visibility by the tab in front, so it can be called from either page.
void CDetailsInfoForce::UpdateTechnology()
{
    if (m_pcForce == nullptr) {
        return;
    }
    // These boxes are bound to a fixed technology; only the force changes. The box beyond them is
    // the one whose technology depends on the force.
    for (int32_t t = 0; t < kUniqueBox; ++t) {
        if (m_apcBox[t] != nullptr) {
            m_apcBox[t]->UpdateTechnology(
                pcValid(g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t))), m_pcForce);
        }
    }
    if (m_apcBox[kUniqueBox] != nullptr) {
        const int32_t unique = nUniqueTechnology(*m_pcForce);
        // A force without such a technology passes null here, and the loop at the end then hides
        // the box because it has none.
        m_apcBox[kUniqueBox]->UpdateTechnology(
            unique >= 0 ? pcValid(g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(unique)))
                        : nullptr,
            m_pcForce);
    }
    // Boxes 0 and 13 go round through box 17 only while it shows.
    const bool uniqueShown = m_apcBox[kUniqueBox] != nullptr && m_apcBox[kUniqueBox]->isVisible();
    // Both ends of the link are set together, so that going up from 0 and down from 13 agree. The
    // wiring has to follow, as the pad reads the view's entries and not this array.
    m_aNavigation[0] = sBoxNavigation(0, uniqueShown);
    m_aNavigation[13] = sBoxNavigation(13, uniqueShown);
    WireBoxes();
    for (CDITechnologyView* box : m_apcBox) {
        if (box != nullptr) {
            // The tab is part of the test because the force can also change while the first page
            // is in front, and the boxes must not appear over it then. Hidden boxes are disabled
            // too.
            const int32_t shown = m_uiTab == 1 && box->pcGetTechnology() != nullptr ? 1 : 0;
            box->SetVisible(shown);
            box->SetEnable(shown);
        }
    }
}

void CDetailsInfoForce::UpdateNarrowDown()
{
    if (m_pcForce == nullptr) {
        return;
    }
    const CPerson* ruler = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(m_pcForce->eGetSovereign()));
    // The force has a treasure if a person of the force owns one, or if the item's own record
    // names the force. The second test also covers items without a valid owner. The loop ends at
    // the first find.
    bool treasure = false;
    for (int32_t i = 0; i < CItem::kItemNum && !treasure; ++i) {
        const CItem* item = pcValid(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        if (item == nullptr) {
            continue;
        }
        const CPerson* owner = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(item->eGetOwner()));
        if (owner != nullptr && owner->eGetForce() == m_eForce) {
            treasure = true;
        } else if (item->pGetRecord()->nGet<SItemSaveData::kForce>() == static_cast<int32_t>(m_eForce)) {
            treasure = true;
        }
    }
    // The order here is the order of the kinds. Kind 0 needs at least one managed district, kind 3
    // a ruler whose rank is not -1, and kind 4 a treasure; kinds 1 and 2 are open to every force.
    const bool pushable[kKindNum] = {m_pcForce->nGetManagingDistrictNum() > 0, true, true,
                                     ruler != nullptr && ruler->eGetRank() != -1, treasure};
    for (int32_t k = 0; k < kKindNum; ++k) {
        if (m_apcNarrow[k] != nullptr) {
            m_apcNarrow[k]->SetPushable(pushable[k] ? 1 : 0);
        }
        // The state is read back from the button and not taken from the array, so a kind whose
        // button could not be made counts as disabled, whatever the array says.
        SetKindEnabled(k, m_apcNarrow[k] != nullptr && m_apcNarrow[k]->isPushable() ? 1 : 0);
    }
}

// Shows or hides the parts of one page and leaves the other page as it is. A caller that wants to
// switch pages has to call it for both, as UpdateVisible does.
void CDetailsInfoForce::ShowPage(uint32_t tab, int32_t show)
{
    if (tab == 0) {
        for (CParamView2* row : m_apcRow) {
            if (row != nullptr) {
                row->SetVisible(show);
                row->SetEnable(show);
            }
        }
        if (m_pcMinimap != nullptr) {
            m_pcMinimap->SetVisible(show);
            m_pcMinimap->SetEnable(show);
        }
        for (int32_t slot : {static_cast<int32_t>(SPRITE_CHIP0), static_cast<int32_t>(SPRITE_FRAME0)}) {
            if (m_apcSprite[slot] != nullptr) {
                m_apcSprite[slot]->SetVisible(show);
            }
        }
        return;
    }
    for (CParamView2* row : m_apcTechRow) {
        if (row != nullptr) {
            row->SetVisible(show);
            row->SetEnable(show);
        }
    }
    for (int32_t slot : {static_cast<int32_t>(SPRITE_CHIP1), static_cast<int32_t>(SPRITE_FRAME1),
                         static_cast<int32_t>(SPRITE_SEPARATOR0), static_cast<int32_t>(SPRITE_SEPARATOR1)}) {
        if (m_apcSprite[slot] != nullptr) {
            m_apcSprite[slot]->SetVisible(show);
        }
    }
    for (CDITechnologyView* box : m_apcBox) {
        if (box != nullptr) {
            // A box needs both a technology and a force to be shown, so an unused box stays hidden
            // and cannot be used even while its page is in front.
            const int32_t shown = show != 0 && box->pcGetTechnology() != nullptr && box->pcGetForce() != nullptr;
            box->SetVisible(shown);
            box->SetEnable(shown);
        }
    }
}

void CDetailsInfoForce::UpdateVisible()
{
    // Must come first: ShowPage turns widgets on without asking about the pane, and a hidden pane
    // would otherwise show its page.
    if (!isVisible()) {
        return;
    }
    CDetailsInfoBase::UpdateVisible();
    ShowPage(0, m_uiTab == 0 ? 1 : 0);
    ShowPage(1, m_uiTab == 1 ? 1 : 0);
    // Runs after the pages have been switched, since it has the last word on the boxes and wires
    // them anew for the tab.
    UpdateTechnology();
    if (m_apcVLine[0] != nullptr) {
        m_apcVLine[0]->SetVisible(m_uiTab == 1 ? 1 : 0);
    }
    if (m_apcVLine[1] != nullptr) {
        m_apcVLine[1]->SetVisible(m_uiTab == 0 ? 1 : 0);
    }
    // The key guide differs between the pages, so its message is chosen anew whenever the page
    // changes.
    DrawKeyGuide(CreateMessage(CMsgArgs(m_uiTab == 0 ? 7169u : 7172u)));
}

void CDetailsInfoForce::SetVisible(int32_t visible)
{
    CDetailsInfoBase::SetVisible(visible);
    // Both pages are switched here regardless of the tab. When the pane is shown, this turns on
    // too much, and the call to UpdateVisible sorts it out.
    EnableEach(m_apcRow, visible);
    EnableEach(m_apcTechRow, visible);
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->SetEnable(visible);
    }
    EnableEach(m_apcBox, visible);
    ShowEach(m_apcSprite, visible);
    if (m_pcCaption != nullptr) {
        m_pcCaption->SetVisible(visible);
    }
    // Has to stay last, because it takes the page behind off the screen again. For a hidden pane
    // it returns at once, and the settings made above stand.
    UpdateVisible();
}

// Draws one page into the slide surface, moved sideways by dx. It draws from the widgets' own
// surfaces and places and moves no widget, so nothing has to be put back afterwards.
void CDetailsInfoForce::RenderPage(uint32_t tab, int32_t dx)
{
    const CNPOINT offset(dx, 0);
    const DRAW_TYPE type = static_cast<DRAW_TYPE>(2);
    // Copies a sprite at its own place plus dx. A sprite that is missing or has no surface is
    // passed over.
    auto drawSprite = [&](const CQuorSprite* sprite, uint32_t colour) {
        if (sprite == nullptr || sprite->pGetSurface() == nullptr) {
            return;
        }
        const CREGION& area = sprite->rcGetArea();
        LayoutHelper::DrawSurface(m_pcSlideSurface, sprite->pGetSurface(), sprite->rcGetSrcRegion(),
                                  CREGION(area.x + dx, area.y, area.width, area.height), colour, 255,
                                  static_cast<DRAW_ACCESS_MODE>(0), type);
    };
    // The frame is drawn before the chip, which lies on top of it. Both pages can use the first
    // pair, because the second has the same parts at the same place.
    drawSprite(m_apcSprite[SPRITE_FRAME0], 0x40404040u);
    drawSprite(m_apcSprite[SPRITE_CHIP0], m_dwColour);
    if (tab == 0) {
        RenderEach(m_apcRow, offset, type);
        if (m_pcMinimap != nullptr) {
            m_pcMinimap->Render(m_pcSlideSurface, offset);
        }
        return;
    }
    RenderEach(m_apcTechRow, offset, type);
    RenderEach(m_apcBox, offset);
    drawSprite(m_apcSprite[SPRITE_SEPARATOR0], 0x40404040u);
    drawSprite(m_apcSprite[SPRITE_SEPARATOR1], 0x40404040u);
}

// Prepares the picture that slides when the tab changes, with both pages side by side on one
// surface.
void CDetailsInfoForce::RenderSlide()
{
    // The live widgets are hidden first, so that they do not stand still on screen while their
    // picture moves. UpdateVisible brings the page in front back.
    ShowPage(0, 0);
    ShowPage(1, 0);
    // Subtracting kPageArea.x makes the page begin at the surface's left edge. Something at x =
    // kPageArea.x is drawn at 0 for the first page and at kPageWidth for the second, so the pages
    // meet without a gap.
    RenderPage(0, -kPageArea.x);
    RenderPage(1, kPageWidth - kPageArea.x);
}

// ---- the dialog ----

void CDetailsInfoForce::Open()
{
    // Under a lock or in shortcut mode nothing can be decided, so the decide flag and its kind are
    // taken away before CreateButton runs.
    if (m_nNarrowLock != 0 || m_nShortcutMode != 0) {
        m_dwButtonFlags &= ~kDecide;
        m_eDecideKind = static_cast<E_DECIDEBTN>(-1);
    }
    CreateBase();
    CreateTabScrollSprite();
    CreateButton();
    CreateParam();
    CreateSprite();
    CreateTabButtons(kaTabText, 2, 2, 188, 2, kTabButtonId, CNPOINT(0, 0));
    CreateBoxes();
    CreateNarrowDown();
    CreateScrollView(kListRegion, kLineRegion, m_pcForce);
    CreateVLineSprite();
    CDetailsInfoBase::Open();
    // The boxes can be wired only now that all of them exist, since each entry points at its
    // neighbours' views.
    WireBoxes();
    for (int32_t b = 0; b < kBoxNum; ++b) {
        if (m_apcBox[b] != nullptr) {
            const CREGION area = rcBox(b);
            // AddFocusList is given the address of an entry in the member array, not of a local
            // that would end with this pass of the loop. The entry repeats the region the box was
            // built with.
            m_aBoxFocus[b] = LayoutHelper::SLayout{area.x, area.y, area.width, area.height};
            AddFocusList(m_apcBox[b], &m_aBoxFocus[b]);
        }
    }
    InitializePageFocus(static_cast<EG1T>(23), 360, 368);
    SwitchScroll();
    // Comes last because it fills the rows, sprites, boxes and buttons made above. A widget
    // created after it would stay empty until the next update.
    UpdateAll();
}

void CDetailsInfoForce::Close()
{
    CDetailsInfoBase::Close();
    ReleaseFocus();
}

void CDetailsInfoForce::EventHandle(SEventRecord& record)
{
    // Without a force record the pane's own pushes do nothing, but the frame still takes the closing
    // ones, so that such a pane can be left.
    if (m_pcForce != nullptr && record.nType == SEventRecord::kTypePush) {
        // Ids are compared relative to the pane's base. The subtraction is unsigned, so an id
        // below the base wraps to a very large number: 990 with base 1000 becomes 4294967286.
        const uint32_t id = record.uiId - uiIdBase();
        if (id >= kNarrowButtonId && id < kNarrowButtonId + kKindNum) {
            EnterNarrowDown(static_cast<int32_t>(id - kNarrowButtonId));
        } else if (id == kListId && m_pcList != nullptr) {
            const CForce* shown = static_cast<const CForce*>(pTakeListCursor());
            // The row's force is looked up again by its number, and the pane moves on only if that
            // number has a valid record. An empty cursor leaves the present force in place.
            if (shown != nullptr && pcValid(g_GameData.cGetForceElement()->pcGetForce(shown->eGetNumber())) != nullptr) {
                SetForce(shown->eGetNumber());
                UpdateForce();
            }
        } else if (id == kTabButtonId || id == kTabButtonId + 1) {
            // The two tab buttons have neighbouring ids, so the difference is the tab number, 0 or
            // 1.
            EnterTab(static_cast<int32_t>(id - kTabButtonId));
        }
    }
    // The base gets every record, including the pushes already dealt with above.
    CDetailsInfoBase::EventHandle(record);
}

int32_t CDetailsInfoForce::on_st_up(EVENT_DATA* /*event*/)
{
    // Box 0 is the top left one of the first block, so the focus on the page begins there.
    StartPageFocus(m_apcBox[0]);
    return 1;
}

// Enters the children made in Open, and then lets the base enter its own. A widget type added here
// needs its counterpart in DeleteContent.
bool CDetailsInfoForce::bAddToManager()
{
    CView* view = pcGetDialogView();
    AddChildViews(view, m_apcRow);
    AddChildViews(view, m_apcTechRow);
    if (view != nullptr && m_pcMinimap != nullptr) {
        view->AddView(m_pcMinimap);
    }
    AddChildViews(view, m_apcBox);
    AddSprites(m_apcSprite);
    if (m_pcCaption != nullptr) {
        m_pcCaption->bAddToManager();
    }
    return CDetailsInfoBase::bAddToManager();
}

void CDetailsInfoForce::DeleteContent()
{
    // The same allocator that the Create methods used; the widgets have to go back to where they
    // came from.
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    DeleteVLineSprite();
    // Either pointer is enough, so that a list view of which only one half exists is cleared away
    // too.
    if (m_pcList != nullptr || m_pcRenderer != nullptr) {
        DeleteScrollView();
    }
    DropNarrowButtons();
    DropEachChild(m_apcBox, allocator);
    DropChildView(m_pcMinimap, allocator);
    DropTabButtons();
    DropTerminated(m_pcCaption, allocator);
    DropEachTerminated(m_apcSprite, allocator);
    DropEach(m_apcRow, allocator);
    DropEach(m_apcTechRow, allocator);
}

// Takes down what Open built, the contents first and then the buttons and tab sprites, before the
// base takes the pane itself out.
bool CDetailsInfoForce::bRemoveFromManager()
{
    DeleteContent();
    DeleteButton();
    DeleteTabScrollSprite();
    return CDetailsInfoBase::bRemoveFromManager();
}

// ======== the controllers ========

namespace {

// Common to both controllers. The lambda sets the pane up, and the force has to be in place before
// Open, which passes m_pcForce to the list view and fills the rows from it.
int32_t nRunForcePane(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, CView* parent, EForce force,
                      int32_t& exit, int32_t& closeAll, int32_t background, bool shortcut, const char* name)
{
    return nRunDetailPane<CDetailsInfoForce>("force", name, force, shortcut ? 1 : 0, allocator, rows, count, parent, 28,
                                             exit, closeAll, background, [&](CDetailsInfoForce& pane) {
                                                 pane.SetForce(force);
                                                 if (shortcut) {
                                                     // The technology page, the narrow-down buttons locked.
                                                     pane.SetStartTab(1);
                                                     pane.SetNarrowDownLock(1);
                                                 }
                                             });
}

}  // namespace

// The ordinary way in: the pane starts without a forced tab and without the lock. exit and
// closeAll are passed on by reference, so the caller sees what the run leaves in them.
int32_t CDetailsInfoForceCtrl::DoCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count,
                                         CView* parent, EForce force, int32_t& exit, int32_t& closeAll, int32_t mode)
{
    return nRunForcePane(allocator, rows, count, parent, force, exit, closeAll, mode, false,
                         "CDetailsInfoForceCtrl::DoCommand");
}

// Differs from DoCommand only in the shortcut flag and the name passed on; both go through the
// same run.
int32_t CDetailsInfoForceCtrl::DoCommandTechShortcut(ovra::IMemoryAllocator* allocator, CSelData* rows,
                                                     uint32_t count, CView* parent, EForce force, int32_t& exit,
                                                     int32_t& closeAll, int32_t mode)
{
    return nRunForcePane(allocator, rows, count, parent, force, exit, closeAll, mode, true,
                         "CDetailsInfoForceCtrl::DoCommandTechShortcut");
}
