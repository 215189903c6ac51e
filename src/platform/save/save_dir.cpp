// The save areas of the host save library: the account's folder on the save volume, another title's
// folder (read only), and the synchronous folder calls.
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/fs/fs_report.h"
#include "platform/save/save_internal.h"

namespace {

// Guards the title and flag below. It is held across the volume calls too, so a lookup cannot see
// a new root paired with the old title.
std::mutex s_lockSaveDir;
// One title at a time: registering a second replaces the first. The value has meaning only while
// g_bOtherRoot is true.
uint64_t g_ullOtherTitle = 0;
bool g_bOtherRoot = false;

// The area of the account under a volume's path; empty for account 0.
std::string strArea(const char* volume, uint8_t account)
{
    // The empty string doubles as the refusal: bJoinPath rejects an empty area and SAVEInitSaveDir
    // answers FS_STATUS_ACCESS for it.
    if (account == 0) {
        return std::string();
    }
    char number[8];
    // Account 1 gives "/01". The largest uint8_t gives "/255", which still fits the buffer.
    std::snprintf(number, sizeof(number), "/%02u", static_cast<unsigned>(account));
    return std::string(volume) + number;
}

// Tells the client of a failure its mask does not let through, on the calling thread.
FSStatus nNotified(FSClient* client, FSStatus status, FSErrorMask mask)
{
    // The status comes back unchanged; only the notification depends on the mask. FS_STATUS_FULL
    // with its bit clear in the mask, for example, reports viewer code 1550100 before the call
    // returns.
    const plat::savei::SNotice notice = plat::savei::NoticeFor(status, mask);
    if (notice.bNotify) {
        plat::FsTriggerClientStateChange(client, notice.eState, notice.nLastError, notice.nViewerCode);
    }
    return status;
}

}  // namespace

namespace plat {

bool bSaveSetOtherApplicationRoot(uint64_t titleId, const char* hostDir)
{
    std::lock_guard<std::mutex> guard(s_lockSaveDir);
    if (hostDir == nullptr || hostDir[0] == '\0') {
        g_bOtherRoot = false;
        bFsSetVolumeRoot(FS_VOLUME_MLC, nullptr);
        return true;
    }
    if (!bFsSetVolumeRoot(FS_VOLUME_MLC, hostDir)) {
        return false;
    }
    // Set before the title is recorded, and still under the lock, so strOtherSaveArea hands out no
    // path into the folder until it is read only.
    FsSetVolumeReadOnly(FS_VOLUME_MLC, true);
    g_ullOtherTitle = titleId;
    g_bOtherRoot = true;
    return true;
}

namespace savei {

std::string strSaveArea(uint8_t account) { return strArea(pcFsVolumeName(FS_VOLUME_SAVE), account); }

std::string strOtherSaveArea(uint64_t titleId, uint8_t account)
{
    std::lock_guard<std::mutex> guard(s_lockSaveDir);
    if (!g_bOtherRoot || titleId != g_ullOtherTitle) {
        return std::string();
    }
    return strArea(pcFsVolumeName(FS_VOLUME_MLC), account);
}

// *out is written only on success. An empty area fails here, which is how account 0 is refused for
// the folder calls.
bool bJoinPath(const std::string& area, const char* path, std::string* out)
{
    if (area.empty() || path == nullptr || path[0] == '\0' || path[0] == '/') {
        return false;
    }
    // Every part a plain name: the file-system client refuses "." and ".." too, but a save path
    // never needs them.
    const char* part = path;
    while (true) {
        const char* end = std::strchr(part, '/');
        const size_t length = end != nullptr ? static_cast<size_t>(end - part) : std::strlen(part);
        // A zero length catches doubled and trailing slashes: "a//b" and "a/" both yield an empty
        // part. Names that merely begin with a dot pass.
        if (length == 0 || (length == 1 && part[0] == '.') || (length == 2 && part[0] == '.' && part[1] == '.')) {
            return false;
        }
        if (end == nullptr) {
            break;
        }
        part = end + 1;
    }
    *out = area + "/" + path;
    return true;
}

}  // namespace savei

}  // namespace plat

FSStatus SAVEInitSaveDir(uint8_t accountSlot)
{
    const std::string area = plat::savei::strSaveArea(accountSlot);
    if (area.empty()) {
        return FS_STATUS_ACCESS;
    }
    FSClient client{};
    FSCmdBlock block{};
    if (FSAddClient(&client, FS_ERROR_MASK_NONE) != FS_STATUS_OK) {
        return FS_STATUS_ACCESS;
    }
    FSInitCmdBlock(&block);
    FSStatus status = FSMakeDir(&client, &block, area.c_str(), FS_ERROR_MASK_ALL);
    // The name being taken does not say by what. The stat turns an existing folder into success
    // and a plain file into FS_STATUS_NOT_DIR; a failed stat becomes the result itself.
    if (status == FS_STATUS_EXISTS) {
        FSStat stat{};
        status = FSGetStat(&client, &block, area.c_str(), &stat, FS_ERROR_MASK_ALL);
        if (status == FS_STATUS_OK && (stat.uiFlags & FS_STAT_DIRECTORY) == 0) {
            status = FS_STATUS_NOT_DIR;
        }
    }
    FSDelClient(&client, FS_ERROR_MASK_NONE);
    plat::FsNoteFault(area.c_str(), plat::eFsFaultOfStatus(status));
    return status;
}

FSStatus SAVEOpenDir(FSClient* client, FSCmdBlock* block, uint8_t accountSlot, const char* path,
                     FSDirHandle* handle, FSErrorMask mask)
{
    std::string full;
    // A refused path returns before nNotified, so the client hears nothing of it whatever the
    // mask.
    if (!plat::savei::bJoinPath(plat::savei::strSaveArea(accountSlot), path, &full)) {
        return FS_STATUS_ACCESS;
    }
    // The inner call gets the full mask so that its status comes back here, where the caller's own
    // mask decides on the notification.
    return nNotified(client, FSOpenDir(client, block, full.c_str(), handle, FS_ERROR_MASK_ALL), mask);
}

FSStatus SAVEMakeDir(FSClient* client, FSCmdBlock* block, uint8_t accountSlot, const char* path, FSErrorMask mask)
{
    std::string full;
    if (!plat::savei::bJoinPath(plat::savei::strSaveArea(accountSlot), path, &full)) {
        return FS_STATUS_ACCESS;
    }
    const FSStatus status = FSMakeDir(client, block, full.c_str(), FS_ERROR_MASK_ALL);
    // A folder that already exists is not noted as a fault, but the status still goes through the
    // caller's mask below.
    if (status != FS_STATUS_EXISTS) {
        plat::FsNoteFault(full.c_str(), plat::eFsFaultOfStatus(status));
    }
    return nNotified(client, status, mask);
}
