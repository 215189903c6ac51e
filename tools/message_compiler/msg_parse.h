// Parsing of the message source into messages (the source form is described in msg_compiler.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "message_compiler/msg_source.h"

namespace msgc {

// The messages of source in source order; false with "line N: ..." in error on the first fault.
bool bParseSource(std::string_view source, std::vector<SMessage>& messages, std::string& error);

// Limits of the codes the source may name.
constexpr uint32_t kColourCount = 47;
constexpr uint32_t kLinkCount = 495;
constexpr uint32_t kMaxLiteral = 2147483647u;
bool isKeyGuideCode(uint32_t code);

}  // namespace msgc
