// Merging of consecutive draws for a backend: a plain draw (not indexed, one instance, a list of
// points, lines or triangles, every attribute read from a buffer with a stride) is held instead of
// issued, and a following draw joins it when it continues the held vertices with the very same
// state (the records its pointers name included). The held draw keeps copies of those records and
// of its vertices, taken when each draw was executed, so what it issues later is what each draw
// would have drawn at once even when engine memory has changed since.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_records.h"

namespace plat {

// The most attributes a held draw's fetch shader may have.
constexpr uint32_t kGx2HeldAttribs = 16;

class CGx2DrawMerger {
public:
    CGx2DrawMerger();
    CGx2DrawMerger(const CGx2DrawMerger&) = delete;
    CGx2DrawMerger& operator=(const CGx2DrawMerger&) = delete;

    // Whether a draw may be held at all.
    static bool bHoldable(const GX2ContextState& state, const SGx2DrawArgs& args);

    // Adds the draw to the held one when it continues it with the same state; false otherwise (and
    // nothing changes).
    bool bJoin(const GX2ContextState& state, const SGx2DrawArgs& args);
    // Holds a holdable draw (nothing may be held).
    void Hold(const GX2ContextState& state, const SGx2DrawArgs& args);

    bool bHolding() const { return m_bHolding; }
    // The held draw as it is to be issued: its state, whose pointers name the merger's copies and
    // whose attribute buffers are the merger's copies of the vertices (from the held first vertex
    // on), and its arguments, counted from vertex 0 of those copies. Valid until the next Hold.
    const GX2ContextState& rHeldState() const { return m_pHeld->State; }
    const SGx2DrawArgs& rHeldArgs() const { return m_pHeld->Args; }
    // Ends the holding (the caller issues the held draw first).
    void Release() { m_bHolding = false; }

private:
    struct SHeld {
        GX2ContextState Raw;    // as executed: pointers into engine memory
        GX2ContextState State;  // pointers on the copies below
        GX2ColorBuffer aColour[kGx2ColorTargets];
        GX2DepthBuffer Depth;
        GX2VertexShader VertexShader;
        GX2PixelShader PixelShader;
        GX2FetchShader Fetch;
        GX2AttribStream aAttrib[kGx2HeldAttribs];
        GX2Texture aTexture[kGx2TextureUnits];
        GX2Sampler aSampler[kGx2TextureUnits];
        SGx2DrawArgs Args;     // as issued: from vertex 0 of the copies
        uint32_t uiRawFirst;   // the first vertex in engine memory
        std::vector<uint8_t> aVertices[kGx2AttribBuffers];
    };

    bool bSameRecords(const GX2ContextState& state) const;
    void AppendVertices(const GX2ContextState& state, const SGx2DrawArgs& args);

    std::unique_ptr<SHeld> m_pHeld;
    bool m_bHolding = false;
};

}  // namespace plat
