#pragma once

#include "design_report/ColumnaQueCrece.h"
#include "reports/FormularioInforme.h"

// The report forms of the design report and of the supply-line documents. Beside each, the fields of the
// request that it reads; all of them name their file after `Proyecto`.
namespace ostrane {

extern const FormularioInforme frmRptImprimirQuelix1; ///< Daz, Daz2, Archivo
extern const FormularioInforme frmRptImprimirQuelix6;

// Each shows the sheet that its builder has just left in TempQuelix1.
extern const FormularioInforme frmRptImprimirQuelix2; ///< Daz, Hoja, Archivo
extern const FormularioInforme frmRptImprimirQuelix3; ///< Daz, Hoja, Archivo
extern const FormularioInforme frmRptImprimirQuelix4; ///< Daz, Daz2, Hoja, Archivo
extern const FormularioInforme frmRptImprimirQuelix5; ///< Daz, Daz2, Hoja

// The three pages of the diagram, after PrepararEsquemaDAZ, and the memoria, after PrepararMemoriaDAZ.
extern const FormularioInforme frmRptImprimirEsquemaDaz;  ///< Daz, Archivo
extern const FormularioInforme frmRptImprimirEsquemaDaz2; ///< Daz, Archivo
extern const FormularioInforme frmRptImprimirEsquemaDaz3; ///< Daz, Archivo
extern const FormularioInforme frmRptImprimirMemoriaDaz;  ///< Daz, Archivo
/// The names of the memoria's rows, which grow to hold them.
inline constexpr ColumnaQueCrece NombresDeMemoriaDaz{
    .AnchoMm = 38, .Puntos = 6, .RenglonesPorHueco = 2, .HuecosPorPagina = 22};

// The certificate's copies for the Administration, the owner, the installer and the distributor.
extern const FormularioInforme frmRptImprimirCertiDAZ1; ///< Daz, Daz2
extern const FormularioInforme frmRptImprimirCertiDAZ2; ///< Daz, Daz2
extern const FormularioInforme frmRptImprimirCertiDAZ3; ///< Daz, Daz2
extern const FormularioInforme frmRptImprimirCertiDAZ4; ///< Daz, Daz2

} // namespace ostrane
