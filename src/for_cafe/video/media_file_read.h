// The play loop's read callback (the demux framework's file and sample reads) and the reads behind
// it, for stream i's work record. A sample read takes its place in its data ring, at the current
// write offset or at the ring's start when it would pass the end; a sample larger than its ring is
// refused instead of written past the ring's end, which fails the stream.
#pragma once
#include <cstdint>

#include "for_cafe/video/mp4_demux_types.h"

namespace ovra::video::for_cafe {

void MediaFileReadInit(int i);
void MediaFileReadFree(int i);
// A header read into the scratch buffer: the byte count, 0 when it cannot be served.
uint32_t MediaFileReadData(const uint8_t** data, uint32_t* readSize, int64_t offset, uint32_t size, int i);
// Sample reads into the video and the audio data ring: the byte count, 0 when the data is not there;
// *refused is set for a sample larger than its ring.
uint32_t MediaFileReadDataV(const uint8_t** data, uint32_t* readSize, int64_t offset, uint32_t size, int i,
                            bool* refused);
uint32_t MediaFileReadDataA(const uint8_t** data, uint32_t* readSize, int64_t offset, uint32_t size, int i,
                            bool* refused);
// 0 done, 8 no data (end of the movie or a failed read), -1 a sample too large for its ring.
int32_t cbSetMediaContainerData(MP4DMXFW_UNIT* unit, void* unused);

// The data rings' sizes for the tracks' maximum bit rates: 1.5 s of video, 5 s of audio, plus margins.
uint32_t uiVideoDataRingSize(uint32_t maxBitRate);
uint32_t uiAudioDataRingSize(uint32_t maxBitRate);

}  // namespace ovra::video::for_cafe
