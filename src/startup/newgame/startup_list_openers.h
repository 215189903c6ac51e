// The start-up menus' list openers: each opens one of the standard selection lists (officers, cities)
// for one purpose, with its caption pushed for the time the list is open, and turns the list's result
// into the opener's answer.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/lists/list_ctrl.h"
#include "ui/widgets/widget_enums.h"

class CCity;
class CPerson;
class CSelData;
class CView;
namespace ovra {
class IMemoryAllocator;
}

namespace STARTUP_UTIL {

// The captions of the start-up lists.
inline constexpr E_DLGCAPTION kCaptionEnter = static_cast<E_DLGCAPTION>(84);
inline constexpr E_DLGCAPTION kCaptionSovereign = static_cast<E_DLGCAPTION>(86);
inline constexpr E_DLGCAPTION kCaptionHomeCity = static_cast<E_DLGCAPTION>(87);
inline constexpr E_DLGCAPTION kCaptionNewForceCities = static_cast<E_DLGCAPTION>(88);
inline constexpr E_DLGCAPTION kCaptionDeploy = static_cast<E_DLGCAPTION>(89);
inline constexpr E_DLGCAPTION kCaptionUndeploy = static_cast<E_DLGCAPTION>(90);
// The cancel mode of the lists that may be closed without a choice.
inline constexpr ECancel kCancelAllowed = static_cast<ECancel>(2);

// The row a list answered when it is one of the rows (0..count - 1); -1 for any other answer: a
// cancel, and equally a result at or beyond the row count or a negative result other than -1.
int32_t nChosenRow(int32_t result, uint32_t count);

// Single officer lists: the chosen row's officer, or null. Without rows every available officer
// (0..1,499) is offered.
CPerson* PersonList(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                    CView* parent, ECancel cancel);
CPerson* PersonList(ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption, CView* parent, ECancel cancel);
// Multiple officer lists (up to maximum rows chosen; the choices written back into the rows'
// selected flags). PersonListMulti: true when the list decided one of the rows. The entry, deploy and
// undeploy lists give the raw result (negative: cancelled); the deploy list has a third button, the
// deploy button, and answers the row count when the player leaves it with decide.
bool PersonListMulti(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                     E_DLGCAPTION caption, CView* parent);
int32_t PersonListMultiEnter(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                             E_DLGCAPTION caption, CView* parent);
int32_t PersonListMultiDeploy(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                              E_DLGCAPTION caption, CView* parent);
int32_t PersonListMultiUndeploy(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                                E_DLGCAPTION caption, CView* parent);
// The face-editing list: opens scrolled to the row holding cursor; with lastIndex, the list starts on
// that row and the row chosen is written back to it.
CPerson* PersonListFaceEdit(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                            CView* parent, ECancel cancel, const CPerson* cursor, int32_t* lastIndex);
bool PersonListMultiFaceEditInit(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                                 E_DLGCAPTION caption, CView* parent);

// City lists: the plain list, and the picks on the map of all cities (the home city of a new force,
// the cities of a new force). Without rows every valid city is offered.
CCity* CityList(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                CView* parent, ECancel cancel);
CCity* CityList(ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption, CView* parent, ECancel cancel);
CCity* CityListHonkyo(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                      CView* parent, ECancel cancel);
CCity* CityListNewForce(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                        CView* parent, ECancel cancel);
CCity* CityListNewForce(ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption, CView* parent, ECancel cancel);
int32_t CityListMultiNewForce(CSelData* rows, uint32_t count, uint32_t maximum, ovra::IMemoryAllocator* allocator,
                              E_DLGCAPTION caption, CView* parent);

// The extras' lists: the officer directory (records mode: what the player has not met stays hidden;
// its detail command opens the officer dictionary) and the secret-plan achievements (view only), at
// the priority given; the list's raw result.
int32_t PersonListDirectory(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                            CView* parent, uint32_t priority);
int32_t HisakuListAchievement(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator, E_DLGCAPTION caption,
                              CView* parent, uint32_t priority);

// Nothing to load: the start-up lists use the parts the menus hold.
inline void LoadStartupParts() {}

}  // namespace STARTUP_UTIL
