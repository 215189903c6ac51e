// The packer's manifest: parsing and checking its statements.
#include "shader_packer/shader_manifest.h"

#include <sstream>

namespace shader_packer {

namespace shader_manifest {

// Turns manifest text into checked shader records. bParseManifest splits the text into lines and
// words, handles shader statements itself and hands the others to ParseTableLine, which adds to
// the shader opened last. A refusal travels back as a reason string, empty meaning accepted, and
// bParseManifest puts the line number in front. The tables gathered so far are the state each new
// line is checked against, so a clash is reported at the later of two lines.
bool bIsIdentifier(const std::string& name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) {
        return false;
    }
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (!letter && !(c >= '0' && c <= '9')) {
            return false;
        }
    }
    return true;
}

// A decimal or 0x number that fits 32 bits.
bool bNumber(const std::string& word, uint32_t* out)
{
    if (word.empty()) {
        return false;
    }
    // A bare "0x" is too short to count as hex, so it is read as decimal and refused at the x.
    const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    uint64_t value = 0;
    for (size_t i = hex ? 2 : 0; i < word.size(); ++i) {
        const char c = word[i];
        uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (hex && c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else if (hex && c >= 'A' && c <= 'F') {
            digit = static_cast<uint32_t>(c - 'A' + 10);
        } else {
            return false;
        }
        value = value * (hex ? 16 : 10) + digit;
        // Tested after each digit, so value is at most 0xFFFFFFFF before the next step and the
        // 64-bit product cannot wrap. 4294967295 passes; 4294967296 is refused at its last digit.
        if (value > 0xFFFFFFFFu) {
            return false;
        }
    }
    *out = static_cast<uint32_t>(value);
    return true;
}

// Whether a name is already taken by one of the shader's uniforms, samplers or attributes.
bool bNameTaken(const SManifestShader& s, const std::string& glslName)
{
    // Uniforms keep their "[0]" in the table, so the GLSL form is compared: after "bones[0]", a
    // sampler named "bones" is refused. Sampler and attribute names have passed bIsIdentifier and
    // hold no brackets.
    for (const SUniform& u : s.uniforms) {
        if (GlslName(u.name) == glslName) {
            return true;
        }
    }
    for (const SManifestSampler& t : s.samplers) {
        if (t.name == glslName) {
            return true;
        }
    }
    for (const SAttribute& a : s.attributes) {
        if (a.name == glslName) {
            return true;
        }
    }
    return false;
}

// One statement's words into shader s; the reason when it is refused.
std::string ParseTableLine(const std::vector<std::string>& w, SManifestShader* s)
{
    // The caller passes at least one word. Each branch below tests the word count first, so the
    // later indexes are in range.
    const std::string& kind = w[0];
    uint32_t n[3] = {};
    if (kind == "uniform") {
        if (w.size() != 5 || !bNumber(w[2], &n[0]) || !bNumber(w[3], &n[1]) || !bNumber(w[4], &n[2])) {
            return "uniform needs a name, a register, an array count and registers per element";
        }
        if (!bIsIdentifier(GlslName(w[1])) || bNameTaken(*s, GlslName(w[1]))) {
            return "bad or repeated uniform name '" + w[1] + "'";
        }
        // Summed in 64 bits so that a huge count cannot wrap to a small end. A matrix at register
        // 252 ends at 256 and fits; at 253 it ends at 257 and is refused. Passing this also keeps
        // the 32-bit sums in the overlap test from wrapping.
        if (n[1] == 0 || (n[2] != 1 && n[2] != 4) ||
            uint64_t{n[0]} + uint64_t{n[1]} * n[2] > ovra::kGfx2Registers) {
            return "uniform '" + w[1] + "' must have elements of 1 or 4 registers inside the 256 registers";
        }
        for (const SUniform& u : s->uniforms) {
            // Both ranges exclude their end. With a matrix over registers 0 to 3, a vector at 4 is
            // accepted because 4 < 4 fails, while one at 3 overlaps.
            if (n[0] < u.uiRegister + u.uiArrayCount * u.uiPerElement && u.uiRegister < n[0] + n[1] * n[2]) {
                return "uniform '" + w[1] + "' overlaps '" + u.name + "'";
            }
        }
        s->uniforms.push_back({w[1], n[0], n[1], n[2]});
        return {};
    }
    if (kind == "sampler") {
        if ((w.size() != 3 && w.size() != 4) || !bNumber(w[2], &n[0]) ||
            (w.size() == 4 && w[3] != "2d" && w[3] != "cube")) {
            return "sampler needs a name, a unit and optionally 2d or cube";
        }
        if (!bIsIdentifier(w[1]) || bNameTaken(*s, w[1])) {
            return "bad or repeated sampler name '" + w[1] + "'";
        }
        if (n[0] >= ovra::kGfx2Samplers) {
            return "sampler '" + w[1] + "' must use a unit below 16";
        }
        for (const SManifestSampler& t : s->samplers) {
            // Units are unique within a shader, whether 2d or cube, because HostSource names the
            // sampler variable by its unit alone.
            if (t.uiUnit == n[0]) {
                return "sampler '" + w[1] + "' takes the unit of '" + t.name + "'";
            }
        }
        // Without a fourth word the sampler is 2d.
        s->samplers.push_back({w[1], n[0], w.size() == 4 && w[3] == "cube"});
        return {};
    }
    if (kind == "attribute") {
        if (w.size() != 4 || !bNumber(w[2], &n[0]) || !bNumber(w[3], &n[1])) {
            return "attribute needs a name, a location and a component count";
        }
        if (s->eStage != EShaderStage::Vertex) {
            return "pixel shaders have no attributes";
        }
        if (!bIsIdentifier(w[1]) || bNameTaken(*s, w[1])) {
            return "bad or repeated attribute name '" + w[1] + "'";
        }
        // The location is unsigned, so only its upper bound needs a test; zero components are
        // refused separately.
        if (n[0] >= ovra::kGfx2Attributes || n[1] == 0 || n[1] > 4) {
            return "attribute '" + w[1] + "' must have a location below 16 and 1-4 components";
        }
        for (const SAttribute& a : s->attributes) {
            if (a.uiLocation == n[0]) {
                return "attribute '" + w[1] + "' takes the location of '" + a.name + "'";
            }
        }
        s->attributes.push_back({w[1], n[0], n[1]});
        return {};
    }
    return "unknown statement '" + kind + "'";
}

}  // namespace shader_manifest

std::string GlslName(const std::string& tableName)
{
    const std::string suffix = "[0]";
    // The name must be longer than the suffix, so "[0]" alone is returned whole and then fails the
    // identifier check instead of becoming an empty name.
    if (tableName.size() > suffix.size() &&
        tableName.compare(tableName.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return tableName.substr(0, tableName.size() - suffix.size());
    }
    return tableName;
}

// A text with no statements succeeds and gives an empty list.
bool bParseManifest(const std::string& text, std::vector<SManifestShader>* out, std::string* error)
{
    using namespace shader_manifest;
    std::vector<SManifestShader> shaders;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // file.
    for (uint32_t number = 1; std::getline(lines, line); ++number) {
        const size_t comment = line.find('#');
        // Without a '#' the position is npos and the whole line is kept. Splitting on whitespace
        // also drops the carriage return of a CRLF line.
        std::istringstream words(line.substr(0, comment));
        std::vector<std::string> w;
        for (std::string word; words >> word;) {
            w.push_back(word);
        }
        if (w.empty()) {
            continue;
        }
        std::string reason;
        if (w[0] == "shader") {
            uint32_t id = 0;
            if (w.size() != 5 || (w[2] != "vertex" && w[2] != "pixel") || !bNumber(w[4], &id)) {
                reason = "shader needs a name, vertex or pixel, a body file and a host id";
            } else if (!bIsIdentifier(w[1])) {
                reason = "bad shader name '" + w[1] + "'";
            } else {
                // The packer's main builds an array name from each shader name, so a repeat would
                // define the same array twice.
                for (const SManifestShader& s : shaders) {
                    if (s.name == w[1]) {
                        reason = "shader '" + w[1] + "' named twice";
                    }
                }
            }
            if (reason.empty()) {
                // The three tables start empty and are filled by the lines that follow.
                shaders.push_back({w[1], w[2] == "vertex" ? EShaderStage::Vertex : EShaderStage::Pixel, w[3], id,
                                   {}, {}, {}});
            }
        } else if (shaders.empty()) {
            reason = "'" + w[0] + "' before any shader";
        } else {
            // The pointer is good for this call only, since opening another shader can move the
            // vector's elements.
            reason = ParseTableLine(w, &shaders.back());
        }
        if (!reason.empty()) {
            *error = "line " + std::to_string(number) + ": " + reason;
            // The first refused line ends the parse, and *out keeps what it held before.
            return false;
        }
    }
    *out = std::move(shaders);
    return true;
}

}  // namespace shader_packer
