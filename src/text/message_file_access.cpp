// The game's message-file reader over the content files.
#include "text/message_file_access.h"

#include <cstring>

#include "core/memory/memory_allocator_if.h"

// Serves a content file's bytes from one fixed buffer. bInitialize takes the buffer, Open fills it
// and closes the file at once, and GetSize and Read then work from memory until Close clears it.
// The destructor closes before it terminates, because Close writes to the buffer that Terminate
// frees.
CQuorMessageFileAccess::~CQuorMessageFileAccess()
{
    Close();
    Terminate();
}

bool CQuorMessageFileAccess::bInitialize(ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = allocator;
    if (allocator != nullptr && m_pbyBuffer == nullptr) {
        m_pbyBuffer = static_cast<uint8_t*>(
            allocator->Alloc(kMessageFileMaxSize, ovra::MakeAllocInfo(kMessageAllocTag)));
    }
    return true;
}

bool CQuorMessageFileAccess::Open(const char* path)
{
    if (m_pbyBuffer == nullptr || path == nullptr) {
        return false;
    }
    std::memset(m_pbyBuffer, 0, kMessageFileMaxSize);
    m_dwDataSize = 0;
    if (!m_File.bOpenToRead(path, 1, static_cast<EFileDir>(15), 0, 0)) {
        return false;
    }
    uint32_t got = 0;
    // A failed read leaves the size at 0 while Open still succeeds, so CMessageFile treats it as
    // an empty file.
    if (m_File.bRead(m_pbyBuffer, kMessageFileMaxSize, &got)) {
        m_dwDataSize = (got < kMessageFileMaxSize) ? got : kMessageFileMaxSize;
    }
    m_File.bClose();
    return true;
}

bool CQuorMessageFileAccess::Open(uint8_t* /*data*/, int32_t /*size*/) { return true; }

void CQuorMessageFileAccess::Close()
{
    if (m_pbyBuffer != nullptr) {
        std::memset(m_pbyBuffer, 0, kMessageFileMaxSize);
    }
    m_dwDataSize = 0;
}

bool CQuorMessageFileAccess::Read(void* dest)
{
    if (m_pbyBuffer == nullptr || dest == nullptr) {
        return false;
    }
    // dest must have room for GetSize() bytes, at most 262,144.
    std::memcpy(dest, m_pbyBuffer, GetSize());
    return true;
}

void CQuorMessageFileAccess::Terminate()
{
    if (m_pAllocator != nullptr && m_pbyBuffer != nullptr) {
        m_pAllocator->Free(m_pbyBuffer);
    }
    m_pbyBuffer = nullptr;
    m_pAllocator = nullptr;
}
