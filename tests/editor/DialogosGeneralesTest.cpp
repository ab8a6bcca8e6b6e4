/*
 * Drives the dialogs that edit a project's header as a user would, through their named controls,
 * and checks what reaches the header. Abrir builds a dialog over the shared edicion, the test
 * types and presses, and cabecera is compared as a whole, so a field written by mistake shows up
 * as well. A dialog writes to the header only when cmdAceptar goes through; a refused or cancelled
 * one must leave it as it was. Messages are collected by guion and taken from there.
 */
#include "editor/DialogosAnexos.h"
#include "editor/frmDatosGenerales.h"
#include "editor/frmTitular.h"
#include "registers/Clientes.h"
#include "support/Mando.h"
#include "support/Prueba.h"
#include "widgets/Campos.h"

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using testing::HasSubstr;

class DialogosGenerales : public Prueba {
protected:
    // The new dialog takes the place of the one before, which is destroyed, so a Mando from an
    // earlier call must not be used any more. The edicion stays, and with it what earlier dialogs
    // accepted.
    template <typename Dialogo>
    Mando Abrir() {
        dialogo = std::make_unique<Dialogo>(entorno, edicion);
        return *dialogo;
    }

    std::string Aviso() { return guion.Tomar().Texto.toStdString(); }

    Edicion edicion;
    // An alias into edicion: what a test assigns here before Abrir is what the dialog starts from.
    DatosCabecera& cabecera = edicion.Modelo.Cabecera;
    std::unique_ptr<QDialog> dialogo;
};

TEST_F(DialogosGenerales, SinEmpresaSeDaDeAltaDesdeLosDatosGenerales) {
    const Mando ventana = Abrir<frmDatosGenerales>();
    ventana.Revisar("frmDatosGenerales-vacio");
    EXPECT_EQ(ventana.Foco(), "cmdEmpresa");
    ventana.Escribir("txtCompaniaDistribuidora", " Redes del Norte ");
    ventana.Pulsar("optCaidaMaximaDI_3");
    ventana.Pulsar("cmdAceptar");
    EXPECT_THAT(Aviso(), HasSubstr("necesita una empresa"));
    // The refusal comes before anything is written, although the distributor and the voltage drop
    // were already filled in. Both stay in the window and are saved by the later accept.
    EXPECT_EQ(cabecera, DatosCabecera());

    // The company window opens on top of this one, and the function works it until it closes.
    // Technicians go into places 1 and 3 with 2 left blank, to show that the place becomes the
    // number: Íñigo is stored as 3, not 2.
    ventana.Pulsar("cmdEmpresa", "frmEmpresa", [](Mando empresa) {
        empresa.Escribir("txtNombre", "Voltio, S.L.");
        empresa.Escribir("txtNombreTecnico_1", "Eva");
        empresa.Escribir("txtNombreTecnico_3", "Íñigo");
        empresa.Elegir("cboCategoriaTecnico_3", "Especialista");
        empresa.Pulsar("cmdAceptar");
    });
    EXPECT_EQ(ventana.Texto("cboTecnico"), "Eva");
    ventana.Elegir("cboTecnico", "Íñigo");
    ventana.Pulsar("cmdAceptar");
    // The distributor loses the spaces typed around it. The company's category is E although only
    // the technician's was chosen.
    EXPECT_EQ(cabecera, (DatosCabecera{.IdTecnicoFirmante = 3,
                                       .NombreTecnico = "Íñigo",
                                       .CategoriaTecnico = "E",
                                       .NombreEmpresa = "Voltio, S.L.",
                                       .CategoriaEmpresa = "E",
                                       .CompaniaDistribuidora = "Redes del Norte",
                                       .CaidaMaximaDI = 1.5}));

    // Nobody else is made to sign in the place of a technician who has left.
    base.Ejecutar("DELETE FROM Tecnicos WHERE IdTecnico = 3");
    Abrir<frmDatosGenerales>().Pulsar("cmdAceptar");
    EXPECT_THAT(Aviso(), HasSubstr("«Técnico» no puede quedar en blanco"));
}

TEST_F(DialogosGenerales, ElTitularSeDaDeAltaSinPerderLoEscrito) {
    const Mando ventana = Abrir<frmTitular>();
    ventana.Revisar("frmTitular-vacio");
    ventana.Escribir("txtNombreRepresentante", "Gestoría O'Neill");
    // Typed text passes through the key filter, which drops the x, so the postcode ends up as
    // 08001.
    ventana.Escribir("txtCPRepresentante", "08x001");
    ventana.Pulsar("cmdAceptar");
    EXPECT_THAT(Aviso(), HasSubstr("«Titular»"));

    // The client added here is the one selected when the register closes. "Calle" is not typed
    // anywhere in the test, yet it is expected for the client, and the copy button carries it to
    // the site address too.
    ventana.Pulsar("cmdClientes", "frmClientes", [](Mando clientes) {
        clientes.Escribir("txtTitular", "Ana Muñoz");
        clientes.Escribir("txtDireccion", "del Pez");
        clientes.Pulsar("cmdAnadir");
        clientes.Pulsar("cmdSalir");
    });
    ventana.Pulsar("cmdCopiarEmplazamiento");
    // 40000 is above 32767, the most that the field admits, so the accept is refused and the focus
    // goes to the field to be corrected.
    ventana.Escribir("txtAforo", "40000");
    ventana.Pulsar("cmdAceptar");
    EXPECT_THAT(Aviso(), HasSubstr("«Aforo (personas)»"));
    EXPECT_EQ(ventana.Foco(), "txtAforo");
    EXPECT_EQ(cabecera, DatosCabecera());

    ventana.Escribir("txtAforo", "40");
    ventana.Pulsar("cmdAceptar");
    EXPECT_EQ(cabecera, (DatosCabecera{.IdCliente = 1,
                                       .NombreCliente = "Ana Muñoz",
                                       .ViaCliente = "Calle",
                                       .DireccionCliente = "del Pez",
                                       .NombreRepresentante = "Gestoría O'Neill",
                                       .CPRepresentante = "08001",
                                       .ViaEmplazamiento = "Calle",
                                       .DireccionEmplazamiento = "del Pez",
                                       .Aforo = 40}));
}

TEST_F(DialogosGenerales, UnaCifraQueNoCabeSeRechazaConLoQueAdmite) {
    // A client is needed first, as without one the dialog would complain of the missing holder and
    // not of the figure.
    cabecera = {.IdCliente = AnadirCliente(base, {.Dni = "2", .Titular = "Ana"}), .NombreCliente = "Ana"};
    Mando ventana = Abrir<frmTitular>();
    for (const auto& [control, texto, aviso] :
         {std::tuple("txtAforo", "-5", "El campo «Aforo (personas)» debe estar entre 0 y 32767."),
          {"txtTemporalidad", "-1", "El campo «Temporalidad (días)» debe estar entre 0 y 32767."}}) {
        PonerTexto(&ventana.Control(control), texto); // as if pasted, past the key filter
        ventana.Pulsar("cmdAceptar");
        EXPECT_EQ(guion.Tomar().Texto, aviso);
        EXPECT_EQ(ventana.Foco(), control);
        // Emptied again so that the next round is stopped by its own field and not by this one.
        PonerTexto(&ventana.Control(control), "");
    }
    ventana.Pulsar("cmdCancelar");

    ventana = Abrir<frmObservacionesCertificado>();
    ventana.Pulsar("chkAplicaRD");
    // One value above the range and one below it; the comma is the decimal sign.
    for (const char* texto : {"99999999999999999999", "-0,5"}) {
        PonerTexto(&ventana.Control("txtLuminarias"), texto);
        ventana.Pulsar("cmdAceptar");
        EXPECT_EQ(guion.Tomar().Texto,
                  "El campo «Potencia instalada en luminarias (kW)» debe estar entre 0 y 99999.");
    }
    // A text that some number parsers take for infinity has to count as no number at all, with a
    // message other than the one for the range.
    PonerTexto(&ventana.Control("txtLuminarias"), "inf");
    ventana.Pulsar("cmdAceptar");
    EXPECT_THAT(Aviso(), HasSubstr("no contiene un número válido"));
    ventana.Pulsar("cmdCancelar");
    EXPECT_EQ(cabecera.Luminarias, 0);
}

TEST_F(DialogosGenerales, ElTitularDelProyectoSeConservaHastaElegirOtro) {
    // The project holds its own copy of the client, Ana with 1, while IdCliente points to a
    // register entry that says Otro with 2. Accepting without a choice must keep the copy and not
    // refresh it from the register.
    cabecera = {.IdCliente = AnadirCliente(base, {.Dni = "2", .Titular = "Otro"}),
                .NombreCliente = "Ana",
                .DniCliente = "1"};
    const DatosCabecera antes = cabecera;
    Abrir<frmTitular>().Pulsar("cmdAceptar");
    EXPECT_EQ(cabecera, antes);

    // Cancelling goes first, so that the comparison at the start of the second round proves that
    // the choice was discarded. Only the accept then brings in the name and number of the
    // register, "Otro2".
    for (const char* boton : {"cmdCancelar", "cmdAceptar"}) {
        EXPECT_EQ(cabecera, antes);
        const Mando ventana = Abrir<frmTitular>();
        ventana.Elegir("cboCliente", "Otro");
        ventana.Pulsar(boton);
    }
    EXPECT_EQ(cabecera.NombreCliente + cabecera.DniCliente, "Otro2");
}

TEST_F(DialogosGenerales, CadaAnexoEscribeSusCampos) {
    Mando ventana = Abrir<frmEmpresaMantenimiento>();
    ventana.Escribir("txtEmpresaMantenimiento", "Conserva");
    ventana.Escribir("txtReicMantenimiento", "R-1");
    ventana.Pulsar("optCategoriaMantenimiento_2");
    ventana.Revisar("frmEmpresaMantenimiento");
    ventana.Pulsar("cmdAceptar");

    ventana = Abrir<frmDocumentosPresentados>();
    ventana.Pulsar("chkCroquisTraçat");
    ventana.Pulsar("chkOtrosDocumentos");
    ventana.Escribir("txtTextoOtros", "Fotos");
    ventana.Revisar("frmDocumentosPresentados");
    ventana.Pulsar("cmdAceptar");

    ventana = Abrir<frmObservacionesCertificado>();
    ventana.Escribir("txtObservacionesCertificado", "Una\nDos");
    ventana.Pulsar("chkAplicaRD");
    ventana.Escribir("txtLuminarias", "1,25");
    ventana.Revisar("frmObservacionesCertificado");
    ventana.Pulsar("cmdAceptar");

    ventana = Abrir<frmComentariosMemoria>();
    ventana.Escribir("txtCaracteristicasEdificio", "Taller");
    ventana.Escribir("txtComentariosMemoria", "Tres");
    ventana.Revisar("frmComentariosMemoria");
    ventana.Pulsar("cmdAceptar");

    // The four dialogs worked on one header, so this also shows that none of them undid the fields
    // of another.
    EXPECT_EQ(cabecera, (DatosCabecera{.CroquisTraçat = 1,
                                       .OtrosDocumentos = 1,
                                       .TextoOtros = "Fotos",
                                       .EmpresaMantenimiento = "Conserva",
                                       .ReicMantenimiento = "R-1",
                                       .CategoriaMantenimiento = 2,
                                       .ObservacionesCertificado = "Una\nDos",
                                       .AplicaRD = 1,
                                       .Luminarias = 1.25,
                                       .ComentariosMemoria = "Tres",
                                       .CaracteristicasEdificio = "Taller"}));

    // The box opens ticked from the stored 1, so this press clears it, and accepting puts the 1.25
    // back to 0.
    ventana = Abrir<frmObservacionesCertificado>();
    ventana.Pulsar("chkAplicaRD");
    ventana.Pulsar("cmdAceptar");
    EXPECT_EQ(cabecera.Luminarias, 0);
}

TEST_F(DialogosGenerales, LoQueNoSeTocaQuedaComoEstaba) {
    // Values that a trip through a text box could spoil: a missing text that might return as an
    // empty one, a third that has no exact decimal form, Windows line ends with a final break, and
    // outer spaces that a trim would remove. Accepting untouched must keep them exactly.
    cabecera = {.ObservacionesCertificado = std::nullopt,
                .AplicaRD = 1,
                .Luminarias = 1.0 / 3,
                .ComentariosMemoria = "Una\r\nDos\r\n",
                .CaracteristicasEdificio = " Taller "};
    const DatosCabecera antes = cabecera;
    Abrir<frmObservacionesCertificado>().Pulsar("cmdAceptar");
    Abrir<frmComentariosMemoria>().Pulsar("cmdAceptar");
    EXPECT_EQ(cabecera, antes);
}

} // namespace
} // namespace ostrane
