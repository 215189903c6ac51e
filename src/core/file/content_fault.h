// What the game tells the host of a content file it cannot use as it is: a fault that may end the
// run (noted, for the line the run then ends with), or one the game goes on from (a warning line,
// once a run). Names are relative to the content, as the game's file classes take them.
#pragma once

#include "platform/fs/fs_report.h"

// Notes that the content file is too short or damaged (a file that does not open is noted by the
// host's file system itself).
void NoteContentFault(const char* name, plat::EFsFault fault);
// Warns that the game goes on without the content file, or with only what it holds. FS_FAULT_NONE
// gives the fault noted for it last (a failed open's).
void WarnContentFile(const char* name, plat::EFsFault fault = plat::FS_FAULT_NONE);
