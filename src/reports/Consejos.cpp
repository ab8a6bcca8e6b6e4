#include "reports/Consejos.h"

#include "reports/Formularios.h"
#include "services/Pdf.h"

namespace ostrane {
namespace {

void BorrarInstrucciones(const QString& carpeta) {
    for (const QString& archivo : ListarArchivos(carpeta, "Instrucciones*.*"))
        Intentar([&] { BorrarArchivo(archivo); });
}

} // namespace

void MostrarConsejos(Entorno& entorno, TrabajoImpresion& trabajo) {
    const QString carpeta = entorno.Aplicacion.Ruta("temp");
    BorrarInstrucciones(carpeta);

    trabajo.ListaPdf.clear();
    trabajo.NumTotalPaginas = static_cast<int>(InstruccionesInforme.size());
    trabajo.NumPagina = 0;
    for (const FormularioInforme& pagina : InstruccionesInforme) {
        ++trabajo.NumPagina;
        Intentar([&] { pagina.ImprimirReport(entorno, trabajo, {}, 1, carpeta); }); // the merge then fails
        trabajo.ListaPdf << pagina.RutaPdf(trabajo, {}, carpeta);
    }

    const QString documento = carpeta + "/Instrucciones.pdf";
    if (UnirPDF(entorno.Mensajes, trabajo.ListaPdf, carpeta, documento)) {
        entorno.Aplicacion.RutaUltimoDocumento = documento;
        AbrirPDF(entorno.Aplicacion, documento);
    } else {
        BorrarInstrucciones(carpeta);
        entorno.Mensajes.Avisar(Icono::Critico, "Error", ErroresEnElProceso);
    }
}

} // namespace ostrane
