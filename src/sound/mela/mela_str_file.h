// The sound library's stream file: a stream read from a file of the platform's file system or from a
// block of memory, with the count of the players that use it (attach and detach, the first attach and
// the last detach calling hooks) and the I/O priority and exclusive-mode hooks that derived files may
// give a meaning. The streamed-music back end reads its streams through it.
#pragma once
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_mutex.h"

#include <cstdint>

class CMelaStrFile {
public:
    // The library's I/O priority, 0 to 4.
    enum ePriority : uint32_t { PRIORITY_0 = 0, PRIORITY_1, PRIORITY_2, PRIORITY_3, PRIORITY_4 };
    static constexpr uint32_t kNameBytes = 256;
    static constexpr uint32_t kNoHandle = 0xFFFFFFFFu;

    CMelaStrFile();
    virtual ~CMelaStrFile();
    CMelaStrFile(const CMelaStrFile&) = delete;
    CMelaStrFile& operator=(const CMelaStrFile&) = delete;

    // A platform file opened for reading: -8 when already open, -9 when it cannot be opened (error:
    // the platform's last error, or -3 when the client could not be added).
    virtual int32_t Open(const char* path, int32_t* error);
    // A memory file: -8 when already open, -5 for null data.
    virtual int32_t Open(const void* data, uint32_t size, int32_t* error);
    virtual int32_t Close(int32_t* error);
    // size bytes at position: 0 bytes give 0 anywhere; a read not wholly inside the file -5; a platform
    // read that fails or comes short -10.
    virtual int32_t Read(void* buffer, uint32_t size, uint64_t position, int32_t* error);
    virtual uint64_t GetFileSize() const { return m_ulSize; }
    virtual const void* GetData(uint64_t position) const;
    virtual uint32_t GetKindOfDevice() const { return m_uiDeviceKind; }
    virtual bool IsValid() const;
    virtual bool IsBusy() const;
    virtual bool IsMemoryFile() const { return m_pData != nullptr; }
    virtual ePriority GetCurrentIoPriority() const { return PRIORITY_2; }
    virtual bool IsIoExclusiveMode() const { return false; }
    virtual int32_t OnChangeIoPriority(ePriority priority);
    virtual int32_t OnSetIoExclusiveMode(uint8_t on);
    virtual void OnAttach() {}
    virtual void OnDetach() {}

    void DriverAttach();
    void DriverDetach();
    // Copies the name into out (256 bytes); 0.
    int32_t GetFileName(char* out) const;
    uint32_t uiGetAttachCount() const;

protected:
    uint64_t m_ulSize = 0;
    const uint8_t* m_pData = nullptr;
    uint32_t m_uiDeviceKind = 0;
    char m_szName[kNameBytes] = {};
    FSClient m_client{};
    FSCmdBlock m_cmdBlock{};
    uint32_t m_uiHandle = kNoHandle;
    mutable plat::SMutex m_attachMutex{};
    uint32_t m_uiAttachCount = 0;
};
