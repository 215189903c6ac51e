// Fuzz target for loading a game image from a save slot (the loader the save service's game-load job
// calls): the title's game data (the base scenario in force) is offered a slot's bytes. A refused
// image must leave the whole game-data object exactly as it was; a loaded one must have made its
// scenario current and must save back to the same scenario header and table blocks.
//
// Input: byte 0 chooses the image patched (even: a game of the base scenario, odd: a game of a
// scenario whose counted tables hold other counts), bytes 1..4 the slot's length (big-endian, held to
// the slot file's size), bytes 5..8 an offset (big-endian, taken modulo the length); the rest is
// XORed into the image from that offset on. The scrambler's mask is an XOR, so a patch flips the same
// bits of the unscrambled records, and a small input reaches any field of a full-size image. A patch
// that leaves the header's size and byte sum alone is sealed into the image (its byte sum takes in
// what the patch changed), as if the game had saved those records: the loader judges them past its
// check of the sum. A patch over the size or the sum is left as damage, which the loader refuses.
//
// Everything is set up once per process on a stepped clock (the play time a kept image carries
// then stays the same), with the resource bundles open as the program opens them. A loaded image
// changes the whole object: the set-up bytes are copied back.
//
// Scenario loads are remembered. An image that loads makes the game load its scenario first (the
// base scenario's files, then its own, and the derived data rebuilt): some ten milliseconds of file
// reads through the file system's thread, while everything else an input costs is well under one.
// That load reads nothing of the input: what it leaves follows from the state it starts from, the
// content files and the clock. Here it always starts from the set-up state (the target puts the
// whole object back after every input, and nothing the image's load does before the scenario load
// changes it), the content files are written once at set-up and the clock is stepped, so every load
// of a scenario leaves the same bytes. The link step therefore routes the game's calls of the
// scenario load through ScenarioLoad below (the linker's --wrap, see CMakeLists.txt): a load that
// starts from the set-up state (compared byte for byte) takes the real path the first time for each
// scenario and keeps the bytes it changed; later ones put those bytes in place. What is kept is the
// game data and the game's scenario number, all that the image's load and the target's checks read
// after it; the stand-in journal's records of the reads are emptied after every input anyway. Only
// a load that succeeded is kept (a refused one narrates and writes the error log). Every load that
// does not start from the set-up state (the put-back after a refused load) takes the real path. To
// show that the kept bytes are what the real path gives, the seed replays take the real path for
// every load and compare, and the fuzzing build does the same for one use in kRecheckEvery.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "content_builder/full_realm.h"
#include "content_builder/sample_content.h"
#include "content_builder/sample_startup.h"
#include "core/resource/res_manager.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_content_env.h"
#include "fuzz/fuzz_game_data.h"
#include "gamedata/data_kind.h"
#include "gamedata/game_data.h"
#include "gamedata/image_piece.h"
#include "gamedata/realm/city.h"
#include "gamedata/save_header.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/game_image_load.h"
#include "shell/game_system.h"
#include "text/narration.h"

namespace {

using fuzz_env::Check;

constexpr uint32_t kHeapSize = 1u << 20;
constexpr uint32_t kSlotBytes = 1'298'516;
constexpr size_t kPrefixBytes = 9;
// The scenario whose counted tables differ from the base's.
constexpr int32_t kOtherScenario = 5;

void WriteFile(const std::filesystem::path& path, const content_builder::Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Check(out.good());
}

// The sample's files but its bundles: OpenBundlesWithDistances writes those (building them twice
// took a third of the set-up, seconds of a short fuzzing run).
void PrepareContent(const std::filesystem::path& root)
{
    for (const content_builder::SContentFile& file : content_builder::BuildSampleContentWithoutBundles()) {
        WriteFile(content_builder::strHostPath(root.string(), file.strName), file.data);
    }
    content_builder::CScenarioBuilder other = content_builder::MakeSampleScenario0();
    other.Header().Set<SScenarioHeader::kScenario>(kOtherScenario);
    other.SetCount(DATA_KIND_HISAKU, 5);
    other.SetCount(DATA_KIND_TACTICS, 7);
    other.SetCount(DATA_KIND_FOREIGNER, 1);
    WriteFile(content_builder::strHostPath(root.string(), "Ux\\Scenario\\Scenario5.dat"), other.Build());
}

// Opens the resource bundles, with a city-distance resource of the sample map: every scenario load
// initialises the game data, which takes the cities' distances from that resource (read once while
// the bundles stay open) instead of searching the map again for each city. The resource holds the
// distances the search gives, so the game data is the same either way.
void OpenBundlesWithDistances(fuzz_env::SContentEnvironment& env)
{
    Check(pGetGame()->LoadScenario(static_cast<EScenario>(0)));  // no resource yet: the search fills them
    content_builder::Bytes resource = {'D', 'I', 'S', 'T'};
    content_builder::AppendBe32(resource, SCityCostData::kCityNum);
    for (int32_t c = 0; c < SCityCostData::kCityNum; ++c) {
        const CCity* city = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        Check(city != nullptr);
        for (int32_t to : city->GetCityDistanceData().anCost) {
            content_builder::AppendBe32(resource, static_cast<uint32_t>(to));
        }
    }
    for (const content_builder::SContentFile& bundle :
         content_builder::BuildSampleBundles({{content_builder::kCityDistanceResourceId, resource}})) {
        WriteFile(content_builder::strHostPath(env.root.string(), bundle.strName), bundle.data);
    }
    Check(InitResManager(&env.heap));
    std::atexit([] { TermResManager(); });  // before the environment stops
}

struct SSetUp {
    // The slot images of a game of each scenario, zeros after the image.
    std::vector<uint8_t> aImage[2];
    // The whole game-data object with the base scenario in force.
    std::vector<uint8_t> whole;
};

// The set-up, once made (null while it is being made: its own scenario loads take the real path).
const SSetUp*& pMadeSetUp()
{
    static const SSetUp* made = nullptr;
    return made;
}

std::vector<uint8_t> SlotImageOf(int32_t scenario)
{
    Check(pGetGame()->LoadScenario(static_cast<EScenario>(scenario)));
    std::vector<uint8_t> image(kSlotBytes);
    Check(g_GameData.SaveSaveDataToMemory(image.data(), kSlotBytes) == g_GameData.uiGetSaveImageSize());
    return image;
}

const SSetUp& SetUp()
{
    static const SSetUp* setUp = [] {
        fuzz_env::SContentEnvironment* env =
            fuzz_env::pContentEnvironment("quor_fuzz_game_image_load", kHeapSize, PrepareContent);
        plat::SteppedClockStart(int64_t{800'000'000} * kTicksPerSecond);
        OpenBundlesWithDistances(*env);
        SSetUp* made = new SSetUp();
        made->aImage[1] = SlotImageOf(kOtherScenario);
        made->aImage[0] = SlotImageOf(0);
        const uint8_t* whole = reinterpret_cast<const uint8_t*>(&g_GameData);
        made->whole.assign(whole, whole + sizeof(CGameData));
        Check(pGetGame()->byGetScenario() == 0);
        pMadeSetUp() = made;
        return made;
    }();
    return *setUp;
}

// One scenario's load from the set-up state: whether one has been kept, and the runs of game-data
// bytes it left other than the set-up's (the scenario in force after it is that scenario).
struct SScenarioLoadMemo {
    struct SRun {
        uint32_t uiOffset;
        std::vector<uint8_t> bytes;
    };
    bool bKept = false;
    std::vector<SRun> aRun;
    uint32_t uiUses = 0;
};

// In the fuzzing build, one use of a kept load in this many takes the real path and is compared (a
// real load costs as much as some ten inputs; this is one every few seconds).
constexpr uint32_t kRecheckEvery = 1024;
// The grain of the runs: bytes that differ within this distance of each other share a run.
constexpr size_t kRunGrain = 64;

// The calls of the scenario load that reached ScenarioLoad (the target checks that a loaded image's
// load went through it).
uint32_t g_uiRoutedLoads = 0;

uint8_t* pWhole() { return reinterpret_cast<uint8_t*>(&g_GameData); }

// Whether size bytes at a and b are the same. The target compares the whole four-megabyte game data
// on every input; through memcmp the address sanitizer also scans both ranges' shadow first. The
// harness's own buffers need no such check: this loop is left out of the sanitizers and of the
// coverage (it has no branch on the bytes, so the compiler vectorises it).
#if defined(__clang__)
__attribute__((no_sanitize("address", "undefined", "coverage")))
#else
__attribute__((no_sanitize("address", "undefined")))
#endif
bool bSameBytes(const uint8_t* a, const uint8_t* b, size_t size)
{
    uint64_t differ = 0;
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a + at, 8);
        std::memcpy(&y, b + at, 8);
        differ |= x ^ y;
    }
    for (; at < size; ++at) {
        differ |= static_cast<uint64_t>(a[at] ^ b[at]);
    }
    return differ == 0;
}

bool bAtSetUp(const SSetUp& setUp)
{
    return pGetGame()->byGetScenario() == 0 && bSameBytes(pWhole(), setUp.whole.data(), setUp.whole.size());
}

// The runs in which the game data now differs from the set-up.
std::vector<SScenarioLoadMemo::SRun> DifferingRuns(const SSetUp& setUp)
{
    std::vector<SScenarioLoadMemo::SRun> runs;
    const uint8_t* now = pWhole();
    const size_t size = setUp.whole.size();
    size_t at = 0;
    while (at < size) {
        const size_t grain = std::min(kRunGrain, size - at);
        if (std::memcmp(now + at, setUp.whole.data() + at, grain) == 0) {
            at += grain;
            continue;
        }
        size_t end = at + grain;
        while (end < size) {
            const size_t next = std::min(kRunGrain, size - end);
            if (std::memcmp(now + end, setUp.whole.data() + end, next) == 0) {
                break;
            }
            end += next;
        }
        runs.push_back({static_cast<uint32_t>(at), std::vector<uint8_t>(now + at, now + end)});
        at = end;
    }
    return runs;
}

// Whether the game data is now the set-up's with the memo's runs in place, scenario in force.
bool bMatchesMemo(const SSetUp& setUp, const SScenarioLoadMemo& memo, EScenario scenario)
{
    if (pGetGame()->byGetScenario() != static_cast<uint8_t>(scenario)) {
        return false;
    }
    const uint8_t* now = pWhole();
    size_t at = 0;
    for (const SScenarioLoadMemo::SRun& run : memo.aRun) {
        if (!bSameBytes(now + at, setUp.whole.data() + at, run.uiOffset - at) ||
            !bSameBytes(now + run.uiOffset, run.bytes.data(), run.bytes.size())) {
            return false;
        }
        at = run.uiOffset + run.bytes.size();
    }
    return bSameBytes(now + at, setUp.whole.data() + at, setUp.whole.size() - at);
}

}  // namespace

// The scenario load as the game has it (the linker names the original so).
extern "C" bool __real__ZN5CGame12LoadScenarioE9EScenario(CGame* game, EScenario scenario);

namespace {

bool ScenarioLoad(CGame* game, EScenario scenario)
{
    ++g_uiRoutedLoads;
    const SSetUp* setUp = pMadeSetUp();
    if (setUp == nullptr || game != pGetGame() || !bAtSetUp(*setUp)) {
        return __real__ZN5CGame12LoadScenarioE9EScenario(game, scenario);
    }
    static std::map<int32_t, SScenarioLoadMemo> memos;
    SScenarioLoadMemo& memo = memos[static_cast<int32_t>(scenario)];
    if (!memo.bKept) {
        const bool loaded = __real__ZN5CGame12LoadScenarioE9EScenario(game, scenario);
        // A refused load reports itself (a narration, the error log): it is never replaced.
        if (loaded && pGetGame()->byGetScenario() == static_cast<uint8_t>(scenario)) {
            memo.aRun = DifferingRuns(*setUp);
            memo.bKept = true;
        }
        return loaded;
    }
    if (fuzz_env::kCheckWholeReset || ++memo.uiUses % kRecheckEvery == 0) {
        const bool loaded = __real__ZN5CGame12LoadScenarioE9EScenario(game, scenario);
        if (!loaded || !bMatchesMemo(*setUp, memo, scenario)) {
            std::fprintf(stderr, "fuzz: scenario %d loaded from the set-up state left other bytes than before\n",
                         static_cast<int>(scenario));
            std::abort();
        }
        return loaded;
    }
    for (const SScenarioLoadMemo::SRun& run : memo.aRun) {
        std::memcpy(pWhole() + run.uiOffset, run.bytes.data(), run.bytes.size());
    }
    game->SetScenario(scenario);
    return true;
}

}  // namespace

// Where the linker sends the game's calls of the scenario load.
extern "C" bool __wrap__ZN5CGame12LoadScenarioE9EScenario(CGame* game, EScenario scenario)
{
    return ScenarioLoad(game, scenario);
}

namespace {

// The image an input loads, in a buffer of exactly its length: a copy of one of the set-up images
// with the input's patch XORed in. The copy of a megabyte for each input would cost more than a
// refused input's whole check, so the buffer keeps the image from input to input: the patch is taken
// out again after the load, and only bytes the buffer has not yet held are copied.
class CPatchedImage {
public:
    uint8_t* pPatch(const std::vector<uint8_t>& source, uint32_t length, uint32_t offset, const uint8_t* patch,
                    size_t patchSize)
    {
        m_pImage = m_Buffer.pTakeToFill(length);
        if (&source != m_pSource) {
            m_pSource = &source;
            m_uiHeld = 0;
        }
        if (length > m_uiHeld) {
            std::memcpy(m_pImage + m_uiHeld, source.data() + m_uiHeld, length - m_uiHeld);
            m_uiHeld = length;
        }
        m_uiOffset = offset;
        m_uiPatched = static_cast<uint32_t>(std::min<size_t>(patchSize, length - offset));
        for (uint32_t i = 0; i < m_uiPatched; ++i) {
            m_pImage[offset + i] ^= patch[i];
        }
        m_bSealed = length >= sizeof(SSaveHeader) && (offset >= kSealEnd || offset + m_uiPatched <= kSealBegin);
        if (m_bSealed) {
            Seal(length);
        }
        return m_pImage;
    }

    // The image as copied again (the load does not write it).
    void Unpatch() const
    {
        std::memcpy(m_pImage + m_uiOffset, m_pSource->data() + m_uiOffset, m_uiPatched);
        if (m_bSealed) {
            std::memcpy(m_pImage, m_pSource->data(), sizeof(SSaveHeader));
        }
    }

private:
    // The header's size and byte sum.
    static constexpr uint32_t kSealBegin = SSaveHeader::kFileSize.uiOffset;
    static constexpr uint32_t kSealEnd = SSaveHeader::kCheckSum.uiGetEnd();

    // The source's byte sum with what the patch changed in the bytes it covers (from the header's end
    // to the image's size), in the image's header. Only the patched bytes are read: summing the whole
    // image again would cost more than a refused input's whole check.
    void Seal(uint32_t length) const
    {
        SSaveHeader header;
        uiLoadImagePiece(&header, m_pImage, sizeof(header));
        const uint32_t size = std::min(header.uiGet<SSaveHeader::kFileSize>(), length);
        uint32_t sum = header.uiGet<SSaveHeader::kCheckSum>();
        const uint32_t last = std::min(m_uiOffset + m_uiPatched, size);
        for (uint32_t at = std::max<uint32_t>(m_uiOffset, sizeof(SSaveHeader)); at < last; ++at) {
            sum += static_cast<uint32_t>(m_pImage[at]) - (*m_pSource)[at];
        }
        header.Set<SSaveHeader::kCheckSum>(static_cast<int32_t>(sum));
        uiSaveImagePiece(m_pImage, &header, sizeof(header));
    }

    fuzz_env::CExactBuffer m_Buffer{kSlotBytes};
    // The first m_uiHeld bytes of the buffer are those of the image at m_pSource, outside a patch.
    const std::vector<uint8_t>* m_pSource = nullptr;
    uint32_t m_uiHeld = 0;
    uint8_t* m_pImage = nullptr;
    uint32_t m_uiOffset = 0;
    uint32_t m_uiPatched = 0;
    // The header was sealed anew (Unpatch copies it again).
    bool m_bSealed = false;
};

uint32_t Be32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kPrefixBytes) {
        return 0;
    }
    const SSetUp& setUp = SetUp();
    const std::vector<uint8_t>& source = setUp.aImage[data[0] & 1];
    const uint32_t length = Be32(data + 1) % (kSlotBytes + 1);
    static CPatchedImage patched;
    const uint32_t offset = length != 0 ? Be32(data + 5) % length : 0;
    uint8_t* image = patched.pPatch(source, length, offset, data + kPrefixBytes, size - kPrefixBytes);

    const uint32_t routedBefore = g_uiRoutedLoads;
    if (!bLoadGameImageFromSave(image, length)) {
        Check(bAtSetUp(setUp));
    } else {
        // A loaded image loaded its scenario first; a build that links the image load and the
        // scenario load in one unit keeps the call from the linker, and every load would take the
        // slow path unnoticed.
        if (g_uiRoutedLoads == routedBefore) {
            std::fprintf(stderr, "fuzz: the scenario load was not routed through the target\n");
            std::abort();
        }
        SScenarioHeader header;
        uiLoadImagePiece(&header, image + CGameData::kScenarioHeaderOffset, sizeof(header));
        Check(pGetGame()->byGetScenario() == static_cast<uint8_t>(header.nGet<SScenarioHeader::kScenario>()));
        // Without a re-binding nothing rewrites the records: they save back to the bytes they came from
        // (the game block is left out: a play time out of range is held to its range).
        const uint32_t imageSize = g_GameData.uiGetSaveImageSize();
        Check(imageSize <= length);
        static fuzz_env::CExactBuffer saved(kSlotBytes);
        uint8_t* again = saved.pTakeToFill(imageSize);  // the save writes every byte
        Check(g_GameData.SaveSaveDataToMemory(again, imageSize) == imageSize);
        Check(bSameBytes(again + CGameData::kScenarioHeaderOffset, image + CGameData::kScenarioHeaderOffset,
                         CGameData::kGameBlockOffset - CGameData::kScenarioHeaderOffset));
        Check(bSameBytes(again + CGameData::kTableBlocksOffset, image + CGameData::kTableBlocksOffset,
                         imageSize - CGameData::kTableBlocksOffset));
        std::memcpy(static_cast<void*>(&g_GameData), setUp.whole.data(), setUp.whole.size());
        pGetGame()->SetScenario(static_cast<EScenario>(0));
    }
    patched.Unpatch();
    g_StandInJournal.Clear();
    ClearNarrationJournal();
    return 0;
}
