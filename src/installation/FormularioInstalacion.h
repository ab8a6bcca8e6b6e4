#pragma once

#include "model/Edicion.h"
#include "services/Mensajes.h"

// The installation data as the user typed them, and the rules that take them into the project.
namespace ostrane {

// The values of DatosCabecera's TipoDiseno and TipoTramite.
enum Diseno : qint16 { SinDiseno, ConProyecto, ConMemoria };
enum Tramite : qint16 { Nueva = 1, Ampliacion, Reforma, CambioDeNombre };

/// Whether the work alters an installation, whose original power must then be stated.
inline bool PidePotenciaOriginal(int tramite) {
    return tramite == Ampliacion || tramite == Reforma;
}

/// One row of the summary of the differentials foreseen. It counts only when it names its circuit.
struct FilaResumen {
    QString Circuito;
    QString Numero;    ///< on the main panel
    QString DifSubCap; ///< in sub-panels or at the head
    QString Intensidad, Sensibilidad;

    bool operator==(const FilaResumen&) const = default;
};
inline constexpr int FilasResumen = 3;

/// The author of the project: name, address, town, telephone, association and endorsement number.
using Autor = std::array<QString, 6>;

struct FormularioInstalacion {
    QString Uso, Superficie, Presupuesto;
    qint16 TipoDiseno = ConMemoria;
    ostrane::Autor Autor;
    qint16 TipoTramite = Nueva;
    std::array<FilaResumen, FilasResumen> Resumen;
    QString Tension, Iga, Seccion, Resistencia;
    bool Basica = false;
    QString PotAnterior = "0", PotMaxima, PotInstalar;
    QString Esquema, Ip;

    bool operator==(const FormularioInstalacion&) const = default;
};

Autor AutorDe(const DatosCabecera& cabecera);
/// The form of a new project, with no more than what a supply line may have brought into its header.
FormularioInstalacion FormularioInicial(const DatosCabecera& cabecera);
/// The form of a project whose installation data were accepted before.
FormularioInstalacion FormularioGuardado(const DatosCabecera& cabecera);

/// What keeps a form from being accepted.
struct Reparo {
    QString Control; ///< the name of the box to put right
    QString Texto;   ///< none when the user chose not to go on
    ostrane::Icono Icono = Icono::Informacion;
    QString Titulo = "Info";
};

/// The first mandatory box that is empty or malformed.
std::optional<Reparo> BuscarFalta(const FormularioInstalacion& formulario);

/// Checks a form that lacks nothing against the project, asks about the optional data left out, and then
/// writes it into the model and lays out the hub's differentials. After a Reparo the project has taken, at
/// most, the counts foreseen and the two types.
std::optional<Reparo> AceptarInstalacion(const FormularioInstalacion& formulario, Edicion& edicion,
                                         Mensajes& mensajes);

} // namespace ostrane
