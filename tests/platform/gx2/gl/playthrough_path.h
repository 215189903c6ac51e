// The playthrough's path: its program runs in order (the script each plays, on which backend, with
// which options) and the key frames its scripts dump, shared by the headless playthrough and the one
// in the desktop window.
#pragma once

#include <cstdint>
#include <fstream>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"
#include "support/campaign_file.h"
#include "support/campaign_officer_boxes.h"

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
        // The campaign's first stage won on the null backend (its battle alone some 11,000 frames,
        // too long a run to draw), then its saved campaign taken up on gl.
        {"sortie", "null", "--input", tests + "/modes/campaign/scripts/first_sortie.txt", "--exit-after-frames=40000"},
        {"campaign", "gl", "--input", tests + "/shell/scripts/playthrough_campaign.txt", ""},
    };
}

// The path's steps that are whole tests of their own (their headless runs check what they leave):
// the edit mode's new officer's face page (face_edit_program_gl_test.cpp's walk), ending by itself on
// the main menu's Quit.
inline std::vector<SRun> OtherSteps(const std::string& tests)
{
    return {
        {"edit", "gl", "--input", tests + "/edit/scripts/face_edit_player.txt", ""},
    };
}

// The run's options: its own, then its script.
inline std::string strRunOptions(const SRun& run, const std::string& script)
{
    return run.strOptions + " '" + run.pszInput + "=" + script + "'";
}

// The file's bytes (empty when there is none).
inline std::string strReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of text that match pattern, each with a line feed.
inline std::string strMatchingLines(const std::string& text, const std::regex& pattern)
{
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, pattern)) {
            out += line + "\n";
        }
    }
    return out;
}

// The run's part of the transcript, from what it wrote into work: its status line, then the start's,
// the load's and the month's chronicles with the month's battle's order lines, the battles' order and
// end lines, the duel's log, or the campaign's progress the sortie saved.
inline std::string strRunTranscript(const SRun& run, int32_t status, const std::string& work)
{
    const std::string name = run.pszName;
    std::string out = "== run " + name + ": status " + std::to_string(status) + "\n";
    if (name == "start" || name == "load" || name == "month") {
        out += strReadFile(work + "/" + name + ".txt");
        if (name == "month") {
            out += strMatchingLines(strReadFile(work + "/month_battle.txt"), std::regex("^order "));
        }
    } else if (name == "battle" || name == "tactic") {
        out += strMatchingLines(strReadFile(work + "/" + name + ".txt"), std::regex("^(order |end )"));
    } else if (name == "duel") {
        out += strReadFile(work + "/duel.txt");
    } else if (name == "sortie") {
        out += campaign_file::strSavedProgress(work + "/save");
    }
    return out;
}

// The named run's part of a whole transcript (empty when it has none).
inline std::string strRunPart(const std::string& transcript, const std::string& name)
{
    const std::string head = "== run " + name + ": ";
    size_t at = 0;
    if (transcript.compare(0, head.size(), head) != 0) {
        at = transcript.find("\n" + head);
        if (at == std::string::npos) {
            return "";
        }
        ++at;
    }
    const size_t next = transcript.find("\n== run ", at);
    return transcript.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at);
}

// The key frames, in the order the path meets them, and whether the id-coded set's frame is listed
// by its parts (the menus and the strategy screen are drawn from UI parts; the battle's bar, windows
// and duel screen are UI parts too, over the field's pictures, which decode to none).
struct SFrame {
    const char* pszName;
    bool bParts;
};
inline constexpr SFrame kaFrames[] = {
    {"title", true},        {"main_menu", true},    {"scenario", true},     {"sovereign", true},
    {"settings", true},     {"confirm", true},      {"strategy_map", true}, {"army_menu", true},
    {"sortie_target", true}, {"sortie_formation", true}, {"city_view", true}, {"research", true}, {"research_begun", true}, {"assignment", true},
    {"construction", true}, {"functions", true},    {"save_slots", true},   {"load_slots", true},
    {"loaded_map", true},   {"month_duel", true}, {"council", true},
    {"battle_field", true}, {"battle_attack", true}, {"duel_screen", true},
    {"campaign_cleared", true}, {"campaign_stage_offered", true},
};

// What a key frame shows that no run repeats, blanked before a comparison: the newest slot line's
// date and time in the load dialog (the host clock's), and on the campaign's stage map what follows
// the campaign officer made at random.
using SBox = campaign_officer_boxes::SBox;
inline constexpr SBox kaSavedAt[] = {{392, 210, 180, 40}};
struct SBlanked {
    const char* pszFrame;
    std::span<const SBox> boxes;
};
inline constexpr SBlanked kaBlanked[] = {
    {"load_slots", kaSavedAt},
    {"campaign_cleared", campaign_officer_boxes::kaBoxes},
    {"campaign_stage_offered", campaign_officer_boxes::kaBoxes},
};

// The frame with what it shows that no run repeats blanked.
inline void BlankUnrepeated(const std::string& name, plat::SGx2Frame& frame)
{
    for (const SBlanked& blanked : kaBlanked) {
        if (name == blanked.pszFrame) {
            for (const SBox& box : blanked.boxes) {
                picture_golden::Blank(frame, box.x, box.y, box.w, box.h);
            }
        }
    }
}

}  // namespace playthrough_path
