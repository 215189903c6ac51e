// The event manager of the historical-event system: the one entry through which the game asks for
// events. A pull walks the trigger records of the situation's kind; each record whose gates pass and
// whose condition block holds fires: its script chunk plays inside a modal frame, its done flag is
// set, its simple-event and result blocks play and its result window is shown. The manager also
// owns the runtime data of the game's event files (rebuilt at every new game and load), the
// presentation objects of a pull and its second allocator.
#pragma once

#include <cstdint>
#include <memory>

#include "core/system/safe_memory_allocator.h"
#include "events/event_file_name.h"
#include "events/event_frame.h"
#include "events/event_presentation.h"
#include "events/event_runtime_data.h"
#include "events/event_scene_manager.h"
#include "gamedata/data_index.h"

class CScriptFile;
class CSaveDataFile;

// What the game shell and the game data drive the event system through.
class CEventInterface {
public:
    virtual ~CEventInterface();
    virtual void Init() = 0;
    virtual void Initialize(EPerson person, int32_t arg) = 0;
    virtual bool Save(CSaveDataFile& file) const = 0;
    virtual bool Load(CSaveDataFile& file) = 0;
    virtual void Terminate() = 0;
};

// Frees a presentation object through the allocator it came from (none: the global one).
struct SPresentationDeleter {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    template <class T>
    void operator()(T* object) const {
        if (pAllocator == nullptr) {
            delete object;
        } else if (object != nullptr) {
            object->~T();
            pAllocator->Free(object);
        }
    }
};
template <class T>
using TPresentationPtr = std::unique_ptr<T, SPresentationDeleter>;

class CEventManager : public CEventInterface, public CEventDataManager, public CEventSceneManager {
public:
    // The size of the block the second allocator takes from a pool.
    static constexpr uint32_t kAllocator2Bytes = 0x40000;
    // The reset word the proper-file table is given.
    static constexpr uint32_t kProperFileResetWord = 0xFFFFFFFFu;
    // The result lines the result block collects, and their room.
    static constexpr uint32_t kResultLineMax = CEvResultWin::kLineMax;
    static constexpr uint32_t kResultLineBytes = 256;
    // The event numbers with a title; the promoted-officer event, which is not dimmed.
    static constexpr uint32_t kTitleNum = 200;
    static constexpr uint32_t kPromotedEvent = 72;
    // The id of the skip view (its pushes are its own).
    static constexpr uint32_t kSkipViewId = 13716;
    // The longest wait for moving pictures at the end of an event.
    static constexpr uint32_t kMovingWaitMs = 10000;

    // The exit kinds: before the result window, at the end of a fired event, at the end of a pull
    // in which an event fired.
    enum E_EXITTYPE : int32_t {
        EXIT_BEFORE_RESULT = 0,
        EXIT_EVENT_END = 1,
        EXIT_PULL_END = 2,
    };

    CEventManager() = default;
    ~CEventManager() override;
    CEventManager(const CEventManager&) = delete;
    CEventManager& operator=(const CEventManager&) = delete;

    // ---- lifecycle ----
    // At start-up: the script file object, closed.
    void Init() override;
    // After every new game and load: the scene manager initialised, the script file closed and the
    // runtime data rebuilt for the officer, reset word -1 and the scenario of the game data.
    void Initialize(EPerson person, int32_t arg) override;
    // At shutdown, when initialised: the scene manager, the script file, the pull's objects and the
    // runtime data released.
    void Terminate() override;
    // The runtime data's record (the game's save does not call these).
    bool Save(CSaveDataFile& file) const override;
    bool Load(CSaveDataFile& file) override;
    bool isInitialized() const { return m_nInitialized != 0; }

    // ---- pulls ----
    // One pull: nothing when the game is ending; else the scene flags cleared and bPullOneTrigger.
    bool PullTrigger(const CEventSituation& situation);
    // The walk over the records of the situation's kind, with everything around it saved and put back.
    bool bPullOneTrigger(const CEventSituation& situation);
    // Checks and, when due, plays one record of the file set id (length: its bytes). condition, when
    // not null, is the condition block to use; fired tells whether an event already fired in this
    // pull. True when the event fired.
    bool bCheckEvent(const uint8_t* record, uint32_t length, EvFileIdentify id, const uint8_t* condition, bool fired);
    // Plays chunk of the file set's script file; false when the chunk cannot be read or its script
    // is malformed.
    bool ExecuteScript(EvFileIdentify id, uint32_t chunk);
    // Clears the event's pictures and waits for them (at most kMovingWaitMs).
    void ExitEvent(E_EXITTYPE type);
    // Appends a result line (at most kResultLineMax are kept; further lines are ignored).
    void SetResultMsg(const char* text);
    void ClearResultMsg();
    uint32_t uiGetResultLineCount() const { return m_uiResultCount; }
    const char* pszGetResultLine(uint32_t i) const { return i < m_uiResultCount ? m_aszResult[i] : ""; }
    // The title of event number (empty for none and numbers of kTitleNum or more).
    static const char* pszGetEventTitle(uint32_t number);
    void SetSkipRequest(int32_t on) { m_nSkipRequest = on; }

    // ---- the frame of a pull ----
    // The callback and the presentation managers of a pull (the still and background managers only
    // outside campaign mode), and their release.
    void InitializeCallback();
    void ReleaseCallback();
    // The skip view of the script that plays, and its end.
    void CreateEvView();
    void DestroyEvView();
    // The narration bar's key guide by the skip view's offer and the message window's fast-forward.
    void DrawKeyGuide();
    // The message of that key guide: skipping offered or not, fast-forward on or off.
    static uint32_t uiKeyGuideMessage(bool offered, bool fast);
    // L2: the message window's fast-forward switched off, or on when the window has its button.
    void ToggleFastForward();
    // The event clock.
    uint32_t dwGetEvTimer() const;

    // The volume of event sound slot i (4 + i) saved when the pull began.
    int32_t nGetSavedSoundVolume(int32_t i) const { return i >= 0 && i < 3 ? m_anSavedVolume[i] : 0; }
    CEventCallback* pGetCallback() const { return m_pCallback.get(); }
    CEventPersonStillManager* pGetPersonStillManager() const { return m_pPersonStill.get(); }
    CEventStillManager* pGetStillManager() const { return m_pStill.get(); }
    CEventBGManager* pGetBGManager() const { return m_pBG.get(); }
    CEvSkipView* pGetSkipView() const { return m_pSkipView.get(); }
    CEventSoleWindow* pGetSoleWindow() const { return m_pSoleWindow.get(); }

    // ---- the second allocator ----
    // On a block the caller hands over: false for a null block or one the allocator cannot take;
    // else the block is recorded and the allocator is active. While it is active the still and
    // background managers of a pull come from it.
    bool bInitEventAllocator2(uint8_t* block, uint32_t size);
    // Ends the active second allocator and forgets its block (which it does not free).
    void TermEventAllocator2();
    bool IsActiveEventAllocator2() const { return m_pbyAllocator2Block != nullptr; }
    ovra::IMemoryAllocator* pGetEventAllocator2() { return &m_Allocator2; }
    uint8_t* pbyGetEventAllocator2Block() const { return m_pbyAllocator2Block; }
    uint32_t uiGetEventAllocator2Size() const { return m_uiAllocator2Size; }
    // A block of kAllocator2Bytes taken from pool (allocation tag 40): false, taking nothing, when
    // pool is null or a second allocator is already active, or the pool cannot give the block.
    bool bInitializeEventAllocator2(ovra::CSafeMemoryAllocator* pool);
    // Ends the second allocator and gives its block back to pool: false when pool is null or no
    // second allocator is active.
    bool bReleaseEventAllocator2(ovra::CSafeMemoryAllocator* pool);

private:
    // The pull's waits: frames pumped until the pictures stand still or the effect is out.
    void WaitStill();
    void PlayFollowingBlock(const uint8_t* block, uint32_t available, int32_t counting, int32_t skip, int32_t result,
                            uint32_t* length);

    std::unique_ptr<CScriptFile> m_pScript;
    int32_t m_nInitialized = 0;
    char m_aszResult[kResultLineMax][kResultLineBytes]{};
    uint32_t m_uiResultCount = 0;
    int32_t m_nSkipRequest = 0;
    // The event scene is started when the first record of a pull is due, so that a pull without a
    // due record costs a walk over the records.
    bool m_bSceneStarted = false;
    int32_t m_anSavedVolume[3]{};
    int32_t m_nSavedBgm = -1;
    uint8_t* m_pbyAllocator2Block = nullptr;
    uint32_t m_uiAllocator2Size = 0;
    std::unique_ptr<CEventCallback> m_pCallback;
    std::unique_ptr<CEventPersonStillManager> m_pPersonStill;
    TPresentationPtr<CEventStillManager> m_pStill;
    TPresentationPtr<CEventBGManager> m_pBG;
    ovra::CSafeMemoryAllocator m_Allocator2;
    std::unique_ptr<CEvSkipView> m_pSkipView;
    std::unique_ptr<CEventSoleWindow> m_pSoleWindow;
};

// The one event manager, and the same object as its runtime data, its scene manager and its
// environment (for reading and for writing).
CEventManager* Event();
CEventManager* EventManager();
CEventDataManager* EventDataManager();
CEventSceneManager* EventSceneManager();
const CEventEnvironment* EventEnvironment();
CEventEnvironment* EventEnvironmentUpdatable();

// The events fired since the journal was last taken, in order, for the chronicle of a headless game.
struct SEventFired {
    uint32_t uiNumber;  // 0xFFFFFF for a record without a number
    int32_t nKind;
    EvFileIdentify id;
    uint32_t uiChunk;
};
namespace event_fired_journal {
uint32_t uiGetCount();
const SEventFired* pGet(uint32_t i);
void Clear();
}  // namespace event_fired_journal
