#pragma once

#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace ostrane {

class Curl;

struct OpcionesFtp {
    int Puerto = 21;
    QString Agente;
    std::chrono::seconds Paciencia{10}; ///< how long a server may stay silent
    std::function<void()> Esperando;    ///< called several times a second during every request
};

/// A connection to an FTP server, passive and binary. Every failure throws.
class SesionFtp {
public:
    /// Gets a file piece by piece and, while nothing arrives, an empty piece several times a second.
    /// It ends the transfer by throwing.
    using Receptor = std::function<void(QByteArrayView trozo)>;

    /// Connects and logs in; anonymously when `usuario` is empty.
    SesionFtp(const QString& servidor, const QString& usuario, const QString& clave,
              const OpcionesFtp& opciones);
    ~SesionFtp();

    /// After a failure the current folder is the one that it was.
    void CambiarCarpeta(const QString& carpeta);
    /// Nothing when there is no such file.
    std::optional<qint64> Tamano(const QString& archivo);
    void Leer(const QString& archivo, const Receptor& receptor);

private:
    QUrl Direccion(const QString& nombre) const;
    /// Without a receiver no file is transferred.
    void Pedir(const QUrl& url, const Receptor& receptor = {});

    std::unique_ptr<Curl> curl_;
    QUrl carpeta_;
};

} // namespace ostrane
