// The small helpers the officer edit views share over arrays of their controls: shown or hidden,
// registered with the managers and given back, each skipping the controls a mode did not make.
#pragma once

#include <cstddef>
#include <cstdint>

#include "startup/newgame/newgame_view_parts.h"
#include "ui/widgets/child_button.h"

class CDialog;
class CKeyGuideHelper;
class CPerson;

namespace edit_view_parts {

// Every sprite or view of the array shown or hidden.
template <class T, size_t N>
void ShowAll(T* const (&items)[N], int32_t visible)
{
    for (T* item : items) {
        newgame_parts::Show(item, visible);
    }
}
// Every sprite of the array registered with the sprite manager.
template <class T, size_t N>
void AddSpritesToManager(T* const (&items)[N])
{
    for (T* item : items) {
        if (item != nullptr) {
            item->bAddToManager();
        }
    }
}
// Every view of the array made a child of parent again when it is not.
template <class T, size_t N>
void AddChildViews(CView& parent, T* const (&items)[N])
{
    for (T* item : items) {
        if (item != nullptr && !isChildView(parent, item)) {
            parent.AddView(item);
        }
    }
}
// Every sprite of the array ended and given back; the pointers are null after.
template <class T, size_t N>
void DropSprites(T* (&items)[N], ovra::IMemoryAllocator* allocator)
{
    for (T*& item : items) {
        newgame_parts::Drop(item, allocator);
    }
}
// Every view of the array taken out of the focus and its parent, ended and given back.
template <class T, size_t N>
void DropViews(T* (&items)[N], ovra::IMemoryAllocator* allocator)
{
    for (T*& item : items) {
        newgame_parts::DropView(item, allocator);
    }
}
// A surface of area's size, cleared and framed by the parts first..last of group (loaded meanwhile),
// shown as the view's base sprite over its whole area; null when it cannot be had. The surface is the
// caller's to clear.
CQuorSurface* pcCreateFrameBase(CView& view, int32_t group, int32_t first, int32_t last, const CREGION& area,
                                ovra::IMemoryAllocator* allocator);
// The surface of pcCreateFrameBase given back with the base sprite; the pointer is null after.
void DropFrameBase(CView& view, CQuorSurface*& surface);

// Key guides over the regions (inside view, at priority), each made from allocator; the ones that
// cannot be had stay null.
void MakeKeyGuides(CView& view, CKeyGuideHelper** guides, const CREGION* regions, int32_t count, uint32_t priority,
                   ovra::IMemoryAllocator* allocator);

// A text field of a raw record (length bytes at bytes) up to its terminator, as a terminated text in a
// buffer of the ring of strings.
const char* pszRecordField(const uint8_t* bytes, uint32_t length);

// The creation dialogs' decide key: sound 1 when decide is allowed, else the refusal's sound 5; the
// answer is allowed.
bool bDecideKey(bool allowed);
// The creation dialogs' cancel key: sound 3 and the question (message); a yes posts the cancel to the
// dialog's wait and answers true (the caller sets its result to undecided).
bool bCancelKey(uint32_t message);

// Sound effect id as the editors play it (no position, cancel type 3).
void PlaySe(int32_t id);
// The nearest dialog at or above view (null when none): the one whose focus list takes its controls.
CDialog* pcDialogOf(CView* view);
// Officer n, null outside 0..1,499 or without a record; the editors' current officer likewise.
CPerson* pcPersonOf(int32_t n);
CPerson* pcCurrentPerson();

}  // namespace edit_view_parts
