// The card mode's lines in the online layer's transcript: each card request with its result, each
// write of the block with its digest, the booked match. Handed to the layer's listener as card events.
#pragma once

#include <cstdint>

struct _SNetCsSrvData;

namespace card_transcript {

// One line as it stands (cut to 120 bytes).
void Line(const char* text);
// "request <name> <0|1>".
void Request(const char* name, bool result);
// The digest of a block: FNV-1a (32 bits) over its 34,552 bytes with the last save time read as 0,
// so that two writes of the same data at different times give the same digest.
uint32_t uiDigest(const _SNetCsSrvData& block);
// "srv <digest>" after a write, with " save failed" / " upload failed" when they did.
// "srv loaded <digest>" (" from the base edition" when so) after the start-up took a save file.
void SrvLoaded(const _SNetCsSrvData& block, bool base);
void SrvWritten(const _SNetCsSrvData& block, bool saved, bool upload, bool uploaded);

}  // namespace card_transcript
