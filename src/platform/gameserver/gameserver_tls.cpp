// Keys, certificates and TLS contexts of the game server and its consoles, all through OpenSSL.
#include "platform/gameserver/gameserver_tls.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <mutex>

namespace plat::gameserver {

namespace {

// The product 3650 * 24 * 3600 used for the expiry is 315,360,000 seconds, which still fits a
// 32-bit long.
constexpr long kCertificateDays = 3650;
constexpr int kSerialBits = 64;

bool isIpAddress(const std::string& address)
{
    in6_addr any{};
    return inet_pton(AF_INET, address.c_str(), &any) == 1 || inet_pton(AF_INET6, address.c_str(), &any) == 1;
}

// Builds the extension from OpenSSL's text form and appends it. The certificate is passed as both
// issuer and subject because it signs itself, and no configuration database is attached, so the
// value must be complete in itself.
bool bAddExtension(X509* certificate, int nid, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (extension == nullptr) {
        return false;
    }
    // X509_add_ext stores its own copy, so the extension made here is freed whether or not it was
    // added.
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// Fills in the certificate field by field, with ok carrying the first failure past the remaining
// steps to a single cleanup. The caller owns the result and keeps ownership of key.
X509* pMakeCertificate(EVP_PKEY* key, const std::string& address)
{
    X509* certificate = X509_new();
    if (certificate == nullptr) {
        return nullptr;
    }
    BIGNUM* serial = BN_new();
    bool ok = serial != nullptr && BN_rand(serial, kSerialBits, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
              BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(certificate)) != nullptr;
    BN_free(serial);
    // Version numbers are stored from zero, so 2 means X.509 version 3, which extensions require.
    // The validity starts an hour in the past so that a console whose clock runs slightly behind
    // does not reject a new certificate.
    ok = ok && X509_set_version(certificate, 2) == 1 &&
         X509_gmtime_adj(X509_getm_notBefore(certificate), -3600) != nullptr &&
         X509_gmtime_adj(X509_getm_notAfter(certificate), kCertificateDays * 24 * 3600) != nullptr &&
         X509_set_pubkey(certificate, key) == 1;
    X509_NAME* name = X509_get_subject_name(certificate);
    // Using the same name for issuer and subject makes the certificate self-issued. The name
    // belongs to the certificate and is not freed separately.
    ok = ok && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                          reinterpret_cast<const unsigned char*>("quor game server"), -1, -1, 0) == 1 &&
         X509_set_issuer_name(certificate, name) == 1;
    std::string names = "IP:127.0.0.1,DNS:localhost";
    if (!address.empty() && address != "127.0.0.1" && address != "localhost") {
        names += (isIpAddress(address) ? ",IP:" : ",DNS:") + address;
    }
    // Signing comes last because the signature covers everything set before it. X509_sign returns
    // the signature's length, hence the test for more than 0.
    ok = ok && bAddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
         bAddExtension(certificate, NID_key_usage, "critical,digitalSignature") &&
         bAddExtension(certificate, NID_ext_key_usage, "serverAuth") &&
         bAddExtension(certificate, NID_subject_alt_name, names) && X509_sign(certificate, key, EVP_sha256()) > 0;
    if (!ok) {
        X509_free(certificate);
        return nullptr;
    }
    return certificate;
}

// Writes a PEM file whole: a temporary file made for the owner alone, then renamed over path.
template <typename Write>
bool bWritePem(const std::string& path, Write write)
{
    const std::string temporary = path + ".part";
    ::unlink(temporary.c_str());
    // O_EXCL refuses an existing file, so the mode 0600 applies to a file created here; that is
    // why a leftover from an earlier run is removed first.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    FILE* file = ::fdopen(fd, "w");
    if (file == nullptr) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    const bool written = write(file) == 1;
    // Closing flushes the buffered data, so a full disk may show up only here. The rename happens
    // only after both the write and the close succeed, and until then a file already at path stays
    // untouched.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Pins the lowest and highest version to TLS 1.3, so a peer offering only older versions fails the
// handshake.
SSL_CTX* pMakeTls13Context(const SSL_METHOD* method, std::string* error)
{
    SSL_CTX* context = SSL_CTX_new(method);
    if (context == nullptr || SSL_CTX_set_min_proto_version(context, TLS1_3_VERSION) != 1 ||
        SSL_CTX_set_max_proto_version(context, TLS1_3_VERSION) != 1) {
        *error = "cannot make a TLS 1.3 context: " + strTakeTlsErrors();
        SSL_CTX_free(context);
        return nullptr;
    }
    // With these modes a write may report that only part was sent, and a retry may pass a
    // different address for the same bytes, as happens when a growing output vector moves.
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    return context;
}

}  // namespace

// Both files come from one key held in memory, so they match each other. Each step runs only if
// the earlier ones succeeded, and both objects are freed at the end on every path; X509_free
// accepts the null left by a failed certificate.
bool bMakeServerIdentity(const std::string& keyPath, const std::string& certPath, const std::string& address,
                         std::string* error)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (key == nullptr) {
        *error = "cannot make a key: " + strTakeTlsErrors();
        return false;
    }
    X509* certificate = pMakeCertificate(key, address);
    bool ok = certificate != nullptr;
    if (!ok) {
        *error = "cannot make a certificate: " + strTakeTlsErrors();
    }
    if (ok && !bWritePem(keyPath, [key](FILE* f) {
            return PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
        })) {
        *error = "cannot write " + keyPath;
        ok = false;
    }
    if (ok && !bWritePem(certPath, [certificate](FILE* f) { return PEM_write_X509(f, certificate); })) {
        *error = "cannot write " + certPath;
        ok = false;
    }
    X509_free(certificate);
    EVP_PKEY_free(key);
    return ok;
}

SSL_CTX* pMakeServerContext(const std::string& certPath, const std::string& keyPath, std::string* error)
{
    SSL_CTX* context = pMakeTls13Context(TLS_server_method(), error);
    if (context == nullptr) {
        return nullptr;
    }
    // The last check catches a key file that does not belong to the certificate, so a mismatched
    // pair fails here and not at the first handshake.
    if (SSL_CTX_use_certificate_file(context, certPath.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, keyPath.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context) != 1) {
        *error = "cannot use the certificate " + certPath + " and its key: " + strTakeTlsErrors();
        SSL_CTX_free(context);
        return nullptr;
    }
    return context;
}

// Loads only caPath and not the system's certificate store. Peer verification makes the handshake
// fail when the server's certificate does not lead to that file. The partial-chain flag is needed
// because the certificate is marked CA:FALSE.
SSL_CTX* pMakeClientContext(const std::string& caPath, std::string* error)
{
    SSL_CTX* context = pMakeTls13Context(TLS_client_method(), error);
    if (context == nullptr) {
        return nullptr;
    }
    if (SSL_CTX_load_verify_locations(context, caPath.c_str(), nullptr) != 1) {
        *error = "cannot read the server certificate " + caPath + ": " + strTakeTlsErrors();
        SSL_CTX_free(context);
        return nullptr;
    }
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    // The server's own certificate is the trust anchor.
    X509_VERIFY_PARAM_set_flags(SSL_CTX_get0_param(context), X509_V_FLAG_PARTIAL_CHAIN);
    return context;
}

// Lets callers that see only the forward declaration of SSL_CTX release a context; null is
// accepted.
void FreeContext(SSL_CTX* context) { SSL_CTX_free(context); }

std::string strTakeTlsErrors()
{
    std::string text;
    // Each call removes the oldest error of the calling thread's queue, so the text runs from
    // first to last, joined by "; ", and later failures do not report these again.
    for (unsigned long code = ERR_get_error(); code != 0; code = ERR_get_error()) {
        char line[256];
        ERR_error_string_n(code, line, sizeof(line));
        if (!text.empty()) {
            text += "; ";
        }
        text += line;
    }
    return text.empty() ? std::string("no detail") : text;
}

// The setting applies to the whole process. Because it is made once, a handler installed later is
// not overwritten by further calls.
void IgnoreBrokenPipe()
{
    static std::once_flag s_Once;
    std::call_once(s_Once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

}  // namespace plat::gameserver
