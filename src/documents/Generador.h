#pragma once

#include "model/Edicion.h"
#include "supplyline_docs/Paginas.h"

#include <functional>

namespace ostrane {

/// Told of each stage of a set as it starts, whether or not any of its documents was chosen.
using AlAvanzar = std::function<void(const QString& etapa)>;
inline constexpr int EtapasDelJuego = 9;

/// Called while the run waits for another copy of the program that is making documents, a tenth of a
/// second apart.
using AlEsperar = std::function<void()>;

/// Finishes the complete set at `ruta` before it takes its place; the signature, for one. Throws to refuse
/// it.
using Rematar = std::function<void(const QString& ruta)>;

/// Why the set of a project was not made: the document, in the words of its group, and the cause.
class FalloDelJuego : public Error {
public:
    FalloDelJuego(const QString& documento, const Error& causa)
        : Error(causa.Numero(), documento + ": " + causa.Descripcion()), documento_(documento),
          causa_(causa.Descripcion()) {}

    const QString& Documento() const { return documento_; }
    const QString& Causa() const { return causa_; }

private:
    QString documento_;
    QString causa_;
};

/// Produces the chosen documents of one stored project, numbered from page 1, the attached certificate of
/// the company and the site plans included. With a blank `carpeta` they go to the default printer.
/// Otherwise the set is made out of sight and, once it is complete, every page counted and `rematar` done,
/// takes the place of the file RutaDelJuego() in one step; nothing else in the folder changes.
///
/// The work tables are filled and read by one run at a time, among all the copies of the program on the
/// databases: a run waits for the other copy's, and then removes what dead runs left in Temp.
///
/// Every page shows the project as it was stored when the run began to read it, once it had its turn: it
/// reads a copy of the project database taken then, so that a save or a delete in another window neither
/// waits for the set nor reaches it.
///
/// Throws a FalloDelJuego when any document failed, or an Error when there was none to make or the project
/// was no longer stored; the folder is then as it was. The caller has set one of the printing flags of
/// `edicion`.
void Imprimir_Proyecto_WebBrowser(Entorno& entorno, const Edicion& edicion, TrabajoImpresion& trabajo,
                                  const DocumentosElegidos& elegidos, const QString& carpeta,
                                  const AlAvanzar& alAvanzar = {}, const Rematar& rematar = {},
                                  const AlEsperar& alEsperar = {});

} // namespace ostrane
