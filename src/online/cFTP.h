#pragma once

#include "platform/net/SesionFtp.h"

#include <QObject>

namespace ostrane {

/// The FTP client of the update. It tells what it is doing through its signals, and what went wrong on the
/// network through its results. Pending events are processed while it waits for a server, so its holder
/// must not let a second operation start meanwhile.
class cFTP : public QObject {
    Q_OBJECT

public:
    enum FalloDeTamano { NoExiste = -1, OtroFallo = -2 };

    /// Status texts are in Catalan for "cat" and in Spanish for "esp"; in any other language there are none.
    cFTP(const QString& idioma, const OpcionesFtp& opciones);

    void CloseConnection();
    /// Replaces any earlier connection.
    bool OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword);
    /// True when the whole file was written, and then the connection is closed. An empty remote file is
    /// refused. Throws when the local file cannot be written.
    bool FTPDownloadFile(const QString& sLocal, const QString& sRemote);
    bool SetFTPDirectory(const QString& sDir);
    /// The size in bytes, or a FalloDeTamano. A file of 2 GiB or more is a failure.
    int GetFTPFileSize(const QString& sFile);

    /// Fetches a small file without a signal. Nothing when it cannot, or when the file is larger than
    /// `maximo`.
    std::optional<QByteArray> FTPReadFile(const QString& sRemote, int maximo);

Q_SIGNALS:
    void FileTransferProgress(int lCurrentBytes, int lTotalBytes);
    void EstatFTP(const QString& Missatge);

private:
    void Anunciar(const char* catalan, const char* castellano);
    /// Throws when there is no connection.
    SesionFtp& Sesion();

    QString idioma_;
    OpcionesFtp opciones_;
    std::optional<SesionFtp> sesion_;
};

} // namespace ostrane
