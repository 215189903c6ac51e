// The game's message-file reader: reads a whole content file of up to 262,144 bytes into its own
// buffer and hands it to the message file that asked.
#pragma once

#include <cstdint>

#include "core/file/game_file.h"
#include "core/file/lw2_mem_file.h"
#include "text/message_file.h"

class CQuorMessageFileAccess : public CMessageFileAccess {
public:
    CQuorMessageFileAccess() = default;
    ~CQuorMessageFileAccess() override;

    // Keeps the allocator and takes the read buffer from it; true even when that fails (every Open
    // then fails).
    bool bInitialize(ovra::IMemoryAllocator* allocator) override;
    // Reads the content file path (at most 262,144 bytes of it) into the read buffer.
    bool Open(const char* path) override;
    bool Open(uint8_t* data, int32_t size);
    void Close() override;
    uint32_t GetSize() override { return m_dwDataSize; }
    bool Read(void* dest) override;
    void Terminate() override;

private:
    CFile m_File;
    CLw2MemFile m_MemFile;
    uint32_t m_dwDataSize = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    uint8_t* m_pbyBuffer = nullptr;
};
