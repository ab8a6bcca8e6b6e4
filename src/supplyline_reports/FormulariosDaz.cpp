#include "supplyline_reports/FormulariosDaz.h"

#include "design_report/LineaEnlace.h"
#include "design_report/Quelix.h"
#include "reports/Fuentes.h"
#include "supplyline_reports/SumasPotencia.h"

namespace ostrane {
namespace {

/// A query on the supply-line database whose one "?" is the first line.
Fuente DeLaLinea(const QString& sql) {
    return {&ConexionesDatos::ConexionDaz, sql, {&Peticion::Daz}};
}

/// The meters of a line that the document set draws, those whose kind names a consumer, as a column of its
/// row: "?" is the line. Every page that counts the meters reads this one column.
const QString ContadoresDibujados =
    QString("(SELECT COUNT(*) FROM Contador WHERE Contador.IdDaz = ? AND %1) AS ContadoresDibujados")
        .arg(ContadorDibujado());

/// The supply line's row, with the meters that its documents draw.
Fuente LineaConContadores(int Peticion::*linea) {
    return {&ConexionesDatos::ConexionDaz,
            QString("SELECT *, %1 FROM DadesDAZ LEFT JOIN DadesDAZ2 ON DadesDAZ.IdDaz = DadesDAZ2.IdDaz"
                    " WHERE DadesDAZ.IdDaz = ?")
                .arg(ContadoresDibujados),
            {linea, linea}};
}

const Fuente FuenteHojaDeAmbas{&ConexionesDatos::ConexionDaz,
                               "SELECT * FROM TempQuelix1 WHERE IdDaz IN (?, ?)",
                               {&Peticion::Daz, &Peticion::Daz2}};

FormularioInforme ParteDeQuelix(int parte, const QString& terminacion, std::vector<Fuente> fuentes) {
    return {.Nombre = QString("frmRptImprimirQuelix%1").arg(parte),
            .Titulo = QString("Imprimir Quelix %1/6").arg(parte),
            .Plantilla = QString("rptQuelix%1").arg(parte),
            .Terminacion = terminacion,
            .Fuentes = std::move(fuentes)};
}

FormularioInforme HojaDeQuelix(int parte, const Fuente& hoja,
                               const QString& terminacion = "_{Archivo}_{Hoja}.pdf") {
    FormularioInforme formulario = ParteDeQuelix(parte, terminacion, {FuenteProyecto, hoja});
    formulario.Parametros = [](Entorno&, const Peticion& peticion) {
        return QVariantMap{{"Hoja", peticion.Hoja}};
    };
    return formulario;
}

/// Parts 4 and 5, whose previews tell their sheets apart and are upright however they are printed.
FormularioInforme TablaDeQuelix(int parte, const QString& terminacion, QPageLayout::Orientation orientacion) {
    FormularioInforme formulario = HojaDeQuelix(parte, FuenteHojaDeAmbas, terminacion);
    formulario.Orientacion = orientacion;
    formulario.TituloVista = formulario.Titulo + " - {Hoja}";
    formulario.OrientacionVista = QPageLayout::Portrait;
    return formulario;
}

/// `sql` gives the line's rows, and has the meters drawn for the line as its first "?" and the line as its
/// second. The project, for the heading, is table 2.
FormularioInforme DocumentoDeLinea(const QString& nombre, const QString& titulo, const QString& plantilla,
                                   const QString& sql) {
    return {.Nombre = nombre,
            .Titulo = titulo,
            .Plantilla = plantilla,
            .Terminacion = "_{Archivo}.pdf",
            .Fuentes = {{&ConexionesDatos::ConexionDaz,
                         sql.arg(ContadoresDibujados),
                         {&Peticion::Daz, &Peticion::Daz}},
                        FuenteProyecto},
            .Orientacion = QPageLayout::Landscape,
            .Carpeta = FormularioInforme::Lugar::JuntoADaz};
}

/// A page of the diagram, told which it is of how many when the set makes them one at a time.
FormularioInforme PaginaDeEsquema(const QString& sufijo) {
    FormularioInforme formulario = DocumentoDeLinea(
        "frmRptImprimirEsquemaDaz" + sufijo, "Imprimir Esquema Unifilar DEZ", "rptEsquema" + sufijo,
        QString(R"(SELECT *, %2 FROM DadesDAZ%1_C WHERE "DadesDAZ.IdDAZ" = ?)").arg(sufijo));
    formulario.Parametros = [](Entorno&, const Peticion& peticion) {
        return peticion.Hoja > 0 ? QVariantMap{{"Hoja", peticion.Hoja}, {"Hojas", peticion.Hojas}}
                                 : QVariantMap();
    };
    return formulario;
}

QVariantMap SumasDePotencia(Entorno& entorno, const Peticion& peticion) {
    const auto sumar = [&](auto suma) {
        return suma(entorno.Conexiones, peticion.Proyecto, peticion.Daz, peticion.Daz2);
    };
    QVariantList asignadas;
    for (const int linea : sumar(LineasAsignadasDAZ))
        asignadas << linea;
    return {{"SumaPotDAZ", sumar(SumaPotenciaDAZ)},
            {"SumaOrigDAZ", sumar(SumaPotenciaOriginalDAZ)},
            {"LineasAsignadas", asignadas}};
}

FormularioInforme CertificadoDeLinea(int modelo) {
    return {
        .Nombre = QString("frmRptImprimirCertiDAZ%1").arg(modelo),
        .Titulo = "Imprimir Certificado DEZ",
        .Plantilla = QString("rptCertificadoDAZ%1").arg(modelo),
        .Terminacion = QString("_CertificadoDAZ%1.pdf").arg(modelo),
        .Fuentes = {FuenteProyecto, LineaConContadores(&Peticion::Daz), LineaConContadores(&Peticion::Daz2)},
        .Parametros = SumasDePotencia};
}

/// A sheet form whose template is also given the column of names that grows, measured as its builder measured
/// it.
FormularioInforme ConNombres(FormularioInforme formulario, QVariantMap nombres) {
    formulario.Parametros = [hoja = formulario.Parametros, nombres](Entorno& entorno,
                                                                    const Peticion& peticion) {
        QVariantMap parametros = hoja(entorno, peticion);
        parametros["Nombres"] = nombres;
        return parametros;
    };
    return formulario;
}
} // namespace

const FormularioInforme frmRptImprimirQuelix1 =
    ParteDeQuelix(1, "_{Archivo}.pdf",
                  {FuenteProyecto, LineaConContadores(&Peticion::Daz),
                   DeLaLinea("SELECT * FROM Vivenda WHERE IdDaz = ? AND " + ViviendaElevada()),
                   DeLaLinea("SELECT * FROM Vivenda WHERE IdDaz = ? AND " + ViviendaBasica()),
                   LineaConContadores(&Peticion::Daz2)});
const FormularioInforme frmRptImprimirQuelix2 = [] {
    FormularioInforme formulario = HojaDeQuelix(
        2, DeLaLinea("SELECT * FROM TempQuelix1 LEFT JOIN DadesDAZ USING (IdDaz) WHERE IdDaz = ?"));
    // The last sheet totals them all; a line whose sheets cannot all be built has no totals. Only the last
    // is given them: building every sheet for each would make a large building's part 2 take the square.
    formulario.Parametros = [](Entorno& entorno, const Peticion& peticion) {
        ConexionesDatos& conexiones = entorno.Conexiones;
        QVariantMap parametros{{"Hoja", peticion.Hoja}};
        Intentar([&] {
            if (peticion.Hoja == CalculoPaginasQuelix2(conexiones.ConexionDaz, peticion.Daz))
                parametros["HojasDeLaParte"] = HojasQuelix2(conexiones.ConexionBD, conexiones.ConexionDaz,
                                                            peticion.Proyecto, peticion.Daz);
        });
        return parametros;
    };
    return formulario;
}();
const FormularioInforme frmRptImprimirQuelix3 =
    HojaDeQuelix(3, {&ConexionesDatos::ConexionDaz,
                     QString("SELECT *, %1 FROM DadesDAZ JOIN TempQuelix1 USING (IdDaz) WHERE IdDaz = ?")
                         .arg(ContadoresDibujados),
                     {&Peticion::Daz, &Peticion::Daz}});
const FormularioInforme frmRptImprimirQuelix4 = ConNombres(
    TablaDeQuelix(4, "_{Archivo}_{Hoja}.pdf", QPageLayout::Landscape), NombresDeQuelix4.ComoParametro());
const FormularioInforme frmRptImprimirQuelix5 = ConNombres(
    TablaDeQuelix(5, "_Quelix5_{Hoja}.pdf", QPageLayout::Portrait), NombresDeQuelix5(1).ComoParametro());
const FormularioInforme frmRptImprimirQuelix6 = ParteDeQuelix(
    6, "_Quelix6.pdf",
    {{&ConexionesDatos::ConexionBD,
      "SELECT * FROM CabeceraProyecto LEFT JOIN CabeceraProyecto2 USING (IdProyecto) WHERE IdProyecto = ?",
      {&Peticion::Proyecto}}});

const FormularioInforme frmRptImprimirEsquemaDaz = PaginaDeEsquema("");
const FormularioInforme frmRptImprimirEsquemaDaz2 = PaginaDeEsquema("2");
const FormularioInforme frmRptImprimirEsquemaDaz3 = PaginaDeEsquema("3");
const FormularioInforme frmRptImprimirMemoriaDaz = [] {
    FormularioInforme formulario = DocumentoDeLinea(
        "frmRptImprimirMemoriaDaz", "Imprimir Memoria DEZ", "rptMemoria",
        "SELECT *, %1 FROM DadesDAZ LEFT JOIN DadesDAZ2 USING (IdDaz) LEFT JOIN TempMemoria USING (IdDaz)"
        " WHERE IdDaz = ? ORDER BY orden");
    formulario.Parametros = [](Entorno&, const Peticion&) {
        return QVariantMap{{"Nombres", NombresDeMemoriaDaz.ComoParametro()}};
    };
    return formulario;
}();

const FormularioInforme frmRptImprimirCertiDAZ1 = CertificadoDeLinea(1);
const FormularioInforme frmRptImprimirCertiDAZ2 = CertificadoDeLinea(2);
const FormularioInforme frmRptImprimirCertiDAZ3 = CertificadoDeLinea(3);
const FormularioInforme frmRptImprimirCertiDAZ4 = CertificadoDeLinea(4);

} // namespace ostrane
