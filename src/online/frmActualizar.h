#pragma once

#include "online/ParametrosServidor.h"
#include "widgets/Ventana.h"

class QLineEdit;
class QProgressBar;

namespace ostrane {

/// True when the maker's web site can be reached; otherwise tells the user that an update needs that.
bool ExigirConexion(Mensajes& mensajes, const Instalacion& instalacion,
                    const std::function<void()>& esperando = {});

/// The update window. It closes as accepted once an update is installed, and the program is then to end.
class frmActualizar : public Ventana {
public:
    frmActualizar(Entorno& entorno, const ServiciosEnLinea& servicios, QWidget* padre = nullptr);

    void mFTP_FileTransferProgress(int lCurrentBytes, int lTotalBytes);
    void mFTP_EstatFTP(const QString& Miss);

protected:
    void reject() override;

private:
    void Iniciar();
    bool Actualizar();

    Entorno& entorno_;
    const ServiciosEnLinea& servicios_;
    QPushButton* cmdIniciar_;
    QLineEdit* txtPanel_;
    QProgressBar* pb_;
};

} // namespace ostrane
