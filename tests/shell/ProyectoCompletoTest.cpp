#include "ProyectoTecleado.h"
#include "shell/Programa.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

class ProyectoCompleto : public Prueba {
protected:
    Mando Arrancar() {
        programa.emplace(guion, carpeta);
        EXPECT_TRUE(programa->Arrancar());
        return programa->Principal();
    }

    /// In a program started afresh, which remembers nothing.
    Mando Reabrir() {
        Arrancar().Ordenar("modificar");
        Mando::De("frmModEli").Escribir("txtBusqueda", "muñoz\n\n");
        return Mando::De("frmPrincipal");
    }

    std::optional<Programa> programa;
};

TEST_F(ProyectoCompleto, SeTecleaSeGuardaYSeReabreConTodosSusValores) {
    TeclearProyecto(Arrancar());
    const Valor total =
        base.Escalar("SELECT CaidaTotalSub FROM SubcuadroIga WHERE ReceptorSub = 'EXTRACCIÓN'");
    EXPECT_NEAR(ComoNumero(total), 0.3711 + 0.8214 + 2.1955, 1e-9);

    const Mando proyecto = Reabrir();
    proyecto.Revisar("frmPrincipal-tecleado");
    ComprobarProyectoTecleado(proyecto);
}

TEST_F(ProyectoCompleto, EliminarLaLineaDeUnSubcuadroSoloSeEscribeAlFinalizar) {
    TeclearProyecto(Arrancar());
    const std::vector<Filas> guardado = FilasDelProyecto(base, 1);
    const Mando proyecto = Reabrir();
    proyecto.Pulsar("cmdDif_0", "frmDiferencial", [&](Mando editor) {
        guion.Responder(true);
        editor.Pulsar("cmdEliminarLineas_1");
        editor.Pulsar("cmdAceptar");
    });
    EXPECT_TRUE(FilasDelProyecto(base, 1) == guardado);

    const QString conSubcuadro =
        "SELECT 1 FROM Subcuadro WHERE Disjuntor OR InterruptorSub OR Intensidad OR PiaSub <> ''";
    EXPECT_TRUE(base.HayFilas(conSubcuadro));
    proyecto.Pulsar("cmdFinalizarProyecto", "frmComunidadAutonoma",
                    [](Mando region) { region.Pulsar("cmdAceptar"); });
    EXPECT_FALSE(base.HayFilas(conSubcuadro));
}

} // namespace
} // namespace ostrane
