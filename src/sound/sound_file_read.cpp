// The sound manager's file reads: one temporary buffer from the work allocator, as large as its largest
// free area, and a content file read whole into it when it fits.
#include "sound/sound_file_read.h"

#include "core/file/game_file_a.h"
#include "core/lowlib/core_hooks.h"
#include "core/memory/memory_allocator_if.h"
#include "sound/sound_manager_object.h"

bool bReadSoundFile(const char* name, char* buffer, uint32_t capacity, uint32_t* size)
{
    CAFile file;
    if (!file.bOpenToRead(name, 0, FILE_DIR_CONTENT, 0, 0, 0)) {
        return false;
    }
    const uint32_t bytes = file.dwGetSize();
    const bool fits = bytes <= capacity;
    if (fits) {
        file.bRead(buffer, bytes, nullptr, 0);
        *size = bytes;
    }
    file.bClose();
    return fits;
}

char* pTakeSoundWorkBuffer(uint32_t* capacity)
{
    ovra::IMemoryAllocator* work = g_CoreHooks.pfnGetWorkAllocator();
    *capacity = work != nullptr ? work->GetMaxFreeAreaSize() : 0;
    if (*capacity == 0) {
        return nullptr;
    }
    return static_cast<char*>(work->Alloc(*capacity, ovra::MakeAllocInfo(kSoundManagerAllocTag)));
}

void GiveSoundWorkBuffer(char* buffer)
{
    if (buffer != nullptr) {
        if (ovra::IMemoryAllocator* work = g_CoreHooks.pfnGetWorkAllocator()) {
            work->Free(buffer);
        }
    }
}
