// The least body of the engine file system: checks the start-up parameters, keeps them and the
// current directory string in the caller's working memory.
#include "core/fs/cafe_file_system.h"

#include <cstring>
#include <new>

namespace ovra {

namespace {

constexpr uintptr_t kWorkAlign = 64;

bool bParamsValid(const S_PD_FS_INIT_PARAMS& params)
{
    const int64_t mounts =
        static_cast<int64_t>(params.nMountCount) + ((params.uiFlags & kFsFlagAutoMount) != 0 ? 2 : 0);
    return params.nFileCount >= 1 && mounts >= 1 && (params.uiFlags & kFsFlagDeviceMask) != 0 &&
           params.uiThreadPriority < 32;
}

}  // namespace

CCafeFileSystem::CCafeFileSystem(void* work, const S_PD_FS_INIT_PARAMS& params)
    : m_pWork(work), m_params(params), m_nState(0), m_szCurrentDir{}
{
}

uint32_t CCafeFileSystem::GetContextSize(const S_PD_FS_INIT_PARAMS& /*params*/)
{
    return static_cast<uint32_t>(sizeof(CCafeFileSystem) + kWorkAlign);
}

int32_t CCafeFileSystem::CreateInstance(CCafeFileSystem** out, const S_PD_FS_INIT_PARAMS& params, void* work,
                                        unsigned int workSize)
{
    if (out == nullptr || work == nullptr || workSize < GetContextSize(params)) {
        return OVRA_FS_E_PARAM;
    }
    *out = nullptr;
    const uintptr_t aligned = (reinterpret_cast<uintptr_t>(work) + kWorkAlign - 1) & ~(kWorkAlign - 1);
    CCafeFileSystem* instance = new (reinterpret_cast<void*>(aligned)) CCafeFileSystem(work, params);
    if (!bParamsValid(params)) {
        instance->~CCafeFileSystem();
        return OVRA_FS_E_PARAM;
    }
    instance->m_nState = 1;
    *out = instance;
    return OVRA_FS_OK;
}

void* CCafeFileSystem::DeleteInstance(CCafeFileSystem* instance)
{
    if (instance == nullptr) {
        return nullptr;
    }
    void* work = instance->m_pWork;
    instance->~CCafeFileSystem();
    return work;
}

int32_t CCafeFileSystem::SetCurrentDirectory(const char* path)
{
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    if (path == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    const size_t len = std::strlen(path);
    if (len >= sizeof(m_szCurrentDir)) {
        return OVRA_FS_E_TOO_LONG;
    }
    std::memcpy(m_szCurrentDir, path, len + 1);
    return OVRA_FS_OK;
}

int32_t CCafeFileSystem::GetCurrentDirectory(char* dst, int dstSize) const
{
    if (m_nState != 1) {
        return OVRA_FS_E_NOT_INIT;
    }
    if (dst == nullptr) {
        return OVRA_FS_E_PARAM;
    }
    const size_t len = std::strlen(m_szCurrentDir);
    if (dstSize <= 0 || len >= static_cast<size_t>(dstSize)) {
        return OVRA_FS_E_TOO_LONG;
    }
    std::memcpy(dst, m_szCurrentDir, len + 1);
    return static_cast<int32_t>(len);
}

}  // namespace ovra
