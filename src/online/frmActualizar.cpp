#include "online/frmActualizar.h"

#include "online/Actualizacion.h"
#include "online/cFTP.h"
#include "platform/net/Internet.h"
#include "widgets/Campos.h"
#include "widgets/Disposicion.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>

namespace ostrane {
namespace {

/// "20.480 Bytes".
QString TextoBytes(int bytes) {
    static const QRegularExpression millar(R"(\B(?=([0-9]{3})+$))");
    return QString::number(bytes).replace(millar, ".") + " Bytes";
}

} // namespace

bool ExigirConexion(Mensajes& mensajes, const Instalacion& instalacion,
                    const std::function<void()>& esperando) {
    const bool conectado = HayConexion(instalacion.DireccionWeb, std::chrono::seconds(5), esperando);
    if (!conectado)
        mensajes.Avisar(Icono::Critico, "Info",
                        "Atención, para poder actualizar es necesario tener conexión a Internet ...");
    return conectado;
}

frmActualizar::frmActualizar(Entorno& entorno, const ServiciosEnLinea& servicios, QWidget* padre)
    : Ventana("frmActualizar", "Actualizar Ostrane", entorno.Mensajes, padre, Cierre::Libre),
      entorno_(entorno), servicios_(servicios),
      cmdIniciar_(Boton("cmdIniciar", "Iniciar", [this] { Iniciar(); })),
      txtPanel_(CrearCampo("txtPanel", 60)), pb_(ConNombre(new QProgressBar, "pb")) {
    QLabel* titulo =
        ConNombre(Etiqueta("ACTUALIZACIÓN DE OSTRANE", QFont::Normal, 20.25, Qt::AlignCenter), "Label1");
    titulo->setStyleSheet("color: #ff0000");
    titulo->setMinimumWidth(520);
    QFont letra = cmdIniciar_->font();
    letra.setPointSizeF(15.75);
    cmdIniciar_->setFont(letra);
    cmdIniciar_->setMinimumSize(266, 53);
    cmdIniciar_->setDefault(true);
    txtPanel_->setReadOnly(true);
    txtPanel_->setFocusPolicy(Qt::NoFocus);
    pb_->setValue(0);
    pb_->setTextVisible(false);

    QLayout* centro = EnFila({Hueco, cmdIniciar_, Hueco});
    centro->setContentsMargins(0, 24, 0, 24);
    Disponer(EnColumna({titulo, centro, txtPanel_, pb_}));
}

void frmActualizar::mFTP_FileTransferProgress(int lCurrentBytes, int lTotalBytes) {
    pb_->setRange(0, lTotalBytes);
    if (lCurrentBytes <= lTotalBytes) {
        txtPanel_->setText(' ' + TextoBytes(lCurrentBytes) + " / " + TextoBytes(lTotalBytes) + ' ');
        pb_->setValue(lCurrentBytes);
    }
    QCoreApplication::processEvents();
}

void frmActualizar::mFTP_EstatFTP(const QString& Miss) {
    txtPanel_->setText(Miss);
    QCoreApplication::processEvents();
}

// The window stays until a running update ends.
void frmActualizar::reject() {
    if (cmdIniciar_->isEnabled())
        Ventana::reject();
}

void frmActualizar::Iniciar() {
    // The window answers while it waits for a server, but a second update must not start meanwhile.
    cmdIniciar_->setEnabled(false);
    const QScopeGuard alTerminar([this] {
        cmdIniciar_->setEnabled(true);
        cmdIniciar_->setFocus();
    });
    if (!ExigirConexion(mensajes_, servicios_.Ajustes, [] { QCoreApplication::processEvents(); }))
        return;
    bool actualizado = false;
    QString causa;
    try {
        actualizado = Actualizar();
    } catch (const Error& fallo) {
        causa = fallo.Frase() + '\n';
    }
    if (!actualizado) {
        txtPanel_->setText(" ERROR! ");
        mensajes_.Avisar(Icono::Critico, "Info",
                         "Ha habido errores en el proceso ...\n" + causa +
                             "Vuelva a ejecutar la actualización ...");
        return;
    }
    txtPanel_->setText(" Actualización finalizada correctamente ... ");
    mensajes_.Avisar(Icono::Informacion, "Info",
                     "Actualización finalizada correctamente ...\n"
                     "Es necesario volver a ejecutar la aplicación ...");
    Cerrar();
}

bool frmActualizar::Actualizar() {
    pb_->setValue(0);
    entorno_.Aplicacion.Idioma = "esp";
    cFTP mFTP(entorno_.Aplicacion.Idioma, servicios_.Ajustes.Ftp);
    connect(&mFTP, &cFTP::FileTransferProgress, this, &frmActualizar::mFTP_FileTransferProgress);
    connect(&mFTP, &cFTP::EstatFTP, this, &frmActualizar::mFTP_EstatFTP);
    return DescargarActualizacion(entorno_.Aplicacion, servicios_, mFTP);
}

} // namespace ostrane
