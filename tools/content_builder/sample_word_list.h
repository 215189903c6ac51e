// The word list of the host's word filter: a few invented words, one a line.
#pragma once

#include "content_builder/link_file_writer.h"

namespace content_builder {

// Words the sample's filter masks (invented, so that tests can type them).
inline constexpr const char* kSampleFilteredWords[] = {"grubnik", "zorvath", "blemquist"};

// The list file's bytes: a comment line, then the words.
Bytes BuildWordListFile();

}  // namespace content_builder
