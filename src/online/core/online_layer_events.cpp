// The online layer's one event listener.
#include "online/core/online_layer_events.h"

#include <cstdio>

namespace online_layer_events {
namespace {

// Passes each event to the one installed listener inside the caller's own call, and drops it when
// there is none; EscapeText is a helper that keeps no state.
constinit PFN_LISTENER s_pfnListener = nullptr;
constinit void* s_pListenerContext = nullptr;

}  // namespace

void SetListener(PFN_LISTENER listener, void* context)
{
    s_pfnListener = listener;
    s_pListenerContext = context;
}

void Notify(EEvent event, int32_t a, int32_t b, const char* name)
{
    if (s_pfnListener != nullptr) {
        s_pfnListener(s_pListenerContext, event, a, b, name != nullptr ? name : "");
    }
}

void EscapeText(const char* text, char* out, uint32_t bytes)
{
    if (out == nullptr || bytes == 0) {
        return;
    }
    uint32_t at = 0;
    for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        const bool plain = c >= 0x20 && c < 0x7F && c != '\\';
        const uint32_t need = plain ? 1 : 4;
        // Keeps one byte for the terminator: an escaped first byte needs 4, so it fits when bytes
        // is 5 and leaves an empty text when it is 4.
        if (at + need >= bytes) {
            break;
        }
        if (plain) {
            out[at++] = static_cast<char>(c);
        } else {
            // The 5 includes snprintf's terminator, which the next byte written replaces.
            std::snprintf(out + at, 5, "\\x%02X", c);
            at += 4;
        }
    }
    out[at] = '\0';
}

}  // namespace online_layer_events
