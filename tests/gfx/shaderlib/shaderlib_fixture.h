// A reset graphics device for the shader library's tests, with high-level shaders built from
// uniform lists, shader-library programs over them, and a reading of the uniform uploads the GPU
// stand-in ran.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "gfx/device/device_fixture.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/shaderlib/shader_lib_shader.h"
#include "gfx/shaderlib/shader_state_table.h"
#include "platform/gx2/gx2_call_log.h"
#include "platform/gx2/gx2_command.h"
#include "shader_packer/gfx2_writer.h"

namespace shaderlib_fixture {

// One uniform upload the GPU ran: its stage, first value and number of values.
struct SUpload {
    bool bPixel;
    uint32_t uiOffset;
    uint32_t uiCount;
    bool operator==(const SUpload&) const = default;
};

class ShaderLibFixture : public device_fixture::GraphicsDeviceFixture {
protected:
    void SetUp() override
    {
        GraphicsDeviceFixture::SetUp();
        m_pDevice = pCreateReset();
        ASSERT_NE(m_pDevice, nullptr);
        plat::Gx2LogClear();
    }

    void TearDown() override
    {
        for (ovra::CShaderLibShader* program : m_Programs) {
            program->Destroy(&m_Allocator);
        }
        GraphicsDeviceFixture::TearDown();
    }

    // A high-level shader of a stage with these uniforms (name, register, array count, registers
    // per element); the program owns it.
    ovra::CCafeShaderConstTable* pHighLevel(bool pixel, const std::vector<shader_packer::SUniform>& uniforms)
    {
        shader_packer::SShader s;
        s.uiRegisters = ovra::kGfx2Registers;
        s.uniforms = uniforms;
        m_Files.push_back(pixel ? shader_packer::Build({}, {s}) : shader_packer::Build({s}, {}));
        ovra::S_GFX2_SHADER record = {};
        EXPECT_TRUE(shader_packer::bLoad(m_Files.back().bytes, pixel ? ovra::E_GFX2_STAGE_PIXEL : ovra::E_GFX2_STAGE_VERTEX,
                                         0, &record));
        ovra::CCafeShaderConstTable* shader =
            pixel ? static_cast<ovra::CCafeShaderConstTable*>(ovra::CCafeHLPixelShader::Create(record, &m_Allocator))
                  : ovra::CCafeHLVertexShader::Create(record, &m_Allocator);
        EXPECT_NE(shader, nullptr);
        return shader;
    }

    // A vertex program with room for handles records over a new high-level shader (whose creation
    // reference the program takes over).
    ovra::CShaderLibVertexShader* pVertexProgram(uint32_t handles, const std::vector<shader_packer::SUniform>& uniforms)
    {
        auto* shader = static_cast<ovra::CCafeHLVertexShader*>(pHighLevel(false, uniforms));
        ovra::CShaderLibVertexShader* program = ovra::CShaderLibVertexShader::CreateInstance(handles, shader, &m_Allocator);
        EXPECT_NE(program, nullptr);
        shader->bDecRef();
        m_Programs.push_back(program);
        return program;
    }
    ovra::CShaderLibPixelShader* pPixelProgram(uint32_t handles, const std::vector<shader_packer::SUniform>& uniforms)
    {
        auto* shader = static_cast<ovra::CCafeHLPixelShader*>(pHighLevel(true, uniforms));
        ovra::CShaderLibPixelShader* program = ovra::CShaderLibPixelShader::CreateInstance(handles, shader, &m_Allocator);
        EXPECT_NE(program, nullptr);
        shader->bDecRef();
        m_Programs.push_back(program);
        return program;
    }

    // The uniform uploads run since the log was last cleared, in order.
    static std::vector<SUpload> Uploads()
    {
        std::vector<SUpload> out;
        for (const plat::SGx2LogEntry& e : plat::Gx2LogEntries()) {
            if (e.eKind == plat::GX2_LOG_EXECUTED &&
                (e.eOp == plat::GX2_OP_SET_VERTEX_UNIFORM_REG || e.eOp == plat::GX2_OP_SET_PIXEL_UNIFORM_REG)) {
                out.push_back({e.eOp == plat::GX2_OP_SET_PIXEL_UNIFORM_REG, static_cast<uint32_t>(e.aullArg[0]),
                               static_cast<uint32_t>(e.aullArg[1])});
            }
        }
        return out;
    }
    // The four values of a uniform register as the GPU holds them.
    static std::vector<float> Register(bool pixel, uint32_t reg)
    {
        const GX2ContextState& gpu = plat::Gx2ExecutingState();
        const float* file = pixel ? gpu.afPixelUniform : gpu.afVertexUniform;
        return std::vector<float>(file + reg * 4, file + reg * 4 + 4);
    }

    ovra::CCafeGraphicsDevice* m_pDevice = nullptr;
    std::deque<shader_packer::SFile> m_Files;
    std::vector<ovra::CShaderLibShader*> m_Programs;
};

}  // namespace shaderlib_fixture
