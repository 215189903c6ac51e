// The new-game screens' shared small helpers: item regions, message texts and a view's panel backdrop.
#include "startup/newgame/newgame_view_parts.h"

#include "text/quor_message_manager.h"
#include "text/vqx_msg_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/view.h"
#include "ui/widgets/layout_helper.h"

namespace newgame_parts {

CREGION rgItem(const SItem& item)
{
    CREGION out;
    CStartupBaseDialog::GetDrawStandardRegionAndCenterAtOpening(&out, nullptr, nullptr, nullptr, &item, nullptr);
    return out;
}

const char* pszMessage(int32_t id)
{
    CQuorMessageManager* messages = VQXMSGMGR();
    const char* text = messages != nullptr ? messages->strDoMessage(id) : nullptr;
    return text != nullptr ? text : "";
}

CQuorSurface* pcCreatePanel(CView& view, int32_t group, const SItem& item, const int32_t (&parts)[2],
                            ovra::IMemoryAllocator* allocator)
{
    LoadDialogParts(group, 1);
    const CREGION panel = rgItem(item);
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    if (surface != nullptr &&
        surface->bCreateEmptyImage(panel.width, panel.height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(parts[0]), static_cast<ESurfaceParts>(parts[1]),
                                       surface, CREGION(0, 0, panel.width, panel.height), 1, allocator,
                                       static_cast<DRAW_TYPE>(1), 0);
        if (view.CreateBaseSprite(panel)) {
            view.SetBaseSpriteSurface(surface);
            view.SetBaseSpriteSurfaceRegion(CREGION(0, 0, panel.width, panel.height));
            view.pcGetBaseSprite()->SetVisible(1);
        }
    }
    LoadDialogParts(group, 0);
    return surface;
}

}  // namespace newgame_parts
