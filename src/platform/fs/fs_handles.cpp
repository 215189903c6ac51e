// Handles of the host file-system client: a table of open host files and directory listings, each
// named by a non-zero handle that carries a generation, so a closed handle is never taken for a new one.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/fs/fs_client.h"
#include "platform/fs/fs_internal.h"
#include "platform/kernel/os_host_memory.h"

namespace plat::fsi {

namespace {

constexpr int32_t kMaxHandles = 256;
constexpr int32_t kSlotBits = 8;
constexpr uint32_t kMaxGeneration = 0x7FFFFF;

enum ESlotState : int32_t { SLOT_FREE = 0, SLOT_RESERVED, SLOT_OPEN, SLOT_CLOSING };

struct SSlot {
    ESlotState eState = SLOT_FREE;
    EHandleKind eKind = HANDLE_FILE;
    int nFd = -1;
    bool bRead = false;
    bool bWrite = false;
    uint32_t uiGeneration = 0;
    int32_t nUses = 0;  // calls holding the descriptor
    // The host's own bookkeeping of its files (the console's file service keeps its own): host memory.
    THostVector<THostString> names;  // a directory's listing
    size_t uiCursor = 0;
    THostString strKey;  // a read-only volume's file: the host path it was opened at (empty: none)
    uint32_t uiKeyEpoch = 0;
};

std::mutex g_lock;
SSlot g_slots[kMaxHandles];

// Called with g_lock held: the slot's descriptor is closed and the slot freed.
void FreeSlot(SSlot& slot)
{
    if (slot.nFd >= 0) {
        close(slot.nFd);
    }
    slot.nFd = -1;
    slot.names.clear();
    slot.names.shrink_to_fit();
    slot.uiCursor = 0;
    slot.strKey.clear();
    slot.nUses = 0;
    slot.eState = SLOT_FREE;
}

// Called with g_lock held: the open slot the handle names, or null.
SSlot* pFindOpen(int32_t handle, EHandleKind kind)
{
    if (handle <= 0) {
        return nullptr;
    }
    const int32_t index = handle & (kMaxHandles - 1);
    const uint32_t generation = static_cast<uint32_t>(handle) >> kSlotBits;
    SSlot& slot = g_slots[index];
    if (slot.eState != SLOT_OPEN || slot.uiGeneration != generation || slot.eKind != kind) {
        return nullptr;
    }
    return &slot;
}

// Called with g_lock held.
int32_t nFill(int32_t index, EHandleKind kind, int fd)
{
    SSlot& slot = g_slots[index];
    slot.uiGeneration = slot.uiGeneration % kMaxGeneration + 1;
    slot.eState = SLOT_OPEN;
    slot.eKind = kind;
    slot.nFd = fd;
    slot.nUses = 0;
    slot.uiCursor = 0;
    return static_cast<int32_t>((slot.uiGeneration << kSlotBits) | static_cast<uint32_t>(index));
}

bool bListable(const char* name)
{
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
        return false;
    }
    size_t len = 0;
    for (; name[len] != '\0'; ++len) {
        const unsigned char c = static_cast<unsigned char>(name[len]);
        if (c < 32 || c == 127) {
            return false;
        }
    }
    return len < static_cast<size_t>(FS_MAX_ENTRY_NAME);
}

// Called with g_lock held: the first free slot, or -1.
int32_t nFirstFreeSlot()
{
    for (int32_t i = 0; i < kMaxHandles; ++i) {
        if (g_slots[i].eState == SLOT_FREE) {
            return i;
        }
    }
    return -1;
}

// Called with g_lock held: a reserved or free slot filled with an open host file; the handle.
FSFileHandle nFillFileLocked(int32_t index, int fd, bool bRead, bool bWrite, const char* key, uint32_t epoch)
{
    const int32_t handle = nFill(index, HANDLE_FILE, fd);
    g_slots[index].bRead = bRead;
    g_slots[index].bWrite = bWrite;
    // Written into the slot's own string, whose room a freed slot keeps: a slot opened again at a
    // path no longer than before takes no host memory.
    g_slots[index].strKey.assign(key != nullptr ? key : "");
    g_slots[index].uiKeyEpoch = epoch;
    return handle;
}

}  // namespace

FSStatus ReserveSlot(int32_t* pSlot)
{
    std::lock_guard<std::mutex> guard(g_lock);
    const int32_t i = nFirstFreeSlot();
    if (i < 0) {
        return FS_STATUS_TOO_MANY_OPEN;
    }
    g_slots[i].eState = SLOT_RESERVED;
    *pSlot = i;
    return FS_STATUS_OK;
}

void UnreserveSlot(int32_t slot)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_slots[slot].eState == SLOT_RESERVED) {
        g_slots[slot].eState = SLOT_FREE;
    }
}

FSFileHandle FillFileSlot(int32_t slot, int fd, bool bRead, bool bWrite, const char* key, uint32_t epoch)
{
    std::lock_guard<std::mutex> guard(g_lock);
    return nFillFileLocked(slot, fd, bRead, bWrite, key, epoch);
}

FSStatus TakeFileSlot(int fd, bool bRead, bool bWrite, const char* key, uint32_t epoch, FSFileHandle* handle)
{
    std::lock_guard<std::mutex> guard(g_lock);
    const int32_t i = nFirstFreeSlot();
    if (i < 0) {
        return FS_STATUS_TOO_MANY_OPEN;
    }
    *handle = nFillFileLocked(i, fd, bRead, bWrite, key, epoch);
    return FS_STATUS_OK;
}

bool bUseFileAt(const char* key, uint32_t epoch, SHandleUse* use)
{
    const size_t length = std::strlen(key);
    std::lock_guard<std::mutex> guard(g_lock);
    for (SSlot& slot : g_slots) {
        if (slot.eState == SLOT_OPEN && slot.eKind == HANDLE_FILE && slot.uiKeyEpoch == epoch &&
            slot.strKey.size() == length && length > 0 && std::memcmp(slot.strKey.data(), key, length) == 0) {
            ++slot.nUses;
            use->nSlot = static_cast<int32_t>(&slot - g_slots);
            use->nFd = slot.nFd;
            use->bRead = slot.bRead;
            use->bWrite = slot.bWrite;
            return true;
        }
    }
    return false;
}

FSDirHandle FillDirSlot(int32_t slot, int dirFd)
{
    THostVector<THostString> names;
    const int listFd = dup(dirFd);
    DIR* dir = listFd >= 0 ? fdopendir(listFd) : nullptr;
    if (dir == nullptr && listFd >= 0) {
        close(listFd);
    }
    if (dir != nullptr) {
        while (const dirent* entry = readdir(dir)) {
            if (bListable(entry->d_name)) {
                names.emplace_back(entry->d_name);
            }
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());

    std::lock_guard<std::mutex> guard(g_lock);
    const int32_t handle = nFill(slot, HANDLE_DIR, dirFd);
    g_slots[slot].bRead = true;
    g_slots[slot].bWrite = false;
    g_slots[slot].names = std::move(names);
    return handle;
}

FSStatus UseHandle(int32_t handle, EHandleKind kind, SHandleUse* use)
{
    std::lock_guard<std::mutex> guard(g_lock);
    SSlot* slot = pFindOpen(handle, kind);
    if (slot == nullptr) {
        return FS_STATUS_ACCESS;
    }
    ++slot->nUses;
    use->nSlot = static_cast<int32_t>(slot - g_slots);
    use->nFd = slot->nFd;
    use->bRead = slot->bRead;
    use->bWrite = slot->bWrite;
    return FS_STATUS_OK;
}

void EndUse(const SHandleUse& use)
{
    if (use.nSlot < 0) {
        return;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    SSlot& slot = g_slots[use.nSlot];
    if (--slot.nUses == 0 && slot.eState == SLOT_CLOSING) {
        FreeSlot(slot);
    }
}

FSStatus CloseHandle(int32_t handle, EHandleKind kind)
{
    std::lock_guard<std::mutex> guard(g_lock);
    SSlot* slot = pFindOpen(handle, kind);
    if (slot == nullptr) {
        return FS_STATUS_ACCESS;
    }
    if (slot->nUses > 0) {
        slot->eState = SLOT_CLOSING;  // the last call using it closes it
    } else {
        FreeSlot(*slot);
    }
    return FS_STATUS_OK;
}

FSStatus NextDirEntry(FSDirHandle handle, FSDirEntry* entry)
{
    std::lock_guard<std::mutex> guard(g_lock);
    SSlot* slot = pFindOpen(handle, HANDLE_DIR);
    if (slot == nullptr) {
        return FS_STATUS_ACCESS;
    }
    while (slot->uiCursor < slot->names.size()) {
        const THostString& name = slot->names[slot->uiCursor++];
        FSStat stat{};
        bool bRegular = false;
        bool bDirectory = false;
        if (HostStat(slot->nFd, name.c_str(), &stat, &bRegular, &bDirectory) != FS_STATUS_OK) {
            continue;  // gone since the listing, or a link
        }
        if (!bRegular && !bDirectory) {
            continue;
        }
        std::memset(entry, 0, sizeof(*entry));
        entry->stat = stat;
        std::memcpy(entry->szName, name.c_str(), name.size() + 1);
        return FS_STATUS_OK;
    }
    return FS_STATUS_END;
}

int32_t CountOpenHandles()
{
    std::lock_guard<std::mutex> guard(g_lock);
    int32_t count = 0;
    for (const SSlot& slot : g_slots) {
        count += slot.eState == SLOT_OPEN ? 1 : 0;
    }
    return count;
}

void CloseAllHandles()
{
    std::lock_guard<std::mutex> guard(g_lock);
    for (SSlot& slot : g_slots) {
        if (slot.eState != SLOT_OPEN) {
            continue;
        }
        if (slot.nUses > 0) {
            slot.eState = SLOT_CLOSING;
        } else {
            FreeSlot(slot);
        }
    }
}

}  // namespace plat::fsi

namespace plat {

int32_t nFsGetOpenHandleCount() { return fsi::CountOpenHandles(); }

}  // namespace plat
