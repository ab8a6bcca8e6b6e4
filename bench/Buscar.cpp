/*
 * Times one key press in the search box of the project and client windows, each listing 10,000
 * rows, against running the search query alone. Multiplicar fills the tables from their first row,
 * NombreAlAzar supplies names that the typed letter matches, and MedirTecla alternates between
 * typing and erasing that letter. The tables are filled before the window is built.
 */
#include "Banco.h"
#include "editor/frmModEli.h"
#include "registers/frmClientes.h"
#include "widgets/ListaProyectos.h"
#include "widgets/Rejilla.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <random>

namespace ostrane {
namespace {

// Also the row count that MedirTecla insists on; the printed names of the measurements spell it
// out by hand.
constexpr int Cantidad = 10'000;

/// Makes the table hold `Cantidad` copies of its first row, each under its own number and with what `variar`
/// sets.
void Multiplicar(BaseDatos& base, const QString& tabla, const QString& clave,
                 const std::function<Registro(int numero)>& variar) {
    Transaccion transaccion(base);
    // Molde keeps the first row as a pattern once the table is emptied, so the table must start
    // with a row. Columns that variar leaves out keep the pattern's values.
    base.EjecutarGuion(
        QString("CREATE TEMP TABLE Molde AS SELECT * FROM %1 LIMIT 1; DELETE FROM %1").arg(tabla));
    for (int numero = 1; numero <= Cantidad; ++numero) {
        Registro valores = variar(numero);
        valores.emplace_back(clave, numero);
        base.Actualizar("Molde", valores, {{"rowid", 1}});
        base.Ejecutar("INSERT INTO " + tabla + " SELECT * FROM Molde");
    }
    // Dropped because the next call on the same connection creates it again.
    base.Ejecutar("DROP TABLE Molde");
    transaccion.Confirmar();
}

/// Names in no order, every one with an "a".
QString NombreAlAzar(int semilla) {
    static const QStringList nombres = {"María",   "Álvaro", "Juan",   "Núria",
                                        "Ignacio", "Ana",    "Ángela", "Carlos"};
    static const QStringList apellidos = {"García", "Muñoz", "López", "Ibáñez", "Sánchez", "Pérez",
                                          "Gil",    "Soler", "Peña",  "Martín", "Ruiz",    "Ortega",
                                          "Díaz",   "Núñez", "Vidal", "Roca"};
    // Seeded with the row number, so a row has the same name in every run.
    std::mt19937 azar(semilla);
    const auto uno = [&](const QStringList& lista) { return lista[azar() % lista.size()]; };
    return QStringList{uno(nombres), uno(apellidos), uno(apellidos)}.join(' ');
}

/// The worst key is one that leaves every row in the list. It is timed until the window has been painted.
void MedirTecla(Banco& banco, const QString& nombre, Ventana& ventana, const char* consulta, int parametros) {
    ventana.show();
    auto* busqueda = ventana.findChild<QLineEdit*>("txtBusqueda");
    const auto tecla = [&] {
        QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QKeyEvent retroceso(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        // An empty box gets the letter and a filled one loses it, so turns alternate between a
        // search for "a" and an empty one.
        QApplication::sendEvent(busqueda, busqueda->text().isEmpty() ? &letra : &retroceso);
        QApplication::processEvents();
        if (ventana.findChild<Rejilla*>()->Contenido().size() < Cantidad)
            throw Error(Error::DatoNoValido, "The search left rows out");
    };
    // Comparar runs the key first, so the floor queries the text that the key has just left.
    const auto suelo = [&] { banco.base.Consultar(consulta, Valores(parametros, busqueda->text())); };
    banco.Comparar(nombre, tecla, suelo, {.Veces = 3, .Ms = 50}, 30);
}

} // namespace

MEDICION(BuscarProyectos) {
    Multiplicar(banco.base, "CabeceraProyecto", "IdProyecto", [](int numero) {
        return Registro{{"NombreCliente", NombreAlAzar(numero)}};
    });
    Multiplicar(banco.base, "CabeceraProyecto2", "IdProyecto", [](int numero) {
        return Registro{{"ProyectoDaz", numero}};
    });
    Multiplicar(banco.daz, "DadesDAZ2", "IdDaz", [](int) { return Registro(); });
    frmModEli ventana(banco.entorno, {});
    MedirTecla(banco, "A key in the search of 10,000 projects", ventana, BusquedaProyectos, 1);
}

MEDICION(BuscarClientes) {
    Multiplicar(banco.base, "Clientes", "IdCliente", [](int numero) {
        return Registro{{"Titular", NombreAlAzar(numero)}};
    });
    frmClientes ventana(banco.entorno);
    MedirTecla(banco, "A key in the search of 10,000 clients", ventana, BusquedaClientes, 2);
}

} // namespace ostrane
