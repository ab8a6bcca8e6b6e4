/*
 * Describes four small tables as data and builds the SQL that lists, adds, changes and deletes
 * their rows from such a description. Table, column and order texts are joined into the statements
 * as they stand. ListarCatalogo puts the key first and the fields after it in the order of Campos,
 * and the editor reads its rows by those positions.
 */
#include "registers/Catalogos.h"

namespace ostrane {

using enum Catalogo::Tipo;

const Catalogo frmDestinos{
    .Ventana = "frmDestinos",
    .Titulo = "Tabla de Usos de Destino",
    .Tabla = "Destinos",
    .Clave = "IdDestino",
    .Campos = {{"Descripcion", "Uso", Texto, 48}},
    .Orden = "Descripcion COLLATE ES",
};

const Catalogo frmIgas{
    .Ventana = "frmIgas",
    .Titulo = "Tabla de IGA's",
    .Tabla = "Igas",
    .Clave = "IdIga",
    .Campos = {{"Descripcion", "Iga", Numero, 8},
               {"Tension", "Tensión", Entero, 9, {"230", "400"}},
               {"Tipo", "Tipo", Texto, 6, {"M", "T"}},
               {"Seccion", "Sección", Texto, 18}},
    .Orden = "Descripcion, Tension, Seccion COLLATE ES",
    .Fijos = {{"Indicador", 1}},
};

const Catalogo frmLineasInteriores{
    .Ventana = "frmLineasInteriores",
    .Titulo = "Tabla de Líneas Interiores",
    .Tabla = "LineasInteriores",
    .Clave = "IdLineaInterior",
    .Campos = {{"Descripcion", "PIA", Entero, 10},
               {"Tension", "Tensión", Entero, 10, {"230", "400"}},
               {"Seccion", "Sección", Texto, 22}},
    .Orden = "Descripcion, Tension, Seccion COLLATE ES",
};

const Catalogo frmReceptores{
    .Ventana = "frmReceptores",
    .Titulo = "Tabla de Receptores",
    .Tabla = "Receptores",
    .Clave = "IdReceptor",
    .Campos = {{"Descripcion", "Receptor", Texto, 48}},
    .Orden = "Descripcion COLLATE ES",
    .Fijos = {{"Indicador", 1}},
};

Filas ListarCatalogo(BaseDatos& base, const Catalogo& catalogo) {
    // For frmDestinos this gives IdDestino as "Código" and then Descripcion as "Uso".
    QStringList columnas = {catalogo.Clave + " AS Código"};
    for (const Catalogo::Campo& campo : catalogo.Campos)
        columnas << campo.Columna + " AS " + Identificador(campo.Rotulo);
    return base.Consultar("SELECT " + columnas.join(", ") + " FROM " + catalogo.Tabla + " ORDER BY " +
                          catalogo.Orden);
}

int AnadirAlCatalogo(BaseDatos& base, const Catalogo& catalogo, Registro valores) {
    // MAX over an empty table is Null, which toInt turns into 0, so the first key is 1. With 1, 2
    // and 5 stored, the next is 6.
    const int clave = base.Escalar("SELECT MAX(" + catalogo.Clave + ") FROM " + catalogo.Tabla).toInt() + 1;
    valores.emplace_back(catalogo.Clave, clave);
    // Fixed values join new rows here and play no part in ModificarEnCatalogo, so an edit leaves
    // Indicador as it was.
    valores.insert(valores.end(), catalogo.Fijos.begin(), catalogo.Fijos.end());
    base.Insertar(catalogo.Tabla, valores);
    return clave;
}

void ModificarEnCatalogo(BaseDatos& base, const Catalogo& catalogo, const Valor& clave,
                         const Registro& valores) {
    base.Actualizar(catalogo.Tabla, valores, {{catalogo.Clave, clave}});
}

void EliminarDelCatalogo(BaseDatos& base, const Catalogo& catalogo, const Valor& clave) {
    base.Ejecutar("DELETE FROM " + catalogo.Tabla + " WHERE " + catalogo.Clave + " = ?", {clave});
}

} // namespace ostrane
