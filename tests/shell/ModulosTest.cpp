/*
 * Spoils one module of an installed folder at a time, runs the program as a user would and checks
 * who complains and in what words. A sound run comes first as the measure for the rest. Then each
 * module goes through each variant: the files are placed, old PDFs removed, the program run, its
 * boxes compared and the sound files put back for the next pass. A module beside the program stops
 * it before any PDF is made, while one under rpt is reported by the viewer, after the PDF exists.
 */
#include "platform/os/Archivos.h"
#include "support/Carpetas.h"
#include "support/Observacion.h"
#include "support/Prueba.h"

#include <QDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace ostrane {
namespace {

/// The modules of an installed program folder, as the program and the viewer load them.
class Modulos : public PruebaConCarpeta {
protected:
    Modulos() : PruebaConCarpeta(Datos::Ejemplo) {}

    /// Project 1's one-line diagram, made and shown as a user asks for it.
    Observacion Visualizar() const {
        // The names are worked in this order, and Salir comes last so that the program ends by
        // itself.
        return Observacion(Ruta("Quelix.exe"),
                           {"VisualitzarProjecte", "ListView1", "chkElec2", "cmdAceptar", "Salir"});
    }

    /// In a file of its own: the folder's files are links to those of the build.
    void Poner(const QString& nombre, const QByteArray& contenido) const {
        // Whatever has the same name in other letter case goes first, so that MOTOR_INFORMES.SO
        // does not lie beside motor_informes.so. Deleting before writing also breaks the link;
        // writing through it would change the build's own file.
        for (const QString& anterior : ListarArchivos(CarpetaDe(Ruta(nombre)), "motor_*"))
            if (QFileInfo(anterior).fileName().compare(QFileInfo(nombre).fileName(), Qt::CaseInsensitive) ==
                0)
                BorrarArchivo(anterior);
        EscribirArchivo(carpeta + '/' + nombre, contenido);
    }

    QStringList Pdfs() const { return ListarArchivos(Ruta("Temp"), "*.pdf"); }
};

TEST_F(Modulos, UnoQueNoEsDeEstaVersionOQueEstaDanadoSeNombraYNoSeCarga) {
    // If the untouched folder does not work, the variants below would prove nothing, hence the
    // ASSERT.
    const Observacion buena = Visualizar();
    const QString creado = "Generado Correctamente|PDF creado correctamente, pulsa aceptar para abrirlo";
    ASSERT_EQ(buena.Cajas("Quelix.exe"), QStringList{creado}) << qPrintable(buena.Escrito);
    EXPECT_EQ(buena.De("pdf.exe"), QStringList{"1_MemoriaTecnica.pdf - Ostrane"});

    const char* danado = "está dañado. Vuelva a instalar el programa.";
    const char* otraVersion = "no pertenece a esta versión del programa. Vuelva a instalar el programa.";
    // Dice is the end of the sentence, after the file's name. It is empty for "falta", whose
    // sentence is worded differently and is put together below.
    const struct {
        const char* Variante;
        const char* Dice;
    } variantes[] = {
        {"more", otraVersion},
        {"fewer", otraVersion},
        {"corto", danado},
        // Of its full length, but its end NUL bytes, as a cut leaves a file that was being copied.
        {"nulos-0x1000", danado},
        {"nulos-0x10000", danado},
        {"sin-suma", danado},
        // Never read, for a FIFO would keep both programs waiting.
        {"suma-fifo", "no es un archivo normal: es una tubería (FIFO). Vuelva a instalar el programa."},
        {"carpeta", "no es un archivo normal: es una carpeta. Vuelva a instalar el programa."},
        {"falta", ""},
    };
    // Named as they lie in the folder, whatever the case of their letters.
    for (const QString modulo : {"motor_pdf.so", "MOTOR_INFORMES.SO", "rpt/Motor_Pdf.so"})
        for (const auto& [variante, dice] : variantes) {
            SCOPED_TRACE(qPrintable(modulo + ' ' + variante));
            const QString nombre = QFileInfo(modulo).fileName();
            // The build names its files in lower case, whatever the spelling under test.
            const QString propio = EnCompilado("bin/" + nombre.toLower());
            const QString suma = modulo + ".sha256";
            if (variante == QString("falta")) {
                // Placing an empty file and deleting it clears the other spellings too, which
                // deleting this one name might leave behind. The variants below do the same.
                Poner(modulo, {});
                BorrarArchivo(carpeta + '/' + modulo);
            } else if (variante == QString("corto")) {
                const QByteArray entero = LeerArchivo(propio);
                // Three quarters of the file: of 4000 bytes, 3000 are kept.
                Poner(modulo, entero.left(entero.size() * 3 / 4));
            } else if (QString(variante).startsWith("nulos-")) {
                QByteArray nulos = LeerArchivo(propio);
                // What follows "nulos-" is the offset in hexadecimal: "0x1000" gives 4096, and
                // from that byte on all become NUL while the length stays the same.
                const qsizetype desde = QString(variante).mid(6).toInt(nullptr, 16);
                nulos.replace(desde, nulos.size() - desde, QByteArray(nulos.size() - desde, '\0'));
                Poner(modulo, nulos);
            } else if (variante == QString("sin-suma")) {
                Poner(suma, {});
                BorrarArchivo(carpeta + '/' + suma);
            } else if (variante == QString("suma-fifo")) {
                Poner(suma, {});
                BorrarArchivo(carpeta + '/' + suma);
                ASSERT_EQ(::mkfifo(QFile::encodeName(carpeta + '/' + suma).constData(), 0644), 0);
            } else if (variante == QString("carpeta")) {
                Poner(modulo, {});
                BorrarArchivo(carpeta + '/' + modulo);
                CrearCarpeta(carpeta + '/' + modulo);
            } else {
                // With the sum that its own build wrote.
                const QString otro =
                    EnCompilado("bin/another-version/" + QString(variante) + '/' + nombre.toLower());
                // Module and sum agree with each other here, so comparing them finds nothing wrong
                // and the refusal has to come from the version.
                Poner(modulo, LeerArchivo(otro));
                Poner(suma, LeerArchivo(otro + ".sha256"));
            }
            // A PDF left by the previous pass would spoil the check that none was made.
            for (const QString& pdf : Pdfs())
                BorrarArchivo(pdf);

            const Observacion vista = Visualizar();
            // As it lies relative to the program folder.
            const QString enCarpeta = modulo.startsWith("rpt/") ? "rpt/" + nombre : nombre;
            // A missing file is named in lower case, having no spelling of its own, and one that
            // is there as it is spelt. For "suma-fifo" the sum is named instead: "El archivo
            // motor_pdf.so.sha256 no es un archivo normal".
            const QString texto =
                variante == QString("falta")
                    ? "Falta el archivo " + enCarpeta.toLower() + ". Vuelva a instalar el programa."
                    : "El archivo " + enCarpeta + (variante == QString("suma-fifo") ? ".sha256 " : " ") +
                          dice;
            if (modulo.startsWith("rpt/")) {
                // The program itself does not need the viewer's module, so it still reports its
                // PDF as made.
                EXPECT_EQ(vista.Cajas("Quelix.exe"), QStringList{creado});
                EXPECT_EQ(vista.De("pdf.exe"), QStringList{"Ostrane|" + texto}) << qPrintable(vista.Escrito);
            } else {
                const QStringList dicho = vista.Cajas("Quelix.exe");
                // There must be a single box, but it may say more than the expected sentence.
                EXPECT_TRUE(dicho.size() == 1 && dicho[0].contains(texto))
                    << qPrintable(dicho.join('\n') + '\n' + vista.Escrito);
                EXPECT_EQ(Pdfs(), QStringList());
            }
            // A refused module is reported and the program still ends normally, not by a crash.
            EXPECT_EQ(vista.Salida, 0) << qPrintable(vista.Escrito);
            // Only the variant "carpeta" leaves a folder here, which must go before a file can
            // take its name. For a plain file the call does nothing, and Poner replaces it.
            QDir(carpeta + '/' + modulo).removeRecursively();
            Poner(modulo, LeerArchivo(propio));
            Poner(suma, LeerArchivo(propio + ".sha256"));
        }
}

} // namespace
} // namespace ostrane
