// The battle's information pop-ups: the unit focus window and the fort and headquarters panels, made
// with the shown battle's windows, chosen, placed and shown every frame, and taken down with them.
#include <new>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_fort_info.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "core/memory/memory_allocator_if.h"

namespace btl_scene_focus_cpp {

constexpr uint32_t kFocusWinFlags = 0x40000;
constexpr uint32_t kInfoPriority = 0x2FF01;
// The space left beside a panel. The place is asked for a box this much wider and the panel is
// then moved right by the same amount: a 200 wide panel asks for 230, moves 30, and ends at the
// box's right edge.
constexpr int32_t kGap = 30;
constexpr uint32_t kPadL = 0x400;
constexpr uint32_t kPadR = 0x800;
// The secret plan that, once in effect for the player's side, shows the enemy headquarters panel
// even without sight of it; see UpdateFortInfoFor.
constexpr int32_t kPlanSight = 11;
const ovra::S_MEM_ALLOC_INFO kInfo = ovra::MakeAllocInfo(ovra::kAllocTagGame);

// Builds the panel in a block of the given heap, and gives null without a heap or a free block.
// The panel is only constructed; the caller still has to call its bCreate.
template <class T>
T* pNewPanel(ovra::IMemoryAllocator* allocator)
{
    void* block = allocator != nullptr ? allocator->Alloc(sizeof(T), kInfo) : nullptr;
    return block != nullptr ? new (block) T : nullptr;
}

// Undoes pNewPanel and bCreate in reverse: Destroy, the destructor, then the block. The heap must
// be the one the panel came from. The pointer is taken by reference and nulled, so a second call
// does nothing.
template <class T>
void DeletePanel(T*& panel, ovra::IMemoryAllocator* allocator)
{
    if (panel == nullptr) {
        return;
    }
    panel->Destroy();
    panel->~T();
    if (allocator != nullptr) {
        allocator->Free(panel);
    }
    panel = nullptr;
}

// The special fort the battle AI's map analysis names, null for none.
CBtlObjFort* pcSpecialFort()
{
    const CBtlAlgoMapInfo* map = g_pBtlAlgoManager != nullptr ? g_pBtlAlgoManager->pcGetMapInfo() : nullptr;
    // Without a map analysis the index is -1, which the range test below turns into null.
    const int32_t index = map != nullptr ? map->nGetSpecialFort() : -1;
    return index >= 0 && index < CBtlObjFort::kSpecialKindEnd && g_pBtlObjManager != nullptr
               ? g_pBtlObjManager->pcGetFort(index)
               : nullptr;
}

// A panel's shown state changed only when it differs (a headquarters panel takes its numbers when it
// is shown, and keeps them while it stays shown).
void ShowPanel(CFortInfo* panel, bool shown)
{
    if (panel != nullptr && panel->rGetSprite().isVisible() != shown) {
        panel->SetVisible(shown ? 1 : 0);
    }
}

}  // namespace btl_scene_focus_cpp

using namespace btl_scene_focus_cpp;

CBtlObjFort* CBtlSceneManager::pcGetSpecialFort() { return pcSpecialFort(); }

// The slide mark is cleared with the new window because UpdateUnitFocusWindow keeps the window
// hidden while it is set.
void CBtlSceneManager::CreateFocusWin()
{
    m_nCameraSlid = 0;
    m_FocusWindow.bCreate(kFocusWinFlags, kInfoPriority, m_pUiHeap);
}

void CBtlSceneManager::DestroyFocusWin() { m_FocusWindow.Destroy(); }

// Makes one of two sets. An offline battle outside the campaign gets the special fort's panel,
// both headquarters panels with their bonuses, and the kKyoukaInfoNum fort panels. An online or
// campaign battle gets only the headquarters panels, with no bonuses and a last argument of 1. A
// panel that could not be allocated stays null, and the update skips it.
void CBtlSceneManager::CreateFortInfos()
{
    ovra::IMemoryAllocator* heap = m_pUiHeap;
    const int32_t player = eGetPlayerSide();
    const SInitParam* param = pcGetInitParam();
    // Side is judged from the player's seat: for a player on side 1, side 0 gives 1 (enemy) and
    // side 1 gives 0.
    const auto enemy = [&](int32_t side) { return side != player ? 1 : 0; };
    const auto sideFlags = [&](int32_t side) { return param != nullptr ? param->auiSideFlags[side] : 0u; };
    if (!isOnline(0) && isCampaign() == 0) {
        if (CBtlObjFort* fort = pcSpecialFort()) {
            int32_t words[SFortEffect::kColumnNum];
            // All columns are copied first, since column 11 is then overwritten whatever the
            // fort's effect held there; the mask is built from the changed copy.
            for (int32_t i = 0; i < SFortEffect::kColumnNum; ++i) {
                words[i] = fort->rGetFortEffect().anFlag[i];
            }
            // The special fort's mark is its side's fort technology.
            words[11] = fort->isTechBacked() ? 1 : 0;
            if ((m_pSpecialFortInfo = pNewPanel<CFortInfo>(heap)) != nullptr) {
                m_pSpecialFortInfo->bCreate(kInfoPriority, heap, enemy(fort->eGetBattleSide()),
                                            static_cast<E_JINKYOUKA_TYPE>(fort->nGetEffectKind()),
                                            CFortInfo::uiFortMask(words));
            }
        }
        for (int32_t side = 0; side < btl::kSideNum; ++side) {
            const uint32_t flags = sideFlags(side);
            // Each bonus of the side sets its own bit, so healing with command points gives 0x1000
            // | 0x4000 = 0x5000. Without start parameters the flags are 0 and so is the mask.
            const uint32_t mask = ((flags & SInitParam::kSideFlagHealing) != 0 ? 0x1000u : 0u) |
                                  ((flags & SInitParam::kSideFlagRecovery) != 0 ? 0x2000u : 0u) |
                                  ((flags & SInitParam::kSideFlagCommandPoint) != 0 ? 0x4000u : 0u);
            if ((m_apHeadQuarterInfo[side] = pNewPanel<CHeadQurterInfo>(heap)) != nullptr) {
                m_apHeadQuarterInfo[side]->bCreate(kInfoPriority, heap, side, enemy(side), mask, 0);
            }
        }
        // Panel k stands for effect kind 6 + k, the same sum UpdateFortInfoFor uses to find the
        // panel for a focused fort; the two must change together.
        for (int32_t k = 0; k < kKyoukaInfoNum; ++k) {
            if ((m_apKyoukaInfo[k] = pNewPanel<CFortInfo>(heap)) != nullptr) {
                m_apKyoukaInfo[k]->bCreate(kInfoPriority, heap, enemy(1), static_cast<E_JINKYOUKA_TYPE>(6 + k), 0);
            }
        }
        return;
    }
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        if ((m_apHeadQuarterInfo[side] = pNewPanel<CHeadQurterInfo>(heap)) != nullptr) {
            m_apHeadQuarterInfo[side]->bCreate(kInfoPriority, heap, side, enemy(side), 0, 1);
        }
    }
}

// Frees into m_pUiHeap, where CreateFortInfos took the panels from, so that heap must still be
// there.
void CBtlSceneManager::DestroyFortInfos()
{
    DeletePanel(m_pSpecialFortInfo, m_pUiHeap);
    for (CHeadQurterInfo*& panel : m_apHeadQuarterInfo) {
        DeletePanel(panel, m_pUiHeap);
    }
    for (CFortInfo*& panel : m_apKyoukaInfo) {
        DeletePanel(panel, m_pUiHeap);
    }
}

// Picks the unit to describe, then the window's place, size and visibility. Modes 0 and 1 look at
// a locked friend, then at the unit in focus. Modes 2 and 3 look at a locked friend, a locked
// enemy, then the unit chosen by the held shoulder button.
void CBtlSceneManager::UpdateUnitFocusWindow()
{
    CBtlUnitFocusWindow& window = m_FocusWindow;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CMouseCursorManager* cursor = pGetMouseCursorManager();
    bool outside = false;
    if (cursor != nullptr && cursor->isShown()) {
        const CNPOINT p = g_WindowSystem.ptGetMousePos();
        // Only a shown pointer can count as outside the screen; with the pointer hidden the window
        // is not held back by its position.
        outside = p.x < 0 || p.y < 0 || p.x >= screen.x || p.y >= screen.y;
    }
    if (m_Input.nDragButton != -1 || m_nCameraSlid != 0 || outside) {
        window.SetVisible(0);
        return;
    }
    const int32_t mode = nOpeMode();
    const bool army = m_nUserArmy1 != -1;
    // Without an army of the user's (m_nUserArmy1 is -1) the shoulder buttons count as not held,
    // so only the unit in focus is described.
    const bool lHeld = army && bHeld(kPadL);
    const bool rHeld = army && bHeld(kPadR);
    const int32_t player = eGetPlayerSide() & 1;
    CBtlCommandWindow& own = m_aCommandWindow[player];
    CBtlCommandWindow& other = m_aCommandWindow[player ^ 1];
    const CUnitFormation* focused = g_pUnitManager != nullptr ? g_pUnitManager->pcGetFocusUnit() : nullptr;
    const CUnitFormation* u = focused;
    // L names the own bar's current unit and R the other bar's; L wins when both are held.
    if (mode >= 2 && army) {
        u = lHeld ? own.pcGetCurrentUnit() : (rHeld ? other.pcGetCurrentUnit() : focused);
    }
    CNPOINT size;
    // With no size to place by, the window stays as the last frame left it.
    if (!window.bGetAreaSize(size)) {
        return;
    }
    const CNPOINT widened(size.x + kGap, size.y);
    const CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    // Being shown needs both no running cut-in and this scene holding the view focus, so an opened
    // menu hides the window.
    const bool shown = (cutins == nullptr || !cutins->isActive()) && g_WindowSystem.pGetFocusView() == this;
    CNPOINT pos;
    const bool at = !lHeld && !rHeld;
    // With no unit the window is hidden here, but the method goes on: in the branches below a lock
    // can still supply a unit and show it again.
    if (u == nullptr) {
        window.SetVisible(0);
        GetFocusWindowPos(pos, widened, 1, rHeld ? 1 : 0);
        pos.x += kGap;
    } else if (mode < 2) {
        GetFocusWindowPos(pos, widened, 1, 0);
        pos.x += kGap;
    } else {
        GetFocusWindowPos(pos, widened, at ? 1 : 0, lHeld ? 1 : 0);
        if (at) {
            pos.x += kGap;
        }
    }
    // The contents and place are updated before the visibility, so the window does not appear with
    // the previous unit's data.
    const auto show = [&](const CUnitFormation* unit, CNPOINT where, int32_t compact, bool visible) {
        window.Update(unit, where, compact);
        window.SetVisible(visible ? 1 : 0);
    };
    if (mode < 2) {
        if (own.isFriendLock() != 0) {
            const CUnitFormation* v = own.pcGetLockedFriend();
            if (v == nullptr) {
                return;
            }
            // A locked friend's window is placed by its plain size, replacing the place worked out
            // above with the gap.
            GetFocusWindowPos(pos, size, 1, 0);
            show(v, pos, 0, shown);
            return;
        }
        if (u == nullptr) {
            return;
        }
        bool visible = focused != nullptr && shown;
        // In mode 0 with units selected, pointing at a unit of the player's own side hides the
        // window; enemy units still show theirs.
        if (mode == 0 && own.CheckSelectedUnit(1) > 0) {
            const IBtlFocusableObj* obj = pcGetFocusableObj();
            if (obj != nullptr && obj->eGetObjType() == BTL_OBJ_UNIT && obj->eGetBattleSide() == eGetPlayerSide()) {
                visible = false;
            }
        }
        show(u, pos, 0, visible);
        return;
    }
    // The friend lock is tested before the enemy lock, so it wins if both are set. Holding L
    // changes the compact argument from 1 to 0.
    if (own.isFriendLock() != 0) {
        const CUnitFormation* v = own.pcGetJumpUnit();
        if (v == nullptr) {
            return;
        }
        GetFocusWindowPos(pos, size, 1, 0);
        show(v, pos, lHeld ? 0 : 1, shown);
    } else if (other.isEnemyLock() != 0) {
        // R switches from the unit last jumped to over to the enemy bar's current unit, and the
        // place and the compact argument change with it.
        const CUnitFormation* v = rHeld ? other.pcGetCurrentUnit() : other.pcGetJumpUnit();
        if (v == nullptr) {
            return;
        }
        GetFocusWindowPos(pos, size, rHeld ? 0 : 1, 0);
        show(v, pos, rHeld ? 0 : 1, shown);
    } else if (u != nullptr) {
        // While R is held the window also needs the player's current army to be playable.
        show(u, pos, at ? 1 : 0, shown && (own.IsCurrentGunzeiPlayable() || !rHeld));
    } else if (army && rHeld) {
        // With R alone, u already was the other bar's current unit, so this finds one only when L
        // is held too and the own bar has no current unit.
        if (const CUnitFormation* c = other.pcGetCurrentUnit()) {
            show(c, pos, at ? 1 : 0, other.isCursorShown() != 0 && shown);
        }
    }
}

void CBtlSceneManager::UpdateFortInfo()
{
    UpdateFortInfoFor(g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetFocusObj() : nullptr);
}

// Shows at most one kind of panel for the object in focus and hides the rest. Online it returns at
// once and leaves the panels untouched. It reads whether the unit focus window is visible now, so
// that window has to be updated first or the panels follow its old state.
void CBtlSceneManager::UpdateFortInfoFor(const CBtlBaseObj* focus)
{
    if (isOnline(0)) {
        return;
    }
    const CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    bool show = !m_FocusWindow.isVisible() && (cutins == nullptr || !cutins->isActive());
    // In the council view the panels appear only over the battle map.
    if (m_nCouncilView != 0) {
        show = show && m_MiniMapWindow.isBtlMap() != 0;
    }
    // With nothing in focus the type is -1, which matches no object, so all panels are hidden
    // below.
    const EBtlObjType type = focus != nullptr ? focus->eGetObjType() : static_cast<EBtlObjType>(-1);
    int32_t kind = -1;
    if (type == BTL_OBJ_FORT) {
        const auto* fort = static_cast<const CBtlObjFort*>(focus);
        kind = fort->nGetEffectKind();
        // A fort with no endurance left shows no panel.
        if (fort->nGetEndurance() <= 0) {
            show = false;
        }
    }
    const auto place = [&](CFortInfo* panel) {
        const CNPOINT size = panel->ptGetAreaSize();
        CNPOINT pos;
        GetFocusWindowPos(pos, CNPOINT(size.x + kGap, size.y), 1, 0);
        panel->SetAreaPos(CNPOINT(pos.x + kGap, pos.y));
    };
    if (m_pSpecialFortInfo != nullptr) {
        const bool shown = pcSpecialFort() != nullptr && show && kind >= 0 && kind < CBtlObjFort::kSpecialKindEnd;
        if (shown) {
            place(m_pSpecialFortInfo);
        }
        ShowPanel(m_pSpecialFortInfo, shown);
    }
    const int32_t player = eGetPlayerSide();
    // The side stays -1 when nothing may be shown or the focus is no headquarters, so the loop
    // hides both panels.
    const int32_t side = show && type == BTL_OBJ_HEADQUARTERS ? focus->eGetBattleSide() : -1;
    for (int32_t s = 0; s < btl::kSideNum; ++s) {
        CHeadQurterInfo* panel = m_apHeadQuarterInfo[s];
        if (panel == nullptr) {
            continue;
        }
        if (s != side) {
            ShowPanel(panel, false);
            continue;
        }
        // The player's own headquarters is always shown in focus. The enemy's needs the sight plan
        // in effect for the player's side, or the building being in sight.
        bool visible = false;
        if (s == player) {
            visible = true;
        } else if (btl::bSide(player)) {
            visible = static_cast<int32_t>(m_aeHisakuEffected[player & 1]) == kPlanSight || focus->isEnemyInSight();
        }
        place(panel);
        ShowPanel(panel, visible);
    }
    for (int32_t k = 0; k < kKyoukaInfoNum; ++k) {
        CFortInfo* panel = m_apKyoukaInfo[k];
        if (panel == nullptr) {
            continue;
        }
        // A focused fort of kind 7 shows panel 1, as 7 = 6 + 1. Kind -1, for anything but a fort,
        // matches no panel.
        const bool shown = show && kind == 6 + k;
        if (shown) {
            place(panel);
        }
        ShowPanel(panel, shown);
    }
}
