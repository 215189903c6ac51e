// One frame of 1,000 objects through the shader state manager on the null backend: each object
// writes its palette matrix and diffuse colour, binds the frame's programs and commits, so the
// commit uploads the palette, the local matrices derived from it and the colour. The time is the
// engine's own work per frame ("frame_ms") and its share of a 60 Hz frame ("budget_%").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <deque>

#include "gfx/device/g1t_heap_device.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/shaderlib/shader.h"
#include "gfx/shaderlib/shader_lib_shader.h"
#include "gfx/shaderlib/shader_state_manager.h"
#include "platform/gx2/gx2_call_log.h"
#include "shader_packer/gfx2_writer.h"

namespace {

// Times how long the shader state manager takes to set and commit state for a thousand objects.
// The setup resets a device on a heap kept for the process, creates the manager, and builds two
// shader files in memory that become one vertex and one pixel program. Each program needs its
// parameter count from the manager first and its handles afterwards, before any commit. The timed
// loop then changes matrix and colour per object, and teardown runs from the programs to the
// manager to the device.
constexpr uint32_t kHeapBytes = 96u << 20;
constexpr int32_t kObjects = 1000;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// A shader without a file whose option mask the benchmark sets.
class CBareShader : public ovra::CShader {
public:
    using CShader::SetOptionMask;
};

// A high-level shader of a stage with the uniforms given; the file stays in files.
ovra::CCafeShaderConstTable* pShader(bool pixel, const std::vector<shader_packer::SUniform>& uniforms,
                                     std::deque<shader_packer::SFile>& files, ovra::IMemoryAllocator* allocator)
{
    shader_packer::SShader s;
    s.uiRegisters = ovra::kGfx2Registers;
    s.uniforms = uniforms;
    // The first list holds vertex shaders and the second pixel shaders, so the file has exactly
    // one shader, loaded below as index 0. A deque keeps references to earlier files valid when
    // another is added.
    files.push_back(pixel ? shader_packer::Build({}, {s}) : shader_packer::Build({s}, {}));
    ovra::S_GFX2_SHADER record = {};
    if (!shader_packer::bLoad(files.back().bytes, pixel ? ovra::E_GFX2_STAGE_PIXEL : ovra::E_GFX2_STAGE_VERTEX, 0,
                              &record)) {
        return nullptr;
    }
    // The two Create calls return different pointer types; casting one arm to the shared base
    // gives the conditional a common type.
    return pixel ? static_cast<ovra::CCafeShaderConstTable*>(ovra::CCafeHLPixelShader::Create(record, allocator))
                 : ovra::CCafeHLVertexShader::Create(record, allocator);
}

void BM_CommitChangesThousandObjects(benchmark::State& state)
{
    using namespace ovra::shlib_param;
    // Static because the library may call this function several times while it settles the
    // iteration count; the heap is built once, while Reset and Term frame each call.
    static g1t_heap_device::SHeapDevice s_Heap(kHeapBytes);
    ovra::CCafeGraphicsDevice* device = s_Heap.device;
    const ovra::S_GD_PARAMS params = {1280, 720, 2, 9, 19, 1, 6, 0, 1280, 720, 0, 0};
    ovra::CShaderStateManager* manager = nullptr;
    // The manager is created only if Reset succeeded, as || stops at the first failure.
    if (!device->Reset(params, nullptr) ||
        (manager = ovra::CShaderStateManager::CreateShaderStateManager(device, &s_Heap.allocator)) == nullptr) {
        state.SkipWithError("no device or state manager");
        return;
    }
    CBareShader shader;
    // Sets one bit per parameter number; the 64-bit one keeps shifts past bit 31 valid.
    shader.SetOptionMask((uint64_t{1} << mL2P) | (uint64_t{1} << mL2WT) | (uint64_t{1} << nBLoop));
    manager->SetShader(&shader);
    std::deque<shader_packer::SFile> files;
    // The downcast is right only because the flag passed is false; true would yield a pixel
    // shader.
    auto* vsShader = static_cast<ovra::CCafeHLVertexShader*>(
        pShader(false,
                {{"mL2W[0]", 0, 3, 1}, {"mW2P", 4, 1, 4}, {"cDiff", 8, 1, 1}, {"mL2P", 9, 1, 4},
                 {"mL2WT[0]", 13, 3, 1}, {"nBLoop", 16, 1, 1}},
                files, &s_Heap.allocator));
    auto* psShader = static_cast<ovra::CCafeHLPixelShader*>(
        pShader(true, {{"cDiff", 0, 1, 1}, {"cAmb", 1, 1, 1}, {"fog", 2, 1, 1}}, files, &s_Heap.allocator));
    ovra::CShaderLibVertexShader* vs = ovra::CShaderLibVertexShader::CreateInstance(
        manager->CountCommonVertexShaderParamNum(&shader), vsShader, &s_Heap.allocator);
    ovra::CShaderLibPixelShader* ps = ovra::CShaderLibPixelShader::CreateInstance(
        manager->CountCommonPixelShaderParamNum(&shader), psShader, &s_Heap.allocator);
    if (vs == nullptr || ps == nullptr || !manager->CreateCommonVertexShaderParamHandles(vs, &shader) ||
        !manager->CreateCommonPixelShaderParamHandles(ps, &shader)) {
        state.SkipWithError("no programs");
        return;
    }
    // Gives up the references held here; from now on the shaders are reached only through vs and
    // ps.
    vsShader->bDecRef();
    psShader->bDecRef();
    ovra::CShaderStateTable* transform = manager->pGetStateTable(ovra::OVRA_SHLIB_STATE_TABLE_TRANSFORM);

    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int32_t i = 0; i < kObjects; ++i) {
            const float x = static_cast<float>(i);
            // Each object gets its own translation, (5, -5, 10) for object 5, so the matrix
            // differs from the one committed before.
            const float rows[3][4] = {{1, 0, 0, x}, {0, 1, 0, -x}, {0, 0, 1, 2 * x}};
            transform->SetArrayParameter(mL2W, ovra::OVRA_SHLIB_PARAM_FLOAT4, 3, rows, device);
            // x is a float, so this is no integer division: red climbs from 0 to 0.999.
            manager->SetDiffuseMaterial({x / kObjects, 0.5f, 0.25f, 1.0f});
            manager->SetShaders(vs, ps);
            manager->CommitChanges();
        }
        // Stops the clock before the log is cleared, so frame_ms leaves that out, while the
        // library's own loop time includes it. Clearing per frame keeps the log from growing with
        // the iterations.
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        plat::Gx2LogClear();
    }
    // kAvgIterations divides the sum by the iteration count: 50 ms over 20 frames gives 2.5 ms, or
    // 15 % of the budget.
    state.counters["frame_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
    state.counters["budget_%"] = benchmark::Counter(totalMs * 100.0 / kFrameBudgetMs,
                                                    benchmark::Counter::kAvgIterations);
    // The programs go back to the allocator that created them, before the manager and device go.
    vs->Destroy(&s_Heap.allocator);
    ps->Destroy(&s_Heap.allocator);
    manager->Release();
    device->Term();
}

BENCHMARK(BM_CommitChangesThousandObjects)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
