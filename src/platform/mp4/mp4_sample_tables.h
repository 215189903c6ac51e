// Whether an MP4 file's sample tables claim no more than the file can hold, checked on the boxes
// themselves before the demultiplexer builds its sample index from the counts they claim.
#pragma once

#include <cstdint>
#include <functional>

namespace mp4_sample_tables {

// read(offset, length, out) fills out with length bytes of the file at offset, false when they do
// not all lie inside it. size is the file's length (0 when not known: the sample bytes are then not
// held against it).
using FReadAt = std::function<bool(uint64_t offset, uint32_t length, uint8_t* out)>;

// True unless a track's sample table claims entries its box has no room for (sample sizes, chunk
// offsets, sample times, chunks, composition offsets, sync samples, a fragment's run), or samples of
// one size whose bytes together pass the file's length, or a movie in fragments with a track that has
// no track id to match its fragments by (no track header, or an id of 2^31 or more). Boxes that cannot
// be read whole, or larger than the check reads, are left to the demultiplexer (true).
bool bSampleTablesFit(const FReadAt& read, uint64_t size);

}  // namespace mp4_sample_tables
