// The bars a shown battle draws over its field (each side's reserve over its headquarters, each gate's
// and barrier's durability, each fort's and camp's), made with the maxima of the defended city or of
// the battle's kind, moved over their objects each frame; the pause indicator that pulses while the
// battle is paused; and the picture of a face button being dragged.
#include <algorithm>

#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/unit_icon.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/record_table.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/window_system.h"
#include "gamedata/game_data.h"

namespace btl_scene_ui_bars {

// The bar pictures of the player's side and the other, the base plate and a gate's plate by a special
// fort with a gate effect.
constexpr int32_t kBarOwnPart = 0x95C;
constexpr int32_t kBarOtherPart = 0x95D;
constexpr int32_t kBarBasePart = 0x95E;
constexpr int32_t kBarSpecialBasePart = 0x95F;
constexpr uint32_t kBarFullLength = 96;
constexpr uint32_t kBarX = 8;
constexpr uint32_t kBarY = 5;
constexpr int32_t kNumberKind = 7;
constexpr int32_t kNumberSpacing = 1;
constexpr CNPOINT kNumberAt(32, 3);
constexpr uint32_t kNumberDigits = 6;
constexpr uint32_t kBarViewId = 0x40404040u;
// The width, height and number layout here are shared by the reserve, gate and fort bars alike.
// The place is only a starting one: UpdateFieldBars moves a bar over its object with SetAreaPos.
constexpr CREGION kBarRegion(720, 308, 112, 20);
constexpr uint32_t kBarPriority = 1022;
// The bars stand this far from their object's screen point.
constexpr CNPOINT kYobiheiBarAt(-60, -146);
// Gates, barriers, forts and camps share this offset; only the headquarters bars use the other.
// The bar is 112 wide, so at -60 it reaches from 60 left of the object's point to 52 right of it.
constexpr CNPOINT kObjectBarAt(-60, -90);
// The maxima without a defended city: a tutorial's, else one (never a zero scale).
constexpr int32_t kTutorialDoorMax = 200;
constexpr int32_t kCampaignFortMax = 300;
constexpr int32_t kCampaignCampMax = 100;
constexpr int32_t kNoCityMax = 1;
// The pause indicator's picture and place in the draw order; the face drag picture's size and place.
constexpr int32_t kPausePart = 0x957;
constexpr uint32_t kPausePriority = 0x2FF00;
constexpr CNPOINT kDragImageSize(48, 60);
constexpr uint32_t kDragImagePriority = 0x10000000;

// The defaults hold when no branch of Maxima applies. A branch that does apply sets all four
// together, so values from two sources are never mixed.
struct SMaxima {
    int32_t nGate = kNoCityMax;
    int32_t nBarrier = kNoCityMax;
    int32_t nFort = kNoCityMax;
    int32_t nCamp = kNoCityMax;
};

// The defended city: where the defending side's commander stands.
const CCity* pcDefendedCity(const CBtlSceneManager::SInitParam& param)
{
    // Entry 1 of aeCommander is the defending side. A missing commander, or one whose place gives
    // no bound city, yields null, which Maxima takes as having no city to ask.
    const CPerson* commander = pcBound(cGetPersonElement()->pcGetPerson(param.aeCommander[1]));
    return commander != nullptr ? pcBound(cGetCityElement()->pcGetCity(commander->eGetLocationCity())) : nullptr;
}

// The sources are tried in a fixed order: campaign parameters, then the defended city, then the
// tutorial's constants, then 1. A campaign battle therefore ignores the city even when one was
// found. With a null param the first two cannot apply, which leaves the tutorial's constants or 1.
SMaxima Maxima(const CBtlSceneManager& scene, const CBtlSceneManager::SInitParam* param)
{
    SMaxima m;
    const CCity* city = param != nullptr ? pcDefendedCity(*param) : nullptr;
    if (scene.isCampaign() != 0 && param != nullptr) {
        // The gates share one maximum, so the larger starting durability is taken and neither gate
        // begins above it. With 800 and 500 the maximum is 800, and the second gate's bar starts
        // at 500 of 800.
        m.nGate = std::max(param->anGateDef[0], param->anGateDef[1]);
        m.nBarrier = param->nBarrierDef;
        m.nFort = kCampaignFortMax;
        m.nCamp = kCampaignCampMax;
    } else if (city != nullptr) {
        m.nGate = city->CalcMaxGateDef();
        m.nBarrier = city->CalcMaxBarrierDef();
        m.nFort = city->CalcMaxHeihouJinDef();
        m.nCamp = city->CalcMaxKyoukaJinDef();
    } else if (scene.nGetTutorial() != 0 && !scene.isOnlinePvP(0)) {
        m.nGate = kTutorialDoorMax;
        m.nBarrier = kTutorialDoorMax;
        m.nFort = kCampaignFortMax;
        m.nCamp = kCampaignCampMax;
    }
    return m;
}

// Gives the settings common to all the field bars; the callers vary only the side's colour, the
// picture width, the maximum and the heap. The bars get the same view id and the same priority, so
// the id cannot tell one bar from another.
SBarWithNumberParam BarParam(CBtlSceneManager& scene, bool players, uint32_t width, int32_t maximum,
                             ovra::IMemoryAllocator* allocator)
{
    SBarWithNumberParam p{};
    p.eBarPart = static_cast<ESurfaceParts>(players ? kBarOwnPart : kBarOtherPart);
    p.uiBarWidth = width;
    p.uiFullLength = kBarFullLength;
    p.nMaximum = maximum;
    p.uiBarX = kBarX;
    p.uiBarY = kBarY;
    p.eNumberType = static_cast<ESPRITE_NUMBER_TYPE>(kNumberKind);
    p.nNumberSpacing = kNumberSpacing;
    p.nNumberX = kNumberAt.x;
    p.nNumberY = kNumberAt.y;
    p.uiNumberDigits = kNumberDigits;
    p.pParent = &scene;
    p.uiId = kBarViewId;
    p.rcRegion = kBarRegion;
    p.eBasePart = static_cast<ESurfaceParts>(kBarBasePart);
    p.uiPriority = kBarPriority;
    p.pAllocator = allocator;
    return p;
}

// An object's screen point and the bar's place from it.
CNPOINT ptBarAt(const IBtlFocusableObj& object, const CNPOINT& from)
{
    // The object gives its position in millimetres of the field, which must become a screen point
    // before the pixel offset is added. A gate shown at (500, 400) puts its bar at (500 - 60, 400
    // - 90), that is (440, 310).
    CNPOINT position;
    object.ptGetTargetMilliMeterPos(position);
    CNPOINT screen;
    CUnitManager::MilliMeterToScreen(&screen, position);
    return screen + from;
}

// A gate's or fort's bar over its object while it stands; hidden (keeping its place) once it fell.
template <typename TBar, typename TObject>
void FollowObject(TBar& bar, const TObject& object)
{
    // The bar gets the durability in both cases, so its number still reaches zero after the fall.
    // Nothing here turns a hidden bar visible again; that is left to SetVisibleFieldBars.
    const int32_t durability = object.nGetEndurance();
    if (durability > 0) {
        bar.SetAreaPos(ptBarAt(object, kObjectBarAt));
    } else {
        bar.SetVisible(0);
    }
    bar.Update(durability);
}

}  // namespace btl_scene_ui_bars

void CBtlSceneManager::RegisterFieldBarsWithIcons(bool registered)
{
    // The order the icons are pushed by them: the two reserve bars, the four gate bars, the six fort bars;
    // a slot without its object has no bar and takes no part.
    CBarWithNumber* gauges[btl::kSideNum + kDoorBarNum + kFortBarNum];
    // Counts the bars packed so far, so an index in gauges is not a gate or fort number. With both
    // reserve bars and gates 0 and 2 only, gate 2 lands in entry 3 and n ends at 4 plus the forts.
    // The array has room for all the slots, so n cannot pass its end.
    int32_t n = 0;
    const auto add = [&gauges, &n](CBarWithNumber& bar) {
        if (bar.GetBar().isCreated()) {
            gauges[n++] = &bar;
        }
    };
    for (CBarWithNumber& bar : m_aYobiheiBar) {
        add(bar);
    }
    for (CBarWithNumber& bar : m_aDoorBar) {
        add(bar);
    }
    for (CFortBar& bar : m_aFortBar) {
        add(bar);
    }
    // The array is local to this call, so the pointer handed over is good only until the function
    // returns. Unregistering passes null and zero whatever bars still exist.
    CUnitIcon::SetFieldGauges(registered ? gauges : nullptr, registered ? n : 0);
}

void CBtlSceneManager::CreateFieldBars()
{
    using namespace btl_scene_ui_bars;
    const CBtlObjManager* objects = g_pBtlObjManager;
    const int32_t player = eGetPlayerSide();
    CREGION part;
    CPartsMgr* parts = pGetPartsMgr();
    if (parts != nullptr) {
        parts->pGetParts(static_cast<ESurfaceParts>(kBarOwnPart), &part);
    }
    // A negative width is raised to zero before the cast, as it would otherwise turn into a huge
    // unsigned length.
    const uint32_t width = static_cast<uint32_t>(std::max(part.width, 0));
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        // The starting reserve is taken as the full bar and also remembered, because
        // UpdateFieldBars compares against the remembered value to see when the bar's maximum has
        // to grow.
        m_anYobiheiBarMax[side] = m_anYobihei[side];
        m_aYobiheiBar[side].bCreate(BarParam(*this, side == player, width, m_anYobihei[side], m_pUiHeap));
    }
    // Without the object manager there are no gates or forts to ask, so only the reserve bars are
    // made, and they are still registered with the icons.
    if (objects == nullptr) {
        RegisterFieldBarsWithIcons(true);
        return;
    }
    const SMaxima maxima = Maxima(*this, pcGetInitParam());
    const CBtlObjFort* special = pcGetSpecialFort();
    // The special plate needs both a special fort and its effect flag 1. It then goes to the real
    // gates of either side, while barriers keep the base plate.
    const bool gatePlate = special != nullptr && special->rGetFortEffect().anFlag[1] != 0;
    for (int32_t n = 0; n < kDoorBarNum; ++n) {
        const CBtlObjDoor* door = objects->pcGetGate(n);
        if (door == nullptr) {
            continue;
        }
        const int32_t maximum = door->isBarrier() ? maxima.nBarrier : maxima.nGate;
        const bool players = static_cast<int32_t>(door->eGetBattleSide()) == player;
        m_aDoorBar[n].bCreate(BarParam(*this, players, width, maximum, m_pUiHeap));
        if (!door->isBarrier() && gatePlate) {
            m_aDoorBar[n].ChangeBaseParts(static_cast<ESurfaceParts>(kBarSpecialBasePart));
        }
    }
    for (int32_t n = 0; n < kFortBarNum; ++n) {
        const CBtlObjFort* fort = objects->pcGetFort(n);
        if (fort == nullptr) {
            continue;
        }
        const int32_t kind = fort->nGetEffectKind();
        // The effect kind splits the fort slots: kinds below kSpecialKindEnd are scaled by the
        // fort maximum and the rest by the camp maximum. The same kind is passed on to the fort
        // bar.
        const int32_t maximum = kind < CBtlObjFort::kSpecialKindEnd ? maxima.nFort : maxima.nCamp;
        const bool players = static_cast<int32_t>(fort->eGetBattleSide()) == player;
        m_aFortBar[n].bCreate(BarParam(*this, players, width, maximum, m_pUiHeap), 0,
                              static_cast<E_JINKYOUKA_TYPE>(kind));
    }
    // This has to follow the creation loops, since registration leaves out a bar that is not yet
    // created.
    RegisterFieldBarsWithIcons(true);
}

// UpdateUI calls this once per update. A slot is touched only when its object exists and its bar
// was created, so battles with fewer gates or forts need no special case.
void CBtlSceneManager::UpdateFieldBars()
{
    using namespace btl_scene_ui_bars;
    const CBtlObjManager* objects = g_pBtlObjManager;
    if (objects == nullptr) {
        return;
    }
    for (int32_t side = 0; side < btl::kSideNum; ++side) {
        const CBtlObjHeadQuarters* home = objects->pcGetHeadQuartersBySide(side);
        CBarWithNumber& bar = m_aYobiheiBar[side];
        if (home == nullptr || !bar.GetBar().isCreated()) {
            continue;
        }
        bar.SetAreaPos(ptBarAt(*home, kYobiheiBarAt));
        // The maximum only grows, to the most the side has held.
        if (m_anYobiheiBarMax[side] < m_anYobihei[side]) {
            // The remembered maximum and the bar's own must change together, and before Update, so
            // the value shown never exceeds the scale. A side that starts with 3000 and grows to
            // 3500 gets a maximum of 3500, and keeps it when it later drops to 2000.
            m_anYobiheiBarMax[side] = m_anYobihei[side];
            bar.SetMaxValue(m_anYobihei[side]);
        }
        bar.Update(m_anYobihei[side]);
    }
    for (int32_t n = 0; n < kDoorBarNum; ++n) {
        const CBtlObjDoor* door = objects->pcGetGate(n);
        if (door != nullptr && m_aDoorBar[n].GetBar().isCreated()) {
            FollowObject(m_aDoorBar[n], *door);
        }
    }
    for (int32_t n = 0; n < kFortBarNum; ++n) {
        const CBtlObjFort* fort = objects->pcGetFort(n);
        if (fort != nullptr && m_aFortBar[n].GetBar().isCreated()) {
            FollowObject(m_aFortBar[n], *fort);
        }
    }
}

// The reserve bars take the flag as it is, while a gate or fort bar also needs durability left in
// its object. Without the object manager the gate and fort bars keep the state they had.
void CBtlSceneManager::SetVisibleFieldBars(int32_t visible)
{
    const CBtlObjManager* objects = g_pBtlObjManager;
    for (CBarWithNumber& bar : m_aYobiheiBar) {
        bar.SetVisible(visible);
    }
    // A broken gate's or fallen fort's bar stays hidden.
    for (int32_t n = 0; n < kDoorBarNum && objects != nullptr; ++n) {
        if (const CBtlObjDoor* door = objects->pcGetGate(n)) {
            m_aDoorBar[n].SetVisible(visible != 0 && door->nGetEndurance() != 0 ? 1 : 0);
        }
    }
    for (int32_t n = 0; n < kFortBarNum && objects != nullptr; ++n) {
        if (const CBtlObjFort* fort = objects->pcGetFort(n)) {
            m_aFortBar[n].SetVisible(visible != 0 && fort->nGetEndurance() != 0 ? 1 : 0);
        }
    }
}

// Undoes the special plate that CreateFieldBars may have put on the gates. Barriers go through the
// same loop, but they already have the base plate.
void CBtlSceneManager::ResetDoorBarPlates()
{
    const CBtlObjManager* objects = g_pBtlObjManager;
    for (int32_t n = 0; n < kDoorBarNum && objects != nullptr; ++n) {
        if (objects->pcGetGate(n) != nullptr && m_aDoorBar[n].GetBar().isCreated()) {
            m_aDoorBar[n].ChangeBaseParts(static_cast<ESurfaceParts>(btl_scene_ui_bars::kBarBasePart));
        }
    }
}

void CBtlSceneManager::DestroyFieldBars()
{
    // The icons must let go of the bars before these are destroyed, or they would be left with
    // pointers to destroyed bars.
    RegisterFieldBarsWithIcons(false);
    for (CBarWithNumber& bar : m_aYobiheiBar) {
        bar.Destroy();
    }
    for (CBarWithNumber& bar : m_aDoorBar) {
        bar.Destroy();
    }
    for (CFortBar& bar : m_aFortBar) {
        bar.Destroy();
    }
}

void CBtlSceneManager::CreatePauseIndicator()
{
    using namespace btl_scene_ui_bars;
    CREGION source;
    CPartsMgr* parts = pGetPartsMgr();
    // One lookup gives both things needed: the sheet as the return value and the picture's region
    // within it in source. Without the sheet no indicator is made, and UpdatePauseIndicator then
    // does nothing.
    CQuorSurface* picture = parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(kPausePart), &source) : nullptr;
    if (picture == nullptr || !m_PauseIndicator.bCreate(picture, kPausePriority, nullptr, static_cast<DRAW_TYPE>(2))) {
        return;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    m_PauseIndicator.SetSrcRegion(source);
    // Centres the picture at its own size. On a 1280 by 720 screen a 200 by 80 picture is placed
    // at (540, 320).
    m_PauseIndicator.SetArea(CREGION((screen.x - source.width) / 2, (screen.y - source.height) / 2, source.width,
                                     source.height));
    m_PauseIndicator.bAddToManager();
    m_PauseIndicator.SetVisible(0);
}

void CBtlSceneManager::UpdatePauseIndicator()
{
    if (!m_PauseIndicator.isCreated()) {
        return;
    }
    // Both values are worked out by UpdateUI just before it calls this, so the alpha and the
    // visibility belong to the same frame.
    m_PauseIndicator.SetAlpha(m_byPauseAlpha);
    m_PauseIndicator.SetVisible(m_nPauseIndicatorShown);
}

void CBtlSceneManager::DestroyPauseIndicator()
{
    m_PauseIndicator.bRemoveFromManager();
    m_PauseIndicator.Destroy();
}

bool CBtlSceneManager::bCreateKaoDragImage()
{
    using namespace btl_scene_ui_bars;
    if (!m_KaoDragImage.bInitialize(CNPOINT(), kDragImagePriority, kDragImageSize, nullptr, nullptr, nullptr, nullptr,
                                    0, 0, m_pUiHeap, 0)) {
        return false;
    }
    if (!m_KaoDragImage.bAddToManager()) {
        // The image is already initialised here, so it is terminated again and a failure leaves
        // nothing half made. bCreateUI ignores the result and goes on without the picture.
        m_KaoDragImage.Terminate();
        return false;
    }
    m_KaoDragImage.SetVisible(0);
    return true;
}

void CBtlSceneManager::DestroyKaoDragImage()
{
    // The image leaves the manager's list before it is terminated, so the manager does not hold an
    // image that is already gone.
    m_KaoDragImage.bRemoveFromManager();
    m_KaoDragImage.Terminate();
}
