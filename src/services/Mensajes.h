#pragma once

#include "platform/os/Error.h"

#include <QString>

#include <optional>

namespace ostrane {

enum class Icono { Ninguno, Informacion, Exclamacion, Critico, Pregunta };
enum class Respuesta { Si, No };

/// Everything the program says to the user, or asks, outside its own windows. Texts are plain text.
class Mensajes {
public:
    virtual ~Mensajes() = default;

    virtual void Avisar(Icono icono, const QString& titulo, const QString& texto) = 0;
    /// True for "Sí". Enter gives `preseleccionada`.
    virtual bool Preguntar(Icono icono, const QString& titulo, const QString& texto,
                           Respuesta preseleccionada = Respuesta::Si) = 0;
    /// Nothing when the user cancels.
    virtual std::optional<QString> PedirClave(const QString& titulo, const QString& texto) = 0;
    /// The chosen file, or "" when the user cancels. `filtro` is written "Adobe PDF (*.pdf)".
    virtual QString AbrirArchivo(const QString& titulo, const QString& filtro, const QString& inicial) = 0;
    /// The chosen folder, or "" when the user cancels.
    virtual QString SeleccionarCarpeta(const QString& titulo) = 0;

    /// The error box.
    void MostrarError(const QString& titulo, const std::exception& fallo);

    /// The guard at the edge of a procedure or a handler: runs `accion`, turns its failure into the error
    /// box, and tells whether it went through. A wait that the user gave up is no failure to be told of.
    template <typename Accion>
    bool Proteger(const QString& titulo, Accion&& accion) {
        try {
            accion();
            return true;
        } catch (const Error& fallo) {
            if (fallo.Numero() != Error::Cancelado)
                MostrarError(titulo, fallo);
            return false;
        } catch (const std::exception& fallo) {
            MostrarError(titulo, fallo);
            return false;
        }
    }
};

/// What a run of documents says when any part of it failed.
inline constexpr const char* ErroresEnElProceso = "Atención, se han producido errores durante el proceso ...";

} // namespace ostrane
