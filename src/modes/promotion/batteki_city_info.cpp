// The promotion dialogs' information shortcut: the darkening, the wrapped modal run of the installed
// city information window, and the darkening lifted.
#include "modes/promotion/batteki_city_info.h"

#include "core/memory/memory_allocator_if.h"
#include "gamedata/stand_in_journal.h"
#include "modes/promotion/batteki_bg.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"
#include "sound/sound_manager.h"
#include "ui/dialogs/modal_state.h"

namespace batteki {

namespace {

constexpr int32_t kSeOpen = 1;
// Above the backgrounds' priority of 0x50000, so the still behind the dialog darkens too.
constexpr uint32_t kDarkPriority = 0x57FFF;
constexpr int32_t kDarkLevel = 178;
constexpr int32_t kDarkInMs = 500;
constexpr int32_t kDarkOutMs = 500;

// Null until InstallCityInfo is called; the shortcut then only leaves a journal record.
PFN_CITY_INFO s_pfnCityInfo = nullptr;

}  // namespace

void InstallCityInfo(PFN_CITY_INFO run) { s_pfnCityInfo = run; }

void ShowSovereignCityInfo(ovra::IMemoryAllocator* allocator) {
    sndmgrPlaySE(static_cast<eSE_ID>(kSeOpen), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    ovra::IMemoryAllocator* views = allocator != nullptr ? allocator : pGetAllocator();
    // The lists want the concrete allocator type, so the same allocator is converted; without one,
    // both pointers go on as null.
    auto* lists = views != nullptr ? const_cast<ovra::CMemoryAllocator*>(views->AsCMemoryAllocator()) : nullptr;
    const ECity city = quorfunc::eGetUserSovereignCity();
    DarkenBelow(kDarkPriority, kDarkLevel, kDarkInMs);
    // Saved just before the window runs and restored before the darkening lifts, so the dialog has
    // its cursor and focus back by the time the screen brightens. This also happens when no window
    // is installed.
    CModalState state;
    state.Save();
    if (s_pfnCityInfo != nullptr) {
        s_pfnCityInfo(views, lists, city);
    } else {
        g_StandInJournal.Record("CInfoWin", static_cast<int32_t>(city));
    }
    state.Restore();
    LiftDarkening(kDarkOutMs);
}

}  // namespace batteki
