#pragma once

#include "model/DatosCabecera.h"
#include "widgets/Campos.h"
#include "widgets/Disposicion.h"

#include <QCheckBox>
#include <QRadioButton>

namespace ostrane {

/// Makes the controls of a dialog, each bound to the value that it edits, so that a field is declared once
/// for both showing and reading. The values must outlive it.
///
/// A control that still shows what it was given leaves its value exactly as it was.
class CamposEnlazados {
public:
    // Each control is named after its field: "Aforo" gives txtAforo.
    QLineEdit* Texto(const QString& campo, QString& dato, int caracteres, FiltroTeclas filtro = {});
    /// A box that only shows its value.
    QLineEdit* Copiado(const QString& campo, QString& dato, int caracteres);
    /// A list that also takes a typed text.
    QComboBox* Lista(const QString& campo, QString& dato, int caracteres);
    QWidget* TextoLargo(const QString& campo, Memo& dato);
    // 0 shows as a blank box. Neither takes a negative number, and an integer takes what its column can hold.
    QLineEdit* Entero(const QString& campo, qint16& dato, int caracteres);
    QLineEdit* Numero(const QString& campo, double& dato, int caracteres, double maximo);
    /// While it is unticked, `detalle` is disabled and counts as blank.
    QCheckBox* Casilla(const QString& campo, qint16& dato, const QString& texto, QWidget* detalle = nullptr);

    /// One option for each value, named optCampo_1 onwards. Those of one parent exclude each other.
    template <typename Dato>
    Piezas Opciones(const QString& campo, Dato& dato, const std::vector<std::pair<Dato, QString>>& valores) {
        Piezas opciones;
        for (const auto& [valor, texto] : valores) {
            auto* opcion =
                ConNombre(new QRadioButton(texto), Elemento("opt" + campo, std::ssize(opciones) + 1));
            enlaces_.push_back({[=, &dato, valor = valor] { opcion->setChecked(dato == valor); },
                                [=, &dato, valor = valor] { dato = opcion->isChecked() ? valor : dato; }});
            opciones.push_back(opcion);
        }
        return opciones;
    }

    /// From the values to the controls.
    void Mostrar();
    /// From the controls to the values. Throws CampoNoValido at the first box that does not convert.
    void Recoger();

private:
    struct Enlace {
        std::function<void()> Mostrar, Recoger;
    };

    template <typename Control, typename Dato, typename Lector>
    Control* Enlazar(Control* control, Dato& dato, Lector leer);

    std::vector<Enlace> enlaces_;
};

} // namespace ostrane
