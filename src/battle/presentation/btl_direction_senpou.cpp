// The tactic cut-in: its timeline (the darkened field, the officer's face and plate, the band that
// opens into the picture of the tactic's kind with its scrolling light and texts, the voice, the band
// closing), the apply effect on the affected units on screen, and the tactic's effect: the casting unit
// and its tactic read from the request, whether the tactic can be carried out now, and the tactic
// applied to every unit of its range with its cost paid; the instant form gives the voice, the effect
// and the banner at once.
#include <algorithm>

#include "battle/field/btl_types.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/unit_icon.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/game_data.h"
#include "gamedata/tactics.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/text_area_base.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

// The secret plan that widens the tactic ranges of its side.
constexpr int32_t kHisakuWideRange = 11;
// The tactic that leaves its caster in ambush.
constexpr int32_t kTacticKeepsAmbush = 28;
// The scene's state bit of a tactic ordered by the player and not yet applied.
constexpr uint32_t kStatePlayerTactic = 0x20;

namespace senpou {

// The apply effect and the 3-D sound of each tactic kind 0..9.
constexpr int32_t kApplyEffect[10] = {1, 1, 1, 3, 3, 28, 29, 1, 3, 30};
// Like the effects above, indexed by m_nKind, which Execute clamps to 0..9.
constexpr int32_t kApplySound[10] = {183, 184, 185, 186, 187, 188, 189, 190, 191, 192};
// First of the stills, two per kind: the player's side takes the even step and the other side the
// one after it.
constexpr uint32_t kStillArchive = 395;
constexpr int32_t kLightPart = 2300;
constexpr int32_t kSoundIn = 133;
constexpr int32_t kSoundOpen = 134;
constexpr uint32_t kDarkPriority = 0x2FFFF;
constexpr uint32_t kDarkMs = 150;
constexpr uint32_t kTopPriority = 0xFFFFFFFFu;
constexpr int32_t kTextColour = 19;
// The name and explanation boxes for a unit of the player's side and of the other.
const CREGION kNameBox[2] = {CREGION(246, 337, 384, 64), CREGION(650, 337, 384, 64)};
const CREGION kExplanationBox[2] = {CREGION(175, 405, 527, 24), CREGION(578, 405, 527, 24)};
constexpr DRAW_TYPE kType2 = static_cast<DRAW_TYPE>(2);

// The screen point of the unit's leading soldier and its depth.
CNPOINT ptLeader(const CUnitFormation& unit, int32_t* depth)
{
    CNPOINT screen;
    int32_t z = 0;
    CUnitManager::MilliMeterToScreenWithZAlpha(&screen, &z, unit.ptGetCommanderPos(), static_cast<EGridType>(0));
    if (depth != nullptr) {
        *depth = z;
    }
    return screen;
}

// A unit counts as on screen by its leading soldier's point alone. The left and top edges are
// included, the right and bottom ones are not.
bool bOnScreen(const CUnitFormation& unit)
{
    const CNPOINT p = ptLeader(unit, nullptr);
    const CNPOINT screen = btl_direction::ptScreen();
    return p.x >= 0 && p.y >= 0 && p.x < screen.x && p.y < screen.y;
}

// Every unit of the battle.
template <class F>
void ForEachUnit(F f)
{
    // Goes through the unit numbers of the whole battle, not one side's list, and passes over
    // numbers that have no unit.
    if (CUnitManager* units = g_pUnitManager) {
        for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
            if (CUnitFormation* unit = units->pcGetUnitFormation(static_cast<uint32_t>(id))) {
                f(*unit);
            }
        }
    }
}

}  // namespace senpou

}  // namespace

void CBtlDirectionSenpou::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    // These values make an early return harmless: bUpdate then returns false at once, and Action
    // and InstantAction do nothing.
    m_bExecutable = false;
    m_bEffectDone = true;
    m_pTactics = nullptr;
    m_pUnit = btl_direction::pcUnit(data.anParam[0]);
    if (m_pUnit == nullptr) {
        return;
    }
    const CUnitSrc* source = m_pUnit->pcGetSource();
    // The tactic comes from the unit's source data; the request itself names just the unit. A
    // tactic that cannot be found leaves the cut-in not executable.
    m_pTactics = source != nullptr ? pcBound(cGetTacticsElement()->pcGetTactics(source->eTactics)) : nullptr;
    if (m_pTactics == nullptr) {
        return;
    }
    SetState(1);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t side = m_pUnit->eGetBattleSide();
    // Refreshes the list of units in range, which bRangeOnScreen, CreateApplyEffect and Action
    // read later; it has to come before the on-screen test at the end of this method. The argument
    // is 1 while the caster's side has plan 11 in effect.
    m_pUnit->UpdateListUnitInSenpouRange(scene != nullptr && scene->eGetHisakuEffected(side) == kHisakuWideRange ? 1 : 0);
    // Decided once, at the time of the request: the unit must exist and be in play, be able to use
    // its tactic, and the battle must not be over.
    m_bExecutable = m_pUnit->isCreated() && !m_pUnit->isOutOfPlay() && m_pUnit->bExecutableSenpou() &&
                    (scene == nullptr || (scene->uiGetStateFlags() & CBtlDirectionResult::kStateOver) == 0);
    m_bPlayerSide = CBtlDirectionBase::bPlayerColor(m_pUnit->eGetBattleSide());
    // Clamped because the kind indexes two tables of ten entries and selects the still's archive.
    m_nKind = std::clamp(m_pTactics->pGetRecord()->nGet<STacticsSaveData::kEffectKind>(), 0, 9);
    m_bApplying = false;
    // With no affected unit on screen the apply effect counts as done already, so neither the
    // cut-in nor the instant form shows it.
    m_bEffectDone = !bRangeOnScreen();
}

// Called by both forms once their presentation is under way or over. It uses the range list as it
// stands and does not rebuild it.
void CBtlDirectionSenpou::Action()
{
    if (!m_bExecutable || m_pUnit == nullptr || m_pTactics == nullptr) {
        return;
    }
    // Using a tactic reveals a unit in ambush, except with tactic 28.
    if (m_pUnit->eGetTactics() != kTacticKeepsAmbush) {
        m_pUnit->ClearAmbush();
    }
    const CFocusableObjList* range = m_pUnit->pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE);
    for (const SFocusableObjNode* node = range != nullptr ? range->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        if (node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_UNIT) {
            static_cast<CUnitFormation*>(node->pObj)->SetTacticsEffect(m_pUnit, m_pTactics);
        }
    }
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        // The cost is taken once from the caster's army, however many units were in range, even
        // none.
        scene->DecreaseSaihaiPoint(m_pTactics->nGetCost(), m_pUnit->nGetGunzei());
        scene->SetStateFlags(scene->uiGetStateFlags() & ~kStatePlayerTactic);
    }
    if (SBtlRecord* row = CBtlRecord::psGetUnitRecord(m_pUnit->nGetUnitID())) {
        // Adds one to the tactics count in the caster's battle record, if it has a row.
        ++row->byTactics;
    }
}

// The tactic without the cut-in. The icon's flash and the apply effect are left out when no
// affected unit was on screen, but the tactic itself is applied in any case.
void CBtlDirectionSenpou::InstantAction()
{
    if (!m_bExecutable || m_pUnit == nullptr || m_pTactics == nullptr) {
        return;
    }
    sndmgrPlayTacticsVoice(btl_direction::pcOfficer(m_pUnit), btl_direction::nFace(m_pUnit), m_pTactics);
    if (!m_bEffectDone) {
        if (CUnitIcon* icon = m_pUnit->pcGetIcon()) {
            icon->StartFlush();
        }
        CreateApplyEffect();
    }
    Action();
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->SetDirectionSenpou(m_pUnit->unGetUnitID());
    }
}

// ---- the presentation ----

bool CBtlDirectionSenpou::bCreate(ovra::IMemoryAllocator* allocator)
{
    const bool created = CBtlDirectionBase::bCreate(allocator);
    m_pAllocator = allocator;
    return created;
}

// m_pTop is released apart from the other sprites because it outlives them: bUpdateEnd calls
// FreeSprites on its first pass and keeps m_pTop until the apply effect is over. This covers a
// cut-in destroyed before that point.
void CBtlDirectionSenpou::Destroy()
{
    if (m_pTop != nullptr) {
        btl_direction::FreeSprite(m_pAllocator, m_pTop);
        btl_bar::ReleaseImage(m_pTopSurface);
    }
    FreeSprites();
    CBtlDirectionBase::Destroy();
}

// One affected unit on screen is enough; no unit or no list gives false. bUpdateEnd asks again,
// since the answer from Execute can be out of date by then.
bool CBtlDirectionSenpou::bRangeOnScreen() const
{
    const CFocusableObjList* range = m_pUnit != nullptr ? m_pUnit->pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE) : nullptr;
    for (const SFocusableObjNode* node = range != nullptr ? range->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        if (node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_UNIT &&
            senpou::bOnScreen(*static_cast<const CUnitFormation*>(node->pObj))) {
            return true;
        }
    }
    return false;
}

// The portrait's distance from the centre: 0 before 150 ms, then from 100 to 280 at 710 ms, then a
// slow drift to 330 at 3270. The pieces meet at 710: (127800 + 29000) / 560 and (35500 + 681300) /
// 2560 both give 280.
int32_t CBtlDirectionSenpou::nGetLoopOffset(uint32_t t)
{
    const int64_t ti = t;
    if (t < 150) {
        return 0;
    }
    if (t < 710) {
        return static_cast<int32_t>((180 * ti + 29000) / 560);
    }
    if (t < 3270) {
        return static_cast<int32_t>((50 * ti + 681300) / 2560);
    }
    return 330;
}

// k is half the height of the open strip. Opening goes from 5 at 830 ms to 224 at 1030, closing
// from 224 at 3270 back to 5 at 3450. At 930 ms, k is (203670 - 180770) / 200 = 114, a strip 228
// high.
void CBtlDirectionSenpou::GetExpandShrinkRegion(CREGION& region, int32_t expand, uint32_t t)
{
    int64_t k = 0;
    if (expand != 0) {
        k = t <= 830 ? 5 : (219 * int64_t{std::min<uint32_t>(t, 1030)} - 180770) / 200;
    } else {
        k = (756450 - 219 * int64_t{std::max<uint32_t>(t, 3270)}) / 180;
    }
    k = std::clamp<int64_t>(k, 0, kBandH / 2);
    // The strip is taken evenly above and below the middle row, so the picture opens from its
    // centre.
    region = CREGION(0, kBandH / 2 - static_cast<int32_t>(k), kBandW, 2 * static_cast<int32_t>(k));
}

// Linear from 0 at 1030 ms to 255 at 1270; 1150 gives 30600 / 240 = 127. The two early returns
// also keep the result within a byte.
uint8_t CBtlDirectionSenpou::byGetFadeInAlpha(uint32_t t)
{
    if (t < 1030) {
        return 0;
    }
    if (t >= 1270) {
        return 255;
    }
    return static_cast<uint8_t>((255 * int64_t{t} - 262650) / 240);
}

// The limit is the end time of the calling step: a late frame does not carry the portrait past
// that step's last position. The player's portrait moves left and the other side's right, with y
// left alone.
void CBtlDirectionSenpou::MovePersonSprite(uint32_t limit)
{
    CImageSprite* face = pcGetFaceSprite();
    if (face == nullptr) {
        return;
    }
    const CNPOINT screen = btl_direction::ptScreen();
    const int32_t offset = nGetLoopOffset(std::min(m_uiElapsed, limit));
    const int32_t x = (screen.x - face->rcGetArea().width) / 2 + (m_bPlayerSide ? -offset : offset);
    face->SetAreaPos(CNPOINT(x, face->rcGetArea().y));
}

// Source and target have the same size, so the band uncovers more rows of the picture and does not
// stretch it.
void CBtlDirectionSenpou::PlaceBand(const CREGION& region)
{
    if (m_pBand == nullptr) {
        return;
    }
    const CNPOINT at = btl_direction::ptCentred(region.width, region.height);
    m_pBand->SetSrcRegion(region);
    m_pBand->SetArea(CREGION(at.x, at.y, region.width, region.height));
}

bool CBtlDirectionSenpou::CreateOriginalBaseSurface()
{
    if (m_pUnit == nullptr || m_pTactics == nullptr) {
        return false;
    }
    // Two archives per kind: kind 3 gives 395 + 6 = 401 for the player's side and 402 for the
    // other.
    const uint32_t archive = senpou::kStillArchive + 2u * static_cast<uint32_t>(m_nKind) + (m_bPlayerSide ? 0u : 1u);
    m_pStill = btl_direction::pcLoadStill(m_pAllocator, archive);
    return m_pStill != nullptr;
}

void CBtlDirectionSenpou::CreateSprites()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->SetVisibleAllUI(0);
    }
    DefaultRenderScene();
    // Loaded here, about 830 ms before state 4 plays it.
    sndmgrLoadTacticsVoice(btl_direction::pcOfficer(m_pUnit), btl_direction::nFace(m_pUnit), m_pTactics);
    btl_direction::LoadGroup(kGroup);
    // Set before anything below can fail, so that FreeSprites still unloads the group and frees
    // the still after the early return.
    m_bSpritesCreated = true;
    CreateOriginalBaseSurface();
    m_pWork = btl_bar::pNewImage(kBandW, kBandH, m_pAllocator);
    if (m_pWork == nullptr) {
        return;
    }
    m_pWork->DrawFillClear(1);
    // A still that could not be loaded leaves the work surface cleared, and the cut-in goes on
    // without a picture.
    if (m_pStill != nullptr) {
        m_pWork->DrawSurfaceCopy(m_pStill, CREGION(0, 0, kBandW, kBandH), CNPOINT(0, 0), 1);
    }
    CREGION opening;
    // Time 0 gives k = 5, a strip 10 rows high.
    GetExpandShrinkRegion(opening, 1, 0);
    m_pBand = btl_direction::pcMakeSprite(m_pAllocator, m_pWork, opening, kBandPriority);
    if (m_pBand != nullptr) {
        const CNPOINT screen = btl_direction::ptScreen();
        // Starts just beyond the right edge of the screen; state 2 slides it in.
        m_pBand->SetArea(CREGION(screen.x, (screen.y - opening.height) / 2, opening.width, opening.height));
        m_pBand->SetVisible(1);
    }
    CreatePersonSprite(m_pUnit);
    // Hidden until states 11 and 10 show the face and the plate in turn.
    SetPersonSpriteVisible(0);
    m_pTopSurface = btl_bar::pNewImage(1, 1, m_pAllocator);
    if (m_pTopSurface != nullptr) {
        m_pTopSurface->DrawFillClear(1);
        m_pTop = btl_direction::pcMakeSprite(m_pAllocator, m_pTopSurface, CREGION(0, 0, 1, 1), senpou::kTopPriority);
        if (m_pTop != nullptr) {
            m_pTop->SetAreaPos(CNPOINT(0, 0));
            m_pTop->SetVisible(1);
        }
    }
    StartEffect(senpou::kDarkPriority, senpou::kDarkMs, 1);
    btl_direction::PlaySE(senpou::kSoundIn);
}

// The flag makes repeated calls harmless, which bUpdateEnd relies on, since it calls this each
// time it runs.
void CBtlDirectionSenpou::FreeSprites()
{
    if (!m_bSpritesCreated) {
        return;
    }
    btl_direction::UnloadGroup(kGroup);
    btl_direction::FreeStill(m_pAllocator, m_pStill);
    DestroyPersonSprite();
    btl_direction::FreeSprite(m_pAllocator, m_pBand);
    btl_bar::ReleaseImage(m_pWork);
    m_bSpritesCreated = false;
}

// Starts from a fresh copy of the still each time, because the light is drawn over it and would
// otherwise pile up from call to call.
void CBtlDirectionSenpou::DrawTmpSurface(CQuorSurface* surface, int32_t direction)
{
    if (m_pStill != nullptr) {
        surface->DrawSurfaceCopy(m_pStill, CREGION(0, 0, kBandW, kBandH), CNPOINT(0, 0), 1);
    }
    CREGION part;
    CPartsMgr* parts = pGetPartsMgr();
    CQuorSurface* light = parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(senpou::kLightPart), &part) : nullptr;
    if (light == nullptr) {
        return;
    }
    const int64_t t = m_uiElapsed;
    // The numerator is 0 at 3450 ms, where the band has closed. From 830 ms to then it falls by
    // 46080 * 2620, so the light travels 46080 pixels, which is 18 rounds of 2560.
    const int32_t s = static_cast<int32_t>(((158976000 - 46080 * t) / 2620) % 2560);
    // s falls as time passes, so for direction 1 o grows and the light runs to the left; for the
    // other direction it runs to the right, as the portraits do.
    const int32_t o = direction == 1 ? kBandW - s : s - kBandW;
    // Two pieces that wrap around, each drawn upright and flipped.
    struct SPiece {
        int32_t nFrom, nTo, nWidth;
    };
    SPiece pieces[2];
    // With o = 300, the light from column 300 on is drawn at the left edge and its first 300
    // columns follow at kBandW - 300. A negative o does the reverse: the last -o columns come
    // first.
    if (o > 0) {
        pieces[0] = {o, 0, kBandW - o};
        pieces[1] = {0, kBandW - o, o};
    } else {
        const int32_t p = -o;
        pieces[0] = {kBandW - p, 0, p};
        pieces[1] = {0, p, kBandW - p};
    }
    for (const SPiece& piece : pieces) {
        // One piece is empty when o is 0, and then the other covers the whole width.
        if (piece.nWidth <= 0) {
            continue;
        }
        const CREGION from(part.x + piece.nFrom, part.y, piece.nWidth, std::min(part.height, kBandH));
        surface->DrawSurface(light, from, CREGION(piece.nTo, 0, piece.nWidth, kBandH), 128, 0x40404040u, 0, 0, 0, 0,
                             static_cast<DRAW_ACCESS_MODE>(0), senpou::kType2, 1);
        // Starts at the bottom edge with a negative height, which turns the light upside down.
        surface->DrawSurface(light, from, CREGION(piece.nTo, kBandH, piece.nWidth, -kBandH), 128, 0x40404040u, 0, 0, 0,
                             0, static_cast<DRAW_ACCESS_MODE>(0), senpou::kType2, 1);
    }
}

// The text is drawn at full strength on an image of its own and blended in as a whole, so that one
// alpha fades it. The image is needed for the blend and is released straight after it.
void CBtlDirectionSenpou::DrawTextWithAlpha(CQuorSurface* surface, const CREGION& box, const char* text, int32_t font)
{
    CQuorSurface* area = btl_bar::pNewImage(box.width, box.height, m_pAllocator);
    if (area == nullptr) {
        return;
    }
    area->DrawFillClear(1);
    // Centred by the font's own height: the name's 64-dot letters fill their 64-row box, where a line
    // placed for the small font would lose their lower third.
    CTextArea lettering(area);
    lettering.SetFontType(static_cast<EFontType>(font));
    lettering.SetFontColor(static_cast<EFontColor>(senpou::kTextColour));
    lettering.strDrawTextXY(TEXT_LOCATE_CENTER, text != nullptr ? text : "", nullptr);
    surface->DrawSurfaceBlend(area, CREGION(0, 0, box.width, box.height), box, m_byTextAlpha);
    btl_bar::ReleaseImage(area);
}

void CBtlDirectionSenpou::DrawTmpSurfaceString(CQuorSurface* surface, int32_t direction)
{
    if (m_pTactics == nullptr) {
        return;
    }
    // Worked out once per drawing, so name and explanation fade in together.
    m_byTextAlpha = byGetFadeInAlpha(m_uiElapsed);
    // Direction 1, which bUpdateSurface passes for the player's side, takes the boxes at index 1,
    // with the name at x = 650; the other side takes those at 246.
    const int32_t side = direction == 1 ? 1 : 0;
    DrawTextWithAlpha(surface, senpou::kNameBox[side], m_pTactics->strGetName(), 3);
    DrawTextWithAlpha(surface, senpou::kExplanationBox[side], m_pTactics->strGetExplanation(), 0);
}

// Puts the picture together on a temporary surface in the order still, light, texts, then draws it
// to m_pWork, which the band sprite shows. The band is thus not given a half-drawn picture.
// Without a surface it returns false and the last picture stays.
bool CBtlDirectionSenpou::bUpdateSurface()
{
    if (m_pWork == nullptr) {
        return false;
    }
    CQuorSurface* temporary = btl_bar::pNewImage(kBandW, kBandH, m_pAllocator);
    if (temporary == nullptr) {
        return false;
    }
    temporary->DrawFillClear(1);
    const int32_t direction = m_bPlayerSide ? 1 : 0;
    DrawTmpSurface(temporary, direction);
    // The texts are left out in state 4, while the band opens; their alpha would still be 0 there.
    if (m_nState == 17 || m_nState == 9 || m_nState == 5) {
        DrawTmpSurfaceString(temporary, direction);
    }
    m_pWork->DrawSurface(temporary, CREGION(0, 0, kBandW, kBandH), CREGION(0, 0, kBandW, kBandH), 255, 0x40404040u, 0, 0,
                         0, 0, static_cast<DRAW_ACCESS_MODE>(0), senpou::kType2, 1);
    btl_bar::ReleaseImage(temporary);
    return true;
}

void CBtlDirectionSenpou::CreateApplyEffect()
{
    // Set before the early return, so that the effect is tried once and bUpdateEnd does not start
    // it again.
    m_bEffectDone = true;
    const CFocusableObjList* range = m_pUnit != nullptr ? m_pUnit->pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE) : nullptr;
    if (range == nullptr || range->nGetCount() == 0) {
        return;
    }
    CEffectManager* effects = g_pEffectManager;
    for (const SFocusableObjNode* node = range->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        if (node->pObj == nullptr || node->pObj->eGetObjType() != BTL_OBJ_UNIT) {
            continue;
        }
        const auto* unit = static_cast<const CUnitFormation*>(node->pObj);
        // Units that the viewing side cannot see get no effect, which would give away their
        // position.
        if (effects == nullptr || (g_pUnitManager != nullptr && !g_pUnitManager->bIsVisibleFromViewSide(unit->nGetUnitID()))) {
            continue;
        }
        int32_t depth = 0;
        const CNPOINT at = senpou::ptLeader(*unit, &depth);
        // Placed two steps of depth before the leading soldier, but not below 0: depth 10 gives 8,
        // depth 1 gives 0.
        effects->pcCreateEffect(static_cast<EEffect>(senpou::kApplyEffect[m_nKind]), at,
                                static_cast<uint32_t>(std::max(0, depth - 2)), 0, 0x1000, CEffectManager::BUFFER_AUTO);
    }
    // One sound for the whole range, at the caster's position; none in a map war.
    if (CBtlSceneManager* scene = g_pBtlSceneManager; scene != nullptr && scene->isMapWar() == 0) {
        scene->rGetSoundManager().pcPlay3D(senpou::kApplySound[m_nKind], m_pUnit->ptGetCommanderPos(), 0, 1);
    }
}

// A tactic that cannot be carried out ends on the first call with nothing shown, applied or paid.
bool CBtlDirectionSenpou::bUpdate(const uint32_t& frameMs)
{
    if (!m_bExecutable) {
        return false;
    }
    CBtlDirectionBase::bUpdate(frameMs);
    if (m_nState == kStateEnd) {
        return bUpdateEnd();
    }
    return bUpdateSteps();
}

// The states run 1, 11, 10, 2, 4, 17, 9, 5, 19 and then the end, all on one clock restarted in
// state 1. The times here and in the position and alpha formulas belong together: moving one step
// means changing its formulas too.
bool CBtlDirectionSenpou::bUpdateSteps()
{
    const uint32_t t = m_uiElapsed;
    const CNPOINT screen = btl_direction::ptScreen();
    CImageSprite* face = pcGetFaceSprite();
    CImageSprite* plate = pcGetPlateSprite();
    switch (m_nState) {
    case 1:
        if (bFirstOfStep()) {
            CreateSprites();
            // Restarted after loading, so that a slow load does not skip the first steps.
            ResetElapsed();
        } else if (t >= 150) {
            SetState(11);
        }
        return true;
    case 11:
        if (face != nullptr) {
            if (bFirstOfStep()) {
                // The height set here, 38 pixels above the middle, stays for the whole cut-in;
                // MovePersonSprite changes x alone.
                face->SetAreaPos(CNPOINT((screen.x - face->rcGetArea().width) / 2, (screen.y - face->rcGetArea().height) / 2 - 38));
                face->SetVisible(1);
            }
            // From 0 at 150 ms to 255 at 430: 290 gives 35700 / 280 = 127. Clamped because a late
            // frame would exceed 255 and wrap in the byte.
            face->SetAlpha(static_cast<uint8_t>(std::min<int64_t>(255, std::max<int64_t>(0, (255 * int64_t{t} - 38250) / 280))));
        }
        MovePersonSprite(t);
        if (t >= 430) {
            if (face != nullptr) {
                face->SetAlpha(255);
            }
            SetState(10);
        }
        return true;
    case 10:
        if (plate != nullptr) {
            if (bFirstOfStep()) {
                const int32_t w = plate->rcGetArea().width;
                // For the player's side the plate's right edge is 156 pixels left of the centre;
                // for the other side its left edge is 156 pixels right of it.
                plate->SetAreaPos(CNPOINT(m_bPlayerSide ? screen.x / 2 - 156 - w : screen.x / 2 + 156, screen.y / 2 + 125));
                plate->SetVisible(1);
            }
            // The same fade as the face's, 280 ms later: 0 at 430 ms and 255 at 710.
            plate->SetAlpha(static_cast<uint8_t>(std::min<int64_t>(255, std::max<int64_t>(0, (255 * int64_t{t} - 109650) / 280))));
        }
        MovePersonSprite(t);
        if (t >= 710) {
            SetPersonSpriteAlpha(255);
            MovePersonSprite(710);
            SetState(2);
        }
        return true;
    case 2: {
        MovePersonSprite(830);
        const int64_t w = screen.x;
        const int64_t cx = (w - kBandW) / 2;
        // Slides from x = w at 710 ms to the centred position at 830. With w = 1280 and a band as
        // wide as the screen, 770 ms gives 640, half way.
        const int64_t x = t >= 830 ? cx : ((cx - w) * t + w * 830 - cx * 710) / 120;
        if (m_pBand != nullptr) {
            m_pBand->SetAreaPos(CNPOINT(static_cast<int32_t>(x), m_pBand->rcGetArea().y));
        }
        if (t >= 830) {
            SetState(4);
        }
        return true;
    }
    case 4: {
        // The opening sound and the officer's voice start together, as the band begins to open.
        if (bFirstOfStep()) {
            btl_direction::PlaySE(senpou::kSoundOpen);
            sndmgrPlayTacticsVoice(btl_direction::pcOfficer(m_pUnit), btl_direction::nFace(m_pUnit), m_pTactics);
        }
        CREGION region;
        GetExpandShrinkRegion(region, 1, t);
        PlaceBand(region);
        bUpdateSurface();
        MovePersonSprite(1030);
        if (t >= 1030) {
            SetState(17);
        }
        return true;
    }
    case 17:
        bUpdateSurface();
        MovePersonSprite(1270);
        if (t >= 1270) {
            SetState(9);
        }
        return true;
    case 9:
        bUpdateSurface();
        MovePersonSprite(3270);
        if (t >= 3270) {
            SetState(5);
        }
        return true;
    // The portrait is no longer moved: it has reached its last offset of 330. The band closes
    // around the middle and is hidden at 3450 ms.
    case 5: {
        CREGION region;
        GetExpandShrinkRegion(region, 0, t);
        PlaceBand(region);
        bUpdateSurface();
        if (t >= 3450) {
            if (m_pBand != nullptr) {
                m_pBand->SetVisible(0);
            }
            SetState(19);
        }
        return true;
    }
    // A pause of 100 ms with the band gone, before the sprites are freed.
    case 19:
        if (t >= 3550) {
            SetState(kStateEnd);
        }
        return true;
    default:
        // No unit (the state stayed -1): the cut-in ends with nothing shown.
        SetState(kStateEnd);
        return bUpdateEnd();
    }
}

// Runs on each call in the end state, in three stages: start the apply effect, wait for it, then
// clean up and apply the tactic. The first stage is skipped when no affected unit is on screen or
// m_bEffectDone was set from the start.
bool CBtlDirectionSenpou::bUpdateEnd()
{
    FreeSprites();
    // True asks for another call: nothing below happens until the screen manager reports an active
    // effect at level 0.
    if (!CQuorSpriteScreenManager::isActiveEffectAtLevel(0)) {
        return true;
    }
    const bool onScreen = bRangeOnScreen();
    if (onScreen && !m_bEffectDone) {
        senpou::ForEachUnit([](CUnitFormation& unit) {
            // Marks the units and hides their icons during the effect; the bit and the icons are
            // put back below when m_bApplying is set.
            unit.SetState(unit.dwGetState() | CUnitIcon::kUnitTacticCutin);
            if (CUnitIcon* icon = unit.pcGetIcon()) {
                icon->SetVisible(0);
            }
        });
        CreateApplyEffect();
        m_bApplying = true;
        // The clock now measures the effect, up to kApplyEffectMs.
        ResetElapsed();
        return true;
    }
    // The wait also ends if the affected units leave the screen.
    if (onScreen && m_bApplying && m_uiElapsed < kApplyEffectMs) {
        CBtlSceneManager* scene = g_pBtlSceneManager;
        if (g_pEffectManager != nullptr && (scene == nullptr || scene->isMapWar() == 0)) {
            // The effects are advanced from here by the scene's frame time, with a negative value
            // counted as 0.
            g_pEffectManager->Update(static_cast<uint32_t>(scene != nullptr ? std::max(0, scene->nGetFrameDelta()) : 0), 0, 0);
        }
        return true;
    }
    // Undone just if this cut-in did it; otherwise icons hidden for another reason would be shown.
    if (m_bApplying) {
        senpou::ForEachUnit([](CUnitFormation& unit) {
            unit.SetState(unit.dwGetState() & ~CUnitIcon::kUnitTacticCutin);
            if (CUnitIcon* icon = unit.pcGetIcon()) {
                icon->SetVisible(1);
            }
        });
        m_bApplying = false;
    }
    if (m_pTop != nullptr) {
        btl_direction::FreeSprite(m_pAllocator, m_pTop);
        btl_bar::ReleaseImage(m_pTopSurface);
    }
    // The tactic takes effect after the whole presentation, and the camera lock is released last.
    Action();
    EndDirection();
    btl_direction::SetCameraLock(0);
    return false;
}
