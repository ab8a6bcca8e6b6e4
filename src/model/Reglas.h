#pragma once

#include "model/Calculos.h"
#include "model/Edicion.h"

// The rules across the model that no single dialog owns.
namespace ostrane {

/// The current from which a differential should have a switch of its own.
inline constexpr int AmperiosConInterruptor = 40;

/// The use of an installation that is a charging point.
inline constexpr const char* UsoRecargaVehiculo = "RECARGA VEHÍCULO ELÉCTRICO";

/// The main differentials that the installation data count: Numero1 + Numero2 + Numero3, which may pass
/// MaxDiferenciales. Throws when one of them is neither blank nor a number.
int ContarDiferenciales(const DatosCabecera& cabecera);

/// Lays out the hub's switch buttons. They are offered from 40 A, of the main switch or of the breakers of
/// one differential together; below that every switch chosen is dropped.
void MostrarInterruptores(Edicion& edicion);

// The differentials that have a line: those of the main panel, and those of all the sub-panels.
qint16 DiferencialesEnUso(const ModeloProyecto& modelo);
qint16 DiferencialesSubEnUso(const ModeloProyecto& modelo);

/// Whether a sub-panel holds anything: its feeder or a line of one of its differentials.
bool TieneDatos(const DatosSubcuadro& subcuadro);

/// Of a main differential that the installation data do not count, so that it cannot be opened: what the
/// user is told of it, such as "el diferencial 4 no está en uso: en Datos de la Instalación constan 3
/// diferenciales". Nothing for one that they count.
std::optional<QString> DiferencialSinUso(const DatosCabecera& cabecera, int diferencial);

/// A main differential has a sub-panel exactly when one of its lines reads "SUBCUADRO". Tells the first
/// that breaks it, as the user is told.
std::optional<QString> FaltaEnSubcuadros(const ModeloProyecto& modelo);

// The names by which the user is told of each part of the electrical design.
QString NombreDeSubcuadroIga(int subcuadro);
QString NombreDeSubcuadroPia(int diferencial);
QString NombreDeDiferencial(const QString& cuadro, int diferencial);

/// What the project's supply gives (ClasificarSuministro); one whose text is none of the list's ("0" before
/// it is chosen) is known by its voltage alone.
ClaseSuministro SuministroDe(const DatosCabecera& cabecera);

/// A voltage system, of a differential or of a feeder, that the supply cannot give: 400 V from 230 V, or
/// three phases from one.
bool TensionAjena(int tension, const DatosCabecera& cabecera);

/// How a system is named to the user: "230 V", "230 III", "400 V".
QString NombreDeSistema(int tension);

/// The derivation line, every feeder, and every differential in use with its circuits, in the main panel or
/// in any sub-panel, whose system, or whose cable's number of conductors, the supply cannot give; told as the
/// user is told, in twenty lines at most, or nothing when all of them fit. A supply that is none of the
/// list's is named instead, since what it gives is not known. The text ends by asking the user to choose, and
/// `cierre` ends that sentence: "Finalizar" says more there.
std::optional<QString> FaltaEnTensiones(const ModeloProyecto& modelo, const QString& cierre = ".");

/// True when the differentials in use do not outnumber those foreseen.
bool ComprobarCompletado(const ModeloProyecto& modelo, const EstadoEdicion& estado);

/// What "Finalizar" tells of ComprobarCompletado when it is false.
inline constexpr const char* DiferencialesNoPrevistos =
    "Error en la especificación de diferenciales en Datos de la Instalación";

/// Every rule of the project that a project must keep to be saved or printed, each told as "Finalizar" tells
/// it, in that order, the request to choose ended by `cierre`; empty when it keeps them all.
QStringList FaltasDelProyecto(const ModeloProyecto& modelo, const EstadoEdicion& estado,
                              const QString& cierre = ".");

/// Once a line's power has been typed by hand, the power to install is the maximum admissible one.
void SumarPotenciaPias(DatosCabecera& cabecera);

/// The power of all the lines of a sub-panel, which becomes that of the line that feeds it.
double SumarPotenciasSubcuadro(const DatosSubcuadro& subcuadro);

} // namespace ostrane
