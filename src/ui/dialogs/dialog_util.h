// Small helpers every standard dialog and control shares: UI-part groups and parts named by number,
// the sound effect as the dialogs play it, and the release of a control's sprites and part groups.
#pragma once

#include <cstdint>

#include "sound/sound_manager.h"
#include "ui/framework/window.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

// Loads (load non-zero) or unloads UI-part group number group.
inline void LoadDialogParts(int32_t group, int32_t load) { LayoutHelper::LoadParts(static_cast<EG1T>(group), load); }
inline ESurfaceParts DialogPart(int32_t part) { return static_cast<ESurfaceParts>(part); }
// The sound effect id, not looped, cancel type 3.
inline void PlayDialogSE(int32_t id)
{
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3));
}

// Terminates and deletes each sprite of a control (null ones skipped, every pointer left null), then
// unloads the part groups it loaded.
template <size_t N, size_t M>
void ReleaseDialogSprites(CImageSprite* (&sprites)[N], const EG1T (&groups)[M], ovra::IMemoryAllocator* allocator)
{
    for (CImageSprite*& sprite : sprites) {
        if (sprite != nullptr) {
            sprite->Terminate();
        }
        DeleteWidgetObject(sprite, allocator);
    }
    for (EG1T group : groups) {
        LayoutHelper::LoadParts(group, 0);
    }
}

// Calls fn with each made (non-null) element of an array of pointers.
template <class T, size_t N, class F>
void ForEachMade(T* const (&items)[N], F fn)
{
    for (T* item : items) {
        if (item != nullptr) {
            fn(*item);
        }
    }
}

// The pop-up windows' modal opening: the window shown and made the modal view (the one before it is
// returned), taking the pointer over its empty area, and opened; and its closing, which gives the modal
// view back first (nothing for a window not open).
inline CView* pOpenModalWindow(CWindow& window)
{
    constexpr uint32_t kPointerFocusFlag = 0x20000;
    window.SetVisible(1);
    CView* previous = g_WindowSystem.SetModalView(&window);
    window.SetViewFlag(kPointerFocusFlag, true);
    window.CWindow::Open();
    return previous;
}
inline void CloseModalWindow(CWindow& window, CView*& previous)
{
    if (!window.isOpen()) {
        return;
    }
    g_WindowSystem.SetModalView(previous);
    previous = nullptr;
    window.CWindow::Close();
}

// A view made over a dialog's view put into that view's child list (nothing when it stands there
// already or has no parent view): from then on the dialog's adding to the sprite manager, frame update
// and removal reach it with the dialog's own views, so that an image list's buttons draw their row's
// frame (chosen or not) every frame, not only when the focus arrives.
inline void AdoptDialogChild(CView* child)
{
    CView* parent = child != nullptr ? child->pcGetParentView() : nullptr;
    if (parent != nullptr && !isChildView(*parent, child)) {
        parent->AddView(child);
    }
}

// A child view of a dialog's view taken out of its parent, destroyed and given back; the pointer
// becomes null. Nothing for null.
template <class TView>
void DropDialogChild(TView*& child, ovra::IMemoryAllocator* allocator)
{
    if (child == nullptr) {
        return;
    }
    child->Destroy();
    if (CView* parent = child->pcGetParentView(); parent != nullptr && isChildView(*parent, child)) {
        parent->DelView(child);
    }
    DeleteWidgetObject(child, allocator);
}

// The buttons of a dialog's button group given back: each made one taken out of the group (the focus
// let go when it rests on the button), destroyed and deleted, every pointer left null; then the group
// itself dropped as DropDialogChild drops a child.
template <class TButton, size_t N, class TGroup>
void DropGroupButtons(TButton* (&buttons)[N], TGroup*& group, ovra::IMemoryAllocator* allocator)
{
    for (TButton*& button : buttons) {
        if (button == nullptr) {
            continue;
        }
        if (g_WindowSystem.pGetFocusView() == button) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        if (group != nullptr) {
            group->DelButton(button);
        }
        button->Destroy();
        DeleteWidgetObject(button, allocator);
    }
    DropDialogChild(group, allocator);
}
