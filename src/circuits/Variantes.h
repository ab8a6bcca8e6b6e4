#pragma once

#include "model/Edicion.h"

#include <variant>

// There is one differential editor and one feeder editor. All that tells their variants apart is here, but
// for the line that feeds a sub-panel, which is frmDiferencial's.
namespace ostrane {

using DiferencialEditado = std::variant<DiferencialCuadro*, DiferencialSub*>;

struct VarianteDiferencial {
    const char* Ventana;
    const char* Titulo;
    const char* ListaClase; ///< the name of the list of classes
    const char* PreguntaDesdoblar = "¿Quiere desdoblar en subcircuitos independientes?";

    /// The differential that the cursors name, and its name for the user.
    DiferencialEditado (*Diferencial)(Edicion&);
    QString (*Nombre)(const CursoresEdicion&);
    bool SeccionesVisitadas::*Visitado;
    /// The flag to raise when a power has been typed over the computed one, if there is any.
    bool& (*SumaPendiente)(Edicion&) = nullptr;
    /// The sub-panel, if it is of the kind that may feed a single receiver.
    DatosSubcuadro& (*SubcuadroDirecto)(Edicion&) = nullptr;

    bool AvisaDeRecarga = false; ///< reminds of the receiver that a charging point needs
    bool AvisoConLinea = false;  ///< the drop notice names the line in its title
    bool ReceptorEnMayusculas = false;
    bool ConservaAislamiento = false; ///< a blank insulation box leaves the stored value
    bool EliminaAlMomento = false;    ///< a deleted line leaves the model at once, not with "Aceptar"
};

extern const VarianteDiferencial DiferencialDelCuadro, DiferencialDeSubcuadroIga, DiferencialDeSubcuadroPia;

struct VarianteAlimentador {
    const char* Ventana;
    const char* BotonDiferencial; ///< the names of two arrays of buttons
    const char* BotonEliminar;
    const char* RotuloAislamiento;

    /// The sub-panel that the cursors name, and its name for the user.
    DatosSubcuadro& (*Subcuadro)(Edicion&);
    QString (*Nombre)(const CursoresEdicion&);
    bool& (*Visitado)(Edicion&);
    /// The editor of its differentials, and the cursor that tells it which.
    const VarianteDiferencial& Diferenciales;
    int CursoresEdicion::*Cursor;

    const char* EnterradoEnBlanco = ""; ///< what is stored for a blank burial depth
    bool AdmiteDirecto = false;         ///< offers "Directo a Receptor"
    bool EmpiezaDeCero = false;     ///< a new one takes the supply's voltage, and is not direct to a receiver
    bool HeredaDisyuntor = false;   ///< its breaker is proposed by the line that feeds it
    bool ExigeReceptor = false;     ///< is not accepted until one of its lines has a receiver
    bool EstadoEnCadaLinea = false; ///< keeps the state of a differential's button in each of its lines
    bool OlvidaLaVisita = false;    ///< its flag serves many sub-panels, so closing clears it
};

extern const VarianteAlimentador AlimentadorDesdeIga, AlimentadorDesdePia;

} // namespace ostrane
