// The city pane: its rows, markers, badges, minimap and tabs, the paging through the city list, the
// page slide, the balloons, and its controllers' modal runs.
#include "ui/panes/detail_info_city.h"

#include <cstdio>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/stand_in_journal.h"
#include "params/param_city.h"
#include "params/param_emperor.h"
#include "params/param_person.h"
#include "rules/quorfunc_resource_move.h"
#include "rules/sort_func.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/panes/city_tech_entity_view.h"
#include "ui/panes/detail_info_person.h"
#include "ui/panes/detail_panes.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace detail_info_city_cpp {

using SBase = CParamView2::SLayoutParamBase;
using SLayout = CParamView2::SLayoutParam;
using PFN_TEXT = const char* (*)(void*);

// Pages a row shows on: the basic page, the military page, both.
enum EPage : int32_t { PAGE_B = 1, PAGE_M = 2, PAGE_BM = 3 };

// A row's fixed description. A null pfnText makes the general pass in UpdateCity leave the
// right-hand text alone, so such a row is filled by a step of its own or keeps what it has. nPage
// is a bit mask that isRowOnTab tests.
struct SRow {
    PFN_TEXT pfnText;
    const char* strTitle;
    SBase region;
    SLayout layout;
    int32_t nPage;
};

// The sixth value is the main difference between these layouts: it is 0 for the rows that show
// names (kName, kHouse) and 1 for those that show figures. kName and kRight, for instance, are
// otherwise equal.
constexpr SLayout kName{10, 40, 2, 70, 80, 0, 0};
constexpr SLayout kRight{10, 40, 2, 70, 80, 1, 0};
constexpr SLayout kOfficers{10, 40, 2, 70, 70, 1, 0};
constexpr SLayout kHouse{10, 100, 2, 130, 80, 0, 0};
constexpr SLayout kIncome{10, 80, 2, 110, 50, 1, 0};
constexpr SLayout kIncomePart{10, 40, 2, 70, 50, 1, 0};
constexpr SLayout kSoldier{10, 40, 2, 70, 190, 1, 0};

// "太守", "勢力", "軍団", "地方", "防御", "現役", "在野", "捕虜", "治安", "金収入", "基本", "施設",
// "兵糧収入", "衝車", "投石", "重装", "大盾", "虎鎧", "戦車", "連弩", "兵力", "傷兵"
constexpr const char* kMayor = "\x91\xbe\x8e\xe7";
constexpr const char* kBase = "\x8a\xee\x96\x7b";
constexpr const char* kFacility = "\x8e\x7b\x90\xdd";

// The index of a row is part of its meaning. CreateParam turns it into the control id,
// kFirstHouseRow has to point at the first of the twelve facility rows (index 10), and the row
// constants below name single entries. Inserting or moving a row means changing those constants as
// well.
constexpr SRow kaRow[CDetailsInfoCity::kRowNum] = {
    {nullptr, "", {191, 9, 140, 36}, {10, 120, 0, 0, 0, 0, 2}, PAGE_BM},
    {&SParamCity::str_mayor, kMayor, {331, 9, 170, 36}, kName, PAGE_BM},
    {&SParamCity::str_force, "\x90\xa8\x97\xcd", {321, 64, 170, 36}, kName, PAGE_BM},
    {&SParamCity::str_district, "\x8c\x52\x92\x63", {321, 94, 170, 36}, kName, PAGE_BM},
    {&SParamCity::str_province, "\x92\x6e\x95\xfb", {321, 124, 170, 36}, kName, PAGE_BM},
    {&SParamCity::str_defence, "\x96\x68\x8c\xe4", {631, 64, 170, 36}, kRight, PAGE_BM},
    {&SParamCity::str_personnum, "\x8c\xbb\x96\xf0", {481, 64, 160, 36}, kOfficers, PAGE_BM},
    {&SParamCity::str_zaiyanum, "\x8d\xdd\x96\xec", {481, 94, 160, 36}, kOfficers, PAGE_BM},
    {&SParamCity::str_horyonum, "\x95\xdf\x97\xb8", {481, 124, 160, 36}, kOfficers, PAGE_BM},
    {&SParamCity::str_security, "\x8e\xa1\x88\xc0", {631, 94, 160, 36}, kRight, PAGE_BM},
    {nullptr, "", {191, 179, 230, 36}, kHouse, PAGE_B},
    {nullptr, "", {191, 209, 230, 36}, kHouse, PAGE_B},
    {nullptr, "", {191, 239, 230, 36}, kHouse, PAGE_B},
    {nullptr, "", {191, 269, 230, 36}, kHouse, PAGE_B},
    {nullptr, "", {191, 299, 230, 36}, kHouse, PAGE_B},
    {nullptr, "", {191, 329, 230, 36}, kHouse, PAGE_B},
    {nullptr, "", {411, 179, 230, 36}, kHouse, PAGE_B},
    {nullptr, "", {411, 209, 230, 36}, kHouse, PAGE_B},
    {nullptr, "", {411, 239, 230, 36}, kHouse, PAGE_B},
    {nullptr, "", {411, 269, 230, 36}, kHouse, PAGE_B},
    {nullptr, "", {411, 299, 230, 36}, kHouse, PAGE_B},
    {nullptr, "", {411, 329, 230, 36}, kHouse, PAGE_B},
    {&SParamCity::str_money_income, "\x8b\xe0\x8e\xfb\x93\xfc", {631, 179, 180, 36}, kIncome, PAGE_B},
    {&SParamCity::str_kihon_money_income, kBase, {671, 209, 140, 36}, kIncomePart, PAGE_B},
    {nullptr, kFacility, {671, 239, 140, 36}, kIncomePart, PAGE_B},
    {&SParamCity::str_food_income, "\x95\xba\x97\xc6\x8e\xfb\x93\xfc", {631, 269, 180, 36}, kIncome, PAGE_B},
    {&SParamCity::str_kihon_food_income, kBase, {671, 299, 140, 36}, kIncomePart, PAGE_B},
    {nullptr, kFacility, {671, 329, 140, 36}, kIncomePart, PAGE_B},
    {&SParamCity::str_shousha, "\x8f\xd5\x8e\xd4", {170, 260, 160, 36}, kRight, PAGE_M},
    {&SParamCity::str_touseki, "\x93\x8a\x90\xce", {326, 260, 160, 36}, kRight, PAGE_M},
    {&SParamCity::str_juusou, "\x8f\x64\x91\x95", {482, 260, 160, 36}, kRight, PAGE_M},
    {&SParamCity::str_ootate, "\x91\xe5\x8f\x82", {170, 296, 160, 36}, kRight, PAGE_M},
    {&SParamCity::str_kogai, "\x8c\xd5\x8a\x5a", {326, 296, 160, 36}, kRight, PAGE_M},
    {&SParamCity::str_sensha, "\x90\xed\x8e\xd4", {482, 296, 160, 36}, kRight, PAGE_M},
    {&SParamCity::str_rendo, "\x98\x41\x9c\x57", {638, 296, 160, 36}, kRight, PAGE_M},
    {nullptr, "\x95\xba\x97\xcd", {170, 206, 270, 36}, kSoldier, PAGE_M},
    {nullptr, "\x8f\x9d\x95\xba", {440, 206, 270, 36}, kSoldier, PAGE_M},
};
// Indices into kaRow of the rows whose figures are worked out in UpdateCity. They follow from the
// table order: 10 general rows, 12 facility rows, 6 income rows and 7 equipment rows put the
// soldier row at 10 + 12 + 6 + 7 = 35.
constexpr int32_t kSoldierRow = 35;
constexpr int32_t kWoundRow = 36;
constexpr int32_t kGoldFacilityRow = 24;
constexpr int32_t kFoodFacilityRow = 27;

// "基本", "軍備", "技術"; "都市"; "一覧"; "建設中"; "建築状況"
constexpr const char* kaTabText[3] = {"\x8a\xee\x96\x7b", "\x8c\x52\x94\xf5", "\x8b\x5a\x8f\x70"};
constexpr const char* kCaption = "\x93\x73\x8e\x73";
constexpr const char* kListLabel = "\x88\xea\x97\x97";
constexpr const char* kBuilding = "\x8c\x9a\x90\xdd\x92\x86";
constexpr const char* kHouseHeading = "\x8c\x9a\x92\x7a\x8f\xf3\x8b\xb5";

// A marker's place, the kind handed to CMarkerView as an EG1T, and its fixed text. The text of
// marker 0 is empty here because UpdateCity sets it from the city.
struct SMarker {
    CREGION region;
    int32_t nKind;
    const char* strText;
};
// The city type, "州都", "前線", "分断".
constexpr SMarker kaMarker[CDetailsInfoCity::kMarkerNum] = {{CREGION(501, 14, 88, 28), 34, ""},
                                                            {CREGION(591, 14, 48, 28), 36, "\x8f\x42\x93\x73"},
                                                            {CREGION(641, 14, 48, 28), 35, "\x91\x4f\x90\xfc"},
                                                            {CREGION(691, 14, 48, 28), 37, "\x95\xaa\x92\x66"}};

// The image sprites 1 to 8 (0 is the title plate): place, priority, part.
struct SSprite {
    // The area gives the place for each sprite, but its size is used only for sprites 0 and 1,
    // which get surfaces of their own. The size of the others is not passed on when they are
    // created.
    CREGION area;
    uint32_t uiPriority;
    int32_t nPart;
};
// The index selects the behaviour: 1 is the governor's face, 2 to 6 depend on the city through
// isSpriteShown, and 7 and 8 are the shoulder glyphs. The part numbers of entries 0 and 1 are not
// read, since CreateSprite draws those two onto their own surfaces.
constexpr SSprite kaSprite[CDetailsInfoCity::kSpriteNum] = {
    {CREGION(0, -24, 162, 32), 3, 694},   {CREGION(206, 51, 96, 122), 1, -1}, {CREGION(750, 13, 48, 28), 3, 1116},
    {CREGION(801, 13, 58, 28), 3, 4902},  {CREGION(863, 13, 58, 28), 3, 4901}, {CREGION(925, 13, 58, 28), 3, 4903},
    {CREGION(987, 13, 58, 28), 3, 4904},  {CREGION(14, -56, 20, 20), 2, 4516}, {CREGION(326, -56, 20, 20), 2, 4519}};
constexpr int32_t kEmperorSprite = 2;

// The facility kinds' icon offsets by kind 0..7.
constexpr int32_t kaKindOffset[8] = {0, 1, 2, 3, 4, 6, 7, 8};
// Technology numbers from 0 up to 36 count as placed. isTechPlaced compares against this bound as
// unsigned, so a negative number fails the same test.
constexpr int32_t kTechNone = 37;
constexpr int32_t kBalloonString = 31;

// One hook shared by all city panes, not one per pane. It stays null until SetCityTechTutorialHook
// is called, so SlideEnded tests it before the call.
PFN_CITY_TECH_TUTORIAL s_pfnTutorial = nullptr;

EFontColor C(int32_t colour) { return static_cast<EFontColor>(colour); }

// Three columns, 216 apart across and 118 apart down. View 4 is row 1, column 1, which gives x =
// 170 + 216 = 386 and y = 4 + 118 = 122. The focus grid uses this function too, so views and focus
// areas move together.
CREGION rcTechView(int32_t i) { return CREGION(170 + 216 * (i % 3), 4 + 118 * (i / 3), 204, 124); }

// The padded caption of row 0: the name cut and padded to 4 bytes, the reading to 6.
void NameCaption(const char* name, const char* rubi, char* out, uint32_t size)
{
    // Width and precision count bytes, not characters, so a name of double-byte characters keeps
    // two of them and the reading three. The result is always 4 + 2 + 6 = 12 bytes plus the
    // terminator. Neither string may be null.
    std::snprintf(out, size, "%-4.4s  %-6.6s", name, rubi);
}

// The city's facilities in the pane's order (kind, then the further keys); their count.
uint32_t uiSortedHouses(const CCity& city, const E_HOUSESORT* keys, const int32_t* orders, uint32_t keyCount,
                        EHouse (&out)[CDetailsInfoCity::kHouseNum])
{
    uint32_t count = 0;
    // Facilities are numbered in consecutive blocks, one block per city. With twelve to a city,
    // city 3 owns the numbers 36 to 47.
    const int32_t first = static_cast<int32_t>(city.eGetNumber()) * CDetailsInfoCity::kHouseNum;
    for (int32_t n = 0; n < CDetailsInfoCity::kHouseNum; ++n) {
        const EHouse number = static_cast<EHouse>(first + n);
        const CHouse* house = pcValid(g_GameData.cGetHouseElement()->pcGetHouse(number));
        // Numbers without a valid facility are skipped and the rest are packed to the front. The
        // entries of out from the returned count onwards are therefore never written, and callers
        // must not read them.
        if (house == nullptr) {
            continue;
        }
        const int32_t kind = static_cast<int32_t>(house->eGetKind());
        // The sort works on numbers alone, so the kind is stored beforehand as the facility's
        // temporary sort value. Kinds outside 0 to 7 share the value 8, which keeps them apart
        // from every real kind. This has to be done for all entries before bHouseSort runs.
        sort_func::SetHouseTmpData(number, kind >= 0 && kind < 8 ? kind : 8);
        out[count++] = number;
    }
    sort_func::bHouseSort(out, count, keys, orders, keyCount, static_cast<EHouse>(-1));
    return count;
}

// A sprite on a UI part's surface at a place, or null when the part is not loaded.
CQuorSprite* pcPartSprite(int32_t part, CNPOINT at, uint32_t priority, CField* parent,
                          ovra::IMemoryAllocator* allocator)
{
    // The parent group of the part must already be loaded by the caller. After a failed
    // initialization the return value depends on DeleteWidgetObject clearing the pointer passed to
    // it, as the callers store the result and later test it for null.
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite != nullptr &&
        !sprite->bInitialize(at, priority, static_cast<ESurfaceParts>(part), parent, 0, allocator)) {
        DeleteWidgetObject(sprite, allocator);
    }
    return sprite;
}

// Takes the sprite out of the manager before it is terminated and freed, so the manager never
// holds a dead sprite. The pointer is passed by reference so that the member itself is cleared,
// and a null pointer is skipped, which allows repeated calls.
template <class T>
void DropSprite(T*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->bRemoveFromManager();
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}

}  // namespace detail_info_city_cpp

using namespace detail_info_city_cpp;

// Replaces any earlier hook. Passing null switches the call off again, while the pane goes on
// counting in m_nTutorials.
void SetCityTechTutorialHook(PFN_CITY_TECH_TUTORIAL hook) { s_pfnTutorial = hook; }

// ======== the list lines ========

CRenderCity::CRenderCity() : CRenderNameLine(&SParamCity::str_name) {}

// ======== the pane ========

CDetailsInfoCity::CDetailsInfoCity() = default;

// bRemoveFromManager calls DeleteContent as well, so the content may already be gone here. Its
// steps have to tolerate a second run, which is why they test pointers for null and the group
// flags before releasing anything.
CDetailsInfoCity::~CDetailsInfoCity() { DeleteContent(); }

// Changes only the stored number and pointer and redraws nothing, so a pane that is already open
// needs UpdateCity afterwards. The pointer becomes null when the number does not lead to a valid
// city, and the update methods return early in that case.
void CDetailsInfoCity::SetCity(ECity city)
{
    m_eCity = city;
    m_pcCity = pcValid(g_GameData.cGetCityElement()->pcGetCity(city));
}

const char* CDetailsInfoCity::strGetKindLabel(int32_t kind) const
{
    // Kind 1 has a fixed list label in this pane. Other kinds keep the label that strKindLabel
    // gives them.
    return kind == 1 ? kListLabel : strKindLabel(kind);
}

// ---- building ----

void CDetailsInfoCity::CreateParam()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (int32_t r = 0; r < kRowNum; ++r) {
        CParamView2* row = pNewWidgetObject<CParamView2>(allocator);
        if (row == nullptr) {
            // A row that cannot be allocated is left out and the pane is built without it. This is
            // why the later loops over m_apcRow test each entry for null.
            continue;
        }
        // Ids start one above the base, so row 0 gets base + 1 and row 36 gets base + 37. The row
        // ids share the base with the tab, marker, list and button ids, so a longer table must not
        // run into those ranges.
        row->Create(uiIdBase() + static_cast<uint32_t>(r) + 1, uiGetPriority() + 2, &kaRow[r].region,
                    &kaRow[r].layout, pcGetDialogView(), allocator, 20);
        row->set_left(kaRow[r].strTitle);
        m_apcRow[r] = row;
    }
}

void CDetailsInfoCity::CreateMarker()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        CMarkerView* marker = pNewWidgetObject<CMarkerView>(allocator);
        if (marker != nullptr) {
            // The marker ids are offsets from the same base as the row ids. Visibility is not
            // decided here but in UpdateVisible, once the city's state has been read.
            marker->Create(uiIdBase() + kMarkerId + static_cast<uint32_t>(i), uiGetPriority() + 2, kaMarker[i].region,
                           static_cast<EG1T>(kaMarker[i].nKind), pcGetDialogView(), allocator);
            marker->SetString(kaMarker[i].strText);
        }
        m_apcMarker[i] = marker;
    }
}

void CDetailsInfoCity::CreateSprite()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    // Both groups stay loaded for the whole loop, because the part sprites are created from them,
    // and are released in reverse order after it. An early return added inside this method would
    // leave them loaded.
    LoadDialogParts(84, 1);
    LoadDialogParts(281, 1);
    for (int32_t i = 0; i < kSpriteNum; ++i) {
        const SSprite& s = kaSprite[i];
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
        if (sprite == nullptr) {
            continue;
        }
        bool made = false;
        if (i <= 1) {
            // The title plate and the face: surfaces of their own.
            made = sprite->bInitialize(CNPOINT(s.area.x, s.area.y), uiGetPriority() + s.uiPriority,
                                       CNPOINT(s.area.width, s.area.height), view, nullptr, nullptr, nullptr, 0, 0,
                                       allocator, 1);
            // The plate is composed once, from the parts 694 to 696, into the sprite's own
            // surface. Group 73 is needed only for that drawing, so it is loaded and released
            // right around it. The face surface stays empty until UpdateCity finds a governor.
            if (made && i == 0) {
                LoadDialogParts(73, 1);
                CQuorSurface* plate = sprite->pGetOwnSurface();
                LayoutHelper::bCreateFromParts(DialogPart(694), DialogPart(696), plate,
                                               CREGION(0, 0, s.area.width, s.area.height), 1, allocator,
                                               static_cast<DRAW_TYPE>(0), 0);
                LoadDialogParts(73, 0);
            }
        } else {
            // The shoulder glyphs' group is loaded for them alone; each part sprite holds its group
            // while it shows the part, as the groups go back once the sprites are built.
            const bool shoulder = i >= 7;
            if (shoulder) {
                LoadDialogParts(249, 1);
            }
            made = sprite->bInitialize(CNPOINT(s.area.x, s.area.y), uiGetPriority() + s.uiPriority,
                                       DialogPart(s.nPart), view, 0, allocator);
            if (made) {
                sprite->HoldPartGroup();
            }
            if (shoulder) {
                LoadDialogParts(249, 0);
            }
        }
        // The member array is set only after a successful initialization. A sprite that fails is
        // destroyed through the local pointer and its entry stays unset, so the code that shows or
        // draws sprites skips it.
        if (!made) {
            sprite->Terminate();
            DeleteWidgetObject(sprite, allocator);
            continue;
        }
        m_apcSprite[i] = sprite;
    }
    LoadDialogParts(281, 0);
    LoadDialogParts(84, 0);
}

void CDetailsInfoCity::CreateFontSprite()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    m_pcCaption = pNewWidgetObject<CFontSprite>(allocator);
    // Text is set only after the sprite has been initialized. The other branch is reached both
    // when the allocation fails and when the initialization fails, so DeleteWidgetObject can be
    // given a null pointer here.
    if (m_pcCaption != nullptr &&
        m_pcCaption->bInitialize(CNPOINT(42, -18), uiGetPriority() + 4, CNPOINT(80, 20), pcGetDialogView(), allocator)) {
        LayoutHelper::STextSpriteInfo info{kCaption, TEXT_LOCATE_CENTER, C(7), 0};
        LayoutHelper::SetTextSpriteInfo(m_pcCaption, info, static_cast<EFontType>(0));
    } else {
        DeleteWidgetObject(m_pcCaption, allocator);
    }
}

void CDetailsInfoCity::CreateMinimap()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // The minimap gets no city yet. UpdateCity highlights the current one, both when the pane
    // opens and after each change of city.
    m_pcMinimap = pNewWidgetObject<CDIMinimapView>(allocator);
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->Create(uiIdBase() + kMinimapId, uiGetPriority() + 1, CREGION(797, 186, 206, 172),
                            pcGetDialogView(), allocator, 0);
    }
}

void CDetailsInfoCity::CreateNarrowDown()
{
    static constexpr int32_t kaOwnImages[6] = {4890, 4891, 4892, 4892, 4893, 4893};
    static constexpr int32_t kaImages[6] = {1108, 1109, 1110, 1110, 1111, 1111};
    LoadDialogParts(84, 1);
    LoadDialogParts(281, 1);
    // Shortcut mode has only the list button, with the list label and the common images. The
    // normal mode gives the list button its own images and no text, and adds a button for kind 2.
    // The mode must be set before Open, because the buttons are not built again when it changes
    // later.
    if (m_nShortcutMode != 0) {
        pcCreateNarrowButton(1, 0, kNarrowId, kListLabel, kaImages);
    } else {
        pcCreateNarrowButton(1, 0, kNarrowId, "", kaOwnImages);
        pcCreateNarrowButton(2, 1, kNarrowId, strKindLabel(2), kaImages);
    }
    LoadDialogParts(281, 0);
    LoadDialogParts(84, 0);
}

// Neighbour in a three by three grid, where each row and column wraps round on itself. Directions
// 0, 1 and 2 are up, down and left, and any other value is right. wrap may be null; otherwise it
// receives 1 when the step crossed an edge. i must be a view index from 0 to 8.
int32_t CDetailsInfoCity::nTechNeighbour(int32_t i, int32_t direction, int32_t* wrap)
{
    const int32_t row = i / 3;
    const int32_t column = i % 3;
    int32_t target = i;
    int32_t wraps = 0;
    switch (direction) {
    case 0:
        // Adding 2 and taking the remainder steps back by one without a negative value. From view
        // 1, going up gives row (0 + 2) % 3 = 2, so the target is 2 * 3 + 1 = 7 with a wrap.
        target = (row + 2) % 3 * 3 + column;
        wraps = row == 0;
        break;
    case 1:
        target = (row + 1) % 3 * 3 + column;
        wraps = row == 2;
        break;
    case 2:
        target = row * 3 + (column + 2) % 3;
        wraps = column == 0;
        break;
    default:
        // From view 5 (row 1, column 2), going right gives column (2 + 1) % 3 = 0, so the target
        // is 3, again with a wrap.
        target = row * 3 + (column + 1) % 3;
        wraps = column == 2;
        break;
    }
    if (wrap != nullptr) {
        *wrap = wraps;
    }
    return target;
}

void CDetailsInfoCity::CreateTechNavigation()
{
    static_assert(kTechViewNum <= kGridFocusMax);
    // The grid receives its neighbour rule and its places as functions. nTechNeighbour and
    // rcTechView both assume three columns and have to be changed together. The views must exist
    // by now, so Open calls this after CreateCityTechView.
    WirePadGrid(m_apcTechView, kTechViewNum, &nTechNeighbour, &rcTechView, 0);
}

// ---- the technology page ----

void CDetailsInfoCity::CreateCityTechView()
{
    for (int32_t group : {281, 298, 299, 300, 301, 302, 303}) {
        LoadDialogParts(group, 1);
    }
    // Set before the test for a city, so that DeleteCityTechView gives the groups back even when
    // no view was created.
    m_bTechGroups = true;
    if (m_pcCity == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (int32_t i = 0; i < kTechViewNum; ++i) {
        CCityTechEntityView* view = pNewWidgetObject<CCityTechEntityView>(allocator);
        if (view == nullptr) {
            continue;
        }
        SCityTechEntityViewParam param;
        param.uiPriority = uiGetPriority() + 2;
        // This id is absolute, unlike the row and marker ids, which are offsets from uiIdBase().
        // EventHandle accordingly compares the raw record id with kTechViewId.
        param.uiId = kTechViewId + static_cast<uint32_t>(i);
        param.pAllocator = allocator;
        param.pParent = pcGetDialogView();
        // At first each view takes the entity in the city's place of the same index.
        // UpdateCityTechView then assigns them anew in sorted order, so the index of a view is not
        // a lasting key to its entity.
        param.eEntity = m_pcCity->eGetCityTechEntity(i);
        param.eStatus = m_pcCity->eGetCityTechStatus(i);
        view->Create(param);
        m_apcTechView[i] = view;
        PutCityTechView(i);
    }
}

void CDetailsInfoCity::DeleteCityTechView()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (CCityTechEntityView*& view : m_apcTechView) {
        if (view == nullptr) {
            continue;
        }
        // The view is detached from its parent before it is freed, so that the parent's child list
        // does not keep a pointer to a deleted view.
        view->Destroy();
        if (CView* parent = view->pcGetParentView()) {
            parent->DelView(view);
        }
        DeleteWidgetObject(view, allocator);
    }
    // The groups are released only after the views that use them are gone, and in the reverse of
    // the loading order. The flag keeps a second call, or a call without an earlier creation, from
    // releasing them too often.
    if (m_bTechGroups) {
        for (int32_t group : {303, 302, 301, 300, 299, 298, 281}) {
            LoadDialogParts(group, 0);
        }
        m_bTechGroups = false;
    }
}

void CDetailsInfoCity::PutCityTechView(int32_t i)
{
    // An index out of range or a view that was never created is ignored, so callers need no test
    // of their own.
    if (i >= 0 && i < kTechViewNum && m_apcTechView[i] != nullptr) {
        const CREGION area = rcTechView(i);
        m_apcTechView[i]->SetAreaPos(area.x, area.y);
    }
}

bool CDetailsInfoCity::isTechPlaced(int32_t i) const
{
    // The unsigned comparison covers both ends at once: 36 is placed, 37 is not, and -1 becomes a
    // very large number and is not placed either.
    return m_pcCity != nullptr && static_cast<uint32_t>(m_pcCity->eGetCityTech(static_cast<uint32_t>(i))) <
                                      static_cast<uint32_t>(kTechNone);
}

void CDetailsInfoCity::UpdateCityTechView()
{
    if (m_pcCity == nullptr) {
        return;
    }
    ECityTechEntity entities[kTechViewNum];
    uint32_t count = 0;
    for (int32_t i = 0; i < kTechViewNum; ++i) {
        const ECityTechEntity entity = m_pcCity->eGetCityTechEntity(i);
        // Places without a valid entity are dropped before the sort, so count can be smaller than
        // the number of views. The unsigned cast removes negative numbers in the same test.
        if (static_cast<uint32_t>(entity) < static_cast<uint32_t>(CCityTechEntity::kEntityNum)) {
            entities[count++] = entity;
        }
    }
    static constexpr E_CITYTECHENTITYSORT kaKeys[2] = {static_cast<E_CITYTECHENTITYSORT>(0),
                                                       static_cast<E_CITYTECHENTITYSORT>(1)};
    static constexpr int32_t kaOrders[2] = {1, 1};
    sort_func::bCityTechEntitySort(entities, count, kaKeys, kaOrders, 2, static_cast<ECityTechEntity>(-1));
    int32_t next = 0;
    for (uint32_t j = 0; j < count; ++j) {
        // next moves over views that could not be created, so the sorted entities stay in sequence
        // on the views that do exist. Once the views run out, the remaining entities are not
        // shown.
        while (next < kTechViewNum && m_apcTechView[next] == nullptr) {
            ++next;
        }
        if (next >= kTechViewNum) {
            break;
        }
        ECityTechStatus status = static_cast<ECityTechStatus>(-1);
        // The sort moved only the entity numbers, while the status belongs to a place in the city.
        // The place is therefore found again by searching for the entity, and the first match
        // supplies the status.
        for (int32_t place = 0; place < kTechViewNum; ++place) {
            if (m_pcCity->eGetCityTechEntity(place) == entities[j]) {
                status = m_pcCity->eGetCityTechStatus(place);
                break;
            }
        }
        m_apcTechView[next]->Update(entities[j], status);
        PutCityTechView(next);
        ++next;
    }
}

void CDetailsInfoCity::HouseLevelPart(int32_t level, int32_t designLevel, bool designSet, int32_t status,
                                      int32_t* part, int32_t* x)
{
    // A facility at level 1 with a design set and status 1 and design level 1 gets part 5347 + 1 =
    // 5348 at x = 951. With status 0 it gets the fixed part 4899 at x = 936. From level 2 on, the
    // level part is used whatever the status is.
    if (level >= 2 || (designSet && status == 1)) {
        *part = 5347 + designLevel;
        *x = 951;
    } else {
        *part = 4899;
        *x = 936;
    }
}

void CDetailsInfoCity::CreateOneHouseSprite(const CHouse* house, int32_t line)
{
    CView* view = pcGetDialogView();
    // The line is also the index into the three sprite arrays, so it has to be tested before
    // anything is stored. An entry must be empty when this runs, because the old pointer is
    // overwritten without being released.
    if (house == nullptr || view == nullptr || line < 0 || line >= kHouseNum) {
        return;
    }
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    m_apcHousePlate[line] = pcPartSprite(4896, CNPOINT(845, 60 + 25 * line), uiGetPriority() + 1, view, allocator);
    const CHouseDesign* design = house->pGetDesign();
    if (design == nullptr) {
        return;
    }
    const int32_t kind = static_cast<int32_t>(design->eGetKind());
    // The range test protects the read of kaKindOffset. The offsets leave out 5, so kind 5 uses
    // offset 6 and part 5306 + 6 = 5312. A kind outside the table gets no icon but still gets its
    // level sprite.
    if (kind >= 0 && kind < 8) {
        m_apcHouseIcon[line] =
            pcPartSprite(5306 + kaKindOffset[kind], CNPOINT(858, 61 + 25 * line), uiGetPriority() + 2, view, allocator);
    }
    int32_t part = 0;
    int32_t x = 0;
    HouseLevelPart(house->nGetLevel(), design->nGetLevel(), house->eGetDesign() != -1, house->nGetStatus(), &part, &x);
    m_apcHouseLevel[line] = pcPartSprite(part, CNPOINT(x, 61 + 25 * line), uiGetPriority() + 2, view, allocator);
}

void CDetailsInfoCity::CreateHouseSprite()
{
    // Open holds its own load of these two groups and Close gives that one back. The pair taken
    // here belongs to the sprites and is returned by DeleteHouseSprite, so each load has exactly
    // one release. The flag is set before the early return so that this also holds without a city.
    LoadDialogParts(296, 1);
    LoadDialogParts(297, 1);
    m_bHouseGroups = true;
    m_nHouseLines = 0;
    CView* view = pcGetDialogView();
    if (m_pcCity == nullptr || view == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    m_pcHouseHeading = pNewWidgetObject<CFontSprite>(allocator);
    if (m_pcHouseHeading != nullptr &&
        m_pcHouseHeading->bInitialize(CNPOINT(845, 17), uiGetPriority() + 4, CNPOINT(160, 30), view, allocator)) {
        LayoutHelper::STextSpriteInfo info{kHouseHeading, TEXT_LOCATE_CENTER, C(7), 0};
        LayoutHelper::SetTextSpriteInfo(m_pcHouseHeading, info, static_cast<EFontType>(0));
    } else {
        DeleteWidgetObject(m_pcHouseHeading, allocator);
    }
    m_pcHouseHeadingPlate = pNewWidgetObject<CImageSprite>(allocator);
    if (m_pcHouseHeadingPlate != nullptr &&
        m_pcHouseHeadingPlate->bInitialize(CNPOINT(845, 17), uiGetPriority() + 3, CNPOINT(160, 30), view, nullptr,
                                           nullptr, nullptr, 0, 0, allocator, 1)) {
        // Group 70 is needed only while the heading plate is composed into its own surface, and is
        // released as soon as that is done.
        LoadDialogParts(70, 1);
        CQuorSurface* plate = m_pcHouseHeadingPlate->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(DialogPart(685), DialogPart(687), plate, CREGION(0, 0, 160, 30), 1, allocator,
                                       static_cast<DRAW_TYPE>(2), 0);
        LoadDialogParts(70, 0);
    } else {
        DeleteWidgetObject(m_pcHouseHeadingPlate, allocator);
    }
    static constexpr E_HOUSESORT kaKeys[3] = {static_cast<E_HOUSESORT>(17), static_cast<E_HOUSESORT>(5),
                                              static_cast<E_HOUSESORT>(15)};
    static constexpr int32_t kaOrders[3] = {1, 0, 0};
    EHouse houses[kHouseNum];
    // The first three keys and orders match those in UpdateHouseParam, which adds a fourth. Keep
    // them in step, or the sprites and the text rows list the facilities in different orders.
    const uint32_t count = uiSortedHouses(*m_pcCity, kaKeys, kaOrders, 3, houses);
    const int32_t slots = m_pcCity->nGetHouseSlotNum();
    // The list is cut to the number of slots after sorting, so it is the last facilities in the
    // order that drop out. With 10 facilities and 8 slots, the first 8 get a line. m_nHouseLines
    // grows only for valid facilities, which leaves no gaps between the lines.
    for (uint32_t i = 0; i < count && static_cast<int32_t>(i) < slots; ++i) {
        const CHouse* house = pcValid(g_GameData.cGetHouseElement()->pcGetHouse(houses[i]));
        if (house != nullptr) {
            CreateOneHouseSprite(house, m_nHouseLines++);
        }
    }
    m_pcDivider = pNewWidgetObject<CImageSprite>(allocator);
    if (m_pcDivider != nullptr && m_pcDivider->bInitialize(CNPOINT(819, 4), uiGetPriority() + 2, CNPOINT(10, 360), view,
                                                           nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        LoadDialogParts(51, 1);
        CQuorSurface* divider = m_pcDivider->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(DialogPart(580), DialogPart(582), divider, CREGION(0, 0, 10, 360), 1, allocator,
                                       static_cast<DRAW_TYPE>(3), 0);
        LoadDialogParts(51, 0);
    } else {
        DeleteWidgetObject(m_pcDivider, allocator);
    }
}

// The sprites go first and their part groups last. Cleared pointers and the group flag make this
// harmless when nothing was created, which matters because UpdateHouseSprite and DeleteContent
// call it without asking.
void CDetailsInfoCity::DeleteHouseSprite()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (int32_t n = 0; n < kHouseNum; ++n) {
        DropSprite(m_apcHouseIcon[n], allocator);
        DropSprite(m_apcHousePlate[n], allocator);
        DropSprite(m_apcHouseLevel[n], allocator);
    }
    DropSprite(m_pcHouseHeading, allocator);
    DropSprite(m_pcHouseHeadingPlate, allocator);
    DropSprite(m_pcDivider, allocator);
    m_nHouseLines = 0;
    if (m_bHouseGroups) {
        LoadDialogParts(297, 0);
        LoadDialogParts(296, 0);
        m_bHouseGroups = false;
    }
}

void CDetailsInfoCity::UpdateHouseSprite()
{
    // The number of lines and their parts change with the city, so the sprites are rebuilt rather
    // than altered. New sprites are unknown to the manager and have to be added again. Their
    // visibility is also new, which is why UpdateCity calls UpdateVisible after this.
    DeleteHouseSprite();
    CreateHouseSprite();
    AddSprites(m_apcHouseIcon);
    AddSprites(m_apcHousePlate);
    AddSprites(m_apcHouseLevel);
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcHouseHeading),
                                static_cast<CQuorSprite*>(m_pcHouseHeadingPlate), static_cast<CQuorSprite*>(m_pcDivider)}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
}

void CDetailsInfoCity::UpdateHouseSpriteScroll(CNPOINT offset)
{
    // Copies the sprite into the slide picture and then hides the sprite itself, so that it does
    // not appear a second time at its resting place while the picture moves.
    auto draw = [&](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            pane_parts::RenderSprite(m_pcSlideSurface, sprite, offset);
            sprite->SetVisible(0);
        }
    };
    // The drawing order replaces the priorities here: plates come first, then the icons and levels
    // on top of them, and likewise the heading plate before its text.
    for (int32_t n = 0; n < kHouseNum; ++n) {
        draw(m_apcHousePlate[n]);
        draw(m_apcHouseIcon[n]);
        draw(m_apcHouseLevel[n]);
    }
    draw(m_pcHouseHeadingPlate);
    draw(m_pcHouseHeading);
    draw(m_pcDivider);
}

void CDetailsInfoCity::UpdateBalloon(int32_t view)
{
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    if (balloon == nullptr || view < 0 || view >= kTechViewNum || m_apcTechView[view] == nullptr) {
        return;
    }
    const CCityTechEntityView* tech = m_apcTechView[view];
    // The balloon needs the place of the view on the screen, so the position is the absolute one.
    // Only the width and height come from the view's own area.
    const CNPOINT at = tech->ptGetAreaPosAbs();
    balloon->SetTargetRegion(CREGION(at.x, at.y, tech->rcGetArea().width, tech->rcGetArea().height));
    // Above the view: the side is set before the balloon is filled, which places it, so that a side
    // another balloon of the pane left behind does not hold for this one.
    balloon->SetPositionCode(0);
    balloon->SetData_CityTech(tech->eGetCityTech());
    balloon->SetVisible(1);
}

// ---- the contents ----

void CDetailsInfoCity::UpdateAll()
{
    UpdateCity();
    UpdateOneNarration();
}

// Fills every part of the pane from m_pcCity and sets the visibility last, because the steps
// before it create new sprites and switch the facility rows on without regard to the current tab.
void CDetailsInfoCity::UpdateCity()
{
    if (m_pcCity == nullptr) {
        return;
    }
    void* city = m_pcCity;
    for (int32_t r = 0; r < kRowNum; ++r) {
        // Rows with a null pfnText are passed over here. Of these, the name, facility, soldier,
        // wounded and income share rows are filled further down.
        if (m_apcRow[r] != nullptr && kaRow[r].pfnText != nullptr) {
            m_apcRow[r]->set_right(kaRow[r].pfnText(city));
        }
    }
    char text[64];
    if (m_apcRow[0] != nullptr) {
        NameCaption(SParamCity::str_name(city), SParamCity::str_rubi(city), text, sizeof(text));
        m_apcRow[0]->set_left(text);
    }
    // The monthly recovery is used twice: it is added to the soldiers' growth and taken from the
    // wounded. With 12000 soldiers, a production of 300, 400 wounded and a recovery of 50, the
    // rows begin with 12000(+350 and 400(-50.
    const int32_t recover = quorfunc::CalcRecoverSoldierNum(m_pcCity);
    if (m_apcRow[kSoldierRow] != nullptr) {
        std::snprintf(text, sizeof(text), "%d(+%d/\x8c\x8e)", SParamCity::i_soldier(city),
                      m_pcCity->CalcCityIncome(static_cast<EProductionType>(2)) + recover);
        m_apcRow[kSoldierRow]->set_right(text);
    }
    if (m_apcRow[kWoundRow] != nullptr) {
        const int32_t wounded = SParamCity::i_woundsoldier(city);
        // With no wounded the monthly part is left off and the row shows a bare 0.
        if (wounded == 0) {
            m_apcRow[kWoundRow]->set_right(0);
        } else {
            std::snprintf(text, sizeof(text), "%d(-%d/\x8c\x8e)", wounded, recover);
            m_apcRow[kWoundRow]->set_right(text);
        }
    }
    UpdateHouseParam();
    if (m_apcRow[kGoldFacilityRow] != nullptr) {
        // The facility share has no figure of its own and is the total less the basic income: a
        // total of 5000 with a basic income of 3200 leaves 1800. The food row below is worked out
        // the same way.
        m_apcRow[kGoldFacilityRow]->set_right(SParamCity::i_money_income(city) - SParamCity::i_kihon_money_income(city));
    }
    if (m_apcRow[kFoodFacilityRow] != nullptr) {
        m_apcRow[kFoodFacilityRow]->set_right(SParamCity::i_food_income(city) - SParamCity::i_kihon_food_income(city));
    }
    if (m_apcMarker[0] != nullptr) {
        m_apcMarker[0]->SetString(SParamCity::str_type(city));
        m_apcMarker[0]->SetCity(static_cast<int32_t>(m_eCity));
    }
    for (int32_t i = 1; i < kMarkerNum; ++i) {
        // Only the text is set here. Whether a marker is seen is decided in UpdateVisible, which
        // also takes the current tab into account.
        if (m_apcMarker[i] != nullptr && isMarkerShown(i)) {
            m_apcMarker[i]->SetString(kaMarker[i].strText);
        }
    }
    const CPerson* governor = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(m_pcCity->eGetTaishu()));
    // Without a governor the face surface keeps its old picture. That picture is not seen, because
    // isSpriteShown(1) uses the same governor test and hides the sprite.
    if (governor != nullptr && m_apcSprite[1] != nullptr && m_apcSprite[1]->pGetOwnSurface() != nullptr) {
        CQuorSurface* face = m_apcSprite[1]->pGetOwnSurface();
        // The surface is reused from city to city, so the previous portrait is wiped before the
        // new one is copied in.
        face->DrawFillClear(0);
        LayoutHelper::CopyKaoSurface(face, governor->nGetFace(), static_cast<enDiffSize>(1), CREGION(3, 3, 90, 128));
        LayoutHelper::AddCursorAndAlphaTest(face, CREGION(0, 0, 96, 122), pGetParamAllocator(), 0, 1);
    }
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->HighlightCity(m_pcCity);
    }
    // This button exists only outside shortcut mode. It can be pushed when the city has at least
    // one serving, free or captive officer, so three zero counts disable it and its kind together.
    // Without the button, kind 2 is disabled as well.
    if (m_apcNarrow[2] != nullptr) {
        const int32_t officers = SParamCity::i_personnum(city) + SParamCity::i_horyonum(city) +
                                 SParamCity::i_zaiyanum(city);
        m_apcNarrow[2]->SetPushable(officers > 0 ? 1 : 0);
        SetKindEnabled(2, m_apcNarrow[2]->isPushable() ? 1 : 0);
    } else {
        SetKindEnabled(2, 0);
    }
    SetKindEnabled(1, 1);
    UpdateCityTechView();
    UpdateHouseSprite();
    UpdateVisible();
}

void CDetailsInfoCity::UpdateHouseParam()
{
    if (m_pcCity == nullptr) {
        return;
    }
    static constexpr E_HOUSESORT kaKeys[4] = {static_cast<E_HOUSESORT>(17), static_cast<E_HOUSESORT>(5),
                                              static_cast<E_HOUSESORT>(15), static_cast<E_HOUSESORT>(2)};
    static constexpr int32_t kaOrders[4] = {1, 0, 0, 0};
    EHouse houses[kHouseNum];
    // Sorted afresh here rather than shared with the sprites, since the city's facilities may have
    // changed since the last update.
    const uint32_t count = uiSortedHouses(*m_pcCity, kaKeys, kaOrders, 4, houses);
    const int32_t slots = m_pcCity->nGetHouseSlotNum();
    for (int32_t r = kFirstHouseRow; r < kFirstHouseRow + kHouseNum; ++r) {
        CParamView2* row = m_apcRow[r];
        const uint32_t n = static_cast<uint32_t>(r - kFirstHouseRow);
        // n < count is tested before houses[n] is read, because the array is not filled beyond
        // count.
        const CHouse* house = n < count ? pcValid(g_GameData.cGetHouseElement()->pcGetHouse(houses[n])) : nullptr;
        if (row == nullptr) {
            continue;
        }
        // With 8 slots the facility rows 18 to 21 are switched off even if facilities are left for
        // them. A row is also switched off when the city has fewer facilities than slots.
        if (house == nullptr || r >= kFirstHouseRow + slots) {
            row->SetVisible(0);
            row->SetEnable(0);
            continue;
        }
        row->SetVisible(1);
        row->SetEnable(1);
        const int32_t design = static_cast<int32_t>(house->eGetDesign());
        // Status 0 marks a facility still being built, so its row shows the building label in
        // place of a worker. This test has to come first, as a design below 40 would also satisfy
        // the next branch.
        if (design >= 0 && design < 255 && house->nGetStatus() == 0) {
            char label[64];
            // The name is a string_view, which need not end in a null byte, so its length is
            // passed to the format explicitly.
            const std::string_view name = house->strGetDesignName();
            std::snprintf(label, sizeof(label), "%.*s Lv%d", static_cast<int>(name.size()), name.data(),
                          house->nGetDesignLevel());
            row->set_left(label);
            row->set_right(kBuilding);
        } else if (design >= 0 && design < 40) {
            char label[64];
            const std::string_view name = house->strGetDesignName();
            std::snprintf(label, sizeof(label), "%.*s Lv%d", static_cast<int>(name.size()), name.data(),
                          house->nGetDesignLevel());
            row->set_left(label);
            // A facility may have no valid worker. The right-hand text is then emptied, so that
            // the name from the previously shown city does not remain.
            CPerson* worker = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(house->eGetWorker()));
            row->set_right(worker != nullptr ? SParamPerson::str_name(worker) : "");
        } else {
            // The facility exists but has no design to name, for example design -1. The row stays
            // switched on and blank, and both texts are cleared because the row may have shown
            // another city before.
            row->set_left("");
            row->set_right("");
        }
    }
}

// Looks at the city alone and not at the tab. UpdateVisible and RenderPage both use it, which
// keeps the slide picture and the resting page in agreement.
bool CDetailsInfoCity::isSpriteShown(int32_t i) const
{
    if (m_pcCity == nullptr) {
        return false;
    }
    void* city = m_pcCity;
    switch (i) {
    case 1:
        return pcValid(g_GameData.cGetPersonElement()->pcGetPerson(m_pcCity->eGetTaishu())) != nullptr;
    case kEmperorSprite: {
        const CPerson* emperor = param_emperor::pcEmperor();
        // The emblem is shown in the one city where the emperor is. The comparison is between
        // pointers, so it depends on both sides coming from the same set of city objects.
        return emperor != nullptr && emperor->pGetLocationCity() == m_pcCity;
    }
    case 3:
        return SParamCity::i_housaku(city) != 0;
    case 4:
        return SParamCity::i_ekibyou(city) != 0;
    case 5:
        return SParamCity::i_inago(city) != 0;
    case 6:
        return SParamCity::i_kouzui(city) != 0;
    default:
        return true;
    }
}

// The counterpart of isSpriteShown for the markers, again without regard to the tab. Marker 0
// carries the city type and falls under the default, so it is shown whenever there is a city.
bool CDetailsInfoCity::isMarkerShown(int32_t i) const
{
    if (m_pcCity == nullptr) {
        return false;
    }
    void* city = m_pcCity;
    switch (i) {
    case 1:
        return SParamCity::i_bprincipal(city) != 0;
    case 2: {
        int32_t front = 0;
        int32_t exposed = 0;
        // The call returns two results through its references. Only the first decides the marker;
        // the second variable is there because the call requires it.
        m_pcCity->IsFrontLine(front, exposed);
        return front != 0;
    }
    case 3:
        return SParamCity::i_bundan(city) != 0;
    default:
        return true;
    }
}

bool CDetailsInfoCity::isRowOnTab(int32_t row, uint32_t tab) const
{
    // Tab 2 is the technology page, which has no rows. This must be tested before the mask,
    // because the expression below would treat every tab other than 0 as the military page.
    if (tab > 1) {
        return false;
    }
    // Facility rows beyond the city's slots belong to no tab, and without a city none of them do.
    // With 8 slots, row 17 is the last one accepted.
    if (row >= kFirstHouseRow && row < kFirstHouseRow + kHouseNum &&
        (m_pcCity == nullptr || row >= kFirstHouseRow + m_pcCity->nGetHouseSlotNum())) {
        return false;
    }
    // A row with page value 1 passes the mask on tab 0 and fails it on tab 1, while the value 3
    // passes on both.
    return (kaRow[row].nPage & (tab == 0 ? PAGE_B : PAGE_M)) != 0;
}

// Switches everything that belongs to the technology page at once: the views, the facility lines,
// the heading and the divider. Views are shown only for placed technologies, and they are disabled
// along with being hidden so that they cannot take input from another page.
void CDetailsInfoCity::ShowTechPage(int32_t show)
{
    for (int32_t i = 0; i < kTechViewNum; ++i) {
        if (m_apcTechView[i] != nullptr) {
            const int32_t shown = show != 0 && isTechPlaced(i) ? 1 : 0;
            m_apcTechView[i]->SetVisible(shown);
            m_apcTechView[i]->SetEnable(shown);
        }
    }
    for (int32_t n = 0; n < kHouseNum; ++n) {
        for (CQuorSprite* sprite : {m_apcHouseIcon[n], m_apcHousePlate[n], m_apcHouseLevel[n]}) {
            if (sprite != nullptr) {
                sprite->SetVisible(show);
            }
        }
    }
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcHouseHeading),
                                static_cast<CQuorSprite*>(m_pcHouseHeadingPlate), static_cast<CQuorSprite*>(m_pcDivider)}) {
        if (sprite != nullptr) {
            sprite->SetVisible(show);
        }
    }
}

void CDetailsInfoCity::UpdateVisible()
{
    // Nothing is switched on while the pane itself is hidden. SetVisible makes up for this early
    // return when it hides the pane.
    if (!isVisible()) {
        return;
    }
    CDetailsInfoBase::UpdateVisible();
    // The first two tabs share the upper block of markers, sprites and minimap. The technology
    // page uses that space for its views.
    const bool header = m_uiTab <= 1;
    // Marker 0 is left to the block further down, since it depends on the tab alone and is also
    // enabled and disabled there.
    for (int32_t i = 1; i < kMarkerNum; ++i) {
        if (m_apcMarker[i] != nullptr) {
            m_apcMarker[i]->SetVisible(header && isMarkerShown(i) ? 1 : 0);
        }
    }
    for (int32_t i = 1; i <= 6; ++i) {
        if (m_apcSprite[i] != nullptr) {
            m_apcSprite[i]->SetVisible(header && isSpriteShown(i) ? 1 : 0);
        }
    }
    // The shoulder glyphs belong to the frame of the pane rather than to a page, so they stay on
    // for every tab.
    for (int32_t i : {7, 8}) {
        if (m_apcSprite[i] != nullptr) {
            m_apcSprite[i]->SetVisible(1);
        }
    }
    for (int32_t r = 0; r < kRowNum; ++r) {
        if (m_apcRow[r] != nullptr) {
            const int32_t shown = isRowOnTab(r, m_uiTab) ? 1 : 0;
            m_apcRow[r]->SetVisible(shown);
            m_apcRow[r]->SetEnable(shown);
        }
    }
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->SetVisible(header ? 1 : 0);
        m_pcMinimap->SetEnable(header ? 1 : 0);
    }
    if (m_apcMarker[0] != nullptr) {
        m_apcMarker[0]->SetVisible(header ? 1 : 0);
        m_apcMarker[0]->SetEnable(header ? 1 : 0);
    }
    ShowTechPage(m_uiTab == 2 ? 1 : 0);
    DrawKeyGuide(CreateMessage(CMsgArgs(m_uiTab == 2 ? 7252u : 7169u)));
}

void CDetailsInfoCity::SetVisible(int32_t visible)
{
    // The base class goes first because UpdateVisible below asks isVisible() and must see the new
    // state.
    CDetailsInfoBase::SetVisible(visible);
    // This switches on even those sprites whose condition does not hold for the city. The
    // following UpdateVisible hides them again, so the two calls must stay in this order.
    ShowEach(m_apcSprite, visible);
    if (m_pcCaption != nullptr) {
        m_pcCaption->SetVisible(visible);
    }
    UpdateVisible();
    // When the pane is being hidden, UpdateVisible returns before it reaches the technology page,
    // so that page has to be switched off here.
    ShowTechPage(visible != 0 && m_uiTab == 2 ? 1 : 0);
}

void CDetailsInfoCity::RenderPage(uint32_t tab, int32_t dx)
{
    const CNPOINT offset(dx, 0);
    const DRAW_TYPE type = static_cast<DRAW_TYPE>(2);
    // dx is not used for the technology page. It is the highest tab and therefore lies on the
    // right in any slide that includes it, so its place is fixed at kRightHalf.
    if (tab == 2) {
        for (int32_t i = 0; i < kTechViewNum; ++i) {
            if (m_apcTechView[i] != nullptr && isTechPlaced(i)) {
                m_apcTechView[i]->Render(m_pcSlideSurface, CNPOINT(kRightHalf, 0), type);
            }
        }
        UpdateHouseSpriteScroll(CNPOINT(kRightHalf, 0));
        return;
    }
    for (int32_t r = 0; r < kRowNum; ++r) {
        // The choice is made from the tab and the city, not from the visible state, because
        // RenderSlide has already hidden the rows when this runs.
        if (m_apcRow[r] != nullptr && isRowOnTab(r, tab)) {
            m_apcRow[r]->Render(m_pcSlideSurface, offset, type);
        }
    }
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->Render(m_pcSlideSurface, offset);
    }
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        if (m_apcMarker[i] != nullptr && isMarkerShown(i)) {
            m_apcMarker[i]->Render(m_pcSlideSurface, offset);
        }
    }
    // Only the sprites that depend on the city move with the page. The title plate and the
    // shoulder glyphs stay in place and are not drawn into the picture.
    for (int32_t i = 1; i <= 6; ++i) {
        if (m_apcSprite[i] != nullptr && isSpriteShown(i)) {
            pane_parts::RenderSprite(m_pcSlideSurface, m_apcSprite[i], offset);
        }
    }
}

void CDetailsInfoCity::SlideEnded()
{
    if (m_uiTab == 2) {
        // Counts each slide that ends on the technology page, whether or not a hook is set.
        ++m_nTutorials;
        if (s_pfnTutorial != nullptr) {
            s_pfnTutorial();
        }
    }
}

// During a slide the pages are a picture on m_pcSlideSurface. The live controls are hidden and
// disabled first, so that they neither show through nor react, and both pages are then drawn from
// their data.
void CDetailsInfoCity::RenderSlide()
{
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetVisible(0);
            row->SetEnable(0);
        }
    }
    for (CMarkerView* marker : m_apcMarker) {
        if (marker != nullptr) {
            marker->SetVisible(0);
            marker->SetEnable(0);
        }
    }
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->SetVisible(0);
        m_pcMinimap->SetEnable(0);
    }
    for (int32_t i = 1; i <= 6; ++i) {
        if (m_apcSprite[i] != nullptr) {
            m_apcSprite[i]->SetVisible(0);
        }
    }
    ShowTechPage(0);
    // The lower tab is always drawn on the left and the higher on the right, whichever way the
    // slide runs. Between tabs 0 and 2, tab 0 takes the left half in both directions, and only the
    // movement differs.
    RenderPage(uiLowTab(), kLeftHalf);
    RenderPage(uiHighTab(), kRightHalf);
}

// ---- the dialog ----

void CDetailsInfoCity::Open()
{
    // The steps depend on each other: the base comes before the controls placed in its view, the
    // technology views before the navigation that links them, and all controls before UpdateAll
    // fills them. The city, the shortcut mode and the start tab must be set before this is called.
    CreateBase();
    LoadDialogParts(296, 1);
    LoadDialogParts(297, 1);
    CreateTabScrollSprite();
    CreateButton();
    CreateParam();
    CreateMarker();
    CreateSprite();
    CreateFontSprite();
    const char* texts[3] = {kaTabText[0], kaTabText[1], kaTabText[2]};
    CreateTabButtons(texts, 3, 0, 282, 1, kTabId, CNPOINT(3, -3));
    CreateMinimap();
    CreateNarrowDown();
    // Hands over the current city when the list is built, which is one reason SetCity has to come
    // before Open.
    CreateScrollView(kListRegion, kLineRegion, m_pcCity);
    CreateCityTechView();
    CreateHouseSprite();
    CDetailsInfoBase::Open();
    SetKindPresent(1, 1);
    SetKindPresent(2, m_nShortcutMode != 0 ? 0 : 1);
    CreateTechNavigation();
    InitializePageFocus(static_cast<EG1T>(281), 4900, 4900);
    SwitchScroll();
    UpdateAll();
    // Set last, so that EventHandle ignores events that arrive while the pane is only partly
    // built.
    m_nOpened = 1;
}

void CDetailsInfoCity::Close()
{
    // Cleared first, so that events raised during the teardown are no longer handled.
    m_nOpened = 0;
    ReleaseFocus();
    // Gives back the load that Open took itself. The load that belongs to the facility sprites is
    // released separately in DeleteHouseSprite.
    LoadDialogParts(297, 0);
    LoadDialogParts(296, 0);
    CDetailsInfoBase::Close();
}

void CDetailsInfoCity::EventHandle(SEventRecord& record)
{
    if (m_nOpened == 0) {
        return;
    }
    if (record.nType == SEventRecord::kTypePush) {
        // The subtraction is unsigned, so an id below the base becomes a very large number and
        // matches none of the ranges. With base 100, id 5 gives 4294967201.
        const uint32_t id = record.uiId - uiIdBase();
        if (id == kListId && m_pcList != nullptr) {
            // The city under the list cursor becomes the pane's city. SetCity only stores it, so
            // UpdateCity must follow, and without an entry under the cursor the pane stays as it
            // is.
            const CCity* shown = static_cast<const CCity*>(pTakeListCursor());
            if (shown != nullptr) {
                SetCity(shown->eGetNumber());
                UpdateCity();
            }
        } else if (id >= kTabId && id < kTabId + 3) {
            // A push during a slide starts a new slide from the current tab, unchecked.
            EnterTab(static_cast<int32_t>(id - kTabId));
        } else if (id == kNarrowId + 1 || id == kNarrowId + 2) {
            // The distance from kNarrowId is the kind itself, 1 for the list and 2 for the
            // officers, matching the buttons made in CreateNarrowDown.
            EnterNarrowDown(static_cast<int32_t>(id - kNarrowId));
        }
    } else if (record.nType == SEventRecord::kTypeFocus) {
        CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
        if (balloon != nullptr) {
            // Views on the technology page are recognized by their absolute id, and the distance
            // from kTechViewId is the view index that UpdateBalloon expects.
            if (m_uiTab == 2 && record.uiId >= kTechViewId && record.uiId < kTechViewId + kTechViewNum) {
                UpdateBalloon(static_cast<int32_t>(record.uiId - kTechViewId));
            } else if (m_uiTab == 0 && m_apcSprite[kEmperorSprite] != nullptr) {
                CImageSprite* emblem = m_apcSprite[kEmperorSprite];
                const CNPOINT at = emblem->ptGetAreaPosAbs();
                const CREGION region(at.x, at.y, emblem->rcGetArea().width, emblem->rcGetArea().height);
                const CNPOINT point(record.rgRegion.x, record.rgRegion.y);
                // The emblem is a sprite and has no id of its own, so the position in the record
                // is compared with its area. The right and lower edges are excluded: an emblem at
                // x = 750 with width 48 covers 750 to 797. A hidden emblem never counts as hit.
                if (emblem->isVisible() && point.x >= region.x && point.x < region.x + region.width &&
                    point.y >= region.y && point.y < region.y + region.height) {
                    const CPerson* emperor = param_emperor::pcEmperor();
                    balloon->SetTargetRegion(region);
                    balloon->SetBalloonType(kBalloonString);
                    balloon->SetData_String(emperor != nullptr ? emperor->strGetFullName() : "");
                    // The region, type and text are set before the update, and the balloon is made
                    // visible last, so that it does not appear with the contents of an earlier
                    // target.
                    balloon->UpdateData();
                    balloon->SetVisible(1);
                } else {
                    balloon->SetVisible(0);
                }
            }
        }
    } else if (record.nType == SEventRecord::kTypeKillFocus) {
        CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
        if (balloon == nullptr) {
            return;
        }
        balloon->SetVisible(0);
    }
    CDetailsInfoBase::EventHandle(record);
}

int32_t CDetailsInfoCity::on_st_up(EVENT_DATA* /*event*/)
{
    // The page focus enters the grid at the first technology view.
    StartPageFocus(m_apcTechView[0]);
    return 0;
}

bool CDetailsInfoCity::bAddToManager()
{
    // Controls that are views are attached to the dialog view, while sprites register themselves
    // with the manager. Entries that were never created are null and are skipped. The base class
    // adds its own parts last.
    CView* view = pcGetDialogView();
    AddChildViews(view, m_apcRow);
    AddChildViews(view, m_apcMarker);
    if (view != nullptr && m_pcMinimap != nullptr) {
        view->AddView(m_pcMinimap);
    }
    AddChildViews(view, m_apcTechView);
    AddSprites(m_apcSprite);
    if (m_pcCaption != nullptr) {
        m_pcCaption->bAddToManager();
    }
    AddSprites(m_apcHouseIcon);
    AddSprites(m_apcHousePlate);
    AddSprites(m_apcHouseLevel);
    for (CQuorSprite* sprite :
         {static_cast<CQuorSprite*>(m_pcHouseHeading), static_cast<CQuorSprite*>(m_pcHouseHeadingPlate)}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CDetailsInfoBase::bAddToManager();
}

// Releases what the Create methods of this class built. Each object is detached before it is
// freed, and the members end up empty, so the destructor can run this again after
// bRemoveFromManager.
void CDetailsInfoCity::DeleteContent()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    DeleteHouseSprite();
    DeleteCityTechView();
    // Either object alone is enough to call for the cleanup, as a list that was only partly built
    // may have one without the other.
    if (m_pcList != nullptr || m_pcRenderer != nullptr) {
        DeleteScrollView();
    }
    DropNarrowButtons();
    DropChildView(m_pcMinimap, allocator);
    DropTabButtons();
    DropSprite(m_pcCaption, allocator);
    for (CImageSprite*& sprite : m_apcSprite) {
        DropSprite(sprite, allocator);
    }
    DropEach(m_apcMarker, allocator);
    DropEach(m_apcRow, allocator);
}

bool CDetailsInfoCity::bRemoveFromManager()
{
    // The pane's own controls go before the base class removes the dialog, because their release
    // still uses the parent view and the allocator.
    DeleteContent();
    DeleteButton();
    DeleteTabScrollSprite();
    return CDetailsInfoBase::bRemoveFromManager();
}

// ======== the controllers ========

namespace {

// The shared run behind the three commands. exit and closeAll are passed through by reference for
// the caller to read afterwards, and name tells the detail pane run which command started it.
int32_t nRunCityPane(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, CView* parent, ECity city,
                     int32_t& exit, int32_t& closeAll, int32_t background, bool shortcut, const char* name)
{
    // The function passed at the end prepares the pane. The city, shortcut mode and start tab
    // belong there because Open reads them while it builds the controls.
    return nRunDetailPane<CDetailsInfoCity>(
        "city", name, city, shortcut ? 2 : 0, allocator, rows, count, parent, shortcut ? 149 : 30, exit, closeAll,
        background, [&](CDetailsInfoCity& pane) {
            pane.SetCity(city);
            // The normal pane lets events pass through and keeps its default buttons, start tab
            // and help. The settings after the return therefore apply to the shortcuts alone.
            if (!shortcut) {
                pane.SetViewFlag(CView::kFlagPassEvent, true);
                return;
            }
            // The shortcuts open on the technology page without a decide button.
            pane.m_dwButtonFlags &= ~CQuorDialog::kDecide;
            // These settings go with the removed decide button: the cancel kind is reset to 0 and
            // the decide kind to -1, so that neither keeps its default from the normal pane.
            pane.m_nCancelKind = 0;
            pane.m_eDecideKind = static_cast<CQuorDialog::E_DECIDEBTN>(-1);
            // Besides marking the mode, this makes CreateNarrowDown build the list button only and
            // makes Open report kind 2 as absent.
            pane.SetShortcutMode(1);
            pane.SetStartTab(2);
            pane.m_eHelpId = static_cast<EHelpId>(378);
        });
}

}  // namespace

int32_t CDetailsInfoCityCtrl::DoCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count,
                                        CView* parent, ECity city, int32_t& exit, int32_t& closeAll, int32_t mode)
{
    // mode reaches the run as its background argument, and the false selects the normal pane with
    // all its tabs starting from the default one.
    return nRunCityPane(allocator, rows, count, parent, city, exit, closeAll, mode, false,
                        "CDetailsInfoCityCtrl::DoCommand");
}

int32_t CDetailsInfoCityCtrl::DoCommandCityTechShortcut(ovra::IMemoryAllocator* allocator, CSelData* rows,
                                                        uint32_t count, CView* parent, ECity city, int32_t& exit,
                                                        int32_t& closeAll, int32_t mode)
{
    return nRunCityPane(allocator, rows, count, parent, city, exit, closeAll, mode, true,
                        "CDetailsInfoCityCtrl::DoCommandCityTechShortcut");
}

int32_t CDetailsInfoCityCtrl::DoCommandCityTechShortcut2(ovra::IMemoryAllocator* allocator, CSelData* rows,
                                                         uint32_t count, CView* parent, ECity city, int32_t& exit,
                                                         int32_t& closeAll, int32_t mode)
{
    // Runs exactly as DoCommandCityTechShortcut does and differs only in the name it passes, so a
    // change to one shortcut's behaviour in nRunCityPane affects both.
    return nRunCityPane(allocator, rows, count, parent, city, exit, closeAll, mode, true,
                        "CDetailsInfoCityCtrl::DoCommandCityTechShortcut2");
}
