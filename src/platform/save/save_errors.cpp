// What the save library tells a client of a failure its call's mask does not let through: the error
// viewer's code and the volume state.
#include "platform/save/save_internal.h"

namespace plat::savei {

SNotice NoticeFor(FSStatus status, FSErrorMask mask)
{
    const uint32_t bit = uiFsErrorMaskBit(status);
    if (status >= 0 || bit == 0 || (mask & bit) != 0) {
        return SNotice{};
    }
    SNotice notice;
    notice.bNotify = true;
    notice.nLastError = status;
    switch (status) {
    case FS_STATUS_FULL:
        notice.eState = FS_VOLUME_STATE_MEDIA_ERROR;
        notice.nViewerCode = kSaveErrorCodeStorageFull;
        break;
    case FS_STATUS_MEDIA:
    case FS_STATUS_NOT_WRITABLE:
        // The medium failed or became read-only: nothing more can be done with it.
        notice.eState = FS_VOLUME_STATE_FATAL;
        notice.nViewerCode = kSaveErrorCodeGeneric;
        break;
    default:
        notice.eState = FS_VOLUME_STATE_MEDIA_ERROR;
        notice.nViewerCode = kSaveErrorCodeGeneric;
        break;
    }
    return notice;
}

}  // namespace plat::savei
