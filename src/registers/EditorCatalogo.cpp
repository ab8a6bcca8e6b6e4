/*
 * Builds an editor window for whichever catalogue it is given: a grid above, and below it one box
 * or list per field. A choice in the grid fills the boxes through MostrarElegida, which also
 * decides the buttons that can be pressed. Adding, modifying and deleting write to the table first
 * and then list it again, so the grid shows what is stored.
 */
#include "registers/EditorCatalogo.h"

#include "widgets/Campos.h"
#include "widgets/Disposicion.h"
#include "widgets/Rejilla.h"

namespace ostrane {
namespace {

using enum Catalogo::Tipo;

QWidget* CrearControl(const Catalogo::Campo& campo) {
    // Options win over the type: "Tensión" is an Entero but becomes a list of 230 and 400, and
    // LeerControl still turns the chosen text into a number.
    if (!campo.Opciones.isEmpty())
        return CrearLista("cbo" + campo.Columna, campo.Opciones);
    const FiltroTeclas filtro = campo.Tipo == Numero   ? SoloDecimales
                                : campo.Tipo == Entero ? SoloNumeros
                                                       : nullptr;
    return CrearCampo("txt" + campo.Columna, campo.Ancho, filtro);
}

Valor LeerControl(const Catalogo::Campo& campo, QWidget* control) {
    const QString texto = TextoObligatorio(control);
    if (campo.Tipo == Texto)
        return texto;
    // Both numeric types leave here as a double. Zero is accepted, a negative is not.
    const double numero = campo.Tipo == Entero ? EnteroDe(control) : NumeroDe(control);
    if (numero < 0)
        throw CampoNoValido(control, "no puede ser negativo.");
    return numero;
}

} // namespace

EditorCatalogo::EditorCatalogo(const Catalogo& catalogo, BaseDatos& base, Mensajes& mensajes, QWidget* padre)
    : Ventana(catalogo.Ventana, catalogo.Titulo, mensajes, padre), catalogo_(catalogo), base_(base) {
    // The 7 is for the key, the first column that ListarCatalogo gives. The field widths follow in
    // the same order as its other columns.
    QList<int> anchos = {7};
    Piezas rotulados;
    for (const Catalogo::Campo& campo : catalogo.Campos) {
        anchos << campo.Ancho;
        campos_.push_back(CrearControl(campo));
        rotulados.push_back(ConPeso(Rotulado(campo.Rotulo, campos_.back()), campo.Ancho));
    }
    rejilla_ = new Rejilla("MSHFlexGrid1", anchos);
    Conectar(rejilla_, &Rejilla::EleccionCambiada, [this] { MostrarElegida(); });

    Disponer(EnColumna({ConPeso(rejilla_), EnFila(rotulados),
                        EnFila({cmdAnadir_, cmdModificar_, cmdEliminar_, Hueco,
                                Boton("cmdCancelar", "Cancelar", [this] { Cerrar(); })})}),
             Tamano::Variable);
    // Run before the first listing, so that the boxes and buttons are in a proper state even if
    // Listar fails.
    MostrarElegida();
    Enfocar(campos_.front());
    Proteger([this] { Listar(); });
}

void EditorCatalogo::Listar() {
    rejilla_->Mostrar(ListarCatalogo(base_, catalogo_));
}

void EditorCatalogo::MostrarElegida() {
    const auto fila = rejilla_->FilaElegida();
    // Position 0 of the row is the key, so box 0 shows value 1.
    for (int i = 0; i < std::ssize(campos_); ++i)
        PonerTexto(campos_[i], fila ? ComoTexto((*fila)[i + 1]) : QString());
    // Modificar and Eliminar call value() on the choice, which throws when there is none.
    // Disabling their buttons keeps them from being pressed then.
    cmdModificar_->setEnabled(fila.has_value());
    cmdEliminar_->setEnabled(fila.has_value());
    (fila ? cmdModificar_ : cmdAnadir_)->setDefault(true);
}

Registro EditorCatalogo::LeerCampos() const {
    Registro valores;
    for (std::size_t i = 0; i < campos_.size(); ++i)
        valores.emplace_back(catalogo_.Campos[i].Columna, LeerControl(catalogo_.Campos[i], campos_[i]));
    return valores;
}

void EditorCatalogo::Anadir() {
    // LeerCampos runs first, so a box with an invalid value throws before anything is stored.
    const int clave = AnadirAlCatalogo(base_, catalogo_, LeerCampos());
    Listar();
    // The new row is left in sight and the boxes empty, ready for the next one.
    rejilla_->Elegir(clave);
    // Dropping the choice is what empties the boxes, by way of MostrarElegida, and makes "Añadir"
    // the default button again.
    rejilla_->clearSelection();
    Enfocar(campos_.front());
}

void EditorCatalogo::Modificar() {
    // Taken before Listar replaces the rows. The edited row may then sort elsewhere, and its key
    // finds it again.
    const Valor clave = rejilla_->FilaElegida().value()[0];
    ModificarEnCatalogo(base_, catalogo_, clave, LeerCampos());
    Listar();
    rejilla_->Elegir(clave);
}

void EditorCatalogo::Eliminar() {
    const Fila fila = rejilla_->FilaElegida().value();
    QStringList textos;
    // Skips the key, so the question shows just the values that the user knows.
    for (const Valor& valor : fila.Todos().mid(1))
        textos << ComoTexto(valor);
    if (!mensajes_.Preguntar(Icono::Pregunta, windowTitle(), "¿Desea eliminar «" + textos.join(", ") + "»?"))
        return;
    EliminarDelCatalogo(base_, catalogo_, fila[0]);
    Listar();
}

} // namespace ostrane
