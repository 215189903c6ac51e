// The play loop's sample callback: the container report and the decoded pictures and audio blocks
// queued for the output threads (audio copied into the PCM rings), with the start once enough is
// buffered.
#pragma once
#include <cstdint>

#include "for_cafe/video/mp4_demux_types.h"

namespace ovra::video::for_cafe {

// 0 done, 7 busy (the queue is full: call again), -1 refused (full after the input ended, or a block
// that does not fit its place in the PCM rings).
int32_t cbGetMediaSampleData(MP4DMXFW_UNIT* unit, void* unused);

}  // namespace ovra::video::for_cafe
