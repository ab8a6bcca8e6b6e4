/*
 * Checks four small protection dialogs by opening each, acting on it and reopening it to see what
 * it kept. Accepting writes to the model and sets the section's state in the hub; cancelling must
 * leave a state that agrees with what was already stored. What a dialog loads depends on
 * ProyectoNuevo and on the section's visited flag, so the tests set these before reopening. The
 * dialog for a differential's switch also depends on IndiceBoton, which picks the differential.
 */
#include "installation/PruebaDeSeccion.h"
#include "installation/frmDiferencialOpcional.h"
#include "installation/frmIcpm.h"
#include "installation/frmInterruptor.h"
#include "installation/frmSpd.h"

namespace ostrane {
namespace {

using enum EstadoSeccion;
using Protecciones = PruebaDeSeccion;

TEST_F(Protecciones, ElIcpmAbreLaDerivacion) {
    // Enabled beforehand so that the cancelled first visit has something to switch off.
    hub.cmdIgaInstalacion.Habilitado = true;
    Abrir<frmIcpm>([&](const Mando& mando) {
        // The refused text keeps the dialog open, which is why the same visit can still cancel.
        mando.Escribir("cboIcpm", "1,2,3");
        mando.Pulsar("cmdAceptar");
        EXPECT_TRUE(guion.Tomar().Texto.startsWith("El campo «ICPM"));
        mando.Pulsar("cmdCancelar");
    });
    EXPECT_EQ(cabecera.Icpm, "");
    EXPECT_FALSE(hub.cmdIgaInstalacion.Habilitado);

    // No ICPM at all is a valid answer and also completes the section; "32 A" is stored without
    // its unit.
    for (const auto& [escrito, guardado] : {std::pair{"", ""}, {"32 A", "32"}}) {
        // The hub is cleared on each pass, so Correcto and the enabled button come from this
        // opening and not from the previous one.
        hub = {};
        Abrir<frmIcpm>([texto = escrito](const Mando& mando) {
            mando.Escribir("cboIcpm", texto);
            mando.Pulsar("cmdAceptar");
        });
        EXPECT_EQ(cabecera.Icpm, guardado);
        EXPECT_EQ(hub.cmdIcpm.Estado, Correcto);
        EXPECT_TRUE(hub.cmdIgaInstalacion.Habilitado);
    }

    edicion.Visitadas.VisitadoIcpm = true;
    Abrir<frmIcpm>([](const Mando& mando) {
        mando.Revisar("frmIcpm");
        EXPECT_EQ(mando.Texto("cboIcpm"), "32");
        mando.Pulsar("cmdCancelar");
    });
    // With the section already accepted, Cancel must not close the way to the next one, in
    // contrast with the first visit.
    EXPECT_TRUE(hub.cmdIgaInstalacion.Habilitado);
}

TEST_F(Protecciones, CadaDiferencialTieneSuInterruptor) {
    // Differentials count from 0, so 11 is the last of twelve.
    edicion.Cursores.IndiceBoton = 11;
    Abrir<frmInterruptor>([](const Mando& mando) {
        EXPECT_EQ(mando.Opciones("cboInterruptor").first(3), QStringList({"6", "10", "16"}));
        mando.Elegir("cboInterruptor", "40");
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_EQ(edicion.Modelo.Diferenciales[11].InterruptorDif, 40);

    // The flag that the switches share speaks for one opening only.
    edicion.Visitadas.VisitadoInterruptor = true;
    // Differential 11 has its 40 and returns to Correcto on Cancel; differential 3 has none, so it
    // must show a blank and end as Vacio even with the shared flag set. Both start at Modificando
    // to make the change visible.
    for (const auto& [indice, texto, estado] : {std::tuple{11, "40", Correcto}, {3, "", Vacio}}) {
        edicion.Cursores.IndiceBoton = indice;
        hub.cmdInterruptor[indice].Estado = Modificando;
        Abrir<frmInterruptor>([esperado = texto](const Mando& mando) {
            EXPECT_EQ(mando.Texto("cboInterruptor"), esperado);
            mando.Pulsar("cmdCancelar");
        });
        EXPECT_EQ(hub.cmdInterruptor[indice].Estado, estado);
    }

    edicion.Estado.ProyectoNuevo = false;
    edicion.Cursores.IndiceBoton = 11;
    Abrir<frmInterruptor>([](const Mando& mando) {
        mando.Revisar("frmInterruptor");
        mando.Tecla("cboInterruptor", Qt::Key_Delete);
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_EQ(edicion.Modelo.Diferenciales[11].InterruptorDif, 0);
    // Removing the switch stores 0 and leaves the button as Vacio, whereas an empty ICPM counts as
    // Correcto.
    EXPECT_EQ(hub.cmdInterruptor[11].Estado, Vacio);
}

TEST_F(Protecciones, CadaClaseDeSpdSeGuardaYVuelve) {
    // A transient device gives its type as the description, even with the permanent mark also set;
    // "Permanente" appears when that mark stands alone. The class follows the type: 1 for "Tipo
    // 1+2", 2 for "Tipo 2" and 0 without one.
    const struct {
        QStringList Marcas;
        QString Tipo, Descripcion;
        int Clase;
    } casos[] = {
        {{"chkSPD", "chkSPDPermanent"}, "", "Permanente", 0},
        {{"chkSPD", "chkSPDTransitori"}, "Tipo 1+2", "Tipo 1+2", 1},
        {{"chkSPD", "chkSPDPermanent", "chkSPDTransitori"}, "Tipo 2", "Tipo 2", 2},
        {{}, "", "", 0},
    };
    for (const auto& caso : casos) {
        // Each case must start from an unmarked dialog. Pressing toggles, so marks loaded from the
        // case before would be taken off.
        edicion.Visitadas.VisitadoSpd = false;
        Abrir<frmSpd>([&](const Mando& mando) {
            for (const QString& marca : caso.Marcas)
                mando.Pulsar(marca);
            if (!caso.Tipo.isEmpty())
                mando.Elegir("cboSpd", caso.Tipo);
            mando.Pulsar("cmdAceptar");
        });
        EXPECT_EQ(cabecera.DescripcionSpd, caso.Descripcion);
        EXPECT_EQ(cabecera.TipoSPD, caso.Clase);
        EXPECT_EQ(hub.cmdSpd.Estado, Correcto);

        edicion.Visitadas.VisitadoSpd = true;
        Abrir<frmSpd>([&](const Mando& mando) {
            mando.Revisar("frmSpd-" + QString::number(caso.Marcas.size()));
            for (const char* marca : {"chkSPD", "chkSPDPermanent", "chkSPDTransitori"})
                EXPECT_EQ(mando.Marcado(marca), caso.Marcas.contains(marca)) << marca;
            EXPECT_EQ(mando.Texto("cboSpd"), caso.Tipo);
            // The list of types is available exactly when a type was stored, that is, with the
            // transient mark set.
            EXPECT_EQ(mando.Habilitado("cboSpd"), !caso.Tipo.isEmpty());
            mando.Pulsar("cmdCancelar");
        });
    }
}

TEST_F(Protecciones, UnSpdDefinidoNecesitaSuTipo) {
    Abrir<frmSpd>([&](const Mando& mando) {
        // Marks add up from one pass to the next. The permanent one comes last because, without
        // the transient one, it would be accepted with no type; here the type is still missing
        // each time.
        for (const char* marca : {"chkSPD", "chkSPDTransitori", "chkSPDPermanent"}) {
            mando.Pulsar(marca);
            mando.Pulsar("cmdAceptar");
            EXPECT_EQ(guion.Tomar().Texto, "Falta definir el Tipo del SPD Transitorio");
        }
        mando.Elegir("cboSpd", "Tipo 1");
        // This second press takes the main mark off, which must clear the type and the marks that
        // depend on it.
        mando.Pulsar("chkSPD");
        EXPECT_EQ(mando.Texto("cboSpd"), "");
        EXPECT_FALSE(mando.Marcado("chkSPDPermanent") || mando.Habilitado("chkSPDTransitori"));
        mando.Pulsar("cmdCancelar");
    });
    EXPECT_EQ(hub.cmdSpd.Estado, Vacio);
}

TEST_F(Protecciones, ElDiferencialDeCabeceraSeEligeYSeVacia) {
    // Builds a tuple of the current values at every call, so it can be used after each dialog.
    const auto guardado = [&] {
        return std::tuple(cabecera.IntensidadDifOpcional, cabecera.SensibilidadDifOpcional,
                          cabecera.PrevioSubDifOpcional);
    };
    Abrir<frmDiferencialOpcional>([](const Mando& mando) {
        mando.Elegir("cboIntensidadDifOpc", "63");
        mando.Elegir("cboSensibilidadDifOpc", "300");
        mando.Pulsar("chkPrevioSubcuadro");
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_EQ(guardado(), std::tuple("63", "300", 1));

    edicion.Estado.ProyectoNuevo = false;
    Abrir<frmDiferencialOpcional>([](const Mando& mando) {
        mando.Revisar("frmDiferencialOpcional");
        EXPECT_EQ(Textos(mando, {"cboIntensidadDifOpc", "cboSensibilidadDifOpc"}), "63|300");
        // Backspace and a digit have the same effect on these lists: the choice is emptied, and
        // the 3 isn't taken as text.
        mando.Tecla("cboIntensidadDifOpc", Qt::Key_Backspace);
        mando.Tecla("cboSensibilidadDifOpc", Qt::Key_3);
        mando.Pulsar("chkPrevioSubcuadro");
        mando.Pulsar("cmdAceptar");
    });
    EXPECT_EQ(guardado(), std::tuple("", "", 0));
    // The header differential is optional, so an emptied one still leaves the section complete.
    EXPECT_EQ(hub.cmdDiferencialOpcional.Estado, Correcto);
}

} // namespace
} // namespace ostrane
