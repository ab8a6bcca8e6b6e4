/*
 * Turns names into wrapped lines, lines into slots and slots into pages. Huecos measures each name
 * in the column's width and letter, after the same clean-up as in print, and Paginas packs those
 * slots in order.
 */
#include "design_report/ColumnaQueCrece.h"

#include "platform/report/Tipografia.h"

#include <QRegularExpression>

#include <algorithm>

namespace ostrane {
namespace {

/// The text as a template prints it.
QString ComoSeImprime(const QString& texto) {
    // Line ends are unified before control characters become blanks, or each "\r" would leave a
    // blank of its own.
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

std::vector<int> ColumnaQueCrece::Huecos(const QStringList& textos, int tope) const {
    Tipografia tipografia;
    std::vector<int> huecos;
    for (const QString& texto : textos) {
        const Bloque bloque =
            tipografia.Partir(ComoSeImprime(EnUnaLinea(texto)), {.Puntos = Puntos}, AnchoMm);
        const auto renglones = static_cast<int>(bloque.Renglones.size());
        // Rounds up: at 2 lines to a slot, 3 lines take (3 + 1) / 2 = 2 slots. An empty name still
        // takes 1, and `tope` must be at least 1.
        huecos.push_back(std::clamp((renglones + RenglonesPorHueco - 1) / RenglonesPorHueco, 1, tope));
    }
    return huecos;
}

int ColumnaQueCrece::Paginas(const QStringList& textos) const {
    int paginas = 1, ocupados = 0;
    for (const int huecos : Huecos(textos, HuecosPorPagina)) {
        // With 10 slots to a page, rows of 6 and 5 make 11, so the second opens page 2.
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
