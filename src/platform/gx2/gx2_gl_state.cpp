// The gl backend's record of the OpenGL ES state it has set: each group compared with what was set
// last and set only when it changed.
#include "platform/gx2/gx2_gl_state.h"

#include <cstring>

namespace plat {

namespace {

// Turns a GX2 blend factor number into GL's by table position, so the order of the entries is the
// mapping: 4 gives GL_SRC_ALPHA. A number past the last entry, 11 or above, falls back to GL_ONE
// instead of reading outside the table.
GLenum eBlendFactor(uint32_t mode)
{
    static const GLenum kFactors[] = {GL_ZERO,      GL_ONE,
                                      GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                      GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                      GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                      GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                      GL_SRC_ALPHA_SATURATE};
    return mode < sizeof(kFactors) / sizeof(kFactors[0]) ? kFactors[mode] : GL_ONE;
}

// The same lookup for blend equations. The bound 5 is the table's length written by hand, so both
// must change together; larger numbers become GL_FUNC_ADD.
GLenum eBlendCombine(uint32_t mode)
{
    static const GLenum kCombines[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_MIN, GL_MAX, GL_FUNC_REVERSE_SUBTRACT};
    return mode < 5 ? kCombines[mode] : GL_FUNC_ADD;
}

// Relies on GL's eight comparison constants being consecutive from GL_NEVER to GL_ALWAYS in the
// same order as the input: 3 gives GL_LEQUAL, 7 GL_ALWAYS. The mask keeps the result within those
// eight.
GLenum eCompare(uint32_t compare) { return GL_NEVER + (compare & 7u); }

GLenum eStencilOp(uint32_t op)
{
    // All eight values of `op & 7` have an entry, so the lookup can't leave the table; 10, for
    // example, wraps to 2, GL_REPLACE.
    static const GLenum kOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    return kOps[op & 7u];
}

// Copies `now` over `known` and answers true when they differed or nothing was known.
template <typename T, size_t N>
bool bUpdate(bool known, T (&stored)[N], const T (&now)[N])
{
    // The comparison is bytewise, also for floats: 0.0 and -0.0 count as different, which costs
    // only a repeated call, while an unchanged NaN counts as equal and isn't set again.
    if (known && std::memcmp(stored, now, sizeof(stored)) == 0) {
        return false;
    }
    std::memcpy(stored, now, sizeof(stored));
    return true;
}

// Whether blending into the colour buffer keeps the source as it is: one times the source plus zero
// times the target, added, for colour and alpha, into a fixed-point target (clamped alike either way;
// a float target could hold an infinity, which times zero is no number).
bool bBlendKeepsSource(const SGx2BlendControl& b, const GX2ColorBuffer* buffer)
{
    const auto keeps = [](uint32_t src, uint32_t dst, uint32_t combine) {
        return src == GX2_BLEND_MODE_ONE && dst == GX2_BLEND_MODE_ZERO && combine == GX2_BLEND_COMBINE_MODE_ADD;
    };
    const bool colour = keeps(b.uiColorSrc, b.uiColorDst, b.uiColorCombine);
    // Without separate alpha, ApplyBlend gives alpha the colour's factors and equation, so the
    // colour check already covers it and the alpha fields are ignored.
    const bool alpha = b.uiSeparateAlpha == 0 || keeps(b.uiAlphaSrc, b.uiAlphaDst, b.uiAlphaCombine);
    if (!colour || !alpha || buffer == nullptr) {
        return false;
    }
    // A format not listed here merely keeps its blending on, which costs speed but not
    // correctness. Only a fixed-point format may be added.
    switch (buffer->surface.format) {
    case GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM:
    case GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_SRGB:
    case GX2_SURFACE_FORMAT_TC_R8_UNORM:
    case GX2_SURFACE_FORMAT_TC_R8_G8_UNORM:
        return true;
    default:
        return false;
    }
}

void ApplyBlend(uint32_t target, bool enabled, const SGx2BlendControl& b)
{
    // Factors and equation are left stale in GL while blending is off. That holds because
    // ApplyPipeline compares the enable bit too, so switching it on again always comes back here
    // and sets them.
    if (!enabled) {
        glDisablei(GL_BLEND, target);
        return;
    }
    glEnablei(GL_BLEND, target);
    const bool separate = b.uiSeparateAlpha != 0;
    glBlendFuncSeparatei(target, eBlendFactor(b.uiColorSrc), eBlendFactor(b.uiColorDst),
                         eBlendFactor(separate ? b.uiAlphaSrc : b.uiColorSrc),
                         eBlendFactor(separate ? b.uiAlphaDst : b.uiColorDst));
    glBlendEquationSeparatei(target, eBlendCombine(b.uiColorCombine),
                             eBlendCombine(separate ? b.uiAlphaCombine : b.uiColorCombine));
}

// Takes the first three words of the depth-stencil group: test on, write on, comparison. GL writes
// no depth while the test is disabled, hence the test stays on for writes alone: {0, 1, x} gives
// GL_ALWAYS with the mask on, {1, 0, 3} gives GL_LEQUAL with the mask off.
void ApplyDepth(const uint32_t* d)
{
    if (d[0] != 0 || d[1] != 0) {
        // Writing without testing is testing with "always".
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(d[0] != 0 ? eCompare(d[2]) : GL_ALWAYS);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(d[1] != 0 ? GL_TRUE : GL_FALSE);
}

void ApplyStencil(const uint32_t* d, const uint32_t* m)
{
    // Functions, operations and masks aren't sent while the test is off. Enabling it later changes
    // d[3], which makes ApplyPipeline call this again and send them all.
    if (d[3] == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    const bool twoSided = d[4] != 0;
    glStencilFuncSeparate(GL_FRONT, eCompare(d[5]), static_cast<GLint>(m[2]), m[0]);
    // GL takes stencil fail, depth fail, then pass, while the words hold them the other way round,
    // so the indices run downwards.
    glStencilOpSeparate(GL_FRONT, eStencilOp(d[8]), eStencilOp(d[7]), eStencilOp(d[6]));
    glStencilMaskSeparate(GL_FRONT, m[1]);
    // Both faces lay out four words alike: comparison, pass, depth fail, stencil fail. One-sided
    // state points the back face at the front's words, so back[3] is d[12] when two-sided and d[8]
    // otherwise; the masks and reference follow the same choice.
    const uint32_t* back = twoSided ? d + 9 : d + 5;
    glStencilFuncSeparate(GL_BACK, eCompare(back[0]), static_cast<GLint>(twoSided ? m[5] : m[2]),
                          twoSided ? m[3] : m[0]);
    glStencilOpSeparate(GL_BACK, eStencilOp(back[3]), eStencilOp(back[2]), eStencilOp(back[1]));
    glStencilMaskSeparate(GL_BACK, twoSided ? m[4] : m[1]);
}

void ApplyPolygon(const uint32_t* p, const float* offset)
{
    // The vertex stage flips y, which turns the winding around.
    glFrontFace(p[0] != 0 ? GL_CCW : GL_CW);
    // Culling both faces drops every triangle, but GL still draws points and lines.
    if (p[1] != 0 && p[2] != 0) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT_AND_BACK);
    } else if (p[1] != 0 || p[2] != 0) {
        glEnable(GL_CULL_FACE);
        glCullFace(p[1] != 0 ? GL_FRONT : GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
    // GL has one switch for filled polygons of either facing, so either word turns the offset on
    // for both.
    if (p[6] != 0 || p[7] != 0) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // GL takes the slope factor first and the constant units second, so offset[1] is the
        // factor and offset[0] the units.
        glPolygonOffset(offset[1], offset[0]);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

// GL's defaults of a new sampler object.
constexpr SGlSamplerParams kDefaultSampler = {
    {GL_REPEAT, GL_REPEAT, GL_REPEAT}, GL_LINEAR, GL_NEAREST_MIPMAP_LINEAR, -1000.0f, 1000.0f, GL_NONE};

}  // namespace

CGlStateRecord::CGlStateRecord(uint32_t* changes) : m_puiChanges(changes)
{
    // The record must start out equal to what a fresh sampler object holds, because SetSampler
    // sends only the differences from it.
    for (SGlSamplerParams& sampler : m_aSampler) {
        sampler = kDefaultSampler;
    }
}

void CGlStateRecord::Forget()
{
    // Clearing the flags is enough, since the stored values are trusted only while their flag is
    // set. The sampler parameters stay, as they belong to the sampler objects; only the bindings
    // are dropped.
    m_bPipelineKnown = false;
    m_bProgramKnown = false;
    m_bActiveUnitKnown = false;
    m_uiTexturesKnown = 0;
    m_uiSamplersBound = 0;
    m_bAttribsKnown = false;
}

void CGlStateRecord::ApplyPipeline(const GX2ContextState& s)
{
    // Read once and raised only at the end, so that after a Forget every group below is sent, not
    // just the first.
    const bool known = m_bPipelineKnown;
    SPipeline& p = m_Pipeline;
    if (!known) {
        glDepthRangef(0.0f, 1.0f);  // the viewport's own range is mapped in the vertex stage
        glEnable(GL_SCISSOR_TEST);
    }
    // The copy gives bUpdate an array of exactly four, the size of the stored one. The casts below
    // drop fractions, so 10.5 becomes 10.
    const float viewport[4] = {s.afViewport[0], s.afViewport[1], s.afViewport[2], s.afViewport[3]};
    if (bUpdate(known, p.afViewport, viewport)) {
        glViewport(static_cast<GLint>(viewport[0]), static_cast<GLint>(viewport[1]),
                   static_cast<GLsizei>(viewport[2]), static_cast<GLsizei>(viewport[3]));
        Changed();
    }
    if (bUpdate(known, p.auiScissor, s.auiScissor)) {
        glScissor(static_cast<GLint>(s.auiScissor[0]), static_cast<GLint>(s.auiScissor[1]),
                  static_cast<GLsizei>(s.auiScissor[2]), static_cast<GLsizei>(s.auiScissor[3]));
        Changed();
    }
    if (bUpdate(known, p.auiMask, s.auiTargetChannelMask)) {
        for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
            const uint32_t mask = s.auiTargetChannelMask[i];
            // Bits 0 to 3 are red, green, blue and alpha: a mask of 7 writes colour and leaves the
            // target's alpha alone.
            glColorMaski(i, (mask & 1u) != 0, (mask & 2u) != 0, (mask & 4u) != 0, (mask & 8u) != 0);
        }
        Changed();
    }
    for (uint32_t i = 0; i < kGx2ColorTargets; ++i) {
        const uint32_t bit = 1u << i;
        // A blend that keeps the source is left off: the same pixels, without reading the target.
        const bool enabled =
            (s.uiBlendEnableMask & bit) != 0 && !bBlendKeepsSource(s.aBlend[i], s.apColorBuffer[i]);
        // Blend parameters matter only while blending is on, so a target that stays off is skipped
        // even when they differ. The stored copy may then be old, but turning blending on flips
        // the bit and refreshes it.
        if (known && ((p.uiBlendEnable & bit) != 0) == enabled &&
            (!enabled || std::memcmp(&p.aBlend[i], &s.aBlend[i], sizeof(SGx2BlendControl)) == 0)) {
            continue;
        }
        p.uiBlendEnable = enabled ? p.uiBlendEnable | bit : p.uiBlendEnable & ~bit;
        p.aBlend[i] = s.aBlend[i];
        ApplyBlend(i, enabled, s.aBlend[i]);
        Changed();
    }
    if (bUpdate(known, p.afBlendConstant, s.afBlendConstant)) {
        glBlendColor(s.afBlendConstant[0], s.afBlendConstant[1], s.afBlendConstant[2], s.afBlendConstant[3]);
        Changed();
    }
    // Must come before the bUpdate below, which overwrites the stored words this compares.
    const bool depthChanged = !known || std::memcmp(p.auiDepthStencil, s.auiDepthStencil, 3 * sizeof(uint32_t)) != 0;
    // The single `|` is deliberate: `||` would skip the second bUpdate when the first reports a
    // change, leaving the stored masks out of date. The polygon group below does the same.
    const bool stencilChanged = bUpdate(known, p.auiDepthStencil, s.auiDepthStencil) |
                                bUpdate(known, p.auiStencilMask, s.auiStencilMask);
    if (depthChanged) {
        ApplyDepth(s.auiDepthStencil);
        Changed();
    }
    if (stencilChanged) {
        ApplyStencil(s.auiDepthStencil, s.auiStencilMask);
        Changed();
    }
    if (bUpdate(known, p.auiPolygonControl, s.auiPolygonControl) | bUpdate(known, p.afPolygonOffset, s.afPolygonOffset)) {
        ApplyPolygon(s.auiPolygonControl, s.afPolygonOffset);
        Changed();
    }
    // Reduced to 0 or 1 so that different nonzero values don't count as a change. The sense is
    // inverted for GL, which has a switch for discarding.
    const uint32_t rasteriserOn = s.auiRasterizerClip[0] != 0 ? 1u : 0u;
    if (!known || p.uiRasteriserOn != rasteriserOn) {
        p.uiRasteriserOn = rasteriserOn;
        if (rasteriserOn == 0) {
            glEnable(GL_RASTERIZER_DISCARD);
        } else {
            glDisable(GL_RASTERIZER_DISCARD);
        }
        Changed();
    }
    m_bPipelineKnown = true;
}

void CGlStateRecord::UseProgram(GLuint program)
{
    if (m_bProgramKnown && m_uiProgram == program) {
        return;
    }
    glUseProgram(program);
    m_uiProgram = program;
    m_bProgramKnown = true;
    Changed();
}

void CGlStateRecord::ActiveUnit(uint32_t unit)
{
    if (m_bActiveUnitKnown && m_uiActiveUnit == unit) {
        return;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    m_uiActiveUnit = unit;
    m_bActiveUnitKnown = true;
}

void CGlStateRecord::BindTexture(uint32_t unit, GLenum target, GLuint name)
{
    const uint32_t bit = 1u << unit;
    // On a match the active unit is left as it was, so a caller can't rely on `unit` being active
    // after this returns.
    if ((m_uiTexturesKnown & bit) != 0 && m_auiTexture[unit] == name && m_aeTextureTarget[unit] == target) {
        return;
    }
    ActiveUnit(unit);
    glBindTexture(target, name);
    m_auiTexture[unit] = name;
    m_aeTextureTarget[unit] = target;
    m_uiTexturesKnown |= bit;
    Changed();
}

void CGlStateRecord::BindForUpdate(GLenum target, GLuint name)
{
    glBindTexture(target, name);
    if (m_bActiveUnitKnown) {
        // The bind has replaced what this unit held, so the record must follow, or a later
        // BindTexture would skip a bind that is needed.
        m_auiTexture[m_uiActiveUnit] = name;
        m_aeTextureTarget[m_uiActiveUnit] = target;
        m_uiTexturesKnown |= 1u << m_uiActiveUnit;
    } else {
        // Some unit lost its texture, but which one isn't known, so no unit's record can be kept.
        m_uiTexturesKnown = 0;
    }
}

void CGlStateRecord::ForgetTexture(GLuint name)
{
    for (uint32_t unit = 0; unit < kGx2TextureUnits; ++unit) {
        // GL may hand a deleted name out again; a record left standing would make BindTexture take
        // the new texture for the old one and skip the bind.
        if (m_auiTexture[unit] == name) {
            m_uiTexturesKnown &= ~(1u << unit);
        }
    }
}

void CGlStateRecord::SetSampler(uint32_t unit, GLuint sampler, const SGlSamplerParams& params)
{
    // A reference into the record, so it may be overwritten only after all comparisons. The caller
    // must pass the same sampler object for a unit each time, as the differences are taken against
    // that object's parameters.
    SGlSamplerParams& was = m_aSampler[unit];
    bool changed = false;
    const auto seti = [&](GLint before, GLint now, GLenum name) {
        if (before != now) {
            glSamplerParameteri(sampler, name, now);
            changed = true;
        }
    };
    const auto setf = [&](GLfloat before, GLfloat now, GLenum name) {
        if (before != now) {
            glSamplerParameterf(sampler, name, now);
            changed = true;
        }
    };
    seti(was.aiWrap[0], params.aiWrap[0], GL_TEXTURE_WRAP_S);
    seti(was.aiWrap[1], params.aiWrap[1], GL_TEXTURE_WRAP_T);
    seti(was.aiWrap[2], params.aiWrap[2], GL_TEXTURE_WRAP_R);
    seti(was.iMagFilter, params.iMagFilter, GL_TEXTURE_MAG_FILTER);
    seti(was.iMinFilter, params.iMinFilter, GL_TEXTURE_MIN_FILTER);
    setf(was.fMinLod, params.fMinLod, GL_TEXTURE_MIN_LOD);
    setf(was.fMaxLod, params.fMaxLod, GL_TEXTURE_MAX_LOD);
    seti(was.iCompareMode, params.iCompareMode, GL_TEXTURE_COMPARE_MODE);
    was = params;
    if ((m_uiSamplersBound & (1u << unit)) == 0) {
        glBindSampler(unit, sampler);
        m_uiSamplersBound |= 1u << unit;
        changed = true;
    }
    if (changed) {
        Changed();
    }
}

void CGlStateRecord::SetAttribs(uint32_t used, const SGlAttribLayout* layouts)
{
    bool changed = false;
    for (GLuint i = 0; i < kGlAttribLocations; ++i) {
        const uint32_t bit = 1u << i;
        // With nothing known each location counts as off: used ones are set in full and the others
        // explicitly disabled.
        const bool wasOn = m_bAttribsKnown && (m_uiAttribsEnabled & bit) != 0;
        if ((used & bit) == 0) {
            if (!m_bAttribsKnown || wasOn) {
                glDisableVertexAttribArray(i);
                changed = true;
            }
            continue;
        }
        const SGlAttribLayout& l = layouts[i];
        if (!wasOn) {
            glEnableVertexAttribArray(i);
            glVertexAttribDivisor(i, 0);
            changed = true;
        }
        const SGlAttribLayout& was = m_aAttrib[i];
        if (!wasOn || was.uiBuffer != l.uiBuffer || was.iComponents != l.iComponents || was.eType != l.eType ||
            was.bNormalised != l.bNormalised || was.iStride != l.iStride || was.uiOffset != l.uiOffset) {
            // glVertexAttribPointer takes its buffer from the GL_ARRAY_BUFFER binding at the time
            // of the call, so the bind must come first. That binding isn't recorded and stays
            // changed afterwards.
            glBindBuffer(GL_ARRAY_BUFFER, l.uiBuffer);
            glVertexAttribPointer(i, l.iComponents, l.eType, l.bNormalised, l.iStride,
                                  reinterpret_cast<const void*>(l.uiOffset));
            m_aAttrib[i] = l;
            changed = true;
        }
    }
    m_uiAttribsEnabled = used;
    m_bAttribsKnown = true;
    if (changed) {
        Changed();
    }
}

}  // namespace plat
