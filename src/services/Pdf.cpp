/*
 * Merges PDF files into one and starts the viewer, with failures turned into a false result or
 * dropped, not thrown to the caller.
 */
#include "services/Pdf.h"

#include "platform/os/Procesos.h"
#include "platform/pdf/UnionPdf.h"

namespace ostrane {

bool UnirPDF(Mensajes& mensajes, const QStringList& entradas, const QString& carpeta, const QString& salida) {
    const bool unido = !entradas.isEmpty() && Intentar([&] {
        EscribirArchivo(salida, {}); // an output that cannot be made must not cost the inputs
        BorrarArchivo(salida);
        UnionPdf documento;
        for (const QString& entrada : entradas) {
            const QString ruta = ResolverRuta(entrada, carpeta);
            documento.Anadir(ruta);
            try {
                BorrarArchivo(ruta);
            } catch (const Error&) {
                // Names the input that could not be deleted; rethrowing then stops the merge
                // before Guardar.
                mensajes.Avisar(Icono::Ninguno, TituloAplicacion, entrada + " ERROR");
                throw;
            }
        }
        documento.Guardar(salida);
    });
    // An empty list also comes here, so it too removes an earlier file at `salida`.
    if (!unido)
        Intentar([&] { BorrarArchivo(salida); });
    return unido;
}

void AbrirPDF(const EstadoAplicacion& aplicacion, const QString& ruta) {
    Intentar([&] { IniciarPrograma("rpt\\pdf.exe", {ResolverRuta(ruta)}, aplicacion.CarpetaPrograma); });
}

} // namespace ostrane
