// What the shader state manager and the device read of a shader object: its parameter table, its
// four user state tables, the optional-parameter mask of its shader file, the light needs of its
// scene setting, and the device and state manager it is bound to. The shader object model fills
// them.
#pragma once
#include <cstdint>

#include "gfx/shaderlib/shader_lib_scene.h"
#include "gfx/shaderlib/shader_state_params.h"

namespace ovra {

class CCafeGraphicsDevice;
class CResource;
class CShaderStateTable;

class CShader {
public:
    CShaderStateTable* pGetParameterTable() const { return m_pParameterTable; }
    CShaderStateTable* pGetUserStateTable(uint32_t i) const { return i < kShlibUserTables ? m_apUserTable[i] : nullptr; }
    // The optional parameters the shader's programs use (0 without a shader file).
    uint64_t ullGetOptionMask() const { return m_ullOptionMask; }
    // The light needs of the scene setting; null without one.
    const S_SHLIB_LIGHT_SETTING* pGetLightSetting() const { return m_bHasSceneSetting ? &m_LightSetting : nullptr; }

    // The device or context the shader is bound to and its state manager (SetToShader); each
    // holds a reference while the shader keeps it.
    CCafeGraphicsDevice* pGetDevice() const { return m_pDevice; }
    CResource* pGetStateManager() const { return m_pStateManager; }
    void SetDeviceBinding(CCafeGraphicsDevice* device, CResource* manager)
    {
        m_pDevice = device;
        m_pStateManager = manager;
    }

    void SetParameterTable(CShaderStateTable* table) { m_pParameterTable = table; }
    void SetUserStateTable(uint32_t i, CShaderStateTable* table)
    {
        if (i < kShlibUserTables) {
            m_apUserTable[i] = table;
        }
    }
    void SetOptionMask(uint64_t mask) { m_ullOptionMask = mask; }
    void SetLightSetting(const S_SHLIB_LIGHT_SETTING* setting)
    {
        m_bHasSceneSetting = setting != nullptr;
        m_LightSetting = setting != nullptr ? *setting : S_SHLIB_LIGHT_SETTING{};
    }

private:
    CCafeGraphicsDevice* m_pDevice = nullptr;
    CResource* m_pStateManager = nullptr;
    CShaderStateTable* m_pParameterTable = nullptr;
    CShaderStateTable* m_apUserTable[kShlibUserTables] = {};
    uint64_t m_ullOptionMask = 0;
    bool m_bHasSceneSetting = false;
    S_SHLIB_LIGHT_SETTING m_LightSetting = {};
};

}  // namespace ovra
