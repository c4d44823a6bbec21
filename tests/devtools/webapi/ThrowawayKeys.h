#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <string>

/// Keys and certificates made for one test, so that certificate checks stay on against a loopback server.
namespace throwaway {

using Key = std::shared_ptr<EVP_PKEY>;
using Certificate = std::shared_ptr<X509>;

inline Key rsaKey() {
    return Key(EVP_RSA_gen(2048), EVP_PKEY_free);
}

inline Key ecKey() {
    return Key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
}

inline void addExtension(X509* certificate, X509* issuer, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

/// Signed by `issuer` and its key, or by itself when there is no issuer. An authority may sign others; a
/// server certificate names the loopback address.
inline Certificate certificate(const char* name, const Key& key, const Certificate& issuer,
                               const Key& issuerKey, bool authority) {
    const Certificate made(X509_new(), X509_free);
    X509_set_version(made.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(made.get()), authority ? 1 : 2);
    X509_NAME* subject = X509_get_subject_name(made.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name), -1,
                               -1, 0);
    X509* signer = issuer ? issuer.get() : made.get();
    X509_set_issuer_name(made.get(), X509_get_subject_name(signer));
    X509_gmtime_adj(X509_getm_notBefore(made.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made.get()), 3600);
    X509_set_pubkey(made.get(), key.get());
    if (authority) {
        addExtension(made.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(made.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(made.get(), signer, NID_subject_alt_name, "IP:127.0.0.1");
    }
    X509_sign(made.get(), issuer ? issuerKey.get() : key.get(), EVP_sha256());
    return made;
}

inline std::string pem(const Certificate& certificate) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    return {bytes, static_cast<std::size_t>(size)};
}

/// The DER bytes of a PKCS#12 key store that holds the key and its certificate.
inline std::string keyStore(const Key& key, const char* password) {
    const Certificate own = certificate("service account", key, nullptr, nullptr, false);
    const std::unique_ptr<PKCS12, decltype(&PKCS12_free)> store(
        PKCS12_create(password, "service account", key.get(), own.get(), nullptr, 0, 0, 0, 0, 0),
        PKCS12_free);
    if (!store) {
        throw std::runtime_error("cannot make a key store");
    }
    unsigned char* bytes = nullptr;
    const int size = i2d_PKCS12(store.get(), &bytes);
    std::string der(reinterpret_cast<char*>(bytes), size);
    OPENSSL_free(bytes);
    return der;
}

/// Whether `signature` is the RS256 signature of `data` by the key.
inline bool verifies(const Key& key, const std::string& data, const std::string& signature) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(), reinterpret_cast<const unsigned char*>(data.data()),
                            data.size()) == 1;
}

} // namespace throwaway
