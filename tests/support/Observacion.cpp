/*
 * Runs a program under the observer plugin, set up wholly through environment variables, and
 * collects what it showed and printed. The observer's notices and the standard output go to two
 * files at fixed paths in one temporary folder, shared by all Observacion objects. Each
 * constructor deletes both, so De must be asked before the next Observacion is made.
 */
#include "support/Observacion.h"

#include "platform/os/Archivos.h"
#include "support/Carpetas.h"
#include "support/Servidores.h"

#include <QFileInfo>

#include <QtCore/qtestsupport_core.h>
#include <deque>

#include <gtest/gtest.h>

namespace ostrane {
namespace {

QString Avisos() {
    static QTemporaryDir carpeta;
    return carpeta.filePath("avisos");
}

/// In a file, not a pipe, that outlives the programs that it starts.
QString Salidas() {
    return Avisos() + ".salida";
}

} // namespace

Observacion::Observacion(const QString& programa, const QStringList& ordenes, QProcessEnvironment ambiente,
                         int copias) {
    QFile::remove(Avisos());
    QFile::remove(Salidas());
    ambiente.insert("QT_PLUGIN_PATH", EnCompilado("bin/plugins"));
    ambiente.insert("QT_QPA_GENERIC_PLUGINS", "observador");
    ambiente.insert("OSTRANE_AVISOS", Avisos());
    ambiente.insert("OSTRANE_ORDENADO", QFileInfo(programa).fileName());
    ambiente.insert("OSTRANE_ORDENES", ordenes.join(','));
    // Added after the options already there, which are kept.
    ambiente.insert("ASAN_OPTIONS", ambiente.value("ASAN_OPTIONS") + ":detect_leaks=0");
    std::deque<ProcesoDePrueba> procesos(copias);
    for (ProcesoDePrueba& proceso : procesos) {
        proceso.setProcessEnvironment(ambiente);
        // Appending lets several copies share the file without overwriting one another.
        proceso.setStandardOutputFile(Salidas(), QIODevice::Append);
        proceso.start(programa, {});
    }
    Salida = 0;
    // Waiting only begins once all have started, so that the copies really run side by side. Exit
    // codes 0, 3 and 1 leave 3 in Salida.
    for (ProcesoDePrueba& proceso : procesos) {
        EXPECT_TRUE(proceso.waitForFinished(180'000)) << qPrintable(programa);
        Muerto = Muerto || proceso.exitStatus() == QProcess::CrashExit;
        Salida = std::max(Salida, proceso.exitCode());
    }
    Escrito = QString::fromUtf8(LeerArchivo(Salidas()));
}

// A notice is one line, "program|title|text", with its line breaks written as \n. The bar in the
// comparison keeps "menu" from taking the lines of "menu2". The file is read afresh at each poll
// and may not exist yet; after 60 seconds without a line the list is empty.
QStringList Observacion::De(const QString& programa) const {
    const auto lineas = [&] {
        QStringList suyas;
        if (QFileInfo(Avisos()).isFile())
            for (const QString& linea : QString::fromUtf8(LeerArchivo(Avisos())).split('\n'))
                if (linea.startsWith(programa + '|'))
                    suyas << linea.mid(programa.size() + 1).replace("\\n", "\n");
        return suyas;
    };
    return QTest::qWaitFor([&] { return !lineas().isEmpty(); }, 60'000) ? lineas() : QStringList();
}

} // namespace ostrane
