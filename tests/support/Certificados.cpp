#include "support/Certificados.h"

#include "support/Prueba.h"

#include <QDateTime>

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
x509_extensions = firma
[cualquiera]
[firma]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature, nonRepudiation
)";

QString Fecha(int dias) {
    return QDateTime::currentDateTimeUtc().addDays(dias).toString("yyyyMMddHHmmss'Z'");
}

} // namespace

AlmacenDePrueba::AlmacenDePrueba(const QString& carpeta, const QString& clave)
    : carpeta_(carpeta), almacen_("sql:" + carpeta + "/.pki/nssdb"), hogarAnterior_(qgetenv("HOME")) {
    qputenv("HOME", carpeta.toUtf8());
    CrearCarpeta(carpeta + "/.pki/nssdb");
    EscribirArchivo(carpeta + "/clave.txt", clave.toUtf8() + '\n');
    Ejecutar("certutil", {"-N", "-d", almacen_, "-f", carpeta + "/clave.txt"});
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
    const QString pem = emisora + "/" + QString::number(ListarArchivos(emisora, "*.crt").size()) + ".crt";
    qputenv("EMISORA", emisora.toUtf8());
    const QStringList nueva = emision.Clave == "ec"
                                  ? QStringList{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1"}
                                  : QStringList{"-newkey", "rsa:2048"};
    Ejecutar("openssl", QStringList{"req", "-new", "-nodes", "-utf8", "-subj", sujeto, "-keyout", clave,
                                    "-out", peticion} +
                            nueva);
    Ejecutar("openssl", {"ca", "-batch", "-config", emisora + "/emisora.cnf", "-selfsign", "-keyfile", clave,
                         "-in", peticion, "-utf8", "-preserveDN", "-notext", "-startdate",
                         Fecha(emision.Desde), "-enddate", Fecha(emision.Hasta), "-out", pem});
    Ejecutar("openssl", {"pkcs12", "-export", "-in", pem, "-inkey", clave, "-name", apodo, "-passout",
                         "pass:p12", "-out", p12});
    Ejecutar("pk12util", {"-d", almacen_, "-i", p12, "-W", "p12", "-k", carpeta_ + "/clave.txt"});
    return pem;
}

void AlmacenDePrueba::Quitar(const QString& apodo) const {
    Ejecutar("certutil", {"-F", "-d", almacen_, "-n", apodo, "-f", carpeta_ + "/clave.txt"});
}

QString AlmacenDePrueba::Dictamen(const QString& ruta, bool certificado) const {
    return Ejecutar("pdfsig", QStringList{"-nssdir", almacen_, ruta} +
                                  (certificado ? QStringList() : QStringList{"-nocert"}));
}

} // namespace ostrane
