// The officer edit views' framed base surfaces.
#include "edit/creation/edit_view_parts.h"

#include "core/lowlib/ring_string_buffer.h"
#include "edit/creation/person_edit_manager.h"
#include "gamedata/game_data.h"
#include "sound/sound_manager.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/framework/quor_surface.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"

namespace edit_view_parts {

// Gives the edit views their shared key answers, text reading, framed background, key guides and
// officer lookup. pcCreateFrameBase and DropFrameBase form a pair: the view shows the surface, but
// the caller keeps the pointer and hands it back for release. The decide key plays sound 1 when
// allowed and 5 when refused, and returns the flag unchanged.
bool bDecideKey(bool allowed)
{
    PlaySe(allowed ? 1 : 5);
    return allowed;
}

bool bCancelKey(uint32_t message)
{
    PlaySe(3);
    if (!bYesNoNarration(CreateMessage(CMsgArgs(message)), nullptr)) {
        // Answering no leaves the shared cancel flag untouched, so the caller can carry on as
        // before.
        return false;
    }
    CInpEvent::s_bCancel = 1;
    return true;
}

const char* pszRecordField(const uint8_t* bytes, uint32_t length)
{
    char* out = g_RingStringBuffer.strGetBuffer();
    uint32_t n = 0;
    // The length is tested before the byte is read, as a full field has no terminator: eight
    // filled bytes give eight characters and the zero goes to out[8]. One place of the buffer
    // stays free for that zero.
    while (n < length && n + 1 < CRingStringBuffer::kBufferSize && bytes[n] != 0) {
        out[n] = static_cast<char>(bytes[n]);
        ++n;
    }
    out[n] = 0;
    return out;
}

CQuorSurface* pcCreateFrameBase(CView& view, int32_t group, int32_t first, int32_t last, const CREGION& area,
                                ovra::IMemoryAllocator* allocator)
{
    // Drawing uses the surface's own coordinates, so only the size of area counts.
    const CREGION whole(0, 0, area.width, area.height);
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    if (surface != nullptr &&
        !surface->bCreateEmptyImage(area.width, area.height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        surface = nullptr;
    }
    if (surface == nullptr) {
        return nullptr;
    }
    surface->DrawFillClear(0);
    // The parts must be loaded while the frame is drawn from them; the matching call with 0
    // follows at once.
    LoadDialogParts(group, 1);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), surface, whole,
                                   1, allocator, static_cast<DRAW_TYPE>(1), 0);
    LoadDialogParts(group, 0);
    if (view.CreateBaseSprite(whole)) {
        view.SetBaseSpriteSurface(surface);
        view.SetBaseSpriteSurfaceRegion(whole);
    }
    // Returned even when the base sprite could not be made, so the caller still has to drop it.
    return surface;
}

void DropFrameBase(CView& view, CQuorSurface*& surface)
{
    view.DestroyBaseSprite();
    if (surface != nullptr) {
        surface->Clear();
        surface = nullptr;
    }
}

void MakeKeyGuides(CView& view, CKeyGuideHelper** guides, const CREGION* regions, int32_t count, uint32_t priority,
                   ovra::IMemoryAllocator* allocator)
{
    for (int32_t i = 0; i < count; ++i) {
        auto* guide = pNewWidgetObject<CKeyGuideHelper>(allocator);
        if (guide != nullptr && !guide->bInitialize(CNPOINT(regions[i].x, regions[i].y), priority,
                                                    CNPOINT(regions[i].width, regions[i].height), &view, allocator)) {
            DeleteWidgetObject(guide, allocator);
            guide = nullptr;
        }
        // Every slot below count is written, with null for a guide that failed, so callers must
        // test each.
        guides[i] = guide;
    }
}

void PlaySe(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

CDialog* pcDialogOf(CView* view)
{
    for (; view != nullptr; view = view->pcGetParentView()) {
        if (auto* dialog = dynamic_cast<CDialog*>(view)) {
            return dialog;
        }
    }
    return nullptr;
}

CPerson* pcPersonOf(int32_t n)
{
    if (n < 0 || n >= CPerson::kPersonNum) {
        return nullptr;
    }
    return pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
}

CPerson* pcCurrentPerson() { return pcPersonOf(g_PersonEditManager.eGetCurrentPerson()); }

}  // namespace edit_view_parts
