#include "reports/Consejos.h"

#include "reports/Formularios.h"
#include "services/Pdf.h"

#include <QTemporaryDir>

namespace ostrane {

void MostrarConsejos(Entorno& entorno, TrabajoImpresion& trabajo) {
    const QString temporal = entorno.Aplicacion.Ruta("Temp");
    const QString nombre = "Instrucciones.pdf";
    // The pages are made and merged in a folder of this run's own, so that another copy of the program that
    // does the same at the same time finds none of them; the document then takes its place in one step.
    std::optional<QTemporaryDir> taller;
    Intentar([&] {
        CrearCarpeta(temporal);
        taller.emplace(temporal + "/consejos-XXXXXX");
    });
    const QString carpeta = taller && taller->isValid() ? taller->path() : QString();

    trabajo.ListaPdf.clear();
    trabajo.NumTotalPaginas = static_cast<int>(InstruccionesInforme.size());
    trabajo.NumPagina = 0;
    for (const FormularioInforme& pagina : InstruccionesInforme) {
        ++trabajo.NumPagina;
        if (!carpeta.isEmpty())
            Intentar(
                [&] { pagina.ImprimirReport(entorno, trabajo, {}, 1, carpeta); }); // the merge then fails
        trabajo.ListaPdf << pagina.RutaPdf(trabajo, {}, carpeta);
    }

    const QString documento = temporal + '/' + nombre;
    if (!carpeta.isEmpty() && UnirPDF(entorno.Mensajes, trabajo.ListaPdf, carpeta, carpeta + '/' + nombre) &&
        Intentar([&] { ReemplazarArchivo(temporal, nombre, LeerArchivo(carpeta + '/' + nombre)); })) {
        entorno.Aplicacion.RutaUltimoDocumento = documento;
        AbrirPDF(entorno.Aplicacion, documento);
    } else {
        entorno.Mensajes.Avisar(Icono::Critico, "Error", ErroresEnElProceso);
    }
}

} // namespace ostrane
