// The few calls the core services make into the floors above them. Each hook is installed by the
// floor named beside it when that floor starts, and answers with its default until then (and again
// after that floor ends), so the core runs and is tested alone on the defaults.
#pragma once
#include <cstdint>
#include <memory>

namespace ovra {
class IMemoryAllocator;
}

// A memory cache of resource bytes, consulted by the resource manager before it reads a bundle:
// whole resources and pieces of them (offset, size). The resource manager readies it when it is
// created and empties it when it is destroyed.
class IResourceCache {
public:
    virtual void Init() = 0;
    virtual void Term() = 0;
    // True when a copy of resource id of at most capacity bytes is held: copied to buffer, its size
    // stored through size when given.
    virtual bool bCopyFromCache(uint32_t id, void* buffer, uint32_t capacity, uint32_t* size) = 0;
    virtual void EntryToCache(uint32_t id, const void* data, uint32_t size) = 0;
    // The same for the piece (id, offset, size); got receives the bytes copied.
    virtual bool bCopyFromPartCache(uint32_t id, uint32_t offset, uint32_t size, void* buffer, uint32_t capacity,
                                    uint32_t* got) = 0;
    // bCopyFromPartCache for a caller that wants no bytes: the same answer and count, nothing copied;
    // the held bytes (valid until the cache's next call), or null when the piece is not answered.
    virtual const uint8_t* pFindInPartCache(uint32_t id, uint32_t offset, uint32_t size, uint32_t capacity,
                                            uint32_t* got) = 0;
    virtual void EntryToPartCache(uint32_t id, uint32_t offset, uint32_t size, const void* data, uint32_t got) = 0;
    // EntryToPartCache for bytes that lie in a block which never changes while anyone holds it: the
    // entry may refer to data inside block (keeping the block alive) instead of copying it.
    virtual void EntryToPartCacheHeld(uint32_t id, uint32_t offset, uint32_t size,
                                      std::shared_ptr<const uint8_t[]> block, const uint8_t* data, uint32_t got) = 0;
    // Whether EntryToPartCache would keep a piece of got bytes now; a cache that cannot tell keeps it
    // (so that its bytes are read).
    virtual bool bKeepsPiece(uint32_t got) const { return got != 0; }
    // How many of the latest pieces entered the cache holds when it answers pieces of id from those
    // alone, each entry pushing out the oldest: once that many pieces of a run were entered, no other
    // piece is held. 0 when it cannot tell (a cache that answers id from elsewhere too).
    virtual uint32_t uiLatestPiecesHeld(uint32_t /*id*/) const { return 0; }
    // EntryToPartCacheHeld for count pieces of id one after the other from offset, each of piece bytes
    // but the last (last bytes), their bytes in block at data onwards: the cache then stands as after
    // the entries one by one.
    virtual void EntryPiecesToPartCacheHeld(uint32_t id, uint32_t offset, uint32_t piece, uint32_t count,
                                            uint32_t last, const std::shared_ptr<const uint8_t[]>& block,
                                            const uint8_t* data)
    {
        for (uint32_t n = 0; n < count; ++n) {
            const uint32_t size = n + 1 < count ? piece : last;
            EntryToPartCacheHeld(id, offset + n * piece, size, block, data + n * piece, size);
        }
    }

protected:
    ~IResourceCache() = default;
};

struct SCoreHooks {
    // The shell (RecordMainThread): whether the caller is the main thread. Default: no thread is.
    bool (*pfnIsMainThread)();
    // The shell (RecordMainThread): whether a main-thread file wait runs full loading frames. Default: no.
    bool (*pfnIsAsyncRead)();
    // The shell (RecordMainThread): one loading frame of a main-thread file wait. Default: nothing.
    void (*pfnPumpLoadingFrame)();
    // The shell (RecordMainThread): one quiet pass of a main-thread file wait (the platform applets,
    // the pads and a present); non-zero when a frame was presented, else the wait sleeps a frame's
    // time. Default: nothing, 0.
    int32_t (*pfnQuietWaitPass)();
    // The shell (with its heaps): the work heap, null until the shell has carved it. Default: null.
    ovra::IMemoryAllocator* (*pfnGetWorkAllocator)();
    // The shell (with its heaps): the resource manager's memory cache. Default: null, no cache.
    IResourceCache* pResourceCache;
    // The system manager (bInit, for good): one pump of the input and the views. Default: nothing.
    void (*pfnPumpInput)();
    // The system manager (bInit, for good): whether a touch or a key is down. Default: no.
    bool (*pfnIsInputDown)();
    // The shell (with its heaps): true when nobody watches the game and no player's input script
    // plays, so that work done only for the eye or for a script's frame count may be left out.
    // Default: watched, false.
    bool (*pfnIsUnseen)();
};

// The hooks in force, and their defaults (an owner that ends puts its own members back from these).
extern SCoreHooks g_CoreHooks;
extern const SCoreHooks kDefaultCoreHooks;

// The link files' allocator for their offset tables: the shell installs its link-file heap here before
// it starts the game managers, and removes it at the end. Null until installed.
extern ovra::IMemoryAllocator* g_pFileLayerAllocator;
