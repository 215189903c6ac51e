// Fuzz target: the file system's path helpers (joining and normalising, splitting, name filters) on
// arbitrary bytes in buffers sized exactly, so any read or write out of bounds is caught; also checks
// the properties the helpers must keep.
#include "core/fs/fs_path.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using namespace ovra;
using namespace ovra::fs;

void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

// The next zero-terminated piece of the input, copied into a block of exactly its size.
struct SPiece {
    SPiece(const uint8_t*& data, size_t& size)
    {
        const void* zero = std::memchr(data, 0, size);
        len = zero != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - data) : size;
        bytes.reset(new char[len + 1]);
        std::memcpy(bytes.get(), data, len);
        bytes[len] = '\0';
        const size_t used = zero != nullptr ? len + 1 : len;
        data += used;
        size -= used;
    }
    const char* get() const { return bytes.get(); }
    size_t len;
    std::unique_ptr<char[]> bytes;
};

// A destination block of exactly n bytes (at least 1, so a pointer exists).
struct SBuffer {
    explicit SBuffer(int n) : size(n), bytes(new char[n > 0 ? n : 1]) { std::memset(bytes.get(), 'x', n > 0 ? n : 1); }
    char* get() { return bytes.get(); }
    bool bTerminated() const { return size > 0 && std::memchr(bytes.get(), 0, static_cast<size_t>(size)) != nullptr; }
    int size;
    std::unique_ptr<char[]> bytes;
};

bool bPlainAscii(const char* s)
{
    for (; *s != '\0'; ++s) {
        const unsigned char c = static_cast<unsigned char>(*s);
        if (c < 32 || c >= 127) {
            return false;
        }
    }
    return true;
}

// In a joined ASCII path: no "." or ".." segment and no empty segment except a final one.
bool bNormalised(const char* out)
{
    const char* s = out;
    if (*s == '/') {
        ++s;
    }
    while (*s != '\0') {
        const char* end = std::strchr(s, '/');
        const size_t len = end != nullptr ? static_cast<size_t>(end - s) : std::strlen(s);
        if (len == 0 && end != nullptr) {
            return false;
        }
        if ((len == 1 && s[0] == '.') || (len == 2 && s[0] == '.' && s[1] == '.')) {
            return false;
        }
        if (end == nullptr) {
            break;
        }
        s = end + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    const int outSize = data[0];
    const int partSize = data[1] & 0x3F;
    data += 2;
    size -= 2;
    const SPiece base(data, size);
    const SPiece relative(data, size);
    const SPiece name(data, size);

    for (const SPiece* p : {&base, &relative, &name}) {
        const int len = _GetStrLength(p->get());
        Check(len >= 0 && static_cast<size_t>(len) <= p->len);
        const char* found = _StrFind(p->get(), '/');
        Check(found == nullptr || (found >= p->get() && found <= p->get() + p->len));
        const char* last = _StrFindReverse(p->get(), '.');
        Check(last == nullptr || (last >= p->get() && last <= p->get() + p->len));
        const char* fileName = _GetFileName(p->get());
        Check(fileName == nullptr || (fileName >= p->get() && fileName < p->get() + p->len));
        const char* ext = _GetFileExt(p->get());
        Check(ext == nullptr || (ext >= p->get() && ext < p->get() + p->len && *ext == '.'));

        // A copy of the measured length succeeds unless the string was cut inside a sequence.
        SBuffer copy(len + 1);
        const int copied = _CopyString(copy.get(), p->get(), len);
        Check(copy.bTerminated());
        Check(copied == -1 || std::memcmp(copy.get(), p->get(), static_cast<size_t>(len)) == 0);

        SBuffer drive(partSize), dir(partSize), fname(partSize), fext(partSize);
        const OVRA_FS_ERRNO split =
            _SplitPath(p->get(), drive.get(), drive.size, dir.get(), dir.size, fname.get(), fname.size, fext.get(), fext.size);
        Check(split == OVRA_FS_OK || split == OVRA_FS_E_TOO_LONG);
        Check(split != OVRA_FS_OK || partSize == 0 ||
              (drive.bTerminated() && dir.bTerminated() && fname.bTerminated() && fext.bTerminated()));

        SBuffer corrected(outSize);
        const OVRA_FS_ERRNO corr = _CorrectPath(p->get(), corrected.get(), outSize, '/');
        Check(corr == OVRA_FS_OK || corr == OVRA_FS_E_TOO_LONG || corr == OVRA_FS_E_PARAM);
        Check(outSize == 0 || corrected.bTerminated());
        Check(corr != OVRA_FS_OK || std::strchr(corrected.get(), '\\') == nullptr || !bPlainAscii(p->get()));

        // "*" matches exactly the names of at least one character.
        Check(_CheckFileNameFilter(p->get(), "*") == (len > 0));
    }

    SBuffer joined(outSize);
    const OVRA_FS_ERRNO r = _TransFullPath(base.get(), relative.get(), joined.get(), outSize, '/');
    Check(r == OVRA_FS_OK || r == OVRA_FS_E_PATH || r == OVRA_FS_E_TOO_LONG);
    Check(outSize == 0 || joined.bTerminated());
    if (r == OVRA_FS_OK && bPlainAscii(relative.get()) && base.len == 0) {
        Check(bNormalised(joined.get()));
        Check(joined.get()[0] == '\0' || joined.get()[0] == '/');
    }

    _CheckFileNameFilter(name.get(), relative.get());
    _CheckFileNameFilter(relative.get(), name.get());
    // An ASCII name without wildcards matches itself, in any letter case.
    if (bPlainAscii(name.get()) && name.len > 0 && std::strpbrk(name.get(), "*?") == nullptr) {
        Check(_CheckFileNameFilter(name.get(), name.get()));
    }

    char replaced[64];
    const size_t n = relative.len < sizeof(replaced) - 1 ? relative.len : sizeof(replaced) - 1;
    std::memcpy(replaced, relative.get(), n);
    replaced[n] = '\0';
    _StrReplace(replaced, '\\', '/');
    Check(std::memchr(replaced, 0, sizeof(replaced)) != nullptr);
    return 0;
}
