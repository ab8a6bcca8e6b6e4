/*
 * Checks how the servers' addresses and credentials get from instalacion.ini, through quelix.ini,
 * to the connection strings and FTP pairs, and the decoding of their hexadecimal, encrypted
 * values. Camino's tests edit either file and call Abrir, which reads the installation again, or
 * Fallo, which expects a refusal and returns the text of its box. In a pair, index 0 is the main
 * server and index 1 the reserve.
 */
#include "online/ParametrosServidor.h"

#include "online/Cifrado.h"
#include "platform/os/Ini.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

namespace ostrane {
namespace {

TEST(Cifrado, EsRc4SalvoDondeDariaUnCero) {
    EXPECT_EQ(Descifrar(HexATexto("BBF316E8D940AF0AD3"), "Key"), "Plaintext"); // a published test vector
    // EB xor EB would give zero, so that byte stays as it came. The next keystream byte is 9F, and
    // F3 xor 9F is 6C, the letter l.
    EXPECT_EQ(Descifrar(HexATexto("EBF3"), "Key"), "\xEBl");                   // its keystream begins with EB
}

TEST(Cifrado, ElHexadecimalSeLeePorParejas) {
    // The pairs are 41, f1 and a lone A, which is read as 0A, a line feed. Upper and lower case
    // both count.
    EXPECT_EQ(HexATexto("41f1A"), "A\xF1\n");
    EXPECT_EQ(HexATexto(""), "");
    EXPECT_THROW(HexATexto("4G"), Error);
}

class Camino : public PruebaConCarpeta {
protected:
    std::optional<ParametrosServidor> Abrir() {
        return AbrirCamino(entorno, LeerInstalacion(entorno.Aplicacion));
    }
    QString Fallo() {
        EXPECT_FALSE(Abrir());
        const Guion::Aviso aviso = guion.Tomar();
        // The text is compared with itself, so this checks the icon and the title alone; the
        // callers check how the text begins.
        EXPECT_EQ(aviso, (Guion::Aviso{Icono::Exclamacion, "Error AbrirCamino", aviso.Texto}));
        return aviso.Texto;
    }

    Entorno entorno{guion, {.CarpetaPrograma = carpeta}, {.RutaIni = Ruta("quelix.ini")}};
};

TEST_F(Camino, LaInstalacionMandaSobreLoQueHayaEnQuelixIni) {
    const QByteArray deFabrica = LeerArchivo(Ruta("quelix.ini"));
    EscribirIni(Ruta("quelix.ini"), "MYSQL", "Usuario", "retocado");
    EXPECT_EQ(Abrir().value().CadenasOdbc[0], "DRIVER={KOLSQL ODBC 5.1 Driver};SERVER=mensajes.example.org;"
                                              "DATABASE=ostrane;PWD=cambiar;UID=ostrane;OPTION=3;");
    // Opening has copied the installation's values back, and the file is again what it was, byte
    // for byte.
    EXPECT_EQ(LeerArchivo(Ruta("quelix.ini")), deFabrica);

    // A letter outside ASCII, the euro sign and a semicolon, which has a meaning in ini files,
    // must all come back unchanged.
    PonerParametro(carpeta, "FTP", "Password", "ñ€", "a;b");
    PonerParametro(carpeta, "FTP", "Ruta", "", "");
    const ParametrosServidor parametros = Abrir().value();
    EXPECT_EQ(parametros.PasswordFtp, (Pareja{"ñ€", "a;b"}));
    EXPECT_EQ(parametros.RutaFtp, Pareja());

    // A file that cannot be written is used as it is.
    QFile::setPermissions(Ruta("quelix.ini"), QFile::ReadOwner);
    PonerParametro(carpeta, "FTP", "Password", "otra", "otra");
    // The installation now says otra, but the copy into quelix.ini fails, and the value left there
    // by the previous opening is the one in use.
    EXPECT_EQ(Abrir().value().PasswordFtp[0], "ñ€");
}

TEST_F(Camino, BastaUnServidorDeMensajesCompleto) {
    PonerParametro(carpeta, "MYSQL", "Usuario", "", "dos");
    const Pareja cadenas = Abrir().value().CadenasOdbc;
    EXPECT_EQ(cadenas[0], "");
    EXPECT_TRUE(cadenas[1].contains("SERVER=mensajes2.example.org;") && cadenas[1].contains("UID=dos;"));

    // The main server still lacks its user from the step above. With the reserve now incomplete
    // too, the opening fails and names what each one lacks.
    PonerParametro(carpeta, "MYSQL", "BaseDatos", "una", "");
    EXPECT_TRUE(
        Fallo().startsWith("Error:\r\n69, En instalacion.ini: Error al crear rutes online: al servidor "
                           "principal le falta [MYSQL] Usuario, y al de reserva, BaseDatos\r\n"));
}

TEST_F(Camino, SeMuestraElUltimoFallo) {
    EscribirIni(Ruta("instalacion.ini"), "FTP", "Ruta", "no es hex");
    EXPECT_TRUE(Fallo().startsWith("Error:\r\n13, En instalacion.ini, [FTP] Ruta: "));
    // [FTP] Ruta is still wrong from the step before, so two values fail now and the box shows the
    // later one. The value 41 is good hexadecimal, and is refused with a different number from the
    // one for bad digits.
    EscribirIni(Ruta("instalacion.ini"), "FTP", "Usuario", "41");
    EXPECT_TRUE(Fallo().startsWith("Error:\r\n5, En instalacion.ini, [FTP] Usuario: "));

    // What quelix.ini holds is at fault only when the installation's value could not be copied into it.
    EscribirIni(Ruta("quelix.ini"), "FTP", "Usuario", "4");
    QFile::setPermissions(Ruta("quelix.ini"), QFile::ReadOwner);
    EXPECT_TRUE(
        Fallo().startsWith("Error:\r\n5, En quelix.ini, que no se ha podido escribir, [FTP] Usuario: "));
    BorrarArchivo(Ruta("instalacion.ini"));
    EXPECT_TRUE(Fallo().startsWith("Error:\r\n53, En instalacion.ini: falta el archivo\r\n"));
}

} // namespace
} // namespace ostrane
