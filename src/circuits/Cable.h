#pragma once

#include <QString>

namespace ostrane {

/// The cable of a line and how it is laid, as the texts of its boxes.
struct TextosCable {
    QString Tipo, TensionNominal, Aislamiento;
    QString Longitud;
    QString Tubo, Encastado, SinEncastar, Enterrado;
    QString Caida = "0,0";

    bool operator==(const TextosCable&) const = default;
};

/// The cable type as it is stored: without the note that may follow a "*".
inline QString TipoSinNota(const QString& tipo) {
    return tipo.section('*', 0, 0).trimmed();
}

} // namespace ostrane
