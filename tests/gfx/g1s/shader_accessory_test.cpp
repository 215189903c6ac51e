// Accessories and annotations of a G1S file: the creator registry ordered by hash (equal hashes
// newest first, found by name), options by name, the size queries with optional and required
// records, and annotation records with their defaults, data string and element cap.
#include "gfx/g1s/shader_accessory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "gfx/g1s/g1s_file_fixture.h"
#include "gfx/g1s/g1s_writer.h"
#include "gfx/g1s/shader_annotations.h"
#include "gfx/g1s/shader_file.h"

namespace shader_accessory_test {

using g1s_writer::Bytes;

class CSizedCreator : public ovra::CShaderAccessoryCreator {
public:
    CSizedCreator(const char* name, uint32_t size, uint32_t parameters)
        : CShaderAccessoryCreator(name), m_uiSize(size), m_uiParameters(parameters)
    {
    }
    uint32_t GetParameterNum(const ovra::S_SHLIB_SHADER_ACCESSORY&) const override { return m_uiParameters; }
    uint32_t GetObjectSize(const ovra::S_SHLIB_SHADER_ACCESSORY&) const override { return m_uiSize; }
    void* Create(const ovra::S_SHLIB_SHADER_ACCESSORY&, void* block) const override { return block; }

private:
    uint32_t m_uiSize;
    uint32_t m_uiParameters;
};

class ShaderAccessoryTest : public g1s_file_fixture::G1SFileFixture {};

// Optional records without a creator are skipped; a required one fails the query and leaves the
// outputs as they were; with creators, sizes are rounded up to 16 and parameters summed.
TEST_F(ShaderAccessoryTest, SizeQueriesSumCreatorsAndFailOnAMissingRequiredOne)
{
    g1s_writer::SG1S d;
    d.accessories = {{"glow", 0, {}}, {"rim", 0, {}}};
    const ovra::CShaderFile& file = Load(d);
    uint32_t size = 99;
    uint32_t parameters = 99;
    EXPECT_TRUE(ovra::GetAccessorySize(file, &size, &parameters));
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(parameters, 0u);
    {
        CSizedCreator glow("glow", 20, 2);
        CSizedCreator rim("rim", 32, 1);
        EXPECT_TRUE(ovra::GetAccessorySize(file, &size, &parameters));
        EXPECT_EQ(size, 32u + 32u);
        EXPECT_EQ(parameters, 3u);
        // Adding the same records again adds to what is there.
        const ovra::S_SHLIB_SHADER_ACCESSORY records[] = {ovra::GetAccessory(file, 0), ovra::GetAccessory(file, 1)};
        EXPECT_TRUE(ovra::AddAccessorySize(2, records, &size, &parameters));
        EXPECT_EQ(size, 128u);
        EXPECT_EQ(parameters, 6u);
    }
    // The creators unregistered with their destruction.
    EXPECT_EQ(ovra::CShaderAccessoryCreator::GetAccessoryCreator(ovra::GetAccessory(file, 0)), nullptr);
}

TEST_F(ShaderAccessoryTest, ARequiredAccessoryWithoutACreatorFailsTheQuery)
{
    g1s_writer::SG1S d;
    d.accessories = {{"glow", 0, {}}, {"must", ovra::S_SHLIB_SHADER_ACCESSORY::kFlagRequired, {}}};
    const ovra::CShaderFile& file = Load(d);
    uint32_t size = 7;
    uint32_t parameters = 8;
    CSizedCreator glow("glow", 16, 1);
    EXPECT_FALSE(ovra::GetAccessorySize(file, &size, &parameters));
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(parameters, 8u);
}

// Two names with one hash are both found by their names (the one registered last is compared first);
// options are found by name; a record identifies itself by name and hash.
TEST_F(ShaderAccessoryTest, CreatorsWithEqualHashesAreFoundByName)
{
    // "ab" = 97*27+98 = 2717 and "`}" = 96*27+125 = 2717.
    ASSERT_EQ(ovra::CShaderFile::HashAccessoryOptionName("ab"), ovra::CShaderFile::HashAccessoryOptionName("`}"));
    g1s_writer::SG1S d;
    d.accessories = {{"ab", 0, {{"power", 5}, {"tone", 9}}}, {"`}", 0, {}}, {"zz", 0, {}}};
    const ovra::CShaderFile& file = Load(d);
    CSizedCreator first("ab", 16, 1);
    CSizedCreator second("`}", 16, 2);
    CSizedCreator low("a", 16, 3);
    EXPECT_EQ(ovra::CShaderAccessoryCreator::GetAccessoryCreator(ovra::GetAccessory(file, 0)), &first);
    EXPECT_EQ(ovra::CShaderAccessoryCreator::GetAccessoryCreator(ovra::GetAccessory(file, 1)), &second);
    EXPECT_EQ(ovra::CShaderAccessoryCreator::GetAccessoryCreator(ovra::GetAccessory(file, 2)), nullptr);

    ovra::S_SHLIB_ACCESSORY_OPTION option{};
    EXPECT_TRUE(ovra::GetAccessory(file, 0).GetOption("tone", &option));
    EXPECT_EQ(option.uiValue, 9u);
    EXPECT_FALSE(ovra::GetAccessory(file, 0).GetOption("colour", &option));
    EXPECT_FALSE(ovra::GetAccessory(file, 1).GetOption("power", &option));  // a record without options
    EXPECT_STREQ(ovra::GetAccessory(file, 0).pcName(), "ab");

    const ovra::CShaderAccessory accessory(ovra::GetAccessory(file, 1));
    EXPECT_TRUE(accessory.Identify("`}", 2717));
    EXPECT_FALSE(accessory.Identify("ab", 2717));
}

// Annotation records: defaults read as floats, the data string, no defaults when the offset is 0,
// and element counts above 64 held to 64.
TEST_F(ShaderAccessoryTest, AnnotationsReadTheirRecords)
{
    g1s_writer::SG1S d;
    d.bAnnotations = true;
    d.annotations = {{0, 3, "tint", {0.25f, -2.0f}, "soft;hard"},
                     {ovra::CShaderParameterAnnotations::kFlagNoDefaults, 5, "count", {}, "", 0},
                     {0, 3, "wide", std::vector<float>(70, 1.5f), "", 0}};
    const ovra::CShaderFile& file = Load(d);
    ASSERT_EQ(ovra::GetAnnotationCount(file), 3u);
    const ovra::CShaderParameterAnnotations tint = ovra::GetAnnotation(file, 0);
    EXPECT_STREQ(tint.pcGetName(), "tint");
    EXPECT_EQ(tint.uiGetType(), 3u);
    EXPECT_EQ(tint.uiGetElementCount(), 2u);
    EXPECT_FLOAT_EQ(tint.fGetDefaultValue(1), -2.0f);
    EXPECT_STREQ(tint.GetDataString(), "soft;hard");
    const ovra::CShaderParameterAnnotations count = ovra::GetAnnotation(file, 1);
    EXPECT_EQ(count.GetDefaultValues(), nullptr);
    EXPECT_EQ(count.GetDataString(), nullptr);
    EXPECT_NE(count.uiGetFlags() & ovra::CShaderParameterAnnotations::kFlagNoDefaults, 0u);
    EXPECT_EQ(ovra::GetAnnotation(file, 2).uiGetElementCount(), 64u);
}

}  // namespace shader_accessory_test
