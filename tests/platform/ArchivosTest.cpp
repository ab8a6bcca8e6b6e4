#include "platform/os/Archivos.h"

#include "platform/os/Ini.h"
#include "platform/os/Procesos.h"
#include "support/CarpetaPequena.h"
#include "support/Prueba.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using Archivos = PruebaConCarpeta;
using testing::StrEq;
using testing::ThrowsMessage;

QStringList Entradas(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray Literal(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(no está)");
}

TEST_F(Archivos, ReemplazarPoneElNombreExactoEnLugarDeUnEnlaceYNoDondeApunta) {
    const QString obra = Ruta("obra");
    CrearCarpeta(obra);
    EscribirArchivo(obra + "/1_memoriatecnica.pdf", "del usuario");
    EscribirArchivo(Ruta("entregado.pdf"), "entregado");
    ASSERT_TRUE(QFile::link(Ruta("entregado.pdf"), obra + "/2_MemoriaTecnica.pdf"));

    ReemplazarArchivo(obra, "1_MemoriaTecnica.pdf", "nuevo 1");
    ReemplazarArchivo(obra + "\\", "2_MemoriaTecnica.pdf", "nuevo 2");
    EXPECT_EQ(Literal(obra + "/1_memoriatecnica.pdf"), "del usuario");
    EXPECT_EQ(Literal(obra + "/1_MemoriaTecnica.pdf"), "nuevo 1");
    EXPECT_FALSE(QFileInfo(obra + "/2_MemoriaTecnica.pdf").isSymLink());
    EXPECT_EQ(Literal(obra + "/2_MemoriaTecnica.pdf"), "nuevo 2");
    EXPECT_EQ(Literal(Ruta("entregado.pdf")), "entregado");
    EXPECT_EQ(Entradas(obra),
              (QStringList{"1_MemoriaTecnica.pdf", "1_memoriatecnica.pdf", "2_MemoriaTecnica.pdf"}));
}

TEST_F(Archivos, ReemplazarNombraLaCarpetaQueNoLoAdmiteYLaDejaComoEstaba) {
    const QString obra = Ruta("obra");
    EXPECT_THAT([&] { ReemplazarArchivo(obra, "1.pdf", "x"); },
                ThrowsMessage<Error>(StrEq(("No existe la carpeta " + obra).toStdString())));

    CrearCarpeta(obra);
    EscribirArchivo(obra + "/1.pdf", "el anterior");
    QFile::setPermissions(obra, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    EXPECT_THAT([&] { ReemplazarArchivo(obra, "1.pdf", "nuevo"); },
                ThrowsMessage<Error>(StrEq(("No se puede escribir en la carpeta " + obra).toStdString())));
    QFile::setPermissions(obra, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Entradas(obra), QStringList{"1.pdf"});
    EXPECT_EQ(Literal(obra + "/1.pdf"), "el anterior");

    const CarpetaPequena llena(Ruta("llena"), 256);
    if (!llena.Valida())
        GTEST_SKIP() << "no file system may be mounted here";
    EscribirArchivo(Ruta("llena/1.pdf"), "el anterior");
    llena.Llenar(8);
    EXPECT_THAT(
        [&] { ReemplazarArchivo(Ruta("llena"), "1.pdf", QByteArray(64 * 1024, 'y')); },
        ThrowsMessage<Error>(StrEq(("No queda espacio en la carpeta " + Ruta("llena")).toStdString())));
    EXPECT_EQ(Entradas(Ruta("llena")), (QStringList{".relleno", "1.pdf"}));
    EXPECT_EQ(Literal(Ruta("llena/1.pdf")), "el anterior");
}

TEST_F(Archivos, LasRutasAdmitenBarraInvertidaYCualquierCaja) {
    EXPECT_EQ(Ruta("tarvelc\\DAZ.MDB"), carpeta + "/TarvelC/Daz.mdb");
    EXPECT_EQ(ResolverRuta(carpeta.toUpper() + "\\temp\\Nuevo.pdf"), carpeta + "/Temp/Nuevo.pdf");

    EscribirArchivo(Ruta("temp\\.oculto"), "x");
    EXPECT_TRUE(ExisteArchivo(carpeta + "\\QUELIX.*"));
    for (const char* nombre : {"Temp", "Temp\\.oculto", "Temp\\*", "no\\hay.txt", ""})
        EXPECT_FALSE(ExisteArchivo(Ruta(nombre))) << nombre;
}

TEST_F(Archivos, UnIniConservaComentariosOrdenCodificacionYClavesAjenas) {
    const QString ini = Ruta("prueba.ini");
    EscribirArchivo(ini, "; a\xF1o\r\n[Uno]\r\n;b=no\r\nA = \"uno\"\r\nVacia=\r\n\r\n[DOS]\r\nB=x=y\r\n");
    EXPECT_EQ(LeerIni(ini, "UNO", "a"), "uno");
    EXPECT_EQ(LeerIni(ini, "Dos", "B"), "x=y");
    for (const char* clave : {"B", "Vacia"})
        EXPECT_EQ(LeerIni(ini, "Uno", clave, "defecto"), "defecto");

    EXPECT_TRUE(EscribirIni(ini, "uno", "B", "ñ") && EscribirIni(ini, "DOS", "B", "2") &&
                EscribirIni(ini, "Tres", "C", "3"));
    EXPECT_EQ(LeerArchivo(ini).toStdString(),
              "; a\xF1o\r\n[Uno]\r\n;b=no\r\nA = "
              "\"uno\"\r\nVacia=\r\nB=\xF1\r\n\r\n[DOS]\r\nB=2\r\n[Tres]\r\nC=3\r\n");

    EXPECT_TRUE(EscribirIni(Ruta("nuevo.ini"), "S", "Larga", QString(300, 'x')));
    EXPECT_EQ(LeerIni(Ruta("nuevo.ini"), "S", "Larga").size(), 254);
    EscribirArchivo(ini, "\xEF\xBB\xBF[S]\nA=con marca\n");
    EXPECT_EQ(LeerIni(ini, "S", "A"), "con marca");
}

TEST_F(Archivos, UnIniDeWindowsSeLeeYSeEscribeEnSuCodigo) {
    const QString ini = Ruta("windows.ini");
    EscribirArchivo(ini, "[S]\r\nA=l\x92"
                         "agua \x96 \x80\r\n");
    EXPECT_EQ(LeerIni(ini, "S", "A"), "l’agua – €");
    EXPECT_TRUE(EscribirIni(ini, "S", "B", "“sí”"));
    EXPECT_EQ(LeerArchivo(ini).toStdString(), "[S]\r\nA=l\x92"
                                              "agua \x96 \x80\r\nB=\x93s\xED\x94\r\n");

    // What the code page cannot hold turns the whole file into UTF-8, and nothing is lost.
    EXPECT_TRUE(EscribirIni(ini, "S", "C", "Ω"));
    EXPECT_EQ(LeerArchivo(ini).toStdString(), "[S]\r\nA=l’agua – €\r\nB=“sí”\r\nC=Ω\r\n");
}

TEST_F(Archivos, UnIniDanadoOProtegidoNoSeEscribe) {
    const QByteArray binario("\0\1\2", 3);
    EscribirArchivo(Ruta("danado.ini"), binario);
    EXPECT_FALSE(EscribirIni(Ruta("danado.ini"), "S", "A", "1"));
    EXPECT_THAT([&] { GuardarIni(Ruta("danado.ini"), "S", "A", "1"); },
                ThrowsMessage<Error>(testing::HasSubstr("danado.ini: el archivo está dañado")));
    EXPECT_EQ(LeerArchivo(Ruta("danado.ini")), binario);

    EXPECT_FALSE(EscribirIni(Ruta("config.ini"), "S", "A", "1\n[Otra]"));
    QFile::setPermissions(Ruta("config.ini"), QFile::ReadOwner);
    EXPECT_FALSE(EscribirIni(Ruta("config.ini"), "S", "A", "1"));
    EXPECT_EQ(LeerIni(Ruta("config.ini"), "S", "A"), "");
}

TEST_F(Archivos, UnIniDanadoSeApartaSinPisarOtroApartadoYUnoSanoSeQueda) {
    EXPECT_EQ(ApartarIniDanado(Ruta("config.ini")), std::nullopt);
    EXPECT_EQ(ApartarIniDanado(Ruta("no-existe.ini")), std::nullopt);
    EXPECT_TRUE(ExisteArchivo(Ruta("config.ini")));

    // Cut short in the middle: what was written stands before the NUL bytes.
    const QByteArray cortado = QByteArray("[LOGOS]\nLogo2=mio.jpg\n") + QByteArray(40, '\0');
    EscribirArchivo(Ruta("config-dañado.ini"), "apartado antes");
    EscribirArchivo(Ruta("config.ini"), cortado);
    EXPECT_EQ(ApartarIniDanado(Ruta("Config.ini")), Ruta("config-dañado-2.ini"));
    EXPECT_EQ(LeerArchivo(Ruta("config-dañado-2.ini")), cortado);
    EXPECT_EQ(LeerArchivo(Ruta("config-dañado.ini")), "apartado antes");
    EXPECT_FALSE(QFile::exists(Ruta("config.ini")));
}

TEST_F(Archivos, LosArgumentosLleganEnterosAlPrograma) {
    const QStringList argumentos = {"con blanco", "\"comillas\" $HOME; ls"};
    SimularPrograma("Temp/otro programa.exe");
    EXPECT_EQ(EjecutarYEsperar("temp\\Otro Programa.exe", argumentos, carpeta), 0);
    EXPECT_EQ(ArgumentosDe("Temp/otro programa.exe"), argumentos);
    EXPECT_EQ(EjecutarYEsperar("/bin/false", {}, carpeta), 1);
    EXPECT_FALSE(EjecutarYEsperar("falta.exe", {}, carpeta));
    EXPECT_THROW(IniciarPrograma("config.ini", {}, carpeta), Error);
}

} // namespace
} // namespace ostrane
