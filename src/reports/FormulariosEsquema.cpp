/*
 * Describes the one-line diagram forms and works out how many pages each diagram of a project
 * takes. The diagrams refer to each other's pages, so HojasDelJuego tells each of them which
 * others exist, and MedirEsquemas composes them ahead of the set and collects the page counts that
 * their templates answer. Those counts travel in HojasDeEsquemas, which
 * FormularioInforme::Componer passes on as a parameter once they are in the print job. The work
 * tables of a diagram must be filled before it is composed.
 */
#include "model/Consultas.h"
#include "reports/Formularios.h"
#include "reports/TablasEsquema.h"

#include <ranges>

namespace ostrane {
namespace {

/// The rows of a diagram's view, each with the company, the technician and the header's extension.
Fuente FuenteEsquema(const QString& vista, const QString& resto, int Peticion::*subcuadro = nullptr) {
    // `resto` must hold a "?" exactly when `subcuadro` is given, since a null key binds no value.
    // USING merges the key columns of the joined tables, which lets the WHERE clause name
    // IdProyecto without a table. The left joins keep the diagram's rows when the company or
    // technician is missing.
    return {&ConexionesDatos::ConexionBD,
            "SELECT * FROM " + vista +
                " LEFT JOIN Empresa USING (IdEmpresa) LEFT JOIN Tecnicos USING (IdTecnico)"
                " LEFT JOIN CabeceraProyecto2 USING (IdProyecto) WHERE IdProyecto = ? " +
                resto,
            {&Peticion::Proyecto, subcuadro}};
}

/// The numbers, from 0, that a query gives in its one column.
QVariantList Numeros(BaseDatos& base, const QString& sql, int idProyecto) {
    // The query must call its column "n", as that is the name read here.
    QVariantList numeros;
    for (const QString& numero : base.Consultar(sql, {idProyecto}).Textos("n"))
        numeros << numero.toInt();
    return numeros;
}

/// What every diagram of the set needs to tell the pages of the others, which the document set prints in
/// this order: the main panel, four of its differentials with lines to a page, then each sub-panel of the
/// IGA, then each sub-panel of a differential.
QVariantMap HojasDelJuego(Entorno& entorno, const Peticion& peticion) {
    // The lists hold numbers of differentials and sub-panels, not pages. An empty or null ValorPia
    // does not count as a line, and a sub-panel whose Disjuntor is 0 is left out. The ReceptorPia
    // of a line is compared without regard to outer spaces or case, so " Subcuadro " counts too.
    BaseDatos& base = entorno.Conexiones.ConexionBD;
    return {{"DiferencialesConLineas",
             Numeros(base,
                     "SELECT DISTINCT IdDiferencial AS n FROM DetalleProyecto WHERE IdProyecto = ?"
                     " AND ValorPia <> '' ORDER BY n",
                     peticion.Proyecto)},
            {"SubcuadrosIga", Numeros(base,
                                      "SELECT DISTINCT SubCuadro AS n FROM SubcuadroIga WHERE IdProyecto = ?"
                                      " AND Disjuntor <> 0 ORDER BY n",
                                      peticion.Proyecto)},
            {"SubcuadrosDiferencial",
             Numeros(base,
                     "SELECT DISTINCT IdDiferencial AS n FROM CabeceraSubcuadro WHERE IdProyecto = ?"
                     " AND Disjuntor <> 0 ORDER BY n",
                     peticion.Proyecto)},
            // A sub-panel that no drawn line feeds names no line as its origin.
            {"SubcuadrosConLinea",
             Numeros(base,
                     "SELECT DISTINCT IdDiferencial AS n FROM DetalleProyecto WHERE IdProyecto = ?"
                     " AND ValorPia <> '' AND UPPER(TRIM(ReceptorPia)) = 'SUBCUADRO' ORDER BY n",
                     peticion.Proyecto)}};
}

/// "DifCab" with a head differential; "Sub" with IGA sub-panels, or "PrevSub" when that differential stands
/// before them; then "T" with a transient surge protector and "P" without.
QString VarianteDelCuadro(bool difCabecera, Entorno& entorno, const Peticion& peticion, const Filas& filas) {
    const Consultas proyecto(entorno.Mensajes, entorno.Conexiones.ConexionBD, qint16(peticion.Proyecto));
    const bool subcuadros = std::ranges::any_of(std::views::iota(0, MaxSubcuadrosIga),
                                                [&](int s) { return proyecto.HaySubcuadroIga(s); });
    // The column is read from the first row only, and only after checking that there is one. A
    // diagram without rows counts as not having the differential before its sub-panels.
    const bool previo = difCabecera && !filas.empty() && filas[0]["PrevioSubDifOpcional"] == 1;
    // A head differential that stands before IGA sub-panels, with a surge protector, gives
    // "DifCabPrevSubT" and so the template rptElec2DifCabPrevSubT.rpt. With none of these the
    // result is "P", for rptElec2P.rpt.
    return QString(difCabecera ? "DifCab" : "") + (subcuadros ? previo ? "PrevSub" : "Sub" : "") +
           (proyecto.ObtenerTipoSpd() != 0 ? "T" : "P");
}

/// What a diagram laid out without drawing says that it takes. The set checks it when it draws.
int PaginasDe(const Informe& esquema) {
    // A missing or unreadable "Hojas" converts to 0, so it ends in the same error as a wrong
    // count.
    const int paginas = esquema.Respuesta.value("Hojas").toInt();
    if (paginas < 1)
        throw Error(Error::Documento, "La plantilla " + esquema.Plantilla + " no dice cuántas páginas ocupa");
    return paginas;
}

// Both main panels share the base template, the source and the file ending, and differ only in the
// variant. `difCabecera` is captured by value because the function is stored in the form and
// called long after this one returns.
FormularioInforme Cuadro(const QString& nombre, const QString& titulo, bool difCabecera) {
    return {.Nombre = nombre,
            .Titulo = titulo,
            .Plantilla = "rptElec2",
            .Terminacion = "_Elec2.pdf",
            .Fuentes = {FuenteEsquema("ConsultaA", "ORDER BY IdDif")},
            .Variante =
                [difCabecera](Entorno& entorno, const Peticion& peticion, const auto& tablas) {
                    // The first table is the one source listed above, ConsultaA.
                    return VarianteDelCuadro(difCabecera, entorno, peticion, tablas.front());
                },
            .Parametros = HojasDelJuego};
}

} // namespace

const FormularioInforme frmRptImprimirElec2 = Cuadro("frmRptImprimirElec2", "Imprimir Elec2 ", false);
// Writes the same file name as the form without a head differential for the same project and page.
// MedirEsquemas picks one of the two through HayDifCab.
const FormularioInforme frmRptImprimirElec2DifOpc =
    Cuadro("frmRptImprimirElec2DifOpc", "Imprimir Elec2", true);

// The request's Subcuadro is matched with IdDif from 0 but shown from 1, so sub-panel 2 goes to a
// file ending in "_Elec2_SubcuadroDif_3.pdf".
const FormularioInforme frmRptImprimirElec2Subcuadro{
    .Nombre = "frmRptImprimirElec2Subcuadro",
    .Titulo = "Imprimir Elec2 Subcuadro",
    .Plantilla = "rptElec2Subcuadro",
    .Terminacion = "_Elec2_SubcuadroDif_{Subcuadro}.pdf",
    .Fuentes = {FuenteEsquema("ConsultaASubcuadro", "AND IdDif = ? ORDER BY IdDifSub", &Peticion::Subcuadro)},
    .Parametros = HojasDelJuego,
};

// A sub-panel that feeds a single receiver uses the template rptElec2SubcuadroIga_Dir.rpt, and the
// others the plain one. Both give the same file ending.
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
    .Parametros = HojasDelJuego,
};

// A sub-panel that was not measured counts as one page, which is also the default that
// ImprimirReport checks against.
int HojasDeEsquemas::PaginasDe(const std::vector<std::pair<int, int>>& subcuadros, int subcuadro) const {
    const auto suyo = std::ranges::find(subcuadros, subcuadro, &std::pair<int, int>::first);
    return suyo == subcuadros.end() ? 1 : suyo->second;
}

QVariantMap HojasDeEsquemas::ComoParametro() const {
    QVariantMap delDiferencial;
    // The keys of a QVariantMap are text, so differential 3 becomes "3".
    for (const auto& [diferencial, hoja] : HojaDelDiferencial)
        delDiferencial[QString::number(diferencial)] = hoja;
    const auto lista = [](const std::vector<std::pair<int, int>>& subcuadros) {
        QVariantList pares;
        // The inner list must be wrapped in a QVariant. Appending a bare QVariantList would join
        // its elements to the outer one, and the pairs (0, 1) and (2, 3) would arrive as 0, 1, 2,
        // 3.
        for (const auto& [subcuadro, paginas] : subcuadros)
            pares << QVariant(QVariantList{subcuadro, paginas});
        return pares;
    };
    return {{"Cuadro", Cuadro},
            {"HojaDelDiferencial", delDiferencial},
            {"Iga", lista(Iga)},
            {"Diferencial", lista(Diferencial)}};
}

// The counts are only returned. `trabajo.Esquemas` is left cleared, so a caller that wants the
// templates to receive them has to store them there before printing.
HojasDeEsquemas MedirEsquemas(Entorno& entorno, TrabajoImpresion& trabajo, int idProyecto,
                              const std::vector<int>& iga, const std::vector<int>& diferenciales) {
    BaseDatos& base = entorno.Conexiones.ConexionBD;
    const Consultas consultas(entorno.Mensajes, base, qint16(idProyecto));
    trabajo.Esquemas = {}; // laid out as they stand, not as the last set found them
    HojasDeEsquemas hojas;

    // Fills the tables that the main panel reads, so it must come before Componer.
    PrepararEsquema(base, idProyecto);
    const Informe cuadro = (consultas.HayDifCab() ? frmRptImprimirElec2DifOpc : frmRptImprimirElec2)
                               .Componer(entorno, trabajo, {.Proyecto = idProyecto, .SoloHojas = true});
    hojas.Cuadro = PaginasDe(cuadro);
    // The main panel's template also answers on which page each differential stands, with the
    // differential's number as a text key that is turned back into a number here.
    const QVariantMap delDiferencial = cuadro.Respuesta.value("HojaDelDiferencial").toMap();
    for (const auto& [diferencial, hoja] : delDiferencial.asKeyValueRange())
        hojas.HojaDelDiferencial[diferencial.toInt()] = hoja.toInt();

    // Composes one sub-panel and keeps only its page count. A failure throws out of MedirEsquemas,
    // so no partial result is returned.
    const auto paginas = [&](const FormularioInforme& formulario, const Peticion& peticion) {
        return PaginasDe(formulario.Componer(entorno, trabajo, peticion));
    };
    // The IGA tables are prepared once for the whole project, and each sub-panel then selects its
    // own rows by number.
    PrepararEsquemaSubcuadroIga(base, idProyecto);
    for (const int s : iga)
        hojas.Iga.emplace_back(
            s,
            paginas(frmRptImprimirElec2SubcuadroIga,
                    {.Proyecto = idProyecto, .Subcuadro = s, .Directo = consultas.SubcuadroDirReceptor(s)}));
    // The differential sub-panels have work tables of their own, which are left untouched when
    // there is none to print.
    if (!diferenciales.empty())
        PrepararEsquemaSubcuadro(base, idProyecto);
    // Each number is stored beside its page count in the order given, and that order reaches the
    // templates through ComoParametro.
    for (const int d : diferenciales)
        hojas.Diferencial.emplace_back(d,
                                       paginas(frmRptImprimirElec2Subcuadro,
                                               {.Proyecto = idProyecto, .Subcuadro = d, .SoloHojas = true}));
    return hojas;
}

} // namespace ostrane
