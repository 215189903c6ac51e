// The new-game screens' shared small helpers: a layout item placed on the screen, a message text, the
// sprite drop/show/fade calls, a view's panel backdrop, the full-screen content view of a dialog and
// the part groups a dialog loads while open.
#pragma once

#include <cstdint>

#include "startup/startup_base_dialog.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_alloc.h"

class CFontSprite;
class CImageSprite;
class CQuorSurface;
class CView;

namespace ovra {
class IMemoryAllocator;
}

namespace newgame_parts {

using SItem = CParamView2::SLayoutParamBase;

// An item of the 1280 x 720 layout as a screen region.
CREGION rgItem(const SItem& item);
// Message id's text; "" when there is no manager or no such message.
const char* pszMessage(int32_t id);

// Ends and gives back a sprite (nothing for null); the pointer is null after.
template <class TSprite>
void Drop(TSprite*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}

// Takes a view (a button, a map) out of the focus and its parent, ends it and gives it back (nothing
// for null); the pointer is null after.
template <class TView>
void DropView(TView*& view, ovra::IMemoryAllocator* allocator)
{
    if (view == nullptr) {
        return;
    }
    if (g_WindowSystem.pGetFocusView() == view) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    if (CView* parent = view->pcGetParentView()) {
        parent->DelView(view);
    }
    view->Destroy();
    DeleteWidgetObject(view, allocator);
}

template <class TSprite>
void Show(TSprite* sprite, int32_t visible)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
    }
}

template <class TSprite>
void Alpha(TSprite* sprite, int32_t alpha)
{
    if (sprite != nullptr) {
        sprite->SetAlpha(static_cast<uint8_t>(alpha & 255));
    }
}

// The view's panel backdrop: part group loaded for the drawing, the two parts laid over a new surface
// of the panel item's size that becomes the view's shown base sprite. The surface (null when it cannot
// be had) is the caller's to clear.
CQuorSurface* pcCreatePanel(CView& view, int32_t group, const SItem& item, const int32_t (&parts)[2],
                            ovra::IMemoryAllocator* allocator);

// A text sprite over region at priority under parent; null when it cannot be had.
CFontSprite* pMakeText(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority);
// The sprite's text redrawn (null text: cleared) with the placement and the font colour.
void DrawText(CFontSprite* sprite, const char* text, ETextLocate locate, EFontColor colour);
// An image sprite over region at priority under parent, its own surface drawn from the nine-part
// frame first..first + 8 (last 0: the single part first, stretched); the parts' groups are the
// caller's to load. Null when it cannot be had.
CImageSprite* pMakePartSprite(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region,
                              uint32_t priority, int32_t first, int32_t last);
// A summary row over region under parent (added to it) with the layout, font size 20 and the left text
// (null: none); null when it cannot be had.
CParamView2* pMakeRow(CView* parent, ovra::IMemoryAllocator* allocator, uint32_t id, uint32_t priority,
                      const CREGION& region, const CParamView2::SLayoutParam& layout, const char* left);
// Takes a row out of its parent and gives it back; the pointer is null after.
void DropRow(CParamView2*& row, ovra::IMemoryAllocator* allocator);
// Six empty state surfaces of a button (format 9 render targets of the size); the ones that cannot be
// had stay null.
void MakeStateSurfaces(CQuorSurface* (&surfaces)[6], const CNPOINT& size, ovra::IMemoryAllocator* allocator);
void DropStateSurfaces(CQuorSurface* (&surfaces)[6]);

// The part groups a dialog holds while open: loaded in order, given back in the reverse order.
template <int32_t N>
void LoadGroups(const int32_t (&groups)[N], int32_t load)
{
    for (int32_t i = 0; i < N; ++i) {
        LoadDialogParts(groups[load != 0 ? i : N - 1 - i], load);
    }
}

// A dialog's content view over the whole screen, under its base view, made once; the arguments after
// the allocator go to the view's Create.
template <class TView, class... TArgs>
void CreateScreenView(const CStartupBaseDialog& dialog, TView*& view, TArgs... args)
{
    if (view != nullptr) {
        return;
    }
    view = pNewWidgetObject<TView>(dialog.pGetAllocator());
    if (view != nullptr) {
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        view->Create(dialog.uiGetChildIdBase() + 1, dialog.uiGetPriority() + 1, CREGION(0, 0, screen.x, screen.y),
                     dialog.pcGetBaseView(), dialog.pGetAllocator(), args...);
    }
}

}  // namespace newgame_parts
