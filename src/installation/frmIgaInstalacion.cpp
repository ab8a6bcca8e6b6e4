/*
 * Edits the cable of the derivation line and keeps its voltage drop up to date. A change of length
 * or cable type recalculates the drop and shows it; one past the limit only asks aviso_ for a
 * notice, which is given later. Accepting gives any pending notice, checks the figures, stores the
 * cable and then checks the stored drop once more.
 */
#include "installation/frmIgaInstalacion.h"

#include "circuits/Controles.h"
#include "installation/Derivacion.h"
#include "installation/MarcasRecarga.h"
#include "model/Reglas.h"
#include "platform/os/Regional.h"
#include "widgets/Combos.h"

namespace ostrane {
namespace {

// Shows the main switch's rating on a pale yellow ground, for information only: it is read-only
// and the Tab key skips it.
QWidget* CasillaIga(double amperios) {
    QLineEdit* txtDi = CrearCampo("txtDi", 4);
    txtDi->setText(TextoNumero(amperios));
    txtDi->setAccessibleName("IGA");
    txtDi->setAlignment(Qt::AlignCenter);
    txtDi->setReadOnly(true);
    txtDi->setFocusPolicy(Qt::NoFocus);
    QPalette paleta = txtDi->palette();
    paleta.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    txtDi->setPalette(paleta);
    return txtDi;
}

QLabel* Imagen(const QString& nombre, const QPixmap& dibujo) {
    auto* imagen = ConNombre(new QLabel, nombre);
    imagen->setPixmap(dibujo);
    return imagen;
}

QLayout* MarcasDeRecarga(bool visibles) {
    const Piezas marcas = {ConNombre(Etiqueta("VE", QFont::Bold, 14), "lblRVE"),
                           Imagen("imgLogoMir", DibujarCocheElectrico()), Imagen("imgRVE", DibujarMarca())};
    // The marks are created and laid out in either case; hidden ones take no room in the row.
    if (!visibles)
        for (const Pieza& marca : marcas)
            marca.Control->hide();
    return EnFila(marcas);
}

} // namespace

frmIgaInstalacion::frmIgaInstalacion(Entorno& entorno, Edicion& edicion, QWidget* padre)
    : DialogoSeccion("frmIgaInstalacion", "Datos de la Derivación Individual", entorno, edicion,
                     edicion.Hub.cmdIgaInstalacion, edicion.Visitadas.VisitadoIga, padre),
      aviso_(
          *this,
          [this](const QWidget* control) -> std::optional<int> {
              // The control may be the inner editor of a combo box, so descendants of a cell count
              // as well as the cell itself.
              const auto suya = [control](const QWidget* casilla) {
                  return casilla == control || casilla->isAncestorOf(control);
              };
              // The dialog has a single cable, so its line is always 0; no value means that the
              // control lies outside it.
              return std::ranges::any_of(cable_.Todas(), suya) ? std::optional(0) : std::nullopt;
          },
          [this](int) {
              // The drop is judged again from the label when the notice falls due, so a length
              // corrected in the meantime raises none. A label without a number counts as 0.
              if (CaidaExcesiva(LeerNumero(cable_.lbCparcial->text()).value_or(0)))
                  AvisarCaida(mensajes_, this);
          }) {
    Disponer(EnColumna(
        {EnTablaDeCable(cable_, {{"IGA\n(A)", CasillaIga(cabecera_.InterruptorGeneralAutomatico)}}),
         EnFila({MarcasDeRecarga(cabecera_.UsoDestino == UsoRecargaVehiculo), ConPeso(Botones())})}));
    Proteger([this] { Cargar(); });
    // Connected after Cargar, so filling the boxes does not recalculate at every step; Cargar does
    // it once at its end.
    Conectar(cable_.txtLong, &QLineEdit::textChanged, [this] { CalcularCaida(); });
    Conectar(cable_.cboTipo, &QComboBox::activated, [this] { CalcularCaida(); });
}

void frmIgaInstalacion::Cargar() {
    CargarComboCablesIga(cable_.cboTipo);
    CargarComboTensionNominal(cable_.cboTensioNominal);
    AnadirOpciones(cable_.cboAillament, {"250", "380", "500", "100", "2000", "3000"});
    CargarComboTuboProtector(cable_.cboTuboProtector);

    const TextosCable textos = MuestraGuardado() ? CableGuardado(cabecera_) : CableInicial(cabecera_);
    // A supply line may bring a length of more digits than can be typed; it must not lose the last one.
    LimitarCaracteres(cable_.txtLong, std::max<int>(CaracteresDe(cable_.txtLong), textos.Longitud.size()));
    PonerTexto(cable_.cboTipo, textos.Tipo);
    PonerTexto(cable_.cboTensioNominal, textos.TensionNominal);
    PonerTexto(cable_.cboAillament, textos.Aislamiento);
    PonerTexto(cable_.txtLong, textos.Longitud);
    PonerTexto(cable_.cboTuboProtector, textos.Tubo);
    PonerTexto(cable_.txtEncastado, textos.Encastado);
    PonerTexto(cable_.txtSinEncastar, textos.SinEncastar);
    PonerTexto(cable_.txtConductoEnterrado, textos.Enterrado);
    CalcularCaida();
}

void frmIgaInstalacion::CalcularCaida() {
    const QString texto = cable_.txtLong->text();
    // An empty length leaves the drop on display as it is. The clear() below also leads back here
    // through textChanged, and the nested call ends at this test.
    if (texto.isEmpty())
        return;
    const auto longitud = LeerNumero(texto);
    if (!longitud || *longitud < 0) {
        mensajes_.Avisar(Icono::Critico, "Error", "Error en la longitud");
        cable_.txtLong->clear();
        return;
    }
    MostrarCaida(CaidaDerivacion(cabecera_, TextoDe(cable_.cboTipo), AEntero16(*longitud)));
}

void frmIgaInstalacion::MostrarCaida(double caida) {
    const QString texto = TextoNumero(caida);
    // An edit that leaves the displayed figure the same asks for no second notice.
    if (texto == cable_.lbCparcial->text())
        return;
    const bool excesiva = CaidaExcesiva(caida);
    cable_.MostrarCaida(texto, excesiva);
    if (excesiva)
        aviso_.Pedir(0);
}

bool frmIgaInstalacion::CaidaExcesiva(double caida) const {
    // The limit itself passes: with a maximum of 1.5 and a margin of 0.5, a drop of 2 is accepted
    // and 2.1 is not.
    return caida > cabecera_.CaidaMaximaDI + edicion_.Estado.MargenCaidaParcial;
}

void frmIgaInstalacion::Aceptar() {
    aviso_.Dar();
    // The result is discarded, as the call is made for its check: a length that does not convert
    // throws here, before cabecera_ is touched.
    EnteroDe(cable_.txtLong);
    cable_.ExigirNumeros();
    GuardarCable(cable_.Leer(), cabecera_);
    // The label lags behind a type that was typed, and the drop just stored may be one not yet warned of.
    MostrarCaida(cabecera_.CaidaParcialIga);
    aviso_.Dar();
    Terminar();
}

void frmIgaInstalacion::AlTerminar(bool completa) {
    EstadoHub& hub = edicion_.Hub;
    // These two buttons follow the outcome both ways, whereas cmdSubCuadroOpcional below is only
    // ever enabled here, not disabled.
    hub.cmdSpd.Habilitado = hub.cmdDiferencialOpcional.Habilitado = completa;
    if (completa) {
        hub.cmdSubCuadroOpcional.Habilitado = true;
        OfrecerDiferenciales(edicion_);
    }
}

} // namespace ostrane
