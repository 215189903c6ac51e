// The command bar's creation and teardown, its per-frame refresh, and the layout of its face buttons,
// group lines and badges, with the re-ordering of the player's face buttons by the units' condition.
#include "battle/ui/btl_command_window.h"

#include <algorithm>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_button.h"
#include "battle/ui/btl_command_window_util.h"
#include "gamedata/tactics.h"
#include "params/param_arms.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/scalable_button.h"
#include "ui/widgets/widget_alloc.h"

using namespace btl_bar;

namespace {

// Backgrounds: the player's bar and the other bar, with and without a second force.
constexpr int32_t kPartPlayersBar = 0x932;
constexpr int32_t kPartOthersBar = 0x933;
constexpr int32_t kPartPlayersBarSingle = 0x934;
constexpr int32_t kPartOthersBarSingle = 0x935;
// The plan button: frame, name sheet and label.
constexpr int32_t kPartPlanFramePlayers = 0x948;
constexpr int32_t kPartPlanFrameOthers = 0x949;
constexpr int32_t kPartPlanNamePlayers = 0x13C0;
constexpr int32_t kPartPlanNameOthers = 0x13C1;
constexpr int32_t kPartPlanLabel = 0x94D;
constexpr int32_t kPartBadge = 0x907;
// The group lines' colour and the badge animation.
constexpr uint32_t kLineColour = 0xFFD7DDE5u;
constexpr int32_t kBadgeFrameMs = 160;
// One badge loop is 6 frames of 160 ms, so the animation repeats after 960 ms.
constexpr int32_t kBadgeFrames = 6;
constexpr int32_t kBadgeSize = 16;
// The group buttons' picture sheet.
constexpr int32_t kGroupSheetWidth = 384;
// 384 x 312 holds six pictures of 64 pixels across and three rows of 104, the size of one group
// button.
constexpr int32_t kGroupSheetHeight = 312;

constexpr DRAW_TYPE kPlain = static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain);

// A sprite showing region of surface at area under parent, registered with draw type 2; false (left
// empty) for a null surface.
bool bShow(CQuorSprite& sprite, CQuorSurface* surface, const CREGION& source, const CREGION& area, CField* parent,
           int32_t visible)
{
    // The surface is tested before bCreate. After either failure the sprite is neither placed nor
    // registered with the manager.
    if (surface == nullptr || !sprite.bCreate(surface, 0, parent, kPlain)) {
        return false;
    }
    sprite.SetSrcRegion(source);
    sprite.SetArea(area);
    sprite.SetVisible(visible);
    sprite.bAddToManager();
    return true;
}

}  // namespace

// A count of -1 marks a bar whose buttons were never made. CreateKaoButton starts the counts at 0,
// and UpdateCurrentGunzei chooses among armies with a count above 0.
CBtlCommandWindow::CBtlCommandWindow()
{
    for (int32_t& count : m_anButtonCount) {
        count = -1;
    }
}

// The class is named in the call because virtual dispatch does not reach below a class being
// destroyed. A bar already torn down passes through Destroy without effect, since m_bCreated is
// false by then.
CBtlCommandWindow::~CBtlCommandWindow() { CBtlCommandWindow::Destroy(); }

bool CBtlCommandWindow::isLostLeaveBar() const
{
    return g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isLostUnitsLeaveBar() != 0;
}

// Takes an army's index within its side. The scene's user armies are numbered side x kArmies +
// index, so the remainder is compared: user army kArmies + 2 makes index 2 playable. -1 is an
// unused user entry, and on the other bar no army is playable.
bool CBtlCommandWindow::isPlayable(int32_t army) const
{
    if (m_nOwnBar == 0 || g_pBtlSceneManager == nullptr || army < 0) {
        return false;
    }
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t user = g_pBtlSceneManager->nGetUserArmy(k);
        if (user != -1 && army == user % kArmies) {
            return true;
        }
    }
    return false;
}

// Compares full army numbers, side included, so unlike the overload for an index it needs no check
// of which bar this is.
bool CBtlCommandWindow::isPlayable(const CUnitFormation* unit) const
{
    if (unit == nullptr || g_pBtlSceneManager == nullptr) {
        return false;
    }
    return unit->nGetGunzei() == g_pBtlSceneManager->nGetUserArmy(0) || unit->nGetGunzei() == g_pBtlSceneManager->nGetUserArmy(1);
}

// Slots index the button arrays and stay with their unit; the place from left to right is the
// separate nPos. The answer can be null for a slot within range too, so callers test it.
CUnitFormation* CBtlCommandWindow::pcUnitAt(int32_t army, int32_t slot) const
{
    if (army < 0 || army >= kArmies || slot < 0 || slot >= kSlots) {
        return nullptr;
    }
    return m_aaKaoButton[army][slot].pcGetUnit();
}

// The current army is -1 while SetVisible hides the bar, and must not index the focus slots then.
CUnitFormation* CBtlCommandWindow::pcFocusedUnit() const
{
    return m_nCurrentGunzei >= 0 ? pcUnitAt(m_nCurrentGunzei, m_anFocusSlot[m_nCurrentGunzei]) : nullptr;
}

// The null test stands in the loop condition because an empty slot also answers null: without it a
// null unit would match the first empty slot instead of giving -1.
int32_t CBtlCommandWindow::nSlotOfUnit(int32_t army, const CUnitFormation* unit) const
{
    for (int32_t slot = 0; unit != nullptr && slot < kSlots; ++slot) {
        if (pcUnitAt(army, slot) == unit) {
            return slot;
        }
    }
    return -1;
}

// The player's own bar shows the player's side, the other bar the opposite one: side 0 gives 1 and
// side 1 gives 0. Side 2 stays 2, so users of the result check it with bSide before building an
// army number from it.
int32_t CBtlCommandWindow::nGaugeSide() const
{
    const int32_t player = CBtlSceneManager::eGetPlayerSide();
    if (m_nOwnBar != 0) {
        return player;
    }
    return player == 0 ? 1 : player == 2 ? 2 : 0;
}

// ---- creation ----

bool CBtlCommandWindow::bCreate(const CNPOINT& position, CField* /*parent*/, int32_t ownBar,
                                ovra::IMemoryAllocator* allocator)
{
    // The whole focus and cursor state is set anew, because the same object can be created again
    // after Destroy.
    m_nOwnBar = ownBar;
    m_pAllocator = allocator;
    m_nEnemyCursor = 0;
    m_pLastSelect = nullptr;
    m_nJumpUnit = -1;
    m_nEnemyLock = 0;
    m_nFriendLock = 0;
    m_nCursorShown = 0;
    for (int32_t& slot : m_anFocusSlot) {
        slot = 0;
    }
    m_nFocusGroup = 0;
    m_pVerticalImage = nullptr;
    m_pHorizontalImage = nullptr;
    m_nBadgeTimer = 0;
    m_nAttention = 0;
    m_nFocusKind = -1;
    m_nLockedEnemy = -1;
    m_nJumpIndex = -1;
    m_nCursorIndex = -1;
    m_nTargetCursor = 0;
    m_nTargetCursorUnit = -1;
    m_nGroupSelection = 0;
    m_nGaugePoint = 0;
    m_eHisakuButton = static_cast<EHisaku>(-1);

    // The player's bar opens on the first user army, reduced to its index within the side. Without
    // a user army, and on the other bar, it opens on index 0.
    const int32_t first = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetUserArmy(0) : -1;
    m_nCurrentGunzei = first != -1 && ownBar != 0 ? first % kArmies : 0;

    const int32_t side = nGaugeSide();
    // The unit manager keeps two lists of forces for a side, at side x 2 and side x 2 + 1. For
    // side 1 the second is list 3, and the wider background is chosen when that list has an entry.
    CFocusableObjList* second = g_pUnitManager != nullptr ? g_pUnitManager->pcGetListForces(side * 2 + 1) : nullptr;
    const bool withSecond = second != nullptr && second->nGetCount() > 0;
    const int32_t part = ownBar != 0 ? (withSecond ? kPartPlayersBar : kPartPlayersBarSingle)
                                     : (withSecond ? kPartOthersBar : kPartOthersBarSingle);
    if (!CBtlMoveWindow::bCreate(static_cast<ESurfaceParts>(part), position, allocator)) {
        return false;
    }
    // The bar's size comes from the picture for two forces even when the single one is shown, so
    // the area of the window does not depend on the reinforcements.
    CREGION size;
    pUIPart(ownBar != 0 ? kPartPlayersBar : kPartOthersBar, size);
    SetAreaSize(CNPOINT(size.width, size.height));
    // The background sits 19 or 4 pixels below the window's top, which leaves room above it for
    // buttons that rise past its edge. A missing background sprite makes the creation fail on the
    // player's bar but not on the other one.
    if (CQuorSprite* background = pcGetBaseSprite()) {
        const CREGION& at = background->rcGetArea();
        background->SetArea(CREGION(0, ownBar != 0 ? 19 : 4, at.width, at.height));
    } else if (ownBar != 0) {
        return false;
    }
    // Set before the children are made, because Destroy returns at once while the flag is false
    // and would leave the gauge, buttons and sprites standing.
    m_bCreated = true;
    SSaihaiGaugeInfo gauge;
    gauge.uiSideFlag = ownBar != 0 ? 1 : 0;
    gauge.ptPos = ownBar != 0 ? CNPOINT(108, 120) : CNPOINT(94, 79);
    gauge.uiPriority = kGaugePriority;
    gauge.rcRect = CREGION(ownBar != 0 ? 0 : 8, 0, 8, 12);
    m_SaihaiGauge.bCreate(gauge, this, allocator);
    // The emptied records make the first pass of UpdateKaoButtonPosByConditionOneGunzei take the
    // bar order from the new buttons rather than compare with units of an earlier battle.
    InitializeAlignmentData();
    CreateKaoButton(allocator);
    CreateHisakuSprite();
    if (ownBar != 0) {
        CreateGroupLine();
    }
    return true;
}

// Walks the unit manager's list once and gives each unit of this bar the next free slot of its
// army, so the slot order is the list order. A unit that comes after its army's kSlots are filled
// gets no button.
void CBtlCommandWindow::CreateKaoButton(ovra::IMemoryAllocator* allocator)
{
    for (auto& army : m_aaButtonData) {
        for (SKaoButtonData& data : army) {
            data = SKaoButtonData{};
        }
    }
    m_pGroupButtonImage = pNewImage(kGroupSheetWidth, kGroupSheetHeight, allocator);
    for (int32_t& count : m_anButtonCount) {
        count = 0;
    }
    CBtlSceneManager* scene = g_pBtlSceneManager;
    const CFocusableObjList* all = g_pUnitManager != nullptr ? g_pUnitManager->pcGetListAll() : nullptr;
    for (SFocusableObjNode* node = all != nullptr && all->nGetCount() > 0 ? all->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        CUnitFormation* unit = pcAsUnit(node->pObj);
        if (unit == nullptr || scene == nullptr) {
            continue;
        }
        const int32_t unitSide = unit->nGetUnitID() / btl::kUnitSlotsPerSide;
        const int32_t colour = static_cast<int32_t>(scene->eGetBattleColor(unitSide, 0));
        // Battle colour 0 belongs on the player's bar and the other colours on the other bar. The
        // two bars therefore split the units between them and no unit appears on both.
        if ((m_nOwnBar != 0) != (colour == 0)) {
            continue;
        }
        const int32_t a = unit->nGetGunzei() % kArmies;
        const int32_t s = m_anButtonCount[a];
        if (a < 0 || s >= kSlots) {
            continue;
        }
        // The low four bits are the slot and the army number starts at bit 4: army 12, slot 3 adds
        // 12 x 16 + 3 = 0xC3 to kKaoButtonId. EventHandle recognises face buttons by the bits
        // 0xF00.
        const uint32_t id = kKaoButtonId | static_cast<uint32_t>(unit->nGetGunzei() * 16) | static_cast<uint32_t>(s);
        m_aaKaoButton[a][s].Create(m_nOwnBar, id, unit, ptGetKaoButtonPos(static_cast<uint32_t>(s), 0), allocator, this);
        m_aaKaoButton[a][s].SetPos(ptGetKaoButtonPos(static_cast<uint32_t>(s), 0));
        if (isPlayable(a)) {
            // At the start a button's place equals its slot and it forms a group of its own.
            // Armies the player does not command keep the default record, as their places are
            // counted afresh in UpdateKaoButton.
            m_aaButtonData[a][s] = SKaoButtonData{s, s};
        }
        ++m_anButtonCount[a];
    }
    if (m_nOwnBar != 0) {
        for (int32_t i = 0; i < kSlots; ++i) {
            CScalableButton* button = pNewWidgetObject<CScalableButton>(allocator);
            m_apGroupButton[i] = button;
            if (button == nullptr) {
                continue;
            }
            const CNPOINT at = ptGetKaoButtonPos(static_cast<uint32_t>(i), 0);
            // The frame surrounds the face button: slot 0, whose face is at (91, 0), gets its
            // group button at (87, -23). The picture is taken from column i of the shared sheet,
            // 64 pixels further right for each slot.
            button->bCreate(static_cast<int32_t>(kGroupButtonId) + i, 0x501, CREGION(at.x - 4, at.y - 23, 64, 104),
                            CNPOINT(64 * i, 0), m_pGroupButtonImage, this, allocator);
            if (button->pcGetBaseSprite() == nullptr) {
                break;
            }
            button->pcGetBaseSprite()->SetArea(CREGION(0, 0, 64, 104));
            AddView(button);
            button->SetViewFlag(kFlagPixelHit, true);
            // Group buttons start hidden and disabled, so at first the face buttons alone take
            // input.
            button->SetVisible(0);
            button->SetEnable(0);
        }
    }
    // The initial focus: the cursor goes on the current army's focus slot, with focus kind 0, a
    // single button. On the player's bar in operation mode 2 the focused unit is also selected at
    // once; on the other bar its ID is kept as the jump unit.
    if (m_nCurrentGunzei >= 0) {
        CKaoButton& focused = m_aaKaoButton[m_nCurrentGunzei][m_anFocusSlot[m_nCurrentGunzei]];
        focused.rCursor().SetVisible(focused.isShown());
        if (m_nOwnBar == 0) {
            focused.rZoomFrame().SetVisible(0);
        }
        m_nFocusKind = 0;
        if (CUnitFormation* unit = focused.pcGetUnit()) {
            if (m_nOwnBar != 0 && nOpeMode() == 2) {
                m_pLastSelect = unit;
                SetSelected(*unit, true);
                m_nCursorShown = 1;
            } else if (m_nOwnBar == 0) {
                m_nJumpUnit = unit->nGetUnitID();
            }
        }
    }
    m_nSelectableInArmy = CheckSelectableUnit(0);
    m_nSelectableInSide = CheckSelectableUnit(1);
}

void CBtlCommandWindow::CreateHisakuSprite()
{
    // The gauge and its mask take their size from the frame picture, and are left out when that
    // part has no extent.
    CREGION frame;
    pUIPart(m_nOwnBar != 0 ? kPartPlanFramePlayers : kPartPlanFrameOthers, frame);
    if (frame.width > 0 && frame.height > 0) {
        m_pPlanMask = pNewImage(frame.width, frame.height, m_pAllocator);
        const CNPOINT at = m_nOwnBar != 0 ? CNPOINT(9, 28) : CNPOINT(9, 12);
        if (m_PlanGauge.bInitialize(at, 0, CNPOINT(frame.width, frame.height), this, nullptr, nullptr, nullptr, 0, 0,
                                    m_pAllocator, 0)) {
            m_PlanGauge.bAddToManager();
        }
    }
    CREGION name;
    CQuorSurface* names = pUIPart(m_nOwnBar != 0 ? kPartPlanNamePlayers : kPartPlanNameOthers, name);
    if (m_nOwnBar != 0) {
        // The name sheet is a column of strips, 24 pixels high for the player's bar and 22 for the
        // other. 360 / 24 and 330 / 22 are both 15, so both bars start on the same row. The label
        // below the name exists on the player's bar alone.
        bShow(m_PlanName, names, CREGION(name.x, name.y + 360, 56, 24), CREGION(27, 48, 56, 24), this, 1);
        if (m_PlanLabel.bInitialize(CNPOINT(30, 72), 0, static_cast<ESurfaceParts>(kPartPlanLabel), this, 0, m_pAllocator)) {
            m_PlanLabel.bAddToManager();
        }
    } else {
        bShow(m_PlanName, names, CREGION(name.x, name.y + 330, 44, 22), CREGION(22, 34, 44, 22), this, 1);
    }
    m_PlanName.SetColour(0x40101010u);
    m_PlanLabel.SetColour(0x40101010u);
}

void CBtlCommandWindow::CreateGroupLine()
{
    // Two small images serve all the connecting lines: an upright of 2 x 20 and a bar of 60 x 2.
    // The sprites merely show them, so they must outlive the sprites.
    m_pVerticalImage = pNewImage(2, 20, m_pAllocator);
    m_pHorizontalImage = pNewImage(60, 2, m_pAllocator);
    for (CQuorSurface* image : {m_pVerticalImage, m_pHorizontalImage}) {
        if (image != nullptr) {
            // One fill region does for both images, as 60 x 20 covers the larger extent of either.
            image->DrawFill(CREGION(0, 0, 60, 20), kLineColour, static_cast<DRAW_TYPE>(0), 0);
        }
    }
    // Lines go by place, not by slot. An upright stands 32 pixels right of the button's left edge:
    // place 2 has its button at 207 and its upright at 239.
    for (int32_t i = 0; i < kSlots; ++i) {
        bShow(m_aVerticalLine[i], m_pVerticalImage, CREGION(0, 0, 2, 20), CREGION(123 + 58 * i, 98, 2, 20), this, 0);
        m_abVerticalShown[i] = false;
    }
    // A bar joins place i to place i + 1, hence one fewer than the slots. From 123 it reaches 183,
    // the right edge of the next upright at 181, and both end at height 118, so the corners meet
    // without a gap.
    for (int32_t i = 0; i + 1 < kSlots; ++i) {
        bShow(m_aHorizontalLine[i], m_pHorizontalImage, CREGION(0, 0, 60, 2), CREGION(123 + 58 * i, 116, 60, 2), this, 1);
        m_abHorizontalShown[i] = true;
    }
    // The badge's source region is kept in a member because Update steps along the picture from it
    // in every frame.
    CQuorSurface* badges = pUIPart(kPartBadge, m_rcBadgeSource);
    for (int32_t i = 0; i < kSlots; ++i) {
        bShow(m_aBadge[i], badges, m_rcBadgeSource, CREGION(0, 0, m_rcBadgeSource.width, m_rcBadgeSource.height), this, 0);
        m_abBadgeShown[i] = false;
    }
}

// ---- teardown ----

void CBtlCommandWindow::DestroyGroupLine()
{
    // Sprites leave the manager before they are destroyed, so that it holds no entry for a dead
    // sprite. The two line images are released last, after every sprite that shows them.
    for (CQuorSprite& line : m_aHorizontalLine) {
        line.bRemoveFromManager();
        line.Destroy();
    }
    for (int32_t i = 0; i < kSlots; ++i) {
        m_aVerticalLine[i].bRemoveFromManager();
        m_aVerticalLine[i].Destroy();
        m_aBadge[i].bRemoveFromManager();
        m_aBadge[i].Destroy();
        m_abVerticalShown[i] = false;
        m_abBadgeShown[i] = false;
    }
    for (bool& shown : m_abHorizontalShown) {
        shown = false;
    }
    ReleaseImage(m_pVerticalImage);
    ReleaseImage(m_pHorizontalImage);
}

void CBtlCommandWindow::DestroyHisakuSprite()
{
    // Takes down what CreateHisakuSprite made, each item unregistered first. Parts that were
    // skipped at creation pass through the same calls.
    m_PlanLabel.bRemoveFromManager();
    m_PlanLabel.Terminate();
    m_PlanName.bRemoveFromManager();
    m_PlanName.Destroy();
    ReleaseImage(m_pPlanMask);
    m_PlanGauge.bRemoveFromManager();
    m_PlanGauge.Terminate();
}

void CBtlCommandWindow::DestroyKaoButton()
{
    for (auto& army : m_aaKaoButton) {
        for (CKaoButton& button : army) {
            button.Destroy(m_pAllocator);
        }
    }
    for (CScalableButton*& button : m_apGroupButton) {
        if (button != nullptr) {
            // The button leaves the bar's child views before its memory is given back; otherwise
            // the bar would keep a pointer to a deleted view. The picture sheet goes after the
            // last group button, since they all draw from it.
            DelView(button);
            button->Destroy();
            DeleteWidgetObject(button, m_pAllocator);
        }
    }
    ReleaseImage(m_pGroupButtonImage);
}

// Safe to call repeatedly: the flag lets one teardown through for each successful creation. The
// children go first and the base window last, because they were created with this window as their
// parent.
void CBtlCommandWindow::Destroy()
{
    if (!m_bCreated) {
        return;
    }
    m_InvocationSprite.bRemoveFromManager();
    m_InvocationSprite.Terminate();
    // Group lines are made for the player's bar alone, so they are taken down under the same
    // condition.
    if (m_nOwnBar != 0) {
        DestroyGroupLine();
    }
    DestroyHisakuSprite();
    DestroyKaoButton();
    m_SaihaiGauge.Destroy();
    m_pLastSelect = nullptr;
    m_nJumpUnit = -1;
    m_nFriendLock = 0;
    m_nEnemyLock = 0;
    m_nCursorShown = 0;
    m_nAttention = 0;
    for (int32_t& slot : m_anFocusSlot) {
        slot = 0;
    }
    m_nFocusGroup = 0;
    m_nBadgeTimer = 0;
    m_nJumpIndex = -1;
    m_nLockedEnemy = -1;
    m_nFocusKind = -1;
    m_bCreated = false;
    m_nBarVisible = 0;
    CBtlMoveWindow::Destroy();
}

// ---- showing and layering ----

void CBtlCommandWindow::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    m_nBarVisible = visible;
    if (visible != 0) {
        // The current army is laid out with argument 0 while the direction manager's active
        // direction is 2, and with 1 otherwise.
        const bool tacticCutin = g_pBtlDirectionManager != nullptr && g_pBtlDirectionManager->eGetActiveDirection() == 2;
        ChangeGunzei(tacticCutin ? 0 : 1);
        m_PlanGauge.SetVisible(1);
        m_SaihaiGauge.SetVisible(1);
        m_PlanName.SetVisible(1);
        m_PlanLabel.SetVisible(1);
        // Comes after ChangeGunzei, so that the lines and badges are worked out for the army now
        // on show.
        UpdateGroup();
    } else {
        // ChangeGunzei is run with no army current, so none is picked out for display. The index
        // is put back afterwards, and the next showing returns to the army the player had open.
        const int32_t current = m_nCurrentGunzei;
        m_nCurrentGunzei = -1;
        ChangeGunzei(1);
        m_nCurrentGunzei = current;
        m_InvocationSprite.SetVisible(0);
        m_PlanGauge.SetVisible(0);
        m_SaihaiGauge.SetVisible(0);
        m_PlanName.SetVisible(0);
        m_PlanLabel.SetVisible(0);
        SetGroupLineVisibleFalse();
    }
}

void CBtlCommandWindow::ChangePriority(uint32_t p)
{
    // The layers from back to front: the bar at p, plan parts and gauge at p + 1, group lines at p
    // + 2, badges at p + 3, faces at p + 4. Equal steps would let the lines cover the badges or
    // faces.
    CView::ChangePriority(p);
    m_PlanName.ChangePriority(p + 1);
    m_PlanGauge.ChangePriority(p + 1);
    m_PlanLabel.ChangePriority(p + 1);
    m_SaihaiGauge.ChangePriority(p + 1);
    for (auto& army : m_aaKaoButton) {
        for (CKaoButton& button : army) {
            button.ChangePriority(p + 4);
        }
    }
    for (CQuorSprite& line : m_aHorizontalLine) {
        line.ChangePriority(p + 2);
    }
    for (int32_t i = 0; i < kSlots; ++i) {
        m_aVerticalLine[i].ChangePriority(p + 2);
        m_aBadge[i].ChangePriority(p + 3);
    }
}

void CBtlCommandWindow::EventHandle(SEventRecord& record)
{
    // The mask drops the army and slot bits and leaves the kind of button. Other event types and
    // other kinds of button are ignored here.
    if (record.nType == SEventRecord::kTypePush && (record.uiId & 0xF00u) == kKaoButtonId) {
        FocusOnUnitformation(record.uiId);
    }
}

void CBtlCommandWindow::SetVerticalShown(int32_t p, bool shown)
{
    // The flag and the sprite are changed together, so the flag can be read as what is on screen.
    // The place must lie within the slots.
    m_abVerticalShown[p] = shown;
    m_aVerticalLine[p].SetVisible(shown ? 1 : 0);
}

void CBtlCommandWindow::SetHorizontalShown(int32_t p, bool shown)
{
    // As for the uprights, but p must stay below kSlots - 1: the last place has no bar to its
    // right.
    m_abHorizontalShown[p] = shown;
    m_aHorizontalLine[p].SetVisible(shown ? 1 : 0);
}

void CBtlCommandWindow::SetBadgeShown(int32_t p, bool shown)
{
    m_abBadgeShown[p] = shown;
    m_aBadge[p].SetVisible(shown ? 1 : 0);
}

void CBtlCommandWindow::SetGroupLineVisibleFalse()
{
    for (int32_t i = 0; i < kSlots; ++i) {
        SetVerticalShown(i, false);
        SetBadgeShown(i, false);
    }
    for (int32_t i = 0; i + 1 < kSlots; ++i) {
        SetHorizontalShown(i, false);
    }
}

// ---- the frame ----

void CBtlCommandWindow::Update(uint32_t elapsed)
{
    if (!m_bCreated) {
        return;
    }
    // Lost units leave the bar before the focus is updated, so the focus is worked out on the
    // buttons that remain.
    UpdateKaoButton();
    UpdateUnitFocus();
    CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t side = nGaugeSide();
    // Rebuilds the full army number from side and index. -1 stands for no army, when the side is
    // not a real one or no army is current.
    const int32_t army = btl::bSide(side) && m_nCurrentGunzei >= 0 ? side * kArmies + m_nCurrentGunzei : -1;
    const int32_t points = scene != nullptr ? scene->nGetSaihaiPoint(army) : 0;
    // The scene counts in tenths of a gauge point: 237 shows as 23. A negative amount is shown as
    // 0, since the gauge takes an unsigned value.
    m_nGaugePoint = points / 10;
    m_SaihaiGauge.SetCurrentPoint(static_cast<uint32_t>(m_nGaugePoint < 0 ? 0 : m_nGaugePoint));
    m_SaihaiGauge.Update(elapsed);
    m_nBadgeTimer += static_cast<int32_t>(elapsed);
    // The timer picks the frame: at 500 ms it is 500 / 160 = 3, so the source moves 48 pixels
    // right; at 1000 ms it is 6, which wraps to frame 0. All badges step together.
    const int32_t frame = (m_nBadgeTimer / kBadgeFrameMs) % kBadgeFrames;
    for (CQuorSprite& badge : m_aBadge) {
        badge.SetSrcRegion(CREGION(m_rcBadgeSource.x + kBadgeSize * frame, m_rcBadgeSource.y, kBadgeSize, kBadgeSize));
    }
    if (m_nCurrentGunzei < 0) {
        return;
    }
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        CKaoButton& button = m_aaKaoButton[m_nCurrentGunzei][slot];
        const CUnitFormation* unit = button.pcGetUnit();
        // A tactic's cost is compared with the scene's undivided points, not with the gauge value.
        // A cost of 300 is out of reach at 299 points, although the gauge then shows 29.
        const CTactics* tactic = unit != nullptr ? param_arms::pcTactics(unit->eGetTactics()) : nullptr;
        if (tactic != nullptr && tactic->nGetCost() > points) {
            button.SetFadeTime(0);
        }
    }
}

void CBtlCommandWindow::UpdateKaoButton()
{
    // Two passes. The first refreshes every button and removes those of lost units, closing the
    // gap in the player's armies; the second packs the armies the player does not command. During
    // the map war the bar is left as it is.
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->isMapWar() != 0) {
        return;
    }
    const bool leaveBar = isLostLeaveBar();
    bool removedPlayers = false;
    for (int32_t a = 0; a < kArmies; ++a) {
        for (int32_t s = 0; s < kSlots; ++s) {
            CKaoButton& button = m_aaKaoButton[a][s];
            CUnitFormation* unit = button.pcGetUnit();
            if (unit == nullptr) {
                continue;
            }
            CBtlDruggableButton* face = button.pcGetButton();
            button.SetVisible(face != nullptr && face->isVisible() ? 1 : 0);
            const bool lost = isLost(*unit);
            // A lost unit that already gave up its place just stays hidden. Without this exit it
            // would be taken for newly lost in every frame, and the army's count would be lowered
            // again and again.
            if (leaveBar && lost && m_aaButtonData[a][s].nPos == -1) {
                button.SetVisible(0);
                button.SetEnable(0);
                continue;
            }
            // Focus kind 0 marks one slot, kind 1 every button of the focused group. The cursor
            // then shows only on a button that is itself shown and while the cursor is switched
            // on.
            const bool focused = a == m_nCurrentGunzei && ((m_nFocusKind == 0 && s == m_anFocusSlot[a]) ||
                                                           (m_nFocusKind == 1 && m_aaButtonData[a][s].nGroup == m_nFocusGroup));
            button.rCursor().SetVisible(focused && button.isShown() != 0 && m_nCursorShown != 0 ? 1 : 0);
            if (button.isPlayersBar() == 0) {
                button.rZoomFrame().SetVisible(0);
            }
            if (button.isShown() != 0 && !(focused && m_nCursorShown != 0)) {
                button.SetAnimeFrame(-1);
            }
            if (!lost) {
                button.UpdateUnitInfo(0);
                continue;
            }
            // When lost units leave the bar the button object is kept and merely hidden, so its
            // unit can still be looked up; otherwise the button is destroyed. The unit pointer was
            // read beforehand and is still used below.
            if (leaveBar) {
                button.SetVisible(0);
                button.SetEnable(0);
            } else {
                button.Destroy(m_pAllocator);
            }
            if (isPlayable(unit)) {
                // Closes the gap the unit leaves. With places 0 to 3 and place 1 gone, 2 becomes 1
                // and 3 becomes 2. The old place is read first, because the record is reset at the
                // end.
                const int32_t gone = m_aaButtonData[a][s].nPos;
                --m_anButtonCount[a];
                for (int32_t k = 0; k < kSlots; ++k) {
                    if (m_aaButtonData[a][k].nPos > gone) {
                        --m_aaButtonData[a][k].nPos;
                    }
                }
                SetBadgeShown(s, false);
                m_aaButtonData[a][s] = SKaoButtonData{};
                removedPlayers = true;
            }
        }
    }
    for (int32_t a = 0; a < kArmies; ++a) {
        if (isPlayable(a)) {
            continue;
        }
        // The slots stay as they are and only the screen positions close up: living units in slots
        // 0, 2 and 3 stand at places 0, 1 and 2. A selected unit's button is asked for in the
        // raised position.
        int32_t count = 0;
        for (int32_t s = 0; s < kSlots; ++s) {
            CKaoButton& button = m_aaKaoButton[a][s];
            const CUnitFormation* unit = button.pcGetUnit();
            if (unit != nullptr && !isLost(*unit)) {
                button.SetPos(ptGetKaoButtonPos(static_cast<uint32_t>(count), isSelected(*unit) ? 1 : 0));
                ++count;
            }
        }
        // The army's count follows its units still in the battle, so an army whose last unit is gone
        // is passed over (the player's armies count theirs down above).
        m_anButtonCount[a] = count;
    }
    // The groups are laid out again only after a player's unit has left, not in every frame.
    if (IsCurrentGunzeiPlayable() && scene->nGetUserArmy(0) != -1 && removedPlayers) {
        UpdateGroup();
    }
    UpdateCurrentGunzei();
}

// Keeps the current army while it has buttons, else finds another. The search starts behind the
// current army and ends on it, and the last match wins. If army 2 is empty and 0 and 3 have units,
// 3 is met first but 0 is taken. With no units anywhere the answer is 0.
void CBtlCommandWindow::UpdateCurrentGunzei()
{
    int32_t chosen = -1;
    for (int32_t k = 1; k <= kArmies; ++k) {
        const int32_t a = (std::max(m_nCurrentGunzei, 0) + k) % kArmies;
        if (m_anButtonCount[a] > 0) {
            chosen = a;
        }
    }
    if (chosen == -1) {
        chosen = 0;
    }
    if (chosen != m_nCurrentGunzei) {
        // The index is stored before the call, as ChangeGunzei works on the current army. It runs
        // only on a real change.
        m_nCurrentGunzei = chosen;
        ChangeGunzei(1);
    }
}

// ---- layout ----

CNPOINT CBtlCommandWindow::ptGetKaoButtonPos(uint32_t position, int32_t raised) const
{
    // Buttons stand 58 pixels apart: place 2 is at x = 91 + 116 = 207 on the player's bar. A
    // raised button moves up by 16 there; the other bar has one fixed height and ignores the
    // argument.
    const int32_t p = static_cast<int32_t>(position);
    if (m_nOwnBar != 0) {
        return CNPOINT(91 + 58 * p, raised != 0 ? -16 : 0);
    }
    return CNPOINT(77 + 58 * p, -12);
}

void CBtlCommandWindow::UpdateKaoButtonPos()
{
    // Moves the buttons to where their records say. Only the player's armies have places of their
    // own; the others are positioned in UpdateKaoButton.
    if (!IsCurrentGunzeiPlayable()) {
        return;
    }
    const int32_t a = m_nCurrentGunzei;
    for (int32_t s = 0; s < kSlots; ++s) {
        CKaoButton& button = m_aaKaoButton[a][s];
        const CUnitFormation* unit = button.pcGetUnit();
        const int32_t position = m_aaButtonData[a][s].nPos;
        if (unit == nullptr || position < 0) {
            continue;
        }
        const CNPOINT at = ptGetKaoButtonPos(static_cast<uint32_t>(position), isSelected(*unit) ? 1 : 0);
        button.SetPos(at);
        if (position < kSlots) {
            // The badge belongs to the place, not to the slot, and follows its button up when that
            // is raised. At place 2 it lies at (232, 103), or at (232, 87) for a selected unit.
            m_aBadge[position].SetArea(CREGION(at.x + 25, at.y + 103, kBadgeSize, kBadgeSize));
        }
    }
}

int32_t CBtlCommandWindow::nBtnPosCompare(void* /*context*/, const void* a, const void* b)
{
    // Orders by group first and by place within a group, so that members of a group come out side
    // by side. The context is not used.
    const SKaoButtonData& x = *static_cast<const SKaoButtonData*>(a);
    const SKaoButtonData& y = *static_cast<const SKaoButtonData*>(b);
    const int32_t byGroup = nCompareKey(x.nGroup, y.nGroup);
    return byGroup != 0 ? byGroup : x.nPos < y.nPos ? -1 : x.nPos > y.nPos ? 1 : 0;
}

int32_t CBtlCommandWindow::nBtnPosCompareWithAlignmentData(void* /*context*/, const void* a, const void* b)
{
    // The same order for alignment records, with nOrder, the record's rank before the re-ordering,
    // settling ties inside a group.
    const SUnitAlignmentData& x = *static_cast<const SUnitAlignmentData*>(a);
    const SUnitAlignmentData& y = *static_cast<const SUnitAlignmentData*>(b);
    const int32_t byGroup = nCompareKey(x.nGroupKey, y.nGroupKey);
    return byGroup != 0 ? byGroup : x.nOrder < y.nOrder ? -1 : x.nOrder > y.nOrder ? 1 : 0;
}

int32_t CBtlCommandWindow::GetKaoButtonIndexFromButtonPos(int32_t position, int32_t army) const
{
    // -1 stands for the current army. A place that nobody holds gives 0, the same answer as slot
    // 0, so callers ask for places known to be taken or accept slot 0 as the fallback.
    const int32_t a = army == -1 ? m_nCurrentGunzei : army;
    if (a < 0 || a >= kArmies) {
        return 0;
    }
    for (int32_t s = 0; s < kSlots; ++s) {
        if (m_aaButtonData[a][s].nPos == position) {
            return s;
        }
    }
    return 0;
}

int32_t CBtlCommandWindow::nBarOrder(int32_t army, int32_t* slots) const
{
    // Writes slot numbers from left to right into an array that must hold kSlots entries, and
    // returns how many are valid. For an army the player does not command these are simply all
    // slots, empty ones included, so callers still test the unit.
    if (army < 0 || army >= kArmies) {
        return 0;
    }
    if (!isPlayable(army)) {
        for (int32_t s = 0; s < kSlots; ++s) {
            slots[s] = s;
        }
        return kSlots;
    }
    SKaoButtonData copy[kSlots];
    // A copy is sorted, because the index in m_aaButtonData is the slot and must not move. Sorting
    // loses that index, so each slot is found again through its place; records with place -1 are
    // left out.
    std::copy(m_aaButtonData[army], m_aaButtonData[army] + kSlots, copy);
    std::stable_sort(copy, copy + kSlots, [](const SKaoButtonData& x, const SKaoButtonData& y) {
        return nBtnPosCompare(nullptr, &x, &y) < 0;
    });
    int32_t count = 0;
    for (const SKaoButtonData& data : copy) {
        if (data.nPos != -1) {
            slots[count++] = GetKaoButtonIndexFromButtonPos(data.nPos, army);
        }
    }
    return count;
}

void CBtlCommandWindow::InitializeAlignmentData()
{
    // A null unit together with group key -1 in the first record is the sign for "not filled yet".
    // Records emptied later get kLeftArmy as their key instead.
    for (auto& army : m_aaAlignment) {
        for (SUnitAlignmentData& record : army) {
            record.pUnit = nullptr;
            record.nCommandable = 0;
            record.nChanged = 0;
            record.nGroupKey = -1;
        }
    }
}

// Cheap to run often: an army in which no unit gained or lost command keeps its layout, and armies
// the player does not command are passed over.
void CBtlCommandWindow::UpdateKaoButtonPosByCondition()
{
    for (int32_t a = 0; a < kArmies; ++a) {
        UpdateKaoButtonPosByConditionOneGunzei(a);
    }
}

void CBtlCommandWindow::UpdateKaoButtonPosByConditionOneGunzei(int32_t a)
{
    if (a < 0 || a >= kArmies || !isPlayable(a)) {
        return;
    }
    // The records remember, in bar order, whether each unit could be commanded at the last pass. A
    // change moves units without command to the right, takes changed units out of their groups and
    // numbers the groups anew from 0.
    SUnitAlignmentData* r = m_aaAlignment[a];
    const bool leaveBar = isLostLeaveBar();
    if (r[0].pUnit == nullptr && r[0].nGroupKey == -1) {
        // First use: the records in bar order.
        int32_t slots[kSlots];
        const int32_t n = nBarOrder(a, slots);
        int32_t filled = 0;
        for (int32_t i = 0; i < n; ++i) {
            CUnitFormation* unit = pcUnitAt(a, slots[i]);
            if (unit != nullptr && !isLost(*unit)) {
                // The first pass just notes the present state with nChanged at 0. There is nothing
                // to compare with yet, so it leaves the buttons alone.
                r[filled] = SUnitAlignmentData{unit, isCommandable(*unit) ? 1 : 0, 0, m_aaButtonData[a][slots[i]].nGroup, filled};
                ++filled;
            }
        }
        return;
    }
    // Later passes: each record follows its unit's button.
    int32_t counted = 0;
    for (int32_t i = 0; i < kSlots; ++i) {
        int32_t found = -1;
        for (int32_t s = 0; r[i].pUnit != nullptr && s < kSlots; ++s) {
            const CUnitFormation* unit = pcUnitAt(a, s);
            // Units are matched by ID among the army's slots. A hidden button that has given up
            // its place counts as not found, which empties the record below.
            if (unit != nullptr && unit->nGetUnitID() == r[i].pUnit->nGetUnitID() &&
                !(leaveBar && m_aaButtonData[a][s].nPos == -1)) {
                found = s;
                break;
            }
        }
        if (found >= 0) {
            const int32_t commandable = isCommandable(*pcUnitAt(a, found)) ? 1 : 0;
            r[i].nGroupKey = m_aaButtonData[a][found].nGroup;
            // Compared before nCommandable is overwritten in the next statement; the other way
            // round no change would ever be seen.
            r[i].nChanged = commandable != r[i].nCommandable ? 1 : 0;
            r[i].nCommandable = commandable;
            ++counted;
        } else {
            r[i] = SUnitAlignmentData{nullptr, 0, 0, kLeftArmy, r[i].nOrder};
        }
    }
    // Compact: empty records to the end, the others keeping their order.
    std::stable_partition(r, r + kSlots, [](const SUnitAlignmentData& x) { return x.pUnit != nullptr; });
    // Ranks are closed up before the partitions below move the records, so nOrder keeps the order
    // in which they stood until now.
    for (int32_t i = 0; i < counted; ++i) {
        r[i].nOrder = i;
    }
    bool anyChanged = false;
    bool becameCommandable = false;
    for (int32_t i = 0; i < counted; ++i) {
        anyChanged = anyChanged || r[i].nChanged != 0;
        becameCommandable = becameCommandable || (r[i].nChanged != 0 && r[i].nCommandable != 0);
    }
    // Without a change of command the places and groups stay as the player arranged them.
    if (!anyChanged) {
        return;
    }
    // Units that have just lost command go behind all the others. If some unit regained it, the
    // second partition then brings every commandable unit to the front. Both are stable, so
    // neighbours keep their order.
    std::stable_partition(r, r + counted,
                          [](const SUnitAlignmentData& x) { return !(x.nChanged != 0 && x.nCommandable == 0); });
    if (becameCommandable) {
        std::stable_partition(r, r + counted, [](const SUnitAlignmentData& x) { return x.nCommandable != 0; });
    }
    int32_t commandable = 0;
    for (int32_t i = 0; i < counted; ++i) {
        // Old keys are lifted by 100, and those of changed units by 200. If B and C shared group 1
        // and C changed, B gets 101 and C 201, so C no longer belongs to B's group and sorts
        // behind the unchanged ones.
        r[i].nGroupKey += 100 + (r[i].nChanged != 0 ? 100 : 0);
        commandable += r[i].nCommandable != 0 ? 1 : 0;
    }
    if (commandable > 1) {
        std::stable_sort(r, r + commandable, [](const SUnitAlignmentData& x, const SUnitAlignmentData& y) {
            return nBtnPosCompareWithAlignmentData(nullptr, &x, &y) < 0;
        });
    }
    // Turns the lifted keys into consecutive group numbers: 100, 102, 102, 201 become 0, 1, 1, 2.
    // A key below 100 has already been renumbered through an earlier member of its group and is
    // passed over.
    int32_t next = 0;
    for (int32_t i = 0; i < commandable; ++i) {
        const int32_t key = r[i].nGroupKey;
        if (key >= 100) {
            for (int32_t j = i; j < commandable; ++j) {
                if (r[j].nGroupKey == key) {
                    r[j].nGroupKey = next;
                }
            }
            ++next;
        }
    }
    // Units without command get a group number each, following on from the commandable ones, so
    // none of them shares a group.
    for (int32_t i = commandable; i < counted; ++i) {
        if (r[i].nGroupKey >= 0) {
            r[i].nGroupKey = next++;
        }
    }
    for (int32_t i = 0; i < counted; ++i) {
        // The record's index becomes the button's place, while the slot is found through the unit.
        // A lost unit whose button is kept hidden has its record reset instead.
        const int32_t s = nSlotOfUnit(a, r[i].pUnit);
        if (s < 0) {
            continue;
        }
        if (leaveBar && isLost(*r[i].pUnit)) {
            m_aaButtonData[a][s] = SKaoButtonData{};
        } else {
            m_aaButtonData[a][s] = SKaoButtonData{i, r[i].nGroupKey};
        }
    }
    // The arrangement has changed, so the focus goes to the slot that now holds the leftmost
    // place.
    m_anFocusSlot[a] = GetKaoButtonIndexFromButtonPos(0, a);
    if (a == m_nCurrentGunzei) {
        UpdateGroup();
    }
}

// Moves the button in slot a next to the one in slot b, behind it when after is set, else in front
// of it. The arguments are slots and both must hold a place; places stay consecutive and groups
// are not touched.
void CBtlCommandWindow::UpdateKaoButtonData(int32_t a, int32_t b, int32_t after)
{
    if (m_nCurrentGunzei < 0) {
        return;
    }
    SKaoButtonData* data = m_aaButtonData[m_nCurrentGunzei];
    if (a < 0 || a >= kSlots || b < 0 || b >= kSlots) {
        return;
    }
    const int32_t from = data[a].nPos;
    const int32_t to = data[b].nPos;
    if (from == to) {
        return;
    }
    if (to < from) {
        // Moving left: the buttons between the two shift right by one. Taking place 3 to the front
        // of place 1, the button at 2 goes to 3, b goes from 1 to 2 and a takes 1.
        for (int32_t s = 0; s < kSlots; ++s) {
            if (data[s].nPos > to && data[s].nPos < from) {
                ++data[s].nPos;
            }
        }
        if (after != 0) {
            data[a].nPos = to + 1;
        } else {
            data[b].nPos = to + 1;
            data[a].nPos = to;
        }
    } else {
        // Moving right is the mirror image. Taking place 0 behind place 2, the button at 1 goes to
        // 0, b goes from 2 to 1 and a takes 2.
        for (int32_t s = 0; s < kSlots; ++s) {
            if (data[s].nPos > from && data[s].nPos < to) {
                --data[s].nPos;
            }
        }
        if (after == 0) {
            data[a].nPos = to - 1;
        } else {
            data[b].nPos = to - 1;
            data[a].nPos = to;
        }
    }
}

// The caller's array needs kSlots entries. They are cleared first, so with no current army the
// answer is all zeros; records whose group lies outside the slots are not counted.
void CBtlCommandWindow::GetBtnNumInGroup(int32_t* counts) const
{
    for (int32_t g = 0; g < kSlots; ++g) {
        counts[g] = 0;
    }
    if (m_nCurrentGunzei < 0) {
        return;
    }
    for (const SKaoButtonData& d : m_aaButtonData[m_nCurrentGunzei]) {
        if (d.nGroup >= 0 && d.nGroup < kSlots) {
            ++counts[d.nGroup];
        }
    }
}

// ---- dragging ----

int32_t CBtlCommandWindow::nGetDruggingBtnIdx(CBtlDruggableButton* button, CQuorSurface** surface, CNPOINT* offset) const
{
    // Gives the slot of a face button that may be dragged, or -1. The button must be a face of the
    // current army, matched by its address, and its unit must belong to a user army; both output
    // pointers may be null.
    if (button == nullptr || m_nCurrentGunzei < 0 || (button->uiGetId() & 0xF00u) != kKaoButtonId) {
        return -1;
    }
    for (int32_t s = 0; s < kSlots; ++s) {
        const CKaoButton& face = m_aaKaoButton[m_nCurrentGunzei][s];
        if (face.pcGetButton() != button || !isPlayable(face.pcGetUnit())) {
            continue;
        }
        if (surface != nullptr) {
            *surface = face.pcGetFaceSurface();
        }
        if (offset != nullptr) {
            // The button's area is relative to the bar, so both origins are added to get its
            // screen position. With the bar at (100, 600), the button at (91, 0) and the pointer
            // at (200, 620) the offset is (9, 20), the point where the picture was gripped.
            const CREGION& bar = rcGetArea();
            const CREGION& place = button->rcGetArea();
            *offset = g_WindowSystem.ptGetMousePos() - CNPOINT(bar.x + place.x, bar.y + place.y);
        }
        return s;
    }
    return -1;
}

void CBtlCommandWindow::EndDrugging(CBtlDruggableButton* /*button*/, int32_t /*index*/, const CNPOINT& /*point*/,
                                   const CNPOINT& /*unused*/)
{
    // The arguments are not needed: the new layout is drawn from the places and groups stored by
    // the time the drag ends.
    UpdateGroup();
}
