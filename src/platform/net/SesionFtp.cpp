/*
 * Keeps one Curl for the whole session and the current folder as a URL ending in "/". Direccion
 * builds the address of a name from that folder, and Pedir decides whether the file's content is
 * transferred.
 */
#include "platform/net/SesionFtp.h"

#include "platform/net/Curl.h"

namespace ostrane {

SesionFtp::SesionFtp(const QString& servidor, const QString& usuario, const QString& clave,
                     const OpcionesFtp& opciones)
    : curl_(std::make_unique<Curl>("ftp", opciones.Paciencia)) {
    curl_->AlEsperar(opciones.Esperando);
    carpeta_.setScheme("ftp");
    carpeta_.setHost(servidor.trimmed());
    if (carpeta_.host().isEmpty())
        throw Error(Error::Red, "«" + servidor + "» no es un servidor");
    carpeta_.setPort(opciones.Puerto);
    carpeta_.setPath("/");

    if (!usuario.isEmpty()) {
        curl_->Poner(CURLOPT_USERNAME, qUtf8Printable(usuario));
        curl_->Poner(CURLOPT_PASSWORD, qUtf8Printable(clave));
    }
    curl_->Poner(CURLOPT_USERAGENT, qUtf8Printable(opciones.Agente));
    // Through an HTTP proxy, libcurl would otherwise turn the FTP request into an HTTP one.
    curl_->Poner(CURLOPT_HTTPPROXYTUNNEL, 1L);
    // Asking for the root folder connects and logs in now, so a wrong server or password fails
    // here.
    Pedir(carpeta_);
}

SesionFtp::~SesionFtp() = default;

void SesionFtp::CambiarCarpeta(const QString& carpeta) {
    const QUrl nueva = Direccion(carpeta + '/');
    Pedir(nueva);
    // Reached only when the request succeeded, since Pedir throws otherwise.
    carpeta_ = nueva;
}

std::optional<qint64> SesionFtp::Tamano(const QString& archivo) {
    try {
        Pedir(Direccion(archivo));
    } catch (const Error& fallo) {
        if (fallo.Numero() == Curl::NumeroDeError(CURLE_REMOTE_FILE_NOT_FOUND))
            return std::nullopt;
        throw;
    }
    if (const qint64 tamano = curl_->TamanoAnunciado(); tamano >= 0)
        return tamano;
    throw Error(Error::Red, "El servidor no da el tamaño de " + archivo);
}

void SesionFtp::Leer(const QString& archivo, const Receptor& receptor) {
    Pedir(Direccion(archivo), receptor);
}

// From the folder "/a/", "b.txt" gives "/a/b.txt" and "/c.txt" gives "//c.txt". libcurl takes the
// double slash as the server's root, and a single one as the folder of the login.
QUrl SesionFtp::Direccion(const QString& nombre) const {
    QUrl url = carpeta_;
    url.setPath((nombre.startsWith('/') ? "/" : carpeta_.path()) + nombre);
    return url;
}

void SesionFtp::Pedir(const QUrl& url, const Receptor& receptor) {
    // Set both ways, because the handle remembers the value from the request before.
    curl_->Poner(CURLOPT_NOBODY, receptor ? 0L : 1L);
    curl_->Pedir(url, receptor);
}

} // namespace ostrane
