// The engine file system's start-up record and instance: the least body the engine system needs to
// create, hold and delete it (parameters and current directory kept; no devices, no files yet).
#pragma once
#include <cstdint>

#include "core/fs/fs_types.h"

namespace ovra {

// The file system instance, placed (64-byte aligned) in working memory the caller supplies.
class CCafeFileSystem {
public:
    static constexpr int kPathMax = 1024;

    // Bytes of working memory CreateInstance needs for these parameters.
    static uint32_t GetContextSize(const S_PD_FS_INIT_PARAMS& params);
    // Creates the instance in work; 0 and *out set on success, a negative OVRA_FS_ERRNO otherwise.
    static int32_t CreateInstance(CCafeFileSystem** out, const S_PD_FS_INIT_PARAMS& params, void* work,
                                  unsigned int workSize);
    // Destroys the instance and hands back the work pointer given to CreateInstance (null for none).
    static void* DeleteInstance(CCafeFileSystem* instance);

    int32_t SetCurrentDirectory(const char* path);
    // The length written, or a negative OVRA_FS_ERRNO.
    int32_t GetCurrentDirectory(char* dst, int dstSize) const;

    const S_PD_FS_INIT_PARAMS& GetInitParams() const { return m_params; }

private:
    CCafeFileSystem(void* work, const S_PD_FS_INIT_PARAMS& params);

    void* m_pWork;  // unaligned working memory, handed back by DeleteInstance
    S_PD_FS_INIT_PARAMS m_params;
    int32_t m_nState;  // 0 not initialised, 1 initialised
    char m_szCurrentDir[kPathMax];
};

}  // namespace ovra
