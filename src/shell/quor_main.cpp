// The program entry's work: the host configuration applied before anything is opened for writing,
// then start-up, the resident archives and the mode loop; and the process status for its result.
#include "shell/quor_main.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/council_scene_manager.h"
#include "core/file/err_log_file.h"
#include "modes/promotion/batteki_city_info.h"
#include "platform/act/act.h"
#include "platform/ax/ax_sink.h"
#include "platform/ax/ax_timed_sink.h"
#ifdef QUOR_HAVE_AUDIO_DEVICE
#include "platform/ax/sdl/ax_sdl_sink.h"
#endif
#include "platform/boss/boss_service.h"
#include "platform/config/headless_run.h"
#include "platform/config/host_config.h"
#include "platform/config/run_script.h"
#include "platform/erreula/erreula.h"
#include "platform/fs/fs_client.h"
#include "platform/fs/fs_report.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/nex/nex_settings.h"
#include "platform/kernel/os_time.h"
#include "platform/proc/proc_exit.h"
#include "platform/save/save.h"
#include "platform/vpad/vpad.h"
#ifdef QUOR_HAVE_DESKTOP
#include "platform/sdl/desktop_display.h"
#endif
#include "shell/app_end.h"
#include "shell/census_file.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/headless/headless_game.h"
#include "shell/headless/online_run.h"
#include "shell/save_load.h"
#include "shell/shell_services.h"
#include "shell/system_startup.h"
#include "strategy/commands/dialogs/shutsujin_cmd_run.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/info_win.h"
#include "strategy/screen/tac_main_base.h"
#include "text/mes_win.h"
#include "text/yes_no_narration.h"
#include "ui/framework/input_script.h"
#include "ui/lists/list_run_log.h"

namespace {

// Where the stepped clock starts: a fixed moment, so that a headless run is the same every time.
constexpr SOSCalendarTime kSteppedClockOrigin = {0, 0, 9, 1, 0, 2024, 1, 0, 0, 0};

// The player's input script of --input, played into the GamePad from the first frame.
input_script::CInputPlayer s_InputPlayer;

// A headless run has nobody to go on once its input script is played: unless something else ends it
// (an exit count, months, a battle or a duel), it ends in order this many presented frames after the
// script's last frame, time for an end the script began (a quit's fade) and a dump of its last frame.
constexpr uint32_t kScriptPlayedEndFrames = 300;
bool s_bEndWhenScriptPlayed = false;

// In the window the desktop queues the keyboard's sample of each frame at the present: while the
// script plays, its sample takes the frame instead and the message window's reader reads on, as in
// the headless run the script was written against; once it is played the keyboard has the frames
// again and the player reads the messages.
bool s_bScriptOverDesktop = false;

void PlayInputFrame(void* /*context*/)
{
    if (s_bScriptOverDesktop) {
        if (s_InputPlayer.bDone()) {
            if (mes_win_reader::isActive()) {
                mes_win_reader::SetActive(false);
                mes_win_reader::SetPlayerScripted(false);
            }
            return;
        }
        vpad_script::Clear();
        vpad_script::SetConnected(true);
    }
    vpad_script::PushSample(s_InputPlayer.NextSample());
    if (s_bEndWhenScriptPlayed && s_InputPlayer.bDone()) {
        s_bEndWhenScriptPlayed = false;
        plat::ProcSetExitAfterFrames(kScriptPlayedEndFrames);
    }
}

#ifdef QUOR_HAVE_AUDIO_DEVICE
// The desktop's audio device; on the real clock, where it cannot be opened, the timed null sink.
bool s_bDeviceSinkOpen = false;
bool bOpenDeviceOrTimedSink()
{
    s_bDeviceSinkOpen = plat::bAxSdlSinkOpen();
    return s_bDeviceSinkOpen || (!plat::bSteppedClockActive() && plat::bAxTimedSinkOpen());
}
void CloseDeviceOrTimedSink()
{
    if (s_bDeviceSinkOpen) {
        plat::AxSdlSinkClose();
    } else {
        plat::AxTimedSinkClose();
    }
    s_bDeviceSinkOpen = false;
}
#endif

// Reads and parses the input script at path; false with the line naming what is wrong.
bool bReadInputScript(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        *error = "input script not readable: " + path;
        return false;
    }
    std::string why;
    if (!s_InputPlayer.bParse(text.str(), &why)) {
        *error = "input script " + path + ": " + why;
        return false;
    }
    input_script::ResetPoints();
    return true;
}

// The exit script's presented frames, counted from the end of start-up, so that a failed start-up
// always reports its failure rather than an exit asked for meanwhile.
uint32_t s_uiExitAfterFrames = 0;

// Puts the configuration into effect. False with error naming the value a layer refused.
bool bApplyHostConfig(const plat::SHostConfig& config, std::string* error)
{
    if (!config.strContentRoot.empty() &&
        !plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, config.strContentRoot.c_str())) {
        *error = "content folder not usable: " + config.strContentRoot;
        return false;
    }
    if (!config.strSaveRoot.empty() && !plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, config.strSaveRoot.c_str())) {
        *error = "save folder not usable: " + config.strSaveRoot;
        return false;
    }
    if (!config.strBossDir.empty() && !plat::bBossSetSourceDir(config.strBossDir.c_str())) {
        *error = "content-delivery folder not usable: " + config.strBossDir;
        return false;
    }
    // The delivery's tasks are kept beside the accounts' save areas, as the console keeps them apart
    // from any one run of the title.
    if (char saveRoot[1024]; plat::bFsGetVolumeRoot(plat::FS_VOLUME_SAVE, saveRoot, sizeof(saveRoot)) &&
                             !plat::bBossSetStoreDir((std::string(saveRoot) + "/boss").c_str())) {
        *error = "content-delivery store not usable under the save folder";
        return false;
    }
    // The save service's account, the base edition's save area and the local time of file times.
    if (!plat::bActSetAccountSlot(config.nAccountSlot) || !plat::bFsSetUtcOffsetMinutes(config.nUtcOffsetMinutes)) {
        *error = "account or time offset not usable";
        return false;
    }
    if (config.ullBaseTitleId != 0) {
        CSaveLoad::SetBaseTitleId(config.ullBaseTitleId);
    }
    if (!plat::bSaveSetOtherApplicationRoot(CSaveLoad::ullGetBaseTitleId(), config.strBaseSaveRoot.c_str())) {
        *error = "base edition's save folder not usable: " + config.strBaseSaveRoot;
        return false;
    }
    plat::ErrEulaSetHeadless(config.bHeadless);
    if (config.bErrEulaAnswer) {
        plat::ErrEulaSetAnswer(true, config.eErrEulaButton, config.uiErrEulaFrames);
    } else if (config.bHeadless) {
        // Nobody is there to press a button.
        plat::ErrEulaSetAnswer(true, plat::ERREULA_BUTTON_RIGHT, plat::kHostErrEulaDefaultFrames);
    }
    s_uiExitAfterFrames = config.uiExitAfterFrames;
    // The window comes first: the gl backend renders in its context.
    if (config.bWindow) {
#ifdef QUOR_HAVE_DESKTOP
        std::string windowError;
        if (!plat::bDesktopOpen(&windowError)) {
            *error = "window not usable: " + windowError;
            return false;
        }
#else
        *error = "window not usable: this build has no desktop display (install libsdl2-dev and rebuild)";
        return false;
#endif
    }
    // The sound is heard through the desktop's audio device once the game brings its sound up. On the
    // real clock without a device the frames are rendered as the time passes, not as frames are
    // presented: a main thread that waits (on a movie's pictures, which wait on its sound) would
    // otherwise hold the sound, and with it what waits on the sound.
    const bool stepped = plat::bHostSteppedClock(config);
    plat::AxSetHostSink(stepped ? nullptr : &plat::bAxTimedSinkOpen, stepped ? nullptr : &plat::AxTimedSinkClose);
    if (config.eAudio == plat::HOST_AUDIO_SDL) {
#ifdef QUOR_HAVE_AUDIO_DEVICE
        plat::AxSetHostSink(&bOpenDeviceOrTimedSink, &CloseDeviceOrTimedSink);
#else
        *error = "audio device not usable: this build has no SDL2 audio (install libsdl2-dev and rebuild)";
        return false;
#endif
    }
    std::string gpuError;
    if (!plat::bGx2SelectBackend(config.eGpu == plat::HOST_GPU_GL ? plat::GX2_BACKEND_GL : plat::GX2_BACKEND_NULL,
                                 &gpuError)) {
        *error = "GPU renderer not usable: " + gpuError;
        return false;
    }
    plat::SetRunScript(config.RunScript);
    // The player's input script drives a GamePad from the first frame.
    s_bEndWhenScriptPlayed = config.bHeadless && !config.strInputScript.empty() && config.uiExitAfterFrames == 0 &&
                             config.HeadlessRun.nMonths <= 0 && !config.HeadlessBattle.bActive &&
                             !config.HeadlessBattle.bDuel;
    s_bScriptOverDesktop = config.bWindow && !config.strInputScript.empty();
    if (!config.strInputScript.empty()) {
        vpad_script::SetConnected(true);
        SetFrameInputHook(&PlayInputFrame, nullptr);
        input_script::SetPointHook([](const char*) { s_InputPlayer.PointReached(); });
    }
    // The start-up's first frame is presented before the frame pump takes the script's first sample:
    // the keyboard answers, dumps and backend switches before that sample apply from that frame on,
    // taken once the graphics device (and the frame dump it reads from the environment) is up.
    SetGraphicsReadyHook(config.strInputScript.empty() ? nullptr
                                                      : static_cast<GraphicsReadyHook>([] { s_InputPlayer.TakeLeadingLines(); }));
    plat::SetHeadlessRun(config.HeadlessRun);
    plat::SHeadlessBattle battle = config.HeadlessBattle;
    battle.bInWindow = config.bWindow;
    plat::SetHeadlessBattle(battle);
    // A headless run has no player: the message window's reader reads every message on and answers its
    // questions from the run script, which accepts what it does not answer. Nor, in the window, has a run
    // the computer plays (months, a battle, a duel without a player's input script). A run script that
    // names the game answers the title, the menus and the new game's questions in the window too, and
    // hands the game to the player as it starts.
    yes_no_script::SetUnscriptedAnswer(true);
    const bool computerPlays = config.strInputScript.empty() && (config.HeadlessRun.nMonths > 0 ||
                                                                 config.HeadlessBattle.bActive || config.HeadlessBattle.bDuel);
    const bool scriptedStart = config.RunScript.isNamingStart();
    const bool reader = config.bHeadless || computerPlays || scriptedStart || s_bScriptOverDesktop;
    mes_win_reader::SetActive(reader);
    mes_win_reader::SetPlayerScripted(reader && !config.strInputScript.empty());
    headless_game::SetPlayerTakesTheGame(!config.bHeadless && !computerPlays && scriptedStart);
    // Nor does a list of a headless run: it is cancelled where it may be, else its first selectable
    // row is taken. A player's input script plays the lists itself; in a computer-only run only until
    // the computer takes the game over (the headless game's start answers them from there).
    if (config.bHeadless || computerPlays) {
        if (config.strInputScript.empty()) {
            list_run_log::SetListAnswer(&list_run_log::bPlayerlessAnswer);
        }
        // Nor a player to command his force: without an input script his turns end at once.
        if (config.strInputScript.empty()) {
            CTacMainBase::SetInputSource(&CTacMainBase::bEndTurnAtOnce);
        }
    }
    // Wherever a player's input drives the game (the window, or a headless run's input script), the
    // reinforcements and interceptions his districts answer open his formation dialog; a computer-only
    // run's are recorded and send nobody.
    if (!config.bHeadless || !config.strInputScript.empty()) {
        shutsujin_cmd_run::InstallPlayerForm();
    }
    // The promotion dialogs' information shortcut opens the strategy screen's information window.
    batteki::InstallCityInfo(&RunCityInfoWin);
    if (stepped) {
        plat::SteppedClockStart(OSCalendarTimeToTicks(&kSteppedClockOrigin));
    }
    return true;
}

// Whether the desktop window opens here (--window-check): opened and closed again at once; false after
// one line naming why not.
bool bWindowOpens()
{
#ifdef QUOR_HAVE_DESKTOP
    std::string why;
    if (!plat::bDesktopOpen(&why)) {
        plat::FsReportLine("window not usable: " + why);
        return false;
    }
    plat::DesktopClose();
    return true;
#else
    plat::FsReportLine("window not usable: this build has no desktop display (install libsdl2-dev and rebuild)");
    return false;
#endif
}

// The entry as the game knows it: 0 when the start-up failed, 1 when the mode loop returned, 2 when
// it could not go on.
int32_t nQuorEntry()
{
    if (!bInitializeSystem()) {
        // An exit asked for while start-up waited on its files ended the program in order in a frame
        // those waits presented (the process ends there): a start-up cut short so has not failed.
        if (CheckExitGame()) {
            return kQuorMainExecuted;
        }
        plat::FsReportLine("start-up failed: " + strGetStartupFailure());
        EndHostThreadsWithoutTeardown();
        return kQuorMainStartupFailed;
    }
    if (s_uiExitAfterFrames != 0) {
        plat::ProcSetExitAfterFrames(s_uiExitAfterFrames);
    }
    CGame* game = pGetGame();
    game->ReadArchives();
    const bool executed = game->bExecute();
    g_ErrLogFile.Write("CRC error\n");
    EndHostThreadsWithoutTeardown();
    return executed ? kQuorMainExecuted : kQuorMainModeLoopFailed;
}

}  // namespace

int32_t nQuorMain(int argc, const char* const* argv)
{
    plat::SHostConfig config;
    std::string error;
    if (!plat::bParseHostConfig(argc, argv, plat::pcHostEnvironment, nullptr, &config, &error)) {
        plat::FsReportLine(error);
        std::fprintf(stderr, "%s\n", plat::strHostUsage().c_str());
        return kQuorExitBadConfiguration;
    }
    if (!config.strInputScript.empty() && !bReadInputScript(config.strInputScript, &error)) {
        plat::FsReportLine(error);
        return kQuorExitBadConfiguration;
    }
    if (!config.strOnlineScript.empty() && !online_run::bLoadScript(config.strOnlineScript, &error)) {
        plat::FsReportLine(error);
        return kQuorExitBadConfiguration;
    }
    if (config.RunScript.bOnline && !online_run::bAnswerName(config.strOnlineName, &error)) {
        plat::FsReportLine(error);
        return kQuorExitBadConfiguration;
    }
    // The online library's backend and game server come from the environment (QUOR_ONLINE...).
    plat::nex::SOnlineSettings online;
    if (!plat::nex::bReadOnlineSettings(plat::pcHostEnvironment, nullptr, &online, &error)) {
        plat::FsReportLine(error);
        return kQuorExitBadConfiguration;
    }
    if (config.bHelp) {
        std::printf("%s\n\n%s", plat::strHostUsage().c_str(), plat::strHostOptionList().c_str());
        return std::fflush(stdout) == 0 ? kQuorExitOk : kQuorExitBadConfiguration;
    }
    if (config.bWindowCheck) {
        return bWindowOpens() ? kQuorExitOk : kQuorExitStartupFailed;
    }
    if (!bApplyHostConfig(config, &error)) {
        plat::FsReportLine(error);
        return kQuorExitBadConfiguration;
    }
    // The program draws the force map; QUOR_FORCE_MAP_RECORD_ONLY=1 keeps it to recording what is
    // asked of it, as the whole-program tests ask. A run inside a test process gives the setting back when it
    // ends, so later tests find the map as they left it.
    const int32_t wasRecordOnly = CForceMap::isRecordOnly();
    const char* recordOnly = std::getenv("QUOR_FORCE_MAP_RECORD_ONLY");
    CForceMap::SetRecordOnly(recordOnly != nullptr && std::strcmp(recordOnly, "1") == 0 ? 1 : 0);
    census_file::StartFromEnvironment();
    plat::ProcInstallSignalHandlers();
    InstallAppExitBackstop();
    RecordMainThread();
    // A run inside a test process gives the online settings back as it found them.
    const plat::nex::SOnlineSettings wasOnline = plat::nex::GetOnlineSettings();
    plat::nex::SetOnlineSettings(online);
    if (const std::string notice = plat::nex::strRemoteServerNotice(online); !notice.empty()) {
        plat::FsReportLine(notice);
    }
    // Nobody sits at the battles of a scripted online run: the war council decides at once (against
    // another player it then waits for the other's plan), the deployment and the duels go on by
    // themselves.
    const bool scriptedOnline = !config.strOnlineScript.empty();
    if (scriptedOnline) {
        CCouncilSceneManager::SetDecideAtOnce(1);
        CBtlSceneManager::SetUnattended(true);
        // The opponent is another program: on the stepped clock the waits for it (the matching's,
        // the council's plan exchange, the battle's lockstep) would otherwise run out in a moment of
        // real time whenever the other program is slower.
        plat::SetPeerWaitsPaced(true);
    }
    // The online transcript is written from the start-up on, line by line.
    int32_t status = kQuorExitStartupFailed;
    if (config.strOnlineLog.empty() || online_run::bOpenLog(config.strOnlineLog)) {
        status = nQuorProcessStatus(nQuorEntry());
        // The mode loop returned (a quit from the main menu): the census a test asked for goes out here.
        if (!census_file::bWrite()) {
            plat::FsReportLine("the census file cannot be written");
            status = status == kQuorExitOk ? kQuorExitModeLoopFailed : status;
        }
        if (!config.strOnlineLog.empty() && !online_run::bCloseLog() && status == kQuorExitOk) {
            status = kQuorExitModeLoopFailed;
        }
    }
    if (scriptedOnline) {
        CCouncilSceneManager::SetDecideAtOnce(0);
        CBtlSceneManager::SetUnattended(false);
        plat::SetPeerWaitsPaced(false);
    }
    CForceMap::SetRecordOnly(wasRecordOnly);
    plat::nex::SetOnlineSettings(wasOnline);
    // Nor does it leave the delivery's tasks to a later run in that process, which keeps its own.
    plat::bBossSetStoreDir(nullptr);
#ifdef QUOR_HAVE_DESKTOP
    plat::DesktopClose();
#endif
    // Nothing is left to wait on: the C library's exit follows, destroying the static objects the
    // backstop's end would use. A signal from here on asks for an exit already under way.
    plat::ProcEndExitBackstop();
    return status;
}

int32_t nQuorProcessStatus(int32_t mainResult)
{
    switch (mainResult) {
    case kQuorMainStartupFailed:
        return kQuorExitStartupFailed;
    case kQuorMainModeLoopFailed:
        return kQuorExitModeLoopFailed;
    default:
        return kQuorExitOk;
    }
}
