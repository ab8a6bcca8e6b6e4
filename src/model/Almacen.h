#pragma once

#include "model/Edicion.h"
#include "platform/sql/BaseDatos.h"
#include "services/Mensajes.h"

#include <functional>

// The stored projects. Each is written and removed whole, or not at all.
namespace ostrane {

bool ExisteProyecto(BaseDatos& base, qint16 idProyecto);

/// What GrabarProyecto throws, having written nothing, when the stored project is no longer the one that was
/// read: another window or another copy of the program has saved it, or removed it, since.
class ProyectoCambiado : public Error {
public:
    explicit ProyectoCambiado(qint16 idProyecto);
};

/// The first number after the counter's that no stored project has. Throws when it would pass 32767.
qint16 SiguienteNumeroLibre(BaseDatos& base);

inline constexpr int PasosDeGrabacion = 4;
/// Receives the caption of each step of a save, before the step starts.
using AnunciarPaso = std::function<void(const QString&)>;

/// Stores the model, and the state's NumeroDiferenciales, under a number. While ProyectoNuevo or
/// CopiandoProyecto is set the number must be free, and the counter advances to it; otherwise, when the
/// state has a HuellaGuardada, the stored project must still be as CargarProyecto read it, or
/// ProyectoCambiado is thrown.
/// Any other failure undoes everything, shows the error box and gives false.
[[nodiscard]] bool GrabarProyecto(Mensajes& mensajes, BaseDatos& base, qint16 idProyecto,
                                  const ModeloProyecto& modelo, const EstadoEdicion& estado,
                                  const AnunciarPaso& anunciar = {});

/// Empties the model and reads a stored project into it, with its secondary supply lines, the state's three
/// counts of differentials and the state's HuellaGuardada.
/// A row that is missing leaves its slot empty, so a number that is not stored gives an empty project.
/// The first failure shows the error box and gives false: the model is then incomplete and must not be saved.
[[nodiscard]] bool CargarProyecto(Mensajes& mensajes, BaseDatos& base, qint16 idProyecto,
                                  ModeloProyecto& modelo, EstadoEdicion& estado);

/// Reads a stored project as its documents read it, so that what they would print can be held to the rules: a
/// value that is missing, or not of its kind, leaves its field empty ("" or 0), and the rest is read all the
/// same. Throws only when a table cannot be read at all.
void LeerProyectoComoSeImprime(BaseDatos& base, qint16 idProyecto, ModeloProyecto& modelo,
                               EstadoEdicion& estado);

/// Removes a project with its assignments of supply lines. Throws, having removed nothing, when it cannot.
void EliminarProyecto(BaseDatos& base, qint16 idProyecto);

} // namespace ostrane
