#include "documents/ArchivosDelJuego.h"

#include "platform/os/Archivos.h"

namespace ostrane {

QString NombreDelJuego(int idProyecto) {
    return QString::number(idProyecto) + "_MemoriaTecnica.pdf";
}

QString NombresDeLosJuegos() {
    return "[0-9]+_MemoriaTecnica(?:-Firmado)?\\.pdf";
}

QString RutaDelJuego(const QString& carpeta, int idProyecto) {
    // Only the folder is looked up: the user's own "27_memoriatecnica.pdf" is no file of ours.
    return ResolverRuta(carpeta.trimmed()) + '/' + NombreDelJuego(idProyecto);
}

} // namespace ostrane
