#pragma once

#include "documents/Generador.h"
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

    /// Produces the set of each chosen project under the progress window, with `bandera` set, and has
    /// `rematar` finish each before it takes its place. A project that fails keeps what it had in the folder,
    /// and the others still go on. At the end one error box names each that failed, the document and the
    /// cause; the result is then false.
    ///
    /// With a blank `carpeta` every document goes to the printer that was the default when the run began,
    /// and a project that fails also says which of its documents had been sent. Espera() tells afterwards
    /// whether some still wait in the printer's queue, unprinted.
    bool Producir(bool EstadoEdicion::*bandera, const DocumentosElegidos& elegidos, const QString& carpeta,
                  const Rematar& rematar = {});
    /// "la impresora taller está detenida: los documentos esperan en su cola", or "" when none waits.
    const QString& Espera() const { return espera_; }

    /// The error box of a run, with one line for each failure.
    void AvisarFallos(const QStringList& fallos);
    /// One of those lines.
    static QString DescribirFallo(int idProyecto, const std::exception& fallo);
    /// What of a project that failed had reached the printer.
    static QString DescribirEnviados(const QStringList& enviados);

    Entorno& entorno_;
    ListaProyectos* lista_;

private:
    Edicion& edicion_;
    TrabajoImpresion& trabajo_;
    QString espera_;
};

} // namespace ostrane
