// The battle view manager: its sprite's life, and each frame's sight circles and aimed tactic area
// taken from the battle (units, headquarters and forts of the viewing side).
#include "battle/scene/btl_view_manager.h"

#include <algorithm>
#include <new>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/lowlib/census.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/tactics.h"
#include "ui/framework/sprite_pass_calls.h"
#include "ui/framework/window_system.h"

// Turns the battle's state into the inputs of the fog pass once per update, and owns the sprite
// that runs it. The manager allocates the circle and tactic records, and the sprite keeps bare
// pointers to them. Update refills the records in place, so a later draw reads what the last
// enabled update wrote. Sides are tested against the scene's shown-side mask, and a missing scene,
// map, unit or object manager is tolerated. bCreate has to succeed before Update does any work,
// and Destroy clears the sprite's pointers along with the records.
CBtlViewManager* g_pBtlViewManager = nullptr;

namespace btl_view_manager {

// A tactic area half-size or depth at least this covers the field: no area is drawn.
constexpr int32_t kAreaNone = 32'767;
// The area's band terms start at half-sizes above this; the inner band lies this far inside.
constexpr int32_t kAreaOuterBand = 50;
// Smaller than the outer inset of 50, so the inner band term falls between the outer band term and
// the full area.
constexpr int32_t kAreaInnerBand = 12;

// Top states of a unit off the field: in its headquarters, waiting to re-awake, in a fort.
bool isOffField(const CUnitFormation& unit)
{
    const int32_t state = unit.eGetState();
    return state == UNIT_STATE_AT_HEADQUARTERS || state == UNIT_STATE_REAWAKE || state == UNIT_STATE_AT_FORT;
}

// Without a scene the mask is 3, bits 0 and 1, so sides 0 and 1 both count as shown.
int32_t nShownSides()
{
    return g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->byGetShownSideMask() : 3;
}

// The shift is done before the mask: with mask 2, side 1 gives 2 >> 1 & 1 = 1 and is shown, side 0
// is not. The range test comes first because a negative shift count would be undefined.
bool isShownSide(int32_t side) { return side >= 0 && side < 8 && (nShownSides() >> side & 1) != 0; }

int32_t nSquare(int32_t v) { return v * v; }

}  // namespace btl_view_manager

CQuorViewSprite::CQuorViewSprite() { ResetData(); }

CQuorViewSprite::~CQuorViewSprite() { Destroy(); }

// Leaves the picture copy alone, so ReleaseSpriteCopy can still find it afterwards. With both
// record pointers null, RenderViewWithShader returns before drawing.
void CQuorViewSprite::ResetData()
{
    m_ptScreen = CNPOINT(1, 1);
    m_ptMap = CNPOINT(1, 1);
    m_ptOrigin = CNPOINT();
    m_pCircles = nullptr;
    m_nCircleNum = 0;
    m_pTactic = nullptr;
    m_auiWord[0] = 0;
    m_auiWord[1] = 0;
}

// A failed registration leaves the base sprite created; the caller cleans up with Destroy, as
// CBtlViewManager::bCreate does.
bool CQuorViewSprite::bCreate()
{
    ResetData();
    SetOutsideBatch(1);
    if (!CQuorSprite::bCreate(sprite_pass::pcGetOffScreen(), kPriority, nullptr, static_cast<DRAW_TYPE>(kDrawTypePlain))) {
        return false;
    }
    return bAddToManager();
}

void CQuorViewSprite::Destroy()
{
    ReleaseSpriteCopy();
    CQuorSprite::Destroy();
    SetOutsideBatch(1);
}

void CQuorViewSprite::ManagedDrawToOffScreen()
{
    if (isInManager() && isVisible()) {
        UpdateViewWithoutSIMD();
    }
}

void CQuorViewSprite::UpdateViewWithoutSIMD()
{
    RenderViewWithShader(m_pCircles, m_nCircleNum, m_pTactic, m_ptScreen, m_ptMap);
}

CBtlViewManager::CBtlViewManager() { g_StandInJournal.Record("CBtlViewManager::CBtlViewManager"); }

CBtlViewManager::~CBtlViewManager() { Destroy(); }

// An earlier battle's view is torn down first, even when the new allocator turns out to be null.
// Each later failure goes through Destroy, which copes with a half-made view.
bool CBtlViewManager::bCreate(ovra::IMemoryAllocator* allocator)
{
    Destroy();
    if (allocator == nullptr) {
        return false;
    }
    // Stored before anything is allocated, because Destroy frees the records through this pointer.
    m_pAllocator = allocator;
    m_ptScreen = g_WindowSystem.ptGetScreenSize();
    if (!m_Sprite.bCreate()) {
        Destroy();
        return false;
    }
    void* circles = allocator->Alloc(sizeof(SFriendUnitFormationInfo) * kRecordNum,
                                     ovra::MakeAllocInfo(ovra::kAllocTagGame));
    void* tactic = allocator->Alloc(sizeof(SSenpouUnitFormationInfo), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    // The trailing parentheses zero the records. If just one of the two allocations succeeds, its
    // pointer is already in the member and Destroy gives it back.
    m_pCircles = circles != nullptr ? new (circles) SFriendUnitFormationInfo[kRecordNum]() : nullptr;
    m_pTactic = tactic != nullptr ? new (tactic) SSenpouUnitFormationInfo() : nullptr;
    if (m_pCircles == nullptr || m_pTactic == nullptr) {
        Destroy();
        return false;
    }
    // The sprite borrows the records and never frees them; the count stays 0 until UpdateView has
    // filled some.
    m_Sprite.SetCircles(m_pCircles, 0);
    m_Sprite.SetTactic(m_pTactic);
    // Hidden until the first update has filled the circles: no frame shows the field all in fog.
    m_Sprite.SetVisible(0);
    m_ptLastOrigin = CNPOINT(kNoOrigin, kNoOrigin);
    m_nUpdateFlag = 1;
    m_nEnable = 1;
    return true;
}

// Can be called repeatedly, since the pointers are null after the first call. The records are
// plain data, so they are freed without running destructors.
void CBtlViewManager::Destroy()
{
    if (m_pAllocator != nullptr) {
        if (m_pTactic != nullptr) {
            m_pAllocator->Free(m_pTactic);
        }
        if (m_pCircles != nullptr) {
            m_pAllocator->Free(m_pCircles);
        }
    }
    m_pTactic = nullptr;
    m_pCircles = nullptr;
    m_pAllocator = nullptr;
    m_Sprite.Destroy();
    // Drops the sprite's pointers to the records freed above.
    m_Sprite.ResetData();
    m_nEnable = 0;
    m_nUpdateFlag = 0;
}

void CBtlViewManager::Update()
{
    census::Updated("g_pBtlViewManager");
    if (!isCreated()) {
        return;
    }
    m_Sprite.SetVisible(m_nEnable != 0 ? 1 : 0);
    // While disabled, the records, map size and last origin keep the values of the last enabled
    // update.
    if (m_nEnable == 0) {
        return;
    }
    const CNPOINT offset = g_pBtlMapManager != nullptr ? g_pBtlMapManager->ptGetScreenOffset() : CNPOINT();
    // The origin is the offset negated: a map offset of (-300, 40) gives the origin (300, -40).
    const CNPOINT origin(-offset.x, -offset.y);
    UpdateMapBmpToMisc(origin);
    UpdateView(origin);
    m_ptLastOrigin = origin;
    m_nUpdateFlag = 0;
}

void CBtlViewManager::UpdateMapBmpToMisc(const CNPOINT& /*origin*/)
{
    const EZoomMode zoom =
        static_cast<EZoomMode>(g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetZoomMode() : 0);
    // Without a map manager the previous size is kept and handed on again.
    if (g_pBtlMapManager != nullptr) {
        m_ptMap = CNPOINT(g_pBtlMapManager->GetCxMapBmp2(zoom), g_pBtlMapManager->GetCyMapBmp2(zoom));
    }
    m_Sprite.SetMapSize(m_ptMap);
}

bool CBtlViewManager::isFogOff()
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || scene->nGetUserArmy(0) < 0) {
        return true;
    }
    // When both sides are shown (mask 3), side 0's plan decides; side 1's counts when bit 0 is
    // clear.
    const int32_t side = (scene->byGetShownSideMask() & 1) != 0 ? 0 : 1;
    return static_cast<int32_t>(scene->eGetHisakuEffected(side)) == kHisakuNoFog;
}

void CBtlViewManager::UpdateView(const CNPOINT& origin)
{
    using namespace btl_view_manager;
    if (!isCreated()) {
        return;
    }
    // Doubles as the next free place, so skipped units, headquarters and forts leave no gaps among
    // the circles.
    int32_t count = 0;
    const bool fog = !isFogOff();
    if (const CUnitManager* units = g_pUnitManager) {
        // Units stop at 32 circles, the number the shader takes, while the loops below may go on
        // to the records' capacity of 128.
        for (int32_t slot = 0; slot < CUnitManager::kUnitNum && count < btl_view::kShaderCircleNum; ++slot) {
            const CUnitFormation* unit = units->pcGetUnit(slot);
            // Slots belong to sides in blocks of 16: slot 20 / 16 is side 1.
            if (unit == nullptr || !unit->isCreated() || isOffField(*unit) || !isShownSide(slot / 16)) {
                continue;
            }
            const CUnitSoldier* commander = unit->pcGetCommander();
            const CNPOINT centre = commander != nullptr ? commander->ptGetDisplayPos() : unit->ptGetCommanderPos();
            btl_view::SetCircle(m_pCircles, count++, centre, unit->nGetAlertRange(), fog);
        }
    }
    if (const CBtlObjManager* objects = g_pBtlObjManager) {
        for (int32_t side = 0; side < CBtlObjManager::kHeadQuartersNum && count < btl_view::kCircleNum; ++side) {
            const CBtlObjHeadQuarters* home = objects->pcGetHeadQuartersBySide(side);
            if (home == nullptr || !isShownSide(static_cast<int32_t>(home->eGetBattleSide()))) {
                continue;
            }
            CNPOINT centre;
            home->ptGetApproachMilliMeterPos(centre);
            btl_view::SetCircle(m_pCircles, count++, centre, nAdjustParam(kParamHeadQuartersSight), fog);
        }
        for (int32_t n = 0; n < CBtlObjManager::kFortNum && count < btl_view::kCircleNum; ++n) {
            const CBtlObjFort* fort = objects->pcGetFort(n);
            // A fort with no endurance left gives no sight.
            if (fort == nullptr || fort->nGetEndurance() <= 0 || !isShownSide(static_cast<int32_t>(fort->eGetBattleSide()))) {
                continue;
            }
            CNPOINT centre;
            fort->ptGetApproachMilliMeterPos(centre);
            // Without fog a fort's circle is the open one too: its radius reaches past the field.
            btl_view::SetCircle(m_pCircles, count++, centre, fog ? fort->nGetEffectRange() : btl_view::kOpenOuter, true);
        }
    }
    // The count itself is unchanged: with 6 circles, places 6 and 7 repeat circle 4.
    btl_view::FillLastGroup(m_pCircles, count);
    FillTactic();
    m_Sprite.SetScreenSize(m_ptScreen);
    m_Sprite.SetOrigin(origin);
    m_Sprite.SetWords(kWord0, kWord1);
    m_Sprite.SetCircles(m_pCircles, count);
}

// The record is zeroed before any test, so each early return leaves an empty area instead of the
// last tactic's.
void CBtlViewManager::FillTactic()
{
    using namespace btl_view_manager;
    *m_pTactic = SSenpouUnitFormationInfo{};
    const CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetSenpouUnitFormation() : nullptr;
    if (unit == nullptr || isOffField(*unit)) {
        return;
    }
    const CTactics* tactic = pcBound(cGetTacticsElement()->pcGetTactics(unit->eGetTactics()));
    if (tactic == nullptr) {
        return;
    }
    using T = STacticsSaveData;
    const T& record = *tactic->pGetRecord();
    const int32_t a = record.nGet<T::kRangeX>();
    const int32_t b = record.nGet<T::kRangeY>();
    const int32_t c = record.nGet<T::kDistance>();
    if (a >= kAreaNone || b >= kAreaNone || c >= kAreaNone) {
        return;
    }
    SSenpouUnitFormationInfo& area = *m_pTactic;
    // Both half-sizes must exceed 50, or all three terms stay 0; below that the inset would go
    // negative and its square grow again. For a = 300 and b = 200 the outer term is 244 * 87 =
    // 21,228, the inner 324 * 138 = 44,712 and the full area 351 * 156 = 54,756.
    if (a > kAreaOuterBand && b > kAreaOuterBand) {
        area.nOuterBand = (nSquare(a - kAreaOuterBand) >> 8) * (nSquare(b - kAreaOuterBand) >> 8);
        area.nFullArea = (nSquare(a) >> 8) * (nSquare(b) >> 8);
        area.nInnerBand = (nSquare(a - kAreaInnerBand) >> 8) * (nSquare(b - kAreaInnerBand) >> 8);
    }
    // Half the unit's alpha, rounded down: 255 gives 127, and a complement of 129. The two always
    // add up to 256.
    area.nStrength = static_cast<int32_t>(unit->byGetAlpha()) * 128 / 256;
    area.nComplement = 256 - area.nStrength;
    const CNPOINT centre = unit->ptGetCommanderPos();
    const CNPOINT direction = unit->ptGetDirection();
    for (int32_t k = 0; k < 2; ++k) {
        // Brings the position to the circles' field units, dropping the fraction: 500,000 / 1,024
        // gives 488.
        area.asCentre[k][0] = static_cast<int16_t>(centre.x / 1024);
        area.asCentre[k][1] = static_cast<int16_t>(centre.y / 1024);
        // A direction with x = 0 is stored as (-32,768, 0) whatever its y, so the stored x is not
        // 0 for it.
        area.asDirection[k][0] = static_cast<int16_t>(direction.x != 0 ? direction.x : -32'768);
        area.asDirection[k][1] = static_cast<int16_t>(direction.x != 0 ? direction.y : 0);
    }
    area.asHalf[0] = static_cast<int16_t>(a);
    area.asHalf[1] = static_cast<int16_t>(b);
    area.asHalf[2] = static_cast<int16_t>(a);
    area.asHalf[3] = static_cast<int16_t>(a);
    area.nDepth = c;
}
