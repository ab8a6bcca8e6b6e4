/*
 * Carries a header dialog from opening to acceptance: the constructor copies the header, Montar
 * fills the controls from that copy, and Aceptar writes it back.
 */
#include "editor/DialogoCabecera.h"

namespace ostrane {

QComboBox* ListaDeNombres(const QString& nombre, int caracteres) {
    QComboBox* lista = CrearLista(nombre);
    // Its own measure may follow the entry shown, so it is given one.
    lista->setSizePolicy(QSizePolicy::Ignored, lista->sizePolicy().verticalPolicy());
    lista->setMinimumWidth(lista->fontMetrics().averageCharWidth() * caracteres);
    return lista;
}

DialogoCabecera::DialogoCabecera(const QString& nombre, const QString& titulo, Entorno& entorno,
                                 Edicion& edicion, QWidget* padre)
    : Ventana(nombre, titulo, entorno.Mensajes, padre), entorno_(entorno), datos_(edicion.Modelo.Cabecera),
      cabecera_(edicion.Modelo.Cabecera) {}

void DialogoCabecera::Montar(Piezas contenido) {
    contenido.push_back(AceptarYCancelar([this] { Aceptar(); }, [this] { Cerrar(Rejected); }));
    Disponer(EnColumna(contenido));
    // Fills the fields bound so far, so a derived class binds its own before calling Montar.
    campos_.Mostrar();
}

void DialogoCabecera::Aceptar() {
    // Either of these two calls may throw, which skips the assignment and leaves the dialog open.
    campos_.Recoger();
    Completar();
    cabecera_ = datos_;
    Cerrar();
}

} // namespace ostrane
