// Clients and command blocks of the host file-system client: registration, last errors, error masks,
// state-change notifications and the error viewer's codes.
#include <atomic>
#include <cstring>
#include <mutex>

#include "platform/fs/fs_client.h"
#include "platform/fs/fs_internal.h"
#include "platform/kernel/os_report.h"

namespace {

// Keeps up to 64 registered clients in a table under g_lock and mirrors their pointers in an
// atomic array, so that a call can check its client without the lock. BeginCall checks the client
// and takes the command block from idle to busy, FinishCall records a failure in the client's
// slot, and EndCall makes the block idle again. FSInitCmdBlock has to come before the first
// BeginCall, which accepts a block only in the idle state. The two state-change triggers store the
// new error under the lock and then run callbacks from a copy, outside it.
constexpr int32_t kMaxClients = 64;
constexpr uint32_t kBlockIdle = 0x4653430Au;  // prepared, no call running
constexpr uint32_t kBlockBusy = 0x4653430Bu;  // a call is running on it

struct SClientSlot {
    FSClient* pClient;
    FSStateChangeCallback pCallback;
    void* pContext;
    FSStatus nLastError;
    int32_t nViewerCode;  // the client's own code for the error viewer; 0: the codes every client reports
};

std::mutex g_lock;
SClientSlot g_clients[kMaxClients];
// Each slot's client again, written under g_lock with the slot and read without it: whether a client
// is registered is asked by every call, and needs no other field of its slot.
std::atomic<const FSClient*> g_registered[kMaxClients];
std::atomic<int32_t> g_viewerLastCode{0};
std::atomic<int32_t> g_viewerCode{0};

// Called with g_lock held.
SClientSlot* pFindSlot(const FSClient* client)
{
    // A free slot has a null client, so a search for null returns the first free slot. FSAddClient
    // relies on this; a lookup for a caller's client must rule out null first.
    for (SClientSlot& slot : g_clients) {
        if (slot.pClient == client) {
            return &slot;
        }
    }
    return nullptr;
}

// Called with g_lock held: the slot and its registered client together.
void SetSlot(SClientSlot* slot, const SClientSlot& value)
{
    *slot = value;
    // The offset from the start of g_clients gives the same index in both arrays. Writing a slot
    // in any other way would leave bRegistered with an outdated answer.
    g_registered[slot - g_clients].store(value.pClient, std::memory_order_release);
}

bool bRegistered(const FSClient* client)
{
    // Null would match a free slot here and count as registered, so BeginCall rejects it
    // beforehand. The answer can be outdated as soon as it is given, since no lock holds the
    // client in place.
    for (const std::atomic<const FSClient*>& each : g_registered) {
        if (each.load(std::memory_order_acquire) == client) {
            return true;
        }
    }
    return false;
}

}  // namespace

namespace plat {

uint32_t uiFsErrorMaskBit(FSStatus status)
{
    if (status >= 0) {
        return 0;
    }
    // Cancellation and end of data give 0, so FinishCall does not report them as unmasked. A
    // failure without a bit of its own gets the top bit, which keeps it from passing unnoticed.
    switch (status) {
    case FS_STATUS_TOO_MANY_OPEN: return 0x1;
    case FS_STATUS_ALREADY_OPEN: return 0x2;
    case FS_STATUS_EXISTS: return FS_ERROR_MASK_EXISTS;
    case FS_STATUS_NOT_FOUND: return FS_ERROR_MASK_NOT_FOUND;
    case FS_STATUS_NOT_FILE: return 0x10;
    case FS_STATUS_NOT_DIR: return 0x20;
    case FS_STATUS_ACCESS: return 0x40;
    case FS_STATUS_PERMISSION: return 0x80;
    case FS_STATUS_TOO_BIG: return 0x100;
    case FS_STATUS_FULL: return 0x200;
    case FS_STATUS_UNSUPPORTED: return 0x400;
    case FS_STATUS_NOT_READY: return 0x800;
    case FS_STATUS_MEDIA: return 0x1000;
    case FS_STATUS_NOT_WRITABLE: return 0x2000;
    case FS_STATUS_CANCELLED:
    case FS_STATUS_END: return 0;
    default: return 0x80000000u;
    }
}

}  // namespace plat

void FSInit() {}

void FSShutdown()
{
    // A handle that a call still holds is only marked as closing here; its descriptor is closed
    // when the last such call ends its use.
    plat::fsi::CloseAllHandles();
    plat::fsi::ForgetAllClients();
}

FSStatus FSAddClient(FSClient* client, FSErrorMask /*mask*/)
{
    if (client == nullptr) {
        return FS_STATUS_ACCESS;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    // Adding a client twice succeeds and keeps its callback, last error and viewer code as they
    // were.
    if (pFindSlot(client) != nullptr) {
        return FS_STATUS_OK;
    }
    SClientSlot* slot = pFindSlot(nullptr);
    if (slot == nullptr) {
        return FS_STATUS_TOO_MANY_OPEN;
    }
    SetSlot(slot, SClientSlot{client, nullptr, nullptr, FS_STATUS_OK, 0});
    return FS_STATUS_OK;
}

FSStatus FSDelClient(FSClient* client, FSErrorMask /*mask*/)
{
    if (client == nullptr) {
        return FS_STATUS_ACCESS;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    SClientSlot* slot = pFindSlot(client);
    if (slot == nullptr) {
        return FS_STATUS_ACCESS;
    }
    // The null client in the empty value is what frees the slot. Callback and errors go with it,
    // so a client added again starts afresh.
    SetSlot(slot, SClientSlot{});
    return FS_STATUS_OK;
}

void FSSetStateChangeNotification(FSClient* client, const FSStateChangeInfo* info)
{
    if (client == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    SClientSlot* slot = pFindSlot(client);
    if (slot == nullptr) {
        return;
    }
    // A null info removes the callback. Both fields change under one lock, so a trigger never
    // pairs a callback with another one's context.
    slot->pCallback = info != nullptr ? info->pCallback : nullptr;
    slot->pContext = info != nullptr ? info->pContext : nullptr;
}

void FSInitCmdBlock(FSCmdBlock* block)
{
    if (block == nullptr) {
        return;
    }
    std::memset(block->auiReserved, 0, sizeof(block->auiReserved));
    // The store does not look at the old state, so a block must not be prepared while a call runs
    // on it: the busy mark would be lost and a second call let in.
    std::atomic_ref<uint32_t>(block->uiState).store(kBlockIdle);
}

FSStatus FSGetLastError(FSClient* client)
{
    std::lock_guard<std::mutex> guard(g_lock);
    // Null is kept from pFindSlot, where it would find a free slot. A null or unregistered client
    // reads as FS_STATUS_OK, the same as one without an error.
    const SClientSlot* slot = client != nullptr ? pFindSlot(client) : nullptr;
    return slot != nullptr ? slot->nLastError : FS_STATUS_OK;
}

int32_t FSGetLastErrorCodeForViewer(FSClient* client)
{
    {
        std::lock_guard<std::mutex> guard(g_lock);
        const SClientSlot* slot = client != nullptr ? pFindSlot(client) : nullptr;
        if (slot != nullptr && slot->nViewerCode != 0) {
            return slot->nViewerCode;
        }
    }
    return g_viewerLastCode.load();
}

int32_t FSGetErrorCodeForViewer(FSClient* /*client*/, FSCmdBlock* /*block*/) { return g_viewerCode.load(); }

namespace plat {

void FsTriggerVolumeStateChange(FSVolumeState state, FSStatus lastError)
{
    SClientSlot copy[kMaxClients];
    {
        std::lock_guard<std::mutex> guard(g_lock);
        for (int32_t i = 0; i < kMaxClients; ++i) {
            if (g_clients[i].pClient != nullptr) {
                g_clients[i].nLastError = lastError;
                // Zero sends the client back to the shared code, dropping one set earlier by
                // FsTriggerClientStateChange.
                g_clients[i].nViewerCode = 0;
            }
            copy[i] = g_clients[i];
        }
    }
    // Called without the lock: a callback may ask the client layer for the last error.
    for (const SClientSlot& slot : copy) {
        if (slot.pClient != nullptr && slot.pCallback != nullptr) {
            slot.pCallback(slot.pClient, state, slot.pContext);
        }
    }
}

void FsTriggerClientStateChange(FSClient* client, FSVolumeState state, FSStatus lastError, int32_t viewerCode)
{
    SClientSlot copy{};
    {
        std::lock_guard<std::mutex> guard(g_lock);
        SClientSlot* slot = client != nullptr ? pFindSlot(client) : nullptr;
        if (slot == nullptr) {
            return;
        }
        slot->nLastError = lastError;
        slot->nViewerCode = viewerCode;
        // Copied after the update and used once the lock is released: g_lock is not recursive, so
        // a callback that asks for the last error would otherwise lock it twice.
        copy = *slot;
    }
    if (copy.pCallback != nullptr) {
        copy.pCallback(copy.pClient, state, copy.pContext);
    }
}

void FsSetErrorCodesForViewer(int32_t lastErrorCode, int32_t errorCode)
{
    g_viewerLastCode.store(lastErrorCode);
    g_viewerCode.store(errorCode);
}

namespace fsi {

FSStatus BeginCall(FSClient* client, FSCmdBlock* block, const char* what)
{
    if (client == nullptr || block == nullptr) {
        OSReport("FS: %s without a client or command block\n", what);
        return FS_STATUS_ACCESS;
    }
    if (!bRegistered(client)) {
        OSReport("FS: %s on a client that is not registered\n", what);
        return FS_STATUS_ACCESS;
    }
    uint32_t expected = kBlockIdle;
    // Check and change are one atomic step, so of two calls starting on the same block only one
    // gets it. On failure expected receives the state found, which then selects the message.
    if (!std::atomic_ref<uint32_t>(block->uiState).compare_exchange_strong(expected, kBlockBusy)) {
        OSReport(expected == kBlockBusy ? "FS: %s on a command block another call is using\n"
                                        : "FS: %s on a command block that is not prepared\n",
                 what);
        return FS_STATUS_ACCESS;
    }
    return FS_STATUS_OK;
}

// Only for a block that BeginCall accepted; the store is unconditional and would also free a block
// another call is using.
void EndCall(FSCmdBlock* block) { std::atomic_ref<uint32_t>(block->uiState).store(kBlockIdle); }

FSStatus FinishCall(FSClient* client, FSStatus status, FSErrorMask mask, const char* what)
{
    // Success and end of data leave the last error alone, so it keeps the latest real failure.
    if (status >= 0 || status == FS_STATUS_END) {
        return status;
    }
    {
        std::lock_guard<std::mutex> guard(g_lock);
        SClientSlot* slot = pFindSlot(client);
        // The client may have been removed while its call ran; then the error has nowhere to go,
        // but the mask is still checked.
        if (slot != nullptr) {
            slot->nLastError = status;
        }
    }
    const uint32_t bit = uiFsErrorMaskBit(status);
    // With FS_STATUS_FULL the bit is 0x200: a mask of 0x240 accepts it quietly, while 0x40 has it
    // reported and counted. The caller gets the status either way.
    if (bit != 0 && (mask & bit) == 0) {
        OSReport("FS: %s failed with %d outside the error mask\n", what, static_cast<int>(status));
        NoteUnmaskedFailure();
    }
    return status;
}

void ForgetAllClients()
{
    std::lock_guard<std::mutex> guard(g_lock);
    for (SClientSlot& slot : g_clients) {
        SetSlot(&slot, SClientSlot{});
    }
}

}  // namespace fsi

}  // namespace plat
