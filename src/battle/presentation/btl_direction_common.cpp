// The cut-ins' shared helpers.
#include "battle/presentation/btl_direction_common.h"

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_sound_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "core/memory/allocator_array.h"
#include "core/resource/archives_mgr.h"
#include "sound/sound_manager.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"

namespace btl_direction {

// A null result can be handed straight to pcOfficer, nFace, PlayVoice and pcStartEffectAtUnit,
// which all accept a null unit.
CUnitFormation* pcUnit(int32_t slot) { return g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(slot) : nullptr; }

CPerson* pcOfficer(const CUnitFormation* unit)
{
    const CUnitSrc* source = unit != nullptr ? unit->pcGetSource() : nullptr;
    return source != nullptr ? pcBound(cGetPersonElement()->pcGetPerson(source->ePerson)) : nullptr;
}

int32_t nFace(const CUnitFormation* unit)
{
    const CUnitSrc* source = unit != nullptr ? unit->pcGetSource() : nullptr;
    return source != nullptr ? source->nFace : -1;
}

void SetCameraLock(int32_t lock)
{
    if (CBtlCameraManager* camera = g_pBtlCameraManager) {
        camera->SetLock(lock);
    }
}

void PlaySE(int32_t effect)
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->rGetSoundManager().Play2DNotReserve(effect, 0);
    }
}

void PlayVoice(const CUnitFormation* unit, int32_t kind)
{
    // An officer is found only through a unit source, so nFace can't return its -1 for a missing
    // source here.
    if (CPerson* officer = pcOfficer(unit)) {
        sndmgrPlaySentouVoice(officer, nFace(unit), static_cast<E_SENTOU_VOICE>(kind));
    }
}

CEffectAnime* pcStartEffectAtUnit(int32_t kind, const CUnitFormation* unit)
{
    CEffectManager* effects = g_pEffectManager;
    if (effects == nullptr || unit == nullptr) {
        return nullptr;
    }
    CNPOINT position;
    // The unit's place is in battlefield millimetres and has to be converted before the effect
    // manager gets it. It is read once, at the moment of the call.
    unit->ptGetTargetMilliMeterPos(position);
    CNPOINT screen;
    CUnitManager::MilliMeterToScreen(&screen, position);
    return effects->pcCreateEffect(static_cast<EEffect>(kind), screen, 0, 0, 0, CEffectManager::BUFFER_AUTO);
}

CNPOINT ptScreen() { return g_WindowSystem.ptGetScreenSize(); }

// A size larger than the screen gives a negative corner, which centres the overhang: 1400 wide on
// a 1280 screen gives x = -60.
CNPOINT ptCentred(int32_t w, int32_t h)
{
    const CNPOINT screen = ptScreen();
    return CNPOINT((screen.x - w) / 2, (screen.y - h) / 2);
}

int32_t nLerp(int32_t from, int32_t to, uint32_t t0, uint32_t t1, uint32_t t)
{
    // Tested first, so an empty or reversed span gives the end value at any t and the division
    // below never sees a zero span. Between the ends, nLerp(100, 200, 0, 1000, 250) = 100 + 100 *
    // 250 / 1000 = 125.
    if (t1 <= t0 || t >= t1) {
        return to;
    }
    if (t <= t0) {
        return from;
    }
    const int64_t span = int64_t{t1} - t0;
    // Signed 64-bit values keep a falling move (to below from) negative despite the unsigned
    // times, and hold products beyond 32 bits, such as 100,000 * 50,000.
    return static_cast<int32_t>(from + (int64_t{to} - from) * (int64_t{t} - t0) / span);
}

uint8_t byFadeIn(uint32_t t0, uint32_t t1, uint32_t t) { return static_cast<uint8_t>(nLerp(0, 255, t0, t1, t)); }

// Not the same as nLerp(255, 0, ...): this rounds the remaining level down, so halfway through
// 0..1000 it gives 127 where nLerp would give 255 - 127 = 128. It thus mirrors byFadeIn exactly.
// An empty span counts as fully faded.
uint8_t byFadeOut(uint32_t t0, uint32_t t1, uint32_t t)
{
    if (t1 <= t0 || t >= t1) {
        return 0;
    }
    if (t <= t0) {
        return 255;
    }
    return static_cast<uint8_t>(int64_t{255} * (int64_t{t1} - t) / (int64_t{t1} - t0));
}

// The caller owns the surface and returns it through FreeStill with the same allocator. A non-null
// result doesn't prove that a picture was read.
CQuorSurface* pcLoadStill(ovra::IMemoryAllocator* allocator, uint32_t archive)
{
    CQuorSurface* surface = ovra::pNewArray<CQuorSurface>(allocator, 1);
    if (surface == nullptr) {
        return nullptr;
    }
    CArchiveInputStream stream;
    if (stream.Open(archive)) {
        surface->bCreateOneTexFromStream(&stream);
        stream.Close();
    }
    return surface;
}

void FreeStill(ovra::IMemoryAllocator* allocator, CQuorSurface*& surface)
{
    if (surface != nullptr) {
        surface->Clear();
        ovra::DeleteArray(allocator, surface, 1);
        surface = nullptr;
    }
}

CQuorSprite* pcMakeSprite(ovra::IMemoryAllocator* allocator, CQuorSurface* surface, const CREGION& region,
                          uint32_t priority, CField* parent)
{
    CQuorSprite* sprite = ovra::pNewArray<CQuorSprite>(allocator, 1);
    if (sprite == nullptr) {
        return nullptr;
    }
    // Without a surface the sprite is still set up, from the region alone, so callers get a usable
    // object and only a failed allocation returns null.
    if (surface != nullptr) {
        sprite->bCreate(surface, priority, parent, static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain));
    } else {
        sprite->Initialize(priority, region, parent, static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain));
    }
    sprite->SetSrcRegion(region);
    sprite->SetArea(CREGION(0, 0, region.width, region.height));
    // Centre reads the sprite's area, so it must come after SetArea.
    Centre(sprite);
    // Hidden before the manager gets it, so it can't appear until the caller shows it, as the
    // end-reason cut-in does in its step 2.
    sprite->SetVisible(0);
    sprite->bAddToManager();
    return sprite;
}

// The part's group must already be loaded. The sprite is given the group's picture itself, not a
// copy as the portrait's plate is, so free the sprite before unloading the group.
CQuorSprite* pcMakePartSprite(ovra::IMemoryAllocator* allocator, int32_t part, uint32_t priority, CField* parent)
{
    CREGION region;
    CPartsMgr* parts = pGetPartsMgr();
    CQuorSurface* picture = parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(part), &region) : nullptr;
    return pcMakeSprite(allocator, picture, region, priority, parent);
}

void FreeSprite(ovra::IMemoryAllocator* allocator, CQuorSprite*& sprite)
{
    if (sprite == nullptr) {
        return;
    }
    sprite->bRemoveFromManager();
    sprite->Destroy();
    ovra::DeleteArray(allocator, sprite, 1);
    sprite = nullptr;
}

void LoadGroup(int32_t group)
{
    if (CPartsMgr* parts = pGetPartsMgr()) {
        parts->Load(static_cast<EG1T>(group), -1, nullptr);
    }
}

// Each unload must answer one LoadGroup. The end-reason cut-in reaches its Release more than once
// per play and uses m_bPartsLoaded to unload only once.
void UnloadGroup(int32_t group)
{
    if (CPartsMgr* parts = pGetPartsMgr()) {
        parts->UnLoad(static_cast<EG1T>(group), -1, nullptr);
    }
}

void Centre(CQuorSprite* sprite)
{
    if (sprite != nullptr) {
        const CREGION& area = sprite->rcGetArea();
        sprite->SetAreaPos(ptCentred(area.width, area.height));
    }
}

}  // namespace btl_direction
