// The device as the factory of shaders, vertex declarations and streams: shaders are copied out of
// a checked compiled-shader file into device memory, equal declarations are shared, and every
// deletion unbinds the resource and takes it out of the fetch-shader cache before it is freed.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/device/gfx2_shader_file.h"
#include "gfx/device/scoped_free_memory.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/resources/cafe_stream.h"
#include "gfx/resources/cafe_vertex_decl.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/kernel/os_mutex.h"

namespace ovra {

namespace cafe_graphics_device_draw_resources {

// Alignments in bytes, as passed to the allocator's Align. GX2 addresses shader programs in units
// of 256 bytes, so lowering that one would have the GPU start fetching from the wrong place.
constexpr uint32_t kShaderHeaderAlign = 64;
constexpr uint32_t kShaderProgramAlign = 256;
constexpr uint32_t kVertexBufferAlign = 64;
constexpr uint32_t kIndexBufferAlign = 32;

// A shader of class T over copies of the header block and program of shader 0 of the stage in
// blocks of allocator, which it adopts; null, nothing left allocated, for a malformed file, an
// empty header or program, or memory that cannot be had.
template <typename T>
T* pCreateShader(const void* file, uint32_t size, E_GFX2_STAGE stage, IMemoryAllocator* allocator)
{
    // The checks run left to right and depend on each other: opened is filled by bGfx2OpenFile
    // before bGfx2GetShader reads it, and the sizes in read mean something only once that call has
    // succeeded. Nothing is allocated yet, so this exit has nothing to undo.
    S_GFX2_FILE opened = {};
    S_GFX2_SHADER read = {};
    if (file == nullptr || !bGfx2OpenFile(file, size, &opened) || !bGfx2GetShader(opened, stage, 0, &read) ||
        read.uiBlockSize == 0 || read.uiProgramSize == 0) {
        return nullptr;
    }
    // Both copies sit in scoped guards until a shader owns them. Each early return below therefore
    // gives back whatever was allocated, including the header when only the program allocation
    // failed.
    ScopedFreeMemory<uint8_t> header(
        static_cast<uint8_t*>(allocator->Align(read.uiBlockSize, kShaderHeaderAlign, MakeAllocInfo(kAllocTagGraphics))),
        allocator);
    ScopedFreeMemory<uint8_t> program(static_cast<uint8_t*>(allocator->Align(read.uiProgramSize, kShaderProgramAlign,
                                                                             MakeAllocInfo(kAllocTagGraphics))),
                                      allocator);
    if (header.get() == nullptr || program.get() == nullptr) {
        return nullptr;
    }
    std::memcpy(header.get(), read.pBlock, read.uiBlockSize);
    std::memcpy(program.get(), read.pProgram, read.uiProgramSize);
    // The CPU has just written the program through its cache. Without this flush the GPU could
    // fetch stale bytes from main memory.
    GX2Invalidate(GX2_INVALIDATE_MODE_CPU, program.get(), read.uiProgramSize);
    // The source lies inside the header block; the tables are read through pBlock.
    S_GFX2_SHADER record = read;
    // Rebases the source pointer from the file onto the copy by keeping its distance from the
    // block's start: a source 0x120 bytes into read.pBlock ends up 0x120 bytes into header. Left
    // alone, it would still point into the caller's file, which the shader may outlive.
    record.pcSource =
        reinterpret_cast<const char*>(header.get()) + (read.pcSource - reinterpret_cast<const char*>(read.pBlock));
    record.pBlock = header.get();
    record.pProgram = program.get();
    // Create receives the record by way of the copies, so both memcpy calls and the three pointer
    // changes have to come first. If it fails, the guards still free both blocks.
    T* shader = T::Create(record, allocator);
    if (shader == nullptr) {
        return nullptr;
    }
    // Ownership moves in this order: the shader adopts the blocks, then Save stops the guards from
    // freeing them. Leaving out a Save would free memory the shader still uses as soon as this
    // function returns.
    shader->AdoptImages(header.get(), program.get());
    header.Save();
    program.Save();
    return shader;
}

// A buffer of size bytes aligned to align from allocator, data copied in when given and the CPU
// cache flushed over it; null for size 0 (a stream without memory).
uint8_t* pStreamBuffer(IMemoryAllocator* allocator, const void* data, uint32_t size, uint32_t align)
{
    // Null has two meanings for the callers, an empty stream or a failed allocation, which is why
    // they test size != 0 together with the null pointer.
    if (size == 0) {
        return nullptr;
    }
    auto* buffer = static_cast<uint8_t*>(allocator->Align(size, align, MakeAllocInfo(kAllocTagGraphics)));
    // With no data the buffer is returned as the allocator gave it, neither cleared nor flushed;
    // the contents are then for the caller to write.
    if (buffer != nullptr && data != nullptr) {
        std::memcpy(buffer, data, size);
        GX2Invalidate(GX2_INVALIDATE_MODE_CPU, buffer, size);
    }
    return buffer;
}

// Equality is bytewise and depends on order: the same elements listed in another sequence count as
// a different declaration. The count test comes first so that memcmp stays within both arrays, and
// a count of 0 skips memcmp because elements may then be null.
bool bSameDeclaration(const CCafeVertexDeclaration& declaration, const S_GD_VERTEX_ELEMENT* elements, uint32_t count)
{
    return declaration.uiGetCount() == count &&
           (count == 0 || std::memcmp(declaration.pGetElements(), elements, count * sizeof(S_GD_VERTEX_ELEMENT)) == 0);
}

}  // namespace cafe_graphics_device_draw_resources

// ---- shaders ----

CCafeHLVertexShader* CCafeGraphicsDevice::CreateHLVertexShader(const void* file, uint32_t size)
{
    return cafe_graphics_device_draw_resources::pCreateShader<CCafeHLVertexShader>(file, size, E_GFX2_STAGE_VERTEX,
                                                                                   m_pAllocator);
}

CCafeHLPixelShader* CCafeGraphicsDevice::CreateHLPixelShader(const void* file, uint32_t size)
{
    return cafe_graphics_device_draw_resources::pCreateShader<CCafeHLPixelShader>(file, size, E_GFX2_STAGE_PIXEL,
                                                                                  m_pAllocator);
}

void CCafeGraphicsDevice::DeleteHLVertexShader(CCafeHLVertexShader* shader)
{
    if (shader == nullptr) {
        return;
    }
    // The cache lookup uses the shader's address as its key, so it has to happen while the shader
    // still exists. The null declaration means that only the shader is given to match on.
    m_DrawResources.fetchShaders.DeleteFromFetchShaderEntry(shader, nullptr);
    S_GD_RENDER_STATE& rs = m_RenderState;
    if (rs.pVertexShader == shader) {
        rs.pVertexShader = nullptr;
        m_uiDirty |= kGdDirtyVertexShader;
    }
    // The 2-D shader slot is cleared separately because one shader can sit in both slots. No dirty
    // flag goes with it, unlike the 3-D slot above.
    if (rs.p2DVertexShader == shader) {
        rs.p2DVertexShader = nullptr;
    }
    // The fetch shader bound last may have been the shader's.
    rs.pFetchShader = nullptr;
    // Set whether or not the shader was bound, because the fetch shader pointer was dropped
    // unconditionally and has to be chosen again before the next draw.
    m_uiDirty |= kGdDirtyFetchShader;
    shader->Destroy();
}

void CCafeGraphicsDevice::DeleteHLPixelShader(CCafeHLPixelShader* shader)
{
    if (shader == nullptr) {
        return;
    }
    // A pixel shader plays no part in the fetch-shader cache calls here, so clearing the two state
    // slots before Destroy is all the unbinding it gets.
    S_GD_RENDER_STATE& rs = m_RenderState;
    if (rs.pPixelShader == shader) {
        rs.pPixelShader = nullptr;
        m_uiDirty |= kGdDirtyPixelShader;
    }
    if (rs.p2DPixelShader == shader) {
        rs.p2DPixelShader = nullptr;
    }
    shader->Destroy();
}

// ---- vertex declarations ----

CCafeVertexDeclaration* CCafeGraphicsDevice::CreateVertexDeclaration(const S_GD_VERTEX_ELEMENT* elements,
                                                                     uint32_t count)
{
    namespace cgddr = cafe_graphics_device_draw_resources;
    // A null array is accepted only together with a count of 0, which describes a declaration
    // without elements.
    if (count > kMaxVertexElements || (elements == nullptr && count != 0)) {
        return nullptr;
    }
    // Held across both the search and the insertion. Otherwise two threads could each miss an
    // equal declaration and add their own copy.
    plat::CMutexLock lock(&m_Lock);
    CCafeSimpleList<CCafeVertexDeclaration>& list = m_DrawResources.declarations;
    list.SetAllocator(m_pAllocator);
    for (auto* node = list.GetFront(); node != nullptr; node = list.GetNext(node)) {
        if (cgddr::bSameDeclaration(*node->GetPtr(), elements, count)) {
            // A shared declaration gains one reference for each create call that finds it, so
            // every caller has its own DeleteVertexDeclaration to make.
            node->GetPtr()->uiIncRef();
            return node->GetPtr();
        }
    }
    CCafeVertexDeclaration* declaration = CCafeVertexDeclaration::Create(elements, count, m_pAllocator);
    if (declaration == nullptr) {
        return nullptr;
    }
    GX2Invalidate(GX2_INVALIDATE_MODE_CPU, declaration, sizeof(CCafeVertexDeclaration));
    // A declaration that cannot be listed is destroyed and not returned, so those handed out by
    // this method have all been in the list and could be found by later calls.
    if (list.AddTail(declaration) == nullptr) {
        declaration->Destroy();
        return nullptr;
    }
    return declaration;
}

CCafeVertexDeclaration* CCafeGraphicsDevice::CreateVertexDeclaration(const CCafeVertexDeclaration* base,
                                                                     const S_GD_VERTEX_ELEMENT* extra, uint32_t count)
{
    const uint32_t baseCount = base != nullptr ? base->uiGetCount() : 0;
    // Testing count on its own before the sum guards against unsigned wrap: with baseCount 1 and
    // count 0xFFFFFFFF the sum would be 0 and pass. The sum itself must stay below
    // kMaxVertexElements, which keeps the copies inside combined.
    if ((extra == nullptr && count != 0) || count >= kMaxVertexElements || baseCount + count >= kMaxVertexElements) {
        return nullptr;
    }
    S_GD_VERTEX_ELEMENT combined[kMaxVertexElements] = {};
    if (base != nullptr) {
        base->GetDeclaration(combined);
    }
    std::copy(extra, extra + count, combined + baseCount);
    // The local array is enough because the other overload only compares it or passes it to
    // Create. That overload also takes the lock, so none is taken here, and a combination that
    // already exists comes back shared.
    return CreateVertexDeclaration(combined, baseCount + count);
}

void CCafeGraphicsDevice::DeleteVertexDeclaration(CCafeVertexDeclaration* declaration)
{
    if (declaration == nullptr) {
        return;
    }
    {
        plat::CMutexLock lock(&m_Lock);
        // The list entry goes first, under the same lock the create path searches with, so no new
        // caller can be handed this declaration while it is being taken down.
        m_DrawResources.declarations.Erace(declaration);
        if (m_RenderState.pVertexDecl == declaration) {
            m_RenderState.pVertexDecl = nullptr;
        }
        if (m_pStored3DDeclaration == declaration) {
            m_pStored3DDeclaration = nullptr;
        }
        m_RenderState.pFetchShader = nullptr;
        m_uiDirty |= kGdDirtyFetchShader;
    }
    // Runs after the inner scope has released m_Lock, but before Destroy, since the cache needs
    // the declaration's address to find its entries.
    m_DrawResources.fetchShaders.DeleteFromFetchShaderEntry(nullptr, declaration);
    declaration->Destroy();
}

// ---- streams ----

CCafeVertexStream* CCafeGraphicsDevice::CreateVertexStream(const void* data, uint32_t size, OVRA_GD_STREAM_USAGE usage)
{
    namespace cgddr = cafe_graphics_device_draw_resources;
    ScopedFreeMemory<uint8_t> buffer(cgddr::pStreamBuffer(m_pAllocator, data, size, cgddr::kVertexBufferAlign),
                                     m_pAllocator);
    // Size 0 goes on with a null buffer and still produces a stream; only a failed allocation of a
    // real size stops here.
    if (size != 0 && buffer.get() == nullptr) {
        return nullptr;
    }
    CCafeVertexStream* stream = CCafeVertexStream::Create(buffer.get(), size, usage, m_pAllocator);
    if (stream == nullptr) {
        return nullptr;
    }
    // From here the stream is responsible for the memory, so the guard must let go of it next.
    stream->AdoptMemory();
    buffer.Save();
    stream->GetUpdater().SetInvalidateParam(GX2_INVALIDATE_MODE_ATTRIBUTE_BUFFER, buffer.get(), size);
    return stream;
}

CCafeIndexStream* CCafeGraphicsDevice::CreateIndexStream(const void* data, uint32_t size, OVRA_GD_INDEX_FORMAT format,
                                                         OVRA_GD_STREAM_USAGE usage)
{
    namespace cgddr = cafe_graphics_device_draw_resources;
    // An index size of 0 marks a format the raw device does not know. Checking it first means no
    // buffer is allocated for a stream that could not be drawn.
    if (CCafeRawGraphicsDevice::GetIndexDataType(format).uiIndexSize == 0) {
        return nullptr;
    }
    ScopedFreeMemory<uint8_t> buffer(cgddr::pStreamBuffer(m_pAllocator, data, size, cgddr::kIndexBufferAlign),
                                     m_pAllocator);
    if (size != 0 && buffer.get() == nullptr) {
        return nullptr;
    }
    CCafeIndexStream* stream = CCafeIndexStream::Create(buffer.get(), size, format, usage, m_pAllocator);
    if (stream == nullptr) {
        return nullptr;
    }
    stream->AdoptMemory();
    buffer.Save();
    return stream;
}

void CCafeGraphicsDevice::DeleteVertexStream(CCafeVertexStream* stream)
{
    if (stream == nullptr) {
        return;
    }
    // Goes through every slot without stopping at the first match, because one stream may be bound
    // to several slots at once. Resetting the whole binding also discards the values stored beside
    // the pointer.
    for (S_GD_VERTEX_STREAM_BINDING& binding : m_RenderState.aStream) {
        if (binding.pStream == stream) {
            binding = S_GD_VERTEX_STREAM_BINDING{};
        }
    }
    // The binding set aside for 3-D drawing is a separate copy; left in place, it could later
    // bring the destroyed stream back.
    if (m_Stored3DStream0.pStream == stream) {
        m_Stored3DStream0 = S_GD_VERTEX_STREAM_BINDING{};
    }
    stream->Destroy();
}

void CCafeGraphicsDevice::DeleteIndexStream(CCafeIndexStream* stream)
{
    if (stream == nullptr) {
        return;
    }
    if (m_RenderState.pIndexStream == stream) {
        m_RenderState.pIndexStream = nullptr;
    }
    if (m_pStored3DIndexStream == stream) {
        m_pStored3DIndexStream = nullptr;
    }
    stream->Destroy();
}

void CCafeGraphicsDevice::DeleteVertexProcessor(CCafeVertexProcessor* processor)
{
    if (processor != nullptr) {
        processor->Destroy();
    }
}

// ---- the fetch-shader cache ----

CCafeFetchShaderManager* CCafeGraphicsDevice::pGetFetchShaderManager()
{
    // The allocators are set again on each call, so the manager is configured before a caller gets
    // it. The fetch-shader allocator from the init parameters and the system default for the lists
    // are both optional, and m_pAllocator stands in for either.
    IMemoryAllocator* lists = pGetSystemDefaultAllocator();
    m_DrawResources.fetchShaders.SetAllocators(
        m_InitParams.pFetchShaderAllocator != nullptr ? m_InitParams.pFetchShaderAllocator : m_pAllocator,
        lists != nullptr ? lists : m_pAllocator);
    return &m_DrawResources.fetchShaders;
}

void CCafeGraphicsDevice::TermDrawResources()
{
    m_DrawResources.fetchShaders.Reset();
    // The bound fetch shader may have come from the cache just reset, so the pointer is dropped
    // and the dirty flag makes the next use look one up again.
    m_RenderState.pFetchShader = nullptr;
    m_uiDirty |= kGdDirtyFetchShader;
}

CCafeGraphicsDevice::S_DRAW_RESOURCES::~S_DRAW_RESOURCES() { Term(); }

void CCafeGraphicsDevice::S_DRAW_RESOURCES::Term()
{
    fetchShaders.Reset();
    // The declarations belong to their users; only the device's list goes.
    if (declarations.pGetAllocator() != nullptr) {
        // The list has an allocator only after the first CreateVertexDeclaration has set one;
        // without it nothing was ever added and there is nothing to clear.
        declarations.Clear();
    }
}

}  // namespace ovra
