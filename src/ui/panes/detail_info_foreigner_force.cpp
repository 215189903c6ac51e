// The foreign force pane: its rows, the leader's face, the tribe's colour, the minimap, the unit cards
// of its army, the related lists, the paging through the tribe list, and its controller's modal run.
#include "ui/panes/detail_info_foreigner_force.h"

#include <cstdio>

#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "params/param_foreigner_force.h"
#include "params/param_person.h"
#include "rules/foreigner_util.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/parts_mgr.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace detail_info_foreigner_force_cpp {

using pane_parts::SRow;

// Rows are addressed by position: entry n fills m_apcRow[n], and UpdateForeignerForce counts on
// entry 0 being the title row. That row has no getter because its text joins two values, so it is
// set by hand after FillRows. A new row needs kRowNum raised with it.
const SRow kaForeignerRow[CDetailsInfoForeignerForce::kRowNum] = {
    {nullptr, "\x88\xd9\x96\xaf\x91\xb0", {191, 9, 260, 36}, {30, 220, 0, 0, 0, 0, 2}},
    {&SParamForeignerForce::str_item_num, "\x96\xbc\x95\x69", {451, 9, 130, 36}, {10, 40, 2, 70, 50, 1, 0}},
    {&SParamForeignerForce::str_personnum, "\x8c\xbb\x96\xf0", {307, 69, 200, 36}, {10, 40, 2, 70, 120, 1, 0}},
    {&SParamForeignerForce::str_affinity, "\x91\x8a\x90\xab", {307, 105, 200, 36}, {10, 40, 2, 70, 120, 0, 0}},
    {&SParamForeignerForce::str_missionclient, "\x97\x76\x90\xbf\x90\xa8\x97\xcd", {531, 69, 260, 36},
     {10, 80, 2, 110, 140, 0, 0}},
    {&SParamForeignerForce::str_missiontarget, "\x97\x76\x90\xbf\x96\xda\x95\x57", {531, 105, 260, 36},
     {10, 80, 2, 110, 140, 0, 0}},
    {&SParamForeignerForce::str_gunzei, "\x8c\x52\x90\xa8", {191, 186, 210, 36}, {10, 60, 2, 90, 110, 0, 0}},
    {&SParamForeignerForce::str_gunzei_soldier, "\x8c\x52\x90\xa8\x95\xba\x97\xcd", {401, 186, 200, 36},
     {10, 80, 2, 110, 80, 1, 0}},
    {&SParamForeignerForce::str_gunzei_shozai, "\x8c\x52\x90\xa8\x8f\x8a\x8d\xdd", {601, 186, 190, 36},
     {10, 80, 2, 110, 70, 1, 0}},
};

// "基本", "異民族"
constexpr const char* kaForeignerTabText[1] = {"\x8a\xee\x96\x7b"};
constexpr const char* kForeignerCaption = "\x88\xd9\x96\xaf\x91\xb0";
constexpr int32_t kaForeignerNarrowImage[6] = {1108, 1109, 1110, 1110, 1111, 1111};
// This number and the next serve three purposes at once: the kind passed to the base class, the
// index into m_apcNarrow, and the offset from kNarrowId in a button's event id. Changing one
// therefore moves all three.
constexpr int32_t kForeignerOfficers = 2;
constexpr int32_t kForeignerItems = 4;

// The arms strip's cell of each arms kind 0-17.
constexpr int32_t kaForeignerHeikaCell[18] = {0, 2, 1, 3, 4, 5, 7, 6, 10, 11, 8, 9, 15, 17, 14, 16, 13, 12};

// Slots of m_apcSprite, filled in Open. The values must stay below kSpriteNum, which is 6.
enum EForeignerSprite : int32_t {
    FOREIGNER_SPRITE_PLATE = 0,
    FOREIGNER_SPRITE_FACE = 1,
    FOREIGNER_SPRITE_FACE_FRAME = 2,
    FOREIGNER_SPRITE_CHIP = 3,
    FOREIGNER_SPRITE_CHIP_FRAME = 4,
    FOREIGNER_SPRITE_SEPARATOR = 5,
};
// Slots of a card's m_apcSprite. Face, arms and badge are surfaces the card draws into itself;
// plate and frame are composed once in Create and not touched by Update.
enum EForeignerCardSprite : int32_t { FOREIGNER_CARD_FACE = 0, FOREIGNER_CARD_PLATE = 1, FOREIGNER_CARD_ARMS = 2, FOREIGNER_CARD_FRAME = 3, FOREIGNER_CARD_BADGE = 4 };

const char* strForeignerName(void* force) { return SParamForeignerForce::str_name(force); }

}  // namespace detail_info_foreigner_force_cpp

using namespace detail_info_foreigner_force_cpp;

CRenderForeignerForce::CRenderForeignerForce() : CRenderNameLine(&strForeignerName, 10, 80, TEXT_LOCATE_CENTER, true) {}

// ======== the unit card ========

CDetailInfoButaiView::~CDetailInfoButaiView() { CDetailInfoButaiView::Destroy(); }

// The cast to unsigned lets one comparison reject both ends: -1 becomes 4294967295 and yields cell
// 0, as 18 does. Kind 13 yields cell 17.
int32_t CDetailInfoButaiView::nHeikaCell(int32_t heika)
{
    return static_cast<uint32_t>(heika) < 18u ? kaForeignerHeikaCell[heika] : 0;
}

// The cell is found by stepping 20 pixels per cell from the strip's own origin within its surface,
// so kind 13 (cell 17) starts 340 pixels to the right of strip.x. Callers must test the returned
// surface, since rect is filled in either way.
CQuorSurface* CDetailInfoButaiView::pcGetHeikaSurface(EHeika heika, CREGION& rect)
{
    CPartsMgr* parts = pGetPartsMgr();
    CREGION strip(0, 0, 0, 0);
    CQuorSurface* surface = parts != nullptr ? parts->pGetParts(DialogPart(kArmsPart), &strip) : nullptr;
    rect = CREGION(strip.x + 20 * nHeikaCell(heika), strip.y, 20, 20);
    return surface;
}

void CDetailInfoButaiView::Create(CNPOINT position, uint32_t id, uint32_t priority,
                                  ovra::IMemoryAllocator* allocator, CField* parent)
{
    // A non-null m_pAllocator also marks the card as created: Destroy does nothing without it.
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, CREGION(position.x, position.y, kWidth, kHeight), parent, m_pAllocator);
    // This load is held for the card's whole life and is paired with the release in Destroy.
    LoadDialogParts(286, 1);
    m_apcSprite[FOREIGNER_CARD_FACE] = pane_parts::pcOwnSprite(m_pAllocator, this, CREGION(0, 0, 96, 122), priority + 1);
    // The plate covers y 73 to 119 of the card, the lower part of the face. The arms icon and
    // soldier count at y 76 and the name at y 96 all fit inside it, two priority steps higher.
    m_apcSprite[FOREIGNER_CARD_PLATE] =
        pane_parts::pcPlateSprite(m_pAllocator, this, CREGION(0, 73, 96, 46), priority + 1, 583, 591, 52);
    m_apcSprite[FOREIGNER_CARD_ARMS] = pane_parts::pcOwnSprite(m_pAllocator, this, CREGION(8, 76, 20, 20), priority + 3);
    m_apcSprite[FOREIGNER_CARD_FRAME] =
        pane_parts::pcPlateSprite(m_pAllocator, this, CREGION(0, 0, 96, 122), priority + 3, 351, 359, 22);
    m_apcSprite[FOREIGNER_CARD_BADGE] = pane_parts::pcOwnSprite(m_pAllocator, this, CREGION(43, 3, 50, 18), priority + 3);
    // The badge picture is the same for all commanders, so it is drawn once here and Update merely
    // switches its visibility. Its parts are needed just for this drawing, hence the load and
    // release around it.
    if (m_apcSprite[FOREIGNER_CARD_BADGE] != nullptr) {
        LoadDialogParts(282, 1);
        LayoutHelper::CreateFromSingleParts(DialogPart(4922), m_apcSprite[FOREIGNER_CARD_BADGE]->pGetOwnSurface(),
                                            CREGION(0, 0, 50, 18), static_cast<DRAW_TYPE>(2),
                                            static_cast<DRAW_ACCESS_MODE>(0));
        LoadDialogParts(282, 0);
    }
    m_pcName = pane_parts::pcTextSprite(m_pAllocator, this, CNPOINT(8, 96), CNPOINT(80, 20), priority + 3, "",
                                        TEXT_LOCATE_CENTER, 0);
    m_pcSoldier = pane_parts::pcTextSprite(m_pAllocator, this, CNPOINT(38, 76), CNPOINT(50, 20), priority + 3, "",
                                           TEXT_LOCATE_RIGHT, 0);
}

// A new card holds -1, so setting -1 on it draws nothing. Because an unchanged unit returns early,
// a change in that unit's own figures reaches the card through Update or SetVisible, not through
// this call.
void CDetailInfoButaiView::SetButai(EButai unit)
{
    if (unit == m_eButai) {
        return;
    }
    m_eButai = unit;
    Update();
}

// Redraws the whole card from the unit and its commander. It is reached from SetButai when the
// unit changes and from SetVisible when the card is shown, so it has to work on a hidden card too.
void CDetailInfoButaiView::Update()
{
    // The unsigned cast sends the -1 of an empty slot past the limit of 1500, so such a number
    // never reaches the unit table.
    const CButai* unit = static_cast<uint32_t>(m_eButai) < 1500u
                             ? pcValid(g_GameData.cGetButaiElement()->pcGetButai(m_eButai))
                             : nullptr;
    const CPerson* commander =
        unit != nullptr ? pcValid(g_GameData.cGetPersonElement()->pcGetPerson(unit->eGetCommander())) : nullptr;
    if (commander == nullptr) {
        // Hiding does not loop back here, because SetVisible calls Update only for a nonzero
        // argument. This is also how a card that was just asked to show itself ends up hidden when
        // its slot is empty.
        CDetailInfoButaiView::SetVisible(0);
        return;
    }
    pane_parts::DrawFace(m_apcSprite[FOREIGNER_CARD_FACE], commander->nGetFace(), m_pAllocator);
    if (CQuorSurface* arms = m_apcSprite[FOREIGNER_CARD_ARMS] != nullptr ? m_apcSprite[FOREIGNER_CARD_ARMS]->pGetOwnSurface() : nullptr) {
        // Clearing first removes the previous unit's icon, which would otherwise show through or
        // remain if the strip is not loaded.
        arms->DrawFillClear(0);
        CREGION cell;
        CQuorSurface* strip = pcGetHeikaSurface(unit->eGetHeika(), cell);
        if (strip != nullptr) {
            LayoutHelper::DrawSurface(arms, strip, cell, CREGION(0, 0, 20, 20), 255, static_cast<DRAW_ACCESS_MODE>(0),
                                      static_cast<DRAW_TYPE>(0));
        }
    }
    // The badge depends on the card's own visibility as well as on the commander's items, so an
    // update made while the card is hidden cannot bring the badge up alone.
    if (m_apcSprite[FOREIGNER_CARD_BADGE] != nullptr) {
        m_apcSprite[FOREIGNER_CARD_BADGE]->SetVisible(
            isVisible() && SParamPerson::i_item_num(const_cast<CPerson*>(commander)) > 0 ? 1 : 0);
    }
    pane_parts::SetSpriteText(m_pcName, SParamPerson::str_name(const_cast<CPerson*>(commander)), TEXT_LOCATE_CENTER, 0);
    // Sixteen bytes hold any 32-bit value: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char soldiers[16];
    std::snprintf(soldiers, sizeof(soldiers), "%d", unit->nGetHeiryoku());
    pane_parts::SetSpriteText(m_pcSoldier, soldiers, TEXT_LOCATE_RIGHT, 0);
}

// The order matters. All sprites are switched on first, the badge included, and Update then turns
// the badge off for a commander without items, or hides the whole card when there is no commander.
void CDetailInfoButaiView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    for (CFontSprite* text : {m_pcName, m_pcSoldier}) {
        if (text != nullptr) {
            text->SetVisible(visible);
        }
    }
    if (visible != 0) {
        Update();
    }
}

bool CDetailInfoButaiView::bAddToManager()
{
    AddSprites(m_apcSprite);
    for (CFontSprite* text : {m_pcName, m_pcSoldier}) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

bool CDetailInfoButaiView::bRemoveFromManager()
{
    RemoveSprites(m_apcSprite);
    for (CFontSprite* text : {m_pcName, m_pcSoldier}) {
        if (text != nullptr) {
            text->bRemoveFromManager();
        }
    }
    return CView::bRemoveFromManager();
}

// Called by the destructor as well as directly; the null test makes a second call harmless. The
// allocator is cleared last because the drops before it still need it.
void CDetailInfoButaiView::Destroy()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    CView::Destroy();
    DropTerminated(m_pcName, m_pAllocator);
    DropTerminated(m_pcSoldier, m_pAllocator);
    DropEachTerminated(m_apcSprite, m_pAllocator);
    LoadDialogParts(286, 0);
    m_pAllocator = nullptr;
}

// ======== the pane ========

CDetailsInfoForeignerForce::CDetailsInfoForeignerForce()
{
    // Both kinds are announced here, before Open creates their buttons. Whether each can be used
    // for the current tribe is decided later, in UpdateNarrowDown.
    SetKindPresent(kForeignerOfficers, 1);
    SetKindPresent(kForeignerItems, 1);
}

CDetailsInfoForeignerForce::~CDetailsInfoForeignerForce() { DeleteContent(); }

// Index and pointer are changed together, since the army and item lookups use the index and the
// rows use the pointer. An invalid tribe gives a null pointer, which makes the update methods
// return without drawing. Call it before Open, which passes the pointer to the list.
void CDetailsInfoForeignerForce::SetForeignerForce(EForeignerForce force)
{
    m_eForce = force;
    m_pcForce = pcValid(g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(force));
}

// Builds the page in dependency order: the base window first, then rows, sprites, minimap, buttons
// and cards inside its view, then the list, and the values last through UpdateAll. The tribe and
// the view-only flag must already be set.
void CDetailsInfoForeignerForce::Open()
{
    // This has to come before CreateBase and CreateButton, so that the decide flag is already gone
    // when they run.
    if (m_nViewOnly != 0) {
        m_eDecideKind = static_cast<E_DECIDEBTN>(-1);
        m_dwButtonFlags &= ~kDecide;
    }
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CreateBase();
    // The window takes the dialog's priority as CreateBase makes it: the page lies over its ground.
    const uint32_t priority = uiGetPriority();
    CView* view = pcGetDialogView();
    CreateButton();
    pane_parts::MakeRows(allocator, view, kaForeignerRow, kRowNum, uiIdBase(), priority + 2, m_apcRow);
    m_apcSprite[FOREIGNER_SPRITE_PLATE] =
        pane_parts::pcTitlePlate(allocator, view, 162, priority + 3);
    m_apcSprite[FOREIGNER_SPRITE_FACE] = pane_parts::pcOwnSprite(allocator, view, CREGION(206, 51, 96, 122), priority + 1);
    m_apcSprite[FOREIGNER_SPRITE_FACE_FRAME] =
        pane_parts::pcPlateSprite(allocator, view, CREGION(206, 51, 96, 122), priority + 2, 351, 359, 22);
    m_apcSprite[FOREIGNER_SPRITE_CHIP] = pane_parts::pcPartSprite(allocator, view, CNPOINT(201, 16), priority + 3, 1126, 84);
    m_apcSprite[FOREIGNER_SPRITE_CHIP_FRAME] = pane_parts::pcPartSprite(allocator, view, CNPOINT(199, 14), priority + 2, 1127, 84);
    m_apcSprite[FOREIGNER_SPRITE_SEPARATOR] =
        pane_parts::pcPlateSprite(allocator, view, CREGION(209, 172, 780, 10), priority + 3, 577, 579, 50);
    m_pcCaption = pane_parts::pcTitleCaption(allocator, view, priority + 3, kForeignerCaption);
    CreateTabButtons(kaForeignerTabText, 1, 0, 94, 1, kTabId, CNPOINT(3, -3));
    m_pcMinimap = pNewWidgetObject<CDIMinimapView>(allocator);
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->Create(uiIdBase() + kMinimapId, priority + 1, CREGION(798, 186, 206, 172), view, allocator, 0);
        m_pcMinimap->SetForeignMode(1);
    }
    // The parts stay loaded while both buttons are made and are released straight after. The
    // second argument, 0 or 1, is the button's place, while the first is its kind.
    LoadDialogParts(84, 1);
    pcCreateNarrowButton(kForeignerOfficers, 0, kNarrowId, strKindLabel(kForeignerOfficers), kaForeignerNarrowImage);
    pcCreateNarrowButton(kForeignerItems, 1, kNarrowId, strKindLabel(kForeignerItems), kaForeignerNarrowImage);
    LoadDialogParts(84, 0);
    for (int32_t n = 0; n < kCardNum; ++n) {
        CDetailInfoButaiView* card = pNewWidgetObject<CDetailInfoButaiView>(allocator);
        if (card != nullptr) {
            // Cards stand 100 pixels apart and are 96 wide, leaving a gap of 4. The sixth starts
            // at 693 and ends at 789, short of the minimap at 798.
            card->Create(CNPOINT(193 + 100 * n, 234), 0, priority + 1, allocator, view);
            // A card has no unit yet, so it stays hidden until UpdateForeignerForce gives it one.
            card->SetVisible(0);
        }
        // A failed allocation is stored as null, which is why the loops over the cards test each
        // pointer.
        m_apcCard[n] = card;
    }
    CreateScrollView(kListRegion, kLineRegion, m_pcForce);
    CDetailsInfoBase::Open();
    DrawKeyGuide(CreateMessage(CMsgArgs(7246u)));
    UpdateAll();
}

void CDetailsInfoForeignerForce::UpdateAll()
{
    UpdateForeignerForce();
    UpdateOneNarration();
}

// Refreshes everything that depends on the tribe. It runs once at the end of Open and again each
// time the list cursor moves to another tribe, so it must also undo what the previous tribe left
// on the cards.
void CDetailsInfoForeignerForce::UpdateForeignerForce()
{
    if (m_pcForce == nullptr) {
        return;
    }
    CForeignerForce* force = m_pcForce;
    pane_parts::FillRows(m_apcRow, kaForeignerRow, kRowNum, force);
    if (m_apcRow[0] != nullptr) {
        char label[64];
        pane_parts::NameAndReading(SParamForeignerForce::str_name(force), 8, SParamForeignerForce::str_rubi(force), 24,
                                   label, sizeof(label));
        // Replaces the title row's left text with the tribe's name and its reading joined in one
        // label.
        m_apcRow[0]->set_left(label);
    }
    if (const CPerson* leader = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(force->eGetSovereign()))) {
        pane_parts::DrawFace(m_apcSprite[FOREIGNER_SPRITE_FACE], leader->nGetFace(), pGetParamAllocator());
    }
    // The colour number is narrowed to a signed byte before the lookup, so 255 would be looked up
    // as -1.
    m_dwColour = dwPaneForceColour(static_cast<int8_t>(force->nGetColor()));
    if (m_apcSprite[FOREIGNER_SPRITE_CHIP] != nullptr) {
        m_apcSprite[FOREIGNER_SPRITE_CHIP]->SetColour(m_dwColour);
    }
    // All cards are hidden before the army is looked up, so a tribe without an army shows none
    // from the tribe before it.
    for (CDetailInfoButaiView* card : m_apcCard) {
        if (card != nullptr) {
            card->SetVisible(0);
        }
    }
    if (const CForeignerGunzei* army = foreigner_util::pcGetForeignerGunzei(m_eForce)) {
        for (int32_t n = 0; n < kCardNum; ++n) {
            if (m_apcCard[n] != nullptr) {
                // The unit is set before the card is shown. Showing runs Update again, now with
                // the card visible, which settles the badge and hides the card again if the slot
                // has no commanded unit.
                m_apcCard[n]->SetButai(army->eGetButai(static_cast<uint32_t>(n)));
                m_apcCard[n]->SetVisible(1);
            }
        }
    }
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->HighlightForeignerForce(force);
    }
    UpdateNarrowDown();
}

// Decides which related lists can be opened: officers when the tribe has any person, items when
// one of its people in service owns something.
void CDetailsInfoForeignerForce::UpdateNarrowDown()
{
    if (m_pcForce == nullptr) {
        return;
    }
    bool items = false;
    // There is no list of items per tribe here, so the item table is walked and each owner
    // checked. The walk ends at the first match, as one item is enough.
    for (int32_t i = 0; i < CItem::kItemNum && !items; ++i) {
        const CItem* item = pcValid(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        const CPerson* owner =
            item != nullptr ? pcValid(g_GameData.cGetPersonElement()->pcGetPerson(item->eGetOwner())) : nullptr;
        items = owner != nullptr && owner->eGetForeignerForce() == m_eForce && owner->IsGeneki();
    }
    // The two arrays run in parallel: pushable[n] belongs to kinds[n].
    const bool pushable[2] = {m_pcForce->CalcTotalPersonNum() > 0, items};
    const int32_t kinds[2] = {kForeignerOfficers, kForeignerItems};
    for (int32_t n = 0; n < 2; ++n) {
        CQuorStrButton* button = m_apcNarrow[kinds[n]];
        if (button != nullptr) {
            button->SetPushable(pushable[n] ? 1 : 0);
        }
        // The kind follows the button's actual state, so a button that could not be created leaves
        // its kind disabled.
        SetKindEnabled(kinds[n], button != nullptr && button->isPushable() ? 1 : 0);
    }
}

void CDetailsInfoForeignerForce::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        // The subtraction is unsigned, so an id below this pane's base wraps to a very large
        // number instead of a small negative one.
        const uint32_t id = record.uiId - uiIdBase();
        if (id == kListId && m_pcList != nullptr) {
            const CForeignerForce* shown = static_cast<const CForeignerForce*>(pTakeListCursor());
            // An empty cursor line or an entry numbered -1 leaves the current tribe on display.
            if (shown != nullptr && shown->eGetNumber() != -1) {
                SetForeignerForce(shown->eGetNumber());
                UpdateForeignerForce();
            }
        } else if (id == kNarrowId + kForeignerOfficers || id == kNarrowId + kForeignerItems) {
            // Taking kNarrowId off the id gives back the kind, 2 or 4.
            EnterNarrowDown(static_cast<int32_t>(id - kNarrowId));
        }
    }
    // The base class receives every record, including those handled above, and receives it last,
    // when the pane already holds the new tribe.
    CDetailsInfoBase::EventHandle(record);
}

// The cards are left out on purpose of this loop's scope: their visibility depends on the army and
// is set in UpdateForeignerForce.
void CDetailsInfoForeignerForce::SetVisible(int32_t visible)
{
    CDetailsInfoBase::SetVisible(visible);
    ShowEach(m_apcSprite, visible);
    if (m_pcCaption != nullptr) {
        m_pcCaption->SetVisible(visible);
    }
    if (m_pcMinimap != nullptr) {
        m_pcMinimap->SetEnable(visible);
    }
    CDetailsInfoBase::UpdateVisible();
}

bool CDetailsInfoForeignerForce::bAddToManager()
{
    CView* view = pcGetDialogView();
    AddSprites(m_apcSprite);
    if (m_pcCaption != nullptr) {
        m_pcCaption->bAddToManager();
    }
    AddChildViews(view, m_apcRow);
    // Rows and cards are views, so they are attached to the dialog's view, whereas sprites and the
    // caption are registered themselves.
    AddChildViews(view, m_apcCard);
    if (view != nullptr && m_pcMinimap != nullptr) {
        view->AddView(m_pcMinimap);
    }
    return CDetailsInfoBase::bAddToManager();
}

// Runs on removal and again from the destructor, so each drop has to cope with members that were
// already released.
void CDetailsInfoForeignerForce::DeleteContent()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    DropEachChild(m_apcCard, allocator);
    DropChildView(m_pcMinimap, allocator);
    DropListAndButtons();
    DropTerminated(m_pcCaption, allocator);
    DropEachTerminated(m_apcSprite, allocator);
    DropEach(m_apcRow, allocator);
}

bool CDetailsInfoForeignerForce::bRemoveFromManager()
{
    DeleteContent();
    DeleteButton();
    return CDetailsInfoBase::bRemoveFromManager();
}

int32_t CDetailsInfoForeignerForceCtrl::DoCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count,
                                                  CView* parent, EForeignerForce force, int32_t& exit,
                                                  int32_t& closeAll, int32_t paneMode, int32_t viewOnly)
{
    return nRunDetailPane<CDetailsInfoForeignerForce>(
        "foreigner", "CDetailsInfoForeignerForceCtrl::DoCommand", force, 0, allocator, rows, count, parent, 145, exit,
        closeAll, paneMode, [&](CDetailsInfoForeignerForce& pane) {
            pane.m_eHelpId = static_cast<EHelpId>(15);
            pane.SetForeignerForce(force);
            // Exactly 1 turns view-only on; any other value, such as 2, counts as off. The flag is
            // set in this setup step because Open reads it at its very start.
            pane.SetViewOnly(viewOnly == 1 ? 1 : 0);
        });
}
