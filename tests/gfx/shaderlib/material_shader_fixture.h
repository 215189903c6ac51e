// Material shaders over test files: option records of several words, texture-stage descriptions of
// shader stages with their usages and coordinate sets, texture contexts of the test device, and the
// option words a shader holds.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/lowlib/big_endian.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_tex_context.h"
#include "shader_object_fixture.h"

namespace material_shader_fixture {

// Option records of equal length, one word per entry (negative values as their two's complement).
inline void SetOptionRecords(g1s_writer::SG1S& d, const std::vector<std::vector<uint32_t>>& records)
{
    const auto k = static_cast<uint32_t>(ovra::CShader::kSettingOption);
    d.auiCounts[k] = static_cast<uint32_t>(records.size());
    d.uiOptionRecordSize = records.empty() ? 0 : static_cast<uint32_t>(4 * records[0].size());
    d.aSettings[k].clear();
    for (const std::vector<uint32_t>& r : records) {
        for (uint32_t w : r) {
            g1s_writer::AppendWords(d.aSettings[k], {w});
        }
    }
}

// Shader stages (no blend stages): stage i uses texture i with usage usages[i] and coordinate set
// coordinates[i] (0 when not given).
inline ovra::S_SHLIB_TEXTURE_STAGES Stages(const std::vector<uint16_t>& usages,
                                          const std::vector<uint16_t>& coordinates = {}, uint16_t blendStages = 0)
{
    ovra::S_SHLIB_TEXTURE_STAGES s = {};
    s.usStageCount = static_cast<uint16_t>(usages.size());
    s.usBlendStageCount = blendStages;
    s.sSpecularStage = -1;
    for (size_t i = 0; i < usages.size(); ++i) {
        s.aStage[i].usTexture = static_cast<uint16_t>(i);
        s.aStage[i].usTexCoord = i < coordinates.size() ? coordinates[i] : 0;
        s.aStage[i].usUsage = usages[i];
    }
    return s;
}

class MaterialShaderFixture : public shader_object_fixture::ShaderObjectFixture {
protected:
    void TearDown() override
    {
        Drop();
        for (ovra::CCafeTexContext* c : m_Contexts) {
            ovra::bReleaseResource(c);
        }
        m_Contexts.clear();
        ShaderObjectFixture::TearDown();
    }

    // A context of count empty handles, released when the test ends.
    ovra::CCafeTexContext* pContext(uint32_t count)
    {
        ovra::CCafeTexContext* c = m_pDevice->CreateTexContext(count);
        EXPECT_NE(c, nullptr);
        m_Contexts.push_back(c);
        return c;
    }
    // The first n words of the current and the requested option record.
    std::vector<int32_t> CurrentWords(uint32_t n) const { return Words(m_pShader->pGetCurrentOption(), n); }
    std::vector<int32_t> RequestedWords(uint32_t n) const { return Words(m_pShader->pGetRequestedOption(), n); }
    static std::vector<int32_t> Words(const uint8_t* record, uint32_t n)
    {
        std::vector<int32_t> out;
        for (uint32_t k = 0; record != nullptr && k < n; ++k) {
            out.push_back(static_cast<int32_t>(uiReadBe32(record + 4 * k)));
        }
        return out;
    }
    // An option record of these words, as the file holds it.
    static g1s_writer::Bytes Record(const std::vector<uint32_t>& words)
    {
        g1s_writer::Bytes b;
        for (uint32_t w : words) {
            g1s_writer::AppendWords(b, {w});
        }
        return b;
    }

    std::vector<ovra::CCafeTexContext*> m_Contexts;
};

}  // namespace material_shader_fixture
