// The save-and-load service (least body until saving and loading are built): the one instance that
// start-up creates and the shutdown deletes. It makes no save directory and touches no file yet.
#pragma once
#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

class CSaveLoad {
public:
    // Nothing when an instance exists or the allocator is null; otherwise makes the instance from
    // the allocator and makes it current.
    static void CreateInstance(ovra::IMemoryAllocator* allocator);
    // With an instance and an allocator: destroys the instance, gives its memory back to the
    // allocator and forgets it.
    static void DeleteInstance(ovra::IMemoryAllocator* allocator);
    // The instance, or null.
    static CSaveLoad* pGetInstance();

    // True once the save directory is known to exist; never yet.
    int32_t isSaveDirReady() const { return m_nSaveDirReady; }

private:
    CSaveLoad() = default;
    ~CSaveLoad() = default;

    int32_t m_nSaveDirReady = 0;
};
