// The parts the command dialogs share: the candidates' image list, the officer list, button parts and
// pictures, the background and the rows' kept texts.
#include "strategy/commands/dialogs/facility_dialog_parts.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/data_kind.h"
#include "gamedata/person.h"
#include "params/param_person.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace facility_dialog_parts {

namespace {

constexpr int32_t kButtonGroup = 82;
constexpr int32_t kFirstPartGroup = 10;
constexpr int32_t kLastPartGroup = 21;
constexpr int32_t kOpenSE = 1;
constexpr int32_t kBalloonSE = 2;
constexpr uint32_t kDetailedOfficers = 78;
constexpr int32_t kLineGroup = 50;
constexpr int32_t kLineFirst = 577;
constexpr int32_t kLineLast = 579;
constexpr int32_t kPlateFirst = 583;
constexpr int32_t kPlateLast = 591;
// A frame family is nine consecutive parts, so its last part is the first plus 8: a frame that
// begins at part 600 ends at 608.
constexpr int32_t kFrameParts = 9;
constexpr int32_t kFaceSize = 1;
// The L2 glyph and "一覧" (list), and the key guide's widths for it.
constexpr char kListWord[] = "\x87\x60\x88\xea\x97\x97";
constexpr int32_t kListWordWidth = 60;
constexpr int32_t kListWordGap = 8;
// Design skills from this number on are not shown.
constexpr int32_t kDesignSkillLimit = 20;

// The group that holds the part (EG1T_COUNT for none).
EG1T eGroupOf(int32_t part) {
    // EG1T_COUNT also stands for the case without a parts manager, so the lookup itself needs no
    // manager to exist.
    const CPartsMgr* parts = pGetPartsMgr();
    return parts != nullptr ? parts->GetG1TID(static_cast<ESurfaceParts>(part)) : EG1T_COUNT;
}

// The parts first..last composed over region of surface, their group loaded around it.
void ComposeParts(CQuorSurface* surface, int32_t first, int32_t last, const CREGION& region,
                  ovra::IMemoryAllocator* allocator) {
    // The group is looked up from the first part alone, so the whole family first..last has to lie
    // in that one group. It is loaded just before the drawing and released right after, because
    // the surface then holds the composed picture.
    const EG1T group = eGroupOf(first);
    LayoutHelper::LoadParts(group, 1);
    DrawPanel(surface, first, last, region, allocator);
    LayoutHelper::LoadParts(group, 0);
}

// region moved so that origin is its (0, 0).
CREGION rcFrom(const CREGION& region, const CNPOINT& origin) {
    // Used where a sprite's surface starts at its own (0, 0) while places come in dialog
    // coordinates: a region at (30, 50) with origin (20, 50) becomes (10, 0), its size unchanged.
    return CREGION(region.x - origin.x, region.y - origin.y, region.width, region.height);
}

}  // namespace

CImageListCtrl* pNewCandidateList(uint32_t priority, LayoutHelper::SLayout& layout, int32_t count, uint32_t capacity,
                                  int32_t visible, CSelData* rows, const int32_t* columnsA, const int32_t* columnsB,
                                  CView* parent, ovra::IMemoryAllocator* allocator, CListCtrl& control) {
    if (allocator == nullptr || parent == nullptr) {
        return nullptr;
    }
    // A negative count is turned into 0 before the cast, since -1 as an unsigned number would be
    // 4294967295 rows. Unlike pNewOfficerImageList, this one still builds a list when there are no
    // rows. The 1U is the number of rows that may be chosen.
    CImageListCtrl* list = pNewWidgetObject<CPersonImageListCtrl>(
        allocator, priority, CREGION(layout.x, layout.y, layout.width, layout.height),
        static_cast<uint32_t>(count > 0 ? count : 0), capacity, rows, 1U, columnsA, columnsB, visible,
        CImageListPersonBtn::MARKER_WORKPLACE, parent, allocator, 0U);
    if (list != nullptr) {
        list->SetBalloonType(0);
        list->SetBalloonPos(1);
        list->SetBtnBalloonVisible(0);
        control.SetImageList(list);
        // layout goes in as the wanted place and comes back with the panel's real size. Its x and
        // y stay as given, and on failure nothing in it changes.
        layout.width = list->rcGetArea().width;
        layout.height = list->rcGetArea().height;
    }
    return list;
}

void DesignColumns(int32_t ability, int32_t skill0, int32_t skill1, int32_t (&columnsA)[2], int32_t (&columnsB)[2]) {
    // One ability column is shown; the second is closed with -1, as both arrays have a fixed size
    // of two.
    columnsA[0] = SParamPerson::eGetParamType(static_cast<EParamPerson>(ability));
    columnsA[1] = -1;
    columnsB[0] = -1;
    columnsB[1] = -1;
    // n counts the accepted skills, so a valid one moves to the front when the other is dropped:
    // with skills 25 and 7 the result is the column of skill 7, then -1.
    int32_t n = 0;
    for (const int32_t skill : {skill0, skill1}) {
        // The lower bound turns away -1 and other negatives, the upper one 20 and above. Two
        // passes at most raise n to 2, which keeps the write inside columnsB.
        if (skill >= 0 && skill < kDesignSkillLimit) {
            columnsB[n++] = static_cast<int32_t>(CImageListPersonBtn::kColumnSkillFirst) + skill;
        }
    }
}

CImageListCtrl* pNewOfficerImageList(uint32_t priority, const CREGION& region, int32_t count, uint32_t capacity,
                                     CSelData* rows, int32_t balloonType, CView* parent,
                                     ovra::IMemoryAllocator* allocator, CListCtrl& control) {
    // Zero and negative counts end here, so the unsigned casts below get only positive numbers.
    if (allocator == nullptr || parent == nullptr || count <= 0) {
        return nullptr;
    }
    // count is passed twice, as the number of rows and as the number that may be chosen, so every
    // row can be selected at once. No column arrays are given, and nine cards show at a time.
    CImageListCtrl* list = pNewWidgetObject<CPersonImageListCtrl>(
        allocator, priority, region, static_cast<uint32_t>(count), capacity, rows, static_cast<uint32_t>(count), nullptr,
        nullptr, 9, CImageListPersonBtn::MARKER_WORKPLACE, parent, allocator, 0U);
    if (list != nullptr) {
        list->SetBalloonType(balloonType);
        list->SetBalloonPos(1);
        list->SetBtnBalloonVisible(0);
        control.SetImageList(list);
    }
    return list;
}

// Rows are packed without gaps, so a row's index can differ from its officer's index: {A, missing,
// C} gives rows {A, C} and returns 2. Code that pairs rows with officers by index, as
// eFirstSelected does, needs an array packed the same way. rows must have room for count entries.
int32_t nFillOfficerRows(const EPerson* officers, int32_t count, CSelData* rows) {
    int32_t filled = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (CPerson* person = realm_lookup::pcValidPerson(officers[i]); person != nullptr) {
            // The row carries the CPerson pointer rather than the number; nChosenOfficers casts it
            // back to read the number.
            rows[filled++] = CSelData(person, 1, 0);
        }
    }
    return filled;
}

// chosen needs room for up to count numbers. Entries past the returned number are left as they
// were, so callers must go by the return value.
int32_t nChosenOfficers(const CSelData* rows, int32_t count, EPerson* chosen) {
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        // The cast holds only while the rows point to CPerson records; rows that carry another
        // kind of record must not be passed here.
        const CPerson* person = static_cast<const CPerson*>(rows[i].pGetData());
        if (rows[i].isSelected() && person != nullptr) {
            chosen[n++] = person->eGetNumber();
        }
    }
    return n;
}

void DropCandidateList(CImageListCtrl*& list, CListCtrl& control, ovra::IMemoryAllocator* allocator) {
    if (list == nullptr) {
        return;
    }
    // The focus may stand on the list itself or on one of its buttons, whose parent is the list.
    // It is cleared first, so that the window system is not left with a view that is about to be
    // freed.
    if (CView* focus = g_WindowSystem.pGetFocusView();
        focus == list || (focus != nullptr && focus->pcGetParentView() == list)) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    // The control was given this pointer when the list was made, so it has to let go before the
    // list is freed.
    control.SetImageList(nullptr);
    DropDialogChild(list, allocator);
}

// rows[i] and persons[i] must describe the same officer, because the answer comes from persons and
// not from the row's data.
EPerson eFirstSelected(const CSelData* rows, const EPerson* persons, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (rows[i].isSelected()) {
            return persons[i];
        }
    }
    return kNoPerson;
}

void ToggleBalloons(CImageListCtrl* list, int32_t& shown) {
    if (list == nullptr) {
        return;
    }
    PlayDialogSE(kBalloonSE);
    // The caller keeps the state between calls; any nonzero value counts as shown and becomes 0,
    // and 0 becomes 1. With a null list the function has already returned, so neither the state
    // nor the sound changes.
    shown = shown != 0 ? 0 : 1;
    list->SetBtnBalloonVisible(shown);
    list->UpdateCursorBalloon();
}

void OpenOfficerList(CListCtrl& control, CSelData* rows, int32_t count, CView* parent, uint32_t priority,
                     ovra::IMemoryAllocator* allocator, bool many, LIST_TAB_PARAM* tabs) {
    // Checked before the sound, so an empty list opens nothing and stays silent.
    if (count <= 0) {
        return;
    }
    PlayDialogSE(kOpenSE);
    // The two numbers after the row count are the limits of the choice. With six rows, many gives
    // 0 and 6 in multi mode, so leaving with none chosen is allowed; otherwise they are 1 and 1 in
    // single-decide mode.
    control.nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kDetailedOfficers), rows, static_cast<uint32_t>(count),
                  many ? 0 : 1, many ? count : 1, many ? LBMODE_MULTI : LBMODE_SINGLE_DECIDE, parent, tabs, priority,
                  static_cast<ECancel>(2), allocator, nullptr, 0, 0, nullptr, 0);
}

bool isListFocused(const CImageListCtrl* list) {
    const CView* focus = g_WindowSystem.pGetFocusView();
    // Both null checks matter: with no list and no focus the two pointers would compare equal and
    // count as focused. Only the direct parent is looked at, so a view nested deeper inside a
    // button does not count.
    return list != nullptr && focus != nullptr && (focus == list || focus->pcGetParentView() == list);
}

void SwitchAllRows(CSelData* rows, int32_t count, int32_t chosen) {
    // chosen must be the number of rows selected right now. With 5 rows, 5 chosen clears them all,
    // while 3 chosen selects all 5.
    const bool all = count > 0 && chosen == count;
    for (int32_t i = 0; i < count; ++i) {
        rows[i].SetSelected(!all);
    }
}

void LoadButtonParts(int32_t load) {
    LoadDialogParts(kButtonGroup, load);
    // Both ends are included, which makes twelve groups, thirteen with the button group. A load of
    // 1 has to be matched by a later load of 0; HoldButtonParts keeps that pairing.
    for (int32_t group = kFirstPartGroup; group <= kLastPartGroup; ++group) {
        LoadDialogParts(group, load);
    }
}

void HoldButtonParts(int32_t& loaded, int32_t load) {
    // The two values are compared as yes or no, so only a real change reaches LoadButtonParts.
    // Calling with 1, 1, 0, 0 loads once and releases once, which lets opening and closing paths
    // call it repeatedly.
    if ((loaded != 0) != (load != 0)) {
        LoadButtonParts(load);
        loaded = load != 0 ? 1 : 0;
    }
}

void DrawBackground(CQuorSurface* background, const CREGION& base, int32_t dividerY, const SBackgroundText* texts,
                    int32_t count, ovra::IMemoryAllocator* allocator) {
    if (background == nullptr) {
        return;
    }
    // The divider starts 42 to the left of the base region, while the texts below count from base
    // itself. It is drawn first, so a text that overlaps it lies on top.
    DrawDivider(background, base.x - 42, base.y + dividerY, allocator);
    CTextArea area(background);
    area.SetFontType(FONT_TYPE_20);
    area.SetTextColor(CTextArea::kDefaultTextColour, CTextArea::kDefaultEdgeColour);
    for (int32_t i = 0; i < count; ++i) {
        LayoutHelper::DrawTextAsFormat(area, TEXT_LOCATE_LEFT, base.x + texts[i].x, base.y + texts[i].y,
                                       texts[i].pszText);
    }
}

void DrawDivider(CQuorSurface* background, int32_t x, int32_t y, ovra::IMemoryAllocator* allocator) {
    if (background == nullptr) {
        return;
    }
    // The line group is held only while the divider is drawn into the background.
    LoadDialogParts(kLineGroup, 1);
    DrawPanel(background, kLineFirst, kLineLast, CREGION(x, y, 1108, 10), allocator);
    LoadDialogParts(kLineGroup, 0);
}

void DrawPanel(CQuorSurface* surface, int32_t first, int32_t last, const CREGION& region,
               ovra::IMemoryAllocator* allocator) {
    // This loads nothing itself: the parts' group must already be loaded, as ComposeParts and
    // DrawDivider do around their calls.
    if (surface != nullptr) {
        LayoutHelper::bCreateFromParts(DialogPart(first), DialogPart(last), surface, region, 1, allocator,
                                       static_cast<DRAW_TYPE>(2), 0);
    }
}

CImageSprite* pNewSurfaceSprite(const CREGION& region, uint32_t priority, CView* parent,
                                ovra::IMemoryAllocator* allocator) {
    CImageSprite* sprite =
        allocator != nullptr && parent != nullptr ? pNewWidgetObject<CImageSprite>(allocator) : nullptr;
    // A sprite that fails to initialize is freed at once and null returned, so a caller never
    // holds a half-made one. A good one belongs to the caller, who gives it back through
    // DropSprite with the same allocator.
    if (sprite != nullptr && !sprite->bInitialize(CNPOINT(region.x, region.y), priority,
                                                  CNPOINT(region.width, region.height), parent, nullptr, nullptr,
                                                  nullptr, 0, 0, allocator, 1)) {
        DeleteWidgetObject(sprite, allocator);
        sprite = nullptr;
    }
    return sprite;
}

void DropSprite(CImageSprite*& sprite, ovra::IMemoryAllocator* allocator) {
    if (sprite != nullptr) {
        // Taken from the manager before the memory goes, so the manager does not keep a freed
        // sprite. The pointer is then cleared, which makes a second call do nothing.
        sprite->bRemoveFromManager();
        DeleteWidgetObject(sprite, allocator);
        sprite = nullptr;
    }
}

void DrawPartsPanel(CQuorSurface* background, const CREGION& base, int32_t first, int32_t last, const CREGION& area,
                    ovra::IMemoryAllocator* allocator) {
    if (background != nullptr) {
        // area counts from the base region: with base at (100, 80), an area at (24, 55) is drawn
        // at (124, 135), its size unchanged.
        ComposeParts(background, first, last, CREGION(base.x + area.x, base.y + area.y, area.width, area.height),
                     allocator);
    }
}

// For a family that begins at part 300 the six states get 300, 303, 306, 306, 309 and 309, so the
// family must cover 300 to 311.
void SetThreePartImages(CQuorStrButton& button, int32_t part) {
    // The family's looks follow one another three parts apart: normal, focused, pushed, off. The
    // button takes them in its states' order (normal, focused, pushed, pushed with focus, off, off
    // with focus), the focused forms of pushed and off as those looks themselves.
    button.SetImageID(DialogPart(part), DialogPart(part + 3), DialogPart(part + 6), DialogPart(part + 6),
                      DialogPart(part + 9), DialogPart(part + 9), 3);
}

CGroupButton* pNewTabGroup(uint32_t priority, const CREGION& area, uint32_t firstId, const int32_t* parts,
                           const char* const* labels, CQuorStrNarButton** tabs, CView* view,
                           ovra::IMemoryAllocator* allocator, int32_t tabLeft, int32_t tabWidth) {
    CGroupButton* group = allocator != nullptr && view != nullptr ? pNewWidgetObject<CGroupButton>(allocator) : nullptr;
    if (group == nullptr) {
        return nullptr;
    }
    // The group is created and added to the view before the tabs, because each tab is created with
    // the group as its parent.
    group->Create(priority, area, 2, GBMODE_RADIO, view, allocator);
    view->AddView(group);
    for (int32_t i = 0; i < 2; ++i) {
        CQuorStrNarButton* tab = pNewWidgetObject<CQuorStrNarButton>(allocator);
        if (tab == nullptr) {
            // tabs[i] is not written for a tab that fails, so the caller must pass the array
            // filled with nulls for DropTabGroup to skip it later.
            continue;
        }
        // Places are relative to the group. An area 400 wide gives tabs at 0 and 200, each 200
        // wide; with tabLeft 20 and tabWidth 150 they stand at 20 and 170. An odd width loses its
        // last pixel to the integer division.
        const CREGION place = tabWidth > 0 ? CREGION(tabLeft + i * tabWidth, 0, tabWidth, area.height)
                                           : CREGION(i * area.width / 2, 0, area.width / 2, area.height);
        tab->Create(firstId + static_cast<uint32_t>(i), priority, place, group, allocator);
        SetThreePartImages(*tab, parts[i]);
        tab->SetString(labels[i], nullptr, TEXT_LOCATE_CENTER);
        // A tab the group refuses has no other owner, so it is destroyed and freed here. Only
        // accepted tabs reach the caller's array.
        if (!group->AddButton(tab)) {
            tab->Destroy();
            DeleteWidgetObject(tab, allocator);
            continue;
        }
        tabs[i] = tab;
    }
    return group;
}

CKeyGuideHelper* pNewListKeyGuide(const CREGION& region, uint32_t priority, CView* parent,
                                  ovra::IMemoryAllocator* allocator) {
    CKeyGuideHelper* guide =
        allocator != nullptr && parent != nullptr ? cmd_dialog_key_guide::pcCreate(region, priority, parent, allocator)
                                                  : nullptr;
    if (guide != nullptr) {
        guide->SetText(kListWord, kListWordWidth, nullptr, 0, kListWordGap);
    }
    return guide;
}

CImageSprite* pNewWorkerCard(uint32_t priority, const SWorkerCard& card, EPerson person, CView* parent,
                             ovra::IMemoryAllocator* allocator) {
    // A null officer is a normal case here, meaning an unfilled post, and does not stop the card
    // from being made.
    const CPerson* officer = realm_lookup::pcBoundPerson(person);
    if (allocator == nullptr || parent == nullptr) {
        return nullptr;
    }
    // One surface over the frame and the plate, which may hang below it.
    const int32_t left = std::min(card.rgFrame.x, card.rgPlate.x);
    const int32_t top = std::min(card.rgFrame.y, card.rgPlate.y);
    const int32_t right = std::max(card.rgFrame.x + card.rgFrame.width, card.rgPlate.x + card.rgPlate.width);
    const int32_t bottom = std::max(card.rgFrame.y + card.rgFrame.height, card.rgPlate.y + card.rgPlate.height);
    // The surface is the smallest rectangle around both places: a frame at (20, 60) sized 180 x
    // 220 and a plate at (10, 250) sized 200 x 50 give one at (10, 60) sized 200 x 240. The face
    // does not widen it, so the face must lie within that rectangle.
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite == nullptr || !sprite->bInitialize(CNPOINT(left, top), priority, CNPOINT(right - left, bottom - top),
                                                  parent, nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    CQuorSurface* surface = sprite->pGetOwnSurface();
    // Without a surface the sprite is still returned, only with nothing drawn, so null keeps
    // meaning that no sprite was made.
    if (surface == nullptr) {
        return sprite;
    }
    const CNPOINT origin(left, top);
    // Cleared first, since the rectangle can have corners that neither the frame nor the plate
    // covers. The drawing then goes from back to front: frame, face, icon, plate, text.
    surface->DrawFillClear(0);
    ComposeParts(surface, card.nFramePart, card.nFramePart + kFrameParts - 1, rcFrom(card.rgFrame, origin), allocator);
    if (officer == nullptr) {
        return sprite;  // nobody works there: the empty frame under its caption
    }
    // The face, the icon at its top left.
    const CREGION face = rcFrom(card.rgFace, origin);
    LayoutHelper::CopyKaoSurface(surface, officer->nGetFace(), static_cast<enDiffSize>(kFaceSize), face);
    // Part 0 counts as a real icon; only negative numbers mean none.
    if (card.nIconPart >= 0) {
        const EG1T group = eGroupOf(card.nIconPart);
        LayoutHelper::LoadParts(group, 1);
        CREGION icon;
        // The icon keeps its own size, read from the parts manager, and takes only its position
        // from the face. A part that is not found just leaves the icon out, and the group is
        // released either way.
        if (pGetPartsMgr() != nullptr && pGetPartsMgr()->pGetParts(DialogPart(card.nIconPart), &icon) != nullptr) {
            LayoutHelper::CreateFromSingleParts(DialogPart(card.nIconPart), surface,
                                                CREGION(face.x, face.y, icon.width, icon.height),
                                                static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(0));
        }
        LayoutHelper::LoadParts(group, 0);
    }
    const CREGION plate = rcFrom(card.rgPlate, origin);
    ComposeParts(surface, kPlateFirst, kPlateLast, plate, allocator);
    // Only the second line decides the split: on a plate 50 high, one line gets all 50 and two get
    // 25 each. A null first line with a second one present leaves the upper half blank.
    const int32_t lines = card.apszLine[1] != nullptr ? 2 : 1;
    for (int32_t i = 0; i < lines; ++i) {
        const int32_t height = plate.height / lines;
        LayoutHelper::DrawTextInRegion(surface, CREGION(plate.x + 2, plate.y + i * height, plate.width - 4, height),
                                       card.apszLine[i] != nullptr ? card.apszLine[i] : "", TEXT_LOCATE_CENTER,
                                       static_cast<EFontColor>(0), static_cast<EFontType>(0));
    }
    return sprite;
}

void DropTabGroup(CGroupButton*& group, CQuorStrNarButton** tabs, ovra::IMemoryAllocator* allocator) {
    for (int32_t i = 0; i < 2; ++i) {
        CQuorStrNarButton*& tab = tabs[i];
        if (tab == nullptr) {
            continue;
        }
        // The focus leaves the tab before the tab is destroyed, for the same reason as in
        // DropCandidateList.
        if (g_WindowSystem.pGetFocusView() == tab) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        // The group forgets the tab while the tab still exists. The group itself goes last, after
        // the loop, because it is the tabs' parent.
        if (group != nullptr) {
            group->DelButton(tab);
        }
        tab->Destroy();
        DeleteWidgetObject(tab, allocator);
    }
    DropDialogChild(group, allocator);
}

void KeepRowText(CParamView2* row, char* buffer, uint32_t size, const char* text, bool left) {
    if (buffer == nullptr || size == 0) {
        return;
    }
    // The text goes through "%s", so a percent sign in it is shown as it is. A buffer of 64 bytes
    // keeps at most 63 and the closing zero. The row is given the buffer rather than text, so text
    // may be temporary but must not overlap the buffer.
    std::snprintf(buffer, size, "%s", text != nullptr ? text : "");
    if (row != nullptr && left) {
        row->set_left(buffer);
    } else if (row != nullptr) {
        row->set_right(buffer);
    }
}

void KeepAppendText(CParamView2* row, int32_t n, char* buffer, uint32_t size, const char* text) {
    if (buffer == nullptr || size == 0) {
        return;
    }
    std::snprintf(buffer, size, "%s", text != nullptr ? text : "");
    if (row != nullptr) {
        // n is passed on unchecked, so the caller must name an appended field that the row has.
        row->set_append(n, buffer);
    }
}

}  // namespace facility_dialog_parts
