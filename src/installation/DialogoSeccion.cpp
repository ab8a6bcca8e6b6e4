/*
 * Gives the section dialogs their common buttons, the layout for a single device and one way of
 * closing. "Cancelar" goes straight to Terminar with the state the section was opened in, while
 * "Aceptar" leaves it to the derived class to check and store first.
 */
#include "installation/DialogoSeccion.h"

#include "widgets/Disposicion.h"

namespace ostrane {

DialogoSeccion::DialogoSeccion(const QString& nombre, const QString& titulo, Entorno& entorno,
                               Edicion& edicion, BotonSeccion& boton, bool visitada, QWidget* padre)
    : Ventana(nombre, titulo, entorno.Mensajes, padre), edicion_(edicion), boton_(boton),
      visitada_(visitada) {}

QLayout* DialogoSeccion::Botones() {
    return AceptarYCancelar([this] { Aceptar(); }, [this] { Terminar(visitada_, Rejected); });
}

void DialogoSeccion::DisponerAparato(Simbolo simbolo, QLayout* casillas) {
    auto* dibujo = new QLabel;
    dibujo->setPixmap(IconoDe(simbolo).pixmap(2 * TamanoSimbolo, devicePixelRatio()));
    QBoxLayout* contenido =
        EnColumna({EnFila({dibujo, ConPeso(EnColumna({Hueco, casillas, Hueco}))}), Botones()});
    contenido->setSpacing(12);
    Disponer(contenido);
}

void DialogoSeccion::Terminar(bool completa, DialogCode resultado) {
    // Set before AlTerminar, so that the button has its final state even if that call fails.
    boton_.Estado = CorrectoSi(completa);
    Proteger([&] { AlTerminar(completa); }); // a failure here must not lock the user in
    Cerrar(resultado);
}

} // namespace ostrane
