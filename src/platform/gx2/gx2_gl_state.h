// The gl backend's record of the OpenGL ES state it has set: the pipeline state of a draw (viewport,
// scissor, channel masks, blend, depth, stencil, polygon and rasteriser), the program, the texture
// units with their samplers, and the vertex attributes. Each setter compares with what was set last
// and calls GL only on a change, counting each group set anew. Whatever else changes GL state makes
// the record forget it (Forget), so that the next draw sets it again in full.
#pragma once
#include <GLES3/gl32.h>

#include <cstdint>

#include "platform/gx2/gx2_records.h"

namespace plat {

// A sampler's parameters as GL takes them.
struct SGlSamplerParams {
    GLint aiWrap[3];
    GLint iMagFilter;
    GLint iMinFilter;
    GLfloat fMinLod;
    GLfloat fMaxLod;
    GLint iCompareMode;
};

// One vertex attribute's layout, read from a bound array buffer.
struct SGlAttribLayout {
    GLuint uiBuffer;
    GLint iComponents;
    GLenum eType;
    GLboolean bNormalised;
    GLsizei iStride;
    uintptr_t uiOffset;
};

constexpr uint32_t kGlAttribLocations = 16;

class CGlStateRecord {
public:
    // Counts each group of state set anew here.
    explicit CGlStateRecord(uint32_t* changes);

    // Everything unknown: the next setters call GL whatever they are given.
    void Forget();
    // The pipeline state unknown (clears, copies and blits set scissor, masks and the like).
    void ForgetPipeline() { m_bPipelineKnown = false; }

    // The pipeline state of a draw from the executing context state.
    void ApplyPipeline(const GX2ContextState& s);
    void UseProgram(GLuint program);
    // Makes a unit active (GL_TEXTURE0 + unit) and binds a texture on it.
    void ActiveUnit(uint32_t unit);
    void BindTexture(uint32_t unit, GLenum target, GLuint name);
    // A texture bound on the active unit to be made or filled (the others keep theirs).
    void BindForUpdate(GLenum target, GLuint name);
    // A texture deleted: GL unbinds it from every unit.
    void ForgetTexture(GLuint name);
    // Binds a unit's own sampler object (the backend keeps one per unit) with these parameters.
    void SetSampler(uint32_t unit, GLuint sampler, const SGlSamplerParams& params);
    // The parameters of a unit's sampler object: those set last, or GL's defaults.
    const SGlSamplerParams& rSampler(uint32_t unit) const { return m_aSampler[unit]; }
    // The attributes of the draw: the locations in `used` take their layouts, the others are
    // disabled. The vertex array holding them must be bound.
    void SetAttribs(uint32_t used, const SGlAttribLayout* layouts);

private:
    void Changed() { ++*m_puiChanges; }

    struct SPipeline {
        float afViewport[4];
        uint32_t auiScissor[4];
        uint32_t auiMask[kGx2ColorTargets];
        uint32_t uiBlendEnable;
        SGx2BlendControl aBlend[kGx2ColorTargets];
        float afBlendConstant[4];
        uint32_t auiDepthStencil[13];
        uint32_t auiStencilMask[6];
        uint32_t auiPolygonControl[9];
        float afPolygonOffset[5];
        uint32_t uiRasteriserOn;
    };

    uint32_t* m_puiChanges;
    bool m_bPipelineKnown = false;
    SPipeline m_Pipeline = {};
    GLuint m_uiProgram = 0;
    bool m_bProgramKnown = false;
    uint32_t m_uiActiveUnit = 0;
    bool m_bActiveUnitKnown = false;
    GLuint m_auiTexture[kGx2TextureUnits] = {};
    GLenum m_aeTextureTarget[kGx2TextureUnits] = {};
    uint32_t m_uiTexturesKnown = 0;  // bits: units whose binding is known
    // Sampler objects change only here, so their parameters stay known; their binding does not.
    SGlSamplerParams m_aSampler[kGx2TextureUnits] = {};
    uint32_t m_uiSamplersBound = 0;
    SGlAttribLayout m_aAttrib[kGlAttribLocations] = {};
    uint32_t m_uiAttribsEnabled = 0;
    bool m_bAttribsKnown = false;
};

}  // namespace plat
