// Content faults handed to the host by the full path of the content file.
#include "core/file/content_fault.h"

#include "core/file/game_file.h"

void NoteContentFault(const char* name, plat::EFsFault fault)
{
    if (const char* path = strGetFullPathName(name, 0, 0)) {
        plat::FsNoteFault(path, fault);
    }
}

void WarnContentFile(const char* name, plat::EFsFault fault)
{
    if (const char* path = strGetFullPathName(name, 0, 0)) {
        plat::FsWarnContent(path, fault);
    }
}
