#pragma once

#include "services/Entorno.h"
#include "support/Guion.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ostrane {

enum class Datos { Vacios, Ejemplo };

/// A program folder of the test's own, freshly laid out as `./run --install` does it, under a path with
/// a blank and an "ñ". Nothing in it has been started or opened yet.
class PruebaConCarpeta : public testing::Test {
protected:
    explicit PruebaConCarpeta(Datos datos = Datos::Vacios);
    ~PruebaConCarpeta() override;

    QString Ruta(const QString& nombre) const { return ResolverRuta(nombre, carpeta); }

    /// Puts a program in the folder that does nothing but record its arguments, replacing any of that name.
    void SimularPrograma(const QString& nombre) const;
    /// Waits for such a program to have run, and gives its arguments.
    QStringList ArgumentosDe(const QString& nombre) const;

    QTemporaryDir temporal;
    QString carpeta;
    Guion guion;
};

/// The same folder as the start-up leaves it: settings read, both databases open and brought up to date.
class Prueba : public PruebaConCarpeta {
protected:
    explicit Prueba(Datos datos = Datos::Vacios);

    Entorno entorno;
    BaseDatos& base = entorno.Conexiones.ConexionBD;
    BaseDatos& daz = entorno.Conexiones.ConexionDaz;
};

/// Runs a tool from the search path, which must succeed, and gives what it printed.
QString Ejecutar(const QString& herramienta, const QStringList& argumentos);

} // namespace ostrane
