// The online screens' program runs of the gl tests: a script of tests/online/ that plays the program
// over the game-server stand-in on the player's content and dumps the frames it reaches into the
// work's dump folder. The run must exit 0 and its log end in PASS.
#pragma once

#if defined(QUOR_PROGRAM) && defined(QUOR_GAME_SERVER)
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/program_run.h"

namespace online_screen_run {

// Runs tests/online/<script> with the program, the server, the player's content, the dump folder and
// the words after them (as the shell reads them); its output in the work's run.log.
inline void Run(const program_run::CProgramWork& work, const std::string& script, const std::string& words = "")
{
    const std::string path = std::string(QUOR_SHELL_GOLDEN_DIR) + "/../../online/" + script;
    const std::string command = "bash '" + path + "' '" + QUOR_PROGRAM + "' '" + QUOR_GAME_SERVER + "' '" +
                                QUOR_PLAYER_CONTENT_DIR + "' '" + work.Dump().string() + "' " + words + " > '" +
                                work.strFile("run.log") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << work.strLogText("run.log");
    ASSERT_NE(work.strLogText("run.log").find("PASS"), std::string::npos) << work.strLogText("run.log");
}

}  // namespace online_screen_run
#endif
