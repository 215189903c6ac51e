// The item pane: its rows, the item's picture and description, the owner's face and name, the paging
// through the item list, and its controller's modal run.
#include "ui/panes/detail_info_item.h"

#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/item_biography.h"
#include "gamedata/person.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace detail_info_item_cpp {

using pane_parts::SRow;
using SLayout = CParamView2::SLayoutParam;

// The two layouts differ in the fifth number alone, 160 against 80.
constexpr SLayout kItemWide{10, 80, 2, 110, 160, 0, 0};
constexpr SLayout kItemShort{10, 80, 2, 110, 80, 0, 0};

// Entry n fills m_apcRow[n]. The first and last entries have no getter: UpdateItem writes the
// item's name into the first, and the last is just the label standing left of the owner's face.
const SRow kaItemRow[CDetailsInfoItem::kRowNum] = {
    {nullptr, "\x96\xbc\x95\x69", {232, 9, 280, 36}, {10, 260, 0, 0, 0, 0, 2}},
    {&SParamItem::str_force, "\x8f\x8a\x97\x4c\x90\xa8\x97\xcd", {511, 9, 210, 36}, kItemShort},
    {&SParamItem::str_kind, "\x8e\xed\x97\xde", {510, 79, 280, 36}, kItemWide},
    {&SParamItem::str_effect, "\x8c\xf8\x89\xca", {510, 109, 280, 36}, kItemWide},
    {&SParamItem::str_skill, "\x8f\x43\x93\xbe\x93\xc1\x8b\x5a", {510, 139, 280, 36}, kItemShort},
    {&SParamItem::str_rank, "\x89\xbf\x92\x6c", {510, 169, 280, 36}, kItemShort},
    {nullptr, "\x8f\x8a\x97\x4c", {800, 79, 80, 36}, {10, 40, 2, 0, 0, 0, 2}},
};

// "基本", "名品"
constexpr const char* kaItemTabText[1] = {"\x8a\xee\x96\x7b"};
constexpr const char* kItemCaption = "\x96\xbc\x95\x69";

// Gives the list renderer a plain function taking void*, the form in which it receives a line's
// entry.
const char* strItemName(void* item) { return SParamItem::str_name(item); }

}  // namespace detail_info_item_cpp

using namespace detail_info_item_cpp;

// Turns an item number into a biography number counted from kTourokuFirst. One unsigned comparison
// covers both ends: kTourokuFirst + 49 gives 49, kTourokuFirst + 50 gives -1, and kTourokuFirst -
// 1 wraps to 4294967295 and also gives -1.
EItemBiography eCalcItemBiography(EItem item)
{
    const uint32_t n = static_cast<uint32_t>(item) - static_cast<uint32_t>(CItem::kTourokuFirst);
    return static_cast<EItemBiography>(n < 50u ? static_cast<int32_t>(n) : -1);
}

CRenderItem::CRenderItem() : CRenderNameLine(&strItemName, 10, 140, TEXT_LOCATE_LEFT, true) {}

CDetailsInfoItem::CDetailsInfoItem() = default;

CDetailsInfoItem::~CDetailsInfoItem() { DeleteContent(); }

// Keeps number and pointer in step. An invalid item leaves the pointer null, and UpdateItem then
// returns without drawing. Call it before Open, which hands the pointer to the list.
void CDetailsInfoItem::SetItem(EItem item)
{
    m_eItem = item;
    m_pcItem = pcValid(g_GameData.cGetItemElement()->pcGetItem(item));
}

// Uses the same lookup as UpdateItem, so the face and name are shown under the same condition
// under which they are drawn.
bool CDetailsInfoItem::hasOwner() const
{
    return m_pcItem != nullptr && pcValid(g_GameData.cGetPersonElement()->pcGetPerson(m_pcItem->eGetOwner())) != nullptr;
}

// Creates the window, then the empty rows, sprites and texts inside it, then the list, and fills
// them last through UpdateAll. The item must be set beforehand.
void CDetailsInfoItem::Open()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CreateBase();
    // The window takes the dialog's priority as CreateBase makes it: the page lies over its ground.
    const uint32_t priority = uiGetPriority();
    CView* view = pcGetDialogView();
    CreateButton();
    pane_parts::MakeRows(allocator, view, kaItemRow, kRowNum, uiIdBase(), priority + 2, m_apcRow);
    m_apcSprite[SPRITE_PLATE] =
        pane_parts::pcTitlePlate(allocator, view, 204, priority + 3);
    // Picture and face start as blank surfaces; UpdateItem draws into them for each item.
    m_apcSprite[SPRITE_PICTURE] = pane_parts::pcOwnSprite(allocator, view, CREGION(249, 51, 246, 246), priority + 1);
    m_apcSprite[SPRITE_FACE] = pane_parts::pcOwnSprite(allocator, view, CREGION(877, 81, 96, 122), priority + 1);
    m_apcSprite[SPRITE_DESCRIPTION_FRAME] =
        pane_parts::pcPlateSprite(allocator, view, CREGION(540, 209, 420, 60), priority + 3, 667, 675, 68);
    m_apcText[TEXT_CAPTION] = pane_parts::pcTitleCaption(allocator, view, priority + 4, kItemCaption);
    // The text starts 10 pixels inside the frame on the left and top and ends 10 before its right
    // edge: 550 + 400 = 950 against 540 + 420 = 960.
    m_apcText[TEXT_DESCRIPTION] = pane_parts::pcTextSprite(allocator, view, CNPOINT(550, 219), CNPOINT(400, 44),
                                                           priority + 4, "", TEXT_LOCATE_LEFT, 0);
    // The name lies over the plate at the foot of the face. The face starts at y 81 and the plate
    // 98 below that, at 179, so the text from 181 to 201 falls within the plate's 179 to 203.
    m_apcText[TEXT_OWNER] = pane_parts::pcTextSprite(allocator, view, CNPOINT(877, 181), CNPOINT(96, 20), priority + 4,
                                                     "", TEXT_LOCATE_CENTER, 0);
    CreateTabButtons(kaItemTabText, 1, 0, 94, 1, kTabId, CNPOINT(3, -3));
    CreateScrollView(CREGION(32, 12, 156, 384), kItemLineRegion, m_pcItem);
    CDetailsInfoBase::Open();
    DrawKeyGuide(CreateMessage(CMsgArgs(7174u)));
    UpdateAll();
}

void CDetailsInfoItem::UpdateAll() { UpdateItem(); }

// Redraws the page for the current item, at the end of Open and whenever the list cursor moves to
// another item.
void CDetailsInfoItem::UpdateItem()
{
    if (m_pcItem == nullptr) {
        return;
    }
    CItem* item = m_pcItem;
    pane_parts::FillRows(m_apcRow, kaItemRow, kRowNum, item);
    if (m_apcRow[0] != nullptr) {
        char label[64];
        pane_parts::NameAndReading(SParamItem::str_name(item), 12, SParamItem::str_rubi(item), 24, label,
                                   sizeof(label));
        m_apcRow[0]->set_left(label);
    }
    // The description: the made items' biographies, else the item's message.
    const EItem index = item->eGetNumber();
    const char* description = nullptr;
    // Items in this range take their text from the biography table; other items from number 0 up
    // use a message whose number is kDescriptionMessage plus the item number.
    if (index >= CItem::kTourokuFirst && index <= CItem::kTourokuLast) {
        const CItemBiography* biography =
            pcBound(g_GameData.cGetItemBiographyElement()->pcGetItemBiography(eCalcItemBiography(index)));
        if (biography != nullptr) {
            description = biography->strGetText();
        }
    } else if (index >= 0) {
        description = CreateMessage(CMsgArgs(kDescriptionMessage + static_cast<uint32_t>(index)));
    }
    if (description != nullptr) {
        // The text is copied into the pane's own buffer, and snprintf cuts it to fit and keeps the
        // terminator.
        std::snprintf(m_szDescription, sizeof(m_szDescription), "%s", description);
        pane_parts::SetSpriteText(m_apcText[TEXT_DESCRIPTION], m_szDescription, TEXT_LOCATE_LEFT, 0);
    }
    // The picture, from the item stills.
    pane_parts::DrawItemStill(m_apcSprite[SPRITE_PICTURE], item->nGetStill(), pGetParamAllocator());
    // The owner's face under his name plate, and his name.
    if (const CPerson* owner = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(item->eGetOwner()))) {
        pane_parts::DrawFace(m_apcSprite[SPRITE_FACE], owner->nGetFace(), pGetParamAllocator());
        if (m_apcSprite[SPRITE_FACE] != nullptr) {
            // The plate is composed onto the face's own surface, so it must follow DrawFace. It
            // fills the bottom strip: 98 + 24 = 122, the face's full height.
            pane_parts::ComposePlate(m_apcSprite[SPRITE_FACE]->pGetOwnSurface(), CREGION(0, 98, 96, 24), 583, 591, 52,
                                     pGetParamAllocator());
        }
        pane_parts::SetSpriteText(m_apcText[TEXT_OWNER], SParamPerson::str_name(const_cast<CPerson*>(owner)),
                                  TEXT_LOCATE_CENTER, 0);
    }
    // The new item may have gained or lost an owner compared with the last one, so visibility is
    // settled after the drawing.
    UpdateVisible();
}

// Returns early on a hidden pane, since setting the face and name by owner alone would make them
// appear without the rest of the page.
void CDetailsInfoItem::UpdateVisible()
{
    if (!isVisible()) {
        return;
    }
    CDetailsInfoBase::UpdateVisible();
    const int32_t owned = hasOwner() ? 1 : 0;
    if (m_apcSprite[SPRITE_FACE] != nullptr) {
        m_apcSprite[SPRITE_FACE]->SetVisible(owned);
    }
    if (m_apcText[TEXT_OWNER] != nullptr) {
        m_apcText[TEXT_OWNER]->SetVisible(owned);
    }
}

void CDetailsInfoItem::EventHandle(SEventRecord& record)
{
    // The cursor is taken only for a push on this pane's list. An empty line or an entry numbered
    // -1 keeps the current item.
    if (record.nType == SEventRecord::kTypePush && record.uiId - uiIdBase() == kListId && m_pcList != nullptr) {
        const CItem* shown = static_cast<const CItem*>(pTakeListCursor());
        if (shown != nullptr && shown->eGetNumber() != -1) {
            SetItem(shown->eGetNumber());
            UpdateItem();
        }
    }
    CDetailsInfoBase::EventHandle(record);
}

// ShowEach switches on the owner's face and name too, so UpdateVisible has to come after it to
// hide them for an item without an owner. When hiding, that last call returns at once.
void CDetailsInfoItem::SetVisible(int32_t visible)
{
    CDetailsInfoBase::SetVisible(visible);
    ShowEach(m_apcSprite, visible);
    ShowEach(m_apcText, visible);
    UpdateVisible();
}

// Sprites and texts are registered themselves, while the rows become children of the dialog's
// view.
bool CDetailsInfoItem::bAddToManager()
{
    AddSprites(m_apcSprite);
    AddSprites(m_apcText);
    AddChildViews(pcGetDialogView(), m_apcRow);
    return CDetailsInfoBase::bAddToManager();
}

// Called on removal and again by the destructor, so it must tolerate members that are already
// gone.
void CDetailsInfoItem::DeleteContent()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    DropListAndButtons();
    DropEachTerminated(m_apcText, allocator);
    DropEachTerminated(m_apcSprite, allocator);
    DropEach(m_apcRow, allocator);
}

bool CDetailsInfoItem::bRemoveFromManager()
{
    DeleteContent();
    DeleteButton();
    return CDetailsInfoBase::bRemoveFromManager();
}

int32_t CDetailsInfoItemCtrl::DoCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count,
                                        CView* parent, EItem item, int32_t& closeAll, int32_t mode)
{
    // The run needs somewhere to write its exit state, but this command does not pass it on:
    // callers get the return value and closeAll.
    int32_t exit = kDetailPaneClosed;
    // The item is set in the setup step because Open needs it for the list and for the first
    // drawing.
    return nRunDetailPane<CDetailsInfoItem>("item", "CDetailsInfoItemCtrl::DoCommand", item, 0, allocator, rows, count,
                                            parent, 32, exit, closeAll, mode,
                                            [&](CDetailsInfoItem& pane) { pane.SetItem(item); });
}
