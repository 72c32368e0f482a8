/*
 * Keeps a key and a certificate signed with that same key in a folder. `Certificate::in` reuses
 * the stored pair as long as `isFitFor` accepts it, and otherwise makes both anew. The OpenSSL
 * objects are held by `Owned`, so they are freed also when `require` throws halfway.
 */
#include "server/net/Certificate.h"

#include <functional>
#include <memory>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "platform/core/Digest.h"
#include "platform/core/Files.h"

namespace fennimar::server {
namespace {

constexpr long DAY_SECONDS = 24L * 60 * 60;
constexpr long LIFE_DAYS = 825;
// With a life of 825 days, a certificate is replaced at the first start after about day 795.
constexpr long RENEWAL_DAYS = 30;

// The release function is part of the type, so the deleter needs no state.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot make the server's certificate");
}

bool isAddress(const std::string& host) {
    return Owned<ASN1_OCTET_STRING, ASN1_OCTET_STRING_free>(a2i_IPADDRESS(host.c_str())) != nullptr;
}

bool isFitFor(const Certificate& stored, const std::string& host) {
    const Owned<BIO, BIO_free> file(BIO_new_file(stored.file.c_str(), "r"));
    const Owned<BIO, BIO_free> keyFile(BIO_new_file(stored.keyFile.c_str(), "r"));
    if (!file || !keyFile) return false;
    const Owned<X509, X509_free> certificate(PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr));
    const Owned<EVP_PKEY, EVP_PKEY_free> key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    // A key that does not belong to the certificate can be left by a start that ended between the
    // two writes in `in`.
    if (!certificate || !key || X509_check_private_key(certificate.get(), key.get()) != 1) return false;

    std::time_t renewal = std::time(nullptr) + RENEWAL_DAYS * DAY_SECONDS;
    // Addresses and names are separate kinds of entry in a certificate, each with its own check.
    // Both checks return negative numbers for errors, hence the comparison with 1.
    const int covers = isAddress(host) ? X509_check_ip_asc(certificate.get(), host.c_str(), 0)
                                       : X509_check_host(certificate.get(), host.c_str(), host.size(), 0, nullptr);
    // The comparison gives 0 for a time it cannot read, which counts as unfit too.
    return covers == 1 && X509_cmp_time(X509_get0_notAfter(certificate.get()), &renewal) > 0;
}

void addExtension(X509* certificate, int kind, const std::string& value) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()));
    // The certificate takes a copy, so the extension is still freed here.
    require(extension && X509_add_ext(certificate, extension.get(), -1));
}

Owned<X509, X509_free> issue(EVP_PKEY* key, const std::string& host) {
    Owned<X509, X509_free> owned(X509_new());
    X509* certificate = owned.get();
    require(certificate != nullptr);
    // Belongs to the certificate and must not be freed.
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Fennimar Zavez local server");
    // The order matters for the name, which is filled in before it is copied as the issuer. The
    // start lies a day back for clients whose clocks are behind, and the added 1 keeps the serial
    // number from being 0.
    require(X509_set_version(certificate, X509_VERSION_3) &&
            ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), secureRandomBelow(INT64_MAX) + 1) &&
            X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY_SECONDS) &&
            X509_gmtime_adj(X509_getm_notAfter(certificate), LIFE_DAYS * DAY_SECONDS) &&
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
            X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key));
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, NID_subject_alt_name, (isAddress(host) ? "IP:" : "DNS:") + host);
    // Comes last, because the signature covers everything set before. It returns the signature's
    // size, or 0 on failure.
    require(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owned;
}

void writePem(const std::filesystem::path& path, const std::function<int(BIO*)>& write) {
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    require(memory && write(memory.get()));
    char* text = nullptr;
    // `text` points into the memory BIO and lasts only as long as that does.
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
    if (!writePrivateFile(path, {text, size})) throw std::runtime_error("Cannot write " + path.string());
}

} // namespace

Certificate Certificate::in(const std::filesystem::path& folder, const std::string& host) {
    Certificate stored{folder / "certificate.pem", folder / "key.pem"};
    if (isFitFor(stored, host)) return stored;

    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    require(key != nullptr);
    const auto certificate = issue(key.get(), host);
    writePem(stored.keyFile,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    writePem(stored.file, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return stored;
}

} // namespace fennimar::server
