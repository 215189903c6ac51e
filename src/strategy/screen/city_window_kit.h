// What the city view's command windows (construction, assignment, house selection) share: a part
// group held for one composition, their panel and narration surfaces with the sprites that show them,
// the dimming behind them, the balloon toggle, the narration plate and the tidy-up of the screen's
// narration bar and balloon.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/lowlib/geometry.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/view.h"
#include "ui/widgets/widget_alloc.h"

class CCity;
class CImageListBase;
class CQuorSprite;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

namespace city_window {

// A UI-part group loaded while the object lives (nothing without a parts manager).
class CPartGroupHold {
public:
    explicit CPartGroupHold(EG1T group);
    ~CPartGroupHold();
    CPartGroupHold(const CPartGroupHold&) = delete;
    CPartGroupHold& operator=(const CPartGroupHold&) = delete;

private:
    EG1T m_eGroup;
    bool m_bLoaded = false;
};

// The window's life-long groups loaded in order (loaded[i] says whether group i was), and given back in
// reverse order.
void LoadGroups(const EG1T* groups, bool* loaded, int32_t count);
void ReleaseGroups(const EG1T* groups, bool* loaded, int32_t count);

// The automatic assignment of the whole city: the AI's assignment decision between the manager's
// bracket (nothing without a manager), which commits every assignment itself.
void AssignWholeCity(CCity* city);

// A cleared surface of size and a plain sprite over area showing it, one priority above the window;
// the surface stays null (and the sprite uncreated) when it cannot be made.
void CreateSurfaceSprite(CQuorSurface*& surface, CQuorSprite& sprite, CNPOINT size, const CREGION& area,
                         uint32_t priority, ovra::IMemoryAllocator* allocator);
// The sprite destroyed and the surface given back.
void DestroySurfaceSprite(CQuorSurface*& surface, CQuorSprite& sprite);
// Part's picture blended into region of surface (nothing when either is missing).
void BlendPart(CQuorSurface* surface, int32_t part, const CREGION& region);

// The black fade behind a window of priority: in to level 178 over 1,000 ms, and out again.
void BeginDimming(uint32_t priority);
void EndDimming();

// The shared information balloon and the list's picture balloons shown or hidden together, with
// sound effect 2.
void ToggleBalloons(CImageListBase* list);
// The one-line narration bar taken off the screen while a window runs, and put back (priority
// 0xFFFFE) when it closes; the information balloon hidden with either.
void TakeNarrationBarAway();
void BringNarrationBarBack();
// The narration plate: cleared; for a text, parts 4471-4479 over the whole surface and the text in
// font colour 0 in textArea.
void DrawNarrationPlate(CQuorSurface* surface, const CREGION& textArea, const char* text,
                        ovra::IMemoryAllocator* allocator);

// The window's base surface of its region's size, cleared and shown by its base sprite; null when it
// cannot be made.
CQuorSurface* pCreateBaseSurface(CView& window, const CREGION& region, ovra::IMemoryAllocator* allocator);
// The window's look composed into base: the frame (parts 1591-1599, group 102), the title plate
// (4462-4470, group 243) with the title picture blended over it, and the header plate (4471-4479,
// group 244), each group held while it is drawn.
void ComposeFrame(CQuorSurface* base, const CREGION& frame, const CREGION& titlePlate, int32_t titlePart,
                  const CREGION& titlePicture, const CREGION& headerPlate, ovra::IMemoryAllocator* allocator);
// The base sprite and surface given back.
void ReleaseBase(CView& window, CQuorSurface*& base);

// The window's parts to their managers: the list as the window's child, the sprites that were made,
// then the window; the window's answer.
bool bAddParts(CView& window, CView* list, std::initializer_list<CQuorSprite*> sprites);
// The sprites, then the window, out of their managers; the window's answer.
bool bRemoveParts(CView& window, std::initializer_list<CQuorSprite*> sprites);
// The sprites that were made and the list shown or hidden (the window itself is the caller's).
void ShowParts(CView* list, std::initializer_list<CQuorSprite*> sprites, int32_t visible);
// The list out of the window's children and freed.
template <class TList>
void DestroyList(CView& window, TList*& list, ovra::IMemoryAllocator* allocator)
{
    if (list != nullptr) {
        window.DelView(list);
        DeleteWidgetObject(list, pWidgetAllocator(allocator));
    }
}
// The focus back to the view that had it (nothing for null), which is forgotten.
void RestoreFocus(CView*& previous);

}  // namespace city_window
