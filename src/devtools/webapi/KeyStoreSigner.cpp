#include "devtools/webapi/KeyStoreSigner.h"

#include "platform/encoding/Base64.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <algorithm>
#include <memory>

namespace {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

using KeyStore = std::unique_ptr<PKCS12, Releaser<PKCS12_free>>;
using Key = std::unique_ptr<EVP_PKEY, Releaser<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Releaser<X509_free>>;
void freeCertificates(STACK_OF(X509) * certificates) {
    sk_X509_pop_free(certificates, X509_free);
}

using Authorities = std::unique_ptr<STACK_OF(X509), Releaser<freeCertificates>>;
using Signing = std::unique_ptr<EVP_MD_CTX, Releaser<EVP_MD_CTX_free>>;

/// Leaves nothing in this thread's error queue for the next OpenSSL user to trip over.
[[noreturn]] void fail(const char* reason) {
    ERR_clear_error();
    throw SigningError(reason);
}

Key privateKeyOf(std::string_view bytes, const std::string& password) {
    const auto* cursor = reinterpret_cast<const unsigned char*>(bytes.data());
    const KeyStore store(d2i_PKCS12(nullptr, &cursor, static_cast<long>(bytes.size())));
    if (!store) {
        fail("the key store is not a PKCS#12 file");
    }
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* authorities = nullptr;
    if (PKCS12_parse(store.get(), password.c_str(), &key, &certificate, &authorities) != 1) {
        fail("the key store cannot be opened: the password is wrong or the file is damaged");
    }
    const Certificate keptCertificate(certificate);
    const Authorities keptAuthorities(authorities);
    Key owned(key);
    if (!owned || !EVP_PKEY_is_a(owned.get(), "RSA")) {
        fail("the key store holds no RSA private key");
    }
    return owned;
}

} // namespace

std::string signWithKeyStore(std::string_view keyStore, const std::string& password, std::string_view data) {
    const Key key = privateKeyOf(keyStore, password);
    const Signing signing(EVP_MD_CTX_new());
    std::size_t length = 0;
    // An RSA key pads with PKCS#1 v1.5 unless told otherwise.
    if (!signing || EVP_DigestSignInit(signing.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(signing.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(data.data()),
                       data.size()) != 1) {
        fail("the key cannot sign");
    }
    std::string signature(length, '\0');
    if (EVP_DigestSign(signing.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1) {
        fail("the key cannot sign");
    }
    signature.resize(length);
    return signature;
}

std::string toBase64Url(std::string_view bytes) {
    std::string text = platform::toBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    text.erase(text.find_last_not_of('=') + 1);
    return text;
}
