#include "documents/ArchivosDelJuego.h"
#include "documents/Generador.h"
#include "editor/Apertura.h"
#include "editor/frmPrincipal.h"
#include "platform/os/Archivos.h"
#include "support/Mando.h"
#include "support/PdfLeido.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr qint16 Proyecto = 27;

/// What the sub-panels of the main switch are made of through the real windows is what is stored and printed.
class SubcuadrosImpresos : public Prueba {
protected:
    SubcuadrosImpresos() : Prueba(Datos::Ejemplo) { CrearCarpeta(destino); }

    Mando Abrir() {
        return hub.emplace(entorno, edicion, PrepararProyectoGuardado(entorno, edicion, Proyecto));
    }

    /// The diagrams and the design report, as the set prints them.
    std::string Imprimir() {
        edicion.Estado.ImprimiendoProyecto = true;
        Imprimir_Proyecto_WebBrowser(entorno, edicion, trabajo,
                                     {.IdProyecto = Proyecto, .CopiasElec2 = 1, .CopiasQuelix = 1}, destino);
        edicion.Estado.ImprimiendoProyecto = false;
        const PdfLeido pdf(RutaDelJuego(destino, Proyecto));
        pdf.Revisar("subcuadros-impresos");
        return pdf.Texto();
    }

    QString Contar(const QString& donde) {
        return ComoTexto(
            base.Escalar("SELECT COUNT(*) FROM SubcuadroIga WHERE IdProyecto = 27 AND " + donde));
    }

    static void Aceptar(Mando ventana) { ventana.Pulsar("cmdAceptar"); }
    static void Cancelar(Mando ventana) { ventana.Pulsar("cmdCancelar"); }

    const QString destino = Ruta("obras");
    Edicion edicion;
    TrabajoImpresion trabajo;
    std::optional<frmPrincipal> hub;
};

TEST_F(SubcuadrosImpresos, LoQueNoSeVeNoSeGuardaNiSeImprime) {
    // Three sub-panels of the main switch, and a main panel of one differential, whose sub-panel is left.
    ModeloProyecto modelo = ProyectoMayor();
    for (int d = 1; d < MaxDiferenciales; ++d)
        modelo.Diferenciales[d] = {}, modelo.SubcuadrosPia[d] = {};
    for (int s = 3; s < MaxSubcuadrosIga; ++s)
        modelo.SubcuadrosIga[s] = {};
    // As many sub-panel differentials foreseen as there are.
    modelo.Cabecera.DifSubCap1 = 16;
    modelo.Cabecera.DifSubCap2 = modelo.Cabecera.DifSubCap3 = 0;
    const auto& primero = modelo.SubcuadrosIga[0].DiferencialesSub;
    const QString receptorDelPrimero = primero[0].CircuitosSub[0].ReceptorSub;
    const QStringList ocultos = {primero[0].CircuitosSub[1].ReceptorSub,
                                 primero[1].CircuitosSub[0].ReceptorSub};
    GuardarProyecto(base, Proyecto, modelo);

    const Mando proyecto = Abrir();
    proyecto.Pulsar("cmdSubCuadroOpcional", "frmSubCuadrosIga", [&](Mando lista) {
        // A new sub-panel whose feeder is cancelled leaves the differential accepted inside it behind.
        lista.Pulsar("cmdSubCuadroOpcional_3", "frmSubcuadro", [](Mando alimentador) {
            alimentador.Pulsar("cmdDifSub_1", "frmDiferencialSub", [](Mando diferencial) {
                diferencial.Pulsar("opt230");
                diferencial.Elegir("cboIntensidad", "40");
                diferencial.Elegir("cboSensibilidad", "30");
                diferencial.Elegir("cboPia_0", "16");
                diferencial.Escribir("cboReceptor_0", "HORNO SIN ALIMENTADOR");
                Aceptar(diferencial);
            });
            Cancelar(alimentador);
        });
        EXPECT_EQ(lista.Estado("cmdSubCuadroOpcional_3"), EstadoSeccion::Vacio);
        EXPECT_EQ(edicion.Modelo.SubcuadrosIga[3], DatosSubcuadro());
        // One that exists keeps what was accepted inside it.
        lista.Pulsar("cmdSubCuadroOpcional_1", "frmSubcuadro", [](Mando alimentador) {
            alimentador.Pulsar("cmdDifSub_0", "frmDiferencialSub", [](Mando diferencial) {
                diferencial.Escribir("cboReceptor_0", "TOMAS CONSERVADAS");
                Aceptar(diferencial);
            });
            Cancelar(alimentador);
        });
        // Direct to a receiver, only the line that its editor shows is left.
        lista.Pulsar("cmdSubCuadroOpcional_0", "frmSubcuadro", [&](Mando alimentador) {
            guion.Responder(true);
            alimentador.Pulsar("chkDirectoReceptor");
            Aceptar(alimentador);
        });
        Aceptar(lista);
    });
    proyecto.Pulsar("cmdFinalizarProyecto", "frmComunidadAutonoma", Aceptar);
    ASSERT_FALSE(proyecto.Abierta());

    EXPECT_EQ(Contar("SubCuadro = 3"), "0");
    EXPECT_EQ(Contar("ReceptorSub = 'HORNO SIN ALIMENTADOR'"), "0");
    EXPECT_EQ(Contar("ReceptorSub = 'TOMAS CONSERVADAS'"), "1");
    EXPECT_EQ(Contar("SubCuadro = 0 AND PiaSub <> ''"), "1");
    const Mando reabierto = Abrir(); // with nothing to ask
    reabierto.Pulsar("cmdSubCuadroOpcional", "frmSubCuadrosIga", [](Mando lista) {
        EXPECT_EQ(lista.Estado("cmdSubCuadroOpcional_3"), EstadoSeccion::Vacio);
        lista.Pulsar("cmdSubCuadroOpcional_3", "frmSubcuadro", [](Mando alimentador) {
            EXPECT_EQ(alimentador.Estado("cmdDifSub_1"), EstadoSeccion::Vacio);
            Cancelar(alimentador);
        });
        Cancelar(lista);
    });

    const std::string impreso = Imprimir();
    EXPECT_THAT(impreso, testing::AllOf(HasSubstr("TOMAS CONSERVADAS"), HasSubstr("Subcuadro del IGA n.º 3"),
                                        Not(HasSubstr("Subcuadro del IGA n.º 4")),
                                        Not(HasSubstr("HORNO SIN ALIMENTADOR")),
                                        HasSubstr(receptorDelPrimero.toStdString())));
    for (const QString& oculto : ocultos)
        EXPECT_THAT(impreso, Not(HasSubstr(oculto.toStdString())));
}

} // namespace
} // namespace ostrane
