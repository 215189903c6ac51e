// The numbered start-up pictures: the low numbers are UI parts (their group held for the copy when the
// caller has not loaded it), the others resources read through the work heap; and pictures of the
// compressed archives.
#include "core/lowlib/geometry.h"
#include "core/resource/archives_mgr.h"
#include "startup/startup_backgrounds.h"
#include "shell/work_allocator.h"
#include "startup/startup_base_dialog.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"

uint32_t CStartupBaseDialog::CreateFromStreamAtOpening(uint32_t id, CQuorSurface*& surface,
                                                       ovra::IMemoryAllocator* allocator)
{
    if (surface != nullptr) {
        return 0;
    }
    if (id < kFirstResourcePicture) {
        CPartsMgr* parts = pGetPartsMgr();
        const ESurfaceParts part = static_cast<ESurfaceParts>(kFirstPicturePart + static_cast<int32_t>(id));
        if (parts == nullptr) {
            return 0;
        }
        // A part whose group the caller has not loaded is read with its group held for the copy only.
        CREGION region;
        EG1T held = EG1T_COUNT;
        if (parts->pGetParts(part, &region) == nullptr) {
            held = parts->GetG1TID(part);
            if (held != EG1T_COUNT) {
                LoadDialogParts(held, 1);
            }
        }
        bool made = false;
        if (parts->pGetParts(part, &region) != nullptr && region.width > 0 && region.height > 0) {
            made = LayoutHelper::bCreateFromParts(part, part, surface, CREGION(0, 0, region.width, region.height), 1,
                                                  pGetWorkAllocator(), static_cast<DRAW_TYPE>(0), 0);
        }
        if (held != EG1T_COUNT) {
            LoadDialogParts(held, 0);
        }
        return made ? 1u : 0u;
    }
    return CStartupBaseDialogManager::CreateFromStreamAtStartupBaseDialog(id, surface, allocator);
}

uint32_t CStartupBaseDialog::CreateFromLzStreamAtOpening(uint32_t archive, CQuorSurface*& surface,
                                                         ovra::IMemoryAllocator* allocator)
{
    if (surface != nullptr) {
        return 0;
    }
    CArchiveInputStream stream;
    if (!stream.Open(archive)) {
        return 0;
    }
    uint32_t count = 0;
    if (!CQuorSurface::bCreateFromStream(&stream, surface, count, allocator) || count == 0) {
        CQuorSurface::DestroyFromStream(surface, count);
        return 0;
    }
    return count;
}

CREGION CStartupBaseDialog::rgPictureSource(const CQuorSurface* picture, const CREGION& design)
{
    if (picture == nullptr) {
        return design;
    }
    const int32_t width = picture->nGetWidth();
    const int32_t height = picture->nGetHeight();
    const int32_t x = design.x < 0 ? 0 : (design.x > width ? width : design.x);
    const int32_t y = design.y < 0 ? 0 : (design.y > height ? height : design.y);
    const int32_t right = design.x + design.width;
    const int32_t bottom = design.y + design.height;
    return CREGION(x, y, (right > width ? width : right) - x, (bottom > height ? height : bottom) - y);
}
