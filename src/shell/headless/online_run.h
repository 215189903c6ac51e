// The online run: the lines a run script gives the online scenes (--online-script), which press the
// buttons they name, and the online layer's transcript (--online-log), one line per state change
// ("online state <from> -> <to>"), per application error kept ("online error 0x9000000e"), per handler
// made or ended ("online handler main created", "... destroyed"), per socket established ("online
// socket reliable established"), per line of the card mode ("card request GetInitData 1", "card srv
// 1a2b3c4d"), per scene of the mode opened and closed ("scene 1 open", "scene 1 close"), per mode
// result the scene manager leaves ("mode result 0"), and per online battle its set-up ("set-up side=0
// seed=118 stage=47 checksum=118") and its end as the battle log writes it ("battle end winner 1,0
// reason 1 ticks 5400 routed ...").
// Written only from what the layer tells, never from clocks or addresses, so two runs give the same
// lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/core/online_layer_events.h"
#include "online/scenes/online_run_answers.h"

namespace online_run {

// The lines of a script's text, a word and the numbers it takes a line (leave, battle with 1 after it
// when the opponent is another program the test starts, mock0, mock1;
// deck with six card ids; compose with the base card's id and one to a hundred materials' ids; ranking;
// customize with background, avatar and plate; save; surrender (the next battle's player holds ZL and
// ZR and presses - again and again, the pad's give-up chord, from the battle's first tick); empty lines and lines starting with '#' are
// skipped).
// False with why naming the first bad line.
bool bParseLines(const std::string& text, std::vector<online_run_answers::SLine>* lines, std::string* why);
// The same, the answers alone.
bool bParseScript(const std::string& text, std::vector<int32_t>* results, std::string* why);
// Reads the script file and hands its answers to the scenes; false with error naming the file and the
// fault.
bool bLoadScript(const std::string& path, std::string* error);

// The keyboard's next appearance answered with name (UTF-8) and OK, as a new player registering a
// name types it; false with error when name is not UTF-8.
bool bAnswerName(const std::string& name, std::string* error);

// The transcript's line of an event (without its line end).
std::string strLine(online_layer_events::EEvent event, int32_t a, int32_t b, const char* name);
// Opens the transcript's file and listens to the layer; false (the run's end line names the fault)
// when the file cannot be made.
bool bOpenLog(const std::string& path);
// Stops listening and closes the file; false when a write or the close failed.
bool bCloseLog();

}  // namespace online_run
