// The event manager's lifecycle, its pulls (the walk over the trigger records, the check and playing
// of one record, the script of a fired event, the end of an event), the result lines, the frame of a
// pull, its second allocator's block and the one event manager.
#include "events/event_manager.h"

#include <cstring>
#include <new>

#include "core/lowlib/census.h"
#include "core/lowlib/little_endian.h"
#include "core/lowlib/sjis_string.h"
#include "core/system/safe_memory_allocator.h"
#include "events/event_file_reader.h"
#include "events/event_pump.h"
#include "events/event_screen_saved.h"
#include "events/event_script_file.h"
#include "events/event_script_player.h"
#include "gamedata/game_data.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "text/quor_message_manager.h"
#include "text/mes_win.h"
#include "text/one_narration_view_manager.h"
#include "text/vqx_msg_mgr.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/widget_alloc.h"

namespace {

constexpr uint32_t kNoEventNumber = EventFileHeader::kNoEventNumber;
constexpr uint32_t kRecordHeaderBytes = EventFileHeader::kTriggerHeaderBytes;
// Both flags are tested against the upper 16 bits of a record's first word, already shifted down;
// see bCheckEvent.
constexpr uint32_t kFlagRepeat = EventFileHeader::kTriggerFlagRepeat;
constexpr uint32_t kFlagFirstOnly = EventFileHeader::kTriggerFlagFirstOnly;
// The screen effects of a pull: the dimming of a fired event and the black-out the pull ends.
constexpr uint32_t kEventDimEffect = 3;
constexpr uint32_t kPullEndEffect = 2;
constexpr uint32_t kEventDimPriority = 15;
constexpr uint32_t kEventDimMs = 500;
// Campaign mode dims to this level, other modes to CQuorScreenEffect::kLevelMax.
constexpr int32_t kCampaignDimLevel = 80;
constexpr uint32_t kPullEndEffectMs = 2000;
constexpr uint32_t kMusicMs = 2000;
// The sound-effect categories a pull saves and restores.
constexpr int32_t kVolumeCategory[3] = {4, 5, 6};
// The key guides: skip offered or not, fast-forward off or on.
constexpr uint32_t kKeyGuide[2][2] = {{7158, 7159}, {7151, 7152}};

// The event titles by global event number: a blank for numbers without an event. 1, 3, 4 and 5 are the
// content's: the settlement event of the even months, whose granaries are counted, a new game's
// opening, the settlement event of the first months that happens by chance and the fourth month's
// council of the first scenario.
const char* const kTitle[] = {
    "\x8A\xAF\x8E\xDD\x8F\x96\x94\x43",  // 0: the grant of a rank
    "\x95\xBA\x97\xC6\x93\x5F\x8C\x9F",  // 1: the provisions counted (兵糧点検)
    "\x83\x76\x83\x8C\x83\x47\x83\x93\x83\x66\x83\x42\x83\x93\x83\x4F",  // 2: the pre-ending
    "\x90\x56\x82\xBD\x82\xC8\x96\xBF\x96\xF1",  // 3: the content's opening, a new alliance (新たな盟約)
    "\x8E\x67\x8E\xD2\x82\xCC\x89\x5C",  // 4: the content's chance settlement event, the envoy's word (使者の噂)
    "\x8E\x6C\x8C\x8E\x82\xCC\x89\xEF\x96\xBF",  // 5: the first scenario's council of the fourth month (四月の会盟)
};
// Event 72 (kPromotedEvent) lies beyond the end of kTitle, so pszGetEventTitle looks its title up
// separately.
constexpr const char* kPromotedTitle = "\x94\xB2\x93\x46\x95\x90\x8F\xAB\x83\x43\x83\x78\x83\x93\x83\x67";

constinit CEventManager* s_pManager = nullptr;

bool isGameEnding() { return CEventScriptPlayer::isGameEnding(); }

// A missing screen effect is passed over, so an event plays on undimmed rather than failing.
void BeginEffect(uint32_t index, int32_t level) {
    if (CQuorScreenEffect* effect = pGetActiveScreenEffect(index); effect != nullptr) {
        effect->bBeginEffect(kEventDimPriority, level, EFFECT_TYPE_BLACK, 1, kEventDimMs, 0);
    }
}

void EndEffect(uint32_t index, uint32_t ms) {
    if (CQuorScreenEffect* effect = pGetActiveScreenEffect(index); effect != nullptr) {
        effect->bEndEffect(ms, 0, 0);
    }
}

using event_pump::PumpWhile;

// The heap shape of the second allocator.
constexpr int32_t kAllocator2Shift = 4;
constexpr int32_t kAllocator2Classes = 16;

// A presentation object from allocator (null: the global one); null when it cannot be had.
template <class T>
TPresentationPtr<T> MakePresentation(ovra::IMemoryAllocator* allocator) {
    // The deleter must carry the allocator the memory came from: a default one has a null
    // allocator and uses delete, the other destroys the object in place and calls Free.
    if (allocator == nullptr) {
        return TPresentationPtr<T>(new T());
    }
    void* memory = allocator->Alloc(sizeof(T), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    return TPresentationPtr<T>(memory != nullptr ? new (memory) T() : nullptr, SPresentationDeleter{allocator});
}

// The journal of fired events.
constexpr uint32_t kFiredKept = 256;
constinit SEventFired s_aFired[kFiredKept]{};
constinit uint32_t s_uiFired = 0;

// The count keeps rising after the array is full, so a reader can tell that entries were dropped:
// after 300 events uiGetCount gives 300, while pGet answers for 0 to 255 only.
void NoteFired(uint32_t number, int32_t kind, EvFileIdentify id, uint32_t chunk) {
    if (s_uiFired < kFiredKept) {
        s_aFired[s_uiFired] = SEventFired{number, kind, id, chunk};
    }
    ++s_uiFired;
}

}  // namespace

CEventInterface::~CEventInterface() = default;
// Defined here because the header only forward-declares CScriptFile, and destroying the unique_ptr
// needs the complete type.
CEventManager::~CEventManager() = default;

// ======== lifecycle ========

void CEventManager::Init() {
    // m_nInitialized stays as it is; only Initialize sets it, and Terminate releases the script
    // file only when it is set.
    m_pScript = std::make_unique<CScriptFile>();
    m_pScript->Terminate();
}

// Runs again for every new game or load, with no Terminate needed in between. The script file may
// be absent here, since ExecuteScript makes one on demand.
void CEventManager::Initialize(EPerson person, int32_t /*arg*/) {
    InitializeScene();
    if (m_pScript != nullptr) {
        m_pScript->Terminate();
    }
    bInitialize(person, kProperFileResetWord, g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>());
    m_nInitialized = 1;
}

void CEventManager::Terminate() {
    // The pool that gave the second allocator its block ends with the program.
    TermEventAllocator2();
    // Tested after the second allocator is ended, because that allocator can be active without
    // Initialize ever having run. Clearing the mark at the end makes a second call stop here.
    if (m_nInitialized == 0) {
        return;
    }
    TerminateScene();
    if (m_pScript != nullptr) {
        m_pScript->Terminate();
        m_pScript.reset();
    }
    ReleaseCallback();
    CEventDataManager::Terminate();
    m_nInitialized = 0;
}

bool CEventManager::Save(CSaveDataFile& file) const { return CEventDataManager::Save(file); }

bool CEventManager::Load(CSaveDataFile& file) {
    // The open script is closed before the runtime data is replaced.
    if (m_pScript != nullptr) {
        m_pScript->Terminate();
    }
    return CEventDataManager::Load(file);
}

// ======== pulls ========

bool CEventManager::PullTrigger(const CEventSituation& situation) {
    census::Updated("CEventManager");
    if (isGameEnding()) {
        return false;
    }
    // Done here and not in bPullOneTrigger, so a direct call of the latter starts with whatever
    // scene flags are set.
    ClearAllFlags();
    return bPullOneTrigger(situation);
}

// Saves the screen, volumes and music, builds the pull's objects, walks the records of the
// situation's kind and then undoes it all, whether or not an event fired. Nothing returns early
// after the save; a new exit would have to run the whole closing part, or the volumes, the focus
// and the registered callback would stay as the pull left them.
bool CEventManager::bPullOneTrigger(const CEventSituation& situation) {
    SEventScreenSaved saved;
    saved.Save();
    m_bSceneStarted = false;
    for (uint32_t i = 0; i < 3; ++i) {
        m_anSavedVolume[i] = sndmgrGetVolumeSE(kVolumeCategory[i]);
    }
    m_nSavedBgm = sndmgrGetLastBGMID();
    ResetVariable();
    SetSituation(situation);
    InitializeCallback();
    SetSit2EvLocalVariable();
    // The message window in event mode: its fast-forward button offered, its advance waiting for voices.
    CMesWin* window = pGetMesWin();
    window->SetFastForwardEnabled(1);
    bool fired = false;
    const CEventTriggerData* table = pcGetTriggerData(static_cast<uint32_t>(situation.nGetKind()));
    // A kind without records skips only the walk; the closing part below still runs.
    if (table != nullptr && table->pbyGetData() != nullptr) {
        const uint8_t* data = table->pbyGetData();
        const uint32_t bytes = table->uiGetBytes();
        uint32_t at = 0;
        for (uint32_t i = 0; i < table->uiGetCount() && !isGameEnding(); ++i) {
            // The low 16 bits of the first word give the record's length in 4-byte units:
            // 0x0001000A means 40 bytes, with flags 1. Fewer than four remaining bytes give length
            // 0, which ends the walk like any length below the header size or beyond the data.
            // That keeps at from passing bytes, so the unsigned difference cannot wrap.
            const uint32_t length = bytes - at >= 4 ? (uiReadLe32(data + at) & 0xFFFFu) * 4 : 0;
            if (length < kRecordHeaderBytes || length > bytes - at) {
                break;
            }
            // Each record starts with fresh local variables and fast-forward off, so nothing
            // carries over from the one before.
            ResetLocalVariable();
            window->SetEventSkip(0);
            // The null condition leaves the matching to bCheckEvent. Once fired is true it stays
            // true, and later records marked first-only are refused by it.
            if (bCheckEvent(data + at, length, table->GetFileIdentify(i), nullptr, fired)) {
                fired = true;
            }
            at += length;
        }
    }

    if (fired) {
        ExitEvent(EXIT_PULL_END);
    }
    // ExecuteScript leaves the script file open after playing, so it is closed once here for the
    // whole pull.
    if (m_pScript != nullptr) {
        m_pScript->Terminate();
    }
    // Tests the scene mark rather than fired: a record whose condition held but whose script could
    // not be played has started the scene without firing.
    if (m_bSceneStarted) {
        EndScene(fired ? 1 : 0);
        m_bSceneStarted = false;
    }
    const int32_t kind = GetSituation().nGetKind();
    const bool standalone = GetSituation().nGetWord(CEventSituation::kWordStandalone) != 0;
    // These range tests depend on the order of the trigger enum. The first range fades the music
    // out. The second returns to the track saved at the start, unless its id is -1 or the
    // situation is standalone. Kinds outside both ranges leave the music alone.
    if (kind >= EVENT_TRIGGER_TURN_START && kind <= EVENT_TRIGGER_GAME_CLEAR) {
        sndmgrFadeOutBGM(static_cast<int32_t>(kMusicMs));
    } else if (kind >= EVENT_TRIGGER_SETTLEMENT && kind <= EVENT_TRIGGER_EXPEDITION && m_nSavedBgm != -1 && !standalone) {
        sndmgrChangeBGM(static_cast<eBGM_ID>(m_nSavedBgm), true, static_cast<int32_t>(kMusicMs));
    }
    window->SetFastForwardEnabled(0);
    // Must come after ExitEvent, whose wait asks the callback whether pictures are still moving.
    ReleaseCallback();
    for (uint32_t i = 0; i < 3; ++i) {
        sndmgrSetVolumeSE(kVolumeCategory[i], m_anSavedVolume[i]);
    }
    g_WindowSystem.SetFocusView(nullptr, 0);
    // The black-out is taken back over 2,000 ms and frames are pumped until its level reaches 0,
    // with kMovingWaitMs as the limit, before the saved screen state returns.
    if (kind == EVENT_TRIGGER_TURN_START || standalone) {
        if (CQuorScreenEffect* effect = pGetActiveScreenEffect(kPullEndEffect); effect != nullptr) {
            effect->bEndEffect(kPullEndEffectMs, 0, 0);
            PumpWhile([effect] { return effect->nGetLevel() > 0; }, kMovingWaitMs);
        }
    }
    saved.Restore();
    return fired;
}

// Plays one block with a player of its own and reports how many bytes it took. bCheckEvent first
// calls it with counting and skip on to find the block's end, and later with both off to play it.
// A broken block reports everything available: with 120 bytes left, a good block might report 48,
// a broken one reports 120, so the caller finds nothing after it.
void CEventManager::PlayFollowingBlock(const uint8_t* block, uint32_t available, int32_t counting, int32_t skip,
                                       int32_t result, uint32_t* length) {
    CEventScriptPlayer player(EV_BLOCK_PLAIN);
    player.SetCounting(counting);
    player.SetSkip(skip);
    player.SetResultMsg(result);
    player.Play(block, available);
    if (length != nullptr) {
        *length = player.isBroken() ? available : player.uiGetPosition();
    }
}

// The cheap refusals come first (done flag, chapter, first-only, situation), then the condition
// block is evaluated, and only a record that passes them starts the scene and plays its script.
// The done flag is set after the script has succeeded, so a record whose script fails stays due
// for a later pull. True is returned only when the whole sequence ran.
bool CEventManager::bCheckEvent(const uint8_t* record, uint32_t length, EvFileIdentify id, const uint8_t* condition,
                                bool fired) {
    if (record == nullptr || length < kRecordHeaderBytes) {
        return false;
    }
    // Header words are little-endian: length and flags share the first, then come the chunk at 4,
    // the event number at 8 and the chapter at 12.
    const uint32_t flags = uiReadLe32(record) >> 16;
    const uint32_t chunk = uiReadLe32(record + 4);
    const uint32_t number = uiReadLe32(record + 8);
    const uint32_t chapter = uiReadLe32(record + 12);
    // A record without a number has no done flag and its chapter is not looked at, so it can fire
    // in every pull in which its condition holds. Chapter 0 likewise passes the chapter test.
    if (number != kNoEventNumber) {
        if (bGetDoneFlag(number)) {
            return false;
        }
        if (chapter != 0 && GetChapterState().eGetState(chapter) == CChapterState::kStateBeyond) {
            return false;
        }
    }
    if (fired && (flags & kFlagFirstOnly) != 0) {
        return false;
    }
    // The match returns the condition block itself, or null when the record does not suit the
    // situation.
    if (condition == nullptr) {
        condition = psIsMatchSituation(reinterpret_cast<const EventFileHeader::SEventTriggerHeader*>(record));
    }
    const uint8_t* end = record + length;
    const bool dimmed = number != kPromotedEvent;
    // The block must lie inside the record, because the lengths below are computed as end minus a
    // pointer into it. This also covers a condition passed in by the caller.
    if (condition == nullptr || condition < record || condition >= end) {
        return false;
    }
    CEventScriptPlayer check(EV_BLOCK_ALL);
    check.SetCounting(1);
    const bool holds = check.Play(condition, static_cast<uint32_t>(end - condition)) != 0;
    if (!holds) {
        if (dimmed) {
            EndEffect(kEventDimEffect, kEventDimMs);
        }
        return false;
    }
    // The blocks lie one behind the other, and each start is found by playing the one before. If
    // the condition starts at byte 40 and takes 20 bytes and the simple block takes 12, the simple
    // block is at 60 and the result block at 72; a record of 72 bytes then has no result block.
    const uint8_t* simple = condition + check.uiGetPosition();
    uint32_t simpleLength = 0;
    PlayFollowingBlock(simple, static_cast<uint32_t>(end - simple), 1, 1, 0, &simpleLength);
    const uint8_t* result = simple + simpleLength;

    if (!m_bSceneStarted) {
        StartScene();
        m_bSceneStarted = true;
    }
    const bool campaign = IsCampaignMode();
    // Outside campaign mode event 72 is the one that is not dimmed; in campaign mode every event
    // is, at the lower level.
    if (campaign || dimmed) {
        BeginEffect(kEventDimEffect, campaign ? kCampaignDimLevel : CQuorScreenEffect::kLevelMax);
    }
    // On failure the scene stays marked as started, and bPullOneTrigger ends it after the walk.
    if (!ExecuteScript(id, chunk)) {
        if (dimmed) {
            EndEffect(kEventDimEffect, kEventDimMs);
        }
        return false;
    }
    NoteFired(number, GetSituation().nGetKind(), id, chunk);
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr && bar->isInManager()) {
        bar->bRemoveFromManager();
    }
    // Records with the repeat flag never get a done flag, so the gate at the top lets them through
    // again.
    if (number != kNoEventNumber && (flags & kFlagRepeat) == 0) {
        SetDoneFlag(number, 1);
    }
    // So far the simple block has only been measured; it is played for real only when this scene
    // flag is set after the script.
    if (isFlag(EV_SCENE_FLAG_SIMPLE)) {
        PlayFollowingBlock(simple, static_cast<uint32_t>(end - simple), 0, 0, 0, nullptr);
    }
    // Lines, exit flag and skipping left over from the script are dropped, so that the result
    // window shows only what the result block adds through SetResultMsg.
    ClearResultMsg();
    CEventSceneManager::SetFlag(EV_SCENE_FLAG_EXIT, 0);
    m_nSkipRequest = 0;
    pGetMesWin()->SetEventSkip(0);
    if (result < end) {
        PlayFollowingBlock(result, static_cast<uint32_t>(end - result), 0, 0, 1, nullptr);
    }
    // Without lines, or in zero-nin mode, no window opens, so nothing waits for the player here.
    if (m_uiResultCount > 0 && !isZeroNinMode()) {
        ExitEvent(EXIT_BEFORE_RESULT);
        CEvResultWin resultWindow;
        SEvResultWinParam param;
        param.pAllocator = pWidgetAllocator(g_WindowSystem.pcGetAllocator());
        resultWindow.Initialize(param);
        resultWindow.SetTitle(pszGetEventTitle(number));
        const char* lines[kResultLineMax] = {};
        for (uint32_t i = 0; i < m_uiResultCount; ++i) {
            // These point straight into m_aszResult, which is why the lines are cleared only after
            // DoModal has returned.
            lines[i] = m_aszResult[i];
        }
        resultWindow.SetText(lines, static_cast<int32_t>(m_uiResultCount));
        resultWindow.DoModal();
        ClearResultMsg();
    }
    EndEffect(kEventDimEffect, kEventDimMs);
    ExitEvent(EXIT_EVENT_END);
    return true;
}

// Wraps the script in a modal frame: input window, skip view and focus are set up, the chunk is
// played to its end, and the frame is taken down again. A failed read returns before any of it is
// built. A script that breaks midway still has its frame taken down and then counts as not
// executed, even though part of it may have played.
bool CEventManager::ExecuteScript(EvFileIdentify id, uint32_t chunk) {
    if (m_pScript == nullptr) {
        m_pScript = std::make_unique<CScriptFile>();
    }
    if (!m_pScript->bRead(id, chunk)) {
        return false;
    }
    // The input window draws nothing: without a base sprite (no allocator) it still takes the input.
    m_pSoleWindow = std::make_unique<CEventSoleWindow>();
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    m_pSoleWindow->Create(CEventSoleWindow::kId, CEventSoleWindow::kPriority, CREGION(0, 0, screen.x, screen.y), nullptr,
                          g_WindowSystem.pcGetAllocator());
    // The earlier modal view is remembered and put back afterwards, so a script started above
    // another modal window returns to it.
    CView* previousModal = g_WindowSystem.SetModalView(m_pSoleWindow.get());
    m_pSoleWindow->Open();
    // Needs the input window to exist, since the skip view is created as its child; for the same
    // reason DestroyEvView runs before that window is reset.
    CreateEvView();
    g_WindowSystem.SetFocusView(m_pSoleWindow.get(), 0);
    if (GetSituation().nGetWord(CEventSituation::kWordExtra) != 0 && m_pSkipView != nullptr) {
        m_pSkipView->SetForced(1);
    }
    ResetHiClassVariable();
    CEventScriptPlayer player(EV_BLOCK_PLAIN);
    player.Play(m_pScript->pbyGetChunk(), m_pScript->uiGetChunkSize());
    // Once the game is ending, the scene is not started again.
    if (!isGameEnding()) {
        RestartScene();
    }
    g_WindowSystem.SetFocusView(nullptr, 0);
    m_pSoleWindow->Close();
    DestroyEvView();
    g_WindowSystem.SetModalView(previousModal);
    m_pSoleWindow.reset();
    return !player.isBroken();
}

// Before the result window only the background's effects are stopped, while event sounds play on.
// The end of an event stops the sounds as well, and the end of a pull also resets the background's
// orders. Still and background managers may be null, as campaign mode does not create them. Every
// kind finishes by waiting for the pictures.
void CEventManager::ExitEvent(E_EXITTYPE type) {
    if (type != EXIT_BEFORE_RESULT) {
        sndmgrStopAllEV2DSE(0);
    } else if (m_pBG != nullptr) {
        m_pBG->StopAllEffect();
    }
    if (m_pPersonStill != nullptr) {
        m_pPersonStill->AllClearOrder();
        m_pPersonStill->AllClear();
    }
    if (m_pStill != nullptr) {
        m_pStill->AllClearOrder();
        for (int32_t slot = 0; slot < CEventStillManager::kSlotNum; ++slot) {
            m_pStill->UnRegistStill(slot);
        }
    }
    if (type != EXIT_BEFORE_RESULT && m_pBG != nullptr) {
        m_pBG->StopAllEffect();
        if (type == EXIT_PULL_END) {
            m_pBG->ResetAllOrder();
        }
    }
    WaitStill();
}

void CEventManager::WaitStill() {
    const CEventCallback* callback = m_pCallback.get();
    if (callback == nullptr) {
        return;
    }
    // The wait has an upper limit, so a picture that never comes to rest cannot hold up the pull
    // for good.
    PumpWhile([callback] { return callback->IsStillMoving(); }, kMovingWaitMs);
}

void CEventManager::SetResultMsg(const char* text) {
    if (m_uiResultCount >= kResultLineMax) {
        return;
    }
    // A null text still takes up a line, as an empty one. The limit is 255 of the 256 bytes, which
    // leaves room for the terminating zero.
    szStrNCpy(m_aszResult[m_uiResultCount++], text != nullptr ? text : "", kResultLineBytes - 1);
}

void CEventManager::ClearResultMsg() {
    for (auto& line : m_aszResult) {
        line[0] = '\0';
    }
    m_uiResultCount = 0;
}

// Number 3 comes from the table, 72 is the promoted event, 100 gives a single blank, and 200 or
// more gives an empty string. Event 72 has to be tested before the last line, which would
// otherwise give it the blank.
const char* CEventManager::pszGetEventTitle(uint32_t number) {
    if (number < sizeof kTitle / sizeof kTitle[0]) {
        return kTitle[number];
    }
    if (number == kPromotedEvent) {
        return kPromotedTitle;
    }
    return number < kTitleNum ? " " : "";
}

// ======== the frame of a pull ========

void CEventManager::InitializeCallback() {
    m_pCallback = std::make_unique<CEventCallback>();
    if (CCallbackManager* callbacks = GetCallbackManager(); callbacks != nullptr) {
        // The callback manager is handed a raw pointer while ownership stays here, so
        // ReleaseCallback has to unregister it before freeing it.
        callbacks->AddCallback(m_pCallback.get());
    }
    m_pPersonStill = std::make_unique<CEventPersonStillManager>();
    m_pPersonStill->Initialize();
    if (!IsCampaignMode()) {
        // Chosen anew for each pull. The objects' deleters keep this pointer, so the second
        // allocator has to stay active until ReleaseCallback has freed them.
        ovra::IMemoryAllocator* allocator = IsActiveEventAllocator2() ? &m_Allocator2 : nullptr;
        m_pStill = MakePresentation<CEventStillManager>(allocator);
        m_pBG = MakePresentation<CEventBGManager>(allocator);
        if (m_pStill != nullptr) {
            m_pStill->Initialize();
        }
        if (m_pBG != nullptr) {
            m_pBG->Initialize();
        }
    }
}

// Tests each object first, so it does nothing when called again or when no pull has built
// anything. Release runs before the object itself is destroyed.
void CEventManager::ReleaseCallback() {
    if (m_pPersonStill != nullptr) {
        m_pPersonStill->Release();
        m_pPersonStill.reset();
    }
    if (m_pStill != nullptr) {
        m_pStill->Release();
        m_pStill.reset();
    }
    if (m_pBG != nullptr) {
        m_pBG->Release();
        m_pBG.reset();
    }
    if (m_pCallback != nullptr) {
        if (CCallbackManager* callbacks = GetCallbackManager(); callbacks != nullptr) {
            callbacks->DeleteCallback(m_pCallback.get());
        }
        m_pCallback.reset();
    }
}

void CEventManager::CreateEvView() {
    m_pSkipView = std::make_unique<CEvSkipView>();
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Placed by its distance from the right and bottom edges, so it follows the screen size; it is
    // created hidden.
    m_pSkipView->Create(CEvSkipView::kId, CEvSkipView::kStyle,
                        CREGION(screen.x - CEvSkipView::kRightInset, screen.y - CEvSkipView::kBottomInset,
                                CEvSkipView::kWidth, CEvSkipView::kHeight),
                        m_pSoleWindow.get(), g_WindowSystem.pcGetAllocator());
    m_pSkipView->SetVisible(0);
}

void CEventManager::DestroyEvView() { m_pSkipView.reset(); }

// Without a skip view, which means no script is playing, the guide stays as it is.
void CEventManager::DrawKeyGuide() {
    if (m_pSkipView == nullptr) {
        return;
    }
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    auto* messages = VQXMSGMGR();
    if (bar == nullptr || messages == nullptr) {
        return;
    }
    const bool offered = m_pSkipView->nGetShown() != 0;
    bar->SetKeyGuide(messages->strDoMessage(uiKeyGuideMessage(offered, pGetMesWin()->isEventSkip() != 0)));
}

// Offered without fast-forward gives 7151; not offered with fast-forward on gives 7159.
uint32_t CEventManager::uiKeyGuideMessage(bool offered, bool fast) { return kKeyGuide[offered ? 1 : 0][fast ? 1 : 0]; }

void CEventManager::ToggleFastForward() {
    CMesWin* window = pGetMesWin();
    // Switching off works without the button; only switching on depends on it.
    if (window->isEventSkip() != 0) {
        window->SetEventSkip(0);
    } else if (window->pcGetFastButton() != nullptr) {
        window->SetEventSkip(1);
    }
}

uint32_t CEventManager::dwGetEvTimer() const {
    // The callback exists only during a pull; at other times the operating system's millisecond
    // clock answers.
    return m_pCallback != nullptr ? m_pCallback->dwGetEvTimer() : uiOSGetTimeMs32();
}

// ======== the second allocator ========

bool CEventManager::bInitEventAllocator2(uint8_t* block, uint32_t size) {
    if (block == nullptr || size == 0 || !m_Allocator2.Init(block, size, kAllocator2Shift, kAllocator2Shift, kAllocator2Classes)) {
        return false;
    }
    // Recorded only after Init has succeeded, because a non-null block pointer is what marks the
    // allocator as active.
    m_pbyAllocator2Block = block;
    m_uiAllocator2Size = size;
    return true;
}

void CEventManager::TermEventAllocator2() {
    if (m_pbyAllocator2Block == nullptr) {
        return;
    }
    // The block still belongs to whoever supplied it; only the reference to it is dropped here.
    m_Allocator2.Term();
    m_pbyAllocator2Block = nullptr;
    m_uiAllocator2Size = 0;
}

bool CEventManager::bInitializeEventAllocator2(ovra::CSafeMemoryAllocator* pool) {
    if (pool == nullptr || IsActiveEventAllocator2()) {
        return false;
    }
    auto* block = static_cast<uint8_t*>(pool->Alloc(kAllocator2Bytes, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    if (block == nullptr) {
        return false;
    }
    // The block has already left the pool at this point, so a failed set-up must hand it back.
    if (!bInitEventAllocator2(block, kAllocator2Bytes)) {
        pool->Free(block);
        return false;
    }
    return true;
}

bool CEventManager::bReleaseEventAllocator2(ovra::CSafeMemoryAllocator* pool) {
    if (pool == nullptr || !IsActiveEventAllocator2()) {
        return false;
    }
    // Kept in a local because TermEventAllocator2 clears the member. The allocator is ended before
    // its memory goes back, and pool must be the one the block was taken from.
    uint8_t* block = m_pbyAllocator2Block;
    TermEventAllocator2();
    pool->Free(block);
    return true;
}

// ======== the one manager ========

CEventManager* Event() {
    if (s_pManager == nullptr) {
        static CEventManager manager;
        s_pManager = &manager;
    }
    return s_pManager;
}
CEventManager* EventManager() { return Event(); }
// These return the same object through its different bases. With several bases the pointers may
// hold different addresses, so they should be converted by type and not through void pointers.
CEventDataManager* EventDataManager() { return Event(); }
CEventSceneManager* EventSceneManager() { return Event(); }
const CEventEnvironment* EventEnvironment() { return Event(); }
CEventEnvironment* EventEnvironmentUpdatable() { return Event(); }

namespace event_fired_journal {

uint32_t uiGetCount() { return s_uiFired; }
// Needs both tests: the count can exceed the 256 kept entries, and entries at or beyond the count
// may be left over from before a Clear.
const SEventFired* pGet(uint32_t i) { return i < s_uiFired && i < kFiredKept ? &s_aFired[i] : nullptr; }
// Only the count is reset; old entries stay in the array, hidden by pGet, until new events
// overwrite them.
void Clear() { s_uiFired = 0; }

}  // namespace event_fired_journal
