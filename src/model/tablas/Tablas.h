#pragma once

#include "model/tablas/Columna.h"
#include "platform/sql/BaseDatos.h"

// The seven tables of a stored project, as data. Only the store uses them.
namespace ostrane::tablas {

/// A key column after IdProyecto: it numbers the elements of one array of the model.
struct Clave {
    QString Nombre;
    int Cuantos;
    /// Adds to a slot the element with that index.
    Ranura (*Elegir)(const Ranura&, int indice);
    int Primero = 0; ///< the number stored for element 0
};

/// How the rows of a stored project are read: whole, or as its documents read them, where a value that is
/// missing or not of its kind leaves its field as the model was cleared, "" or 0, and the rest is read.
enum class Lectura { Entera, ComoLosDocumentos };

/// A table with one row for each combination of its keys. Rows meet their slots by key, never by position.
struct Tabla {
    QString Nombre;
    std::vector<Clave> Claves;
    std::vector<Columna> Columnas;
    /// When given, only the slots that it accepts have a row.
    bool (*TieneFila)(const Ranura&) = nullptr;

    // All throw; none opens a transaction.
    void Grabar(BaseDatos& base, qint16 idProyecto, const ModeloProyecto& modelo,
                const EstadoEdicion& estado) const;
    void Cargar(BaseDatos& base, qint16 idProyecto, ModeloProyecto& modelo, EstadoEdicion& estado,
                Lectura lectura = Lectura::Entera) const;
    void Borrar(BaseDatos& base, qint16 idProyecto) const;
};

extern const Tabla CabeceraProyecto, CabeceraProyecto2;
extern const Tabla DetalleProyecto;
extern const Tabla CabeceraSubcuadroIga, SubcuadroIga, CabeceraSubcuadro, Subcuadro;

} // namespace ostrane::tablas
