// Backend selection and the null backend, which draws nothing: the call log is its whole output.
#include "platform/gx2/gx2_backend.h"

#include <memory>

#include "platform/gx2/gx2_calls.h"

namespace plat {

// The gl backend's factory (gx2_gl_backend.cpp): null and a reason when it cannot start.
std::unique_ptr<IGx2Backend> Gx2CreateGlBackend(std::string* error);

namespace {

class CNullBackend final : public IGx2Backend {
public:
    const char* pcName() const override { return "null"; }
    bool bRenders() const override { return false; }
    void Draw(const GX2ContextState&, const SGx2DrawArgs& args) override
    {
        ++m_Counts.uiDraws;
        m_Counts.uiTriangles += uiGx2DrawTriangles(args);
    }
    void ClearColor(const GX2ColorBuffer&, const float*) override {}
    void ClearDepthStencil(const GX2DepthBuffer&, float, uint32_t, uint32_t) override {}
    void CopySurface(const GX2Surface&, uint32_t, uint32_t, const GX2Surface&, uint32_t, uint32_t) override {}
    void ConvertDepth(const GX2DepthBuffer&, const GX2Surface&, uint32_t, uint32_t) override {}
    void ScanOut(const GX2ColorBuffer*, uint32_t) override {}
    void Swap() override;
    void CpuWrote(const void*, uint32_t) override {}
    void CpuCacheFlushed(const void*, uint32_t) override {}
    void TextureCacheInvalidated(const void*, uint32_t) override {}
    void OutputsFlushed(const void*, uint32_t) override {}
    void CpuWillRead(const void*, uint32_t) override {}
    void Finish() override {}
};

CNullBackend s_Null;
IGx2Window* s_pWindow = nullptr;
IGx2Backend* s_pGl = nullptr;

// The gl backend goes at the program's end. Its owner leaves the pointer null as it deletes it, for
// the exit handlers that still free images after (a destroyed unique_ptr's own member could not be
// relied on to read null).
struct SGlOwner {
    SGlOwner() = default;
    SGlOwner(const SGlOwner&) = delete;
    SGlOwner& operator=(const SGlOwner&) = delete;
    ~SGlOwner()
    {
        IGx2Backend* gl = s_pGl;
        s_pGl = nullptr;
        delete gl;
    }
} s_GlOwner;

EGx2Backend s_eCurrent = GX2_BACKEND_NULL;

// In the desktop window a frame the null backend stood in for shows a plain picture: through the gl
// backend, whose context the window draws in, once there is one.
void CNullBackend::Swap()
{
    if (s_pGl != nullptr) {
        s_pGl->SwapUndrawn();
    } else if (s_pWindow != nullptr) {
        s_pWindow->PresentUndrawn();
    }
}

}  // namespace

IGx2Backend& Gx2NullBackend() { return s_Null; }

void Gx2ForgetMemory(const void* address, uint32_t size)
{
    // The backends work on the main thread only, as the commands do: what they keep of an image given
    // back on another thread stays with them.
    if (s_pGl != nullptr && bGx2IsMainThread()) {
        s_pGl->ForgetMemory(address, size);
    }
}

void Gx2SetWindow(IGx2Window* window) { s_pWindow = window; }

IGx2Window* pGx2Window() { return s_pWindow; }

bool bGx2SelectBackend(EGx2Backend backend, std::string* error)
{
    if (backend == GX2_BACKEND_NULL) {
        s_eCurrent = GX2_BACKEND_NULL;
        return true;
    }
    if (backend != GX2_BACKEND_GL) {
        if (error != nullptr) {
            *error = "unknown GPU backend";
        }
        return false;
    }
    if (s_pGl == nullptr) {
        std::string reason;
        s_pGl = Gx2CreateGlBackend(&reason).release();
        if (s_pGl == nullptr) {
            if (error != nullptr) {
                *error = reason;
            }
            return false;
        }
    }
    s_eCurrent = GX2_BACKEND_GL;
    return true;
}

bool bGx2SwitchBackend(EGx2Backend backend, std::string* error)
{
    if (backend == s_eCurrent) {
        return true;
    }
    const bool fromGl = s_eCurrent == GX2_BACKEND_GL && s_pGl != nullptr;
    IGx2Backend* const earlierGl = s_pGl;
    if (!bGx2SelectBackend(backend, error)) {
        return false;
    }
    if (fromGl) {
        earlierGl->Finish();
    } else if (backend == GX2_BACKEND_GL && earlierGl != nullptr) {
        // Null and 0xFFFFFFFF: every image it keeps.
        earlierGl->CpuWrote(nullptr, 0xFFFFFFFFu);
    }
    return true;
}

EGx2Backend eGx2CurrentBackend() { return s_eCurrent; }

IGx2Backend& Gx2Backend()
{
    if (s_eCurrent == GX2_BACKEND_GL && s_pGl != nullptr) {
        return *s_pGl;
    }
    return s_Null;
}

bool bGx2BackendRenders() { return s_eCurrent == GX2_BACKEND_GL && s_pGl != nullptr && s_pGl->bRenders(); }

}  // namespace plat
