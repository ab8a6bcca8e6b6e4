#include "support/Prueba.h"

#include "services/ActualizacionBD.h"
#include "services/Configuracion.h"
#include "support/Carpetas.h"

#include <QDir>
#include <QProcess>
#include <QtCore/qtestsupport_core.h>

namespace ostrane {

// Inside the build folder, where its programs can be linked in place of copied.
PruebaConCarpeta::PruebaConCarpeta(Datos datos)
    : temporal(EnCompilado("prueba-XXXXXX")), carpeta(temporal.filePath("un año")) {
    QStringList argumentos = {EnCompilado(""), carpeta, "--link"};
    if (datos == Datos::Ejemplo)
        argumentos << "--demo";
    Ejecutar(EnFuentes("scripts/lay-out"), argumentos);
}

PruebaConCarpeta::~PruebaConCarpeta() {
    QDir::setCurrent(EnCompilado("")); // the start-up moves into the program folder
}

void PruebaConCarpeta::SimularPrograma(const QString& nombre) const {
    BorrarArchivo(Ruta(nombre));
    EscribirArchivo(Ruta(nombre),
                    "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$0.new\" && mv \"$0.new\" \"$0.args\"\n");
    QFile::setPermissions(Ruta(nombre), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList PruebaConCarpeta::ArgumentosDe(const QString& nombre) const {
    const QString registro = Ruta(nombre) + ".args";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ExisteArchivo(registro); }, 60'000));
    const QString argumentos = LeerArchivo(registro);
    BorrarArchivo(registro);
    return argumentos.split('\n', Qt::SkipEmptyParts);
}

Prueba::Prueba(Datos datos) : PruebaConCarpeta(datos), entorno{guion, {.CarpetaPrograma = carpeta}} {
    ConexionesDatos& conexiones = entorno.Conexiones;
    conexiones.RutaIni = Ruta("quelix.ini");
    conexiones.RutaBD = Ruta("quelix.mdb");
    LeerRutasDaz(conexiones);
    Llegir_Configuracio_Logos(entorno.Aplicacion);
    base.Abrir(conexiones.RutaBD);
    daz.Abrir(Ruta(conexiones.RutaBDDaz));
    for (BaseDatos* cada : {&base, &daz})
        cada->Ejecutar("PRAGMA synchronous = OFF"); // no test pulls the plug
    ActualizarBaseDatos(base, Ruta("TipoVia.txt"));
}

QString Ejecutar(const QString& herramienta, const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(herramienta, argumentos);
    const bool correcto = proceso.waitForFinished(-1) && proceso.exitStatus() == QProcess::NormalExit &&
                          proceso.exitCode() == 0;
    EXPECT_TRUE(correcto) << qUtf8Printable(herramienta) << ": "
                          << proceso.readAllStandardError().constData();
    return proceso.readAllStandardOutput();
}

} // namespace ostrane
