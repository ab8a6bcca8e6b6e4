/*
 * Drives the FTP client against a local server and records its status texts and progress as they
 * are signalled. One test follows a whole download, and the other goes through the failures: those
 * of the network and the server come back as results, while those of the local disk are thrown.
 */
#include "online/cFTP.h"

#include "support/Prueba.h"
#include "support/Servidores.h"

#include <gmock/gmock.h>

namespace ostrane {
namespace {

class ClienteFtp : public PruebaConCarpeta {
protected:
    // Each call replaces the client, which also drops an earlier connection. The signals are
    // connected before OpenConnection, or its first status text would be lost.
    bool Conectar(const QString& idioma, const QString& clave = ClaveDePrueba) {
        ftp.emplace(idioma, OpcionesFtp{.Puerto = servidor.NumeroPuerto()});
        QObject::connect(&*ftp, &cFTP::EstatFTP, [this](const QString& texto) { estados << texto; });
        QObject::connect(&*ftp, &cFTP::FileTransferProgress,
                         [this](int hecho, int total) { avances << std::pair(hecho, total); });
        return ftp->OpenConnection(DireccionActiva, UsuarioDePrueba, clave);
    }

    ServidorFtp servidor{carpeta};
    std::optional<cFTP> ftp;
    QStringList estados;
    QList<std::pair<int, int>> avances;
};

TEST_F(ClienteFtp, DescargaEnBinarioYCuentaLoQueHace) {
    // Five bytes 20,000 times make 100,000. A transfer in text mode could alter the line breaks,
    // and code that took the data for a C string would stop at the zero byte.
    const QByteArray contenido = QByteArray("a\r\n\0\xFF", 5).repeated(20'000);
    EscribirArchivo(servidor.Ruta("Ostrane/año #1"), contenido);
    // Longer than what will be downloaded, so a file that was overwritten without being cut would
    // keep the old tail.
    EscribirArchivo(Ruta("copia"), contenido + "de antes");

    ASSERT_TRUE(Conectar("cat") && ftp->SetFTPDirectory("Ostrane"));
    // The spaces around both names must be trimmed, and the # must not be taken for the start of a
    // URL fragment.
    ASSERT_TRUE(ftp->FTPDownloadFile(Ruta("copia") + ' ', " año #1 "));
    EXPECT_TRUE(LeerArchivo(Ruta("copia")) == contenido);
    EXPECT_THAT(estados, testing::ElementsAre(" Conectant al servidor ...", " Preparant la descàrrega ...",
                                              " Iniciant la descàrrega ...", " Comprovant mida ...",
                                              " Tancant connexió ..."));
    EXPECT_TRUE(std::ranges::is_sorted(avances));
    EXPECT_EQ(avances.last(), std::pair(100'000, 100'000));
    EXPECT_EQ(ftp->GetFTPFileSize("año #1"), cFTP::OtroFallo); // the connection is closed
}

TEST_F(ClienteFtp, LosFallosDeLaRedSonResultados) {
    EscribirArchivo(servidor.Ruta("vacio"), "");
    EscribirArchivo(servidor.Ruta("corto"), "12345");
    EscribirArchivo(servidor.Ruta("enorme"), "");
    // Kept in 32 bits, this size would wrap round to 5 and pass for a small file; it must come
    // back as -2.
    ASSERT_TRUE(QFile::resize(servidor.Ruta("enorme"), (1LL << 32) + 5));

    EXPECT_FALSE(Conectar("", "otra"));
    ASSERT_TRUE(Conectar(""));
    EXPECT_FALSE(ftp->SetFTPDirectory("ninguna"));
    for (const auto& [archivo, tamano] : {std::pair{"vacio", 0}, {"ninguno", -1}, {"enorme", -2}}) {
        EXPECT_EQ(ftp->GetFTPFileSize(archivo), tamano);
        // Both halves must be false: the download fails, and no empty or partial copy is left
        // behind.
        EXPECT_FALSE(ftp->FTPDownloadFile(Ruta("copia"), archivo) || ExisteArchivo(Ruta("copia")));
    }
    // The limit is inclusive: five bytes are refused with a limit of 4 and read with a limit of 5.
    EXPECT_FALSE(ftp->FTPReadFile("corto", 4));
    EXPECT_EQ(ftp->FTPReadFile("corto", 5), "12345");
    EXPECT_THROW(ftp->FTPDownloadFile(Ruta("ninguna/copia"), "corto"), Error);
    // /dev/full opens normally and fails on writing, as a full disk does.
    EXPECT_THROW(ftp->FTPDownloadFile("/dev/full", "corto"), Error);
    // With an empty language the client announces no status at all.
    EXPECT_EQ(estados, QStringList());
}

} // namespace
} // namespace ostrane
