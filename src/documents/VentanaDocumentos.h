#pragma once

#include "documents/GruposDeDocumentos.h"
#include "model/Edicion.h"
#include "widgets/ListaProyectos.h"
#include "widgets/Ventana.h"

namespace ostrane {

/// What the print window and the view window share: the project list, the groups, and the run.
class VentanaDocumentos : public Ventana {
protected:
    VentanaDocumentos(const QString& nombre, const QString& titulo, Entorno& entorno, Edicion& edicion,
                      TrabajoImpresion& trabajo, ListaProyectos::Eleccion eleccion);

    /// The eight groups in two columns: those of the installation, and those of its supply line.
    static QLayout* EnDosColumnas(const std::function<QLayout*(const GrupoDeDocumentos&)>& crear);
    static QWidget* NotaDe(const GrupoDeDocumentos& grupo);
    QPushButton* BotonGrande(const QString& nombre, const QString& texto, const QString& icono,
                             std::function<void()> accion);

    /// Produces the set of each chosen project under the progress window, with `bandera` set, and hands the
    /// path of each that is made to `rematar`. When a project fails, or `rematar` throws, none of its files
    /// is left and the others still go on; the user is told at the end, and the result is false.
    bool Producir(bool EstadoEdicion::*bandera, const DocumentosElegidos& elegidos, const QString& carpeta,
                  const std::function<void(const QString& ruta)>& rematar = {});

    Entorno& entorno_;
    ListaProyectos* lista_;

private:
    Edicion& edicion_;
    TrabajoImpresion& trabajo_;
};

} // namespace ostrane
