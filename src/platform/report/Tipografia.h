#pragma once

#include <QFont>
#include <QHash>
#include <QSizeF>

#include <array>
#include <vector>

namespace ostrane {

/// The family of the font in the file `ruta`, which is read as the program reads its own files: a FIFO or a
/// device in its place is never waited on. `siNo` when the file is missing, cannot be read or holds no font.
QString CargarFuente(const QString& ruta, const QString& siNo);

inline constexpr double MmPorPunto = 25.4 / 72;

struct Letra {
    double Puntos = 9;
    bool Negrita = false;
    double Interlineado = 1.15; ///< in sizes of the letter

    double Cuerpo() const { return Puntos * MmPorPunto; }
    double Paso() const { return Cuerpo() * Interlineado; }
};

struct Renglon {
    QString Texto;
    double Ancho = 0;
    bool CierraParrafo = false;
};

/// A text broken into lines, with the letter that it ended up in.
struct Bloque {
    ostrane::Letra Letra;
    std::vector<Renglon> Renglones;

    double Alto() const { return Letra.Paso() * static_cast<double>(Renglones.size()); }
};

/// Measures and breaks texts, in millimetres, alike for every device.
class Tipografia {
public:
    static constexpr int Pixeles = 100;
    static constexpr double PuntosMinimos = 5;

    /// The font of every document: unhinted and `Pixeles` high, to be scaled down. It has no ligatures,
    /// which would hide words from a search.
    static QFont Fuente(bool negrita);

    /// Breaks at blanks, and inside a word only when it is wider than a line. A no-break space holds.
    Bloque Partir(const QString& texto, const Letra& letra, double ancho);
    /// Wraps, then shrinks down to `PuntosMinimos`; what still does not fit ends in "…".
    Bloque Encajar(const QString& texto, Letra letra, QSizeF caja);

private:
    double Ancho(QChar caracter, const Letra& letra);
    double Ancho(QStringView texto, const Letra& letra);
    qsizetype Caben(QStringView texto, const Letra& letra, double ancho);
    bool CabenLasPalabras(const QString& texto, const Letra& letra, double ancho);
    void Recortar(Bloque& bloque, QSizeF caja);

    std::array<QHash<QChar, double>, 2> avances_; ///< in sizes of the letter; regular and bold
};

} // namespace ostrane
