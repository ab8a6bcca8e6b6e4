#include "online/cFTP.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"
#include "platform/os/Regional.h"

#include <QCoreApplication>
#include <QFile>

#include <limits>

namespace ostrane {
namespace {

void ExigirQueQuepa(qint64 recibido, int maximo) {
    if (recibido > maximo)
        throw Error(Error::Desbordamiento, "El archivo es mayor de lo esperado");
}

} // namespace

cFTP::cFTP(const QString& idioma, const OpcionesFtp& opciones) : idioma_(idioma), opciones_(opciones) {
    opciones_.Esperando = [] { QCoreApplication::processEvents(); };
    Anunciar(" Inicialitzant servei ...", " Inicializando servicio ...");
}

void cFTP::CloseConnection() {
    Anunciar(" Tancant connexió ...", " Cerrando conexión ...");
    sesion_.reset();
}

bool cFTP::OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword) {
    Anunciar(" Conectant al servidor ...", " Conectando al servidor ...");
    return Intentar([&] { sesion_.emplace(sServer, sUser, sPassword, opciones_); });
}

bool cFTP::FTPDownloadFile(const QString& sLocal, const QString& sRemote) {
    Anunciar(" Iniciant la descàrrega ...", " Iniciando la descarga ...");
    if (EnBlanco(sLocal) || EnBlanco(sRemote))
        return false;
    const int tamano = GetFTPFileSize(sRemote.trimmed());
    if (tamano <= 0)
        return false;

    QFile local(ResolverRuta(sLocal.trimmed()));
    const Error inaccesible(Error::ArchivoInaccesible, "No se ha podido escribir el archivo " + sLocal);
    if (!local.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw inaccesible;
    const auto recibir = [&](QByteArrayView trozo) {
        if (!trozo.isEmpty()) {
            ExigirQueQuepa(local.pos() + trozo.size(), tamano);
            if (local.write(trozo.data(), trozo.size()) != trozo.size())
                throw inaccesible;
            Q_EMIT FileTransferProgress(static_cast<int>(local.pos()), tamano);
        }
    };
    const bool recibido = Intentar([&] { Sesion().Leer(sRemote.trimmed(), recibir); });
    if (local.error() != QFile::NoError)
        throw inaccesible;
    if (!recibido || local.pos() != tamano)
        return false;
    CloseConnection();
    return true;
}

bool cFTP::SetFTPDirectory(const QString& sDir) {
    Anunciar(" Preparant la descàrrega ...", " Preparando la descarga ...");
    return Intentar([&] { Sesion().CambiarCarpeta(sDir); });
}

int cFTP::GetFTPFileSize(const QString& sFile) {
    Anunciar(" Comprovant mida ...", " Comprobando tamaño ...");
    qint64 tamano = OtroFallo;
    Intentar([&] { tamano = Sesion().Tamano(sFile).value_or(NoExiste); });
    return tamano <= std::numeric_limits<int>::max() ? static_cast<int>(tamano) : OtroFallo;
}

std::optional<QByteArray> cFTP::FTPReadFile(const QString& sRemote, int maximo) {
    QByteArray contenido;
    const auto recibir = [&](QByteArrayView trozo) {
        ExigirQueQuepa(contenido.append(trozo).size(), maximo);
    };
    return Intentar([&] { Sesion().Leer(sRemote, recibir); }) ? std::optional(contenido) : std::nullopt;
}

void cFTP::Anunciar(const char* catalan, const char* castellano) {
    if (idioma_ == "cat" || idioma_ == "esp")
        Q_EMIT EstatFTP(idioma_ == "cat" ? catalan : castellano);
}

SesionFtp& cFTP::Sesion() {
    if (!sesion_)
        throw Error(Error::Red, "No hay conexión con el servidor");
    return *sesion_;
}

} // namespace ostrane
