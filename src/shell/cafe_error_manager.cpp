// The error-viewer service: set-up, requests and their queue, the per-frame state machines of the
// message and the HOME-button-not-available sign, and drawing.
#include "shell/cafe_error_manager.h"

#include <cstring>

#include "core/lowlib/census.h"
#include "core/lowlib/sjis_string.h"
#include "core/system/cafe_system.h"
#include "platform/erreula/erreula.h"
#include "shell/shell_services.h"
#include "ui/framework/sjis_unicode.h"

namespace {

// Null before bInitInstance and after TermInstance, so users of pGetInstance have to test it.
CCafeErrorManager* s_pCafeErrorInstance = nullptr;
// The allocator the viewer's work memory came from.
ovra::IMemoryAllocator* s_pWorkAllocator = nullptr;

// Copies text into a kTextSize buffer: at most kTextSize - 1 bytes, never half a double-byte
// character, always terminated.
void CopyText(char* buffer, const char* text)
{
    szStrNCpy(buffer, text, CCafeErrorManager::kTextSize - 1u);
}

nn::erreula::RenderTarget eRenderTargetOf(E_CAFE_SCREEN_TYPE screen)
{
    // The value is cast straight across, so the screen types must keep the numbers of the viewer's
    // render targets; a value outside the range goes to the TV.
    return screen >= E_CAFE_SCREEN_TV && screen <= E_CAFE_SCREEN_BOTH ? static_cast<nn::erreula::RenderTarget>(screen)
                                                                      : nn::erreula::RENDER_TARGET_TV;
}

}  // namespace

CCafeErrorManager::CCafeErrorManager()
    : m_FsClient{},
      m_FsCmdBlock{},
      m_pWorkMemory(nullptr),
      m_nMsgState(kMsgNotSetUp),
      m_nButtonSelection(kButtonNone),
      m_nRequestCode(0),
      m_eRequestScreen(E_CAFE_SCREEN_TV),
      m_szRequestText{},
      m_nHomeNixSignState(kSignNotSetUp),
      m_bFsClientAdded(0),
      m_bErrEulaCreated(0),
      m_Queued{},
      m_uiUpdateCount(0)
{
}

// The object is a local static, built once and reused if the instance is initialised again after
// TermInstance. The pointer is set before bInit runs and stays set when bInit fails; a second call
// while it is set returns 0 and changes nothing.
int32_t CCafeErrorManager::bInitInstance()
{
    static CCafeErrorManager s_Instance;
    if (s_pCafeErrorInstance != nullptr) {
        return 0;
    }
    s_pCafeErrorInstance = &s_Instance;
    return s_Instance.bInit();
}

// Drops only the pointer. The viewer, its work memory and the file system client are given back by
// CleanupErrEula.
void CCafeErrorManager::TermInstance() { s_pCafeErrorInstance = nullptr; }

CCafeErrorManager* CCafeErrorManager::pGetInstance() { return s_pCafeErrorInstance; }

void CCafeErrorManager::SetInstance(CCafeErrorManager* instance) { s_pCafeErrorInstance = instance; }

// Takes the client, then the work memory, then creates the viewer, which needs both. Each step is
// recorded as soon as it succeeds, so after an early return of 0 CleanupErrEula, or the next
// set-up, releases just what was taken.
int32_t CCafeErrorManager::bSetupErrEula()
{
    // A second set-up starts from nothing, so that nothing of the first one is held twice.
    if (m_bFsClientAdded != 0 || m_pWorkMemory != nullptr || m_bErrEulaCreated != 0) {
        CleanupErrEula();
    }
    if (FSAddClient(&m_FsClient, FS_ERROR_MASK_NONE) != FS_STATUS_OK) {
        return 0;
    }
    m_bFsClientAdded = 1;
    FSInitCmdBlock(&m_FsCmdBlock);

    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (system == nullptr) {
        return 0;
    }
    ovra::IMemoryAllocator* allocator = system->pGetAllocator();
    void* work = allocator->Alloc(nn::erreula::GetWorkMemorySize(), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (work == nullptr) {
        return 0;
    }
    m_pWorkMemory = work;
    // Remembered so that the memory goes back to the allocator it came from.
    s_pWorkAllocator = allocator;

    nn::erreula::Create(nn::erreula::CreateArg{m_pWorkMemory, 0, 0, &m_FsClient});
    m_nMsgState.store(kMsgIdle);
    m_bErrEulaCreated = 1;
    m_nButtonSelection = kButtonNone;
    m_nHomeNixSignState.store(kSignIdle);
    return 1;
}

// Undoes the set-up backwards: the viewer was created on the work memory and the client, so it is
// destroyed before either goes. Each step has its own condition, which lets this run after a
// partial set-up or twice in a row.
void CCafeErrorManager::CleanupErrEula()
{
    m_nMsgState.store(kMsgNotSetUp);
    m_nHomeNixSignState.store(kSignNotSetUp);
    if (m_bErrEulaCreated != 0) {
        nn::erreula::Destroy();
        m_bErrEulaCreated = 0;
    }
    if (m_pWorkMemory != nullptr && s_pWorkAllocator != nullptr) {
        s_pWorkAllocator->Free(m_pWorkMemory);
    }
    m_pWorkMemory = nullptr;
    s_pWorkAllocator = nullptr;
    if (m_bFsClientAdded != 0) {
        FSDelClient(&m_FsClient, FS_ERROR_MASK_NONE);
        m_bFsClientAdded = 0;
    }
    // A request still waiting is dropped, or it would appear after the next set-up.
    std::lock_guard<std::mutex> guard(m_QueueLock);
    m_Queued.bWaiting = false;
}

// A result of 1 means that the request was accepted, not that the message is up: Update opens it.
// Other threads only fill the queue's single place; the request fields and the message state are
// set on the main thread.
int32_t CCafeErrorManager::bRequestOpenErrMsg(int32_t code, E_CAFE_SCREEN_TYPE screen, const char* text)
{
    if (!isSetUp()) {
        return 0;
    }
    if (!isMainThread()) {
        // The file system's callback thread reports errors too; the main thread shows them.
        std::lock_guard<std::mutex> guard(m_QueueLock);
        // There is room for one request: the first is kept and later ones are refused until it is
        // taken or cancelled.
        if (m_Queued.bWaiting) {
            return 0;
        }
        m_Queued.bWaiting = true;
        m_Queued.nCode = code;
        m_Queued.eScreen = screen;
        m_Queued.bHasText = text != nullptr;
        if (text != nullptr) {
            CopyText(m_Queued.szText, text);
        }
        return 1;
    }
    if (IsDisplayMsg() != 0) {
        return 0;
    }
    m_nRequestCode = code;
    m_eRequestScreen = screen;
    if (text != nullptr) {
        CopyText(m_szRequestText, text);
    }
    m_nMsgState.store(kMsgOpenRequested);
    return 1;
}

void CCafeErrorManager::TakeQueuedRequest()
{
    std::lock_guard<std::mutex> guard(m_QueueLock);
    // The states are read directly because IsDisplayMsg locks m_QueueLock too, and a std::mutex
    // already held by this thread must not be locked again. Until both are idle the request keeps
    // waiting.
    if (!m_Queued.bWaiting || m_nMsgState.load() != kMsgIdle ||
        nn::erreula::GetStateErrorViewer() != nn::erreula::STATE_HIDDEN) {
        return;
    }
    m_Queued.bWaiting = false;
    m_nRequestCode = m_Queued.nCode;
    m_eRequestScreen = m_Queued.eScreen;
    if (m_Queued.bHasText) {
        std::memcpy(m_szRequestText, m_Queued.szText, kTextSize);
    }
    m_nMsgState.store(kMsgOpenRequested);
}

int32_t CCafeErrorManager::bRequestCloseErrMsg()
{
    if (!isSetUp() || IsDisplayMsg() == 0) {
        return 0;
    }
    {
        // A queued open is cancelled with the rest.
        std::lock_guard<std::mutex> guard(m_QueueLock);
        m_Queued.bWaiting = false;
    }
    // Update carries this out by the viewer's state: on display it is told to disappear, during a
    // fade the request waits, and if it is still hidden the state just returns to idle, which
    // cancels an open not yet carried out.
    m_nMsgState.store(kMsgCloseRequested);
    return 1;
}

int32_t CCafeErrorManager::bAbleToOpenErrMsgDirect() const
{
    const nn::erreula::ErrorViewerState state = nn::erreula::GetStateErrorViewer();
    // Fading out is accepted here, whereas TakeQueuedRequest waits until the viewer is hidden.
    return state == nn::erreula::STATE_HIDDEN || state == nn::erreula::STATE_FADE_OUT ? 1 : 0;
}

int32_t CCafeErrorManager::bOpenErrMsgDirect(int32_t code, E_CAFE_SCREEN_TYPE screen)
{
    if (bAbleToOpenErrMsgDirect() == 0) {
        return 0;
    }
    // Opens at once, without waiting for Update. No text is passed, so code 0 is refused by
    // bOpenErrMsg.
    return bOpenErrMsg(code, screen, nullptr);
}

int32_t CCafeErrorManager::bOpenErrMsg(int32_t code, E_CAFE_SCREEN_TYPE screen, const char* text)
{
    if (m_nMsgState.load() == kMsgNotSetUp) {
        return 0;
    }
    char16_t units[nn::erreula::kTextUnits];
    nn::erreula::AppearArg arg;
    // The code wins: text is used only when code is 0, and with neither nothing opens.
    if (code != 0) {
        arg.errorArg.eErrorType = nn::erreula::ERROR_TYPE_CODE;
        arg.errorArg.nErrorCode = code;
    } else if (text != nullptr) {
        arg.errorArg.eErrorType = nn::erreula::ERROR_TYPE_TEXT;
        if (SJIS2Unicode(units, nn::erreula::kTextUnits, text) < 0) {
            // Too long for the viewer: it shows what fitted.
            units[nn::erreula::kTextUnits - 1] = 0;
        }
        // Points into the local array, which lasts only until this method returns.
        arg.errorArg.pText = units;
    } else {
        return 0;
    }
    arg.errorArg.eRenderTarget = eRenderTargetOf(screen);
    arg.errorArg.nControllerType = 0;
    nn::erreula::AppearErrorViewer(arg);
    m_nMsgState.store(kMsgShown);
    m_nButtonSelection = kButtonNone;
    return 1;
}

int32_t CCafeErrorManager::bCloseErrMsg()
{
    // Acts only while the message is fully on display; during a fade it returns 0 and nothing is
    // remembered for later.
    if (!isSetUp() || nn::erreula::GetStateErrorViewer() != nn::erreula::STATE_DISPLAY) {
        return 0;
    }
    nn::erreula::DisappearErrorViewer();
    return 1;
}

int32_t CCafeErrorManager::bCheckButtonSelection()
{
    // Cleared at each check, so a choice lasts until the next one. The right button is asked first
    // and wins if both report.
    m_nButtonSelection = kButtonNone;
    if (nn::erreula::IsDecideSelectRightButtonError()) {
        m_nButtonSelection = kButtonRight;
    } else if (nn::erreula::IsDecideSelectLeftButtonError()) {
        m_nButtonSelection = kButtonLeft;
    }
    return m_nButtonSelection != kButtonNone ? 1 : 0;
}

void CCafeErrorManager::UpdateStateDisplay()
{
    if (m_nMsgState.load() == kMsgCloseRequested) {
        bCloseErrMsg();
        // The viewer still has to fade out, so the state goes back to shown and the message keeps
        // being drawn; UpdateErrorViewer makes it idle once the viewer is hidden.
        m_nMsgState.store(kMsgShown);
        return;
    }
    m_nMsgState.store(kMsgShown);
    if (bCheckButtonSelection() != 0) {
        bCloseErrMsg();
    }
}

void CCafeErrorManager::UpdateErrorViewer()
{
    switch (nn::erreula::GetStateErrorViewer()) {
    case nn::erreula::STATE_HIDDEN:
        if (m_nMsgState.load() == kMsgOpenRequested &&
            bOpenErrMsg(m_nRequestCode, m_eRequestScreen, m_szRequestText) != 0) {
            return;
        }
        // Reached when a message has finished fading out, when an open was cancelled, and when
        // bOpenErrMsg refused the request, which is then dropped instead of being tried again.
        m_nMsgState.store(kMsgIdle);
        break;
    case nn::erreula::STATE_DISPLAY:
        UpdateStateDisplay();
        break;
    case nn::erreula::STATE_FADE_IN:
    case nn::erreula::STATE_FADE_OUT:
        // The message state is left alone during a fade, so a close requested during the fade-in
        // is carried out once the message is on display.
        break;
    }
}

int32_t CCafeErrorManager::IsDisplayMsg() const
{
    if (!isSetUp()) {
        return 0;
    }
    // Anything but idle counts, so an open that is only requested already blocks another. The
    // queue and the viewer itself are asked after that.
    if (m_nMsgState.load() != kMsgIdle) {
        return 1;
    }
    {
        std::lock_guard<std::mutex> guard(m_QueueLock);
        if (m_Queued.bWaiting) {
            return 1;
        }
    }
    return nn::erreula::GetStateErrorViewer() != nn::erreula::STATE_HIDDEN ? 1 : 0;
}

int32_t CCafeErrorManager::bRequestOpenHomeNixSign()
{
    if (!isSetUp()) {
        return 0;
    }
    // Only marks the request; the next Update opens the sign.
    m_nHomeNixSignState.store(kSignRequested);
    return 1;
}

int32_t CCafeErrorManager::bOpenHomeNixSign()
{
    if (!isSetUp()) {
        return 0;
    }
    nn::erreula::HomeNixSignArg arg;
    arg.nShow = 1;
    nn::erreula::AppearHomeNixSign(arg);
    m_nHomeNixSignState.store(kSignShown);
    return 1;
}

int32_t CCafeErrorManager::bCloseHomeNixSign()
{
    if (!isSetUp() || !nn::erreula::IsAppearHomeNixSign()) {
        return 0;
    }
    // The sign's state is not changed here: UpdateHomeNixSign sets it to idle when the viewer no
    // longer reports the sign.
    nn::erreula::DisappearHomeNixSign();
    return 1;
}

int32_t CCafeErrorManager::IsDisplayHomeNixSign() const
{
    return m_nHomeNixSignState.load() == kSignShown && nn::erreula::IsAppearHomeNixSign() ? 1 : 0;
}

void CCafeErrorManager::UpdateHomeNixSign()
{
    if (m_nHomeNixSignState.load() == kSignRequested) {
        bOpenHomeNixSign();
    } else if (IsDisplayHomeNixSign() == 0) {
        m_nHomeNixSignState.store(kSignIdle);
    }
}

void CCafeErrorManager::Update()
{
    census::Updated("CCafeErrorManager");
    ++m_uiUpdateCount;
    if (!isSetUp()) {
        return;
    }
    // The queue comes first so that a request taken from it is opened by UpdateErrorViewer in the
    // same call. Calc comes last and so runs after whatever this call asked of the viewer.
    TakeQueuedRequest();
    UpdateErrorViewer();
    UpdateHomeNixSign();
    nn::erreula::Calc(nn::erreula::ControllerInfo{});
}

void CCafeErrorManager::DrawTV()
{
    // One call draws for both the message and the sign, so either being shown is enough.
    if (isSetUp() && (m_nMsgState.load() == kMsgShown || m_nHomeNixSignState.load() == kSignShown)) {
        nn::erreula::DrawTV();
    }
}

void CCafeErrorManager::DrawDRC()
{
    if (isSetUp() && (m_nMsgState.load() == kMsgShown || m_nHomeNixSignState.load() == kSignShown)) {
        nn::erreula::DrawDRC();
    }
}
