/*
 * Runs the file, INI and process functions of the platform layer against real folders and judges
 * them by the error text they give and by what is left on disk. Tests build their files under
 * paths from Ruta, make the call, then compare names through Entradas and bytes through Literal or
 * LeerArchivo. Cases that need a mounted folder or a second user skip themselves where the machine
 * does not allow it; a skip ends the test, so checks that need no mount come before it. One test
 * starts further processes, which take another branch at its first line and are cut off in the
 * middle of a write.
 */
#include "platform/os/Archivos.h"

#include "platform/os/Ini.h"
#include "platform/os/Procesos.h"
#include "support/CarpetaPequena.h"
#include "support/CarpetaSinCaja.h"
#include "support/OtraCopia.h"
#include "support/OtroUsuario.h"
#include "support/Prueba.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using Archivos = PruebaConCarpeta;
using testing::StrEq;
using testing::ThrowsMessage;

// Hidden names and system entries such as FIFOs are listed too, so a leftover temporary file
// cannot escape the comparison. The list comes back sorted by name, and expected lists have to be
// written in that order.
QStringList Entradas(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Opens exactly the name given, with no matching of letter case, unlike Ruta. A file that is
// absent or cannot be read gives a marker text, so it is not mistaken for an empty one.
QByteArray Literal(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(no está)");
}

// Two neighbours could be hit by mistake: a file whose name differs only in letter case, and the
// file that a link of the wanted name points to. Both must keep their content, while the link
// itself gives way to a regular file.
TEST_F(Archivos, ReemplazarPoneElNombreExactoEnLugarDeUnEnlaceYNoDondeApunta) {
    const QString obra = Ruta("obra");
    CrearCarpeta(obra);
    EscribirArchivo(obra + "/1_memoriatecnica.pdf", "del usuario");
    EscribirArchivo(Ruta("entregado.pdf"), "entregado");
    // Asserted, because without the link the later check that the name is no link would pass
    // without proving anything.
    ASSERT_TRUE(QFile::link(Ruta("entregado.pdf"), obra + "/2_MemoriaTecnica.pdf"));

    ReemplazarArchivo(obra, "1_MemoriaTecnica.pdf", "nuevo 1");
    // The folder may end in a backslash; the file still has to land inside it, beside the first
    // one.
    ReemplazarArchivo(obra + "\\", "2_MemoriaTecnica.pdf", "nuevo 2");
    EXPECT_EQ(Literal(obra + "/1_memoriatecnica.pdf"), "del usuario");
    EXPECT_EQ(Literal(obra + "/1_MemoriaTecnica.pdf"), "nuevo 1");
    EXPECT_FALSE(QFileInfo(obra + "/2_MemoriaTecnica.pdf").isSymLink());
    EXPECT_EQ(Literal(obra + "/2_MemoriaTecnica.pdf"), "nuevo 2");
    EXPECT_EQ(Literal(Ruta("entregado.pdf")), "entregado");
    // The complete list also shows that no temporary name is left after two successful
    // replacements.
    EXPECT_EQ(Entradas(obra),
              (QStringList{"1_MemoriaTecnica.pdf", "1_memoriatecnica.pdf", "2_MemoriaTecnica.pdf"}));
}

TEST_F(Archivos, ReemplazarNombraLaCarpetaQueNoLoAdmiteYLaDejaComoEstaba) {
    const QString obra = Ruta("obra");
    EXPECT_THAT([&] { ReemplazarArchivo(obra, "1.pdf", "x"); },
                ThrowsMessage<Error>(StrEq(("No existe la carpeta " + obra).toStdString())));

    CrearCarpeta(obra);
    EscribirArchivo(obra + "/1.pdf", "el anterior");
    // The folder loses its write permission while 1.pdf keeps its own, so the refusal has to speak
    // of the folder and not of the file.
    QFile::setPermissions(obra, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    EXPECT_THAT([&] { ReemplazarArchivo(obra, "1.pdf", "nuevo"); },
                ThrowsMessage<Error>(StrEq(("No se puede escribir en la carpeta " + obra).toStdString())));
    // Write permission is given back before the checks, since nothing could be removed from the
    // folder without it when the test's files are cleaned up.
    QFile::setPermissions(obra, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Entradas(obra), QStringList{"1.pdf"});
    EXPECT_EQ(Literal(obra + "/1.pdf"), "el anterior");

    const CarpetaPequena llena(Ruta("llena"), 256);
    if (!llena.Valida())
        GTEST_SKIP() << "no file system may be mounted here";
    EscribirArchivo(Ruta("llena/1.pdf"), "el anterior");
    // Filled after 1.pdf is written, because that file needs room as well. What stays free is less
    // than the 64 kB of the next write, which therefore fails part way; the filler shows up in the
    // list as .relleno.
    llena.Llenar(8);
    EXPECT_THAT([&] { ReemplazarArchivo(Ruta("llena"), "1.pdf", QByteArray(64 * 1024, 'y')); },
                ThrowsMessage<Error>(StrEq((SinEspacio + Ruta("llena")).toStdString())));
    EXPECT_EQ(Entradas(Ruta("llena")), (QStringList{".relleno", "1.pdf"}));
    EXPECT_EQ(Literal(Ruta("llena/1.pdf")), "el anterior");
}

// A working file is written straight under its own name, with other promises than
// ReemplazarArchivo: it refuses a link instead of taking its place, and a failed write removes the
// file instead of keeping an earlier one.
TEST_F(Archivos, UnArchivoDeTrabajoQueNoCabeNoQueda) {
    const QString obra = Ruta("obra");
    CrearCarpeta(obra);
    EscribirArchivoDeTrabajo(obra + "/1.pdf", "el anterior y más largo");
    // The second text is shorter than the first on purpose: if the file were not cut to its new
    // length, the tail of the old content would follow "nuevo".
    EscribirArchivoDeTrabajo(obra + "/1.pdf", "nuevo");
    EXPECT_EQ(Literal(obra + "/1.pdf"), "nuevo");
    // Never where a link of that name points.
    EscribirArchivo(Ruta("ajeno.pdf"), "ajeno");
    QFile::link(Ruta("ajeno.pdf"), obra + "/2.pdf");
    EXPECT_THROW(EscribirArchivoDeTrabajo(obra + "/2.pdf", "nuevo"), Error);
    EXPECT_EQ(Literal(Ruta("ajeno.pdf")), "ajeno");
    BorrarArchivoDeTrabajo(obra + "/1.pdf");
    // Deleting twice shows that a working file already gone is no error. The list that follows
    // holds 2.pdf alone, the link that was refused and left where it was.
    BorrarArchivoDeTrabajo(obra + "/1.pdf");
    EXPECT_EQ(Entradas(obra), QStringList{"2.pdf"});

    const CarpetaPequena llena(Ruta("llena"), 256);
    if (!llena.Valida())
        GTEST_SKIP() << "no file system may be mounted here";
    llena.Llenar(8);
    EXPECT_THAT([&] { EscribirArchivoDeTrabajo(Ruta("llena/1.pdf"), QByteArray(64 * 1024, 'y')); },
                ThrowsMessage<Error>(
                    StrEq(("No se ha podido escribir el archivo " + Ruta("llena/1.pdf")).toStdString())));
    // The part that did fit must be gone: a truncated 1.pdf would look like a finished one.
    EXPECT_EQ(Entradas(Ruta("llena")), QStringList{".relleno"});
}

constexpr const char* SinCaja = "no folder that ignores letter case may be mounted here";

// In a folder that tells letter case apart, 1_memoriatecnica.pdf and 1_MemoriaTecnica.pdf can
// stand side by side. Here both spellings lead to one entry, so writing the second would destroy
// the first. What decides is the spelling stored in the folder: a different one is refused, an
// identical one is replaced.
TEST_F(Archivos, EnUnaCarpetaQueNoDistingueMayusculasElArchivoDelUsuarioNoSeToca) {
    const QString memoria = Ruta("memoria");
    const CarpetaSinCaja montada(memoria);
    if (!montada.Valida())
        GTEST_SKIP() << SinCaja;
    EscribirArchivo(memoria + "/1_memoriatecnica.pdf", "del usuario");
    EXPECT_THAT(
        [&] { ReemplazarArchivo(memoria, "1_MemoriaTecnica.pdf", "nuevo"); },
        ThrowsMessage<Error>(StrEq(("En la carpeta " + memoria +
                                    " ya está el archivo 1_memoriatecnica.pdf, y esa carpeta no distingue "
                                    "mayúsculas de minúsculas: 1_MemoriaTecnica.pdf ocuparía su lugar. No "
                                    "se ha tocado; cámbiele el nombre o elija otra carpeta")
                                       .toStdString())));
    EXPECT_EQ(Entradas(memoria), QStringList{"1_memoriatecnica.pdf"});
    EXPECT_EQ(Literal(memoria + "/1_memoriatecnica.pdf"), "del usuario");

    // Its own file it replaces there as anywhere.
    ReemplazarArchivo(memoria, "2_MemoriaTecnica.pdf", "primero");
    // The second call is the one that matters: the name now exists with exactly this spelling, so
    // it must not be taken for a clash of letter case.
    ReemplazarArchivo(memoria, "2_MemoriaTecnica.pdf", "segundo");
    EXPECT_EQ(Entradas(memoria), (QStringList{"1_memoriatecnica.pdf", "2_MemoriaTecnica.pdf"}));
    EXPECT_EQ(Literal(memoria + "/2_MemoriaTecnica.pdf"), "segundo");
}

// Two occupants that block the name in different ways, a folder and a read-only file. Both stay as
// they were, and the folder's listing gains no temporary name.
TEST_F(Archivos, LoQueOcupaElNombreYNoSePuedeSustituirSeNombraYSeDejaComoEsta) {
    const QString obra = Ruta("obra");
    CrearCarpeta(obra + "/1_MemoriaTecnica.pdf");
    EXPECT_THAT([&] { ReemplazarArchivo(obra, "1_MemoriaTecnica.pdf", "nuevo"); },
                ThrowsMessage<Error>(StrEq(("En la carpeta " + obra +
                                            " hay una carpeta que se llama 1_MemoriaTecnica.pdf: cámbiele el "
                                            "nombre o elija otra carpeta")
                                               .toStdString())));
    EXPECT_TRUE(QFileInfo(obra + "/1_MemoriaTecnica.pdf").isDir());

    // Read-only, it is refused as every other writer of the program refuses it.
    const QString protegido = obra + "/2_MemoriaTecnica.pdf";
    EscribirArchivo(protegido, "el anterior");
    // The system asks for write permission on the folder, not on the file, when one name is
    // renamed over another. A replacement by renaming would therefore go through here, and the
    // refusal has to come from looking at the file's own permissions.
    QFile::setPermissions(protegido, QFile::ReadOwner | QFile::ReadOther);
    QString comoLosDemas;
    try {
        EscribirArchivo(protegido, "nuevo");
    } catch (const Error& error) {
        // The text is taken from EscribirArchivo and then demanded of ReemplazarArchivo, which
        // keeps the two messages equal. If the first call did not throw, the string would stay
        // empty and the next check would fail.
        comoLosDemas = error.Descripcion();
    }
    EXPECT_EQ(comoLosDemas, "No se ha podido escribir el archivo " + protegido + ": es de solo lectura");
    EXPECT_THAT([&] { ReemplazarArchivo(obra, "2_MemoriaTecnica.pdf", "nuevo"); },
                ThrowsMessage<Error>(StrEq(comoLosDemas.toStdString())));
    EXPECT_EQ(Literal(protegido), "el anterior");
    EXPECT_EQ(Entradas(obra), (QStringList{"1_MemoriaTecnica.pdf", "2_MemoriaTecnica.pdf"}));
}

// The current user creates the file and another one tries to replace it, so from that second
// user's side it belongs to somebody else. Folder permissions alone do not explain the refusal to
// the reader, hence a message that tells them whom to ask.
TEST_F(Archivos, ElArchivoDeOtroUsuarioEnUnaCarpetaCompartidaSeNombra) {
    if (!PuedeSerOtroUsuario())
        GTEST_SKIP() << "only the administrator may act as another user here";
    const QString compartida = Ruta("compartida");
    CrearCarpeta(compartida);
    EscribirArchivo(compartida + "/3_MemoriaTecnica.pdf", "de otro");
    CompartirCarpeta(compartida, temporal.path());
    // The outcome leaves the lambda as text, since the comparison is made outside it, back as the
    // first user. "reemplazado" stands for a success that should not happen and makes that
    // comparison fail.
    const QString dicho = ComoOtroUsuario([&] {
        try {
            ReemplazarArchivo(compartida, "3_MemoriaTecnica.pdf", "mío");
            return QString("reemplazado");
        } catch (const Error& error) {
            return error.Descripcion();
        }
    });
    EXPECT_EQ(dicho, "El archivo " + compartida +
                         "/3_MemoriaTecnica.pdf es de otro usuario, y la carpeta solo deja "
                         "que lo sustituya él: pídale que lo quite o elija otra carpeta");
    EXPECT_EQ(Literal(compartida + "/3_MemoriaTecnica.pdf"), "de otro");
    EXPECT_EQ(Entradas(compartida), QStringList{"3_MemoriaTecnica.pdf"});
}

/// Set in the environment of the process that writes "1.pdf" and is cut off in the middle: the folder, and
/// "morir" to die there or "parar" to stay there, alive.
constexpr const char* EscrituraCortada = "OSTRANE_ESCRITURA_CORTADA";

// Tells whether this process is the one to be cut off. In an ordinary run the variable is unset,
// the split gives a single empty part, and the answer is false at once. A value such as
// "obra\nparar" gives two parts: the folder to write in and the mode.
bool SerLaEscrituraCortada() {
    const QStringList papel = qEnvironmentVariable(EscrituraCortada).split('\n');
    if (papel.size() != 2)
        return false;
    // The signal sent on passing the file size limit ends a process with a core dump by default. A
    // limit of zero bytes keeps that dump from being written.
    const struct rlimit sinVolcado {};
    ::setrlimit(RLIMIT_CORE, &sinVolcado);
    // With "morir" no handler is installed, so the signal's default action kills the process. The
    // handler has to be in place before the size limit is lowered and the write begins.
    if (papel[1] == "parar") {
        struct sigaction parar {};
        // The handler does not return, so the interrupted write never gets to report an error and
        // ReemplazarArchivo cannot tidy up. It uses write and pause because both may be called
        // inside a signal handler, and the loop is there because pause returns after any handled
        // signal. The length leaves out the final NUL.
        parar.sa_handler = [](int) {
            static constexpr char Parado[] = "parado\n";
            [[maybe_unused]] const ssize_t escrito = ::write(STDOUT_FILENO, Parado, sizeof Parado - 1);
            for (;;)
                ::pause();
        };
        ::sigaction(SIGXFSZ, &parar, nullptr);
    }
    // A file can grow to 64 kB here: the write of 1 MB is stopped by a signal half way.
    const struct rlimit limite = {64 * 1024, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    ReemplazarArchivo(papel[0], "1.pdf", QByteArray(1024 * 1024, 'x'));
    // Neither mode gets here: one process is dead and the other is held in its handler. Should it
    // happen, returning true still keeps this process from going on to the parent's part of the
    // test, where it would start copies of its own.
    ADD_FAILURE() << "the write was not cut off";
    return true;
}

// Folder and mode travel in one variable, joined by the line break at which SerLaEscrituraCortada
// splits them. A folder with a line break in its path would give three parts and not be
// recognised.
std::unique_ptr<OtraCopia> CortarEscritura(const QString& carpeta, const QString& modo) {
    QProcessEnvironment ambiente;
    ambiente.insert(EscrituraCortada, carpeta + '\n' + modo);
    return std::make_unique<OtraCopia>(ambiente);
}

/// What the process has open in `carpeta`, as the system names it.
QStringList AbiertosEn(qint64 pid, const QString& carpeta) {
    QStringList abiertos;
    for (const QFileInfo& descriptor :
         QDir(QString("/proc/%1/fd").arg(pid)).entryInfoList(QDir::AllEntries | QDir::System)) {
        char destino[4096];
        // The entries of /proc/PID/fd are links, and their text is the path of the open file, with
        // " (deleted)" added when it has no name in the folder. readlink adds no final NUL, so the
        // length it returns marks the end; a failure, -1, becomes 0 and gives a path that matches
        // no folder.
        const ssize_t largo =
            ::readlink(QFile::encodeName(descriptor.filePath()).constData(), destino, sizeof destino);
        if (const QString ruta = QFile::decodeName(QByteArray(destino, std::max<ssize_t>(largo, 0)));
            ruta.startsWith(carpeta + '/'))
            abiertos << ruta.mid(carpeta.size() + 1);
    }
    // Only the part after the folder is kept: with folder "/t/obra", "/t/obra/1.pdf" gives
    // "1.pdf". Comparing with the slash included leaves out a sibling such as "/t/obra2".
    return abiertos;
}

// A copy of the test ends at the first line, inside SerLaEscrituraCortada; the parent does the
// rest. The first half looks at a folder where the unfinished content has no name, the second at
// one where it has a hidden name that somebody must clear away later.
TEST_F(Archivos, UnaEscrituraCortadaNoDejaNadaODejaLoQueLaSiguienteBorra) {
    if (SerLaEscrituraCortada())
        return;
    // Where the system has unnamed files, the content has no name until it is complete.
    const QString obra = Ruta("obra");
    CrearCarpeta(obra);
    EscribirArchivo(obra + "/1.pdf", "el anterior");
    const std::unique_ptr<OtraCopia> cortada = CortarEscritura(obra, "parar");
    // The word comes from the signal handler, so once it arrives the file is open and partly
    // written. Looking any sooner could find nothing open yet.
    ASSERT_TRUE(cortada->Esperar("parado"));
    const QStringList abiertos = AbiertosEn(cortada->Pid(), ResolverRuta(obra));
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_TRUE(abiertos[0].endsWith(" (deleted)")) << qUtf8Printable(abiertos[0]);
    EXPECT_EQ(Entradas(obra), QStringList{"1.pdf"});
    // The list was already clean while the writer lived and must stay so after its death: the
    // system frees an unnamed file when its last descriptor closes, with no cleaning up by the
    // program.
    cortada->Senal(SIGKILL);
    EXPECT_EQ(Entradas(obra), QStringList{"1.pdf"});
    EXPECT_EQ(Literal(obra + "/1.pdf"), "el anterior");

    // Where it has none, the content is written under a hidden name, which a write that dies leaves behind.
    const QString memoria = Ruta("memoria");
    const CarpetaSinCaja montada(memoria);
    if (!montada.Valida())
        GTEST_SKIP() << SinCaja;
    // Names close to that of a leftover, each different in one respect: no numbers, only the
    // second number, something after ".tmp", or another target file. A clean-up with too loose a
    // pattern would delete one of them.
    const QStringList ajenos = {"1.pdf", ".1.pdf.tmp", ".1.pdf-7.tmp", ".1.pdf12-1.tmp.bak",
                                ".2.pdf12-1.tmp"};
    for (const QString& nombre : ajenos)
        EscribirArchivo(memoria + '/' + nombre, "ajeno");
    CortarEscritura(memoria, "morir")->EsperarMuerte();
    // Anchored at both ends, the pattern accepts ".1.pdf12-1.tmp" but not ".1.pdf12-1.tmp.bak".
    // Exactly one name must match, the one left by the process that died.
    const QStringList deLaMuerta =
        QStringList(Entradas(memoria)).filter(QRegularExpression("^\\.1\\.pdf[0-9]+-1\\.tmp$"));
    ASSERT_EQ(deLaMuerta.size(), 1) << qUtf8Printable(Entradas(memoria).join(' '));

    const std::unique_ptr<OtraCopia> viva = CortarEscritura(memoria, "parar");
    ASSERT_TRUE(viva->Esperar("parado"));
    // The live writer's file is found by elimination: whatever is listed beyond the foreign names
    // and the dead one's. removeOne does nothing for a name that is absent, so it does not matter
    // whether the dead one's file is still there.
    QStringList deLaViva = Entradas(memoria);
    for (const QString& nombre : ajenos + deLaMuerta)
        deLaViva.removeOne(nombre);
    ASSERT_EQ(deLaViva.size(), 1);
    // The same name must be among the files the live process has open, and without " (deleted)":
    // in this folder the unfinished content does have a name.
    EXPECT_EQ(AbiertosEn(viva->Pid(), ResolverRuta(memoria)), deLaViva);

    // The next write of that name removes what the dead one left, and leaves the living one's and the rest.
    ReemplazarArchivo(memoria, "1.pdf", "nuevo");
    QStringList esperadas = ajenos + deLaViva;
    // 1.pdf is already among the foreign names, so replacing it adds nothing to the list. Sorting
    // puts the expected names in the order in which Entradas gives them.
    esperadas.sort();
    EXPECT_EQ(Entradas(memoria), esperadas);
    EXPECT_EQ(Literal(memoria + "/1.pdf"), "nuevo");
    viva->Senal(SIGKILL);
    // The same leftover that was spared while its writer lived is removed once that writer has
    // been killed, so the clean-up goes by whether the process is alive and not by the name alone.
    ReemplazarArchivo(memoria, "1.pdf", "otro");
    esperadas.removeOne(deLaViva[0]);
    EXPECT_EQ(Entradas(memoria), esperadas);
}

TEST_F(Archivos, LasRutasAdmitenBarraInvertidaYCualquierCaja) {
    EXPECT_EQ(Ruta("tarvelc\\DAZ.MDB"), carpeta + "/TarvelC/Daz.mdb");
    // The parts that exist take the spelling found on disk, "temp" becoming "Temp", while the last
    // part, which does not exist yet, keeps the one it was given.
    EXPECT_EQ(ResolverRuta(carpeta.toUpper() + "\\temp\\Nuevo.pdf"), carpeta + "/Temp/Nuevo.pdf");

    EscribirArchivo(Ruta("temp\\.oculto"), "x");
    EXPECT_TRUE(ExisteArchivo(carpeta + "\\QUELIX.*"));
    // A folder does not count as a file, nor does a hidden file, whether it is named outright or
    // could be reached through a pattern.
    for (const char* nombre : {"Temp", "Temp\\.oculto", "Temp\\*", "no\\hay.txt", ""})
        EXPECT_FALSE(ExisteArchivo(Ruta(nombre))) << nombre;
}

TEST_F(Archivos, UnIniConservaComentariosOrdenCodificacionYClavesAjenas) {
    const QString ini = Ruta("prueba.ini");
    EscribirArchivo(ini, "; a\xF1o\r\n[Uno]\r\n;b=no\r\nA = \"uno\"\r\nVacia=\r\n\r\n[DOS]\r\nB=x=y\r\n");
    // Section and key are found in any letter case, and the blanks around the equals sign and the
    // quotes around the value are dropped.
    EXPECT_EQ(LeerIni(ini, "UNO", "a"), "uno");
    EXPECT_EQ(LeerIni(ini, "Dos", "B"), "x=y");
    // In this section B appears only in a comment, its real entry being under [DOS], and Vacia has
    // no value. Both give the default.
    for (const char* clave : {"B", "Vacia"})
        EXPECT_EQ(LeerIni(ini, "Uno", clave, "defecto"), "defecto");

    // Three places for a write: a new key goes after the last entry of its section, before the
    // blank line; an existing key is changed in its own line; a new section goes at the end. The ñ
    // is stored as the byte F1, in keeping with the file's encoding.
    EXPECT_TRUE(EscribirIni(ini, "uno", "B", "ñ") && EscribirIni(ini, "DOS", "B", "2") &&
                EscribirIni(ini, "Tres", "C", "3"));
    EXPECT_EQ(LeerArchivo(ini).toStdString(),
              "; a\xF1o\r\n[Uno]\r\n;b=no\r\nA = "
              "\"uno\"\r\nVacia=\r\nB=\xF1\r\n\r\n[DOS]\r\nB=2\r\n[Tres]\r\nC=3\r\n");

    EXPECT_TRUE(EscribirIni(Ruta("nuevo.ini"), "S", "Larga", QString(300, 'x')));
    // Of the 300 characters handed over, 254 come back.
    EXPECT_EQ(LeerIni(Ruta("nuevo.ini"), "S", "Larga").size(), 254);
    // The UTF-8 mark stands before the first bracket; if it were not skipped, that line would not
    // be recognised as a section.
    EscribirArchivo(ini, "\xEF\xBB\xBF[S]\nA=con marca\n");
    EXPECT_EQ(LeerIni(ini, "S", "A"), "con marca");
}

TEST_F(Archivos, UnIniDeWindowsSeLeeYSeEscribeEnSuCodigo) {
    const QString ini = Ruta("windows.ini");
    // The literal is split after \x92 because the "a" of "agua" is a hexadecimal digit and would
    // be read as part of the escape. Bytes 92, 96 and 80 are the apostrophe, the dash and the euro
    // sign in Windows-1252, but control codes in Latin-1.
    EscribirArchivo(ini, "[S]\r\nA=l\x92"
                         "agua \x96 \x80\r\n");
    EXPECT_EQ(LeerIni(ini, "S", "A"), "l’agua – €");
    EXPECT_TRUE(EscribirIni(ini, "S", "B", "“sí”"));
    EXPECT_EQ(LeerArchivo(ini).toStdString(), "[S]\r\nA=l\x92"
                                              "agua \x96 \x80\r\nB=\x93s\xED\x94\r\n");

    // What the code page cannot hold turns the whole file into UTF-8, and nothing is lost.
    EXPECT_TRUE(EscribirIni(ini, "S", "C", "Ω"));
    // The lines already there are converted along with the new one: "l\x92agua" now holds its
    // apostrophe in UTF-8. A file with both encodings could not be read back correctly as either.
    EXPECT_EQ(LeerArchivo(ini).toStdString(), "[S]\r\nA=l’agua – €\r\nB=“sí”\r\nC=Ω\r\n");
}

TEST_F(Archivos, UnIniDanadoOProtegidoNoSeEscribe) {
    // The length is given because the first byte is NUL, at which a conversion from a plain C
    // string would stop.
    const QByteArray binario("\0\1\2", 3);
    EscribirArchivo(Ruta("danado.ini"), binario);
    // EscribirIni reports a damaged file by returning false and GuardarIni by throwing with the
    // reason; in both cases the bytes stay untouched.
    EXPECT_FALSE(EscribirIni(Ruta("danado.ini"), "S", "A", "1"));
    EXPECT_THAT([&] { GuardarIni(Ruta("danado.ini"), "S", "A", "1"); },
                ThrowsMessage<Error>(testing::HasSubstr("danado.ini: el archivo está dañado")));
    EXPECT_EQ(LeerArchivo(Ruta("danado.ini")), binario);

    // A line break in the value is refused, since the rest of it, "[Otra]", would be read back as
    // a section. The final read shows that neither this attempt nor the one on the protected file
    // stored anything.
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
    // The name is given in another letter case and the result follows the one on disk.
    // "config-dañado.ini" is taken, so the next name, ending in -2, is used and the earlier copy
    // keeps its content.
    EXPECT_EQ(ApartarIniDanado(Ruta("Config.ini")), Ruta("config-dañado-2.ini"));
    EXPECT_EQ(LeerArchivo(Ruta("config-dañado-2.ini")), cortado);
    EXPECT_EQ(LeerArchivo(Ruta("config-dañado.ini")), "apartado antes");
    EXPECT_FALSE(QFile::exists(Ruta("config.ini")));
}

// Reading these as if they were ordinary files would not end: opening a FIFO waits for a writer,
// and /dev/zero has no end of file. They have to be recognised by their kind before any reading.
TEST_F(Archivos, UnIniQueNoEsUnArchivoNormalSeNombraSinEsperarloYSeAparta) {
    const QString protegido = Ruta("protegido.txt");
    EscribirArchivo(protegido, "del usuario");
    const struct {
        const char* Forma;
        const char* Dano;
    } casos[] = {
        {"fifo", "no es un archivo normal: es una tubería (FIFO)"},
        {"/dev/zero", "no es un archivo normal: es un dispositivo"},
        {"carpeta", "es una carpeta"},
    };
    for (const auto& [forma, dano] : casos) {
        SCOPED_TRACE(forma);
        const QString ini = Ruta("quelix.ini");
        const QByteArray nombre = QFile::encodeName(ini);
        BorrarArchivo(ini);
        // The comparison goes through QString because forma is a char pointer, and comparing two
        // of those would compare addresses. A form that is neither of the two named here serves as
        // the target of a link.
        if (forma == QString("fifo"))
            ASSERT_EQ(::mkfifo(nombre.constData(), 0666), 0);
        else if (forma == QString("carpeta"))
            CrearCarpeta(ini);
        else
            ASSERT_TRUE(QFile::link(forma, ini));
        // Neither read nor written through, and never waited on.
        EXPECT_EQ(LeerIni(ini, "S", "A", "por defecto"), "por defecto");
        EXPECT_FALSE(EscribirIni(ini, "S", "A", "1"));
        // LeerArchivo puts "no es un archivo normal: " before every kind, but the table has it for
        // two of the three. Removing it first avoids a doubled prefix: the FIFO's text is reduced
        // to "es una tubería (FIFO)", and "es una carpeta" stays whole.
        EXPECT_THAT([&] { LeerArchivo(ini); }, ThrowsMessage<Error>(testing::HasSubstr(
                                                   ("El archivo " + ini + " no es un archivo normal: " +
                                                    QString(dano).remove("no es un archivo normal: "))
                                                       .toStdString())));
        EXPECT_EQ(DanoDeIni(ini), dano);
        EXPECT_EQ(ApartarIniDanado(ini), Ruta("quelix-dañado.ini"));
        // exists follows links and would be false for one whose target is missing, so the link
        // itself is asked for too.
        EXPECT_FALSE(QFileInfo::exists(ini) || QFileInfo(ini).isSymLink());
        EXPECT_TRUE(EscribirIni(ini, "S", "A", "1")) << "rebuilt in its place";
        // What was set aside may be a folder, a FIFO or a link, and no one call removes them all.
        // Left there, it would make the next round get a name ending in -2 instead of the expected
        // one.
        QDir(Ruta("quelix-dañado.ini")).removeRecursively();
        ::unlink(QFile::encodeName(Ruta("quelix-dañado.ini")).constData());
        BorrarArchivo(ini);
    }
    EXPECT_EQ(LeerArchivo(protegido), "del usuario");
}

TEST_F(Archivos, UnIniDanadoSeApartaEnUnaMemoriaSinRenombradoQueNoPise) {
    const QString memoria = Ruta("memoria");
    CrearCarpeta(memoria);
    const CarpetaSinCaja montada(memoria);
    if (!montada.Valida())
        GTEST_SKIP() << SinCaja;
    const QByteArray nulos(120, '\0');
    EscribirArchivo(memoria + "/quelix.ini", nulos);
    EscribirArchivo(memoria + "/quelix-dañado.ini", "apartado antes");
    EXPECT_EQ(ApartarIniDanado(memoria + "/quelix.ini"), memoria + "/quelix-dañado-2.ini");
    EXPECT_EQ(LeerArchivo(memoria + "/quelix-dañado-2.ini"), nulos);
    EXPECT_EQ(LeerArchivo(memoria + "/quelix-dañado.ini"), "apartado antes");
    EXPECT_FALSE(QFileInfo::exists(memoria + "/quelix.ini"));

    // Not even in another letter case: the folder does not tell them apart.
    EscribirArchivo(memoria + "/a", "uno");
    EscribirArchivo(memoria + "/B", "dos");
    EXPECT_FALSE(RenombrarSinReemplazar(memoria + "/a", memoria + "/b"));
    // errno is part of the answer, as it tells a name already taken from other failures, and it
    // has to be read before another system call can change it.
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(LeerArchivo(memoria + "/B"), "dos");
}

TEST_F(Archivos, UnIniDeOtroUsuarioQueNoDejaLeerloSeNombraYSeAparta) {
    if (!PuedeSerOtroUsuario())
        GTEST_SKIP() << "only the administrator may act as another user here";
    // As a start with sudo leaves it, in a folder where the user may write.
    const QString comun = Ruta("comun");
    CrearCarpeta(comun);
    // The mode 0777 set after sharing the folder carries no sticky bit, so another user may rename
    // a file there that is not theirs. Setting the INI aside depends on that.
    CompartirCarpeta(comun, temporal.path());
    ::chmod(QFile::encodeName(comun).constData(), 0777);
    const QString ini = comun + "/quelix.ini";
    EscribirArchivo(ini, "[BASE DE DATOS]\nRuta=\\quelix.mdb\n");
    // Readable by root's group too, in which another user is not, though root be in it as a login puts it.
    ::chmod(QFile::encodeName(ini).constData(), 0640);
    // The first call, with size 0, returns how many groups there are; the second fills the vector.
    // The supplementary groups are kept so that they can be restored after root's group is made
    // the only one.
    std::vector<gid_t> grupos(::getgroups(0, nullptr));
    grupos.resize(std::max(::getgroups(static_cast<int>(grupos.size()), grupos.data()), 0));
    const gid_t raiz = 0;
    ASSERT_EQ(::setgroups(1, &raiz), 0);
    // The groups come back when the test ends by any way out, a failed assertion included;
    // otherwise later tests in this process would run with the reduced set.
    const auto devolver = qScopeGuard([&] { ::setgroups(grupos.size(), grupos.data()); });
    EXPECT_EQ(ComoOtroUsuario([&] { return DanoDeIni(ini).value_or("sano"); }),
              "pertenece a otro usuario y no se puede leer");
    // Renaming takes rights over the folder and none over the file, so a user who cannot read the
    // INI can still move it out of the way. The content was sound all along, as its owner's
    // reading shows afterwards.
    EXPECT_EQ(ComoOtroUsuario([&] { return ApartarIniDanado(ini).value_or("no apartado"); }),
              comun + "/quelix-dañado.ini");
    EXPECT_EQ(DanoDeIni(comun + "/quelix-dañado.ini"), std::nullopt) << "its owner still reads it";
}

TEST_F(Archivos, LosArgumentosLleganEnterosAlPrograma) {
    // A blank, quotes, a variable and a semicolon: if the command went through a shell, or were
    // joined and split again, they would arrive changed or in more than two pieces.
    const QStringList argumentos = {"con blanco", "\"comillas\" $HOME; ls"};
    SimularPrograma("Temp/otro programa.exe");
    EXPECT_EQ(EjecutarYEsperar("temp\\Otro Programa.exe", argumentos, carpeta), 0);
    EXPECT_EQ(ArgumentosDe("Temp/otro programa.exe"), argumentos);
    EXPECT_EQ(EjecutarYEsperar("/bin/false", {}, carpeta), 1);
    // A program that is absent gives a false result here, whereas IniciarPrograma throws for a
    // file that exists but is no program.
    EXPECT_FALSE(EjecutarYEsperar("falta.exe", {}, carpeta));
    EXPECT_THROW(IniciarPrograma("config.ini", {}, carpeta), Error);
}

} // namespace
} // namespace ostrane
