// The stream file: platform and memory files, bounded reads and the attach count.
#include "sound/mela/mela_str_file.h"

#include "sound/mela/mela_types.h"

#include <cstring>

namespace {

// Presents a platform file or a caller's memory block as one kind of stream file with bounded
// reads, and counts the drivers attached to it. Either Open fills the size and the source, Read
// chooses the path by whether a name is stored, and Close returns to the empty state so the object
// can be opened again. Failures carry a general code as the result and, through an optional
// pointer, the file system's own error. The attach count has its own mutex, which does not cover
// opening, reading or closing.
void ClearError(int32_t* error)
{
    if (error != nullptr) {
        *error = 0;
    }
}

void SetError(int32_t* error, int32_t value)
{
    if (error != nullptr) {
        *error = value;
    }
}

}  // namespace

CMelaStrFile::CMelaStrFile()
{
    // The mutex has to be initialised before the lock on the next line can take it.
    plat::MutexInit(&m_attachMutex);
    plat::CMutexLock lock(&m_attachMutex);
    m_uiAttachCount = 0;
}

CMelaStrFile::~CMelaStrFile()
{
    // Not through the virtual slot: a derived file has been destroyed by now.
    CMelaStrFile::Close(nullptr);
    plat::MutexDestroy(&m_attachMutex);
}

int32_t CMelaStrFile::Open(const char* path, int32_t* error)
{
    // Comes before the checks, so a refusal such as an already open file leaves the detail at 0.
    ClearError(error);
    if (IsValid()) {
        return MELA_ERR_ALREADY_OPEN;
    }
    if (path == nullptr) {
        return MELA_ERR_PARAM;
    }
    m_client = FSClient{};
    m_cmdBlock = FSCmdBlock{};
    if (FSAddClient(&m_client, FS_ERROR_MASK_NONE) != FS_STATUS_OK) {
        SetError(error, MELA_ERR_NOT_INIT);
        return MELA_ERR_OPEN;
    }
    FSInitCmdBlock(&m_cmdBlock);
    FSFileHandle handle = 0;
    FSStat stat{};
    if (FSOpenFile(&m_client, &m_cmdBlock, path, "r", &handle, FS_ERROR_MASK_ALL) != FS_STATUS_OK) {
        // Read before FSDelClient, because the error is asked of the client that is about to be
        // removed.
        SetError(error, FSGetLastError(&m_client));
        FSDelClient(&m_client, FS_ERROR_MASK_NONE);
        return MELA_ERR_OPEN;
    }
    if (FSGetStatFile(&m_client, &m_cmdBlock, handle, &stat, FS_ERROR_MASK_ALL) != FS_STATUS_OK) {
        SetError(error, FSGetLastError(&m_client));
        // Undoes the steps in reverse: the handle is closed while its client is still registered.
        FSCloseFile(&m_client, &m_cmdBlock, handle, FS_ERROR_MASK_NONE);
        FSDelClient(&m_client, FS_ERROR_MASK_NONE);
        return MELA_ERR_OPEN;
    }
    // Members are set only once everything has worked, so IsValid stays false after a failed open.
    m_uiHandle = static_cast<uint32_t>(handle);
    m_ulSize = stat.uiSize;
    // strncpy adds no terminator when the path fills the space, hence the explicit one. A longer
    // path is stored cut short; the file itself was opened with the full one.
    std::strncpy(m_szName, path, kNameBytes - 1);
    m_szName[kNameBytes - 1] = '\0';
    return MELA_OK;
}

int32_t CMelaStrFile::Open(const void* data, uint32_t size, int32_t* error)
{
    ClearError(error);
    if (IsValid()) {
        return MELA_ERR_ALREADY_OPEN;
    }
    if (data == nullptr) {
        m_ulSize = 0;
        m_pData = nullptr;
        return MELA_ERR_PARAM;
    }
    // Keeps the pointer and copies nothing, so the caller's block has to outlive the file's use.
    m_pData = static_cast<const uint8_t*>(data);
    m_ulSize = size;
    // An empty name is what sends Read down the memory path.
    m_szName[0] = '\0';
    return MELA_OK;
}

int32_t CMelaStrFile::Close(int32_t* error)
{
    ClearError(error);
    if (m_uiHandle != kNoHandle) {
        if (FSCloseFile(&m_client, &m_cmdBlock, static_cast<FSFileHandle>(m_uiHandle), FS_ERROR_MASK_ALL) != FS_STATUS_OK) {
            SetError(error, FSGetLastError(&m_client));
        }
        // Forgotten even when closing failed, so a second Close does not repeat it. The failure
        // shows only in the error value; the result is still MELA_OK.
        m_uiHandle = kNoHandle;
        FSDelClient(&m_client, FS_ERROR_MASK_NONE);
    }
    m_ulSize = 0;
    m_pData = nullptr;
    m_szName[0] = '\0';
    return MELA_OK;
}

int32_t CMelaStrFile::Read(void* buffer, uint32_t size, uint64_t position, int32_t* error)
{
    ClearError(error);
    if (buffer == nullptr) {
        return MELA_ERR_PARAM;
    }
    if (size == 0) {
        return MELA_OK;
    }
    const uint64_t fileSize = GetFileSize();
    // Compares with the bytes left instead of adding, so a huge position cannot wrap round. In a
    // 100-byte file, 20 bytes at 90 are refused because only 10 remain.
    if (position >= fileSize || size > fileSize - position) {
        return MELA_ERR_PARAM;
    }
    if (m_szName[0] == '\0') {
        if (m_pData == nullptr) {
            return MELA_ERR_NOT_INIT;
        }
        std::memcpy(buffer, m_pData + position, size);
        return MELA_OK;
    }
    // The platform call takes a 32-bit position, so anything larger is refused before the cast
    // could cut it.
    if (m_uiHandle == kNoHandle || position > 0xFFFFFFFFu) {
        return MELA_ERR_READ;
    }
    const int32_t moved = FSReadFileWithPos(&m_client, &m_cmdBlock, buffer, 1, size, static_cast<uint32_t>(position),
                                            static_cast<FSFileHandle>(m_uiHandle), 0, FS_ERROR_MASK_ALL);
    if (moved < 0) {
        SetError(error, FSGetLastError(&m_client));
        return MELA_ERR_READ;
    }
    // Fewer bytes than asked counts as a read error, so MELA_OK means the buffer was filled
    // completely.
    return static_cast<uint32_t>(moved) == size ? MELA_OK : MELA_ERR_READ;
}

const void* CMelaStrFile::GetData(uint64_t position) const
{
    if (!IsMemoryFile()) {
        return nullptr;
    }
    return m_pData + static_cast<uint32_t>(position);
}

bool CMelaStrFile::IsValid() const { return m_pData != nullptr || m_uiHandle != kNoHandle; }

bool CMelaStrFile::IsBusy() const { return uiGetAttachCount() > 0; }

int32_t CMelaStrFile::OnChangeIoPriority(ePriority) { return MELA_ERR_NOT_SUPPORTED; }

int32_t CMelaStrFile::OnSetIoExclusiveMode(uint8_t) { return MELA_ERR_NOT_SUPPORTED; }

void CMelaStrFile::DriverAttach()
{
    uint32_t before = 0;
    {
        plat::CMutexLock lock(&m_attachMutex);
        before = m_uiAttachCount++;
    }
    // The hook fires only on the step from 0 to 1, and after the lock is released, so OnAttach can
    // itself ask for the count.
    if (before == 0) {
        OnAttach();
    }
}

void CMelaStrFile::DriverDetach()
{
    uint32_t before = 0;
    {
        plat::CMutexLock lock(&m_attachMutex);
        before = m_uiAttachCount;
        // An extra detach leaves the count at 0 instead of wrapping. After two attaches, the first
        // detach sees 2 and stays silent; the second sees 1 and calls OnDetach.
        if (before > 0) {
            --m_uiAttachCount;
        }
    }
    if (before == 1) {
        OnDetach();
    }
}

int32_t CMelaStrFile::GetFileName(char* out) const
{
    if (out != nullptr) {
        // Copies the whole array whatever the name's length, so the caller's buffer needs
        // kNameBytes bytes.
        std::memcpy(out, m_szName, kNameBytes);
    }
    return MELA_OK;
}

uint32_t CMelaStrFile::uiGetAttachCount() const
{
    plat::CMutexLock lock(&m_attachMutex);
    return m_uiAttachCount;
}
