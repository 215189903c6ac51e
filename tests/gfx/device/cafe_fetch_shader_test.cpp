// The fetch-shader cache: its list, the streams a fetch shader reads for a declaration, instance
// settings, sets shared by shaders of one attribute signature, and removal when shaders and
// declarations are deleted, every block given back.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "gfx/device/cafe_fetch_shader.h"
#include "shader_packer/gfx2_writer.h"
#include "gfx/resources/cafe_vertex_decl.h"

namespace cafe_fetch_shader_test {

using namespace shader_packer;
using ovra::CAFE_RAW_VERTEX_ATTRIBUTE;
using ovra::S_GD_VERTEX_ELEMENT;

// 1 << 18 is 262144 bytes, one heap for shaders, declarations, list nodes and fetch shaders alike,
// so a single used-size reading covers them together.
constexpr uint32_t kHeapBytes = 1u << 18;
// Declaration types: three floats, four bytes.
constexpr int8_t kFloat3 = 2;
constexpr int8_t kColour = 13;
// Usages: position, texture coordinate, colour.
constexpr int8_t kPosition = 0;
constexpr int8_t kTexcoord = 5;
constexpr int8_t kColourUsage = 10;

// Each test gets its own heap, allocator and manager. Shaders and declarations made through the
// helpers are remembered here and released in TearDown, so a test that deletes one early has to go
// through DeleteShader or DeleteDeclaration, which also take it off these lists.
class CafeFetchShaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Allocator.Init(m_Heap.get(), kHeapBytes, 4, 4, 16));
        // Both allocator roles get the same allocator; otherwise the final used-size check would
        // miss whatever the second one handed out.
        m_Manager.SetAllocators(&m_Allocator, &m_Allocator);
    }
    void TearDown() override
    {
        // The manager is emptied while the shaders still exist, because Reset also clears the set
        // pointer held in each shader it served.
        m_Manager.Reset();
        for (ovra::CCafeHLVertexShader* shader : m_Shaders) {
            shader->InterRelease();
        }
        for (ovra::CCafeVertexDeclaration* declaration : m_Declarations) {
            declaration->Release();
        }
        // Runs after every test, so a node, set or fetch shader left behind by any of them fails
        // here even if the test body checks nothing about memory.
        EXPECT_EQ(m_Allocator.GetUsedSize(), 0u);
    }

    // A file of one vertex shader reading the named attributes at locations 0, 1, ...
    const SFile& File(const std::vector<std::string>& names)
    {
        SShader s;
        for (uint32_t i = 0; i < names.size(); ++i) {
            s.attributes.push_back({names[i], i, 4});
        }
        // The deque keeps references to its elements valid when more are appended, so a test can
        // hold one file while it makes another. The file also has to outlive its shaders, since
        // the cache tells signatures apart by the storage of the names.
        m_Files.push_back(Build({s}, {}));
        return m_Files.back();
    }
    ovra::CCafeHLVertexShader* pShader(const SFile& file)
    {
        ovra::S_GFX2_SHADER record = {};
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a pointer. Index 0 is the one vertex shader that File puts in.
        EXPECT_TRUE(bLoad(file.bytes, ovra::E_GFX2_STAGE_VERTEX, 0, &record));
        m_Shaders.push_back(ovra::CCafeHLVertexShader::Create(record, &m_Allocator));
        return m_Shaders.back();
    }
    ovra::CCafeVertexDeclaration* pDeclaration(const std::vector<S_GD_VERTEX_ELEMENT>& elements)
    {
        m_Declarations.push_back(ovra::CCafeVertexDeclaration::Create(
            elements.data(), static_cast<uint32_t>(elements.size()), &m_Allocator));
        return m_Declarations.back();
    }
    // Deletes a shader as the device does: out of the cache, then its block.
    void DeleteShader(ovra::CCafeHLVertexShader* shader)
    {
        m_Manager.DeleteFromFetchShaderEntry(shader, nullptr);
        // Taken off the list so that TearDown does not release the same shader a second time.
        std::erase(m_Shaders, shader);
        shader->InterRelease();
    }
    void DeleteDeclaration(ovra::CCafeVertexDeclaration* declaration)
    {
        std::erase(m_Declarations, declaration);
        // With a null shader the call works by declaration: the fetch shaders built for it leave
        // their sets, and a set emptied that way goes too. It runs before Release, while the
        // declaration still exists.
        m_Manager.DeleteFromFetchShaderEntry(nullptr, declaration);
        declaration->Release();
    }

    // Members are destroyed in reverse order, so the heap outlives the allocator and the manager
    // that work inside it.
    std::unique_ptr<uint8_t[]> m_Heap{new uint8_t[kHeapBytes]};
    ovra::CMemoryAllocator m_Allocator;
    ovra::CCafeFetchShaderManager m_Manager;
    std::deque<SFile> m_Files;
    std::vector<ovra::CCafeHLVertexShader*> m_Shaders;
    std::vector<ovra::CCafeVertexDeclaration*> m_Declarations;
};

// One interleaved vertex in buffer 0: the position takes bytes 0 to 11, the colour bytes 12 to 15,
// and the texture coordinate starts at 16.
const std::vector<S_GD_VERTEX_ELEMENT> kSpriteElements = {
    {0, 0, kFloat3, 0, kPosition, 0}, {0, 12, kColour, 0, kColourUsage, 0}, {0, 16, 1, 0, kTexcoord, 0}};

TEST_F(CafeFetchShaderTest, TheListLinksUnlinksAndFreesItsNodes)
{
    int values[4] = {};
    ovra::CCafeSimpleList<int> list;
    EXPECT_EQ(list.AddTail(&values[0]), nullptr);  // no allocator yet
    EXPECT_EQ(list.GetCount(), 0u);
    list.SetAllocator(&m_Allocator);
    for (int& v : values) {
        ASSERT_NE(list.AddTail(&v), nullptr);
    }
    list.AddTail(&values[1]);  // a second node of the same element
    EXPECT_EQ(list.GetCount(), 5u);
    EXPECT_EQ(list.GetBack()->GetPtr(), &values[1]);
    // The list now runs 0, 1, 2, 3, 1 by index into values. Find stops at the first match, and a
    // search started from the node after it reaches the duplicate at the tail.
    auto* first = list.Find(&values[1]);
    EXPECT_EQ(list.Find(&values[1], list.GetNext(first)), list.GetBack());
    // The predicate compares addresses, not values, which works because the key arrives by
    // reference and all elements lie in one array. Element 0 lies before the key and element 1 is
    // the key itself, so element 2 is the first hit. The unary plus turns the lambda into a plain
    // function pointer.
    const auto past = +[](const int& key, const int& element) { return &element > &key; };
    EXPECT_EQ(list.Find<int>(values[1], past)->GetPtr(), &values[2]);

    int absent = 0;
    list.Erace(&absent);
    // The cast picks the overload that takes a node; a bare nullptr would fit the element overload
    // just as well. Neither an unknown element nor a null node changes the count.
    list.Erace(static_cast<ovra::CCafeSimpleList<int>::Node*>(nullptr));
    EXPECT_EQ(list.GetCount(), 5u);
    list.Erace(&values[0]);  // the head
    list.Erace(&values[2]);  // the middle
    // From 0, 1, 2, 3, 1 the three removals take the head, the middle and the duplicate tail,
    // which leaves 1, 3.
    list.Erace(list.GetBack());
    std::vector<int*> left;
    for (auto* node = list.GetFront(); node != nullptr; node = list.GetNext(node)) {
        left.push_back(node->GetPtr());
        // Only the head may have no predecessor, so this catches a back link left stale by the
        // removals.
        EXPECT_EQ(node->pPrev == nullptr, node == list.GetFront());
    }
    EXPECT_EQ(left, (std::vector<int*>{&values[1], &values[3]}));
    list.Clear();
    EXPECT_EQ(list.GetFront(), nullptr);
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST_F(CafeFetchShaderTest, StreamsComeFromTheFirstMatchingElementAndUnmatchedAttributesAreSkipped)
{
    ovra::CCafeVertexDeclaration* declaration = pDeclaration(
        {{1, 8, kFloat3, 0, kPosition, 0}, {0, 0, kFloat3, 0, kPosition, 0}, {0, 20, kColour, 0, kColourUsage, 0}});
    ovra::CCafeFetchShader fetch(declaration, &m_Allocator);
    // Streams follow the order of the attributes, not of the declaration. Colour becomes stream 0,
    // the texture coordinate finds no element and takes no slot, and position moves up to stream 1
    // but keeps its location 7.
    const CAFE_RAW_VERTEX_ATTRIBUTE attributes[] = {
        {3, kColourUsage, 0, "ovraColor0"}, {5, kTexcoord, 0, "ovraTexcoord0"}, {7, kPosition, 0, "ovraPosition0"}};
    ASSERT_TRUE(fetch.InitFetchShader(attributes, 3));
    ASSERT_EQ(fetch.uiGetStreamCount(), 2u);
    EXPECT_EQ(fetch.GetStream(0).location, 3u);
    EXPECT_EQ(fetch.GetStream(0).offset, 20u);
    EXPECT_EQ(fetch.GetStream(0).format, static_cast<uint32_t>(GX2_ATTRIB_FORMAT_UNORM_8_8_8_8));
    EXPECT_EQ(fetch.GetStream(1).location, 7u);
    EXPECT_EQ(fetch.GetStream(1).buffer, 1u);  // the first position element, not the second
    EXPECT_EQ(fetch.GetStream(1).offset, 8u);
    EXPECT_EQ(fetch.GetStream(1).format, static_cast<uint32_t>(GX2_ATTRIB_FORMAT_FLOAT_32_32_32));
    // The built shader counts the two matched attributes, not the three passed in.
    EXPECT_EQ(fetch.pGetShader()->attribCount, 2u);
    EXPECT_FALSE(fetch.isChanged());

    // Seventeen attributes are refused on both routes: InitFetchShader returns false and Create
    // returns null.
    CAFE_RAW_VERTEX_ATTRIBUTE many[17] = {};
    EXPECT_FALSE(fetch.InitFetchShader(many, 17));
    EXPECT_EQ(ovra::CCafeFetchShader::Create(declaration, 17, &m_Allocator), nullptr);
}

TEST_F(CafeFetchShaderTest, AnInstanceSettingChangesOnlyTheFirstStreamOfItsBuffer)
{
    ovra::CCafeVertexDeclaration* declaration = pDeclaration(kSpriteElements);
    ovra::CCafeFetchShader fetch(declaration, &m_Allocator);
    const CAFE_RAW_VERTEX_ATTRIBUTE attributes[] = {{0, kPosition, 0, "a"}, {1, kColourUsage, 0, "b"}};
    ASSERT_TRUE(fetch.InitFetchShader(attributes, 2));
    // Both streams read buffer 0, so a setting for buffer 1 finds nothing to change and must not
    // mark the shader as changed.
    EXPECT_FALSE(fetch.SetInstanceSetting(1, 4));
    EXPECT_FALSE(fetch.isChanged());
    EXPECT_TRUE(fetch.SetInstanceSetting(0, 4));
    EXPECT_EQ(fetch.uiGetIndexType(0), ovra::kFetchIndexPerInstance);
    EXPECT_EQ(fetch.uiGetDivisor(0), 4u);
    EXPECT_EQ(fetch.uiGetIndexType(1), ovra::kFetchIndexPerVertex);
    EXPECT_TRUE(fetch.isChanged());
    fetch.CommitChange();
    EXPECT_FALSE(fetch.isChanged());
    // Stream 0 is already per instance with divisor 4, so this call lands on stream 1 and leaves
    // that 4 alone. After it no per-vertex stream of buffer 0 remains, and the next call returns
    // false.
    EXPECT_TRUE(fetch.SetInstanceSetting(0, 2));  // now the second stream of buffer 0
    EXPECT_EQ(fetch.uiGetDivisor(0), 4u);
    EXPECT_EQ(fetch.uiGetDivisor(1), 2u);
    EXPECT_FALSE(fetch.SetInstanceSetting(0, 1));
}

TEST_F(CafeFetchShaderTest, ShadersOfOneSignatureShareASetAndEachDeclarationBuildsOnce)
{
    const SFile& file = File({"ovraPosition0", "ovraColor0", "ovraTexcoord0"});
    ovra::CCafeHLVertexShader* a = pShader(file);
    ovra::CCafeHLVertexShader* b = pShader(file);  // the same names' storage
    ovra::CCafeHLVertexShader* c = pShader(File({"ovraPosition0", "ovraColor0", "ovraTexcoord0"}));
    ovra::CCafeVertexDeclaration* sprite = pDeclaration(kSpriteElements);
    ovra::CCafeVertexDeclaration* positions = pDeclaration({kSpriteElements[0]});

    // The first request creates the set and builds the fetch shader. Later requests with the same
    // signature and declaration must return this very pointer, whichever of the two shaders asks.
    ovra::CCafeFetchShader* fetch = m_Manager.GetFetchShader(a, sprite);
    ASSERT_NE(fetch, nullptr);
    EXPECT_EQ(fetch->uiGetStreamCount(), 3u);
    EXPECT_EQ(m_Manager.GetFetchShader(a, sprite), fetch);
    EXPECT_EQ(m_Manager.GetFetchShader(b, sprite), fetch);
    EXPECT_EQ(a->pGetFetchShaderSet(), b->pGetFetchShaderSet());
    EXPECT_EQ(m_Manager.uiGetSetCount(), 1u);

    // A second declaration adds a fetch shader to the shared set instead of making a new set, so
    // the count read through the other shader rises to 2. Only the position matches here, hence
    // one stream.
    ovra::CCafeFetchShader* narrow = m_Manager.GetFetchShader(b, positions);
    ASSERT_NE(narrow, nullptr);
    EXPECT_NE(narrow, fetch);
    EXPECT_EQ(narrow->uiGetStreamCount(), 1u);
    EXPECT_EQ(a->pGetFetchShaderSet()->GetFetchShaderNum(), 2u);

    // Equal names in other storage make another signature.
    ovra::CCafeFetchShader* other = m_Manager.GetFetchShader(c, sprite);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, fetch);
    EXPECT_NE(c->pGetFetchShaderSet(), a->pGetFetchShaderSet());
    EXPECT_EQ(m_Manager.uiGetSetCount(), 2u);
}

TEST_F(CafeFetchShaderTest, ASetGoesOnlyWhenADeletionLeavesItWithoutFetchShaders)
{
    const SFile& file = File({"ovraPosition0", "ovraTexcoord0"});
    ovra::CCafeHLVertexShader* a = pShader(file);
    ovra::CCafeHLVertexShader* b = pShader(file);
    ovra::CCafeVertexDeclaration* sprite = pDeclaration(kSpriteElements);
    ovra::CCafeVertexDeclaration* positions = pDeclaration({kSpriteElements[0]});
    ovra::CCafeFetchShader* fetch = m_Manager.GetFetchShader(a, sprite);
    ASSERT_NE(fetch, nullptr);
    ASSERT_NE(m_Manager.GetFetchShader(b, positions), nullptr);
    // Kept in a local because the shader it is read from is deleted next; the set itself lives on
    // through the other shader.
    ovra::CCafeFetchShaderSet* set = a->pGetFetchShaderSet();

    // Deleting one of two shaders lowers the set's shader count from 2 to 1 but keeps both fetch
    // shaders, even the one first requested through the deleted shader.
    DeleteShader(a);
    EXPECT_EQ(m_Manager.uiGetSetCount(), 1u);
    EXPECT_EQ(set->GetFetchShaderNum(), 2u);
    EXPECT_EQ(set->uiGetShaderCount(), 1u);
    EXPECT_EQ(m_Manager.GetFetchShader(b, sprite), fetch);

    DeleteDeclaration(sprite);
    EXPECT_EQ(m_Manager.uiGetSetCount(), 1u);
    EXPECT_EQ(set->GetFetchShaderNum(), 1u);
    // This removes the last fetch shader, so the set goes although a shader still used it. That
    // shader's pointer must be cleared, and the local set pointer is dead from here on.
    DeleteDeclaration(positions);
    EXPECT_EQ(m_Manager.uiGetSetCount(), 0u);
    EXPECT_EQ(b->pGetFetchShaderSet(), nullptr);
    // TearDown checks every node, array, set and fetch shader came back.
}

TEST_F(CafeFetchShaderTest, AnAttributeWithoutASemanticBuildsNothing)
{
    ovra::CCafeHLVertexShader* shader = pShader(File({"ovraPosition0", "inUv"}));
    ovra::CCafeVertexDeclaration* sprite = pDeclaration(kSpriteElements);
    // Read after the shader and declaration are allocated, so a difference later could only come
    // from the failed request.
    const uint32_t used = m_Allocator.GetUsedSize();
    EXPECT_EQ(m_Manager.GetFetchShader(shader, sprite), nullptr);
    EXPECT_EQ(m_Manager.uiGetSetCount(), 0u);
    EXPECT_EQ(shader->pGetFetchShaderSet(), nullptr);
    EXPECT_EQ(m_Allocator.GetUsedSize(), used);
    EXPECT_EQ(m_Manager.GetFetchShader(nullptr, sprite), nullptr);
}

TEST_F(CafeFetchShaderTest, ResetReleasesEverySetAndFreesTheShaders)
{
    // Two files with different names give two signatures, and so two sets.
    ovra::CCafeHLVertexShader* a = pShader(File({"ovraPosition0"}));
    ovra::CCafeHLVertexShader* b = pShader(File({"ovraColor0"}));
    ovra::CCafeVertexDeclaration* sprite = pDeclaration(kSpriteElements);
    ASSERT_NE(m_Manager.GetFetchShader(a, sprite), nullptr);
    ASSERT_NE(m_Manager.GetFetchShader(b, sprite), nullptr);
    EXPECT_EQ(m_Manager.uiGetSetCount(), 2u);
    // Reset drops the sets but keeps the allocators, so the request at the end can build again
    // without another SetAllocators. TearDown then calls Reset once more.
    m_Manager.Reset();
    EXPECT_EQ(m_Manager.uiGetSetCount(), 0u);
    EXPECT_EQ(a->pGetFetchShaderSet(), nullptr);
    EXPECT_EQ(b->pGetFetchShaderSet(), nullptr);
    // Built again on the next use.
    EXPECT_NE(m_Manager.GetFetchShader(a, sprite), nullptr);
}

}  // namespace cafe_fetch_shader_test
