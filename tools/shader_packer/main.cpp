// The shader packer: reads a manifest and the GLSL ES bodies it names and writes a C++ fragment
// with one compiled-shader file ("Gfx2", one shader each) per manifest shader, for a source file
// of the engine to include:
//   quor_shader_packer <manifest> <output>
// The fragment defines, in the including scope, an array of bytes per shader and the table
// kPackedShaderFiles of {name, bytes, size} entries in manifest order (the includer names the entry
// type SPackedShaderFile of gfx/device/packed_shader_file.h first). The output is rewritten only
// when its text changes.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shader_packer/shader_pack.h"

namespace {

bool bReadText(const std::string& path, std::string* out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    *out = text.str();
    return true;
}

std::string Fragment(const std::string& manifestName, const std::vector<std::string>& names,
                     const std::vector<content_builder::Bytes>& files)
{
    std::string out = "// Written by the shader packer from " + manifestName + "; edit the manifest and bodies.\n";
    for (size_t i = 0; i < files.size(); ++i) {
        out += "alignas(4) const uint8_t kPacked_" + names[i] + "[] = {";
        for (size_t b = 0; b < files[i].size(); ++b) {
            char hex[8];
            std::snprintf(hex, sizeof(hex), "0x%02X,", files[i][b]);
            out += (b % 16 == 0 ? "\n    " : " ") + std::string(hex);
        }
        out += "\n};\n";
    }
    out += "const SPackedShaderFile kPackedShaderFiles[] = {\n";
    for (const std::string& name : names) {
        out += "    {\"" + name + "\", kPacked_" + name + ", sizeof(kPacked_" + name + ")},\n";
    }
    out += "};\n";
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quor_shader_packer <manifest> <output>\n");
        return 2;
    }
    const std::string manifestPath = argv[1];
    std::string text;
    if (!bReadText(manifestPath, &text)) {
        std::fprintf(stderr, "%s: cannot be read\n", manifestPath.c_str());
        return 1;
    }
    std::vector<shader_packer::SManifestShader> shaders;
    std::string error;
    if (!shader_packer::bParseManifest(text, &shaders, &error)) {
        std::fprintf(stderr, "%s: %s\n", manifestPath.c_str(), error.c_str());
        return 1;
    }
    const size_t slash = manifestPath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : manifestPath.substr(0, slash + 1);
    std::vector<std::string> names;
    std::vector<content_builder::Bytes> files;
    for (const shader_packer::SManifestShader& shader : shaders) {
        std::string body;
        if (!bReadText(folder + shader.bodyFile, &body)) {
            std::fprintf(stderr, "%s: the body %s of %s cannot be read\n", manifestPath.c_str(),
                         shader.bodyFile.c_str(), shader.name.c_str());
            return 1;
        }
        names.push_back(shader.name);
        files.push_back(shader_packer::PackFile(shader, body).bytes);
    }
    // The manifest's name alone: the fragment is the same in every clone.
    const std::string fragment = Fragment(manifestPath.substr(folder.size()), names, files);
    std::string old;
    if (bReadText(argv[2], &old) && old == fragment) {
        return 0;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << fragment;
    if (!out.good()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
