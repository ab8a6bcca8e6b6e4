#include "documents/ArchivosDelJuego.h"

#include "platform/os/Archivos.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace ostrane {
namespace {

/// What follows the project's number and its "_".
const QRegularExpression NombresPropios(R"(^(
        MemoriaTecnica(-Firmado)? | Emplazamiento[12] |
        [1-9][0-9]* _ (
            Solicitud[123] | DeclaracionResponsable | Certificado(DAZ)?1 |
            Elec2(_Subcuadro(IGA|Dif)_[0-9]+)? |
            Quelix[16] | Quelix([23][12]|[45])_[0-9]+ |
            Mantenimiento2? | Esquema[123][12] | Memoria[12] | Instrucciones[1234] )
    )\.pdf$)",
                                        QRegularExpression::ExtendedPatternSyntaxOption);

QString RutaDe(const QString& carpeta, int idProyecto, const QString& nombre) {
    return ResolverRuta(carpeta.trimmed() + '/' + QString::number(idProyecto) + '_' + nombre + ".pdf");
}

} // namespace

QString RutaDelJuego(const QString& carpeta, int idProyecto) {
    return RutaDe(carpeta, idProyecto, "MemoriaTecnica");
}

QString RutaDelPlano(const QString& carpeta, int idProyecto, int linea) {
    return RutaDe(carpeta, idProyecto, "Emplazamiento" + QString::number(linea));
}

void BorrarJuego(const QString& carpeta, int idProyecto) {
    for (const QString& ruta : ListarArchivos(carpeta.trimmed(), QString::number(idProyecto) + "_*"))
        if (NombresPropios.match(QFileInfo(ruta).fileName().section('_', 1)).hasMatch())
            BorrarArchivo(ruta);
}

} // namespace ostrane
