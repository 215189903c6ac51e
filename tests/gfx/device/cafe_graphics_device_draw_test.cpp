// The device as factory and drawer, over the GPU stand-in's call log: shaders outlive the file
// they came from and find their clip-plane uniform, malformed files leave nothing allocated, equal
// declarations are one object, shaders of one attribute list share a fetch shader, deletions
// unbind, every draw range is kept inside its streams before the GPU sees it, and a render-target
// copy is a surface copy or one drawn sprite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/device/cafe_2d_streamset.h"
#include "gfx/device/cafe_builtin_shaders.h"
#include "gfx/device/device_fixture.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/resources/cafe_stream.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_vertex_decl.h"
#include "platform/gx2/gx2_stream_out.h"
#include "shader_packer/gfx2_writer.h"

namespace cafe_graphics_device_draw_test {

using ovra::CCafeGraphicsDevice;
using ovra::S_GD_VERTEX_ELEMENT;

// Declaration types and usages.
constexpr int8_t kFloat3 = 2;
// Types and usages are both plain int8_t, so the compiler cannot tell them apart: in an
// S_GD_VERTEX_ELEMENT initializer the type goes third and the usage fifth.
constexpr int8_t kColour = 13;
constexpr int8_t kFloat2 = 1;
constexpr int8_t kPosition = 0;
constexpr int8_t kTexcoord = 5;
constexpr int8_t kColourUsage = 10;

// A 28-byte vertex (unlike the 2-D batch's own declaration, which the device shares too).
const std::vector<S_GD_VERTEX_ELEMENT> kSpriteElements = {
    {0, 0, kFloat3, 0, kPosition, 0}, {0, 16, kColour, 0, kColourUsage, 0}, {0, 20, kFloat2, 0, kTexcoord, 0}};

// A file of one vertex shader reading the named attributes, with the named uniforms.
shader_packer::SFile VertexFile(const std::vector<std::string>& attributes,
                                const std::vector<std::string>& uniforms = {})
{
    shader_packer::SShader s;
    for (uint32_t i = 0; i < attributes.size(); ++i) {
        s.attributes.push_back({attributes[i], i, 4});
    }
    // Registers are handed out in steps of four in list order, so the first uniform sits at 0 and
    // the second at 4. AShaderKeepsItsOwnCopyOfTheFile reads that 4 back for "uOffset".
    for (uint32_t i = 0; i < uniforms.size(); ++i) {
        s.uniforms.push_back({uniforms[i], 4 * i, 1, 4});
    }
    // The second list stays empty, so the file holds vertex shader 0 and no pixel shader. The
    // malformed-file test relies on this when it asks the same bytes for a pixel shader.
    return shader_packer::Build({s}, {});
}

// Executed entries of op since the log was cleared.
std::vector<plat::SGx2LogEntry> Executed(plat::EGx2Op op)
{
    // Entries are copied out, so a result stays valid after a later Gx2LogClear().
    std::vector<plat::SGx2LogEntry> found;
    for (const plat::SGx2LogEntry& e : plat::Gx2LogEntries()) {
        // A call that was only recorded into a display list, or refused, does not count here. An
        // empty result therefore means that nothing ran, not that nothing was called.
        if (e.eOp == op && e.eKind == plat::GX2_LOG_EXECUTED) {
            found.push_back(e);
        }
    }
    return found;
}

// Call-log operations (any kind) in order, of those named.
std::vector<plat::EGx2Op> Sequence(std::initializer_list<plat::EGx2Op> ops)
{
    std::vector<plat::EGx2Op> seen;
    for (const plat::SGx2LogEntry& e : plat::Gx2LogEntries()) {
        // Entries of the executed kind are left out, so an operation logged both as a call and as
        // its execution is listed once. Refused and recorded calls do appear, which is why the
        // stream-out test counts refusals separately.
        if (e.eKind != plat::GX2_LOG_EXECUTED && std::find(ops.begin(), ops.end(), e.eOp) != ops.end()) {
            seen.push_back(e.eOp);
        }
    }
    return seen;
}

// A reset device; the heap's use after the reset is the baseline every test returns to.
class DeviceDrawTest : public device_fixture::GraphicsDeviceFixture {
protected:
    // The order matters. The baseline is read only after Reset(), or the memory that the reset
    // takes would look like a leak in each test, and the log is cleared last so that a test sees
    // its own calls alone. A failed ASSERT here skips the test body, but TearDown() still runs,
    // perhaps with a null device.
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_Params.uiVertexCapacity = 64;
        m_pDevice = pCreate();
        ASSERT_NE(m_pDevice, nullptr);
        ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
        m_uiBaseline = m_Allocator.GetUsedSize();
        m_uiDeclarations = m_pDevice->uiGetVertexDeclarationCount();
        plat::Gx2LogClear();
    }

    // The caller owns one reference and gives it back with InterRelease(). Tests pass a temporary
    // file here that dies at the end of the statement, so this works only because the shader
    // copies what it needs.
    ovra::CCafeHLVertexShader* pVertexShader(const shader_packer::SFile& file)
    {
        return m_pDevice->CreateHLVertexShader(file.bytes.data(), static_cast<uint32_t>(file.bytes.size()));
    }
    ovra::CCafeHLPixelShader* pBuiltinPixelShader()
    {
        // VertexFile() builds vertex shaders only, so tests that need a pixel shader take one of
        // the device's builtin images.
        const ovra::S_BUILTIN_SHADER_IMAGE image = ovra::GetBuiltinShaderImage(ovra::E_BUILTIN_SHADER_2D_PIXEL_OP3);
        return m_pDevice->CreateHLPixelShader(image.pData, image.uiSize);
    }
    // Each successful call takes a reference, also when it answers an object that already exists,
    // so each needs its own Release().
    ovra::CCafeVertexDeclaration* pDeclaration(const std::vector<S_GD_VERTEX_ELEMENT>& elements)
    {
        return m_pDevice->CreateVertexDeclaration(elements.data(), static_cast<uint32_t>(elements.size()));
    }
    // The subtraction is unsigned: if use ever fell below the baseline, the result would wrap to a
    // huge number and the comparison with 0 would fail as well.
    uint32_t uiUsedAboveBaseline() const { return m_Allocator.GetUsedSize() - m_uiBaseline; }

    CCafeGraphicsDevice* m_pDevice = nullptr;
    uint32_t m_uiBaseline = 0;
    uint32_t m_uiDeclarations = 0;  // the device's own (the 2-D batch's)
};

// ---- shaders ----

TEST_F(DeviceDrawTest, AShaderKeepsItsOwnCopyOfTheFile)
{
    // "uOffset" is placed second on purpose: its register is 4, which a zeroed or lost table could
    // not give by chance.
    shader_packer::SFile file = VertexFile({"ovraPosition0"}, {"uProjection", "uOffset"});
    ovra::CCafeHLVertexShader* shader = pVertexShader(file);
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->uiGetRefCount(), 1u);
    // The file goes; the shader's tables, source and program stay readable.
    std::memset(file.bytes.data(), 0, file.bytes.size());
    // shrink_to_fit() is only a request, so the storage may survive. Zeroing the bytes first makes
    // sure that a shader still pointing into the file would read zeros and miss the checks below.
    file.bytes.clear();
    file.bytes.shrink_to_fit();
    ovra::S_GFX2_UNIFORM uniform = {};
    // The lookup goes from name to handle and from handle to uniform, so it reads both the name
    // and the table entry after the file is gone.
    ASSERT_TRUE(shader->bGetUniform(shader->GetShaderParamHandleByNameImpl("uOffset"), &uniform));
    EXPECT_STREQ(uniform.pcName, "uOffset");
    EXPECT_EQ(uniform.uiRegister, 4u);
    EXPECT_STREQ(shader->pGetShader()->hostSource, "void main() {}");
    const uint8_t program[] = {0xC0, 0xDE, 0x00, 0x01};
    // The size is asserted before the compare, so memcmp() cannot read past a shorter program.
    ASSERT_EQ(shader->pGetShader()->programSize, sizeof(program));
    EXPECT_EQ(std::memcmp(shader->pGetShader()->program, program, sizeof(program)), 0);
    // The program image comes from the device's heap, so the release below must hand it back for
    // use to return to the baseline.
    EXPECT_TRUE(bInHeap(shader->pGetProgramImage()));
    shader->InterRelease();
    EXPECT_EQ(uiUsedAboveBaseline(), 0u);
}

TEST_F(DeviceDrawTest, TheClipPlaneUniformIsFoundUnderEitherName)
{
    struct SCase {
        std::vector<std::string> uniforms;
        const char* pcExpected;  // null: none
    };
    // The third case fixes the priority: "ovraClipPlane" wins although "pvxClipPlane" comes first
    // in the file, so the search goes by name and not by table order.
    const SCase cases[] = {
        {{"ovraClipPlane"}, "ovraClipPlane"},
        {{"uOther", "pvxClipPlane"}, "pvxClipPlane"},
        {{"pvxClipPlane", "ovraClipPlane"}, "ovraClipPlane"},
        {{"uOther"}, nullptr},
    };
    for (const SCase& c : cases) {
        ovra::CCafeHLVertexShader* shader = pVertexShader(VertexFile({"ovraPosition0"}, c.uniforms));
        ASSERT_NE(shader, nullptr);
        ovra::S_GFX2_UNIFORM uniform = {};
        if (c.pcExpected == nullptr) {
            EXPECT_EQ(shader->pGetClipPlane(), nullptr);
        } else {
            // pGetClipPlane() answers only a handle, so it is resolved to a uniform to see which
            // of the two names was found.
            ASSERT_TRUE(shader->bGetUniform(shader->pGetClipPlane(), &uniform)) << c.pcExpected;
            EXPECT_STREQ(uniform.pcName, c.pcExpected);
        }
        shader->InterRelease();
    }
    EXPECT_EQ(uiUsedAboveBaseline(), 0u);
}

TEST_F(DeviceDrawTest, AMalformedOrMismatchedFileGivesNoShaderAndKeepsNothing)
{
    const shader_packer::SFile good = VertexFile({"ovraPosition0"});
    shader_packer::SFile noProgram = good;
    // Only one word differs from the good file and the length stays the same, so a refusal can
    // come only from the program size of zero. The bad magic below is built the same way.
    noProgram.Put32(noProgram.uiFixed(noProgram.vertex[0], 2), 0);  // program size
    shader_packer::SFile badMagic = good;
    badMagic.Put32(0, 0x47667833u);
    const uint32_t size = static_cast<uint32_t>(good.bytes.size());
    // One byte short is the smallest truncation, so the loader has to compare the sizes in the
    // file with the size it was given.
    EXPECT_EQ(m_pDevice->CreateHLVertexShader(good.bytes.data(), size - 1), nullptr);
    EXPECT_EQ(m_pDevice->CreateHLVertexShader(nullptr, size), nullptr);
    EXPECT_EQ(m_pDevice->CreateHLVertexShader(noProgram.bytes.data(), size), nullptr);
    EXPECT_EQ(m_pDevice->CreateHLVertexShader(badMagic.bytes.data(), size), nullptr);
    // A file of vertex shaders has no pixel shader 0.
    EXPECT_EQ(m_pDevice->CreateHLPixelShader(good.bytes.data(), size), nullptr);
    // One check covers all five failures: whatever a failed creation had already allocated must
    // have been given back before it answered null.
    EXPECT_EQ(uiUsedAboveBaseline(), 0u);
}

TEST_F(DeviceDrawTest, DeletingAppliedShadersUnbindsThem)
{
    ovra::CCafeHLVertexShader* vertex = pVertexShader(VertexFile({"ovraPosition0"}));
    ovra::CCafeHLPixelShader* pixel = pBuiltinPixelShader();
    ASSERT_NE(vertex, nullptr);
    ASSERT_NE(pixel, nullptr);
    m_pDevice->SetHLVertexShader(vertex);
    m_pDevice->SetHLPixelShader(pixel);
    // One release deletes each shader although it is applied, so the render state holds no
    // reference of its own. The deletion must clear the state's pointer, or the next draw would
    // use freed memory.
    vertex->InterRelease();
    pixel->InterRelease();
    EXPECT_EQ(m_pDevice->GetRenderState().pVertexShader, nullptr);
    EXPECT_EQ(m_pDevice->GetRenderState().pPixelShader, nullptr);
    EXPECT_EQ(uiUsedAboveBaseline(), 0u);
}

// ---- declarations and fetch shaders ----

TEST_F(DeviceDrawTest, EqualDeclarationsAreOneObject)
{
    ovra::CCafeVertexDeclaration* first = pDeclaration(kSpriteElements);
    ovra::CCafeVertexDeclaration* again = pDeclaration(kSpriteElements);
    std::vector<S_GD_VERTEX_ELEMENT> shifted = kSpriteElements;
    // Moving the last element from 20 to 24 changes a single field, which is enough to make a
    // different declaration.
    shifted[2].sOffset = 24;
    ovra::CCafeVertexDeclaration* other = pDeclaration(shifted);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(again, first);
    // The second creation allocated no object but added a reference to the first.
    EXPECT_EQ(first->uiGetRefCount(), 2u);
    EXPECT_NE(other, first);
    // Three creations give two objects: the sprite declaration, shared, and the shifted one.
    EXPECT_EQ(m_pDevice->uiGetVertexDeclarationCount(), m_uiDeclarations + 2);
    // Combining the first two elements with the third is the same declaration once more.
    ovra::CCafeVertexDeclaration* base = pDeclaration({kSpriteElements[0], kSpriteElements[1]});
    // The two elements of base plus the third make the list of kSpriteElements again, so the
    // search for an equal declaration runs on the combined list, not on the way it was put
    // together.
    EXPECT_EQ(m_pDevice->CreateVertexDeclaration(base, &kSpriteElements[2], 1), first);
    EXPECT_EQ(first->uiGetRefCount(), 3u);
    // first is listed three times because three calls answered it: two direct creations and one
    // combination. One release fewer would leave it in the device's list and fail the count below.
    for (ovra::CCafeVertexDeclaration* d : {first, first, first, other, base}) {
        d->Release();
    }
    EXPECT_EQ(m_pDevice->uiGetVertexDeclarationCount(), m_uiDeclarations);
    EXPECT_EQ(uiUsedAboveBaseline(), 0u);
}

TEST_F(DeviceDrawTest, DeclarationsOfSixteenOrMoreElementsAreRefused)
{
    // Seventeen is well over the limit; the exact edge is tested further down, where 10 + 6 = 16
    // is refused and 10 + 5 = 15 is accepted.
    const std::vector<S_GD_VERTEX_ELEMENT> seventeen(17, kSpriteElements[0]);
    EXPECT_EQ(m_pDevice->CreateVertexDeclaration(seventeen.data(), 17), nullptr);
    EXPECT_EQ(m_pDevice->CreateVertexDeclaration(nullptr, 2), nullptr);
    std::vector<S_GD_VERTEX_ELEMENT> ten(10, kSpriteElements[0]);
    // The offsets run 0, 4, up to 36, so the ten elements differ from each other.
    for (int16_t i = 0; i < 10; ++i) {
        ten[i].sOffset = static_cast<int16_t>(4 * i);
    }
    ovra::CCafeVertexDeclaration* base = pDeclaration(ten);
    ASSERT_NE(base, nullptr);
    const std::vector<S_GD_VERTEX_ELEMENT> extra(6, kSpriteElements[1]);
    // Each part is within the limit by itself, so the check has to be on the sum of both counts.
    EXPECT_EQ(m_pDevice->CreateVertexDeclaration(base, extra.data(), 6), nullptr);
    ovra::CCafeVertexDeclaration* fifteen = m_pDevice->CreateVertexDeclaration(base, extra.data(), 5);
    ASSERT_NE(fifteen, nullptr);
    EXPECT_EQ(fifteen->uiGetCount(), 15u);
    fifteen->Release();
    base->Release();
    EXPECT_EQ(uiUsedAboveBaseline(), 0u);
}

class DeviceFetchShaderTest : public DeviceDrawTest {
protected:
    // Binds the pair and applies the shaders; answers the fetch shader the GPU was given (null when
    // none was bound).
    const void* pBindPair(ovra::CCafeHLVertexShader* shader, ovra::CCafeVertexDeclaration* declaration)
    {
        // Clearing first limits the answer to this bind. Setting the shader and the declaration
        // only notes them; the fetch shader is looked up or built in SetShadersInternal(), which
        // is why that call must come last.
        plat::Gx2LogClear();
        m_pDevice->SetHLVertexShader(shader);
        m_pDevice->SetVertexDeclaration(declaration);
        m_pDevice->SetShadersInternal();
        const std::vector<plat::SGx2LogEntry> set = Executed(plat::GX2_OP_SET_FETCH_SHADER);
        // The log keeps arguments as 64-bit integers, so the address goes through uintptr_t on its
        // way back to a pointer. If several were set, the last one is what the GPU is left with.
        return set.empty() ? nullptr : reinterpret_cast<const void*>(static_cast<uintptr_t>(set.back().aullArg[0]));
    }
};

// The cache shares a set between shaders whose attribute records are equal, names' storage
// included: two shaders over one record share, while each shader the device creates from a file
// has names of its own.
TEST_F(DeviceFetchShaderTest, ShadersOfOneAttributeListShareTheFetchShaderOfADeclaration)
{
    const shader_packer::SFile file = VertexFile({"ovraPosition0", "ovraColor0"});
    ovra::S_GFX2_SHADER record = {};
    ASSERT_TRUE(shader_packer::bLoad(file.bytes, ovra::E_GFX2_STAGE_VERTEX, 0, &record));
    // a and b are made straight from one record, bypassing the device, so their attribute names
    // share storage. They still use the fixture's allocator, so the leak check at the end covers
    // them.
    ovra::CCafeHLVertexShader* a = ovra::CCafeHLVertexShader::Create(record, &m_Allocator);
    ovra::CCafeHLVertexShader* b = ovra::CCafeHLVertexShader::Create(record, &m_Allocator);
    ovra::CCafeHLVertexShader* c = pVertexShader(file);
    ovra::CCafeVertexDeclaration* sprite = pDeclaration(kSpriteElements);
    ovra::CCafeVertexDeclaration* positions = pDeclaration({kSpriteElements[0]});
    ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr && sprite != nullptr && positions != nullptr);
    // The cache may already hold sets, so later counts are compared with this value and not with
    // zero.
    const uint32_t sets = m_pDevice->pGetFetchShaderManager()->uiGetSetCount();

    const void* fetchA = pBindPair(a, sprite);
    const void* fetchB = pBindPair(b, sprite);
    const void* fetchC = pBindPair(c, sprite);
    const void* fetchAPositions = pBindPair(a, positions);
    ASSERT_NE(fetchA, nullptr);
    EXPECT_EQ(fetchB, fetchA);
    EXPECT_NE(fetchC, nullptr);
    EXPECT_NE(fetchC, fetchA);
    EXPECT_NE(fetchAPositions, fetchA);
    // The four binds add two sets: a with sprite makes the first, b joins it, c makes the second,
    // and a with positions only adds another fetch shader to the first.
    EXPECT_EQ(m_pDevice->pGetFetchShaderManager()->uiGetSetCount(), sets + 2);
    // The same pair again binds nothing new: the bit was cleared with the bind.
    EXPECT_EQ(pBindPair(a, positions), nullptr);
    // Back to a pair built before: the cached fetch shader, not a new one.
    EXPECT_EQ(pBindPair(b, sprite), fetchA);

    // A deleted declaration takes its fetch shaders along; a set left with none goes.
    sprite->Release();
    // The set of c held only the sprite's fetch shader and goes, while the set of a and b still
    // holds the one for positions. That leaves one of the two added sets.
    EXPECT_EQ(m_pDevice->pGetFetchShaderManager()->uiGetSetCount(), sets + 1);
    // The current fetch shader belonged to sprite. If the state kept the pointer, the device could
    // take a freed object for one that is already bound.
    EXPECT_EQ(m_pDevice->GetRenderState().pFetchShader, nullptr);
    for (ovra::CCafeHLVertexShader* s : {a, b, c}) {
        s->InterRelease();
    }
    positions->Release();
    EXPECT_EQ(m_pDevice->pGetFetchShaderManager()->uiGetSetCount(), sets);
    EXPECT_EQ(uiUsedAboveBaseline(), 0u);
}

TEST_F(DeviceFetchShaderTest, AResetEmptiesTheCacheButKeepsDeclarationsShared)
{
    ovra::CCafeHLVertexShader* shader = pVertexShader(VertexFile({"ovraPosition0", "ovraColor0"}));
    ovra::CCafeVertexDeclaration* declaration = pDeclaration(kSpriteElements);
    ASSERT_TRUE(shader != nullptr && declaration != nullptr);
    ASSERT_NE(pBindPair(shader, declaration), nullptr);
    ASSERT_TRUE(m_pDevice->Reset(GameParams(6), nullptr));
    EXPECT_EQ(m_pDevice->pGetFetchShaderManager()->uiGetSetCount(), 0u);
    // The shader remembers the set it was given. That pointer must be cleared together with the
    // cache, or the next bind would follow it into freed memory.
    EXPECT_EQ(shader->pGetFetchShaderSet(), nullptr);
    // This call takes a second reference to the same declaration, which is why two releases follow
    // at the end.
    EXPECT_EQ(pDeclaration(kSpriteElements), declaration);
    // The pair builds again on its next bind.
    EXPECT_NE(pBindPair(shader, declaration), nullptr);
    declaration->Release();
    declaration->Release();
    shader->InterRelease();
}

TEST_F(DeviceFetchShaderTest, TheRawDeviceBuildsCacheObjectsFromTheDeviceAllocator)
{
    ovra::CCafeRawGraphicsDevice raw(m_pDevice);
    ovra::CCafeHLVertexShader* shader = pVertexShader(VertexFile({"ovraPosition0", "ovraColor0"}));
    // "position" is not an attribute name the cache knows, so no set can be made for this shader
    // although the shader itself is valid.
    ovra::CCafeHLVertexShader* unknown = pVertexShader(VertexFile({"position"}));
    ovra::CCafeVertexDeclaration* declaration = pDeclaration(kSpriteElements);
    ASSERT_TRUE(shader != nullptr && unknown != nullptr && declaration != nullptr);
    EXPECT_EQ(raw.CreateFetchShaderSet(unknown), nullptr);
    // A count of 17 is refused before anything is built; the valid call below asks for 2, the
    // number of attributes in the shader.
    EXPECT_EQ(raw.CreateFetchShader(declaration, 17), nullptr);
    ovra::CCafeFetchShaderSet* set = raw.CreateFetchShaderSet(shader);
    ovra::CCafeFetchShader* fetch = raw.CreateFetchShader(declaration, 2);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(fetch, nullptr);
    EXPECT_TRUE(bInHeap(set));
    EXPECT_TRUE(bInHeap(fetch));
    EXPECT_EQ(set->uiGetAttributeCount(), 2u);
    // Objects made directly through the raw device belong to the caller, so they are deleted here
    // by hand. The bind that follows makes the manager build its own.
    ovra::CCafeRawGraphicsDevice::DeleteFetchShader(fetch);
    ovra::CCafeRawGraphicsDevice::DeleteFetchShaderSet(set);
    // The cache empties on request; the shaders' next bind builds again.
    pBindPair(shader, declaration);
    EXPECT_NE(m_pDevice->pGetFetchShaderManager()->uiGetSetCount(), 0u);
    raw.ResetFetchShaderManager();
    EXPECT_EQ(m_pDevice->pGetFetchShaderManager()->uiGetSetCount(), 0u);
    // Emptying the cache has to clear both places that point into it, the shader's set and the
    // state's current fetch shader. Otherwise the next bind would reuse freed objects instead of
    // building again.
    EXPECT_EQ(shader->pGetFetchShaderSet(), nullptr);
    EXPECT_EQ(m_pDevice->GetRenderState().pFetchShader, nullptr);
    EXPECT_NE(pBindPair(shader, declaration), nullptr);
    for (ovra::CCafeHLVertexShader* s : {shader, unknown}) {
        s->InterRelease();
    }
    declaration->Release();
}

// ---- streams and 3-D draws ----

class DeviceIndexedDrawTest : public DeviceDrawTest {
protected:
    // Streams are released before the base class takes the device down, because their deletion
    // still needs it. The leak check also runs here, so each test in this class must release its
    // own shaders and declarations before it ends.
    void TearDown() override
    {
        for (ovra::CCafeIndexStream* s : m_Indices) {
            s->InterRelease();
        }
        if (m_pVertices != nullptr) {
            m_pVertices->InterRelease();
        }
        // The device is null when SetUp() failed early; there is then no baseline to compare with.
        if (m_pDevice != nullptr) {
            EXPECT_EQ(uiUsedAboveBaseline(), 0u);
        }
        DeviceDrawTest::TearDown();
    }
    ovra::CCafeIndexStream* pIndices(ovra::OVRA_GD_INDEX_FORMAT format, uint32_t count)
    {
        const uint32_t size = count * (format == ovra::OVRA_GD_INDEX_FORMAT_16 ? 2 : 4);
        std::vector<uint8_t> data(size, 0);
        // The list owns the stream and TearDown() releases it. A test that releases one itself
        // must take it out of the list first.
        m_Indices.push_back(m_pDevice->CreateIndexStream(data.data(), size, format, ovra::OVRA_GD_STREAM_USAGE_STATIC));
        return m_Indices.back();
    }
    std::vector<ovra::CCafeIndexStream*> m_Indices;
    ovra::CCafeVertexStream* m_pVertices = nullptr;
};

TEST_F(DeviceIndexedDrawTest, AnIndexRangeIsKeptInsideTheIndexStream)
{
    struct SCase {
        ovra::OVRA_GD_INDEX_FORMAT eFormat;
        int32_t nFirst;
        int32_t nCount;
        uint32_t uiDrawn;  // 0: no draw
        uint32_t uiByteOffset;
    };
    // Both streams hold 12 indices. First 10 with count 6 leaves 12 - 10 = 2 to draw, at byte 10 *
    // 2 = 20 for 16-bit indices or 10 * 4 = 40 for 32-bit ones. With 0x7FFFFFFF for both, first
    // plus count does not fit in an int32_t, so the limit must hold without relying on that sum.
    const SCase cases[] = {
        {ovra::OVRA_GD_INDEX_FORMAT_16, 0, 12, 12, 0},
        {ovra::OVRA_GD_INDEX_FORMAT_16, 10, 2, 2, 20},
        {ovra::OVRA_GD_INDEX_FORMAT_32, 10, 2, 2, 40},
        {ovra::OVRA_GD_INDEX_FORMAT_16, 10, 6, 2, 20},  // cut to the indices held
        {ovra::OVRA_GD_INDEX_FORMAT_32, 0, 0x7FFFFFFF, 12, 0},
        {ovra::OVRA_GD_INDEX_FORMAT_16, 12, 1, 0, 0},  // first past the stream
        {ovra::OVRA_GD_INDEX_FORMAT_16, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0},
        {ovra::OVRA_GD_INDEX_FORMAT_16, -1, 3, 0, 0},
        {ovra::OVRA_GD_INDEX_FORMAT_16, 0, 0, 0, 0},
        {ovra::OVRA_GD_INDEX_FORMAT_16, 0, -4, 0, 0},
    };
    ovra::CCafeIndexStream* streams[] = {pIndices(ovra::OVRA_GD_INDEX_FORMAT_16, 12),
                                         pIndices(ovra::OVRA_GD_INDEX_FORMAT_32, 12)};
    ASSERT_NE(streams[0], nullptr);
    ASSERT_NE(streams[1], nullptr);
    for (const SCase& c : cases) {
        ovra::CCafeIndexStream* stream = streams[c.eFormat == ovra::OVRA_GD_INDEX_FORMAT_16 ? 0 : 1];
        m_pDevice->SetIndexStreamSource(stream);
        plat::Gx2LogClear();
        const uint32_t before = m_pDevice->uiGet3DDrawCount();
        // The test binds no vertex stream or declaration of its own, so what is checked here is
        // the index range alone. DrawPrimitive() is the one tested against its vertex streams.
        m_pDevice->DrawIndexedPrimitive(ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, 0, 0, c.nFirst, c.nCount);
        const std::vector<plat::SGx2LogEntry> draws = Executed(plat::GX2_OP_DRAW_INDEXED);
        if (c.uiDrawn == 0) {
            EXPECT_TRUE(draws.empty()) << c.nFirst << " " << c.nCount;
            // A draw that is dropped must not be counted, so the counter follows what reached the
            // GPU and not the number of calls.
            EXPECT_EQ(m_pDevice->uiGet3DDrawCount(), before);
            continue;
        }
        ASSERT_EQ(draws.size(), 1u) << c.nFirst << " " << c.nCount;
        EXPECT_EQ(draws[0].aullArg[0], GX2_PRIMITIVE_MODE_TRIANGLES);
        EXPECT_EQ(draws[0].aullArg[1], c.uiDrawn);
        EXPECT_EQ(draws[0].aullArg[2],
                  c.eFormat == ovra::OVRA_GD_INDEX_FORMAT_16 ? GX2_INDEX_TYPE_U16 : GX2_INDEX_TYPE_U32);
        // The first index reaches the GPU as a shifted address: the start of the stream's memory
        // plus first times the index size.
        EXPECT_EQ(draws[0].aullArg[3], reinterpret_cast<uintptr_t>(stream->pGetMemory()) + c.uiByteOffset);
        EXPECT_EQ(m_pDevice->uiGet3DDrawCount(), before + 1);
    }
    // Without an index stream, or with an unmapped type, nothing is drawn.
    plat::Gx2LogClear();
    // An index stream is still bound from the last case, so only the primitive type can stop this
    // draw. The next call has a valid type and no stream, which tests the other condition alone.
    m_pDevice->DrawIndexedPrimitive(8, 0, 0, 0, 3);
    m_pDevice->SetIndexStreamSource(nullptr);
    m_pDevice->DrawIndexedPrimitive(ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, 0, 0, 0, 3);
    EXPECT_TRUE(Executed(plat::GX2_OP_DRAW_INDEXED).empty());
}

TEST_F(DeviceIndexedDrawTest, StreamsAreCreatedOnlyForUsableFormatsAndUnboundWhenDeleted)
{
    EXPECT_EQ(
        m_pDevice->CreateIndexStream(nullptr, 8, ovra::OVRA_GD_INDEX_FORMAT_NONE, ovra::OVRA_GD_STREAM_USAGE_STATIC),
        nullptr);
    EXPECT_EQ(m_pDevice->CreateIndexStream(nullptr, 8, static_cast<ovra::OVRA_GD_INDEX_FORMAT>(3),
                                           ovra::OVRA_GD_STREAM_USAGE_STATIC),
              nullptr);
    const float data[6] = {1, 2, 3, 4, 5, 6};
    ovra::CCafeVertexStream* stream =
        m_pDevice->CreateVertexStream(data, sizeof(data), ovra::OVRA_GD_STREAM_USAGE_STATIC);
    ASSERT_NE(stream, nullptr);
    // The stream holds its own copy at a 64-byte boundary, so the caller's array may go as soon as
    // the call returns.
    EXPECT_NE(stream->pGetMemory(), static_cast<const void*>(data));
    EXPECT_EQ(std::memcmp(stream->pGetMemory(), data, sizeof(data)), 0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(stream->pGetMemory()) % 64, 0u);
    ovra::CCafeIndexStream* indices = pIndices(ovra::OVRA_GD_INDEX_FORMAT_16, 6);
    // Slot 3 is used rather than 0, so the deletion has to look beyond the first slot to find the
    // stream.
    m_pDevice->SetVertexStreamSource(3, stream, 12, 0);
    m_pDevice->SetIndexStreamSource(indices);
    stream->InterRelease();
    EXPECT_EQ(m_pDevice->GetRenderState().aStream[3].pStream, nullptr);
    // The list is emptied before the release because indices is its only entry; TearDown() would
    // otherwise release a deleted stream.
    m_Indices.clear();
    indices->InterRelease();
    EXPECT_EQ(m_pDevice->GetRenderState().pIndexStream, nullptr);
}

TEST_F(DeviceIndexedDrawTest, APrimitiveDrawNeedsEveryDeclaredStreamAndARangeTheyHold)
{
    ovra::CCafeHLVertexShader* shader = pVertexShader(VertexFile({"ovraPosition0", "ovraColor0", "ovraTexcoord0"}));
    ovra::CCafeVertexDeclaration* declaration = pDeclaration(kSpriteElements);
    ASSERT_NE(shader, nullptr);
    ASSERT_NE(declaration, nullptr);
    // Null data is accepted: the stream gets its 24 * 10 + 8 = 248 bytes, and the draws below
    // depend on its size, not its contents.
    m_pVertices = m_pDevice->CreateVertexStream(nullptr, 24 * 10 + 8, ovra::OVRA_GD_STREAM_USAGE_STATIC);
    ASSERT_NE(m_pVertices, nullptr);
    m_pDevice->SetHLVertexShader(shader);
    m_pDevice->SetVertexDeclaration(declaration);

    // No stream in slot 0 yet.
    m_pDevice->DrawPrimitive(ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, 0, 3);
    EXPECT_TRUE(Executed(plat::GX2_OP_DRAW).empty());

    // Ten vertices of 24 bytes after an offset of 8.
    m_pDevice->SetVertexStreamSource(0, m_pVertices, 24, 8);
    struct SCase {
        int32_t nFirst;
        int32_t nCount;
        bool bDrawn;
    };
    // A range that runs over is refused whole here, while DrawIndexedPrimitive() cuts it. With ten
    // vertices, 7 + 3 = 10 just fits and 8 + 3 = 11 draws nothing, not even the two that are held.
    const SCase cases[] = {{0, 10, true},  {7, 3, true},   {8, 3, false},
                           {0, 11, false}, {-1, 3, false}, {0x7FFFFFFF, 0x7FFFFFFF, false}};
    for (const SCase& c : cases) {
        plat::Gx2LogClear();
        m_pDevice->DrawPrimitive(ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, c.nFirst, c.nCount);
        const std::vector<plat::SGx2LogEntry> draws = Executed(plat::GX2_OP_DRAW);
        ASSERT_EQ(draws.size(), c.bDrawn ? 1u : 0u) << c.nFirst << " " << c.nCount;
        if (!c.bDrawn) {
            // The range is checked before any buffer is handed over, so a refused draw leaves the
            // GPU's attribute buffers alone.
            EXPECT_TRUE(Executed(plat::GX2_OP_SET_ATTRIB_BUFFER).empty());
            continue;
        }
        EXPECT_EQ(draws[0].aullArg[1], static_cast<uint64_t>(c.nCount));
        EXPECT_EQ(draws[0].aullArg[2], static_cast<uint64_t>(c.nFirst));
        const std::vector<plat::SGx2LogEntry> attribs = Executed(plat::GX2_OP_SET_ATTRIB_BUFFER);
        // The declaration has three elements, but they all read stream 0, so one buffer is set and
        // not three.
        ASSERT_EQ(attribs.size(), 1u);
        EXPECT_EQ(attribs[0].aullArg[0], 0u);
        // The offset is taken off the size and added to the address: 248 - 8 = 240 bytes, starting
        // 8 bytes into the stream. Leaving the size at 248 would let the GPU read past the end.
        EXPECT_EQ(attribs[0].aullArg[1], 24u * 10u);
        EXPECT_EQ(attribs[0].aullArg[2], 24u);
        EXPECT_EQ(attribs[0].aullArg[3], reinterpret_cast<uintptr_t>(m_pVertices->pGetMemory()) + 8);
    }
    shader->InterRelease();
    declaration->Release();
}

TEST_F(DeviceIndexedDrawTest, AnInstancedDrawStepsPerInstanceStreamsOncePerInstance)
{
    ovra::CCafeHLVertexShader* shader = pVertexShader(VertexFile({"ovraPosition0", "ovraTexcoord0"}));
    const std::vector<S_GD_VERTEX_ELEMENT> elements = {{0, 0, kFloat3, 0, kPosition, 0},
                                                       {1, 0, kFloat2, 0, kTexcoord, 0}};
    ovra::CCafeVertexDeclaration* declaration = pDeclaration(elements);
    ovra::CCafeVertexStream* perInstance =
        m_pDevice->CreateVertexStream(nullptr, 64, ovra::OVRA_GD_STREAM_USAGE_STATIC);
    m_pVertices = m_pDevice->CreateVertexStream(nullptr, 120, ovra::OVRA_GD_STREAM_USAGE_STATIC);
    ASSERT_TRUE(shader != nullptr && declaration != nullptr && perInstance != nullptr && m_pVertices != nullptr);
    // Stepping per instance is a property of the stream, not of the declaration. It is set before
    // the first draw so that the fetch shader built for that draw already includes it.
    perInstance->SetStep(1);
    m_pDevice->SetHLVertexShader(shader);
    m_pDevice->SetVertexDeclaration(declaration);
    m_pDevice->SetVertexStreamSource(0, m_pVertices, 12, 0);
    m_pDevice->SetVertexStreamSource(1, perInstance, 8, 0);

    // No index stream: nothing.
    m_pDevice->DrawIndexedPrimitiveInstances(ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, 4);
    EXPECT_TRUE(Executed(plat::GX2_OP_DRAW_INDEXED).empty());

    // The 32-bit format comes first and the 16-bit one second, so the restart index has to change
    // between the two draws and cannot be a value left from an earlier one.
    for (ovra::OVRA_GD_INDEX_FORMAT format : {ovra::OVRA_GD_INDEX_FORMAT_32, ovra::OVRA_GD_INDEX_FORMAT_16}) {
        ovra::CCafeIndexStream* indices = pIndices(format, 6);
        m_pDevice->SetIndexStreamSource(indices);
        plat::Gx2LogClear();
        m_pDevice->DrawIndexedPrimitiveInstances(ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, 4);
        const std::vector<plat::SGx2LogEntry> draws = Executed(plat::GX2_OP_DRAW_INDEXED);
        ASSERT_EQ(draws.size(), 1u);
        // No index range is passed, so the draw takes the whole stream: all six indices from its
        // start.
        EXPECT_EQ(draws[0].aullArg[1], 6u);
        EXPECT_EQ(draws[0].aullArg[3], reinterpret_cast<uintptr_t>(indices->pGetMemory()));
        // The restart index is the largest value of the index width. With 0xFFFFFFFF kept for
        // 16-bit indices, no index could ever match it.
        EXPECT_EQ(m_pDevice->GetRenderState().uiRestartIndex,
                  format == ovra::OVRA_GD_INDEX_FORMAT_16 ? 0xFFFFu : 0xFFFFFFFFu);
    }
    const auto* fetch = static_cast<const ovra::CCafeFetchShader*>(m_pDevice->GetRenderState().pFetchShader);
    ASSERT_NE(fetch, nullptr);
    ASSERT_EQ(fetch->uiGetStreamCount(), 2u);
    for (uint32_t i = 0; i < 2; ++i) {
        // The order of streams inside the fetch shader is not assumed; the buffer number tells
        // which entry is the per-instance one.
        const bool instanced = fetch->GetStream(i).buffer == 1;
        EXPECT_EQ(fetch->uiGetIndexType(i), instanced ? ovra::kFetchIndexPerInstance : ovra::kFetchIndexPerVertex);
        EXPECT_EQ(fetch->uiGetDivisor(i), instanced ? 1u : 0u);
    }
    // perInstance is a local stream that TearDown() does not know, so it is unbound and released
    // here, while m_pVertices is left to TearDown().
    m_pDevice->SetVertexStreamSource(1, nullptr, 0, 0);
    perInstance->InterRelease();
    shader->InterRelease();
    declaration->Release();
}

// ---- 2-D stream sets ----

TEST_F(DeviceDrawTest, AStreamSetDrawsWholePrimitivesInsideItsCapacity)
{
    struct SCase {
        ovra::OVRA_GD_PRIMITIVE_TYPE eType;
        uint32_t uiFirst;
        uint32_t uiCount;
        uint32_t uiDrawn;  // 0: no draw
    };
    // The count is first cut to what is left of 12 vertices, then rounded down to whole
    // primitives. Quads from 1 with 11 asked: 12 - 1 = 11 left, so 8 are drawn. Triangles from 11
    // have one vertex left, so none. Points and triangle strips keep an odd count, a quad strip
    // drops to an even one. In the 0xFFFFFFF0 case the 32-bit sum wraps to 0x10, so first has to
    // be tested by itself.
    const SCase cases[] = {
        {ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, 0, 10, 9},
        {ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, 6, 100, 6},  // cut to the 12 vertices held
        {ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, 11, 3, 0},
        {ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, 12, 3, 0},
        {ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST, 0xFFFFFFF0u, 0x20, 0},
        {ovra::OVRA_GD_PRIMITIVE_LINELIST, 0, 5, 4},
        {ovra::OVRA_GD_PRIMITIVE_QUADLIST, 1, 11, 8},
        {ovra::OVRA_GD_PRIMITIVE_QUADSTRIP, 0, 7, 6},
        {ovra::OVRA_GD_PRIMITIVE_POINTLIST, 0, 7, 7},
        {ovra::OVRA_GD_PRIMITIVE_TRIANGLESTRIP, 2, 5, 5},
    };
    for (const SCase& c : cases) {
        // The primitive type belongs to the set and is not passed to the draw, so each case needs
        // a set of its own.
        ovra::CCafe2DStreamset* set = m_pDevice->Create2DStreamset(c.eType, 12, ovra::OVRA_GD_STREAM_USAGE_DYNAMIC);
        ASSERT_NE(set, nullptr);
        plat::Gx2LogClear();
        m_pDevice->Draw2DStreamset(set, c.uiFirst, c.uiCount);
        const std::vector<plat::SGx2LogEntry> draws = Executed(plat::GX2_OP_DRAW);
        if (c.uiDrawn == 0) {
            EXPECT_TRUE(draws.empty()) << c.eType << " " << c.uiFirst;
        } else {
            ASSERT_EQ(draws.size(), 1u) << c.eType << " " << c.uiFirst;
            EXPECT_EQ(draws[0].aullArg[1], c.uiDrawn) << c.eType;
            // Only the count is adjusted. The first vertex goes through as given, even where it is
            // no multiple of the primitive's size, as with the quads that start at 1.
            EXPECT_EQ(draws[0].aullArg[2], c.uiFirst) << c.eType;
        }
        set->InterRelease();
    }
    EXPECT_EQ(uiUsedAboveBaseline(), 0u);
}

TEST_F(DeviceDrawTest, PointsOfAStreamSetDrawUntexturedWhateverTheOperation)
{
    // The operation is set once, before both types, so any difference in the pixel shader comes
    // from the primitive type alone.
    m_pDevice->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_MODULATE_2X, nullptr);
    for (ovra::OVRA_GD_PRIMITIVE_TYPE type :
         {ovra::OVRA_GD_PRIMITIVE_POINTLIST, ovra::OVRA_GD_PRIMITIVE_TRIANGLELIST}) {
        ovra::CCafe2DStreamset* set = m_pDevice->Create2DStreamset(type, 6, ovra::OVRA_GD_STREAM_USAGE_DYNAMIC);
        ASSERT_NE(set, nullptr);
        m_pDevice->Draw2DStreamset(set, 0, 6);
        // Points are expected to use pixel shader 0 and triangles number 4, the one for the
        // operation set above. The point set is drawn first, so its choice must not stick for the
        // triangles.
        const int32_t op = type == ovra::OVRA_GD_PRIMITIVE_POINTLIST ? 0 : 4;
        EXPECT_EQ(m_pDevice->GetRenderState().pPixelShader, m_pDevice->pGet2DPixelShader(op)) << type;
        set->InterRelease();
    }
}

// ---- render-target copies ----

class DeviceCopyTest : public DeviceDrawTest {
protected:
    void SetUp() override
    {
        DeviceDrawTest::SetUp();
        // The loop variable is a reference to the pointer, so the new surfaces are stored in the
        // member array, where TearDown() finds them.
        for (ovra::CCafeSurface*& s : m_apSurface) {
            s = m_pDevice->CreateSurface(256, 256, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, ovra::OVRA_GD_MULTISAMPLE_NONE,
                                         ovra::OVRA_GD_OUTPUT_LINEAR);
            ASSERT_NE(s, nullptr);
        }
        // This surface differs in size from the other two, so a copy into it has to scale and
        // cannot be a plain surface copy.
        m_pSmall = m_pDevice->CreateSurface(128, 64, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, ovra::OVRA_GD_MULTISAMPLE_NONE,
                                            ovra::OVRA_GD_OUTPUT_LINEAR);
        ASSERT_NE(m_pSmall, nullptr);
        ovra::CCafeRawGraphicsDevice raw(m_pDevice);
        ASSERT_TRUE(raw.BeginRendering(0, 0, 1.0f, 0, 0));
        // The first surface is the scene's colour target 0 and so the source of each copy in these
        // tests. The log is cleared after the scene has begun, which keeps the setup's own calls
        // out of the counts.
        ovra::CCafeSurface* colours[] = {m_apSurface[0]};
        ASSERT_TRUE(m_pDevice->BeginScene(colours, 1, true, 0, 0));
        plat::Gx2LogClear();
    }
    void TearDown() override
    {
        // The scene and then the rendering are closed, in the reverse of the order they were
        // opened, before the surfaces go, because the scene still draws into the first one. The
        // null tests cover a SetUp() that stopped partway.
        if (m_pDevice != nullptr) {
            m_pDevice->EndScene(0);
            m_pDevice->EndRendering(0);
            for (ovra::CCafeSurface* s : {m_apSurface[0], m_apSurface[1], m_pSmall}) {
                if (s != nullptr) {
                    m_pDevice->DeleteSurface(s);
                }
            }
        }
        DeviceDrawTest::TearDown();
    }
    ovra::CCafeSurface* m_apSurface[2] = {};
    ovra::CCafeSurface* m_pSmall = nullptr;
};

TEST_F(DeviceCopyTest, AWholeCopyOfOneSizeIsASurfaceCopy)
{
    const ovra::S_INT_RECT whole = {0, 0, 256, 256};
    struct SCase {
        const ovra::S_INT_RECT* pSource;
        const ovra::S_INT_RECT* pDestination;
    };
    // Null rectangles mean the whole surface, so both cases must take the same path. The second
    // shows that the choice depends on the area covered and not on whether a rectangle was passed.
    for (const SCase& c : {SCase{nullptr, nullptr}, SCase{&whole, &whole}}) {
        plat::Gx2LogClear();
        m_pDevice->CopyColorRenderTarget(0, c.pSource, m_apSurface[1], c.pDestination);
        const std::vector<plat::SGx2LogEntry> copies = Executed(plat::GX2_OP_COPY_SURFACE);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0].aullArg[0], reinterpret_cast<uintptr_t>(m_apSurface[0]->surface.rtData->surface));
        EXPECT_EQ(copies[0].aullArg[3], reinterpret_cast<uintptr_t>(m_apSurface[1]->surface.rtData->surface));
        EXPECT_TRUE(Executed(plat::GX2_OP_DRAW).empty());
    }
}

TEST_F(DeviceCopyTest, AnyOtherCopyIsOneWhiteSpriteAndPutsTheStateBack)
{
    const ovra::S_INT_RECT half = {0, 0, 128, 256};
    // This rectangle reaches outside the 256 by 256 destination on more than one side. The copy is
    // still made, as a single draw.
    const ovra::S_INT_RECT beyond = {-10, 20, 400, 300};
    struct SCase {
        const ovra::S_INT_RECT* pSource;
        ovra::CCafeSurface* pDestination;
        const ovra::S_INT_RECT* pDestinationRect;
    };
    // A texture operation and blending are set beforehand, so that the checks after each copy can
    // tell a restored state from one the sprite left behind.
    m_pDevice->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_COLOUR, nullptr);
    m_pDevice->SetAlphaBlendEnable(0, true);
    const uint32_t sceneDepth = m_pDevice->uiGetStackDepth();
    // Each case breaks one condition of the surface copy: part of the source, a destination of
    // another size, and a destination rectangle that is not the whole surface.
    for (const SCase& c : {SCase{&half, m_apSurface[1], nullptr}, SCase{nullptr, m_pSmall, nullptr},
                           SCase{nullptr, m_apSurface[1], &beyond}}) {
        plat::Gx2LogClear();
        m_pDevice->CopyColorRenderTarget(0, c.pSource, c.pDestination, c.pDestinationRect);
        EXPECT_TRUE(Executed(plat::GX2_OP_COPY_SURFACE).empty());
        const std::vector<plat::SGx2LogEntry> draws = Executed(plat::GX2_OP_DRAW);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].aullArg[1], 6u);  // two triangles
        EXPECT_EQ(m_pDevice->GetRenderState().n2DTexOp, ovra::OVRA_GD_2D_TEXOP_COLOUR);
        EXPECT_TRUE(m_pDevice->GetRenderState().abBlend[0]);
        // Drawing into the destination changes the render target for a moment. The depth and the
        // colour target must both be back, or the scene would go on drawing into the copy's
        // destination.
        EXPECT_EQ(m_pDevice->uiGetStackDepth(), sceneDepth);
        EXPECT_EQ(m_pDevice->pGetCurrentShelf()->apColour[0], m_apSurface[0]);
        // The sprite was fetched through the 2-D declaration's three attributes.
        const auto* fetch = static_cast<const ovra::CCafeFetchShader*>(m_pDevice->GetRenderState().pFetchShader);
        ASSERT_NE(fetch, nullptr);
        EXPECT_EQ(fetch->uiGetStreamCount(), 3u);
        // The destination keeps its whole viewport.
        const ovra::S_CAFE_RT_RECT& vp = c.pDestination->surface.rtData->viewport[0];
        EXPECT_EQ(vp.width, c.pDestination->surface.width);
    }
}

// The drawn copy samples a texture element that lives only during the call: with a display list
// open it runs at once between two parts of the list instead of being recorded.
TEST_F(DeviceCopyTest, ADrawnCopyRunsAtOnceInsideADisplayList)
{
    // Half the source is asked for to force the drawn path; a whole copy of equal size would be a
    // surface copy and never touch a texture.
    const ovra::S_INT_RECT half = {0, 0, 128, 256};
    m_pDevice->BeginDisplayList();
    ASSERT_TRUE(m_pDevice->bIsDisplayListOpen());
    plat::Gx2LogClear();
    m_pDevice->CopyColorRenderTarget(0, &half, m_apSurface[1], nullptr);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_DRAW, plat::GX2_LOG_RECORDED), 0u);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_PIXEL_TEXTURE, plat::GX2_LOG_RECORDED), 0u);
    EXPECT_EQ(Executed(plat::GX2_OP_DRAW).size(), 1u);
    // One end followed by one begin shows that the list was split once around the draw, and the
    // check after it that the caller still has an open list to go on recording into.
    EXPECT_EQ(Sequence({plat::GX2_OP_END_DISPLAY_LIST, plat::GX2_OP_BEGIN_DISPLAY_LIST}),
              (std::vector<plat::EGx2Op>{plat::GX2_OP_END_DISPLAY_LIST, plat::GX2_OP_BEGIN_DISPLAY_LIST}));
    EXPECT_TRUE(m_pDevice->bIsDisplayListOpen());
    m_pDevice->EndDisplayList();
}

// ---- raw device: error viewer and stream out ----

TEST_F(DeviceDrawTest, TheErrorViewerClosesAndReopensAnOpenDisplayList)
{
    ovra::CCafeRawGraphicsDevice raw(m_pDevice);
    // The journal is static and shared by all raw devices, so what earlier tests left in it must
    // be cleared for the count at the end to be 2.
    ovra::CCafeRawGraphicsDevice::ResetJournal();
    for (bool listOpen : {false, true}) {
        if (listOpen) {
            m_pDevice->BeginDisplayList();
            ASSERT_TRUE(m_pDevice->bIsDisplayListOpen());
        }
        plat::Gx2LogClear();
        raw.DrawError(listOpen ? 1 : 0);
        // The context state is set twice in both passes. With a list open, the end must come
        // before the first and the new begin after the second, giving end, set, set, begin, so
        // that neither call is recorded into the list.
        std::vector<plat::EGx2Op> expected = {plat::GX2_OP_SET_CONTEXT_STATE, plat::GX2_OP_SET_CONTEXT_STATE};
        if (listOpen) {
            expected.insert(expected.begin(), plat::GX2_OP_END_DISPLAY_LIST);
            expected.push_back(plat::GX2_OP_BEGIN_DISPLAY_LIST);
        }
        EXPECT_EQ(
            Sequence({plat::GX2_OP_END_DISPLAY_LIST, plat::GX2_OP_BEGIN_DISPLAY_LIST, plat::GX2_OP_SET_CONTEXT_STATE}),
            expected)
            << listOpen;
        EXPECT_EQ(m_pDevice->bIsDisplayListOpen(), listOpen);
        // The argument 1 or 0 passed to DrawError() comes back as the TV flag, so each pass also
        // overwrites what the pass before it wrote.
        EXPECT_EQ(ovra::CCafeRawGraphicsDevice::GetJournal().bLastErrorOnTV, listOpen);
    }
    EXPECT_EQ(ovra::CCafeRawGraphicsDevice::GetJournal().uiDrawErrorCount, 2u);
    // The list opened in the second pass was reopened by DrawError(), so it is still the test's to
    // close.
    m_pDevice->EndDisplayList();
}

TEST_F(DeviceDrawTest, StreamOutIsRecordedInItsOrder)
{
    ovra::CCafeRawGraphicsDevice raw(m_pDevice);
    // Indices 4 and -1 lie just outside the valid range on either side, and a size of zero is
    // refused even with a valid index. None of the three may leave memory behind.
    EXPECT_EQ(raw.CreateStreamOutBuffer(256, 4), nullptr);
    EXPECT_EQ(raw.CreateStreamOutBuffer(256, -1), nullptr);
    EXPECT_EQ(raw.CreateStreamOutBuffer(0, 0), nullptr);
    EXPECT_EQ(uiUsedAboveBaseline(), 0u);
    GX2StreamOutBuffer* buffer = raw.CreateStreamOutBuffer(256, 2);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->size, 256u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer->dataPtr) % 256, 0u);
    // Data and context share one block: the context starts right after the 256 data bytes. The
    // single delete at the end must therefore bring use back to the baseline.
    EXPECT_EQ(buffer->ctxPtr, static_cast<uint8_t*>(buffer->dataPtr) + 256);
    plat::Gx2LogClear();
    ovra::CCafeRawGraphicsDevice::BeginStreamOut(buffer);
    ovra::CCafeRawGraphicsDevice::EndStreamOut(buffer);
    // The calls mirror each other: clip control, enable, context on the way in, then context
    // saved, enable, clip control on the way out. The context is saved before the enable state
    // changes again.
    const std::vector<plat::EGx2Op> expected = {
        plat::GX2_OP_SET_RASTERIZER_CLIP_CONTROL, plat::GX2_OP_SET_STREAM_OUT_ENABLE,
        plat::GX2_OP_SET_STREAM_OUT_CONTEXT,      plat::GX2_OP_SAVE_STREAM_OUT_CONTEXT,
        plat::GX2_OP_SET_STREAM_OUT_ENABLE,       plat::GX2_OP_SET_RASTERIZER_CLIP_CONTROL};
    EXPECT_EQ(Sequence({plat::GX2_OP_SET_RASTERIZER_CLIP_CONTROL, plat::GX2_OP_SET_STREAM_OUT_ENABLE,
                        plat::GX2_OP_SET_STREAM_OUT_CONTEXT, plat::GX2_OP_SAVE_STREAM_OUT_CONTEXT}),
              expected);
    // Sequence() also lists refused calls, so the right order alone would not show that the
    // context was accepted.
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_SET_STREAM_OUT_CONTEXT, plat::GX2_LOG_REFUSED), 0u);
    raw.DeleteStreamOutBuffer(buffer);
    EXPECT_EQ(uiUsedAboveBaseline(), 0u);
}

}  // namespace cafe_graphics_device_draw_test
