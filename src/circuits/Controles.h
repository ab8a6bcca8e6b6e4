#pragma once

#include "model/DatosCabecera.h"
#include "services/EstadoAplicacion.h"
#include "widgets/Ventana.h"

class QLabel;

// The controls and the habits that the circuit and sub-panel editors share.
namespace ostrane {

/// Calls `accion`, guarded, with the new text of a box or a list whenever it changes.
void AlCambiar(Ventana& ventana, QWidget* control, std::function<void(const QString&)> accion);

// These show a value without running the control's rule.
void Reflejar(QWidget* control, const QString& texto);
void Reflejar(QAbstractButton* opcion, bool marcada);

/// Throws CampoNoValido unless the box is blank or holds a whole number that is not negative.
void ExigirEntero(QWidget* control);
/// Throws CampoNoValido unless the figures of the cable designation in the box can be read.
void ExigirSeccion(QWidget* control);

/// Shows the drop notice over an editor or, while that is still loading, over its opener.
void AvisarCaida(Mensajes& mensajes, QWidget* editor, const QString& titulo = "Info");

/// Asks before a differential or a sub-panel is deleted, and afterwards reminds of the number foreseen.
void EliminarSiSeConfirma(Mensajes& mensajes, const QString& pregunta, const std::function<void()>& eliminar);

/// A hidden button with the picture for deleting, which keeps its place.
QPushButton* BotonEliminar(Ventana& ventana, const QString& nombre, const QString& ayuda,
                           std::function<void()> accion);

/// What a differential or a feeder is told while its voltage, `tension`, is one that the supply of that
/// header cannot give (TensionAjena); `parte` names which.
QString TextoTensionAjena(const QString& parte, int tension, const DatosCabecera& cabecera);
/// A label in red for that, hidden until the editor shows it with its text.
QLabel* AvisoTensionAjena();
/// Shows it with the text for that voltage, or hides it when the supply gives it.
void MostrarTensionAjena(QLabel& aviso, const QString& parte, int tension, const DatosCabecera& cabecera);

/// Names what an editor is editing.
QLabel* Titular(const QString& texto);
/// Explains the colour of the boxes that come with a proposal.
QLayout* LeyendaModificable();
QWidget* LogoDeEditor(EstadoAplicacion& aplicacion);

} // namespace ostrane
