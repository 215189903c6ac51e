// quor_sound_play: brings the sound device up on the host audio voices for a number of audio frames,
// one work step per display frame, and writes the outputs' final mixes as WAV files (--wav DIR, the
// null sink) or plays them on the desktop's audio device (--speaker). With --bank it installs a
// sound-effect bank (the header block FILE and the sample data block beside it, FILE's extension
// ".sed") on a port and plays one program through the sound-effect manager, in 2-D or placed at a
// point in front of the listener (--3d X,Y,Z). With --stream it plays a "WiiBGM" stream through a stream
// player, once or looping (--loops N, the play's loop count), and can stop it with a fade-out of MS
// milliseconds at an audio frame (--fade-out MS@FRAME). On the null sink the clock steps 3 ms an audio
// frame; a stream renders one audio frame to a work step, after which the stream's threads are waited
// for, so two runs write the same bytes. With --content the sound comes through the engine's sound
// front end from the sample content's containers: --se-bank N with --program P plays a program of
// bank N's "WBH_" and "WBD_" files, --streamset N with --stream S stream S of a "G1L_" stream set. A
// developer's tool.
#include "content_play.h"
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_time.h"
#include "sound/mela/mela_device.h"
#include "sound/mela/mela_se_manager.h"
#include "sound/mela/mela_str_file.h"
#include "sound/mela/mela_str_player.h"
#if QUOR_SOUND_SDL
#include "platform/ax/sdl/ax_sdl_sink.h"

#include <SDL.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: quor_sound_play --frames N [--wav DIR] [--speaker] [--bank FILE --program N "
                         "[--port P] [--3d X,Y,Z]] [--stream FILE [--loops N] [--fade-out MS@FRAME]]\n"
                         "       quor_sound_play --content --frames N [--wav DIR] [--se-bank N --program P | "
                         "--streamset N --stream S]\n");
    return 2;
}

bool bNumber(const char* text, uint64_t* value)
{
    char* end = nullptr;
    *value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

bool bRead(const std::string& path, std::vector<uint8_t>* bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.good()) {
        return false;
    }
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// A block of size bytes aligned to 32, as the engine's front end hands them out.
struct SBlock {
    explicit SBlock(uint32_t size) : data(new uint8_t[size + 32]) {}
    void* pAligned() { return data.get() + ((32 - reinterpret_cast<uintptr_t>(data.get()) % 32) % 32); }
    std::unique_ptr<uint8_t[]> data;
};

struct SPlayRequest {
    const char* bank = nullptr;
    uint64_t program = 0;
    uint64_t port = 0;
    bool b3D = false;
    float position[3] = {};
};

struct SStreamRequest {
    const char* path = nullptr;
    int32_t nLoops = 0;
    bool bFadeOut = false;
    uint32_t uiFadeMs = 0;
    uint64_t fadeFrame = 0;
};

// The stream player with its work buffer and the stream held in memory.
struct SStreamPlay {
    std::unique_ptr<SBlock> block;
    std::unique_ptr<SBlock> work;
    std::vector<uint8_t> bytes;
    CMelaStrFile file;
    CMelaStrPlayer* player = nullptr;
    bool bOwned = true;  // false: the front end's player, released with its resource
    ~SStreamPlay() { Release(); }
    void Release()
    {
        if (player != nullptr && bOwned) {
            player->DeleteInstance();
        }
        player = nullptr;
        file.Close(nullptr);
    }
    // At the fade-out's frame the stop is recorded, once.
    void FadeOutAt(const SStreamRequest& request, uint64_t frame)
    {
        if (player != nullptr && request.bFadeOut && !bStopped && frame >= request.fadeFrame) {
            player->Stop(request.uiFadeMs, 0);
            bStopped = true;
        }
    }
    bool bStopped = false;
    CWiiBgm& BackEnd() { return static_cast<CMelaStrPlayerCore*>(player)->GetDriver().GetBackEnd(); }
    // Waits until the stream's command and read threads have done what the frames asked of them.
    void CatchUp()
    {
        while (!BackEnd().bCommandsCaughtUp() || !BackEnd().bReadCaughtUp()) {
            std::this_thread::yield();
        }
    }
};

constexpr uint32_t kStreamWorkBytes = 0x80000;

bool bPlayStream(CMelaDevice* device, const SStreamRequest& request, CMelaStrFile* file, uint32_t offset,
                 SStreamPlay* play);

// The stream player created and the stream's play recorded; false (with a message) on failure.
bool bStartStream(CMelaDevice* device, const SStreamRequest& request, SStreamPlay* play)
{
    if (!bRead(request.path, &play->bytes) || play->bytes.empty()
        || play->file.Open(play->bytes.data(), static_cast<uint32_t>(play->bytes.size()), nullptr) != 0) {
        std::fprintf(stderr, "quor_sound_play: %s: cannot read the stream\n", request.path);
        return false;
    }
    play->work = std::make_unique<SBlock>(kStreamWorkBytes);
    const MELASTRPLAYERINITPARAM param{0, kStreamWorkBytes, play->work->pAligned(), 1};
    const uint32_t size = static_cast<uint32_t>(CMelaStrPlayer::GetContextSize());
    play->block = std::make_unique<SBlock>(size);
    const int32_t created = CMelaStrPlayer::CreateInstance(&play->player, device, param, play->block->pAligned(), size);
    if (created < 0) {
        std::fprintf(stderr, "quor_sound_play: the stream player failed to start (%d)\n", created);
        return false;
    }
    return bPlayStream(device, request, &play->file, 0, play);
}

// The stream's play recorded on the play's player and started; false (with a message) on failure.
bool bPlayStream(CMelaDevice* device, const SStreamRequest& request, CMelaStrFile* file, uint32_t offset,
                 SStreamPlay* play)
{
    MELASTRPLAYPARAMEX ex{};
    ex.flags = MELA_STRPLAY_TV_AND_DRC | MELA_STRPLAY_PLAIN_STEREO;
    ex.volume = 1.0f;
    ex.loopCount = request.nLoops;
    if (play->player->Play(file, offset, ex) < 0) {
        std::fprintf(stderr, "quor_sound_play: the play was refused\n");
        return false;
    }
    device->DoWork(0);
    play->CatchUp();
    if ((play->player->GetStatus() & MELA_STRSTAT_ACTIVE) == 0) {
        std::fprintf(stderr, "quor_sound_play: %s: not a stream the player can play\n", request.path);
        play->Release();
        return false;
    }
    return true;
}

bool bPlayProgram(CMelaDevice* device, CMelaSeManager* se, const SPlayRequest& request);

// The manager created, the bank installed and the program started; null (with a message) on failure.
CMelaSeManager* pStartProgram(CMelaDevice* device, const SPlayRequest& request, std::unique_ptr<SBlock>* block,
                              std::vector<uint8_t>* header, std::vector<uint8_t>* data)
{
    std::string dataPath = request.bank;
    const size_t dot = dataPath.find_last_of('.');
    dataPath = (dot == std::string::npos ? dataPath : dataPath.substr(0, dot)) + ".sed";
    if (!bRead(request.bank, header) || !bRead(dataPath, data)) {
        std::fprintf(stderr, "quor_sound_play: %s: cannot read the bank\n", request.bank);
        return nullptr;
    }
    const MELASEMANAGERINITPARAM param{0, 64, 1, 60, 7, 53};
    *block = std::make_unique<SBlock>(static_cast<uint32_t>(CMelaSeManager::GetContextSize(param)));
    CMelaSeManager* se = nullptr;
    const int32_t created = CMelaSeManager::CreateInstance(&se, device, param, (*block)->pAligned(),
                                                           static_cast<uint32_t>(CMelaSeManager::GetContextSize(param)));
    if (created < 0) {
        std::fprintf(stderr, "quor_sound_play: the sound-effect manager failed to start (%d)\n", created);
        return nullptr;
    }
    const uint8_t port = static_cast<uint8_t>(request.port);
    const MELASEBANKINFO bank{header->data(), data->data(), static_cast<uint32_t>(header->size()),
                              static_cast<uint32_t>(data->size())};
    const int32_t installed = se->SetBankData(port, 0, bank);
    if (installed < 0) {
        std::fprintf(stderr, "quor_sound_play: %s: not a sound-effect bank\n", request.bank);
        se->DeleteInstance();
        return nullptr;
    }
    if (!bPlayProgram(device, se, request)) {
        se->DeleteInstance();
        return nullptr;
    }
    return se;
}

// The program of the installed bank played; false (with a message) on failure.
bool bPlayProgram(CMelaDevice* device, CMelaSeManager* se, const SPlayRequest& request)
{
    const uint8_t port = static_cast<uint8_t>(request.port);
    MELASEPROGINFO info{};
    if (se->GetProgInfo(port, 0, static_cast<uint8_t>(request.program), 0, &info) < 0) {
        std::fprintf(stderr, "quor_sound_play: program %u: no such program\n", static_cast<unsigned>(request.program));
        return false;
    }
    int32_t played = 0;
    if (request.b3D) {
        MELALISTENERPARAM listener{};
        listener.front = MELAVECTOR{0.0f, 0.0f, 1.0f, 0.0f};
        listener.top = MELAVECTOR{0.0f, 1.0f, 0.0f, 0.0f};
        device->SetListenerParam(listener, MELA_LISTENER_FRONT | MELA_LISTENER_TOP);
        MELASE3DNOTEPARAM note{};
        note.port = port;
        note.program = static_cast<uint8_t>(request.program);
        note.note = 60;
        note.volume = 1.0f;
        note.emitter.position = MELAVECTOR{request.position[0], request.position[1], request.position[2], 0.0f};
        played = se->Play(MELA_SEPLAY_TV_AND_DRC, note, nullptr);
    } else {
        MELASE2DNOTEPARAM note{};
        note.port = port;
        note.program = static_cast<uint8_t>(request.program);
        note.note = 60;
        note.volume = 1.0f;
        played = se->Play(MELA_SEPLAY_TV_AND_DRC, note, nullptr);
    }
    if (played < 0) {
        std::fprintf(stderr, "quor_sound_play: the play was refused (%d)\n", played);
        return false;
    }
    device->DoWork(0);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    uint64_t frames = 0;
    const char* wavDir = nullptr;
    bool bSpeaker = false;
    SPlayRequest request;
    SStreamRequest stream;
    bool bProgram = false;
    bool bContent = false;
    bool bSeBank = false;
    bool bStreamset = false;
    bool bStreamNumber = false;
    uint64_t seBank = 0;
    uint64_t streamset = 0;
    uint64_t streamNumber = 0;
    for (int i = 1; i < argc; ++i) {
        const bool bValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--frames") == 0 && bValue) {
            if (!bNumber(argv[++i], &frames)) {
                return Usage();
            }
        } else if (std::strcmp(argv[i], "--wav") == 0 && bValue) {
            wavDir = argv[++i];
        } else if (std::strcmp(argv[i], "--speaker") == 0) {
            bSpeaker = true;
        } else if (std::strcmp(argv[i], "--bank") == 0 && bValue) {
            request.bank = argv[++i];
        } else if (std::strcmp(argv[i], "--program") == 0 && bValue) {
            if (!bNumber(argv[++i], &request.program) || request.program > 255) {
                return Usage();
            }
            bProgram = true;
        } else if (std::strcmp(argv[i], "--port") == 0 && bValue) {
            if (!bNumber(argv[++i], &request.port) || request.port > 63) {
                return Usage();
            }
        } else if (std::strcmp(argv[i], "--3d") == 0 && bValue) {
            if (std::sscanf(argv[++i], "%f,%f,%f", &request.position[0], &request.position[1], &request.position[2]) != 3) {
                return Usage();
            }
            request.b3D = true;
        } else if (std::strcmp(argv[i], "--content") == 0) {
            bContent = true;
        } else if (std::strcmp(argv[i], "--se-bank") == 0 && bValue) {
            if (!bNumber(argv[++i], &seBank) || seBank > 999) {
                return Usage();
            }
            bSeBank = true;
        } else if (std::strcmp(argv[i], "--streamset") == 0 && bValue) {
            if (!bNumber(argv[++i], &streamset) || streamset > 999) {
                return Usage();
            }
            bStreamset = true;
        } else if (std::strcmp(argv[i], "--stream") == 0 && bValue) {
            // With --content a stream's number in its set, else a file.
            stream.path = argv[++i];
            bStreamNumber = bNumber(stream.path, &streamNumber);
        } else if (std::strcmp(argv[i], "--loops") == 0 && bValue) {
            uint64_t loops = 0;
            if (!bNumber(argv[++i], &loops) || loops > 0x7FFFFFFF) {
                return Usage();
            }
            stream.nLoops = static_cast<int32_t>(loops);
        } else if (std::strcmp(argv[i], "--fade-out") == 0 && bValue) {
            unsigned long long frame = 0;
            unsigned ms = 0;
            char tail = 0;
            if (std::sscanf(argv[++i], "%u@%llu%c", &ms, &frame, &tail) != 2 || ms > CMelaStrPlayer::kMaxFadeTime) {
                return Usage();
            }
            stream.bFadeOut = true;
            stream.uiFadeMs = ms;
            stream.fadeFrame = frame;
        } else {
            return Usage();
        }
    }
    if (bContent ? (request.bank != nullptr || bSeBank != bProgram || (bSeBank && bStreamset) || bStreamset != bStreamNumber)
                 : ((request.bank != nullptr) != bProgram || bSeBank || bStreamset
                    || (stream.path == nullptr && (stream.bFadeOut || stream.nLoops != 0)))) {
        return Usage();
    }
    // On the null sink the clock follows the rendered frames.
    const bool bStepped = !bSpeaker;
    if (bStepped) {
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    }
    CContentSound content;
    std::unique_ptr<SBlock> deviceBlock;
    std::unique_ptr<SBlock> seBlock;
    std::vector<uint8_t> header;
    std::vector<uint8_t> data;
    CMelaDevice* device = nullptr;
    CMelaSeManager* se = nullptr;
    SStreamPlay streamPlay;
    // What this program made itself is deleted here; the front end's resources go with their owner.
    auto shutDown = [&] {
        if (se != nullptr && !bContent) {
            se->DeleteInstance();
        }
        streamPlay.Release();
        if (bContent) {
            content.Release();
        } else if (device != nullptr) {
            device->DeleteInstance();
        }
    };
    if (bContent) {
        if (!content.bStart()) {
            shutDown();
            return 1;
        }
        device = content.pGetDevice();
        if (bSeBank) {
            se = content.pInstallBank(static_cast<uint32_t>(seBank));
            if (se == nullptr || !bPlayProgram(device, se, request)) {
                shutDown();
                return 1;
            }
        }
        uint32_t offset = 0;
        if (bStreamset) {
            streamPlay.bOwned = false;
            streamPlay.player = content.pPrepareStream(static_cast<uint32_t>(streamset), static_cast<uint32_t>(streamNumber), &offset);
            if (streamPlay.player == nullptr || !bPlayStream(device, stream, content.pGetStreamFile(), offset, &streamPlay)) {
                shutDown();
                return 1;
            }
        }
    } else {
        const MELADEVICEINITPARAM param{1};
        const uint32_t size = static_cast<uint32_t>(CMelaDevice::GetContextSize(param));
        deviceBlock = std::make_unique<SBlock>(size);
        const int32_t created = CMelaDevice::CreateInstance(&device, param, deviceBlock->pAligned(), size);
        if (created < 0) {
            std::fprintf(stderr, "quor_sound_play: the sound device failed to start (%d)\n", created);
            return 1;
        }
        if (request.bank != nullptr) {
            se = pStartProgram(device, request, &seBlock, &header, &data);
            if (se == nullptr) {
                shutDown();
                return 1;
            }
        }
        if (stream.path != nullptr && !bStartStream(device, stream, &streamPlay)) {
            shutDown();
            return 1;
        }
    }
    if (wavDir != nullptr && !plat::bAxDumpOpen(wavDir)) {
        std::fprintf(stderr, "quor_sound_play: %s: cannot write the WAV files\n", wavDir);
        shutDown();
        return 1;
    }
    const uint64_t first = plat::AxRenderedFrames();
    uint64_t steps = 0;
    bool bPlayed = false;
#if QUOR_SOUND_SDL
    // On the speaker SDL's audio thread pulls the frames; the work steps follow the display's rate.
    if (bSpeaker && plat::bAxSdlSinkOpen()) {
        while (plat::AxRenderedFrames() - first < frames) {
            streamPlay.FadeOutAt(stream, plat::AxRenderedFrames() - first);
            device->DoWork(0);
            ++steps;
            SDL_Delay(16);
        }
        plat::AxSdlSinkClose();
        bPlayed = true;
    }
#else
    if (bSpeaker) {
        std::fprintf(stderr, "quor_sound_play: built without SDL2: sound goes to the null sink\n");
    }
#endif
    // The null sink: a display frame's share of audio frames, then its work step.
    while (!bPlayed && plat::AxRenderedFrames() - first < frames) {
        const uint64_t left = frames - (plat::AxRenderedFrames() - first);
        uint32_t rendered = 1;
        if (streamPlay.player != nullptr) {
            // A stream's fades follow the clock frame by frame: one audio frame to a work step.
            plat::AxRenderFrames(1);
        } else {
            rendered = plat::AxPresent(left < 0xFFFFFFFFu ? static_cast<uint32_t>(left) : 0xFFFFFFFFu);
        }
        if (plat::bSteppedClockActive()) {
            plat::SteppedClockAdvance(OSMillisecondsToTicks(3) * rendered);
        }
        streamPlay.FadeOutAt(stream, plat::AxRenderedFrames() - first);
        device->DoWork(0);
        if (streamPlay.player != nullptr) {
            streamPlay.CatchUp();
        }
        ++steps;
    }
    const uint64_t rendered = plat::AxRenderedFrames() - first;
    plat::AxDumpClose();
    shutDown();
    if (bStepped) {
        plat::SteppedClockStop();
    }
    std::printf("work steps: %llu\naudio frames: %llu\n", static_cast<unsigned long long>(steps),
                static_cast<unsigned long long>(rendered));
    return 0;
}
