// The software-keyboard service over the platform keyboard: set-up with two worker threads and
// their one-message queues, the per-frame state machine, OK enabling, and shut-down in order.
#include "ui/framework/cafe_swkbd_manager.h"

#include <algorithm>
#include <atomic>
#include <iterator>

#include "core/lowlib/census.h"
#include "core/lowlib/raw_field.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/stand_in_journal.h"
#include "gfx/device/scoped_free_memory.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_thread.h"
#include "shell/cafe_error_manager.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/sjis_unicode.h"

namespace cafe_swkbd_manager {

// Runs one text entry at a time through the platform's keyboard library. bRequestOpenSwkbd only
// records the request; Update opens the form, follows the library's own form state and closes the
// form once OK or cancel is chosen, after which the typed text can be fetched. Two workers sleep
// on their events until UpdateSwkbd finds the library asking for font or prediction work. Workers,
// queues and stop flag live at namespace level, so they serve a single manager, the one behind
// this pointer. bInitInstance has to succeed first, and TermInstance undoes it.
CCafeSwkbdManager* s_pSwkbdManager = nullptr;

// A queue of one message without content: a send finding a message pending is dropped, and the
// pending one wakes the receiver all the same.
struct SOneMessageQueue {
    plat::SEvent event;
};

void InitQueue(SOneMessageQueue* queue) { plat::EventInit(&queue->event, plat::EVENT_MODE_AUTO); }
void SendNoBlock(SOneMessageQueue* queue) { plat::EventSignal(&queue->event); }
void Receive(SOneMessageQueue* queue) { plat::EventWait(&queue->event); }

constexpr uint32_t kThreadStackSize = 128u * 1024u;

// A worker thread: its record followed by its stack.
struct SWorker {
    plat::SThread thread;
    alignas(16) uint8_t abyStack[kThreadStackSize];
};

// Read by both workers and written by the thread that sets up or shuts down, hence atomic. It
// stays 1 after a shut-down until bSetupSwkbd clears it for the next start.
std::atomic<uint32_t> s_uiStopFlag{0};
SOneMessageQueue s_FontQueue;
SOneMessageQueue s_PredictQueue;
SWorker s_FontWorker;
SWorker s_PredictWorker;

// A worker's loop: until the stop flag is set, wait for a message, then do the keyboard's work.
int nRunWorker(SOneMessageQueue* queue, void (*calc)())
{
    while (s_uiStopFlag.load() == 0) {
        if (plat::bThreadCancelRequested()) {
            break;
        }
        // The flag is not read between waking and working, so the message sent at shut-down still
        // leads to one more calc before the loop ends.
        Receive(queue);
        calc();
    }
    return 0;
}

int ProcFont(int /*argc*/, void* /*argv*/) { return nRunWorker(&s_FontQueue, &nn::swkbd::CalcSubThreadFont); }

int ProcPredict(int /*argc*/, void* /*argv*/) { return nRunWorker(&s_PredictQueue, &nn::swkbd::CalcSubThreadPredict); }

bool bStartWorker(SWorker* worker, plat::ThreadEntry entry, const char* name, int32_t priority)
{
    if (!plat::bThreadCreate(&worker->thread, entry, 0, nullptr, worker->abyStack + kThreadStackSize,
                             kThreadStackSize, priority, 0)) {
        return false;
    }
    plat::ThreadSetName(&worker->thread, name);
    plat::ThreadResume(&worker->thread);
    return true;
}

// Blocks until the worker's loop has returned, so the stop flag must be set and the queue
// signalled beforehand; a worker asleep in Receive would otherwise never end.
void JoinWorker(SWorker* worker)
{
    plat::bThreadJoin(&worker->thread, nullptr);
    plat::ThreadDestroy(&worker->thread);
}

// The two-byte Shift-JIS bracket characters: a text holding one cannot be confirmed.
constexpr uint16_t kBracketCodes[] = {
    0x8175, 0x8177, 0x8169, 0x8179, 0x816D, 0x816F, 0x8183, 0x81E1, 0x816B, 0x8165, 0x8167,  // opening
    0x8176, 0x8178, 0x816A, 0x817A, 0x816E, 0x8170, 0x8184, 0x81E2, 0x816C, 0x8166, 0x8168,  // closing
};

// Copies at most units - 1 units of src and the terminator.
void CopyText(char16_t* dst, uint32_t units, const char16_t* src)
{
    uint32_t i = 0;
    // With units 4 and the text "abcde", i stops at 3: three units are copied and the terminator
    // goes into dst[3]. A null src gives an empty text. units must be at least 1, as the
    // terminator is written in every case.
    for (; src != nullptr && i + 1u < units && src[i] != 0; ++i) {
        dst[i] = src[i];
    }
    dst[i] = 0;
}

uint32_t uiTextLength(const char16_t* s)
{
    uint32_t n = 0;
    while (s[n] != 0) {
        ++n;
    }
    return n;
}

// The connected controllers as the pad manager reports them; without a pad manager the GamePad
// counts as connected.
SSwkbdPadConnection GetPadConnection()
{
    SSwkbdPadConnection pads = {true, false, -1};
    if (const CCafePadManager* manager = CCafePadManager::pGetInstance(); manager != nullptr) {
        pads.bVpadConnected = manager->bVpadConnected != 0;
        pads.bKpadConnected = manager->bKpadConnected != 0;
        pads.nKpadChannel = manager->nKpadChannel;
    }
    return pads;
}

}  // namespace cafe_swkbd_manager

int32_t CCafeSwkbdManager::bInitInstance()
{
    static CCafeSwkbdManager s_Instance;
    g_StandInJournal.Record("CCafeSwkbdManager::bInitInstance");
    // A second call while the manager exists answers 0 and leaves the running one untouched.
    if (cafe_swkbd_manager::s_pSwkbdManager != nullptr ||
        g_StandInJournal.bTakeFailure("CCafeSwkbdManager::bInitInstance")) {
        return 0;
    }
    if (s_Instance.bSetupSwkbd() == 0) {
        s_Instance.CleanupSwkbd();
        return 0;
    }
    cafe_swkbd_manager::s_pSwkbdManager = &s_Instance;
    return 1;
}

void CCafeSwkbdManager::TermInstance()
{
    g_StandInJournal.Record("CCafeSwkbdManager::TermInstance");
    if (cafe_swkbd_manager::s_pSwkbdManager != nullptr) {
        cafe_swkbd_manager::s_pSwkbdManager->CleanupSwkbd();
        cafe_swkbd_manager::s_pSwkbdManager = nullptr;
    }
}

CCafeSwkbdManager* CCafeSwkbdManager::pGetInstance() { return cafe_swkbd_manager::s_pSwkbdManager; }

int32_t CCafeSwkbdManager::bSetupSwkbd()
{
    using namespace cafe_swkbd_manager;
    if (FSAddClient(&m_FSClient, FS_ERROR_MASK_NONE) != FS_STATUS_OK) {
        return 0;
    }
    m_bClientAdded = 1;
    FSInitCmdBlock(&m_FSCmdBlock);

    // Has to come before the workers start: with the 1 of an earlier shut-down still there,
    // nRunWorker would return at once.
    s_uiStopFlag = 0;
    InitQueue(&s_FontQueue);
    InitQueue(&s_PredictQueue);
    m_bThreadsStarted = 1;
    if (!bStartWorker(&s_FontWorker, &ProcFont, "SwkbdFont", 17) ||
        !bStartWorker(&s_PredictWorker, &ProcPredict, "SwkbdPredict", 18)) {
        return 0;
    }

    ovra::IMemoryAllocator* allocator = ovra::pGetSystemDefaultAllocator();
    const uint32_t size = nn::swkbd::GetWorkMemorySize(0);
    m_pWorkMemory = allocator != nullptr ? allocator->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame)) : nullptr;
    if (m_pWorkMemory == nullptr) {
        return 0;
    }
    nn::swkbd::Create(nn::swkbd::CreateArg{m_pWorkMemory, 0, 0, &m_FSClient});
    m_nState = kStateIdle;
    m_bCreated = 1;
    return 1;
}

// Each guard is cleared as its part goes, so a second call releases nothing twice. The workers are
// joined before Destroy because their calc functions run inside the library; work memory and
// client come after it because Create was given both.
void CCafeSwkbdManager::CleanupSwkbd()
{
    using namespace cafe_swkbd_manager;
    bCloseSwkbd();
    m_nState = kStateNone;
    if (m_bThreadsStarted != 0) {
        // The flag first, so that a woken thread leaves its loop; then wake both and wait for them.
        s_uiStopFlag = 1;
        SendNoBlock(&s_FontQueue);
        SendNoBlock(&s_PredictQueue);
        JoinWorker(&s_FontWorker);
        JoinWorker(&s_PredictWorker);
        plat::EventDestroy(&s_FontQueue.event);
        plat::EventDestroy(&s_PredictQueue.event);
        m_bThreadsStarted = 0;
    }
    if (m_bCreated != 0) {
        nn::swkbd::Destroy();
        m_bCreated = 0;
    }
    if (m_pWorkMemory != nullptr) {
        if (ovra::IMemoryAllocator* allocator = ovra::pGetSystemDefaultAllocator(); allocator != nullptr) {
            allocator->Free(m_pWorkMemory);
        }
        m_pWorkMemory = nullptr;
    }
    if (m_bClientAdded != 0) {
        FSDelClient(&m_FSClient, FS_ERROR_MASK_NONE);
        m_bClientAdded = 0;
    }
}

void CCafeSwkbdManager::SetGuideString(const char16_t* s) { cafe_swkbd_manager::CopyText(m_aszGuide, kTextUnits, s); }

void CCafeSwkbdManager::SetFixedString(const char16_t* s) { cafe_swkbd_manager::CopyText(m_aszFixed, kTextUnits, s); }

void CCafeSwkbdManager::ClearString()
{
    m_uiTextMax = kTextUnits;
    m_aszGuide[0] = 0;
    m_aszFixed[0] = 0;
}

int32_t CCafeSwkbdManager::bRequestOpenSwkbd(E_CAFE_SCREEN_TYPE screen, E_KEYBOARD_TYPE type)
{
    // The unsigned casts refuse negative values with the same comparison: -1 becomes 0xFFFFFFFF,
    // which is not below 2.
    if (!bIsUsable() || static_cast<uint32_t>(type) >= 2u || static_cast<uint32_t>(screen) >= 2u ||
        IsDisplay() != 0) {
        return 0;
    }
    m_eScreen = screen;
    m_eKeyboardType = type;
    m_nState = kStateRequested;
    return 1;
}

// The manager's state is asked before the library's, because a request not yet opened must count
// as displayed although the form is still idle. This is also what refuses a second request.
int32_t CCafeSwkbdManager::IsDisplay() const
{
    if (!bIsUsable()) {
        return 0;
    }
    if (m_nState != kStateIdle) {
        return 1;
    }
    return nn::swkbd::GetStateInputForm() != nn::swkbd::INPUT_FORM_IDLE ? 1 : 0;
}

// Null from the request until the form is idle again, so the text is to be read after the closing
// has finished, not in the frame of the decision.
const char16_t* CCafeSwkbdManager::pGetInputFormString() const
{
    if (!bIsUsable() || IsDisplay() != 0) {
        return nullptr;
    }
    return nn::swkbd::GetInputFormString();
}

void CCafeSwkbdManager::Update()
{
    census::Updated("CCafeSwkbdManager");
    g_StandInJournal.Record("CCafeSwkbdManager::Update");
    if (m_bCreated == 0 || !bIsUsable()) {
        return;
    }
    // UpdateState reacts to the form as the previous Calc left it. A form opened here gets its
    // first Calc in the same frame, unless an error message is up.
    UpdateState();
    UpdateSwkbd();
}

void CCafeSwkbdManager::DrawTV()
{
    g_StandInJournal.Record("CCafeSwkbdManager::DrawTV");
    if (m_nState == kStateShown && m_eScreen == E_CAFE_SCREEN_TV) {
        nn::swkbd::DrawTV();
    }
}

void CCafeSwkbdManager::DrawDRC()
{
    g_StandInJournal.Record("CCafeSwkbdManager::DrawDRC");
    if (m_nState == kStateShown && m_eScreen == E_CAFE_SCREEN_DRC) {
        nn::swkbd::DrawDRC();
    }
}

void CCafeSwkbdManager::UpdateState()
{
    switch (nn::swkbd::GetStateInputForm()) {
    case nn::swkbd::INPUT_FORM_IDLE:
        UpdateStateBlank();
        break;
    case nn::swkbd::INPUT_FORM_SHOWN:
        UpdateStateDisplay();
        break;
    // In any other form state m_nState is left alone: a form on its way out still counts as shown,
    // so it is drawn to the end and new requests are refused.
    default:
        break;
    }
}

void CCafeSwkbdManager::UpdateStateBlank()
{
    if (m_nState == kStateRequested) {
        if (!bOpenSwkbd(m_eScreen)) {
            // A request that cannot be opened is dropped, not retried, which lets the caller ask
            // again.
            m_nState = kStateIdle;
        }
    } else if (m_nState == kStateShown) {
        m_nState = kStateIdle;  // the keyboard has gone
    }
}

void CCafeSwkbdManager::UpdateStateDisplay()
{
    m_nState = kStateShown;
    UpdateEnableOkButton();
    if (bCheckSelectResult()) {
        // This only starts the closing; m_nState stays kStateShown until the library reports the
        // form idle and UpdateStateBlank resets it.
        bCloseSwkbd();
    }
}

void CCafeSwkbdManager::UpdateEnableOkButton()
{
    // Repeated in each frame the form is shown, as the text changes while typing. The order of the
    // tests matters: the length test reads input without a null check of its own, and the bracket
    // search needs the buffer the conversion filled.
    const char16_t* input = nn::swkbd::GetInputFormString();
    char sjis[256];
    // A text that does not convert leaves no terminated buffer to look into: OK stays disabled.
    const bool enable = input != nullptr && !IsOverInputStringNum(input) && Unicode2SJIS(sjis, sizeof(sjis), input) > 0 &&
                        !IsSpecialKaigyouString(sjis);
    nn::swkbd::SetEnableOkButton(enable);
}

// Counts UTF-16 units, so a surrogate pair counts as two. With m_uiTextMax 10, a text of 10 units
// passes and one of 11 is over.
bool CCafeSwkbdManager::IsOverInputStringNum(const char16_t* s) const
{
    return m_uiTextMax < cafe_swkbd_manager::uiTextLength(s);
}

bool CCafeSwkbdManager::bCheckSelectResult()
{
    if (nn::swkbd::IsDecideOkButton(nullptr)) {
        m_uiResult = kResultOk;
    } else if (nn::swkbd::IsDecideCancelButton(nullptr)) {
        m_uiResult = kResultCancel;
    } else {
        m_uiResult = kResultNone;
    }
    return m_uiResult != kResultNone;
}

bool CCafeSwkbdManager::bCloseSwkbd()
{
    if (!bIsUsable() || nn::swkbd::GetStateInputForm() != nn::swkbd::INPUT_FORM_SHOWN) {
        return false;
    }
    nn::swkbd::DisappearInputForm();
    return true;
}

void CCafeSwkbdManager::UpdateSwkbd()
{
    using namespace cafe_swkbd_manager;
    // While an error message is up the library gets no Calc, so the form takes no input and no
    // worker is woken.
    if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance(); errors != nullptr && errors->IsDisplayMsg() != 0) {
        return;
    }
    // Zeroed records read as no input, which is what the library gets without a pad manager.
    VPADStatus vpad = {};
    KPADStatus kpad[KPAD_CHANNEL_COUNT] = {};
    if (const CCafePadManager* pads = CCafePadManager::pGetInstance(); pads != nullptr) {
        pads->GetCafePadRawData(vpad, kpad);
    }
    nn::swkbd::Calc(nn::swkbd::ControllerInfo{&vpad, {&kpad[0], &kpad[1], &kpad[2], &kpad[3]}});
    if (nn::swkbd::IsNeedCalcSubThreadFont()) {
        SendNoBlock(&s_FontQueue);
    }
    if (nn::swkbd::IsNeedCalcSubThreadPredict()) {
        SendNoBlock(&s_PredictQueue);
    }
}

bool CCafeSwkbdManager::bOpenSwkbd(E_CAFE_SCREEN_TYPE screen)
{
    if (!bIsUsable()) {
        return false;
    }
    const SSwkbdPadConnection pads = cafe_swkbd_manager::GetPadConnection();
    // The chosen screen replaces the requested one, because DrawTV and DrawDRC compare against
    // m_eScreen.
    m_eScreen = eChooseScreen(screen, pads);
    nn::swkbd::AppearArg arg;
    BuildAppearArg(&arg, m_eScreen, pads.nKpadChannel);
    nn::swkbd::AppearInputForm(arg);
    m_nState = kStateShown;
    return true;
}

// When just one kind of controller is connected, it decides: a TV request with only the GamePad
// there becomes DRC. With both or neither connected the request stands.
E_CAFE_SCREEN_TYPE CCafeSwkbdManager::eChooseScreen(E_CAFE_SCREEN_TYPE requested, const SSwkbdPadConnection& pads)
{
    if (pads.bVpadConnected && !pads.bKpadConnected) {
        return E_CAFE_SCREEN_DRC;
    }
    if (pads.bKpadConnected && !pads.bVpadConnected) {
        return E_CAFE_SCREEN_TV;
    }
    return requested;
}

void CCafeSwkbdManager::BuildAppearArg(nn::swkbd::AppearArg* arg, E_CAFE_SCREEN_TYPE screen, int32_t kpadChannel) const
{
    uint8_t* p = arg->abyBlock;
    std::fill(std::begin(arg->abyBlock), std::end(arg->abyBlock), uint8_t{0});
    const bool type1 = m_eKeyboardType == KEYBOARD_TYPE_1;
    int32_t controller = nn::swkbd::kControllerGamePad;
    if (screen == E_CAFE_SCREEN_TV) {
        // Channels 0 to 3 pass through; any other value, such as the -1 reported without a pad
        // manager, becomes 0.
        controller = kpadChannel >= 0 && kpadChannel <= 3 ? kpadChannel : 0;
    }
    // Configuration part (168 bytes); every field not set here is 0.
    SetRawField(p, RawI32(nn::swkbd::kAppearControllerField), controller);
    SetRawField(p, RawI32(12), 0x2000);
    SetRawField(p, RawI32(16), 19);
    SetRawField(p, RawI32(20), type1 ? 1 : -1);
    SetRawField(p, RawU8(36), type1 ? 0 : 1);
    SetRawField(p, RawI32(40), 0x1BF);
    SetRawField(p, RawI32(156), 1);
    SetRawField(p, RawI32(164), -1);
    // Receiver part (24 bytes): 0, 0, 0, -1, 0, -1.
    SetRawField(p, RawI32(180), -1);
    SetRawField(p, RawI32(188), -1);
    // Input-form part (32 bytes): the texts as offsets in the block, the maximum length.
    SetRawField(p, RawI32(196), -1);
    SetRawField(p, RawI32(nn::swkbd::kAppearInitialTextField), static_cast<int32_t>(nn::swkbd::kAppearInitialTextOffset));
    SetRawField(p, RawI32(nn::swkbd::kAppearGuideTextField), static_cast<int32_t>(nn::swkbd::kAppearGuideTextOffset));
    SetRawField(p, RawI32(nn::swkbd::kAppearMaxLengthField), static_cast<int32_t>(m_uiTextMax));
    // Both buffers are copied whole, including what follows the terminator. Unit 3 lands at byte 6
    // of its text, and 0x3042 is stored as the bytes 0x30 0x42 whatever the host's byte order.
    for (uint32_t i = 0; i < kTextUnits; ++i) {
        StoreBigEndian(p + nn::swkbd::kAppearInitialTextOffset + i * 2u, 2, m_aszFixed[i]);
        StoreBigEndian(p + nn::swkbd::kAppearGuideTextOffset + i * 2u, 2, m_aszGuide[i]);
    }
}

// Accepts hiragana, katakana and the long-vowel mark 0x30FC. A single other unit, such as the
// middle dot 0x30FB, fails the text; a null or empty text passes.
bool CCafeSwkbdManager::IsKanaString(const char16_t* s)
{
    for (; s != nullptr && *s != 0; ++s) {
        const char16_t u = *s;
        if (!((u >= 0x3041 && u <= 0x3093) || (u >= 0x30A1 && u <= 0x30F6) || u == 0x30FC)) {
            return false;
        }
    }
    return true;
}

// Refuses everything below 0x81, which takes in ASCII, and the half-width katakana from 0xFF61 to
// 0xFF9F. The full-width A, 0xFF21, passes, as does a null or empty text.
bool CCafeSwkbdManager::IsZenkakuString(const char16_t* s)
{
    for (; s != nullptr && *s != 0; ++s) {
        const char16_t u = *s;
        if (u < 0x81 || (u >= 0xF8F0 && u <= 0xF8F3) || (u >= 0xFF61 && u <= 0xFF9F)) {
            return false;
        }
    }
    return true;
}

// Reads two bytes without looking for the end, so the caller must make sure both exist. The
// unsigned view keeps sign extension out: 0x81 and 0x75 give 0x8175, the first code of the table.
bool CCafeSwkbdManager::bCheckSpecialStrForWiiU(const char* c)
{
    const auto* b = reinterpret_cast<const unsigned char*>(c);
    const auto code = static_cast<uint16_t>(b[0] << 8 | b[1]);
    for (uint16_t bracket : cafe_swkbd_manager::kBracketCodes) {
        if (bracket == code) {
            return true;
        }
    }
    return false;
}

// Walks by characters, not bytes, so a trail byte cannot begin a false match: in 0x83 0x81 0x75
// the pair 0x8381 is stepped over whole and 0x8175 is never formed. Single-byte characters are
// skipped, so ASCII brackets do not count.
bool CCafeSwkbdManager::IsSpecialKaigyouString(const char* sjis)
{
    for (const char* p = sjis; p != nullptr && *p != 0; ++p) {
        if (!isKanji(static_cast<unsigned char>(*p))) {
            continue;
        }
        if (p[1] == 0) {
            break;  // a lead byte before the terminator ends the text
        }
        if (bCheckSpecialStrForWiiU(p)) {
            return true;
        }
        ++p;
    }
    return false;
}
