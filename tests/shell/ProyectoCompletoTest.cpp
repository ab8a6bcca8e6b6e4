/*
 * Runs the whole program through its windows with the project that TeclearProyecto enters, and
 * checks what remains in the database, in the reopened project and in the generated PDFs. Each
 * test starts the program, enters the project and then follows one path: reopening it, copying and
 * signing it, or deleting the line of a sub-panel. The fixture's guion links the steps: answers
 * are queued in it before the press that asks for them, and notices are taken from it afterwards.
 */
#include "ProyectoTecleado.h"
#include "shell/Programa.h"
#include "support/Certificados.h"
#include "support/PdfLeido.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

#include <gmock/gmock.h>

namespace ostrane {
namespace {

class ProyectoCompleto : public Prueba {
protected:
    // Replaces any program already held by the fixture, since emplace destroys the old one first;
    // Reabrir relies on this.
    Mando Arrancar() {
        programa.emplace(guion, carpeta);
        EXPECT_TRUE(programa->Arrancar());
        return programa->Principal();
    }

    /// In a program started afresh, which remembers nothing.
    Mando Reabrir() {
        Arrancar().Ordenar("modificar");
        // No button is pressed here: the two line breaks after the search text are what leads on
        // to the project's window.
        Mando::De("frmModEli").Escribir("txtBusqueda", "muñoz\n\n");
        return Mando::De("frmPrincipal");
    }

    std::optional<Programa> programa;
};

TEST_F(ProyectoCompleto, SeTecleaSeGuardaYSeReabreConTodosSusValores) {
    TeclearProyecto(Arrancar());
    const Valor total =
        base.Escalar("SELECT CaidaTotalSub FROM SubcuadroIga WHERE ReceptorSub = 'EXTRACCIÓN'");
    // The sum is 3.388: the drop of the main switch's cable (0,3711), that of the sub-panel's
    // feeder (0,8214) and that of the line itself (2,1955).
    EXPECT_NEAR(ComoNumero(total), 0.3711 + 0.8214 + 2.1955, 1e-9);

    const Mando proyecto = Reabrir();
    proyecto.Revisar("frmPrincipal-tecleado");
    ComprobarProyectoTecleado(proyecto);
}

TEST_F(ProyectoCompleto, DeUnaCarpetaVaciaAUnPdfFirmadoConLoTecleado) {
    using testing::HasSubstr;
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("Eva", "/CN=Eva Sanz");
    const Mando principal = Arrancar();
    TeclearProyecto(principal);
    const auto elegirProyecto = [](const QString& ventana) {
        const Mando lista = Mando::De(ventana);
        lista.Elegir("ListView1", TitularTecleado);
        return lista;
    };

    principal.Ordenar("copiar");
    elegirProyecto("frmCopiarProyecto").Pulsar("cmdAceptar");
    EXPECT_EQ(guion.Tomar().Icono, Icono::Informacion);

    SimularPrograma("rpt/pdf.exe");
    principal.Pulsar("VisualitzarProjecte");
    const Mando visualizar = elegirProyecto("frmVisualizar");
    visualizar.Pulsar("chkCerti");
    visualizar.Pulsar("cmdAceptar");
    EXPECT_EQ(guion.Tomar().Titulo, "Generado Correctamente");
    EXPECT_THAT(PdfLeido(ArgumentosDe("rpt/pdf.exe").at(0)).Texto(), HasSubstr(TitularTecleado));

    principal.Ordenar("imprimir");
    Mando::De("frmImprimir").Elegir("ListView1", "2"); // the copy
    // Both answers have to wait in guion before cmdFirma is pressed: first the yes, then the
    // folder that the final notice names.
    guion.Responder(true);
    guion.Responder(carpeta);
    Mando::De("frmImprimir").Pulsar("cmdFirma", "frmSelecCertificado", [](Mando selector) {
        selector.Elegir("ListView1", "CN=Eva Sanz");
        selector.Pulsar("cmdFirmar");
    });
    EXPECT_EQ(guion.Tomar().Texto, "Documentación generada y firmada correctamente en: " + carpeta);

    // The copy chosen in the list is project 2, and that number heads the file name.
    const QString firmado = Ruta("2_MemoriaTecnica.pdf");
    EXPECT_THAT(usuario.Dictamen(firmado).toStdString(),
                testing::AllOf(HasSubstr("Signature is Valid"), HasSubstr("Total document signed")));
    const std::string texto = PdfLeido(firmado).Texto();
    for (const char* tecleado :
         {TitularTecleado, "Gestoría O'Neill", "Logroño", "Redes del Norte", "EIBT-1234",
          "Nave con dos subcuadros", "Sin humedad", "TERMO ELÉCTRICO", "3x2,5+2,5TT", "XTREM DN-K",
          "Firmado Digitalmente por CN=Eva Sanz Empresa: Voltia, S.L."})
        EXPECT_TRUE(texto.find(tecleado) != std::string::npos) << tecleado;
    EXPECT_TRUE(principal->isEnabled());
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
    // Accepting the editor of the differential changes only the project being edited; the stored
    // rows must equal those read before.
    EXPECT_TRUE(FilasDelProyecto(base, 1) == guardado);

    const QString conSubcuadro =
        "SELECT 1 FROM Subcuadro WHERE Disjuntor OR InterruptorSub OR Intensidad OR PiaSub <> ''";
    // Shows that the condition does match before finalising, so that the false result at the end
    // means that the line was deleted.
    EXPECT_TRUE(base.HayFilas(conSubcuadro));
    proyecto.Pulsar("cmdFinalizarProyecto", "frmComunidadAutonoma",
                    [](Mando region) { region.Pulsar("cmdAceptar"); });
    EXPECT_FALSE(base.HayFilas(conSubcuadro));
}

} // namespace
} // namespace ostrane
