// Merging of consecutive draws: what may be held, when a draw joins the held one, and the copies a
// held draw keeps of its records and vertices.
#include "platform/gx2/gx2_draw_merge.h"

#include <cstring>

namespace plat {

namespace {

// Vertices per primitive of the list modes that may be held; 0 for the others.
uint32_t uiListVertices(uint32_t mode)
{
    // Compared again in bJoin as a divisor: a held draw has passed this test in bHoldable, so the
    // count per primitive there is 1, 2 or 3 and not zero.
    switch (mode) {
    case GX2_PRIMITIVE_MODE_POINTS:
        return 1;
    case GX2_PRIMITIVE_MODE_LINES:
        return 2;
    case GX2_PRIMITIVE_MODE_TRIANGLES:
        return 3;
    default:
        return 0;
    }
}

// Whether an attribute reads a buffer the backend binds (the others are skipped at the draw).
bool bReadsBuffer(const GX2AttribStream& a, const GX2ContextState& state)
{
    // The index test comes first because it guards the aAttrib lookup that follows it.
    return a.buffer < kGx2AttribBuffers && a.location < 16 && state.aAttrib[a.buffer].pBuffer != nullptr;
}

// Whether a record is the held copy byte for byte (both absent counts as the same).
template <typename T>
bool bSameRecord(const T* record, const T& copy)
{
    // A null record passes without a look at the copy. That is sound only after bJoin has compared
    // the raw states, which settles that the held draw had a null pointer in the same place.
    return record == nullptr || std::memcmp(record, &copy, sizeof(T)) == 0;
}

// Copies a record and points the state's pointer at the copy.
template <typename T>
void Keep(const T* record, T* copy, const T** pointer)
{
    // With a null record the state keeps the null it was copied with, and the copy keeps stale
    // bytes that nothing reads.
    if (record != nullptr) {
        std::memcpy(copy, record, sizeof(T));
        *pointer = copy;
    }
}

}  // namespace

CGx2DrawMerger::CGx2DrawMerger() : m_pHeld(std::make_unique<SHeld>()) {}

// Hold and AppendVertices rely on this check and do not repeat it: the fetch shader and its
// attributes are non-null, the attributes fit aAttrib, and the vertex range lies inside each
// buffer.
bool CGx2DrawMerger::bHoldable(const GX2ContextState& state, const SGx2DrawArgs& args)
{
    const GX2FetchShader* fetch = state.pFetchShader;
    if (args.pIndices != nullptr || args.uiInstances != 1 || uiListVertices(args.uiMode) == 0 || fetch == nullptr ||
        fetch->attribs == nullptr || fetch->attribCount > kGx2HeldAttribs) {
        return false;
    }
    // Summed in 64 bits, so a first vertex near the 32-bit limit cannot wrap round to a small end.
    const uint64_t end = uint64_t{args.uiFirst} + args.uiCount;
    for (uint32_t i = 0; i < fetch->attribCount; ++i) {
        const GX2AttribStream& a = fetch->attribs[i];
        if (!bReadsBuffer(a, state)) {
            continue;
        }
        const SGx2AttribBinding& binding = state.aAttrib[a.buffer];
        // The last vertex counts as a full stride, because AppendVertices copies whole strides.
        // First 4, count 6 and stride 16 need (4 + 6) * 16 = 160 bytes. A stride of 0 would give
        // no bytes to copy.
        if (binding.uiStride == 0 || end * binding.uiStride > binding.uiSize) {
            return false;
        }
    }
    return true;
}

// Equal pointers do not prove equal records, since engine memory may be rewritten between two
// draws; the contents are compared with the copies taken by Hold.
bool CGx2DrawMerger::bSameRecords(const GX2ContextState& state) const
{
    const SHeld& h = *m_pHeld;
    for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
        if (!bSameRecord(state.apColorBuffer[i], h.aColour[i])) {
            return false;
        }
    }
    for (uint32_t i = 0; i < kGx2TextureUnits; ++i) {
        if (!bSameRecord(state.apPixelTexture[i], h.aTexture[i]) ||
            !bSameRecord(state.apPixelSampler[i], h.aSampler[i])) {
            return false;
        }
    }
    // The held fetch shader's attributes are the copies (its pointer differs by design).
    const GX2FetchShader* fetch = state.pFetchShader;
    // The counts are compared before the attributes, so the memcmp stays within the entries that
    // Hold filled.
    return bSameRecord(state.pDepthBuffer, h.Depth) && bSameRecord(state.pVertexShader, h.VertexShader) &&
           bSameRecord(state.pPixelShader, h.PixelShader) && fetch->programSize == h.Fetch.programSize &&
           fetch->program == h.Fetch.program && fetch->attribCount == h.Fetch.attribCount &&
           std::memcmp(fetch->attribs, h.aAttrib, fetch->attribCount * sizeof(GX2AttribStream)) == 0;
}

bool CGx2DrawMerger::bJoin(const GX2ContextState& state, const SGx2DrawArgs& args)
{
    if (!m_bHolding) {
        return false;
    }
    SHeld& h = *m_pHeld;
    const uint32_t perPrimitive = uiListVertices(h.Args.uiMode);
    // Order matters: bHoldable proves the fetch shader usable before bSameRecords reads through
    // it, and the memcmp of the raw state settles which pointers are null. A held count that is no
    // multiple of the primitive size is refused, because a triangle list of 7 vertices would take
    // its spare vertex into the joined draw's first triangle.
    if (args.uiMode != h.Args.uiMode || h.Args.uiCount % perPrimitive != 0 ||
        uint64_t{args.uiFirst} != uint64_t{h.uiRawFirst} + h.Args.uiCount || !bHoldable(state, args) ||
        std::memcmp(&state, &h.Raw, sizeof(GX2ContextState)) != 0 || !bSameRecords(state)) {
        return false;
    }
    AppendVertices(state, args);
    h.Args.uiCount += args.uiCount;
    return true;
}

// The draw must have passed bHoldable. Raw stays untouched for the comparison in bJoin, while
// State has its pointers moved onto the copies.
void CGx2DrawMerger::Hold(const GX2ContextState& state, const SGx2DrawArgs& args)
{
    SHeld& h = *m_pHeld;
    std::memcpy(&h.Raw, &state, sizeof(GX2ContextState));
    std::memcpy(&h.State, &state, sizeof(GX2ContextState));
    for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
        Keep(state.apColorBuffer[i], &h.aColour[i], &h.State.apColorBuffer[i]);
    }
    for (uint32_t i = 0; i < kGx2TextureUnits; ++i) {
        Keep(state.apPixelTexture[i], &h.aTexture[i], &h.State.apPixelTexture[i]);
        Keep(state.apPixelSampler[i], &h.aSampler[i], &h.State.apPixelSampler[i]);
    }
    Keep(state.pDepthBuffer, &h.Depth, &h.State.pDepthBuffer);
    Keep(state.pVertexShader, &h.VertexShader, &h.State.pVertexShader);
    Keep(state.pPixelShader, &h.PixelShader, &h.State.pPixelShader);
    Keep(state.pFetchShader, &h.Fetch, &h.State.pFetchShader);
    std::memcpy(h.aAttrib, state.pFetchShader->attribs, state.pFetchShader->attribCount * sizeof(GX2AttribStream));
    // The Fetch copy still points at the engine's attribute array until this line.
    h.Fetch.attribs = h.aAttrib;
    for (std::vector<uint8_t>& vertices : h.aVertices) {
        vertices.clear();
    }
    h.Args = args;
    // The vertex copies begin at the draw's first vertex. A draw with first 30 and count 3 is
    // issued as first 0, count 3, with uiRawFirst 30, so only a draw starting at 33 can join it.
    h.Args.uiFirst = 0;
    h.Args.uiCount = 0;
    h.uiRawFirst = args.uiFirst;
    AppendVertices(state, args);
    h.Args.uiCount = args.uiCount;
    m_bHolding = true;
}

// Reads the range from args, in engine memory, and leaves the held count to the caller.
void CGx2DrawMerger::AppendVertices(const GX2ContextState& state, const SGx2DrawArgs& args)
{
    SHeld& h = *m_pHeld;
    uint32_t copied = 0;
    const GX2FetchShader* fetch = state.pFetchShader;
    for (uint32_t i = 0; i < fetch->attribCount; ++i) {
        const GX2AttribStream& a = fetch->attribs[i];
        // Several attributes can share one buffer. The bit mask lets each buffer be appended once
        // per draw; a second append would put the following vertices at the wrong offset.
        if (!bReadsBuffer(a, state) || (copied & (1u << a.buffer)) != 0) {
            continue;
        }
        copied |= 1u << a.buffer;
        const SGx2AttribBinding& binding = state.aAttrib[a.buffer];
        const uint8_t* from = static_cast<const uint8_t*>(binding.pBuffer) + uint64_t{args.uiFirst} * binding.uiStride;
        std::vector<uint8_t>& vertices = h.aVertices[a.buffer];
        vertices.insert(vertices.end(), from, from + uint64_t{args.uiCount} * binding.uiStride);
        // The copy is the buffer the held draw reads.
        h.State.aAttrib[a.buffer].pBuffer = vertices.data();
        // Pointer and size are set after every append, since growing the vector may move its
        // storage.
        h.State.aAttrib[a.buffer].uiSize = static_cast<uint32_t>(vertices.size());
    }
}

}  // namespace plat
