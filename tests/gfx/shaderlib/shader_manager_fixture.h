// A shader state manager on the test device, a shader object with an option mask and light needs,
// and programs whose handle lists are laid out in the manager's binding order.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "gfx/shaderlib/shader.h"
#include "gfx/shaderlib/shader_state_manager.h"
#include "shaderlib_fixture.h"

namespace shader_manager_fixture {

inline uint64_t OptionBit(uint32_t param) { return uint64_t{1} << param; }

// A shader without a file whose option mask, light needs and parameter table a test sets.
class CBareShader : public ovra::CShader {
public:
    using CShader::SetLightSetting;
    using CShader::SetOptionMask;
    using CShader::SetParameterTable;
};

class ShaderManagerFixture : public shaderlib_fixture::ShaderLibFixture {
protected:
    void SetUp() override
    {
        ShaderLibFixture::SetUp();
        m_pManager = ovra::CShaderStateManager::CreateShaderStateManager(m_pDevice, &m_Allocator);
        ASSERT_NE(m_pManager, nullptr);
    }
    void TearDown() override
    {
        if (m_pManager != nullptr) {
            m_pManager->Release();  // the device drops its own reference when it goes
        }
        ShaderLibFixture::TearDown();
    }

    // Programs with the common handles of the shader.
    ovra::CShaderLibVertexShader* pCommonVertex(const std::vector<shader_packer::SUniform>& uniforms)
    {
        ovra::CShaderLibVertexShader* vs =
            pVertexProgram(m_pManager->CountCommonVertexShaderParamNum(&m_Shader), uniforms);
        EXPECT_TRUE(m_pManager->CreateCommonVertexShaderParamHandles(vs, &m_Shader));
        return vs;
    }
    ovra::CShaderLibPixelShader* pCommonPixel(const std::vector<shader_packer::SUniform>& uniforms)
    {
        ovra::CShaderLibPixelShader* ps = pPixelProgram(m_pManager->CountCommonPixelShaderParamNum(&m_Shader), uniforms);
        EXPECT_TRUE(m_pManager->CreateCommonPixelShaderParamHandles(ps, &m_Shader));
        return ps;
    }
    ovra::CShaderStateTable* Table(uint32_t id) { return m_pManager->pGetStateTable(id); }
    const float* Value(uint32_t id, uint32_t param) { return Table(id)->GetStates()[param].value.af; }
    std::vector<float> Value4(uint32_t id, uint32_t param)
    {
        const float* v = Value(id, param);
        return std::vector<float>(v, v + 4);
    }
    int32_t Int(uint32_t id, uint32_t param) { return Table(id)->GetStates()[param].value.an[0]; }
    bool isModified(uint32_t id, uint32_t param)
    {
        return (Table(id)->ullGetModifiedMask() & (uint64_t{1} << param)) != 0;
    }
    uint64_t ullModifiedAnywhere()
    {
        uint64_t any = 0;
        for (uint32_t id = 0; id <= ovra::OVRA_SHLIB_STATE_TABLE_OPTIONAL; ++id) {
            any |= Table(id)->ullGetModifiedMask();
        }
        return any;
    }

    ovra::CShaderStateManager* m_pManager = nullptr;
    CBareShader m_Shader;
};

}  // namespace shader_manager_fixture
