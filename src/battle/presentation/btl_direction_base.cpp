// The cut-in base: the request, the play's start and end, the skip, and the officer portrait.
#include "battle/presentation/btl_direction_base.h"

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/memory/allocator_array.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "shell/frame_pump.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

// The name plate's layout on the plate (the design regions less the plate's origin (447, 385)).
constexpr int32_t kNameSurfaceWidth = 320;
// The surface is 4/3 the size of kNameOnPlate in both directions (320 x 64 against 240 x 48), so
// the name shrinks by the same 3/4 in width and height and its letters keep their proportions.
// Change the two sizes together.
constexpr int32_t kNameSurfaceHeight = 64;
const CREGION kNameOnPlate(51, 26, 240, 48);
const CREGION kArmyOnPlate(63, 0, 168, 24);
constexpr int32_t kArmyNameMax = 12;
constexpr int32_t kFontColourPlate = 19;

EG1T ePlateGroup() { return static_cast<EG1T>(CBtlDirectionBase::kPlateGroup); }

// Frees a portrait sprite made by the base.
void FreeSprite(ovra::IMemoryAllocator* allocator, CImageSprite*& sprite)
{
    if (sprite == nullptr) {
        return;
    }
    // The manager lets go of the sprite before it is terminated and freed, so it is not left
    // holding a pointer to freed memory.
    sprite->bRemoveFromManager();
    sprite->Terminate();
    if (allocator != nullptr) {
        ovra::DeleteArray(allocator, sprite, 1);
    }
    sprite = nullptr;
}

// The officer's face for the face number, copied over the whole face surface.
// The face picture of the cache into target: at the cache's own rectangle, or over to when given.
void CopyFace(CQuorSurface* target, int32_t face, const CREGION* to = nullptr)
{
    quorframebuffer* faces = GetQuorFrameBuffer();
    if (target == nullptr || faces == nullptr || face < 0) {
        // Each early return leaves the target as it was, so the callers clear the surface first
        // and a missing face shows as blank. A face of -1 that went through uint32_t in
        // CreatePersonSpriteBase comes back here as -1 and is refused.
        return;
    }
    CQuorSurface* picture = nullptr;
    int32_t texture = 0;
    tagRECT rect{};
    if (faces->create(face, static_cast<enDiffSize>(0), picture, texture, rect) != 0 || picture == nullptr) {
        return;
    }
    // The cache gives edges while CREGION takes a corner and a size: left 360 and right 720 become
    // x 360 and width 360.
    const CREGION from(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    target->DrawSurfaceCopy(picture, from, to != nullptr ? *to : from, 1);
}

}  // namespace

// The constructor runs this too, so a new request is already an empty one. The empty kind is -1,
// not 0, because 0 is the opening cut-in; zero-filling the struct would therefore request a real
// play.
void SBtlDirectionData::Init()
{
    eKind = DIRECTION_NONE;
    for (int32_t& param : anParam) {
        param = 0;
    }
    nInstant = 0;
}

bool CBtlDirectionBase::bCreate(ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = allocator;
    return allocator != nullptr;
}

bool CBtlDirectionBase::bUpdate(const uint32_t& frameMs)
{
    m_uiElapsed += frameMs;
    return true;
}

// Resets the clock and the step but not the portrait: m_pFace and m_pPlate keep what they held
// from an earlier play. A derived Execute calls this first and picks its own first step
// afterwards, as the end-reason cut-in does with SetState(1); the other order would put the state
// back to -1.
void CBtlDirectionBase::Execute(SBtlDirectionData& data)
{
    m_uiElapsed = 0;
    m_bStepStarted = false;
    m_nInstant = data.nInstant;
    m_nState = -1;
    m_eKind = static_cast<E_DIRECTION>(data.eKind);
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene != nullptr && scene->isMapWar() == 0 && data.nInstant == 0) {
        // The drag and the balloon go before the render, so that the frame drawn here no longer
        // contains them.
        scene->EndDruggingKaoButton(nullptr);
        scene->HideBalloon();
        DefaultRenderScene();
    }
}

void CBtlDirectionBase::EndDirection()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->EndDirection();
        scene->SetVisibleAllUI(1);
    }
}

bool CBtlDirectionBase::bPlayerColor(EBTL_SIDE side)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // The side is tested before it is used to ask for a colour, so an invalid side gives false
    // without reaching the scene.
    return scene != nullptr && btl::bSide(side) && scene->eGetBattleColor(side, 0) == 0;
}

void CBtlDirectionBase::StartEffect(uint32_t priority, uint32_t time, int32_t begin)
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    CQuorScreenEffect* effect = screen != nullptr ? screen->pGetScreenEffect(2) : nullptr;
    if (effect == nullptr) {
        return;
    }
    if (begin != 0) {
        effect->bBeginEffect(priority, 128, static_cast<EFFECT_TYPE>(0), 1, time, 0);
    } else {
        // Ending uses only the time; priority matters only when begin is not 0.
        effect->bEndEffect(time, 0, 0);
    }
}

// The face comes from the unit's source, the plate colour from its side and the army name from its
// own army. Nothing is made when the source or its officer is missing, so callers can't count on a
// portrait existing afterwards.
void CBtlDirectionBase::CreatePersonSprite(CUnitFormation* unit)
{
    const CUnitSrc* source = unit != nullptr ? unit->pcGetSource() : nullptr;
    if (source == nullptr || pcBound(cGetPersonElement()->pcGetPerson(source->ePerson)) == nullptr) {
        return;
    }
    // The sprites come first because DrawBushouTextBase writes on the surface of the plate made
    // here.
    CreatePersonSpriteBase(static_cast<uint32_t>(source->nFace), bPlayerColor(unit->eGetBattleSide()) ? 1 : 0);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
    const int32_t army = unit->nGetGunzei();
    // The army number is checked before it indexes the name table; a number out of range, or no
    // init parameters, gives an empty name.
    DrawBushouTextBase(source, param != nullptr && btl::bArmy(army) ? param->aszGunzeiName[army] : "");
}

// Unlike the unit overload, this one takes the face from the caller and doesn't look the officer
// up. With only a side to go by, it uses the name at side * kArmiesPerSide: entry 0 for side 0,
// entry kArmiesPerSide for side 1.
void CBtlDirectionBase::CreatePersonSprite(const CUnitSrc* source, int32_t face, EBTL_SIDE side)
{
    if (source == nullptr) {
        return;
    }
    CreatePersonSpriteBase(static_cast<uint32_t>(face), bPlayerColor(side) ? 1 : 0);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
    DrawBushouTextBase(source, param != nullptr && btl::bSide(side) ? param->aszGunzeiName[side * btl::kArmiesPerSide] : "");
}

// Both pointers are overwritten without freeing what they held, so an earlier portrait must go
// through DestroyPersonSprite first. The sprites start hidden and unplaced: AdjustPersonSpritePos
// and SetPersonSpriteVisible follow.
void CBtlDirectionBase::CreatePersonSpriteBase(uint32_t face, int32_t playerColour)
{
    m_pFace = ovra::pNewArray<CImageSprite>(m_pAllocator, 1);
    if (m_pFace == nullptr) {
        return;
    }
    m_pFace->bInitialize(CNPOINT(0, 0), kPortraitPriority, CNPOINT(kFaceWidth, kFaceHeight), nullptr, nullptr, nullptr,
                         nullptr, 0, 0, m_pAllocator, 0);
    if (CQuorSurface* surface = m_pFace->pGetOwnSurface()) {
        surface->DrawFillClear(1);
        CopyFace(surface, static_cast<int32_t>(face));
    }
    m_pFace->SetVisible(0);
    m_pFace->bAddToManager();

    m_pPlate = ovra::pNewArray<CImageSprite>(m_pAllocator, 1);
    CPartsMgr* parts = pGetPartsMgr();
    if (m_pPlate == nullptr || parts == nullptr) {
        return;
    }
    // The group has to be loaded before its part is asked for, and stay loaded until the picture
    // has been copied below.
    parts->Load(ePlateGroup(), -1, nullptr);
    const auto part = static_cast<ESurfaceParts>(playerColour != 0 ? kPlatePartPlayer : kPlatePartOther);
    CREGION region;
    CQuorSurface* picture = parts->pGetParts(part, &region);
    m_pPlate->bInitialize(CNPOINT(0, 0), kPortraitPriority, CNPOINT(region.width, region.height), nullptr, nullptr, nullptr,
                          nullptr, 0, 0, m_pAllocator, 0);
    m_pPlate->SetVisible(0);
    m_pPlate->bAddToManager();
    if (CQuorSurface* surface = m_pPlate->pGetOwnSurface(); surface != nullptr && picture != nullptr) {
        // The plate's surface is exactly as large as the part's region, so the part moves from its
        // place in the shared picture to (0, 0).
        surface->DrawSurfaceCopy(picture, region, CNPOINT(0, 0), 1);
    }
    // The group's reference goes on every path: the plate holds its own copy.
    parts->UnLoad(ePlateGroup(), -1, nullptr);
}

// Writes on the plate's own copy of the picture, never on the shared part. The officer's name is
// drawn large on a temporary surface and scaled down; the army's name goes straight on the plate.
// Calling it twice would draw over the earlier text, as the plate is not cleared.
void CBtlDirectionBase::DrawBushouTextBase(const CUnitSrc* source, const char* armyName)
{
    CQuorSurface* plate = m_pPlate != nullptr ? m_pPlate->pGetOwnSurface() : nullptr;
    if (plate == nullptr || source == nullptr) {
        return;
    }
    if (CQuorSurface* name = pNewWidgetSurface(m_pAllocator)) {
        if (name->bCreateEmptyImage(kNameSurfaceWidth, kNameSurfaceHeight, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8,
                                    1)) {
            // The new image is cleared first, because the whole surface, not just the letters, is
            // blended onto the plate.
            name->DrawFillClear(1);
            CTextArea area(name);
            area.SetFontType(static_cast<EFontType>(3));
            area.SetFontColor(static_cast<EFontColor>(kFontColourPlate));
            area.strDrawTextXY(TEXT_LOCATE_CENTER, source->strGetFullName(), nullptr);
            plate->DrawSurfaceBlend(name, CREGION(0, 0, kNameSurfaceWidth, kNameSurfaceHeight), kNameOnPlate, 255);
        }
        // The release stands outside the creation test, so a surface whose image could not be made
        // is given back too.
        CQuorSurface* made = name;
        ReleaseShownSurface(nullptr, made);
    }
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        // Without a scene the plate carries the officer's name alone.
        return;
    }
    char shortName[64];
    CBtlSceneManager::GetShortGunzeiName(shortName, sizeof(shortName), "%s\x8c\x52", armyName != nullptr ? armyName : "",
                                         kArmyNameMax);
    CTextArea area(plate);
    area.SetFontType(static_cast<EFontType>(2));
    area.SetFontColor(static_cast<EFontColor>(kFontColourPlate));
    area.SetArea(kArmyOnPlate);
    area.SetPos(CNPOINT(kArmyOnPlate.x, kArmyOnPlate.y));
    area.strDrawTextXY(TEXT_LOCATE_CENTER, shortName, nullptr);
}

void CBtlDirectionBase::SetPersonSpriteAlpha(uint8_t alpha)
{
    // Both sprites are required, so a half-made portrait is left alone and the face and plate fade
    // together.
    if (m_pFace != nullptr && m_pPlate != nullptr) {
        m_pFace->SetAlpha(alpha);
        m_pPlate->SetAlpha(alpha);
    }
}

void CBtlDirectionBase::SetPersonSpriteVisible(int32_t visible)
{
    if (m_pFace != nullptr && m_pPlate != nullptr) {
        m_pFace->SetVisible(visible);
        m_pPlate->SetVisible(visible);
    }
}

// Places both sprites from one point. On a screen 1280 wide with y = 100, the face goes to ((1280
// - 360) / 2, 100 - 64) = (460, 36) and the plate to (425, 421).
void CBtlDirectionBase::AdjustPersonSpritePos(uint32_t y)
{
    if (m_pFace == nullptr || m_pPlate == nullptr) {
        return;
    }
    const int32_t width = g_WindowSystem.nGetScreenWidth();
    // The cast comes before the subtraction so that a y below 64 gives a negative position (0
    // gives -64) instead of wrapping round as unsigned.
    const CNPOINT face((width - kFaceWidth) / 2, static_cast<int32_t>(y) - 64);
    m_pFace->SetAreaPos(face);
    m_pPlate->SetAreaPos(CNPOINT(face.x - 35, face.y + 385));
}

// Changes the picture inside the existing face sprite; the plate and its names stay as they were.
// The face number is the officer's own, not the unit source's nFace that CreatePersonSprite uses.
// A null unit or missing officer leaves the face blank.
void CBtlDirectionBase::RedrawBushou(const CUnitFormation* unit)
{
    CQuorSurface* surface = m_pFace != nullptr ? m_pFace->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    surface->DrawFillClear(1);
    const CPerson* officer =
        unit != nullptr ? pcBound(cGetPersonElement()->pcGetPerson(unit->eGetBushouID())) : nullptr;
    if (officer != nullptr) {
        const CREGION whole(0, 0, kFaceWidth, kFaceHeight);
        CopyFace(surface, officer->nGetFace(), &whole);
    }
}

// FreeSprite sets each pointer to null, so a second call, or one before a portrait was made, does
// nothing.
void CBtlDirectionBase::DestroyPersonSprite()
{
    FreeSprite(m_pAllocator, m_pPlate);
    FreeSprite(m_pAllocator, m_pFace);
}
