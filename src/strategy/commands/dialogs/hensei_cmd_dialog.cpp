// The corps-reorganisation dialog: the assignment record built from the force, the slot tabs with
// their colour chips, the active slot and its rows, the decide button that follows the changes, the
// cancel question, and the reorganisation command's run.
#include "strategy/commands/dialogs/hensei_cmd_dialog.h"

#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/pane_parts.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace hensei_cmd_dialog_cpp {

// Runs the reorganisation command as a modal dialog whose state is one assignment record, m_Data,
// read by the tabs, the map and the decide button alike. DoCommand makes one row per city,
// Initialize fills the record from the force, and Open lends the record to the map. Tab pushes and
// the L and R keys meet in ChangeActiveDist, which rewrites the rows' selection for the new slot
// and repaints the map. After each input UpdateDecideButton tests the record for changes again.
// PostProcess gets a copy of the record only when the dialog ended with a nonzero result.
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(469);
constexpr int32_t kCaption = 48;
constexpr uint32_t kDataKindCity = 28;
constexpr uint32_t kMsgKeyGuide = 7120;
constexpr uint32_t kMsgUnchanged = 11036;
constexpr uint32_t kMsgCancelQuestion = 11037;
// The first slot takes the first part, the last slot the third, and the slots between them the
// middle one.
constexpr int32_t kTabParts[3] = {315, 327, 339};
constexpr int32_t kTabWidth = 164;
constexpr int32_t kTabHeight = 36;
// Four tabs of 164 make 656, so the row runs from x 233 to 889. CreateButton places kSlotNum tabs
// at slot * kTabWidth, so the factor 4 has to agree with that count.
constexpr CREGION kTabRow{233, 440, kTabWidth * 4, kTabHeight};
// Relative to its tab's corner: 10 from the left, and (36 - 16) / 2 = 10 from the top, which
// centres the chip in the tab's height.
constexpr CREGION kChip{10, 10, 24, 16};
constexpr int32_t kChipFirst = 1120;
constexpr int32_t kChipSecond = 1119;
constexpr ECity kStartCity = static_cast<ECity>(14);
// Around the tab row: its frame (the selection dialogs' frame parts), the switch-button base under
// the tabs, and the L and R arrows (parts of group 249) beside the frame.
constexpr int32_t kFrameFirst = 640;
constexpr int32_t kFrameLast = 648;
constexpr int32_t kFrameGroup = 65;
constexpr int32_t kFrameMargin = 12;
// The frame reaches the dialog's foot, 6 pixels under the row.
constexpr int32_t kFrameTop = 8;
// 440 + 36 + 6 = 482, the height of kRegion. Moving or growing the tab row means changing the
// region with it.
constexpr int32_t kFrameFoot = 6;
constexpr int32_t kBaseMargin = 5;
constexpr int32_t kArrowGroup = 249;
constexpr int32_t kArrowParts[2] = {4516, 4519};
constexpr int32_t kArrowSize = 20;
constexpr int32_t kArrowGap = 4;
// Indices into m_apcRowSprite. kSpriteRight has to follow kSpriteLeft directly, because the arrows
// are stored at kSpriteLeft + side.
enum : int32_t { kSpriteFrame, kSpriteBase, kSpriteLeft, kSpriteRight };
const char kBlank[] = " ";

}  // namespace hensei_cmd_dialog_cpp

using namespace hensei_cmd_dialog_cpp;

// ======== the command's run ========

void CStrategyHenseiCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2,
                                       ECity number) {
    if (allocator == nullptr || allocator2 == nullptr) {
        return;
    }
    const CCity* origin = realm_lookup::pcBoundCity(number);
    if (origin == nullptr) {
        return;
    }
    // The map parameter keeps a pointer to these rows and the dialog writes selections into them,
    // so they have to outlive it. Declared before the dialog, they are destroyed after it.
    CSelData rows[CMiddleMap::kCityNum];
    for (int32_t c = 0; c < CMiddleMap::kCityNum; ++c) {
        CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        // The row index doubles as the city number in ChangeActiveDist, so a missing city can't
        // simply be skipped: that would shift the later rows. The command ends instead.
        if (city == nullptr) {
            return;
        }
        // Only cities of the origin's force can be selected; the others stay on the map as rows
        // that ChangeActiveDist passes over.
        rows[c] = CSelData(city, city->eGetForce() == origin->eGetForce() ? 1 : 0, 0);
    }
    SStrategyMiddleMapParam map;
    map.eMode = MIDDLEMAP_HENSEI;
    map.pRows = rows;
    map.nRowNum = CMiddleMap::kCityNum;
    map.nMinSel = 0;
    map.nMaxSel = 0;
    map.eSelMode = LBMODE_MULTI;
    map.eStartCity = kStartCity;
    SQuorDialogParam frame = CMiddleMapDialog::MakeFrame(allocator, map, CHenseiCmdDialog::kRegion);
    frame.eCaption = static_cast<E_DLGCAPTION>(kCaption);
    CHenseiCmdDialog dialog;
    dialog.Initialize(frame, number);
    dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
    dialog.SetParam(map);
    dialog.m_eHelpId = kHelpTopic;
    SStrategyHenseiCmdParam record{};
    // Decide sets result 1 and cancel sets 0, and GetParam returns true in both cases, so the
    // result alone decides whether the record is committed.
    if (dialog.DoModal(nullptr) != 0 && dialog.GetParam(record)) {
        PostProcess(record);
    }
}

// ======== the assignment record ========

CHenseiCmdDialog::~CHenseiCmdDialog() {
    // Closing here makes the map give up its pointer to m_Data while the record still exists. The
    // qualified call names this class's Close, the one a virtual call would also reach from this
    // destructor.
    if (m_bOpened) {
        CHenseiCmdDialog::Close();
    }
}

// Builds the record in two steps that can't be swapped: RegisterDistToHenseiData fills the slots
// and their count, and SetHenseiArrangeData then looks the cities' districts up in them. A city
// without a valid force passes -1 on, which leaves the slots empty and puts each city at -1.
void CHenseiCmdDialog::Initialize(SQuorDialogParam& param, ECity number) {
    CMiddleMapDialog::Initialize(param);
    m_ePanelCity = number;
    const CCity* city = realm_lookup::pcBoundCity(number);
    CForce* force = city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
    int32_t count = 0;
    RegisterDistToHenseiData(count, force != nullptr ? force->eGetNumber() : static_cast<EForce>(-1),
                             force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr);
    SetHenseiArrangeData(force != nullptr ? force->eGetNumber() : static_cast<EForce>(-1), count);
}

// Also finds the sovereign's slot by comparing each governor with sovereign. With governors A, S
// and B, where S is the sovereign, slots 0 to 2 are filled, nSovereignSlot becomes 1 and the
// dialog starts on that slot. Districts beyond kSlotNum get no slot.
void CHenseiCmdDialog::RegisterDistToHenseiData(int32_t& count, EForce number, CPerson* sovereign) {
    count = 0;
    for (int32_t slot = 0; slot < kSlotNum; ++slot) {
        m_Data.aeDistrict[slot] = static_cast<EDistrict>(-1);
        m_Data.aeSeat[slot] = static_cast<ECity>(-1);
    }
    // Slot 0 stands in when no governor is the sovereign or the force is invalid, so
    // nSovereignSlot is usable as an index even for an empty record; Open relies on that.
    m_Data.nSovereignSlot = 0;
    m_Data.nActiveSlot = 0;
    const CForce* force = realm_lookup::pcValidForce(number);
    if (force == nullptr) {
        return;
    }
    int32_t districts = 0;
    CDistrict* const* list = force->pGetManagingDistrictsArray(&districts);
    for (int32_t i = 0; i < districts && count < kSlotNum; ++i) {
        const CDistrict* district = list[i];
        const CPerson* governor = district != nullptr ? realm_lookup::pcValidPerson(district->eGetRuler()) : nullptr;
        // Districts after the gap are left out too, so their cities find no slot later and stay at
        // -1.
        if (governor == nullptr) {
            break;
        }
        const CCity* seat = governor->pGetLocationCity();
        m_Data.aeDistrict[count] = district->eGetNumber();
        m_Data.aeSeat[count] = seat != nullptr ? seat->eGetNumber() : static_cast<ECity>(-1);
        // The governor is not null here, so a null sovereign matches no one and the default slot
        // stays.
        if (governor == sovereign) {
            m_Data.nSovereignSlot = count;
        }
        ++count;
    }
    m_Data.nActiveSlot = m_Data.nSovereignSlot;
}

// Writes the same slot to the initial and the current array, so the record starts without a
// difference between them. If aeDistrict[1] is the district of city 7, both arrays hold 1 at index
// 7.
void CHenseiCmdDialog::SetHenseiArrangeData(EForce force, int32_t count) {
    for (int32_t c = 0; c < SDistHenseiData::kCityNum; ++c) {
        const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        int32_t slot = -1;
        // The tests of the city sit in the loop condition, so a missing or foreign city never
        // enters the loop and keeps -1. force >= 0 stops an invalid force of -1 from matching
        // cities whose own force is -1.
        for (int32_t s = 0; city != nullptr && force >= 0 && city->eGetForce() == force && s < count; ++s) {
            slot = m_Data.aeDistrict[s] == city->eGetDistrict() ? s : slot;
        }
        m_Data.anInitialSlot[c] = slot;
        m_Data.anCurrentSlot[c] = slot;
    }
}

bool CHenseiCmdDialog::GetParam(SStrategyHenseiCmdParam& record) const {
    record = m_Data;
    return true;
}

// Makes slot the active one and brings rows, tabs and map into line with it. With slot 2 active, a
// selectable city whose current slot is 2 becomes selected and one in slot 1 becomes unselected.
// The sovereign's seat is shown selected whichever slot is active. An invalid slot changes
// nothing.
void CHenseiCmdDialog::ChangeActiveDist(int32_t slot) {
    if (!SDistHenseiData::isSlot(slot)) {
        return;
    }
    m_Data.nActiveSlot = slot;
    const int32_t sovereign = m_Data.nSovereignSlot;
    // A missing seat gives -1, which no row index equals, so no extra city is selected.
    const ECity seat = SDistHenseiData::isSlot(sovereign) ? m_Data.aeSeat[sovereign] : static_cast<ECity>(-1);
    // pRows can be null before SetParam has run. The second limit keeps the index inside
    // anCurrentSlot even when there are more rows than cities in the record.
    for (int32_t c = 0; m_Param.pRows != nullptr && c < m_Param.nRowNum && c < SDistHenseiData::kCityNum; ++c) {
        CSelData& row = m_Param.pRows[c];
        if (row.isSelectable()) {
            row.SetSelected(m_Data.anCurrentSlot[c] == slot || c == seat);
        }
    }
    // A change by the L and R keys doesn't come from a push on a tab, so the pressed look has to
    // be set here.
    if (m_pcTabGroup != nullptr && m_apcTab[slot] != nullptr) {
        m_pcTabGroup->SetSelect(m_apcTab[slot], 0);
    }
    // Comes last so that the map is repainted from the new active slot and the new row selection.
    UpdateMap();
}

void CHenseiCmdDialog::UpdateMap() { m_Map.UpdateDistrictMap(); }

// Uses the same test as EnterDecideButton, so the button can be pushed exactly when deciding would
// be accepted. While nothing has changed, the button carries the message that says why it is
// disabled.
void CHenseiCmdDialog::UpdateDecideButton() {
    CQuorStrNarButton* decide = pcGetDecide();
    if (decide == nullptr) {
        return;
    }
    const bool changed = isHenseiDataUpdated();
    decide->SetPushable(changed ? 1 : 0);
    decide->SetDisableMsg(changed ? nullptr : strDialogMessage(kMsgUnchanged));
}

// ======== the tabs ========

void CHenseiCmdDialog::SetTabLabel(int32_t slot) {
    // The text stays in the slot's own 48-byte member buffer, so it lives as long as the dialog.
    // snprintf cuts it at 47 bytes and ends it with a null; the leading space leaves 46 for the
    // name.
    CQuorStrNarButton* tab = m_apcTab[slot];
    const CDistrict* district = realm_lookup::pcValidDistrict(m_Data.aeDistrict[slot]);
    if (district != nullptr) {
        std::snprintf(m_aszLabel[slot], sizeof(m_aszLabel[slot]), " %s", district->strGetName());
    } else {
        std::snprintf(m_aszLabel[slot], sizeof(m_aszLabel[slot]), "%s", kBlank);
    }
    if (tab != nullptr) {
        tab->SetString(m_aszLabel[slot], nullptr, TEXT_LOCATE_CENTER);
        // An empty slot can't be pushed and its chip is hidden, so the tab stays in place as a
        // blank part of the row.
        tab->SetPushable(district != nullptr ? 1 : 0);
    }
    if (m_apcChip[slot] != nullptr) {
        m_apcChip[slot]->SetVisible(district != nullptr ? 1 : 0);
    }
}

// With the present numbers the frame is at (221, 432), 680 by 50, and the base at (228, 435), 666
// by 46. The arrows stand at y 440 + (36 - 20) / 2 = 448, the left one at x 221 - 4 - 20 = 197 and
// the right one at 221 + 680 + 4 = 905.
void CHenseiCmdDialog::CreateRowSprites(uint32_t priority) {
    ovra::IMemoryAllocator* allocator = pcAllocator();
    CView* view = pcGetBase();
    const CREGION frame(kTabRow.x - kFrameMargin, kTabRow.y - kFrameTop, kTabRow.width + 2 * kFrameMargin,
                        kTabRow.height + kFrameTop + kFrameFoot);
    m_apcRowSprite[kSpriteFrame] =
        pane_parts::pcPlateSprite(allocator, view, frame, priority, kFrameFirst, kFrameLast, kFrameGroup);
    // The switch-button parts are needed only while the base is drawn, so the call with 1 here is
    // paired with the call with 0 after the drawing.
    LayoutHelper::LoadSwitchBtnParts(1);
    CImageSprite* base = pane_parts::pcOwnSprite(
        allocator, view,
        CREGION(kTabRow.x - kBaseMargin, kTabRow.y - kBaseMargin, kTabRow.width + 2 * kBaseMargin,
                kTabRow.height + 2 * kBaseMargin),
        priority);
    if (base != nullptr) {
        // The region is local to the sprite's own surface. Offset 5, 5 inside a sprite that starts
        // 5 left of and 5 above the row lands exactly under the tabs.
        LayoutHelper::RenderSwitchBtnBase(base->pGetOwnSurface(),
                                          CREGION(kBaseMargin, kBaseMargin, kTabRow.width, kTabRow.height), 0);
    }
    m_apcRowSprite[kSpriteBase] = base;
    LayoutHelper::LoadSwitchBtnParts(0);
    const int32_t arrowY = kTabRow.y + (kTabRow.height - kArrowSize) / 2;
    const CNPOINT arrowAt[2] = {CNPOINT(frame.x - kArrowGap - kArrowSize, arrowY),
                                CNPOINT(frame.x + frame.width + kArrowGap, arrowY)};
    for (int32_t side = 0; side < 2; ++side) {
        m_apcRowSprite[kSpriteLeft + side] =
            pane_parts::pcPartSprite(allocator, view, arrowAt[side], priority + 1, kArrowParts[side], kArrowGroup);
    }
    for (CImageSprite* sprite : m_apcRowSprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
            sprite->SetVisible(1);
        }
    }
}

// Builds the row sprites, the radio group, the tabs and their chips once; an existing group skips
// that part. The button parts are held before the first tab needs its images, and the base's
// buttons are created in either case.
void CHenseiCmdDialog::CreateButton() {
    facility_dialog_parts::HoldButtonParts(m_nPartsLoaded, 1);
    ovra::IMemoryAllocator* allocator = pcAllocator();
    CView* view = pcGetBase();
    if (allocator != nullptr && view != nullptr && m_pcTabGroup == nullptr) {
        const uint32_t priority = uiDialogPriority() + 1;
        CreateRowSprites(priority);
        m_pcTabGroup = pNewWidgetObject<CGroupButton>(allocator);
        if (m_pcTabGroup != nullptr) {
            m_pcTabGroup->Create(priority, kTabRow, kSlotNum, GBMODE_RADIO, view, allocator);
            view->AddView(m_pcTabGroup);
        }
        for (int32_t slot = 0; slot < kSlotNum && m_pcTabGroup != nullptr; ++slot) {
            CQuorStrNarButton* tab = pNewWidgetObject<CQuorStrNarButton>(allocator);
            if (tab == nullptr) {
                continue;
            }
            const int32_t part = slot == 0 ? kTabParts[0] : (slot == kSlotNum - 1 ? kTabParts[2] : kTabParts[1]);
            // The id carries the slot number, which EventHandle gets back by subtracting
            // kTabIdBase: 0x804102 is slot 2. The region is relative to the group, so it starts at
            // 0.
            tab->Create(kTabIdBase + static_cast<uint32_t>(slot), priority,
                        CREGION(slot * kTabWidth, 0, kTabWidth, kTabHeight), m_pcTabGroup, allocator);
            facility_dialog_parts::SetThreePartImages(*tab, part);
            tab->SetFontType(FONT_TYPE_20);
            // A tab the group refuses is destroyed at once and its slot keeps a null pointer,
            // which the other methods test for.
            if (!m_pcTabGroup->AddButton(tab)) {
                tab->Destroy();
                DeleteWidgetObject(tab, allocator);
                continue;
            }
            m_apcTab[slot] = tab;
            // The slot's colour chip at the tab's left.
            CImageSprite* chip = pNewWidgetObject<CImageSprite>(allocator);
            // The chip hangs on the dialog's view and not on the tab, so the row's own position is
            // added: slot 1 gives x 233 + 164 + 10 = 407 and y 450. Priority + 3 puts it above the
            // tab.
            if (chip != nullptr &&
                chip->bInitialize(CNPOINT(kTabRow.x + slot * kTabWidth + kChip.x, kTabRow.y + kChip.y), priority + 3,
                                  CNPOINT(kChip.width, kChip.height), view, nullptr, nullptr, nullptr, 0, 0, allocator,
                                  1)) {
                // The colour is asked from the map class by slot number, so the chip follows the
                // map's area colours without a table of its own.
                DrawChip(chip->pGetOwnSurface(), CREGION(0, 0, kChip.width, kChip.height), kChipFirst, kChipSecond,
                         dwChipColour(CMiddleMap::sGetDistAreaColor(static_cast<EHENSEI_DISTRICT>(slot), 1)),
                         allocator);
                chip->bAddToManager();
                chip->SetVisible(1);
                m_apcChip[slot] = chip;
            } else {
                DeleteWidgetObject(chip, allocator);
            }
            // Needs the tab and the chip already stored, because it sets the text of the one and
            // the visibility of the other through the member arrays.
            SetTabLabel(slot);
        }
        if (m_pcTabGroup != nullptr && SDistHenseiData::isSlot(m_Data.nActiveSlot) &&
            m_apcTab[m_Data.nActiveSlot] != nullptr) {
            m_pcTabGroup->SetSelect(m_apcTab[m_Data.nActiveSlot], 0);
        }
    }
    CMiddleMapDialog::CreateButton();
}

// Takes down what CreateButton made, from the inside out: each tab leaves the group before it is
// destroyed, and the group goes only when it holds no tabs. The button parts are released last,
// after the base has deleted its buttons.
void CHenseiCmdDialog::DeleteButton() {
    ovra::IMemoryAllocator* allocator = pcAllocator();
    for (int32_t slot = 0; slot < kSlotNum; ++slot) {
        // A reference to the member, so setting tab to null clears the stored pointer as well.
        CQuorStrNarButton*& tab = m_apcTab[slot];
        if (tab != nullptr && m_pcTabGroup != nullptr) {
            m_pcTabGroup->DelButton(tab);
        }
        if (tab != nullptr) {
            tab->Destroy();
            DeleteWidgetObject(tab, allocator);
            tab = nullptr;
        }
        DeleteWidgetObject(m_apcChip[slot], allocator);
        m_apcChip[slot] = nullptr;
    }
    if (m_pcTabGroup != nullptr) {
        DeleteChildView(m_pcTabGroup);
    }
    for (CImageSprite*& sprite : m_apcRowSprite) {
        DropTerminated(sprite, allocator);
    }
    CMiddleMapDialog::DeleteButton();
    facility_dialog_parts::HoldButtonParts(m_nPartsLoaded, 0);
}

// Only slots whose district no longer resolves are relabelled, which blanks the tab, disables it
// and hides its chip. The others keep the label they got on creation.
void CHenseiCmdDialog::UpdateButton() {
    for (int32_t slot = 0; slot < kSlotNum; ++slot) {
        if (realm_lookup::pcValidDistrict(m_Data.aeDistrict[slot]) == nullptr) {
            SetTabLabel(slot);
        }
    }
}

void CHenseiCmdDialog::MoveActiveTab(int32_t direction) {
    int32_t current = -1;
    int32_t next = -1;
    // An array of CQuorStrNarButton pointers doesn't convert to an array of CButton pointers, so
    // the pointers are copied one by one.
    CButton* buttons[kSlotNum];
    for (int32_t slot = 0; slot < kSlotNum; ++slot) {
        buttons[slot] = m_apcTab[slot];
    }
    // When the search finds no other tab, neither the sound nor the change of slot happens.
    if (!LayoutHelper::bGetNextTabButton(buttons, kSlotNum, direction, 0, 0, current, next) || next == current) {
        return;
    }
    PlayDialogSE(1);
    ChangeActiveDist(next);
}

// Refreshes the tabs and the decide button even if the slot stayed the same, then leaves the
// return value to the base handler.
int32_t CHenseiCmdDialog::on_l1_rdown(EVENT_DATA* event) {
    MoveActiveTab(-1);
    UpdateAll();
    UpdateDecideButton();
    return CMiddleMapDialog::on_l1_rdown(event);
}

int32_t CHenseiCmdDialog::on_r1_rdown(EVENT_DATA* event) {
    MoveActiveTab(1);
    UpdateAll();
    UpdateDecideButton();
    return CMiddleMapDialog::on_r1_rdown(event);
}

// ======== open, refresh and input ========

void CHenseiCmdDialog::Open() {
    // The dialog doesn't store its force, so the force is found again through the district in the
    // sovereign's slot. An empty record ends with a null target city.
    const CForce* force = nullptr;
    if (const CDistrict* district = realm_lookup::pcValidDistrict(m_Data.aeDistrict[m_Data.nSovereignSlot])) {
        force = district->pGetForce();
    }
    const CPerson* sovereign = force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
    CListManager::SetMiddleMapTarget(sovereign != nullptr ? sovereign->pGetLocationCity() : nullptr,
                                     static_cast<EDataKind>(kDataKindCity));
    m_Param.eMode = MIDDLEMAP_HENSEI;
    // The map works on m_Data itself and not on a copy, so it has to have the pointer before the
    // base opens; Close withdraws it.
    m_Map.SetHenseiData(&m_Data);
    CMiddleMapDialog::Open();
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    UpdateDecideButton();
    m_Map.SetHenseiMapButtonColor();
    // Runs after the base's Open so that the starting slot's selection is written over whatever
    // opening left in the rows.
    ChangeActiveDist(m_Data.nActiveSlot);
}

// Undoes what Open set outside this object, the list manager's target and the map's record
// pointer, and leaves both alone when the dialog isn't open.
void CHenseiCmdDialog::Close() {
    if (!m_bOpened) {
        return;
    }
    g_WindowSystem.SetFocusView(nullptr, 1);
    CListManager::SetMiddleMapTarget(nullptr, static_cast<EDataKind>(kDataKindCity));
    m_Map.SetHenseiData(nullptr);
    CMiddleMapDialog::Close();
}

void CHenseiCmdDialog::UpdateAll() {
    UpdateButton();
    UpdateMap();
}

void CHenseiCmdDialog::EventHandle(SEventRecord& record) {
    // Once decide has set its result, further events are dropped, so the record is no longer
    // edited through here.
    if (nGetResult() != 0) {
        return;
    }
    // Tab pushes are finished here and don't reach the base. A push on the active tab only
    // refreshes.
    if (record.nType == SEventRecord::kTypePush && record.uiId >= kTabIdBase && record.uiId < kTabIdBase + kSlotNum) {
        const int32_t slot = static_cast<int32_t>(record.uiId - kTabIdBase);
        if (slot != m_Data.nActiveSlot) {
            ChangeActiveDist(slot);
        }
        UpdateAll();
        UpdateDecideButton();
        return;
    }
    // The base goes first, so the refresh below sees the state after its handling of the event.
    CMiddleMapDialog::EventHandle(record);
    if (record.nType == 11) {
        const ECity city = m_Map.eGetCurrentCity();
        // The panel is rebuilt only when the city differs from the last one shown. m_eLastInfo
        // starts at -1, so the first real city always counts as new.
        if (city != m_eLastInfo) {
            UpdateInfo(city);
            m_eLastInfo = city;
        }
    }
    if (record.nType == SEventRecord::kTypePush) {
        UpdateAll();
        UpdateDecideButton();
    }
}

void CHenseiCmdDialog::EnterDecideButton() {
    // Repeats the button's own test, because this method can be called without a push on the
    // button.
    if (!isHenseiDataUpdated()) {
        return;
    }
    SetResult(1);
    CInpEvent::s_dwValue = 0;
}

void CHenseiCmdDialog::EnterCancelButton() {
    // The question is asked only when there are changes to lose. Answering no returns before a
    // result is set, so the dialog stays open with its record intact.
    if (isHenseiDataUpdated() && !bYesNoNarration(CreateMessage(CMsgArgs(kMsgCancelQuestion)), nullptr)) {
        return;
    }
    SetResult(0);
    CInpEvent::s_bCancel = 1;
}

void CHenseiCmdDialog::SetVisible(int32_t visible) {
    if (m_pcTabGroup != nullptr) {
        m_pcTabGroup->SetVisible(visible);
    }
    // Chips and row sprites are children of the dialog's view and not of the tab group, so hiding
    // the group doesn't reach them.
    for (CImageSprite* chip : m_apcChip) {
        if (chip != nullptr) {
            chip->SetVisible(visible);
        }
    }
    for (CImageSprite* sprite : m_apcRowSprite) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    CMiddleMapDialog::SetVisible(visible);
    SetVisibleDecideButton(1);
}

bool CHenseiCmdDialog::bAddToManager() {
    // Only the group is added here; the chips and row sprites joined the manager when they were
    // created.
    if (m_pcTabGroup != nullptr) {
        m_pcTabGroup->bAddToManager();
    }
    return CMiddleMapDialog::bAddToManager();
}

bool CHenseiCmdDialog::bRemoveFromManager() { return CMiddleMapDialog::bRemoveFromManager(); }
