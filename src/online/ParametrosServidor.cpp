#include "online/ParametrosServidor.h"

#include "online/Cifrado.h"
#include "online/DriverOdbc.h"
#include "platform/os/Ini.h"
#include "platform/os/Regional.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <span>

namespace ostrane {
namespace {

constexpr int ServidoresIncompletos = 69;
constexpr const char* ServiciosDesactivados =
    "Los servicios en línea quedan desactivados hasta el próximo arranque.";

struct Parametro {
    const char* Clave;
    Pareja ParametrosServidor::*Valores;
};

constexpr Parametro DeMysql[] = {{"Ruta", &ParametrosServidor::RutaMysql},
                                 {"Usuario", &ParametrosServidor::UsuarioMysql},
                                 {"Password", &ParametrosServidor::PasswordMysql},
                                 {"BaseDatos", &ParametrosServidor::BaseDatosMysql}};
constexpr Parametro DeFtp[] = {{"Ruta", &ParametrosServidor::RutaFtp},
                               {"RutaClientes", &ParametrosServidor::RutaClientesFtp},
                               {"RutaDescargas", &ParametrosServidor::RutaDescargasFtp},
                               {"Usuario", &ParametrosServidor::UsuarioFtp},
                               {"Password", &ParametrosServidor::PasswordFtp}};

Pareja DescifrarPareja(const QString& cifrado, const QString& clave) {
    const QString texto = QStringDecoder("windows-1252")(Descifrar(HexATexto(cifrado), clave.toLatin1()));
    const qsizetype separador = texto.indexOf(';');
    if (separador < 0)
        throw Error(Error::DatoNoValido, "El valor falta o no está cifrado con la clave de la instalación");
    return {texto.left(separador), texto.mid(separador + 1)};
}

/// In braces when it would otherwise end early and have its rest taken for another attribute.
QString ValorOdbc(QString valor) {
    return valor.contains(';') || valor.startsWith('{') ? '{' + valor.replace('}', "}}") + '}' : valor;
}

QString CadenaOdbc(const ParametrosServidor& parametros, int servidor) {
    const auto falta = [&](const Parametro& uno) { return EnBlanco((parametros.*uno.Valores)[servidor]); };
    if (std::ranges::any_of(DeMysql, falta))
        return {};
    return QString("DRIVER={%1};SERVER=%2;DATABASE=%3;PWD=%4;UID=%5;OPTION=3;")
        .arg(NombreDriverOdbc, ValorOdbc(parametros.RutaMysql[servidor]),
             ValorOdbc(parametros.BaseDatosMysql[servidor]), ValorOdbc(parametros.PasswordMysql[servidor]),
             ValorOdbc(parametros.UsuarioMysql[servidor]));
}

/// Which of the four values a message server lacks: "Ruta y Password".
QString Faltan(const ParametrosServidor& parametros, int servidor) {
    QStringList claves;
    for (const auto& [clave, valores] : DeMysql)
        if (EnBlanco((parametros.*valores)[servidor]))
            claves << clave;
    const QString ultima = claves.isEmpty() ? QString() : claves.takeLast();
    return claves.isEmpty() ? ultima : claves.join(", ") + " y " + ultima;
}

} // namespace

std::optional<ParametrosServidor> AbrirCamino(Entorno& entorno, const Instalacion& instalacion) {
    const QString& ini = entorno.Conexiones.RutaIni;
    ParametrosServidor parametros;
    std::optional<Error> ultimoFallo;
    bool todoEscrito = true;
    const auto fallar = [&](const Error& fallo, const QString& archivo, const QString& lugar) {
        ultimoFallo.emplace(fallo.Numero(),
                            "En " + QFileInfo(archivo).fileName() + lugar + ": " + fallo.Descripcion());
    };
    const auto cargar = [&](const QString& seccion, std::span<const Parametro> lista) {
        for (const auto& [clave, valores] : lista) {
            const bool escrito =
                EscribirIni(ini, seccion, clave, LeerIni(instalacion.Archivo, seccion, clave));
            todoEscrito &= escrito;
            try {
                parametros.*valores =
                    DescifrarPareja(LeerIni(ini, seccion, clave), instalacion.ClaveParametros);
            } catch (const Error& fallo) {
                // The value read back is the installation's, unless it could not be copied.
                fallar(fallo, escrito ? instalacion.Archivo : ini,
                       (escrito ? ", [" : ", que no se ha podido escribir, [") + seccion + "] " + clave);
            }
        }
    };

    cargar("MYSQL", DeMysql);
    parametros.CadenasOdbc = {CadenaOdbc(parametros, 0), CadenaOdbc(parametros, 1)};
    if (parametros.CadenasOdbc == Pareja())
        fallar(Error(ServidoresIncompletos,
                     "Error al crear rutes online: al servidor principal le falta [MYSQL] " +
                         Faltan(parametros, 0) + ", y al de reserva, " + Faltan(parametros, 1)),
               todoEscrito ? instalacion.Archivo : ini, "");
    cargar("FTP", DeFtp);
    if (const std::optional<QString> dano = DanoDeIni(instalacion.Archivo))
        fallar(Error(Error::ArchivoInaccesible, *dano), instalacion.Archivo, "");
    else if (!ExisteArchivo(instalacion.Archivo))
        fallar(Error(Error::ArchivoNoEncontrado, "falta el archivo"), instalacion.Archivo, "");

    if (!ultimoFallo)
        return parametros;
    entorno.Mensajes.Avisar(Icono::Exclamacion, "Error AbrirCamino",
                            "Error:\r\n" + QString::number(ultimoFallo->Numero()) + ", " +
                                ultimoFallo->Descripcion() + "\r\n\r\n" + ServiciosDesactivados);
    return std::nullopt;
}

} // namespace ostrane
