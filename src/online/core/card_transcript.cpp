// The card mode's transcript lines.
#include "online/core/card_transcript.h"

#include <cstdio>

#include "online/core/net_srv_data.h"
#include "online/core/online_layer_events.h"

namespace card_transcript {

// Formats card-mode events as short text lines, cut to a local buffer by snprintf, and sends them
// through Line as EVENT_CARD notifications.
void Line(const char* text) { online_layer_events::Notify(online_layer_events::EVENT_CARD, 0, 0, text); }

void Request(const char* name, bool result)
{
    char line[96];
    std::snprintf(line, sizeof(line), "request %.60s %d", name, result ? 1 : 0);
    Line(line);
}

// Computes a 32-bit FNV-1a hash over the block, with the eight save-time bytes taken as zero.
// Blocks that differ only in their save time therefore share a digest, and loaded and written
// lines can be compared.
uint32_t uiDigest(const _SNetCsSrvData& block)
{
    constexpr uint32_t kSaveTime = _SNetCsSrvData::kLastSaveTimeOffset;
    uint32_t hash = 2166136261u;
    for (uint32_t i = 0; i < sizeof(block.aby); ++i) {
        const uint8_t byte = i >= kSaveTime && i < kSaveTime + 8 ? 0 : block.aby[i];
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

void SrvLoaded(const _SNetCsSrvData& block, bool base)
{
    char line[64];
    std::snprintf(line, sizeof(line), "srv loaded %08x%s", static_cast<unsigned>(uiDigest(block)),
                  base ? " from the base edition" : "");
    Line(line);
}

void SrvWritten(const _SNetCsSrvData& block, bool saved, bool upload, bool uploaded)
{
    char line[64];
    // An upload failure is named only if an upload was asked for.
    std::snprintf(line, sizeof(line), "srv %08x%s%s", static_cast<unsigned>(uiDigest(block)), saved ? "" : " save failed",
                  upload && !uploaded ? " upload failed" : "");
    Line(line);
}

}  // namespace card_transcript
