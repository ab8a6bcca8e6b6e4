#pragma once

#include "platform/sql/BaseDatos.h"

class QComboBox;

// The fillers of the editors' lists. They add at the end, leave the list's text and choice as they were,
// and pass a database failure on to their caller.
namespace ostrane {

void AnadirOpciones(QComboBox* lista, const QStringList& opciones);

void CargarComboCablesIga(QComboBox* lista);
void CargarComboCables(QComboBox* lista);
void CargarComboSecciones(QComboBox* lista);
void CargarComboTensionNominal(QComboBox* lista);
void CargarComboAislamiento(QComboBox* lista);
void CargarComboTuboProtector(QComboBox* lista);

void CargarComboDestinos(QComboBox* lista, BaseDatos& base);
void CargarComboReceptores(QComboBox* lista, BaseDatos& base);
/// The breaker ratings of the catalogue, each once.
void CargarComboLineasInteriores(QComboBox* lista, BaseDatos& base);
/// Ends with "Carrer" chosen, or nothing when the table lacks it.
void CargarComboVias(QComboBox* lista, BaseDatos& base);
/// Empties the list first. Each entry carries its IdCliente as its data.
void CargarComboClientes(QComboBox* lista, BaseDatos& base);

/// Chooses the first entry of that text, whatever its case, or none. A blank text changes nothing.
void SeleccionarCombo(QComboBox* lista, const QString& texto);

} // namespace ostrane
