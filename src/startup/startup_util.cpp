// The start-up screens' free helpers: own-surface sprites and start-up pictures drawn into surfaces.
#include "startup/startup_util.h"

#include "startup/startup_base_dialog.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace STARTUP_UTIL {

// Allocation, initialisation and deletion all use the same allocator, so a sprite is given back to
// where it came from. The last argument of bInitialize is what differs from a sprite over a given
// surface: the three null pointers before it pass none.
CImageSprite* pMakeSprite(CField* parent, ovra::IMemoryAllocator* allocator, const CNPOINT& pos, const CNPOINT& size,
                          uint32_t priority)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite != nullptr &&
        !sprite->bInitialize(pos, priority, size, parent, nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        // The return below hands out sprite as this call leaves it, so the null that callers test
        // for depends on the pointer being cleared here.
        DeleteWidgetObject(sprite, allocator);
    }
    return sprite;
}

void MakeMaskStrips(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& standard, uint32_t priority,
                    CImageSprite* (&strips)[2])
{
    constexpr uint32_t kMaskColour = 0xFF000000u;
    constexpr int32_t kLeast = 8;
    // A region at x 128, 768 wide, gets strips 128 wide at x 0 and 896. One starting at x 0 gets
    // strips 8 wide, the first at x -8, so it ends just where the region begins.
    const CNPOINT size(standard.x > kLeast ? standard.x : kLeast, standard.height);
    const CNPOINT at[2] = {CNPOINT(standard.x < 1 ? -kLeast : 0, 0), CNPOINT(standard.x + standard.width, standard.y)};
    for (int32_t i = 0; i < 2; ++i) {
        strips[i] = pMakeSprite(parent, allocator, at[i], size, priority + static_cast<uint32_t>(i));
        // A strip that fails is skipped and the other is still made. The fill is in the sprite's
        // own coordinates, hence from (0, 0).
        if (strips[i] != nullptr && strips[i]->pGetOwnSurface() != nullptr) {
            strips[i]->pGetOwnSurface()->DrawFill(CREGION(0, 0, size.x, size.y), kMaskColour, static_cast<DRAW_TYPE>(0),
                                                  1);
        }
    }
}

void DrawPicture(CQuorSurface* surface, uint32_t id, const CREGION& region, int32_t mode,
                 ovra::IMemoryAllocator* allocator)
{
    if (surface == nullptr) {
        return;
    }
    // Must start null: the release at the end also runs after a failed load.
    CQuorSurface* picture = nullptr;
    // The count belongs with the picture and is needed again to release it.
    uint32_t count = CStartupBaseDialog::CreateFromStreamAtOpening(id, picture, allocator);
    if (count != 0 && picture != nullptr) {
        LayoutHelper::DrawSurface(surface, picture, CREGION(0, 0, picture->nGetWidth(), picture->nGetHeight()),
                                  region, 255u, static_cast<DRAW_ACCESS_MODE>(mode), static_cast<DRAW_TYPE>(2));
        surface->SetFlag(CQuorSurface::kFlagUpdate);
    }
    CQuorSurface::DestroyFromStream(picture, count);
}

// Priority and visibility are applied after creation, since pcCreateEffect is given neither.
CEffectAnime* pStartEffect(int32_t kind, const CNPOINT& at, int32_t loop, uint32_t priority, int32_t visible)
{
    CEffectAnime* effect = g_pEffectManager != nullptr
                               ? g_pEffectManager->pcCreateEffect(static_cast<EEffect>(kind), at, 0, loop, 0,
                                                                  CEffectManager::BUFFER_AUTO)
                               : nullptr;
    if (effect != nullptr) {
        effect->ChangePriority(priority);
        effect->SetVisible(visible);
    }
    return effect;
}

// Overwrites the slots without looking at them, so effects still held there must go through
// DropEffect first. A slot whose effect fails becomes null, which DropEffect accepts.
void StartCloudEffects(CEffectAnime* (&effects)[kCloudEffectCount])
{
    constexpr int32_t kKinds[kCloudEffectCount] = {100, 101, 102};
    constexpr CNPOINT kPlaces[kCloudEffectCount] = {{942, 431}, {400, 415}, {762, 443}};
    constexpr uint32_t kPriority = 33;
    // Kinds and places pair up by index: k = 1 starts kind 101 at (400, 415).
    for (int32_t k = 0; k < kCloudEffectCount; ++k) {
        effects[k] = pStartEffect(kKinds[k], kPlaces[k], 1, kPriority, 1);
    }
}

// Takes the pointer by reference to clear the caller's copy, so a second call does nothing.
void DropEffect(CEffectAnime*& effect)
{
    if (effect != nullptr) {
        effect->SetVisible(0);
        effect->Inactive();
        effect = nullptr;
    }
}

// The step is fixed, whatever time has really passed: two calls in one frame advance the effects
// by 66 ms.
void AdvanceMenuEffects()
{
    constexpr uint32_t kMenuFrameMs = 33;
    if (g_pEffectManager != nullptr) {
        g_pEffectManager->Update(kMenuFrameMs, 0, 0);
    }
}

SQuorDialogParam MakeDialogParam(ovra::IMemoryAllocator* allocator, uint32_t priority, const CREGION& region,
                                 uint32_t id, int32_t caption)
{
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(allocator);
    param.uiPriority = priority;
    param.rgRequest = region;
    param.uiDialogId = id;
    param.eCaption = static_cast<E_DLGCAPTION>(caption);
    param.rgBase = CREGION(0, 0, 1024, 576);
    return param;
}

// Changes just the decide and cancel bits; the other frame flags keep their values.
void SetCancelOnly(CStartupBaseDialog& dialog)
{
    dialog.m_dwFrameFlags &= ~CStartupBaseDialog::kFlagDecide;
    dialog.m_dwFrameFlags |= CStartupBaseDialog::kFlagCancel;
    dialog.m_eCancelKind = static_cast<CStartupBaseDialog::E_CANCELBTN>(0);
}

// The column function is never called with a null officer. The text is returned as the column gave
// it, not copied, so it lasts only as long as its source.
const char* pszPersonText(const char* (*column)(void*), CPerson* person)
{
    const char* text = person != nullptr ? column(person) : nullptr;
    return text != nullptr ? text : "";
}

}  // namespace STARTUP_UTIL
