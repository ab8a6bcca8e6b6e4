#include "model/Consultas.h"
#include "reports/Formularios.h"

#include <ranges>

namespace ostrane {
namespace {

/// The rows of a diagram's view, each with the company, the technician and the header's extension.
Fuente FuenteEsquema(const QString& vista, const QString& resto, int Peticion::*subcuadro = nullptr) {
    return {&ConexionesDatos::ConexionBD,
            "SELECT * FROM " + vista +
                " LEFT JOIN Empresa USING (IdEmpresa) LEFT JOIN Tecnicos USING (IdTecnico)"
                " LEFT JOIN CabeceraProyecto2 USING (IdProyecto) WHERE IdProyecto = ? " +
                resto,
            {&Peticion::Proyecto, subcuadro}};
}

/// "DifCab" with a head differential; "Sub" with IGA sub-panels, or "PrevSub" when that differential stands
/// before them; then "T" with a transient surge protector and "P" without.
QString VarianteDelCuadro(bool difCabecera, Entorno& entorno, const Peticion& peticion, const Filas& filas) {
    const Consultas proyecto(entorno.Mensajes, entorno.Conexiones.ConexionBD, qint16(peticion.Proyecto));
    const bool subcuadros = std::ranges::any_of(std::views::iota(0, MaxSubcuadrosIga),
                                                [&](int s) { return proyecto.HaySubcuadroIga(s); });
    const bool previo = difCabecera && !filas.empty() && filas[0]["PrevioSubDifOpcional"] == 1;
    return QString(difCabecera ? "DifCab" : "") + (subcuadros ? previo ? "PrevSub" : "Sub" : "") +
           (proyecto.ObtenerTipoSpd() != 0 ? "T" : "P");
}

FormularioInforme Cuadro(const QString& nombre, const QString& titulo, bool difCabecera) {
    return {.Nombre = nombre,
            .Titulo = titulo,
            .Plantilla = "rptElec2",
            .Terminacion = "_Elec2.pdf",
            .Fuentes = {FuenteEsquema("ConsultaA", "ORDER BY IdDif")},
            .Variante = [difCabecera](Entorno& entorno, const Peticion& peticion, const auto& tablas) {
                return VarianteDelCuadro(difCabecera, entorno, peticion, tablas.front());
            }};
}

} // namespace

const FormularioInforme frmRptImprimirElec2 = Cuadro("frmRptImprimirElec2", "Imprimir Elec2 ", false);
const FormularioInforme frmRptImprimirElec2DifOpc =
    Cuadro("frmRptImprimirElec2DifOpc", "Imprimir Elec2", true);

const FormularioInforme frmRptImprimirElec2Subcuadro{
    .Nombre = "frmRptImprimirElec2Subcuadro",
    .Titulo = "Imprimir Elec2 Subcuadro",
    .Plantilla = "rptElec2Subcuadro",
    .Terminacion = "_Elec2_SubcuadroDif_{Subcuadro}.pdf",
    .Fuentes = {FuenteEsquema("ConsultaASubcuadro", "AND IdDif = ? ORDER BY IdDifSub", &Peticion::Subcuadro)},
};

const FormularioInforme frmRptImprimirElec2SubcuadroIga{
    .Nombre = "frmRptImprimirElec2SubcuadroIga",
    .Titulo = "Imprimir Elec2 Subcuadro IGA",
    .Plantilla = "rptElec2SubcuadroIga",
    .Terminacion = "_Elec2_SubcuadroIGA_{Subcuadro}.pdf",
    .Fuentes = {FuenteEsquema("ConsultaASubcuadroIga", "AND SubCuadro = ? ORDER BY IdDif",
                              &Peticion::Subcuadro)},
    .TituloVista = "Imprimir Elec 2 Subcuadro Iga {Subcuadro}",
    .Variante = [](Entorno&, const Peticion& peticion,
                   const auto&) { return peticion.Directo ? "_Dir" : ""; },
};

} // namespace ostrane
