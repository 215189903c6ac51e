// quor_net_probe's gathering commands: each makes one request of the adapter's gatherings, waits
// for its event and prints its code, and the member table is printed one line per slot in the same
// words on every console (no marker of the own slot):
//   match-create MAX [migrate]  creates a gathering of MAX slots (game mode 1; "migrate": it
//                        outlives its owner)                            -> "match-create CODE"
//   match-auto MAX       auto-matches into a gathering of game mode 1, else creates one of MAX slots
//                                                                       -> "match-auto CODE"
//   match-search         searches game mode 1 -> "match-search CODE", then per result
//                        "gathering N slots S members M locked L owner NAME"
//   match-join N         joins result N of the last search              -> "match-join CODE"
//   match-leave          leaves the gathering                           -> "match-leave CODE"
//   match-delete         ends the gathering (its owner)                 -> "match-delete CODE"
//   match-lock 0|1       opens or closes the gathering for participation -> "match-lock CODE"
//   match-kick SLOT      removes the member of SLOT                     -> "match-kick CODE"
//   await KIND           polls until an adapter event of KIND comes that no await took yet
//   members              "members N", then per slot "slot N owner|member active|inactive pid P rtt R"
//   send-all TEXT        sends TEXT as a gathering message to every other member -> "send-all CODE"
//   send-to SLOT TEXT    sends TEXT to the member of SLOT (this console's own too)  -> "send-to CODE"
//   recv                 polls until a gathering message has come that no recv took yet
//                        -> "recv module 32 from slot S N bytes "TEXT"" (unprintable bytes as '.')
#pragma once

#include <sstream>
#include <string>

#include "online/nex/nuro_nex_event.h"
#include "tools/net_probe/probe_services.h"

namespace probe {

// The probe's callback tells every adapter event here too.
void NoteMatchingEvent(NuroNexEvent event, int32_t value, const void* data);
EServiceCommand eRunMatchingCommand(const std::string& command, std::istringstream& words, const SServiceHooks& hooks);

}  // namespace probe
