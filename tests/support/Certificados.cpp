/*
 * Builds throwaway certificate stores with the command line tools of NSS and OpenSSL. One store
 * lies under the temporary home and holds what a test imports; a second one, confianza, holds what
 * Dictamen() is to trust. Importar() has openssl make a key and a request, signs it as a small
 * authority with its own configuration, and loads the result into the stores. The constructor must
 * come first, since it lays out the folders, password files and empty index that the later
 * commands read.
 */
#include "support/Certificados.h"

#include "support/Prueba.h"

#include <QFileInfo>

namespace ostrane {
namespace {

/// Issues certificates of any dates, which `openssl req` cannot.
constexpr const char* Emisora = R"(
[ca]
default_ca = propia
[propia]
database = $ENV::EMISORA/indice.txt
new_certs_dir = $ENV::EMISORA
rand_serial = yes
default_md = sha256
policy = cualquiera
unique_subject = no
[cualquiera]
[conUso]
basicConstraints = critical, CA:FALSE
keyUsage = critical, $ENV::USO
[sinUso]
basicConstraints = critical, CA:FALSE
[conUsoYExtendido]
basicConstraints = critical, CA:FALSE
keyUsage = critical, $ENV::USO
extendedKeyUsage = $ENV::USO_EXTENDIDO
[soloExtendido]
basicConstraints = critical, CA:FALSE
extendedKeyUsage = $ENV::USO_EXTENDIDO
)";

} // namespace

// The old HOME is saved in the initialiser list, so before the body replaces it. The change holds
// for the whole process, and so for the programs started from it, until the destructor puts the
// old value back.
AlmacenDePrueba::AlmacenDePrueba(const QString& carpeta, const QString& clave)
    : carpeta_(carpeta), almacen_("sql:" + carpeta + "/.pki/nssdb"),
      confianza_("sql:" + carpeta + "/confianza"), hogarAnterior_(qgetenv("HOME")) {
    qputenv("HOME", carpeta.toUtf8());
    CrearCarpeta(carpeta + "/.pki/nssdb");
    CrearCarpeta(carpeta + "/confianza");
    EscribirArchivo(carpeta + "/clave.txt", clave.toUtf8() + '\n');
    EscribirArchivo(carpeta + "/sin-clave.txt", "\n");
    Ejecutar("certutil", {"-N", "-d", almacen_, "-f", carpeta + "/clave.txt"});
    Ejecutar("certutil", {"-N", "-d", confianza_, "-f", carpeta + "/sin-clave.txt"});
    CrearCarpeta(carpeta + "/emisora");
    EscribirArchivo(carpeta + "/emisora/emisora.cnf", Emisora);
    EscribirArchivo(carpeta + "/emisora/indice.txt", {});
}

AlmacenDePrueba::~AlmacenDePrueba() {
    qputenv("HOME", hogarAnterior_);
}

QString AlmacenDePrueba::Importar(const QString& apodo, const QString& sujeto, const Emision& emision) const {
    const QString emisora = carpeta_ + "/emisora";
    const QString clave = emisora + "/clave.pem", peticion = emisora + "/peticion.pem",
                  p12 = emisora + "/certificado.p12";
    // Named by the number of certificates so far: 0.crt, 1.crt and so on. These files stay, while
    // the key, request and p12 are overwritten by the next call.
    const QString pem = emisora + "/" + QString::number(ListarArchivos(emisora, "*.crt").size()) + ".crt";
    // The configuration reads these through $ENV as it is loaded, and openssl rejects it if one is
    // not set. So all three are set, even when the chosen section uses none.
    qputenv("EMISORA", emisora.toUtf8());
    qputenv("USO", emision.Uso.toUtf8());
    qputenv("USO_EXTENDIDO", emision.UsoExtendido.toUtf8());
    // Dates count from the making of the store, in UTC. With Minutos 2, Hasta 30 and Segundos 5,
    // the end falls 30 days and 125 seconds after it.
    const auto fecha = [&](int dias, int segundos = 0) {
        return hecho_.addDays(dias).addSecs(60 * emision.Minutos + segundos).toString("yyyyMMddHHmmss'Z'");
    };
    const QStringList nueva = emision.Clave == "ec"
                                  ? QStringList{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1"}
                                  : QStringList{"-newkey", "rsa:2048"};
    Ejecutar("openssl", QStringList{"req", "-new", "-nodes", "-utf8", "-subj", sujeto, "-keyout", clave,
                                    "-out", peticion} +
                            nueva);
    const QString autoridad = emisora + "/autoridad";
    // The authority is made at the first request for it and reused afterwards, so that all its
    // certificates share one issuer.
    if (emision.DeAutoridad && !ExisteArchivo(autoridad + ".pem")) {
        Ejecutar("openssl",
                 {"req", "-x509", "-new", "-nodes", "-newkey", "rsa:2048", "-subj", "/CN=Autoridad de Prueba",
                  "-days", "3650", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                  "keyUsage=critical,keyCertSign,cRLSign", "-keyout", autoridad + ".key", "-out",
                  autoridad + ".pem"});
        for (const QString& almacen : {almacen_, confianza_})
            Ejecutar("certutil", {"-A", "-d", almacen, "-n", "Autoridad de Prueba", "-t", "CT,C,C", "-i",
                                  autoridad + ".pem", "-f", carpeta_ + "/clave.txt"});
    }
    const QStringList firmante =
        emision.DeAutoridad ? QStringList{"-cert", autoridad + ".pem", "-keyfile", autoridad + ".key"}
                            : QStringList{"-selfsign", "-keyfile", clave};
    // A usage left empty needs a section without that line, hence four sections for the four
    // combinations.
    const QString extensiones = emision.UsoExtendido.isEmpty() ? (emision.Uso.isEmpty() ? "sinUso" : "conUso")
                                : emision.Uso.isEmpty()        ? "soloExtendido"
                                                               : "conUsoYExtendido";
    // The policy section is empty, and openssl drops subject fields that a policy does not name;
    // -preserveDN keeps them.
    Ejecutar("openssl", QStringList{"ca", "-batch", "-config", emisora + "/emisora.cnf", "-in", peticion,
                                    "-utf8", "-preserveDN", "-notext", "-extensions", extensiones,
                                    "-startdate", fecha(emision.Desde), "-enddate",
                                    fecha(emision.Hasta, emision.Segundos), "-out", pem} +
                            firmante);
    // pk12util brings in the key together with its certificate. The other branch adds the
    // certificate alone, so nothing can be signed with it.
    if (emision.ConClave) {
        Ejecutar("openssl", {"pkcs12", "-export", "-in", pem, "-inkey", clave, "-name", apodo, "-passout",
                             "pass:p12", "-out", p12});
        Ejecutar("pk12util", {"-d", almacen_, "-i", p12, "-W", "p12", "-k", carpeta_ + "/clave.txt"});
    } else {
        Ejecutar("certutil",
                 {"-A", "-d", almacen_, "-n", apodo, "-t", ",,", "-i", pem, "-f", carpeta_ + "/clave.txt"});
    }
    // A self-signed certificate has no issuer to vouch for it, so it is trusted directly as a
    // peer. One from the authority is covered by the authority's own entry.
    if (!emision.DeAutoridad)
        Ejecutar("certutil", {"-A", "-d", confianza_, "-n", QFileInfo(pem).baseName(), "-t", "P,P,P", "-i",
                              pem, "-f", carpeta_ + "/sin-clave.txt"});
    return pem;
}

void AlmacenDePrueba::Quitar(const QString& apodo) const {
    // -F deletes the private key along with the certificate; -D would leave the key behind.
    Ejecutar("certutil", {"-F", "-d", almacen_, "-n", apodo, "-f", carpeta_ + "/clave.txt"});
}

QString AlmacenDePrueba::Dictamen(const QString& ruta, bool certificado) const {
    return Ejecutar("pdfsig", certificado ? QStringList{"-nssdir", confianza_, ruta}
                                          : QStringList{"-nssdir", almacen_, ruta, "-nocert"});
}

QByteArray AlmacenDePrueba::Contenido() const {
    // Names go in beside the bytes, so a renamed file also changes the result.
    QByteArray contenido;
    for (const QString& archivo : ListarArchivos(carpeta_ + "/.pki/nssdb", "*"))
        contenido += archivo.toUtf8() + '\n' + LeerArchivo(archivo);
    return contenido;
}

} // namespace ostrane
