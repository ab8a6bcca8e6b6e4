#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <sanitizer/lsan_interface.h>

// Real servers on loopback, each with a port and a folder of its own. None outlives its test.
namespace ostrane {

/// The primary and the backup server share a port, so two addresses of the loopback tell them apart.
inline constexpr const char* DireccionActiva = "127.0.0.1";
inline constexpr const char* OtraDireccion = "127.0.0.2";

inline constexpr const char* UsuarioDePrueba = "lector";
inline constexpr const char* ClaveDePrueba = "añ0 €uro";

/// Keeps a port from every other test. Connections to it are refused until a server takes it.
class Puerto {
public:
    explicit Puerto(const char* direccion = DireccionActiva, int numero = 0);
    ~Puerto();
    Puerto(const Puerto&) = delete;

    int Numero() const { return numero_; }
    /// From now on connections are taken and never answered.
    void AceptarYCallar();

private:
    int socket_;
    int numero_;
};

/// A program that is killed with this object, or with the test if that dies first.
class ProcesoDePrueba : public QProcess {
public:
    ProcesoDePrueba();
    ~ProcesoDePrueba() override;
};

/// Hold one while the program tries a message server. The ODBC driver manager never frees its cache of
/// settings and, as it is unloaded after use, no suppression can name it.
using SinFugasDeOdbc = __lsan::ScopedDisabler;

class Servidor {
public:
    int NumeroPuerto() const { return puerto_.Numero(); }

protected:
    /// Returns when the server takes connections; throws when it never does.
    void Iniciar(const QString& programa, const QStringList& argumentos);
    /// Points a program folder here, as the primary server, and takes it online.
    void Configurar(const QString& carpetaPrograma, const QString& seccion, const QString& clavePuerto);

    QTemporaryDir carpeta_;

private:
    Puerto puerto_;
    Puerto web_;
    ProcesoDePrueba proceso_;
};

/// MariaDB with the two tables of the message server, for the program folder given.
class ServidorMensajes : public Servidor {
public:
    explicit ServidorMensajes(const QString& carpetaPrograma);

    void Sql(const QString& sentencias) const;
    /// Leaves just this message and this version. `fila` is SQL: "'Hola', 1, 0".
    void Publicar(const QString& fila, const QString& version) const;

private:
    SinFugasDeOdbc sinFugas_;
};

/// The FTP server of the updates, for the program folder given, which comes to trust its signing key.
class ServidorFtp : public Servidor {
public:
    explicit ServidorFtp(const QString& carpetaPrograma);

    /// A path from the root of what it serves.
    QString Ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
    QString Paquete() const { return Ruta("Ostrane/actOstrane.exe"); }
    /// Packs and signs a program folder, as its maintainer does.
    void Publicar(const QString& carpetaNueva) const;
    /// Signs whatever is now at Paquete().
    void Firmar() const;

private:
    Puerto sinMensajes_;
};

/// Stores a server parameter, enciphered, in the instalacion.ini of a program folder.
void PonerParametro(const QString& carpetaPrograma, const QString& seccion, const QString& clave,
                    const QString& principal, const QString& reserva);

} // namespace ostrane
