// The host run script in force, and its refusal.
#include "platform/config/run_script.h"

#include <cstdio>

namespace plat {
namespace {
// Holds one script, one refusal and a change counter in plain statics without a lock; setting a
// new script leaves an earlier refusal standing, and only the reset clears it.
SRunScript s_RunScript;
bool s_bRefused = false;
uint32_t s_uiGeneration = 0;
char s_szRefusal[160] = {};
}  // namespace

const SRunScript& GetRunScript() { return s_RunScript; }

void SetRunScript(const SRunScript& script)
{
    s_RunScript = script;
    ++s_uiGeneration;
}

uint32_t uiRunScriptGeneration() { return s_uiGeneration; }

bool bRunScriptSeed(uint32_t* seed)
{
    if (!s_RunScript.bHasSeed) {
        return false;
    }
    if (seed != nullptr) {
        *seed = s_RunScript.uiSeed;
    }
    return true;
}

void RunScriptRefuse(const char* why)
{
    if (s_bRefused) {
        return;
    }
    s_bRefused = true;
    // Text past 159 bytes is cut, and %s keeps percent signs in it literal.
    std::snprintf(s_szRefusal, sizeof(s_szRefusal), "%s", why != nullptr ? why : "");
    // One line whatever the text holds.
    for (char* p = s_szRefusal; *p != '\0'; ++p) {
        // Without the unsigned cast, UTF-8 bytes could count as negative and be replaced.
        if (static_cast<unsigned char>(*p) < 0x20u) {
            *p = '?';
        }
    }
    std::fprintf(stderr, "quor: %s\n", s_szRefusal);
    std::fflush(stderr);
}

bool bRunScriptRefused() { return s_bRefused; }

const char* pcGetRunScriptRefusal() { return s_szRefusal; }

void ResetRunScript()
{
    // The count goes on instead of returning to 0, so a reset also reads as a new script.
    ++s_uiGeneration;
    s_RunScript = SRunScript();
    s_bRefused = false;
    s_szRefusal[0] = '\0';
}

}  // namespace plat
