// The limit of the gl backend on this machine: the same quads as the engine's 2-D batch draws, drawn
// by a minimal OpenGL ES 3 program in a surfaceless EGL context of its own (Mesa): one vertex
// buffer filled once per frame, one draw call, one texture, the engine's sprite shader (texel times
// colour at 128 = 1.0) and its normal blending, into an RGBA8 target of the frame's size that is
// cleared first; the frame ends when GL has finished. The context that was current before is
// current again after each frame.
#pragma once
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl32.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace gles_reference {

// One vertex as the engine's 2-D batch writes it: position, RGBA8 colour, texture coordinates.
struct SVertex {
    float x, y, z;
    // The colour lies at byte 12, the texture coordinates at 16, and a vertex takes 24 bytes.
    // bMakeObjects passes those offsets to GL as plain numbers, so a change of field order or type
    // has to be made there too.
    uint8_t rgba[4];
    float u, v;
};

// Appends one quad as two triangles, in the order the batch writes a sprite.
inline void AddQuad(std::vector<SVertex>* out, float l, float t, float r, float b, const uint8_t rgba[4])
{
    const SVertex lt = {l, t, 0.0f, {rgba[0], rgba[1], rgba[2], rgba[3]}, 0.0f, 0.0f};
    const SVertex lb = {l, b, 0.0f, {rgba[0], rgba[1], rgba[2], rgba[3]}, 0.0f, 1.0f};
    const SVertex rt = {r, t, 0.0f, {rgba[0], rgba[1], rgba[2], rgba[3]}, 1.0f, 0.0f};
    const SVertex rb = {r, b, 0.0f, {rgba[0], rgba[1], rgba[2], rgba[3]}, 1.0f, 1.0f};
    // The triangles share the corners lb and rt, which are written twice because the draw uses no
    // index buffer: 100 quads make 600 vertices. The two wind in opposite directions, which is
    // harmless while face culling stays off, as it is by default.
    out->insert(out->end(), {lt, lb, rt, rt, lb, rb});
}

// bCreate has to succeed before dFrameMs is called. It leaves program, texture, vertex array,
// buffer and blending bound in the private context, and each frame relies on finding them there.
class CReference {
public:
    CReference() = default;
    CReference(const CReference&) = delete;
    CReference& operator=(const CReference&) = delete;

    // The context, the target of width x height and the RGBA8 texture; false with a reason.
    bool bCreate(int32_t width, int32_t height, int32_t textureWidth, int32_t textureHeight, const void* texels,
                 std::string* error)
    {
        // Read before eglMakeCurrent below replaces the caller's context, since Restore has
        // nothing else to go back to.
        const SCurrent was = Current();
        const auto getDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        // A missing extension function becomes EGL_NO_DISPLAY, so it is caught by the same test as
        // a display that could not be had.
        m_Display = getDisplay != nullptr ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                                          : EGL_NO_DISPLAY;
        EGLint major = 0;
        EGLint minor = 0;
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 2, EGL_NONE};
        // The order matters: the display has to be initialised first, and eglCreateContext makes a
        // context for whichever API eglBindAPI chose last. No config or surface is needed because
        // drawing goes to a framebuffer object.
        if (m_Display == EGL_NO_DISPLAY || eglInitialize(m_Display, &major, &minor) != EGL_TRUE ||
            eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE ||
            (m_Context = eglCreateContext(m_Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes)) ==
                EGL_NO_CONTEXT ||
            eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context) != EGL_TRUE) {
            *error = "no surfaceless OpenGL ES 3.2 context";
            return false;
        }
        // Set before bMakeObjects, which reads both for the shader's size uniform and for the
        // target texture.
        m_Width = width;
        m_Height = height;
        const bool made = bMakeObjects(textureWidth, textureHeight, texels);
        Restore(was);
        if (!made) {
            *error = "the reference's shaders or target cannot be made";
        }
        return made;
    }

    // One frame of these vertices; its time in milliseconds.
    double dFrameMs(const std::vector<SVertex>& vertices)
    {
        const SCurrent was = Current();
        // The switch of context happens before the clock starts, and the switch back after it has
        // been read, so neither counts in the frame's time.
        eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context);
        const auto start = std::chrono::steady_clock::now();
        glBindFramebuffer(GL_FRAMEBUFFER, m_uiFramebuffer);
        glViewport(0, 0, m_Width, m_Height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // The buffer gets a new store of the right size each frame, so the number of vertices may
        // vary. The attribute pointers stay valid because they refer to the buffer object, not to
        // its store.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        // GL calls may return before the work is done; without this wait the time would cover
        // little more than handing the commands over.
        glFinish();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        Restore(was);
        return ms;
    }

private:
    struct SCurrent {
        EGLDisplay display;
        EGLContext context;
        EGLSurface draw;
        EGLSurface read;
    };

    static SCurrent Current()
    {
        return {eglGetCurrentDisplay(), eglGetCurrentContext(), eglGetCurrentSurface(EGL_DRAW),
                eglGetCurrentSurface(EGL_READ)};
    }

    static void Restore(const SCurrent& was)
    {
        // When no context was current there is nothing to go back to, and the reference's own
        // context stays current.
        if (was.context != EGL_NO_CONTEXT) {
            eglMakeCurrent(was.display, was.draw, was.read, was.context);
        }
    }

    static GLuint uiCompile(GLenum stage, const char* source)
    {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint ok = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        // GL never gives a shader the name 0, so 0 can stand for a failed compile.
        return ok != 0 ? shader : 0;
    }

    bool bMakeObjects(int32_t textureWidth, int32_t textureHeight, const void* texels)
    {
        // Positions are pixels with y running down. For a target 1280 wide, x = 0, 640 and 1280
        // become -1, 0 and 1; y is turned over, so the top row lands at +1.
        const char* vertex =
            "#version 320 es\nlayout(location = 0) in vec3 p;\nlayout(location = 1) in vec4 c;\n"
            "layout(location = 2) in vec2 t;\nuniform vec2 size;\nout vec4 vc;\nout vec2 vt;\n"
            "void main() { gl_Position = vec4(2.0 * p.x / size.x - 1.0, 1.0 - 2.0 * p.y / size.y, p.z, 1.0);\n"
            "  vc = c; vt = t; }\n";
        // A colour byte of 128 arrives as 128/255, and the factor 255/128 brings it to exactly
        // 1.0. A byte of 255 gives about 1.99, which brightens the texel until the clamp stops it
        // at 1.0.
        const char* pixel =
            "#version 320 es\nprecision highp float;\nin vec4 vc;\nin vec2 vt;\nuniform sampler2D tex;\n"
            "out vec4 o;\nvoid main() { o = clamp(texture(tex, vt) * vc * (255.0 / 128.0), 0.0, 1.0); }\n";
        const GLuint v = uiCompile(GL_VERTEX_SHADER, vertex);
        const GLuint f = uiCompile(GL_FRAGMENT_SHADER, pixel);
        if (v == 0 || f == 0) {
            return false;
        }
        const GLuint program = glCreateProgram();
        glAttachShader(program, v);
        glAttachShader(program, f);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok == 0) {
            return false;
        }
        // glUniform calls act on the program in use, so this has to come before them.
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "size"), static_cast<float>(m_Width), static_cast<float>(m_Height));
        glUniform1i(glGetUniformLocation(program, "tex"), 0);

        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, textureWidth, textureHeight);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, textureWidth, textureHeight, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

        GLuint target = 0;
        glGenTextures(1, &target);
        glBindTexture(GL_TEXTURE_2D, target);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, m_Width, m_Height);
        glGenFramebuffers(1, &m_uiFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_uiFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        // Making the target left it bound to unit 0, where the shader samples. Without binding the
        // sprite texture again, the draw would read the very image it writes.
        glBindTexture(GL_TEXTURE_2D, texture);

        GLuint vertexArray = 0;
        GLuint buffer = 0;
        glGenVertexArrays(1, &vertexArray);
        // The vertex array records the attribute set-up that follows, and each
        // glVertexAttribPointer takes the buffer bound at that moment, so both are bound first.
        glBindVertexArray(vertexArray);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        const GLsizei stride = sizeof(SVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
        glEnableVertexAttribArray(1);
        // GL_TRUE scales the bytes 0..255 to 0..1, which the pixel shader's 255/128 factor counts
        // on.
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(12));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(16));

        glEnable(GL_BLEND);
        // Alpha is blended with the same factors as colour: a source alpha of 0.5 over the cleared
        // 1.0 leaves 0.5 * 0.5 + 1.0 * 0.5 = 0.75 in the target.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    EGLDisplay m_Display = EGL_NO_DISPLAY;
    EGLContext m_Context = EGL_NO_CONTEXT;
    GLuint m_uiFramebuffer = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
};

}  // namespace gles_reference
