#include "support/Servidores.h"

#include "platform/net/Internet.h"
#include "platform/os/Ini.h"
#include "support/Carpetas.h"
#include "support/Prueba.h"

#include <QtCore/qtestsupport_core.h>

#include <arpa/inet.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace ostrane {
namespace {

void Ajustar(const QString& carpetaPrograma, const QString& seccion, const QString& clave,
             const QString& valor) {
    EXPECT_TRUE(EscribirIni(carpetaPrograma + "/instalacion.ini", seccion, clave, valor.trimmed()));
}

QString EnLoopback(int puerto) {
    return QString("%1:%2").arg(DireccionActiva).arg(puerto);
}

} // namespace

// A socket that is bound and does not listen is passed over when free ports are handed out, and yet a server
// that also asks for SO_REUSEADDR may bind beside it.
Puerto::Puerto(const char* direccion, int numero) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int si = 1;
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
    sockaddr_in lugar{.sin_family = AF_INET, .sin_port = htons(numero), .sin_addr = {inet_addr(direccion)}};
    socklen_t tamano = sizeof lugar;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&lugar), tamano), 0);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&lugar), &tamano);
    numero_ = ntohs(lugar.sin_port);
}

Puerto::~Puerto() {
    close(socket_);
}

void Puerto::AceptarYCallar() {
    EXPECT_EQ(listen(socket_, SOMAXCONN), 0);
}

ProcesoDePrueba::ProcesoDePrueba() {
    setProcessChannelMode(MergedChannels);
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

ProcesoDePrueba::~ProcesoDePrueba() {
    kill();
    waitForFinished(-1);
}

void Servidor::Iniciar(const QString& programa, const QStringList& argumentos) {
    proceso_.start(programa, argumentos);
    const auto terminado = [this] { return proceso_.state() == QProcess::NotRunning; };
    if (!QTest::qWaitFor([&] { return terminado() || HayConexion(EnLoopback(NumeroPuerto())); }, 120'000) ||
        terminado())
        throw std::runtime_error((programa + " did not start: " + proceso_.readAll()).toStdString());
}

void Servidor::Configurar(const QString& carpetaPrograma, const QString& seccion,
                          const QString& clavePuerto) {
    web_.AceptarYCallar();
    Ajustar(carpetaPrograma, "RED", "DireccionWeb", EnLoopback(web_.Numero()));
    Ajustar(carpetaPrograma, "RED", clavePuerto, QString::number(NumeroPuerto()));
    // Neither kind of server keeps the names that the program is shipped with.
    for (const char* cada : {"MYSQL", "FTP"})
        PonerParametro(carpetaPrograma, cada, "Ruta", DireccionActiva, OtraDireccion);
    PonerParametro(carpetaPrograma, seccion, "Usuario", UsuarioDePrueba, UsuarioDePrueba);
    PonerParametro(carpetaPrograma, seccion, "Password", ClaveDePrueba, ClaveDePrueba);
}

ServidorMensajes::ServidorMensajes(const QString& carpetaPrograma) {
    const QStringList comunes = {"--no-defaults",       "--datadir=" + carpeta_.path(),
                                 "--skip-name-resolve", "--default-storage-engine=MyISAM",
                                 "--innodb=OFF",        "--tmpdir=" + carpeta_.path(),
                                 "--debug-no-sync"};
    Ejecutar("mariadb-install-db",
             comunes + QStringList{"--skip-test-db", "--auth-root-authentication-method=normal"});
    CrearCarpeta(carpeta_.filePath("ostrane"));
    QStringList argumentos = comunes;
    argumentos << "--socket=" << QString("--bind-address=") + DireccionActiva
               << QString("--port=%1").arg(NumeroPuerto());
    if (geteuid() == 0)
        argumentos << "--user=root";
    Iniciar("/usr/sbin/mariadbd", argumentos);

    Sql(LeerArchivo(EnFuentes("data/server/messages.sql")) +
        QString("GRANT SELECT ON ostrane.* TO %1 IDENTIFIED BY '%2'").arg(UsuarioDePrueba, ClaveDePrueba));
    Configurar(carpetaPrograma, "MYSQL", "PuertoMysql");
}

void ServidorMensajes::Sql(const QString& sentencias) const {
    Ejecutar("mariadb", {"--no-defaults", "--default-character-set=utf8mb4", "--user=root",
                         QString("--host=") + DireccionActiva, QString("--port=%1").arg(NumeroPuerto()),
                         "--execute=" + sentencias, "ostrane"});
}

void ServidorMensajes::Publicar(const QString& fila, const QString& version) const {
    Sql(QString("DELETE FROM Missatgeria; INSERT INTO Missatgeria VALUES ('Tarvel', 'Ajeno', 0, 0), "
                "('Quelix', %1);"
                "DELETE FROM Sistema; INSERT INTO Sistema VALUES ('%2')")
            .arg(fila, version));
}

ServidorFtp::ServidorFtp(const QString& carpetaPrograma) {
    CrearCarpeta(Ruta("Ostrane"));
    Iniciar(EnFuentes("tests/support/servidor-ftp"),
            {carpeta_.path(), QString::number(NumeroPuerto()), UsuarioDePrueba, ClaveDePrueba});
    Configurar(carpetaPrograma, "FTP", "PuertoFtp");
    // No message server answers on this port, whatever else runs on the machine.
    Ajustar(carpetaPrograma, "RED", "PuertoMysql", QString::number(sinMensajes_.Numero()));
    Ajustar(carpetaPrograma, "CLAVES", "ClavePublica",
            Ejecutar(EnFuentes("scripts/update-key"), {Ruta("clave")}));
}

void ServidorFtp::Publicar(const QString& carpetaNueva) const {
    Ejecutar(EnFuentes("scripts/pack-update"), {Ruta("clave"), carpetaNueva, Ruta("Ostrane")});
}

void ServidorFtp::Firmar() const {
    Ejecutar(EnFuentes("scripts/sign-update"), {Ruta("clave"), Paquete()});
}

void PonerParametro(const QString& carpetaPrograma, const QString& seccion, const QString& clave,
                    const QString& principal, const QString& reserva) {
    const QString numero = LeerIni(carpetaPrograma + "/instalacion.ini", "CLAVES", "ClaveParametros");
    Ajustar(carpetaPrograma, seccion, clave,
            Ejecutar("/usr/bin/python3", {EnFuentes("scripts/encipher"), numero, principal, reserva}));
}

} // namespace ostrane
