#pragma once

#include <QtGlobal>

namespace ostrane {

/// How far a section of a project has come, shown as the colour of its button. Project tables store these
/// numbers: colours written 0xBBGGRR, and the system's button face.
enum class EstadoSeccion : qint32 {
    Vacio = static_cast<qint32>(0x8000000F),
    Modificando = 0x8080FF,
    Correcto = 0x80FF80,
};

inline EstadoSeccion CorrectoSi(bool completo) {
    return completo ? EstadoSeccion::Correcto : EstadoSeccion::Vacio;
}

/// A button that stands for a section, as plain data: rules and dialogs change it, its window paints it.
struct BotonSeccion {
    bool Habilitado = false;
    bool Visible = true;
    EstadoSeccion Estado = EstadoSeccion::Vacio;

    bool operator==(const BotonSeccion&) const = default;
};

} // namespace ostrane
