#pragma once

#include "platform/sql/BaseDatos.h"

namespace ostrane {

/// One of the small tables behind the menu "Tablas", described for the editor that they share.
struct Catalogo {
    enum class Tipo { Texto, Numero, Entero };

    struct Campo {
        QString Columna;
        QString Rotulo;
        Catalogo::Tipo Tipo;
        int Ancho;            ///< in characters
        QStringList Opciones; ///< when there are any, the value is chosen among them
    };

    QString Ventana;
    QString Titulo;
    QString Tabla;
    QString Clave;
    std::vector<Campo> Campos;
    QString Orden;
    Registro Fijos; ///< further values of every new row
};

extern const Catalogo frmDestinos, frmIgas, frmLineasInteriores, frmReceptores;

/// The key, as "Código", and then every field under its caption.
Filas ListarCatalogo(BaseDatos& base, const Catalogo& catalogo);
/// Gives the new row's key.
int AnadirAlCatalogo(BaseDatos& base, const Catalogo& catalogo, Registro valores);
void ModificarEnCatalogo(BaseDatos& base, const Catalogo& catalogo, const Valor& clave,
                         const Registro& valores);
void EliminarDelCatalogo(BaseDatos& base, const Catalogo& catalogo, const Valor& clave);

} // namespace ostrane
