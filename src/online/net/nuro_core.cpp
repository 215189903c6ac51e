// The online library's core: start-up and cleanup, the allocator types, the module registry and its
// poll, the last-error store, the log level and the identity getters.
#include "online/net/nuro_core.h"

#include <new>

#include "core/lowlib/census.h"

namespace {

// Keeps the library's whole state in one heap-made context behind an atomic pointer, so a null
// pointer is what "not started" means throughout. nuroStartup builds the context with the caller's
// own allocator and publishes it; from then on records are made and freed through _nuroMalloc and
// _nuroFree, which look the functions up in that context. Modules hang from it as a linked list
// that registration appends to and nuroPoll and _nuroSendModuleNotify walk. The error functions
// share three atomics, where a nonzero platform code acts as a lock on the pending failure.
// nuroCleanup undoes this in reverse: records first, then the pointer, then the context itself.
constexpr uint32_t kContextAlignment = 32;
constexpr uint32_t kModuleInfoAlignment = 32;
constexpr int32_t kDefaultLogLevel = 6;

// The one context; read from the library's threads too (error recording, allocation).
std::atomic<NuroCoreContext*> s_pContext{nullptr};

// The acquire load pairs with the release store in nuroStartup, so a thread that sees the pointer
// also sees the fields filled in before it was published.
NuroCoreContext* pContext() { return s_pContext.load(std::memory_order_acquire); }

// The type indexes the allocate and release arrays directly, so negative values must be refused as
// well as 3 and above.
bool isAllocatorType(int32_t type) { return type >= 0 && type < NURO_ALLOCATOR_TYPE_COUNT; }

// Value-initialised, so a new record has id 0 and null links and callbacks. _nuroRegisterModuleEx
// relies on id 0 to recognise a record that is still blank.
NuroModuleInfo* pNewModuleInfo(const char* tag)
{
    void* block = _nuroMalloc(kModuleInfoAlignment, sizeof(NuroModuleInfo), tag, 0);
    if (block == nullptr) {
        return nullptr;
    }
    return new (block) NuroModuleInfo{};
}

// The name a module goes by in the program's census.
const char* pszCensusName(NuroModule id)
{
    switch (id) {
    case NURO_MODULE_CORE: return "nuro core";
    case NURO_MODULE_NEX: return "nuro NEX adapter";
    case NURO_MODULE_NET: return "nuro transport";
    case NURO_MODULE_SESSION: return "nuro session";
    case NURO_MODULE_P2P: return "nuro peer-to-peer";
    case NURO_MODULE_DEVICE: return "nuro device";
    }
    return "nuro module";
}

// The record was built by placement new in a type 0 block, so its destructor is run by hand and
// the block goes back under type 0, matching pNewModuleInfo.
void FreeModuleInfo(NuroModuleInfo* info, const char* tag)
{
    info->~NuroModuleInfo();
    _nuroFree(info, tag, 0);
}

// Copies the callbacks into the record, so the caller's block may be a local variable. A null
// block gives a module that is listed but neither polled nor notified.
void FillModuleInfo(NuroModuleInfo* info, NuroModule id, const NuroModuleCallbacks* callbacks)
{
    info->next = nullptr;
    info->id = id;
    info->userWord = callbacks != nullptr ? callbacks->userWord : 0;
    info->notify = callbacks != nullptr ? callbacks->notify : nullptr;
    info->poll = callbacks != nullptr ? callbacks->poll : nullptr;
}

// Records a failure of the registry as the last error and answers it.
int32_t nRegistryFailure(int32_t code)
{
    // Recorded without a platform code, so a platform failure still pending keeps its place in the
    // store; the caller gets the registry's code either way.
    _nuroSetLastErrorWithSdk(code, 0);
    return code;
}

}  // namespace

int32_t nuroStartup(const NuroStartupParam* param)
{
    if (pContext() != nullptr) {
        return NURO_CORE_ERROR_ALREADY_STARTED;
    }
    // Only type 0 is required, because the context and the registry records come from it. Types 1
    // and 2 may stay null, and _nuroMalloc then answers null for them.
    if (param == nullptr || param->allocate[0] == nullptr || param->release[0] == nullptr) {
        return NURO_CORE_ERROR_INVALID_PARAM;
    }
    // The caller's function is called directly because _nuroMalloc needs a published context,
    // which does not exist yet.
    void* block = param->allocate[0](kContextAlignment, sizeof(NuroCoreContext), "nuroStartup", 0);
    if (block == nullptr) {
        return NURO_CORE_ERROR_NO_MEMORY;
    }
    NuroCoreContext* context = new (block) NuroCoreContext{};
    context->allocate[0] = param->allocate[0];
    context->release[0] = param->release[0];
    if (param->allocatorMode == 1) {
        for (int32_t type = 1; type < NURO_ALLOCATOR_TYPE_COUNT; ++type) {
            context->allocate[type] = param->allocate[type];
            context->release[type] = param->release[type];
        }
    }
    context->logLevel.store(kDefaultLogLevel, std::memory_order_relaxed);
    context->language = param->language;
    context->locale = param->locale;
    // Published before the core's own record is made: pNewModuleInfo allocates through
    // _nuroMalloc, which would answer null without the context.
    s_pContext.store(context, std::memory_order_release);

    NuroModuleInfo* own = pNewModuleInfo("_nuroPrepareModuleInfo");
    if (own == nullptr) {
        s_pContext.store(nullptr, std::memory_order_release);
        // The release function is stored inside the context, so it is copied out before the
        // destructor ends the context's life.
        NuroFreeFunction release = context->release[0];
        context->~NuroCoreContext();
        release(context, "nuroStartup", 0);
        return NURO_CORE_ERROR_NO_MEMORY;
    }
    // Only the id is set; the null poll and notify make both registry walks pass over the core's
    // record.
    own->id = NURO_MODULE_CORE;
    context->modules = own;
    context->threadAttributes = param->threadAttributes;
    context->gameServerId = param->gameServerId;
    context->accessKey = param->accessKey;
    context->languageCopy = param->language;
    census::Made(pszCensusName(NURO_MODULE_CORE));
    return NURO_RESULT_SUCCESS;
}

int32_t nuroCleanup()
{
    NuroCoreContext* context = pContext();
    if (context == nullptr) {
        return NURO_CORE_ERROR_NOT_STARTED;
    }
    NuroModuleInfo* info = context->modules;
    context->modules = nullptr;
    // The records go while the context is still published, since _nuroFree finds the release
    // function through it. The successor is read before its record is freed. No module is told: a
    // layer with resources of its own has to be cleaned up beforehand.
    while (info != nullptr) {
        NuroModuleInfo* next = info->next;
        FreeModuleInfo(info, "_nuroReleaseModuleInfo");
        info = next;
    }
    s_pContext.store(nullptr, std::memory_order_release);
    NuroFreeFunction release = context->release[0];
    context->~NuroCoreContext();
    release(context, "nuroCleanup", 0);
    return NURO_RESULT_SUCCESS;
}

void nuroPoll()
{
    NuroCoreContext* context = pContext();
    if (context == nullptr) {
        return;
    }
    // The successor is read once the poll has returned: a module registered meanwhile is appended
    // and polled in the same walk.
    census::Updated(pszCensusName(NURO_MODULE_CORE));
    for (NuroModuleInfo* info = context->modules; info != nullptr; info = info->next) {
        if (info->poll != nullptr) {
            census::Updated(pszCensusName(info->id));
            info->poll();
        }
    }
}

int32_t nuroGetLastError()
{
    NuroCoreContext* context = pContext();
    // Reading and clearing in one exchange means a code stored by another thread is either
    // returned here or left for the next read, not wiped unseen.
    return context != nullptr ? context->lastError.exchange(0, std::memory_order_acq_rel) : 0;
}

int32_t _nuroGetLastError()
{
    NuroCoreContext* context = pContext();
    return context != nullptr ? context->lastError.load(std::memory_order_acquire) : 0;
}

int32_t nurocafeGetLastError(NuroCafeLastError* out)
{
    NuroCoreContext* context = pContext();
    if (context == nullptr) {
        if (out != nullptr) {
            *out = NuroCafeLastError{};
        }
        return NURO_RESULT_SUCCESS;
    }
    // The extra value is taken before the platform code frees the store for the next failure.
    const int32_t extra = context->lastErrorExtra.exchange(0, std::memory_order_acq_rel);
    const int32_t sdk = context->lastSdkError.exchange(0, std::memory_order_acq_rel);
    if (out != nullptr) {
        out->sdkError = sdk;
        out->extra = extra;
    }
    return NURO_RESULT_SUCCESS;
}

void nuroSetLastErrorWithSdk(int32_t code, int32_t sdkCode, int32_t extra)
{
    NuroCoreContext* context = pContext();
    if (context == nullptr) {
        return;
    }
    // A failure without a platform code does not claim the store: it is dropped while a platform
    // code is pending, and otherwise overwritten by the next failure.
    if (sdkCode == 0) {
        if (context->lastSdkError.load(std::memory_order_acquire) == 0) {
            context->lastError.store(code, std::memory_order_release);
            context->lastErrorExtra.store(extra, std::memory_order_release);
        }
        return;
    }
    int32_t none = 0;
    // The exchange succeeds only from 0, so when two threads fail together one wins and only that
    // one writes the other fields. With 5 pending, a failure carrying 7 changes nothing.
    if (context->lastSdkError.compare_exchange_strong(none, sdkCode, std::memory_order_acq_rel)) {
        context->lastError.store(code, std::memory_order_release);
        context->lastErrorExtra.store(extra, std::memory_order_release);
    }
}

// Follows the same first-platform-failure rule as nuroSetLastErrorWithSdk but leaves the extra
// value as it was.
void _nuroSetLastErrorWithSdk(int32_t code, int32_t sdkCode)
{
    NuroCoreContext* context = pContext();
    if (context == nullptr) {
        return;
    }
    if (sdkCode == 0) {
        if (context->lastSdkError.load(std::memory_order_acquire) == 0) {
            context->lastError.store(code, std::memory_order_release);
        }
        return;
    }
    int32_t none = 0;
    if (context->lastSdkError.compare_exchange_strong(none, sdkCode, std::memory_order_acq_rel)) {
        context->lastError.store(code, std::memory_order_release);
    }
}

void _nuroSetLastError(int32_t code) { _nuroSetLastErrorWithSdk(code, 0); }

int32_t _nuroFail(int32_t code)
{
    _nuroSetLastError(code);
    return code;
}

int32_t _nuroFailCount(int32_t code)
{
    _nuroSetLastError(code);
    return -1;
}

// The extra value is untouched. Passing 0 as the platform code also drops a pending one, which
// opens the store to later failures.
void _nuroSetForceLastErrorWithSdk(int32_t code, int32_t sdkCode)
{
    NuroCoreContext* context = pContext();
    if (context == nullptr) {
        return;
    }
    context->lastError.store(code, std::memory_order_release);
    context->lastSdkError.store(sdkCode, std::memory_order_release);
}

int32_t _nuroCoreGetLastSdkErrorCode()
{
    NuroCoreContext* context = pContext();
    return context != nullptr ? context->lastSdkError.load(std::memory_order_acquire) : 0;
}

void _nuroCoreSetLastSdkErrorCode(int32_t sdkCode)
{
    if (NuroCoreContext* context = pContext()) {
        context->lastSdkError.store(sdkCode, std::memory_order_release);
    }
}

void* _nuroMalloc(uint32_t alignment, uint32_t size, const char* tag, int32_t type)
{
    NuroCoreContext* context = pContext();
    if (context == nullptr || alignment == 0 || size == 0 || !isAllocatorType(type) ||
        context->allocate[type] == nullptr) {
        return nullptr;
    }
    // The type is passed on, so one caller function can serve several types and still tell them
    // apart.
    return context->allocate[type](alignment, size, tag, type);
}

// The type must be the one the block was allocated with, because it alone selects the release
// function.
void _nuroFree(void* block, const char* tag, int32_t type)
{
    NuroCoreContext* context = pContext();
    if (context == nullptr || !isAllocatorType(type) || context->release[type] == nullptr) {
        return;
    }
    context->release[type](block, tag, type);
}

int32_t _nuroRegisterModuleEx(NuroModule id, uint32_t /*reserved*/, const NuroModuleCallbacks* callbacks)
{
    NuroCoreContext* context = pContext();
    if (context == nullptr) {
        return NURO_CORE_ERROR_NOT_STARTED;
    }
    // Ids are unique in the list; a second registration fails and leaves the first record's
    // callbacks in place.
    if (_nuroSearchModuleInfo(id) != nullptr) {
        return nRegistryFailure(NURO_CORE_ERROR_MODULE_REGISTERED);
    }
    if (context->modules == nullptr) {
        NuroModuleInfo* first = pNewModuleInfo("_nuroRegisterModuleInfo");
        if (first == nullptr) {
            return nRegistryFailure(NURO_CORE_ERROR_NO_MEMORY);
        }
        context->modules = first;
    }
    NuroModuleInfo* last = context->modules;
    // True only for the blank record just made for an empty list, which is then filled in place.
    // The core's record has id 1, so a normal registration goes on to append.
    if (last->next == nullptr && last->id == 0) {
        FillModuleInfo(last, id, callbacks);
        census::Made(pszCensusName(id));
        return NURO_RESULT_SUCCESS;
    }
    while (last->next != nullptr) {
        last = last->next;
    }
    NuroModuleInfo* info = pNewModuleInfo("_nuroRegisterModuleInfo");
    if (info == nullptr) {
        return nRegistryFailure(NURO_CORE_ERROR_NO_MEMORY);
    }
    // Filled before it is linked, so the list does not hold a half-made record.
    FillModuleInfo(info, id, callbacks);
    last->next = info;
    census::Made(pszCensusName(id));
    return NURO_RESULT_SUCCESS;
}

int32_t _nuroUnregisterModule(NuroModule id)
{
    NuroCoreContext* context = pContext();
    if (context == nullptr) {
        return NURO_CORE_ERROR_NOT_STARTED;
    }
    // Walks the links rather than the records, so removing the first record updates the context's
    // head the same way as removing a later one.
    NuroModuleInfo** link = &context->modules;
    while (*link != nullptr && (*link)->id != id) {
        link = &(*link)->next;
    }
    if (*link == nullptr) {
        return nRegistryFailure(NURO_CORE_ERROR_MODULE_NOT_REGISTERED);
    }
    NuroModuleInfo* info = *link;
    *link = info->next;
    FreeModuleInfo(info, "_nuroUnregisterModuleInfo");
    return NURO_RESULT_SUCCESS;
}

NuroModuleInfo* _nuroSearchModuleInfo(NuroModule id)
{
    NuroCoreContext* context = pContext();
    if (context == nullptr) {
        return nullptr;
    }
    for (NuroModuleInfo* info = context->modules; info != nullptr; info = info->next) {
        if (info->id == id) {
            return info;
        }
    }
    return nullptr;
}

NuroModuleInfo* _nuroCoreGetModuleInfo()
{
    NuroCoreContext* context = pContext();
    return context != nullptr ? context->modules : nullptr;
}

// Passes the same three words to each module in registration order; without a context the list is
// null and nothing is called.
void _nuroSendModuleNotify(uintptr_t a, uintptr_t b, uintptr_t c)
{
    for (NuroModuleInfo* info = _nuroCoreGetModuleInfo(); info != nullptr; info = info->next) {
        if (info->notify != nullptr) {
            info->notify(a, b, c);
        }
    }
}

void nuroSetLogLevel(int32_t level)
{
    if (NuroCoreContext* context = pContext()) {
        context->logLevel.store(level, std::memory_order_relaxed);
    }
}

int32_t _nuroGetLogLevel()
{
    NuroCoreContext* context = pContext();
    return context != nullptr ? context->logLevel.load(std::memory_order_relaxed) : 0;
}

// Answers the whole attribute word unmasked; the connect-watch thread's creation masks it down to
// the core bits itself.
uint16_t _nurocafeGetUseCoreNo()
{
    NuroCoreContext* context = pContext();
    return context != nullptr ? context->threadAttributes : 0;
}

uint32_t _nurocafeGetNexId()
{
    NuroCoreContext* context = pContext();
    return context != nullptr ? context->gameServerId : 0;
}

const char16_t* _nurocafeGetAccessKey()
{
    NuroCoreContext* context = pContext();
    return context != nullptr ? context->accessKey : nullptr;
}

uint32_t _nurocafeGetLanguage()
{
    // The start-up languages 0 to 13 in the NEX library's numbering; others pass unchanged.
    static constexpr uint32_t kNexLanguage[] = {0, 1, 1, 2, 3, 4, 5, 11, 6, 7, 8, 9, 9, 10};
    NuroCoreContext* context = pContext();
    if (context == nullptr) {
        return 0;
    }
    const uint32_t language = context->languageCopy;
    // The bound is the table's 14 entries: 2 becomes 1, 7 becomes 11, 12 becomes 9, and 14 is past
    // the end and stays 14.
    return language < sizeof(kNexLanguage) / sizeof(kNexLanguage[0]) ? kNexLanguage[language] : language;
}

uint32_t _nuroGetLanguage()
{
    NuroCoreContext* context = pContext();
    return context != nullptr ? context->language : 0;
}

uint32_t _nuroGetLocale()
{
    NuroCoreContext* context = pContext();
    return context != nullptr ? context->locale : 0;
}

NuroCoreContext* _nuroGetCtx() { return pContext(); }

NuroCoreContext* _nuroGetCtxNoAssertion() { return pContext(); }
