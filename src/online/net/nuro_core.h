// The online library's core: the one library context with the caller's allocation functions and the
// identity given at start-up, the module registry every layer joins and whose poll functions run
// once per frame, the last-error store and the log level.
//
// One library per process. The context, the registry and the poll belong to the main thread; the
// allocation and error functions are called from the library's own threads too (the allocation
// functions handed in must allow that). Called while the library is not started, the getters and the
// error functions answer zero and change nothing.
#pragma once

#include <atomic>
#include <cstdint>

#include "online/net/nuro_core_errors.h"

// Allocation function of one allocator type: (alignment, size, tag, allocator type) -> a block of at
// least size bytes aligned to alignment, or null. The tag names the operation that allocates.
using NuroAllocFunction = void* (*)(uint32_t alignment, uint32_t size, const char* tag, int32_t type);
// Release function: (block, tag, allocator type).
using NuroFreeFunction = void (*)(void* block, const char* tag, int32_t type);

// Allocator types 0, 1 and 2.
constexpr int32_t NURO_ALLOCATOR_TYPE_COUNT = 3;

// The start-up block (the caller clears it before filling it in).
struct NuroStartupParam {
    // 1: the functions of allocator types 1 and 2 are taken too; any other value: type 0 only.
    uint32_t allocatorMode;
    NuroAllocFunction allocate[NURO_ALLOCATOR_TYPE_COUNT];
    NuroFreeFunction release[NURO_ALLOCATOR_TYPE_COUNT];
    uint32_t language;
    uint32_t locale;
    // The thread-attribute word of every thread the library makes: core bits 1 (core 0), 2, 4.
    uint16_t threadAttributes;
    uint32_t gameServerId;
    // The game server's access key: 8 lowercase hexadecimal characters, terminated; not copied, it
    // must stay valid until nuroCleanup.
    const char16_t* accessKey;
};

// Module ids of the registry.
enum NuroModule : uint32_t {
    NURO_MODULE_CORE = 1,
    NURO_MODULE_NEX = 32,
    NURO_MODULE_NET = 40,
    NURO_MODULE_SESSION = 60,
    NURO_MODULE_P2P = 80,
    NURO_MODULE_DEVICE = 90,
};

// A module's notify function takes three words (an id or the address of a block each).
using NuroNotifyFunction = void (*)(uintptr_t a, uintptr_t b, uintptr_t c);
using NuroPollFunction = void (*)();

// The registration block: userWord is kept and never read; notify and poll may be null.
struct NuroModuleCallbacks {
    uint32_t userWord;
    NuroNotifyFunction notify;
    NuroPollFunction poll;
};

// One record of the registry, a list in registration order whose first record is the core's own.
struct NuroModuleInfo {
    NuroModuleInfo* next;
    uint32_t userWord;
    NuroNotifyFunction notify;
    NuroPollFunction poll;
    NuroModule id;
};

// The platform codes of the last error, as nurocafeGetLastError hands them out.
struct NuroCafeLastError {
    int32_t sdkError;
    int32_t extra;
};

// The library context; made by nuroStartup (all zero before it is filled in). The last-error fields
// are written from several threads.
struct NuroCoreContext {
    NuroAllocFunction allocate[NURO_ALLOCATOR_TYPE_COUNT] = {};
    NuroFreeFunction release[NURO_ALLOCATOR_TYPE_COUNT] = {};
    NuroModuleInfo* modules = nullptr;
    std::atomic<int32_t> lastError{0};
    std::atomic<int32_t> lastSdkError{0};
    uint32_t gameServerId = 0;
    const char16_t* accessKey = nullptr;
    uint16_t threadAttributes = 0;
    std::atomic<int32_t> lastErrorExtra{0};
    // Kept twice, once by each start-up step; both hold the same value.
    uint32_t language = 0;
    uint32_t locale = 0;
    std::atomic<int32_t> logLevel{0};
    uint32_t languageCopy = 0;
};

int32_t nuroStartup(const NuroStartupParam* param);
int32_t nuroCleanup();
// Calls every registered poll function once, in registration order.
void nuroPoll();

// The last library code, cleared by the read (the platform codes stay).
int32_t nuroGetLastError();
int32_t _nuroGetLastError();
// Copies the platform code and its extra value out and clears both (the library code stays); 0.
int32_t nurocafeGetLastError(NuroCafeLastError* out);
// While no platform code is pending: stores the library code, the platform code and the extra value.
// So the first failure with a platform code stays until nurocafeGetLastError takes it.
void nuroSetLastErrorWithSdk(int32_t code, int32_t sdkCode, int32_t extra);
void _nuroSetLastErrorWithSdk(int32_t code, int32_t sdkCode);
void _nuroSetLastError(int32_t code);
// A failing call's answer: the code recorded as the last error, then the code itself, or -1 for the
// calls that answer a count.
int32_t _nuroFail(int32_t code);
int32_t _nuroFailCount(int32_t code);
// Stores the library and platform codes whatever is pending.
void _nuroSetForceLastErrorWithSdk(int32_t code, int32_t sdkCode);
int32_t _nuroCoreGetLastSdkErrorCode();
void _nuroCoreSetLastSdkErrorCode(int32_t sdkCode);

// The allocator type's function, or null when alignment or size is 0, the type is not 0 to 2 or the
// type has no function.
void* _nuroMalloc(uint32_t alignment, uint32_t size, const char* tag, int32_t type);
void _nuroFree(void* block, const char* tag, int32_t type);

int32_t _nuroRegisterModuleEx(NuroModule id, uint32_t reserved, const NuroModuleCallbacks* callbacks);
int32_t _nuroUnregisterModule(NuroModule id);
NuroModuleInfo* _nuroSearchModuleInfo(NuroModule id);
NuroModuleInfo* _nuroCoreGetModuleInfo();
void _nuroSendModuleNotify(uintptr_t a, uintptr_t b, uintptr_t c);

void nuroSetLogLevel(int32_t level);
int32_t _nuroGetLogLevel();

uint16_t _nurocafeGetUseCoreNo();
uint32_t _nurocafeGetNexId();
const char16_t* _nurocafeGetAccessKey();
// The start-up language as the NEX library numbers languages.
uint32_t _nurocafeGetLanguage();
uint32_t _nuroGetLanguage();
uint32_t _nuroGetLocale();

NuroCoreContext* _nuroGetCtx();
NuroCoreContext* _nuroGetCtxNoAssertion();
