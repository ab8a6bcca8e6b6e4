/*
 * Runs parts 2 to 5 of the design report through one shared loop. Each public function wraps its
 * part's sheet builder in a callable that takes only the sheet number, and passes it with the
 * part's form. The loop then alternates: the builder fills the work tables on the supply-line
 * connection, and the form prints or exports them before the next sheet replaces them.
 */
#include "supplyline_docs/ImprimirQuelix.h"

#include "design_report/Quelix.h"
#include "platform/os/Regional.h"
#include "supplyline_reports/FormulariosDaz.h"

namespace ostrane {
namespace {

// `peticion` is a copy because the loop writes the sheet number into it. `trabajo` is shared, so
// page numbers and the PDF list run on from one part to the next: with NumPagina at 7, three
// sheets take 8, 9 and 10.
void ImprimirHojas(const FormularioInforme& formulario, const std::function<void(int hoja)>& preparar,
                   Entorno& entorno, TrabajoImpresion& trabajo, Peticion peticion, int copias,
                   const QString& carpeta, int hojas) {
    // Each sheet's work tables are filled and read on this connection: they need not wait for the disk.
    TransaccionPorTramos tramos(entorno.Conexiones.ConexionDaz);
    for (peticion.Hoja = 1; peticion.Hoja <= hojas; ++peticion.Hoja) {
        preparar(peticion.Hoja);
        ++trabajo.NumPagina;
        formulario.ImprimirReport(entorno, trabajo, peticion, copias, carpeta);
        if (!EnBlanco(carpeta))
            trabajo.ListaPdf << formulario.RutaPdf(trabajo, peticion, carpeta);
        tramos.Seguir();
    }
    // Reached only when every sheet was made; an exception from a sheet skips it.
    tramos.Confirmar();
}

} // namespace

void ImprimirQuelix2(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                     const QString& carpeta, int hojas) {
    ConexionesDatos& datos = entorno.Conexiones;
    const auto preparar = [&](int hoja) {
        PrepararQuelix2(datos.ConexionBD, datos.ConexionDaz, peticion.Proyecto, peticion.Daz, hoja);
    };
    ImprimirHojas(frmRptImprimirQuelix2, preparar, entorno, trabajo, peticion, copias, carpeta, hojas);
}

void ImprimirQuelix3(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                     const QString& carpeta, int hojas) {
    BaseDatos& daz = entorno.Conexiones.ConexionDaz;
    // Done once for the line, before the loop opens its transaction and builds the first sheet.
    PrepararDerivaciones(daz, peticion.Daz);
    const auto preparar = [&](int hoja) { PrepararQuelix3(daz, peticion.Daz, hoja); };
    ImprimirHojas(frmRptImprimirQuelix3, preparar, entorno, trabajo, peticion, copias, carpeta, hojas);
}

void ImprimirQuelix4(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                     const QString& carpeta, int hojas) {
    // Built once from both lines and used for every sheet; the callable holds it by reference, so
    // it has to outlive the loop.
    const HojasQuelix4 reparto(entorno.Conexiones.ConexionDaz, peticion.Daz, peticion.Daz2);
    const auto preparar = [&](int hoja) { reparto.Preparar(hoja); };
    ImprimirHojas(frmRptImprimirQuelix4, preparar, entorno, trabajo, peticion, copias, carpeta, hojas);
}

void ImprimirQuelix5(Entorno& entorno, TrabajoImpresion& trabajo, const Peticion& peticion, int copias,
                     const QString& carpeta, int hojas) {
    ConexionesDatos& datos = entorno.Conexiones;
    const auto preparar = [&](int hoja) {
        PrepararQuelix5(datos.ConexionBD, datos.ConexionDaz, peticion.Proyecto, peticion.Daz, hoja);
    };
    ImprimirHojas(frmRptImprimirQuelix5, preparar, entorno, trabajo, peticion, copias, carpeta, hojas);
}

} // namespace ostrane
