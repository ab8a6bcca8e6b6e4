/*
 * Describes each place where a differential or a feeder is edited as a constant of names, options
 * and functions, so that the same code can serve them all. The functions look up the cursors and
 * the model on each call, so the cursors must be set first and a variant holds no position of its
 * own. A cursor out of range throws in `at`.
 */
#include "circuits/Variantes.h"

#include "model/Reglas.h"

namespace ostrane {
namespace {

DiferencialCuadro& DelCuadro(Edicion& edicion) {
    return edicion.Modelo.Diferenciales.at(edicion.Cursores.IndiceBoton);
}

DatosSubcuadro& SubcuadroIga(Edicion& edicion) {
    return edicion.Modelo.SubcuadrosIga.at(edicion.Cursores.SubcuadroIgaActual);
}

// The sub-panel shares its index with the main differential that feeds it, the one that DelCuadro
// returns.
DatosSubcuadro& SubcuadroPia(Edicion& edicion) {
    return edicion.Modelo.SubcuadrosPia.at(edicion.Cursores.IndiceBoton);
}

QString NombreIga(const CursoresEdicion& cursores) {
    return NombreDeSubcuadroIga(cursores.SubcuadroIgaActual);
}

QString NombrePia(const CursoresEdicion& cursores) {
    return NombreDeSubcuadroPia(cursores.IndiceBoton);
}

} // namespace

// GuardarLinea applies two of these options: ReceptorEnMayusculas stores receivers in capitals,
// and ConservaAislamiento keeps the stored insulation under a blank text.
const VarianteDiferencial DiferencialDelCuadro = {
    .Ventana = "frmDiferencial",
    .Titulo = "Circuito Diferencial",
    .ListaClase = "cboClasseDif",
    .Diferencial = [](Edicion& e) -> DiferencialEditado { return &DelCuadro(e); },
    .Nombre = [](auto& c) { return NombreDeDiferencial("Cuadro general", c.IndiceBoton); },
    .Visitado = &SeccionesVisitadas::VisitadoDiferencial,
    .SumaPendiente = [](Edicion& e) -> bool& { return e.Estado.SumarPotenciasPendiente; },
    .AvisaDeRecarga = true,
    .AvisoConLinea = true,
    .ReceptorEnMayusculas = true,
    .ConservaAislamiento = true,
};

const VarianteDiferencial DiferencialDeSubcuadroIga = {
    .Ventana = "frmDiferencialSub",
    .Titulo = "Circuito Diferencial de Subcuadro",
    .ListaClase = "cboClasseDifSub",
    .Diferencial = [](Edicion& e) -> DiferencialEditado {
        // Two cursors are at work: the sub-panel's, then that of the differential within it.
        return &SubcuadroIga(e).DiferencialesSub.at(e.Cursores.DifSubIgaActual);
    },
    .Nombre = [](auto& c) { return NombreDeDiferencial(NombreIga(c), c.DifSubIgaActual); },
    .Visitado = &SeccionesVisitadas::VisitadoDiferencialSub,
    .SubcuadroDirecto = SubcuadroIga,
    .ConservaAislamiento = true,
};

const VarianteDiferencial DiferencialDeSubcuadroPia = {
    .Ventana = "frmDiferencialSubPia",
    .Titulo = "Circuito Diferencial de Subcuadro",
    .ListaClase = "cboDifClasseSubPia",
    .PreguntaDesdoblar = "¿Quiere desdoblar en subcircuitos independentes?",
    .Diferencial = [](Edicion& e) -> DiferencialEditado {
        return &SubcuadroPia(e).DiferencialesSub.at(e.Cursores.DifSubPiaActual);
    },
    .Nombre = [](auto& c) { return NombreDeDiferencial(NombrePia(c), c.DifSubPiaActual); },
    .Visitado = &SeccionesVisitadas::VisitadoDiferencialSubPia,
    .SumaPendiente = [](Edicion& e) -> bool& {
        // Each sub-panel has its own pending flag, found by the differential that feeds it, while
        // the main panel has a single one.
        return e.Estado.SumarPotenciasSubPendiente.at(e.Cursores.IndiceBoton);
    },
    .EliminaAlMomento = true,
};

// Cursor has to be the one that the functions of Diferenciales read, here DifSubIgaActual, or
// setting it would not change which differential they return.
const VarianteAlimentador AlimentadorDesdeIga = {
    .Ventana = "frmSubcuadro",
    .BotonDiferencial = "cmdDifSub",
    .BotonEliminar = "cmdEliminarDifSub",
    .RotuloAislamiento = "Aislam..\nInstal.",
    .Subcuadro = SubcuadroIga,
    .Nombre = NombreIga,
    .Visitado = [](Edicion& e) -> bool& {
        return e.Visitadas.SubcuadrosIgaVisitados.at(e.Cursores.SubcuadroIgaActual);
    },
    .Diferenciales = DiferencialDeSubcuadroIga,
    .Cursor = &CursoresEdicion::DifSubIgaActual,
    .EnterradoEnBlanco = "0",
    .AdmiteDirecto = true,
    .EmpiezaDeCero = true,
};

// EstadoEnCadaLinea makes EstadoDe and GuardarEstado use the lines, and ExigeReceptor makes
// FaltaEn ask for a receiver. Visitado is one flag shared by all these sub-panels, where
// AlimentadorDesdeIga has one for each.
const VarianteAlimentador AlimentadorDesdePia = {
    .Ventana = "frmSubcuadroPia",
    .BotonDiferencial = "cmdDifSubPia",
    .BotonEliminar = "cmdEliminarDifSubPia",
    .RotuloAislamiento = "Aislam.\nInstal.",
    .Subcuadro = SubcuadroPia,
    .Nombre = NombrePia,
    .Visitado = [](Edicion& e) -> bool& { return e.Visitadas.VisitadoSubcuadroPia; },
    .Diferenciales = DiferencialDeSubcuadroPia,
    .Cursor = &CursoresEdicion::DifSubPiaActual,
    .HeredaDisyuntor = true,
    .ExigeReceptor = true,
    .EstadoEnCadaLinea = true,
    .OlvidaLaVisita = true,
};

} // namespace ostrane
