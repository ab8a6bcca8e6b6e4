/*
 * Checks an Ed25519 signature with OpenSSL's libcrypto, loaded at the call. A missing library or
 * function throws, whereas a malformed key or a signature that does not match gives false.
 */
#include "platform/net/Ed25519.h"

#include "platform/os/Biblioteca.h"

#include <openssl/evp.h>

#include <memory>

namespace ostrane {
namespace {

struct Criptografia : Biblioteca {
    // The version comes from the headers compiled against, so that the library loaded has the same
    // binary interface.
    Criptografia() : Biblioteca("crypto", OPENSSL_SHLIB_VERSION) {}

    OSTRANE_FUNCION(EVP_PKEY_new_raw_public_key);
    OSTRANE_FUNCION(EVP_PKEY_free);
    OSTRANE_FUNCION(EVP_MD_CTX_new);
    OSTRANE_FUNCION(EVP_MD_CTX_free);
    OSTRANE_FUNCION(EVP_DigestVerifyInit);
    OSTRANE_FUNCION(EVP_DigestVerify);
};

const unsigned char* Octetos(const QByteArray& datos) {
    return reinterpret_cast<const unsigned char*>(datos.constData());
}

} // namespace

bool VerificarEd25519(const QByteArray& contenido, const QByteArray& firma, const QByteArray& clavePublica) {
    const Criptografia ssl;
    // A key that is not 32 bytes long gives null here, which the test below turns into false.
    const std::shared_ptr<EVP_PKEY> clave(ssl.EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                                          Octetos(clavePublica),
                                                                          clavePublica.size()),
                                          ssl.EVP_PKEY_free);
    const std::shared_ptr<EVP_MD_CTX> contexto(ssl.EVP_MD_CTX_new(), ssl.EVP_MD_CTX_free);
    // The digest stays null because Ed25519 does its own hashing. The results are compared with 1
    // since OpenSSL may report an error as a negative number, which would count as true.
    return clave && contexto &&
           ssl.EVP_DigestVerifyInit(contexto.get(), nullptr, nullptr, nullptr, clave.get()) == 1 &&
           ssl.EVP_DigestVerify(contexto.get(), Octetos(firma), firma.size(), Octetos(contenido),
                                contenido.size()) == 1;
}

} // namespace ostrane
