#include "platform/os/Archivos.h"
#include "support/Carpetas.h"
#include "support/Observacion.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>

#include <unistd.h>

#include <gtest/gtest.h>

namespace ostrane {
namespace {

/// The program's own files that an update replaces, and one that it brings.
const QStringList Propios = {"Quelix.exe", "motor_pdf.so", "motor_informes.so", "rpt/motor_pdf.so",
                             "rpt/pdf.exe"};
constexpr const char* Traido = "rpt/año/nueva.rpt";

class ActualizacionCortada : public PruebaConCarpeta {
protected:
    ActualizacionCortada() : PruebaConCarpeta(Datos::Ejemplo) {}

    /// The version, "2.41" or "2.42", when every file of the program is of the same one.
    QString Version() const {
        QStringList versiones;
        for (const QString& propio : Propios)
            versiones << (!ExisteArchivo(Ruta(propio))                 ? "ninguna"
                          : LeerArchivo(Ruta(propio)).endsWith("2.42") ? "2.42"
                                                                       : "2.41");
        versiones << (ExisteArchivo(Ruta(Traido)) ? "2.42" : "2.41");
        versiones.removeDuplicates();
        return versiones.size() == 1 ? versiones[0] : versiones.join(" y ");
    }

    /// But for the update's lock, which stays as every lock of the program does.
    QStringList Restos() const {
        QStringList restos = QDir(carpeta).entryList({".actualizacion*", "Backup.exe", "actOstrane.exe*"},
                                                     QDir::AllEntries | QDir::Hidden);
        restos.removeOne(".actualizacion.lock");
        return restos;
    }

    /// The program folder as it was at `origen`.
    void Reponer(const QString& origen) const {
        QDir(carpeta).removeRecursively();
        Ejecutar("cp", {"-a", origen, carpeta});
    }

    /// Publishes version 2.42 of the program on `servidor`.
    void PublicarNueva(const ServidorFtp& servidor) const {
        // Each of the program's files with a mark at its end, which a program and a module carry without
        // harm.
        const QString nueva = temporal.filePath("nueva");
        for (const QString& propio : Propios) {
            CrearCarpeta(CarpetaDe(nueva + '/' + propio));
            const QByteArray marcado = LeerArchivo(Ruta(propio)) + "2.42";
            EscribirArchivo(nueva + '/' + propio, marcado);
            if (propio.endsWith(".so")) // with the sum that the build would write
                EscribirArchivo(nueva + '/' + propio + ".sha256",
                                QCryptographicHash::hash(marcado, QCryptographicHash::Sha256).toHex() + "  " +
                                    QFileInfo(propio).fileName().toUtf8() + '\n');
        }
        CrearCarpeta(nueva + "/RPT");
        CrearCarpeta(nueva + "/RPT/año");
        EscribirArchivo(nueva + "/RPT/año/nueva.rpt", "plantilla");
        for (const QString nombre : {"koldcomp", "instalacion.ini"})
            QFile::link(Ruta(nombre), nueva + '/' + nombre);
        servidor.Publicar(nueva);
    }

    /// What a start says when it undoes an update that its plan tells was cut short.
    static constexpr const char* Deshecha =
        "Ostrane|La última actualización no se llegó a completar y se ha deshecho: el programa sigue en la "
        "versión anterior. Vuelva a ejecutar la actualización cuando quiera.";

    /// Runs the program with those orders, killed after that many steps of the replacement of its files.
    Observacion Matar(int pasos, const QStringList& ordenes) const {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("LD_PRELOAD", EnCompilado("bin/matador.so"));
        ambiente.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
        ambiente.insert("OSTRANE_CARPETA", carpeta);
        ambiente.insert("OSTRANE_MATAR_TRAS", QString::number(pasos));
        return Observacion(Ruta("Quelix.exe"), ordenes, ambiente);
    }

    /// Starts the program and makes a PDF with it, which fails unless its files belong together; gives their
    /// version. `deshecha`: whether the start said that it undid an update.
    QString Imprimir(bool* deshecha = nullptr) const {
        const Observacion siguiente(Ruta("Quelix.exe"),
                                    {"VisualitzarProjecte", "ListView1", "chkElec2", "cmdAceptar", "Salir"});
        QStringList cajas = siguiente.Cajas("Quelix.exe");
        const bool dicho = cajas.removeOne(Deshecha);
        if (deshecha)
            *deshecha = dicho;
        EXPECT_EQ(cajas,
                  QStringList{"Generado Correctamente|PDF creado correctamente, pulsa aceptar para abrirlo"})
            << qPrintable(siguiente.Escrito);
        EXPECT_EQ(siguiente.De("pdf.exe"), QStringList{"1_MemoriaTecnica.pdf - Ostrane"});
        EXPECT_EQ(Restos(), QStringList());
        return Version();
    }
};

TEST_F(ActualizacionCortada, LaSiguienteArrancadaLaTerminaOLaDeshaceYElProgramaImprime) {
    const ServidorFtp servidor(carpeta);
    PublicarNueva(servidor);
    const QString antes = temporal.filePath("antes");
    Ejecutar("cp", {"-a", carpeta, antes});

    QStringList versiones;
    QString soloFaltaElEjecutable;
    int pasos = 0;
    for (; pasos < 100; ++pasos) {
        SCOPED_TRACE(pasos);
        Reponer(antes);
        const Observacion actualizacion = Matar(pasos, {"Actualitzar", "cmdIniciar"});
        if (!actualizacion.Muerto)
            EXPECT_EQ(actualizacion.Cajas("Quelix.exe"),
                      QStringList{"Info|Actualización finalizada correctamente ...\n"
                                  "Es necesario volver a ejecutar la aplicación ..."})
                << qPrintable(actualizacion.Escrito);
        else
            EXPECT_NE(Restos(), QStringList()) << "killed before it touched the folder";
        if (soloFaltaElEjecutable.isEmpty() && Version() == "2.41 y 2.42" &&
            !LeerArchivo(Ruta("Quelix.exe")).endsWith("2.42")) {
            soloFaltaElEjecutable = temporal.filePath("cortada");
            Ejecutar("cp", {"-a", carpeta, soloFaltaElEjecutable});
        }
        // Cut before its executable, with its plan written, it is undone, and said.
        const bool conPlan = QFileInfo::exists(Ruta(".actualizacion/plan"));
        bool deshecha = false;
        versiones << Imprimir(&deshecha);
        EXPECT_EQ(deshecha, conPlan && versiones.last() == "2.41");
        if (!actualizacion.Muerto)
            break;
    }
    // Cut before the executable was replaced, the update is undone; after, it is finished.
    EXPECT_GT(pasos, 2 * Propios.size()) << "the kill came at fewer steps than the files replaced";
    versiones.removeDuplicates();
    EXPECT_EQ(versiones, (QStringList{"2.41", "2.42"}));

    // The start that undoes an update cut just before the executable can itself be cut at each of its steps.
    ASSERT_FALSE(soloFaltaElEjecutable.isEmpty());
    for (int deshechos = 0; deshechos < 100; ++deshechos) {
        SCOPED_TRACE(deshechos);
        Reponer(soloFaltaElEjecutable);
        const Observacion arranque = Matar(deshechos, {"Salir"});
        const bool muerto = arranque.Muerto;
        if (!muerto) {
            EXPECT_EQ(arranque.Cajas("Quelix.exe"), QStringList{Deshecha});
        }
        EXPECT_EQ(Imprimir(), "2.41");
        if (!muerto)
            break;
        EXPECT_LT(deshechos, 99);
    }

    // Two copies that start together on it: one undoes it while the other waits or finds it undone.
    Reponer(soloFaltaElEjecutable);
    const Observacion dos(Ruta("Quelix.exe"), {"Salir"}, QProcessEnvironment::systemEnvironment(), 2);
    EXPECT_FALSE(dos.Muerto) << qPrintable(dos.Escrito);
    EXPECT_EQ(Imprimir(), "2.41");
}

TEST_F(ActualizacionCortada, UnPlanIlegibleSeDiceYSeDeshaceConLoApartado) {
    const ServidorFtp servidor(carpeta);
    PublicarNueva(servidor);
    const QString antes = temporal.filePath("antes");
    Ejecutar("cp", {"-a", carpeta, antes});
    // Killed after its first replacements, before the executable.
    for (int pasos = 1; Version() != "2.41 y 2.42"; ++pasos) {
        ASSERT_LT(pasos, 100);
        Reponer(antes);
        Matar(pasos, {"Actualitzar", "cmdIniciar"});
    }
    ASSERT_FALSE(LeerArchivo(Ruta("Quelix.exe")).endsWith("2.42"));
    const QString cortada = temporal.filePath("cortada");
    Ejecutar("cp", {"-a", carpeta, cortada});

    // Its plan left unreadable by a cut: the start says so and puts back what was set aside, from how it
    // lies, and a later update goes through.
    QString repuestosSinRestos;
    for (const QString dano : {"nulos", "carpeta", "con restos"}) {
        SCOPED_TRACE(qPrintable(dano));
        Reponer(cortada);
        // What a cut leaves while a file is set aside: a copy half made, where the folder has no second names
        // for a file, or a second name of the file still in its place.
        QString enSuSitio;
        if (dano == "con restos") {
            QDirIterator uno(Ruta(".actualizacion/apartados"), QDir::Files, QDirIterator::Subdirectories);
            ASSERT_TRUE(uno.hasNext());
            const QString apartado = uno.next();
            enSuSitio = carpeta + '/' + QDir(Ruta(".actualizacion/apartados")).relativeFilePath(apartado);
            EscribirArchivo(apartado + ".parcial", "a medias");
            BorrarArchivo(enSuSitio);
            ASSERT_TRUE(QFile::rename(apartado, enSuSitio));
            ASSERT_EQ(
                ::link(QFile::encodeName(enSuSitio).constData(), QFile::encodeName(apartado).constData()), 0);
        }
        const QString plan = Ruta(".actualizacion/plan");
        const qsizetype largo = QFileInfo(plan).size();
        ASSERT_GT(largo, 0);
        BorrarArchivo(plan);
        if (dano == "nulos")
            EscribirArchivo(plan, QByteArray(largo, '\0'));
        else
            CrearCarpeta(plan);
        const QStringList dicho = Observacion(Ruta("Quelix.exe"), {"Salir"}).Cajas("Quelix.exe");
        ASSERT_EQ(dicho.size(), 1) << qPrintable(dicho.join('\n'));
        EXPECT_TRUE(
            dicho[0].startsWith("Ostrane|La última actualización se cortó y su plan, "
                                ".actualizacion/plan, estaba dañado, como lo deja un corte de luz. "
                                "Se han vuelto a poner los archivos del programa que se habían apartado ("))
            << qPrintable(dicho[0]);
        EXPECT_TRUE(dicho[0].endsWith("el programa sigue en la versión anterior.")) << qPrintable(dicho[0]);
        const QString repuestos = dicho[0].section('(', 1, 1).section(')', 0, 0);
        if (dano == "nulos")
            repuestosSinRestos = repuestos;
        if (dano == "con restos") {
            EXPECT_EQ(repuestos.toInt(), repuestosSinRestos.toInt() - 1)
                << "a second name is no file put back";
            EXPECT_FALSE(QFileInfo::exists(enSuSitio + ".parcial"))
                << "a half copy is no file of the program";
        }
        EXPECT_EQ(Imprimir(), "2.41");
    }
    EXPECT_EQ(Observacion(Ruta("Quelix.exe"), {"Actualitzar", "cmdIniciar"}).Cajas("Quelix.exe"),
              QStringList{"Info|Actualización finalizada correctamente ...\n"
                          "Es necesario volver a ejecutar la aplicación ..."});
    EXPECT_EQ(Imprimir(), "2.42");
}

} // namespace
} // namespace ostrane
