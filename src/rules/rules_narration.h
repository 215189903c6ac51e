// Narrations of the rules' announcements.
#pragma once

class CMsgArgs;

namespace quorfunc {

// Narrates the message built from args while a game runs; nothing otherwise.
void NarrateMessage(const CMsgArgs& args);

}  // namespace quorfunc
