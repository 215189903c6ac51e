// The engine's sound stream file: a stream of the sound library read from a file of the engine's file
// system through a 512 KiB read-ahead window (or straight through, for a handle taken over from
// someone else), with the library's I/O priorities mapped onto the engine's; memory files are the
// base class's. The variant a sound stream set embeds keeps its stream set alive while a driver uses
// it.
#pragma once
#include "core/fs/fs_types.h"
#include "sound/mela/mela_str_file.h"

#include <cstdint>

namespace ovra {

class IMemoryAllocator;
class CCafeFileSystem;

class CCafeSoundStreamFile : public CMelaStrFile {
public:
    static constexpr uint32_t kReadBufferBytes = 524288;

    CCafeSoundStreamFile() = default;
    // A handle still held is forgotten without being closed: owners close or detach first.
    ~CCafeSoundStreamFile() override;

    int32_t Open(const char* path, int32_t* error) override;
    using CMelaStrFile::Open;
    int32_t Open(const char* path, uint32_t mode, OVRA_FS_PRIORITY priority, const void* userParam, int32_t* error);
    int32_t Open(uint64_t fileId, uint64_t offset, uint64_t size, uint32_t mode, OVRA_FS_PRIORITY priority,
                 int32_t* error);
    int32_t Close(int32_t* error) override;
    int32_t Read(void* dst, uint32_t size, uint64_t offset, int32_t* error) override;
    bool IsValid() const override;
    ePriority GetCurrentIoPriority() const override;
    bool IsIoExclusiveMode() const override { return false; }
    int32_t OnChangeIoPriority(ePriority priority) override;
    int32_t OnSetIoExclusiveMode(uint8_t) override { return -11; }

    void SetAllocator(IMemoryAllocator* allocator) { m_pAllocator = allocator; }
    // Takes over a handle opened by someone else: -5 when one is held or for 0, -4 without a file
    // system; reads then go straight to the engine.
    int32_t Attach(uint64_t handle);
    // The attached handle given back (the engine file stays open); 0 when not attached.
    uint64_t Detach();
    bool IsAttached() const { return m_byAttached != 0; }

    // What tests read: the engine reads made and the window.
    uint32_t uiGetEngineReads() const { return m_uiEngineReads; }
    uint64_t ullGetHandle() const { return m_ullHandle; }

protected:
    int32_t PrepareBuffer();
    uint32_t CopyFromBuffer(uint8_t** dst, uint64_t* offset, uint32_t* remaining) const;
    // The count still missing: 0 when all was read; -10 on a failed engine read.
    int32_t BufferingRead(uint8_t* dst, uint64_t offset, uint32_t remaining);
    // An engine read of up to size bytes at offset with the file taken into use; the count read or -1.
    int64_t llEngineRead(void* dst, uint64_t offset, uint32_t size);
    void TakeInfo();
    void Clear();

    uint64_t m_ullHandle = 0;
    uint8_t m_byAttached = 0;
    IMemoryAllocator* m_pAllocator = nullptr;
    uint8_t* m_pBuffer = nullptr;
    uint64_t m_ullWindowStart = 0;
    uint32_t m_uiWindowLength = 0;
    uint32_t m_uiEngineReads = 0;
};

// Maps of the I/O priorities and device kinds between the library and the engine.
OVRA_FS_PRIORITY EnginePriority(CMelaStrFile::ePriority priority);
CMelaStrFile::ePriority LibraryPriority(OVRA_FS_PRIORITY priority);
uint32_t uiSoundDeviceKind(uint32_t engineDeviceType);

}  // namespace ovra
