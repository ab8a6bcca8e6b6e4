/*
 * Shows the certificates that can be used for signing and returns the chosen one with the company
 * and town for the stamp. The constructor fills the grid from ofrecidos_ and proposes the stored
 * company data. Firmar finds the chosen row's certificate in that same list, checks it again and
 * stores the result in eleccion_. The caller reads it through Eleccion() after the window has
 * closed; cancelling leaves it empty.
 */
#include "documents/frmSelecCertificado.h"

#include "widgets/Aspecto.h"
#include "widgets/Campos.h"
#include "widgets/Disposicion.h"
#include "widgets/Rejilla.h"

#include <QLabel>

namespace ostrane {
namespace {

/// The end of its serial number that tells the certificate from its twins, those of the same subject and
/// dates: "n.º de serie …3BFEDFD0"; nothing when it has none.
QString Distintivo(const Certificado& certificado, const QList<Certificado>& certificados) {
    // The number of final characters needed to tell it from all its twins; 0 means that no twin
    // was found.
    qsizetype largo = 0;
    for (const Certificado& otro : certificados) {
        // The certificate itself is skipped by address, so the argument must be an element of the
        // list passed with it. A copy would count as its own twin.
        if (&otro == &certificado || otro.Sujeto != certificado.Sujeto || otro.Desde != certificado.Desde ||
            otro.Hasta != certificado.Hasta)
            continue;
        qsizetype comun = 0;
        while (comun < certificado.NumSerie.size() && comun < otro.NumSerie.size() &&
               certificado.NumSerie.at(certificado.NumSerie.size() - 1 - comun) ==
                   otro.NumSerie.at(otro.NumSerie.size() - 1 - comun))
            ++comun;
        // One character more than the shared ending tells the two apart, with a minimum of 8. For
        // AA11223344 and BB11223344 the shared ending has 8 characters, so 9 are shown:
        // "…A11223344".
        largo = std::max({largo, comun + 1, qsizetype(8)});
    }
    if (largo == 0)
        return {};
    // A serial number no longer than the needed length is shown whole, without the ellipsis. This
    // also covers two equal serial numbers, where the length exceeds the number by one.
    return ", n.º de serie " + (largo >= certificado.NumSerie.size()
                                    ? certificado.NumSerie
                                    : "…" + certificado.NumSerie.right(largo));
}

Filas ComoFilas(const QList<Certificado>& certificados) {
    Columnas columnas;
    for (const char* nombre : {"Sujeto", "Emisor", "Validez", "Identificador", "EmisorCompleto"})
        columnas.Anadir({}, nombre);
    Filas filas(columnas);
    // Taken once, so that every row is judged at the same moment.
    const QDateTime ahora = QDateTime::currentDateTime();
    for (const Certificado& certificado : certificados) {
        QString vigencia = Vigencia(certificado, ahora);
        if (ahora > certificado.Hasta)
            vigencia += " (caducado)";
        else if (ahora < certificado.Desde)
            vigencia += " (aún no válido)";
        // The values follow the order of the columns above. The last two have width 0 in the grid
        // and are there for Firmar, which identifies the certificate by them.
        filas.Anadir({certificado.Sujeto, certificado.Emisor,
                      vigencia + Distintivo(certificado, certificados), certificado.NumSerie,
                      certificado.EmisorCompleto});
    }
    return filas;
}

} // namespace

frmSelecCertificado::frmSelecCertificado(Entorno& entorno, const AlmacenCertificados& almacen, QWidget* padre)
    : Ventana("frmSelecCertificado", "Seleccione Certificado ...", entorno.Mensajes, padre, Cierre::Libre),
      ListView1_(new Rejilla("ListView1", {40, 20, 60, 0, 0})), txtAsunto_(CrearCampo("txtAsunto", 44)),
      txtLugar_(CrearCampo("txtLugar", 28)) {
    QString nota;
    // Ofrecidos also fills nota, so it must run before the label is built. The list is kept as a
    // member because Firmar searches it later.
    ofrecidos_ = Ofrecidos(almacen.Listar(), nota);
    QLabel* lblFuera = ConNombre(Etiqueta(nota), "lblFuera");
    lblFuera->setWordWrap(true);
    lblFuera->setVisible(!nota.isEmpty());

    QPushButton* cmdFirmar = Boton("cmdFirmar", "Firmar", [this] { Firmar(); });
    cmdFirmar->setIcon(IconoPropio("application-certificate"));
    cmdFirmar->setDefault(true);
    ListView1_->setMaximumHeight(170);
    Disponer(EnColumna(
        {Rotulado("Certificados Digitales Disponibles", ListView1_), lblFuera,
         EnFila({ConPeso(Rotulado("Empresa", txtAsunto_), 3), ConPeso(Rotulado("Población", txtLugar_), 2)}),
         EnFila({cmdFirmar, Hueco, Boton("cmdCancelar", "Cancelar", [this] { Cerrar(Rejected); })})}));

    ListView1_->Mostrar(ComoFilas(ofrecidos_));
    // These are only proposals: without a company row both fields stay blank, and Firmar takes
    // whatever they hold when it is pressed.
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
    // A serial number is unique only within its issuer, so both are compared. The rows were built
    // from ofrecidos_, which does not change afterwards, so a chosen row has its match and the
    // iterator is used without an end check.
    const auto certificado = std::ranges::find_if(ofrecidos_, [&](const Certificado& ofrecido) {
        return ofrecido.NumSerie == fila->Texto("Identificador") &&
               ofrecido.EmisorCompleto == fila->Texto("EmisorCompleto");
    });
    // One that has gone out of its dates since the list was made is refused too.
    if (const QString motivo = Impedimento(*certificado); !motivo.isEmpty())
        return mensajes_.Avisar(Icono::Critico, TituloAplicacion, motivo);
    // The only place that sets the result, after every refusal has returned. The last value is
    // empty when the certificate comes with its chain; otherwise it is the text that the caller
    // shows as a warning.
    eleccion_ = {certificado->NumSerie,       certificado->Sujeto,
                 txtAsunto_->text(),          txtLugar_->text(),
                 certificado->EmisorCompleto, certificado->ConCadena ? QString() : SinCadena(*certificado)};
    Cerrar();
}

} // namespace ostrane
