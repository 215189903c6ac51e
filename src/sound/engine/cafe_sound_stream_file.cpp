// The engine's sound stream file: opening by path or file range, taking over a handle, the buffered
// and direct reads and the priority maps.
#include "sound/engine/cafe_sound_stream_file.h"

#include "core/fs/cafe_file_system.h"
#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "sound/mela/mela_types.h"

#include <cstring>

namespace ovra {

namespace {

constexpr uint16_t kReadBufferTag = 40;

CCafeFileSystem* pFileSystem()
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetFileSystem() : nullptr;
}

// The error detail: every engine state maps to the one general failure.
void SetError(int32_t* error)
{
    if (error != nullptr) {
        *error = OvraErrToMelaErr(static_cast<OVRA_FS_ERRNO>(0));
    }
}

}  // namespace

OVRA_FS_PRIORITY EnginePriority(CMelaStrFile::ePriority priority)
{
    static constexpr OVRA_FS_PRIORITY kMap[5] = {OVRA_FS_PRIORITY_0, OVRA_FS_PRIORITY_4, OVRA_FS_PRIORITY_5,
                                                 OVRA_FS_PRIORITY_6, OVRA_FS_PRIORITY_7};
    return priority <= CMelaStrFile::PRIORITY_4 ? kMap[priority] : OVRA_FS_PRIORITY_5;
}

CMelaStrFile::ePriority LibraryPriority(OVRA_FS_PRIORITY priority)
{
    switch (priority) {
    case OVRA_FS_PRIORITY_0:
        return CMelaStrFile::PRIORITY_0;
    case OVRA_FS_PRIORITY_1:
    case OVRA_FS_PRIORITY_2:
    case OVRA_FS_PRIORITY_3:
    case OVRA_FS_PRIORITY_4:
        return CMelaStrFile::PRIORITY_1;
    case OVRA_FS_PRIORITY_6:
        return CMelaStrFile::PRIORITY_3;
    case OVRA_FS_PRIORITY_7:
        return CMelaStrFile::PRIORITY_4;
    default:
        return CMelaStrFile::PRIORITY_2;
    }
}

uint32_t uiSoundDeviceKind(uint32_t engineDeviceType)
{
    if (engineDeviceType >= 1 && engineDeviceType <= 3) {
        return 3;
    }
    return engineDeviceType == 4 ? 1 : 5;
}

CCafeSoundStreamFile::~CCafeSoundStreamFile() { m_ullHandle = 0; }

int32_t CCafeSoundStreamFile::Open(const char* path, int32_t* error) { return Open(path, 1, OVRA_FS_PRIORITY_5, nullptr, error); }

void CCafeSoundStreamFile::TakeInfo()
{
    S_FILE_INFO info{};
    CCafeFileSystem* fs = pFileSystem();
    if (fs != nullptr && fs->GetFileInfo(m_ullHandle, &info) >= 0) {
        m_uiDeviceKind = uiSoundDeviceKind(info.uiDeviceType);
        m_ulSize = info.ullSize;
    }
}

void CCafeSoundStreamFile::Clear()
{
    m_ullHandle = 0;
    m_uiDeviceKind = 0;
    m_ulSize = 0;
}

int32_t CCafeSoundStreamFile::PrepareBuffer()
{
    if (m_pBuffer == nullptr && m_pAllocator != nullptr) {
        m_pBuffer = static_cast<uint8_t*>(m_pAllocator->Align(kReadBufferBytes, 64, MakeAllocInfo(kReadBufferTag)));
    }
    if (m_pBuffer == nullptr) {
        pFileSystem()->CloseFileForce(m_ullHandle);
        Clear();
        return MELA_ERR_OPEN;
    }
    m_ullWindowStart = 0;
    m_uiWindowLength = 0;
    return MELA_OK;
}

int32_t CCafeSoundStreamFile::Open(const char* path, uint32_t mode, OVRA_FS_PRIORITY priority, const void* userParam,
                                   int32_t* error)
{
    SetError(error);
    if (IsValid()) {
        return MELA_ERR_ALREADY_OPEN;
    }
    if (path == nullptr) {
        return MELA_ERR_PARAM;
    }
    CCafeFileSystem* fs = pFileSystem();
    if (fs == nullptr) {
        return MELA_ERR_STATE;
    }
    uint64_t handle = 0;
    if (fs->OpenFile(path, mode, priority, &handle, userParam, 0) < 0 || handle == 0) {
        SetError(error);
        return MELA_ERR_OPEN;
    }
    m_ullHandle = handle;
    TakeInfo();
    std::strncpy(m_szName, path, kNameBytes - 1);
    return PrepareBuffer();
}

int32_t CCafeSoundStreamFile::Open(uint64_t fileId, uint64_t offset, uint64_t size, uint32_t mode,
                                   OVRA_FS_PRIORITY priority, int32_t* error)
{
    SetError(error);
    if (IsValid()) {
        return MELA_ERR_ALREADY_OPEN;
    }
    CCafeFileSystem* fs = pFileSystem();
    if (fs == nullptr) {
        return MELA_ERR_STATE;
    }
    uint64_t handle = 0;
    if (fs->OpenRefFile(fileId, offset, size, mode, priority, &handle) < 0 || handle == 0) {
        SetError(error);
        return MELA_ERR_OPEN;
    }
    m_ullHandle = handle;
    TakeInfo();
    m_ulSize = size;
    return PrepareBuffer();
}

int32_t CCafeSoundStreamFile::Close(int32_t* error)
{
    SetError(error);
    CCafeFileSystem* fs = pFileSystem();
    if (m_ullHandle != 0 && fs != nullptr) {
        fs->CloseFileForce(m_ullHandle);
    }
    m_ullHandle = 0;
    if (m_pBuffer != nullptr && m_pAllocator != nullptr) {
        m_pAllocator->Free(m_pBuffer);
        m_pBuffer = nullptr;
    }
    m_uiWindowLength = 0;
    m_uiDeviceKind = 0;
    m_ulSize = 0;
    m_byAttached = 0;
    m_pData = nullptr;
    return MELA_OK;
}

bool CCafeSoundStreamFile::IsValid() const { return m_pData != nullptr || m_ullHandle != 0; }

int64_t CCafeSoundStreamFile::llEngineRead(void* dst, uint64_t offset, uint32_t size)
{
    CCafeFileSystem* fs = pFileSystem();
    OVRA_FS_ERRNO state{};
    if (fs->GetFileStatus(m_ullHandle, &state) == OVRA_FS_STATUS_ERROR && fs->ResetFileError(m_ullHandle) < 0) {
        return -1;
    }
    DriverAttach();
    uint64_t done = 0;
    const int32_t result = fs->ReadFileWithOffset(m_ullHandle, offset, dst, size, &done, 0);
    ++m_uiEngineReads;
    DriverDetach();
    return result < 0 ? -1 : static_cast<int64_t>(done);
}

uint32_t CCafeSoundStreamFile::CopyFromBuffer(uint8_t** dst, uint64_t* offset, uint32_t* remaining) const
{
    if (m_uiWindowLength == 0 || m_ullWindowStart > *offset || *offset - m_ullWindowStart >= m_uiWindowLength) {
        return 0;
    }
    const uint32_t inside = static_cast<uint32_t>(*offset - m_ullWindowStart);
    const uint32_t count = m_uiWindowLength - inside < *remaining ? m_uiWindowLength - inside : *remaining;
    std::memcpy(*dst, m_pBuffer + inside, count);
    *dst += count;
    *offset += count;
    *remaining -= count;
    return count;
}

int32_t CCafeSoundStreamFile::BufferingRead(uint8_t* dst, uint64_t offset, uint32_t remaining)
{
    CopyFromBuffer(&dst, &offset, &remaining);
    while (remaining > 0) {
        const int64_t got = llEngineRead(m_pBuffer, offset, kReadBufferBytes);
        if (got <= 0) {
            m_uiWindowLength = 0;
            return MELA_ERR_READ;
        }
        m_ullWindowStart = offset;
        m_uiWindowLength = static_cast<uint32_t>(got);
        CopyFromBuffer(&dst, &offset, &remaining);
    }
    return 0;
}

int32_t CCafeSoundStreamFile::Read(void* dst, uint32_t size, uint64_t offset, int32_t* error)
{
    SetError(error);
    if (!IsValid()) {
        return MELA_ERR_NOT_INIT;
    }
    if (dst == nullptr) {
        return MELA_ERR_PARAM;
    }
    if (size == 0) {
        return MELA_OK;
    }
    if (IsMemoryFile()) {
        if (offset > m_ulSize || size > m_ulSize - offset) {
            return MELA_ERR_PARAM;
        }
        std::memcpy(dst, GetData(offset), size);
        return MELA_OK;
    }
    if (pFileSystem() == nullptr) {
        return MELA_ERR_STATE;
    }
    if (m_pBuffer != nullptr) {
        const int32_t result = BufferingRead(static_cast<uint8_t*>(dst), offset, size);
        if (result < 0) {
            SetError(error);
        }
        return result;
    }
    if (llEngineRead(dst, offset, size) != static_cast<int64_t>(size)) {
        SetError(error);
        return MELA_ERR_READ;
    }
    return MELA_OK;
}

CMelaStrFile::ePriority CCafeSoundStreamFile::GetCurrentIoPriority() const
{
    CCafeFileSystem* fs = pFileSystem();
    if (m_ullHandle == 0 || fs == nullptr) {
        return PRIORITY_2;
    }
    return LibraryPriority(fs->GetFilePriority(m_ullHandle));
}

int32_t CCafeSoundStreamFile::OnChangeIoPriority(ePriority priority)
{
    if (m_ullHandle == 0) {
        return MELA_ERR_HANDLE;
    }
    CCafeFileSystem* fs = pFileSystem();
    if (fs == nullptr) {
        return MELA_ERR_STATE;
    }
    if (priority > PRIORITY_4) {
        return MELA_ERR_PARAM;
    }
    const int32_t result = fs->SetFilePriority(m_ullHandle, EnginePriority(priority));
    return result == 0 ? MELA_OK : (result == -1 ? MELA_ERR_PARAM : MELA_ERR_HANDLE);
}

int32_t CCafeSoundStreamFile::Attach(uint64_t handle)
{
    if (m_ullHandle != 0 || handle == 0) {
        return MELA_ERR_PARAM;
    }
    if (pFileSystem() == nullptr) {
        return MELA_ERR_STATE;
    }
    m_ullHandle = handle;
    TakeInfo();
    m_byAttached = 1;
    return MELA_OK;
}

uint64_t CCafeSoundStreamFile::Detach()
{
    if (m_byAttached == 0) {
        return 0;
    }
    const uint64_t handle = m_ullHandle;
    Clear();
    m_byAttached = 0;
    return handle;
}

}  // namespace ovra
