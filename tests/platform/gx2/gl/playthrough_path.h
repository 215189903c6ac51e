// The playthrough's path: its program runs in order (the script each plays, on which backend, with
// which options) and the key frames its scripts dump, shared by the headless playthrough and the one
// in the desktop window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace playthrough_path {

// One program run of the path: its name, the backend of its headless run, the option its script is
// given by (--input or --battle-input), the script, and the options after the common ones.
struct SRun {
    const char* pszName;
    const char* pszGpu;
    const char* pszInput;
    std::string strScript;
    std::string strOptions;
};

// The path's runs, in order, the scripts under tests (the tests folder), their chronicles and logs
// written into work.
inline std::vector<SRun> Runs(const std::string& tests, const std::string& work)
{
    const std::string& w = work;
    return {
        {"start", "gl", "--input", tests + "/shell/scripts/playthrough_start.txt", "--seed=2 '--chronicle=" + w + "/start.txt'"},
        {"load", "gl", "--input", tests + "/shell/scripts/playthrough_load.txt", "'--chronicle=" + w + "/load.txt'"},
        {"month", "null", "--input", tests + "/shell/scripts/playthrough_month.txt",
         "'--chronicle=" + w + "/month.txt' '--battle-log=" + w + "/month_battle.txt'"},
        {"battle", "gl", "--battle-input", tests + "/shell/scripts/playthrough_battle.txt",
         "--new=0 --seed=1 --battle=first --battle-shown --battle-ticks=200 '--battle-log=" + w + "/battle.txt'"},
        {"tactic", "null", "--battle-input", tests + "/battle/scripts/tactic_and_plan.txt",
         "--new=0 --seed=1 --battle=first --battle-shown --battle-ticks=900 '--battle-log=" + w + "/tactic.txt'"},
        {"duel", "gl", "--battle-input", tests + "/battle/scripts/duel_first_card.txt",
         "--new=0 --seed=1 --duel=first --duel-mode=screen '--duel-log=" + w + "/duel.txt'"},
    };
}

// The path's steps that are whole tests of their own (their headless runs check what they leave):
// the campaign's first stage map (tests/platform/gx2/gl/campaign_stage_map_gl_test.cpp's walk) and
// the edit mode's new officer's face page (face_edit_program_gl_test.cpp's walk), each ending by
// itself on the main menu's Quit.
inline std::vector<SRun> OtherSteps(const std::string& tests)
{
    return {
        {"campaign", "gl", "--input", tests + "/modes/campaign/scripts/stage_map.txt", ""},
        {"edit", "gl", "--input", tests + "/edit/scripts/face_edit_player.txt", ""},
    };
}

// The run's options: its own, then its script.
inline std::string strRunOptions(const SRun& run, const std::string& script)
{
    return run.strOptions + " '" + run.pszInput + "=" + script + "'";
}

// The key frames, in the order the path meets them, and whether the id-coded set's frame is listed
// by its parts: the menus and the strategy screen are drawn from UI parts, the battle's frames
// mostly from the field's pictures, which are not.
struct SFrame {
    const char* pszName;
    bool bParts;
};
inline constexpr SFrame kaFrames[] = {
    {"title", true},        {"main_menu", true},    {"scenario", true},     {"sovereign", true},
    {"settings", true},     {"confirm", true},      {"strategy_map", true}, {"army_menu", true},
    {"sortie_target", true}, {"sortie_formation", true}, {"city_view", true}, {"research", true}, {"research_begun", true}, {"assignment", true},
    {"construction", true}, {"functions", true},    {"save_slots", true},   {"load_slots", true},
    {"loaded_map", true},   {"council", false},
    {"battle_field", false}, {"battle_attack", false}, {"duel_screen", false},
};

// The newest slot line's date and time in the load dialog (the host clock's), blanked before a
// comparison.
struct SBox {
    uint32_t x, y, w, h;
};
inline constexpr SBox kSavedAt = {392, 210, 180, 40};
inline constexpr const char* kSavedAtFrame = "load_slots";

}  // namespace playthrough_path
