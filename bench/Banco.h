#pragma once

#include "services/Entorno.h"
#include "services/MensajesSinUsuario.h"

#include <QTemporaryDir>

#include <functional>
#include <map>

namespace ostrane {

/// 0 where there is no limit.
struct Objetivo {
    double Veces = 0; ///< its floor
    double Ms = 0;
};

/// What a measurement gets: a process of its own, and a fresh program folder with the example data and its
/// databases open. Anything that the program would say to the user is thrown, and ends the measurement.
class Banco {
    QTemporaryDir temporal_;
    MensajesSinUsuario mensajes_;
    bool cumplido_ = true;

public:
    Banco();

    /// Times a piece of work and its floor, the least that the same result can cost. They take turns, so
    /// that both meet the same load; a first turn warms up, and the medians of the others are printed.
    void Comparar(const QString& nombre, const std::function<void()>& trabajo,
                  const std::function<void()>& suelo, Objetivo objetivo, int vueltas = 15);

    /// Prints the most memory that a process has held so far; by default this one.
    void Memoria(const QString& nombre, double objetivoMiB, qint64 proceso = 0);

    /// Prints the size of something made.
    void Tamano(const QString& nombre, double bytes, double objetivoKB);

    /// No figure so far has missed its target.
    bool Cumplido() const { return cumplido_; }

    Entorno entorno;
    BaseDatos& base = entorno.Conexiones.ConexionBD;
    BaseDatos& daz = entorno.Conexiones.ConexionDaz;

private:
    void Anotar(const QString& nombre, const QString& cifras, const QString& objetivo, bool cumple);
};

std::map<QString, void (*)(Banco&)>& Mediciones();

/// Defines and registers a measurement: MEDICION(Guardar) { banco.Comparar(...); }
#define MEDICION(nombre)                                                                                     \
    static void Medir##nombre(Banco& banco);                                                                 \
    static const bool registrada##nombre = Mediciones().emplace(#nombre, Medir##nombre).second;              \
    static void Medir##nombre(Banco& banco)

} // namespace ostrane
