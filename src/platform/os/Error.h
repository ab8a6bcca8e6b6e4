#pragma once

#include <QString>

#include <stdexcept>

namespace ostrane {

/// The one exception of the program. Its number and description are what the error box shows.
class Error : public std::runtime_error {
public:
    enum Codigo {
        DatoNoValido = 5,
        Desbordamiento = 6,
        TipoNoValido = 13,
        Cancelado = 18, ///< the user left a wait: nothing was done, and there is nothing to report
        ArchivoNoEncontrado = 53,
        ArchivoInaccesible = 75,
        BaseDeDatos = 3000, ///< plus the engine's own code
        Documento = 4000,
        Red = 5000, ///< plus the library's own code
    };

    Error(int numero, const QString& descripcion)
        : std::runtime_error(descripcion.toStdString()), numero_(numero) {}

    int Numero() const { return numero_; }
    QString Descripcion() const { return QString::fromUtf8(what()); }
    /// The description as the end of a sentence: with one full stop, whether or not it had one.
    QString Frase() const {
        const QString descripcion = Descripcion();
        return descripcion.endsWith('.') ? descripcion : descripcion + '.';
    }

private:
    int numero_;
};

/// Runs a step whose failure is to be passed over in silence, and tells whether it went through.
template <typename Paso>
bool Intentar(Paso&& paso) {
    try {
        paso();
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace ostrane
