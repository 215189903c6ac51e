// A scratch folder of one test: a new folder of its own under the system's temporary folder, removed
// with everything in it when the object goes, so that tests running side by side (several processes,
// several checkouts) never share a path.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

class CTempDir {
public:
    // prefix starts the folder's name, so that a folder left behind by a crash tells whose it was.
    explicit CTempDir(const char* prefix = "quor")
    {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);  // TMPDIR when set
        if (ec || base.empty()) {
            base = "/tmp";
        }
        std::string pattern = (base / (std::string(prefix) + "_XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            // Without a folder of its own a test would write into a shared or relative path.
            std::fprintf(stderr, "cannot make a temporary folder from %s\n", pattern.c_str());
            std::abort();
        }
        m_strPath = pattern;
    }
    ~CTempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_strPath, ec);
    }
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    // The folder's absolute path.
    const std::string& str() const { return m_strPath; }
    std::filesystem::path Path() const { return m_strPath; }
    // The path of name within the folder.
    std::string Host(const std::string& name) const { return m_strPath + "/" + name; }

private:
    std::string m_strPath;
};

}  // namespace testsupport
