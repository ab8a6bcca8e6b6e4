#include "online/AvisoRemoto.h"

#include "platform/net/Internet.h"
#include "platform/os/Regional.h"

namespace ostrane {
namespace {

constexpr std::chrono::milliseconds EsperaDeLaWeb(1500);

/// What could be read from the server; the rest keeps its first value.
struct Lectura {
    QString Mensaje;
    qint16 Actualizacion = 0;
    qint16 Obligatoria = 0;
    double VersionRemota = 0;
    double VersionLocal = 0;
};

/// Versions are decimal numbers: 2.5 comes after 2.41. A text that is no number counts as 0.
double ValorDeVersion(QString version) {
    return LeerNumero(version.replace('.', ',')).value_or(0) * 1000;
}

/// Takes each field that can be read, and tells whether all could.
bool LeerMensaje(const Fila& fila, Lectura& lectura) {
    bool entero = Intentar([&] { lectura.Mensaje = fila.Texto("Missatge").trimmed(); });
    entero &= Intentar([&] { lectura.Actualizacion = AEntero16(fila.Texto("Actualitzacio")); });
    entero &= Intentar([&] { lectura.Obligatoria = AEntero16(fila.Texto("Obligatoria")); });
    return entero;
}

void Leer(ConexionOdbc& conexion, const QString& idPrograma, const QString& version, Lectura& lectura) {
    const Filas mensajes = conexion.Consultar("SELECT * FROM Missatgeria WHERE IdPrograma = ?", {idPrograma});
    if (mensajes.size() != 1 || !LeerMensaje(mensajes[0], lectura))
        return;
    if (const Filas sistema = conexion.Consultar("SELECT * FROM Sistema"); sistema.size() == 1) {
        lectura.VersionRemota = ValorDeVersion(sistema[0].Texto("Ver_" + idPrograma));
        lectura.VersionLocal = ValorDeVersion(version);
    }
}

std::optional<AvisoRemoto> Decidir(const Lectura& lectura) {
    using enum AvisoRemoto::Clase;
    if (lectura.Mensaje.isEmpty())
        return std::nullopt;
    if (lectura.Actualizacion != 1)
        return AvisoRemoto{Informacion, lectura.Mensaje};
    if (lectura.VersionLocal >= lectura.VersionRemota)
        return std::nullopt;
    return AvisoRemoto{lectura.Obligatoria == 1 ? ActualizacionObligatoria : ActualizacionOpcional,
                       lectura.Mensaje};
}

} // namespace

std::optional<AvisoRemoto> ComprobarMensajes(const ServiciosEnLinea& servicios, const QString& idPrograma,
                                             const QString& version) {
    if (!HayConexion(servicios.Ajustes.DireccionWeb, EsperaDeLaWeb))
        return std::nullopt;

    std::optional<ConexionOdbc> conexion;
    for (const QString& cadena : servicios.Servidores.CadenasOdbc)
        if (!conexion && !cadena.isEmpty())
            Intentar([&] { conexion.emplace(cadena, servicios.Ajustes.Odbc); });

    Lectura lectura;
    if (conexion)
        Intentar([&] { Leer(*conexion, idPrograma, version, lectura); });
    return Decidir(lectura);
}

} // namespace ostrane
