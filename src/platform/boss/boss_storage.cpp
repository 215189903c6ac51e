// Storages and data files of the host content-delivery service: listing a task's data files and
// reading one from the task's folder, with its read flag.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/boss/boss_internal.h"
#include "platform/boss/boss_service.h"

namespace nn::boss {

namespace {

// Largest single host read, so a request's size always fits the host's count type.
constexpr uint64_t kMaxHostRead = 1u << 30;

// Fills the rest with zeros and cuts a name that is too long, so the result is terminated: "news"
// in an 8-byte field becomes 4 letters and 4 zeros.
void CopyName(char* dst, size_t dstSize, const char* name)
{
    std::memset(dst, 0, dstSize);
    std::memcpy(dst, name, strnlen(name, dstSize - 1));
}

}  // namespace

nn::Result Storage::Initialize(const char* taskName, uint32_t, uint32_t)
{
    // Covers the injected fault, the service being started and the name, so the copy below gets a
    // name that fits whole.
    const nn::Result entered = plat::bossi::EnterNamedCall(plat::BOSS_CALL_STORAGE_INITIALIZE, taskName);
    if (entered.IsFailure()) {
        return entered;
    }
    CopyName(m_szTaskName, sizeof(m_szTaskName), taskName);
    m_bInitialized = true;
    return kResultSuccess;
}

void Storage::Finalize()
{
    m_szTaskName[0] = '\0';
    m_bInitialized = false;
}

nn::Result Storage::GetDataList(DataName* names, uint32_t max, uint32_t* count) const
{
    const nn::Result fault = plat::bossi::EnterCall(plat::BOSS_CALL_GET_DATA_LIST);
    // Done ahead of the checks, so a failing call, an injected one included, still leaves 0 in the
    // count.
    if (count != nullptr) {
        *count = 0;
    }
    if (fault.IsFailure()) {
        return fault;
    }
    if (!plat::bossi::bIsInitialized() || !m_bInitialized) {
        return kResultNotInitialized;
    }
    if (count == nullptr || (names == nullptr && max != 0)) {
        return kResultInvalidArgument;
    }
    std::vector<plat::bossi::SDataFile> files;
    // The result isn't needed: a missing source or folder leaves the vector empty, and the call
    // succeeds with a count of 0.
    plat::bossi::ListDataFiles(m_szTaskName, &files);
    // With 5 files and room for 3, the first 3 in byte order are given and the count is 3.
    const uint32_t listed = files.size() < max ? static_cast<uint32_t>(files.size()) : max;
    for (uint32_t i = 0; i < listed; ++i) {
        CopyName(names[i].szName, sizeof(names[i].szName), files[i].strName.c_str());
    }
    *count = listed;
    return kResultSuccess;
}

NsData::~NsData() { Finalize(); }

nn::Result NsData::Initialize(const Storage& storage, const char* name)
{
    const nn::Result fault = plat::bossi::EnterCall(plat::BOSS_CALL_DATA_INITIALIZE);
    if (fault.IsFailure()) {
        return fault;
    }
    if (!plat::bossi::bIsInitialized() || !storage.IsInitialized()) {
        return kResultNotInitialized;
    }
    if (!plat::bossi::bValidDataName(name)) {
        return kResultInvalidArgument;
    }
    // A file opened earlier by this object is closed only once the arguments have passed. If the
    // new one is then not found, the object ends up closed.
    Finalize();
    const int fd = plat::bossi::nOpenDataFile(storage.pcGetTaskName(), name);
    if (fd < 0) {
        return kResultDataNotFound;
    }
    m_nFd = fd;
    m_ullPosition = 0;
    // The names are copied, so the read flag calls don't need the storage object afterwards.
    CopyName(m_szTaskName, sizeof(m_szTaskName), storage.pcGetTaskName());
    CopyName(m_Name.szName, sizeof(m_Name.szName), name);
    plat::bossi::NoteDataOpened();
    return kResultSuccess;
}

void NsData::Finalize()
{
    // The test keeps the open file count right when Finalize runs twice, as when the destructor
    // follows an explicit call.
    if (m_nFd >= 0) {
        close(m_nFd);
        m_nFd = -1;
        plat::bossi::NoteDataClosed();
    }
    m_ullPosition = 0;
}

// The flag belongs to the task's shared record, not to this object, so two objects open on the
// same file see the same flag. A file must be open, since the names are only meaningful then.
nn::Result NsData::GetReadFlag(bool* flag) const
{
    const nn::Result fault = plat::bossi::EnterCall(plat::BOSS_CALL_GET_READ_FLAG);
    if (fault.IsFailure()) {
        return fault;
    }
    if (m_nFd < 0) {
        return kResultNotInitialized;
    }
    if (flag == nullptr) {
        return kResultInvalidArgument;
    }
    *flag = plat::bossi::TaskState(m_szTaskName).readNames.count(m_Name.szName) != 0;
    return kResultSuccess;
}

nn::Result NsData::SetReadFlag(bool flag)
{
    const nn::Result fault = plat::bossi::EnterCall(plat::BOSS_CALL_SET_READ_FLAG);
    if (fault.IsFailure()) {
        return fault;
    }
    if (m_nFd < 0) {
        return kResultNotInitialized;
    }
    // A reference into the record that SaveTaskState writes out, so the set has to be changed
    // before that call.
    plat::bossi::STaskState& state = plat::bossi::TaskState(m_szTaskName);
    if (flag) {
        state.readNames.insert(m_Name.szName);
    } else {
        state.readNames.erase(m_Name.szName);
    }
    plat::bossi::SaveTaskState(m_szTaskName);
    return kResultSuccess;
}

uint64_t NsData::GetSize() const
{
    struct stat st {};
    // Asked of the host at each call, so a file that grows while open shows its new size.
    if (m_nFd < 0 || fstat(m_nFd, &st) != 0) {
        return 0;
    }
    return static_cast<uint64_t>(st.st_size);
}

nn::Result NsData::Read(int64_t* count, void* buffer, uint64_t size)
{
    const nn::Result fault = plat::bossi::EnterCall(plat::BOSS_CALL_READ);
    if (count != nullptr) {
        *count = 0;
    }
    if (fault.IsFailure()) {
        return fault;
    }
    if (m_nFd < 0) {
        return kResultNotInitialized;
    }
    if (count == nullptr || (buffer == nullptr && size != 0)) {
        return kResultInvalidArgument;
    }
    uint8_t* out = static_cast<uint8_t*>(buffer);
    uint64_t got = 0;
    while (got < size) {
        // A request of 2.5 GiB goes out as reads of at most 1 GiB, 1 GiB and 0.5 GiB.
        const uint64_t want = size - got < kMaxHostRead ? size - got : kMaxHostRead;
        // Reads at an explicit offset and leaves the descriptor's own alone. The object's position
        // moves only after the loop, so after an access failure the next read starts at the same
        // place.
        const ssize_t n = pread(m_nFd, out + got, static_cast<size_t>(want), static_cast<off_t>(m_ullPosition + got));
        if (n < 0) {
            // A signal cut the read off before any data came; the same range is asked for again.
            if (errno == EINTR) {
                continue;
            }
            return kResultAccessFailure;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<uint64_t>(n);
    }
    // Reading a 100-byte file 64 bytes at a time gives 64, then 36 with success, then the end of
    // data failure. A request for 0 bytes succeeds even at the end.
    if (got == 0 && size != 0) {
        return kResultEndOfData;
    }
    m_ullPosition += got;
    *count = static_cast<int64_t>(got);
    return kResultSuccess;
}

}  // namespace nn::boss
