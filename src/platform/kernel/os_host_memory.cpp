// The host's own memory over the C heap, apart from the program's engine pool.
#include "platform/kernel/os_host_memory.h"

#include <cstdlib>

namespace plat {

void* pHostAlloc(size_t size) { return std::malloc(size != 0 ? size : 1); }

void HostFree(void* p) { std::free(p); }

std::shared_ptr<uint8_t[]> pHostShareBytes(size_t count)
{
    uint8_t* bytes = static_cast<uint8_t*>(pHostAlloc(count));
    if (bytes == nullptr) {
        return nullptr;
    }
    return std::shared_ptr<uint8_t[]>(bytes, SHostFree(), CHostAllocator<uint8_t>());
}

}  // namespace plat
