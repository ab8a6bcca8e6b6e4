/*
 * Exercises the client window: searching, adding, modifying and deleting, with the results read
 * back from the database. The list ends in a blank row numbered 0, which stands for no client.
 * UltimoCliente follows the client added or chosen and returns to 0 after a deletion. Some tests
 * call the database functions directly for the rules on numbering.
 */
#include "registers/frmClientes.h"

#include "support/Mando.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

// Three clients picked for their awkward data: a null Dni, an apostrophe and a percent sign in the
// name. By name they run 2, 3, 1, so a list sorted by number would show.
class Clientes : public Prueba {
protected:
    Clientes() {
        base.EjecutarGuion(R"(
            INSERT INTO Clientes (IdCliente, Titular, Dni) VALUES
                (1, 'Zoe MUÑOZ', '12345678Z'), (2, 'Álvaro D''Ors', NULL), (3, 'Bodegas 100% Rioja', 'B58818501');
            UPDATE Clientes SET Via = 'Senda', Direccion = 'del Río', Numero = '4', Piso = '2', Puerta = 'B',
                Poblacion = 'Haro', Telefono = '941000000' WHERE IdCliente = 3;)");
    }

    // Keeps the first field of each row, so a whole list becomes a string such as "2 3 1 0" that
    // checks content and order together.
    static QString Listados(const Mando& mando) {
        QStringList numeros;
        for (const QString& fila : mando.Opciones("MSHFlexGrid1"))
            numeros << fila.section('|', 0, 0);
        return numeros.join(' ');
    }
};

TEST_F(Clientes, BuscaPorTitularODniElTextoTalCual) {
    frmClientes ventana(entorno);
    const Mando mando(ventana);
    EXPECT_EQ(mando.Opciones("MSHFlexGrid1").mid(0, 2),
              QStringList(
                  {"2||Álvaro D'Ors||||||", "3|B58818501|Bodegas 100% Rioja|del Río|4|2|B|Haro|941000000"}));
    // Case is ignored for accented letters too. "%" and "_" are plain characters here: as SQL
    // wildcards both would list every client with a name, whereas "%" must find only client 3 and
    // "_" nobody.
    const std::pair<const char*, const char*> casos[] = {
        {"muñoz", "1 0"}, {"áLV", "2 0"},  {"'", "2 0"},    {"%", "3 0"},
        {"_", "0"},       {"678z", "1 0"}, {"", "2 3 1 0"},
    };
    for (const auto& [texto, listados] : casos) {
        mando.Escribir("txtBusqueda", texto);
        EXPECT_EQ(Listados(mando), listados) << texto;
    }
    mando.Elegir("MSHFlexGrid1", "Haro");
    mando.Revisar("frmClientes");
}

TEST_F(Clientes, AnadeUnoConTodosSusDatos) {
    frmClientes ventana(entorno);
    const Mando mando(ventana);
    EXPECT_EQ(mando.Texto("cboVia"), "Calle");
    mando.Pulsar("cmdAnadir");
    EXPECT_EQ(guion.Tomar().Texto, "El campo «Titular» no puede quedar en blanco.");

    const QStringList columnas = {"Titular",   "Direccion", "Numero",   "Piso", "Puerta",
                                  "Poblacion", "Provincia", "Telefono", "Fax",  "Email"};
    // Outer blanks must go and the apostrophe must stay: " Fax's " is stored as "Fax's".
    for (const QString& columna : columnas)
        mando.Escribir("txt" + columna, ' ' + columna + "'s ");
    mando.Escribir("txtDni", "x-1.234.567 l");
    mando.Elegir("cboVia", "Plaza");
    mando.Escribir("txtBusqueda", "muñoz");
    // This field comes last because its Enter saves the client. The point and the letter are
    // dropped, leaving 08001.
    mando.Escribir("txtCodigoPostal", "08.0a01\n");

    const Fila fila = base.Primera("SELECT * FROM Clientes WHERE IdCliente = 4").value();
    for (const QString& columna : columnas)
        EXPECT_EQ(fila.Texto(columna), columna + "'s");
    EXPECT_EQ(Valores({fila["Dni"], fila["Via"], fila["CodigoPostal"]}),
              Valores({"X1234567L", "Plaza", "08001"}));
    // The search for "muñoz" is gone after adding, otherwise only 1 and 0 would be listed.
    // "Titular's" falls between Bodegas and Zoe.
    EXPECT_EQ(Listados(mando), "2 3 4 1 0");
    EXPECT_EQ(mando.Texto("txtTitular"), "");
    EXPECT_EQ(mando.Texto("cboVia"), "Calle");
    EXPECT_EQ(ventana.UltimoCliente(), 4);
}

TEST_F(Clientes, ModificaConElTecladoYUnDniErroneoSoloAvisa) {
    Cliente esperado = LeerCliente(base, 3).value();
    frmClientes ventana(entorno);
    const Mando mando(ventana);
    EXPECT_EQ(mando.Foco(), "txtBusqueda");
    // All three names contain an "o", so the list remains 2 3 1 0, and Enter followed by one Down
    // ends on client 3.
    mando.Escribir("txtBusqueda", "o\n");
    mando.Tecla("txtBusqueda", Qt::Key_Down);
    EXPECT_EQ(ventana.UltimoCliente(), 3);

    // Answers are queued before the action that asks. The right letter for 12345678 is Z, so the A
    // raises the question.
    guion.Responder(false);
    mando.Escribir("txtDni", "12345678A\n");
    EXPECT_EQ(guion.Preguntas().last().Texto, "El DNI/NIF del cliente no es correcto, quiere continuar?");
    EXPECT_EQ(LeerCliente(base, 3), esperado);

    guion.Responder(true);
    mando.Pulsar("cmdModificar");
    esperado.Dni = "12345678A";
    EXPECT_EQ(LeerCliente(base, 3), esperado);
    EXPECT_EQ(mando.Texto("txtTitular"), esperado.Titular);
}

TEST_F(Clientes, EliminaTrasPreguntarYLaUltimaFilaNoEsNadie) {
    frmClientes ventana(entorno);
    const Mando mando(ventana);
    mando.Elegir("MSHFlexGrid1", "Haro");
    mando.Elegir("MSHFlexGrid1", "0");
    EXPECT_FALSE(mando.Habilitado("cmdEliminar"));
    EXPECT_EQ(mando.Texto("txtPoblacion"), "");

    mando.Elegir("MSHFlexGrid1", "Haro");
    for (const bool eliminar : {false, true}) {
        guion.Responder(eliminar);
        mando.Pulsar("cmdEliminar");
        EXPECT_EQ(Listados(mando), eliminar ? "2 1 0" : "2 3 1 0");
    }
    EXPECT_EQ(ventana.UltimoCliente(), 0);
}

TEST_F(Clientes, NoRepiteElNumeroDelTitularDeUnProyectoNiPasaDeDieciseisBits) {
    // The project still refers to client 3 after the deletion. A number taken from Clientes alone
    // would be 3 again and would hand that project to the new client.
    base.Ejecutar("INSERT INTO CabeceraProyecto (IdProyecto, IdCliente) VALUES (1, 3)");
    EliminarCliente(base, 3);
    EXPECT_EQ(AnadirCliente(base, {.Titular = "Otro"}), 4);

    base.Ejecutar("INSERT INTO Clientes (IdCliente) VALUES (32767)");
    EXPECT_THROW(AnadirCliente(base, {.Titular = "Uno más"}), Error);
}

TEST_F(Clientes, UnaBusquedaQueFallaNoPasaPorVacia) {
    // The constructor must report the failed reading, since an empty list would look like having
    // no clients.
    base.Ejecutar("DROP TABLE Clientes");
    frmClientes ventana(entorno);
    EXPECT_EQ(guion.TomarError(), "CargarDatos");
}

TEST_F(Clientes, SinNingunoEmpiezaPorElTitular) {
    base.Ejecutar("DELETE FROM Clientes");
    frmClientes ventana(entorno);
    const Mando mando(ventana);
    EXPECT_EQ(mando.Opciones("MSHFlexGrid1"), QStringList{"0||||||||"});
    EXPECT_EQ(mando.Foco(), "txtTitular");
    mando.Revisar("frmClientes-vacia");
}

} // namespace
} // namespace ostrane
