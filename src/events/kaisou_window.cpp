// The reminiscence's window and its per-frame callback: the screen around it saved and put back, its
// map view and still managers, and the timeline of the entries.
#include "events/kaisou_window.h"

#include <cstring>

#include "core/memory/memory_allocator_if.h"

#include "events/event_map_view.h"
#include "events/event_person_still_manager.h"
#include "events/event_scene_manager.h"
#include "events/event_screen_saved.h"
#include "events/event_still_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/kaisou_data.h"
#include "gamedata/kaisou_data_kind.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// DoModal saves the screen, opens the window and waits in the input event while per-frame updates
// play the sequence. Open builds the map view, the two still managers and a callback that borrows
// pointers to them, each of which may be null if its allocation failed. The callback turns elapsed
// milliseconds into whole seconds and runs the steps of each entry once, recording them in
// m_abStep. At the end it marks the window finished, and the window's own Update then clears the
// input event value to release the wait. Closing frees the callback before the objects it uses.
constexpr int32_t kKaisouCityNum = 40;
constexpr uint32_t kFadeInMs = 1000;
constexpr uint32_t kEntryFadeMs = 800;
constexpr uint32_t kLastFadeMs = 2000;
constexpr uint32_t kClosingFadeMs = 3000;
constexpr int32_t kCategoryRuin = 10;
constexpr int32_t kCategoryRuin2 = 11;
// The steps of an entry, in the order they are tested.
enum : int32_t { STEP_NARRATE, STEP_CLOSE, STEP_COME_IN, STEP_RUIN_LOOK, STEP_GO_OUT, STEP_PAINT, STEP_ERASE };
// The person-still effects of the entries: coming in, and the look of a ruin.
constexpr int32_t kComeInEffect = 3;
constexpr int32_t kRuinEffect = 14;
constexpr int32_t kStillEffect = 2;

const CKaisouData* pcKaisouEntry(EKaisouData n) { return pcValid(cGetKaisouDataElement()->pcGetKaisouData(n)); }
const CKaisouDataKind* pcKaisouKind(const CKaisouData* entry) {
    return entry != nullptr ? pcValid(cGetKaisouDataKindElement()->pcGetKaisouDataKind(entry->eGetKind())) : nullptr;
}

// The heap when it can hold the map view's picture, else the default allocator.
ovra::IMemoryAllocator* pKaisouAllocator(ovra::IMemoryAllocator* heap) {
    constexpr uint32_t kMapBytes = CEvMapView::kMapWidth * CEvMapView::kMapHeight * 4;
    if (heap != nullptr) {
        // The block is only a test of size and is given back at once; nothing stays reserved. At
        // 1280 by 720 with four bytes per pixel it asks for 3,686,400 bytes.
        void* probe = heap->Alloc(kMapBytes, ovra::MakeAllocInfo(ovra::kAllocTagGame));
        if (probe != nullptr) {
            heap->Free(probe);
            return heap;
        }
    }
    return pWidgetAllocator(nullptr);
}

// The officer's ability whose name the entry's text holds (an officer who joined a force is
// remembered with his strongest ability's name), -1 when it names none.
int32_t nAbilityNamed(const char* text) {
    // A null text skips the loop and gives -1. The whole string has to match, so an ability name
    // inside a longer text is not found.
    for (int32_t k = 0; text != nullptr && k < CPerson::kAbilityNum; ++k) {
        if (std::strcmp(text, str::strGetParamPerson(static_cast<EParamPerson>(k))) == 0) {
            return k;
        }
    }
    return -1;
}

template <class T>
void FreeKaisouObject(T*& object, ovra::IMemoryAllocator* allocator) {
    // Takes the pointer by reference and clears it, so a repeated call does nothing. The allocator
    // must be the one that made the object.
    if (object != nullptr) {
        DeleteWidgetObject(object, allocator);
        object = nullptr;
    }
}

}  // namespace

// ======== the window ========

// The map view's picture alone (1280 x 720) is far larger than the event heap the game clear hands
// over, so the window's objects come from the default allocator when the heap cannot give them.
CKaisouWin::CKaisouWin(const EKaisouData* entries, ovra::IMemoryAllocator* allocator)
    : m_pEntries(entries), m_pAllocator(pKaisouAllocator(allocator)) {}

// After a normal DoModal the screen flag is already down and this does nothing; it matters for a
// window opened by a direct call to Open.
CKaisouWin::~CKaisouWin() { Close(); }

void CKaisouWin::DoModal() {
    // The save comes before Open changes the screen, and the restore after Close has removed this
    // window's screen, so the two enclose the whole sequence.
    SEventScreenSaved saved;
    saved.Save();
    Open();
    // Without a window system or callbacks nothing would end the wait: the window closes at once.
    if (g_SystemManager.pGetWindowSystem() != nullptr && GetCallbackManager() != nullptr && !m_bFinished) {
        g_InpEvent.dwInpEvent(1);
    }
    Close();
    saved.Restore();
}

void CKaisouWin::Open() {
    // The flag pairs each GenerateScreen with one DestructScreen, however often Open or Close is
    // called.
    if (m_bScreen) {
        return;
    }
    g_WindowSystem.GenerateScreen();
    m_bScreen = true;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    CWindow::Create(0, 1, CREGION(0, 0, screen.x, screen.y), nullptr, m_pAllocator);
    m_pMapView = pNewWidgetObject<CEvMapView>(m_pAllocator);
    if (m_pMapView != nullptr) {
        // The map sits two priorities above the window, which leaves the one between them for the
        // black effect that FadeIn places at the map's priority minus 1.
        m_pMapView->Create(kMapViewId, uiGetPriority() + 2, this, m_pAllocator);
        // The map starts fully transparent; its fade-in is begun by the callback's first update
        // that has at least two entries to show.
        m_pMapView->SetAlpha(0);
    }
    m_pPersons = pNewWidgetObject<CEventPersonStillManager>(m_pAllocator);
    if (m_pPersons != nullptr) {
        m_pPersons->Initialize();
        m_pPersons->SetSituation(kPersonLayout);
    }
    m_pStills = pNewWidgetObject<CEventStillManager>(m_pAllocator);
    if (m_pStills != nullptr) {
        m_pStills->Initialize();
    }
    // Created last because it copies the pointers made above. It checks them for null before use,
    // so the timeline still runs when one of the objects is missing.
    m_pCallback = pNewWidgetObject<CKaisouCallback>(m_pAllocator, this, m_pEntries, m_pMapView, m_pPersons, m_pStills);
    if (CCallbackManager* callbacks = GetCallbackManager(); callbacks != nullptr && m_pCallback != nullptr) {
        callbacks->AddCallback(m_pCallback);
    } else if (m_pCallback != nullptr) {
        // Without a manager nothing else would enter the callback. bRemoveFromManager has the
        // matching branch that calls Exit.
        m_pCallback->Enter();
    }
    // Opening adds the window to the sprite managers (bAddToManager); closing takes it out and frees
    // its objects (bRemoveFromManager).
    CWindow::Open();
}

void CKaisouWin::Close() {
    if (!m_bScreen) {
        return;
    }
    // The base class goes first: it leads to bRemoveFromManager, so the objects are released while
    // their screen still exists.
    CWindow::Close();
    g_WindowSystem.DestructScreen();
    m_bScreen = false;
}

void CKaisouWin::Update(float seconds) {
    if (m_pMapView != nullptr) {
        m_pMapView->Update(seconds);
    }
    if (m_pStills != nullptr) {
        m_pStills->Update();
    }
    if (m_pPersons != nullptr) {
        m_pPersons->Update();
    }
    // Nothing resets m_bFinished, so one window object plays one sequence. The value is cleared on
    // each update after the end, until the wait has returned.
    if (m_bFinished) {
        CInpEvent::s_dwValue = 0;
    }
}

void CKaisouWin::EventHandle(SEventRecord& /*record*/) {}

bool CKaisouWin::bAddToManager() {
    bool ok = m_pMapView == nullptr || m_pMapView->bAddToManager();
    // The base call stands before ok, so the window itself is added even when adding the map view
    // failed; the result still reports that failure.
    return CWindow::bAddToManager() && ok;
}

bool CKaisouWin::bRemoveFromManager() {
    // The callback goes first because it holds plain pointers to the three objects freed below. It
    // is taken out of the manager before its memory is returned, so no update can reach a freed
    // object.
    if (m_pCallback != nullptr) {
        if (CCallbackManager* callbacks = GetCallbackManager(); callbacks != nullptr) {
            callbacks->DeleteCallback(m_pCallback);
        } else {
            m_pCallback->Exit();
        }
        FreeKaisouObject(m_pCallback, m_pAllocator);
    }
    if (m_pStills != nullptr) {
        m_pStills->Release();
        FreeKaisouObject(m_pStills, m_pAllocator);
    }
    if (m_pPersons != nullptr) {
        m_pPersons->Release();
        FreeKaisouObject(m_pPersons, m_pAllocator);
    }
    if (m_pMapView != nullptr) {
        // The map view is destroyed and taken out of the managers before it is freed, so they keep
        // no pointer to it.
        m_pMapView->Destroy();
        m_pMapView->bRemoveFromManager();
        FreeKaisouObject(m_pMapView, m_pAllocator);
    }
    return CWindow::bRemoveFromManager();
}

// ======== the timeline ========

CKaisouCallback::CKaisouCallback(CKaisouWin* window, const EKaisouData* entries, CEvMapView* map,
                                 CEventPersonStillManager* persons, CEventStillManager* stills)
    : m_pWindow(window), m_pMapView(map), m_pPersons(persons), m_pStills(stills) {
    // The numbers are copied, so the callback does not depend on the caller's array later. A null
    // array becomes all -1, which gives a count of 0.
    for (int32_t k = 0; k < kEntryNum; ++k) {
        m_aeEntry[k] = entries != nullptr ? entries[k] : static_cast<EKaisouData>(-1);
    }
    // Counting stops at the first -1; a number behind a gap would never be shown.
    while (m_nCount < kEntryNum && m_aeEntry[m_nCount] != -1) {
        ++m_nCount;
    }
}

CKaisouCallback::~CKaisouCallback() = default;

void CKaisouCallback::Enter() {
    m_uiElapsed = 0;
    // Zero means no time sample yet, so the first update only records the clock and adds nothing.
    m_uiLastTime = 0;
    sndmgrChangeBGM(static_cast<eBGM_ID>(kMusic), true, kMusicFadeMs);
    CMesWin* window = pGetMesWin();
    // The two flags of the shared message window are saved before they are set, so that Exit can
    // put back the values found here.
    m_anSavedFlag[0] = window->nGetNoRender();
    m_anSavedFlag[1] = window->nGetInputSuspended();
    window->SetNoRender(1);
    window->SetInputSuspended(1);
    m_bEntered = true;
}

void CKaisouCallback::Exit() {
    // Restoring without a previous Enter would write the zeros the array starts with. The flag
    // also makes a second Exit harmless.
    if (!m_bEntered) {
        return;
    }
    CMesWin* window = pGetMesWin();
    window->SetNoRender(m_anSavedFlag[0]);
    window->SetInputSuspended(m_anSavedFlag[1]);
    m_bEntered = false;
}

void CKaisouCallback::Update() {
    const uint32_t now = uiOSGetTimeMs32();
    if (m_uiLastTime != 0) {
        // Unsigned subtraction stays right when the 32-bit clock wraps: from 4294967290 to 10 it
        // gives 16 ms.
        m_uiElapsed += now - m_uiLastTime;
    }
    m_uiLastTime = now;
    const auto t = static_cast<int32_t>(m_uiElapsed / 1000);
    // Fewer than two entries end the sequence at once, before any fade. The code below needs this,
    // since it reads index m_nCount - 2.
    if (m_nCount < 2) {
        m_pWindow->SetFinished();
        return;
    }
    if (!m_bFadedIn) {
        FadeIn();
        m_bFadedIn = true;
    }
    // Tested before the end, so a long frame that jumps from second 56 past 65 still starts the
    // fade and the music's fade-out.
    if (!m_bFadedOut && t >= kFadeOutSecond) {
        FadeOut();
        sndmgrFadeOutBGM(kMusicFadeMs);
        m_bFadedOut = true;
    }
    if (t >= kEndSecond) {
        m_pWindow->SetFinished();
        return;
    }
    // Entries other than the last start at seconds 2, 8, 14 and so on; with eight entries the
    // seventh starts at 38. Neighbours overlap, because an entry's final step falls one second
    // into the next. The ascending order matters for that shared second.
    for (int32_t k = 0; k < m_nCount - 1; ++k) {
        UpdateKaisou(k, t, kEntrySeconds * k + kFirstStart, 0);
    }
    UpdateKaisou(m_nCount - 1, t, kLastStart, 1);
    // Once the last but one entry is over, the last starts at once.
    const int32_t before = m_nCount - 2;
    // Narration is not among the steps tested. An entry whose kind is not valid never marks its
    // steps, so if it is the last but one, the time is not shortened.
    bool over = true;
    for (int32_t step = STEP_CLOSE; step <= STEP_ERASE; ++step) {
        over = over && m_abStep[step][before];
    }
    // Adds the whole seconds left and keeps the fraction. With three entries the second starts at
    // 8 and ends at 15, so 31 seconds are added and 15.3 becomes 46.3. With eight entries the
    // seventh ends at 45, only 1 second early, and the clock is left alone. After the jump t is at
    // least 46, so it does not repeat.
    if (over && kLastStart - t >= 4) {
        m_uiElapsed += static_cast<uint32_t>(kLastStart * 1000 - 1000 * t);
    }
}

void CKaisouCallback::FadeIn() {
    if (m_pMapView != nullptr) {
        m_pMapView->FadeIn();
    }
    if (CQuorScreenEffect* effect = pGetActiveScreenEffect(0); effect != nullptr && m_pMapView != nullptr) {
        effect->bBeginEffect(m_pMapView->uiGetPriority() - 1, CQuorScreenEffect::kLevelMax, EFFECT_TYPE_BLACK, 1,
                             kFadeInMs, 0);
    }
}

void CKaisouCallback::FadeOut() {
    if (m_pMapView != nullptr) {
        m_pMapView->FadeOut();
    }
    // The last entry skips the go-out and erase steps in UpdateKaisou, so its picture, portrait
    // and point are taken away here. The index is valid because Update returns early for fewer
    // than two entries.
    const CKaisouData* entry = pcKaisouEntry(m_aeEntry[m_nCount - 1]);
    const CKaisouDataKind* kind = pcKaisouKind(entry);
    if (kind == nullptr) {
        return;
    }
    const uint32_t fade = kClosingFadeMs;
    if (kind->nGetPresentation() != -1 && m_pStills != nullptr) {
        // The slot must be the one UpdateKaisou used to register the picture, the entry's index
        // modulo 2.
        m_pStills->UnRegistStill((m_nCount - 1) & 1, &fade);
    }
    if (entry->eGetPerson() != -1 && m_pPersons != nullptr) {
        m_pPersons->UnRegistPerson(entry->eGetPerson(), &fade);
    }
    if (m_pMapView != nullptr) {
        m_pMapView->ErasePoint(static_cast<uint32_t>(entry->eGetCity()));
    }
}

// Entry and kind are read without a null check; UpdateKaisou has already returned when the kind is
// not valid.
void CKaisouCallback::Narrate(int32_t k) {
    const CKaisouData* entry = pcKaisouEntry(m_aeEntry[k]);
    const CKaisouDataKind* kind = pcKaisouKind(entry);
    const int32_t year = g_GameData.nGetYearOfTurn(entry->nGetTurn());
    // The message number follows from the category: category 10 selects message 5090 + 10 = 5100.
    CMsgArgs args(kNarrationBase + static_cast<uint32_t>(kind->nGetCategory()));
    args.SetBase(0, realm_lookup::pcBoundPerson(entry->eGetPerson()));
    args.SetBase(1, realm_lookup::pcBoundCity(entry->eGetCity()));
    args.SetNum(0, year);
    args.SetNum(1, entry->IsUserKanyo() ? 1 : 0);
    args.SetNum(2, entry->nGetValue());
    // The year's magnitude, for a text that writes a year before the era its own way.
    args.SetNum(3, year < 0 ? -year : year);
    // The ability the second text names, for a text that names it in its own words.
    args.SetNum(4, nAbilityNamed(entry->strGetText(1)));
    // The entry's own texts take the string slots from 0 upwards. The year text goes into slot 3
    // after the loop, so it is what that slot finally holds.
    for (uint32_t i = 0; i < SKaisouDataSaveData::kTextNum; ++i) {
        args.SetStr(static_cast<int32_t>(i), entry->strGetText(i));
    }
    args.SetStr(3, CGameData::strYearText(year));
    pGetMesWin()->EventPersonMes(static_cast<EPerson>(-1), CreateMessage(args), 0, nullptr);
}

void CKaisouCallback::UpdateKaisou(int32_t k, int32_t t, int32_t start, int32_t isLast) {
    if (k < 0 || k >= m_nCount) {
        return;
    }
    const CKaisouData* entry = pcKaisouEntry(m_aeEntry[k]);
    const CKaisouDataKind* kind = pcKaisouKind(entry);
    if (kind == nullptr) {
        return;
    }
    const EPerson officer = entry->eGetPerson();
    // An officer alone is not enough: the kind must also allow playback for the portrait to
    // appear.
    const bool portrait = officer != -1 && kind->IsPlayback();
    const int32_t picture = kind->nGetPresentation();
    // With a picture the portrait moves to the right and the picture takes the left; either one
    // alone stands in the centre.
    const auto pos = static_cast<EStillPos>(picture != -1 ? STILL_POS_RIGHT : STILL_POS_CENTRE);
    // Each step runs once, the first time its second has come.
    auto due = [&](int32_t step, bool when) {
        // A step is marked before its work is done, so one that finds its manager missing is not
        // tried again. After a long frame several steps can fall due in the same call and run in
        // the order written here.
        if (m_abStep[step][k] || !when) {
            return false;
        }
        m_abStep[step][k] = true;
        return true;
    };
    if (due(STEP_NARRATE, t >= start + 2)) {
        Narrate(k);
    }
    // For entries other than the last, start + 6 is the start of the next one, two seconds before
    // the next narration opens.
    if (due(STEP_CLOSE, t >= start + 6)) {
        if (CMesWin* window = pGetMesWin(); window->IsOpen()) {
            window->Close();
        }
    }
    if (due(STEP_COME_IN, t >= start + 2)) {
        const uint32_t fade = isLast != 0 ? kLastFadeMs : kEntryFadeMs;
        if (portrait && m_pPersons != nullptr) {
            m_pPersons->RegistPerson(pos, officer);
            m_pPersons->MovePerson(officer, pos, kComeInEffect, &fade);
        }
        if (picture != -1 && m_pStills != nullptr) {
            // Neighbouring entries alternate between slots 0 and 1, so a new picture does not
            // share a slot with the one that has just been sent out.
            m_pStills->RegistStill(k & 1, picture, &fade, portrait ? STILL_POS_LEFT : STILL_POS_CENTRE, kStillEffect);
        }
    }
    if (due(STEP_RUIN_LOOK, t >= start + 4)) {
        const int32_t category = kind->nGetCategory();
        if (portrait && (category == kCategoryRuin || category == kCategoryRuin2) && m_pPersons != nullptr) {
            m_pPersons->MovePerson(officer, pos, kRuinEffect, nullptr);
        }
    }
    // For the last entry the condition stays false, so the step is never marked and the stills
    // remain until FadeOut.
    if (due(STEP_GO_OUT, isLast == 0 && t >= start + 6)) {
        const uint32_t fade = kEntryFadeMs;
        if (officer != -1 && m_pPersons != nullptr) {
            m_pPersons->UnRegistPerson(officer, &fade);
        }
        if (picture != -1 && m_pStills != nullptr) {
            m_pStills->UnRegistStill(k & 1, &fade);
        }
    }
    // The call to due stands before the null check so that the step counts as done even without a
    // map view; Update needs these marks to skip ahead.
    if (due(STEP_PAINT, t >= start + 1) && m_pMapView != nullptr) {
        // Clears all cities first, otherwise the tint of the previous entry would remain. An entry
        // without the player's involvement leaves the map untinted and only gets its point.
        for (int32_t c = 0; c < kKaisouCityNum; ++c) {
            m_pMapView->PaintArea(static_cast<ECity>(c), static_cast<EForce>(-1));
        }
        if (entry->IsUserKanyo()) {
            EForce force = entry->eGetForce();
            // The recorded force may no longer be valid, so the player's present force stands in
            // and the recorded cities still get a tint.
            if (realm_lookup::pcValidForce(force) == nullptr) {
                force = quorfunc::eGetUserForce();
            }
            for (int32_t c = 0; c < kKaisouCityNum; ++c) {
                if (entry->IsGetShihaiCities(static_cast<uint32_t>(c)) != 0) {
                    m_pMapView->PaintArea(static_cast<ECity>(c), force);
                }
            }
        }
        m_pMapView->DrawPoint(static_cast<uint32_t>(entry->eGetCity()), 1);
    }
    // This second is also the next entry's paint step: entry 0 erases at 2 + 7 = 9 and entry 1
    // draws at 8 + 1 = 9. Update handles the lower index first, so when both share a city the new
    // point is drawn after the old one is erased and stays visible.
    if (due(STEP_ERASE, isLast == 0 && t >= start + 7) && m_pMapView != nullptr) {
        m_pMapView->ErasePoint(static_cast<uint32_t>(entry->eGetCity()));
    }
}
