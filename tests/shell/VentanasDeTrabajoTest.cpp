/*
 * Runs the whole program against a data folder, empty or with the example data, and opens its work
 * windows from the main one by an order or a button. Each window must put the focus in a text box,
 * keep the main window disabled while it is open and give it back on leaving. A second test goes
 * from the search box of the modification list to the window that shows the chosen project.
 */
#include "shell/Programa.h"
#include "support/Mando.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

class VentanasDeTrabajo : public PruebaConCarpeta, public testing::WithParamInterface<Datos> {
protected:
    VentanasDeTrabajo() : PruebaConCarpeta(GetParam()) {}
};

TEST_P(VentanasDeTrabajo, CadaOrdenAbreLaSuyaYDevuelveLaPrincipalAlSalir) {
    Programa programa(guion, carpeta);
    ASSERT_TRUE(programa.Arrancar());
    const Mando principal(programa.Principal());
    const struct {
        void (Mando::*Dar)(const QString&) const;
        QString Orden, Ventana, Titulo, Salida;
    } casos[] = {
        {&Mando::Ordenar, "empresa", "frmEmpresa", "Empresa Instaladora", "cmdCancelar"},
        {&Mando::Ordenar, "clientes", "frmClientes", "Clientes", "cmdSalir"},
        {&Mando::Pulsar, "GestioClients", "frmClientes", "Clientes", "cmdSalir"},
        {&Mando::Ordenar, "eliminar", "frmModEli", "Eliminación de Proyectos", "cmdSalir"},
        {&Mando::Ordenar, "modificar", "frmModEli", "Modificación de Proyectos", "cmdSalir"},
        {&Mando::Ordenar, "copiar", "frmCopiarProyecto", "Copiar Proyecto", "cmdCancelar"},
        {&Mando::Pulsar, "AsignaDAZ", "frmAsignacionesDAZ", "Asignaciones DEZ", "cmdSalir"},
    };
    // The cases share one running program, so each must close its window, or the next would start
    // with the main one disabled.
    for (const auto& caso : casos) {
        (principal.*caso.Dar)(caso.Orden);
        const Mando ventana = Mando::De(caso.Ventana);
        EXPECT_EQ(ventana->windowTitle(), caso.Titulo);
        EXPECT_TRUE(ventana.Foco().startsWith("txt")) << qPrintable(caso.Orden + ": " + ventana.Foco());
        EXPECT_FALSE(principal->isEnabled());
        // The suffix keeps the two runs apart: orden-clientes with data, orden-clientes-vacia
        // without.
        ventana.Revisar("orden-" + caso.Orden + (GetParam() == Datos::Vacios ? "-vacia" : ""));
        ventana.Pulsar(caso.Salida);
        EXPECT_TRUE(principal->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(ConYSinDatos, VentanasDeTrabajo, testing::Values(Datos::Vacios, Datos::Ejemplo),
                         [](const auto& caso) { return caso.param == Datos::Vacios ? "Vacios" : "Ejemplo"; });

class ProyectosDeEjemplo : public PruebaConCarpeta {
protected:
    ProyectosDeEjemplo() : PruebaConCarpeta(Datos::Ejemplo) {}
};

TEST_F(ProyectosDeEjemplo, ModificarPasaDeLaListaAlProyecto) {
    Programa programa(guion, carpeta);
    ASSERT_TRUE(programa.Arrancar());
    const Mando principal(programa.Principal());
    principal.Ordenar("modificar");
    Mando::De("frmModEli").Escribir("txtBusqueda", "panadería\n\n");
    // The list has closed, yet the main window stays disabled, for the project's own window has
    // taken over.
    EXPECT_FALSE(Mando::HayVentana("frmModEli") || principal->isEnabled());
    const Mando hub = Mando::De("frmPrincipal");
    EXPECT_EQ(hub.Texto("lbProyectoMod"), "MODIFICACIÓN DEL PROYECTO nº 2");
    EXPECT_TRUE(hub.Habilitado("cmdFinalizarProyecto"));
}

} // namespace
} // namespace ostrane
