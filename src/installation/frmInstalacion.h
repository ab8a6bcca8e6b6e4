#pragma once

#include "installation/DialogoSeccion.h"
#include "installation/FormularioInstalacion.h"
#include "widgets/Campos.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ostrane {

/// The installation's use, author, differentials foreseen, supply and powers.
class frmInstalacion : public DialogoSeccion {
public:
    frmInstalacion(Entorno& entorno, Edicion& edicion, QWidget* padre = nullptr);

private:
    // Each makes its controls, top to bottom, and binds those that hold a text to formulario_.
    QLayout* BloqueUso();
    QWidget* BloqueAutor();
    QWidget* BloqueTramite();
    QWidget* BloqueDiferenciales();
    QWidget* BloqueSuministro();
    QWidget* BloquePotencias();
    QLayout* BloqueProteccion();

    template <typename Control>
    Control* Enlazar(Control* control, QString& texto) {
        enlaces_.emplace_back(control, &texto);
        return control;
    }
    /// A box of a figure from 0 to `maximo`.
    QLineEdit* CampoNumerico(const QString& nombre, int caracteres, QString& texto, double maximo,
                             FiltroTeclas filtro = SoloDecimales);

    void Cargar();
    void Leer();

    void ElegirDiseno();
    void ElegirTramite();
    void CambiarTension();
    void ElegirIga();
    void CalcularPotencias();
    void AnularBasica();
    void EditarIgas();

    void ComprobarNumeros() const;
    void Aceptar() override;
    void AlTerminar(bool completa) override;

    BaseDatos& base_;
    FormularioInstalacion formulario_; ///< as last loaded or read
    std::vector<std::pair<QWidget*, QString*>> enlaces_;

    QComboBox *cboDestinos_, *cboTension_, *cboIga_;
    QLineEdit *txtSeccionDI_, *txtResistencia_, *txtPotAnterior_, *txtMaximaAdmisible_, *txtAInstalar_;
    QCheckBox* chkBasica_;
    QButtonGroup *diseno_, *tramite_;
    std::vector<QLineEdit*> autor_;
    std::vector<QLineEdit*> numericos_; ///< those of CampoNumerico
    struct Cuentas {
        QComboBox *Circuito, *Numero, *DifSubCap, *Intensidad, *Sensibilidad;
    };
    std::vector<Cuentas> cuentas_;
};

} // namespace ostrane
