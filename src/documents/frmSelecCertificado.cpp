#include "documents/frmSelecCertificado.h"

#include "widgets/Aspecto.h"
#include "widgets/Campos.h"
#include "widgets/Disposicion.h"
#include "widgets/Rejilla.h"

namespace ostrane {
namespace {

Filas ComoFilas(const QList<Certificado>& certificados) {
    Columnas columnas;
    for (const char* nombre : {"Sujeto", "Emisor", "Identificador"})
        columnas.Anadir({}, nombre);
    Filas filas(columnas);
    for (const Certificado& certificado : certificados)
        filas.Anadir({certificado.Sujeto, certificado.Emisor, certificado.NumSerie});
    return filas;
}

} // namespace

frmSelecCertificado::frmSelecCertificado(Entorno& entorno, const AlmacenCertificados& almacen, QWidget* padre)
    : Ventana("frmSelecCertificado", "Seleccione Certificado ...", entorno.Mensajes, padre, Cierre::Libre),
      ListView1_(new Rejilla("ListView1", {64, 32})), txtAsunto_(CrearCampo("txtAsunto", 44)),
      txtLugar_(CrearCampo("txtLugar", 28)) {
    QPushButton* cmdFirmar = Boton("cmdFirmar", "Firmar", [this] { Firmar(); });
    cmdFirmar->setIcon(IconoPropio("application-certificate"));
    cmdFirmar->setDefault(true);
    ListView1_->setMaximumHeight(170);
    Disponer(EnColumna(
        {Rotulado("Certificados Digitales Disponibles", ListView1_),
         EnFila({ConPeso(Rotulado("Empresa", txtAsunto_), 3), ConPeso(Rotulado("Población", txtLugar_), 2)}),
         EnFila({cmdFirmar, Hueco, Boton("cmdCancelar", "Cancelar", [this] { Cerrar(Rejected); })})}));

    ListView1_->Mostrar(ComoFilas(almacen.Listar()));
    ListView1_->hideColumn(2);
    if (const auto empresa =
            entorno.Conexiones.ConexionBD.Primera("SELECT * FROM Empresa WHERE IdEmpresa = 1")) {
        PonerTexto(txtAsunto_, empresa->Texto("Nombre"));
        PonerTexto(txtLugar_, empresa->Texto("Poblacion"));
    }
}

void frmSelecCertificado::Firmar() {
    const auto fila = ListView1_->FilaElegida();
    if (!fila)
        return mensajes_.Avisar(Icono::Critico, TituloAplicacion, "No se ha seleccionado ningún certificado");
    eleccion_ = {fila->Texto("Identificador"), fila->Texto("Sujeto"), txtAsunto_->text(), txtLugar_->text()};
    Cerrar();
}

} // namespace ostrane
