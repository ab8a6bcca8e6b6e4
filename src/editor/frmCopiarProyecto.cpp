/*
 * Asks for one stored project and a number of copies, and writes the copies in a single
 * transaction. Aceptar checks the input and passes it to Copiar, which loads the source once and
 * stores that same model again under a fresh number per copy. The transaction is confirmed after
 * the last copy, so an early return or an exception on the way keeps none of them.
 */
#include "editor/frmCopiarProyecto.h"

#include "editor/Copia.h"
#include "widgets/Campos.h"
#include "widgets/Disposicion.h"
#include "widgets/ListaProyectos.h"
#include "widgets/Porcentaje.h"

namespace ostrane {
namespace {

// The list must not be empty, because first() and last() need an element; Aceptar returns before
// this call when it is. With 12, 13 and 14 the text speaks of 3 copies, from nº 12 to nº 14.
QString Resumen(const QList<qint16>& numeros) {
    if (numeros.size() == 1)
        return QString("Se ha creado la copia: proyecto nº %1.").arg(numeros.first());
    return QString("Se han creado %1 copias: la primera es el proyecto nº %2 y la última el nº %3.")
        .arg(numeros.size())
        .arg(numeros.first())
        .arg(numeros.last());
}

} // namespace

frmCopiarProyecto::frmCopiarProyecto(Entorno& entorno, QWidget* padre)
    : Ventana("frmCopiarProyecto", "Copiar Proyecto", entorno.Mensajes, padre),
      base_(entorno.Conexiones.ConexionBD),
      lista_(new ListaProyectos(*this, entorno.Conexiones, ListaProyectos::Eleccion::Uno)),
      txtCopias_(CrearCampo("txtCopias", 4, SoloNumeros)) {
    txtCopias_->setText("1");
    LimitarCaracteres(txtCopias_, 3); // a slip of the finger must not use up the project numbers
    txtCopias_->setAlignment(Qt::AlignCenter);
    txtCopias_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Disponer(
        EnColumna({ConPeso(lista_),
                   EnFila({EnFormulario({{"Número de copias", txtCopias_}}),
                           ConPeso(AceptarYCancelar([this] { Aceptar(); }, [this] { Cerrar(Rejected); }))})}),
        Tamano::Variable);
    // A double click settles the project but not the number of copies, so it moves on to that
    // field instead of accepting.
    Conectar(lista_, &ListaProyectos::DobleClic, [this] { Enfocar(txtCopias_); });
}

void frmCopiarProyecto::Aceptar() {
    const auto elegidos = ExigirProyectos(*lista_, mensajes_);
    if (elegidos.empty())
        return;
    const int copias = EnteroDe(txtCopias_);
    // The digits filter and the three-character limit still let 0 through, so it is refused here.
    if (copias < 1)
        throw CampoNoValido(txtCopias_, "debe ser 1 o más.");
    const QList<qint16> numeros = Copiar(elegidos.front().IdProyecto, copias);
    if (numeros.isEmpty())
        return;
    mensajes_.Avisar(Icono::Informacion, windowTitle(), Resumen(numeros));
    Cerrar();
}

QList<qint16> frmCopiarProyecto::Copiar(qint16 origen, int copias) {
    Transaccion transaccion(base_);
    // Another instance of the program may have deleted it, and it would load as an empty project.
    if (!ExisteProyecto(base_, origen))
        throw Error(Error::DatoNoValido, QString("Ya no existe el proyecto nº %1").arg(origen));
    const auto modelo = std::make_unique<ModeloProyecto>();
    // The flag is set before loading, and the same state then goes with the model into each
    // GrabarCopia.
    EstadoEdicion estado{.CopiandoProyecto = true};
    if (!CargarProyecto(mensajes_, base_, origen, *modelo, estado))
        return {};

    Porcentaje progreso;
    progreso.AbrirPorcentaje(copias, windowTitle());
    QList<qint16> numeros;
    while (numeros.size() < copias) {
        // The number is looked up inside the loop, after the previous copy has been stored, so
        // that the number just used no longer counts as free.
        const qint16 numero = SiguienteNumeroLibre(base_);
        progreso.AvanzarPorcentaje(QString("Proyecto nº %1").arg(numero));
        if (!GrabarCopia(mensajes_, base_, numero, *modelo, estado))
            return {};
        numeros << numero;
    }
    transaccion.Confirmar();
    return numeros;
}

} // namespace ostrane
