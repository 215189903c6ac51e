// Decoding speed of the game's compression formats against zlib on the same payloads: 4 MiB of
// text-like and of image-like bytes, made deterministically, encoded once by the test encoders
// (LZP, LW2) and by zlib's compress2, then decoded in the timed loop: LZP whole and in 64 KiB chunks,
// LW2 through the in-memory pack reader, zlib through inflate; and LW2 against zlib side by side.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>
#include <map>
#include <vector>

#include "core/file/lw2_mem_file.h"
#include "core/resource/lzp.h"
#include "support/codec/lw2_encoder.h"
#include "support/codec/lzp_encoder.h"
#include "support/codec/test_data.h"
#include "speed_ratio.h"

namespace {

using testcodec::ESampleKind;

// 4u << 20 is 4194304 bytes, which fits the uint32_t, int32_t and uInt sizes that the decoder
// calls below cast to.
constexpr size_t kPayloadSize = 4u << 20;
constexpr uint32_t kChunk = 64u << 10;

// One sample, raw and in each encoding. An empty zlib vector marks a failed compress2, and the
// benchmarks that inflate check for it before timing.
struct SPayload {
    std::vector<uint8_t> raw;
    std::vector<uint8_t> lzp;
    std::vector<uint8_t> lw2Pack;
    std::vector<uint8_t> zlib;
};

// Builds a kind's payload on the first call and returns the stored one afterwards, so the
// benchmarks of a kind decode the same bytes. The reference stays valid when the other kind is
// added, because std::map does not move its elements. Callers fetch it before their timed loop,
// which keeps the encoding out of the figures.
const SPayload& GetPayload(ESampleKind kind)
{
    static std::map<ESampleKind, SPayload> s_Payloads;
    auto found = s_Payloads.find(kind);
    if (found != s_Payloads.end()) {
        return found->second;
    }
    SPayload p;
    p.raw = testcodec::MakeSample(kind, kPayloadSize, 7);
    p.lzp = testcodec::EncodeLzp(p.raw);
    p.lw2Pack = testcodec::BuildLw2Pack({{p.raw, true}});
    // compressBound gives the worst-case size, so the buffer cannot be too small. compress2 then
    // overwrites zlibSize with the real length, and the vector must shrink to it, or the size
    // ratio and the input given to inflate would include unused bytes.
    uLongf zlibSize = compressBound(static_cast<uLong>(p.raw.size()));
    p.zlib.resize(zlibSize);
    if (compress2(p.zlib.data(), &zlibSize, p.raw.data(), static_cast<uLong>(p.raw.size()), Z_DEFAULT_COMPRESSION) ==
        Z_OK) {
        p.zlib.resize(zlibSize);
    } else {
        p.zlib.clear();
    }
    return s_Payloads.emplace(kind, std::move(p)).first->second;
}

// Counts decoded bytes rather than compressed ones, so the throughput of the formats can be
// compared directly. The counter "ratio" here is compressed size over raw size: 1 MiB for the 4
// MiB payload gives 0.25. In the side-by-side benchmarks the counter of that name is a speed ratio
// instead.
void Report(benchmark::State& state, const SPayload& p, size_t compressedSize)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(p.raw.size()));
    state.counters["ratio"] = static_cast<double>(compressedSize) / static_cast<double>(p.raw.size());
}

void BM_LzpDecode(benchmark::State& state, ESampleKind kind)
{
    const SPayload& p = GetPayload(kind);
    std::vector<uint8_t> out(p.raw.size());
    for (auto _ : state) {
        const bool ok = LZP_Decode(out.data(), static_cast<uint32_t>(out.size()), p.lzp.data(),
                                   static_cast<uint32_t>(p.lzp.size()));
        // These two calls make the result and the bytes written to out count as used, so the
        // optimizer cannot drop the decoding.
        benchmark::DoNotOptimize(ok);
        benchmark::ClobberMemory();
    }
    // The comparison stands after the loop, so its cost is not timed.
    if (out != p.raw) {
        state.SkipWithError("LZP output differs");
    }
    Report(state, p, p.lzp.size());
}

void BM_LzpDecodeDivInput(benchmark::State& state, ESampleKind kind)
{
    const SPayload& p = GetPayload(kind);
    std::vector<uint8_t> out(p.raw.size());
    const uint32_t total = static_cast<uint32_t>(p.lzp.size());
    for (auto _ : state) {
        // The first chunk is cut to the stream's size when that is smaller. For a stream of 150000
        // bytes the calls get 65536, 65536 and 18928 bytes.
        uint32_t pos = kChunk < total ? kChunk : total;
        ELzpDivResult r =
            LZP_DecodeDivInput(out.data(), static_cast<uint32_t>(out.size()), p.lzp.data(), static_cast<int32_t>(pos));
        // Ends as soon as the decoder stops asking for more, or when the input is used up; without
        // the second test, n would become 0 at the end of the stream.
        while (r == LZP_DIV_MORE && pos < total) {
            const uint32_t n = total - pos < kChunk ? total - pos : kChunk;
            // Only the first call names the output buffer and its size. The decoder keeps its
            // place between calls, so the chunks must follow each other in order.
            r = LZP_DecodeDivInput(nullptr, 0, p.lzp.data() + pos, static_cast<int32_t>(n));
            pos += n;
        }
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    if (out != p.raw) {
        state.SkipWithError("LZP chunked output differs");
    }
    Report(state, p, p.lzp.size());
}

// Decodes the payload's LW2 pack into out; false unless it gives the whole payload.
bool bLw2Decode(CLw2MemFile& reader, std::vector<uint8_t>& out)
{
    const int32_t n = reader.nRead(0, out.data(), static_cast<uint32_t>(out.size()));
    benchmark::DoNotOptimize(n);
    benchmark::ClobberMemory();
    return n == static_cast<int32_t>(out.size());
}

// Inflates the payload's zlib stream into out; false unless it ends the stream.
bool bZlibInflate(const SPayload& p, std::vector<uint8_t>& out)
{
    z_stream z;
    // Zeroed allocator fields make zlib use its own default allocation functions, so this must
    // come before inflateInit.
    std::memset(&z, 0, sizeof(z));
    inflateInit(&z);
    z.next_in = const_cast<Bytef*>(p.zlib.data());
    z.avail_in = static_cast<uInt>(p.zlib.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    // Z_FINISH asks for the whole stream in one call, which works because out has the full raw
    // size. Set-up and inflateEnd lie inside the timed call, so their cost counts towards zlib's
    // time.
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    benchmark::DoNotOptimize(r);
    benchmark::ClobberMemory();
    return r == Z_STREAM_END;
}

void BM_Lw2Decode(benchmark::State& state, ESampleKind kind)
{
    const SPayload& p = GetPayload(kind);
    // The reader gets a private copy, leaving the shared payload untouched. pack is declared
    // before reader and so is destroyed after it.
    std::vector<uint8_t> pack = p.lw2Pack;
    std::vector<uint8_t> out(p.raw.size());
    CLw2MemFile reader;
    // Opened once before the loop, so the timing covers reading and decoding but not opening the
    // pack.
    if (!reader.bOpen(pack.data(), static_cast<int32_t>(pack.size()), 0, nullptr)) {
        state.SkipWithError("LW2 pack does not open");
        return;
    }
    for (auto _ : state) {
        bLw2Decode(reader, out);
    }
    if (out != p.raw) {
        state.SkipWithError("LW2 output differs");
    }
    Report(state, p, pack.size());
}

void BM_ZlibInflate(benchmark::State& state, ESampleKind kind)
{
    const SPayload& p = GetPayload(kind);
    if (p.zlib.empty()) {
        state.SkipWithError("zlib compress2 failed");
        return;
    }
    std::vector<uint8_t> out(p.raw.size());
    for (auto _ : state) {
        bZlibInflate(p, out);
    }
    if (out != p.raw) {
        state.SkipWithError("zlib output differs");
    }
    Report(state, p, p.zlib.size());
}

// LW2 decoding against zlib's inflate of the same payload, side by side: each once per round.
void BM_Lw2VsZlib(benchmark::State& state, ESampleKind kind, const char* name)
{
    const SPayload& p = GetPayload(kind);
    std::vector<uint8_t> pack = p.lw2Pack;
    std::vector<uint8_t> out(p.raw.size());
    CLw2MemFile reader;
    if (p.zlib.empty() || !reader.bOpen(pack.data(), static_cast<int32_t>(pack.size()), 0, nullptr)) {
        state.SkipWithError("a payload could not be made");
        return;
    }
    // The goal of 1.5 is met when LW2 needs at most two thirds of zlib's time: 3 ms for zlib
    // against 2 ms for LW2 gives 1.5.
    speedratio::Measure(
        state, {name, "zlib inflate", 1.5}, [&] { return bLw2Decode(reader, out); },
        [&] { return bZlibInflate(p, out); });
    // Both runs write into the same out, so LW2 decodes once more, untimed, to make sure the bytes
    // compared are its own.
    if (!bLw2Decode(reader, out) || out != p.raw) {
        state.SkipWithError("LW2 output differs");
    }
}

BENCHMARK_CAPTURE(BM_LzpDecode, text, ESampleKind::Text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LzpDecodeDivInput, text, ESampleKind::Text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lw2Decode, text, ESampleKind::Text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZlibInflate, text, ESampleKind::Text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LzpDecode, image, ESampleKind::Image)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LzpDecodeDivInput, image, ESampleKind::Image)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lw2Decode, image, ESampleKind::Image)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZlibInflate, image, ESampleKind::Image)->Unit(benchmark::kMillisecond);
// The fixed count of 40 rounds is even, so each side goes first in 20 of them.
BENCHMARK_CAPTURE(BM_Lw2VsZlib, text, ESampleKind::Text, "LW2 decoding, text")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK_CAPTURE(BM_Lw2VsZlib, image, ESampleKind::Image, "LW2 decoding, image")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

}  // namespace
