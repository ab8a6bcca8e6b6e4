#include "platform/report/Tipografia.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>

namespace ostrane {
namespace {

constexpr double Holgura = 0.01; ///< mm, so that a text fits the box that was made to its measure
constexpr double PasoAlEncoger = 0.25;
constexpr QChar Suspensivos = u'…';

} // namespace

QString CargarFuente(const QString& ruta, const QString& siNo) {
    // Handed over as bytes: the font library would open the file itself, and wait on a FIFO.
    QByteArray contenido;
    if (!Intentar([&] { contenido = LeerArchivo(ruta); }))
        return siNo;
    return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(contenido))
        .value(0, siNo);
}

QFont Tipografia::Fuente(bool negrita) {
    QFont fuente("Liberation Sans");
    fuente.setPixelSize(Pixeles);
    fuente.setBold(negrita);
    fuente.setKerning(false);
    fuente.setHintingPreference(QFont::PreferNoHinting);
    fuente.setStyleStrategy(QFont::PreferNoShaping);
    return fuente;
}

double Tipografia::Ancho(QChar caracter, const Letra& letra) {
    QHash<QChar, double>& avances = avances_[letra.Negrita];
    auto avance = avances.constFind(caracter);
    if (avance == avances.cend()) {
        // Half of a pair has no width of its own; the signs written with one are about square.
        const double pixeles =
            caracter.isSurrogate()
                ? 0.6 * Pixeles
                : QFontMetricsF(Fuente(letra.Negrita)).horizontalAdvance(QString(caracter));
        avance = avances.insert(caracter, pixeles / Pixeles);
    }
    return *avance * letra.Cuerpo();
}

double Tipografia::Ancho(QStringView texto, const Letra& letra) {
    double ancho = 0;
    for (const QChar caracter : texto)
        ancho += Ancho(caracter, letra);
    return ancho;
}

/// How many characters of the text fit the width.
qsizetype Tipografia::Caben(QStringView texto, const Letra& letra, double ancho) {
    qsizetype caben = 0;
    while (caben < texto.size() && (ancho -= Ancho(texto[caben], letra)) > -Holgura)
        ++caben;
    return caben;
}

Bloque Tipografia::Partir(const QString& texto, const Letra& letra, double ancho) {
    Bloque bloque{letra};
    for (QStringView resto : QStringView(texto).split('\n')) {
        do {
            qsizetype corte = Caben(resto, letra, ancho);
            if (corte < resto.size()) {
                const qsizetype blanco = resto.lastIndexOf(' ', corte);
                corte = blanco > 0 ? blanco : std::max<qsizetype>(corte, 1);
            }
            const QString linea = resto.first(corte).trimmed().toString().replace(QChar::Nbsp, ' ');
            resto = resto.sliced(corte).trimmed();
            bloque.Renglones.push_back({linea, Ancho(linea, letra), resto.isEmpty()});
        } while (!resto.isEmpty());
    }
    return bloque;
}

bool Tipografia::CabenLasPalabras(const QString& texto, const Letra& letra, double ancho) {
    double palabra = 0;
    return std::ranges::all_of(texto, [&](QChar caracter) {
        palabra = caracter == ' ' || caracter == '\n' ? 0 : palabra + Ancho(caracter, letra);
        return palabra < ancho + Holgura;
    });
}

Bloque Tipografia::Encajar(const QString& texto, Letra letra, QSizeF caja) {
    for (; letra.Puntos > PuntosMinimos; letra.Puntos = std::max(letra.Puntos - PasoAlEncoger, PuntosMinimos))
        if (CabenLasPalabras(texto, letra, caja.width()))
            if (Bloque bloque = Partir(texto, letra, caja.width()); bloque.Alto() < caja.height() + Holgura)
                return bloque;

    Bloque bloque = Partir(texto, letra, caja.width());
    if (bloque.Alto() >= caja.height() + Holgura)
        Recortar(bloque, caja);
    return bloque;
}

/// Keeps the lines that fit, and one at least, so that a text never vanishes without a sign.
void Tipografia::Recortar(Bloque& bloque, QSizeF caja) {
    const Letra& letra = bloque.Letra;
    const auto caben = static_cast<size_t>(std::max((caja.height() + Holgura) / letra.Paso(), 1.0));
    if (caben >= bloque.Renglones.size())
        return;
    bloque.Renglones.resize(caben);
    QString ultima = bloque.Renglones.back().Texto;
    ultima = ultima.first(Caben(ultima, letra, caja.width() - Ancho(Suspensivos, letra))) + Suspensivos;
    bloque.Renglones.back() = {ultima, Ancho(ultima, letra), true};
}

} // namespace ostrane
