#pragma once

#include "reports/FormularioInforme.h"

// The report forms of the installation documents, with the fields of the request that each reads. Every
// one names its file after `Proyecto`.
namespace ostrane {

// Proyecto, Daz and Daz2.
extern const FormularioInforme frmRptImprimirSoli1, frmRptImprimirSoli2, frmRptImprimirSoli3,
    frmRptImprimirDR;
extern const FormularioInforme frmRptImprimirCerti1, frmRptImprimirCerti2, frmRptImprimirCerti3,
    frmRptImprimirCerti4;

// Proyecto.
extern const FormularioInforme frmRptImprimirMante, frmRptImprimirElec1, frmRptImprimirMemoria;

// The one-line diagrams read their work tables, which must have been prepared for the project.
/// The main panel without a head differential, and with one. Proyecto.
extern const FormularioInforme frmRptImprimirElec2, frmRptImprimirElec2DifOpc;
/// Proyecto, Subcuadro and Directo.
extern const FormularioInforme frmRptImprimirElec2SubcuadroIga;
/// Proyecto and Subcuadro.
extern const FormularioInforme frmRptImprimirElec2Subcuadro;

/// Lays every one-line diagram of the project out as the set prints it, on work tables that it fills, and
/// tells the pages that each takes. `iga` and `diferenciales` are the sub-panels that the set prints, in
/// order. Throws as the forms do.
HojasDeEsquemas MedirEsquemas(Entorno& entorno, TrabajoImpresion& trabajo, int idProyecto,
                              const std::vector<int>& iga, const std::vector<int>& diferenciales);

// No data.
extern const FormularioInforme frmRptImprimirMante2, frmRptImprimirCertiEmpresa;
/// The four pages of the user instructions, in order.
extern const std::array<FormularioInforme, 4> InstruccionesInforme;

} // namespace ostrane
