#include "support/Certificados.h"

#include "support/Prueba.h"

namespace ostrane {

AlmacenDePrueba::AlmacenDePrueba(const QString& carpeta, const QString& clave)
    : carpeta_(carpeta), almacen_("sql:" + carpeta + "/.pki/nssdb"), hogarAnterior_(qgetenv("HOME")) {
    qputenv("HOME", carpeta.toUtf8());
    CrearCarpeta(carpeta + "/.pki/nssdb");
    EscribirArchivo(carpeta + "/clave.txt", clave.toUtf8() + '\n');
    Ejecutar("certutil", {"-N", "-d", almacen_, "-f", carpeta + "/clave.txt"});
}

AlmacenDePrueba::~AlmacenDePrueba() {
    qputenv("HOME", hogarAnterior_);
}

void AlmacenDePrueba::Importar(const QString& apodo, const QString& sujeto, int dias) const {
    const QString pem = carpeta_ + "/certificado.pem", p12 = carpeta_ + "/certificado.p12";
    Ejecutar("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-utf8", "-subj", sujeto, "-days",
                         QString::number(dias), "-keyout", pem, "-out", pem});
    Ejecutar("openssl",
             {"pkcs12", "-export", "-in", pem, "-name", apodo, "-passout", "pass:p12", "-out", p12});
    Ejecutar("pk12util", {"-d", almacen_, "-i", p12, "-W", "p12", "-k", carpeta_ + "/clave.txt"});
}

void AlmacenDePrueba::Quitar(const QString& apodo) const {
    Ejecutar("certutil", {"-F", "-d", almacen_, "-n", apodo, "-f", carpeta_ + "/clave.txt"});
}

QString AlmacenDePrueba::Dictamen(const QString& ruta) const {
    return Ejecutar("pdfsig", {"-nssdir", almacen_, "-nocert", ruta});
}

} // namespace ostrane
