// The sound manager's voices: a voice file read whole (or taken from a preload) and copied into a
// stream set for the slot that plays it, the preloads on the voice heap and the release of the voice
// slots' stream sets once they fall silent.
#include "core/file/game_file_a.h"
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator_if.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/res/sndres.h"
#include "sound/sound_file_read.h"
#include "sound/sound_manager.h"

#include <cstring>

namespace {

// The container header the voice needs: the 24 bytes and the first stream's offset.
constexpr uint32_t kVoiceHeaderBytes = 28;

// Joins four bytes with the highest first, so neither the buffer's alignment nor the machine's
// byte order matters: 00 00 01 20 gives 288.
uint32_t uiWord(const char* p)
{
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

// The container's own sizes must lie inside the bytes held: a total size or header size beyond them
// would have the copy read past the file.
bool bVoiceContainerFits(const char* bytes, uint32_t held)
{
    // The length test must come first: it covers the four bytes compared here and the words read
    // below, the last of which ends at byte 28.
    if (held < kVoiceHeaderBytes || std::memcmp(bytes, "G1L_", 4) != 0) {
        return false;
    }
    const uint32_t total = uiWord(bytes + 8);
    const uint32_t header = uiWord(bytes + 12);
    const uint32_t first = uiWord(bytes + 24);
    // With 1000 bytes held, a total of 1000 with header and first offset both 40 passes. A total
    // of 1001 fails, and so does a first offset of 1000, which would leave the stream no bytes.
    return total <= held && header >= kVoiceHeaderBytes && header <= total && first >= header && first < total;
}

// Voice ids follow the bank effects' ids, so the table row is the id less kBankSeCount. An id
// below that gives a negative row and, like one past the table's end, yields null.
const char* pVoicePath(eSE_ID id)
{
    const SVoiceData* voices = VoiceDataTable();
    const int32_t row = static_cast<int32_t>(id) - kBankSeCount;
    return voices != nullptr && row >= 0 && row < kVoiceCount ? voices[row].path : nullptr;
}

ovra::IMemoryAllocator* pVoiceHeap()
{
    return g_SoundHooks.pfnGetVoiceHeap != nullptr ? g_SoundHooks.pfnGetVoiceHeap() : nullptr;
}

}  // namespace

// The slot is not checked here, so callers must pass a valid one. Clearing the pointer lets a
// second call for the same slot do nothing.
void CSoundManager::ReleaseSlotStreamset(int32_t slot)
{
    if (m_slotStreamset[slot] != nullptr) {
        ovra::SoundRelease(m_slotStreamset[slot]);
        m_slotStreamset[slot] = nullptr;
    }
}

// Tells the caller through owned who keeps the bytes. A preload's buffer stays with its m_preload
// entry and must not be given back; the work buffer must go back through GiveSoundWorkBuffer. On
// failure buffer and owned are left as they were.
bool CSoundManager::bReadVoiceFile(eSE_ID id, char** buffer, uint32_t* size, bool* owned)
{
    const int32_t entry = nGetLoadedVoiceIndex(id);
    if (entry >= 0 && m_preload[entry].pBuffer != nullptr) {
        *buffer = m_preload[entry].pBuffer;
        *size = m_preload[entry].uiSize;
        *owned = false;
        return true;
    }
    const char* path = pVoicePath(id);
    uint32_t capacity = 0;
    char* work = path != nullptr ? pTakeSoundWorkBuffer(&capacity) : nullptr;
    if (work == nullptr || !bReadSoundFile(path, work, capacity, size)) {
        GiveSoundWorkBuffer(work);
        return false;
    }
    *buffer = work;
    *owned = true;
    return true;
}

// Makes the slot ready to play the id. The new bytes are fetched before the slot is touched, so a
// voice that can't be read leaves the current sound playing. m_slotSE changes only on the paths
// that succeed.
bool CSoundManager::ReadSE(int32_t slot, eSE_ID id)
{
    if (!bSlotOk(slot)) {
        return false;
    }
    // The id alone decides that nothing needs loading, so code that drops a slot's stream set must
    // also reset m_slotSE, as ReleaseVoiceStreamSub does.
    if (m_slotSE[slot] == id) {
        return true;
    }
    if (isBankSE(id)) {
        m_slotSE[slot] = id;
        return true;
    }
    ovra::CSoundDevice* device = ovra::CSoundDevice::pGetSoundDevice();
    if (device == nullptr) {
        return false;
    }
    char* bytes = nullptr;
    uint32_t size = 0;
    bool owned = false;
    if (!bReadVoiceFile(id, &bytes, &size, &owned)) {
        return false;
    }
    auto giveBack = [&] {
        if (owned) {
            GiveSoundWorkBuffer(bytes);
        }
    };
    // The old stream set may still be in use by the player, so the slot has to fall silent before
    // it is released. The device is worked up to ten times for this; if the slot still plays, the
    // load is refused and the old set stays.
    if (IsSEPlaying(slot)) {
        StopSE(slot, 0);
        bool silent = false;
        for (int32_t step = 0; step < 10 && !silent; ++step) {
            DeviceWork();
            silent = !IsSEPlaying(slot);
        }
        if (!silent) {
            giveBack();
            return false;
        }
    }
    // A voice whose container claims more bytes than were read is refused.
    ovra::CByteArrayInputStream in;
    if (!bVoiceContainerFits(bytes, size) || !in.Open(bytes, 0, size)) {
        giveBack();
        return false;
    }
    ReleaseSlotStreamset(slot);
    ovra::IMemoryAllocator* heap =
        g_SoundHooks.pfnGetVoiceStreamHeap != nullptr ? g_SoundHooks.pfnGetVoiceStreamHeap() : nullptr;
    m_slotStreamset[slot] = device->CreateSoundStreamset(&in, heap);
    in.Close();
    // The input stream reads straight from these bytes, so they go back only after the stream set
    // is created and the stream closed.
    giveBack();
    m_slotSE[slot] = id;
    return true;
}

// Reads a voice into a new block on the voice heap, which the caller then owns and must free to
// that same heap. The buffer must be null on entry, so that a block already held is not
// overwritten and lost. Both outputs are written only on success.
bool CSoundManager::ReadVoice(eSE_ID id, char*& buffer, unsigned& size)
{
    if (m_nSEOn == 0 || buffer != nullptr || ovra::CSoundDevice::pGetSoundDevice() == nullptr) {
        return false;
    }
    const char* path = pVoicePath(id);
    ovra::IMemoryAllocator* heap = pVoiceHeap();
    if (path == nullptr || heap == nullptr) {
        return false;
    }
    CAFile file;
    if (!file.bOpenToRead(path, 0, FILE_DIR_CONTENT, 0, 0, 0)) {
        return false;
    }
    const uint32_t bytes = file.dwGetSize();
    // An empty file asks for no memory and takes the same way out as a failed allocation, which
    // closes the file.
    char* block = bytes != 0 ? static_cast<char*>(heap->Alloc(bytes, ovra::MakeAllocInfo(kSoundManagerAllocTag))) : nullptr;
    if (block == nullptr) {
        file.bClose();
        return false;
    }
    // A read that fails or stops short gives the block back: its bytes would be played as the voice.
    uint32_t got = 0;
    const bool read = file.bRead(block, bytes, &got, 0) && got == bytes;
    file.bClose();
    if (!read) {
        heap->Free(block);
        return false;
    }
    buffer = block;
    size = bytes;
    return true;
}

// Asked for -1, this finds the first free entry, which is how bReadLoadedVoice gets its place.
int32_t CSoundManager::nGetLoadedVoiceIndex(eSE_ID id) const
{
    for (int32_t entry = 0; entry < kPreloadedVoiceCount; ++entry) {
        if (m_preload[entry].nId == id) {
            return entry;
        }
    }
    return -1;
}

// Preloads a voice once; an id already held succeeds without a read. Nothing is evicted: with no
// free entry the call fails until ClearLoadedVoice or ReleaseLoadedVoice frees the entries.
bool CSoundManager::bReadLoadedVoice(eSE_ID id)
{
    if (id == -1 || isBankSE(id)) {
        return false;
    }
    if (nGetLoadedVoiceIndex(id) >= 0) {
        return true;
    }
    const int32_t entry = nGetLoadedVoiceIndex(static_cast<eSE_ID>(-1));
    if (entry < 0) {
        return false;
    }
    SPreload& preload = m_preload[entry];
    // A free entry can still hold a block, since ClearLoadedVoice resets ids and leaves the
    // memory. It is freed here, when the entry is used again.
    if (preload.pBuffer != nullptr) {
        if (ovra::IMemoryAllocator* heap = pVoiceHeap()) {
            heap->Free(preload.pBuffer);
        }
    }
    // ReadVoice refuses a buffer that isn't null, so the entry must be emptied first. If the read
    // then fails, the entry stays free.
    preload = {nullptr, -1, 0};
    unsigned size = 0;
    if (!ReadVoice(id, preload.pBuffer, size)) {
        return false;
    }
    preload.uiSize = size;
    // The id is set after the read has succeeded, so a lookup never finds an entry whose load
    // failed.
    preload.nId = id;
    return true;
}

// Marks the preloads as free but keeps their blocks. Voice slots that name one of these ids are
// reset too, so the next ReadSE for it loads again and does not return early on the matching id.
void CSoundManager::ClearLoadedVoice()
{
    for (SPreload& entry : m_preload) {
        if (entry.nId != -1) {
            for (int32_t slot = kSlotVoiceFirst; slot < kSlotVoiceEnd; ++slot) {
                if (m_slotSE[slot] == entry.nId) {
                    m_slotSE[slot] = -1;
                }
            }
        }
        entry.nId = -1;
    }
}

// Frees the preload blocks after stopping the voices and working the device once, so that the
// stops are passed on first. ClearLoadedVoice can come last because it needs only the ids, which
// the loop leaves alone. Without a device nothing is changed.
void CSoundManager::ReleaseLoadedVoice()
{
    if (ovra::CSoundDevice::pGetSoundDevice() == nullptr) {
        return;
    }
    StopAllVoiceSE(0);
    DeviceWork();
    ovra::IMemoryAllocator* heap = pVoiceHeap();
    for (SPreload& entry : m_preload) {
        if (entry.pBuffer != nullptr && heap != nullptr) {
            heap->Free(entry.pBuffer);
        }
        entry.pBuffer = nullptr;
        entry.uiSize = 0;
    }
    ClearLoadedVoice();
}

bool CSoundManager::StopAllVoiceSE(unsigned fade) { return bStopRange(kSlotVoiceFirst, kSlotVoiceEnd, fade); }

bool CSoundManager::IsPlay2DVoice()
{
    for (int32_t slot = kSlotVoiceFirst; slot < kSlotVoiceEnd; ++slot) {
        if (IsSEPlaying(slot)) {
            return true;
        }
    }
    return false;
}

// Forgets the ids but not the stream sets; a later ReadSE on the slot releases the old set when it
// loads the new one.
void CSoundManager::ClearVoiceSEID()
{
    for (int32_t slot = kSlotVoiceFirst; slot < kSlotVoiceEnd; ++slot) {
        m_slotSE[slot] = -1;
    }
}

// Drops one voice slot's stream set if the slot is silent and its file idle; otherwise nothing
// changes and the call can be repeated. Handle and id are cleared along with it, so that the same
// voice is loaded afresh next time.
void CSoundManager::ReleaseVoiceStreamSub(int32_t slot)
{
    // The range test stands first because it guards the array index behind it.
    if (slot < kSlotVoiceFirst || slot >= kSlotVoiceEnd || m_slotStreamset[slot] == nullptr || IsSEPlaying(slot)) {
        return;
    }
    // A stream file still read for the player is left for a later pass.
    if (m_slotStreamset[slot]->pGetStreamFile()->IsBusy()) {
        return;
    }
    m_slotHandle[slot] = 0;
    m_slotSE[slot] = -1;
    ReleaseSlotStreamset(slot);
}

// With force 0 a playing slot is left alone; otherwise it is stopped and the device worked once
// before the release is tried. m_nReleaseVoiceStream is cleared only after a pass that leaves no
// voice slot playing or holding a stream set, so one busy slot keeps the request alive.
void CSoundManager::ReleaseAllVoiceStream(int32_t force)
{
    if (ovra::CSoundDevice::pGetSoundDevice() == nullptr) {
        return;
    }
    bool stillPlaying = false;
    for (int32_t slot = kSlotVoiceFirst; slot < kSlotVoiceEnd; ++slot) {
        if (IsSEPlaying(slot)) {
            if (force == 0) {
                stillPlaying = true;
                continue;
            }
            StopSE(slot, 0);
            DeviceWork();
        }
        ReleaseVoiceStreamSub(slot);
        if (m_slotStreamset[slot] != nullptr) {
            stillPlaying = true;  // busy: asked again next frame
        }
    }
    if (!stillPlaying) {
        m_nReleaseVoiceStream = 0;
    }
}
