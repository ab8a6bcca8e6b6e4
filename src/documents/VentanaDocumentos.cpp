/*
 * Builds the shared parts of a window that makes documents for a list of projects, and runs the
 * making itself. The layout helpers turn the table of document groups into two columns and give
 * the buttons one look. Producir takes the chosen projects one after another, hands each to
 * Imprimir_Proyecto_WebBrowser and goes on after a failure, so that one bad project does not cost
 * the others. Failures are gathered as text and shown in a single box at the end, once the
 * progress display is gone.
 */
#include "documents/VentanaDocumentos.h"

#include "platform/os/Regional.h"
#include "widgets/Aspecto.h"
#include "widgets/Disposicion.h"
#include "widgets/Porcentaje.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace ostrane {

VentanaDocumentos::VentanaDocumentos(const QString& nombre, const QString& titulo, Entorno& entorno,
                                     Edicion& edicion, TrabajoImpresion& trabajo,
                                     ListaProyectos::Eleccion eleccion)
    : Ventana(nombre, titulo, entorno.Mensajes), entorno_(entorno),
      lista_(new ListaProyectos(*this, entorno.Conexiones, eleccion)), edicion_(edicion), trabajo_(trabajo) {}

// The flag DeEnlace serves as the column index: false is 0, on the left, and true is 1, on the
// right. With the present table that puts five groups on the left and three on the right, each
// column in table order.
QLayout* VentanaDocumentos::EnDosColumnas(const std::function<QLayout*(const GrupoDeDocumentos&)>& crear) {
    std::array<Piezas, 2> columnas;
    for (const GrupoDeDocumentos& grupo : GruposDeDocumentos)
        columnas[grupo.DeEnlace].push_back(crear(grupo));
    columnas[1].push_back(Hueco);
    QLayout* fila = EnFila({ConPeso(EnColumna(columnas[0])), ConPeso(EnColumna(columnas[1]))});
    fila->setContentsMargins(12, 8, 12, 8);
    return fila;
}

QWidget* VentanaDocumentos::NotaDe(const GrupoDeDocumentos& grupo) {
    return Etiqueta(grupo.Nota, QFont::Normal, 8.5);
}

QPushButton* VentanaDocumentos::BotonGrande(const QString& nombre, const QString& texto, const QString& icono,
                                            std::function<void()> accion) {
    QPushButton* boton = Boton(nombre, texto, std::move(accion));
    boton->setIcon(IconoPropio(icono));
    boton->setIconSize({24, 24});
    boton->setMinimumSize(140, 40);
    boton->setAutoDefault(false); // Enter in the search box must not start a run
    return boton;
}

// True only if no project failed and none was left undone. Giving up the wait at the first project
// therefore returns false without showing a box.
bool VentanaDocumentos::Producir(bool EstadoEdicion::*bandera, const DocumentosElegidos& elegidos,
                                 const QString& carpeta, const Rematar& rematar) {
    // Puts the flag back on every way out, the early return and exceptions included.
    const QScopedValueRollback produciendo(edicion_.Estado.*bandera, true);
    espera_.clear();
    std::optional<Impresora>& impresora = trabajo_.Impresora;
    // The printer lives in the shared `trabajo_` for this call only; whatever is needed from it
    // must be read before the function returns.
    const auto sinImpresora = qScopeGuard([&] { impresora.reset(); });
    if (EnBlanco(carpeta))
        try {
            impresora.emplace();
        } catch (const Error& fallo) {
            AvisarFallos({fallo.Descripcion()});
            return false;
        }

    const std::vector<ProyectoListado> proyectos = lista_->Elegidos();
    QStringList fallos;
    QStringList hechos, dejados;
    {
        const PunteroDeEspera espera;
        Porcentaje porcentaje;
        // Three projects give 27 steps. One that fails early announces fewer than its nine, so the
        // count may end short of the total.
        porcentaje.AbrirPorcentaje(static_cast<int>(proyectos.size()) * EtapasDelJuego,
                                   "Generando la documentación");
        for (const ProyectoListado& proyecto : proyectos) {
            const int id = proyecto.IdProyecto;
            // After one wait is given up, the remaining projects are only listed, not tried.
            if (!dejados.isEmpty()) {
                dejados << QString::number(id);
                continue;
            }
            const auto avanzar = [&](const QString& etapa) {
                porcentaje.AvanzarPorcentaje("Proyecto nº " + QString::number(id) + ": " + etapa);
            };
            // Where this project's documents start in the printer's count, so that a failure
            // reports its own and not those of earlier projects.
            const qsizetype enviados = impresora ? impresora->Cuantos() : 0;
            const auto esperar = [&] {
                porcentaje.ComentarPorcentaje("Proyecto nº " + QString::number(id) +
                                              ": otra ventana del programa está preparando documentos");
            };
            try {
                Imprimir_Proyecto_WebBrowser(entorno_, edicion_, trabajo_,
                                             ParaProyecto(elegidos, id, proyecto.IdDaz), carpeta, avanzar,
                                             rematar, esperar);
                hechos << QString::number(id);
            } catch (const Error& fallo) {
                if (fallo.Numero() == Error::Cancelado) {
                    dejados << QString::number(id); // the user would rather not wait: nothing more is made
                    continue;
                }
                fallos << DescribirFallo(id, fallo) +
                              (impresora ? '\n' + DescribirEnviados(impresora->Enviados(enviados))
                                         : QString());
            } catch (const std::exception& fallo) {
                fallos << DescribirFallo(id, fallo) +
                              (impresora ? '\n' + DescribirEnviados(impresora->Enviados(enviados))
                                         : QString());
            }
        }
    }
    // Given up before anything was made, the run is over as the user wished, with nothing to say. Once some
    // projects were made or failed, what was left undone is named with them.
    if (!dejados.isEmpty() && (!hechos.isEmpty() || !fallos.isEmpty()))
        fallos << QString("No se han hecho los documentos %1 nº %2, porque se ha dejado de esperar a la "
                          "otra ventana.")
                      .arg(dejados.size() == 1 ? "del proyecto" : "de los proyectos", dejados.join(", "));
    // Kept in `espera_` even when all went well; it joins the box only if there are failures to
    // show, and never causes one by itself.
    espera_ = impresora ? impresora->Espera() : QString();
    if (!fallos.isEmpty() && !espera_.isEmpty())
        fallos << espera_.at(0).toUpper() + espera_.mid(1) + '.';
    if (!fallos.isEmpty())
        AvisarFallos(fallos);
    return fallos.isEmpty() && dejados.isEmpty();
}

QString VentanaDocumentos::DescribirEnviados(const QStringList& enviados) {
    return enviados.isEmpty() ? "No se ha enviado ninguno de sus documentos a la impresora."
                              : "Se habían enviado a la impresora: " + enviados.join(", ") + '.';
}

void VentanaDocumentos::AvisarFallos(const QStringList& fallos) {
    mensajes_.Avisar(Icono::Critico, "Error", QString(ErroresEnElProceso) + "\n\n" + fallos.join("\n\n"));
}

QString VentanaDocumentos::DescribirFallo(int idProyecto, const std::exception& fallo) {
    const QString proyecto = "Proyecto nº " + QString::number(idProyecto);
    // A FalloDelJuego carries its document apart from the cause, so the document can go in the
    // heading line; other exceptions give only their whole text.
    if (const auto* documento = dynamic_cast<const FalloDelJuego*>(&fallo))
        return proyecto + ", " + documento->Documento() + ":\n" + documento->Causa();
    return proyecto + ":\n" + QString::fromUtf8(fallo.what());
}

} // namespace ostrane
