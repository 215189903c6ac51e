// A mount point record: binding to a device, its current directory and its list of open files.
#include "core/fs/mount_point.h"

#include <cstring>

#include "core/fs/file_object.h"

namespace ovra::fs {

namespace {

// Copies src into a buffer of size bytes, cut to fit and always terminated.
void CopyBounded(char* dst, const char* src, int32_t size)
{
    if (src == nullptr) {
        dst[0] = '\0';
        return;
    }
    int32_t i = 0;
    // Stopping at size - 1 keeps room for the terminator: a 256-byte buffer takes at most 255
    // characters and the zero lands at index 255 or before.
    for (; i < size - 1 && src[i] != '\0'; ++i) {
        dst[i] = src[i];
    }
    dst[i] = '\0';
}

}  // namespace

_CMountPoint::_CMountPoint(int32_t index)
    : m_nIndex(index), m_szName{}, m_szPath{}, m_szCurDir{}, m_pDevice(nullptr), m_pOpenFiles(nullptr), m_Lock{},
      m_pPrev(nullptr), m_pNext(nullptr)
{
    plat::MutexInit(&m_Lock);
}

_CMountPoint::~_CMountPoint() { plat::MutexDestroy(&m_Lock); }

int32_t _CMountPoint::Init(_CCafeDevice* device, const char* path, const char* name)
{
    plat::CMutexLock lock(&m_Lock);
    // A non-null device is what marks the record as bound, so Term has to succeed before it can be
    // bound again.
    if (m_pDevice != nullptr) {
        return OVRA_FS_E_IN_USE;
    }
    CopyBounded(m_szName, name, kNameSize);
    CopyBounded(m_szPath, path, kPathSize);
    // SetCurDir does not ask for a device, so a directory set while unbound is dropped here.
    m_szCurDir[0] = '\0';
    m_pDevice = device;
    return OVRA_FS_OK;
}

int32_t _CMountPoint::Term()
{
    plat::CMutexLock lock(&m_Lock);
    if (m_pDevice == nullptr) {
        return OVRA_FS_OK;
    }
    // Attached objects still point back here through m_pOwnerMP. Nothing has been changed yet, so
    // Term can be called again once they are removed.
    if (m_pOpenFiles != nullptr) {
        return OVRA_FS_E_BUSY;
    }
    m_szName[0] = '\0';
    m_szPath[0] = '\0';
    m_szCurDir[0] = '\0';
    m_pDevice = nullptr;
    m_pOpenFiles = nullptr;
    return OVRA_FS_OK;
}

void _CMountPoint::SetCurDir(const char* path)
{
    plat::CMutexLock lock(&m_Lock);
    CopyBounded(m_szCurDir, path, kPathSize);
}

bool _CMountPoint::AddObject(_CCafeFileObject* object)
{
    plat::CMutexLock lock(&m_Lock);
    // An object alone in a list has null links on both sides, so the links are not enough; the
    // owner and the list head are checked too.
    if (object->m_pOwnerMP != nullptr || object->m_pMPPrev != nullptr || object->m_pMPNext != nullptr ||
        object == m_pOpenFiles) {
        return false;
    }
    if (m_pOpenFiles == nullptr) {
        m_pOpenFiles = object;
    } else {
        m_pOpenFiles->AttachBackMP(object);
    }
    object->m_pOwnerMP = this;
    return true;
}

bool _CMountPoint::RemoveObject(_CCafeFileObject* object)
{
    plat::CMutexLock lock(&m_Lock);
    if (object->m_pOwnerMP != this) {
        // An object without an owner counts as removed, so a second removal also returns true.
        return object->m_pOwnerMP == nullptr;
    }
    // The head has to move on before DetachMP unlinks the object, while its next link still leads
    // to the rest of the list.
    if (m_pOpenFiles == object) {
        m_pOpenFiles = object->m_pMPNext;
    }
    object->DetachMP();
    object->m_pOwnerMP = nullptr;
    return true;
}

void _CMountPoint::AttachFront(_CMountPoint* head)
{
    m_pNext = head;
    // Read before head's link is overwritten below. With A before B, attaching X in front of B
    // gives A, X, B.
    m_pPrev = head != nullptr ? head->m_pPrev : nullptr;
    if (m_pPrev != nullptr) {
        m_pPrev->m_pNext = this;
    }
    if (head != nullptr) {
        head->m_pPrev = this;
    }
}

// Takes no lock and knows no list head, as with AttachFront. A caller whose head is this record
// must fetch pGetNext first, because the links are null afterwards.
void _CMountPoint::Detach()
{
    if (m_pPrev != nullptr) {
        m_pPrev->m_pNext = m_pNext;
    }
    if (m_pNext != nullptr) {
        m_pNext->m_pPrev = m_pPrev;
    }
    m_pPrev = nullptr;
    m_pNext = nullptr;
}

}  // namespace ovra::fs
