#include "design_report/ColumnaQueCrece.h"

#include "platform/report/Tipografia.h"

#include <QRegularExpression>

#include <algorithm>

namespace ostrane {
namespace {

/// The text as a template prints it.
QString ComoSeImprime(const QString& texto) {
    QString impreso = texto.normalized(QString::NormalizationForm_C).replace("\r\n", "\n").trimmed();
    for (QChar& caracter : impreso)
        if (caracter != '\n' && caracter.category() == QChar::Other_Control)
            caracter = ' ';
    return impreso;
}

} // namespace

QString EnUnaLinea(const QString& nombre) {
    static const QRegularExpression salto("( *\r?\n *)+");
    return QString(nombre).trimmed().replace(salto, " ");
}

int ColumnaQueCrece::Paginas(const QStringList& textos) const {
    Tipografia tipografia;
    const auto huecosDe = [&](const QString& texto) {
        const Bloque bloque =
            tipografia.Partir(ComoSeImprime(EnUnaLinea(texto)), {.Puntos = Puntos}, AnchoMm);
        const auto renglones = static_cast<int>(bloque.Renglones.size());
        return std::clamp((renglones + RenglonesPorHueco - 1) / RenglonesPorHueco, 1, HuecosPorPagina);
    };
    int paginas = 1, ocupados = 0;
    for (const QString& texto : textos) {
        const int huecos = huecosDe(texto);
        if (ocupados + huecos > HuecosPorPagina) {
            ++paginas;
            ocupados = 0;
        }
        ocupados += huecos;
    }
    return paginas;
}

QVariantMap ColumnaQueCrece::ComoParametro() const {
    return {{"ancho", AnchoMm},
            {"puntos", Puntos},
            {"renglonesPorHueco", RenglonesPorHueco},
            {"huecosPorPagina", HuecosPorPagina}};
}

} // namespace ostrane
