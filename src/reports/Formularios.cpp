/*
 * Defines the forms for applications, certificates, maintenance contracts and user instructions as
 * constants, built once at start-up. Small builder functions derive the names of form, template
 * and file from a few words and attach the sources, while FormularioInforme does all the work at
 * run time. The sources defined here must stay above the forms that copy them, since constants of
 * one file are initialised from top to bottom.
 */
#include "reports/Formularios.h"

#include "reports/Fuentes.h"

namespace ostrane {
namespace {

using Lanzar = FormularioInforme::Lanzar;

// The query must hold exactly one "?", for the project. The second key stays null and is skipped
// when the values are bound.
Fuente DeProyecto(const QString& sql) {
    return {&ConexionesDatos::ConexionBD, sql, {&Peticion::Proyecto}};
}

/// From the project's header, so that a missing company or technician leaves only their own boxes blank.
const Fuente FuenteMantenimiento =
    DeProyecto("SELECT e.*, c.*, t.Categoria, c2.* FROM CabeceraProyecto c"
               " LEFT JOIN Empresa e ON e.IdEmpresa = c.IdEmpresa"
               " LEFT JOIN Tecnicos t ON c.IdTecnico = t.IdTecnico"
               " LEFT JOIN CabeceraProyecto2 c2 ON c.IdProyecto = c2.IdProyecto WHERE c.IdProyecto = ?");

// The ORDER BY fixes the order in which the template receives the rows: by differential, then by
// line within it.
const Fuente FuenteMemoria = DeProyecto("SELECT * FROM ConsultaBMemoria LEFT JOIN Empresa USING (IdEmpresa)"
                                        " LEFT JOIN CabeceraProyecto2 USING (IdProyecto)"
                                        " WHERE IdProyecto = ? ORDER BY IdDiferencial, IdPia");

/// A form whose template and file are both named after its document.
FormularioInforme Formulario(const QString& nombre, const QString& titulo, const QString& documento,
                             std::vector<Fuente> fuentes = {}, Lanzar fallos = Lanzar::Nunca) {
    // For example, "Certi1" with the document "Certificado1" gives the form frmRptImprimirCerti1,
    // the template rptCertificado1 and files that end in "_Certificado1.pdf". What is not set here
    // keeps its default: portrait paper, a template beside the program, no variant and no extra
    // parameters.
    return {.Nombre = "frmRptImprimir" + nombre,
            .Titulo = titulo,
            .Plantilla = "rpt" + documento,
            .Terminacion = '_' + documento + ".pdf",
            .Fuentes = std::move(fuentes),
            .Fallos = fallos};
}

// The template gets three tables in this order: project, first supply line, second supply line. A
// failed preview throws to its caller.
FormularioInforme Solicitud(const QString& nombre, const QString& titulo, const QString& documento) {
    return Formulario(nombre, titulo, documento, {FuenteProyecto, FuenteDaz, FuenteDaz2}, Lanzar::EnLaVista);
}

// Same tables as an application, but a failed preview opens empty instead of throwing.
FormularioInforme Certificado(const QString& modelo) {
    return Formulario("Certi" + modelo, "Imprimir Certificado", "Certificado" + modelo,
                      {FuenteProyecto, FuenteDaz, FuenteDaz2});
}

// Without sources an empty request is enough. Page "1" printed first for such a request, whose
// project is 0, is written as "0_1_Instrucciones1.pdf".
FormularioInforme Instrucciones(const QString& pagina) {
    return Formulario("Instrucc" + pagina, "Imprimir Instrucciones", "Instrucciones" + pagina);
}

} // namespace

const FormularioInforme frmRptImprimirSoli1 = Solicitud("Soli1", "Solicitud 1", "Solicitud1");
const FormularioInforme frmRptImprimirSoli2 = Solicitud("Soli2", "Solicitud 2", "Solicitud2");
const FormularioInforme frmRptImprimirSoli3 = Solicitud("Soli3", "Solicitud 3", "Solicitud3");
const FormularioInforme frmRptImprimirDR =
    Solicitud("DR", "Declaración Responsable", "DeclaracionResponsable");

const FormularioInforme frmRptImprimirCerti1 = Certificado("1");
const FormularioInforme frmRptImprimirCerti2 = Certificado("2");
const FormularioInforme frmRptImprimirCerti3 = Certificado("3");
const FormularioInforme frmRptImprimirCerti4 = Certificado("4");
const FormularioInforme frmRptImprimirCertiEmpresa =
    Formulario("CertiEmpresa", "Imprimir Certificado Empresa", "CertificadoEmpresa", {}, Lanzar::EnLaVista);

const FormularioInforme frmRptImprimirMante =
    Formulario("Mante", "Imprimir Contrato de Mantenimiento (I)", "Mantenimiento", {FuenteMantenimiento});
// The second part reads no table, so the project serves only to name its file.
const FormularioInforme frmRptImprimirMante2 =
    Formulario("Mante2", "Imprimir Contrato de Mantenimiento (II)", "Mantenimiento2");

const FormularioInforme frmRptImprimirElec1 =
    Formulario("Elec1", "Imprimir Elec1", "Elec1", {FuenteProyecto});
const FormularioInforme frmRptImprimirMemoria =
    Formulario("Memoria", "Imprimir Elec3", "Memoria", {FuenteMemoria});

// The order here is the order of the merged PDF, and the size of the array is the page total that
// MostrarConsejos announces.
const std::array<FormularioInforme, 4> InstruccionesInforme = {Instrucciones("1"), Instrucciones("2"),
                                                               Instrucciones("3"), Instrucciones("4")};

} // namespace ostrane
