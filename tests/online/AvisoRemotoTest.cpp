/*
 * Asks a live local database, through the ODBC driver that the fixture installs, whether there is
 * a notice for the program Quelix at version 2.41. The tests publish a row, or spoil the tables,
 * the credentials or the web address, and then call Comprobar, which works out the connection
 * again and returns a notice or nothing. The server, the settings and the folder are shared by the
 * steps of a test, so a change stays in force for the later ones.
 */
#include "online/AvisoRemoto.h"

#include "online/DriverOdbc.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

namespace ostrane {
namespace {

using enum AvisoRemoto::Clase;

class Mensajeria : public PruebaConCarpeta {
protected:
    Mensajeria() {
        InstalarDriverODBC(entorno.Aplicacion, servicios.Ajustes.Odbc.CarpetaDrivers);
        servicios.Ajustes.Odbc.Paciencia = std::chrono::seconds(60); // the machine may be busy
    }

    // The path is opened anew on each call, so that what PonerParametro has just changed takes
    // effect. Settings with no complete server would make value() throw, which is not the same as
    // an empty answer.
    std::optional<AvisoRemoto> Comprobar() {
        servicios.Servidores = AbrirCamino(entorno, servicios.Ajustes).value();
        return ComprobarMensajes(servicios, "Quelix", "2.41");
    }

    // The order of these members matters: servicios reads its settings through entorno, and the
    // constructor's body needs both.
    ServidorMensajes servidor{carpeta};
    Entorno entorno{guion, {.CarpetaPrograma = carpeta}, {.RutaIni = Ruta("quelix.ini")}};
    ServiciosEnLinea servicios{LeerInstalacion(entorno.Aplicacion)};
};

// The first mark tells an update (1) from plain information, which shows whatever the version; the
// second makes the update obligatory (1) or optional. Versions compare as decimal numbers against
// 2.41: 2.5 is newer, 2.100 counts as 2.1 and is not, and 3.0.1 is no number and announces
// nothing.
TEST_F(Mensajeria, LasMarcasYLaVersionDecidenElAviso) {
    const struct {
        const char* Fila;
        const char* Version;
        std::optional<AvisoRemoto::Clase> Tipo;
    } casos[] = {
        {"' Hola ', 0, 1", "2.40", Informacion},
        {"'Hola', 2, 1", "2.42", Informacion},
        {"'Hola', NULL, 1", "2.42", Informacion},
        {"'Hola', 1, 1", "2.42", ActualizacionObligatoria},
        {"'Hola', 1, 0", "2.5", ActualizacionOpcional},
        {"'Hola', 1, 2", "10", ActualizacionOpcional},
        {"'Hola', 1, 1", "2.41"},
        {"'Hola', 1, 1", "2.100"},
        {"'Hola', 1, 1", "3.0.1"},
        {"'Hola', 1, NULL", "2.42"},
        {"'  ', 1, 1", "2.42"},
        {"NULL, 0, 0", "2.42"},
    };
    for (const auto& [fila, version, tipo] : casos) {
        servidor.Publicar(fila, version);
        EXPECT_EQ(Comprobar(), tipo ? std::optional(AvisoRemoto{*tipo, "Hola"}) : std::nullopt)
            << fila << " with " << version;
    }

    // Ten characters 500 times make 5000, more in bytes because of the accents and the euro sign.
    // The text must arrive uncut, without its last space.
    servidor.Publicar("REPEAT('¡Año 5 €! ', 500), 0, 0", "2.41");
    EXPECT_EQ(Comprobar().value().Texto, QString("¡Año 5 €! ").repeated(500).trimmed());
}

TEST_F(Mensajeria, UnasTablasQueNoSonLasEsperadasNoAnuncianNada) {
    for (const char* dano :
         {"INSERT INTO Missatgeria VALUES ('Quelix', 'Otro', 0, 0)", "INSERT INTO Sistema VALUES ('3')",
          "DELETE FROM Sistema", "ALTER TABLE Sistema RENAME COLUMN Ver_Quelix TO Otra",
          "DROP TABLE Missatgeria"}) {
        // Published again on each pass, so that a statement meets whole tables and not what the
        // previous one left.
        servidor.Publicar("'Hola', 1, 1", "2.42");
        servidor.Sql(dano);
        EXPECT_FALSE(Comprobar()) << dano;
    }
}

TEST_F(Mensajeria, LaReservaRespondeCuandoElPrincipalFalla) {
    servidor.Publicar("'Hola', 0, 0", "2.41");
    PonerParametro(carpeta, "MYSQL", "Password", "otra", "otra");
    EXPECT_FALSE(Comprobar());

    // The password contains what would read as one more attribute of the connection string. Unless
    // it is quoted there, it would end at the semicolon and PORT=1 would be taken as a setting.
    servidor.Sql(QString("SET PASSWORD FOR %1 = PASSWORD('a;PORT=1')").arg(UsuarioDePrueba));
    PonerParametro(carpeta, "MYSQL", "Password", "otra", "a;PORT=1");
    // The main server fails in a different way each time: a wrong password at the right address,
    // another address, and no address. The reserve answers in each case.
    for (const char* principal : {DireccionActiva, OtraDireccion, ""}) {
        PonerParametro(carpeta, "MYSQL", "Ruta", principal, "localhost");
        EXPECT_TRUE(Comprobar()) << principal;
    }
}

TEST_F(Mensajeria, SinWebNoSePreguntaAlServidor) {
    servidor.Publicar("'Hola', 0, 0", "2.41");
    servicios.Ajustes.DireccionWeb.prepend("HTTP://");
    EXPECT_TRUE(Comprobar());

    // The message is still published and the database still answers, so an empty result here can
    // come only from the web address.
    const Puerto cerrado;
    for (const QString& web : {QString(), QString("127.0.0.1:%1").arg(cerrado.Numero())}) {
        servicios.Ajustes.DireccionWeb = web;
        EXPECT_FALSE(Comprobar());
    }
}

} // namespace
} // namespace ostrane
