/*
 * Lets the user print the documents of the chosen projects or export them as PDF, signed or
 * unsigned. Each button handler first turns the copy boxes into a DocumentosElegidos through
 * LeerEleccion, and the base class's Producir then does the run. Exportar and Firmar both end in
 * ProducirPdf; Firmar adds a finishing step that signs each file. Leaving before Producir starts
 * keeps the window open for another try, while a run closes it whether it succeeded or not.
 */
#include "documents/frmImprimir.h"

#include "documents/frmSelecCertificado.h"
#include "platform/os/Regional.h"
#include "widgets/Campos.h"
#include "widgets/Disposicion.h"

namespace ostrane {

frmImprimir::frmImprimir(Entorno& entorno, Edicion& edicion, TrabajoImpresion& trabajo)
    : VentanaDocumentos("frmImprimir", "Impresión de Proyectos", entorno, edicion, trabajo,
                        ListaProyectos::Eleccion::Varios) {
    Disponer(EnColumna(
        {lista_,
         Grupo("Documentos y Copias", EnDosColumnas([this](const auto& grupo) { return CrearCaja(grupo); })),
         EnFila({BotonGrande("cmdFirma", "Firma Digital", "application-certificate", [this] { Firmar(); }),
                 BotonGrande("cmdImpresora", "Impresora", "document-print", [this] { Imprimir(); }),
                 BotonGrande("cmdPDF", "PDF", "x-office-document", [this] { Exportar(); }), Hueco,
                 BotonGrande("cmdCancelar", "Cancelar", "process-stop", [this] { Cerrar(Rejected); })})}));
}

// LeerEleccion pairs cajas_[i] with GruposDeDocumentos[i], so the boxes must be created in the
// order of that table.
QLayout* frmImprimir::CrearCaja(const GrupoDeDocumentos& grupo) {
    // One figure, which a key replaces wherever the cursor stands.
    QLineEdit* caja = cajas_.emplace_back(CrearCampo(grupo.Caja, 3, SoloNumeros));
    LimitarCaracteres(caja, 1);
    SustituirAlEscribir(caja);
    caja->setAlignment(Qt::AlignCenter);
    caja->setAccessibleName(grupo.Rotulo);
    caja->setFixedWidth(caja->sizeHint().width());
    // The group that starts at 0 is recognised by its pointer to member, so moving it within the
    // table does no harm.
    caja->setText(grupo.Copias == &DocumentosElegidos::CopiasMante ? "0" : "1");
    return EnFila({caja, grupo.Rotulo, NotaDe(grupo), Hueco});
}

// The projects are checked before the boxes are touched, so a missing project leaves the figures
// as typed.
std::optional<DocumentosElegidos> frmImprimir::LeerEleccion(Destino destino) {
    if (ExigirProyectos(*lista_, mensajes_).empty())
        return std::nullopt;
    DocumentosElegidos elegidos;
    for (std::size_t i = 0; i < cajas_.size(); ++i) {
        // The copies shown, or a word on the box; a PDF holds one copy of each document at most.
        const int escritas = EnteroDe(cajas_[i]);
        // For a PDF the comparison gives 0 or 1: a box with 3 yields 1. The result also goes back
        // into the box, so if the folder is then cancelled, a later print run reads 1 and not 3.
        const int copias = destino == Destino::Impresora ? escritas : escritas > 0;
        elegidos.*GruposDeDocumentos[i].Copias = copias;
        cajas_[i]->setText(QString::number(copias));
    }
    if (HayCopias(elegidos))
        return elegidos;
    mensajes_.Avisar(Icono::Critico, "Error", "No se ha especificado ningún valor de Copias");
    return std::nullopt;
}

bool frmImprimir::QuiereInstrucciones() {
    return mensajes_.Preguntar(Icono::Pregunta, "Imprimir", "¿Quiere incluir las INSTRUCCIONES?");
}

bool frmImprimir::Desbloquear(AlmacenCertificados& almacen) {
    if (!almacen.PideClave())
        return true;
    const auto clave = mensajes_.PedirClave("Firma Digital", "Contraseña del almacén de certificados:");
    // The && keeps an empty answer from being dereferenced. Proteger turns a failed unlocking into
    // false, so Firmar sees the same result as when the user cancels.
    return clave && Proteger([&] { almacen.Desbloquear(*clave); });
}

void frmImprimir::Imprimir() {
    auto elegidos = LeerEleccion(Destino::Impresora);
    if (!elegidos)
        return;
    elegidos->Instrucciones = QuiereInstrucciones();
    // True means that no project failed, yet documents may still wait in a queue; Espera() then
    // turns the notice into a warning. After false nothing is added, because Producir has already
    // shown its error box.
    if (Producir(&EstadoEdicion::ImprimiendoProyecto, *elegidos, {}))
        mensajes_.Avisar(Espera().isEmpty() ? Icono::Informacion : Icono::Exclamacion, "Info",
                         "Documentación enviada a imprimir" +
                             (Espera().isEmpty() ? QString() : ", pero " + Espera()));
    Cerrar();
}

void frmImprimir::Exportar() {
    if (const auto elegidos = LeerEleccion(Destino::Pdf))
        ProducirPdf(*elegidos, "Documentación generada correctamente en: ");
}

void frmImprimir::Firmar() {
    const auto elegidos = LeerEleccion(Destino::Pdf);
    if (!elegidos)
        return;

    // Declared outside the try because the signing step below still needs the store, but
    // constructed inside it so that a failure to open is reported there.
    std::optional<AlmacenCertificados> almacen; // unlocked for this run alone
    std::optional<FirmaDigital> firma;
    try {
        if (!Desbloquear(almacen.emplace()))
            return;
        // The result of exec() is not needed: Eleccion() stays empty unless a certificate was
        // accepted. After an exception firma is empty too, so one check below covers both cases.
        frmSelecCertificado selector(entorno_, *almacen, this);
        selector.exec();
        firma = selector.Eleccion();
    } catch (const Error& fallo) {
        mensajes_.Avisar(Icono::Critico, "Error",
                         "Atención, error en componentes Certificado Digital\n\n" + fallo.Frase());
    }
    if (!firma)
        return;

    ProducirPdf(
        *elegidos, "Documentación generada y firmada correctamente en: ",
        [&](const QString& ruta) {
            // The signed copy is read from RutaFirmada(ruta) and written over the unsigned file,
            // which keeps the name the run gave it. The copy is deleted last, so it is still there
            // if the writing throws.
            FirmarPdf(*almacen, *firma, ruta, entorno_.Aplicacion.Ruta("Tahoma.ttf"), true);
            EscribirArchivo(ruta, LeerArchivo(RutaFirmada(ruta)));
            BorrarArchivo(RutaFirmada(ruta));
        },
        firma->CertSinCadena);
}

void frmImprimir::ProducirPdf(DocumentosElegidos elegidos, const QString& exito,
                              const std::function<void(const QString&)>& rematar, const QString& reparo) {
    elegidos.Instrucciones = QuiereInstrucciones();
    const QString carpeta = mensajes_.SeleccionarCarpeta("Seleccione la carpeta destino ...").trimmed();
    // This check must stay: Producir takes a blank folder to mean the printer, so going on after a
    // cancelled dialog would print the documents.
    if (carpeta.isEmpty())
        return;
    // A reparo does not make the run fail. It is added below the success text and changes the icon
    // to a warning, as happens for a certificate without its chain.
    if (Producir(&EstadoEdicion::ImprimiendoProyecto, elegidos, carpeta, rematar))
        mensajes_.Avisar(reparo.isEmpty() ? Icono::Informacion : Icono::Exclamacion, "Info",
                         exito + carpeta + (reparo.isEmpty() ? QString() : "\n\n" + reparo));
    Cerrar();
}

} // namespace ostrane
