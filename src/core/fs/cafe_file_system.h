// The engine file system's start-up record and instance: the least body the engine system needs to
// create, hold and delete it (parameters and current directory kept; no devices, no files yet).
#pragma once
#include <cstdint>

namespace ovra {

// Result codes of every file-system operation: 0 success, failures negative.
enum OVRA_FS_ERRNO : int32_t {
    OVRA_FS_OK = 0,
    OVRA_FS_E_PARAM = -1,
    OVRA_FS_E_INSTANCE_EXISTS = -2,
    OVRA_FS_E_IN_USE = -3,
    OVRA_FS_E_NO_MOUNT_SLOT = -4,
    OVRA_FS_E_NO_FILE_SLOT = -5,
    OVRA_FS_E_PATH = -6,
    OVRA_FS_E_MOUNT_EXISTS = -7,
    OVRA_FS_E_BUSY = -8,
    OVRA_FS_E_NOTHING_TO_DO = -9,
    OVRA_FS_E_NO_MEDIA = -10,
    OVRA_FS_E_ALREADY_OPEN = -11,
    OVRA_FS_E_NOT_INIT = -12,
    OVRA_FS_E_NO_CURRENT_DIR = -13,
    OVRA_FS_E_STATE = -14,
    OVRA_FS_E_TOO_LONG = -15,
    OVRA_FS_E_HANDLE = -16,
    OVRA_FS_E_THREAD = -17,
    OVRA_FS_E_KIND = -18,
    OVRA_FS_E_NOT_OPEN = -19,
    OVRA_FS_E_CANCELED = -20,
    OVRA_FS_E_ACCESS = -21,
    OVRA_FS_E_NOT_READABLE = -22,
    OVRA_FS_E_NOT_WRITABLE = -23,
    OVRA_FS_E_END = -24,
    OVRA_FS_E_NOT_FOUND = -26,
    OVRA_FS_E_NOT_FILE = -27,
    OVRA_FS_E_UNKNOWN = -28,
    OVRA_FS_E_STORAGE_FULL = -29,
    OVRA_FS_E_PERMISSION = -33,
    OVRA_FS_E_EXISTS = -34,
    OVRA_FS_E_UNSUPPORTED = -39,
};

// Start-up flag bits: 0 to 6 create the optional devices; 17 adds the two automatic mount points.
constexpr uint32_t kFsFlagDeviceMask = 0x7F;
constexpr uint32_t kFsFlagAutoMount = 0x20000;

// Start-up parameters of the file system: six 32-bit words.
struct S_PD_FS_INIT_PARAMS {
    uint32_t uiFlags = 0x7007F;
    int32_t nFileCount = 5;          // files open at once; at least 1
    int32_t nMountCount = 0;         // mount points beyond the two automatic ones
    uint32_t uiThreadPriority = 16;  // device worker priority; below 32
    int32_t nRamCacheSize = 0;       // bytes of the RAM read cache (with kFsFlagRamCache)
    uint32_t uiThreadAttribute = 7;  // worker core affinity mask; low 16 bits used

    S_PD_FS_INIT_PARAMS() = default;
    S_PD_FS_INIT_PARAMS(uint32_t flags, int32_t fileCount, int32_t mountCount, uint32_t threadPriority,
                        int32_t ramCacheSize, uint32_t threadAttribute)
        : uiFlags(flags), nFileCount(fileCount), nMountCount(mountCount), uiThreadPriority(threadPriority),
          nRamCacheSize(ramCacheSize), uiThreadAttribute(threadAttribute)
    {
    }
};
static_assert(sizeof(S_PD_FS_INIT_PARAMS) == 24);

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
